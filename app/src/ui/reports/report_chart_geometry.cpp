/*
 * Holds the calculations and texts behind the report charts: bar shares, gaps and tick positions,
 * the cash and UPI split, and the busy-hours heat cells. The functions keep no state and depend
 * only on their arguments. The two heat builders and splitBarOf() return nested maps for QML,
 * built from the small numeric helpers here. Horizontal positions run from -1 at the left edge to
 * 1 at the right.
 */
#include "ui/reports/report_chart_geometry.h"

#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/reports_texts.h"
#include "ui/reports/report_kit_text.h"

#include <algorithm>
#include <limits>

namespace tavelko {

// 50 of 200 gives 0.25. A negative or zero part gives no bar, and a part above the whole is held
// at 1.
double chartShare(qint64 part, qint64 whole) {
    if (part <= 0 || whole <= 0) return 0.0;
    return std::clamp(static_cast<double>(part) / static_cast<double>(whole), 0.0, 1.0);
}

int dayBarGap(int days, bool wide) {
    // From 15 days on the gap is the same in both layouts; the width only matters for shorter
    // periods.
    if (days >= 15) return 6;
    return wide ? 12 : 10;
}

int dayChartHeight(bool wide) { return wide ? 250 : 96; }

double tipAlignX(int index, int days) {
    if (days <= 0) return 0.0;
    // Points at the middle of a bar, hence the half: of 7 days, index 0 lands at about -0.86 and
    // index 3 at 0. The clamp keeps an index outside the period within the edges.
    return std::clamp((index + 0.5) * 2.0 / days - 1.0, -1.0, 1.0);
}

bool axisShowsTicks(int days, bool wide) { return wide || days > 7; }

std::vector<int> axisTickDays(int days, bool wide) {
    std::vector<int> out;
    if (days <= 0) return out;
    const int ticks = wide ? 6 : 4;
    if (days <= ticks) {
        for (int i = 0; i < days; ++i) out.push_back(i);
        return out;
    }
    // Spreads the ticks evenly with the first and last day included: 30 wide days give 0, 6, 12,
    // 17, 23 and 29. More days than ticks means steps longer than one day, so no day comes up
    // twice.
    for (int k = 0; k < ticks; ++k)
        out.push_back(static_cast<int>(roundHalfAwayFromZero(qint64(days - 1) * k, ticks - 1)));
    return out;
}

double axisAlignX(int index, int days) {
    // A single day sits at the left edge; this also avoids dividing by zero. Unlike tipAlignX(),
    // the first and last index land exactly on the edges.
    if (days <= 1) return -1.0;
    return 2.0 * index / (days - 1) - 1.0;
}

QStringList tipLines(const AppLocalizations& texts, const ProfitDayFigures& day) {
    const ReportsTexts& r = texts.reports();
    QString profit = r.rcTipProfit(formatRupeesWhole(day.profit));
    // The percentage is added only when there is one. A loss of 50 on sales of 1000 is -50 tenths,
    // and its minus sign is written here, ahead of the digits.
    if (const std::optional<qint64> pct = percentTenthsOf(day.profit, day.netSales))
        profit += QStringLiteral(", ") + (*pct < 0 ? QStringLiteral("-") : QString()) + tenthsText(*pct) + u'%';
    return {weekdayDate(texts, day.date), r.rcTipSales(formatRupeesWhole(day.netSales)), profit,
            r.rcTipBills(groupedNumber(day.billCount))};
}

QString dayBarLabel(const AppLocalizations& texts, const ProfitDayFigures& day) {
    return texts.reports().rcBarLabel(formatShopDate(day.date, texts), formatRupeesWhole(day.netSales),
                                      formatRupeesWhole(day.profit), billsText(texts, day.billCount));
}

namespace {

// amount x 1000 / total, the fraction dropped, held to 1..1000.
qint64 weightOf(qint64 amount, qint64 total) {
    // An empty total still gets weight 1, so the lone segment of an empty bar has a width.
    if (total <= 0) return 1;
    // The product is formed in 128 bits because a large amount times 1000 can exceed 64. The clamp
    // then lifts a tiny part, such as 1 of 5000, from 0 to 1.
    const __int128 w = static_cast<__int128>(amount) * 1000 / total;
    return static_cast<qint64>(std::clamp<__int128>(w, 1, 1000));
}

// The sum of two amounts that are never negative, held at the top end.
qint64 total(qint64 a, qint64 b) {
    // Negative amounts count as 0, so one cannot shrink the total the other is measured against.
    const __int128 t = static_cast<__int128>(std::max<qint64>(a, 0)) + std::max<qint64>(b, 0);
    return t > std::numeric_limits<qint64>::max() ? std::numeric_limits<qint64>::max() : static_cast<qint64>(t);
}

}  // namespace

// UPI comes first and a part that is not above 0 is left out; if both are, one cash segment of
// weight 1 remains. 7500 UPI and 2500 cash give 750 and 250. The weights are relative and need not
// reach 1000: 1 and 2 give 333 and 666.
std::vector<SplitSegment> splitSegments(qint64 cashPaise, qint64 upiPaise) {
    const qint64 sum = total(cashPaise, upiPaise);
    std::vector<SplitSegment> out;
    if (upiPaise > 0) out.push_back({true, weightOf(upiPaise, sum)});
    if (cashPaise > 0 || sum == 0) out.push_back({false, weightOf(cashPaise, sum)});
    return out;
}

QString splitWords(const AppLocalizations& texts, bool upi, qint64 amount, std::optional<qint64> percent, bool wide) {
    // "UPI" is the same word in every language.
    const QString label = upi ? QStringLiteral("UPI") : texts.reports().rcCash();
    // Without a percentage the amount is shown in either layout; with one, the narrow layout drops
    // the amount.
    if (!percent) return label + u' ' + formatRupeesWhole(amount);
    const QString pct = QString::number(*percent) + u'%';
    if (wide) return label + u' ' + formatRupeesWhole(amount) + QStringLiteral(", ") + pct;
    return label + u' ' + pct;
}

QVariantMap splitBarOf(const AppLocalizations& texts, qint64 cashPaise, qint64 upiPaise, bool wide) {
    const qint64 sum = total(cashPaise, upiPaise);
    const std::optional<qint64> upiPercent = percentOf(upiPaise, sum);
    // Taken as the remainder, not rounded separately, so the two always add up to 100: UPI at 33
    // leaves cash 67.
    const std::optional<qint64> cashPercent = upiPercent ? std::optional<qint64>(100 - *upiPercent) : std::nullopt;
    QVariantList segments;
    for (const SplitSegment& s : splitSegments(cashPaise, upiPaise))
        segments.append(QVariantMap{{QStringLiteral("upi"), s.upi}, {QStringLiteral("weight"), s.weight}});
    return {{QStringLiteral("segments"), segments},
            {QStringLiteral("gap"), cashPaise > 0 && upiPaise > 0 ? 3 : 0},
            {QStringLiteral("empty"), sum == 0},
            {QStringLiteral("upiWords"), splitWords(texts, true, upiPaise, upiPercent, wide)},
            {QStringLiteral("cashWords"), splitWords(texts, false, cashPaise, cashPercent, wide)}};
}

int heatLevel(qint64 count, qint64 max) {
    if (count <= 0 || max <= 0) return 0;
    // Rounds up to fifths of the maximum, so a single bill is already visible. With a maximum of
    // 10, counts 1 and 2 give level 1, 3 gives 2 and 10 gives 5.
    const __int128 level = (static_cast<__int128>(count) * 5 + max - 1) / max;
    return static_cast<int>(std::clamp<__int128>(level, 1, 5));
}

QString blockHoursText(int block) {
    const auto clock = [](int h) { return QString::number(h % 12 == 0 ? 12 : h % 12); };
    // Blocks are two hours long and start at 6: block 0 reads 6–8, block 3 reads 12–2 and block 7
    // reads 8–10. There is no am or pm, so the order of the columns has to tell them apart.
    const int start = 6 + 2 * block;
    return clock(start) + QChar(0x2013) + clock(start + 2);
}

QVariantMap heatGridOf(const AppLocalizations& texts, const BusyHours& busy) {
    QVariantList rows;
    for (int day = 0; day < 7; ++day) {
        QVariantList cells;
        for (int b = 0; b < 8; ++b) {
            // Days or blocks absent from the data count as 0, so the grid is always 7 rows of 8
            // cells.
            const qint64 c = day < int(busy.blocks.size()) && b < int(busy.blocks[size_t(day)].size())
                                 ? busy.blocks[size_t(day)][size_t(b)]
                                 : 0;
            cells.append(QVariantMap{
                {QStringLiteral("level"), heatLevel(c, busy.maxBlockBills)},
                {QStringLiteral("count"), c},
                {QStringLiteral("label"), weekdayShort(texts, day) + QStringLiteral(", ") + blockHoursText(b) +
                                              QStringLiteral(": ") + billsText(texts, c)}});
        }
        rows.append(QVariantMap{{QStringLiteral("label"), weekdayShort(texts, day)}, {QStringLiteral("cells"), cells}});
    }
    return {{QStringLiteral("rows"), rows},
            {QStringLiteral("other"),
             busy.otherBills > 0 ? texts.reports().rcOtherHours(billsText(texts, busy.otherBills)) : QString()}};
}

QVariantMap hourRowCells(const AppLocalizations& texts, const HourGrid& hours) {
    const std::vector<qint64> values = tavelko::hourRowOf(hours);
    // An empty row must not reach max_element, whose result would then be past the end. The levels
    // are scaled to this row's own maximum, so they do not compare with those of heatGridOf().
    const qint64 max = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    QVariantList cells;
    // Cell i stands for the hour 7 + i, so the labels hold only while the values start at 7.
    for (size_t i = 0; i < values.size(); ++i)
        cells.append(QVariantMap{{QStringLiteral("level"), heatLevel(values[i], max)},
                                 {QStringLiteral("count"), values[i]},
                                 {QStringLiteral("label"), texts.reports().rcBusyHours() + QStringLiteral(", ") +
                                                               hourText(texts, int(7 + i)) + QStringLiteral(": ") +
                                                               billsText(texts, values[i])}});
    QStringList ticks;
    for (int h : {7, 12, 17, 22}) ticks.append(hourText(texts, h));
    return {{QStringLiteral("cells"), cells}, {QStringLiteral("ticks"), ticks}};
}

QString busyTimesSentence(const AppLocalizations& texts, const HourGrid& hours) {
    const std::optional<BusyTimes> times = busyTimesOf(hours);
    // Without a clear result the sentence is left out. Otherwise both the peak and the quiet time
    // are given as spans of two hours from their start.
    if (!times) return {};
    return texts.reports().rcBusyTimes(times->group == WeekdayGroup::weekend,
                                       hourSpanText(texts, times->peak.startHour, times->peak.startHour + 2),
                                       hourSpanText(texts, times->quiet.startHour, times->quiet.startHour + 2));
}

}  // namespace tavelko
