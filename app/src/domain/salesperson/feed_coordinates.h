#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace tavelko {

// A coordinate as a query value: six decimals, never "-0.000000"; nothing when it is not
// finite or beyond `bound` (90 for a latitude, 180 for a longitude).
std::optional<QString> coordinateParam(double value, double bound);

// "12.971599, 77.594566": a point for people to read or copy.
QString coordinatesText(double latitude, double longitude);

// The public maps page that shows a route to the point.
QUrl routeUri(double latitude, double longitude);

}  // namespace tavelko
