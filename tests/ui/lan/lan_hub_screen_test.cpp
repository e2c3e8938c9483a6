/*
 * Drives the owner's hub screen against the real hub controller on the loopback address, while the
 * fixture supplies the service's answers, the machine's addresses, the clipboard and the mDNS
 * announcement. Flipping the switch claims the hub, fetches the key and starts the server, and the
 * screen follows the controller's status. The controller lives in the container and not in the
 * screen, so it outlasts a closed page. Counters for claims, clears, key fetches and address
 * listings show which calls were made. Answers are read at the time of each call, so a test sets
 * them before the click that uses them.
 */
#include "core/async.h"
#include "data/lan/lan_hub_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/lan_text.h"
#include "providers/device_screens.h"
#include "providers/lan_providers.h"
#include "support/coro_gate.h"
#include "support/fake_clipboard.h"
#include "support/fake_lan_mdns.h"
#include "support/free_port.h"
#include "support/memory_lan_secret_store.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "support/ui_fixture.h"
#include "ui/lan/lan_hub_screen_model.h"

#include <QQuickItem>
#include <QTcpServer>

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

const QString kSecret = QStringLiteral("the-shop-secret-0123456789abcdefghijklmn");

// Only the device id differs between the answers, so it alone tells whether this device is the
// hub.
Json hubOf(const char* deviceId) {
    return Json{{"deviceId", deviceId}, {"counterCode", "C1"}, {"deviceName", "Owner PC"}};
}
// GET "/devices/lan" while this device is the shop's hub device.
Json hubKeys() {
    return Json{{"deviceId", "dev-1"},
                {"role", "OWNER"},
                {"keyVersion", 2},
                {"hub", hubOf("dev-1")},
                {"shopSecret", kSecret.toStdString()}};
}
// The same device after the hub moved to another device: a counter's key set.
Json counterKeys() {
    return Json{{"deviceId", "dev-1"},
                {"role", "OWNER"},
                {"keyVersion", 2},
                {"hub", hubOf("dev-2")},
                {"deviceKey", std::string(64, 'a')}};
}

// The owner's device with the real hub controller on 127.0.0.1; the server's answers, the
// machine's addresses and the mDNS announcement are the test's.
class LanHubScreenTest : public ::testing::Test, public UiFixture {
protected:
    LanHubScreenTest() {
        setActiveShop();
        setDevice(QStringLiteral("OWNER"));
        useFakeTimers();
        hearMessages();
        container().overrideWithValue<ClipboardPort>(clipboardPortProvider, clipboard);
        // The controller is built from the fixture's fields when the provider is first read. The
        // port is taken at that moment, while the answers, the addresses and the role are read
        // again at each call.
        container().overrideWith(lanHubControllerProvider, [this](Container& c) {
            auto identity = [this]() -> QCoro::Task<std::optional<DeviceIdentity>> {
                co_return std::optional<DeviceIdentity>(
                    DeviceIdentity{kUiShop, QStringLiteral("dev-1"), QStringLiteral("C1"), role});
            };
            keys = std::make_shared<LanKeyService>(
                [this]() -> QCoro::Task<ApiResult> {
                    ++keyFetches;
                    co_return ApiResult(keyAnswer);
                },
                secrets, identity);
            LanHubControllerDeps d;
            d.identity = identity;
            d.claimHub = [this]() -> QCoro::Task<ApiResult> {
                // Counted before the gate, so a test can see that the claim was made while its
                // answer is still held back. The answer is read after the gate opens.
                ++claims;
                co_await claimGate;
                co_return ApiResult(claimAnswer);
            };
            d.clearHub = [this]() -> QCoro::Task<ApiResult> {
                ++clears;
                co_return ApiResult(ApiOk{std::nullopt, {}});
            };
            d.clock = c.read(nowMillisProvider);
            // A plain pointer to the container's own database, so the hub has to be shut down
            // while the container still exists.
            d.database = &c.read(appDatabaseProvider);
            d.keys = keys;
            d.settings = c.readShared(lanSettingsRepositoryProvider);
            d.advertiser = advertiser;
            d.timers = c.readShared(timerServiceProvider);
            // The count shows how often the machine's addresses were asked for: never for a hub
            // that is off, and once more when the screen is reopened.
            d.addressLister = [this]() -> QCoro::Task<QStringList> {
                ++listings;
                co_return QStringList(addresses);
            };
            d.bindAddress = QHostAddress(QHostAddress::LocalHost);
            d.preferredPort = port;
            return std::make_shared<LanHubController>(std::move(d));
        });
    }
    // The hub is shut down after its pages have closed. The isBuilt check matters because hub()
    // would otherwise build a controller just to stop it, in a test that never used one.
    ~LanHubScreenTest() override {
        closePages();
        if (container().isBuilt(lanHubControllerProvider)) runTask(hub().shutDown());
        closeViews();
    }

