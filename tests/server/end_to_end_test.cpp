#include "core/async.h"
#include "data/api/local_server_trust.h"
#include "providers/page_stack.h"
#include "providers/session_providers.h"
#include "providers/sync_providers.h"
#include "server/server_fixture.h"
#include "support/fake_refresh_token_store.h"
#include "support/temp_app_folder.h"
#include "ui/devices/counters_screen_model.h"
#include "ui/devices/pair_device_screen_model.h"

namespace tavelko::test {
namespace {

// How the answer to a refresh goes missing after the server committed it.
enum class Loss { reset, timeOut, badGateway };

struct RefreshLoss {
    std::optional<Loss> next;  // the next refresh loses its answer this way
    int lost = 0;
};

// Passes every request on to the server; when told to, the answer to the next refresh is
// lost on the way back, after the server made the new pair.
class AnswerLosingTransport final : public HttpTransport {
public:
    AnswerLosingTransport(std::shared_ptr<HttpTransport> inner, std::shared_ptr<RefreshLoss> loss)
        : inner_(std::move(inner)), loss_(std::move(loss)) {}

    QCoro::Task<HttpResponseData> send(HttpRequestData request) override {
        const std::shared_ptr<HttpTransport> inner = inner_;
        const std::shared_ptr<RefreshLoss> loss = loss_;
        std::optional<Loss> losing;
        if (request.uri.path().endsWith(QStringLiteral("/auth/refresh")))
            losing = std::exchange(loss->next, std::nullopt);
        HttpResponseData answer = co_await inner->send(std::move(request));
        if (!losing) co_return answer;
        ++loss->lost;
        switch (*losing) {
            case Loss::reset: throw TransportFailure(false, true);
            case Loss::timeOut: throw TransportFailure(true, true);
            case Loss::badGateway: break;
        }
        HttpResponseData gateway;
        gateway.status = 502;
        gateway.body = QStringLiteral("Bad Gateway");
        co_return gateway;
    }
    void close() override { inner_->close(); }

private:
    std::shared_ptr<HttpTransport> inner_;
    std::shared_ptr<RefreshLoss> loss_;
};

// One installation of the app: its database folder and token store, and a container whose
// session talks to the local server over HTTPS that trusts the server's CA.
class AppInstall {
public:
    AppInstall(ServerFixture& f) : f_(f) { boot(); }

    // A new container over the same folder and token store, as after closing the app.
    void boot() {
        c.reset();
        // Tasks of the old container may still hold its database for a moment; the new one
        // opens the same file only once that connection is closed.
        EXPECT_TRUE(waitUntil([&] { return database.expired(); }, 5000)) << "the old database stays open";
        c = std::make_unique<Container>();
        const QString path = folder.path();
        c->overrideWith(appDatabaseProvider,
                        [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
        c->overrideWith(apiClientProvider, [this](Container&) {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.addCaCertificate(f_.server->tls().ca);
            auto io = std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = tls});
            return std::make_shared<ApiClient>(std::make_shared<AnswerLosingTransport>(std::move(io), refreshLoss),
                                               ApiConfig::resolve(f_.server->baseUrl()).config);
        });
        c->overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, store);
        c->overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(f_.clock.function()));
        c->overrideWithValue<TimerService>(timerServiceProvider, std::shared_ptr<TimerService>(&timers, [](TimerService*) {}));
        c->overrideWith(sessionPortsProvider, [](Container& cc) {
            auto p = defaultSessionPorts(cc.readShared(appDatabaseProvider), cc.readShared(authServiceProvider));
            p.shutDownHub = [] { return done(); };
            p.clearLanKeys = [] { return done(); };
            return std::make_shared<SessionPorts>(std::move(p));
        });
        database = c->readShared(appDatabaseProvider);
        runTask(ctl().start());
    }
    ~AppInstall() { c.reset(); }

    static QCoro::Task<void> done() { co_return; }
    SessionController& ctl() { return c->read(sessionControllerProvider); }
    const SessionReady* ready() { return ctl().state()->as<SessionReady>(); }

    TempAppFolder folder;
    FakeTimerService timers;
    std::shared_ptr<MemoryRefreshTokenStore> store = std::make_shared<MemoryRefreshTokenStore>();
    std::shared_ptr<RefreshLoss> refreshLoss = std::make_shared<RefreshLoss>();
    std::unique_ptr<Container> c;
    std::weak_ptr<db::AppDatabase> database;

private:
    ServerFixture& f_;
};

using EndToEnd = ServerFixture;

