#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "data/salesperson/salesperson_api.h"
#include "domain/salesperson/feed_records.h"
#include "domain/salesperson/seller_rules.h"
#include "providers/container.h"
#include "providers/salesperson_entry.h"
#include "providers/salesperson_home_controller.h"

#include <QCoro/QCoroTask>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

namespace tavelko {

// The live map's state, replaced as a whole on every change.
struct MapState {
    // The coverage from the last coverage answer.
    std::optional<SellerPoint> center;
    std::optional<qint64> radiusKm;
    // The last map-pins answer and when it was applied, ms since the epoch.
    std::optional<MapPinsAnswer> pins;
    std::optional<qint64> loadedAtMs;
    // The last load's failure; the pins shown stay.
    std::optional<FeedProblem> problem;
    bool loading = false;
};

// The live map's coverage and pins. It follows the live list: every finished list load,
// and every list that a late position delivered, reloads the map with the list's position.
// Each refresh raises the generation; an older one's answers, or answers after dispose,
// are dropped. The session's end is the live list's to report, not the map's.
class SalespersonMapController {
public:
    SalespersonMapController(std::shared_ptr<SalespersonApi> api, std::shared_ptr<SalespersonHomeController> home,
                             NowMillis now);
    ~SalespersonMapController();
    SalespersonMapController(const SalespersonMapController&) = delete;
    SalespersonMapController& operator=(const SalespersonMapController&) = delete;

    const MapState& state() const { return state_.get(); }
    // Called after every change of the state.
    Subscription subscribe(std::function<void(const MapState&)> onChange) {
        return state_.subscribe(std::move(onChange));
    }
    qint64 generation() const { return generation_; }
    bool mounted() const { return !life_->disposed; }

    // Reloads coverage and pins together; also the map's retry.
    QCoro::Task<void> refresh();

    // After this nothing is applied any more.
    void dispose();

private:
    struct Life {
        bool disposed = false;
    };

    void follow(const HomeState& next);

    std::shared_ptr<SalespersonApi> api_;
    std::shared_ptr<SalespersonHomeController> home_;
    NowMillis now_;
    Observable<MapState> state_;
    qint64 generation_ = 0;
    // The live list as last seen, to tell which change finished a load.
    bool listLoading_ = false;
    std::optional<qint64> listLoadedAtMs_;
    std::optional<GeoPoint> listPosition_;
    Subscription following_;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

// The live map controller; made afresh after the session enters or leaves the salesperson
// state, over the live list of the same session.
std::shared_ptr<SalespersonScoped<SalespersonMapController>> makeSalespersonMap(Container& c);
inline const Provider<SalespersonScoped<SalespersonMapController>> salespersonMapProvider{"salespersonMapProvider",
                                                                                          makeSalespersonMap};

}  // namespace tavelko
