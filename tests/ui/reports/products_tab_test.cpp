/*
 * Shows the products tab over boards saved as JSON and checks its cards, its table model and the
 * footers of its slow-stock card. Each test makes its own ReportsScreenFixture, saves boards and
 * local products into it, then loads the tab through the small QML source in kTab. Boards are
 * normally saved before the load, but the last test replaces one while the tab is open and expects
 * the cards to follow. Checks that something is absent come after a wait for something that must
 * appear, or after a settling time, because content can arrive late.
 */
#include "ui/reports/reports_screen_fixture.h"

#include "support/model_checker.h"
#include "ui/reports/products_tab_model.h"

#include <QColor>
#include <QQuickItem>

namespace tavelko::test {
namespace {

const QByteArray kTab = R"(
import QtQuick
import Tavelko.App
PageHost {
    ProductsTab { anchors.fill: parent }
}
)";

// Thirty days counted with both ends: 29 in December and 1 in January. The same pair goes into the
// products board's JSON and into the call that saves it.
const QString kFrom = QStringLiteral("2025-12-03");
const QString kTo = QStringLiteral("2026-01-01");

// Amounts and quantities are decimal strings, as the board carries them. The margin is passed in,
// not worked out from profit and revenue, so a row may pair a loss with a positive margin and
// thereby show which figure the table reads.
Json product(int n, const char* qty, const char* profit, std::optional<const char*> margin, const char* stock,
             std::optional<const char*> days = std::nullopt, bool active = true) {
    Json p{{"shopProductId", QStringLiteral("p%1").arg(n).toStdString()},
           {"productName", QStringLiteral("Item %1").arg(n).toStdString()},
           {"shopItemCode", n},
           {"unitType", "PCS"},
           {"isActive", active},
           {"quantity", qty},
           {"revenue", "100.00"},
           {"profit", profit},
           {"stock", stock}};
    // A missing margin or days figure leaves its key out altogether, instead of writing null.
    if (margin) p["margin"] = *margin;
    if (days) p["daysLeft"] = *days;
    return p;
}

// Only the first item has a last sale; the others carry an explicit null there. Codes start at 101
// and ids with "s", which keeps them apart from those of product.
Json slowItem(int n) {
    return Json{{"shopProductId", QStringLiteral("s%1").arg(n).toStdString()},
                {"productName", QStringLiteral("Slow %1").arg(n).toStdString()},
                {"shopItemCode", 100 + n},
                {"unitType", "KG"},
                {"stock", "2.500"},
                {"lastSoldDaysAgo", n == 1 ? Json(1) : Json(nullptr)},
                {"tiedUpAtCost", "40.00"}};
}

// Holds no state: the helpers are static and work on the screen fixture that each test passes in.
class ProductsTab_ : public ::testing::Test {
protected:
    static bool load(ReportsScreenFixture& f, QSize size) {
        const bool ok = f.h.loadSource(kTab, size);
        // The view's errors are recorded here, so callers need only stop on false.
        if (!ok) ADD_FAILURE() << f.h.errors().toStdString();
        return ok;
    }
    static void saveProducts(ReportsScreenFixture& f, Json board) {
        f.saveBoard(ReportsBoard::products, board, kFrom, kTo);
    }
};

TEST_F(ProductsTab_, WithoutBoardsEveryCardSaysItIsNotLoaded) {
    ReportsScreenFixture f;
    ASSERT_TRUE(load(f, {420, 800}));
    ASSERT_TRUE(f.waitShown(QStringLiteral("products-card")));
    // Time for late content to arrive; without it the absence checks below could pass merely
    // because nothing had been drawn yet.
    f.h.settle(200);
    // An unknown stock value is an en dash and not ₹0, which would be a real figure.
    EXPECT_EQ(f.h.text(QStringLiteral("stock-value")), QString(QChar(0x2013)));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("discounts-given")));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("sells-a-lot")));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("no-sales-table")));
    // "No slow stock" is a statement about a board that was read, so it must not show when there
    // is none.
    EXPECT_FALSE(f.h.isShown(QStringLiteral("no-slow")));
}

