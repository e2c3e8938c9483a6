/*
 * Turns ground coordinates into live map pixels and places what stands on the map. The half extent
 * ties the projection together: mapHalfExtentMeters derives it from the radius and the zoom, and
 * both mapPositionIn and mapCircleRadius divide by it, so points and circle share one scale. The
 * other functions pick a pin by tap or by shop id, draw its outline, and place the pill, the card
 * and the map box. They are free functions that keep no state between calls.
 */
#include "ui/salesperson/live/map_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavelko {

namespace {

// Metres per degree: of longitude at the equator, and of latitude.
constexpr double kMetersPerDegreeLng = 111320;
constexpr double kMetersPerDegreeLat = 110540;

// std::clamp with a lower bound that wins when the range is empty.
double holdWithin(double v, double lo, double hi) { return std::max(lo, std::min(v, hi)); }

}  // namespace

// ldexp(1.0, z) is 2 to the power z, so 10 km gives 12000 m at zoom 0, 6000 m at zoom 1 and 96000
// m at zoom -3.
double mapHalfExtentMeters(qint64 radiusKm, int zoom) {
    const int z = std::clamp(zoom, kMapMinZoom, kMapMaxZoom);
    // In doubles: a radius from the server may be any 64-bit integer, and kilometres times
    // 1000 would overflow for the largest.
    return double(radiusKm) * 1000.0 * 1.2 / std::ldexp(1.0, z);
}

MapPosition mapPositionIn(const SellerPoint& center, double halfExtentMeters, double width, double height, double lat,
                          double lng) {
    // Pixels per metre, one value for both axes: a 400 × 300 view with a half extent of 6000 m
    // gives 150 / 6000 = 0.025, so 1 km is 25 px and the longer side shows more ground.
    const double scale = std::min(width, height) / 2 / halfExtentMeters;
    const double c = std::cos(std::numbers::pi * center.lat / 180);
    const double x = width / 2 + (lng - center.lng) * kMetersPerDegreeLng * c * scale;
    // Latitude grows to the north but y grows downwards, hence the minus.
    const double y = height / 2 - (lat - center.lat) * kMetersPerDegreeLat * scale;
    // Comparisons with a not-a-number are false, so such a point is never inside.
    const bool inside = x >= 0 && x <= width && y >= 0 && y <= height;
    return {inside, x, y};
}

// The radius cancels out unless it is zero: a shorter side of 360 px gives 150 px at zoom 0 and
// 300 px at zoom 1, for 5 km as for 50.
double mapCircleRadius(qint64 radiusKm, int zoom, double shorterSide) {
    return double(radiusKm) * 1000.0 * (shorterSide / 2) / mapHalfExtentMeters(radiusKm, zoom);
}

QPainterPath teardrop(QSizeF size) {
    const double w = size.width();
    const double h = size.height();
    // The width alone sets the head's radius; the height only moves the tip.
    const double r = w / 2;
    QPainterPath path;
    path.moveTo(r, h);
    path.quadTo(0.05 * r, 1.9 * r, 0, r);
    // The head: from the left point over the top to the right point.
    path.arcTo(QRectF(0, 0, 2 * r, 2 * r), 180, -180);
    path.quadTo(1.95 * r, 1.9 * r, r, h);
    path.closeSubpath();
    return path;
}

std::optional<std::size_t> mapPinAt(const std::vector<PinBox>& boxes, QPointF tap) {
    auto hits = [&](const PinBox& b) {
        return tap.x() >= b.topLeft.x() && tap.x() <= b.topLeft.x() + kPinBoxWidth && tap.y() >= b.topLeft.y() &&
               tap.y() <= b.topLeft.y() + kPinBoxHeight;
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].selected && hits(boxes[i])) return i;
    }
    // The test runs before the decrement, so the unsigned index goes from size - 1 down to 0 and
    // an empty list never enters the loop.
    for (std::size_t i = boxes.size(); i-- > 0;) {
        if (!boxes[i].selected && hits(boxes[i])) return i;
    }
    return std::nullopt;
}

// The result points into the answer's own list, so it must not outlive that answer.
const GreenPin* chosenPin(const MapPinsAnswer* pins, const std::optional<QString>& shopId) {
    if (!pins || !shopId) return nullptr;
    for (const GreenPin& pin : pins->green) {
        if (pin.shopId == *shopId) return &pin;
    }
    return nullptr;
}

QRectF mapLabelPill(QSizeF view, double circleRadius, QSizeF textSize) {
    const double w = textSize.width() + 14;
    const double h = textSize.height() + 6;
    // With a 400 px view and a 60 px pill, a circle of 150 px puts the left edge at 320; one of
    // 300 px would put it at 470, which is held to 336.
    const double left = holdWithin(view.width() / 2 + circleRadius - w / 2, 4, std::max(4.0, view.width() - w - 4));
    const double top = holdWithin(view.height() / 2 - h / 2, 4, std::max(4.0, view.height() - h - 4));
    return {left, top, w, h};
}

double mapCardWidth(double boxWidth) { return std::min(boxWidth - 24, 300.0); }

QPointF mapCardTopLeft(QSizeF box, QPointF pin, double cardWidth) {
    const double x = holdWithin(pin.x(), 0, box.width());
    const double y = holdWithin(pin.y(), 0, box.height());
    double left = x - 30 - cardWidth;
    // In an 800 px box, a 300 px card for a pin at x = 200 would start at -130, so it moves to the
    // right of the pin, at 230.
    if (left < 8) left = x + 30;
    left = holdWithin(left, 8, std::max(8.0, box.width() - cardWidth - 8));
    // The card's height is not known here; its top simply stays at least 290 px above the box's
    // bottom while the box is tall enough.
    const double top = holdWithin(y - 130, 8, std::max(8.0, box.height() - 290));
    return {left, top};
}

double liveMapBoxHeight(bool wide, double width, double windowHeight, std::optional<double> mapSide) {
    if (wide) return holdWithin(mapSide.value_or(width), 320, 900);
    // A width of 366 gives 235 in a window 800 high, 200 in one 500 high, and 150 in one 300 high,
    // where 120 is below the floor.
    return holdWithin(std::min(235 * width / 366, 0.4 * windowHeight), 150, 400);
}

}  // namespace tavelko
