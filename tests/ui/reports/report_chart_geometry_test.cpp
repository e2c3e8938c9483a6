/*
 * Checks the plain functions behind the report charts: bar gaps and alignments, axis ticks,
 * split-bar segments, heat levels, and the words drawn with them. No view is loaded; inputs go
 * straight in, and results come back as numbers, strings or QVariantMaps that the tests open by
 * key. Most tests run tables of cases chosen at limits such as zero totals, a single day or the
 * largest integer. Texts are compared in English, through the localizations that en returns.
 */
#include "ui/reports/report_chart_geometry.h"

#include "l10n/app_localizations.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <limits>

namespace tavelko {
namespace {

const AppLocalizations& en() { return lookupAppLocalizations(AppLanguage::En); }

TEST(ReportChartGeometry, DayBarsGapHeightTipAndAxis) {
    // The gap narrows between 14 and 15 days: up to 14 it depends on the layout, and at 15 the
    // wide chart drops from 12 to 6.
    EXPECT_EQ(dayBarGap(14, true), 12);
    EXPECT_EQ(dayBarGap(14, false), 10);
    EXPECT_EQ(dayBarGap(15, true), 6);
    EXPECT_EQ(dayChartHeight(true), 250);
    EXPECT_EQ(dayChartHeight(false), 96);
    // The results are the centre of a bar on a scale from -1 to 1. For the first of four bars that
    // is (2 * 0 + 1) / 4 - 1 = -0.75, and a single bar sits at 0.
    EXPECT_DOUBLE_EQ(tipAlignX(0, 1), 0.0);
    EXPECT_DOUBLE_EQ(tipAlignX(0, 4), -0.75);
    EXPECT_DOUBLE_EQ(tipAlignX(3, 4), 0.75);
    EXPECT_DOUBLE_EQ(chartShare(25000, 100000), 0.25);
    // A share stays between 0 and 1: a negative value draws nothing, a maximum of 0 is not divided
    // by, and a value above the maximum fills the bar.
    EXPECT_DOUBLE_EQ(chartShare(-5, 100), 0.0);
    EXPECT_DOUBLE_EQ(chartShare(5, 0), 0.0);
    EXPECT_DOUBLE_EQ(chartShare(200, 100), 1.0);

    struct Case {
        int days;
        bool wide;
        bool ticks;
        std::vector<int> labelled;
    };
    // Ticks are spread evenly and rounded, four when narrow and six when wide. For 30 narrow days
    // the step is 29 / 3, giving 0, 9.67, 19.33 and 29, so days 0, 10, 19 and 29. With fewer days
    // than ticks each day is labelled once, and seven narrow days have no ticks in this sense.
    const Case cases[] = {
        {30, false, true, {0, 10, 19, 29}},
        {10, true, true, {0, 2, 4, 5, 7, 9}},
        {7, false, false, {}},
        {8, false, true, {0, 2, 5, 7}},
        {1, true, true, {0}},
        {4, true, true, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(axisShowsTicks(c.days, c.wide), c.ticks) << c.days;
        // Where no ticks are shown, the empty list in the table is only a filler and is not
        // compared.
        if (c.ticks) EXPECT_EQ(axisTickDays(c.days, c.wide), c.labelled) << c.days;
    }
    // Axis labels line up with the chart's edges, so the first is at -1 and the last at 1. A
    // single day goes to the left edge, unlike its tip, which is centred.
    EXPECT_DOUBLE_EQ(axisAlignX(0, 1), -1.0);
    EXPECT_DOUBLE_EQ(axisAlignX(0, 10), -1.0);
    EXPECT_DOUBLE_EQ(axisAlignX(9, 10), 1.0);
}

TEST(ReportChartGeometry, TipCardAndBarLabelOfADay) {
    ProfitDayFigures day;
    day.date = QStringLiteral("2024-03-03");
    day.netSales = 100000;
    day.profit = 25000;
    day.billCount = 1;
    EXPECT_EQ(tipLines(en(), day), (QStringList{QStringLiteral("Sun, 3 Mar"), QStringLiteral("Sales ₹1,000"),
                                                QStringLiteral("Profit ₹250, 25.0%"), QStringLiteral("Bills 1")}));
    EXPECT_EQ(dayBarLabel(en(), day), QStringLiteral("3 Mar 2024: sales ₹1,000, profit ₹250, 1 bill"));
    // -4250 paise is -₹42.50, rounded away from zero to -₹43, and -4.25% of sales likewise becomes
    // -4.3%.
    day.profit = -4250;
    EXPECT_EQ(tipLines(en(), day)[2], QStringLiteral("Profit -₹43, -4.3%"));
    // Without sales there is no base for a percentage, so the line ends after the amount.
    day.netSales = 0;
    EXPECT_EQ(tipLines(en(), day)[2], QStringLiteral("Profit -₹43"));
}

TEST(ReportChartGeometry, SplitBarSegmentsAndWords) {
    // A segment holds whether it is UPI and its weight, with 1000 standing for the whole. Null
    // words mark a case that checks only the segments.
    struct Case {
        qint64 cash;
        qint64 upi;
        std::vector<SplitSegment> segments;
        const char* upiWide;
        const char* cashWide;
        const char* upiPhone;
    };
    const qint64 max = std::numeric_limits<qint64>::max();
    // With no money at all one cash segment of weight 1 remains, so the bar still has something to
    // draw. 1 paisa of UPI in 1000000 would be far below one part in a thousand, yet it keeps
    // weight 1 and stays visible while its words say 0%. In the last case the sum of both amounts
    // does not fit in qint64.
    const Case cases[] = {
        {0, 0, {{false, 1}}, "UPI ₹0", "Cash ₹0", "UPI ₹0"},
        {999999, 1, {{true, 1}, {false, 999}}, "UPI ₹0, 0%", "Cash ₹10,000, 100%", "UPI 0%"},
        {60000, 40000, {{true, 400}, {false, 600}}, "UPI ₹400, 40%", "Cash ₹600, 60%", "UPI 40%"},
        {0, 5000, {{true, 1000}}, "UPI ₹50, 100%", "Cash ₹0, 0%", "UPI 100%"},
        {max, max, {{true, 1000}, {false, 1000}}, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitSegments(c.cash, c.upi), c.segments) << c.cash << " " << c.upi;
        if (!c.upiWide) continue;
        const QVariantMap wide = splitBarOf(en(), c.cash, c.upi, true);
        EXPECT_EQ(wide.value(QStringLiteral("upiWords")).toString(), QString::fromUtf8(c.upiWide));
        EXPECT_EQ(wide.value(QStringLiteral("cashWords")).toString(), QString::fromUtf8(c.cashWide));
        EXPECT_EQ(splitBarOf(en(), c.cash, c.upi, false).value(QStringLiteral("upiWords")).toString(),
                  QString::fromUtf8(c.upiPhone));
    }
    // The gap separates two segments, so it falls to 0 when only one is drawn.
    EXPECT_EQ(splitBarOf(en(), 1, 1, true).value(QStringLiteral("gap")).toInt(), 3);
    EXPECT_EQ(splitBarOf(en(), 0, 1, true).value(QStringLiteral("gap")).toInt(), 0);
}

TEST(ReportChartGeometry, HeatLevelsBlocksHoursAndBusyTimes) {
    struct Case {
        qint64 count;
        qint64 max;
        int level;
    };
    // The level is the count's share of the maximum in fifths, rounded up: 3 of 10 is 1.5 fifths
    // and gives level 2. So a single bill is never drawn as empty, 0 always is, and 11 of 10 stops
    // at 5. A maximum of 0 gives level 0.
    const Case cases[] = {{1, 10, 1}, {2, 10, 1}, {3, 10, 2}, {10, 10, 5}, {0, 10, 0}, {4, 0, 0}, {11, 10, 5}};
    for (const Case& c : cases) EXPECT_EQ(heatLevel(c.count, c.max), c.level) << c.count << "/" << c.max;
    QStringList blocks;
    // Eight blocks of two hours cover 6 in the morning to 10 at night; block b starts at hour 6 +
    // 2b.
    for (int b = 0; b < 8; ++b) blocks.append(blockHoursText(b));
    EXPECT_EQ(blocks.join(u' '), QStringLiteral("6–8 8–10 10–12 12–2 2–4 4–6 6–8 8–10"));

    // The first index is the weekday with Monday at 0, the second the hour of the day.
    HourGrid hours(7, std::vector<qint64>(24, 0));
    EXPECT_EQ(busyTimesSentence(en(), hours), QString());
    // Saturday's 10 and 11 o'clock share one block, which makes 6 bills. The bill at 22 lies after
    // the last block and is counted under the other hours. The sentence speaks of the weekend as a
    // whole, although Sunday has no bills here.
    hours[5][10] = 3;
    hours[5][11] = 3;
    hours[5][22] = 1;
    EXPECT_EQ(busyTimesSentence(en(), hours),
              QStringLiteral("Peak Saturday and Sunday, 10 am to 12 pm. Quiet 12 to 2 pm, a good time to restock."));
    const QVariantMap grid = heatGridOf(en(), busyHoursOf(hours));
    const QVariantMap saturday = grid.value(QStringLiteral("rows")).toList()[5].toMap();
    const QVariantMap cell = saturday.value(QStringLiteral("cells")).toList()[2].toMap();
    EXPECT_EQ(cell.value(QStringLiteral("label")).toString(), QStringLiteral("Sat, 10–12: 6 bills"));
    EXPECT_EQ(cell.value(QStringLiteral("level")).toInt(), 5);
    EXPECT_EQ(grid.value(QStringLiteral("other")).toString(), QStringLiteral("Other hours: 1 bill"));
    const QVariantMap row = hourRowCells(en(), hours);
    EXPECT_EQ(row.value(QStringLiteral("ticks")).toStringList(),
              (QStringList{QStringLiteral("7 am"), QStringLiteral("12 pm"), QStringLiteral("5 pm"),
                           QStringLiteral("10 pm")}));
    const QVariantList cells = row.value(QStringLiteral("cells")).toList();
    // One cell per hour from 7 am, so cell i is hour 7 + i and cell 3 is 10 am. The last cell
    // starts at 9 pm, and the 10 pm tick marks its end.
    ASSERT_EQ(cells.size(), 15);
    EXPECT_EQ(cells[3].toMap().value(QStringLiteral("label")).toString(), QStringLiteral("Busy hours, 10 am: 3 bills"));
}

}  // namespace
}  // namespace tavelko
