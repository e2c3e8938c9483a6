/*
 * Runs a whole local server inside the test process and gives tests short helpers to drive it over
 * HTTPS. Constructing the fixture starts the server, and the fixture's client is then built to
 * trust that server's certificate authority. Requests funnel through one method that turns each
 * reply into a status and a JSON body, and the sign-in, shop, pairing and stock helpers chain such
 * requests, passing on the tokens and ids they get back. The fake clock feeds both the server and
 * the id generator. Some helpers go round the client: they read the server's store and code file
 * directly, or write raw bytes to a TLS socket.
 */
#pragma once

#include "data/api/io_http_transport.h"
#include "data/repositories/inventory_repository.h"
#include "domain/uuid7_generator.h"
#include "local_server.h"
#include "support/coro_runner.h"
#include "support/fake_clock.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace tavelko::test {

using Json = nlohmann::ordered_json;

// A tea sold by the piece at ₹10, bought at ₹7, with 20 in stock and an alert at 2.
inline NewItemInput teaItem(const QString& productId, const QString& name, qint64 plu) {
    NewItemInput item;
    item.productId = productId;
    item.name = name;
    item.categoryCode = QStringLiteral("snacks");
    item.unitType = QStringLiteral("PCS");
    item.plu = plu;
    // Money is a whole number of paise, so ₹10 is 1000, and quantities are thousandths, so the
    // alert at 2 pieces is 2000.
    item.sellingPricePaise = 1000;
    item.lowStockThresholdMilli = 2000;
    item.openingQtyMilli = 20000;
    item.purchasePricePaise = 700;
    return item;
}

// The reply to one request. `body` stays null when the reply had no text and is a discarded value
// when the text was not JSON; neither is an object, so `code()` and `text()` then give an empty
// string instead of throwing.
struct Answer {
    int status = 0;
    Json body;
    std::string code() const { return body.is_object() && body.contains("code") ? body["code"].get<std::string>() : std::string(); }
    // A missing key and a value that is not a string, such as a number, both read as empty.
    std::string text(const char* key) const {
        return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
    }
};

// An owner signed in on a computer whose shop exists.
struct ShopOwner {
    QString token;    // access token
    QString refresh;
    QString shopId;
    QString deviceId;
    QString counterCode;
};

// A paired counter or helper.
struct Counter {
    QString token;
    QString refresh;
    QString deviceId;
    QString counterCode;
};

// The local server in this process on a free port, over a throw-away data folder, with a
// clock the test moves; requests go over real HTTPS that trusts the server's own CA.
class ServerFixture : public ::testing::Test {
public:
    ServerFixture() { startServer(); }
    // The client is released before the server it talks to.
    ~ServerFixture() override {
        transport.reset();
        server.reset();
    }