    // The first call builds the controller, so a test can start the hub without opening a page.
    LanHubController& hub() { return container().read(lanHubControllerProvider); }
    // Waits only for the screen, not for a hub: whether one runs is up to the test. As ASSERT_TRUE
    // returns from this method alone, a failure here does not end the test by itself.
    void open() {
        ASSERT_TRUE(h.loadSource(kHost)) << h.errors().toStdString();
        launchDetached(container().read(deviceScreensProvider).openLanHub());
        ASSERT_TRUE(waitShown(QStringLiteral("lan-hub-screen")));
    }
    bool checked() { return h.property(QStringLiteral("lan-hub-switch"), "checked").toBool(); }
    bool enabled(const QString& key) { return h.property(key, "enabled").toBool(); }
    bool textSoon(const QString& key, const QString& text) {
        return waitUntil([&] { return h.text(key) == text; }, 5000);
    }

    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::shared_ptr<FakeLanAdvertiser> advertiser = std::make_shared<FakeLanAdvertiser>();
    std::shared_ptr<MemoryLanSecretStore> secrets = std::make_shared<MemoryLanSecretStore>();
    // Filled when the controller is built, and empty until then.
    std::shared_ptr<LanKeyService> keys;
    QString role = QStringLiteral("OWNER");
    ApiResult keyAnswer = ApiOk{hubKeys(), {}};
    ApiResult claimAnswer = ApiOk{std::nullopt, {}};
    // Open unless a test shuts it. Holding it keeps a start in its first step for as long as a
    // test needs.
    Gate claimGate;
    // Two entries, so a running hub shows rows 0 and 1 and there is no row 2.
    QStringList addresses{QStringLiteral("192.168.1.20"), QStringLiteral("10.0.0.7")};
    // Picked for each fixture, so the tests do not depend on one fixed port being free on the
    // machine.
    quint16 port = freePort();
    int claims = 0;
    int clears = 0;
    int keyFetches = 0;
    int listings = 0;
};

