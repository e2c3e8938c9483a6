/*
 * Pulls products in pages, starting from the stored cursor, and turns the way the run ended into
 * an outcome. The outer coroutine only guards the progress display; the inner one checks the
 * preconditions and then loops over fetching, classifying, parsing, merging and adopting settings.
 * Inside the loop, failed requests and failed merges become retries, while an exception from the
 * checks before the loop reaches the caller.
 */
#include "data/sync/product_puller.h"

#include "core/overloaded.h"

#include <memory>
#include <stdexcept>

namespace tavelko {

ProductPuller::ProductPuller(Deps deps) : deps_(std::move(deps)) {
    if (!deps_.pulls || !deps_.outbox || !deps_.readIdentity || !deps_.get || !deps_.settings || !deps_.timers)
        throw std::invalid_argument("deps: every collaborator is required");
    if (deps_.pageSize < 1 || deps_.maxPages < 1) throw std::invalid_argument("deps: page size and cap must be positive");
}

QCoro::Task<PullOutcome> ProductPuller::pull(SyncGoOn goOn) {
    // The puller lives as long as the process; the copy keeps the callback whatever happens.
    const Progress progress = deps_.progress;
    // The inner coroutine sets this through a pointer, which stays valid because this frame awaits
    // it. It stays false when the run ends before the cursor is read, so no closing signal is sent
    // for progress that never began.
    bool firstFullPull = false;
    try {
        PullOutcome outcome = co_await run(std::move(goOn), &firstFullPull);
        if (firstFullPull && progress) progress(std::nullopt);
        co_return outcome;
    } catch (...) {
        // The progress shown ends with the run, however it ends.
        if (firstFullPull && progress) progress(std::nullopt);
        throw;
    }
}

QCoro::Task<PullOutcome> ProductPuller::run(SyncGoOn goOn, bool* firstFullPull) {
    // The copy sits in the coroutine frame, so later steps do not read the member after a
    // suspension. It shares ownership of the settings applier, but the raw pointers still have to
    // outlive the run.
    const Deps deps = deps_;

    const std::optional<DeviceIdentity> identity = co_await deps.readIdentity();
    if (!identity) co_return PullSkipped{};

    // Unsent events would be counted twice or lost against the server's figures.
    const qint64 waitingEvents = co_await deps.outbox->countWaiting();
    if (waitingEvents > 0) co_return PullSkipped{};

    // A cursor of 0 marks the first full pull. The flag is set once and holds for the whole run,
    // although the local cursor moves on after each page.
    qint64 cursor = co_await deps.pulls->cursor();
    *firstFullPull = cursor == 0;

    int pages = 0;
    qint64 items = 0;
    for (;;) {
        // With the default limits a run requests at most 400 × 500 = 200,000 products. If more
        // remain it ends as a retry, and the next run goes on from the stored cursor.
        if (pages >= deps.maxPages) co_return PullRetry{};
        if (goOn && !goOn()) co_return PullSkipped{};

        ApiResult reply;
        try {
            const ApiQuery query{{QStringLiteral("since"), QString::number(cursor)},
                                 {QStringLiteral("limit"), QString::number(deps.pageSize)}};
            reply = co_await deps.get(QStringLiteral("/sync/pull"), query);
        } catch (...) {
            co_return PullRetry{};
        }

        const ReplyVerdict verdict = classifyReply(reply);
        std::optional<PullOutcome> stop = std::visit(
            overloaded{
                [](const Accepted&) -> std::optional<PullOutcome> { return std::nullopt; },
                [](const Refused&) -> std::optional<PullOutcome> { return PullRetry{}; },
                [](const DeviceBlocked&) -> std::optional<PullOutcome> { return PullBlocked{}; },
                [](const SessionEnded&) -> std::optional<PullOutcome> { return PullSessionEnded{}; },
                [](const RetryLater& r) -> std::optional<PullOutcome> { return PullRetry{r.retryAfterSeconds}; },
            },
            verdict);
        if (stop) co_return *stop;

        const auto& body = std::get<Accepted>(verdict).body;
        std::optional<PullPage> page = body ? parsePullPage(*body, cursor) : std::nullopt;
        if (!page) co_return PullRetry{};
        // These values are taken out now because the page is moved into the merge below and must
        // not be read afterwards.
        const qint64 nextCursor = page->nextCursor;
        const bool hasMore = page->hasMore;
        const qint64 received = static_cast<qint64>(page->products.size());
        std::optional<PullSettings> settings = std::move(page->settings);

        try {
            // The merge comes before the settings, and a failure returns before the counters and
            // the local cursor advance.
            co_await deps.pulls->applyPage(std::move(*page), identity->shopId);
        } catch (...) {
            co_return PullRetry{};
        }

        try {
            co_await deps.settings->apply(*identity, std::move(settings));
        } catch (...) {
            // Settings that cannot be adopted now come again with the next page.
        }

        pages += 1;
        items += received;
        // The last page sends no running count. Pages of 500, 500 and 120 products in a first pull
        // report 500 and 1000, then complete with 3 pages and 1120 items.
        if (!hasMore) co_return PullComplete{pages, static_cast<int>(items)};
        if (*firstFullPull && deps.progress) deps.progress(items);
        co_await deps.timers->sleep(0);
        cursor = nextCursor;
    }
}

}  // namespace tavelko