    // Port 0 asks for any free port, and the one obtained is kept in `lastPort`. Assigning
    // `server` builds the new object before the old one is destroyed, so a running server must be
    // reset first, as `restartServer` does, or two would exist over the same data folder.
    void startServer(quint16 port = 0) {
        server::LocalServerOptions o;
        o.dataDir = dir.path();
        o.port = port;
        // Sign-in codes are not printed; `lastCode` reads them from the server's file.
        o.printCodes = false;
        o.clock = clock.function();
        server = std::make_unique<server::LocalServer>(o);
        server->start();
        lastPort = server->port();
        // This is a copy of the process default, so the extra authority is trusted by this
        // transport alone. It is built anew at each start from the authority of the server now
        // running.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(server->tls().ca);
        transport = std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = tls});
    }

    // The same data folder (and port, unless another process took it meanwhile), as when
    // the process starts again; also after `server.reset()` stopped it.
    void restartServer() {
        // Taken from `lastPort` and not from `server`, which may already be null here.
        const quint16 port = lastPort;
        transport.reset();
        server.reset();
        try {
            startServer(port);
        } catch (const std::runtime_error&) {
            // A second failure is not caught and reaches the test.
            startServer(0);
        }
    }

    // `path` is appended to the base URL as it stands, so it starts with a slash. No status is
    // checked here, which lets tests assert refusals as well as successes.
    Answer call(const QString& method, const QString& path, const std::optional<Json>& body = std::nullopt,
                const QString& token = {}) {
        HttpRequestData r;
        r.method = method;
        r.uri = QUrl(server->baseUrl() + path);
        r.headers.emplace_back(QStringLiteral("Accept"), QStringLiteral("application/json"));
        if (body) {
            r.headers.emplace_back(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
            r.body = QString::fromStdString(body->dump());
        }
        // An empty token sends no Authorization header at all, which is how a test makes an
        // anonymous request.
        if (!token.isEmpty()) r.headers.emplace_back(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token);
        const HttpResponseData response = runTask(transport->send(r));
        Answer a{response.status, Json()};
        // The `false` turns off parse exceptions, so a reply that is not JSON still returns with
        // its status.
        if (!response.body.isEmpty()) a.body = Json::parse(response.body.toStdString(), nullptr, false);
        return a;
    }
    Answer get(const QString& path, const QString& token = {}) { return call(QStringLiteral("GET"), path, std::nullopt, token); }
    Answer post(const QString& path, const Json& body, const QString& token = {}) {
        return call(QStringLiteral("POST"), path, body, token);
    }
    Answer put(const QString& path, const Json& body, const QString& token = {}) {
        return call(QStringLiteral("PUT"), path, body, token);
    }
    Answer del(const QString& path, const QString& token = {}) { return call(QStringLiteral("DELETE"), path, std::nullopt, token); }

    // The code the server wrote for the last sign-in request.
    QString lastCode() {
        QFile f(server->lastCodePath());
        if (!f.open(QIODevice::ReadOnly)) return {};
        // Keeps everything after the first space once the trailing newline is trimmed: "a 12"
        // gives "12". A file that can't be opened gives an empty string.
        return QString::fromUtf8(f.readAll()).trimmed().section(QLatin1Char(' '), 1);
    }

    // Each call moves the shared clock on by 60000, which matters to tests that measure time. The
    // code is read after the request that writes it, and the verify answer is returned unchecked
    // so that a test can examine a refusal.
    Answer signIn(const QString& phone, const QString& installId, const char* role = "SHOPKEEPER",
                  const QString& deviceLabel = QStringLiteral("Windows PC")) {
        clock.advance(60000);  // past the wait between two code requests
        const Answer asked = post(QStringLiteral("/auth/otp/request"), Json{{"phone", phone.toStdString()}});
        EXPECT_EQ(asked.status, 200);
        return post(QStringLiteral("/auth/otp/verify"), Json{{"phone", phone.toStdString()},
                                                             {"code", lastCode().toStdString()},
                                                             {"installId", installId.toStdString()},
                                                             {"deviceLabel", deviceLabel.toStdString()},
                                                             {"requested_role", role}});
    }

    static QString str(const Answer& a, const char* key) { return QString::fromStdString(a.text(key)); }

    // Signs in, then creates the shop with the token from that sign-in.
    ShopOwner openShop(const QString& phone, const QString& name = QStringLiteral("Test Store"),
                       const QString& installId = QStringLiteral("install-owner"),
                       const QString& deviceLabel = QStringLiteral("Windows PC")) {
        const Answer in = signIn(phone, installId, "SHOPKEEPER", deviceLabel);
        EXPECT_EQ(in.status, 200);
        const Answer made = post(QStringLiteral("/shops"),
                                 Json{{"shopName", name.toStdString()}, {"installId", installId.toStdString()},
                                      {"discoverableByCustomers", false}, {"shareLowStock", false}},
                                 str(in, "accessToken"));
        EXPECT_EQ(made.status, 200) << made.body.dump();
        const Json& shop = made.body["shop"];
        // The access token comes from the shop reply, not from the sign-in, while the refresh
        // token is still the one the sign-in gave.
        return {QString::fromStdString(made.body["accessToken"]), str(in, "refreshToken"), QString::fromStdString(shop["id"]),
                QString::fromStdString(shop["deviceId"]), QString::fromStdString(shop["counterCode"])};
    }

    // The owner's token authorises the offer; the pairing call itself sends no access token, only
    // the one-off token from the offer in its body.
    Counter pairCounter(const ShopOwner& owner, const char* role = "CASHIER") {
        const Answer offer = post(QStringLiteral("/devices/pairing-tokens"), Json{{"role", role}}, owner.token);
        EXPECT_EQ(offer.status, 200) << offer.body.dump();
        // The token is the last part of the payload between colons: "x:y:z" gives "z".
        const QString token = str(offer, "qrPayload").section(QLatin1Char(':'), -1);
        const Answer paired = post(QStringLiteral("/devices/pair"), Json{{"token", token.toStdString()}});
        EXPECT_EQ(paired.status, 200) << paired.body.dump();
        return {str(paired, "accessToken"), str(paired, "refreshToken"), QString::fromStdString(paired.body["device"]["id"]),
                QString::fromStdString(paired.body["device"]["counterCode"])};
    }

    QString newId() { return ids.next(); }
    // A fixed time that does not follow the fake clock, so advancing the clock leaves the default
    // `occurredAt` unchanged.
    static std::string iso() { return "2026-01-01T10:00:00.000Z"; }

    // An event body from a device of a shop, with a fresh event id.
    Json event(const QString& shopId, const QString& deviceId, Json fields) {
        Json e{{"eventId", newId().toStdString()}, {"shopId", shopId.toStdString()}, {"deviceId", deviceId.toStdString()}};
        // `fields` wins over the three defaults, so passing an `eventId` replaces the fresh one
        // and lets a test send the same event twice.
        e.update(fields);
        if (!e.contains("occurredAt")) e["occurredAt"] = iso();
        return e;
    }

    // A product made by the owner and stocked with `stock` units.
    QString addProduct(const ShopOwner& o, const char* name, qint64 itemCode, const char* price = "10.00", const char* stock = "20.000") {
        const QString id = newId();
        const Answer made = post(QStringLiteral("/inventory/products"),
                                 event(o.shopId, o.deviceId,
                                       Json{{"shopProductId", id.toStdString()}, {"productName", name}, {"categoryCode", "snacks"},
                                            {"unitType", "PCS"}, {"proposedShopItemCode", itemCode}, {"sellingPrice", price},
                                            {"lowStockThreshold", "2.000"}}),
                                 o.token);
        EXPECT_EQ(made.status, 200) << made.body.dump();
        const Answer in = post(QStringLiteral("/inventory/stock-in"),
                               event(o.shopId, o.deviceId,
                                     Json{{"shopProductId", id.toStdString()}, {"quantityAdded", stock},
                                          {"purchasePricePerUnit", "7.00"}, {"sellingPricePerUnit", price},
                                          {"sellingPriceApplyMode", "IMMEDIATE"}}),
                               o.token);
        EXPECT_EQ(in.status, 200) << in.body.dump();
        return id;
    }

    // Only builds the body; the caller posts it. The unit price is fixed at 10.00, matching the
    // default price in `addProduct`, and the bill id is new on every call while the bill number is
    // the caller's.
    Json sale(const ShopOwner& o, const QString& productId, const char* qty, const QString& billNumber) {
        return event(o.shopId, o.deviceId,
                     Json{{"billId", newId().toStdString()}, {"billNumber", billNumber.toStdString()}, {"paymentMethod", "CASH"},
                          {"items", Json::array({Json{{"shopProductId", productId.toStdString()}, {"qtySold", qty},
                                                      {"unitSellingPrice", "10.00"}}})}});
    }

    // The stock of a product as the server holds it.
    qint64 stockOf(const QString& productId) {
        return server->api().store().scalar("SELECT available_milli FROM products WHERE id = ?1", {productId});
    }

    // Every row of every table, as text: equal snapshots mean nothing was written.
    std::string snapshot() {
        std::string out;
        server::Store& s = server->api().store();
        for (const server::Row& t : s.all("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
            const QString name = t.text("name");
            out += name.toStdString() + ':';
            // Kept in a variable so that the pointer from `constData()` stays valid while the
            // query runs.
            const QByteArray sql = "SELECT * FROM \"" + name.toUtf8() + "\" ORDER BY rowid";
            for (const server::Row& r : s.all(sql.constData())) {
                for (const auto& [k, v] : r.values) {
                    out += k + '=';
                    if (const auto* i = std::get_if<qint64>(&v)) out += std::to_string(*i);
                    else if (const auto* d = std::get_if<double>(&v)) out += std::to_string(*d);
                    else if (const auto* q = std::get_if<QString>(&v)) out += q->toStdString();
                    else if (const auto* b = std::get_if<QByteArray>(&v)) out += b->toHex().toStdString();
                    out += ';';
                }
                out += '|';
            }
        }
        return out;
    }

    // Sends raw bytes over TLS and collects what comes back until the server closes or
    // `ms` pass.
    QByteArray raw(const QByteArray& bytes, int ms = 3000, bool leaveEarly = false) {
        QSslSocket socket;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(server->tls().ca);
        socket.setSslConfiguration(tls);
        QByteArray got;
        QObject::connect(&socket, &QSslSocket::readyRead, [&] { got += socket.readAll(); });
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), server->port(), QStringLiteral("127.0.0.1"));
        if (!waitUntil([&] { return socket.isEncrypted(); }, 3000)) return "NOT ENCRYPTED";
        socket.write(bytes);
        if (leaveEarly) {
            // `abort()` drops whatever is still queued, so the write is given up to a second to
            // drain first.
            waitUntil([&] { return socket.bytesToWrite() == 0; }, 1000);
            socket.abort();
            return {};
        }
        // A server that keeps the connection open makes this last the full `ms`.
        waitUntil([&] { return socket.state() != QAbstractSocket::ConnectedState; }, ms);
        // Picks up bytes the `readyRead` handler has not yet taken.
        got += socket.readAll();
        return got;
    }

    // Declared before `server`, so the folder is removed only after the server is gone.
    QTemporaryDir dir;
    // Must stay above `ids`, whose initialiser calls `clock.function()`.
    FakeClock clock;
    Uuid7Generator ids{QRandomGenerator::system(), clock.function()};
    // Null after a reset until the next start; the request helpers and store readers need it set.
    std::unique_ptr<server::LocalServer> server;
    quint16 lastPort = 0;  // of the last server started
    std::shared_ptr<IoHttpTransport> transport;
};

}  // namespace tavelko::test
