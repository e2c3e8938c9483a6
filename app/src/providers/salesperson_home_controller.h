#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "core/timer_service.h"
#include "data/salesperson/salesperson_api.h"
#include "domain/salesperson/feed_records.h"
#include "platform/position_source.h"
#include "providers/container.h"
#include "providers/feed_problem.h"
#include "providers/salesperson_entry.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace tavelko {

// The order of the live list: the server's own (no "sort" sent), or nearest first.
enum class HomeSort { recent, nearest };

// What the live list says about location.
enum class LocationStatus {
    unknown,      // not asked yet (before the first refresh only)
    granted,      // permission given and a position came
    askable,      // permission not given yet; it may be asked for
    blocked,      // refused for this app, or the check failed
    servicesOff,  // the device's location is off, or it has none
    locating,     // permission given, no position within the first-paint wait; the read goes on
    noFix,        // permission given, the read gave nothing
};

// The live list's state, replaced as a whole on every change.
struct HomeState {
    // In server order; further pages appended.
    std::vector<ShopCard> shops;
    std::optional<QString> nextCursor;
    // When the last successful load was applied, ms since the epoch.
    std::optional<qint64> loadedAtMs;
    HomeSort sort = HomeSort::recent;
    LocationStatus location = LocationStatus::unknown;
    // The user declined the location question.
    bool locationDeclined = false;
    // The last load's failure; the shops shown stay.
    std::optional<FeedProblem> problem;
    // The server said this account is not an active salesperson.
    bool notSalesperson = false;
    bool loading = false;
    bool loadingMore = false;
};

// What the live list controller works with.
struct SalespersonHomeDeps {
    std::shared_ptr<SalespersonApi> api;
    std::shared_ptr<PositionSource> positions;
    std::shared_ptr<TimerService> timers;
    NowMillis now;
    // How long the first request waits for a position.
    qint64 firstPaintWaitMs = 4000;
    // Told on every answer that the session ended.
    std::function<void()> sessionEnded;
};

// The salesperson's live list of nearby shops with low stock: pages of shop cards in the
// recent or the nearest order, and when the device's position is used.
//
// A refresh waits a short fixed time for the position before its first request; when the
// position comes later, a second request of the same refresh replaces the list. Each
// refresh raises the generation; an answer of an older one, or one that arrives after
// dispose, is dropped. Every operation runs on the UI thread and reports nothing to its
// caller; the tasks complete even when the controller goes meanwhile.
class SalespersonHomeController {
public:
    static constexpr qint64 kStaleAfterMs = 300000;

    explicit SalespersonHomeController(SalespersonHomeDeps deps);
    ~SalespersonHomeController();
    SalespersonHomeController(const SalespersonHomeController&) = delete;
    SalespersonHomeController& operator=(const SalespersonHomeController&) = delete;

    const HomeState& state() const { return state_.get(); }
    // Called after every change of the state.
    Subscription subscribe(std::function<void(const HomeState&)> onChange) {
        return state_.subscribe(std::move(onChange));
    }
    // The last usable position; the map uses it too.
    const std::optional<GeoPoint>& position() const { return position_; }
    qint64 generation() const { return generation_; }
    bool mounted() const { return !life_->disposed; }

    // Reloads the first page.
    QCoro::Task<void> refresh();
    // Refreshes a loaded, idle list whose last load is at least kStaleAfterMs old.
    QCoro::Task<void> refreshIfStale();
    // The next page, in the recent order only.
    QCoro::Task<void> loadMore();
    // The sort control's Nearest.
    QCoro::Task<void> chooseNearest();
    // The sort control's Recent.
    QCoro::Task<void> setSort();
    // The accepting answer to the location question.
    QCoro::Task<void> useMyLocation();
    // The declining answer.
    void declineLocation();
    // The location service's settings when it is off, this app's permission otherwise.
    QCoro::Task<void> openLocationSettings();

    // After this nothing is applied any more.
    void dispose();

    struct PendingRead;

private:
    struct Life {
        bool disposed = false;
    };

    QCoro::Task<void> load(std::shared_ptr<Life> life, qint64 g);
    QCoro::Task<void> loadNextPage(std::shared_ptr<Life> life, qint64 g, qint64 list, QString cursor);
    std::shared_ptr<PendingRead> readOnce();
    QCoro::Task<void> whenPositionArrives(std::shared_ptr<Life> life, qint64 g, std::shared_ptr<PendingRead> read);
    void apply(const FeedResult<ShopCardsPage>& reply, HomeSort sort, LocationStatus location);
    // An answer without a page: access gone, the session ended, or a problem to show.
    void applyFailure(const FeedResult<ShopCardsPage>& reply, HomeState s);
    // After an unexpected failure of generation g: its busy flags cleared.
    void settle(qint64 g);
    void set(HomeState next) { state_.set(std::move(next)); }

    SalespersonHomeDeps d_;
    Observable<HomeState> state_;
    std::optional<GeoPoint> position_;
    qint64 generation_ = 0;
    std::shared_ptr<PendingRead> pendingRead_;
    bool wantsNearest_ = false;
    // Raised whenever the shown list is replaced; a page for an older list is dropped.
    qint64 listVersion_ = 0;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

// The first-paint wait of the live list, in ms.
inline const Provider<qint64> positionFirstPaintWaitProvider{"positionFirstPaintWaitProvider",
                                                             [](Container&) { return std::make_shared<qint64>(4000); }};

// True while the session is the salesperson's; tells only when that truth changes.
std::shared_ptr<Observable<bool>> makeIsSalesperson(Container& c);
inline const Provider<Observable<bool>> isSalespersonProvider{"isSalespersonProvider", makeIsSalesperson};

// The live list controller; made afresh (and refreshing at once) after the session enters or
// leaves the salesperson state.
std::shared_ptr<SalespersonScoped<SalespersonHomeController>> makeSalespersonHome(Container& c);
inline const Provider<SalespersonScoped<SalespersonHomeController>> salespersonHomeProvider{"salespersonHomeProvider",
                                                                                            makeSalespersonHome};

// What a salesperson holder calls on an answer that the session ended: the session
// controller's salespersonSessionEnded, while the container stands.
std::function<void()> salespersonSessionEndedReporter(Container& c);

}  // namespace tavelko
