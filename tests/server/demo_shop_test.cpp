/*
 * Starts the local server with its demo data and checks what clients get from it over HTTPS. One
 * test follows a helper's cart to the owner's list of waiting carts, the other a salesperson's
 * map, shop cards and digests. Each then starts the server again over the same folder and counts
 * rows in its store, to show that the demo data is not added twice.
 */
#include "data/repositories/handover_records.h"
#include "domain/salesperson/feed_records.h"
#include "domain/salesperson/seller_rules.h"
#include "server/server_fixture.h"

namespace tavelko::test {
namespace {

// The local server over the fixture's folder, started with the demo shop.
class DemoShop : public ServerFixture {
protected:
    // Can be called again within a test: the running server is destroyed before the next one opens
    // the same data folder. The transport is rebuilt afterwards because the port and the trusted
    // CA come from the server now running.
    void startDemo() {
        transport.reset();
        server.reset();
        server::LocalServerOptions o;
        o.dataDir = dir.path();
        o.port = 0;  // a free port: tests run side by side
        o.printCodes = false;
        o.demo = true;
        o.clock = clock.function();
        server = std::make_unique<server::LocalServer>(o);
        server->start();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(server->tls().ca);
        transport = std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = tls});
    }
};

TEST_F(DemoShop, HasAPairedHelperWhoseCartWaitsAtTheCountersToday) {
    // Set before the start, so that the demo data is made with this time and the cart counts as
    // today's.
    clock.set(1767258000000);  // 2026-01-01 09:00 UTC
    startDemo();
    // Read straight from the store, so the counter code expected below is the one the server holds
    // and not one fixed here.
    const auto helper =
        server->api().store().one("SELECT id, counter_code FROM devices WHERE role = 'HELPER' AND active = 1");
    ASSERT_TRUE(helper);

    // The owner signs in on a computer and lists the carts waiting at the counters.
    const Answer in = signIn(server->demo()->phone, QStringLiteral("install-demo"));
    ASSERT_EQ(in.status, 200) << in.body.dump();
    const Answer listed = get(QStringLiteral("/handovers"), str(in, "accessToken"));
    ASSERT_EQ(listed.status, 200) << listed.body.dump();
    const auto carts = parseWaitingCarts(listed.body);
    ASSERT_TRUE(carts) << listed.body.dump();
    ASSERT_EQ(carts->size(), 1u);
    const WaitingCart& cart = carts->front();
    EXPECT_EQ(cart.handoverToken, 1);
    EXPECT_EQ(cart.fromCounterCode, helper->text("counter_code"));
    // A helper on counter C2, for example, would have the bill number C2-0001.
    EXPECT_EQ(cart.billNumber, helper->text("counter_code") + QStringLiteral("-0001"));
    ASSERT_EQ(cart.lines.size(), 2u);
    EXPECT_EQ(cart.lines[0].unitType, QStringLiteral("KG"));
    // Quantities are in thousandths of the unit: 1500 is 1.5 kg, and 2000 below is 2 pieces.
    EXPECT_EQ(cart.lines[0].qtyMilli, 1500);
    EXPECT_EQ(cart.lines[1].unitType, QStringLiteral("PCS"));
    EXPECT_EQ(cart.lines[1].qtyMilli, 2000);
    EXPECT_EQ(cart.grossPaise, cart.lines[0].lineTotalPaise + cart.lines[1].lineTotalPaise);

    // Seeded once: a second start over the same folder adds nothing.
    startDemo();
    EXPECT_EQ(server->api().store().scalar("SELECT COUNT(*) FROM handovers"), 1);
    EXPECT_EQ(server->api().store().scalar("SELECT COUNT(*) FROM devices WHERE role = 'HELPER'"), 1);
}

TEST_F(DemoShop, HasAnAreaOfSharingShopsAndASalespersonWhoSeesThem) {
    clock.set(1767258000000);
    startDemo();
    // A copy, because the second startDemo destroys the server this is read from and the number is
    // compared again at the end.
    const QString phone = server->demo()->sellerPhone;
    ASSERT_EQ(phone.size(), 13);
    EXPECT_EQ(server->demo()->products, 2000) << "the demo shop's own catalogue";
    const Answer in = signIn(phone, QStringLiteral("install-seller"), "SELLER");
    ASSERT_EQ(in.status, 200) << in.body.dump();
    const QString token = str(in, "accessToken");

    const Answer pins = get(QStringLiteral("/salesperson/map-pins"), token);
    const auto answer = parseMapPins(pins.body);
    ASSERT_TRUE(answer) << pins.body.dump();
    // The total is exact, while the split between green and grey has only lower bounds below, 20
    // and 8, which leave 12 pins free to fall on either side.
    EXPECT_EQ(answer->green.size() + answer->grey.size(), 40u);
    EXPECT_EQ(answer->radiusKm, 5);
    EXPECT_GE(answer->green.size(), 20u);
    EXPECT_GE(answer->grey.size(), 8u) << "the shops beyond 5 km";
    EXPECT_GT(answer->lowStockShopCount, 10);

    const Answer shops = get(QStringLiteral("/salesperson/shops?limit=6"), token);
    const auto page = parseShopCardsPage(shops.body);
    ASSERT_TRUE(page) << shops.body.dump();
    ASSERT_EQ(page->shops.size(), 6u);
    // Six cards do not exhaust the list, so the page has to name where the next one begins.
    EXPECT_TRUE(page->nextCursor);
    // Neighbours are compared in pairs: lowStockSince must not rise from one card to the next, and
    // equal values pass.
    for (size_t i = 1; i < page->shops.size(); ++i)
        EXPECT_GE(page->shops[i - 1].latestLowStock.lowStockSince, page->shops[i].latestLowStock.lowStockSince);
    EXPECT_TRUE(SellerCardData::parse(get(QStringLiteral("/sellers/me"), token).body)->name);
    EXPECT_TRUE(parseDigestPage(get(QStringLiteral("/salesperson/digests?limit=20"), token).body));

    // Seeded once: a second start adds no shop.
    const qint64 shopCount = server->api().store().scalar("SELECT COUNT(*) FROM shops");
    startDemo();
    EXPECT_EQ(server->api().store().scalar("SELECT COUNT(*) FROM shops"), shopCount);
    EXPECT_EQ(server->demo()->sellerPhone, phone);
}

}  // namespace
}  // namespace tavelko::test
