/*
 * Drives the settings page as a shop owner and checks its rows, what a click on them starts, its
 * message bar and its place in the wide shell. A test prepares stored data and fake answers first,
 * calls load(), then clicks items by name and settles before it reads the screen. Messages are
 * timed by `timers`, which the tests move by hand, so none has to sit out a bar's real show time.
 * The chosen language is held outside the page, so a test that changes it chooses English again at
 * its end.
 */
#include "ui/pos/owner_actions_fixture.h"

#include "l10n/app_localizations.h"
#include "providers/page_stack.h"
#include "providers/shell_providers.h"
#include "support/qstring_printer.h"
#include "ui/common/device_role.h"
#include "ui/pos/pos_message_bar.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;

const QByteArray kPage = R"(
import QtQuick
import Tavelko.App
PageHost {
    SettingsPage { anchors.fill: parent }
}
)";

// Top to bottom, as the page must show them. A key is the item name without its "settings-"
// prefix, so "upi-settings" is looked up as "settings-upi-settings".
const QStringList kRows{"add-item", "upi-settings", "customer-search", "low-stock-sharing", "counters", "lan-hub",
                        "connect-devices", "shift", "tallies", "sign-in-devices", "language", "sign-out"};

class SettingsPageTest : public OwnerActionsFixture, public ::testing::Test {
protected:
    // Set in the constructor so that the role is in place before load() creates the page.
    SettingsPageTest() { setRole("OWNER"); }
    bool load() {
        const bool ok = h.loadSource(kPage);
        h.settle();
        return ok;
    }
    // The top edge in scene coordinates, which lets items with different parents be compared. A
    // missing item gives -1 instead of a null dereference.
    double yOf(const QString& key) {
        QQuickItem* item = h.item(key);
        return item ? item->mapToScene(QPointF(0, 0)).y() : -1;
    }
};

TEST_F(SettingsPageTest, ListsTheTwelveRowsInOrderUnderItsTitle) {
    ASSERT_TRUE(load()) << h.errors().toStdString();
    EXPECT_TRUE(h.isShown("settings-page"));
    EXPECT_EQ(h.text("settings-title"), "Settings");
    EXPECT_EQ(h.text("settings-subtitle"), "Shop settings, devices and your account");
    // Starting from the subtitle makes the first row prove that it lies below the heading too.
    double last = yOf("settings-subtitle");
    for (const auto& key : kRows) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(h.isShown("settings-" + key));
        const double y = yOf("settings-" + key);
        EXPECT_GT(y, last);
        last = y;
    }
    // These two must not exist at all, which is stricter than being hidden.
    EXPECT_EQ(h.find("settings-add-seller"), nullptr);
    EXPECT_EQ(h.find("settings-pc-sign-in"), nullptr);
    EXPECT_EQ(h.text("settings-upi-settings-label"), "UPI settings");
    EXPECT_LE(h.item("settings-card")->width(), 720.0);
    EXPECT_EQ(h.item("settings-card")->mapToScene(QPointF(0, 0)).x(), 32.0);

    // The page stays loaded, so the new texts show that its labels follow the language without a
    // reload.
    test::runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    h.settle();
    EXPECT_EQ(h.text("settings-title"), QString::fromUtf8("सेटिंग्स"));
    EXPECT_EQ(h.text("settings-add-item-label"), QString::fromUtf8("सामान जोड़ें"));
    test::runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

