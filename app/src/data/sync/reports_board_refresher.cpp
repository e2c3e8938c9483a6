/*
 * Runs up to five report requests one after another and stores each answer before the next request
 * starts. A shared failure flag collects what went wrong without stopping the sequence, so the
 * result is done only when the requests, saves and final pruning all succeeded. A device that may
 * not view profit sends no request and has its cached boards cleared instead.
 */
#include "data/sync/reports_board_refresher.h"

#include "domain/reports_board.h"

namespace tavelko {

namespace {

// The pointer leads into the verdict, so it is valid only while that verdict lives; callers keep
// the verdict in a local variable. Null covers both a verdict other than accepted and an accepted
// answer without a body.
const nlohmann::ordered_json* acceptedBody(const ReplyVerdict& verdict) {
    const auto* ok = std::get_if<Accepted>(&verdict);
    return ok && ok->body ? &*ok->body : nullptr;
}

}  // namespace

ReportsBoardRefresher::ReportsBoardRefresher(ReportsBoardCacheRepository* boards, ProfitCacheRepository* profits,
                                             NowMillis clock, ReadIdentity readIdentity, AuthedGet get)
    : boards_(boards),
      profits_(profits),
      clock_(std::move(clock)),
      readIdentity_(std::move(readIdentity)),
      get_(std::move(get)) {}

QCoro::Task<BoardRefresh> ReportsBoardRefresher::refresh(ReportRange range) {
    // Copies: the caches and calls stay usable whatever happens to this object meanwhile.
    ReportsBoardCacheRepository* const boards = boards_;
    ProfitCacheRepository* const profits = profits_;
    const NowMillis clock = clock_;
    const AuthedGet get = get_;

    std::optional<DeviceIdentity> identity;
    try {
        identity = co_await readIdentity_();
    } catch (...) {
        co_return BoardRefresh::failed;
    }
    if (!identity) co_return BoardRefresh::skipped;
    if (!identity->canViewProfit()) {
        try {
            co_await boards->clear();
        } catch (...) {
            // Nothing of the owner's is shown on this device either way.
        }
        co_return BoardRefresh::skipped;
    }

    // One clock reading serves all the saves and the pruning, so everything stored by this refresh
    // carries the same time, however long the requests take.
    const qint64 now = clock();
    // Both lambdas below write this by reference. They are coroutines that reach their captures
    // through the closure object, so they have to stay named locals that outlive every await on
    // them.
    bool failed = false;

    // One request and the saving of its answer; any failure only marks the refresh.
    const auto fetchBoard = [&](QString path, std::optional<ApiQuery> query, ReportsBoard board, QString from,
                                QString to) -> QCoro::Task<void> {
        try {
            const ReplyVerdict verdict = co_await askServer(get, std::move(path), std::move(query));
            const auto* body = acceptedBody(verdict);
            if (!body) {
                failed = true;
                co_return;
            }
            // The period is stored beside the text. The answer is saved only here, after the body
            // check, so a failed request leaves this call unmade.
            co_await boards->save(*identity, board, answerText(*body), now, std::move(from), std::move(to));
        } catch (...) {
            failed = true;
        }
    };
    const auto fetchProfit = [&](QString from, QString to) -> QCoro::Task<void> {
        try {
            auto asking = askServer(get, QStringLiteral("/reports/profit"),
                                    ApiQuery{{QStringLiteral("from"), from}, {QStringLiteral("to"), to}});
            const ReplyVerdict verdict = co_await std::move(asking);
            const auto* body = acceptedBody(verdict);
            if (!body) {
                failed = true;
                co_return;
            }
            // Unlike the board save, this call gets no period, only the answer's text.
            co_await profits->save(*identity, answerText(*body), now);
        } catch (...) {
            failed = true;
        }
    };

    {
        auto step = fetchBoard(QStringLiteral("/reports/products"),
                               ApiQuery{{QStringLiteral("from"), range.from},
                                        {QStringLiteral("to"), range.to},
                                        {QStringLiteral("sort"), QStringLiteral("profit")},
                                        {QStringLiteral("limit"), QStringLiteral("200")}},
                               ReportsBoard::products, range.from, range.to);
        co_await std::move(step);
    }
    {
        auto step = fetchBoard(QStringLiteral("/reports/hours-and-payments"),
                               ApiQuery{{QStringLiteral("from"), range.from}, {QStringLiteral("to"), range.to}},
                               ReportsBoard::hours, range.from, range.to);
        co_await std::move(step);
    }
    // This board does not depend on the chosen period: the request carries no query and the dates
    // are saved as empty strings.
    co_await fetchBoard(QStringLiteral("/reports/stock-outlook"), std::nullopt, ReportsBoard::outlook, QString(),
                        QString());
    co_await fetchProfit(range.from, range.to);
    // A range may have no previous period; its request is then left out without marking the
    // refresh as failed.
    if (const auto previous = previousPeriodOf(range)) {
        co_await fetchProfit(previous->from, previous->to);
    }

    try {
        // Pruning runs even after failed requests. With 40 days kept, a refresh on day 50 of a
        // year passes day 10 as the cutoff.
        co_await boards->pruneEndedBefore(shopLocalDate(now - kKeepMs));
    } catch (...) {
        failed = true;
    }
    co_return failed ? BoardRefresh::failed : BoardRefresh::done;
}

}  // namespace tavelko
