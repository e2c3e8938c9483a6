#include "domain/salesperson/feed_coordinates.h"

#include <QUrlQuery>

#include <cmath>

namespace tavelko {

namespace {

QString sixDecimals(double value) { return QString::number(value, 'f', 6); }

}  // namespace

std::optional<QString> coordinateParam(double value, double bound) {
    if (!std::isfinite(value) || std::fabs(value) > bound) return std::nullopt;
    QString text = sixDecimals(value);
    // A tiny negative value rounds to zero; the server gets no signed zero.
    if (text.startsWith(QLatin1Char('-')) && text == QStringLiteral("-") + sixDecimals(0.0)) text.remove(0, 1);
    return text;
}

QString coordinatesText(double latitude, double longitude) {
    return sixDecimals(latitude) + QStringLiteral(", ") + sixDecimals(longitude);
}

QUrl routeUri(double latitude, double longitude) {
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QStringLiteral("www.google.com"));
    url.setPath(QStringLiteral("/maps/dir/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("api"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("destination"),
                       sixDecimals(latitude) + QLatin1Char(',') + sixDecimals(longitude));
    url.setQuery(query);
    return url;
}

}  // namespace tavelko
