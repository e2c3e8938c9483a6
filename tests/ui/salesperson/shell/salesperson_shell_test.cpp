/*
 * Drives the salesperson shell through the real gate and checks its tabs, menu, back key and
 * sign-out by what the window shows. Tests begin with start(), which prepares the device, starts
 * the gate and waits until the shell is shown and laid out; the other helpers work on that same
 * device and need a shell that stands. Steps act on items by object name and then wait for a
 * state, because pages, dialogs and sign-outs finish later than the click that began them.
 * Sign-out is reached in two ways, from the menu entry and by calling signOutSalesperson directly,
 * and each way is tried with and without a stored shop.
 */
#include "ui/gate/gate_fixture.h"

#include "data/repositories/device_identity_repository.h"
#include "providers/session_repository_providers.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "ui/salesperson/shell/salesperson_shell_model.h"
#include "ui/salesperson/shell/salesperson_sign_out.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;

// The shown menu buttons under `item`, each with whether it stands in the rail.
void shownMenuButtons(QQuickItem* item, bool inRail, std::vector<bool>& out) {
    // Visibility of a QQuickItem includes that of its parents, so a hidden item ends the walk for
    // everything below it. A button in a hidden rail or header is therefore not counted.
    if (!item || !item->isVisible()) return;
    // The flag is passed by value: once the rail is entered it stays true for everything below,
    // while items beside the rail keep the value their parent had.
    inRail = inRail || item->objectName() == QLatin1String("shell-rail");
    // A button of zero width can count as visible and still take no room, so the width is tested
    // too.
    if (item->objectName() == QLatin1String("salesperson-menu") && item->width() > 0) out.push_back(inRail);
    for (QQuickItem* child : item->childItems()) shownMenuButtons(child, inRail, out);
}

// In tab order, from index 0 to 3. The first test collects the labels in this order and compares
// them as one list, so moving a key here means moving its label there.
const QStringList kTabKeys = {"sp-tab-live", "sp-tab-overview", "sp-tab-digests", "sp-tab-restock"};

// A salesperson signed in on this device, through the real gate.
class SalespersonShellTest : public ::testing::Test {
protected:
    // With `shop`, the device also holds its owner's shop, with one sale not yet sent.
    bool start(QSize size = {1366, 768}, bool shop = false) {
        // All that the device holds is put in place before startGate(), because the gate decides
        // from it which screen to show.
        d.store->token = "r1";
        if (shop) {
            // The identity and the two flags together make a shop owner's device that is at
            // present used in salesperson mode.
            auto& ids = d.container().read(deviceIdentityRepositoryProvider);
            runTask(ids.save(DeviceIdentity{"shop-1", "dev-1", "C1", "OWNER"}));
            runTask(ids.setHasSellerProfile(true));
            runTask(ids.setSalespersonMode(true));
            // The sale is written straight into the outbox as PENDING, so one event waits to be
            // sent without any billing having run. The refused sign-out test rests on this row.
            runTask(d.container().read(appDatabaseProvider).transaction([](db::Tx& tx) {
                tx.rawUpdate(QStringLiteral("INSERT INTO sync_outbox_queue (event_id, event_type, payload_json, "
                                            "device_seq, created_at_ms, status) VALUES ('e1', 'SALE_DELTA', '{}', 1, "
                                            "1, 'PENDING')"),
                             {}, {QStringLiteral("sync_outbox_queue")});
            }));
        } else {
            d.me = FakeResponse::json(200, testJson("auth/me_salesperson.json"));
        }
        // Failure is returned rather than asserted: a fatal googletest assertion needs a void
        // function and would end only this helper. Callers wrap start() in ASSERT_TRUE, which ends
        // the test itself.
        if (!d.startGate()) return false;
        d.h.resize(size.width(), size.height());
        return d.waitShown("salesperson-shell") && d.h.waitForLayout();
    }
    SalespersonShellModel* model() {
        // Read anew from the shell on each call. The found object is used at once, so call this
        // only while the shell stands.
        return d.h.find("salesperson-shell")->property("model").value<SalespersonShellModel*>();
    }
    bool salesperson() { return d.ctl().state()->is<SessionSalesperson>(); }
    // `value` is the end of the entry's object name: "language" clicks salesperson-menu-language.
    // The pause between the clicks lets the menu open before its entry is hit. The result is false
    // if either click fails.
    bool openMenuEntry(const QString& value) {
        if (!d.h.click("salesperson-menu")) return false;
        d.h.settle(300);
        return d.h.click("salesperson-menu-" + value);
    }