TEST_F(LanHubScreenTest, SwitchingOnShowsStartingThenTheRunningHubWithItsAddresses) {
    open();
    EXPECT_EQ(h.text("lan-hub-status"), "The hub is off.");
    EXPECT_FALSE(checked());
    EXPECT_FALSE(h.isShown("lan-hub-running-card"));
    EXPECT_FALSE(h.isShown("lan-hub-problem"));
    EXPECT_EQ(listings, 0) << "an off hub reads no addresses";

    // Without the shut gate the start could finish before the Starting text is seen.
    claimGate.shut();
    ASSERT_TRUE(h.click("lan-hub-switch"));
    ASSERT_TRUE(textSoon("lan-hub-status", QString::fromUtf8("Starting…")));
    EXPECT_TRUE(checked());
    EXPECT_FALSE(enabled("lan-hub-switch"));
    EXPECT_EQ(claims, 1);
    // Another tap while it starts does nothing.
    h.click("lan-hub-switch");
    h.settle();
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(checked());

    claimGate.openNow();
    ASSERT_TRUE(textSoon("lan-hub-status", "The hub is on."));
    EXPECT_TRUE(checked());
    // The status text can change a little before the switch is usable again, so this waits.
    EXPECT_TRUE(waitUntil([&] { return enabled("lan-hub-switch"); }, 5000));
    EXPECT_EQ(keyFetches, 1);
    ASSERT_TRUE(waitShown("lan-hub-running-card"));
    EXPECT_EQ(h.text("lan-hub-announced"), "Counters on the same Wi-Fi find the hub by themselves.");
    EXPECT_FALSE(h.isShown("lan-hub-port-changed"));
    EXPECT_FALSE(h.isShown("lan-hub-no-address"));
    const QString portText = QString::number(port);
    // Each row joins a listed address with the hub's port, in the order in which the addresses
    // were listed.
    EXPECT_EQ(h.text("lan-hub-address-0"), "192.168.1.20:" + portText);
    EXPECT_EQ(h.text("lan-hub-address-1"), "10.0.0.7:" + portText);
    EXPECT_EQ(h.text("lan-hub-address-text-0"), "192.168.1.20:" + portText);
    // Plain text keeps an address from being read as markup.
    EXPECT_EQ(h.property("lan-hub-address-text-0", "textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(h.find("lan-hub-address-2"), nullptr);
    EXPECT_LE(h.item("lan-hub-card")->width(), 720.0);

    // Copying puts exactly the row's text there, and says nothing.
    ASSERT_TRUE(h.click("lan-hub-copy-1"));
    EXPECT_EQ(clipboard->content, "10.0.0.7:" + portText);
    // One click makes one write, so copying does not touch the clipboard a second time.
    EXPECT_EQ(clipboard->writes, 1);
    ASSERT_TRUE(h.click("lan-hub-copy-0"));
    EXPECT_EQ(clipboard->content, "192.168.1.20:" + portText);
    EXPECT_TRUE(said.isEmpty());

    // Off again: the server hears it and the card goes.
    ASSERT_TRUE(h.click("lan-hub-switch"));
    ASSERT_TRUE(textSoon("lan-hub-status", "The hub is off."));
    EXPECT_FALSE(checked());
    EXPECT_TRUE(waitGone("lan-hub-running-card"));
    // Waited for, because the call to the service may come after the screen already says that the
    // hub is off.
    EXPECT_TRUE(waitUntil([&] { return clears == 1; }, 5000));
}

TEST_F(LanHubScreenTest, AFailedStartShowsTheSwitchOffWithTheProblemInTheLanguageChosen) {
    // A claim refused with 404 is shown as a device that may not be the hub, while a 409 further
    // down is shown as unavailable.
    claimAnswer = ApiRejected{404, std::nullopt, std::nullopt};
    open();
    ASSERT_TRUE(h.click("lan-hub-switch"));
    ASSERT_TRUE(waitShown("lan-hub-problem"));
    EXPECT_EQ(h.text("lan-hub-problem"), "This device is not allowed to be the hub.");
    EXPECT_EQ(h.text("lan-hub-status"), "The hub is off.");
    EXPECT_FALSE(checked());
    EXPECT_TRUE(waitUntil([&] { return enabled("lan-hub-switch"); }, 5000));
    EXPECT_FALSE(h.isShown("lan-hub-running-card"));

    // The problem is already showing when the language changes, so its sentence has to be made
    // again from the problem itself.
    runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    h.settle();
    EXPECT_EQ(h.text("lan-hub-problem"),
              lanHubProblemText(LanHubProblem::notAllowed, lookupAppLocalizations(AppLanguage::Hi)));
    runTask(QmlTestHarness::language().choose(AppLanguage::En));

    // The other problems of a start, each in its sentence.
    struct Case {
        ApiResult claim;
        Json keys;
        LanHubProblem problem;
    };
    // The first three fail at the claim. In the last one the claim succeeds but the key answer
    // names another device as the hub, so the start fails one step later.
    const Case cases[] = {
        {ApiOffline{}, hubKeys(), LanHubProblem::offline},
        {ApiUnauthorized{}, hubKeys(), LanHubProblem::sessionEnded},
        {ApiRejected{409, std::nullopt, std::nullopt}, hubKeys(), LanHubProblem::unavailable},
        {ApiOk{std::nullopt, {}}, counterKeys(), LanHubProblem::unavailable},
    };
    for (const Case& c : cases) {
        claimAnswer = c.claim;
        keyAnswer = ApiOk{c.keys, {}};
        // Puts the hub back to off, so that the next click is a switch on and not a switch off.
        runTask(hub().disable());
        // A click on a switch that is still disabled or still on would not begin a new start, so
        // both are waited for.
        ASSERT_TRUE(waitUntil([&] { return enabled("lan-hub-switch") && !checked(); }, 5000));
        ASSERT_TRUE(h.click("lan-hub-switch"));
        const QString sentence = lanHubProblemText(c.problem, englishTexts());
        EXPECT_TRUE(textSoon("lan-hub-problem", sentence)) << sentence.toStdString();
        EXPECT_FALSE(checked());
    }
}

TEST_F(LanHubScreenTest, ARunningHubWithoutAnAnnouncementOrAnAddressOrItsUsualPortSaysSo) {
    // The usual port is taken, the announcement fails and the machine has no Wi-Fi address.
    QTcpServer squatter;
    // Taken before the hub starts and on the same loopback address, so the hub cannot bind its
    // preferred port and has to use another one. The listener lives until the test ends.
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, port));
    advertiser->failStart = true;
    addresses.clear();
    open();
    ASSERT_TRUE(h.click("lan-hub-switch"));
    ASSERT_TRUE(waitShown("lan-hub-running-card"));
    EXPECT_EQ(h.text("lan-hub-announced"),
              "The hub could not announce itself on this Wi-Fi. Counters need to type its address.");
    EXPECT_TRUE(h.isShown("lan-hub-port-changed"));
    EXPECT_EQ(h.text("lan-hub-no-address"), "This device is not on a Wi-Fi network right now.");
    EXPECT_TRUE(h.isShown("lan-hub-no-address"));
    EXPECT_EQ(h.find("lan-hub-address-0"), nullptr);

    // Reopening the screen reads the addresses again: now there is one, on the new port.
    closePages();
    addresses = {QStringLiteral("192.168.1.20")};
    // Noted after the page has closed, so the difference below counts only the reopening.
    const int before = listings;
    launchDetached(container().read(deviceScreensProvider).openLanHub());
    ASSERT_TRUE(waitShown("lan-hub-address-0"));
    EXPECT_EQ(listings, before + 1);
    // The port is optional, so it is checked before the lines below read it.
    ASSERT_TRUE(hub().status().port);
    // The first port is still held by the listener, so the hub must be on a different one, and the
    // address row has to show that one.
    EXPECT_NE(*hub().status().port, port);
    EXPECT_EQ(h.text("lan-hub-address-0"), "192.168.1.20:" + QString::number(*hub().status().port));
    EXPECT_FALSE(h.isShown("lan-hub-no-address"));
}

