/*
 * Drives the counter's Wi-Fi hub screen through its real page, with the key service's answers and
 * the mDNS search under the test's control. The fixture replaces the secret store, the discovery
 * and the key service in the container, then open() loads the page host and shows the screen,
 * which starts by itself. One shared secret ties both sides together: the hub in OwnerHub holds
 * it, and the counter holds only a key derived from it. Answers and stored values that the screen
 * uses at its start have to be set before open(). Tests that need a half-finished fetch shut the
 * key gate first, look at the screen, then open the gate.
 */
#include "core/async.h"
#include "data/lan/lan_hub_controller.h"
#include "data/lan/lan_wire.h"
#include "l10n/app_localizations.h"
#include "l10n/lan_text.h"
#include "providers/device_screens.h"
#include "providers/lan_providers.h"
#include "support/coro_gate.h"
#include "support/fake_lan_mdns.h"
#include "support/free_port.h"
#include "support/memory_lan_secret_store.h"
#include "support/qstring_printer.h"
#include "support/temp_app_folder.h"
#include "support/texts_fit.h"
#include "support/ui_fixture.h"
#include "ui/lan/lan_connect_screen_model.h"

#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tavelko {
namespace {

using namespace test;
using Json = nlohmann::ordered_json;

const QByteArray kHost = R"(
import QtQuick
import Tavelko.App
PageHost {}
)";

// Both key answers below rest on this one value: the owner receives it as it is, the counter
// receives a key derived from it. Using two different secrets would leave the counter with a key
// that does not belong to the hub's secret.
const QString kSecret = QStringLiteral("the-shop-secret-0123456789abcdefghijklmn");
const DeviceIdentity kOwner{kUiShop, QStringLiteral("dev-owner"), QStringLiteral("C1"), QStringLiteral("OWNER")};
const DeviceIdentity kCounter{kUiShop, QStringLiteral("dev-c2"), QStringLiteral("C2"), QStringLiteral("CASHIER")};

Json hubInfo() { return Json{{"deviceId", "dev-owner"}, {"counterCode", "C1"}, {"deviceName", "Owner PC"}}; }
Json ownerKeys() {
    return Json{{"deviceId", "dev-owner"},
                {"role", "OWNER"},
                {"keyVersion", 1},
                {"hub", hubInfo()},
                {"shopSecret", kSecret.toStdString()}};
}
// The derivation takes the same device id, key version 1 and role that the answer carries. Change
// one of them here and the key has to be derived from the changed value too.
Json counterKeys() {
    return Json{{"deviceId", "dev-c2"},
                {"role", "CASHIER"},
                {"keyVersion", 1},
                {"hub", hubInfo()},
                {"deviceKey", deriveLanDeviceKey(kCounter.deviceId, 1, kCounter.role, kSecret).toStdString()}};
}

// Taken by value on purpose: a coroutine copies its value parameters into its own frame, while a
// reference to a caller's temporary could dangle once the coroutine is suspended.
QCoro::Task<std::optional<DeviceIdentity>> identityOf(DeviceIdentity identity) {
    co_return std::optional<DeviceIdentity>(identity);
}
QCoro::Task<ApiResult> answer(ApiResult result) { co_return result; }

// The owner's hub, running on 127.0.0.1 with its own database: what the counter's screen
// reaches over the loopback network.
struct OwnerHub {
    // The members are already built when this body runs, so the database and the timers can be
    // handed over here. The controller comes last because the dependencies are moved into it.
    OwnerHub() {
        keys = std::make_shared<LanKeyService>(
            [] {
                return answer(ApiOk{ownerKeys(), {}});
            },
            std::make_shared<MemoryLanSecretStore>(), [] { return identityOf(kOwner); });
        LanHubControllerDeps d;
        d.identity = [] { return identityOf(kOwner); };
        d.claimHub = [] { return answer(ApiOk{std::nullopt, {}}); };
        d.clearHub = [] { return answer(ApiOk{std::nullopt, {}}); };
        d.clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
        d.database = &database;
        d.keys = keys;
        d.settings = std::make_shared<LanSettingsRepository>(&database);
        d.advertiser = std::make_shared<FakeLanAdvertiser>();
        d.timers = timers;
        d.addressLister = []() -> QCoro::Task<QStringList> { co_return QStringList{QStringLiteral("127.0.0.1")}; };
        d.bindAddress = QHostAddress(QHostAddress::LocalHost);
        d.preferredPort = freePort();
        controller = std::make_unique<LanHubController>(std::move(d));
    }
    // The controller is shut down and destroyed before the database closes, because its
    // dependencies and its settings repository hold plain pointers to that database.
    ~OwnerHub() {
        runTask(controller->shutDown());
        controller.reset();
        runTask(database.close());
    }
    // Valid only while the hub runs: the port is optional, and reading an empty one is undefined.
    // The tests ask for it after enable(), since the preferred port is only a wish.
    int port() const { return *controller->status().port; }

