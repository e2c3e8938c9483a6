// One shop's devices against the local server in this process, each an app installation
// with its own database folder and container, driven through what their screens call: the
// owner opens the shop, a cashier and a helper pair, the owner's hub carries the helper's
// cart while the server is stopped, a phone scans onto the bill, and a sale waits out a
// stopped server and a blocked device.

#include "domain/pairing_code.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/sync_status_texts.h"
#include "providers/page_stack.h"
#include "providers/page_view.h"
#include "providers/repository_providers.h"
#include "providers/scanned_card_controller.h"
#include "providers/shop_network_ports.h"
#include "server/app_install.h"
#include "support/loopback_lan.h"
#include "support/phone_test_client.h"
#include "ui/connect/connect_devices_dialog_model.h"
#include "ui/devices/counters_screen_model.h"
#include "ui/devices/pair_device_screen_model.h"
#include "ui/gate/sync_host_model.h"
#include "ui/lan/lan_hub_screen_model.h"
#include "ui/pos/scanned_card_slot_model.h"
#include "ui/sync_status/sync_status_bar_model.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <memory>

namespace tavelko::test {
namespace {

const QString kTeaBarcode = QStringLiteral("8901000000028");

class ShopDevices : public ServerFixture {
protected:
    void TearDown() override {
        for (auto* host : {&helperHost, &cashierHost, &ownerHost}) host->reset();
        for (auto* install : {&helper, &cashier, &owner}) {
            if (*install && (*install)->c.isBuilt(phoneHostControllerProvider))
                (*install)->c.read(phoneHostControllerProvider).dispose();
            install->reset();
        }
    }

    std::unique_ptr<AppInstall> install() {
        auto net = mdns;
        return std::make_unique<AppInstall>(*this, [net](Container& c) { useLoopbackLan(c, net); });
    }

    // The owner signs in, creates the shop with one tea in stock, and the signed-in shell's
    // host starts the background work.
    void ownerOpensTheShop() {
        owner = install();
        SessionController& ctl = owner->ctl();
        runTask(ctl.requestOtp(QStringLiteral("9812345690"), WelcomeRole::Shopkeeper));
        ASSERT_FALSE(runTask(ctl.verifyOtp(
                                 QStringLiteral("9812345690"), lastCode(), [] {}, WelcomeRole::Shopkeeper))
                         .problem);
        NewShopForm form;
        form.shopName = QStringLiteral("Shop Devices Stores");
        ASSERT_FALSE(runTask(ctl.createShop(form)).problem);
        ASSERT_TRUE(owner->ready());
        ownerIdentity = owner->ready()->identity;
        teaId = owner->c.read(uuid7Provider).next();
        NewItemInput tea = teaItem(teaId, QStringLiteral("Masala Tea"), 1);
        tea.barcode = kTeaBarcode;
        runTask(owner->c.read(inventoryRepositoryProvider).addItem(ownerIdentity, tea));
        ownerHost = std::make_unique<SyncHostModel>(owner->c);
        ASSERT_TRUE(waitUntil([&] { return stockOf(teaId) == 20000 && owner->idle(); }));
    }

    // The owner adds a device on the counters screen: its name in the name dialog, then the
    // pairing page; a new installation types the page's code on its pair screen.
    void pairs(const QString& role, const QString& name, std::unique_ptr<AppInstall>& device) {
        PageStack& pages = owner->c.read(pageStackProvider);
        pages.attachHost();
        struct Detach {
            PageStack& pages;
            ~Detach() { pages.detachHost(); }
        } detach{pages};
        CountersScreenModel counters(owner->c);
        counters.load();
        ASSERT_TRUE(waitUntil([&] { return counters.canAdd(); }));
        const int before = counters.devices()->rowCount();
        counters.add(role);
        ASSERT_TRUE(waitUntil([&] { return pages.openPageOf(views::deviceNameDialog) != 0; }));
        pages.close(pages.openPageOf(views::deviceNameDialog), name);
        ASSERT_TRUE(waitUntil([&] { return pages.openPageOf(views::pairingQrPage) != 0; }));
        const int qrPage = pages.openPageOf(views::pairingQrPage);
        const QVariantMap shown = pages.propertiesOf(qrPage);
        EXPECT_EQ(shown.value(QStringLiteral("role")).toString(), role);
        const QString code = shown.value(QStringLiteral("qrPayload")).toString();
        ASSERT_TRUE(parsePairingCode(code));

        device = install();
        PairDeviceScreenModel pair(device->c);
        pair.edit(code);
        ASSERT_TRUE(pair.canSubmit());
        pair.pair();
        ASSERT_TRUE(waitUntil([&] { return device->ready() || !pair.busy(); }));
        ASSERT_TRUE(device->ready()) << pair.problemText().toStdString();
        EXPECT_EQ(device->ready()->identity.role, role);

        // Done on the pairing page: the counters list shows the new device.
        pages.close(qrPage, false);
        EXPECT_TRUE(waitUntil([&] { return !counters.busy() && counters.devices()->rowCount() == before + 1; }));
    }

