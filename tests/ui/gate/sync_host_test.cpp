#include "ui/gate/gate_fixture.h"

#include "data/session/session_state.h"
#include "providers/realtime_providers.h"
#include "providers/sync_providers.h"
#include "ui/gate/sync_host_model.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;

const DeviceIdentity kCashier{"shop-1", "dev-2", "C2", "CASHIER"};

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
    d.h.settle(100);
    EXPECT_EQ(d.server.realtime().sessions().size(), 1u);
    EXPECT_EQ(d.server.realtime().last().received().at(0), R"({"type":"hello","accessToken":"a1"})");

    // Back in the foreground while connected: no second connection. After the server sent the
    // client away for a minute: a new connection at once.
    auto* host = d.h.root()->findChild<SyncHostModel*>();
    ASSERT_TRUE(host);
    host->returnedToForeground();
    d.h.settle(50);
    EXPECT_EQ(d.server.realtime().sessions().size(), 1u);
    d.server.realtime().last().close(4429);
    ASSERT_TRUE(waitUntil([&] { return !connected.get() && realtime.retryPending(); }));
    host->returnedToForeground();
    ASSERT_TRUE(waitUntil([&] { return connected.get(); }));
    EXPECT_EQ(d.server.realtime().sessions().size(), 2u);

    runTask(d.ctl().signOut());
    ASSERT_TRUE(d.waitShown("welcome-screen"));
    EXPECT_FALSE(d.h.isShown("sync-host"));
    // The host goes with the view it wrapped, at the end of the event that replaced it.
    ASSERT_TRUE(waitUntil([&] { return !worker.running(); }));
    EXPECT_FALSE(realtime.started());
    EXPECT_FALSE(connected.get());
    ASSERT_TRUE(waitUntil([&] { return d.server.realtime().openCount() == 0; }));
    d.timers.advance(120'000);
    d.h.settle(50);
    EXPECT_EQ(d.server.realtime().sessions().size(), 2u);
}

}  // namespace
}  // namespace tavelko
