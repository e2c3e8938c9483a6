/*
 * Loads the overview tab's QML into a test view, feeds it hand-made profit and outlook snapshots,
 * and checks the texts, colours and positions that come out. Each test builds an Overview, inserts
 * products first if it needs them, calls load and then pushes state in through root properties
 * with set or show. Money is written in paise and stock in thousandths of a unit, so 100125 stands
 * for ₹1,001.25 and 2000 for 2 pieces. The free functions build reports whose dates match the
 * fixture's range, and h finds items in the loaded view by their key. Every set waits for the
 * layout, so a check can follow it directly.
 */
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"
#include "ui/reports/report_records.h"

#include <QDate>
#include <QQuickItem>

#include <algorithm>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

// The overview of cached reports of each shape, as the reports screen hands them over.
class Overview : public test::UiFixture {
public:
    Overview() {
        // The clock is fixed and the shop made active before any view loads, so the page starts
        // from a known present.
        useFakeClock();
        clock.set(1709290800000);  // 2024-03-01 11:00 UTC
        setActiveShop();
    }
    // A derived destructor runs before its members and base are destroyed, so the views go while
    // the fixture they draw on still exists.
    ~Overview() { closeViews(); }

    // The range is set after loading because it is a property of the root item, which exists only
    // then. A false return lets the test stop with the view's errors.
    bool load(QSize size) {
        if (!h.loadView(QStringLiteral("src/ui/reports/OverviewTab.qml"), {}, size)) return false;
        set("range", QVariant::fromValue(range));
        return true;
    }
    // ASSERT returns from this function only, so a layout that fails to settle marks the test
    // failed but does not end it.
    void set(const char* name, const QVariant& v) {
        h.root()->setProperty(name, v);
        ASSERT_TRUE(h.waitForLayout());
    }
    // The report carries the same instant as the fake clock, so it counts as just updated. Without
    // an earlier report, "previous" becomes an invalid QVariant, which clears what a former call
    // left there; tests can therefore call show repeatedly on one view.
    void show(const ProfitReportData& report, std::optional<ProfitReportData> before = std::nullopt) {
        set("profit", QVariant::fromValue(ProfitSnapshot{report, 1709290800000}));
        set("previous", before ? QVariant::fromValue(ProfitSnapshot{before, 1}) : QVariant());
        set("profitRead", true);
    }
    // The item code is read from the id after its first letter, so ids need the form "p3", which
    // gives 3. An id without digits would give 0.
    void addProduct(const QString& id, qint64 stock) {
        auto c = db::ShopProductsCompanion::insert(id, test::kUiShop, id.mid(1).toLongLong(), id,
                                                   QStringLiteral("staples"), QStringLiteral("PCS"), 1000, 5000, 100);
        // The alert level passed above is 5000, so a stock of 2000 or 1000 counts as low.
        c.isActive = true;
        c.totalAvailableMilli = stock;
        insertProduct(c);
    }
    // Scrolls the page until the view with this key stands at its top, or the page's end.
    void scrollTo(const QString& key) {
        // The position is taken relative to the content item, so it does not depend on how far the
        // page is scrolled already. The smaller of the two values wins: with content 2000 high in
        // a view of 800 the end is 1200, and a view standing at 1500 is reached by scrolling to
        // 1200 only.
        QQuickItem* scroll = h.item(QStringLiteral("reports-scroll"));
        QQuickItem* view = h.item(key);
        ASSERT_TRUE(scroll && view);
        const double top = view->mapToItem(scroll->property("contentItem").value<QQuickItem*>(), {0, 0}).y();
        const double end = scroll->property("contentHeight").toDouble() - scroll->height();
        scroll->setProperty("contentY", std::min(top, end));
        ASSERT_TRUE(h.waitFrame());
    }
    QString note(const char* key) { return h.text(QString::fromLatin1(key) + QStringLiteral("-note")); }

