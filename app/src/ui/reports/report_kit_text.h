#pragma once

#include "domain/report_range.h"
#include "ui/common/device_role.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tavelko {

class AppLocalizations;

// The number, date and hour texts every report view writes. Amounts and counts are written
// from their unsigned magnitude, so the most negative 64-bit value reads like any other.

// "₹1,23,456", "₹50.50", "−₹50.50" (U+2212): rupees with paise, no trailing ".00".
QString rupeesExact(qint64 paise);
// rupeesExact with "+" before an amount above 0.
QString rupeesSigned(qint64 paise);
// "12,34,567", "-12,34,567" (hyphen-minus).
QString groupedNumber(qint64 n);
// Whole units grouped ("1,234"), else the quantity with its decimals ("2.5").
QString groupedQty(qint64 milli);

// 0 for Monday .. 6 for Sunday.
int weekdayIndex(const LocalDate& date);
// "Mon" .. "Sun" for 0 = Monday .. 6 = Sunday; any index outside 0..5 is Sunday.
QString weekdayShort(const AppLocalizations& texts, int index);
// The shop date's weekday and day: "Fri, 1 Mar"; a text that is no date comes back as is.
QString weekdayDate(const AppLocalizations& texts, const QString& shopDate);
// "1 Mar to 7 Mar 2024"; the first day keeps its year when the years differ.
QString rangeDates(const AppLocalizations& texts, const ReportRange& range);
// The range's label, " · " and its dates.
QString rangeText(const AppLocalizations& texts, const ReportRange& range);
// "owner", "cashier", "helper"; no known role reads as the owner.
QString roleWord(const AppLocalizations& texts, DeviceRole::Value role);
// "9 am", "12 pm"; without the half only the clock number.
QString hourText(const AppLocalizations& texts, int hour, bool withHalf = true);
// "9 to 11 am", "11 am to 1 pm", "10 pm to 12 am".
QString hourSpanText(const AppLocalizations& texts, int from, int to);
// "1 bill" or "1,234 bills".
QString billsText(const AppLocalizations& texts, qint64 n);

// The tone of a note under a figure: green, red or grey.
enum class NoteTone { up, down, plain };
// "up", "down", "plain": what the figure tile takes.
QString noteToneName(NoteTone tone);

struct FigureNote {
    QString text;
    NoteTone tone = NoteTone::plain;
    bool operator==(const FigureNote&) const = default;
};

// The note of a change in tenths of a percent against the period before; `against` names
// that period. Nothing without a change.
std::optional<FigureNote> changeNote(const AppLocalizations& texts, std::optional<qint64> tenths,
                                     const std::optional<QString>& against = std::nullopt);
// How the period before a range of `key` is called.
QString againstText(const AppLocalizations& texts, ReportRangeKey key);

}  // namespace tavelko
