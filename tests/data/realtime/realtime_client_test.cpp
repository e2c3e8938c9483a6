/*
 * Checks the realtime client's protocol and reconnection rules with scripted sockets and fake
 * time. The fixture supplies the client's sources for token, shop and connection, and records what
 * it reports. Unless a gate is set, these coroutines finish without suspending, so start() or a
 * timer advance carries an attempt through before the next line runs, with no event loop. Tests
 * then play the server with receive() and drop(), and read the outcome from the counters, the
 * pending wait and the number of attempts.
 */
#include "data/realtime/realtime_client.h"
#include "support/coro_runner.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <map>
#include <stdexcept>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;
const QString kShop = QStringLiteral("shop-1");

// A socket the test plays the server's side of.
class ScriptedSocket final : public RealtimeSocket {
public:
    void send(const QString& text) override { sent.push_back(text); }
    // Handlers are kept by id so that each subscription removes just its own. The removal uses a
    // raw this, so the socket must still exist when it runs.
    Subscription listen(std::function<void(const QString&)> onMessage) override {
        const int id = next++;
        listeners[id] = std::move(onMessage);
        return Subscription([this, id] { listeners.erase(id); });
    }
    QCoro::Task<std::optional<int>> done() override { return end.wait(); }
    void close() override {
        ++closeCalls;
        // By default a close ends the socket at once with 1000, so a client waiting on done() goes
        // on within the same call.
        if (closeEnds) end.finish(1000);
    }

    void receive(const QString& text) {
        // A handler may end its own subscription while it runs, which erases it from the map.
        // Looping over a copy keeps the iteration valid.
        const auto copy = listeners;
        for (const auto& [id, fn] : copy) fn(text);
    }
    void receive(const Json& message) { receive(QString::fromStdString(message.dump())); }
    // Ends the socket from the server's side; nullopt stands for an end that brought no close
    // code.
    void drop(std::optional<int> code) { end.finish(code); }

    std::vector<QString> sent;
    std::map<int, std::function<void(const QString&)>> listeners;
    int next = 0;
    int closeCalls = 0;
    bool closeEnds = true;  // false: the socket ends only when the test drops it
    SocketEnd end;
};

// A gate a fake source waits on until the test opens it.
struct Gate {
    SocketEnd opened;
    // The value 0 has no meaning here, as the waiting sources discard it and need only the
    // release.
    void open() { opened.finish(0); }
};

Json ready() { return {{"v", 1}, {"type", "ready"}}; }
Json notice(const char* type, const QString& shop = kShop) {
    return {{"v", 1}, {"type", type}, {"shopId", shop.toStdString()}};
}

class RealtimeClientTest : public ::testing::Test {
protected:
    RealtimeClientTest() { makeClient(); }
    // The client tells of its connection as it goes, so it goes before what it writes into.
    ~RealtimeClientTest() override { client.reset(); }

    // The old client goes first because both would write into the same members. Counters, sockets
    // and addresses are kept, so a test that counts from zero must clear them itself.
    void makeClient(std::optional<QUrl> address = QUrl(QStringLiteral("wss://api.example/realtime"))) {
        client.reset();
        RealtimeClientDeps d;
        d.address = std::move(address);
        d.connector = [this](QUrl a) { return connect(std::move(a)); };
        d.token = [this] { return token(); };
        d.shopId = [this] { return shop(); };
        d.onStockChanged = [this] { ++stock; };
        d.onHandoverChanged = [this] { ++handover; };
        d.onRestockChanged = [this] { ++restock; };
        d.onConnected = [this](bool v) { connectedLog.push_back(v); };
        d.random = [this] { return randomValue; };
        d.now = clock.function();
        d.timers = &timers;
        client = std::make_unique<RealtimeClient>(std::move(d));
    }

    // The address is recorded before the gate and before a failure, so connects() counts attempts,
    // while sockets holds only those that opened.
    QCoro::Task<std::shared_ptr<RealtimeSocket>> connect(QUrl address) {
        addresses.push_back(address);
        if (connectGate) {
            // The local copy keeps the gate alive while this coroutine waits, even if the test
            // replaces the member.
            auto gate = connectGate;
            co_await gate->opened.wait();
        }
        if (failConnects > 0) {
            --failConnects;
            throw std::runtime_error("refused");
        }
        auto s = std::make_shared<ScriptedSocket>();
        sockets.push_back(s);
        co_return s;
    }
    QCoro::Task<std::optional<QString>> token() {
        // Counted before the gate, so a test can see that the client has asked while the answer is
        // still held back.
        ++tokenAsks;
        if (tokenGate) {
            auto gate = tokenGate;
            co_await gate->opened.wait();
        }
        if (noToken) co_return std::nullopt;
        co_return QStringLiteral("tok-%1").arg(tokenAsks);
    }
    QCoro::Task<std::optional<QString>> shop() {
        std::optional<QString> now = shopId;  // a member is never co_returned: it would be moved from
        co_return now;
    }