    // Seven days counted with both ends, since February 2024 has 29 days. The name is lower-cased
    // inside the comparison notes.
    ReportRange range{ReportRangeKey::last7Days, QStringLiteral("Last 7 days"), QStringLiteral("2024-02-24"),
                      QStringLiteral("2024-03-01")};
};

// Profit from sales and stock loss stay unset here. Tests set them on the result when they want
// the fuller set of tiles or lines, so adding a value here would change which tiles appear.
ProfitFigures figures(qint64 bills, qint64 sales, qint64 profit) {
    ProfitFigures f;
    f.billCount = bills;
    f.netSales = sales;
    f.profit = profit;
    f.billProfit = profit;
    return f;
}

// The dates are fixed to the fixture's range whatever days are passed; the test with a year of
// days relies on the list alone.
ProfitReportData report(ProfitFigures totals, std::vector<ProfitDayFigures> days = {}) {
    return {QStringLiteral("2024-02-24"), QStringLiteral("2024-03-01"), totals, std::move(days)};
}

// Copies only the figures a day's row and bar need; the profit from sales of f is dropped.
ProfitDayFigures dayOf(const QString& date, ProfitFigures f) {
    ProfitDayFigures d;
    d.billCount = f.billCount;
    d.netSales = f.netSales;
    d.profit = f.profit;
    d.stockLoss = f.stockLoss;
    d.date = date;
    return d;
}

// Walks one view through its states in order: not read yet, read with nothing saved, a snapshot
// without a report, and a failed read. Before the read is done neither the empty message nor the
// tiles may show, or the page would claim there are no figures too early.
TEST(OverviewTab, StandsEmptyUntilReadThenSaysWhyThereAreNoFigures) {
    Overview f;
    ASSERT_TRUE(f.load({1366, 768})) << f.h.errors().toStdString();
    EXPECT_FALSE(f.h.isShown(QStringLiteral("profit-empty")));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("kpi-sales")));
    f.set("profitRead", true);
    EXPECT_TRUE(f.h.isShown(QStringLiteral("profit-empty")));
    EXPECT_EQ(
        f.h.text(QStringLiteral("profit-message")),
        QStringLiteral("No figures yet. Profit is calculated on the server and appears after this device syncs."));
    EXPECT_EQ(f.h.text(QStringLiteral("profit-message-range")), QStringLiteral("7 days · 24 Feb to 1 Mar 2024"));
    // A snapshot that exists but holds no report means something was saved and could not be
    // understood, which differs from having no snapshot at all.
    f.set("profit", QVariant::fromValue(ProfitSnapshot{std::nullopt, 5}));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("profit-unreadable")));
    f.set("profitFailed", true);
    EXPECT_EQ(f.h.text(QStringLiteral("profit-message")),
              QStringLiteral("The saved profit figures could not be read."));
}

