/*
 * Loads the DayBars chart in a small QML scene, feeds it daily profit figures and checks what a
 * user would see or hear: bar heights, axis labels, the tip for the selected day and the
 * accessible names. Bars load the scene first and set the figures afterwards, then wait for layout
 * before anything is measured. The cases cover a wide window, a phone-sized one and a whole year
 * of days.
 */
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"
#include "ui/reports/report_records.h"

#include <QAccessible>
#include <QDate>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

// Sales and profit are in paise: 100000 is shown as ₹1,000.
ProfitDayFigures day(const QString& date, qint64 sales, qint64 profit, qint64 bills = 3) {
    ProfitDayFigures d;
    d.date = date;
    d.netSales = sales;
    d.profit = profit;
    d.billCount = bills;
    return d;
}

class Bars : public test::UiFixture {
public:
    bool load(QSize size, std::vector<ProfitDayFigures> days, const QString& today = {}) {
        if (!h.loadSource(R"(
import QtQuick
import Tavelko.App
Item {
    property var days
    property string today
    DayBars { objectName: "bars"; x: 10; width: parent.width - 20; days: parent.days; today: parent.today }
})",
                          size))
            return false;
        // Set before the days, so today already has its value when the bars for them are made.
        h.root()->setProperty("today", today);
        h.root()->setProperty("days", QVariant::fromValue(std::move(days)));
        return h.waitForLayout();
    }
    void hover(const QString& key) {
        QQuickItem* it = h.item(key);
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(it);
        QTest::mouseMove(h.window(), it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint());
        h.settle();
    }
    // A missing item gives -1, which keeps it apart from a bar that exists with height 0, as a day
    // without sales has.
    double height(const QString& key) { return h.item(key) ? h.item(key)->height() : -1; }
};

TEST(DayBars, BarsShowSalesAgainstTheBestDayWithTheProfitInside) {
    Bars f;
    ASSERT_TRUE(
        f.load({1366, 768}, {day(QStringLiteral("2024-03-01"), 100000, 25000),
                             day(QStringLiteral("2024-03-02"), 50000, -100), day(QStringLiteral("2024-03-03"), 0, 0)}))
        << f.h.errors().toStdString();
    // The best day fills the 250-unit chart and the rest scale to it: 50000 of 100000 gives 125,
    // and a profit of 25000 gives 62.5.
    EXPECT_DOUBLE_EQ(f.height(QStringLiteral("day-bar-sales-2024-03-01")), 250);
    EXPECT_DOUBLE_EQ(f.height(QStringLiteral("day-bar-profit-2024-03-01")), 62.5);
    EXPECT_DOUBLE_EQ(f.height(QStringLiteral("day-bar-sales-2024-03-02")), 125);
    EXPECT_FALSE(f.h.isShown(QStringLiteral("day-bar-profit-2024-03-02")));  // a loss has no green part
    EXPECT_DOUBLE_EQ(f.height(QStringLiteral("day-bar-sales-2024-03-03")), 0);
    EXPECT_FALSE(f.h.isShown(QStringLiteral("day-tip")));
    // Assistive tools read every slot as a button named with its day's figures.
    for (const auto& [date, label] : {std::pair{"2024-03-01", "1 Mar 2024: sales ₹1,000, profit ₹250, 3 bills"},
                                      {"2024-03-03", "3 Mar 2024: sales ₹0, profit ₹0, 3 bills"}}) {
        QQuickItem* slot = f.h.item(QStringLiteral("day-bar-") + QLatin1String(date));
        ASSERT_TRUE(slot) << date;
        // Accessible is an attached type, so its name can be resolved only through a context whose
        // document imports QtQuick, as the root's does.
        QQmlContext* context = qmlContext(f.h.root());
        EXPECT_EQ(QQmlProperty(slot, QStringLiteral("Accessible.name"), context).read().toString(),
                  QString::fromUtf8(label));
        EXPECT_EQ(QQmlProperty(slot, QStringLiteral("Accessible.role"), context).read().toInt(),
                  int(QAccessible::Button));
    }
    // Wide: date ticks, the first starting at the left edge.
    EXPECT_EQ(f.h.text(QStringLiteral("day-axis-0")), QStringLiteral("1 Mar"));
    EXPECT_EQ(f.h.text(QStringLiteral("day-axis-2")), QStringLiteral("3 Mar"));

    // The pointer over the empty slot still selects its day; leaving another bar keeps it;
    // a tap on the selected bar clears it.
    f.hover(QStringLiteral("day-bar-2024-03-03"));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("day-tip")));
    EXPECT_EQ(f.h.text(QStringLiteral("day-tip-line-0")), QStringLiteral("Sun, 3 Mar"));
    // A day without sales has no margin to divide out, so the line ends after the amount; the
    // first day's line below adds 25.0%, from 25000 of 100000.
    EXPECT_EQ(f.h.text(QStringLiteral("day-tip-line-2")), QStringLiteral("Profit ₹0"));
    QQuickItem* tip = f.h.item(QStringLiteral("day-tip"));
    const double room = f.h.item(QStringLiteral("day-chart"))->width() - tip->width();
    // The factor is 2.5 / 3, about 0.83: the middle of the third slot as a share of the chart.
    // Applied to the room left beside the tip, a share between 0 and 1 can't push the tip past
    // either edge.
    EXPECT_NEAR(tip->x(), (2.5 * 2 / 3) / 2 * room, 1);  // centred over its slot, held inside
    f.hover(QStringLiteral("day-bar-2024-03-01"));
    EXPECT_EQ(f.h.text(QStringLiteral("day-tip-line-2")), QStringLiteral("Profit ₹250, 25.0%"));
    f.shot(QStringLiteral("day-bars-tip"));
    // The chart's spare room is worked out again because the tip's text has changed and its width
    // may have too. The first slot's share is 0.5 / 3, about 0.17.
    EXPECT_NEAR(tip->x(), (0.5 * 2 / 3) / 2 * (f.h.item(QStringLiteral("day-chart"))->width() - tip->width()), 1);
    // The hover above has already selected this day, so the click lands on the selected bar.
    ASSERT_TRUE(f.h.click(QStringLiteral("day-bar-2024-03-01")));
    ASSERT_TRUE(f.h.waitForLayout());
    EXPECT_FALSE(f.h.isShown(QStringLiteral("day-tip")));
}