TEST_F(EndToEnd, AnOwnerOpensAShopPairsACashierAndARestartedServerKeepsBoth) {
    AppInstall owner(*this);
    ASSERT_TRUE(owner.ctl().state()->is<SessionSignedOut>());

    // The owner signs in with the code the server printed and creates the shop.
    const AuthOutcome asked = runTask(owner.ctl().requestOtp(QStringLiteral("9812345670"), WelcomeRole::Shopkeeper));
    ASSERT_FALSE(asked.problem);
    const QString code = lastCode();
    ASSERT_EQ(code.size(), 6);
    bool actionRan = false;
    const AuthOutcome verified =
        runTask(owner.ctl().verifyOtp(QStringLiteral("9812345670"), code, [&] { actionRan = true; }, WelcomeRole::Shopkeeper));
    ASSERT_FALSE(verified.problem);
    EXPECT_TRUE(verified.isNewUser);
    EXPECT_TRUE(actionRan);
    ASSERT_TRUE(owner.ctl().state()->is<SessionNeedsShop>());

    NewShopForm form;
    form.shopName = QStringLiteral("Asha  Stores");
    form.upiText = QStringLiteral("asha@okaxis");
    form.discoverableByCustomers = true;
    const CreateShopOutcome created = runTask(owner.ctl().createShop(form));
    ASSERT_FALSE(created.problem) << static_cast<int>(*created.problem);
    ASSERT_TRUE(owner.ready());
    const DeviceIdentity ownerId = owner.ready()->identity;
    EXPECT_EQ(ownerId.role, QStringLiteral("OWNER"));
    EXPECT_EQ(ownerId.counterCode, QStringLiteral("C1"));

    // A pairing offer for a cashier lets a second installation join the shop.
    const auto offer = runTask(owner.c->read(deviceAdminServiceProvider).createPairingOffer(QStringLiteral("CASHIER"),
                                                                                             QStringLiteral("Counter two")));
    const auto* ok = std::get_if<AdminOk<PairingOffer>>(&offer);
    ASSERT_TRUE(ok);
    AppInstall cashier(*this);
    const PairOutcome paired = runTask(cashier.ctl().pairDevice(ok->value.qrPayload));
    ASSERT_FALSE(paired.problem) << static_cast<int>(*paired.problem);
    ASSERT_TRUE(cashier.ready());
    const DeviceIdentity cashierId = cashier.ready()->identity;
    EXPECT_EQ(cashierId.role, QStringLiteral("CASHIER"));
    EXPECT_EQ(cashierId.shopId, ownerId.shopId);
    EXPECT_EQ(cashierId.counterCode, QStringLiteral("C2"));

    // The server restarts over its data folder: the shop, its devices and both sessions stay.
    // Both apps start again too: each is ready from what it stored, and their stored refresh
    // tokens still open sessions on the restarted server.
    restartServer();
    owner.boot();
    cashier.boot();
    ASSERT_TRUE(owner.ready());
    EXPECT_EQ(owner.ready()->identity, ownerId);
    ASSERT_TRUE(cashier.ready());
    const auto devices = runTask(owner.c->read(deviceAdminServiceProvider).listDevices());
    const auto* list = std::get_if<AdminOk<std::vector<ShopDevice>>>(&devices);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->value.size(), 2u);
    EXPECT_EQ(list->value[1].id, cashierId.deviceId);
    EXPECT_TRUE(list->value[1].active);
    EXPECT_EQ(list->value[1].name, QStringLiteral("Counter two"));

    const ApiResult me = runTask(cashier.c->read(authServiceProvider).authedGet(QStringLiteral("/auth/me")));
    const auto* meOk = std::get_if<ApiOk>(&me);
    ASSERT_TRUE(meOk);
    EXPECT_EQ((*meOk->value)["device_id"], cashierId.deviceId.toStdString());
    const Answer pulled = get(QStringLiteral("/sync/pull?since=0"), QString());
    EXPECT_EQ(pulled.status, 401);
}

