/*
 * Runs the LAN entries of a container over a database in a temporary folder, with a fake API
 * server, clock, timers, mDNS and secret store. The server answers key requests for the identity
 * that signIn last set, so most tests sign in first and then drive the key service, the hub
 * controller or the coordinator. Results are read back from the secret store, the advertiser, the
 * request counts and the link entry. A running hub has to be shut down before the database closes.
 */
#include "providers/lan_providers.h"
#include "data/api/io_http_transport.h"
#include "data/lan/lan_wire.h"
#include "providers/session_providers.h"
#include "providers/sync_providers.h"
#include "support/container_shutdown.h"
#include "support/coro_gate.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_lan_mdns.h"
#include "support/fake_refresh_token_store.h"
#include "support/free_port.h"
#include "support/memory_lan_secret_store.h"
#include "support/server_container.h"
#include "support/temp_app_folder.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;

const DeviceIdentity kOwner{QStringLiteral("shop-1"), QStringLiteral("dev-1"), QStringLiteral("C1"), QStringLiteral("OWNER")};
const DeviceIdentity kCashier{QStringLiteral("shop-1"), QStringLiteral("dev-2"), QStringLiteral("C2"), QStringLiteral("CASHIER")};
const QString kSecret = QStringLiteral("a-shop-secret-that-is-long-enough-to-sign");

using test::MemoryLanSecretStore;

// Builds the server's answer to a key request from one device. An owner gets the shop secret
// itself; another role gets only its own device key, derived here from the same secret with key
// version 1.
Json setupOf(const DeviceIdentity& identity) {
    Json answer{{"deviceId", identity.deviceId.toStdString()},
                {"role", identity.role.toStdString()},
                {"keyVersion", 1},
                {"hub", {{"deviceId", kOwner.deviceId.toStdString()}, {"counterCode", "C1"}, {"deviceName", "PC"}}}};
    if (identity.role == QLatin1String("OWNER")) {
        answer["shopSecret"] = kSecret.toStdString();
    } else {
        answer["deviceKey"] = deriveLanDeviceKey(identity.deviceId, 1, identity.role, kSecret).toStdString();
    }
    return answer;
}

// The LAN key set's secure entry, empty, with a gate that holds each read.
class GatedLanSecretStore final : public LanSecretStore {
public:
    QCoro::Task<std::optional<QString>> read() override {
        // Counted before the gate, so a read that is still held already shows in the count.
        ++reads;
        co_await gate;
        co_return std::nullopt;
    }
    QCoro::Task<void> write(QString) override {
        // The text is dropped; the count alone tells a test whether a key set was saved.
        ++writes;
        co_return;
    }
    QCoro::Task<void> clear() override { co_return; }
    test::Gate gate;
    int reads = 0;
    int writes = 0;
};

// Holds one wired container and the fakes behind it, which the tests also reach directly. The
// identity starts as the cashier, but nobody is signed in until a test calls signIn.
class LanProviders : public ::testing::Test {
protected:
    LanProviders() {
        wire(c, folder.path(), secrets);
        // The handler looks at `identity` when a request arrives, so a later signIn changes the
        // answer without a new route.
        server.route("GET", "/devices/lan", [this](const test::FakeRequest&) {
            return test::FakeResponse::json(200, setupOf(identity));
        });
        server.route("PUT", "/devices/hub", [](const test::FakeRequest&) { return test::FakeResponse::json(200, Json::object()); });
        server.route("DELETE", "/devices/hub", [](const test::FakeRequest&) { return test::FakeResponse::json(200, Json::object()); });
    }
    ~LanProviders() override {
        // Asking isBuilt first matters, because read would build a controller just to shut it
        // down.
        if (c.isBuilt(lanHubControllerProvider)) test::runTask(c.read(lanHubControllerProvider).shutDown());
        test::runTask(c.read(appDatabaseProvider).close());
    }

