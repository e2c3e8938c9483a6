/*
 * Checks how the container joins the realtime client, the sync worker, the settings push and the
 * live database feeds. Only the edges are replaced: the server, clock, timers, token store and
 * socket connector are fakes, while the database is real and lies in a temporary folder. A test
 * usually signs in, starts the client or watches a feed, then causes a change through a socket
 * message or a repository and waits for it to arrive. Feeds deliver through the event loop, so
 * tests wait for a first value before they change anything.
 */
#include "data/api/io_http_transport.h"
#include "providers/realtime_providers.h"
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

const DeviceIdentity kOwner{QStringLiteral("shop-1"), QStringLiteral("dev-1"), QStringLiteral("C1"), QStringLiteral("OWNER")};

// A socket that the test answers for the server.
class TestSocket final : public RealtimeSocket {
public:
    void send(const QString& text) override { sent.push_back(text); }
    // Holds one listener at a time: a second call replaces the first, and ending either
    // subscription clears whatever is stored. The subscription captures this, so it must end
    // before the socket does.
    Subscription listen(std::function<void(const QString&)> fn) override {
        listener = std::move(fn);
        return Subscription([this] { listener = nullptr; });
    }
    // Completes when the test finishes the end by hand or the client calls close, which gives
    // 1000, the WebSocket code for a normal closure.
    QCoro::Task<std::optional<int>> done() override { return end.wait(); }
    void close() override { end.finish(1000); }
    // Calls the listener directly, so the client has taken the message in when this returns and
    // tests can check the state on the next line. Without a listener the message is dropped.
    void receive(const Json& m) {
        if (listener) listener(QString::fromStdString(m.dump()));
    }
    std::vector<QString> sent;
    std::function<void(const QString&)> listener;
    SocketEnd end;
};

class SyncWiring : public ::testing::Test {
protected:
    SyncWiring() {
        test::overrideDatabaseAndApi(c, folder.path(), server);
        c.overrideWith(apiConfigProvider,
                       [this](Container&) { return std::make_shared<ApiConfigResult>(ApiConfig::resolve(server.baseUrl())); });
        c.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, std::make_shared<test::MemoryRefreshTokenStore>());
        c.overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
        // The timer service is a member of the fixture, so the shared pointer gets a deleter that
        // does nothing; otherwise the container would delete a member.
        c.overrideWithValue<TimerService>(timerServiceProvider, std::shared_ptr<TimerService>(&timers, [](TimerService*) {}));
        // Each connection attempt leaves its address in addresses and its socket in sockets, where
        // the tests look for them.
        c.overrideWithValue(realtimeConnectorProvider, std::make_shared<RealtimeConnector>([this](QUrl address) {
                                addresses.push_back(address);
                                return openSocket();
                            }));
    }
    // The order matters: the watched feed is let go and the worker and client are stopped before
    // the database closes under them. Reading an entry builds it if the test never did, so stop
    // also runs on objects that were never started.
    ~SyncWiring() override {
        held.reset();
        c.read(syncWorkerProvider).stop();
        c.read(realtimeClientProvider).stop();
        test::runTask(c.read(appDatabaseProvider).close());
    }

    QCoro::Task<std::shared_ptr<RealtimeSocket>> openSocket() {
        // The fixture keeps a share of the socket, so a test can still use it after the client has
        // dropped its own.
        auto s = std::make_shared<TestSocket>();
        sockets.push_back(s);
        co_return s;
    }
    // Both halves are needed: the identity gives the shop whose notices count, and the token pair
    // gives the access token sent in the hello message.
    void signIn(const DeviceIdentity& identity = kOwner) {
        test::runTask(c.read(deviceIdentityRepositoryProvider).save(identity));
        test::runTask(c.read(authServiceProvider).keep(TokenPair{"a1", "r1", 900}));
    }
    // Records every value the entry gives from now on.
    template <class T>
    void record(const LiveProvider<T>& entry, std::vector<T>& seen, Subscription& sub) {
        // A feed may already have a value when it is watched, and that value is taken here so that
        // the list starts with it. Empty values, meaning nothing has been read yet, are left out.
        auto live = watchLive(c, entry);
        if (live->value()) seen.push_back(*live->value());
        // The callback writes into the caller's vector by reference, so the caller declares the
        // vector before the subscription; the subscription is then destroyed first.
        sub = live->subscribe([&seen](const std::optional<T>& v) {
            if (v) seen.push_back(*v);
        });
        // Keeps the live object alive after this method returns. There is one slot, so recording a
        // second entry would release the first.
        held = live;
    }

    test::TempAppFolder folder;
    test::FakeClock clock;
    test::FakeTimerService timers{&clock};
    test::FakeApiServer server;
    Container c;
    std::vector<QUrl> addresses;
    std::vector<std::shared_ptr<TestSocket>> sockets;
    std::shared_ptr<void> held;
};

