/*
 * Puts four report cards into one small QML page and checks what they show for missing,
 * unreadable, empty and filled boards. A test loads the page through Cards, then hands boards over
 * with set, which stores them in root properties that the cards are bound to. Cash and busy hours
 * share one hours board, so a single change reaches both cards. The running-out card also compares
 * its board with the products in the local database, which are inserted before loading.
 */
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"
#include "ui/reports/report_records.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

// The four data cards over boards the test hands them, as the overview hosts them.
class Cards : public test::UiFixture {
public:
    Cards() { setActiveShop(); }
    // The views are closed before the base fixture is torn down, as they still use it.
    ~Cards() { closeViews(); }

    bool load(QSize size) {
        // Each card sits in the Column, so parent.parent is the root that holds the boards. The
        // seeAll counter on the root makes the card's signal visible to the test.
        return h.loadSource(R"(
import QtQuick
import Tavelko.App
Item {
    property var hours
    property var outlook
    property var products
    property int seeAll: 0
    Column {
        x: 16; width: parent.width - 32; spacing: 12
        CashUpiCard { width: parent.width; snapshot: parent.parent.hours }
        BusyHoursCard { width: parent.width; snapshot: parent.parent.hours }
        RunningOutCard { width: parent.width; snapshot: parent.parent.outlook; onSeeAll: parent.parent.seeAll++ }
        TopProductsCard { width: parent.width; snapshot: parent.parent.products }
    }
})",
                            size);
    }
    template <class B>
    void set(const char* name, std::optional<B> board, bool cached = true) {
        h.root()->setProperty(name, cached ? QVariant::fromValue(BoardSnapshot<B>{std::move(board)}) : QVariant());
        ASSERT_TRUE(h.waitForLayout());
    }
    // Stock and alert are both in thousandths of a unit, so 5000 against 6000 means 5 pieces with
    // an alert at 6.
    void addProduct(const QString& id, qint64 stock, qint64 alert) {
        auto c = db::ShopProductsCompanion::insert(id, test::kUiShop, id.mid(1).toLongLong(), id,
                                                   QStringLiteral("staples"), QStringLiteral("PCS"), 1000, alert, 100);
        c.isActive = true;
        c.totalAvailableMilli = stock;
        insertProduct(c);
    }
};

// The grid is the same whatever the bill count; its entries add up to 10 + 1 + 3 + 2 = 16, the
// count used for the filled case. Monday from 6 to 8 pm holds 11, Wednesday at 10 am holds 3, and
// Sunday at 11 pm lies outside the blocks of the heat grid.
HoursBoard hoursBoard(qint64 bills, qint64 cash, qint64 upi) {
    HoursBoard b;
    b.billCount = bills;
    b.hours.assign(7, std::vector<qint64>(24, 0));
    b.hours[0][18] = 10;
    b.hours[0][19] = 1;
    b.hours[2][10] = 3;
    b.hours[6][23] = 2;
    b.cashPaise = cash;
    b.upiPaise = upi;
    return b;
}

