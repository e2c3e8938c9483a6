/*
 * Runs the realtime client over real local sockets while its timers run on a fake clock. The
 * fixture joins client, connector and fake server; callbacks turn what the client reports into
 * counters that the tests watch. Socket traffic needs the event loop, so tests wait with waitUntil
 * or drainEvents, whereas retries and limits move only when a test advances the timers. The later
 * tests call the connector directly to check which addresses and servers it accepts.
 */
#include "data/api/api_config.h"
#include "data/realtime/io_realtime_socket.h"
#include "data/realtime/realtime_client.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"

#include <QWebSocket>
#include <QWebSocketServer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;
using test::FakeRealtimeEndpoint;

const QString kShop = QStringLiteral("shop-1");

// The realtime client over the real WebSocket connector, against the fake API server.
class IoRealtime : public ::testing::Test {
protected:
    // The connector gets the server's own TLS settings because the system's roots would reject its
    // certificate. The callbacks hold a raw this, so the client must not outlive the fixture's
    // members.
    IoRealtime() {
        RealtimeClientDeps d;
        d.address = ApiConfig::resolve(server.baseUrl()).config->realtimeUri();
        d.connector = ioRealtimeConnector({.timers = &timers, .tls = server.clientTls()});
        d.token = [this] { return token(); };
        d.shopId = [] { return shop(); };
        d.onStockChanged = [this] { ++stock; };
        d.onHandoverChanged = [this] { ++handover; };
        d.onRestockChanged = [this] { ++restock; };
        d.onConnected = [this](bool v) { connected = v; };
        d.random = [] { return 0.5; };
        d.now = clock.function();
        d.timers = &timers;
        client = std::make_unique<RealtimeClient>(std::move(d));
    }
    // Members are destroyed in reverse order, so the counters declared after the client would end
    // first. The reset lets the client report its end while they still exist.
    ~IoRealtime() override { client.reset(); }

    // Numbers each token by the ask, so a hello with access-2 shows that a second token was
    // fetched and the first not reused.
    QCoro::Task<std::optional<QString>> token() {
        ++tokenAsks;
        co_return QStringLiteral("access-%1").arg(tokenAsks);
    }
    static QCoro::Task<std::optional<QString>> shop() { co_return kShop; }

    test::FakeClock clock;
    test::FakeTimerService timers{&clock};
    test::FakeApiServer server;
    std::unique_ptr<RealtimeClient> client;
    int tokenAsks = 0;
    int stock = 0, handover = 0, restock = 0;
    bool connected = false;
};

TEST_F(IoRealtime, ConnectsOverTheTestCaSaysHelloAndPassesTheShopsNotices) {
    client->start();
    ASSERT_TRUE(test::waitUntil([&] { return connected; }));
    EXPECT_EQ(server.count("GET", "/realtime"), 1);
    auto& session = server.realtime().last();
    ASSERT_EQ(session.received().size(), 1u);
    EXPECT_EQ(session.received()[0], QStringLiteral(R"({"type":"hello","accessToken":"access-1"})"));

    // Messages on one socket arrive in the order sent, so once the handover notice has counted,
    // this one for another shop has already reached the client.
    session.send(FakeRealtimeEndpoint::notice("stock.changed", QStringLiteral("shop-2")));
    session.send(FakeRealtimeEndpoint::notice("handover.changed", kShop));
    ASSERT_TRUE(test::waitUntil([&] { return handover == 1; }));
    session.send(FakeRealtimeEndpoint::notice("restock.changed", kShop));
    session.send(FakeRealtimeEndpoint::notice("stock.changed", kShop));
    ASSERT_TRUE(test::waitUntil([&] { return stock == 1 && restock == 1; }));
    EXPECT_EQ(handover, 1);
}

TEST_F(IoRealtime, MessagesThatDoNotCountLeaveTheConnectionOpen) {
    client->start();
    ASSERT_TRUE(test::waitUntil([&] { return connected; }));
    auto& session = server.realtime().last();
    // Of the four messages sent here only the last is expected to count. It also marks that the
    // three before it have arrived, as the socket keeps their order.
    Json big = FakeRealtimeEndpoint::notice("stock.changed", kShop);
    big["pad"] = std::string(20000, 'x');
    session.send(big);
    session.send(QStringLiteral("not json"));
    session.send(QStringLiteral(R"({"v":2,"type":"stock.changed","shopId":"shop-1"})"));
    session.send(FakeRealtimeEndpoint::notice("stock.changed", kShop));
    ASSERT_TRUE(test::waitUntil([&] { return stock == 1; }));
    // The wait above returns as soon as stock reaches 1, so this drain gives a late second count
    // time to show.
    test::drainEvents(50);
    EXPECT_EQ(stock, 1);
    EXPECT_TRUE(session.open());
    EXPECT_TRUE(connected);
    EXPECT_EQ(server.realtime().sessions().size(), 1u);
}

TEST_F(IoRealtime, AServerCloseWith4401BringsANewConnectionHalfASecondLater) {
    client->start();
    ASSERT_TRUE(test::waitUntil([&] { return connected; }));
    server.realtime().last().close(4401);
    // The close crosses a real socket and needs waiting for, but the retry sits on the fake clock
    // and cannot fire before the advance below.
    ASSERT_TRUE(test::waitUntil([&] { return !connected && client->retryPending(); }));
    EXPECT_EQ(client->attempts(), 0);
    EXPECT_EQ(timers.nextDueIn(), 500);
    timers.advance(500);
    ASSERT_TRUE(test::waitUntil([&] { return connected; }));
    EXPECT_EQ(server.realtime().sessions().size(), 2u);
    EXPECT_EQ(server.realtime().last().received().at(0), QStringLiteral(R"({"type":"hello","accessToken":"access-2"})"));
}

