#include "data/auth/auth_service.h"
#include "data/lan/lan_hub_controller.h"
#include "data/lan/stock_overlay_settler.h"
#include "data/repositories/local_meta_store.h"
#include "data/sync/settings_pusher.h"
#include "server/server_fixture.h"
#include "support/fake_lan_mdns.h"
#include "support/fake_refresh_token_store.h"
#include "support/free_port.h"
#include "support/lan_test_client.h"
#include "support/memory_lan_secret_store.h"
#include "support/temp_app_folder.h"

namespace tavelko::test {
namespace {

// A device's database and signed-in client against the local server.
class SyncLanServer : public ServerFixture {
protected:
    void signInAs(const QString& access, const QString& refresh) {
        auth = std::make_shared<AuthService>(
            std::make_shared<ApiClient>(transport, ApiConfig::resolve(server->baseUrl()).config),
            std::make_shared<MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr);
        runTask(auth->keep(TokenPair{access, refresh, 900}));
    }
    void TearDown() override { runTask(database.close()); }

    TempAppFolder folder;
    db::AppDatabase database{db::openAppConnectionAt(folder.path())};
    std::shared_ptr<AuthService> auth;
};

TEST_F(SyncLanServer, TheLocalServerTakesThePushedSettingsAndRefusesABadOne) {
    const ShopOwner o = openShop(QStringLiteral("+919812345670"));
    signInAs(o.token, o.refresh);
    ShopPaymentSettingsRepository payments{&database};
    ShopDiscoverySettingsRepository discovery{&database};
    const DeviceIdentity owner{o.shopId, o.deviceId, o.counterCode, QStringLiteral("OWNER")};
    SettingsPusher pusher(
        &payments, &discovery, [owner]() -> QCoro::Task<std::optional<DeviceIdentity>> { co_return owner; },
        [this](QString path, Json body) { return auth->authedPut(std::move(path), std::move(body)); },
        [this](QString path, Json body) { return auth->authedPatch(std::move(path), std::move(body)); });

    runTask(payments.save(owner, QStringLiteral("Tea   Stall Two"), QStringLiteral("Tea@OKAXIS")));
    runTask(discovery.save(owner, true, QStringLiteral("12.9716, 77.5946"), false));
    EXPECT_EQ(runTask(pusher.pushPending()), std::nullopt);
    const auto pay = runTask(payments.read());
    EXPECT_FALSE(pay.upiPending || pay.upiPushRefused || pay.namePending || pay.namePushRefused);
    EXPECT_FALSE(runTask(discovery.read()).pending);

    const Json settings = get(QStringLiteral("/sync/pull?since=0"), o.token).body["settings"];
    EXPECT_EQ(settings["shopName"], "Tea Stall Two");
    EXPECT_EQ(settings["upiVpa"], "tea@okaxis");
    EXPECT_EQ(settings["discoverable"], true);
    EXPECT_EQ(settings["location"], (Json{{"lat", 12.9716}, {"lng", 77.5946}}));

    // A UPI ID the server does not take is refused and marked so; the shop keeps the old one.
    runTask(database.transaction([](db::Tx& tx) {
        writeMeta(tx, QStringLiteral("shop_upi_vpa"), QStringLiteral("not a vpa"));
        writeMeta(tx, QStringLiteral("shop_upi_pending"), QStringLiteral("1"));
    }));
    EXPECT_EQ(runTask(pusher.pushPending()), std::nullopt);
    EXPECT_TRUE(runTask(payments.read()).upiPushRefused);
    EXPECT_EQ(get(QStringLiteral("/sync/pull?since=0"), o.token).body["settings"]["upiVpa"], "tea@okaxis");
}

TEST_F(SyncLanServer, TheLocalServerTellsTheSettlerWhichHeardSalesItAppliedOrTurnedDown) {
    const ShopOwner o = openShop(QStringLiteral("+919812345670"));
    const QString product = addProduct(o, "Rice", 1);
    const Json applied = sale(o, product, "1.000", QStringLiteral("C1-0001"));
    ASSERT_EQ(post(QStringLiteral("/bills/settle"), applied, o.token).status, 200);
    Json refused = applied;  // the same bill again under another event: turned down for good
    refused["eventId"] = newId().toStdString();
    ASSERT_EQ(post(QStringLiteral("/bills/settle"), refused, o.token).code(), "BILL_EXISTS");
    const QString unknown = newId();

    // A second counter heard of the three sales over the shop's Wi-Fi.
    const Counter cashier = pairCounter(o);
    signInAs(cashier.token, cashier.refresh);
    StockOverlayRepository overlay(&database, clock.function());
    runTask(database.transaction([&](db::Tx& tx) {
        auto p = db::ShopProductsCompanion::insert(product, o.shopId, 1, QStringLiteral("Rice"), QStringLiteral("snacks"),
                                                   QStringLiteral("PCS"), 1000, 2000, clock.now());
        p.totalAvailableMilli = 20000;
        tx.insert(database.shopProducts(), p);
    }));
    const auto heard = [&](const Json& e, qint64 delta) {
        return LanNotice{1, QString::fromStdString(e["eventId"].get<std::string>()).toUpper(), QStringLiteral("C1"), 0,
                         {{product, delta}}};
    };
    EXPECT_EQ(runTask(overlay.applyNotices({heard(applied, -1000), heard(refused, -2000),
                                            LanNotice{2, unknown, QStringLiteral("C1"), 0, {{product, -4000}}}})),
              3);
    StockOverlaySettler settler(&overlay, [this](QString path, Json body) {
        return auth->authedPost(std::move(path), std::move(body));
    });
    runTask(settler.settle());
    const auto held = runTask(overlay.held());
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].eventId, unknown);
    // The applied sale stays taken off, the turned-down one is given back.
    const qint64 stock = runTask(database.read([&](db::Db& d) {
        return d.single(database.shopProducts(), QStringLiteral("WHERE id = ?"), {product}).totalAvailableMilli;
    }));
    EXPECT_EQ(stock, 20000 - 1000 - 4000);
}

