/*
 * Keeps the map's coverage and pins in step with the live list. The constructor copies the list's
 * loading flag, load time and position and then subscribes; follow() compares each later list
 * state with those copies to decide whether refresh() must run. refresh() merges both API answers
 * into the current state and publishes the result in one set. After its waits, the shared Life
 * flag and the generation number decide whether the answers may still be applied.
 */
#include "providers/salesperson_map_controller.h"

#include "core/async.h"
#include "providers/core_providers.h"
#include "providers/salesperson_api_providers.h"

#include <utility>

namespace tavelko {

SalespersonMapController::SalespersonMapController(std::shared_ptr<SalespersonApi> api,
                                                   std::shared_ptr<SalespersonHomeController> home, NowMillis now)
    : api_(std::move(api)), home_(std::move(home)), now_(std::move(now)) {
    const HomeState& list = home_->state();
    listLoading_ = list.loading;
    listLoadedAtMs_ = list.loadedAtMs;
    listPosition_ = home_->position();
    following_ = home_->subscribe([this](const HomeState& next) { follow(next); });
    // A list that is already loaded may send no further change, so its first map load starts here.
    // While the list is still loading, follow() starts it when that load ends.
    if (list.loadedAtMs && !list.loading) launchDetached(refresh());
}

SalespersonMapController::~SalespersonMapController() { dispose(); }

void SalespersonMapController::dispose() {
    // Running refreshes hold their own pointer to this flag, so they can read it even after the
    // controller is destroyed.
    life_->disposed = true;
    following_.reset();
}

void SalespersonMapController::follow(const HomeState& next) {
    // The three copies move on with every list state, before any return, so the next call compares
    // with the state just before it.
    const bool wasLoading = std::exchange(listLoading_, next.loading);
    const auto loadedBefore = std::exchange(listLoadedAtMs_, next.loadedAtMs);
    const auto positionBefore = std::exchange(listPosition_, home_->position());
    if (life_->disposed) return;
    const bool loadFinished = wasLoading && !next.loading;
    // A later list of the same refresh (the position came late) arrives with no loading; its
    // load time may fall in the same millisecond as the first list's, its position does not.
    const bool listDelivered =
        next.loadedAtMs && !next.loading && (next.loadedAtMs != loadedBefore || listPosition_ != positionBefore);
    // With load time 1000 before and after, the end of loading alone starts a refresh, so a load
    // that brought no new list also reloads the map.
    if (loadFinished || listDelivered) launchDetached(refresh());
}

QCoro::Task<void> SalespersonMapController::refresh() {
    auto life = life_;
    if (life->disposed) co_return;
    // If refreshes 4 and 5 overlap, 4 finds the number 5 after its waits and stops; loading stays
    // true until 5 publishes.
    const qint64 g = ++generation_;
    MapState s = state();
    s.loading = true;
    state_.set(std::move(s));

    const std::optional<GeoPoint> position = home_->position();
    auto api = api_;
    // Both run at once.
    auto coverageCall = api->coverage();
    auto pinsCall = api->mapPins(position);
    const FeedResult<SellerCoverageData> coverage = co_await std::move(coverageCall);
    const FeedResult<MapPinsAnswer> pins = co_await std::move(pinsCall);
    // The local life is tested first because generation_ belongs to the controller, which may be
    // gone by now.
    if (life->disposed || generation_ != g) co_return;

    if (std::holds_alternative<FeedNotSalesperson>(coverage) || std::holds_alternative<FeedNotSalesperson>(pins)) {
        state_.set(MapState{});
        co_return;
    }
    // Starting from the current state keeps the old centre, radius or pins wherever an answer
    // failed.
    MapState next = state();
    const auto* coverageData = std::get_if<FeedData<SellerCoverageData>>(&coverage);
    if (coverageData) next.center = coverageData->value.location;
    auto problem = problemOf(pins);
    if (!problem) problem = problemOf(coverage);
    // The session's end is the live list's to report; the map keeps what it shows.
    const bool sessionEnded =
        std::holds_alternative<FeedSessionEnded>(coverage) || std::holds_alternative<FeedSessionEnded>(pins);
    // The pins' problem wins over the coverage's. With no problem found, an ended session leaves
    // the earlier one in place, and otherwise it is cleared.
    if (problem || !sessionEnded) next.problem = problem;
    if (const auto* pinsData = std::get_if<FeedData<MapPinsAnswer>>(&pins)) {
        // The pins' own radius comes first: 5 there and 10 in the coverage gives 5. With neither,
        // the previous radius stays.
        if (pinsData->value.radiusKm) {
            next.radiusKm = pinsData->value.radiusKm;
        } else if (coverageData) {
            next.radiusKm = coverageData->value.radiusKm;
        }
        next.pins = pinsData->value;
        next.loadedAtMs = now_();
    } else if (coverageData) {
        next.radiusKm = coverageData->value.radiusKm;
    }
    next.loading = false;
    state_.set(std::move(next));
}

std::shared_ptr<SalespersonScoped<SalespersonMapController>> makeSalespersonMap(Container& c) {
    Container* container = &c;
    auto isSalesperson = c.readShared(isSalespersonProvider);
    // The live list's entry first, so that it hears of a rebuild first too.
    (void)c.read(salespersonHomeProvider);
    // The API and the list are read when this runs, not when it is made; it holds a raw pointer,
    // so the container has to outlive it.
    return std::make_shared<SalespersonScoped<SalespersonMapController>>(*isSalesperson, [container] {
        return std::make_shared<SalespersonMapController>(container->readShared(salespersonApiProvider),
                                                          container->read(salespersonHomeProvider).shared(),
                                                          container->read(nowMillisProvider));
    });
}

}  // namespace tavelko
