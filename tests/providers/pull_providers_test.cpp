/*
 * Pulls 700 products from a fake server into a real database file through the container's own
 * wiring, and checks what the pull leaves behind. The fixture replaces only the outer edges:
 * database file, API, token store and clock. The test stores tokens and identity, serves the
 * products in pages, then calls the worker's pull port and compares progress, cursor, one row and
 * the payment settings.
 */
#include "data/api/io_http_transport.h"
#include "data/repositories/local_meta_store.h"
#include "providers/pull_providers.h"
#include "providers/sync_providers.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/server_container.h"
#include "support/temp_app_folder.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;

// The id, item code and change number all come from i, so in this test a cursor of 500 is also the
// 500th product.
Json product(int i) {
    return Json{{"shopProductId", "p" + std::to_string(i)},
                {"shopItemCode", i},
                {"productName", "Item " + std::to_string(i)},
                {"categoryCode", "staples"},
                {"unitType", "PCS"},
                {"currentSellingPrice", "10.00"},
                {"lowStockThreshold", "1.000"},
                {"totalAvailableQuantity", "4.000"},
                {"isActive", true},
                {"changeSeq", i}};
}

class PullProviders : public ::testing::Test {
protected:
    PullProviders() {
        test::overrideDatabaseAndApi(c, folder.path(), server);
        c.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, std::make_shared<test::MemoryRefreshTokenStore>());
        c.overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
    }
    // The database is closed before any member goes. Of the members the container goes first and
    // the folder last, so the container's services do not outlive the server or clock they were
    // given.
    ~PullProviders() override { test::runTask(c.read(appDatabaseProvider).close()); }

    test::TempAppFolder folder;
    test::FakeClock clock;
    test::FakeApiServer server;
    Container c;
};

// The worker's pull slot runs the container's one puller: the signed-in GET, the stored
// identity, the shared database, and the progress entry the status bar reads.
TEST_F(PullProviders, TheWorkersPullSlotPullsThroughTheContainersPuller) {
    test::runTask(c.read(authServiceProvider).keep(TokenPair{"a1", "r1", 900}));
    // The served products carry no shop, so the shop id checked on the stored row has to come from
    // this identity.
    test::runTask(c.read(deviceIdentityRepositoryProvider)
                      .save(DeviceIdentity{QStringLiteral("shop/1"), QStringLiteral("device-1"), QStringLiteral("C1"),
                                           QStringLiteral("CASHIER")}));
    server.route("GET", "/sync/pull", [](const test::FakeRequest& r) {
        const qint64 since = QUrlQuery(r.query).queryItemValue(QStringLiteral("since")).toLongLong();
        Json items = Json::array();
        // At most 500 items after the cursor: since 0 gives 1 to 500 with more to come, since 500
        // gives 501 to 700 and the end.
        for (int i = static_cast<int>(since) + 1; i <= std::min<int>(700, static_cast<int>(since) + 500); ++i)
            items.push_back(product(i));
        const qint64 next = items.empty() ? since : items.back()["changeSeq"].get<qint64>();
        return test::FakeResponse::json(200, Json{{"products", items},
                                                  {"nextCursor", next},
                                                  {"hasMore", next < 700},
                                                  {"settings", Json{{"shopName", "Tea Stall"}, {"upiVpa", "tea@okaxis"}}}});
    });
    std::vector<std::optional<qint64>> shown;
    auto watching = c.read(pullProgressProvider).subscribe([&](const std::optional<qint64>& n) { shown.push_back(n); });

    const auto& ports = c.read(syncWorkerPortsProvider);
    ASSERT_TRUE(ports.pullProducts);
    // Two pages, and 700 products, which is also the last change number.
    EXPECT_EQ(test::runTask(ports.pullProducts([] { return true; })), PullOutcome(PullComplete{2, 700}));
    EXPECT_EQ(&c.read(productPullerProvider), &c.read(productPullerProvider));

    for (const auto& r : server.requests()) EXPECT_EQ(r.header(QStringLiteral("authorization")), "Bearer a1");
    // 500 after the first page, then nullopt at the end; 700 itself is not shown.
    EXPECT_EQ(shown, (std::vector<std::optional<qint64>>{500, std::nullopt}));
    EXPECT_EQ(c.read(pullProgressProvider).get(), std::nullopt);
    auto& database = c.read(appDatabaseProvider);
    EXPECT_EQ(test::runTask(database.read([](db::Db& d) { return readMeta(d, QStringLiteral("pull_cursor")); })), "700");
    // Item 650 lies on the second page, so finding it shows that page was stored as well.
    const auto row = test::runTask(c.read(productRepositoryProvider).byId(QStringLiteral("p650")));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->shopId, "shop/1");
    EXPECT_EQ(row->totalAvailableMilli, 4000);
    // The cashier's device takes the UPI ID and the name.
    EXPECT_EQ(test::runTask(c.read(shopPaymentSettingsRepositoryProvider).read()).upiVpa, "tea@okaxis");
}

}  // namespace
}  // namespace tavelko
