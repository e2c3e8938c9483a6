/*
 * Loads the salesperson's digest notes page by page and publishes each step as a whole new state.
 * A refresh replaces the notes and a further page appends to them; both share one path for
 * failures. Since either can be waiting on the server when the controller is dropped or refreshed
 * again, they re-check the shared life flag and the generation before applying an answer.
 */
#include "providers/digest_inbox_controller.h"

#include "core/async.h"
#include "providers/core_providers.h"
#include "providers/salesperson_api_providers.h"

#include <set>
#include <utility>

namespace tavelko {

DigestInboxController::DigestInboxController(std::shared_ptr<SalespersonApi> api, NowMillis now,
                                             std::function<void()> sessionEnded)
    : api_(std::move(api)), now_(std::move(now)), sessionEnded_(std::move(sessionEnded)) {}

DigestInboxController::~DigestInboxController() { dispose(); }

// Running coroutines hold their own share of life_, so they can read the flag after the controller
// is gone.
void DigestInboxController::dispose() { life_->disposed = true; }

DigestInboxState DigestInboxController::failedState(const FeedResult<DigestPage>& reply, bool more) const {
    // Starts from the current state, so an ordinary failure keeps the notes on show; more picks
    // which loading flag to clear.
    DigestInboxState s = state();
    (more ? s.loadingMore : s.loading) = false;
    // Without a cursor or a load time, loadMore and refreshIfStale do nothing until a refresh
    // succeeds.
    if (std::holds_alternative<FeedNotSalesperson>(reply)) {
        s.notes.clear();
        s.nextCursor.reset();
        s.loadedAtMs.reset();
        s.problem.reset();
        s.notSalesperson = true;
        s.loading = false;
        s.loadingMore = false;
    } else if (!std::holds_alternative<FeedSessionEnded>(reply)) {
        // A session end adds no problem here; the callers report it through sessionEnded_ instead.
        s.problem = problemOf(reply);
    }
    return s;
}

QCoro::Task<void> DigestInboxController::refresh() {
    auto life = life_;
    if (life->disposed) co_return;
    const qint64 g = ++generation_;
    DigestInboxState s = state();
    s.loading = true;
    // A page still loading is made void by the new generation and will not clear its own flag.
    s.loadingMore = false;
    state_.set(std::move(s));

    auto api = api_;
    const auto reply = co_await api->digests(std::nullopt);
    // life is tested first because generation_ is a member. If a second refresh raises the
    // generation from 4 to 5, the answer to the first finds 5 and is dropped.
    if (life->disposed || generation_ != g) co_return;
    if (const auto* data = std::get_if<FeedData<DigestPage>>(&reply)) {
        DigestInboxState next = state();
        next.notes = data->value.notes;
        next.nextCursor = data->value.nextCursor;
        next.loadedAtMs = now_();
        next.problem.reset();
        next.notSalesperson = false;
        next.loading = false;
        state_.set(std::move(next));
        co_return;
    }
    state_.set(failedState(reply, false));
    if (std::holds_alternative<FeedSessionEnded>(reply) && sessionEnded_) sessionEnded_();
}

QCoro::Task<void> DigestInboxController::loadMore() {
    auto life = life_;
    const DigestInboxState& s = state();
    if (life->disposed || !s.nextCursor || s.loading || s.loadingMore) co_return;
    // Read without raising it: a further page must give way to a refresh, not the reverse.
    const qint64 g = generation_;
    // Copied because s refers to the state that is about to be replaced.
    const QString cursor = *s.nextCursor;
    DigestInboxState busy = s;
    busy.loadingMore = true;
    state_.set(std::move(busy));

    auto api = api_;
    const auto reply = co_await api->digests(cursor);
    if (life->disposed || generation_ != g) co_return;
    if (const auto* data = std::get_if<FeedData<DigestPage>>(&reply)) {
        DigestInboxState next = state();
        std::set<QString> shown;
        for (const auto& note : next.notes) shown.insert(note.digestId);
        for (const auto& note : data->value.notes) {
            // With a and b shown, a page of b and c appends only c; an id repeated within the page
            // is skipped too.
            if (shown.insert(note.digestId).second) next.notes.push_back(note);
        }
        next.nextCursor = data->value.nextCursor;
        next.problem.reset();
        next.loadingMore = false;
        state_.set(std::move(next));
        co_return;
    }
    state_.set(failedState(reply, true));
    if (std::holds_alternative<FeedSessionEnded>(reply) && sessionEnded_) sessionEnded_();
}

QCoro::Task<void> DigestInboxController::refreshIfStale() {
    const DigestInboxState& s = state();
    if (!s.loadedAtMs || s.loading || s.loadingMore) co_return;
    // After a load at 100000, a call at 159999 does nothing and one at 160000 refreshes.
    if (now_() - *s.loadedAtMs < kStaleAfterMs) co_return;
    co_await refresh();
}

std::shared_ptr<SalespersonScoped<DigestInboxController>> makeDigestInbox(Container& c) {
    Container* container = &c;
    auto isSalesperson = c.readShared(isSalespersonProvider);
    return std::make_shared<SalespersonScoped<DigestInboxController>>(*isSalesperson, [container] {
        auto controller = std::make_shared<DigestInboxController>(container->readShared(salespersonApiProvider),
                                                                  container->read(nowMillisProvider),
                                                                  salespersonSessionEndedReporter(*container));
        // Detached, so building the entry does not wait for the server.
        launchDetached(controller->refresh());
        return controller;
    });
}

}  // namespace tavelko