TEST_F(LanHubScreenTest, TheKeyCheckShowsItsNoteUntilTheNextSwitchAndAHubThatLostItsSecretStops) {
    open();
    ASSERT_TRUE(h.click("lan-hub-switch"));
    ASSERT_TRUE(waitShown("lan-hub-refresh-key"));
    EXPECT_FALSE(h.isShown("lan-hub-note"));
    ASSERT_TRUE(waitUntil([&] { return enabled("lan-hub-refresh-key"); }, 5000));
    ASSERT_TRUE(h.click("lan-hub-refresh-key"));
    ASSERT_TRUE(waitShown("lan-hub-note"));
    EXPECT_EQ(h.text("lan-hub-note"), "Checked the shop's Wi-Fi key with the service.");
    // One fetch belongs to the start and one to the check.
    EXPECT_EQ(keyFetches, 2);
    // At the end of the running card.
    QQuickItem* note = h.item("lan-hub-note");
    QQuickItem* card = h.item("lan-hub-running-card");
    // The note's top edge in the card's own coordinates: a value between 0 and the card's height
    // means that the note stands inside the card.
    const QPointF at = note->mapToItem(card, QPointF(0, 0));
    EXPECT_GT(at.y(), 0);
    EXPECT_LT(at.y(), card->height());

    // Off and on again hides it.
    ASSERT_TRUE(h.click("lan-hub-switch"));
    ASSERT_TRUE(textSoon("lan-hub-status", "The hub is off."));
    EXPECT_FALSE(h.isShown("lan-hub-note"));
    ASSERT_TRUE(waitUntil([&] { return enabled("lan-hub-switch"); }, 5000));
    ASSERT_TRUE(h.click("lan-hub-switch"));
    ASSERT_TRUE(waitShown("lan-hub-running-card"));
    // The hub is running again and the card is back, yet the note of the earlier check must not
    // come back with it.
    EXPECT_FALSE(h.isShown("lan-hub-note"));

    // The service has moved the hub elsewhere: the check stops the hub, the note stands under
    // the hub card.
    keyAnswer = ApiOk{counterKeys(), {}};
    ASSERT_TRUE(waitUntil([&] { return enabled("lan-hub-refresh-key"); }, 5000));
    ASSERT_TRUE(h.click("lan-hub-refresh-key"));
    ASSERT_TRUE(waitGone("lan-hub-running-card"));
    ASSERT_TRUE(waitShown("lan-hub-note"));
    EXPECT_EQ(h.text("lan-hub-status"), "The hub is off.");
    // A hub stopped by a key check is explained by the note alone; the problem line is not used
    // for it.
    EXPECT_FALSE(h.isShown("lan-hub-problem"));
    // Scene coordinates this time, because the note now stands outside the running card. Its top
    // has to be at or below the hub card's bottom edge.
    const QPointF under = h.item("lan-hub-note")->mapToScene(QPointF(0, 0));
    const QQuickItem* hubCard = h.item("lan-hub-card");
    EXPECT_GE(under.y(), hubCard->mapToScene(QPointF(0, hubCard->height())).y());
}

