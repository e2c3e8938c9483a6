// Three devices of one shop on 127.0.0.1, each with its own database file and container:
// the owner's PC runs the hub, a cash counter and a helper reach it over the loopback
// network. The API server answers only until every device has signed in and fetched its
// LAN keys; from then on it is gone, and the shop works over the hub alone.

#include "core/async.h"
#include "data/api/io_http_transport.h"
#include "data/lan/lan_attention_notes.h"
#include "data/lan/lan_hub_controller.h"
#include "data/lan/lan_wire.h"
#include "providers/lan_providers.h"
#include "providers/repository_providers.h"
#include "providers/sync_providers.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/loopback_lan.h"
#include "support/temp_app_folder.h"
#include "ui/lan/lan_hub_screen_model.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;

const QString kShopId = QStringLiteral("shop-e2e");
const QString kShopSecret = QStringLiteral("e2e-shop-secret-of-at-least-32-characters");
constexpr qint64 kKeyVersion = 1;

const DeviceIdentity kOwner{kShopId, QStringLiteral("dev-owner"), QStringLiteral("C1"), QStringLiteral("OWNER")};
const DeviceIdentity kCashier{kShopId, QStringLiteral("dev-cashier"), QStringLiteral("C2"), QStringLiteral("CASHIER")};
const DeviceIdentity kHelper{kShopId, QStringLiteral("dev-helper"), QStringLiteral("H1"), QStringLiteral("HELPER")};

using test::LoopbackMdns;
using test::MemoryLanSecretStore;

QString tokenOf(const DeviceIdentity& identity) { return QStringLiteral("token-") + identity.deviceId; }

// What GET "/devices/lan" gives each device: the hub device the shop secret, every other
// device its own key derived from it.
Json lanSetupOf(const DeviceIdentity& identity) {
    Json answer{{"deviceId", identity.deviceId.toStdString()},
                {"role", identity.role.toStdString()},
                {"keyVersion", kKeyVersion},
                {"hub",
                 {{"deviceId", kOwner.deviceId.toStdString()},
                  {"counterCode", kOwner.counterCode.toStdString()},
                  {"deviceName", "Owner PC"}}}};
    if (identity.deviceId == kOwner.deviceId) {
        answer["shopSecret"] = kShopSecret.toStdString();
    } else {
        answer["deviceKey"] =
            deriveLanDeviceKey(identity.deviceId, kKeyVersion, identity.role, kShopSecret).toStdString();
    }
    return answer;
}

