/*
 * Seeds the demo shop straight into the server, signs in as its owner and reads four reports
 * through the app's parsers. Exact sums are left alone: the checks ask that the figures are above
 * zero and the lists filled, so the demo data may change as long as no report turns up empty.
 */
#include "domain/profit_report.h"
#include "domain/report_range.h"
#include "domain/reports_board.h"

#include "server_fixture.h"

namespace tavelko::test {
namespace {

// The demo shop's month of sales gives every Reports tab something to show: the four report
// calls the Reports screen's refresh makes, for the last 30 days, as the app reads them.
class DemoReports : public ServerFixture {};

TEST_F(DemoReports, TheDemoMonthFillsEveryReportOfTheLastThirtyDays) {
    // Seeding comes first because it supplies the phone number to sign in with.
    const auto demo = server::seedDemoShop(server->api());
    ASSERT_GT(demo.bills, 0);
    const Answer in = signIn(demo.phone, QStringLiteral("install-demo"));
    ASSERT_EQ(in.status, 200) << in.body.dump();
    const QString token = str(in, "accessToken");
    ReportRange last30;
    // The period is worked out from the fixture's clock by the app's own range function, so the
    // dates sent are the ones the Reports screen would use.
    for (const auto& r : reportRanges(clock.now())) {
        if (r.key == ReportRangeKey::last30Days) last30 = r;
    }
    const QString period = QStringLiteral("from=") + last30.from + QStringLiteral("&to=") + last30.to;
    auto report = [&](const QString& path) {
        const Answer a = get(path, token);
        EXPECT_EQ(a.status, 200) << path.toStdString() << ' ' << a.body.dump();
        return QString::fromStdString(a.body.dump());
    };

    const auto profit = parseProfitReport(report(QStringLiteral("/reports/profit?") + period));
    ASSERT_TRUE(profit);
    EXPECT_GT(profit->totals.billCount, 0);
    EXPECT_GT(profit->totals.netSales, 0);
    EXPECT_GT(profit->totals.profit, 0);
    // The report has an entry for each of the 30 days, sales or not, so days with sales are
    // counted separately below; up to two may be without.
    ASSERT_EQ(profit->days.size(), 30u);
    int daysWithSales = 0;
    for (const auto& d : profit->days) daysWithSales += d.netSales > 0 ? 1 : 0;
    EXPECT_GE(daysWithSales, 28);

    const auto products = parseProductsBoard(
        report(QStringLiteral("/reports/products?") + period + QStringLiteral("&sort=profit&limit=200")));
    ASSERT_TRUE(products);
    EXPECT_GT(products->total, 5);
    EXPECT_FALSE(products->items.empty());
    EXPECT_FALSE(products->top.at(ProductMeasure::profit).empty());
    EXPECT_TRUE(products->discounts);

    const auto hours = parseHoursBoard(report(QStringLiteral("/reports/hours-and-payments?") + period));
    ASSERT_TRUE(hours);
    EXPECT_GT(hours->billCount, 0);
    // Cash and UPI are checked apart, since a month paid in one way alone would leave half of the
    // payment split empty.
    EXPECT_GT(hours->cashPaise, 0);
    EXPECT_GT(hours->upiPaise, 0);
    EXPECT_TRUE(busyTimesOf(hours->hours));

    const auto outlook = parseOutlookBoard(report(QStringLiteral("/reports/stock-outlook")));
    ASSERT_TRUE(outlook);
    EXPECT_GT(outlook->stockValueAtCost, 0);
    // One filled list is enough: the outlook has something to show if products are running out or
    // selling slowly.
    EXPECT_FALSE(outlook->running.empty() && outlook->slowItems.empty());
}

}  // namespace
}  // namespace tavelko::test