    // Passes of the device's worker, each after its fast timer's wait on the shop's clock,
    // until `done` holds.
    template <class Pred>
    bool passUntil(AppInstall& device, Pred done, int passes = 40) {
        constexpr qint64 kFastTimerMs = 5000;
        for (int i = 0; i < passes && !done(); ++i) {
            clock.advance(kFastTimerMs);
            device.timers.advance(kFastTimerMs);
            runTask(device.c.read(syncWorkerProvider).kick());
        }
        return done();
    }

    static std::optional<SyncBanner> bannerOf(const SyncStatusBarModel& bar, const char* key) {
        for (const SyncBanner& b : bar.shown()) {
            if (b.key == QLatin1String(key)) return b;
        }
        return std::nullopt;
    }
    static const SyncStatusTexts& texts() { return lookupAppLocalizations(AppLanguage::En).syncStatus(); }

    SyncPhase phaseOf(AppInstall& device) { return device.c.read(syncPhaseProvider).get(); }

    // A sale of `qtyMilli` teas on the device's billing screen.
    // Billing screen: the same repository calls its view model makes.
    void sellTea(AppInstall& device, qint64 qtyMilli) {
        const QString draft =
            runTask(device.c.read(draftBillRepositoryProvider).addItemToActiveDraft(qtyMilli, teaId, 1000));
        runTask(device.c.read(saleRepositoryProvider).completeSale(draft, device.ready()->identity));
    }

    // Sets the owner's device active or not in the server's own database, as an admin would.
    void setOwnerDeviceActive(bool active) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QDir(dir.path()).filePath(QStringLiteral("server.sqlite")).toUtf8().constData(), &db),
                  SQLITE_OK);
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE devices SET active = ?1 WHERE id = ?2", -1, &st, nullptr), SQLITE_OK);
        const QByteArray id = ownerIdentity.deviceId.toUtf8();
        sqlite3_bind_int(st, 1, active ? 1 : 0);
        sqlite3_bind_text(st, 2, id.constData(), id.size(), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
        EXPECT_EQ(sqlite3_changes(db), 1);
        sqlite3_close(db);
    }

    std::shared_ptr<LoopbackMdns> mdns = std::make_shared<LoopbackMdns>();
    std::unique_ptr<AppInstall> owner;
    std::unique_ptr<AppInstall> cashier;
    std::unique_ptr<AppInstall> helper;
    // The hosts of the signed-in shells; they go before their installations.
    std::unique_ptr<SyncHostModel> ownerHost;
    std::unique_ptr<SyncHostModel> cashierHost;
    std::unique_ptr<SyncHostModel> helperHost;
    DeviceIdentity ownerIdentity;
    QString teaId;
};

TEST_F(ShopDevices, TheOwnerOpensTheShopAndACashierPairsFromTheTypedCodeAndGetsTheCatalogue) {
    ASSERT_NO_FATAL_FAILURE(ownerOpensTheShop());
    ASSERT_NO_FATAL_FAILURE(pairs(QStringLiteral("CASHIER"), QStringLiteral("Counter two"), cashier));
    EXPECT_EQ(cashier->ready()->identity.shopId, ownerIdentity.shopId);
    EXPECT_NE(cashier->ready()->identity.counterCode, ownerIdentity.counterCode);
    cashierHost = std::make_unique<SyncHostModel>(cashier->c);
    ASSERT_TRUE(waitUntil([&] { return cashier->c.read(realtimeConnectedProvider).get() && cashier->idle(); }));
    EXPECT_TRUE(waitUntil([&] { return cashier->localStock(teaId) == 20000; }));
}

