#include "data/restock/restock_quote_puller.h"

#include "core/overloaded.h"
#include "data/restock/restock_offer_reader.h"

#include <set>
#include <utility>

namespace tavelko {

RestockQuotePuller::RestockQuotePuller(ReadIdentity readIdentity, AuthedGet get, RestockQuoteRepository* quotes,
                                       NowMillis clock)
    : readIdentity_(std::move(readIdentity)), get_(std::move(get)), quotes_(quotes), clock_(std::move(clock)) {}

QCoro::Task<PullOutcome> RestockQuotePuller::poll(SyncGoOn goOn) {
    // An error reading the identity here reaches the caller; every later one is a retry.
    const std::optional<DeviceIdentity> identity = co_await readIdentity_();
    if (!identity) co_return PullSkipped{};
    try {
        co_return co_await pollAs(*identity, std::move(goOn));
    } catch (...) {
        co_return PullRetry{};
    }
}

QCoro::Task<PullOutcome> RestockQuotePuller::pollAs(DeviceIdentity identity, SyncGoOn goOn) {
    if (!identity.canManageRestockQuotes()) {
        co_await quotes_->clear();
        co_return PullSkipped{};
    }
    std::vector<Offer> offers;
    std::optional<QString> cursor;
    int pages = 0;
    bool complete = false;
    while (pages < kMaxPages) {
        if (goOn && !goOn()) co_return PullSkipped{};
        ApiQuery query{{QStringLiteral("limit"), QString::number(kPageSize)}};
        if (cursor) query.emplace_back(QStringLiteral("cursor"), *cursor);
        const ApiResult result =
            co_await get_(QStringLiteral("/restock/quotes"), std::optional<ApiQuery>(std::move(query)));
        const ReplyVerdict verdict = classifyReply(result);
        std::optional<PullOutcome> stop;
        std::optional<nlohmann::ordered_json> body;
        std::visit(overloaded{
                       [&](const Accepted& a) { body = a.body; },
                       [&](const Refused&) { stop = PullRetry{}; },
                       [&](const DeviceBlocked&) { stop = PullBlocked{}; },
                       [&](const SessionEnded&) { stop = PullSessionEnded{}; },
                       [&](const RetryLater& r) { stop = PullRetry{r.retryAfterSeconds}; },
                   },
                   verdict);
        if (stop) co_return *stop;
        const auto page = body ? parseOfferPage(*body) : std::nullopt;
        if (!page) co_return PullRetry{};
        for (const auto& offer : page->quotes) offers.push_back(offer);
        cursor = page->nextCursor;
        ++pages;
        if (!cursor) {
            complete = true;
            break;
        }
    }
    // The role may have changed while the pages came.
    const std::optional<DeviceIdentity> now = co_await readIdentity_();
    if (!now || !now->canManageRestockQuotes()) co_return PullSkipped{};
    std::vector<Offer> unique;
    std::set<QString> seen;
    for (auto& offer : offers) {
        if (seen.insert(offer.quoteId).second) unique.push_back(std::move(offer));
    }
    co_await quotes_->replaceFromServer(std::move(unique), complete, clock_());
    co_return PullComplete{pages, 0};
}

}  // namespace tavelko