TEST_F(SyncLanServer, ARemovedDevicesSignedRequestIsRefusedOnceTheRunningHubRefreshedItsKeys) {
    const ShopOwner o = openShop(QStringLiteral("+919812345670"));
    const Counter removed = pairCounter(o);
    const Counter kept = pairCounter(o);
    signInAs(o.token, o.refresh);
    const DeviceIdentity owner{o.shopId, o.deviceId, o.counterCode, QStringLiteral("OWNER")};
    auto identity = [owner]() -> QCoro::Task<std::optional<DeviceIdentity>> { co_return owner; };

    // The owner's computer runs the hub, on the timers of the test.
    FakeTimerService timers(&clock);
    LanHubControllerDeps deps;
    deps.identity = identity;
    deps.claimHub = [this] { return auth->authedPut(QStringLiteral("/devices/hub")); };
    deps.clearHub = [this] { return auth->authedDelete(QStringLiteral("/devices/hub")); };
    deps.clock = clock.function();
    deps.database = &database;
    deps.keys = std::make_shared<LanKeyService>([this] { return auth->authedGet(QStringLiteral("/devices/lan")); },
                                                std::make_shared<MemoryLanSecretStore>(), identity);
    deps.settings = std::make_shared<LanSettingsRepository>(&database);
    deps.advertiser = std::make_shared<FakeLanAdvertiser>();
    deps.timers = std::shared_ptr<TimerService>(&timers, [](TimerService*) {});
    deps.addressLister = []() -> QCoro::Task<QStringList> { co_return QStringList(); };
    deps.bindAddress = QHostAddress(QHostAddress::LocalHost);
    deps.preferredPort = freePort();
    LanHubController hub(std::move(deps));
    ASSERT_EQ(runTask(hub.enable()), std::nullopt);
    const auto port = static_cast<quint16>(*hub.status().port);

    // A counter signs with the key the server gave it.
    const auto clientOf = [&](const Counter& c) {
        const Answer keys = get(QStringLiteral("/devices/lan"), c.token);
        EXPECT_EQ(keys.status, 200);
        return std::make_unique<LanTestClient>(
            port,
            LanSigner{c.deviceId, QStringLiteral("CASHIER"), c.counterCode, keys.body["keyVersion"].get<qint64>(),
                      QString::fromStdString(keys.text("deviceKey"))},
            clock.function());
    };
    auto gone = clientOf(removed);
    auto staying = clientOf(kept);
    EXPECT_EQ(gone->get("/lan/v1/ping").status, 200);
    EXPECT_EQ(staying->get("/lan/v1/ping").status, 200);

    ASSERT_EQ(del(QStringLiteral("/devices/") + removed.deviceId, o.token).status, 200);
    // The hub takes the new key set at its next refresh, at the latest after the interval.
    timers.advance(LanHubController::kKeyRefreshMs);
    ASSERT_TRUE(waitUntil([&] { return gone->get("/lan/v1/ping").status != 200; }, 10000))
        << "the removed device is still served";
    const LanRawAnswer refused = gone->get("/lan/v1/ping");
    EXPECT_EQ(refused.status, 409);
    EXPECT_EQ(refused.json(), (LanJson{{"error", "key_version"}, {"keyVersion", 2}}));
    // It cannot fetch the new key, while a device still in the shop can and is served again.
    EXPECT_EQ(get(QStringLiteral("/devices/lan"), removed.token).status, 401);
    EXPECT_EQ(staying->get("/lan/v1/ping").status, 409);
    staying = clientOf(kept);
    EXPECT_EQ(staying->get("/lan/v1/ping").status, 200);
    hub.dispose();
}

}  // namespace
}  // namespace tavelko::test
