/*
 * Runs the LAN and settings entries of the provider container against a real database in a
 * temporary folder, with a fake server, clock and token store in place of the outside world. The
 * tests read the worker's ports from the container, call them as the worker would, and then check
 * the repositories and the server's request count for the effect. Every asynchronous call goes
 * through runTask, so each step is finished before the next one starts.
 */
#include "data/api/io_http_transport.h"
#include "data/lan/lan_attention_notes.h"
#include "providers/sync_providers.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/server_container.h"
#include "support/temp_app_folder.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;

class SyncLanProviders : public ::testing::Test {
protected:
    SyncLanProviders() {
        test::overrideDatabaseAndApi(c, folder.path(), server);
        c.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, std::make_shared<test::MemoryRefreshTokenStore>());
        c.overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
    }
    ~SyncLanProviders() override { test::runTask(c.read(appDatabaseProvider).close()); }

    test::TempAppFolder folder;
    test::FakeClock clock;
    test::FakeApiServer server;
    // Declared last and so destroyed first, while the folder, clock and server its entries use
    // still exist.
    Container c;
};

TEST_F(SyncLanProviders, TheLanEntriesShareOneOfEachRepository) {
    auto& expiry = c.read(lanExpiryProvider);
    (void)expiry;
    // Reading the expiry builds the two repositories it needs. The action repository must still be
    // unbuilt, and this has to be checked before the next read builds it.
    EXPECT_TRUE(c.isBuilt(stockOverlayRepositoryProvider));
    EXPECT_TRUE(c.isBuilt(lanAttentionRepositoryProvider));
    EXPECT_FALSE(c.isBuilt(lanActionRepositoryProvider));
    EXPECT_EQ(&c.read(lanActionRepositoryProvider), &c.read(lanActionRepositoryProvider));
    EXPECT_EQ(&c.read(stockOverlaySettlerProvider), &c.read(stockOverlaySettlerProvider));
}

TEST_F(SyncLanProviders, TheWorkersLanAndSettingsSlotsReachTheirObjects) {
    const auto& ports = c.read(syncWorkerPortsProvider);
    ASSERT_TRUE(ports.expireLan && ports.settleStockOverlay && ports.pushSettings && ports.watchSettingsChanges);

    // The LAN expiry runs on the container's database and clock.
    auto& database = c.read(appDatabaseProvider);
    test::runTask(database.transaction([this](db::Tx& tx) {
        queueLanAction(tx, kLanClaim, QStringLiteral("bill-1"), clock.now());
    }));
    // One day is 86,400,000 ms; the extra millisecond puts the action queued above just past it.
    clock.advance(86'400'001);
    EXPECT_EQ(test::runTask(ports.expireLan()), 1);
    EXPECT_EQ(test::runTask(c.read(lanAttentionRepositoryProvider).countUnreviewed()), 1);

    // The settling asks the server through the signed-in client.
    test::runTask(c.read(authServiceProvider).keep(TokenPair{"a1", "r1", 900}));
    test::runTask(database.transaction([](db::Tx& tx) {
        tx.insert(db::LanStockOverlayTable{},
                  db::LanStockOverlayCompanion::insert(QStringLiteral("e1"), QStringLiteral("p1"), -5, QStringLiteral("C2"), 1));
    }));
    // The answer names E1 while the stored row is e1; the row must still be settled, so the match
    // cannot depend on case.
    server.route("POST", "/sync/events/status", [](const test::FakeRequest&) {
        return test::FakeResponse::json(200, Json{{"applied", {"E1"}}, {"rejected", Json::array()}});
    });
    test::runTask(ports.settleStockOverlay());
    EXPECT_EQ(server.count("POST", "/sync/events/status"), 1);
    EXPECT_TRUE(test::runTask(c.read(stockOverlayRepositoryProvider).held()).empty());

    // Without a stored identity the push sends nothing; a settings change is heard.
    EXPECT_EQ(test::runTask(ports.pushSettings()), std::nullopt);
    int heard = 0;
    auto sub = ports.watchSettingsChanges([&] { ++heard; });
    ASSERT_TRUE(test::waitUntil([&] { return heard == 2; }));
    sub.reset();
    // The one request is the status call above, which shows that pushSettings sent nothing.
    EXPECT_EQ(server.requests().size(), 1u);
}

}  // namespace
}  // namespace tavelko
