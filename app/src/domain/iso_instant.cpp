#include "domain/iso_instant.h"

#include <QDateTime>
#include <QTimeZone>

namespace tavelko {

QString isoUtcMillis(qint64 epochMillis) {
    return QDateTime::fromMSecsSinceEpoch(epochMillis, Qt::UTC).toString(Qt::ISODateWithMs);
}

std::optional<qint64> parseIsoInstant(const QString& text) {
    if (text.size() > 64) return std::nullopt;
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        if (!d.isValid() || text.size() != 10) return std::nullopt;
        dt = QDateTime(d, QTime(0, 0), Qt::UTC);
    }
    if (dt.timeSpec() == Qt::LocalTime) dt.setTimeSpec(Qt::UTC);
    return dt.toMSecsSinceEpoch();
}

}  // namespace tavelko