    GateDevice d;
};

TEST_F(SalespersonShellTest, TheFourTabsStandInTheRailWhenWideAndInTheBottomBarOtherwise) {
    struct Case {
        QSize size;
        bool rail;
    };
    // The sizes sit on both sides of two limits, width 900 and height 480, and the rail needs
    // both. 899x480 fails by width alone and 900x479 by height alone, so a check of only one side
    // would be noticed.
    const Case cases[] = {
        {{1366, 768}, true}, {{900, 480}, true}, {{899, 480}, false}, {{900, 479}, false}, {{420, 800}, false}};
    ASSERT_TRUE(start());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width()) + "x" + std::to_string(c.size.height()));
        d.h.resize(c.size.width(), c.size.height());
        ASSERT_TRUE(d.h.waitForLayout());
        EXPECT_EQ(d.h.isShown("shell-rail"), c.rail);
        // The rail and the bottom bar exclude each other: one of them stands at every size, never
        // both.
        EXPECT_EQ(d.h.isShown("salesperson-bottom-bar"), !c.rail);
        QStringList labels;
        for (const auto& key : kTabKeys) {
            EXPECT_TRUE(d.h.isShown(key)) << key.toStdString();
            labels << d.h.text(key + "-label");
        }
        EXPECT_EQ(labels, (QStringList{"Live Low Stocks", "Overview", "Digests", "Restock Orders"}));
        EXPECT_TRUE(d.h.isShown("salesperson-body-live"));
    }
    runTask(QmlTestHarness::language().choose(AppLanguage::Kn));
    d.h.settle();
    EXPECT_EQ(d.h.text("sp-tab-live-label"), QString::fromUtf8("ಲೈವ್ ಕಡಿಮೆ ಸ್ಟಾಕ್"));
    EXPECT_EQ(d.h.text("sp-tab-restock-label"), QString::fromUtf8("ಮರುಸ್ಟಾಕ್ ಆರ್ಡರ್"));
    // The language is reached through a static call and not through this device, so it is put back
    // here. Only EXPECT stands between the switch to Kannada and this line, so a wrong label does
    // not skip it.
    runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

TEST_F(SalespersonShellTest, BackReturnsToLiveLowStocksAndOnlyThenAsksBeforeClosing) {
    ASSERT_TRUE(start({420, 800}));
    ASSERT_TRUE(d.h.click("sp-tab-digests"));
    ASSERT_TRUE(d.waitShown("salesperson-body-digests"));
    EXPECT_FALSE(d.h.isShown("salesperson-body-live"));
    // Escape stands for back. From another tab it selects tab 0 and must not ask anything yet.
    d.h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(d.waitShown("salesperson-body-live"));
    EXPECT_FALSE(d.h.isShown("salesperson-body-digests"));
    EXPECT_EQ(model()->selectedIndex(), 0);
    EXPECT_FALSE(d.h.isShown("exit-dialog"));

    // The spy is attached after the first back, so it counts close requests made from the live tab
    // alone: 0 after Cancel, 1 after Yes.
    QSignalSpy closing(model(), &SalespersonShellModel::closeRequested);
    d.h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return model()->exitPrompt()->isOpen(); }));
    EXPECT_TRUE(d.h.property("exit-dialog", "visible").toBool());
    // Asked without the open-bill note.
    EXPECT_FALSE(model()->exitPrompt()->billOpen());
    ASSERT_TRUE(d.h.click("exit-cancel"));
    ASSERT_TRUE(waitUntil([&] { return !model()->exitPrompt()->isOpen(); }));
    EXPECT_EQ(closing.count(), 0);
    EXPECT_TRUE(d.h.isShown("salesperson-shell"));
    // A cancelled prompt must not be remembered as an answer: the next back asks again.
    d.h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return model()->exitPrompt()->isOpen(); }));
    ASSERT_TRUE(d.h.click("exit-yes"));
    EXPECT_TRUE(waitUntil([&] { return closing.count() == 1; }));
}

