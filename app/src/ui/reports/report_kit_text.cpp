/*
 * Writes the amounts, dates, hours and notes of the report views as text. Whole numbers are
 * grouped from their magnitude and then given a sign, while rupee amounts and broken quantities go
 * through the shared formatters. Shop dates are parsed first, and a date that does not parse takes
 * a fallback form instead of failing. The functions keep no state: wording that depends on the
 * language is read from the given texts on each call.
 */
#include "ui/reports/report_kit_text.h"

#include "domain/money.h"
#include "domain/reports_board.h"
#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/reports_texts.h"

#include <QDate>

namespace tavelko {

namespace {

QDate toQDate(const LocalDate& d) {
    return QDate(int(d.year()), static_cast<int>(unsigned(d.month())), static_cast<int>(unsigned(d.day())));
}

QString dayMonth(const AppLocalizations& texts, const LocalDate& d) {
    // The formatter takes a date with a time, and midnight in UTC exists on every date, while a
    // local zone may skip it when its clocks change.
    return formatDayMonth(QDateTime(toQDate(d), QTime(0, 0), Qt::UTC), texts);
}

}  // namespace

int weekdayIndex(const LocalDate& date) {
    // The ISO encoding runs from 1 for Monday to 7 for Sunday, so taking 1 away gives 0 to 6.
    return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(date)).iso_encoding()) - 1;
}

QString rupeesExact(qint64 paise) {
    // The rupee formatter's text with a true minus sign and no ".00".
    QString out = formatRupees(paise);
    if (out.endsWith(QLatin1String(".00"))) out.chop(3);
    // The first character is overwritten in place, so this relies on the formatter starting a
    // negative amount with a one-character sign.
    if (paise < 0) out[0] = QChar(0x2212);
    return out;
}

QString rupeesSigned(qint64 paise) { return paise > 0 ? u'+' + rupeesExact(paise) : rupeesExact(paise); }

QString groupedNumber(qint64 n) {
    const QString digits = groupIndianDigits(QString::number(magnitudeOf(n)));
    return n < 0 ? u'-' + digits : digits;
}

QString groupedQty(qint64 milli) {
    // The remainder taken as never negative: -1500 is not whole, -2000 is.
    if (magnitudeOf(milli) % 1000 != 0) return formatQuantity(milli);
    // Only whole units get here: 1234000 is divided to 1234 and reads "1,234", while 2500 has
    // already left through formatQuantity.
    const QString digits = groupIndianDigits(QString::number(magnitudeOf(milli) / 1000));
    return milli < 0 ? u'-' + digits : digits;
}

QString weekdayShort(const AppLocalizations& texts, int index) { return texts.reports().rkWeekdayShort(index); }

QString weekdayDate(const AppLocalizations& texts, const QString& shopDate) {
    const std::optional<LocalDate> d = parseLocalDate(shopDate);
    if (!d) return shopDate;
    return weekdayShort(texts, weekdayIndex(*d)) + QStringLiteral(", ") + dayMonth(texts, *d);
}

QString rangeDates(const AppLocalizations& texts, const ReportRange& range) {
    // A range of one day is written as a single date, without "to".
    if (range.from == range.to) return formatShopDate(range.to, texts);
    const std::optional<LocalDate> from = parseLocalDate(range.from);
    const std::optional<LocalDate> to = parseLocalDate(range.to);
    // The first day drops its year only when both dates parse and share it. A range from December
    // into January therefore shows both years.
    const QString first =
        from && to && from->year() == to->year() ? dayMonth(texts, *from) : formatShopDate(range.from, texts);
    return first + texts.reports().rkTo() + formatShopDate(range.to, texts);
}

QString rangeText(const AppLocalizations& texts, const ReportRange& range) {
    return range.labelOf(texts) + QStringLiteral(" · ") + rangeDates(texts, range);
}

QString roleWord(const AppLocalizations& texts, DeviceRole::Value role) {
    switch (role) {
    case DeviceRole::Cashier: return texts.reports().rkRoleCashier();
    case DeviceRole::Helper: return texts.reports().rkRoleHelper();
    case DeviceRole::Owner:
    case DeviceRole::NoRole: break;
    }
    return texts.reports().rkRoleOwner();
}

QString hourText(const AppLocalizations&, int hour, bool withHalf) {
    // The second remainder is for negative hours, since C++ keeps the sign of the dividend: -1
    // becomes 23, and 24 becomes 0.
    const int h = ((hour % 24) + 24) % 24;
    // Hours 0 and 12 both leave 0 here, and the 12-hour clock writes them as 12.
    const QString number = QString::number(h % 12 == 0 ? 12 : h % 12);
    if (!withHalf) return number;
    return number + (h < 12 ? QStringLiteral(" am") : QStringLiteral(" pm"));
}

QString hourSpanText(const AppLocalizations& texts, int from, int to) {
    const int start = ((from % 24) + 24) % 24;
    const int end = ((to % 24) + 24) % 24;
    // An end at midnight counts as the other half of the day. Without that test, 9 to 24 would
    // compare 9 with 0, find both below 12 and read "9 to 12 am" instead of "9 am to 12 am".
    const bool sameHalf = (start < 12) == (end < 12) && end != 0;
    return hourText(texts, from, !sameHalf) + texts.reports().rkTo() + hourText(texts, to);
}

QString billsText(const AppLocalizations& texts, qint64 n) { return texts.reports().rkBills(n, groupedNumber(n)); }

QString noteToneName(NoteTone tone) {
    switch (tone) {
        case NoteTone::up: return QStringLiteral("up");
        case NoteTone::down: return QStringLiteral("down");
        case NoteTone::plain: return QStringLiteral("plain");
    }
    // Reached only by a value outside the enum, which then reads as plain.
    return QStringLiteral("plain");
}

std::optional<FigureNote> changeNote(const AppLocalizations& texts, std::optional<qint64> tenths,
                                     const std::optional<QString>& against) {
    if (!tenths) return std::nullopt;
    const ReportsTexts& r = texts.reports();
    // Zero is settled before the sign is looked at, so an unchanged figure gets its own wording
    // and the plain tone, not "up" with an amount of nothing.
    if (*tenths == 0) return FigureNote{against ? r.roSameAs(*against) : r.roSame(), NoteTone::plain};
    const QString amount = tenthsText(*tenths);
    if (*tenths < 0) return FigureNote{against ? r.roDownOn(amount, *against) : r.roDown(amount), NoteTone::down};
    return FigureNote{against ? r.roUpOn(amount, *against) : r.roUp(amount), NoteTone::up};
}

QString againstText(const AppLocalizations& texts, ReportRangeKey key) {
    switch (key) {
        case ReportRangeKey::last7Days: return texts.reports().roAgainst7Days();
        case ReportRangeKey::last30Days: return texts.reports().roAgainst30Days();
        case ReportRangeKey::yesterday: return texts.reports().roAgainstYesterday();
        case ReportRangeKey::today:
        case ReportRangeKey::thisMonth:
        case ReportRangeKey::custom: return texts.reports().roAgainstOther();
    }
    return texts.reports().roAgainstOther();
}

}  // namespace tavelko