    ScriptedSocket& socket() { return *sockets.back(); }
    int connects() const { return static_cast<int>(addresses.size()); }
    bool connected() const { return !connectedLog.empty() && connectedLog.back(); }
    // Starts and makes the first connection ready.
    void startReady() {
        client->start();
        ASSERT_EQ(sockets.size(), 1u);
        socket().receive(ready());
        ASSERT_TRUE(client->ready());
    }
    // The time until the pending reconnection, checked to be the only timer due.
    qint64 waitBeforeNextConnect() {
        EXPECT_TRUE(client->retryPending());
        return timers.nextDueIn();
    }

    test::FakeClock clock;
    test::FakeTimerService timers{&clock};
    std::unique_ptr<RealtimeClient> client;
    std::vector<QUrl> addresses;
    std::vector<std::shared_ptr<ScriptedSocket>> sockets;
    // Null means that the source answers without waiting.
    std::shared_ptr<Gate> tokenGate, connectGate;
    // How many of the next connects throw; each failure uses one up.
    int failConnects = 0;
    bool noToken = false;
    int tokenAsks = 0;
    std::optional<QString> shopId = kShop;
    // The midpoint leaves a back-off wait unchanged: 0.0 gives 80 percent of it, 0.5 gives 100 and
    // values near 1 approach 120.
    double randomValue = 0.5;
    int stock = 0, handover = 0, restock = 0;
    // Keeps every report in order, so a repeated or missing change shows up as well as the last
    // state.
    std::vector<bool> connectedLog;
};

TEST(RealtimeBackoff, DoublesFromOneSecondToSixtyWithinTwentyPercent) {
    struct Case {
        int attempt;
        double random;
        qint64 ms;
    };
    // Attempt 2 with 0.25 has a base of 4000 and a factor of 0.8 + 0.4 * 0.25 = 0.9, giving 3600.
    // Attempt 6 would have a base of 64000 but is capped at 60000 before the spread, which is why
    // it can still reach 72000. The 0.999999 and 0.0001 cases show rounding to the nearest
    // millisecond.
    for (const Case& c : {Case{0, 0.5, 1000}, Case{0, 0.0, 800}, Case{0, 0.999999, 1200}, Case{1, 0.5, 2000},
                          Case{2, 0.25, 3600}, Case{3, 0.5, 8000}, Case{4, 0.5, 16000}, Case{5, 0.5, 32000},
                          Case{5, 0.0, 25600}, Case{6, 0.5, 60000}, Case{6, 0.999999, 72000}, Case{40, 0.5, 60000},
                          Case{0, 0.0001, 800}}) {
        EXPECT_EQ(defaultRealtimeBackoff(c.attempt, c.random), c.ms) << c.attempt << " " << c.random;
    }
}

TEST_F(RealtimeClientTest, SendsTheHelloFirstWithAFreshTokenInKeyOrder) {
    client->start();
    EXPECT_EQ(addresses, std::vector<QUrl>{QUrl(QStringLiteral("wss://api.example/realtime"))});
    ASSERT_EQ(socket().sent.size(), 1u);
    // Compared as text and not as parsed JSON, because the order of the keys is part of what is
    // checked.
    EXPECT_EQ(socket().sent[0], QStringLiteral(R"({"type":"hello","accessToken":"tok-1"})"));
    EXPECT_FALSE(client->ready());
    // Sending the hello does not yet count as connected; that is reported only when the server
    // says ready.
    EXPECT_TRUE(connectedLog.empty());
}

