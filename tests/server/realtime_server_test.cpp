/*
 * Checks the server's `/realtime` WebSocket: a device connects, sends a hello with its access
 * token, is greeted with a ready message, and then hears a short notice when its shop's data
 * changes. `NoticeListener` plays the device, storing messages and the close code as they arrive,
 * while the tests cause changes through ordinary HTTP requests and wait for the listener's state
 * to catch up. The order is connect, hello, greeting, then changes, because notices are counted
 * from the greeting on. The last test speaks the handshake by hand over a TLS socket.
 */
#include "realtime_api.h"
#include "server/server_fixture.h"

#include <QWebSocket>

namespace tavelko::test {
namespace {

// A device's WebSocket to the local server's "/realtime", trusting the server's CA.
class NoticeListener {
public:
    // The handlers are connected before `open`, so an early message or close is not missed. They
    // capture `this`, so a listener has to stay where it was built.
    explicit NoticeListener(ServerFixture& f) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(f.server->tls().ca);
        ws.setSslConfiguration(tls);
        QObject::connect(&ws, &QWebSocket::textMessageReceived, [this](const QString& t) {
            // Parsing without exceptions turns unreadable text into a discarded JSON value, which
            // then fails the test's comparison instead of throwing inside a Qt signal handler.
            got.push_back(Json::parse(t.toStdString(), nullptr, false));
        });
        QObject::connect(&ws, &QWebSocket::disconnected, [this] { closeCode = static_cast<int>(ws.closeCode()); });
        ws.open(QUrl(QStringLiteral("wss://127.0.0.1:%1/realtime").arg(f.server->port())));
        // Either a connection or a close ends the wait, and `opened` is true only for a connection
        // with no close code. Tests that expect a particular close can therefore tell a failed
        // connect from a refused hello.
        opened = waitUntil([&] { return ws.state() == QAbstractSocket::ConnectedState || closeCode; }, 5000) && !closeCode;
    }
    void hello(const QString& token) {
        ws.sendTextMessage(QString::fromStdString(Json{{"type", "hello"}, {"accessToken", token.toStdString()}}.dump()));
    }
    bool greeted() {
        // The first message must equal the ready object exactly, so an extra field or a notice
        // sent ahead of the greeting fails. A close before any message ends the wait early and
        // gives false.
        return waitUntil([&] { return !got.empty() || closeCode; }, 5000) && !got.empty() && got[0] == Json{{"v", 1}, {"type", "ready"}};
    }
    std::optional<int> waitClosed() {
        // The wait's own result is dropped: a connection still open after five seconds gives an
        // empty optional, which compares unequal to any expected code.
        waitUntil([&] { return closeCode.has_value(); }, 5000);
        return closeCode;
    }
    // The notice types heard after the greeting.
    std::vector<std::string> notices(const QString& shopId) const {
        std::vector<std::string> out;
        // Index 0 is the greeting, so counting starts at 1. Version and shop are checked on the
        // way, which lets callers compare the types alone.
        for (size_t i = 1; i < got.size(); ++i) {
            EXPECT_EQ(got[i]["v"], 1);
            EXPECT_EQ(got[i]["shopId"], shopId.toStdString());
            out.push_back(got[i]["type"].get<std::string>());
        }
        return out;
    }