TEST(DayBars, AYearOfDaysStillDrawsABarForEveryDay) {
    std::vector<ProfitDayFigures> year;
    const QDate first(2024, 1, 1);
    // 2024 is a leap year, so day 365 counted from 0 is 31 December, the last date looked up
    // below.
    for (int d = 0; d < 366; ++d) year.push_back(day(first.addDays(d).toString(Qt::ISODate), 1000 + d, 100));
    for (const QSize size : {QSize{1366, 768}, QSize{420, 800}}) {
        Bars f;
        ASSERT_TRUE(f.load(size, year)) << f.h.errors().toStdString();
        for (const char* date : {"2024-01-01", "2024-07-01", "2024-12-31"}) {
            QQuickItem* bar = f.h.item(QStringLiteral("day-bar-sales-") + QLatin1String(date));
            ASSERT_TRUE(bar) << date;
            // In the narrow window the chart is at most 400 units wide, about 1.09 for each of 366
            // days; a fixed gap between bars could use that up and leave nothing to draw.
            EXPECT_GT(bar->width(), 0.5) << date << " at " << size.width();
            EXPECT_GT(bar->height(), 0) << date;
        }
    }
}

TEST(DayBars, APhoneWeekHasWeekdaysWithTodayInBold) {
    Bars f;
    std::vector<ProfitDayFigures> week;
    // The day number is a single digit, so the fixed 0 before it keeps the date in ISO form.
    for (int d = 1; d <= 7; ++d) week.push_back(day(QStringLiteral("2024-03-0%1").arg(d), 1000 * d, 100));
    ASSERT_TRUE(f.load({420, 800}, week, QStringLiteral("2024-03-07"))) << f.h.errors().toStdString();
    // The phone layout uses a lower chart than the 250 units of the wide one.
    EXPECT_DOUBLE_EQ(f.height(QStringLiteral("day-chart")), 96);
    // 1 March 2024 is a Friday. The week shows weekday names where the wide chart showed dates.
    EXPECT_EQ(f.h.text(QStringLiteral("day-axis-0")), QStringLiteral("Fri"));
    EXPECT_EQ(f.h.text(QStringLiteral("day-axis-6")), QStringLiteral("Thu"));
    EXPECT_EQ(f.h.property(QStringLiteral("day-axis-6"), "font").value<QFont>().weight(), QFont::Bold);
    EXPECT_NE(f.h.property(QStringLiteral("day-axis-5"), "font").value<QFont>().weight(), QFont::Bold);
}

}  // namespace
}  // namespace tavelko
