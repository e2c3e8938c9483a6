/*
 * On a device that can complete sales, one poll reads the identity, fetches the waiting carts,
 * parses them and hands the whole set to the repository. The replacement comes last, so a verdict
 * that stops the poll, an unreadable answer or an exception on the way there becomes an outcome
 * with the stored carts not yet touched.
 */
#include "data/sync/handover_puller.h"

#include "core/overloaded.h"
#include "data/repositories/handover_records.h"

namespace tavelko {

QCoro::Task<PullOutcome> HandoverPuller::poll() {
    std::optional<DeviceIdentity> identity;
    try {
        identity = co_await readIdentity_();
    } catch (...) {
        co_return PullRetry{};
    }
    if (!identity) co_return PullSkipped{};
    try {
        if (!identity->canCompleteSale()) {
            co_await incoming_->clear();
            co_return PullSkipped{};
        }
        const ApiResult result = co_await get_(QStringLiteral("/handovers"));
        std::optional<nlohmann::ordered_json> body;
        std::optional<PullOutcome> stop = std::visit(
            overloaded{[&](const Accepted& a) -> std::optional<PullOutcome> {
                           body = a.body;
                           return std::nullopt;
                       },
                       [](const Refused&) -> std::optional<PullOutcome> { return PullRetry{}; },
                       [](const DeviceBlocked&) -> std::optional<PullOutcome> { return PullBlocked{}; },
                       [](const SessionEnded&) -> std::optional<PullOutcome> { return PullSessionEnded{}; },
                       [](const RetryLater& r) -> std::optional<PullOutcome> { return PullRetry{r.retryAfterSeconds}; }},
            classifyReply(result));
        if (stop) co_return *stop;
        // An accepted answer with no body ends like one that does not parse: as a retry, never as
        // an empty list that would replace the stored carts.
        auto carts = body ? parseWaitingCarts(*body) : std::nullopt;
        if (!carts) co_return PullRetry{};
        co_await incoming_->replaceAll(*identity, std::move(*carts), clock_());
        // The outcome reports one page and zero items however many carts were stored.
        co_return PullComplete{1, 0};
    } catch (...) {
        co_return PullRetry{};
    }
}

}  // namespace tavelko