    QWebSocket ws;
    bool opened = false;
    std::vector<Json> got;
    // Empty until the socket reports a disconnect, so it also serves as the sign that the
    // connection has ended.
    std::optional<int> closeCode;
};

using RealtimeServer = ServerFixture;

TEST_F(RealtimeServer, ADeviceOfTheShopHearsOfEveryAcceptedChangeOfItsShop) {
    const ShopOwner o = openShop(QStringLiteral("+919812300001"));
    const Counter cashier = pairCounter(o);
    const Counter helper = pairCounter(o, "HELPER");
    NoticeListener counter(*this);
    ASSERT_TRUE(counter.opened);
    counter.hello(cashier.token);
    ASSERT_TRUE(counter.greeted());
    EXPECT_EQ(server->realtime().greetedCount(o.shopId), 1);

    // A new product and its stock-in, then a sale on the owner's counter.
    const QString p = addProduct(o, "Tea", 1);
    // Kept in a variable because the very same event is posted twice; a freshly built sale could
    // count as a new one.
    const Json s = sale(o, p, "2.000", QStringLiteral("C1-0001"));
    ASSERT_EQ(post(QStringLiteral("/bills/settle"), s, o.token).status, 200);
    // The same sale again changes nothing and tells nothing.
    ASSERT_EQ(post(QStringLiteral("/bills/settle"), s, o.token).status, 200);
    // A refused change tells nothing either.
    EXPECT_EQ(post(QStringLiteral("/bills/settle"), sale(o, QStringLiteral("no-such-product"), "1.000", QStringLiteral("C1-0002")),
                   o.token)
                  .status / 100,
              4);
    // A helper hands a cart over, and the counter bills it.
    const QString bill = newId();
    // The bill id made here is used again when the cashier settles, which is what ties the payment
    // to this handed-over cart.
    const Json handover = event(o.shopId, helper.deviceId,
                                Json{{"billId", bill.toStdString()}, {"billNumber", "C3-0001"},
                                     {"items", Json::array({Json{{"shopProductId", p.toStdString()}, {"qtySold", "1.000"},
                                                                 {"unitSellingPrice", "10.00"}}})}});
    ASSERT_EQ(post(QStringLiteral("/bills/handover"), handover, helper.token).status, 200);
    const Json billed = event(o.shopId, cashier.deviceId,
                              Json{{"billId", bill.toStdString()}, {"billNumber", "C3-0001"}, {"paymentMethod", "CASH"},
                                   {"items", handover["items"]}});
    ASSERT_EQ(post(QStringLiteral("/bills/settle"), billed, cashier.token).status, 200);

    // In order: the new product, its stock-in, the owner's sale, the cart handed over, and then
    // two for its billing, as that both closes the handover and takes stock. The repeated and the
    // refused sale add nothing.
    const std::vector<std::string> expected{"stock.changed", "stock.changed", "stock.changed", "handover.changed",
                                            "handover.changed", "stock.changed"};
    ASSERT_TRUE(waitUntil([&] { return counter.got.size() == expected.size() + 1; }, 5000)) << counter.got.size();
    // Six notices and the greeting make seven messages. The short extra wait gives a surplus
    // notice time to arrive before the lists are compared.
    drainEvents(50);
    EXPECT_EQ(counter.notices(o.shopId), expected);
}

TEST_F(RealtimeServer, AnotherShopsDeviceHearsNothing) {
    const ShopOwner a = openShop(QStringLiteral("+919812300002"), QStringLiteral("A Store"), QStringLiteral("install-a"));
    const ShopOwner b = openShop(QStringLiteral("+919812300003"), QStringLiteral("B Store"), QStringLiteral("install-b"));
    NoticeListener other(*this);
    other.hello(b.token);
    ASSERT_TRUE(other.greeted());
    NoticeListener own(*this);
    own.hello(a.token);
    ASSERT_TRUE(own.greeted());
    addProduct(a, "Tea", 1);
    // The shop's own listener gets the greeting and two notices, for the product and its stock-in.
    // Waiting for these first shows the notices really went out, so the other listener's silence
    // means something.
    ASSERT_TRUE(waitUntil([&] { return own.got.size() == 3; }, 5000));
    drainEvents(50);
    EXPECT_EQ(other.got.size(), 1u);
}

TEST_F(RealtimeServer, AHelloThatDoesNotCountIsClosedWithItsCode) {
    const ShopOwner o = openShop(QStringLiteral("+919812300004"));
    struct Case {
        const char* name;
        QString message;
        int code;
    };
    // Signed in but with no shop opened, so the token is valid while no shop device stands behind
    // it.
    const Json person = signIn(QStringLiteral("+919812300005"), QStringLiteral("install-p")).body;
    // The codes fall into three groups: 4000 for a message that is not a proper hello, 4401 for a
    // token the server does not know, and 4403 for a known person without a shop device.
    const std::vector<Case> cases = {
        {"not JSON", QStringLiteral("hello"), 4000},
        {"another type", QString::fromStdString(Json{{"type", "hi"}, {"accessToken", o.token.toStdString()}}.dump()), 4000},
        {"no token", QStringLiteral(R"({"type":"hello"})"), 4000},
        {"a token that is not text", QStringLiteral(R"({"type":"hello","accessToken":5})"), 4000},
        {"an unknown token", QStringLiteral(R"({"type":"hello","accessToken":"nope"})"), 4401},
        {"a person without a shop device",
         QString::fromStdString(Json{{"type", "hello"}, {"accessToken", person["accessToken"]}}.dump()), 4403},
    };
    for (const Case& c : cases) {
        NoticeListener l(*this);
        ASSERT_TRUE(l.opened) << c.name;
        // Sent raw, as `hello` could only build a well-formed message.
        l.ws.sendTextMessage(c.message);
        EXPECT_EQ(l.waitClosed(), c.code) << c.name;
        EXPECT_TRUE(l.got.empty()) << c.name;
    }
    EXPECT_EQ(server->realtime().greetedCount(o.shopId), 0);
}

TEST_F(RealtimeServer, AConnectionWhoseTokenEndedIsClosedSoItComesBackWithAFreshOne) {
    const ShopOwner o = openShop(QStringLiteral("+919812300006"));
    NoticeListener l(*this);
    l.hello(o.token);
    ASSERT_TRUE(l.greeted());
    // One second past the access token's lifetime, in milliseconds. The clock moves after the
    // greeting, so the token was still good when the hello was judged.
    clock.advance((server::Api::kAccessSeconds + 1) * 1000LL);
    // The owner's own app signs in afresh and changes stock: the old connection is closed.
    const Answer refreshed = post(QStringLiteral("/auth/refresh"), Json{{"refreshToken", o.refresh.toStdString()}});
    ASSERT_EQ(refreshed.status, 200) << refreshed.body.dump();
    addProduct(ShopOwner{str(refreshed, "accessToken"), o.refresh, o.shopId, o.deviceId, o.counterCode}, "Tea", 1);
    EXPECT_EQ(l.waitClosed(), 4401);
    // Just the greeting: the stock change made with the fresh token was not told to the connection
    // whose token had ended.
    EXPECT_EQ(l.got.size(), 1u);
}

TEST_F(RealtimeServer, OrdinaryRequestsStillWorkBesideTheUpgrade) {
    // A plain GET of the path is no upgrade: the API answers it as any unknown route.
    const Answer plain = get(QStringLiteral("/realtime"));
    EXPECT_EQ(plain.status, 404);
    const ShopOwner o = openShop(QStringLiteral("+919812300007"));
    NoticeListener l(*this);
    l.hello(o.token);
    ASSERT_TRUE(l.greeted());
    // Asked while the WebSocket is open, so both kinds of traffic share the one port at the same
    // time.
    EXPECT_EQ(get(QStringLiteral("/auth/me"), o.token).status, 200);
}

TEST_F(RealtimeServer, AHandshakeSplitOverThreeWritesIsStillUpgraded) {
    // A plain TLS socket is used because `QWebSocket` writes its handshake itself and gives no say
    // in how it is split.
    QSslSocket socket;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificate(server->tls().ca);
    socket.setSslConfiguration(tls);
    QByteArray got;
    QObject::connect(&socket, &QSslSocket::readyRead, [&] { got += socket.readAll(); });
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), server->port(), QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(waitUntil([&] { return socket.isEncrypted(); }, 3000));
    const QByteArray handshake =
        "GET /realtime HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    // The cuts fall inside words: the first chunk is "GET /re", the second ends in "Upgrad", and
    // the third holds the rest. The server therefore cannot recognise the path or the upgrade
    // until it has put the pieces together.
    for (const QByteArray& chunk : {handshake.left(7), handshake.mid(7, 40), handshake.mid(47)}) {
        socket.write(chunk);
        // Each chunk is flushed and followed by a pause; without that the three writes could reach
        // the server as one.
        waitUntil([&] { return socket.bytesToWrite() == 0; }, 1000);
        drainEvents(50);
    }
    ASSERT_TRUE(waitUntil([&] { return got.contains("\r\n\r\n"); }, 3000)) << got.toStdString();
    EXPECT_TRUE(got.startsWith("HTTP/1.1 101")) << got.toStdString();
    // The WebSocket standard derives this accept value from the client's key, and the key's header
    // lies wholly in the third chunk, so a match shows the late bytes were read correctly.
    EXPECT_TRUE(got.contains("s3pPLMBiTxaQ9kYGzzhZRbK+xOo=")) << got.toStdString();
}

}  // namespace
}  // namespace tavelko::test
