#include "domain/report_range.h"

#include <algorithm>

namespace tavelko {

namespace {

using namespace std::chrono;

// The widest span std::chrono::year can name; instants beyond it are held at its ends.
const sys_days kFirstDay{year::min() / January / 1};
const sys_days kLastDay{year::max() / December / 31};

sys_days clampDays(__int128 count) {
    const __int128 lo = kFirstDay.time_since_epoch().count();
    const __int128 hi = kLastDay.time_since_epoch().count();
    return sys_days{days{static_cast<days::rep>(std::clamp(count, lo, hi))}};
}

void appendPadded(QString& out, int value, int width) {
    const QString digits = QString::number(value < 0 ? -static_cast<qint64>(value) : value);
    if (value < 0) out += u'-';
    if (digits.size() < width) out += QString(width - digits.size(), u'0');
    out += digits;
}

bool asciiDigits(const QString& t, qsizetype from, qsizetype count) {
    for (qsizetype i = from; i < from + count; ++i)
        if (t[i] < u'0' || t[i] > u'9') return false;
    return true;
}

int number(const QString& t, qsizetype from, qsizetype count) {
    int v = 0;
    for (qsizetype i = from; i < from + count; ++i) v = v * 10 + (t[i].unicode() - u'0');
    return v;
}

}  // namespace

LocalDate shopLocalCivilDate(qint64 nowMs) {
    // Split first so that adding the offset cannot overflow near the ends of 64 bits.
    qint64 day = nowMs / kDayMs;
    qint64 msOfDay = nowMs % kDayMs;
    if (msOfDay < 0) {
        msOfDay += kDayMs;
        --day;
    }
    if (msOfDay + kShopOffsetMs >= kDayMs) ++day;
    return LocalDate{clampDays(day)};
}

QString shopLocalDate(qint64 nowMs) { return formatLocalDate(shopLocalCivilDate(nowMs)); }

QString formatLocalDate(const LocalDate& date) {
    QString out;
    out.reserve(10);
    appendPadded(out, static_cast<int>(date.year()), 4);
    out += u'-';
    appendPadded(out, static_cast<int>(static_cast<unsigned>(date.month())), 2);
    out += u'-';
    appendPadded(out, static_cast<int>(static_cast<unsigned>(date.day())), 2);
    return out;
}

std::optional<LocalDate> parseLocalDate(const QString& text) {
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-') return std::nullopt;
    if (!asciiDigits(text, 0, 4) || !asciiDigits(text, 5, 2) || !asciiDigits(text, 8, 2)) return std::nullopt;
    const int y = number(text, 0, 4);
    const unsigned m = static_cast<unsigned>(number(text, 5, 2));
    const unsigned d = static_cast<unsigned>(number(text, 8, 2));
    // A date that does not read back unchanged (2023-02-29, 2024-04-31) is no date.
    const LocalDate date{year{y}, month{m}, day{d}};
    if (!date.ok()) return std::nullopt;
    return date;
}

LocalDate addDays(const LocalDate& date, qint64 n) {
    const __int128 count = static_cast<__int128>(sys_days{date}.time_since_epoch().count()) + n;
    return LocalDate{clampDays(count)};
}

qint64 daysBetween(const LocalDate& from, const LocalDate& to) {
    return static_cast<qint64>((sys_days{to} - sys_days{from}).count());
}

QString reportRangeKeyName(ReportRangeKey key) {
    switch (key) {
        case ReportRangeKey::today: return QStringLiteral("today");
        case ReportRangeKey::yesterday: return QStringLiteral("yesterday");
        case ReportRangeKey::last7Days: return QStringLiteral("last7Days");
        case ReportRangeKey::last30Days: return QStringLiteral("last30Days");
        case ReportRangeKey::thisMonth: return QStringLiteral("thisMonth");
        case ReportRangeKey::custom: return QStringLiteral("custom");
    }
    return {};
}

QString reportRangeLabel(ReportRangeKey key) {
    switch (key) {
        case ReportRangeKey::today: return QStringLiteral("Today");
        case ReportRangeKey::yesterday: return QStringLiteral("Yesterday");
        case ReportRangeKey::last7Days: return QStringLiteral("Last 7 days");
        case ReportRangeKey::last30Days: return QStringLiteral("Last 30 days");
        case ReportRangeKey::thisMonth: return QStringLiteral("This month");
        case ReportRangeKey::custom: return QStringLiteral("Custom");
    }
    return {};
}

std::vector<ReportRange> reportRanges(qint64 nowMs) {
    const LocalDate t = shopLocalCivilDate(nowMs);
    const QString today = formatLocalDate(t);
    const auto range = [](ReportRangeKey key, QString from, QString to) {
        return ReportRange{key, reportRangeLabel(key), std::move(from), std::move(to)};
    };
    const QString yesterday = formatLocalDate(addDays(t, -1));
    return {
        range(ReportRangeKey::today, today, today),
        range(ReportRangeKey::yesterday, yesterday, yesterday),
        range(ReportRangeKey::last7Days, formatLocalDate(addDays(t, -6)), today),
        range(ReportRangeKey::last30Days, formatLocalDate(addDays(t, -29)), today),
        range(ReportRangeKey::thisMonth, formatLocalDate(LocalDate{t.year(), t.month(), day{1}}), today),
    };
}

LocalDate customRangeEarliest(const LocalDate& today) {
    const LocalDate back{today.year() - years{2}, today.month(), day{1}};
    return addDays(back, static_cast<qint64>(static_cast<unsigned>(today.day())) - 1);
}

std::optional<ReportRange> customRange(const LocalDate& first, const LocalDate& last) {
    if (!first.ok() || !last.ok()) return std::nullopt;
    const qint64 span = daysBetween(first, last) + 1;
    if (span < 1 || span > kMaxCustomRangeDays) return std::nullopt;
    return ReportRange{ReportRangeKey::custom, reportRangeLabel(ReportRangeKey::custom), formatLocalDate(first),
                       formatLocalDate(last)};
}

}  // namespace tavelko