TEST(ReportDataCards, HoursCardsShowNotLoadedNothingOrTheirCharts) {
    Cards f;
    ASSERT_TRUE(f.load({1366, 900})) << f.h.errors().toStdString();
    f.set<HoursBoard>("hours", std::nullopt, false);
    EXPECT_TRUE(f.h.isShown(QStringLiteral("cash-upi")));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("not-loaded")));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("cash-upi-total")));
    f.set<HoursBoard>("hours", std::nullopt);  // cached but unreadable
    EXPECT_TRUE(f.h.isShown(QStringLiteral("not-loaded")));

    // A board without bills hides both cards, even though its grid still has entries: the bill
    // count decides, not the cells.
    f.set("hours", std::optional(hoursBoard(0, 0, 0)));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("cash-upi")));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("busy-hours")));

    f.set("hours", std::optional(hoursBoard(16, 60000, 40000)));
    EXPECT_EQ(f.h.text(QStringLiteral("cash-upi-total")), QStringLiteral("₹1,000"));
    EXPECT_EQ(f.h.property(QStringLiteral("cash-upi-upi-words"), "label").toString(), QStringLiteral("UPI ₹400, 40%"));
    EXPECT_EQ(f.h.property(QStringLiteral("cash-upi-cash-words"), "label").toString(),
              QStringLiteral("Cash ₹600, 60%"));
    // The widths are compared as a ratio, 400 to 600, so the check does not depend on the card's
    // width.
    const double upi = f.h.item(QStringLiteral("cash-upi-upi"))->width();
    const double cash = f.h.item(QStringLiteral("cash-upi-cash"))->width();
    EXPECT_NEAR(upi / cash, 400.0 / 600.0, 0.01);
    // Wide: the heat grid, darkest at Monday 6-8 pm (11 bills), and the other hours.
    EXPECT_TRUE(f.h.isShown(QStringLiteral("hour-cell-0-6")));
    // Levels are fifths of the busiest block, rounded up. Monday's 11 of 11 gives 5, and
    // Wednesday's 3 of 11 is 1.36 fifths and gives 2.
    EXPECT_EQ(f.h.property(QStringLiteral("hour-cell-0-6"), "level").toInt(), 5);
    EXPECT_EQ(f.h.property(QStringLiteral("hour-cell-2-2"), "level").toInt(), 2);
    EXPECT_EQ(f.h.property(QStringLiteral("hour-cell-1-0"), "level").toInt(), 0);
    EXPECT_EQ(f.h.text(QStringLiteral("hours-other")), QStringLiteral("Other hours: 2 bills"));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("hour-row-0")));
    // The sentence names the working days as a group although the peak comes from Monday alone.
    // Its quiet window may start at an odd hour, so it is not tied to the blocks of the grid.
    EXPECT_EQ(f.h.text(QStringLiteral("busy-times")),
              QStringLiteral("Peak Monday to Friday, 6 to 8 pm. Quiet 11 am to 1 pm, a good time to restock."));
    EXPECT_EQ(f.h.text(QStringLiteral("busy-hours-note")), QStringLiteral("bills per hour, darker = busier"));

    // The boards stay as they are; only the width changes, which swaps the grid for a single row
    // and shortens the words.
    f.h.resize(420, 900);
    ASSERT_TRUE(f.h.waitForLayout());
    EXPECT_EQ(f.h.property(QStringLiteral("cash-upi-upi-words"), "label").toString(), QStringLiteral("UPI 40%"));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("hour-cell-0-6")));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("hour-row-11")));
    // The row starts at 7 am, so cell 11 is hour 18.
    EXPECT_EQ(f.h.property(QStringLiteral("hour-row-11"), "level").toInt(), 5);  // 6 pm
    EXPECT_EQ(f.h.text(QStringLiteral("hour-row-tick-3")), QStringLiteral("10 pm"));
    EXPECT_EQ(f.h.text(QStringLiteral("busy-hours-note")), QStringLiteral("darker = busier"));
}

TEST(ReportDataCards, RunningOutListsFiveAndTrustsOnlyAMatchingStock) {
    Cards f;
    f.addProduct(QStringLiteral("p1"), 5000, 6000);  // the board's stock: a figure to trust
    f.addProduct(QStringLiteral("p2"), 4000, 6000);  // sold since: no figure
    ASSERT_TRUE(f.load({1366, 1400})) << f.h.errors().toStdString();
    OutlookBoard board;
    // Eight rows with equal figures, so a difference between their badges can come only from the
    // local stock. The card lists the first five.
    for (int i = 1; i <= 8; ++i)
        board.running.push_back(
            {QStringLiteral("p%1").arg(i), QStringLiteral("Item %1").arg(i), 5000, 1500, QStringLiteral("3.0")});
    f.set("outlook", std::optional(board));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("running-card")));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("running-p5")));
    EXPECT_EQ(f.h.find(QStringLiteral("running-p6")), nullptr);
    EXPECT_EQ(f.h.text(QStringLiteral("running-line-p1")), QStringLiteral("5 left, about 1.5 a day"));
    // Searches inside one row, since several rows can hold a badge of the same name.
    const auto look = [&](const char* id) {
        return f.h.item(QStringLiteral("running-") + QString::fromLatin1(id))
            ->findChild<QObject*>(QStringLiteral("days-left-soon"));
    };
    EXPECT_NE(look("p1"), nullptr);
    EXPECT_EQ(look("p2"), nullptr);  // local stock 4 against the board's 5
    EXPECT_NE(look("p3"), nullptr);  // not on this device: the board's figure stands
    // Both products are under their alert: the link to the stock alerts.
    EXPECT_EQ(f.h.text(QStringLiteral("running-see-all")), QStringLiteral("See all 2 in Stock alerts"));
    ASSERT_TRUE(f.h.click(QStringLiteral("running-see-all")));
    EXPECT_EQ(f.h.root()->property("seeAll").toInt(), 1);

    // A board that was read but lists nothing gets its own message, unlike a missing board.
    f.set("outlook", std::optional(OutlookBoard{}));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("no-running")));
}