TEST_F(SyncWiring, WithoutAStoredIdentityTheShopAndIdentityReadsGiveNothing) {
    // Each helper returns a function that is called at once, hence the second pair of parentheses.
    EXPECT_EQ(test::runTask(realtimeShopSource(c)()), std::nullopt);
    EXPECT_EQ(test::runTask(identityReader(c)()), std::nullopt);
    test::runTask(c.read(deviceIdentityRepositoryProvider).save(kOwner));
    EXPECT_EQ(test::runTask(realtimeShopSource(c)()), std::optional<QString>(QStringLiteral("shop-1")));
    EXPECT_EQ(test::runTask(identityReader(c)()), std::optional<DeviceIdentity>(kOwner));
}

TEST_F(SyncWiring, AnInvalidApiAddressLeavesTheClientWithoutAnAddressAndItNeverConnects) {
    Container other;
    // A plain http address is turned down by resolve, which leaves config empty, as the assertion
    // below confirms before the test relies on it.
    other.overrideWithValue(apiConfigProvider, std::make_shared<ApiConfigResult>(ApiConfig::resolve(QStringLiteral("http://x"))));
    ASSERT_FALSE(other.read(apiConfigProvider).config);
    int opened = 0;
    other.overrideWithValue(realtimeConnectorProvider, std::make_shared<RealtimeConnector>([&opened](QUrl) {
                                // Counted before the throw, so even an attempt that yields no
                                // socket would show in opened.
                                ++opened;
                                return QCoro::Task<std::shared_ptr<RealtimeSocket>>(
                                    []() -> QCoro::Task<std::shared_ptr<RealtimeSocket>> { throw std::runtime_error("no"); }());
                            }));
    other.overrideWithValue<TimerService>(timerServiceProvider, std::shared_ptr<TimerService>(&timers, [](TimerService*) {}));
    // Lends the fixture's worker to the second container, which then need not build one with a
    // database of its own. The empty deleter leaves ownership with c, which outlives other.
    other.overrideWithValue(syncWorkerProvider, std::shared_ptr<SyncWorker>(&c.read(syncWorkerProvider), [](SyncWorker*) {}));
    auto& client = other.read(realtimeClientProvider);
    client.start();
    client.reconnectNow();
    // Would fire any retry that start or reconnectNow had set on these timers, so a delayed
    // attempt is caught as well as an immediate one.
    timers.advance(600'000);
    EXPECT_FALSE(client.started());
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(other.read(realtimeConnectedProvider).get());
}

TEST_F(SyncWiring, TheRealtimeAddressAndTokenComeFromTheApiAndTheSignedInSession) {
    signIn();
    auto& client = c.read(realtimeClientProvider);
    client.start();
    ASSERT_TRUE(test::waitUntil([&] { return !sockets.empty(); }));
    ASSERT_EQ(addresses.size(), 1u);
    // The realtime address is derived from the API address: same port, but scheme wss and path
    // /realtime.
    EXPECT_EQ(addresses[0].scheme(), QStringLiteral("wss"));
    EXPECT_EQ(addresses[0].path(), QStringLiteral("/realtime"));
    EXPECT_EQ(addresses[0].port(), server.serverPort());
    // The first message has to be the hello, and it is compared as exact text, so the order of its
    // keys counts too. The token a1 is the one signIn stored.
    EXPECT_EQ(sockets[0]->sent.at(0), QStringLiteral(R"({"type":"hello","accessToken":"a1"})"));
}

TEST_F(SyncWiring, NoticesWakeTheWorkersPullsAndTheConnectionStateReachesItsEntry) {
    int pulls = 0, handovers = 0, quotes = 0;
    // Has to be in place before the worker is read below, so that the worker is built on these
    // counting ports. The ports not set here stay empty.
    c.overrideWith(syncWorkerPortsProvider, [&](Container&) {
        auto ports = std::make_shared<SyncWorkerPorts>();
        ports->pullProducts = [&pulls](SyncGoOn) -> QCoro::Task<PullOutcome> {
            ++pulls;
            co_return PullComplete{};
        };
        ports->pollHandovers = [&handovers]() -> QCoro::Task<PullOutcome> {
            ++handovers;
            co_return PullComplete{};
        };
        ports->pollQuotes = [&quotes](SyncGoOn) -> QCoro::Task<PullOutcome> {
            ++quotes;
            co_return PullComplete{};
        };
        return ports;
    });
    signIn();
    auto& worker = c.read(syncWorkerProvider);
    test::runTask(worker.start());
    // Starting the worker runs each pull once. The later waits for 2 build on this, each meaning
    // one more run caused by one notice.
    ASSERT_EQ(std::tuple(pulls, handovers, quotes), std::tuple(1, 1, 1));

    auto& client = c.read(realtimeClientProvider);
    auto& connected = c.read(realtimeConnectedProvider);
    EXPECT_FALSE(connected.get());
    client.start();
    ASSERT_TRUE(test::waitUntil([&] { return !sockets.empty(); }));
    TestSocket& socket = *sockets.back();
    // The connection counts as up on the server's ready message; an open socket is not what this
    // test takes as proof.
    socket.receive(Json{{"v", 1}, {"type", "ready"}});
    EXPECT_TRUE(connected.get());

    socket.receive(Json{{"v", 1}, {"type", "stock.changed"}, {"shopId", "shop-1"}});
    // Waiting for the pass to end as well as for the count keeps the next notice from arriving in
    // the middle of a pass.
    ASSERT_TRUE(test::waitUntil([&] { return pulls == 2 && !worker.passing(); }));
    socket.receive(Json{{"v", 1}, {"type", "handover.changed"}, {"shopId", "shop-1"}});
    ASSERT_TRUE(test::waitUntil([&] { return handovers == 2 && !worker.passing(); }));
    clock.advance(11'000);
    socket.receive(Json{{"v", 1}, {"type", "restock.changed"}, {"shopId", "shop-1"}});
    ASSERT_TRUE(test::waitUntil([&] { return quotes == 2 && !worker.passing(); }));
    // Another shop's notice wakes nothing.
    socket.receive(Json{{"v", 1}, {"type", "stock.changed"}, {"shopId", "shop-2"}});
    // There is no event to wait for when nothing should happen, so the loop runs for a while to
    // give a wrong pull the chance to show.
    test::drainEvents(50);
    EXPECT_EQ(pulls, 2);

    // 1006 is the WebSocket code for a connection lost without a closing handshake. The state has
    // to drop at once, without a wait.
    socket.end.finish(1006);
    EXPECT_FALSE(connected.get());
}

TEST_F(SyncWiring, ThePhaseEntrySeesEachChangeOnce) {
    std::vector<SyncPhase> seen;
    auto& phase = c.read(syncPhaseProvider);
    auto sub = phase.subscribe([&](const SyncPhase& p) { seen.push_back(p); });
    const auto write = stateWriter(c, syncPhaseProvider);
    // The second sending equals the value already held and is not reported, so three writes give
    // two entries. The value present at subscription is not reported either, or the list would
    // have a third.
    for (SyncPhase p : {SyncPhase::sending, SyncPhase::sending, SyncPhase::idle}) write(p);
    EXPECT_EQ(seen, (std::vector<SyncPhase>{SyncPhase::sending, SyncPhase::idle}));
}

TEST_F(SyncWiring, AWriteAfterTheContainerWentIsIgnored) {
    // Declared outside the block so that the writer outlives its container, which is destroyed at
    // the closing brace.
    std::function<void(bool)> write;
    {
        Container gone;
        write = stateWriter(gone, realtimeConnectedProvider);
    }
    write(true);  // nothing to write into, and no failure
    SUCCEED();
}

TEST_F(SyncWiring, ASettingsChangeAndItsPushCountOneThenZero) {
    signIn();
    server.route("PUT", "/shops/me/upi-vpa", [](const test::FakeRequest&) {
        return test::FakeResponse::json(200, Json{{"upiVpa", "asha@okaxis"}});
    });
    server.route("PATCH", "/shops/me", [](const test::FakeRequest& r) {
        // Echoes the name from the request, so the answer agrees with what was saved.
        return test::FakeResponse::json(200, Json{{"shopName", r.json()["shopName"]}});
    });
    std::vector<int> counts;
    Subscription sub;
    record(unsentSettingsCountProvider, counts, sub);
    // Waits for the opening 0 before saving; a save made earlier could be part of the first value
    // read, and the list would then begin with 1.
    ASSERT_TRUE(test::waitUntil([&] { return counts == std::vector<int>{0}; }));

    test::runTask(c.read(shopPaymentSettingsRepositoryProvider)
                      .save(kOwner, QStringLiteral("Asha Stores"), QStringLiteral("asha@okaxis")));
    ASSERT_TRUE(test::waitUntil([&] { return counts.size() == 2; }));
    // The save covers both the shop name and the UPI id, yet the count rises by 1, not by 2.
    EXPECT_EQ(counts.back(), 1);
    EXPECT_EQ(test::runTask(c.read(settingsPusherProvider).pushPending()), std::nullopt);
    ASSERT_TRUE(test::waitUntil([&] { return counts.size() == 3; }));
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 0}));
}