TEST_F(SalespersonShellTest, TheLiveTabStaysBuiltWhileTheOthersAreMadeAnewOnEachSelection) {
    ASSERT_TRUE(start());
    // A QPointer does not keep its object alive and turns null when the object is destroyed. That
    // lets the test tell a body that was kept from one built again under the same name.
    QPointer<QObject> live = d.h.find("salesperson-body-live");
    ASSERT_TRUE(d.h.click("sp-tab-digests"));
    ASSERT_TRUE(d.waitShown("salesperson-body-digests"));
    QPointer<QObject> digests = d.h.find("salesperson-body-digests");
    // Hidden, the live layer takes no input.
    EXPECT_FALSE(d.h.property("salesperson-body-live", "enabled").toBool());
    ASSERT_TRUE(d.h.click("sp-tab-overview"));
    ASSERT_TRUE(d.waitShown("salesperson-body-overview"));
    // The old body may be destroyed somewhat later than the new tab is shown, so this waits
    // instead of looking once.
    EXPECT_TRUE(waitUntil([&] { return digests.isNull(); }));
    ASSERT_TRUE(d.h.click("sp-tab-digests"));
    ASSERT_TRUE(d.waitShown("salesperson-body-digests"));
    EXPECT_NE(d.h.find("salesperson-body-digests"), nullptr);
    // The name is found again while the first pointer stays null, so the second digests body is a
    // new object.
    EXPECT_TRUE(digests.isNull());
    ASSERT_TRUE(d.h.click("sp-tab-live"));
    ASSERT_TRUE(d.waitShown("salesperson-body-live"));
    // Equal addresses prove that the live body is the very object of the start, not a copy rebuilt
    // on return.
    EXPECT_EQ(d.h.find("salesperson-body-live"), live.data());
    EXPECT_TRUE(d.waitGone("salesperson-body-digests"));
}

TEST_F(SalespersonShellTest, ResizingAcrossTheRailWidthKeepsTheSelectedTab) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(d.h.click("sp-tab-restock"));
    ASSERT_TRUE(d.waitShown("salesperson-body-restock"));
    d.h.resize(420, 800);
    ASSERT_TRUE(d.h.waitForLayout());
    EXPECT_FALSE(d.h.isShown("shell-rail"));
    EXPECT_TRUE(d.h.isShown("salesperson-body-restock"));
    // Index 3 is the last entry of kTabKeys, restock. The selection must outlive the change from
    // rail to bottom bar and back.
    EXPECT_EQ(model()->selectedIndex(), 3);
    d.h.resize(1366, 768);
    ASSERT_TRUE(d.h.waitForLayout());
    EXPECT_TRUE(d.h.isShown("shell-rail"));
    EXPECT_TRUE(d.h.isShown("salesperson-body-restock"));
}

TEST_F(SalespersonShellTest, TheMenuButtonStandsInTheRailWhenWideAndInThePageHeaderWhenNarrow) {
    const std::pair<QSize, bool> cases[] = {
        {{1366, 768}, true}, {{900, 480}, true}, {{899, 480}, false}, {{900, 479}, false}};
    ASSERT_TRUE(start());
    for (const auto& [size, rail] : cases) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        d.h.resize(size.width(), size.height());
        ASSERT_TRUE(d.h.waitForLayout());
        // One menu button either way: the rail's, or the header's.
        std::vector<bool> shown;
        shownMenuButtons(d.h.window()->contentItem(), false, shown);
        // Comparing the whole vector checks place and number at once. At 899x480 the expected
        // value is {false}; a second button left in the rail would give two entries and fail.
        EXPECT_EQ(shown, std::vector<bool>{rail});
    }
}

