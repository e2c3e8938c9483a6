#include "data/api/io_http_transport.h"
#include "providers/mirror_providers.h"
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

class MirrorProviders : public ::testing::Test {
protected:
    MirrorProviders() {
        test::overrideDatabaseAndApi(c, folder.path(), server);
        c.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, std::make_shared<test::MemoryRefreshTokenStore>());
        c.overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
    }
    ~MirrorProviders() override { test::runTask(c.read(appDatabaseProvider).close()); }

    test::TempAppFolder folder;
    test::FakeClock clock;
    test::FakeApiServer server;
    Container c;
};

TEST_F(MirrorProviders, TheCachesAreOneEachOnTheSharedDatabase) {
    EXPECT_EQ(&c.read(serverBillsRepositoryProvider), &c.read(serverBillsRepositoryProvider));
    EXPECT_EQ(&c.read(serverShiftsRepositoryProvider), &c.read(serverShiftsRepositoryProvider));
    test::runTask(c.read(serverBillsRepositoryProvider).setBackfillDone());
    EXPECT_TRUE(test::runTask(ServerBillsRepository(&c.read(appDatabaseProvider)).backfillDone()));
}

TEST_F(MirrorProviders, TheWorkersHandoverSlotPollsWithTheStoredIdentityAndTheSignedInClient) {
    const auto& ports = c.read(syncWorkerPortsProvider);
    ASSERT_TRUE(ports.pollHandovers);
    // No identity stored: nothing asked.
    EXPECT_EQ(test::runTask(ports.pollHandovers()), PullOutcome(PullSkipped{}));
    EXPECT_EQ(server.requests().size(), 0u);

    test::runTask(c.read(deviceIdentityRepositoryProvider).save(DeviceIdentity{"shop-1", "device-1", "C1", "CASHIER"}));
    test::runTask(c.read(authServiceProvider).keep(TokenPair{"a1", "r1", 900}));
    server.route("GET", "/handovers", [](const test::FakeRequest&) {
        return test::FakeResponse::json(200, Json{{"carts", Json::array()}});
    });
    EXPECT_EQ(test::runTask(ports.pollHandovers()), PullOutcome(PullComplete{1, 0}));
    ASSERT_EQ(server.count("GET", "/handovers"), 1);
    EXPECT_EQ(server.requests().back().header("authorization"), "Bearer a1");
}

}  // namespace
}  // namespace tavelko