TEST_F(EndToEnd, TheCountersScreenAddsACashierWhoseTypedCodePairsASecondInstall) {
    AppInstall owner(*this);
    runTask(owner.ctl().requestOtp(QStringLiteral("9812345671"), WelcomeRole::Shopkeeper));
    ASSERT_FALSE(runTask(owner.ctl().verifyOtp(
                             QStringLiteral("9812345671"), lastCode(), [] {}, WelcomeRole::Shopkeeper))
                     .problem);
    NewShopForm form;
    form.shopName = QStringLiteral("Meena Stores");
    ASSERT_FALSE(runTask(owner.ctl().createShop(form)).problem);
    ASSERT_TRUE(owner.ready());

    // The owner's counters screen, its dialogs answered as a page host would.
    PageStack& pages = owner.c->read(pageStackProvider);
    pages.attachHost();
    CountersScreenModel counters(*owner.c);
    ASSERT_TRUE(waitUntil([&] { return counters.hasList() && !counters.loading(); }, 5000));
    ASSERT_EQ(counters.devices()->rowCount(), 1);
    counters.add(QStringLiteral("CASHIER"));
    ASSERT_TRUE(waitUntil([&] { return pages.openPageOf(views::deviceNameDialog) != 0; }, 5000));
    pages.close(pages.openPageOf(views::deviceNameDialog), QStringLiteral(" Till two "));
    ASSERT_TRUE(waitUntil([&] { return pages.openPageOf(views::pairingQrPage) != 0; }, 5000));
    const int qrPage = pages.openPageOf(views::pairingQrPage);
    const QString code = pages.propertiesOf(qrPage).value(QStringLiteral("qrPayload")).toString();
    ASSERT_FALSE(code.isEmpty());

    // A second install, signed out, pairs from the code typed into its pairing screen.
    AppInstall cashier(*this);
    ASSERT_TRUE(cashier.ctl().state()->is<SessionSignedOut>());
    PairDeviceScreenModel pairing(*cashier.c);
    pairing.edit(QStringLiteral("  ") + code + QStringLiteral("\n"));
    ASSERT_TRUE(pairing.canSubmit());
    runTask(pairing.pairAsync(pairing.text()));
    EXPECT_FALSE(pairing.problem());
    ASSERT_TRUE(cashier.ready());
    EXPECT_EQ(cashier.ready()->identity.role, QStringLiteral("CASHIER"));
    EXPECT_EQ(cashier.ready()->identity.shopId, owner.ready()->identity.shopId);

    // Done on the code page reloads the owner's list with the new counter.
    pages.close(qrPage, false);
    ASSERT_TRUE(waitUntil([&] { return counters.devices()->rowCount() == 2 && !counters.loading(); }, 5000));
    const QModelIndex added = counters.devices()->index(1);
    EXPECT_EQ(added.data(DeviceTileListModel::NameRole).toString(), QStringLiteral("Till two"));
    EXPECT_EQ(added.data(DeviceTileListModel::RemovableRole).toBool(), true);
    pages.detachHost();
}

TEST_F(EndToEnd, AnItemAndASaleMadeInTheAppReachTheLocalServerInTheirOrder) {
    AppInstall owner(*this);
    runTask(owner.ctl().requestOtp(QStringLiteral("9812345671"), WelcomeRole::Shopkeeper));
    ASSERT_FALSE(runTask(owner.ctl().verifyOtp(QStringLiteral("9812345671"), lastCode(), [] {}, WelcomeRole::Shopkeeper)).problem);
    NewShopForm form;
    form.shopName = QStringLiteral("Ravi Stores");
    ASSERT_FALSE(runTask(owner.ctl().createShop(form)).problem);
    ASSERT_TRUE(owner.ready());
    const DeviceIdentity id = owner.ready()->identity;
    Container& c = *owner.c;

    // The owner adds an item with opening stock and sells two of it, all offline.
    const QString productId = c.read(uuid7Provider).next();
    const NewItemInput item = teaItem(productId, QStringLiteral("Masala Tea"), 5);
    runTask(c.read(inventoryRepositoryProvider).addItem(id, item));
    const QString draft = runTask(c.read(draftBillRepositoryProvider).addItemToActiveDraft(2000, productId, 1000));
    const CompletedSale sale = runTask(c.read(saleRepositoryProvider).completeSale(draft, id));
    auto& outbox = c.read(syncOutboxRepositoryProvider);
    ASSERT_EQ(runTask(outbox.countWaiting()), 3);

    // The worker the signed-in shell starts sends the three events through the session.
    SyncWorker& worker = c.read(syncWorkerProvider);
    launchDetached(worker.start());
    server::Store& store = server->api().store();
    ASSERT_TRUE(waitUntil([&] {
        return store.scalar("SELECT COUNT(*) FROM bills WHERE bill_number = ?1", {sale.billNumber}) == 1;
    }));
    EXPECT_TRUE(waitUntil([&] { return !worker.passing(); }));
    EXPECT_EQ(runTask(outbox.countUnsent()), 0);
    EXPECT_EQ(stockOf(productId), 18000);
    EXPECT_EQ(store.scalar("SELECT item_code FROM products WHERE id = ?1", {productId}), 5);
    EXPECT_EQ(store.scalar("SELECT COUNT(*) FROM events WHERE status = 200"), 3);
    EXPECT_EQ(c.read(syncPhaseProvider).get(), SyncPhase::idle);
    worker.stop();
}

