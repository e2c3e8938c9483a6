/*
 * Checks when the background work of a signed-in device starts and stops: the sync worker, the
 * realtime client and the owner's LAN hub, all tied to the host view that the gate puts around the
 * shell. The tests run the real gate against the fake server, read the same providers the app
 * uses, and find the host model in the view tree to play a return to the foreground. Identity,
 * tokens and hub settings are stored before startGate, since the host acts on them as soon as it
 * appears. Counts of sessions, requests and advertiser starts show that nothing started twice.
 */
#include "ui/gate/gate_fixture.h"

#include "data/session/session_state.h"
#include "providers/lan_providers.h"
#include "providers/realtime_providers.h"
#include "providers/sync_providers.h"
#include "support/fake_lan_mdns.h"
#include "support/free_port.h"
#include "support/memory_lan_secret_store.h"
#include "ui/gate/sync_host_model.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;

const DeviceIdentity kCashier{"shop-1", "dev-2", "C2", "CASHIER"};
// The device id and counter code equal those of the hub in the /devices/lan answer below, so this
// device is itself the shop's hub.
const DeviceIdentity kOwner{"shop-1", "dev-1", "C1", "OWNER"};
// Used both for the stored keys and for the server's answer, so a key refresh returns the secret
// the device already has.
const QString kSecret = QStringLiteral("a-shop-secret-that-is-long-enough-to-sign");

// Pulls fail throughout, so no shop data arrives and the tests look only at what is running.
FakeResponse pullFails(const FakeRequest&) { return FakeResponse::json(503, Json::object()); }

// Covers one whole life of the host: start, return to the foreground while connected, return after
// the server closed the connection, and sign-out.
TEST(SyncHost, AReadySessionStartsTheWorkerAndTheRealtimeClientOnceAndSigningOutStopsThem) {
    GateDevice d;
    d.me = shopDevice("CASHIER");
    d.server.route("GET", "/sync/pull", [](const FakeRequest&) { return FakeResponse::json(503, Json::object()); });
    runTask(d.container().read(deviceIdentityRepositoryProvider).save(kCashier));
    runTask(d.container().read(authServiceProvider).keep(TokenPair{"a1", "r1", 900}));
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("sync-host"));

    auto& worker = d.container().read(syncWorkerProvider);
    auto& realtime = d.container().read(realtimeClientProvider);
    auto& connected = d.container().read(realtimeConnectedProvider);
    EXPECT_TRUE(worker.running());
    EXPECT_TRUE(realtime.started());
    ASSERT_TRUE(waitUntil([&] { return connected.get(); }));
    // The pause gives a second connection time to show up, so the count of 1 below means once and
    // not merely so far.
    d.h.settle(100);
    EXPECT_EQ(d.server.realtime().sessions().size(), 1u);
    // The hello carries a1, the access token kept before the start.
    EXPECT_EQ(d.server.realtime().last().received().at(0), R"({"type":"hello","accessToken":"a1"})");

    // Back in the foreground while connected: no second connection. After the server sent the
    // client away for a minute: a new connection at once.
    auto* host = d.h.root()->findChild<SyncHostModel*>();
    ASSERT_TRUE(host);
    host->returnedToForeground();
    d.h.settle(50);
    EXPECT_EQ(d.server.realtime().sessions().size(), 1u);
    d.server.realtime().last().close(4429);
    // Waiting for the pending retry matters: it hangs on the fake timers, which nobody advances
    // here, so the new connection below can come only from the return to the foreground.
    ASSERT_TRUE(waitUntil([&] { return !connected.get() && realtime.retryPending(); }));
    host->returnedToForeground();
    ASSERT_TRUE(waitUntil([&] { return connected.get(); }));
    // The list keeps closed sessions too: the one the server closed plus the new one make 2.
    EXPECT_EQ(d.server.realtime().sessions().size(), 2u);

    runTask(d.ctl().signOut());
    ASSERT_TRUE(d.waitShown("welcome-screen"));
    EXPECT_FALSE(d.h.isShown("sync-host"));
    // The host goes with the view it wrapped, at the end of the event that replaced it.
    ASSERT_TRUE(waitUntil([&] { return !worker.running(); }));
    EXPECT_FALSE(realtime.started());
    EXPECT_FALSE(connected.get());
    ASSERT_TRUE(waitUntil([&] { return d.server.realtime().openCount() == 0; }));
    // Two minutes of fake time would fire a retry left behind by the stopped client; the count
    // staying at 2 shows there was none.
    d.timers.advance(120'000);
    d.h.settle(50);
    EXPECT_EQ(d.server.realtime().sessions().size(), 2u);
}

