/*
 * Checks the state behind the reports: the chosen tab and period, the dates of the presets, the
 * cached reports and the local stock. Most tests watch provider entries directly, wait for a first
 * value, then change a selection, the role or the clock and read the same watch again. What is
 * saved before watching decides what a period can show, and a watch must be held for as long as
 * its entry is to be followed. The last test uses a loaded screen to show that the choices live
 * outside it.
 */
#include "ui/reports/reports_screen_fixture.h"

#include "providers/history_providers.h"
#include "providers/pos_providers.h"

namespace tavelko::test {
namespace {

// What a watched entry holds once it has a value.
template <class T>
std::optional<T> settled(const std::shared_ptr<Live<T>>& live) {
    // The result of the wait is not used: after five seconds without a value the caller gets an
    // empty optional. Callers that dereference it at once count on a value having come.
    waitUntil([&] { return live->value().has_value(); }, 5000);
    return live->value();
}

// A null range becomes "none", so a comparison fails with readable text instead of reading through
// null.
QString datesOf(const RangeRef& r) { return r ? r->from + QStringLiteral("..") + r->to : QStringLiteral("none"); }

TEST(ReportSelections, StartAtTheLastThirtyDaysAndCustomWithoutARangeShowsThemToo) {
    ReportsScreenFixture f;
    auto shown = watchLive(f.container(), selectedRangeValueProvider);
    EXPECT_EQ(datesOf(*settled(shown)), "2025-12-03..2026-01-01");
    EXPECT_EQ((*shown->value())->key, ReportRangeKey::last30Days);
    EXPECT_EQ(f.container().read(selectedReportsTabProvider).get(), ReportsTab::overview);
    EXPECT_EQ(f.container().read(topMeasureProvider).get(), ProductMeasure::profit);
    EXPECT_EQ(f.container().read(historyLimitProvider).get(), 50);

    auto& key = f.container().read(selectedRangeProvider);
    // No custom range is set yet, so the last 30 days stay as the fallback. The value is read
    // without waiting, as the change must reach the watch at once.
    key.set(ReportRangeKey::custom);
    EXPECT_EQ(datesOf(*shown->value()), "2025-12-03..2026-01-01");
    auto custom = std::make_shared<const ReportRange>(
        *customRange(*parseLocalDate(QStringLiteral("2025-06-01")), *parseLocalDate(QStringLiteral("2025-06-30"))));
    f.container().read(customRangeProvider).set(custom);
    // Compares the references: the watch hands out the very range that was set.
    EXPECT_EQ(*shown->value(), custom);
    // A preset again; the custom range stays set.
    key.set(ReportRangeKey::yesterday);
    EXPECT_EQ(datesOf(*shown->value()), "2025-12-31..2025-12-31");
    EXPECT_EQ(f.container().read(customRangeProvider).get(), custom);
}

TEST(ReportSelections, ThePresetsKeepTheDatesOfTheDayTheyWereWorkedOutOn) {
    ReportsScreenFixture f;
    auto ranges = watchLive(f.container(), reportRangesProvider);
    const auto first = *settled(ranges);
    // Moves to 3 January while the entry is still watched, which must not change its dates.
    f.clock.advance(2 * kDayMs);
    EXPECT_EQ(*ranges->value(), first);
    EXPECT_EQ(datesOf(first[0]), "2026-01-01..2026-01-01");
    // Built anew after its last watcher left, it follows the clock.
    ranges.reset();
    // With the first watch still held, this would find the old entry and its old dates.
    auto again = watchLive(f.container(), reportRangesProvider);
    EXPECT_EQ(datesOf((*settled(again))[0]), "2026-01-03..2026-01-03");
}

TEST(ReportSelections, TheCachedReportsFollowTheShownPeriodAndThePreviousOneHasNoneForTodayOrThisMonth) {
    ReportsScreenFixture f;
    // The report for yesterday, 31 December, followed by the one for the day before, which serves
    // as its previous period.
    f.saveProfit(ReportsScreenFixture::profit(QStringLiteral("2025-12-31"), QStringLiteral("2025-12-31"), "12.50"));
    f.saveProfit(ReportsScreenFixture::profit(QStringLiteral("2025-12-30"), QStringLiteral("2025-12-30"), "7.00"));
    f.saveBoard(ReportsBoard::products,
                ReportsScreenFixture::products(QStringLiteral("2025-12-31"), QStringLiteral("2025-12-31"), 3),
                QStringLiteral("2025-12-31"), QStringLiteral("2025-12-31"));
    f.saveBoard(ReportsBoard::outlook, ReportsScreenFixture::outlook(Json::array(), 4, "90.00"));
    auto profit = watchLive(f.container(), profitSnapshotProvider);
    auto previous = watchLive(f.container(), previousProfitProvider);
    auto products = watchLive(f.container(), productsBoardProvider);
    auto outlook = watchLive(f.container(), outlookBoardProvider);
    // Nothing is cached for the last 30 days; the outlook has no period.
    EXPECT_EQ(*settled(profit), std::nullopt);
    EXPECT_EQ(*settled(products), std::nullopt);
    ASSERT_TRUE(settled(outlook)->has_value());
    EXPECT_EQ((*outlook->value())->board->slowCount, 4);

    f.container().read(selectedRangeProvider).set(ReportRangeKey::yesterday);
    ASSERT_TRUE(waitUntil([&] { return profit->value() && profit->value()->has_value(); }, 5000));
    // Amounts are held in hundredths: "12.50" becomes 1250, and "7.00" below becomes 700.
    EXPECT_EQ((*profit->value())->report->totals.netSales, 1250);
    ASSERT_TRUE(waitUntil([&] { return previous->value() && previous->value()->has_value(); }, 5000));
    EXPECT_EQ((*previous->value())->report->totals.netSales, 700);
    ASSERT_TRUE(waitUntil([&] { return products->value() && products->value()->has_value(); }, 5000));
    EXPECT_EQ((*products->value())->board->total, 3);

    // A report for 31 December, the day before today, is in the cache, so an empty result for
    // today comes from the rule and not from a lack of data.
    for (auto key : {ReportRangeKey::today, ReportRangeKey::thisMonth}) {
        f.container().read(selectedRangeProvider).set(key);
        f.h.settle(100);
        // Loaded with nothing to show, which is not the same as still waiting.
        ASSERT_TRUE(previous->value().has_value());
        EXPECT_EQ(*previous->value(), std::nullopt);
    }
}

TEST(ReportSelections, OtherDevicesSeeNothingOfTheCachedReports) {
    ReportsScreenFixture f;
    f.saveProfit(ReportsScreenFixture::profit(QStringLiteral("2025-12-03"), QStringLiteral("2026-01-01")));
    f.saveBoard(ReportsBoard::outlook, ReportsScreenFixture::outlook());
    // The empty string stands for a device whose role is none of the known words.
    for (const char* role : {"CASHIER", "HELPER", ""}) {
        SCOPED_TRACE(role);
        f.setDevice(QString::fromLatin1(role));
        auto profit = watchLive(f.container(), profitSnapshotProvider);
        auto outlook = watchLive(f.container(), outlookBoardProvider);
        f.h.settle(100);
        // The entry must give an answer for these roles too: a loaded "nothing", not an endless
        // wait.
        ASSERT_TRUE(settled(profit).has_value());
        EXPECT_EQ(*profit->value(), std::nullopt);
        ASSERT_TRUE(settled(outlook).has_value());
        EXPECT_EQ(*outlook->value(), std::nullopt);
    }
    // The owner again sees what is stored.
    f.setDevice(QStringLiteral("OWNER"));
    auto profit = watchLive(f.container(), profitSnapshotProvider);
    // The reports were stored all along, so the empty results above came from the role.
    ASSERT_TRUE(waitUntil([&] { return profit->value() && profit->value()->has_value(); }, 5000));
}

TEST(ReportSelections, TheLocalStockIsAMapOfEachActiveProductsStockAndEmptyWithoutAShop) {
    ReportsScreenFixture f;
    f.addProduct(1, QStringLiteral("Atta"), 2500);
    // A negative stock is kept as it is, neither raised to zero nor left out.
    f.addProduct(2, QStringLiteral("Ghee"), -500);
    auto stock = watchLive(f.container(), localStockProvider);
    // Waits for both products, since a first value may come before the map is complete.
    ASSERT_TRUE(waitUntil([&] { return stock->value() && stock->value()->size() == 2; }, 5000));
    EXPECT_EQ(*stock->value(), (std::map<QString, qint64>{{QStringLiteral("p1"), 2500}, {QStringLiteral("p2"), -500}}));
    f.container().read(activeShopIdProvider).set(std::nullopt);
    // Without a shop the value is an empty map rather than no value, and the same watch follows
    // the change.
    ASSERT_TRUE(waitUntil([&] { return stock->value() && stock->value()->empty(); }, 5000));
}

TEST(ReportSelections, TheChosenTabAndPeriodOutliveTheScreen) {
    ReportsScreenFixture f;
    f.answerAll();
    ASSERT_TRUE(f.load());
    ASSERT_TRUE(f.waitShown(QStringLiteral("reports-tabs")));
    ASSERT_TRUE(f.h.click(QStringLiteral("reports-tab-products")));
    ASSERT_TRUE(f.h.click(QStringLiteral("range-last7Days")));
    ASSERT_TRUE(f.waitShown(QStringLiteral("reports-body-products")));
    // Another screen, the same process.
    ASSERT_TRUE(f.load());
    ASSERT_TRUE(f.waitShown(QStringLiteral("reports-body-products")));
    // The new screen takes up both choices, the tab and the period, from the container it shares
    // with the first.
    EXPECT_TRUE(f.h.property(QStringLiteral("range-last7Days"), "selected").toBool());
}

}  // namespace
}  // namespace tavelko::test