    // Declared first, so it is built before the database that opens inside it and destroyed after
    // it.
    TempAppFolder folder;
    db::AppDatabase database{db::openAppConnectionAt(folder.path())};
    std::shared_ptr<TimerService> timers = std::make_shared<QtTimerService>();
    std::shared_ptr<LanKeyService> keys;
    std::unique_ptr<LanHubController> controller;
};

// A cash counter of the shop whose key fetches the test answers; its locator is the real one
// over the fake mDNS search and real hub clients.
class LanConnectScreenTest : public ::testing::Test, public UiFixture {
protected:
    // The replacements go in before any test opens the screen, so the screen and its services meet
    // the fakes from the start. The identity is set both in the fixture and in the repository,
    // with the same device id, role and counter code.
    LanConnectScreenTest() {
        setActiveShop();
        setDevice(kCounter.role, kCounter.counterCode, kCounter.deviceId);
        runTask(container().read(deviceIdentityRepositoryProvider).save(kCounter));
        useFakeTimers();
        container().overrideWithValue<LanSecretStore>(lanSecretStoreProvider, secrets);
        container().overrideWithValue<LanDiscovery>(lanDiscoveryProvider, discovery);
        container().overrideWith(lanKeyServiceProvider, [this](Container&) {
            return std::make_shared<LanKeyService>(
                [this]() -> QCoro::Task<ApiResult> {
                    // Counted before the gate, so a test can wait for the count and know that the
                    // fetch has begun and is being held. The answer is read after the gate, so it
                    // is the one set at the moment of release.
                    ++keyFetches;
                    co_await keyGate;
                    co_return ApiResult(keyAnswer);
                },
                secrets, [] { return identityOf(kCounter); });
        });
    }
    // The gate opens first so that a fetch still held can go on while the fixture's members, which
    // it reaches through this, still exist.
    ~LanConnectScreenTest() override {
        keyGate.openNow();
        closePages();
        closeViews();
    }

    // The return type is void because ASSERT_TRUE returns without a value. A failure here leaves
    // only open(), and the calling test goes on. The page is launched detached so the test can
    // work with it while it is open.
    void open() {
        ASSERT_TRUE(h.loadSource(kHost)) << h.errors().toStdString();
        launchDetached(container().read(deviceScreensProvider).openLanConnect());
        ASSERT_TRUE(waitShown(QStringLiteral("lan-connect-screen")));
    }
    // A key set already stored on this device.
    void storeKey() {
        // Call this before open(): the screen then starts with a key and makes no fetch. The key
        // is taken from counterKeys(), so a stored key and a fetched one are the same, both at
        // version 1.
        LanStoredKeys stored{kUiShop,
                             kCounter.deviceId,
                             kCounter.role,
                             kCounter.counterCode,
                             1,
                             QString::fromStdString(counterKeys()["deviceKey"].get<std::string>()),
                             std::nullopt};
        secrets->text = stored.toJsonText();
    }
    bool enabled(const QString& key) { return h.property(key, "enabled").toBool(); }
    bool textSoon(const QString& key, const QString& text) {
        return waitUntil([&] { return h.text(key) == text; }, 8000);
    }
    // Reads the setting itself and not the screen, so a test can tell what was saved from what is
    // merely shown. It is empty when no address is saved.
    std::optional<QString> savedAddress() {
        return runTask(container().read(lanSettingsRepositoryProvider).get(kLanHubAddressKey));
    }
    void type(const QString& text) { retype(QStringLiteral("lan-address-field"), text); }

