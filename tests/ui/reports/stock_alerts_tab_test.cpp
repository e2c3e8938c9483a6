/*
 * Checks the stock alerts page of the reports screen by loading it in a QML harness over a fixture
 * database and reading back texts, colours, widths and visibility by object name. A test first
 * adds products and, where it needs one, an outlook board, then loads the page and waits for the
 * low count, since that value may arrive after loading. The cases differ in window width, device
 * role and the outlook in the cache, which together decide the tiles and columns shown.
 */
#include "ui/reports/reports_screen_fixture.h"

#include "support/texts_fit.h"

#include <QColor>
#include <QQuickItem>

namespace tavelko::test {
namespace {

const QByteArray kTab = R"(
import QtQuick
import Tavelko.App
PageHost {
    StockAlertsTab { anchors.fill: parent }
}
)";

// The days left are given, not worked out from the other fields: stock 2.000 at 1.000 a day would
// last 2 days, yet the tests pass 3.0 and expect "3 days", so the page has to show the outlook's
// own figure.
Json runningItem(const char* id, const char* stock, const char* days) {
    return Json{{"shopProductId", id}, {"productName", "x"}, {"shopItemCode", 1}, {"unitType", "PCS"},
                {"stock", stock},      {"perDay", "1.000"},  {"daysLeft", days}};
}

class StockAlerts : public ::testing::Test {
protected:
    static QColor color(ReportsScreenFixture& f, const char* key) {
        return f.h.property(QString::fromLatin1(key), "color").value<QColor>();
    }
    static qreal width(ReportsScreenFixture& f, const char* key) { return f.h.item(QString::fromLatin1(key))->width(); }
    // Whether an item with this key is shown somewhere inside `root`.
    static bool shownIn(QQuickItem* root, const QString& key) {
        // isVisible is false as soon as one ancestor is hidden, so a hidden branch is dropped
        // without looking at its children.
        if (!root || !root->isVisible()) return false;
        // A match without area counts as not shown; the search then goes on among its siblings,
        // not below it.
        if (root->objectName() == key) return root->width() > 0 && root->height() > 0;
        for (QQuickItem* child : root->childItems())
            if (shownIn(child, key)) return true;
        return false;
    }
    // Three low products, one at 0 and one at -0.5, and one that is not low.
    static void stock(ReportsScreenFixture& f) {
        // The last argument is in thousandths: -500 is the -0.5 above, 2000 is 2 and 50000 is 50.
        // Product 3 is the p3 of the outlook items and row keys.
        f.addProduct(1, QStringLiteral("Atta"), 0);
        f.addProduct(2, QStringLiteral("Ghee"), -500);
        f.addProduct(3, QStringLiteral("Jeera"), 2000);
        f.addProduct(4, QStringLiteral("Plenty"), 50000);
    }
};

TEST_F(StockAlerts, TheLowTileCountsTheLowItemsAndThoseOutInDarkRed) {
    ReportsScreenFixture f;
    stock(f);
    ASSERT_TRUE(f.h.loadSource(kTab, {1280, 800})) << f.h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return f.h.text(QStringLiteral("stock-low-value")) == "3 items"; }, 5000));
    // Out of stock means zero or less: 0 and -500 count, while Jeera with 2 left is low but not
    // out.
    EXPECT_EQ(f.h.text(QStringLiteral("stock-low-note")), "2 are out of stock");
    const QColor darkRed = color(f, "stock-low-value");
    // The comparison is strict, so black or an invalid colour fails it with 0 > 0.
    EXPECT_GT(darkRed.red(), 2 * darkRed.green());
    EXPECT_EQ(color(f, "stock-low-note"), darkRed);
    // On the owner's wide layout the low tile takes a third, its empty neighbours the rest.
    EXPECT_FALSE(f.h.isShown(QStringLiteral("stock-slow-tile")));
    // 64 comes off for a single tile as well, as the cashier's test shows, but 24 just with three
    // columns. A scroll area 1280 wide would give (1280 - 88) / 3 = 397.3; the tolerance of 1
    // takes up rounding.
    EXPECT_NEAR(width(f, "stock-low-tile"), (width(f, "stock-alerts-scroll") - 64 - 24) / 3, 1);
    EXPECT_TRUE(f.waitShown(QStringLiteral("owner-device-note")));
    EXPECT_EQ(f.h.text(QStringLiteral("stock-low-card-note")),
              "items at or under their alert level, works offline, click a row to open the product");
}

TEST_F(StockAlerts, NoLowItemsReadZeroItemsInTheOrdinaryColours) {
    ReportsScreenFixture f;
    f.addProduct(4, QStringLiteral("Plenty"), 50000);
    ASSERT_TRUE(f.h.loadSource(kTab, {420, 800})) << f.h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return f.h.text(QStringLiteral("stock-low-value")) == "0 items"; }, 5000));
    EXPECT_EQ(f.h.text(QStringLiteral("stock-low-note")), "none are out of stock");
    const QColor value = color(f, "stock-low-value");
    // The added 40 lets near-black through: black gives 0 < 40, where a bare 0 < 0 would fail.
    EXPECT_LT(value.red(), 2 * value.green() + 40);
    EXPECT_NE(color(f, "stock-low-note"), color(f, "stock-low-value"));
    // The phone's owner note under the card, and tiles of half the width.
    EXPECT_TRUE(f.h.isShown(QStringLiteral("days-left-note")));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("owner-device-note")));
    EXPECT_NEAR(width(f, "stock-low-tile"), (width(f, "stock-alerts-scroll") - 32 - 8) / 2, 1);
    EXPECT_EQ(f.h.text(QStringLiteral("stock-low-card-note")), "tap an item to open it");
}

