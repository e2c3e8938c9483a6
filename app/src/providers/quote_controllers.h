#pragma once

#include "core/observable.h"
#include "data/salesperson/salesperson_api.h"
#include "domain/salesperson/quote_records.h"
#include "providers/feed_problem.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tavelko {

class Container;

// ---- The sent quotes ----

struct SentQuotesState {
    std::vector<SentQuote> quotes;  // in the server's order
    std::optional<QString> nextCursor;
    std::optional<qint64> loadedAtMs;  // the last load of the first page
    std::optional<FeedProblem> problem;
    bool notSalesperson = false;
    bool loading = false;
    bool loadingMore = false;
    std::set<QString> cancelling;  // quote ids whose withdrawal waits for the server

    // Replaces only the fields given; an inner none sets a field back to none.
    struct Changes {
        std::optional<std::vector<SentQuote>> quotes;
        std::optional<std::optional<QString>> nextCursor;
        std::optional<std::optional<qint64>> loadedAtMs;
        std::optional<std::optional<FeedProblem>> problem;
        std::optional<bool> notSalesperson;
        std::optional<bool> loading;
        std::optional<bool> loadingMore;
        std::optional<std::set<QString>> cancelling;
    };
    SentQuotesState copyWith(Changes c) const;
};

enum class CancelResult {
    done,
    alreadyDecided,
    gone,
    offline,
    rateLimited,
    unavailable,
    notSalesperson,
    sessionEnded,
    busy
};

// The problem the sent list shows for a failed call; none for the cases it handles itself.
std::optional<FeedProblem> quoteProblemOf(const QuoteCall<SentQuotePage>& result);

// The quotes this salesperson sent, in memory only: pages through the server's list, takes a
// freshly sent quote at the top and withdraws quotes. Every reload numbers itself; the answer
// of a reload or page fetch that a later reload overtook is dropped, as is every answer that
// arrives after the controller is gone.
class SentQuotesController {
public:
    static constexpr qint64 kStaleMs = 60'000;

    explicit SentQuotesController(Container& container);
    ~SentQuotesController();
    SentQuotesController(const SentQuotesController&) = delete;
    SentQuotesController& operator=(const SentQuotesController&) = delete;

    const SentQuotesState& state() const { return state_.get(); }
    // The first load, started when the controller is built and not awaited.
    void start() { refreshDetached(); }
    Subscription subscribe(std::function<void(const SentQuotesState&)> onChange) {
        return state_.subscribe(std::move(onChange));
    }

    QCoro::Task<void> refresh();
    // Reloads a list that loaded once and is at least a minute old, when nothing is loading.
    QCoro::Task<void> refreshIfStale();
    // The next page; nothing without a cursor or while anything loads.
    QCoro::Task<void> loadMore();
    void add(const SentQuote& quote);
    // A second withdrawal of a quote still waiting answers busy at once.
    QCoro::Task<CancelResult> cancel(QString quoteId);

private:
    // A reload the controller starts itself and does not wait for.
    void refreshDetached();
    void sessionEnded();
    void becomeNotSalesperson(bool loading, bool loadingMore);
    qint64 now() const;

    Container& container_;
    Observable<SentQuotesState> state_;
    qint64 generation_ = 0;
    // Turned false when the controller goes, before its memory does.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// ---- Composing one quote ----

enum class ComposePhase { editing, sending, locked };
enum class ComposeProblemKind { rateLimited, notVisible, tooManyOpen, offline, unavailable, notSalesperson };

struct ComposeProblem {
    ComposeProblemKind kind = ComposeProblemKind::unavailable;
    std::optional<qint64> retryAfterSeconds;  // only with rateLimited
    bool operator==(const ComposeProblem&) const = default;
};

struct QuoteComposeState {
    QString quoteId;  // made on the device; every send of this quote carries it
    std::vector<DraftLine> draft;
    ComposePhase phase = ComposePhase::editing;
    std::optional<ComposeProblem> problem;
    std::optional<SentQuote> sent;
    bool showErrors = false;

    DraftCheck check() const { return checkDraft(draft); }
    bool editable() const { return phase == ComposePhase::editing && !sent; }
};

// One quote being composed for one shop from its low items. A send whose outcome is unknown
// (offline, the server failed) locks the lines, so that trying again sends exactly the same
// quote under the same id; starting over gives the quote a new id.
class QuoteComposeController {
public:
    QuoteComposeController(Container& container, ShopLowStock lowStock);
    ~QuoteComposeController();
    QuoteComposeController(const QuoteComposeController&) = delete;
    QuoteComposeController& operator=(const QuoteComposeController&) = delete;

    const QuoteComposeState& state() const { return state_.get(); }
    Subscription subscribe(std::function<void(const QuoteComposeState&)> onChange) {
        return state_.subscribe(std::move(onChange));
    }
    const ShopLowStock& lowStock() const { return lowStock_; }

    // Each does nothing unless the state is editable and the index names a line.
    void setSelected(int index, bool value);
    void setQuantity(int index, const QString& text);
    void setPrice(int index, const QString& text);
    void startOver();
    QCoro::Task<void> send();

private:
    void edit(int index, const std::function<DraftLine(const DraftLine&)>& change);
    QString newQuoteId() const;

    Container& container_;
    ShopLowStock lowStock_;
    Observable<QuoteComposeState> state_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tavelko
