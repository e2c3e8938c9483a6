#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "data/salesperson/salesperson_api.h"
#include "domain/salesperson/feed_records.h"
#include "providers/container.h"
#include "providers/salesperson_entry.h"
#include "providers/salesperson_home_controller.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

// The Digests tab's state, replaced as a whole on every change.
struct DigestInboxState {
    // In server order; further pages appended.
    std::vector<DigestNote> notes;
    std::optional<QString> nextCursor;
    // When the first page was last applied, ms since the epoch.
    std::optional<qint64> loadedAtMs;
    std::optional<FeedProblem> problem;
    // The server said this account is not an active salesperson.
    bool notSalesperson = false;
    bool loading = false;
    bool loadingMore = false;
};

// The salesperson's digest notes, page by page. Each refresh raises the generation; an
// older one's answers, or answers after dispose, are dropped.
class DigestInboxController {
public:
    static constexpr qint64 kStaleAfterMs = 60000;

    DigestInboxController(std::shared_ptr<SalespersonApi> api, NowMillis now, std::function<void()> sessionEnded);
    ~DigestInboxController();
    DigestInboxController(const DigestInboxController&) = delete;
    DigestInboxController& operator=(const DigestInboxController&) = delete;

    const DigestInboxState& state() const { return state_.get(); }
    // Called after every change of the state.
    Subscription subscribe(std::function<void(const DigestInboxState&)> onChange) {
        return state_.subscribe(std::move(onChange));
    }
    qint64 generation() const { return generation_; }
    bool mounted() const { return !life_->disposed; }

    // Reloads the first page.
    QCoro::Task<void> refresh();
    // The next page; nothing while loading or without a cursor.
    QCoro::Task<void> loadMore();
    // Refreshes a loaded, idle inbox whose last load is at least kStaleAfterMs old; the tab
    // calls it each time it is opened.
    QCoro::Task<void> refreshIfStale();

    // After this nothing is applied any more.
    void dispose();

private:
    struct Life {
        bool disposed = false;
    };

    DigestInboxState failedState(const FeedResult<DigestPage>& reply, bool more) const;

    std::shared_ptr<SalespersonApi> api_;
    NowMillis now_;
    std::function<void()> sessionEnded_;
    Observable<DigestInboxState> state_;
    qint64 generation_ = 0;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

// The digest inbox; made afresh (and refreshing at once) after the session enters or leaves
// the salesperson state.
std::shared_ptr<SalespersonScoped<DigestInboxController>> makeDigestInbox(Container& c);
inline const Provider<SalespersonScoped<DigestInboxController>> digestInboxProvider{"digestInboxProvider",
                                                                                    makeDigestInbox};

}  // namespace tavelko