// The owner's device with its hub switched on and its shop secret stored. With `sells`,
// the owner also sells, so entering the ready state asks the server to switch the role back
// and the answer waits in `roleSwitch` until the test releases it.
class HubGateDevice : public GateDevice {
public:
    // The base constructor has already prepared the container, so this one only adds to it. The
    // LAN overrides come before the reads that store the settings, so that whatever those reads
    // build gets the fakes.
    explicit HubGateDevice(bool sells = false) {
        server.route("GET", "/sync/pull", pullFails);
        server.route("GET", "/devices/lan", [](const FakeRequest&) {
            return FakeResponse::json(200,
                                      {{"deviceId", "dev-1"},
                                       {"role", "OWNER"},
                                       {"keyVersion", 1},
                                       {"shopSecret", kSecret.toStdString()},
                                       {"hub", {{"deviceId", "dev-1"}, {"counterCode", "C1"}, {"deviceName", "PC"}}}});
        });
        server.route("PUT", "/devices/hub", [](const FakeRequest&) { return FakeResponse::json(200, Json::object()); });
        server.route("POST", "/auth/switch-role",
                     [this](const FakeRequest&) { return FakeResponse::json(200, Json::object()).heldBy(roleSwitch); });
        Container& k = container();
        k.overrideWithValue<LanSecretStore>(lanSecretStoreProvider, secrets);
        k.overrideWithValue<LanAdvertiser>(lanAdvertiserProvider, advertiser);
        overrideListenPorts(k);
        // Keys for the same shop, device, role and version 1 as the server reports, so the hub has
        // usable keys before its first refresh.
        secrets->text =
            LanStoredKeys{kOwner.shopId, kOwner.deviceId, kOwner.role, kOwner.counterCode, 1, std::nullopt, kSecret}
                .toJsonText();
        auto& ids = k.read(deviceIdentityRepositoryProvider);
        runTask(ids.save(kOwner));
        // Without the seller profile no role switch is waited for, and the host starts its work
        // straight away.
        if (sells) runTask(ids.setHasSellerProfile(true));
        runTask(k.read(lanSettingsRepositoryProvider).setHubEnabled(true));
        runTask(k.read(authServiceProvider).keep(TokenPair{"a1", "r1", 900}));
    }

    // Looked up anew on each call, because the gate creates and removes the host; the result is
    // null while there is none, so the tests check it before use.
    SyncHostModel* host() { return h.root()->findChild<SyncHostModel*>(); }
    LanHubController& hub() { return container().read(lanHubControllerProvider); }

    std::shared_ptr<MemoryLanSecretStore> secrets = std::make_shared<MemoryLanSecretStore>();
    std::shared_ptr<FakeLanAdvertiser> advertiser = std::make_shared<FakeLanAdvertiser>();
    // Holds back the switch-role answer: waiting() counts the requests held, and release() lets
    // them go.
    std::shared_ptr<FakeHold> roleSwitch = std::make_shared<FakeHold>();
};

