/*
 * Fills the reports overview with a made-up month and checks that its texts fit in a wide and a
 * narrow window, in English, Hindi and Kannada. Month computes the figures by formula, so they are
 * the same on each run, and is built once for all rounds. Look prepares a fresh fixture per round
 * with a fixed clock, an active shop and a few products. Each round sets the language, loads the
 * tab, hands it the snapshots, then checks and pictures the top and the scrolled end.
 */
#include "l10n/app_localizations.h"
#include "support/coro_runner.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "support/ui_fixture.h"
#include "ui/reports/report_records.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

// A month of a small shop's figures, as the demo's month of sales fills the caches.
struct Month {
    ReportRange range{ReportRangeKey::last30Days, QStringLiteral("Last 30 days"), QStringLiteral("2024-02-01"),
                      QStringLiteral("2024-03-01")};
    ProfitSnapshot profit;
    ProfitSnapshot previous;
    BoardSnapshot<HoursBoard> hours;
    BoardSnapshot<OutlookBoard> outlook;
    BoardSnapshot<ProductsBoard> products;

    Month() {
        ProfitReportData r{range.from, range.to, {}, {}};
        // Thirty days from 1 February 2024 end on 1 March, as February has 29 days that year; this
        // matches the range's last date and the bar looked up in the test.
        for (int d = 0; d < 30; ++d) {
            ProfitDayFigures day;
            day.date = formatLocalDate(addDays(*parseLocalDate(range.from), d));
            day.billCount = 20 + (d * 7) % 13;
            // The remainder runs from 0 to 10, so a day's sales lie between 450000 and 1060000 and
            // the bars differ in height.
            day.netSales = 450000 + ((d * 37) % 11) * 61000;
            // Days 4, 13 and 22 lose a third of sales from a sixth, which leaves a loss. Day 4
            // sells 755000 and ends at 125833 - 251666 = -125833.
            day.profit = day.netSales / 6 - (d % 9 == 4 ? day.netSales / 3 : 0);
            if (d % 8 == 3) day.stockLoss = 12500;
            r.totals.billCount += day.billCount;
            r.totals.netSales += day.netSales;
            r.totals.profit += day.profit;
            r.days.push_back(day);
        }
        r.totals.cancelledCount = 3;
        // These parts add up to the total: bill profit plus 15000 plus 5000 is the profit, and
        // profit from sales less the 37500 stock loss is the same profit. Change one and the
        // others must follow.
        r.totals.billProfit = r.totals.profit - 20000;
        r.totals.cancellationReversal = 15000;
        r.totals.reconciliationAdjustment = 5000;
        r.totals.profitFromSales = r.totals.profit + 37500;
        r.totals.stockLoss = 37500;
        profit = {r, 1709290800000};
        // Copied only after the totals are complete. The earlier period then has lower sales, more
        // bills, a higher profit and an equal profit from sales, so the comparison meets a rise,
        // falls and no change.
        ProfitReportData before = r;
        before.totals.netSales = r.totals.netSales * 9 / 10;
        before.totals.billCount = r.totals.billCount + 40;
        before.totals.profit = r.totals.profit * 11 / 10;
        before.totals.profitFromSales = *r.totals.profitFromSales;
        previous = {before, 1};

        HoursBoard h;
        h.billCount = r.totals.billCount;
        // Seven days of 24 hours, sized here because the loops below write by index. Hours 8 to 21
        // get figures, with 6 more from 18 on: day 0 at 18 is 54 % 11 + 6 = 16.
        h.hours.assign(7, std::vector<qint64>(24, 0));
        for (int day = 0; day < 7; ++day)
            for (int hour = 8; hour < 22; ++hour) h.hours[day][hour] = (hour * 3 + day * 5) % 11 + (hour >= 18 ? 6 : 0);
        // A lone late figure, with the hour before it empty on every day.
        h.hours[6][23] = 4;
        h.cashPaise = r.totals.netSales * 58 / 100;
        // Taken as the remainder, so cash and UPI add up to net sales exactly even when the 58% is
        // rounded down.
        h.upiPaise = r.totals.netSales - h.cashPaise;
        hours = {h};

        OutlookBoard o;
        const char* names[] = {"Toor dal 1 kg", "Sunflower oil 1 L", "Basmati rice 5 kg",
                               "Sugar 1 kg",    "Tea powder 250 g",  "Atta 10 kg"};
        // The ids p0 to p2 match the products that Look stores; p3 to p5 have no row in the
        // database.
        for (int i = 0; i < 6; ++i)
            o.running.push_back({QStringLiteral("p%1").arg(i), QString::fromLatin1(names[i]), 3000 + i * 1500,
                                 1200 + i * 250, QStringLiteral("%1.%2").arg(i * 2).arg(i)});
        o.slowCount = 4;
        o.slowTiedUpAtCost = 845000;
        outlook = {o};

        ProductsBoard p;
        p.total = 48;
        // Quantity, revenue and profit all fall as i grows, so one order suits the three lists.
        // The last entry stays above zero: its profit is (14000 - 13000) * 10 = 10000.
        for (int i = 0; i < 6; ++i) {
            BoardProduct b;
            b.shopProductId = QStringLiteral("q%1").arg(i);
            b.productName = QString::fromLatin1(names[5 - i]);
            b.unitType = i % 2 ? QStringLiteral("KG") : QStringLiteral("PCS");
            b.quantity = (60 - i * 8) * 1000;
            b.revenue = (90000 - i * 11000) * 10;
            b.profit = (14000 - i * 2600) * 10;
            b.margin = QStringLiteral("%1.%2").arg(15 - i * 3).arg(i);
            p.top[ProductMeasure::profit].push_back(b);
            p.top[ProductMeasure::revenue].push_back(b);
            p.top[ProductMeasure::quantity].push_back(b);
        }
        products = {p};
    }
};

