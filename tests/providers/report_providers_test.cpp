/*
 * Checks that the report providers are wired together and that the sync worker's report slot
 * reaches the server through them. The fixture puts a database in a temporary folder, a fake
 * server and a fake clock behind the container, and signInAs stores the identity and tokens that
 * the refreshers look up. The one test goes through three states in order, no identity, helper and
 * cashier, and each step relies on what the server has or hasn't seen before it.
 */
#include "data/api/io_http_transport.h"
#include "providers/report_providers.h"
#include "providers/sync_providers.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/temp_app_folder.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;

class ReportProviders : public ::testing::Test {
protected:
    ReportProviders() {
        const QString path = folder.path();
        c.overrideWith(appDatabaseProvider,
                       [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
        c.overrideWith(apiClientProvider, [this](Container&) {
            return std::make_shared<ApiClient>(
                std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
                ApiConfig::resolve(server.baseUrl()).config);
        });
        // The type is named so that the in-memory store is registered as the interface the
        // provider hands out.
        c.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, std::make_shared<test::MemoryRefreshTokenStore>());
        c.overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
    }
    // Closing is a task, so it is run here, while the container and the folder with the database
    // file still exist. The folder is declared first and so goes last.
    ~ReportProviders() override { test::runTask(c.read(appDatabaseProvider).close()); }

    // Can be called again within a test: the identity saved last decides the role, while shop,
    // device and tokens stay the same.
    void signInAs(const char* role) {
        test::runTask(c.read(deviceIdentityRepositoryProvider)
                          .save(DeviceIdentity{QStringLiteral("shop-1"), QStringLiteral("d1"), QStringLiteral("C1"),
                                               QString::fromLatin1(role)}));
        test::runTask(c.read(authServiceProvider).keep(TokenPair{"a1", "r1", 900}));
    }

    test::TempAppFolder folder;
    test::FakeClock clock;
    test::FakeApiServer server;
    Container c;
};

TEST_F(ReportProviders, TheRefreshersShareTheCachesAndTheWorkersReportsSlotReachesTheServer) {
    EXPECT_EQ(&c.read(reportsRefresherProvider), &c.read(reportsRefresherProvider));
    EXPECT_EQ(&c.read(reportsBoardRefresherProvider), &c.read(reportsBoardRefresherProvider));
    // The test hasn't read these three itself, so they can only have been built as needs of the
    // two refreshers.
    EXPECT_TRUE(c.isBuilt(profitCacheRepositoryProvider));
    EXPECT_TRUE(c.isBuilt(reportsBoardCacheRepositoryProvider));
    EXPECT_TRUE(c.isBuilt(serverBillsRepositoryProvider));

    const auto& ports = c.read(syncWorkerPortsProvider);
    ASSERT_TRUE(ports.refreshReports);
    // No identity stored: nothing to refresh.
    EXPECT_EQ(test::runTask(ports.refreshReports([] { return true; })), PullOutcome(PullSkipped{}));

    // A helper asks nothing and keeps none of the owner's figures.
    signInAs("HELPER");
    // Comparing index checks which kind of outcome came back and leaves its contents aside. For a
    // helper the pull counts as complete although nothing was sent.
    EXPECT_EQ(test::runTask(ports.refreshReports([] { return true; })).index(), PullOutcome(PullComplete{}).index());
    EXPECT_TRUE(server.requests().empty());
    const ReportRange today = reportRanges(clock.now()).front();
    EXPECT_EQ(test::runTask(c.read(reportsBoardRefresherProvider).refresh(today)), BoardRefresh::skipped);

    // A cashier's refresh reads the shop's bills with the stored token.
    signInAs("CASHIER");
    server.route("GET", "/bills", [](const test::FakeRequest&) {
        return test::FakeResponse::json(200, Json{{"items", Json::array()}, {"nextCursor", nullptr}});
    });
    EXPECT_EQ(test::runTask(ports.refreshReports([] { return true; })).index(), PullOutcome(PullComplete{}).index());
    ASSERT_EQ(server.count("GET", "/bills"), 1);
    // The helper's step sent nothing, so the first request on record is the cashier's.
    EXPECT_EQ(server.requests().front().header("authorization"), "Bearer a1");
}

}  // namespace
}  // namespace tavelko