// One installation: its own folder and database, a container whose session talks to the
// fake API server while it runs, the shop's clock and the loopback mDNS.
class Device {
public:
    Device(const DeviceIdentity& identity, test::FakeApiServer& server, test::FakeClock& clock,
           std::shared_ptr<LoopbackMdns> mdns)
        : identity(identity), timers(&clock) {
        const QString path = folder.path();
        const QString base = server.baseUrl();
        const QSslConfiguration tls = server.clientTls();
        c.overrideWith(appDatabaseProvider,
                       [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
        c.overrideWith(apiConfigProvider,
                       [base](Container&) { return std::make_shared<ApiConfigResult>(ApiConfig::resolve(base)); });
        c.overrideWith(apiClientProvider, [base, tls](Container&) {
            return std::make_shared<ApiClient>(std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = tls}),
                                               ApiConfig::resolve(base).config);
        });
        c.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, std::make_shared<test::MemoryRefreshTokenStore>());
        c.overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
        c.overrideWithValue<TimerService>(timerServiceProvider, std::shared_ptr<TimerService>(&timers, [](TimerService*) {}));
        test::useLoopbackLan(c, std::move(mdns), secrets);
    }
    ~Device() {
        if (c.isBuilt(syncWorkerProvider)) c.read(syncWorkerProvider).stop();
        if (c.isBuilt(lanHubControllerProvider)) test::runTask(c.read(lanHubControllerProvider).shutDown());
        test::runTask(c.read(appDatabaseProvider).close());
    }

    // Signed in as the session leaves it: the identity stored and the tokens kept.
    void signIn() {
        test::runTask(c.read(deviceIdentityRepositoryProvider).save(identity));
        test::runTask(c.read(authServiceProvider).keep(TokenPair{tokenOf(identity), QStringLiteral("r-") + identity.deviceId, 900}));
    }

    // One LAN step of the sync worker, given its count of failed server calls.
    void step(int failedServerCalls) { test::runTask(c.read(syncWorkerPortsProvider).lanStep(failedServerCalls), 20000); }

    LanLink link() { return c.read(lanLinkProvider).get(); }
    LanCoordinator& coordinator() { return c.read(lanCoordinatorProvider); }

    void addProduct(const QString& id, const QString& name, qint64 stockMilli, qint64 pricePaise) {
        auto row = db::ShopProductsCompanion::insert(id, kShopId, plu_++, name, QStringLiteral("staples"),
                                                     QStringLiteral("PCS"), pricePaise, 0, 1);
        row.totalAvailableMilli = stockMilli;
        auto& database = c.read(appDatabaseProvider);
        test::runTask(database.transaction([&database, row](db::Tx& tx) { tx.insert(database.shopProducts(), row); }));
    }
    qint64 stockOf(const QString& id) { return test::runTask(c.read(productRepositoryProvider).byId(id))->totalAvailableMilli; }

    // A sale of one line on this counter.
    QString sell(const QString& productId, qint64 qtyMilli, qint64 pricePaise) {
        auto& drafts = c.read(draftBillRepositoryProvider);
        const QString draft = test::runTask(drafts.addItemToActiveDraft(qtyMilli, productId, pricePaise));
        return test::runTask(c.read(saleRepositoryProvider).completeSale(draft, identity)).billNumber;
    }
    // A cart of one line handed to the counters; answers its bill id.
    QString handIn(const QString& productId, qint64 qtyMilli, qint64 pricePaise) {
        auto& drafts = c.read(draftBillRepositoryProvider);
        const QString draft = test::runTask(drafts.addItemToActiveDraft(qtyMilli, productId, pricePaise));
        return test::runTask(c.read(handoverRepositoryProvider).sendCart(draft, identity)).billId;
    }

    std::vector<db::IncomingHandoverRow> incoming() {
        auto& database = c.read(appDatabaseProvider);
        return test::runTask(database.read(
            [&database](db::Db& d) { return d.select(database.incomingHandovers(), QStringLiteral("ORDER BY bill_id")); }));
    }
    std::vector<db::LanActionRow> actions() {
        auto& database = c.read(appDatabaseProvider);
        return test::runTask(
            database.read([&database](db::Db& d) { return d.select(database.lanActions(), QStringLiteral("ORDER BY id")); }));
    }
    std::vector<db::LanAttentionRow> notes() {
        auto& database = c.read(appDatabaseProvider);
        return test::runTask(database.read(
            [&database](db::Db& d) { return d.select(database.lanAttention(), QStringLiteral("ORDER BY id")); }));
    }
    std::optional<db::HandoverCartRow> helperCart(const QString& billId) {
        return test::runTask(c.read(handoverRepositoryProvider).cart(billId));
    }

    DeviceIdentity identity;
    test::TempAppFolder folder;
    test::FakeTimerService timers;
    std::shared_ptr<MemoryLanSecretStore> secrets = std::make_shared<MemoryLanSecretStore>();
    Container c;

private:
    qint64 plu_ = 1;
};

class LanEndToEnd : public ::testing::Test {
protected:
    LanEndToEnd() {
        server->route("GET", "/devices/lan", [](const test::FakeRequest& r) {
            for (const DeviceIdentity* d : {&kOwner, &kCashier, &kHelper}) {
                if (r.header(QStringLiteral("authorization")) == QStringLiteral("Bearer ") + tokenOf(*d))
                    return test::FakeResponse::json(200, lanSetupOf(*d));
            }
            return test::FakeResponse::json(401, Json{{"error", "unauthorized"}});
        });
        server->route("PUT", "/devices/hub", [](const test::FakeRequest&) {
            return test::FakeResponse::json(200, Json{{"ok", true}});
        });
        server->route("DELETE", "/devices/hub", [](const test::FakeRequest&) {
            return test::FakeResponse::json(200, Json{{"ok", true}});
        });
        for (Device* d : {&owner, &cashier, &helper}) {
            d->signIn();
            d->addProduct(kRice, QStringLiteral("Rice"), 10000, 5000);
            d->addProduct(kTea, QStringLiteral("Masala Tea"), 20000, 12000);
        }
    }

