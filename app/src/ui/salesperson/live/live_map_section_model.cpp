/*
 * Turns the map state the host passes in, and the sizes the layout reports, into what the map
 * section displays. Each input setter stores its value and ends in relayout(), which passes the
 * zoom and the selection to the canvas and then announces the change. Pins go to the canvas only
 * through show(). Taps, closing, retry and area changes leave as signals, so the selection changes
 * here only when the host sets it back.
 */
#include "ui/salesperson/live/live_map_section_model.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/salesperson_feed_texts.h"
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
    // While a part of the view is missing the canvas keeps its previous map; the section counts as
    // not shown then, and relayout() still announces that.
    if (shown()) canvas_->setMap(*view_.center, *view_.radiusKm, view_.pins);
    relayout();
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
    // A side of 0 counts as offered, while the initial -1 does not. In a narrow layout the side is
    // dropped, so with wide_ false and mapSide_ 600 the height comes from the width and window
    // height alone.
    const std::optional<double> side = wide_ && mapSide_ >= 0 ? std::optional<double>(mapSide_) : std::nullopt;
    return liveMapBoxHeight(wide_, width_, windowHeight_, side);
}

bool LiveMapSectionModel::canZoomIn() const { return zoom_ < kMapMaxZoom; }
bool LiveMapSectionModel::canZoomOut() const { return zoom_ > kMapMinZoom; }

QString LiveMapSectionModel::cutText() const {
    if (!view_.pins || !(view_.pins->greenTruncated || view_.pins->greyTruncated)) return {};
    return t().salespersonFeed().lmCutNote(qint64(view_.pins->green.size()));
}

void LiveMapSectionModel::textsSet() {
    // The canvas builds its pin labels from these texts, so it needs them as well as the section.
    canvas_->setTexts(texts());
    ViewModel::textsSet();
}

const GreenPin* LiveMapSectionModel::pinOf(const QString& shopId) const {
    // The pin found belongs to the answer held in view_, so don't keep the pointer past the next
    // show().
    if (!shown() || shopId.isEmpty()) return nullptr;
    return chosenPin(view_.pins.get(), shopId);
}

const GreenPin* LiveMapSectionModel::selectedPin() const { return pinOf(selected_); }

bool LiveMapSectionModel::cardShown() const { return wide_ && selectedPin() != nullptr; }

qreal LiveMapSectionModel::cardWidth() const { return std::max(0.0, mapCardWidth(width_)); }

QPointF LiveMapSectionModel::cardAt() const {
    const GreenPin* pin = cardShown() ? selectedPin() : nullptr;
    if (!pin) return {};
    // A selected pin implies shown(), so the centre and radius hold values here. The zoom must be
    // the one given to the canvas, or the card would float away from its pin.
    const MapPosition at = mapPositionIn(*view_.center, mapHalfExtentMeters(*view_.radiusKm, zoom_), width_,
                                         boxHeight(), pin->latitude, pin->longitude);
    return mapCardTopLeft({width_, boxHeight()}, {at.x, at.y}, cardWidth());
}

void LiveMapSectionModel::tapPin(const QString& shopId) {
    // With "a" selected, a tap on "a" asks for the empty id and a tap on "b" asks for "b";
    // selected_ itself stays as it is until the host answers.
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
    // A tap during a running load is dropped, so it asks for no second one.
    if (!view_.loading) Q_EMIT retryRequested();
}

void LiveMapSectionModel::changeArea() { Q_EMIT changeAreaRequested(); }

void LiveMapSectionModel::relayout() {
    // Both canvas setters return early on an unchanged value, so a mere size change here does not
    // lay the pins out again.
    canvas_->setZoom(zoom_);
    canvas_->setSelectedShopId(selected_);
    Q_EMIT changed();
}

}  // namespace tavelko