TEST_F(ProductsTab_, ABoardWithoutSalesShowsTheNoSalesCardAndNoDiscountsOrSellsALot) {
    ReportsScreenFixture f;
    Json board = ReportsScreenFixture::products(kFrom, kTo, 0);
    // The discount is deliberately not zero: without sales the discount cards stay hidden even so,
    // as there are no sales to take a percentage of.
    board["discount"] = "5.00";
    board["netSales"] = "0.00";
    board["profitBeforeDiscounts"] = "0.00";
    board["profitAfterDiscounts"] = "0.00";
    saveProducts(f, board);
    ASSERT_TRUE(load(f, {1280, 800}));
    ASSERT_TRUE(f.waitShown(QStringLiteral("no-sales-table")));
    EXPECT_EQ(f.h.text(QStringLiteral("no-sales-table")), "No sales in this period");
    EXPECT_FALSE(f.h.isShown(QStringLiteral("discounts-given")));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("sells-a-lot")));
}

TEST_F(ProductsTab_, TheTableReadsEachProductWithItsBadgeMarginAndTheShowingLine) {
    ReportsScreenFixture f;
    // This device's stock of p3 differs from the board's; p2 is out on the board.
    f.addProduct(1, QStringLiteral("Item 1"), 5000);
    f.addProduct(2, QStringLiteral("Item 2"), 0);
    f.addProduct(3, QStringLiteral("Item 3"), 4000);
    // Each row covers one badge rule. p1 has 3.0 days left and equal stocks, so it is "soon". p2
    // has 12.0 days but a board stock of 0, so it is "out". p3 also has 3.0 days, but 4 here
    // against 5 on the board leaves it without a badge. p4 has 2.0 days and is turned off, so it
    // gets none either.
    Json items = Json::array({product(1, "1200000.000", "-20.00", "4.9", "5.000", "3.0"),
                              product(2, "1.500", "30.00", "5.0", "0.000", "12.0"),
                              product(3, "2.000", "10.00", std::nullopt, "5.000", "3.0"),
                              product(4, "3.000", "10.00", "20.0", "1.000", "2.0", false)});
    // The total of 250 is the board's own count and need not match the four rows listed; the
    // showing line uses both numbers.
    Json board = ReportsScreenFixture::products(kFrom, kTo, 250, items);
    // 25 of 1000 is 2.5% of sales. Profit after discounts is given as -50 although 100 - 25 is 75,
    // so the card must print the board's figure and not its own subtraction.
    board["discount"] = "25.00";
    board["netSales"] = "1000.00";
    board["profitBeforeDiscounts"] = "100.00";
    board["profitAfterDiscounts"] = "-50.00";
    saveProducts(f, board);
    ASSERT_TRUE(load(f, {1280, 800}));
    ASSERT_TRUE(f.waitShown(QStringLiteral("product-row-p1")));
    EXPECT_EQ(f.h.text(QStringLiteral("products-showing")), "Showing the top 4 of 250");
    EXPECT_EQ(f.h.text(QStringLiteral("discounts-given")), QString::fromUtf8("₹25"));
    EXPECT_EQ(f.h.text(QStringLiteral("profit-after-discounts")), QString::fromUtf8("-₹50"));
    EXPECT_EQ(f.h.text(QStringLiteral("discounts-given-note")), "2.5% of sales");
    EXPECT_EQ(f.h.text(QStringLiteral("profit-after-discounts-note")), QString::fromUtf8("₹100 \u2212 ₹25"));
    // The rows as the table shows them: label, qty, profit, margin, its colour, the badge.
    auto* tab = qobject_cast<ProductsTabModel*>(
        f.h.find(QStringLiteral("reports-scroll"))->property("model").value<QObject*>());
    ASSERT_NE(tab, nullptr);
    auto* rows = qobject_cast<QAbstractItemModel*>(tab->rows());
    ModelChecker check(rows);
    ASSERT_EQ(rows->rowCount(), 4);
    // Roles are found by name, the way QML reads them. A name that does not exist yields role 0,
    // the display role, so a misspelt one fails by its text and not by a missing key. Booleans
    // become "true" and "false".
    auto cell = [&](int r, const char* role) {
        return rows->data(rows->index(r, 0), rows->roleNames().key(role)).toString();
    };
    // Quantities use Indian digit grouping and drop trailing zeros: 1200000.000 reads 12,00,000
    // and 1.500 reads 1.5. The amber margin starts below 5: 4.9 has it, 5.0 does not. A missing
    // margin is a dash and never amber.
    const QStringList want[] = {
        {"Item 1", "12,00,000", QString::fromUtf8("-₹20"), "4.9%", "true", "soon"},
        {"Item 2", "1.5", QString::fromUtf8("₹30"), "5.0%", "false", "out"},
        {"Item 3", "2", QString::fromUtf8("₹10"), QString(QChar(0x2013)), "false", "none"},
        {"Item 4 (turned off)", "3", QString::fromUtf8("₹10"), "20.0%", "false", "none"},
    };
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ((QStringList{cell(r, "label"), cell(r, "qty"), cell(r, "profit"), cell(r, "margin"),
                               cell(r, "marginAmber"), cell(r, "badgeLook")}),
                  want[r]);
    }
    EXPECT_TRUE(f.h.isShown(QStringLiteral("days-left-soon")));  // p1: 3.0 days, stocks agree
    EXPECT_TRUE(f.h.isShown(QStringLiteral("days-left-out")));   // p2: board stock 0
    EXPECT_TRUE(f.h.isShown(QStringLiteral("sells-p1")));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("sells-p2")));
}