TEST_F(ShopDevices, TheOwnersHubCarriesAHelpersCartToTheCounterWhileTheServerIsStopped) {
    ASSERT_NO_FATAL_FAILURE(ownerOpensTheShop());
    ASSERT_NO_FATAL_FAILURE(pairs(QStringLiteral("CASHIER"), QStringLiteral("Counter two"), cashier));
    cashierHost = std::make_unique<SyncHostModel>(cashier->c);
    ASSERT_TRUE(waitUntil([&] { return cashier->idle() && cashier->localStock(teaId) == 20000; }));

    // The owner switches the hub on on the local hub screen; the server learns the hub.
    LanHubScreenModel screen(owner->c);
    screen.start();
    screen.toggle(true);
    ASSERT_TRUE(waitUntil([&] { return screen.running() && !screen.busy(); }, 20000));
    EXPECT_EQ(screen.problemText(), QString());
    ASSERT_TRUE(mdns->announced);
    EXPECT_EQ(mdns->announced->address.host, QStringLiteral("127.0.0.1"));

    ASSERT_NO_FATAL_FAILURE(pairs(QStringLiteral("HELPER"), QStringLiteral("Shelf helper"), helper));
    helperHost = std::make_unique<SyncHostModel>(helper->c);
    ASSERT_TRUE(waitUntil([&] { return helper->idle() && helper->localStock(teaId) == 20000; }));

    // Both fetch their LAN keys from the server on a pass while it answers; the cashier's
    // pass comes when its app returns to the foreground.
    cashierHost->returnedToForeground();
    for (AppInstall* d : {cashier.get(), helper.get()}) {
        EXPECT_TRUE(passUntil(*d, [&] { return d->c.read(lanKeyServiceProvider).credentials().has_value(); }))
            << d->ready()->identity.role.toStdString();
    }
    server.reset();

    // The helper hands a cart in (helper's cart screen: the repository call it makes); its
    // worker takes it to the hub once the server has failed.
    const QString draft = runTask(helper->c.read(draftBillRepositoryProvider).addItemToActiveDraft(2000, teaId, 1000));
    const QString billId =
        runTask(helper->c.read(handoverRepositoryProvider).sendCart(draft, helper->ready()->identity)).billId;
    ASSERT_TRUE(passUntil(*helper, [&] { return helper->c.read(lanLinkProvider).get() == LanLink::connected; }));
    const auto handed = runTask(helper->c.read(handoverRepositoryProvider).cart(billId));
    ASSERT_TRUE(handed);
    EXPECT_GT(handed->lanToken.value_or(0), 0);

    // The counter's worker finds the hub on 127.0.0.1 and mirrors the cart into its list.
    auto& database = cashier->c.read(appDatabaseProvider);
    const auto incoming = [&] {
        return runTask(database.read([&database](db::Db& d) { return d.select(database.incomingHandovers()); }));
    };
    ASSERT_TRUE(passUntil(*cashier, [&] { return !incoming().empty(); }));
    const auto carts = incoming();
    ASSERT_EQ(carts.size(), 1u);
    EXPECT_EQ(carts.front().billId, billId);
    EXPECT_EQ(carts.front().fromCounterCode, helper->ready()->identity.counterCode);
    EXPECT_EQ(carts.front().grossPaise, 2000);
    EXPECT_TRUE(carts.front().inLan);
    EXPECT_EQ(cashier->c.read(lanLinkProvider).get(), LanLink::connected);
}