    // A container over the database in `path`, this fixture's server, clock and fakes, and `keys`.
    void wire(Container& k, const QString& path, std::shared_ptr<LanSecretStore> keys) {
        test::overrideDatabaseAndApi(k, path, server);
        k.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider,
                                               std::make_shared<test::MemoryRefreshTokenStore>());
        k.overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
        // The empty deleter leaves ownership with the fixture: timers is a member, and a deleting
        // pointer would free memory that did not come from new.
        k.overrideWithValue<TimerService>(timerServiceProvider,
                                          std::shared_ptr<TimerService>(&timers, [](TimerService*) {}));
        k.overrideWithValue<LanSecretStore>(lanSecretStoreProvider, std::move(keys));
        k.overrideWithValue<LanAdvertiser>(lanAdvertiserProvider, advertiser);
        k.overrideWithValue<LanDiscovery>(lanDiscoveryProvider, discovery);
        test::overrideListenPorts(k);
    }

    // Points the fake server at `who` first, then stores the identity and a token pair, so that
    // the next key fetch is signed in and answered for the same device. Without `k` it works on
    // the fixture's own container.
    void signIn(const DeviceIdentity& who, Container* k = nullptr) {
        Container& into = k ? *k : c;
        identity = who;
        test::runTask(into.read(deviceIdentityRepositoryProvider).save(who));
        test::runTask(into.read(authServiceProvider).keep(TokenPair{"a1", "r1", 900}));
    }

    // The container is declared last and so destroyed first, while the folder, timers and server
    // it uses still exist. timers points at clock, which stands above it and outlives it.
    test::TempAppFolder folder;
    test::FakeClock clock;
    test::FakeTimerService timers{&clock};
    test::FakeApiServer server;
    std::shared_ptr<MemoryLanSecretStore> secrets = std::make_shared<MemoryLanSecretStore>();
    std::shared_ptr<test::FakeLanAdvertiser> advertiser = std::make_shared<test::FakeLanAdvertiser>();
    std::shared_ptr<test::FakeLanDiscovery> discovery = std::make_shared<test::FakeLanDiscovery>();
    DeviceIdentity identity = kCashier;
    Container c;
};

TEST_F(LanProviders, TheKeyServiceFetchesThroughTheSignedInSessionAndKeepsTheSetInTheSecureEntry) {
    signIn(kCashier);
    auto& keys = c.read(lanKeyServiceProvider);
    ASSERT_TRUE(std::holds_alternative<LanKeysOk>(test::runTask(keys.refresh())));
    EXPECT_EQ(server.count("GET", "/devices/lan"), 1);
    // "a1" is the access token that signIn kept, which shows that the fetch used the session.
    EXPECT_EQ(server.requests().back().header(QStringLiteral("authorization")), QStringLiteral("Bearer a1"));
    ASSERT_TRUE(keys.credentials());
    EXPECT_EQ(keys.credentials()->counterCode, QStringLiteral("C2"));
    ASSERT_TRUE(secrets->text);
    EXPECT_EQ(LanStoredKeys::fromJsonText(secrets->text)->deviceId, QStringLiteral("dev-2"));
}

TEST_F(LanProviders, ForgettingTheShopNetworkClearsTheKeySetFromMemoryAndTheSecureStore) {
    signIn(kCashier);
    auto& keys = c.read(lanKeyServiceProvider);
    ASSERT_TRUE(std::holds_alternative<LanKeysOk>(test::runTask(keys.refresh())));

    const SessionPorts& ports = c.read(sessionPortsProvider);
    // Goes through the session's port and not the key service, so the wiring between the two is
    // under test.
    test::runTask(ports.clearLanKeys());
    EXPECT_EQ(keys.credentials(), std::nullopt);
    EXPECT_EQ(keys.stored(), std::nullopt);
    EXPECT_EQ(secrets->text, std::nullopt);
    EXPECT_EQ(secrets->clears, 1);
}

TEST_F(LanProviders, ClearingTheKeysAlsoReachesAStoredSetThatWasNeverLoaded) {
    signIn(kCashier);
    // Put straight into the store, so the key service has nothing in memory. A clear that looked
    // only at loaded keys would leave this text behind.
    secrets->text = QStringLiteral("{\"stale\":true}");
    test::runTask(c.read(sessionPortsProvider).clearLanKeys());
    EXPECT_EQ(secrets->text, std::nullopt);
}

TEST_F(LanProviders, ForgettingTheShopNetworkShutsTheRunningHubDownAndKeepsItsSwitch) {
    signIn(kOwner);
    auto& hub = c.read(lanHubControllerProvider);
    // enable gives nullopt when the hub has started.
    ASSERT_EQ(test::runTask(hub.enable()), std::nullopt);
    ASSERT_EQ(hub.status().phase, LanHubPhase::running);
    EXPECT_EQ(server.count("PUT", "/devices/hub"), 1);
    ASSERT_TRUE(advertiser->running());
    // While it runs, the coordinator works on this device's own store.
    EXPECT_TRUE(c.read(lanLocalHubProvider)());

    const SessionPorts& ports = c.read(sessionPortsProvider);
    test::runTask(ports.shutDownHub());
    EXPECT_EQ(hub.status().phase, LanHubPhase::off);
    EXPECT_FALSE(advertiser->running());
    EXPECT_FALSE(c.read(lanLocalHubProvider)());
    // Shutting down is not switching off: the phase goes to off, yet the stored switch stays on
    // and the server gets no DELETE for the hub.
    EXPECT_TRUE(test::runTask(c.read(lanSettingsRepositoryProvider).hubEnabled()));
    EXPECT_EQ(server.count("DELETE", "/devices/hub"), 0);
}

TEST_F(LanProviders, ShuttingDownAHubNeverBuiltBuildsNothing) {
    test::runTask(c.read(sessionPortsProvider).shutDownHub());
    EXPECT_FALSE(c.isBuilt(lanHubControllerProvider));
    // Asking for the local hub must not build the controller either, hence the second isBuilt
    // check after the call.
    EXPECT_FALSE(c.read(lanLocalHubProvider)());
    EXPECT_FALSE(c.isBuilt(lanHubControllerProvider));
}

