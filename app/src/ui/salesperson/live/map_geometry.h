#pragma once

#include "domain/salesperson/feed_records.h"
#include "domain/salesperson/seller_rules.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace tavelko {

// The live map's geometry, with no view in it: a flat local projection around the saved
// point, the pins' boxes and which one a tap hits, and where the card and the radius pill
// stand.

inline constexpr int kMapMinZoom = -3;
inline constexpr int kMapMaxZoom = 3;
// Every green pin takes taps over this whole box; the projected point is 2 px above its
// bottom edge, at its horizontal middle.
inline constexpr double kPinBoxWidth = 44;
inline constexpr double kPinBoxHeight = 52;

// Half the width, in metres, of the square the view's shorter side shows: 1.2 times the
// radius at zoom 0, halved per step in, doubled per step out; the zoom is held to -3 … 3.
double mapHalfExtentMeters(qint64 radiusKm, int zoom);

struct MapPosition {
    bool inside = false;
    double x = 0;
    double y = 0;
};

// Where a point falls in a width × height view whose shorter side spans twice
// `halfExtentMeters` around `center`. The longitude is scaled by the cosine of the centre's
// latitude, never the point's. A point on an edge is inside; any not-a-number is not.
MapPosition mapPositionIn(const SellerPoint& center, double halfExtentMeters, double width, double height, double lat,
                          double lng);

// The coverage circle's radius in pixels for a view whose shorter side is `shorterSide`.
double mapCircleRadius(qint64 radiusKm, int zoom, double shorterSide);

// A pin's outline filling a box of `size`, tip at the bottom middle, round head on top.
QPainterPath teardrop(QSizeF size);

// A green pin as it stands in the view, in the answer's order.
struct PinBox {
    QString shopId;
    QPointF topLeft;
    bool selected = false;
    bool operator==(const PinBox&) const = default;
};

// The box of a pin projected to `point`.
inline QPointF pinBoxTopLeft(QPointF point) { return {point.x() - kPinBoxWidth / 2, point.y() - 50}; }

// The index of the topmost box under `tap`, or nothing. The selected pin is drawn last and
// wins; otherwise the later box in the list. Edges count as inside.
std::optional<std::size_t> mapPinAt(const std::vector<PinBox>& boxes, QPointF tap);

// The first green pin with this shop id; nothing without an id, an answer or such a pin.
const GreenPin* chosenPin(const MapPinsAnswer* pins, const std::optional<QString>& shopId);
inline const GreenPin* chosenPin(const std::optional<MapPinsAnswer>& pins, const std::optional<QString>& shopId) {
    return chosenPin(pins ? &*pins : nullptr, shopId);
}

// The radius pill: centred on the circle's east edge, kept 4 px inside the view.
QRectF mapLabelPill(QSizeF view, double circleRadius, QSizeF textSize);

// The floating card of a selected pin on a wide map: its width, and its top left corner for
// a pin at `pin` (held to the box first). Left of the pin when it fits, else right of it.
double mapCardWidth(double boxWidth);
QPointF mapCardTopLeft(QSizeF box, QPointF pin, double cardWidth);

// The map box's height. Wide: the offered side (or the width) held to 320 … 900. Narrow:
// 235/366 of the width but at most 0.4 of the window's height, held to 150 … 400.
double liveMapBoxHeight(bool wide, double width, double windowHeight, std::optional<double> mapSide);

}  // namespace tavelko