TEST_F(IoRealtime, StopClosesTheSocketNormally) {
    client->start();
    ASSERT_TRUE(test::waitUntil([&] { return connected; }));
    client->stop();
    // The flag falls within stop() itself, while the server sees the close only after events have
    // run.
    EXPECT_FALSE(connected);
    ASSERT_TRUE(test::waitUntil([&] { return server.realtime().openCount() == 0; }));
    EXPECT_FALSE(client->retryPending());
}

TEST_F(IoRealtime, AServerThatNeverGreetsIsCutOffAndTriedAgain) {
    // The empty handler swallows the hello, so the socket opens but no ready message follows.
    server.realtime().onHello = [](test::FakeRealtimeSession&, const Json&) {};
    client->start();
    ASSERT_TRUE(test::waitUntil([&] { return server.realtime().openCount() == 1; }));
    // The server may count the connection before the client has finished opening it. Draining lets
    // the client reach its wait for ready before the clock jumps.
    test::drainEvents(50);
    timers.advance(10'000);
    ASSERT_TRUE(test::waitUntil([&] { return server.realtime().openCount() == 0 && client->retryPending(); }));
    EXPECT_FALSE(connected);
    EXPECT_EQ(client->attempts(), 1);
}

// Turns the outcome into a bool: an exception from the call or from the await gives false, and an
// opened socket is closed at once. The parameters are taken by value so that they live in the
// coroutine frame across suspension.
QCoro::Task<bool> opens(RealtimeConnector connector, QUrl address) {
    try {
        auto task = connector(std::move(address));
        auto socket = co_await std::move(task);
        socket->close();
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

TEST(IoRealtimeConnector, APlainAddressIsOpenedOnlyWhenATestAllowsIt) {
    test::FakeTimerService timers;
    QWebSocketServer plain(QStringLiteral("plain"), QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost, 0));
    int accepted = 0;
    QObject::connect(&plain, &QWebSocketServer::newConnection, [&] {
        // One signal may stand for several queued connections; the loop ends when the queue gives
        // null.
        while (QWebSocket* ws = plain.nextPendingConnection()) {
            ++accepted;
            ws->deleteLater();
        }
    });
    const QUrl address(QStringLiteral("ws://127.0.0.1:%1/realtime").arg(plain.serverPort()));

    EXPECT_FALSE(test::runTask(opens(ioRealtimeConnector({.timers = &timers}), address)));
    test::drainEvents(50);
    // The false result alone would not show that nothing was sent; the zero count shows that no
    // handshake completed.
    EXPECT_EQ(accepted, 0);

    EXPECT_TRUE(test::runTask(opens(ioRealtimeConnector({.timers = &timers, .allowPlainForTests = true}), address)));
    EXPECT_EQ(accepted, 1);
}

TEST(IoRealtimeConnector, OtherSchemesAndUntrustedServersAreRefused) {
    test::FakeTimerService timers;
    test::FakeApiServer server;
    // Leaves only host and port, so the same server can be addressed under different schemes.
    const QString hostPort = server.baseUrl().mid(QStringLiteral("https://").size());
    // The system's roots do not know the test CA.
    EXPECT_FALSE(test::runTask(opens(ioRealtimeConnector({.timers = &timers}),
                                     QUrl(QStringLiteral("wss://%1/realtime").arg(hostPort)))));
    EXPECT_FALSE(test::runTask(opens(ioRealtimeConnector({.timers = &timers, .tls = server.clientTls()}),
                                     QUrl(QStringLiteral("https://%1/realtime").arg(hostPort)))));
    // The same address and TLS settings succeed here, which ties the two refusals above to the
    // missing test CA and to the https scheme.
    EXPECT_TRUE(test::runTask(opens(ioRealtimeConnector({.timers = &timers, .tls = server.clientTls()}),
                                    QUrl(QStringLiteral("wss://%1/realtime").arg(hostPort)))));
    EXPECT_EQ(server.realtime().sessions().size(), 1u);
}

TEST(IoRealtimeConnector, AServerThatDoesNotAnswerTheHandshakeIsGivenUpAtTheLimit) {
    test::FakeTimerService timers;
    test::FakeApiServer server;
    // A bare TCP server lets the connection form but never answers the TLS handshake, so the
    // attempt hangs.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    const QUrl address(QStringLiteral("wss://127.0.0.1:%1/realtime").arg(silent.serverPort()));
    auto task = opens(ioRealtimeConnector({.timers = &timers, .tls = server.clientTls()}), address);
    // The result starts as true, so the false expected at the end must come from the finished
    // attempt.
    bool finished = false, result = true;
    // The lambda captures nothing and takes pointers instead: the lambda object dies at the end of
    // this statement, while its parameters stay in the suspended coroutine's frame.
    auto watch = [](QCoro::Task<bool> t, bool* f, bool* r) -> QCoro::Task<void> {
        *r = co_await std::move(t);
        *f = true;
    }(std::move(task), &finished, &result);
    // Either sign shows that the client got as far as TCP, so what is still outstanding is the
    // handshake.
    ASSERT_TRUE(test::waitUntil([&] { return silent.hasPendingConnections() || silent.findChildren<QTcpSocket*>().size(); }, 3000));
    test::drainEvents(100);
    EXPECT_FALSE(finished);
    timers.advance(10'000);
    ASSERT_TRUE(test::waitUntil([&] { return finished; }, 3000));
    EXPECT_FALSE(result);
}

}  // namespace
}  // namespace tavelko