    // The owner switches the hub on; the others fetch their keys on a step while the server
    // answers. Then the server goes away.
    void openTheShop() {
        ASSERT_EQ(test::runTask(owner.c.read(lanHubControllerProvider).enable(), 20000), std::nullopt);
        ASSERT_EQ(owner.c.read(lanHubControllerProvider).status().phase, LanHubPhase::running);
        for (Device* d : {&cashier, &helper}) {
            d->step(0);
            ASSERT_TRUE(d->c.read(lanKeyServiceProvider).credentials()) << d->identity.deviceId.toStdString();
            EXPECT_EQ(d->link(), LanLink::idle);
        }
        switchOffServer();
    }
    void switchOffServer() { server.reset(); }

    static inline const QString kRice = QStringLiteral("p-rice");
    static inline const QString kTea = QStringLiteral("p-tea");

    test::FakeClock clock;
    std::unique_ptr<test::FakeApiServer> server = std::make_unique<test::FakeApiServer>();
    std::shared_ptr<LoopbackMdns> mdns = std::make_shared<LoopbackMdns>();
    Device owner{kOwner, *server, clock, mdns};
    Device cashier{kCashier, *server, clock, mdns};
    Device helper{kHelper, *server, clock, mdns};
};

TEST_F(LanEndToEnd, AHelpersCartReachesTheCounterWhichClaimsAndCompletesItWhileTheOwnersClaimIsTurnedAway) {
    openTheShop();

    // The helper hands a cart in; a queued hand-in alone waits for the server to fail twice.
    const QString billId = helper.handIn(kRice, 2000, 5000);
    helper.step(0);
    EXPECT_EQ(helper.link(), LanLink::idle);
    EXPECT_EQ(helper.actions().size(), 1u);
    helper.step(2);
    EXPECT_EQ(helper.link(), LanLink::connected);
    EXPECT_TRUE(helper.actions().empty());
    ASSERT_TRUE(helper.helperCart(billId));
    EXPECT_GT(helper.helperCart(billId)->lanToken.value_or(0), 0);

    // The counter finds the hub by its announcement and mirrors the cart into its list.
    cashier.step(2);
    EXPECT_EQ(cashier.link(), LanLink::connected);
    ASSERT_EQ(cashier.incoming().size(), 1u);
    const auto cart = cashier.incoming().front();
    EXPECT_EQ(cart.billId, billId);
    EXPECT_EQ(cart.fromCounterCode, QStringLiteral("H1"));
    EXPECT_EQ(cart.grossPaise, 10000);
    EXPECT_TRUE(cart.inLan);
    EXPECT_EQ(cart.claimedBy, std::nullopt);

    // The hub device's own counter sees it too, through the store itself.
    owner.step(0);
    EXPECT_EQ(owner.link(), LanLink::connected);
    ASSERT_EQ(owner.incoming().size(), 1u);

    // The counter takes it to billing: its claim reaches the hub on the next step, even while
    // the server answers, because LAN business is held.
    const QString draft = test::runTask(cashier.c.read(incomingHandoverRepositoryProvider).billCart(billId));
    EXPECT_EQ(draft, billId);
    cashier.step(0);
    EXPECT_TRUE(cashier.actions().empty());

    // The owner's counter now reads it as claimed elsewhere; its own claim is refused by the
    // hub and dropped without a note.
    owner.step(0);
    ASSERT_EQ(owner.incoming().size(), 1u);
    EXPECT_EQ(owner.incoming().front().claimedBy, std::optional<QString>(QStringLiteral("C2")));
    test::runTask(owner.c.read(incomingHandoverRepositoryProvider).billCart(billId));
    ASSERT_EQ(owner.actions().size(), 1u);
    owner.step(0);
    EXPECT_TRUE(owner.actions().empty());
    EXPECT_TRUE(owner.notes().empty());
    EXPECT_EQ(owner.incoming().front().claimedBy, std::optional<QString>(QStringLiteral("C2")));

    // The counter completes the sale; the hub closes the cart and it leaves every list.
    const auto sale = test::runTask(cashier.c.read(saleRepositoryProvider).completeSale(billId, kCashier));
    EXPECT_EQ(sale.billNumber, cart.billNumber);
    cashier.step(0);
    EXPECT_TRUE(cashier.actions().empty());
    EXPECT_TRUE(cashier.notes().empty());
    owner.step(0);
    EXPECT_TRUE(owner.incoming().empty());
    cashier.step(0);
    EXPECT_TRUE(cashier.incoming().empty());
}