TEST_F(SyncWiring, ARefusedUpiPushShowsAsRefusedWhileTheDiscoverySettingsAreFine) {
    signIn();
    server.route("PUT", "/shops/me/upi-vpa", [](const test::FakeRequest&) {
        return test::FakeResponse::json(422, Json{{"code", "INVALID_UPI"}});
    });
    server.route("PATCH", "/shops/me", [](const test::FakeRequest& r) {
        return test::FakeResponse::json(200, Json{{"shopName", r.json()["shopName"]}});
    });
    std::vector<bool> refused;
    Subscription sub;
    record(settingsRefusedProvider, refused, sub);
    ASSERT_TRUE(test::waitUntil([&] { return refused == std::vector<bool>{false}; }));
    test::runTask(c.read(shopPaymentSettingsRepositoryProvider)
                      .save(kOwner, QStringLiteral("Asha Stores"), QStringLiteral("asha@okaxis")));
    // The refusal does not come back from the push: the result is empty here just as after a push
    // that succeeded. It has to be read from the refused entry.
    EXPECT_EQ(test::runTask(c.read(settingsPusherProvider).pushPending()), std::nullopt);
    ASSERT_TRUE(test::waitUntil([&] { return !refused.empty() && refused.back(); }));
    // Each settings repository keeps its own refused flag, so the refused UPI id must not mark the
    // shop's other settings.
    EXPECT_FALSE(test::runTask(c.read(shopDiscoverySettingsRepositoryProvider).read()).pushRefused);
    // Nothing is unsent any more: the refused UPI id waits for the owner, not for the push.
    auto live = watchLive(c, unsentSettingsCountProvider);
    ASSERT_TRUE(test::waitUntil([&] { return live->value().has_value(); }));
    EXPECT_EQ(*live->value(), 0);
}

