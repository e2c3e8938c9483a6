#pragma once

#include "domain/profit_report.h"
#include "domain/reports_board.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;

// The sizes, proportions and words of the report charts, worked out here so the views only
// draw them.

// part / whole limited to 0..1 when both are above 0, else 0.
double chartShare(qint64 part, qint64 whole);

// Day bars: the gap between bars, the chart's height, where the tip card of day i stands
// (an alignment from -1 at the left edge to 1 at the right) and which days carry a date
// label under the bars.
int dayBarGap(int days, bool wide);
int dayChartHeight(bool wide);
double tipAlignX(int index, int days);
// True when the axis shows date ticks; false for a weekday under every bar (phone, <= 7 days).
bool axisShowsTicks(int days, bool wide);
std::vector<int> axisTickDays(int days, bool wide);
double axisAlignX(int index, int days);

// The tip card's four lines for one day.
QStringList tipLines(const AppLocalizations& texts, const ProfitDayFigures& day);
// The bar's accessible label.
QString dayBarLabel(const AppLocalizations& texts, const ProfitDayFigures& day);

// The split bar of UPI and cash.
struct SplitSegment {
    bool upi = false;  // a cash (or, both 0, empty slate) segment otherwise
    qint64 weight = 1;
    bool operator==(const SplitSegment&) const = default;
};
std::vector<SplitSegment> splitSegments(qint64 cashPaise, qint64 upiPaise);
// The legend words of both: "UPI ₹1,200, 40%" (wide), "UPI 40%" (phone), "UPI ₹0" (no percent).
QString splitWords(const AppLocalizations& texts, bool upi, qint64 amount, std::optional<qint64> percent, bool wide);
// Everything the split bar view draws: segments (upi, weight), gap, upiWords, cashWords.
QVariantMap splitBarOf(const AppLocalizations& texts, qint64 cashPaise, qint64 upiPaise, bool wide);

// Shade level 0..5 of a count against the largest count.
int heatLevel(qint64 count, qint64 max);
// "6–8", "12–2": a two-hour block's hours on the 12-hour clock.
QString blockHoursText(int block);
// Rows of the heat grid: label, cells (level, label, count), and the other-hours line.
QVariantMap heatGridOf(const AppLocalizations& texts, const BusyHours& busy);
// The hour row's 15 cells and its four hour labels.
QVariantMap hourRowCells(const AppLocalizations& texts, const HourGrid& hours);
// "Peak Monday to Friday, 6 to 8 pm. Quiet 2 to 4 pm, a good time to restock."; empty without bills.
QString busyTimesSentence(const AppLocalizations& texts, const HourGrid& hours);

}  // namespace tavelko
