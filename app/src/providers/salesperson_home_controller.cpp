/*
 * Loads the salesperson's shop list in coroutines and publishes a whole new HomeState at each
 * step. A refresh takes a new generation, waits briefly for the device's position, fetches the
 * first page and passes the reply to apply; a position that comes late leads to a second fetch.
 * Tasks hold the shared Life flag and check it on resuming, before they touch members, because the
 * controller may be gone by then. The last functions tie the controller to the session, whose
 * changes dispose it and let the next use build another.
 */
#include "providers/salesperson_home_controller.h"

#include "core/async.h"
#include "domain/salesperson/feed_coordinates.h"
#include "providers/core_providers.h"
#include "providers/location_providers.h"
#include "providers/salesperson_api_providers.h"
#include "providers/session_providers.h"

#include <coroutine>
#include <set>
#include <utility>

namespace tavelko {

// The one position read that overlapping refreshes share.
struct SalespersonHomeController::PendingRead {
    bool done = false;
    std::optional<GeoPoint> point;
    // Called once when the read completes.
    std::vector<std::function<void()>> waiters;
};

namespace {

using PendingRead = SalespersonHomeController::PendingRead;

// Both coordinates must pass, latitude with the limit 90 and longitude with 180; one bad value
// discards the whole point.
bool usable(const GeoPoint& p) { return coordinateParam(p.latitude, 90) && coordinateParam(p.longitude, 180); }

LocationStatus statusOf(LocationAccess access) {
    switch (access) {
        case LocationAccess::granted: return LocationStatus::granted;
        case LocationAccess::askable: return LocationStatus::askable;
        case LocationAccess::blocked: return LocationStatus::blocked;
        // No location service at all reads, and is mended, as one switched off.
        case LocationAccess::servicesOff:
        case LocationAccess::unavailable: return LocationStatus::servicesOff;
    }
    // Reached only by a value outside the enumerators; it is treated as refused.
    return LocationStatus::blocked;
}

// A failed check counts as blocked, so the list still loads without a position. The pointer is
// taken by value to keep the source alive while the task is suspended.
QCoro::Task<LocationAccess> accessOf(std::shared_ptr<PositionSource> positions) {
    try {
        co_return co_await positions->access();
    } catch (...) {
    }
    co_return LocationAccess::blocked;
}

// The outcome is not reported; callers refresh afterwards, and load checks the access again.
QCoro::Task<void> askPermission(std::shared_ptr<PositionSource> positions) {
    try {
        co_await positions->request();
    } catch (...) {
    }
}

// Runs the read and completes `read` with its point, an unusable one counting as none.
QCoro::Task<void> runRead(std::shared_ptr<PositionSource> positions, std::shared_ptr<PendingRead> read,
                          std::function<void()> finished) {
    std::optional<GeoPoint> point;
    try {
        point = co_await positions->current();
    } catch (...) {
    }
    if (point && !usable(*point)) point.reset();
    // The point and the done flag are set before any waiter runs, because a resumed coroutine
    // reads both straight away.
    read->point = point;
    read->done = true;
    // Runs before the waiters so the controller has let go of this read by then; a refresh started
    // by a waiter begins a new one.
    finished();
    // Moved out so the loop does not walk a list that belongs to the shared read. Later awaiters
    // see done and never register.
    const auto waiters = std::move(read->waiters);
    for (const auto& w : waiters) w();
}

// Awaits a read to its end.
struct ReadDone {
    std::shared_ptr<PendingRead> read;
    bool await_ready() const noexcept { return read->done; }
    void await_suspend(std::coroutine_handle<> h) {
        read->waiters.push_back([h] { h.resume(); });
    }
    std::optional<GeoPoint> await_resume() const { return read->point; }
};

// Awaits a read or the end of `ms`, whichever comes first: the read's point (or none) when
// the read won, nothing when time ran out. The timer stops when the read wins.
struct ReadWithin {
    // Shared by the read's waiter and the timer, since the loser can outlive the awaiter. The
    // first to set decided resumes the coroutine; a second resume of the same handle would be
    // undefined behaviour.
    struct Race {
        bool decided = false;
        bool byRead = false;
        TimerHandle timer;
    };
    std::shared_ptr<PendingRead> read;
    TimerService* timers;
    qint64 ms;
    std::shared_ptr<Race> race = std::make_shared<Race>();