TEST_F(SyncWiring, TheOutboxFeedsFollowTheQueue) {
    // Both feeds are held for the whole test, so later changes arrive in these same objects.
    auto unsent = watchLive(c, unsentCountProvider);
    auto attention = watchLive(c, needsAttentionProvider);
    ASSERT_TRUE(test::waitUntil([&] { return unsent->value() && attention->value(); }));
    EXPECT_EQ(*unsent->value(), 0);
    EXPECT_TRUE(attention->value()->empty());

    auto& outbox = c.read(syncOutboxRepositoryProvider);
    const QString e1 = c.read(uuid7Provider).next();
    test::runTask(outbox.enqueue(e1, QStringLiteral("SALE_DELTA"), QStringLiteral("{}")));
    test::runTask(outbox.enqueue(c.read(uuid7Provider).next(), QStringLiteral("SALE_DELTA"), QStringLiteral("{}")));
    ASSERT_TRUE(test::waitUntil([&] { return *unsent->value() == 2; }));
    test::runTask(outbox.markRejected(e1, QStringLiteral("HTTP 422")));
    // Rejecting one of two events moves it from one feed to the other: unsent goes from 2 to 1 and
    // attention from 0 to 1. Both are awaited together because each feed updates by itself.
    ASSERT_TRUE(test::waitUntil([&] { return *unsent->value() == 1 && attention->value()->size() == 1; }));
    EXPECT_EQ(attention->value()->at(0).eventId, e1);

    // The same object for every watcher while one holds it.
    EXPECT_EQ(watchLive(c, unsentCountProvider), unsent);
    auto notes = watchLive(c, lanAttentionProvider);
    auto relabels = watchLive(c, relabelNoticesProvider);
    ASSERT_TRUE(test::waitUntil([&] { return notes->value() && relabels->value(); }));
    EXPECT_TRUE(notes->value()->empty());
    EXPECT_TRUE(relabels->value()->empty());
}

}  // namespace
}  // namespace tavelko
