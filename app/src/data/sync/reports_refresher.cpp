/*
 * Refreshes the cached bills, profit and shifts in that order, with the device's role deciding
 * which parts run. Each part returns an outcome when the refresh must stop, or nothing when the
 * next part may follow, so a stop in the bills leaves profit and shifts for a later refresh. Pages
 * already stored stay stored when a later request stops the run. Exceptions that the parts let
 * through are turned into a retry at the top.
 */
#include "data/sync/reports_refresher.h"

#include "domain/server_bill.h"
#include "domain/server_shift.h"

#include <memory>
#include <variant>

namespace tavelko {

namespace {

using Deps = ReportsRefresher::Deps;

// The answer's body, or the outcome that ends the refresh.
struct Asked {
    // At most one of the two fields is set. Both are empty for an accepted answer without a body,
    // which bills and shifts treat as a retry and profit passes on as empty text.
    std::optional<nlohmann::ordered_json> body;
    std::optional<PullOutcome> stop;
};

// The verdict is taken by value so that the body can be moved out of it instead of copied.
Asked fromVerdict(ReplyVerdict verdict) {
    if (auto* ok = std::get_if<Accepted>(&verdict)) return Asked{std::move(ok->body), std::nullopt};
    if (std::holds_alternative<DeviceBlocked>(verdict)) return Asked{std::nullopt, PullOutcome{PullBlocked{}}};
    if (std::holds_alternative<SessionEnded>(verdict)) return Asked{std::nullopt, PullOutcome{PullSessionEnded{}}};
    if (const auto* later = std::get_if<RetryLater>(&verdict))
        return Asked{std::nullopt, PullOutcome{PullRetry{later->retryAfterSeconds}}};
    // Refused: asking again now will not help; the worker's own wait applies.
    return Asked{std::nullopt, PullOutcome{PullRetry{}}};
}

QCoro::Task<Asked> ask(AuthedGet get, QString path, ApiQuery query) {
    ReplyVerdict verdict = co_await askServer(std::move(get), std::move(path), std::move(query));
    co_return fromVerdict(std::move(verdict));
}

// The first page is asked for without a cursor; later pages repeat the same dates and limit and
// add the cursor of the page before.
ApiQuery windowQuery(const QString& from, const QString& to, const std::optional<QString>& before) {
    ApiQuery q{{QStringLiteral("from"), from},
               {QStringLiteral("to"), to},
               {QStringLiteral("limit"), QString::number(ReportsRefresher::kPageSize)}};
    if (before) q.emplace_back(QStringLiteral("before"), *before);
    return q;
}

// Bills and shifts add to the same totals; profit requests are not counted.
struct Counts {
    int pages = 0;
    int items = 0;
};

// Walks the bill pages until there is no next cursor, a page changes nothing after the backfill,
// or the cap is reached. Five pages of 200 request at most 1,000 bills per refresh. The counts
// pointer must stay valid until this task has finished.
QCoro::Task<std::optional<PullOutcome>> refreshBills(std::shared_ptr<const Deps> deps, DeviceIdentity identity,
                                                      SyncGoOn goOn, Counts* counts) {
    const qint64 now = deps->clock();
    // When today is day 30, the window starts at day 1. Both dates are fixed before the loop, so a
    // refresh running past midnight keeps asking for the same window, which the cursor belongs to.
    const QString from = shopLocalDate(now - ReportsRefresher::kWindowDays * kDayMs);
    const QString to = shopLocalDate(now);
    // Read once before the loop: during the first refresh an unchanged page must not end the walk,
    // since older pages may still be missing.
    const bool backfilled = co_await deps->bills->backfillDone();

    std::optional<QString> cursor;
    for (int page = 0; page < ReportsRefresher::kBillPages; ++page) {
        if (!goOn()) co_return PullOutcome{PullSkipped{}};
        Asked asked = co_await ask(deps->get, QStringLiteral("/bills"), windowQuery(from, to, cursor));
        if (asked.stop) co_return asked.stop;
        const auto parsed = asked.body ? parseServerBillsPage(*asked.body) : std::nullopt;
        if (!parsed) co_return PullOutcome{PullRetry{}};
        ++counts->pages;
        counts->items += static_cast<int>(parsed->items.size());
        const qint64 changed = co_await deps->bills->upsertAll(identity.shopId, parsed->items, now);
        if (!parsed->nextCursor) break;
        // Once the first refresh has read back far enough, a page with nothing new ends it.
        if (backfilled && changed == 0) break;
        cursor = parsed->nextCursor;
    }
    // Reached by a break or by using up the page cap, but not by an early return. A first refresh
    // that was interrupted therefore walks without the early end again next time.
    if (!backfilled) {
        co_await deps->bills->setBackfillDone();
    }
    // Pruning and purging also wait for a completed walk, and their cutoffs are counted from the
    // time the walk began.
    co_await deps->bills->pruneOlderThan(now - ReportsRefresher::kKeepRowsMs);
    co_await deps->outbox->purgeAckedKnownToServer(now - ReportsRefresher::kPurgeAckedMs);
    co_return std::nullopt;
}

// Saves one profit answer per preset range. A stop verdict ends the loop at once, whereas an
// answer the cache refuses is only remembered, so that it costs no other range its update.
QCoro::Task<std::optional<PullOutcome>> refreshProfit(std::shared_ptr<const Deps> deps, DeviceIdentity identity,
                                                       SyncGoOn goOn) {
    const qint64 now = deps->clock();
    bool refused = false;
    for (const ReportRange& range : reportRanges(now)) {
        if (!goOn()) co_return PullOutcome{PullSkipped{}};
        auto asking = ask(deps->get, QStringLiteral("/reports/profit"),
                          ApiQuery{{QStringLiteral("from"), range.from}, {QStringLiteral("to"), range.to}});
        Asked asked = co_await std::move(asking);
        if (asked.stop) co_return asked.stop;
        try {
            // Only the cache's own refusal is caught here; another exception leaves this coroutine
            // and becomes a retry in the caller.
            co_await deps->profits->save(identity, answerText(asked.body), now);
        } catch (const ProfitCacheRefused&) {
            // The other periods are still fetched; the refresh is tried again later.
            refused = true;
        }
    }
    // Old reports are pruned even when an answer was refused, because the retry is returned only
    // afterwards.
    co_await deps->profits->pruneEndedBefore(shopLocalDate(now - ReportsRefresher::kKeepReportsMs));
    if (refused) co_return PullOutcome{PullRetry{}};
    co_return std::nullopt;
}

// Follows the cursor as the bills do, but has no early end for an unchanged page: up to three
// pages of 200 are read each time while the server names a next one.
QCoro::Task<std::optional<PullOutcome>> refreshShifts(std::shared_ptr<const Deps> deps, DeviceIdentity identity,
                                                       SyncGoOn goOn, Counts* counts) {
    const qint64 now = deps->clock();
    const QString from = shopLocalDate(now - ReportsRefresher::kWindowDays * kDayMs);
    const QString to = shopLocalDate(now);
    std::optional<QString> cursor;
    for (int page = 0; page < ReportsRefresher::kShiftPages; ++page) {
        if (!goOn()) co_return PullOutcome{PullSkipped{}};
        Asked asked = co_await ask(deps->get, QStringLiteral("/shifts"), windowQuery(from, to, cursor));
        if (asked.stop) co_return asked.stop;
        const auto parsed = asked.body ? parseServerShiftsPage(*asked.body) : std::nullopt;
        if (!parsed) co_return PullOutcome{PullRetry{}};
        ++counts->pages;
        counts->items += static_cast<int>(parsed->items.size());
        co_await deps->shifts->upsertAll(identity, parsed->items, now);
        if (!parsed->nextCursor) break;
        cursor = parsed->nextCursor;
    }
    co_await deps->shifts->pruneOlderThan(now - ReportsRefresher::kKeepRowsMs);
    co_return std::nullopt;
}

}  // namespace

// The collaborators are shared as const, so running refreshes can hold them without any of them
// changing the set.
ReportsRefresher::ReportsRefresher(Deps deps) : deps_(std::make_shared<const Deps>(std::move(deps))) {}

QCoro::Task<PullOutcome> ReportsRefresher::refresh(SyncGoOn goOn) {
    // The frame holds its own share of the collaborators, whatever happens to this object.
    const std::shared_ptr<const Deps> deps = deps_;
    std::optional<DeviceIdentity> identity;
    try {
        identity = co_await deps->readIdentity();
    } catch (...) {
        co_return PullOutcome{PullRetry{}};
    }
    if (!identity) co_return PullOutcome{PullSkipped{}};

    try {
        const bool owner = identity->role == QLatin1String("OWNER");
        // Clearing comes before any request, so it does not depend on the server being reachable.
        // If it throws, the refresh ends as a retry and the bills are not asked for.
        if (!owner) {
            // The owner's figures are never kept on another device.
            co_await deps->profits->clear();
            if (deps->boards) {
                co_await deps->boards->clear();
            }
            co_await deps->shifts->clear();
        }
        // The totals live in this frame and are filled through a pointer, which is valid because
        // each part is awaited before the frame goes on.
        Counts counts;
        if (owner || identity->role == QLatin1String("CASHIER")) {
            if (auto stop = co_await refreshBills(deps, *identity, goOn, &counts)) co_return *stop;
        } else {
            // A device without bills still lets go of its old acknowledged events, by the
            // rule the bills refresh applies.
            co_await deps->outbox->purgeAckedKnownToServer(deps->clock() - ReportsRefresher::kPurgeAckedMs);
        }
        if (owner) {
            if (auto stop = co_await refreshProfit(deps, *identity, goOn)) co_return *stop;
            if (auto stop = co_await refreshShifts(deps, *identity, goOn, &counts)) co_return *stop;
        }
        // For a device that is neither owner nor cashier both counts are still 0 here, and the
        // refresh counts as complete.
        co_return PullOutcome{PullComplete{counts.pages, counts.items}};
    } catch (...) {
        co_return PullOutcome{PullRetry{}};
    }
}

}  // namespace tavelko
