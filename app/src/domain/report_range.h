#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;

// Reports are asked for, cached and shown by the shop's calendar day: a fixed UTC+05:30,
// whatever the device's own zone. Dates are plain civil dates, so arithmetic on them never
// meets a daylight-saving gap.
using LocalDate = std::chrono::year_month_day;

inline constexpr qint64 kShopOffsetMs = 19'800'000;  // +05:30
inline constexpr qint64 kDayMs = 86'400'000;

// The shop-local date text ("2024-03-01") of an instant in ms since the epoch.
QString shopLocalDate(qint64 nowMs);
// The shop-local calendar date of an instant.
LocalDate shopLocalCivilDate(qint64 nowMs);
// Four-digit year, two-digit month and day, joined by "-".
QString formatLocalDate(const LocalDate& date);
// Exactly "^\d{4}-\d{2}-\d{2}$" (ASCII digits) naming a real calendar date; else nothing.
std::optional<LocalDate> parseLocalDate(const QString& text);
// The date n days later (earlier for negative n).
LocalDate addDays(const LocalDate& date, qint64 n);
// Whole days from `from` to `to` (negative when `to` comes first).
qint64 daysBetween(const LocalDate& from, const LocalDate& to);

enum class ReportRangeKey { today, yesterday, last7Days, last30Days, thisMonth, custom };

// The member's name, as the reports screen's keys carry it ("last7Days").
QString reportRangeKeyName(ReportRangeKey key);

// One report period, both days inclusive. Ranges have no value equality on purpose: the
// screens ask whether the same range is still chosen by identity.
struct ReportRange {
    ReportRangeKey key = ReportRangeKey::today;
    QString label;  // the English name; what the screens show comes from labelOf
    QString from;
    QString to;

    // The range's name in the current language (shorter than `label` for the rolling ones).
    QString labelOf(const AppLocalizations& texts) const;
};

// The English names that ranges carry in `label`.
QString reportRangeLabel(ReportRangeKey key);

// Today, yesterday, the last 7 and 30 days (today counted) and this month, in that order.
std::vector<ReportRange> reportRanges(qint64 nowMs);

// A custom range covers at most this many days, both ends counted.
inline constexpr qint64 kMaxCustomRangeDays = 366;
// The first day the custom picker offers: two years before `today`, normalised.
LocalDate customRangeEarliest(const LocalDate& today);
// A picked custom range, or nothing when it covers more than 366 days or ends before it
// starts.
std::optional<ReportRange> customRange(const LocalDate& first, const LocalDate& last);

}  // namespace tavelko