    bool await_ready() const noexcept { return read->done; }
    void await_suspend(std::coroutine_handle<> h) {
        auto r = race;
        read->waiters.push_back([r, h] {
            if (r->decided) return;
            r->decided = true;
            r->byRead = true;
            r->timer.cancel();
            h.resume();
        });
        r->timer = timers->singleShot(ms, [r, h] {
            if (r->decided) return;
            r->decided = true;
            h.resume();
        });
    }
    // The outer optional tells whether the read won, the inner one whether it gave a point. With a
    // wait of 4000 ms, a point at 1500 ms returns that point, a failed read at 1500 ms returns an
    // engaged but empty result, and silence until 4000 ms returns nullopt. A read that was done
    // beforehand never starts the race, so decided is still false and its point is returned.
    std::optional<std::optional<GeoPoint>> await_resume() const {
        if (!read->done || (race->decided && !race->byRead)) return std::nullopt;
        return read->point;
    }
};

}  // namespace

SalespersonHomeController::SalespersonHomeController(SalespersonHomeDeps deps) : d_(std::move(deps)) {}

SalespersonHomeController::~SalespersonHomeController() { dispose(); }

void SalespersonHomeController::dispose() {
    // Tasks in flight share this flag and see it even after the controller is destroyed. Dropping
    // the pending read does not stop it, since its own task also owns it.
    life_->disposed = true;
    pendingRead_.reset();
}

QCoro::Task<void> SalespersonHomeController::refresh() {
    // Copied into the coroutine, so the catch below can test it without touching a controller that
    // may be gone.
    auto life = life_;
    if (life->disposed) co_return;
    const qint64 g = ++generation_;
    HomeState s = state();
    s.loading = true;
    // The new generation makes any page still in flight drop its answer, so that page will not
    // clear this flag itself.
    s.loadingMore = false;
    set(std::move(s));
    try {
        co_await load(life, g);
    } catch (...) {
        if (!life->disposed) settle(g);
    }
}

void SalespersonHomeController::settle(qint64 g) {
    // A newer refresh owns the busy flags now and clears them itself.
    if (generation_ != g) return;
    HomeState s = state();
    // With neither flag set, a result was already published and must not be covered by this
    // problem.
    if (!s.loading && !s.loadingMore) return;
    s.loading = false;
    s.loadingMore = false;
    s.problem = FeedProblem{FeedProblemKind::unavailable, std::nullopt};
    set(std::move(s));
}

// Fetches the first page for generation g. Without granted access or a point the list loads in the
// recent order, so location trouble does not hold it back.
QCoro::Task<void> SalespersonHomeController::load(std::shared_ptr<Life> life, qint64 g) {
    auto positions = d_.positions;
    const LocationAccess access = co_await accessOf(positions);
    if (life->disposed || generation_ != g) co_return;
    LocationStatus location = statusOf(access);
    std::optional<GeoPoint> point;
    std::shared_ptr<PendingRead> late;
    if (access == LocationAccess::granted) {
        auto read = readOnce();
        const auto inTime = co_await ReadWithin{read, d_.timers.get(), d_.firstPaintWaitMs};
        if (life->disposed) co_return;
        if (!inTime) {
            // wantsNearest_ is left alone here: the first list comes in the recent order, and the
            // request made when the position arrives can still ask for nearest.
            location = LocationStatus::locating;
            late = read;
        } else if (*inTime) {
            point = *inTime;
        } else {
            wantsNearest_ = false;
            location = LocationStatus::noFix;
        }
    } else {
        wantsNearest_ = false;
    }
    if (life->disposed || generation_ != g) co_return;
    // Also overwrites an earlier position with none, so later page requests do not send an
    // outdated point.
    position_ = point;
    // Nearest needs both the wish and a point; the wish alone falls back to recent, and apply then
    // shows that order.
    const HomeSort sort = wantsNearest_ && point ? HomeSort::nearest : HomeSort::recent;
    auto api = d_.api;
    const auto reply =
        co_await api->shopCards(sort == HomeSort::nearest, std::nullopt, SalespersonApi::kShopCardsLimit, point);
    if (life->disposed || generation_ != g) co_return;
    apply(reply, sort, location);
    // Followed once the first list is in, so the later list always lands after it.
    if (late) launchDetached(whenPositionArrives(life, g, late));
}

std::shared_ptr<PendingRead> SalespersonHomeController::readOnce() {
    if (pendingRead_) return pendingRead_;
    auto read = std::make_shared<PendingRead>();
    // Stored before the read starts. If the read completed at once and this came later, a finished
    // read would stay here and every later refresh would reuse its point.
    pendingRead_ = read;
    auto life = life_;
    launchDetached(runRead(d_.positions, read, [this, life, read] {
        // The identity check keeps an old read from clearing a newer one; the disposed check comes
        // first because this may be gone.
        if (!life->disposed && pendingRead_ == read) pendingRead_.reset();
    }));
    return read;
}

// Waits for the read without a time limit, then replaces the list within the same generation. A
// newer refresh makes it stop without effect.
QCoro::Task<void> SalespersonHomeController::whenPositionArrives(std::shared_ptr<Life> life, qint64 g,
                                                                 std::shared_ptr<PendingRead> read) {
    const std::optional<GeoPoint> point = co_await ReadDone{read};
    if (life->disposed || generation_ != g) co_return;
    if (!point) {
        wantsNearest_ = false;
        // Only the location status changes; the list from the first request stays.
        HomeState s = state();
        s.location = LocationStatus::noFix;
        set(std::move(s));
        co_return;
    }
    position_ = point;
    // The wish is read now, not when the refresh began, so a change to Recent made during the wait
    // counts.
    const HomeSort sort = wantsNearest_ ? HomeSort::nearest : HomeSort::recent;
    auto api = d_.api;
    const auto reply =
        co_await api->shopCards(sort == HomeSort::nearest, std::nullopt, SalespersonApi::kShopCardsLimit, point);
    if (life->disposed || generation_ != g) co_return;
    apply(reply, sort, LocationStatus::granted);
}

// Takes the first page's reply. The sort and location of the request are shown and loading ends
// even when the reply is a failure.
void SalespersonHomeController::apply(const FeedResult<ShopCardsPage>& reply, HomeSort sort, LocationStatus location) {
    HomeState s = state();
    s.sort = sort;
    s.location = location;
    s.loading = false;
    if (const auto* data = std::get_if<FeedData<ShopCardsPage>>(&reply)) {
        // A page still loading belongs to the list this one replaces.
        ++listVersion_;
        s.loadingMore = false;
        s.shops = data->value.shops;
        s.nextCursor = data->value.nextCursor;
        s.loadedAtMs = d_.now();
        s.problem.reset();
        s.notSalesperson = false;
        set(std::move(s));
    } else {
        applyFailure(reply, std::move(s));
    }
}

// Receives a state its caller has already prepared and publishes it exactly once, whichever case
// applies.
void SalespersonHomeController::applyFailure(const FeedResult<ShopCardsPage>& reply, HomeState s) {
    if (std::holds_alternative<FeedNotSalesperson>(reply)) {
        // Nothing of the old list or its problem stays once access is gone.
        ++listVersion_;
        s.loadingMore = false;
        position_.reset();
        s.shops.clear();
        s.nextCursor.reset();
        s.loadedAtMs.reset();
        s.problem.reset();
        s.notSalesperson = true;
        set(std::move(s));
    } else if (std::holds_alternative<FeedSessionEnded>(reply)) {
        set(std::move(s));
        // Called after the state is published, so watchers see the busy flag cleared before the
        // session is told.
        if (d_.sessionEnded) d_.sessionEnded();
    } else {
        // loadedAtMs stays at the last success, so staleness is still measured from there.
        s.problem = problemOf(reply);
        set(std::move(s));
    }
}

QCoro::Task<void> SalespersonHomeController::refreshIfStale() {
    const HomeState& s = state();
    if (!s.loadedAtMs || s.loading || s.loadingMore) co_return;
    // With a load at 1000000 ms, a call at 1299999 is 299999 ms later and does nothing, while one
    // at 1300000 reaches the limit and refreshes.
    if (d_.now() - *s.loadedAtMs < kStaleAfterMs) co_return;
    co_await refresh();
}

QCoro::Task<void> SalespersonHomeController::loadMore() {
    auto life = life_;
    const HomeState& s = state();
    if (life->disposed || !s.nextCursor || s.loading || s.loadingMore || s.sort != HomeSort::recent) co_return;
    const qint64 g = generation_;
    // Copied before set, because s refers to the state that set replaces.
    const QString cursor = *s.nextCursor;
    HomeState next = s;
    next.loadingMore = true;
    set(std::move(next));
    try {
        // The list version is passed beside the generation because a late position replaces the
        // list without a new refresh. A page asked for at generation 3, version 5 is dropped once
        // that list raises the version to 6, though the generation is still 3.
        co_await loadNextPage(life, g, listVersion_, cursor);
    } catch (...) {
        if (!life->disposed) settle(g);
    }
}

QCoro::Task<void> SalespersonHomeController::loadNextPage(std::shared_ptr<Life> life, qint64 g, qint64 list,
                                                          QString cursor) {
    auto api = d_.api;
    const auto reply = co_await api->shopCards(false, cursor, SalespersonApi::kShopCardsLimit, position_);
    if (life->disposed || generation_ != g || listVersion_ != list) co_return;
    HomeState s = state();
    s.loadingMore = false;
    if (const auto* data = std::get_if<FeedData<ShopCardsPage>>(&reply)) {
        // Pages can overlap when the server's list shifts between requests. With A and B shown, a
        // page of B and C appends C alone, and the card of B already shown is kept.
        std::set<QString> shown;
        for (const auto& shop : s.shops) shown.insert(shop.shopId);
        for (const auto& shop : data->value.shops) {
            if (shown.insert(shop.shopId).second) s.shops.push_back(shop);
        }
        s.nextCursor = data->value.nextCursor;
        s.problem.reset();
        set(std::move(s));
    } else {
        applyFailure(reply, std::move(s));
    }
}

QCoro::Task<void> SalespersonHomeController::chooseNearest() {
    auto life = life_;
    if (life->disposed || state().sort == HomeSort::nearest) co_return;
    // Asks unless a position already came; the answer is not inspected, and the refresh below
    // finds out what access there is.
    if (state().location != LocationStatus::granted) {
        co_await askPermission(d_.positions);
        if (life->disposed) co_return;
    }
    // Must be set before the refresh, which reads it to pick the order. The sort shown at once is
    // provisional: load returns it to recent when no position comes.
    wantsNearest_ = true;
    HomeState s = state();
    s.sort = HomeSort::nearest;
    s.locationDeclined = false;
    set(std::move(s));
    co_await refresh();
}

QCoro::Task<void> SalespersonHomeController::setSort() {
    if (life_->disposed) co_return;
    // Cleared before the early return. While a position is awaited the list already shows recent,
    // and this stops the late request from switching it to nearest.
    wantsNearest_ = false;
    if (state().sort == HomeSort::recent) co_return;
    HomeState s = state();
    s.sort = HomeSort::recent;
    set(std::move(s));
    co_await refresh();
}

// Leaves wantsNearest_ as it is: accepting the location question does not by itself change the
// order.
QCoro::Task<void> SalespersonHomeController::useMyLocation() {
    auto life = life_;
    if (life->disposed) co_return;
    co_await askPermission(d_.positions);
    if (life->disposed) co_return;
    HomeState s = state();
    s.locationDeclined = false;
    set(std::move(s));
    co_await refresh();
}

void SalespersonHomeController::declineLocation() {
    if (life_->disposed) return;
    HomeState s = state();
    s.locationDeclined = true;
    set(std::move(s));
}

QCoro::Task<void> SalespersonHomeController::openLocationSettings() {
    if (life_->disposed) co_return;
    // Maps the shown status back to an access value; unknown and blocked keep this default.
    LocationAccess access = LocationAccess::blocked;
    switch (state().location) {
        case LocationStatus::servicesOff: access = LocationAccess::servicesOff; break;
        case LocationStatus::askable: access = LocationAccess::askable; break;
        case LocationStatus::granted:
        case LocationStatus::locating:
        case LocationStatus::noFix: access = LocationAccess::granted; break;
        case LocationStatus::unknown:
        case LocationStatus::blocked: break;
    }
    auto positions = d_.positions;
    try {
        co_await positions->openSettings(access);
    } catch (...) {
    }
}

// Returns a pointer to the value that owns the whole Holder, so the session subscription lives
// exactly as long as the observable. The subscription is declared last and is therefore destroyed
// first, before the value it writes to.
std::shared_ptr<Observable<bool>> makeIsSalesperson(Container& c) {
    struct Holder {
        Observable<bool> value;
        Subscription session;
    };
    auto holder = std::make_shared<Holder>();
    auto& session = c.read(sessionControllerProvider);
    const auto& now = session.state();
    // Seeds the value from the current session, so readers need not wait for a change; no session
    // state counts as false.
    holder->value.set(now && now->is<SessionSalesperson>());
    // A raw pointer on purpose: capturing the holder would make it own itself through its
    // subscription and never be freed.
    Observable<bool>* value = &holder->value;
    holder->session =
        session.states().subscribe([value](const SessionStatePtr& s) { value->set(s && s->is<SessionSalesperson>()); });
    return std::shared_ptr<Observable<bool>>(holder, &holder->value);
}

std::function<void()> salespersonSessionEndedReporter(Container& c) {
    Container* container = &c;
    return [container, lifetime = c.lifetime()] {
        // Tested before the container pointer is used, since a late answer can come after the
        // container is gone.
        if (lifetime.expired()) return;
        auto session = container->readShared(sessionControllerProvider);
        launchDetached(session->salespersonSessionEnded());
    };
}

std::shared_ptr<SalespersonScoped<SalespersonHomeController>> makeSalespersonHome(Container& c) {
    Container* container = &c;
    auto isSalesperson = c.readShared(isSalespersonProvider);
    // Runs on each build, so every new controller gets its services from the container anew.
    return std::make_shared<SalespersonScoped<SalespersonHomeController>>(*isSalesperson, [container] {
        SalespersonHomeDeps deps;
        deps.api = container->readShared(salespersonApiProvider);
        deps.positions = container->readShared(positionSourceProvider);
        deps.timers = container->readShared(timerServiceProvider);
        deps.now = container->read(nowMillisProvider);
        deps.firstPaintWaitMs = container->read(positionFirstPaintWaitProvider);
        deps.sessionEnded = salespersonSessionEndedReporter(*container);
        auto controller = std::make_shared<SalespersonHomeController>(std::move(deps));
        launchDetached(controller->refresh());
        return controller;
    });
}

}  // namespace tavelko
