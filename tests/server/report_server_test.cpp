/*
 * Makes a few sales and stock movements through the API, fetches the reports over HTTP and reads
 * them with the app's own parsers, comparing the figures with sums small enough to do by hand.
 * Money is in paise and quantities are in thousandths throughout. A second test covers a product
 * that has not sold, and the periods, options and callers the report routes refuse.
 */
#include "domain/profit_report.h"
#include "domain/reports_board.h"

#include "server_fixture.h"

namespace tavelko::test {
namespace {

const QString kPhone = QStringLiteral("+919812300011");

// The local server's reports, computed from the bills it stores, in the forms the app's
// readers accept.
class ReportServer : public ServerFixture {
protected:
    // Returns the body as text because the parsers take a string. A status other than 200 is
    // recorded without stopping the test, so the parse that follows is what ends it.
    QString report(const QString& path, const QString& token) {
        const Answer a = get(path, token);
        EXPECT_EQ(a.status, 200) << path.toStdString() << ' ' << a.body.dump();
        return QString::fromStdString(a.body.dump());
    }
};

TEST_F(ReportServer, ProfitBoardsAndOutlookFollowTheStoredSalesAndStockTakenOff) {
    const ShopOwner o = openShop(kPhone);
    // Sold at 10.00, bought at 7.00; 20 in stock.
    const QString tea = addProduct(o, "Tea", 1);
    ASSERT_EQ(post(QStringLiteral("/bills/settle"), sale(o, tea, "2.000", QStringLiteral("C1-1")), o.token).status, 200);
    ASSERT_EQ(post(QStringLiteral("/inventory/stock-out"),
                   event(o.shopId, o.deviceId,
                         Json{{"shopProductId", tea.toStdString()}, {"quantityRemoved", "1.000"}, {"reason", "DAMAGED"}}),
                   o.token)
                  .status,
              200);

    // Two days are asked for although the sale is on the first, to show that a day without sales
    // still gets its entry, with zero.
    const auto profit = parseProfitReport(report(QStringLiteral("/reports/profit?from=2026-01-01&to=2026-01-02"), o.token));
    ASSERT_TRUE(profit);
    EXPECT_EQ(profit->from, "2026-01-01");
    EXPECT_EQ(profit->totals.billCount, 1);
    EXPECT_EQ(profit->totals.netSales, 2000);
    // Two sold at 1000 paise give 2000 of sales, and 2 × (1000 − 700) gives 600 of profit. The
    // damaged one is lost at its cost of 700, so the overall profit is 600 − 700 = −100.
    EXPECT_EQ(profit->totals.billProfit, 600);
    EXPECT_EQ(profit->totals.stockLoss, 700);
    EXPECT_EQ(profit->totals.profitFromSales, 600);
    EXPECT_EQ(profit->totals.profit, -100);
    ASSERT_EQ(profit->days.size(), 2u);
    EXPECT_EQ(profit->days[0].date, "2026-01-01");
    EXPECT_EQ(profit->days[1].netSales, 0);

    const auto products = parseProductsBoard(
        report(QStringLiteral("/reports/products?from=2026-01-01&to=2026-01-01&sort=profit&limit=200"), o.token));
    ASSERT_TRUE(products);
    EXPECT_EQ(products->total, 1);
    ASSERT_EQ(products->items.size(), 1u);
    EXPECT_EQ(products->items[0].quantity, 2000);
    EXPECT_EQ(products->items[0].revenue, 2000);
    EXPECT_EQ(products->items[0].profit, 600);
    // 600 of profit on 2000 of revenue is 30.0 percent. Stock is 20 less 2 sold and 1 damaged, so
    // 17000 thousandths.
    EXPECT_EQ(products->items[0].margin, QStringLiteral("30.0"));
    EXPECT_EQ(products->items[0].stock, 17000);
    EXPECT_EQ(products->top.at(ProductMeasure::quantity).size(), 1u);
    ASSERT_TRUE(products->discounts);
    EXPECT_EQ(products->discounts->profitAfterDiscounts, 600);

    // The sale was made at 15:30 in the shop on Thursday 2026-01-01, paid in cash.
    const auto hours =
        parseHoursBoard(report(QStringLiteral("/reports/hours-and-payments?from=2026-01-01&to=2026-01-01"), o.token));
    ASSERT_TRUE(hours);
    EXPECT_EQ(hours->billCount, 1);
    // Rows are weekdays counted from Monday as 0, so Thursday is 3; columns are hours of the
    // shop's local day, so 15:30 falls in 15.
    EXPECT_EQ(hours->hours[3][15], 1);
    EXPECT_EQ(hours->cashPaise, 2000);
    EXPECT_EQ(hours->upiPaise, 0);

    const auto outlook = parseOutlookBoard(report(QStringLiteral("/reports/stock-outlook"), o.token));
    ASSERT_TRUE(outlook);
    // The 17 left are valued at the buying price: 17 × 700 = 11900 paise.
    EXPECT_EQ(outlook->stockValueAtCost, 11900);
    EXPECT_TRUE(outlook->running.empty());  // 17 left at two a month
}

TEST_F(ReportServer, ProductsWithoutSalesAreSlowAndTheBoardsRefuseBadPeriods) {
    const ShopOwner o = openShop(kPhone);
    addProduct(o, "Soap", 1);
    const auto outlook = parseOutlookBoard(report(QStringLiteral("/reports/stock-outlook"), o.token));
    ASSERT_TRUE(outlook);
    EXPECT_EQ(outlook->slowCount, 1);
    ASSERT_EQ(outlook->slowItems.size(), 1u);
    // A product that has not sold has no day count at all, which keeps it apart from one sold
    // today, at 0. Its 20 pieces at 700 tie up 14000 paise.
    EXPECT_EQ(outlook->slowItems[0].lastSoldDaysAgo, std::nullopt);
    EXPECT_EQ(outlook->slowItems[0].tiedUpAtCost, 14000);

    // In turn: no period, no end date, a day February does not have, an end before its start, a
    // span of 367 days counting both ends, a limit of zero and an unknown sort.
    for (const char* path : {"/reports/profit", "/reports/profit?from=2026-01-01", "/reports/profit?from=2024-02-30&to=2024-03-01",
                             "/reports/hours-and-payments?from=2026-01-02&to=2026-01-01",
                             "/reports/products?from=2024-01-01&to=2025-01-01",
                             "/reports/products?from=2026-01-01&to=2026-01-01&limit=0",
                             "/reports/products?from=2026-01-01&to=2026-01-01&sort=name"}) {
        EXPECT_EQ(get(QString::fromLatin1(path), o.token).status, 400) << path;
    }
    const Counter cashier = pairCounter(o);
    // A cashier is signed in but may not see profit, hence 403; the call below carries no token,
    // hence 401.
    EXPECT_EQ(get(QStringLiteral("/reports/profit?from=2026-01-01&to=2026-01-01"), cashier.token).status, 403);
    EXPECT_EQ(get(QStringLiteral("/reports/stock-outlook")).status, 401);
}

}  // namespace
}  // namespace tavelko::test