TEST_F(SettingsPageTest, EachRowRunsItsEntryInThePagesContext) {
    ASSERT_TRUE(load()) << h.errors().toStdString();
    ASSERT_TRUE(h.click("settings-counters"));
    h.settle();
    EXPECT_EQ(calls["counters"], 1);
    ASSERT_TRUE(h.click("settings-shift"));
    h.settle();
    EXPECT_EQ(calls["shift"], 1);

    // The language row opens the language sheet; picking a language closes it.
    ASSERT_TRUE(h.click("settings-language"));
    h.settle();
    ASSERT_TRUE(h.isShown("language-picker"));
    ASSERT_TRUE(h.click("language-kn"));
    h.settle();
    EXPECT_FALSE(h.isShown("language-picker"));
    // Read on the page behind the closed sheet, to show that the choice reached it.
    EXPECT_EQ(h.text("settings-sign-out-label"), QString::fromUtf8("ಸೈನ್ ಔಟ್ ಮಾಡಿ"));
    test::runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

TEST_F(SettingsPageTest, AddItemOpensTheSheetWithoutABarcodeAndPutsNothingOnABill) {
    add(12, "GROCERY_STAPLES", 5000);
    // The outcome is ready before the click, so the flow can run to its end at once. The message
    // expected below names this product and its number 12.
    catalogue->addAnswer = AddItemOutcome{AddItemOutcome::Kind::added, product(12, "Item 12", "PCS", 5000)};
    ASSERT_TRUE(load()) << h.errors().toStdString();
    ASSERT_TRUE(h.click("settings-add-item"));
    h.settle(100);
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(catalogue->barcodes.size(), 1u);
    EXPECT_FALSE(catalogue->barcodes.front().has_value());
    EXPECT_TRUE(h.isShown("settings-message"));
    EXPECT_EQ(h.text("settings-message-text"), "Added Item 12 (#12)");
    EXPECT_FALSE(runTask(h.container().read(draftBillRepositoryProvider).activeDraft()).has_value());
}

TEST_F(SettingsPageTest, SignOutAsksAndShowsTheBlockingMessageAtTheBottom) {
    // One unsent change is what blocks signing out later in this test, and it gives the singular
    // "1 change" in the message.
    addOutboxEvent("s1", "PENDING");
    ASSERT_TRUE(load()) << h.errors().toStdString();
    ASSERT_TRUE(h.click("settings-sign-out"));
    h.settle();
    ASSERT_TRUE(h.isShown("sign-out-dialog"));
    EXPECT_EQ(h.text("sign-out-title"), "Sign out?");
    EXPECT_EQ(h.text("sign-out-text"),
              "This removes the shop's data from this device. Whatever was already sent to the server stays there.");
    EXPECT_EQ(h.text("sign-out-confirm"), "Sign out");
    ASSERT_TRUE(h.click("sign-out-confirm"));
    // The refusal comes after asynchronous work, so the test polls for it rather than settling
    // once.
    ASSERT_TRUE(waitUntil([&] { return h.isShown("settings-message"); }));
    EXPECT_FALSE(h.isShown("sign-out-dialog"));
    EXPECT_EQ(h.text("settings-message-text"),
              "1 change has not been sent to the server yet. Signing out now would lose it. Try again once it has "
              "been sent.");
    // At the bottom of the page.
    QQuickItem* bar = h.item("settings-message");
    // Maps the bar's bottom edge, not its top. In a window 800 high it must lie between 783 and
    // 785.
    EXPECT_NEAR(bar->mapToScene(QPointF(0, bar->height())).y(), h.window()->height() - 16.0, 1.0);
    // It goes by itself.
    timers.advance(PosMessageBar::longShowMs);
    h.settle();
    EXPECT_FALSE(h.isShown("settings-message"));

    // Cancel asks nothing more.
    said.clear();
    ASSERT_TRUE(h.click("settings-sign-out"));
    h.settle();
    ASSERT_TRUE(h.click("sign-out-cancel"));
    h.settle(100);
    EXPECT_FALSE(h.isShown("sign-out-dialog"));
    EXPECT_TRUE(said.isEmpty());
}

TEST_F(SettingsPageTest, MessagesQueueAndAClearDropsThem) {
    ASSERT_TRUE(load()) << h.errors().toStdString();
    auto& messages = h.container().read(posMessagesProvider);
    messages.say("First");
    messages.say("Second");
    h.settle();
    EXPECT_EQ(h.text("settings-message-text"), "First");
    // One short show time ends "First" and brings up the message that waited behind it.
    timers.advance(PosMessageBar::shortShowMs);
    h.settle();
    EXPECT_EQ(h.text("settings-message-text"), "Second");
    messages.say("Third");
    // At this point "Second" is showing and "Third" is waiting; both must go.
    messages.clear();
    h.settle();
    EXPECT_FALSE(h.isShown("settings-message"));
    // A waiting message would come up when time passes, so the clock is moved on to show that
    // "Third" was really dropped.
    timers.advance(PosMessageBar::longShowMs);
    h.settle();
    EXPECT_FALSE(h.isShown("settings-message"));
}

TEST_F(SettingsPageTest, TheOwnersWideShellShowsThePageOnItsSettingsTab) {
    // Loads the whole shell instead of calling load(). At 1280 by 800 the owner has a settings
    // tab; a window under 900 wide or 480 high would not offer it.
    ASSERT_TRUE(h.loadView("src/ui/shell/HomeShell.qml", {{"role", QVariant::fromValue(DeviceRole::Owner)}}, {1280, 800})) << h.errors().toStdString();
    h.container().read(selectedTabProvider).set(HomeTab::settings);
    h.settle();
    EXPECT_TRUE(h.isShown("tab-body-settings"));
    EXPECT_TRUE(h.isShown("settings-page"));
    EXPECT_TRUE(h.isShown("settings-sign-out"));
}

}  // namespace
}  // namespace tavelko