TEST(OverviewTab, TilesCompareWithThePeriodBefore) {
    Overview f;
    ASSERT_TRUE(f.load({1366, 768})) << f.h.errors().toStdString();
    // Without a previous report no tile has a note; without profit from sales four tiles.
    f.show(report(figures(150, 100125, -2000)));
    // Tiles round to whole rupees: 100125 paise is ₹1,001.25 and shows as ₹1,001. The average is
    // 100125 / 150 = 667.5 paise, or ₹6.675, and shows as ₹7.
    EXPECT_EQ(f.h.text(QStringLiteral("kpi-sales")), QStringLiteral("₹1,001"));
    EXPECT_EQ(f.h.text(QStringLiteral("kpi-bills")), QStringLiteral("150"));
    EXPECT_EQ(f.h.text(QStringLiteral("kpi-avg")), QStringLiteral("₹7"));
    EXPECT_EQ(f.h.text(QStringLiteral("kpi-net-profit-label")), QStringLiteral("Profit"));
    // A negative profit turns the figure red.
    EXPECT_EQ(f.h.property(QStringLiteral("kpi-net-profit"), "color").value<QColor>(), QColor(0xB91C1C));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("kpi-sales-note")));
    EXPECT_EQ(f.h.find(QStringLiteral("kpi-profit-sales")), nullptr);

    // Sales grew by 125 on 100000, which is 0.125% and shows as 0.1%. Bills fell from 200 to 150,
    // so 50 / 200 gives 25.0% down. Only the sales note names the period it compares with.
    f.show(report(figures(150, 100125, 5000)), report(figures(200, 100000, 5000)));
    EXPECT_EQ(f.note("kpi-sales"), QStringLiteral("0.1% up on the last 7 days"));
    EXPECT_EQ(f.h.property(QStringLiteral("kpi-sales-note"), "color").value<QColor>(), QColor(0x15803D));
    EXPECT_EQ(f.note("kpi-bills"), QStringLiteral("25.0% down"));
    EXPECT_EQ(f.note("kpi-net-profit"), QStringLiteral("same as before"));

    // A previous period without sales: no Sales note, the Bills change still shows.
    f.show(report(figures(150, 100000, 5000)), report(figures(100, 0, 0)));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("kpi-sales-note")));
    EXPECT_EQ(f.note("kpi-bills"), QStringLiteral("50.0% up"));
    // The earlier average is 0 as well, 0 paise over 100 bills, so there is nothing to take a
    // percentage of.
    EXPECT_FALSE(f.h.isShown(QStringLiteral("kpi-avg-note")));

    f.show(report(figures(150, 100000, 5000)), report(figures(150, 100000, 5000)));
    EXPECT_EQ(f.note("kpi-sales"), QStringLiteral("Same as the last 7 days"));

    // With profit from sales: six tiles, the margin before the change.
    ProfitFigures now = figures(10, 100000, 2000);
    // -4250 is -₹42.50 and rounds away from zero to -₹43. Its margin on 100000 is -4.25%, shown as
    // -4.3%. Against the earlier 5000 it fell by 9250, and 9250 / 5000 is 185.0% down. The stock
    // loss of 6250 is ₹62.50 and shows as ₹63.
    now.profitFromSales = -4250;
    now.stockLoss = 6250;
    ProfitFigures before = figures(10, 100000, 2000);
    before.profitFromSales = 5000;
    f.show(report(now), report(before));
    EXPECT_EQ(f.h.text(QStringLiteral("kpi-profit-sales")), QStringLiteral("-₹43"));
    EXPECT_EQ(f.note("kpi-profit-sales"), QStringLiteral("-4.3% of sales, 185.0% down"));
    EXPECT_EQ(f.h.text(QStringLiteral("kpi-stock-off")), QStringLiteral("₹63"));
    EXPECT_EQ(f.h.text(QStringLiteral("kpi-net-profit-label")), QStringLiteral("Net profit"));
    // The badge is looked up inside one tile, because several tiles can carry a child of the same
    // name.
    EXPECT_EQ(f.h.find(QStringLiteral("tile-kpi-sales"))->findChild<QObject*>(QStringLiteral("owner-only-badge")),
              nullptr);
    EXPECT_NE(f.h.find(QStringLiteral("tile-kpi-stock-off"))->findChild<QObject*>(QStringLiteral("owner-only-badge")),
              nullptr);
}

TEST(OverviewTab, APeriodWithoutBillsAndTheFooter) {
    Overview f;
    ASSERT_TRUE(f.load({1366, 768})) << f.h.errors().toStdString();
    f.show(report(figures(0, 0, 0)));
    // With no bills the average would divide by zero, so a dash stands in for it and no change is
    // given.
    EXPECT_EQ(f.h.text(QStringLiteral("kpi-avg")), QStringLiteral("–"));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("kpi-avg-note")));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("no-sales")));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("day-chart")));
    // Only the day is compared; the time after the comma is left open.
    EXPECT_TRUE(f.h.text(QStringLiteral("updated-note")).startsWith(QStringLiteral("Updated 1 Mar, ")));
    EXPECT_FALSE(f.h.text(QStringLiteral("updated-note")).contains(QStringLiteral("offline")));
}