TEST(SyncHost, WhileTheOwnersShopRoleWaitsForTheServerNothingStartsAndTheEndOfTheWaitStartsItOnce) {
    HubGateDevice d(true);
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("sync-host"));
    // The shell is up at once, whatever the background work does.
    ASSERT_TRUE(d.waitShown("home-shell"));
    auto& pending = d.container().read(shopRolePendingProvider);
    ASSERT_TRUE(pending.get());
    // The request must have reached the server before the checks below, otherwise they would pass
    // merely because the start had not got that far.
    ASSERT_TRUE(waitUntil([&] { return d.roleSwitch->waiting() == 1; }));

    ASSERT_TRUE(d.host());
    EXPECT_FALSE(d.host()->started());
    auto& worker = d.container().read(syncWorkerProvider);
    auto& realtime = d.container().read(realtimeClientProvider);
    // A return to the foreground in that time does nothing either.
    d.host()->returnedToForeground();
    // Time for a wrong start to show itself before the zero counts are read.
    d.h.settle(100);
    EXPECT_FALSE(worker.running());
    EXPECT_FALSE(realtime.started());
    EXPECT_EQ(d.advertiser->startCount(), 0);
    EXPECT_EQ(d.server.count("GET", "/sync/pull"), 0);
    EXPECT_EQ(d.server.count("GET", "/devices/lan"), 0);

    d.roleSwitch->release();
    ASSERT_TRUE(waitUntil([&] { return !pending.get(); }));
    // Checked without waiting: host, worker and realtime client start as the flag falls. The hub
    // reaches its running phase later and gets its own wait.
    EXPECT_TRUE(d.host()->started());
    EXPECT_TRUE(worker.running());
    EXPECT_TRUE(realtime.started());
    ASSERT_TRUE(waitUntil([&] { return d.hub().status().phase == LanHubPhase::running; }));

    // The flag turning true again after the start stops nothing, and its next end starts nothing twice.
    pending.set(true);
    d.h.settle(20);
    EXPECT_TRUE(worker.running());
    EXPECT_TRUE(realtime.started());
    EXPECT_EQ(d.hub().status().phase, LanHubPhase::running);
    pending.set(false);
    // One open connection and one session in total prove that the second fall of the flag neither
    // reconnected nor added a client.
    ASSERT_TRUE(waitUntil([&] { return d.server.realtime().openCount() == 1; }));
    d.h.settle(100);
    EXPECT_EQ(d.server.realtime().sessions().size(), 1u);
    EXPECT_EQ(d.advertiser->startCount(), 1);

    runTask(d.ctl().beginReSignIn());
    ASSERT_TRUE(waitUntil([&] { return !worker.running(); }));
    EXPECT_FALSE(realtime.started());
    ASSERT_TRUE(waitUntil([&] { return d.hub().status().phase == LanHubPhase::off; }));
}

// The host goes away before it ever started, so its removal has nothing to stop, and the late
// answer must not start work for a view that is gone.
TEST(SyncHost, AHostRemovedWhileTheShopRoleStillWaitsStopsNothingAndStartsNothingLater) {
    HubGateDevice d(true);
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("sync-host"));
    ASSERT_TRUE(waitUntil([&] { return d.roleSwitch->waiting() == 1; }));
    auto& worker = d.container().read(syncWorkerProvider);
    auto& realtime = d.container().read(realtimeClientProvider);

    runTask(d.ctl().beginReSignIn());
    ASSERT_TRUE(d.waitGone("sync-host"));
    // Released only after the host is gone; the other order would test an ordinary start.
    d.roleSwitch->release();
    d.h.settle(100);
    EXPECT_FALSE(worker.running());
    EXPECT_FALSE(realtime.started());
    EXPECT_EQ(d.advertiser->startCount(), 0);
    // Zero stops as well as zero starts: removing an unstarted host does not touch the hub.
    EXPECT_EQ(d.advertiser->stopCount(), 0);
    EXPECT_EQ(d.server.count("GET", "/devices/lan"), 0);
}

TEST(SyncHost, TheOwnersSwitchedOnHubRunsWithTheHostTakesFreshKeysOnEachReturnAndStopsWithItsSwitchKept) {
    HubGateDevice d;
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("sync-host"));
    ASSERT_TRUE(waitUntil([&] { return d.hub().status().phase == LanHubPhase::running; }));
    EXPECT_TRUE(d.advertiser->running());
    // The start refreshes the keys once.
    ASSERT_TRUE(waitUntil([&] { return d.server.count("GET", "/devices/lan") == 1; }));
    // Lets a surplus fetch from the start arrive now, so that it cannot be taken for the one the
    // first return causes. The count then goes 1, 2, 3.
    d.h.settle(50);

    // Each return to the foreground fetches the running hub's keys anew.
    ASSERT_TRUE(d.host());
    d.host()->returnedToForeground();
    ASSERT_TRUE(waitUntil([&] { return d.server.count("GET", "/devices/lan") == 2; }));
    d.host()->returnedToForeground();
    ASSERT_TRUE(waitUntil([&] { return d.server.count("GET", "/devices/lan") == 3; }));
    EXPECT_EQ(d.hub().status().phase, LanHubPhase::running);

    // Signing in again keeps the device's data: the hub stops with the host, its switch stays.
    runTask(d.ctl().beginReSignIn());
    ASSERT_TRUE(d.waitGone("sync-host"));
    ASSERT_TRUE(waitUntil([&] { return d.hub().status().phase == LanHubPhase::off; }));
    EXPECT_FALSE(d.advertiser->running());
    // The stored switch still reads 1 although the hub is off, so the owner's choice outlasts the
    // host.
    EXPECT_EQ(runTask(d.container().read(lanSettingsRepositoryProvider).get(QStringLiteral("lan_hub_enabled"))),
              std::optional<QString>(QStringLiteral("1")));
}

}  // namespace
}  // namespace tavelko