TEST_F(SalespersonShellTest, TheMenuListsItsEntriesInOrderAndOpensWhatEachNames) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(d.h.click("salesperson-menu"));
    d.h.settle(300);
    QStringList shown;
    for (const char* value : {"coverage", "details", "sign-in-devices", "language", "sign-out"}) {
        const QString key = QStringLiteral("salesperson-menu-") + value;
        ASSERT_TRUE(d.h.isShown(key)) << value;
        shown << d.h.text(key);
    }
    EXPECT_EQ(shown, (QStringList{"My coverage", "My details", "Sign-in and devices", "Language", "Sign out"}));
    // In order down the menu.
    qreal last = -1;
    for (const char* value : {"coverage", "details", "sign-in-devices", "language", "sign-out"}) {
        // Positions are taken in scene coordinates, so they compare even if the entries have
        // different parents. The strict comparison also fails two entries that share a row.
        const qreal y = d.h.item(QStringLiteral("salesperson-menu-") + value)->mapToScene({0, 0}).y();
        EXPECT_GT(y, last) << value;
        last = y;
    }
    // The menu has to be closed first, because openMenuEntry() begins by clicking the menu button.
    d.h.pressKey(Qt::Key_Escape);
    d.h.settle(300);

    // The setup pages open under their own titles.
    const std::pair<const char*, const char*> pages[] = {{"coverage", "seller-coverage-page"},
                                                         {"details", "seller-profile-page"}};
    for (const auto& [value, page] : pages) {
        ASSERT_TRUE(openMenuEntry(value)) << value;
        ASSERT_TRUE(d.waitShown(page));
        EXPECT_EQ(d.h.property("green-app-bar", "title").toString(),
                  QString(value) == "coverage" ? "Your coverage" : "Your details");
        d.closePages();
        // Both pages carry an app bar of the same name, so the first must be gone before the next
        // title is read.
        ASSERT_TRUE(d.waitGone(page));
    }
    ASSERT_TRUE(openMenuEntry("language"));
    ASSERT_TRUE(d.waitShown("language-sheet-view"));
    d.closePages();
    ASSERT_TRUE(d.waitGone("language-sheet-view"));
    ASSERT_TRUE(openMenuEntry("sign-in-devices"));
    EXPECT_TRUE(d.waitShown("signed-in-devices-page"));
    d.closePages();
    // None of the entries opened above may end the session.
    EXPECT_TRUE(salesperson());
}

TEST_F(SalespersonShellTest, SignOutAsksFirstAndOnlyYesSignsOut) {
    ASSERT_TRUE(start({420, 800}));
    ASSERT_TRUE(openMenuEntry("sign-out"));
    ASSERT_TRUE(d.waitShown("salesperson-sign-out-dialog"));
    EXPECT_EQ(d.h.text("salesperson-sign-out-title"), "Sign out?");
    EXPECT_EQ(d.h.text("salesperson-sign-out-text"), "You will need a new one-time code to sign in again.");
    // No shop on this device: nothing of it to lose.
    EXPECT_FALSE(d.h.isShown("salesperson-sign-out-shop"));
    ASSERT_TRUE(d.h.click("salesperson-sign-out-cancel"));
    ASSERT_TRUE(d.waitGone("salesperson-sign-out-dialog"));
    EXPECT_TRUE(salesperson());

    ASSERT_TRUE(openMenuEntry("sign-out"));
    ASSERT_TRUE(d.waitShown("salesperson-sign-out-dialog"));
    // Closing the dialog without pressing either button counts as a no: the session stays, as it
    // does after Cancel.
    d.closePages();
    ASSERT_TRUE(d.waitGone("salesperson-sign-out-dialog"));
    EXPECT_TRUE(salesperson());

    ASSERT_TRUE(openMenuEntry("sign-out"));
    ASSERT_TRUE(d.waitShown("salesperson-sign-out-confirm"));
    ASSERT_TRUE(d.h.click("salesperson-sign-out-confirm"));
    EXPECT_TRUE(d.waitShown("welcome-screen"));
    EXPECT_FALSE(salesperson());
    // The message is for a refused sign-out, so a successful one must not leave it behind.
    EXPECT_FALSE(d.h.isShown("salesperson-message"));
}

TEST_F(SalespersonShellTest, ASignOutRefusedForTheShopsUnsentSalesSaysSoAndKeepsEverything) {
    // The second argument stores the shop with its unsent sale, the reason for the refusal below.
    ASSERT_TRUE(start({1366, 768}, true));
    ASSERT_TRUE(openMenuEntry("sign-out"));
    ASSERT_TRUE(d.waitShown("salesperson-sign-out-dialog"));
    // The shop's data would go with this sign-out.
    EXPECT_TRUE(d.h.isShown("salesperson-sign-out-shop"));
    ASSERT_TRUE(d.h.click("salesperson-sign-out-confirm"));
    ASSERT_TRUE(d.waitShown("salesperson-message"));
    EXPECT_EQ(
        d.h.text("salesperson-message-text"),
        "Sales or changes of your shop are waiting to be sent. Switch to Shopkeeper to send them, then sign out.");
    EXPECT_TRUE(salesperson());
    // The refusal has to come before anything is removed: besides the session, the shop's identity
    // must still be readable.
    EXPECT_TRUE(runTask(d.container().read(deviceIdentityRepositoryProvider).read()).has_value());
}