TEST(OverviewTab, TheNarrowLayoutHasBannersAndTheDaysNewestFirst) {
    Overview f;
    // All three stocks lie under the alert level of 5000, and p1 at 0 is counted again as out of
    // stock, hence "3 items running low, 1 out of stock".
    f.addProduct(QStringLiteral("p1"), 0);
    f.addProduct(QStringLiteral("p2"), 2000);
    f.addProduct(QStringLiteral("p3"), 1000);
    ASSERT_TRUE(f.load({420, 800})) << f.h.errors().toStdString();
    ProfitFigures loss = figures(1, 50000, -1000);
    // A loss of 0 is set on purpose, as opposed to no loss figure at all: the day's line must
    // leave out the stock part in this case too.
    loss.stockLoss = 0;
    f.show(report(figures(3, 150000, 9000), {dayOf(QStringLiteral("2024-02-28"), figures(2, 100000, 10000)),
                                             dayOf(QStringLiteral("2024-02-29"), loss)}));
    OutlookBoard outlook;
    outlook.slowCount = 2;
    // 123450 paise is ₹1,234.50, which the banner rounds to ₹1,235.
    outlook.slowTiedUpAtCost = 123450;
    f.set("outlook", QVariant::fromValue(BoardSnapshot<OutlookBoard>{outlook}));
    EXPECT_EQ(f.h.text(QStringLiteral("alert-low")), QStringLiteral("3 items running low, 1 out of stock"));
    EXPECT_EQ(f.h.text(QStringLiteral("alert-slow")), QStringLiteral("₹1,235 tied up in 2 slow items"));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("day-bar-sales-2024-02-29")));
    // Day by day, newest first, with the one-bill wording and no stock part for a loss of 0;
    // the rows are made once the page is scrolled to them.
    f.scrollTo(QStringLiteral("day-by-day"));
    QQuickItem* first = nullptr;
    QQuickItem* second = nullptr;
    // The list makes its rows on the frame after the scroll.
    test::waitUntil([&] {
        first = f.h.item(QStringLiteral("profit-day-2024-02-29"));
        second = f.h.item(QStringLiteral("profit-day-2024-02-28"));
        return first && second;
    });
    ASSERT_TRUE(first && second);
    // One more frame lets the list place its new rows before their positions are compared.
    ASSERT_TRUE(f.h.waitFrame());
    // Scene y grows downwards, so the smaller value is the row nearer the top. The report lists 28
    // February first, which shows that the page reverses the order.
    EXPECT_LT(first->mapToScene({0, 0}).y(), second->mapToScene({0, 0}).y());
    EXPECT_EQ(f.h.text(QStringLiteral("profit-day-text-2024-02-29")), QStringLiteral("Thu, 29 Feb"));
    EXPECT_EQ(f.h.text(QStringLiteral("profit-day-line-2024-02-29")), QStringLiteral("1 bill · ₹500 sales"));
    // Day rows write a loss with the minus sign U+2212, while the tiles use a plain hyphen. The
    // two strings look alike but do not compare equal.
    EXPECT_EQ(f.h.text(QStringLiteral("profit-day-profit-2024-02-29")), QStringLiteral("\u2212₹10"));
    EXPECT_EQ(f.h.text(QStringLiteral("profit-day-line-2024-02-28")), QStringLiteral("2 bills · ₹1,000 sales"));
}