    // One object serves both the container's secret store and the key service, so a key set the
    // service saves can be read back here.
    std::shared_ptr<MemoryLanSecretStore> secrets = std::make_shared<MemoryLanSecretStore>();
    std::shared_ptr<FakeLanDiscovery> discovery = std::make_shared<FakeLanDiscovery>();
    ApiResult keyAnswer = ApiOk{counterKeys(), {}};
    // Open unless a test shuts it, so fetches normally answer without waiting.
    Gate keyGate;
    int keyFetches = 0;
};

TEST_F(LanConnectScreenTest, WithoutAStoredKeyTheScreenFetchesOneAtOnceAndBlocksTheSearchMeanwhile) {
    // Shut before open(), because the screen asks for a key as soon as it starts; shutting it
    // later could miss the busy state.
    keyGate.shut();
    open();
    ASSERT_TRUE(waitUntil([&] { return keyFetches == 1; }, 5000));
    EXPECT_TRUE(h.isShown("lan-busy"));
    EXPECT_EQ(h.text("lan-key-status"), "This device has no Wi-Fi key yet.");
    EXPECT_TRUE(h.isShown("lan-get-key"));
    EXPECT_FALSE(enabled("lan-get-key"));
    EXPECT_FALSE(enabled("lan-find"));
    EXPECT_FALSE(enabled("lan-try"));

    keyGate.openNow();
    ASSERT_TRUE(textSoon("lan-key-status", "This device has the Wi-Fi key."));
    EXPECT_FALSE(h.isShown("lan-get-key"));
    EXPECT_FALSE(h.isShown("lan-busy"));
    EXPECT_FALSE(h.isShown("lan-key-note"));
    EXPECT_TRUE(enabled("lan-find"));
    EXPECT_TRUE(enabled("lan-try"));
    EXPECT_TRUE(secrets->text.has_value()) << "the key set is stored";
}

TEST_F(LanConnectScreenTest, ARefusedKeyFetchShowsItsProblemAndKeepsGetTheKeyOffered) {
    keyAnswer = ApiRejected{403, std::nullopt, std::nullopt};
    open();
    ASSERT_TRUE(waitShown("lan-key-note"));
    EXPECT_EQ(h.text("lan-key-note"),
              "This device is no longer part of the shop, so it cannot use the shop's Wi-Fi hub.");
    EXPECT_EQ(h.property("lan-key-note", "color").value<QColor>(), QColor(0xB9, 0x1C, 0x1C));
    EXPECT_TRUE(h.isShown("lan-get-key"));
    // Waited for, not checked at once, because the note may appear shortly before the button is
    // usable again.
    EXPECT_TRUE(waitUntil([&] { return enabled("lan-get-key"); }, 5000));
    EXPECT_FALSE(enabled("lan-find"));

    // Try again, now offline: the note follows the latest fetch.
    keyAnswer = ApiOffline{};
    // Each fetch reads the answer afresh, so the second click gets the offline one and the count
    // ends at 2.
    ASSERT_TRUE(h.click("lan-get-key"));
    EXPECT_TRUE(
        textSoon("lan-key-note", "No internet connection. The Wi-Fi key is fetched once while this device is online."));
    EXPECT_EQ(keyFetches, 2);
}