TEST_F(EndToEnd, ARefreshWhoseAnswerIsLostKeepsTheSessionAndTheQueuedSaleStillGoesOut) {
    AppInstall owner(*this);
    runTask(owner.ctl().requestOtp(QStringLiteral("9812345672"), WelcomeRole::Shopkeeper));
    ASSERT_FALSE(runTask(owner.ctl().verifyOtp(
                             QStringLiteral("9812345672"), lastCode(), [] {}, WelcomeRole::Shopkeeper))
                     .problem);
    NewShopForm form;
    form.shopName = QStringLiteral("Meena Stores");
    ASSERT_FALSE(runTask(owner.ctl().createShop(form)).problem);
    ASSERT_TRUE(owner.ready());
    const DeviceIdentity id = owner.ready()->identity;
    const QString productId = owner.c->read(uuid7Provider).next();
    const NewItemInput item = teaItem(productId, QStringLiteral("Ginger Tea"), 6);
    runTask(owner.c->read(inventoryRepositoryProvider).addItem(id, item));
    server::Store& store = server->api().store();

    for (const Loss loss : {Loss::reset, Loss::timeOut, Loss::badGateway}) {
        SCOPED_TRACE(static_cast<int>(loss));
        // The app starts again with only its stored refresh token: the first server call
        // refreshes, and that answer is lost after the server replaced the token.
        owner.refreshLoss->next = loss;
        owner.boot();
        ASSERT_TRUE(owner.ready());
        const QString held = owner.store->token.value_or(QString());
        Container& c = *owner.c;
        const QString draft = runTask(c.read(draftBillRepositoryProvider).addItemToActiveDraft(2000, productId, 1000));
        const CompletedSale sale = runTask(c.read(saleRepositoryProvider).completeSale(draft, id));

        SyncWorker& worker = c.read(syncWorkerProvider);
        launchDetached(worker.start());
        const auto billOnServer = [&] {
            return store.scalar("SELECT COUNT(*) FROM bills WHERE bill_number = ?1", {sale.billNumber}) == 1;
        };
        ASSERT_TRUE(waitUntil([&] { return owner.refreshLoss->lost > 0 && !worker.passing(); }));
        owner.refreshLoss->lost = 0;
        // The sale waits for its retry; the next refresh, with the token still held, works.
        for (int s = 0; s < 30 && !billOnServer(); ++s) {
            clock.advance(1000);
            owner.timers.advance(1000);
            drainEvents(20);
        }
        EXPECT_TRUE(billOnServer());
        EXPECT_TRUE(waitUntil([&] { return !worker.passing(); }));
        EXPECT_EQ(runTask(c.read(syncOutboxRepositoryProvider).countUnsent()), 0);
        EXPECT_NE(worker.phase(), SyncPhase::sessionExpired);
        EXPECT_FALSE(worker.halted());
        EXPECT_TRUE(owner.ready());
        ASSERT_TRUE(owner.store->token.has_value()) << "the session was forgotten";
        EXPECT_NE(*owner.store->token, held) << "the app keeps the pair the second refresh gave";
        worker.stop();
    }
}

}  // namespace
}  // namespace tavelko::test

namespace tavelko::test {
namespace {

// A build for the local server trusts the CA in the default data folder, read when the
// transport is made; the system's roots alone do not reach the server.
TEST(LocalServerTrust, TheAppTrustsTheLocalServersCaFromTheDefaultDataFolder) {
    ASSERT_TRUE(builtForLocalServer());
    QTemporaryDir home;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    {
        server::LocalServerOptions o;
        o.port = 0;
        o.printCodes = false;
        server::LocalServer local(o);
        local.start();
        EXPECT_EQ(local.dataDir(), QDir(home.path()).filePath(QStringLiteral("Tavelko/local-server")));
        const auto config = ApiConfig::resolve(local.baseUrl()).config;
        ApiClient trusting(std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = localServerTls()}), config);
        ApiClient plain(std::make_shared<IoHttpTransport>(), config);
        EXPECT_TRUE(std::holds_alternative<ApiUnauthorized>(runTask(trusting.get(QStringLiteral("/auth/me")))));
        EXPECT_TRUE(std::holds_alternative<ApiOffline>(runTask(plain.get(QStringLiteral("/auth/me")))));
    }
    if (saved.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", saved);
}

}  // namespace
}  // namespace tavelko::test
