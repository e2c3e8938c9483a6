#include "l10n/overview_text.h"

#include "domain/money.h"
#include "domain/report_range.h"
#include "domain/salesperson/overview_records.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/reports_texts.h"
#include "l10n/texts/salesperson_feed_texts.h"
#include "l10n/texts/salesperson_overview_texts.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace tavelko {

namespace {

// The value in tenths, halves away from zero.
qint64 tenthsOf(double v) { return std::llround(v * 10); }

qint64 magnitude(qint64 v) {
    return v == std::numeric_limits<qint64>::min() ? std::numeric_limits<qint64>::max() : std::abs(v);
}

}  // namespace

QString durationText(const AppLocalizations& texts, double hours) {
    const auto& t = texts.salespersonOverview();
    if (hours >= 48) return t.ovDays(formatDecimal(tenthsOf(hours / 24), 1));
    return t.ovHours(formatDecimal(tenthsOf(hours), 1));
}

QString countMovementNote(const AppLocalizations& texts, qint64 current, qint64 previous) {
    return countMovementNoteFor(texts, current, previous, std::nullopt);
}

QString countMovementNoteFor(const AppLocalizations& texts, qint64 current, qint64 previous,
                             std::optional<qint64> days) {
    const auto& t = texts.salespersonOverview();
    const qint64 change = movement(current, previous).change;
    if (change == 0) return t.ovSameAsBefore();
    if (change < 0)
        return days ? t.ovFewerThanLastDays(magnitude(change), *days) : t.ovFewerThanBefore(magnitude(change));
    return days ? t.ovMoreThanLastDays(change, *days) : t.ovMoreThanBefore(change);
}

QString valueMovementNote(const AppLocalizations& texts, qint64 current, qint64 previous) {
    const auto& t = texts.salespersonOverview();
    const Movement m = movement(current, previous);
    if (m.change == 0) return t.ovSameAsBefore();
    if (!m.percent) return t.ovNothingBefore();
    if (*m.percent == 0) return t.ovSameAsBefore();
    return *m.percent < 0 ? t.ovPercentDown(magnitude(*m.percent)) : t.ovPercentUp(*m.percent);
}

std::optional<QString> pointsMovementNote(const AppLocalizations& texts, std::optional<qint64> current,
                                          std::optional<qint64> previous) {
    if (!current || !previous) return std::nullopt;
    const auto& t = texts.salespersonOverview();
    const qint64 difference = movement(*current, *previous).change;
    if (difference == 0) return t.ovSameAsBefore();
    return difference < 0 ? t.ovPointsDown(magnitude(difference)) : t.ovPointsUp(difference);
}

std::optional<QString> replyMovementNote(const AppLocalizations& texts, std::optional<double> current,
                                         std::optional<double> previous) {
    if (!current || !previous) return std::nullopt;
    const auto& t = texts.salespersonOverview();
    const double gain = *previous - *current;
    if (std::abs(gain) < 0.05) return t.ovSameAsBefore();
    const QString duration = durationText(texts, std::abs(gain));
    return gain > 0 ? t.ovFaster(duration) : t.ovSlower(duration);
}

QString moneyText(qint64 paise) { return paise % 100 != 0 ? formatRupees(paise) : formatRupeesWhole(paise); }

QString agoText(const AppLocalizations& texts, const QDateTime& now, const QDateTime& then) {
    const auto& t = texts.salespersonFeed();
    qint64 d = 0;
    if (__builtin_sub_overflow(now.toMSecsSinceEpoch(), then.toMSecsSinceEpoch(), &d))
        d = now > then ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    const qint64 minutes = d / 60000;
    if (minutes < 1) return t.sfJustNow();
    if (minutes < 60) return t.sfMinutesAgo(minutes);
    const qint64 hours = d / 3'600'000;
    if (hours < 24) return t.sfHoursAgo(hours);
    return t.sfDaysAgo(d / 86'400'000);
}

QString quantityText(qint64 quantityMilli, const QString& unitType) {
    return formatQuantity(quantityMilli) + QLatin1Char(' ') + unitShortLabel(unitType);
}

QString periodNote(const AppLocalizations& texts, const OverviewPeriod& period) {
    const auto& t = texts.salespersonOverview();
    switch (period.kind) {
        case OverviewPeriodKind::today: return t.ovPeriodToday();
        case OverviewPeriodKind::days7: return t.ovPeriodDays7();
        case OverviewPeriodKind::days30: return t.ovPeriodDays30();
        case OverviewPeriodKind::thisMonth: return t.ovPeriodThisMonth();
        case OverviewPeriodKind::custom: break;
    }
    return t.ovPeriodCustom(formatShopDate(period.from, texts), formatShopDate(period.to, texts));
}

QString weekdayText(const AppLocalizations& texts, const QString& shopDate) {
    const auto date = parseLocalDate(shopDate);
    if (!date) return {};
    // Monday is 0.
    const unsigned monday = std::chrono::weekday(std::chrono::sys_days(*date)).iso_encoding() - 1;
    return texts.reports().rkWeekdayShort(int(monday));
}

}  // namespace tavelko