TEST(OverviewTab, ProfitDetailsShowTheMakeUpOfTheProfit) {
    Overview f;
    ASSERT_TRUE(f.load({1366, 900})) << f.h.errors().toStdString();
    // The details keep the paise that the tiles round off: -125050 shows as ₹1,250.50 with a minus
    // sign.
    ProfitFigures t = figures(12, 120000, -125050);
    t.cancellationReversal = 15000;
    t.profitFromSales = 30000;
    f.show(report(t));
    EXPECT_EQ(f.h.text(QStringLiteral("profit-total")), QStringLiteral("\u2212₹1,250.50"));
    // The stock loss was never set, yet its line reads ₹0, because having profit from sales is
    // what brings up the make-up lines.
    EXPECT_EQ(f.h.text(QStringLiteral("profit-stock-loss")), QStringLiteral("₹0"));
    EXPECT_EQ(f.h.text(QStringLiteral("profit-from-sales")), QStringLiteral("₹300"));
    EXPECT_EQ(f.h.text(QStringLiteral("profit-net-line")), QStringLiteral("\u2212₹1,250.50"));
    EXPECT_TRUE(f.h.text(QStringLiteral("profit-as-of")).startsWith(QStringLiteral("7 days, as of 1 Mar, ")));

    ProfitFigures plain = figures(12, 120000, 5000);
    // The reverse case: a stock loss is present but profit from sales is not, so neither line is
    // made.
    plain.stockLoss = 0;
    f.show(report(plain));
    EXPECT_EQ(f.h.find(QStringLiteral("profit-stock-loss")), nullptr);
    EXPECT_EQ(f.h.find(QStringLiteral("profit-from-sales")), nullptr);
}

// A year of days makes rows only where the page is scrolled to (a row or two to measure while
// the card is below the first screen): the page is as tall as all of them, and its end shows the oldest
// day, wide and narrow.
TEST(OverviewTab, AYearOfDaysMakesRowsOnlyWhereThePageIsScrolled) {
    std::vector<ProfitDayFigures> year;
    // Day 365 after 2 March 2023 is 1 March 2024, because 29 February lies between, so 366 entries
    // end on the range's last day. Bills run from 2 to 6, and sales rise by ₹1 a day.
    const QDate first(2023, 3, 2);
    for (int d = 0; d < 366; ++d)
        year.push_back(dayOf(first.addDays(d).toString(Qt::ISODate), figures(2 + d % 5, 100000 + d * 100, 20000)));
    for (const QSize size : {QSize{1366, 768}, QSize{420, 800}}) {
        SCOPED_TRACE(size.width());
        Overview f;
        ASSERT_TRUE(f.load(size)) << f.h.errors().toStdString();
        f.show(report(figures(1000, 40000000, 7000000), year));
        QQuickItem* rows = f.h.item(QStringLiteral("day-by-day-rows"));
        ASSERT_TRUE(rows);
        // Counts the items that exist under the list's content at the moment of the call, so it
        // has to be called again after each scroll.
        const auto made = [&] { return rows->property("contentItem").value<QQuickItem*>()->childItems().size(); };
        // Below the first screen the list makes only a row or two to measure.
        EXPECT_LE(made(), 2);
        f.scrollTo(QStringLiteral("day-by-day"));
        test::waitUntil([&] { return f.h.find(QStringLiteral("profit-day-2024-03-01")) != nullptr; });
        // The bound is loose because row heights and the rows kept outside the view vary, but it
        // is far below the 366 that would mean every row was made.
        EXPECT_LT(made(), 60);
        EXPECT_TRUE(f.h.find(QStringLiteral("profit-day-2024-03-01")));  // the newest, at the list's top
        EXPECT_FALSE(f.h.find(QStringLiteral("profit-day-2023-03-02")));
        QQuickItem* scroll = f.h.item(QStringLiteral("reports-scroll"));
        ASSERT_TRUE(scroll);
        // Scrolled to the end until the page stops growing as its rows are measured.
        for (int i = 0; i < 5; ++i) {
            scroll->setProperty("contentY", scroll->property("contentHeight").toDouble() - scroll->height());
            ASSERT_TRUE(f.h.waitFrame());
        }
        EXPECT_LT(made(), 60);
        QQuickItem* oldest = f.h.item(QStringLiteral("profit-day-2023-03-02"));
        ASSERT_TRUE(oldest);
        // The lower edge of the oldest row must fall inside the window. Below it, the page would
        // end too early to reach the last row; above it, empty space would follow the list.
        const double bottom = oldest->mapToScene({0, oldest->height()}).y();
        EXPECT_GT(bottom, 0);
        EXPECT_LE(bottom, size.height());
    }
}

}  // namespace
}  // namespace tavelko