// The margin is ready-made text and may be absent; the card shows it as given and does not work it
// out from profit and revenue.
BoardProduct product(const QString& id, qint64 qty, qint64 revenue, qint64 profit, std::optional<QString> margin) {
    BoardProduct p;
    p.shopProductId = id;
    p.productName = QStringLiteral("Product ") + id;
    p.unitType = QStringLiteral("KG");
    p.quantity = qty;
    p.revenue = revenue;
    p.profit = profit;
    p.margin = std::move(margin);
    return p;
}

TEST(ReportDataCards, TopProductsRankByTheChosenMeasureWithBarsAgainstTheLeader) {
    Cards f;
    ASSERT_TRUE(f.load({1366, 1600})) << f.h.errors().toStdString();
    f.set<ProductsBoard>("products", std::nullopt, false);
    ProductsBoard board;
    board.total = 0;
    // Every measure has its own list, here all empty to go with the total of 0.
    board.top = {{ProductMeasure::quantity, {}}, {ProductMeasure::revenue, {}}, {ProductMeasure::profit, {}}};
    f.set("products", std::optional(board));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("no-sales")));

    board.total = 42;
    // The order in each list is the board's ranking. For profit a leads with 40000, so b's bar is
    // 10000 / 40000, a quarter of the track, although b sold by far the larger quantity.
    board.top[ProductMeasure::profit] = {product(QStringLiteral("a"), 2500, 100000, 40000, QStringLiteral("40.0")),
                                         product(QStringLiteral("b"), 1000000, 50000, 10000, QStringLiteral("4.9")),
                                         product(QStringLiteral("c"), 500, 1000, -2000, std::nullopt)};
    // Holds a product that the profit list lacks, so switching the measure must replace the rows
    // and not just reorder them.
    board.top[ProductMeasure::quantity] = {product(QStringLiteral("z"), 0, 0, 0, std::nullopt)};
    f.set("products", std::optional(board));
    EXPECT_EQ(f.h.text(QStringLiteral("top-value-a")), QStringLiteral("₹400"));
    EXPECT_EQ(f.h.text(QStringLiteral("top-value-c")), QStringLiteral("-₹20"));
    EXPECT_EQ(f.h.property(QStringLiteral("top-value-c"), "color").value<QColor>(), QColor(0xB91C1C));
    EXPECT_EQ(f.h.text(QStringLiteral("top-margin-b")), QStringLiteral("4.9%"));
    // A margin of 4.9 is drawn in amber, while the loss of c above is red.
    EXPECT_EQ(f.h.property(QStringLiteral("top-margin-b"), "color").value<QColor>(), QColor(0xB45309));
    const double track = f.h.item(QStringLiteral("top-bar-a"))->width();
    // The leader fills its whole track, and half a pixel is allowed for rounding.
    EXPECT_NEAR(f.h.item(QStringLiteral("top-bar-fill-a"))->width(), track, 0.5);
    EXPECT_NEAR(f.h.item(QStringLiteral("top-bar-fill-b"))->width(), track / 4, 0.5);
    EXPECT_FALSE(f.h.isShown(QStringLiteral("top-bar-fill-c")));  // a loss keeps its row, its bar empty
    EXPECT_EQ(f.h.text(QStringLiteral("all-products")), QStringLiteral("All 42"));

    // By quantity: a leader of 0 leaves every bar empty, and the value is the quantity.
    ASSERT_TRUE(f.h.click(QStringLiteral("top-measure-quantity")));
    ASSERT_TRUE(f.h.waitForLayout());
    // a is not in the quantity list, so its row must be gone after the switch.
    EXPECT_EQ(f.h.find(QStringLiteral("top-row-a")), nullptr);
    EXPECT_EQ(f.h.text(QStringLiteral("top-value-z")), QStringLiteral("0 kg"));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("top-bar-fill-z")));
}

}  // namespace
}  // namespace tavelko