TEST_F(LanConnectScreenTest, ABadTypedAddressShowsItsProblemAndAGoodOneIsPingedShownAndSaved) {
    storeKey();
    OwnerHub hub;
    // enable() returns the problem, if there is one, so an empty result means the hub has started.
    ASSERT_EQ(runTask(hub.controller->enable(), 15000), std::nullopt);
    open();
    ASSERT_TRUE(textSoon("lan-key-status", "This device has the Wi-Fi key."));
    EXPECT_EQ(keyFetches, 0) << "a stored key is not fetched again";
    EXPECT_FALSE(h.isShown("lan-saved"));

    struct Case {
        const char* typed;
        LanAddressProblem problem;
    };
    // One case for each way a typed address is turned down: nothing typed, port 0, text that is no
    // address, and a well-formed address outside the local network.
    for (const Case& c :
         {Case{"", LanAddressProblem::empty}, Case{"192.168.1.20:0", LanAddressProblem::badPort},
          Case{"hub@192.168.1.20", LanAddressProblem::unreadable}, Case{"203.0.113.9", LanAddressProblem::notLocal}}) {
        type(QString::fromUtf8(c.typed));
        ASSERT_TRUE(h.click("lan-try"));
        EXPECT_TRUE(textSoon("lan-result", lanAddressProblemText(c.problem, englishTexts()))) << c.typed;
        EXPECT_EQ(h.property("lan-result", "color").value<QColor>(), QColor(0xB9, 0x1C, 0x1C));
        EXPECT_FALSE(h.isShown("lan-saved"));
    }
    EXPECT_EQ(savedAddress(), std::nullopt);

    // A port nothing listens on: unreachable, nothing saved.
    type(QStringLiteral("127.0.0.1:") + QString::number(freePort()));
    ASSERT_TRUE(h.click("lan-try"));
    EXPECT_TRUE(textSoon("lan-result", lanReachText(LanReach::unreachable, englishTexts())));
    EXPECT_EQ(savedAddress(), std::nullopt);

    // The hub's address, submitted with Enter: found, shown and saved with its port.
    const QString address = QStringLiteral("127.0.0.1:") + QString::number(hub.port());
    type(address);
    // Enter takes the same way as the Try button, which the cases above already used.
    h.pressKey(Qt::Key_Return);
    ASSERT_TRUE(textSoon("lan-result", "Found the shop's hub at " + address + "."));
    EXPECT_NE(h.property("lan-result", "color").value<QColor>(), QColor(0xB9, 0x1C, 0x1C));
    EXPECT_TRUE(h.isShown("lan-saved"));
    EXPECT_EQ(h.text("lan-saved-line"), "Last hub: " + address);
    EXPECT_EQ(savedAddress(), address);
    EXPECT_EQ(h.text("lan-address-field"), address) << "the typed address stays";

    // Forget: the line and the sentence go, and so does the saved address.
    ASSERT_TRUE(h.click("lan-forget"));
    ASSERT_TRUE(waitGone("lan-saved"));
    EXPECT_FALSE(h.isShown("lan-result"));
    EXPECT_EQ(savedAddress(), std::nullopt);

    // Find searches the Wi-Fi: the hub's announcement leads to it.
    discovery->hubs = {LanFoundHub{LanHubAddress{QStringLiteral("127.0.0.1"), hub.port()}, lanShopTag(kUiShop)}};
    ASSERT_TRUE(h.click("lan-find"));
    ASSERT_TRUE(textSoon("lan-result", "Found the shop's hub at " + address + "."));
    EXPECT_EQ(h.text("lan-saved-line"), "Last hub: " + address);
}

