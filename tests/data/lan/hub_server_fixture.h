/*
 * Runs a real hub server on the loopback address and gives each test two clients that sign as the
 * helper and the counter. SetUp starts the server first, because the clients are built from the
 * port it got. The server works on hubStore while the inherited store is a second object over the
 * same database, so a test can act over the network and check the rows directly.
 */
#pragma once

#include "data/lan/lan_hub_server.h"
#include "hub_store_fixture.h"
#include "support/lan_test_client.h"

#include <memory>

namespace tavelko::test {

inline const QString kShopSecret = QStringLiteral("s3cr3t-of-the-shop-0123456789abcdefghij");
inline constexpr qint64 kHubKeyVersion = 3;

// A running hub on 127.0.0.1 over a real database file, with signed clients for the
// fixture's actors; the hub and the clients share the fake clock.
class HubServerFixture : public HubStoreFixture {
protected:
    std::shared_ptr<LanKeyring> keyring = std::make_shared<LanKeyring>(kHubKeyVersion, kShopSecret);
    std::shared_ptr<LanHubStore> hubStore = std::make_shared<LanHubStore>(&database, clock.function());
    std::unique_ptr<LanHubServer> server;
    std::unique_ptr<LanTestClient> helper;
    std::unique_ptr<LanTestClient> counter;

    void SetUp() override {
        server = std::make_unique<LanHubServer>(keyring, clock.function(), hubStore);
        // Port 0 lets the system pick a free port, so runs side by side do not collide; clientFor
        // reads the chosen port back.
        runTask(server->start(QHostAddress::LocalHost, 0));
        ASSERT_TRUE(server->port());
        helper = clientFor(kHelper);
        counter = clientFor(kCounter);
    }
    void TearDown() override {
        // The clients go before the server they talk to, and leftover events are drained before
        // the base fixture tears down what they may still use.
        helper.reset();
        counter.reset();
        server.reset();
        drainEvents();
        HubStoreFixture::TearDown();
    }

    // A keyVersion other than the default gives a client whose keys do not match the hub's key
    // set.
    std::unique_ptr<LanTestClient> clientFor(const LanActor& actor, qint64 keyVersion = kHubKeyVersion) {
        return std::make_unique<LanTestClient>(
            *server->port(), LanSigner::derived(actor.deviceId, actor.role, actor.counterCode, keyVersion, kShopSecret),
            clock.function());
    }

    static LanJson errorBody(const char* error, const char* reason = nullptr) {
        LanJson body{{"error", error}};
        if (reason) body["reason"] = reason;
        return body;
    }
    static QByteArray billPath(const QString& billId, const char* step) {
        return "/lan/v1/carts/" + billId.toUtf8() + '/' + step;
    }
};

}  // namespace tavelko::test
