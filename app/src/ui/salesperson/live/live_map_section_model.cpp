#include "ui/salesperson/live/live_map_section_model.h"

#include "core/async.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/salesperson_feed_texts.h"
#include "providers/salesperson_home_controller.h"
#include "providers/salesperson_map_controller.h"
#include "providers/ui_container.h"
#include "ui/salesperson/live/map_canvas_model.h"
#include "ui/salesperson/live/map_geometry.h"

#include <algorithm>

namespace tavelko {

LiveMapSectionModel::LiveMapSectionModel(QObject* parent) : LiveMapSectionModel(uiContainer(), parent) {}

LiveMapSectionModel::LiveMapSectionModel(Container& container, QObject* parent)
    : ViewModel(container, parent), canvas_(new MapCanvasModel(container, this)) {}

LiveMapSectionModel::~LiveMapSectionModel() = default;

void LiveMapSectionModel::show(LiveMapView view) {
    view_ = std::move(view);
    if (shown()) canvas_->setMap(*view_.center, *view_.radiusKm, view_.pins);
    relayout();
}

void LiveMapSectionModel::setFollowsMapState(bool follows) {
    if (follows == follows_) return;
    follows_ = follows;
    if (!follows_) {
        mapWatch_.reset();
        homeWatch_.reset();
        mapRebuilt_.reset();
        homeRebuilt_.reset();
        map_.reset();
        home_.reset();
        Q_EMIT changed();
        return;
    }
    QPointer<LiveMapSectionModel> self(this);
    auto again = [self] {
        if (self && self->follows_) self->watchHolders();
    };
    mapRebuilt_ = container().read(salespersonMapProvider).onRebuilt(again);
    homeRebuilt_ = container().read(salespersonHomeProvider).onRebuilt(again);
    watchHolders();
}

void LiveMapSectionModel::watchHolders() {
    // The home feed first: the map controller follows it.
    home_ = container().read(salespersonHomeProvider).shared();
    map_ = container().read(salespersonMapProvider).shared();
    QPointer<LiveMapSectionModel> self(this);
    auto take = [self](const auto&) {
        if (self) self->takeState();
    };
    homeWatch_ = home_->subscribe(take);
    mapWatch_ = map_->subscribe(take);
    takeState();
}

void LiveMapSectionModel::takeState() {
    if (!map_ || !home_) return;
    const MapState& state = map_->state();
    LiveMapView next;
    next.center = state.center;
    next.radiusKm = state.radiusKm;
    if (state.pins) next.pins = std::make_shared<const MapPinsAnswer>(*state.pins);
    // The home feed shows its own problem; the map's banner stands back then.
    if (state.problem && !home_->state().problem) next.staleProblem = *state.problem;
    next.loading = state.loading;
    show(std::move(next));
}

void LiveMapSectionModel::setWide(bool wide) {
    if (wide == wide_) return;
    wide_ = wide;
    relayout();
}

void LiveMapSectionModel::setSelectedShopId(const QString& shopId) {
    if (shopId == selected_) return;
    selected_ = shopId;
    relayout();
}

void LiveMapSectionModel::setMapSide(qreal side) {
    if (side == mapSide_) return;
    mapSide_ = side;
    relayout();
}

void LiveMapSectionModel::setAvailableWidth(qreal w) {
    if (w == width_) return;
    width_ = w;
    relayout();
}

void LiveMapSectionModel::setWindowHeight(qreal h) {
    if (h == windowHeight_) return;
    windowHeight_ = h;
    relayout();
}

qreal LiveMapSectionModel::boxHeight() const {
    const std::optional<double> side = wide_ && mapSide_ >= 0 ? std::optional<double>(mapSide_) : std::nullopt;
    return liveMapBoxHeight(wide_, width_, windowHeight_, side);
}

bool LiveMapSectionModel::canZoomIn() const { return zoom_ < kMapMaxZoom; }
bool LiveMapSectionModel::canZoomOut() const { return zoom_ > kMapMinZoom; }

int LiveMapSectionModel::staleKind() const { return view_.staleProblem ? int(view_.staleProblem->kind) : -1; }

QString LiveMapSectionModel::cutText() const {
    if (!view_.pins || !(view_.pins->greenTruncated || view_.pins->greyTruncated)) return {};
    return t().salespersonFeed().lmCutNote(qint64(view_.pins->green.size()));
}

void LiveMapSectionModel::textsSet() {
    canvas_->setTexts(texts());
    ViewModel::textsSet();
}

const GreenPin* LiveMapSectionModel::pinOf(const QString& shopId) const {
    if (!shown() || shopId.isEmpty()) return nullptr;
    return chosenPin(view_.pins.get(), shopId);
}

const GreenPin* LiveMapSectionModel::selectedPin() const { return pinOf(selected_); }

bool LiveMapSectionModel::cardShown() const { return wide_ && selectedPin() != nullptr; }

qreal LiveMapSectionModel::cardWidth() const { return std::max(0.0, mapCardWidth(width_)); }

QPointF LiveMapSectionModel::cardAt() const {
    const GreenPin* pin = cardShown() ? selectedPin() : nullptr;
    if (!pin) return {};
    const MapPosition at = mapPositionIn(*view_.center, mapHalfExtentMeters(*view_.radiusKm, zoom_), width_,
                                         boxHeight(), pin->latitude, pin->longitude);
    return mapCardTopLeft({width_, boxHeight()}, {at.x, at.y}, cardWidth());
}

void LiveMapSectionModel::tapPin(const QString& shopId) {
    Q_EMIT selectRequested(shopId == selected_ ? QString() : shopId);
}

void LiveMapSectionModel::closeCard() { Q_EMIT selectRequested(QString()); }

void LiveMapSectionModel::zoomIn() {
    if (!canZoomIn()) return;
    ++zoom_;
    relayout();
}

void LiveMapSectionModel::zoomOut() {
    if (!canZoomOut()) return;
    --zoom_;
    relayout();
}

void LiveMapSectionModel::retry() {
    if (view_.loading) return;
    Q_EMIT retryRequested();
    // The lambda keeps the controller alive while its refresh runs.
    if (map_) launchDetachedFn([map = map_] { return map->refresh(); });
}

void LiveMapSectionModel::changeArea() { Q_EMIT changeAreaRequested(); }

void LiveMapSectionModel::relayout() {
    canvas_->setZoom(zoom_);
    canvas_->setSelectedShopId(selected_);
    Q_EMIT changed();
}

}  // namespace tavelko