TEST_F(LanEndToEnd, TheOwnerSwitchesTheHubOnOnItsScreenAndAHelpersCartReachesTheCounterWithoutTheServer) {
    // The owner's local hub screen: the switch, then the hub's addresses.
    LanHubScreenModel screen(owner.c);
    screen.start();
    EXPECT_FALSE(screen.switchOn());
    screen.toggle(true);
    ASSERT_TRUE(test::waitUntil([&] { return screen.running() && !screen.busy(); }, 20000));
    EXPECT_TRUE(screen.switchOn());
    EXPECT_EQ(screen.problemText(), QString());
    const auto port = owner.c.read(lanHubControllerProvider).status().port;
    ASSERT_TRUE(port);
    EXPECT_EQ(mdns->announced->address, (LanHubAddress{QStringLiteral("127.0.0.1"), *port}));

    // The counter and the helper fetch their keys while the server answers; then it is gone.
    for (Device* d : {&cashier, &helper}) {
        d->step(0);
        ASSERT_TRUE(d->c.read(lanKeyServiceProvider).credentials()) << d->identity.deviceId.toStdString();
    }
    switchOffServer();

    const QString billId = helper.handIn(kTea, 1000, 12000);
    helper.step(2);
    EXPECT_EQ(helper.link(), LanLink::connected);
    EXPECT_TRUE(helper.actions().empty());
    cashier.step(2);
    EXPECT_EQ(cashier.link(), LanLink::connected);
    ASSERT_EQ(cashier.incoming().size(), 1u);
    EXPECT_EQ(cashier.incoming().front().billId, billId);
    EXPECT_EQ(cashier.incoming().front().fromCounterCode, QStringLiteral("H1"));
    EXPECT_TRUE(cashier.incoming().front().inLan);

    // Switched off on the screen, the hub stops; the server is told later.
    screen.toggle(false);
    ASSERT_TRUE(test::waitUntil([&] { return !screen.running() && !screen.busy(); }, 20000));
    EXPECT_FALSE(mdns->announced);
    EXPECT_EQ(test::runTask(owner.c.read(lanSettingsRepositoryProvider).hubClearPending()), true);
}

TEST_F(LanEndToEnd, ASaleOnOneCounterLowersTheStockOnTheOtherDevicesThroughNotices) {
    openTheShop();
    cashier.sell(kTea, 3000, 12000);
    EXPECT_EQ(cashier.stockOf(kTea), 17000);

    // Only an engaged counter offers its sales: with the server answering, nothing goes out.
    cashier.step(0);
    EXPECT_EQ(cashier.link(), LanLink::idle);
    owner.step(0);
    EXPECT_EQ(owner.stockOf(kTea), 20000);

    cashier.step(2);
    EXPECT_EQ(cashier.link(), LanLink::connected);
    owner.step(0);
    EXPECT_EQ(owner.stockOf(kTea), 17000);
    helper.step(2);
    EXPECT_EQ(helper.stockOf(kTea), 17000);
    // The seller's own sale is not taken off twice, and a notice is applied once.
    cashier.step(2);
    EXPECT_EQ(cashier.stockOf(kTea), 17000);
    owner.step(0);
    EXPECT_EQ(owner.stockOf(kTea), 17000);

    // A sale on the hub device itself reaches the others the same way.
    owner.sell(kRice, 1000, 5000);
    owner.step(0);
    cashier.step(2);
    helper.step(2);
    EXPECT_EQ(cashier.stockOf(kRice), 9000);
    EXPECT_EQ(helper.stockOf(kRice), 9000);
    EXPECT_EQ(owner.stockOf(kRice), 9000);
}