TEST_F(ShopDevices, APhoneJoinsWithTheCodeOnScreenAndItsScanLandsOnTheCountersBill) {
    ASSERT_NO_FATAL_FAILURE(ownerOpensTheShop());
    // The connect devices dialog offers the PC; the phone types the address and the code it
    // shows. Phones in tests reach the PC on 127.0.0.1, at the port the line carries.
    ConnectDevicesDialogModel dialog(owner->c);
    ASSERT_TRUE(waitUntil([&] { return dialog.card() == ConnectDevicesDialogModel::Card::Offer; }));
    static const QRegularExpression bold(QStringLiteral("<b>([^<]*)</b>"));
    QStringList typed;
    for (auto it = bold.globalMatch(dialog.addressLine()); it.hasNext();) typed.append(it.next().captured(1));
    ASSERT_EQ(typed.size(), 2) << dialog.addressLine().toStdString();
    const QString address = typed[0].split(QStringLiteral(" / ")).value(0);
    ASSERT_TRUE(address.contains(u':')) << address.toStdString();
    QString code = typed[1];
    code.remove(u' ');

    PhoneTestClient phone(quint16(address.section(u':', 1).toUInt()), clock.function());
    ASSERT_EQ(phone.joinByCode(code, QStringLiteral("Shelf phone")).status, 200);
    ASSERT_EQ(phone.call("POST", "/phone/v1/job", encodePhoneJson({{"job", "scanner"}})).status, 200);
    ASSERT_TRUE(waitUntil([&] { return dialog.hasPhones(); }));
    ScannedCardSlotModel card(owner->c);
    const PhoneReply scanned =
        phone.call("POST", "/phone/v1/scan", encodePhoneJson({{"code", kTeaBarcode.toStdString()}}));
    EXPECT_EQ(scanned.json().dump(), R"({"result":"found","name":"Masala Tea"})");
    ASSERT_TRUE(waitUntil([&] { return card.shown() && card.productId() == teaId; }));
    EXPECT_FALSE(card.onBill());

    // "Add" puts one on the bill and closes the card.
    card.add();
    auto& database = owner->c.read(appDatabaseProvider);
    const auto lines = [&] {
        return runTask(database.read([&database](db::Db& d) { return d.select(database.draftBillItems()); }));
    };
    ASSERT_TRUE(waitUntil([&] { return !lines().empty() && !card.shown(); }));
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines().front().shopProductId, teaId);
    EXPECT_EQ(lines().front().qtyMilli, 1000);
}

TEST_F(ShopDevices, ASaleWaitsWhileTheServerIsStoppedAndGoesOutWhenItIsBack) {
    ASSERT_NO_FATAL_FAILURE(ownerOpensTheShop());
    SyncStatusBarModel bar(owner->c);
    EXPECT_FALSE(bannerOf(bar, "sync-waiting"));
    server.reset();

    sellTea(*owner, 3000);
    ASSERT_TRUE(waitUntil([&] { return owner->idle() && phaseOf(*owner) == SyncPhase::offline; }));
    ASSERT_TRUE(waitUntil([&] { return bannerOf(bar, "sync-waiting").has_value(); }));
    EXPECT_EQ(bannerOf(bar, "sync-waiting")->message, texts().ssWaitingOffline(1));

    restartServer();
    ASSERT_TRUE(passUntil(*owner, [&] { return bar.empty(); }));
    EXPECT_EQ(stockOf(teaId), 17000);
    EXPECT_EQ(phaseOf(*owner), SyncPhase::idle);
}

TEST_F(ShopDevices, ADeviceTheServerRefusesHaltsAsBlockedAndTryAgainSendsTheSaleOnceItIsActive) {
    ASSERT_NO_FATAL_FAILURE(ownerOpensTheShop());
    SyncStatusBarModel bar(owner->c);
    setOwnerDeviceActive(false);

    sellTea(*owner, 3000);
    ASSERT_TRUE(waitUntil([&] { return owner->idle() && phaseOf(*owner) == SyncPhase::blocked; }));
    ASSERT_TRUE(waitUntil([&] { return bannerOf(bar, "sync-blocked").has_value(); }));
    EXPECT_EQ(bannerOf(bar, "sync-blocked")->message, texts().ssBlocked(1));
    EXPECT_EQ(bannerOf(bar, "sync-blocked")->actionLabel, texts().ssTryAgain());
    // Halted, the worker's timers bring no more calls.
    passUntil(
        *owner, [] { return false; }, 3);
    EXPECT_EQ(phaseOf(*owner), SyncPhase::blocked);
    EXPECT_EQ(stockOf(teaId), 20000);

    setOwnerDeviceActive(true);
    bar.act(QStringLiteral("sync-blocked"));
    ASSERT_TRUE(waitUntil([&] { return bar.empty() && owner->idle(); }));
    EXPECT_FALSE(owner->c.read(syncWorkerProvider).halted());
    EXPECT_EQ(phaseOf(*owner), SyncPhase::idle);
    EXPECT_EQ(stockOf(teaId), 17000);
}

}  // namespace
}  // namespace tavelko::test
