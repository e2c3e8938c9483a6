/*
 * Places the map's pins and coverage circle in the view and finds the pin under a point. Setters
 * store an input and run layout(), which recomputes the circle, the grey points, the hit boxes and
 * the green pin rows together, so they all stem from the same inputs. pinAt() then reads the boxes
 * of the latest layout.
 */
#include "ui/salesperson/live/map_canvas_model.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/salesperson_feed_texts.h"
#include "providers/ui_container.h"

#include <algorithm>

namespace tavelko {

QHash<int, QByteArray> MapPinListModel::roleNames() const {
    return {{ShopIdRole, "shopId"},     {BoxXRole, "boxX"},         {BoxYRole, "boxY"},
            {SelectedRole, "selected"}, {LowCountRole, "lowCount"}, {LabelRole, "label"}};
}

QVariant MapPinListModel::roleData(const PlacedPinRow& row, int role) const {
    switch (role) {
        case ShopIdRole: return row.shopId;
        case BoxXRole: return row.topLeft.x();
        case BoxYRole: return row.topLeft.y();
        case SelectedRole: return row.selected;
        // A double: QML's numbers hold any count a badge shows.
        case LowCountRole: return double(row.lowCount);
        case LabelRole: return row.label;
        default: return {};
    }
}

QString greenPinLabel(const GreenPin& pin, const AppLocalizations& l10n) {
    const auto& t = l10n.salespersonFeed();
    // A count of 0 has a sentence of its own instead of the counted one.
    const QString count = pin.lowStockItemCount == 0 ? t.lmNothingLow() : t.lmItemsLow(pin.lowStockItemCount);
    return pin.shopName + QStringLiteral(", ") + count;
}

MapCanvasModel::MapCanvasModel(QObject* parent) : MapCanvasModel(uiContainer(), parent) {}

MapCanvasModel::MapCanvasModel(Container& container, QObject* parent)
    : ViewModel(container, parent), pinList_(new MapPinListModel(this)) {
    // Gives grey_ an empty list from the start, so greyPoints() is not null before the first map
    // arrives. No pins are set yet, so no label text is needed.
    layout();
}

MapCanvasModel::~MapCanvasModel() = default;

void MapCanvasModel::setMap(const SellerPoint& center, qint64 radiusKm, std::shared_ptr<const MapPinsAnswer> pins) {
    center_ = center;
    // A radius of 0 becomes 1, and radiusLabel() then reads "1 km" too.
    radiusKm_ = std::max<qint64>(radiusKm, 1);
    pins_ = std::move(pins);
    // Unlike the other setters this one lays out on every call, without comparing the map to the
    // one it had.
    layout();
}

void MapCanvasModel::setViewWidth(qreal w) {
    if (w == width_) return;
    width_ = w;
    layout();
}

void MapCanvasModel::setViewHeight(qreal h) {
    if (h == height_) return;
    height_ = h;
    layout();
}

void MapCanvasModel::setZoom(int zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    layout();
}

void MapCanvasModel::setSelectedShopId(const QString& shopId) {
    if (shopId == selected_) return;
    selected_ = shopId;
    layout();
}

QString MapCanvasModel::radiusLabel() const { return QString::number(radiusKm_) + QStringLiteral(" km"); }

void MapCanvasModel::layout() {
    const double halfExtent = mapHalfExtentMeters(radiusKm_, zoom_);
    circleRadius_ = mapCircleRadius(radiusKm_, zoom_, std::min(width_, height_));
    // A fresh list each time: whoever still holds the one from greyPoints() keeps it unchanged
    // while the new one is filled.
    auto grey = std::make_shared<std::vector<QPointF>>();
    boxes_.clear();
    std::vector<PlacedPinRow> rows;
    if (pins_) {
        for (const GreyPin& pin : pins_->grey) {
            const MapPosition at = mapPositionIn(center_, halfExtent, width_, height_, pin.latitude, pin.longitude);
            if (at.inside) grey->push_back({at.x, at.y});
        }
        for (const GreenPin& pin : pins_->green) {
            const MapPosition at = mapPositionIn(center_, halfExtent, width_, height_, pin.latitude, pin.longitude);
            // A green pin outside the view gets neither box nor row, so it can't be tapped, even
            // when it is the selected one.
            if (!at.inside) continue;
            const QPointF topLeft = pinBoxTopLeft({at.x, at.y});
            // The empty id means no selection, so a pin whose own id is empty must not match it.
            const bool selected = !selected_.isEmpty() && pin.shopId == selected_;
            boxes_.push_back({pin.shopId, topLeft, selected});
            // The label is fixed text in the row, which is why new texts have to run the layout
            // again.
            rows.push_back({pin.shopId, topLeft, selected, pin.lowStockItemCount, greenPinLabel(pin, t())});
        }
    }
    grey_ = std::move(grey);
    pinList_->show(std::move(rows));
    Q_EMIT changed();
}

QString MapCanvasModel::pinAt(qreal x, qreal y) const {
    // The hit is an index into boxes_, valid only for the list it was searched in.
    const auto hit = mapPinAt(boxes_, {x, y});
    return hit ? boxes_[*hit].shopId : QString();
}

}  // namespace tavelko