TEST_F(RealtimeClientTest, WithoutAnAddressItNeverConnects) {
    makeClient(std::nullopt);
    client->start();
    client->reconnectNow();
    timers.advance(600'000);
    EXPECT_FALSE(client->started());
    EXPECT_EQ(tokenAsks, 0);
    EXPECT_EQ(connects(), 0);
}

TEST_F(RealtimeClientTest, NoticesPassOnlyAfterReadyAndEachWakesItsOwnPull) {
    client->start();
    socket().receive(notice("stock.changed"));
    socket().receive(notice("handover.changed"));
    EXPECT_EQ(stock + handover + restock, 0);

    socket().receive(ready());
    EXPECT_EQ(connectedLog, std::vector<bool>{true});
    socket().receive(notice("stock.changed"));
    EXPECT_EQ(std::tuple(stock, handover, restock), std::tuple(1, 0, 0));
    socket().receive(notice("handover.changed"));
    EXPECT_EQ(std::tuple(stock, handover, restock), std::tuple(1, 1, 0));
    socket().receive(notice("restock.changed"));
    EXPECT_EQ(std::tuple(stock, handover, restock), std::tuple(1, 1, 1));
    // A second "ready" changes nothing.
    socket().receive(ready());
    EXPECT_EQ(connectedLog, std::vector<bool>{true});
}

TEST_F(RealtimeClientTest, MessagesThatDoNotCountAreDroppedAndTheConnectionStays) {
    startReady();
    Json padded = notice("stock.changed");
    // The pad alone is as long as the limit, so with the JSON around it the message is certain to
    // exceed it.
    padded["pad"] = std::string(RealtimeClient::kMaxMessageBytes, 'x');
    // Each case spoils one aspect of a notice that would otherwise count, so a wrong count points
    // to one check. The "not JSON" text, for example, lacks only its closing brace.
    const std::vector<std::pair<const char*, QString>> cases = {
        {"another shop", QString::fromStdString(notice("stock.changed", QStringLiteral("shop-2")).dump())},
        {"version 2", QStringLiteral(R"({"v":2,"type":"stock.changed","shopId":"shop-1"})")},
        {"version as text", QStringLiteral(R"({"v":"1","type":"stock.changed","shopId":"shop-1"})")},
        {"version 1.5", QStringLiteral(R"({"v":1.5,"type":"stock.changed","shopId":"shop-1"})")},
        {"no version", QStringLiteral(R"({"type":"stock.changed","shopId":"shop-1"})")},
        {"unknown type", QStringLiteral(R"({"v":1,"type":"price.changed","shopId":"shop-1"})")},
        {"type not text", QStringLiteral(R"({"v":1,"type":7,"shopId":"shop-1"})")},
        {"no shop", QStringLiteral(R"({"v":1,"type":"stock.changed"})")},
        {"shop not text", QStringLiteral(R"({"v":1,"type":"stock.changed","shopId":1})")},
        {"not JSON", QStringLiteral(R"({"v":1,"type":"stock.changed","shopId":"shop-1")")},
        {"an array", QStringLiteral(R"([{"v":1,"type":"stock.changed","shopId":"shop-1"}])")},
        {"empty", QString()},
        {"too large", QString::fromStdString(padded.dump())},
    };
    for (const auto& [name, text] : cases) {
        socket().receive(text);
        EXPECT_EQ(stock, 0) << name;
    }
    EXPECT_EQ(socket().closeCalls, 0);
    EXPECT_TRUE(client->ready());
    EXPECT_FALSE(socket().end.finished());
    // The connection still works.
    socket().receive(notice("stock.changed"));
    EXPECT_EQ(stock, 1);
}

TEST_F(RealtimeClientTest, WithoutAStoredShopEveryNoticeIsIgnored) {
    startReady();
    // The shop is removed after the connection is ready, so this holds only if the client looks it
    // up again for each notice.
    shopId.reset();
    socket().receive(notice("stock.changed"));
    shopId = QString();
    // Both ids are empty and therefore equal, so comparing them is not enough: an empty stored
    // shop has to count as none.
    socket().receive(notice("stock.changed", QString()));
    EXPECT_EQ(stock, 0);
    EXPECT_TRUE(client->ready());
}

TEST_F(RealtimeClientTest, AServerThatNeverSaysReadyIsCutOffAfterTenSeconds) {
    randomValue = 0.0;
    client->start();
    timers.advance(9'999);
    EXPECT_EQ(socket().closeCalls, 0);
    timers.advance(1);
    // The scripted close ends the socket at once, so the failure is counted and the retry set
    // within the same advance.
    EXPECT_EQ(socket().closeCalls, 1);
    // Its end is a failed attempt.
    EXPECT_EQ(client->attempts(), 1);
    EXPECT_EQ(waitBeforeNextConnect(), 800);
    EXPECT_TRUE(connectedLog.empty());
}

TEST_F(RealtimeClientTest, ReadyInTimeStopsTheReadyTimer) {
    client->start();
    timers.advance(9'000);
    socket().receive(ready());
    // Goes far beyond the ten seconds, so a ready timer still running would have closed the
    // socket.
    timers.advance(60'000);
    EXPECT_EQ(socket().closeCalls, 0);
    EXPECT_TRUE(client->ready());
}

TEST_F(RealtimeClientTest, ACloseWith4401ReconnectsAfterHalfASecondWithANewToken) {
    client->start();
    socket().drop(4401);
    // This close is not counted as a failure, so the back-off does not grow and the short wait
    // applies.
    EXPECT_EQ(client->attempts(), 0);
    EXPECT_EQ(waitBeforeNextConnect(), 500);
    timers.advance(499);
    EXPECT_EQ(connects(), 1);
    timers.advance(1);
    EXPECT_EQ(connects(), 2);
    EXPECT_EQ(tokenAsks, 2);
    EXPECT_EQ(socket().sent.at(0), QStringLiteral(R"({"type":"hello","accessToken":"tok-2"})"));
    EXPECT_EQ(client->attempts(), 0);
}

TEST_F(RealtimeClientTest, EachCloseCodeGivesItsWait) {
    struct Case {
        std::optional<int> code;
        qint64 waitMs;
        int attemptsAfter;
    };
    randomValue = 0.5;
    // 4401 waits half a second, and 4403, 4000 and 4429 wait a minute, none of them counting as a
    // failure. The other codes, a normal 1000 and a missing code included, count as one failed
    // attempt and take the first back-off step.
    for (const Case& c : {Case{4401, 500, 0}, Case{4403, 60'000, 0}, Case{4000, 60'000, 0}, Case{4429, 60'000, 0},
                          Case{1006, 1000, 1}, Case{1000, 1000, 1}, Case{4500, 1000, 1}, Case{std::nullopt, 1000, 1}}) {
        // The old client is replaced before its sockets are cleared, so its subscriptions end
        // while those sockets still exist. Clearing the addresses makes connects() start again
        // from zero for each case.
        makeClient();
        sockets.clear();
        addresses.clear();
        startReady();
        socket().drop(c.code);
        const std::string name = c.code ? std::to_string(*c.code) : "no code";
        EXPECT_FALSE(client->ready()) << name;
        EXPECT_EQ(connectedLog.back(), false) << name;
        EXPECT_EQ(client->attempts(), c.attemptsAfter) << name;
        EXPECT_EQ(waitBeforeNextConnect(), c.waitMs) << name;
        timers.advance(c.waitMs - 1);
        EXPECT_EQ(connects(), 1) << name;
        timers.advance(1);
        EXPECT_EQ(connects(), 2) << name;
    }
}

TEST_F(RealtimeClientTest, FailedAttemptsBackOffAndAGoodConnectionResetsIt) {
    randomValue = 0.9;  // +16 %
    failConnects = 3;
    client->start();
    std::vector<qint64> waits;
    for (int i = 0; i < 3; ++i) {
        waits.push_back(waitBeforeNextConnect());
        // Running out the wait starts the next attempt, which fails at once and sets the following
        // wait. The third advance starts the attempt that succeeds.
        timers.advance(waits.back());
    }
    // With 0.9 the factor is 0.8 + 0.4 * 0.9 = 1.16, applied to 1000, 2000 and 4000.
    EXPECT_EQ(waits, (std::vector<qint64>{1160, 2320, 4640}));
    // An open socket alone does not clear the count; the failures stay until a connection has
    // proved itself.
    EXPECT_EQ(client->attempts(), 3);

    // The fourth attempt connects and stays ready for 45 seconds, then drops with 1006.
    ASSERT_EQ(sockets.size(), 1u);
    socket().receive(ready());
    timers.advance(45'000);
    socket().drop(1006);
    // Had the three failures still counted, the wait would be 8000 * 1.16 = 9280. After 45 seconds
    // of ready the drop counts as a first failure.
    EXPECT_EQ(waitBeforeNextConnect(), 1160);
    EXPECT_EQ(client->attempts(), 1);
}

TEST_F(RealtimeClientTest, AShortReadyConnectionKeepsTheBackOffGrowing) {
    randomValue = 0.5;
    failConnects = 2;
    client->start();
    timers.advance(1000);
    timers.advance(2000);
    ASSERT_EQ(client->attempts(), 2);
    socket().receive(ready());
    // Ready for 29 seconds is too short to clear the two failures, so the drop becomes the third
    // and the wait is 1000 * 4 = 4000.
    timers.advance(29'000);
    socket().drop(1006);
    EXPECT_EQ(waitBeforeNextConnect(), 4000);
    EXPECT_EQ(client->attempts(), 3);
}

TEST_F(RealtimeClientTest, NoTokenIsAFailedAttemptAndTheClientKeepsTrying) {
    noToken = true;
    client->start();
    // The attempt fails before the connector is called, yet it backs off like a refused
    // connection.
    EXPECT_EQ(connects(), 0);
    EXPECT_EQ(waitBeforeNextConnect(), 1000);
    timers.advance(1000);
    EXPECT_EQ(tokenAsks, 2);
    EXPECT_EQ(waitBeforeNextConnect(), 2000);
    noToken = false;
    timers.advance(2000);
    EXPECT_EQ(connects(), 1);
}

TEST_F(RealtimeClientTest, StopDuringTheTokenWaitOpensNoSocket) {
    tokenGate = std::make_shared<Gate>();
    client->start();
    EXPECT_EQ(tokenAsks, 1);
    client->stop();
    // The suspended attempt resumes only now, after the stop, and has to notice it before it calls
    // the connector.
    tokenGate->open();
    timers.advance(600'000);
    EXPECT_EQ(connects(), 0);
    EXPECT_FALSE(client->retryPending());
    EXPECT_TRUE(connectedLog.empty());
}

TEST_F(RealtimeClientTest, StopDuringTheConnectClosesTheNewSocket) {
    connectGate = std::make_shared<Gate>();
    client->start();
    client->stop();
    // The socket comes into being only after the stop, so the resumed attempt itself has to close
    // it; stop() had none to close.
    connectGate->open();
    ASSERT_EQ(sockets.size(), 1u);
    EXPECT_EQ(socket().closeCalls, 1);
    timers.advance(600'000);
    EXPECT_EQ(connects(), 1);
}

TEST_F(RealtimeClientTest, StopClosesTheConnectionAndClearsTheConnectedFlag) {
    startReady();
    client->stop();
    EXPECT_EQ(socket().closeCalls, 1);
    EXPECT_EQ(connectedLog, (std::vector<bool>{true, false}));
    EXPECT_FALSE(client->retryPending());
    timers.advance(600'000);
    EXPECT_EQ(connects(), 1);
}

TEST_F(RealtimeClientTest, TheEndOfAnOlderSocketLeavesTheNewConnectionAlone) {
    startReady();
    auto first = sockets.back();
    // A restart while the old socket is still closing.
    first->closeEnds = false;
    client->start();
    ASSERT_EQ(sockets.size(), 2u);
    socket().receive(ready());
    ASSERT_TRUE(client->ready());
    first->receive(notice("stock.changed"));
    EXPECT_EQ(stock, 0);
    // If taken for the current connection's end, this would clear ready and set a retry.
    first->drop(1006);
    EXPECT_TRUE(client->ready());
    EXPECT_FALSE(client->retryPending());
    // The restart reports the first connection as gone before the second becomes ready; the late
    // drop adds no entry.
    EXPECT_EQ(connectedLog, (std::vector<bool>{true, false, true}));
    socket().receive(notice("stock.changed"));
    EXPECT_EQ(stock, 1);
    EXPECT_EQ(connects(), 2);
}

TEST_F(RealtimeClientTest, ReconnectNowConnectsAtOnceOnlyWhileAReconnectionWaits) {
    // While ready: nothing.
    startReady();
    client->reconnectNow();
    EXPECT_EQ(connects(), 1);

    // While a retry waits: at once, with the back-off reset.
    failConnects = 3;
    socket().drop(1006);
    timers.advance(waitBeforeNextConnect());
    timers.advance(waitBeforeNextConnect());
    ASSERT_EQ(client->attempts(), 3);
    ASSERT_TRUE(client->retryPending());
    const int before = connects();
    client->reconnectNow();
    EXPECT_EQ(connects(), before + 1);
    EXPECT_EQ(client->attempts(), 1);  // reset, then that attempt failed too
    EXPECT_EQ(waitBeforeNextConnect(), 1000);

    // While an attempt waits for its token: nothing more is opened.
    tokenGate = std::make_shared<Gate>();
    // Starts the attempt that stops at the gate. Asks are counted before the gate, so a second
    // attempt would show at once.
    timers.advance(1000);
    const int asks = tokenAsks;
    client->reconnectNow();
    EXPECT_EQ(tokenAsks, asks);
    tokenGate->open();
    // One socket is from startReady() and one from the attempt just released; the refused connects
    // made none.
    EXPECT_EQ(sockets.size(), 2u);

    // While stopped: nothing.
    client->stop();
    client->reconnectNow();
    EXPECT_EQ(sockets.size(), 2u);
}

}  // namespace
}  // namespace tavelko