TEST_F(LanEndToEnd, ACounterDisengagesWhenNothingIsHeldAndTheServerAnswers) {
    openTheShop();
    cashier.step(2);
    EXPECT_EQ(cashier.link(), LanLink::connected);
    cashier.step(1);
    EXPECT_EQ(cashier.link(), LanLink::idle);
    cashier.step(0);
    EXPECT_EQ(cashier.link(), LanLink::idle);

    // A cart in the incoming list from the hub holds business: the counter stays engaged
    // while it is there.
    helper.handIn(kTea, 1000, 12000);
    helper.step(2);
    cashier.step(2);
    ASSERT_EQ(cashier.incoming().size(), 1u);
    cashier.step(0);
    EXPECT_EQ(cashier.link(), LanLink::connected);
    // The helper takes it back; the hub drops it, the counter's list empties, and the next
    // step leaves the hub alone.
    test::runTask(helper.c.read(handoverRepositoryProvider).takeBack(cashier.incoming().front().billId, kHelper));
    helper.step(0);
    EXPECT_TRUE(helper.actions().empty());
    cashier.step(0);
    EXPECT_TRUE(cashier.incoming().empty());
    cashier.step(0);
    EXPECT_EQ(cashier.link(), LanLink::idle);
}

TEST_F(LanEndToEnd, AHubThatIsGoneIsSearchedForAgainAfterEachStepOfTheBackOff) {
    openTheShop();
    cashier.step(2);
    EXPECT_EQ(cashier.link(), LanLink::connected);
    test::runTask(owner.c.read(lanHubControllerProvider).shutDown());

    // Each failed attempt waits longer: 5, 15, 45, 135, then 300 seconds.
    auto& coordinator = cashier.coordinator();
    qint64 waited = 0;
    for (const qint64 seconds : {5, 15, 45, 135, 300, 300}) {
        cashier.step(2);
        EXPECT_EQ(cashier.link(), LanLink::unreachable);
        EXPECT_EQ(coordinator.hubAddress(), std::nullopt);
        EXPECT_EQ(coordinator.nextAttemptAtMs(), clock.now() + seconds * 1000) << "after " << waited << " s";
        // Before the wait is over a step tries nothing.
        clock.advance(seconds * 1000 - 1);
        cashier.step(2);
        EXPECT_EQ(coordinator.nextAttemptAtMs(), clock.now() + 1);
        clock.advance(1);
        waited += seconds;
    }

    // The hub comes back on its saved port; the next due step finds it and the back-off ends.
    test::runTask(owner.c.read(lanHubControllerProvider).resume(), 20000);
    ASSERT_EQ(owner.c.read(lanHubControllerProvider).status().phase, LanHubPhase::running);
    cashier.step(2);
    EXPECT_EQ(cashier.link(), LanLink::connected);
    EXPECT_EQ(coordinator.failures(), 0);
    EXPECT_EQ(coordinator.nextAttemptAtMs(), 0);
}

TEST_F(LanEndToEnd, TheHelpersSyncWorkerHandsTheCartInByItselfOnceTheServerHasFailedTwice) {
    openTheShop();
    const QString billId = helper.handIn(kRice, 2000, 5000);
    auto& worker = helper.c.read(syncWorkerProvider);
    launchDetached(worker.start());
    // Passes come with the worker's timers; each one fails to reach the server.
    for (int pass = 0; pass < 20 && !helper.actions().empty(); ++pass) {
        ASSERT_TRUE(test::waitUntil([&] { return !worker.passing(); }));
        helper.timers.advance(5000);
    }
    ASSERT_TRUE(test::waitUntil([&] { return !worker.passing(); }));
    EXPECT_TRUE(helper.actions().empty());
    EXPECT_GE(worker.cloudFailures(), 2);
    EXPECT_EQ(helper.link(), LanLink::connected);
    worker.stop();

    cashier.step(2);
    ASSERT_EQ(cashier.incoming().size(), 1u);
    EXPECT_EQ(cashier.incoming().front().billId, billId);
}

}  // namespace
}  // namespace tavelko