// The inactive-access view's one tap: it signs out at once, unless the device holds a shop,
// whose data that sign-out removes.
QCoro::Task<void> oneTapSignOut(Container& c, std::optional<SalespersonSignOutResult>& out) {
    // `out` stays empty until the sign-out has finished, so a caller can poll it. It is held by
    // reference and must outlive the task.
    out = co_await signOutSalesperson(c, SignOutQuestion::whenShopStored);
}

TEST_F(SalespersonShellTest, TheOneTapSignOutWithoutAShopSignsOutWithNoQuestion) {
    ASSERT_TRUE(start());
    std::optional<SalespersonSignOutResult> result;
    auto running = oneTapSignOut(d.container(), result);
    // The result comes from the coroutine, so the test waits for it before looking at its fields.
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(d.h.isShown("salesperson-sign-out-dialog"));
    EXPECT_TRUE(result->confirmed);
    EXPECT_FALSE(result->blocked());
    EXPECT_TRUE(d.waitShown("welcome-screen"));
}

TEST_F(SalespersonShellTest, TheOneTapSignOutAsksFirstWhenTheDeviceHoldsAShop) {
    ASSERT_TRUE(start({1366, 768}, true));
    std::optional<SalespersonSignOutResult> result;
    // The task is started and kept, not run to its end: it stops at the dialog, and a blocking
    // runTask here would wait for a click that only the lines below can make.
    auto running = oneTapSignOut(d.container(), result);
    ASSERT_TRUE(d.waitShown("salesperson-sign-out-dialog"));
    EXPECT_TRUE(d.h.isShown("salesperson-sign-out-shop"));
    ASSERT_TRUE(d.h.click("salesperson-sign-out-cancel"));
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->confirmed);
    // A no leaves the outcome empty, so a caller can tell it from a sign-out that was confirmed
    // and then blocked.
    EXPECT_FALSE(result->outcome.has_value());
    EXPECT_TRUE(salesperson());
}

// The shell wide and narrow, in English and Kannada, with the menu open; TAVELKO_SCREENS_DIR
// keeps the pictures.
TEST_F(SalespersonShellTest, TheShellShowsWideAndNarrowInEachLanguage) {
    struct Look {
        const char* layout;
        QSize size;
        AppLanguage language;
        const char* code;
    };
    const Look looks[] = {{"wide", {1366, 768}, AppLanguage::En, "en"},
                          {"narrow", {420, 800}, AppLanguage::En, "en"},
                          {"wide", {1366, 768}, AppLanguage::Kn, "kn"},
                          {"narrow", {420, 800}, AppLanguage::Kn, "kn"}};
    ASSERT_TRUE(start());
    for (const Look& look : looks) {
        // Gives for example "narrow_kn", which names the failing look in the trace and the
        // picture, as in salesperson_shell_menu_narrow_kn.
        const QString suffix = QString::fromLatin1(look.layout) + u'_' + QString::fromLatin1(look.code);
        SCOPED_TRACE(suffix.toStdString());
        runTask(QmlTestHarness::language().choose(look.language));
        d.h.resize(look.size.width(), look.size.height());
        // Each round begins on the live tab with the menu closed, so the pictures differ only in
        // size and language.
        ASSERT_TRUE(d.h.click("sp-tab-live"));
        ASSERT_TRUE(d.h.waitForLayout());
        d.h.settle(200);
        expectTextsFit(d.h.window()->contentItem(), look.size.width(), suffix.toStdString());
        EXPECT_TRUE(d.keepScreen("salesperson_shell_" + suffix));
        ASSERT_TRUE(d.h.click("salesperson-menu"));
        d.h.settle(300);
        expectTextsFit(d.h.window()->contentItem(), look.size.width(), suffix.toStdString() + " menu");
        EXPECT_TRUE(d.keepScreen("salesperson_shell_menu_" + suffix));
        // An open menu would lie over the tabs that the next round clicks, so it is closed and
        // given time to go.
        d.h.pressKey(Qt::Key_Escape);
        d.h.settle(300);
    }
    ASSERT_TRUE(d.h.click("sp-tab-overview"));
    runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

}  // namespace
}  // namespace tavelko
