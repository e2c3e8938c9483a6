#include "server/app_install.h"

#include "domain/report_range.h"
#include "l10n/rupee_format.h"
#include "providers/report_providers.h"
#include "providers/report_view_providers.h"
#include "providers/ui_container.h"
#include "ui/reports/hours_cards_model.h"
#include "ui/reports/overview_model.h"
#include "ui/reports/report_kit_text.h"
#include "ui/reports/report_records.h"
#include "ui/reports/running_out_card_model.h"
#include "ui/reports/stock_alerts_tab_model.h"

namespace tavelko::test {
namespace {

using ReportsOverviewEndToEnd = ServerFixture;

// The demo shop's owner signs in on a new computer and opens the overview of today and of
// the last 7 days: the bills, the takings and the cash and UPI split it shows are the sums of
// the bills the server stored for those days; and what runs out agrees with what the stock
// alerts list.
TEST_F(ReportsOverviewEndToEnd, TodayAndTheLastSevenDaysShowTheSumsOfTheServersBills) {
    const auto demo = server::seedDemoShop(server->api());
    AppInstall app(*this);
    // The app's sign-in takes the ten digits; the server keeps the number with +91.
    const QString phone = demo.phone.right(10);
    ASSERT_FALSE(runTask(app.ctl().requestOtp(phone, WelcomeRole::Shopkeeper)).problem);
    const auto verified = runTask(app.ctl().verifyOtp(
        phone, lastCode(), [] {}, WelcomeRole::Shopkeeper));
    ASSERT_FALSE(verified.problem) << int(*verified.problem);
    ASSERT_TRUE(app.ready());
    const DeviceIdentity owner = app.ready()->identity;
    ASSERT_EQ(owner.role, QStringLiteral("OWNER"));

    // The shop's catalogue on this computer, as the product pull leaves it.
    const auto catalogue = server->api().store().all(
        "SELECT * FROM products WHERE shop_id = ?1 AND active = 1 ORDER BY item_code", {owner.shopId});
    std::vector<db::ShopProductsCompanion> rows;
    for (const auto& r : catalogue) {
        auto c = db::ShopProductsCompanion::insert(r.text("id"), owner.shopId, r.integer("item_code"), r.text("name"),
                                                   r.text("category_code"), r.text("unit_type"),
                                                   r.integer("selling_paise"), r.integer("low_stock_milli"), 100);
        c.isActive = true;
        c.totalAvailableMilli = r.integer("available_milli");
        rows.push_back(std::move(c));
    }
    db::AppDatabase& database = app.c.read(appDatabaseProvider);
    runTask(database.transaction([&database, rows](db::Tx& tx) {
        for (const auto& row : rows) tx.insert(database.shopProducts(), row);
    }));
    // Today's first bills, rung up at another counter and already on the server: three of
    // yesterday's bills again, a day later.
    const qint64 todayStart = *server::shopLocalDayStart(shopLocalDate(clock.now()));
    server->api().store().run(
        "INSERT INTO bills (id, shop_id, bill_number, created_at_ms, status, payment_method, counter_code, device_id, "
        "shift_id, item_count, gross_paise, discount_paise, net_paise, cash_paise, upi_paise, split, items_json) "
        "SELECT id || '-today', shop_id, bill_number || '-T', created_at_ms + ?2, status, payment_method, 'C2', "
        "device_id, shift_id, item_count, gross_paise, discount_paise, net_paise, cash_paise, upi_paise, split, "
        "items_json FROM bills WHERE shop_id = ?1 AND created_at_ms >= ?3 AND created_at_ms < ?4 AND "
        "payment_method IN ('CASH', 'UPI_DIRECT') ORDER BY created_at_ms LIMIT 3",
        {owner.shopId, kDayMs, todayStart - kDayMs, todayStart});

    setUiContainer(&app.c);
    for (const ReportRangeKey key : {ReportRangeKey::today, ReportRangeKey::last7Days}) {
        SCOPED_TRACE(reportRangeKeyName(key).toStdString());
        ReportRange range;
        for (const auto& r : reportRanges(clock.now())) {
            if (r.key == key) range = r;
        }
        // What the server stored for the period's shop-local days.
        const auto sums = server->api().store().one(
            "SELECT COUNT(*) AS bills, TOTAL(net_paise) AS net, TOTAL(cash_paise) AS cash, TOTAL(upi_paise) AS upi "
            "FROM bills WHERE shop_id = ?1 AND status = 'COMPLETED' AND created_at_ms >= ?2 AND created_at_ms < ?3",
            {owner.shopId, *server::shopLocalDayStart(range.from), *server::shopLocalDayStart(range.to) + kDayMs});
        ASSERT_TRUE(sums);
        const qint64 bills = sums->integer("bills");
        const auto paise = [&](const char* column) { return qint64(sums->real(column)); };
        ASSERT_GT(bills, key == ReportRangeKey::today ? 2 : 100);

        // The screen's refresh for the period, then the overview over what it cached.
        app.c.read(selectedRangeProvider).set(key);
        ASSERT_EQ(runTask(app.c.read(reportsBoardRefresherProvider).refresh(range)), BoardRefresh::done);
        auto profit = watchLive(app.c, profitSnapshotProvider);
        auto previous = watchLive(app.c, previousProfitProvider);
        auto hours = watchLive(app.c, hoursBoardProvider);
        ASSERT_TRUE(waitUntil(
            [&] {
                return profit->value() && *profit->value() && (*profit->value())->report &&
                       (*profit->value())->report->from == range.from && hours->value() && *hours->value() &&
                       previous->value();
            },
            10000));
        OverviewModel overview(app.c, nullptr);
        overview.setRangeVariant(QVariant::fromValue(range));
        overview.setProfitVariant(recordVariant(*profit->value()));
        overview.setPreviousVariant(recordVariant(*previous->value()));
        overview.setProfitRead(true);
        ASSERT_EQ(overview.phase(), OverviewModel::Ready);
        std::map<QString, QString> tiles;
        for (const QVariant& tile : overview.tiles())
            tiles[tile.toMap().value(QStringLiteral("key")).toString()] =
                tile.toMap().value(QStringLiteral("value")).toString();
        EXPECT_EQ(tiles[QStringLiteral("kpi-bills")], groupedNumber(bills));
        EXPECT_EQ(tiles[QStringLiteral("kpi-sales")], formatRupeesWhole(paise("net")));

        HoursCardsModel split(nullptr);
        split.setBoard(*hours->value());
        ASSERT_EQ(split.look(), HoursCardsModel::Shown);
        EXPECT_EQ(split.totalText(), formatRupeesWhole(paise("cash") + paise("upi")));
        EXPECT_EQ(paise("cash") + paise("upi"), paise("net"));
        const QVariantMap words = split.split();
        EXPECT_TRUE(words.value(QStringLiteral("cashWords"))
                        .toString()
                        .startsWith(QStringLiteral("Cash ") + formatRupeesWhole(paise("cash"))))
            << words.value(QStringLiteral("cashWords")).toString().toStdString();
        EXPECT_TRUE(words.value(QStringLiteral("upiWords"))
                        .toString()
                        .startsWith(QStringLiteral("UPI ") + formatRupeesWhole(paise("upi"))))
            << words.value(QStringLiteral("upiWords")).toString().toStdString();
    }

    // The running-out card and the stock alerts tell of the same stock: the outlook's items
    // judged against this computer's own stock, which is the server's, and the low list
    // counted alike on the card's link and the stock alerts' tile.
    const qint64 low = server->api().store().scalar(
        "SELECT COUNT(*) FROM products WHERE shop_id = ?1 AND active = 1 AND available_milli <= low_stock_milli",
        {owner.shopId});
    ASSERT_GT(low, 0);
    auto outlook = watchLive(app.c, outlookBoardProvider);
    ASSERT_TRUE(waitUntil([&] { return outlook->value() && *outlook->value() && (*outlook->value())->board; }));
    RunningOutCardModel card(app.c, nullptr);
    card.setBoard(*outlook->value());
    StockAlertsTabModel alerts(app.c, nullptr);
    ASSERT_TRUE(waitUntil([&] {
        return card.seeAllText() == QStringLiteral("See all %1 in Stock alerts").arg(low) &&
               alerts.lowValue() == QStringLiteral("%1 items").arg(low);
    }));
    const QVariantList cardRows = card.rows();
    ASSERT_FALSE(cardRows.empty());
    const QVariantMap days = alerts.runningOut().toMap();
    for (const QVariant& row : cardRows) {
        const QVariantMap r = row.toMap();
        SCOPED_TRACE(r.value(QStringLiteral("name")).toString().toStdString());
        EXPECT_NE(r.value(QStringLiteral("look")).toString(), QStringLiteral("none"));
        EXPECT_EQ(days.value(r.value(QStringLiteral("id")).toString()).toMap().value(QStringLiteral("daysLeft")),
                  r.value(QStringLiteral("daysLeft")));
    }
    setUiContainer(nullptr);
}

}  // namespace
}  // namespace tavelko::test