class Look : public test::UiFixture {
public:
    Look() {
        useFakeClock();
        // The same number as in Month's profit snapshot, so the clock and the figures agree;
        // change both together.
        clock.set(1709290800000);
        setActiveShop();
        // Stock runs from none to 2000, and the digit in the id gives the item code: p0 becomes 1.
        for (const auto& [id, stock] : {std::pair{"p0", 0}, {"p1", 1500}, {"p2", 2000}}) {
            auto c = db::ShopProductsCompanion::insert(
                QString::fromLatin1(id), test::kUiShop, QString::fromLatin1(id).mid(1).toLongLong() + 1,
                QString::fromLatin1(id), QStringLiteral("staples"), QStringLiteral("PCS"), 1000, 5000, 100);
            c.isActive = true;
            c.totalAvailableMilli = stock;
            insertProduct(c);
        }
    }
    // Runs before the base class is destroyed, so the views are closed while the fixture they use
    // is still whole.
    ~Look() { closeViews(); }
};

// The overview of a month in both layouts and every language: every text whole and inside
// the window, and a picture of each.
TEST(OverviewLook, AMonthOfSalesFitsWideAndNarrowInEveryLanguage) {
    const Month month;
    struct Layout {
        const char* name;
        QSize size;
    };
    for (const Layout layout : {Layout{"wide", {1366, 768}}, Layout{"narrow", {420, 800}}}) {
        for (const auto& [code, language] :
             {std::pair{"en", AppLanguage::En}, {"hi", AppLanguage::Hi}, {"kn", AppLanguage::Kn}}) {
            SCOPED_TRACE(std::string(layout.name) + " " + code);
            // A new fixture for each of the six rounds, so no language, scroll position or view
            // carries over.
            Look d;
            // Chosen before the view loads, so its texts are first laid out in this language.
            test::runTask(d.h.language().choose(language));
            ASSERT_TRUE(d.h.loadView(QStringLiteral("src/ui/reports/OverviewTab.qml"), {}, layout.size))
                << d.h.errors().toStdString();
            QQuickItem* root = d.h.root();
            root->setProperty("range", QVariant::fromValue(month.range));
            root->setProperty("previous", QVariant::fromValue(month.previous));
            root->setProperty("hours", QVariant::fromValue(month.hours));
            root->setProperty("outlook", QVariant::fromValue(month.outlook));
            root->setProperty("products", QVariant::fromValue(month.products));
            root->setProperty("profit", QVariant::fromValue(month.profit));
            // Raised last, so the tab never sees it true before the profit snapshot is in place.
            root->setProperty("profitRead", true);
            d.h.settle(100);
            ASSERT_TRUE(d.h.waitForLayout());
            EXPECT_TRUE(d.h.isShown(QStringLiteral("kpi-profit-sales")));
            EXPECT_TRUE(d.h.isShown(QStringLiteral("day-bar-sales-2024-03-01")));
            test::expectTextsFit(root, layout.size.width(), layout.name);
            EXPECT_TRUE(d.keepScreen(QStringLiteral("reports_overview_month-%1-%2")
                                         .arg(QString::fromLatin1(layout.name), QString::fromLatin1(code))));
            // The lower cards, scrolled to the end.
            QQuickItem* scroll = d.h.item(QStringLiteral("reports-scroll"));
            ASSERT_TRUE(scroll);
            // The furthest scroll position is the content's height less the visible height. It is
            // read after layout has settled, since an earlier height could stop short of the last
            // card.
            scroll->setProperty("contentY", scroll->property("contentHeight").toDouble() - scroll->height());
            ASSERT_TRUE(d.h.waitFrame());
            test::expectTextsFit(root, layout.size.width(), layout.name);
            EXPECT_TRUE(d.keepScreen(QStringLiteral("reports_overview_month-%1-%2-end")
                                         .arg(QString::fromLatin1(layout.name), QString::fromLatin1(code))));
        }
    }
}

}  // namespace
}  // namespace tavelko
