#include "l10n/salesperson_feed_text.h"

#include "l10n/rupee_format.h"
#include "l10n/texts/salesperson_feed_texts.h"

#include <limits>

namespace tavelko {

namespace {

// `meters` divided by `unit`, halves rounded up, without the sum that could overflow.
qint64 roundedHalfUp(qint64 meters, qint64 unit) { return meters / unit + (meters % unit >= unit / 2 ? 1 : 0); }

// now − at in milliseconds, held at the ends of the range instead of wrapping.
qint64 millisBetween(const QDateTime& now, const QDateTime& at) {
    qint64 d = 0;
    if (__builtin_sub_overflow(now.toMSecsSinceEpoch(), at.toMSecsSinceEpoch(), &d))
        return now > at ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return d;
}

}  // namespace

QString formatDistance(qint64 meters) {
    if (meters < 1000) return QString::number(meters) + QStringLiteral(" m");
    if (meters >= 10000) return QString::number(roundedHalfUp(meters, 1000)) + QStringLiteral(" km");
    const qint64 tenths = roundedHalfUp(meters, 100);
    if (tenths >= 100) return QStringLiteral("10 km");
    return QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10) + QStringLiteral(" km");
}

QString formatAge(const QDateTime& now, const QDateTime& at, const AppLocalizations& l10n) {
    const auto& t = l10n.salespersonFeed();
    // The instants carry milliseconds, so whole minutes of milliseconds are whole minutes
    // of microseconds.
    const qint64 d = millisBetween(now, at);
    const qint64 minutes = d / 60000;
    if (minutes < 1) return t.sfJustNow();
    if (minutes < 60) return t.sfMinutesAgo(minutes);
    const qint64 hours = d / 3600000;
    if (hours < 24) return t.sfHoursAgo(hours);
    const qint64 days = d / 86400000;
    if (days >= 7) return formatDayMonth(at.toLocalTime(), l10n);
    return t.sfDaysAgo(days);
}

}  // namespace tavelko