TEST_F(LanHubScreenTest, AnAnswerAfterTheScreenClosedChangesNothingThereButTheHubStillRuns) {
    open();
    claimGate.shut();
    ASSERT_TRUE(h.click("lan-hub-switch"));
    // The claim must be under way before the page closes, or the test would not cover an answer
    // that arrives late.
    ASSERT_TRUE(waitUntil([&] { return claims == 1; }, 5000));
    closePages();
    ASSERT_TRUE(waitGone("lan-hub-screen"));
    claimGate.openNow();
    // The start goes on without its page, because the controller that runs it belongs to the
    // container.
    EXPECT_TRUE(waitUntil([&] { return hub().status().phase == LanHubPhase::running; }, 5000));

    // The model on its own: a switch change while busy is refused.
    LanHubScreenModel model(container());
    EXPECT_TRUE(model.running());
    model.toggle(false);
    EXPECT_TRUE(model.busy());
    // Refused because the switch off is still under way. If it were accepted, the hub would be
    // claimed again; instead it ends off and the claims stay at 1.
    model.toggle(true);
    EXPECT_TRUE(waitUntil([&] { return !model.busy(); }, 5000));
    EXPECT_EQ(hub().status().phase, LanHubPhase::off);
    EXPECT_EQ(claims, 1);
}

}  // namespace
}  // namespace tavelko

namespace tavelko {
namespace {

using namespace test;

TEST_F(LanHubScreenTest, TheRunningHubFitsWideAndNarrowInEachLanguage) {
    // Started once, without a page, and kept running through all six rounds, so each newly opened
    // screen shows the running card straight away.
    ASSERT_EQ(runTask(hub().enable()), std::nullopt);
    struct Size {
        const char* name;
        QSize size;
    };
    for (const Size layout : {Size{"wide", {1366, 768}}, Size{"narrow", {420, 800}}}) {
        for (const AppLanguage language : {AppLanguage::En, AppLanguage::Hi, AppLanguage::Kn}) {
            const QString suffix = QString::fromLatin1(layout.name) + QLatin1Char('-') + appLanguageCode(language);
            runTask(QmlTestHarness::language().choose(language));
            ASSERT_TRUE(h.loadSource(kHost, layout.size)) << h.errors().toStdString();
            launchDetached(container().read(deviceScreensProvider).openLanHub());
            // Waits for the second address row, so the card is measured with its addresses in it.
            ASSERT_TRUE(waitShown("lan-hub-address-1"));
            h.settle(200);
            ASSERT_TRUE(h.waitForLayout());
            // The card keeps to 720 at most even in the wide window of 1366, and in the narrow one
            // it has to fit into 420, which the text check below covers.
            EXPECT_LE(h.item("lan-hub-running-card")->width(), 720.0);
            expectTextsFit(h.root(), layout.size.width(), suffix.toStdString());
            EXPECT_TRUE(keepScreen(QStringLiteral("lan-hub-") + suffix));
            closePages();
            ASSERT_TRUE(waitGone("lan-hub-screen"));
        }
    }
    // Other tests compare English sentences, so the language must not stay on the last one of the
    // loop.
    runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

}  // namespace
}  // namespace tavelko
