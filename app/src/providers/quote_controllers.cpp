#include "providers/quote_controllers.h"

#include "core/async.h"
#include "core/overloaded.h"
#include "providers/api_providers.h"
#include "providers/core_providers.h"
#include "providers/quote_providers.h"

#include <algorithm>

namespace tavelko {

namespace {

// The session ended at the server: the session controller signs the salesperson out.
void tellSessionEnded(Container& container) { salespersonSessionEndedReporter(container)(); }

bool lives(const std::shared_ptr<bool>& alive, const std::weak_ptr<const void>& container) {
    return *alive && !container.expired();
}

}  // namespace

SentQuotesState SentQuotesState::copyWith(Changes c) const {
    SentQuotesState s = *this;
    if (c.quotes) s.quotes = std::move(*c.quotes);
    if (c.nextCursor) s.nextCursor = std::move(*c.nextCursor);
    if (c.loadedAtMs) s.loadedAtMs = *c.loadedAtMs;
    if (c.problem) s.problem = *c.problem;
    if (c.notSalesperson) s.notSalesperson = *c.notSalesperson;
    if (c.loading) s.loading = *c.loading;
    if (c.loadingMore) s.loadingMore = *c.loadingMore;
    if (c.cancelling) s.cancelling = std::move(*c.cancelling);
    return s;
}

std::optional<FeedProblem> quoteProblemOf(const QuoteCall<SentQuotePage>& result) {
    return std::visit(overloaded{[](const QuoteOffline&) -> std::optional<FeedProblem> {
                                     return FeedProblem{FeedProblemKind::offline, std::nullopt};
                                 },
                                 [](const QuoteRateLimited& l) -> std::optional<FeedProblem> {
                                     return FeedProblem{FeedProblemKind::rateLimited, l.retryAfterSeconds};
                                 },
                                 [](const QuoteUnavailable&) -> std::optional<FeedProblem> {
                                     return FeedProblem{FeedProblemKind::unavailable, std::nullopt};
                                 },
                                 [](const QuoteConflict&) -> std::optional<FeedProblem> {
                                     return FeedProblem{FeedProblemKind::unavailable, std::nullopt};
                                 },
                                 [](const QuoteNotFound&) -> std::optional<FeedProblem> {
                                     return FeedProblem{FeedProblemKind::unavailable, std::nullopt};
                                 },
                                 [](const auto&) -> std::optional<FeedProblem> { return std::nullopt; }},
                      result);
}

// ---- SentQuotesController ----

SentQuotesController::SentQuotesController(Container& container) : container_(container) {}

SentQuotesController::~SentQuotesController() { *alive_ = false; }

qint64 SentQuotesController::now() const { return container_.read(nowMillisProvider)(); }

void SentQuotesController::sessionEnded() { tellSessionEnded(container_); }

void SentQuotesController::refreshDetached() {
    const auto alive = alive_;
    launchGuarded(refresh(), [this, alive] {
        if (*alive) state_.set(state().copyWith({.loading = false}));
    });
}

void SentQuotesController::becomeNotSalesperson(bool loading, bool loadingMore) {
    state_.set(state().copyWith({.quotes = std::vector<SentQuote>{},
                                 .nextCursor = std::optional<QString>(),
                                 .loadedAtMs = std::optional<qint64>(),
                                 .problem = std::optional<FeedProblem>(),
                                 .notSalesperson = true,
                                 .loading = loading,
                                 .loadingMore = loadingMore}));
}

QCoro::Task<void> SentQuotesController::refresh() {
    if (!*alive_) co_return;
    const qint64 mine = ++generation_;
    state_.set(state().copyWith({.loading = true, .loadingMore = false}));
    const auto alive = alive_;
    const auto container = container_.lifetime();
    auto api = container_.readShared(sentQuotesApiProvider);
    const auto answer = co_await api->list();
    if (!lives(alive, container) || generation_ != mine) co_return;
    if (const auto* ok = std::get_if<QuoteOk<SentQuotePage>>(&answer)) {
        state_.set(state().copyWith({.quotes = ok->value.quotes,
                                     .nextCursor = ok->value.nextCursor,
                                     .loadedAtMs = std::optional<qint64>(now()),
                                     .problem = std::optional<FeedProblem>(),
                                     .notSalesperson = false,
                                     .loading = false}));
    } else if (std::holds_alternative<QuoteNotSalesperson>(answer)) {
        becomeNotSalesperson(false, state().loadingMore);
    } else if (std::holds_alternative<QuoteSessionEnded>(answer)) {
        state_.set(state().copyWith({.loading = false}));
        sessionEnded();
    } else {
        state_.set(state().copyWith({.problem = quoteProblemOf(answer), .loading = false}));
    }
}

QCoro::Task<void> SentQuotesController::refreshIfStale() {
    const SentQuotesState& s = state();
    if (!s.loadedAtMs || s.loading || s.loadingMore || now() - *s.loadedAtMs < kStaleMs) co_return;
    co_await refresh();
}

QCoro::Task<void> SentQuotesController::loadMore() {
    const SentQuotesState& s = state();
    if (!*alive_ || !s.nextCursor || s.loading || s.loadingMore) co_return;
    const qint64 mine = generation_;
    const QString cursor = *s.nextCursor;
    state_.set(s.copyWith({.loadingMore = true}));
    const auto alive = alive_;
    const auto container = container_.lifetime();
    auto api = container_.readShared(sentQuotesApiProvider);
    const auto answer = co_await api->list(cursor);
    if (!lives(alive, container) || generation_ != mine) co_return;
    if (const auto* ok = std::get_if<QuoteOk<SentQuotePage>>(&answer)) {
        std::vector<SentQuote> quotes = state().quotes;
        for (const SentQuote& q : ok->value.quotes) {
            const bool known = std::any_of(quotes.begin(), quotes.end(),
                                           [&](const SentQuote& have) { return have.quoteId == q.quoteId; });
            if (!known) quotes.push_back(q);
        }
        state_.set(state().copyWith({.quotes = std::move(quotes),
                                     .nextCursor = ok->value.nextCursor,
                                     .problem = std::optional<FeedProblem>(),
                                     .loadingMore = false}));
    } else if (std::holds_alternative<QuoteNotSalesperson>(answer)) {
        becomeNotSalesperson(state().loading, false);
    } else if (std::holds_alternative<QuoteSessionEnded>(answer)) {
        state_.set(state().copyWith({.loadingMore = false}));
        sessionEnded();
    } else {
        state_.set(state().copyWith({.problem = quoteProblemOf(answer), .loadingMore = false}));
    }
}

void SentQuotesController::add(const SentQuote& quote) {
    std::vector<SentQuote> quotes{quote};
    for (const SentQuote& q : state().quotes)
        if (q.quoteId != quote.quoteId) quotes.push_back(q);
    const auto loadedAt = state().loadedAtMs ? state().loadedAtMs : std::optional<qint64>(now());
    state_.set(state().copyWith({.quotes = std::move(quotes), .loadedAtMs = loadedAt}));
}

QCoro::Task<CancelResult> SentQuotesController::cancel(QString quoteId) {
    if (state().cancelling.count(quoteId)) co_return CancelResult::busy;
    {
        auto marked = state().cancelling;
        marked.insert(quoteId);
        state_.set(state().copyWith({.cancelling = std::move(marked)}));
    }
    const auto alive = alive_;
    const auto container = container_.lifetime();
    auto api = container_.readShared(sentQuotesApiProvider);
    const auto answer = co_await api->cancel(quoteId);
    if (!lives(alive, container)) co_return CancelResult::unavailable;
    {
        // From the state of this moment: other withdrawals in flight stay marked.
        auto marked = state().cancelling;
        marked.erase(quoteId);
        state_.set(state().copyWith({.cancelling = std::move(marked)}));
    }
    if (const auto* ok = std::get_if<QuoteOk<SentQuote>>(&answer)) {
        std::vector<SentQuote> quotes = state().quotes;
        for (SentQuote& q : quotes)
            if (q.quoteId == quoteId) q = ok->value;
        state_.set(state().copyWith({.quotes = std::move(quotes)}));
        co_return CancelResult::done;
    }
    if (std::holds_alternative<QuoteConflict>(answer)) {
        refreshDetached();
        co_return CancelResult::alreadyDecided;
    }
    if (std::holds_alternative<QuoteNotFound>(answer)) {
        refreshDetached();
        co_return CancelResult::gone;
    }
    if (std::holds_alternative<QuoteOffline>(answer)) co_return CancelResult::offline;
    if (std::holds_alternative<QuoteRateLimited>(answer)) co_return CancelResult::rateLimited;
    if (std::holds_alternative<QuoteNotSalesperson>(answer)) {
        becomeNotSalesperson(state().loading, state().loadingMore);
        co_return CancelResult::notSalesperson;
    }
    if (std::holds_alternative<QuoteSessionEnded>(answer)) {
        sessionEnded();
        co_return CancelResult::sessionEnded;
    }
    co_return CancelResult::unavailable;
}

// ---- QuoteComposeController ----

QuoteComposeController::QuoteComposeController(Container& container, ShopLowStock lowStock)
    : container_(container), lowStock_(std::move(lowStock)) {
    QuoteComposeState first;
    first.quoteId = newQuoteId();
    first.draft = startingDraft(lowStock_.items);
    state_.set(std::move(first));
}

QuoteComposeController::~QuoteComposeController() { *alive_ = false; }

QString QuoteComposeController::newQuoteId() const { return container_.read(uuid7Provider).next(); }

void QuoteComposeController::edit(int index, const std::function<DraftLine(const DraftLine&)>& change) {
    const QuoteComposeState& s = state();
    if (!s.editable() || index < 0 || index >= static_cast<int>(s.draft.size())) return;
    QuoteComposeState next = s;
    next.draft[static_cast<size_t>(index)] = change(s.draft[static_cast<size_t>(index)]);
    next.problem.reset();
    state_.set(std::move(next));
}

void QuoteComposeController::setSelected(int index, bool value) {
    edit(index, [value](const DraftLine& l) { return l.copyWith(value); });
}

void QuoteComposeController::setQuantity(int index, const QString& text) {
    edit(index, [&text](const DraftLine& l) { return l.copyWith(std::nullopt, text); });
}

void QuoteComposeController::setPrice(int index, const QString& text) {
    edit(index, [&text](const DraftLine& l) { return l.copyWith(std::nullopt, std::nullopt, text); });
}

void QuoteComposeController::startOver() {
    const QuoteComposeState& s = state();
    if (s.phase == ComposePhase::sending || s.sent) return;
    QuoteComposeState next = s;
    next.quoteId = newQuoteId();
    next.phase = ComposePhase::editing;
    next.problem.reset();
    next.showErrors = false;
    state_.set(std::move(next));
}

QCoro::Task<void> QuoteComposeController::send() {
    const QuoteComposeState& s = state();
    if (s.phase == ComposePhase::sending || s.sent) co_return;
    auto body = buildSendBody(s.draft, s.quoteId, lowStock_.shopId);
    if (!body) {
        QuoteComposeState next = s;
        next.showErrors = true;
        state_.set(std::move(next));
        co_return;
    }
    const QString quoteId = s.quoteId;
    {
        QuoteComposeState next = s;
        next.phase = ComposePhase::sending;
        next.problem.reset();
        state_.set(std::move(next));
    }
    const auto alive = alive_;
    const auto container = container_.lifetime();
    auto api = container_.readShared(sentQuotesApiProvider);
    const auto answer = co_await api->send(std::move(*body));
    if (!lives(alive, container) || state().quoteId != quoteId) co_return;
    QuoteComposeState next = state();
    next.phase = ComposePhase::editing;
    const auto refused = [&](ComposeProblemKind kind, std::optional<qint64> seconds = std::nullopt) {
        next.problem = ComposeProblem{kind, seconds};
    };
    bool ended = false;
    std::optional<SentQuote> sent;
    std::visit(
        overloaded{[&](const QuoteOk<SentQuote>& ok) {
                       next.sent = ok.value;
                       sent = ok.value;
                   },
                   [&](const QuoteNotFound&) { refused(ComposeProblemKind::notVisible); },
                   [&](const QuoteConflict&) { refused(ComposeProblemKind::tooManyOpen); },
                   [&](const QuoteRateLimited& l) { refused(ComposeProblemKind::rateLimited, l.retryAfterSeconds); },
                   [&](const QuoteNotSalesperson&) { refused(ComposeProblemKind::notSalesperson); },
                   [&](const QuoteSessionEnded&) { ended = true; },
                   // The quote may or may not have arrived: the lines stay as sent.
                   [&](const QuoteOffline&) {
                       next.phase = ComposePhase::locked;
                       refused(ComposeProblemKind::offline);
                   },
                   [&](const QuoteUnavailable&) {
                       next.phase = ComposePhase::locked;
                       refused(ComposeProblemKind::unavailable);
                   }},
        answer);
    // A watcher may close the page, and this controller with it, as the state is set.
    Container& c = container_;
    state_.set(std::move(next));
    if (container.expired()) co_return;
    if (sent) c.read(sentQuotesProvider).get().add(*sent);
    if (ended) tellSessionEnded(c);
}

}  // namespace tavelko