TEST_F(LanProviders, TheCoordinatorEntryPublishesItsLinkAndSharesTheLanRepositories) {
    auto& coordinator = c.read(lanCoordinatorProvider);
    EXPECT_TRUE(c.isBuilt(lanActionRepositoryProvider));
    EXPECT_TRUE(c.isBuilt(lanSettingsRepositoryProvider));
    // The locator and the mDNS search are built only when a step first looks for the hub.
    EXPECT_FALSE(c.isBuilt(lanLocatorProvider));
    EXPECT_FALSE(c.isBuilt(lanDiscoveryProvider));

    // Signed in with keys, the server failing twice and no hub announced: a search, then
    // unreachable, published in the link entry.
    signIn(kCashier);
    // With no server failure the link stays idle, but the key set is present afterwards, so the
    // next step can go on to a search.
    test::runTask(coordinator.step(0));
    EXPECT_EQ(c.read(lanLinkProvider).get(), LanLink::idle);
    ASSERT_TRUE(c.read(lanKeyServiceProvider).credentials());
    std::vector<LanLink> links;
    // Subscribed after the first step, so the list holds only the changes of the second;
    // subscribing adds no entry of its own.
    auto sub = c.read(lanLinkProvider).subscribe([&links](const LanLink& l) { links.push_back(l); });
    // Started but not yet waited for: the step hangs on the mDNS search, which the test itself
    // ends below once it is seen running.
    auto running = c.read(syncWorkerPortsProvider).lanStep(2);
    ASSERT_TRUE(test::waitUntil([&] { return discovery->runningCount() == 1; }));
    discovery->end(false);
    test::runTask(std::move(running));
    EXPECT_EQ(links, (std::vector<LanLink>{LanLink::searching, LanLink::unreachable}));
    EXPECT_EQ(coordinator.failures(), 1);
}

TEST_F(LanProviders, AStepStillLoadingTheKeySetWhenTheContainerGoesEndsWithoutTouchingItsEntries) {
    // The database closes and goes with the container, or other work still holds it open.
    for (const bool databaseOutlives : {false, true}) {
        SCOPED_TRACE(databaseOutlives ? "the database outlives the container" : "the database goes with it");
        test::TempAppFolder otherFolder;
        auto keys = std::make_shared<GatedLanSecretStore>();
        // A container of its own, since it is destroyed in the middle of a step and the fixture's
        // destructor still needs `c`.
        auto other = std::make_unique<Container>();
        wire(*other, otherFolder.path(), keys);
        signIn(kCashier, other.get());
        // Both rounds share the fixture's server, so the check compares with this count and not
        // with zero.
        const int fetchesBefore = server.count("GET", "/devices/lan");
        // Shut only after the sign-in, so the read that the gate holds is the step's own.
        keys->gate.shut();
        // As the sync worker runs it: the step keeps the coordinator while it waits.
        auto running = other->read(syncWorkerPortsProvider).lanStep(0);
        ASSERT_TRUE(test::waitUntil([&] { return keys->gate.holding(); }));

        std::shared_ptr<db::AppDatabase> held;
        if (databaseOutlives) {
            // Taken before the reset: this shared pointer keeps the database alive once its
            // container is gone.
            held = other->readShared(appDatabaseProvider);
            other.reset();
        } else {
            test::shutDownContainer(other);
        }
        // The read now returns nothing to a step whose container no longer exists, and the step
        // has to end there.
        keys->gate.openNow();
        test::runTask(std::move(running));
        // With no key set loaded the step would fetch one next, through the identity and the
        // session of a container that is gone.
        EXPECT_EQ(keys->reads, 1);
        EXPECT_EQ(keys->writes, 0);
        EXPECT_EQ(server.count("GET", "/devices/lan"), fetchesBefore);
        // In the round that kept the database, closing it is left to the test.
        if (held) test::runTask(held->close());
    }
}

TEST_F(LanProviders, TheWorkerHearsEveryChangeOfTheLanQueue) {
    const auto& ports = c.read(syncWorkerPortsProvider);
    ASSERT_TRUE(ports.lanStep && ports.watchLanQueue);
    int heard = 0;
    auto sub = ports.watchLanQueue([&heard] { ++heard; });
    // The first call comes from subscribing, before anything is queued. Waiting for it keeps it
    // apart from the call that the transaction causes.
    ASSERT_TRUE(test::waitUntil([&] { return heard == 1; }));
    test::runTask(c.read(appDatabaseProvider).transaction([this](db::Tx& tx) {
        queueLanAction(tx, kLanClaim, QStringLiteral("bill-1"), clock.now());
    }));
    ASSERT_TRUE(test::waitUntil([&] { return heard == 2; }));
}

}  // namespace
}  // namespace tavelko