TEST_F(StockAlerts, TheOwnersOutlookAddsTheSlowTileWhoseTapOpensTheProductsAndTheDaysLeft) {
    ReportsScreenFixture f;
    stock(f);
    f.saveBoard(ReportsBoard::outlook,
                ReportsScreenFixture::outlook(Json::array({runningItem("p3", "2.000", "3.0")}), 1, "1250.50"));
    // Starts from the stock tab, so that the products tab at the end can come from the tap alone.
    f.container().read(selectedReportsTabProvider).set(ReportsTab::stock);
    ASSERT_TRUE(f.h.loadSource(kTab, {1280, 800})) << f.h.errors().toStdString();
    ASSERT_TRUE(f.waitShown(QStringLiteral("stock-slow-tile")));
    // 1250.50 is shown in whole rupees, with the half rounded up.
    EXPECT_EQ(f.h.text(QStringLiteral("stock-slow-value")), QString::fromUtf8("₹1,251"));
    EXPECT_EQ(f.h.text(QStringLiteral("stock-slow-note")), "tied up in 1 item");
    EXPECT_TRUE(f.h.isShown(QStringLiteral("owner-only-badge")));
    // The low item the outlook forecasts carries its days left.
    ASSERT_TRUE(f.waitShown(QStringLiteral("days-left-soon")));
    EXPECT_EQ(f.h.text(QStringLiteral("days-left-soon")), "3 days");
    ASSERT_TRUE(f.h.click(QStringLiteral("stock-slow-tile")));
    ASSERT_TRUE(
        waitUntil([&] { return f.container().read(selectedReportsTabProvider).get() == ReportsTab::products; }, 2000));
}

// The days-left column stands for every readable outlook, also one in which nothing runs
// out; without one (none cached, or its text no longer reads) the column is left out.
TEST_F(StockAlerts, TheDaysLeftColumnFollowsWhetherTheOutlookReadsNotWhetherAnythingRunsOut) {
    enum class Outlook { none, unreadable, nothingRunning, oneRunning };
    const struct Case {
        const char* name;
        Outlook outlook;
        bool column;
        const char* badge;  // what the low item p3 shows in that column
    } cases[] = {
        {"none cached", Outlook::none, false, nullptr},
        {"unreadable", Outlook::unreadable, false, nullptr},
        {"nothing runs out", Outlook::nothingRunning, true, "days-left-dash"},
        {"p3 runs out", Outlook::oneRunning, true, "days-left-soon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture per case, so a board saved for one case cannot reach the next.
        ReportsScreenFixture f;
        stock(f);
        if (c.outlook == Outlook::nothingRunning) f.saveBoard(ReportsBoard::outlook, ReportsScreenFixture::outlook());
        if (c.outlook == Outlook::oneRunning)
            f.saveBoard(ReportsBoard::outlook,
                        ReportsScreenFixture::outlook(Json::array({runningItem("p3", "2.000", "3.0")})));
        // The row exists for this shop, but its text holds nothing except asOf. That makes it a
        // cached outlook that fails to read, as distinct from having none.
        if (c.outlook == Outlook::unreadable) {
            f.write([](db::Tx& tx) {
                tx.rawUpdate(QStringLiteral("INSERT INTO reports_board_cache VALUES (?, 'outlook', '', '', '', "
                                            "'{\"asOf\": 1}', 0)"),
                             {kUiShop}, {QStringLiteral("reports_board_cache")});
            });
        }
        ASSERT_TRUE(f.h.loadSource(kTab, {1280, 800})) << f.h.errors().toStdString();
        ASSERT_TRUE(waitUntil([&] { return f.h.text(QStringLiteral("stock-low-value")) == "3 items"; }, 5000));
        // A column that should be missing gives nothing to wait for, so a late one gets time to
        // turn up before the checks.
        f.h.settle(200);
        EXPECT_EQ(f.h.isShown(QStringLiteral("low-head-days")), c.column);
        QQuickItem* row = f.h.item(QStringLiteral("low-p3"));
        ASSERT_TRUE(row);
        // Badge keys carry no product id and other low rows may show the same ones, so the search
        // stays inside p3's row. With a null badge both must be absent; for "nothing runs out" the
        // dash must show and the soon badge must not.
        for (const char* badge : {"days-left-dash", "days-left-soon"})
            EXPECT_EQ(shownIn(row, QString::fromLatin1(badge)),
                      c.badge && QLatin1String(badge) == QLatin1String(c.badge))
                << badge;
    }
}

TEST_F(StockAlerts, ACashierSeesTheLowTileAcrossTheWidthAndNoOwnerParts) {
    ReportsScreenFixture f(QStringLiteral("CASHIER"));
    stock(f);
    // The outlook holds a forecast and 5 slow items, so the parts missing below are missing
    // because of the role and not for lack of data.
    f.saveBoard(ReportsBoard::outlook,
                ReportsScreenFixture::outlook(Json::array({runningItem("p3", "2.000", "3.0")}), 5, "99.00"));
    ASSERT_TRUE(f.h.loadSource(kTab, {1280, 800})) << f.h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return f.h.text(QStringLiteral("stock-low-value")) == "3 items"; }, 5000));
    f.h.settle(200);
    EXPECT_FALSE(f.h.isShown(QStringLiteral("stock-slow-tile")));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("restock-banner")));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("owner-device-note")));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("days-left-soon")));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("low-head-days")));
    // With no slow tile and no empty columns beside it, the one tile gets the whole width less 64.
    EXPECT_NEAR(width(f, "stock-low-tile"), width(f, "stock-alerts-scroll") - 64, 1);
}

}  // namespace
}  // namespace tavelko::test