TEST_F(LanConnectScreenTest, ASavedHubShowsAsTheLastOneAndEnterDoesNothingWhileASearchRuns) {
    storeKey();
    // A hub that is not there any more.
    const LanHubAddress gone{QStringLiteral("127.0.0.1"), freePort()};
    // Saved before open() so the screen finds it when it starts.
    runTask(container().read(lanSettingsRepositoryProvider).saveAddress(gone));
    open();
    ASSERT_TRUE(textSoon("lan-saved-line", "Last hub: " + gone.text()));

    // The saved address does not answer; with nothing announced, the search waits for its end.
    ASSERT_TRUE(h.click("lan-find"));
    ASSERT_TRUE(waitShown("lan-busy"));
    EXPECT_FALSE(enabled("lan-find"));
    EXPECT_FALSE(enabled("lan-try"));
    // Blank text would bring up a problem sentence if Enter were accepted, so a result that stays
    // hidden shows that the key press was ignored.
    type(QStringLiteral("   "));
    h.pressKey(Qt::Key_Return);
    h.settle();
    EXPECT_FALSE(h.isShown("lan-result")) << "Enter while busy tries nothing";

    // The search ends with no hub found; the saved address failed as unreachable.
    ASSERT_TRUE(waitUntil([&] { return discovery->runningCount() > 0; }, 8000));
    discovery->end(false);
    ASSERT_TRUE(textSoon("lan-result", lanReachText(LanReach::noneFound, englishTexts())));
    EXPECT_FALSE(h.isShown("lan-busy"));
    EXPECT_EQ(h.text("lan-saved-line"), "Last hub: " + gone.text()) << "the last hub stays";

    // The sentence already on the screen has to change with the language, so the screen must keep
    // the outcome and not a finished text.
    runTask(QmlTestHarness::language().choose(AppLanguage::Kn));
    h.settle();
    EXPECT_EQ(h.text("lan-result"), lanReachText(LanReach::noneFound, lookupAppLocalizations(AppLanguage::Kn)));
    // The language does not belong to this fixture, so it is put back for the tests that compare
    // English sentences.
    runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

TEST_F(LanConnectScreenTest, AnAnswerAfterTheScreenClosedIsDropped) {
    keyGate.shut();
    LanConnectScreenModel model(container());
    model.start();
    ASSERT_TRUE(waitUntil([&] { return keyFetches == 1; }, 5000));
    EXPECT_TRUE(model.busy());
    {
        // This second model makes its own fetch, so the count reaches 2 while both are held. It is
        // destroyed at the closing brace, before its answer arrives.
        auto gone = std::make_unique<LanConnectScreenModel>(container());
        gone->start();
        ASSERT_TRUE(waitUntil([&] { return keyFetches == 2; }, 5000));
    }
    // Releases both fetches. The answer for the destroyed model must touch nothing, while the
    // first model still gets its key and stops being busy.
    keyGate.openNow();
    EXPECT_TRUE(waitUntil([&] { return !model.busy(); }, 5000));
    EXPECT_TRUE(model.hasKey());
}

}  // namespace
}  // namespace tavelko

namespace tavelko {
namespace {

using namespace test;

TEST_F(LanConnectScreenTest, TheScreenWithAProblemFitsWideAndNarrowInEachLanguage) {
    // An offline fetch keeps the key note and the Get button on the screen, and the saved address
    // adds the last-hub line, so the layout is measured with these optional parts present.
    keyAnswer = ApiOffline{};
    runTask(container()
                .read(lanSettingsRepositoryProvider)
                .saveAddress(LanHubAddress{QStringLiteral("192.168.1.20"), 47831}));
    struct Size {
        const char* name;
        QSize size;
    };
    for (const Size layout : {Size{"wide", {1366, 768}}, Size{"narrow", {420, 800}}}) {
        for (const AppLanguage language : {AppLanguage::En, AppLanguage::Hi, AppLanguage::Kn}) {
            const QString suffix = QString::fromLatin1(layout.name) + QLatin1Char('-') + appLanguageCode(language);
            runTask(QmlTestHarness::language().choose(language));
            ASSERT_TRUE(h.loadSource(kHost, layout.size)) << h.errors().toStdString();
            launchDetached(container().read(deviceScreensProvider).openLanConnect());
            ASSERT_TRUE(waitShown("lan-key-note"));
            ASSERT_TRUE(waitShown("lan-saved"));
            // Typed but not submitted: it only fills the field with a long text, whose port lies
            // above the highest possible 65535.
            type(QStringLiteral("192.168.1.20:99999"));
            // The fetch has to be over before measuring, or the busy state could still change the
            // layout.
            ASSERT_TRUE(waitUntil([&] { return h.property("lan-get-key", "enabled").toBool(); }, 5000));
            h.settle(200);
            ASSERT_TRUE(h.waitForLayout());
            EXPECT_LE(h.item("lan-find-card")->width(), 720.0);
            expectTextsFit(h.root(), layout.size.width(), suffix.toStdString());
            EXPECT_TRUE(keepScreen(QStringLiteral("lan-connect-") + suffix));
            // The page must be gone before the next of the six rounds, or its waits could be met
            // by the old screen.
            closePages();
            ASSERT_TRUE(waitGone("lan-connect-screen"));
        }
    }
    runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

}  // namespace
}  // namespace tavelko