TEST_F(ProductsTab_, TheSlowCardListsTenOfManyAndSaysSoAndNoSlowStockHasItsFooter) {
    ReportsScreenFixture f;
    Json slow = Json::array();
    // Twelve rows are sent while the board states 25 slow items. The card lists ten, and its
    // sentence takes 25 from the board, not the length of the list.
    for (int i = 1; i <= 12; ++i) slow.push_back(slowItem(i));
    f.saveBoard(ReportsBoard::outlook, ReportsScreenFixture::outlook(Json::array(), 25, "480.00", slow, "9000.00"));
    ASSERT_TRUE(load(f, {1280, 800}));
    ASSERT_TRUE(f.waitShown(QStringLiteral("slow-s1")));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("slow-s10")));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("slow-s11")));
    EXPECT_EQ(f.h.text(QStringLiteral("slow-tied-up")),
              QString::fromUtf8("₹480 tied up in all 25 slow items. Stock value ₹9,000 at cost"));
    // Saved while the tab is open and without loading it again, so this also shows that the page
    // follows a changed board.
    f.saveBoard(ReportsBoard::outlook,
                ReportsScreenFixture::outlook(Json::array(), 0, "0.00", Json::array(), "9000.00"));
    ASSERT_TRUE(f.waitShown(QStringLiteral("no-slow")));
    EXPECT_EQ(f.h.text(QStringLiteral("slow-tied-up")), QString::fromUtf8("Stock value at cost: ₹9,000"));
    // In the narrow layout the footer goes, and the same ₹9,000 is read from the stock value item
    // instead.
    f.h.resize(420, 800);
    f.h.settle(200);
    EXPECT_FALSE(f.h.isShown(QStringLiteral("slow-tied-up")));
    EXPECT_EQ(f.h.text(QStringLiteral("stock-value")), QString::fromUtf8("₹9,000"));
}

}  // namespace
}  // namespace tavelko::test
