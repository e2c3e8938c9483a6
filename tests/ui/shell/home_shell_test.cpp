/*
 * Drives the home shell with clicks, keys and resizes, and checks which tabs a role gets, when the
 * rail gives way to the bottom bar, and how leaving the app is confirmed. load() first replaces
 * the billing screen's part of Back with callbacks on a shared Billing record, then creates the
 * shell, so a test plays the billing screen by setting that record's fields. Back works in steps:
 * it returns from another tab to Billing, then collapses an open bill drawer, and only then asks
 * about closing. Results are read both from visible items and from model().
 */
#include "providers/shell_providers.h"
#include "ui/shell/home_shell_model.h"

#include "support/coro_runner.h"
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace tavelko {
namespace {

using test::QmlTestHarness;

class HomeShellTest : public ::testing::Test, public test::UiFixture {
protected:
    // Billing's part of the Back key, as the billing screen will give it.
    struct Billing {
        // Cleared by the shell's callback when Back collapses the drawer.
        bool drawerOpen = false;
        // With 2 lines the exit question adds that the current bill is saved; with 0 it leaves
        // that out.
        int lines = 0;
    };

    bool load(DeviceRole::Value role, QSize size = {1280, 800}) {
        // The callbacks hold their own shared pointer to the record, so they need neither this
        // object nor a fixed time for setting its fields.
        auto billing = billing_;
        h.container().overrideWithValue(homeShellBackProvider,
                                        std::make_shared<HomeShellBack>(HomeShellBack{
                                            [billing] {
                                                // Collapses the drawer and tells whether there was
                                                // one. The first Back gets true and goes no further;
                                                // the next gets false and moves on to the exit
                                                // question.
                                                const bool was = billing->drawerOpen;
                                                billing->drawerOpen = false;
                                                return was;
                                            },
                                            [billing] { return billing->lines; }}));
        const bool ok = h.loadView("src/ui/shell/HomeShell.qml", {{"role", QVariant::fromValue(role)}}, size);
        // Prints the QML errors here, while the returned value lets the caller's ASSERT_TRUE stop
        // the test.
        EXPECT_TRUE(ok) << h.errors().toStdString();
        return ok;
    }
    // Read from the loaded root on each call, so it is for use after load().
    HomeShellModel* model() { return h.root()->property("model").value<HomeShellModel*>(); }
    // Collects in the fixed order of this list, not in screen order. The owner's phone bar puts
    // restock before history, yet this still gives pos, reports, history, restock.
    QStringList shownTabs() {
        QStringList shown;
        for (const auto& name : {"pos", "reports", "history", "restock", "settings"}) {
            if (h.isShown(QString("tab-") + name)) shown << name;
        }
        return shown;
    }
    // Returns void because ASSERT_TRUE can only be used in such a function.
    void selectTab(const QString& name) { ASSERT_TRUE(h.click("tab-" + name)) << name.toStdString(); }

    std::shared_ptr<Billing> billing_ = std::make_shared<Billing>();
};

// `rail` is true for the side rail and false for the bottom bar; `tabs` follows the order of
// shownTabs().
struct RoleTabs {
    DeviceRole::Value role;
    QSize size;
    bool rail;
    QStringList tabs;
};

TEST_F(HomeShellTest, ShowsTheTabsOfEachRoleInTheRailOrTheBottomBar) {
    // The owner's rows sit on the edge: 900 by 480 is just enough for the rail, while one pixel
    // less in either direction gives the bottom bar and drops settings. A device without a role
    // gets the cashier's tabs.
    const RoleTabs cases[] = {
        {DeviceRole::Owner, {900, 480}, true, {"pos", "reports", "history", "restock", "settings"}},
        {DeviceRole::Owner, {899, 480}, false, {"pos", "reports", "history", "restock"}},
        {DeviceRole::Owner, {900, 479}, false, {"pos", "reports", "history", "restock"}},
        {DeviceRole::Cashier, {1280, 800}, true, {"pos", "reports", "history"}},
        {DeviceRole::Helper, {1280, 800}, true, {"pos", "reports"}},
        {DeviceRole::Helper, {400, 800}, false, {"pos", "reports"}},
        {DeviceRole::NoRole, {1280, 800}, true, {"pos", "reports", "history"}},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh shell, since role and size are given at load.
        restart();
        ASSERT_TRUE(load(c.role, c.size));
        SCOPED_TRACE(deviceRoleCode(c.role).toStdString() + " " + std::to_string(c.size.width()) + "x" +
                     std::to_string(c.size.height()));
        EXPECT_EQ(h.isShown("shell-rail"), c.rail);
        EXPECT_EQ(shownTabs(), c.tabs);
        EXPECT_TRUE(h.isShown("tab-body-pos"));
    }
}

TEST_F(HomeShellTest, TheOwnersPhoneBarOrdersRestockBeforeHistory) {
    ASSERT_TRUE(load(DeviceRole::Owner, {899, 480}));
    EXPECT_EQ(model()->tabs(), (std::vector<HomeTab>{HomeTab::pos, HomeTab::reports, HomeTab::restock, HomeTab::history}));
    // The model's order alone does not prove the layout, so the positions on screen are compared
    // as well.
    EXPECT_LT(h.item("tab-restock")->mapToScene({0, 0}).x(), h.item("tab-history")->mapToScene({0, 0}).x());
}

TEST_F(HomeShellTest, ResizingSwitchesBetweenRailAndBottomBarAt900By480) {
    ASSERT_TRUE(load(DeviceRole::Owner, {1280, 800}));
    EXPECT_TRUE(h.isShown("shell-rail"));
    // The height is ample here, so the width alone causes the switch; the last resize does the
    // same for the height.
    h.resize(899, 800);
    EXPECT_FALSE(h.isShown("shell-rail"));
    EXPECT_TRUE(h.isShown("tab-restock"));
    EXPECT_FALSE(h.isShown("tab-settings"));
    h.resize(900, 480);
    EXPECT_TRUE(h.isShown("shell-rail"));
    EXPECT_TRUE(h.isShown("tab-settings"));
    h.resize(900, 479);
    EXPECT_FALSE(h.isShown("shell-rail"));
}

TEST_F(HomeShellTest, ATabDroppedByANarrowWindowComesBackWhenItWidens) {
    ASSERT_TRUE(load(DeviceRole::Owner, {1280, 800}));
    selectTab("settings");
    EXPECT_TRUE(h.isShown("tab-body-settings"));
    h.resize(800, 800);
    EXPECT_TRUE(h.isShown("tab-body-pos"));
    // Billing is only shown in place of the missing tab; the selection itself is not overwritten,
    // which is what lets settings return when the window widens.
    EXPECT_EQ(h.container().read(selectedTabProvider).get(), HomeTab::settings);
    h.resize(1280, 800);
    EXPECT_TRUE(h.isShown("tab-body-settings"));
}

TEST_F(HomeShellTest, TheRestockBadgeShowsOnlyOnTheOwnersBottomBarWhileQuotesWait) {
    ASSERT_TRUE(load(DeviceRole::Owner, {400, 800}));
    EXPECT_FALSE(h.isShown("tab-restock-badge"));
    h.root()->setProperty("restockWaitingCount", 3);
    h.settle();
    ASSERT_TRUE(h.isShown("tab-restock-badge"));
    // The count is still 3, so it is the change to the rail that removes the badge.
    h.resize(1280, 800);
    EXPECT_FALSE(h.isShown("tab-restock-badge"));
}

TEST_F(HomeShellTest, BackOnAnotherTabReturnsToBillingWithoutAsking) {
    ASSERT_TRUE(load(DeviceRole::Owner));
    // Each round ends on Billing, so the next one starts from there without a reload.
    for (const auto& tab : {"reports", "history", "restock", "settings"}) {
        selectTab(tab);
        ASSERT_TRUE(h.isShown(QString("tab-body-") + tab));
        h.pressKey(Qt::Key_Escape);
        EXPECT_TRUE(h.isShown("tab-body-pos")) << tab;
        EXPECT_FALSE(h.property("exit-dialog", "visible").toBool()) << tab;
        // The prompt's own state is checked besides the dialog, so a question that is open but not
        // yet visible would be caught.
        EXPECT_FALSE(model()->exitPrompt()->isOpen());
    }
}

TEST_F(HomeShellTest, AltLeftAndTheMouseBackButtonAreTheBackKeyToo) {
    ASSERT_TRUE(load(DeviceRole::Cashier));
    selectTab("history");
    h.pressKey(Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(h.isShown("tab-body-pos"));
    selectTab("reports");
    h.clickMouseButton(Qt::BackButton);
    EXPECT_TRUE(h.isShown("tab-body-pos"));
}

TEST_F(HomeShellTest, EscapeOnBillingAsksBeforeClosingAndMentionsASavedBill) {
    billing_->lines = 2;
    ASSERT_TRUE(load(DeviceRole::Cashier));
    // Exiting is announced by a signal, so a spy can count it and the test process keeps running.
    QSignalSpy closing(model(), &HomeShellModel::closeRequested);
    h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(model()->exitPrompt()->isOpen());
    EXPECT_TRUE(h.property("exit-dialog", "visible").toBool());
    EXPECT_EQ(h.text("exit-title"), "Exit Tavelko?");
    EXPECT_EQ(h.text("exit-text"), "The app will close. Your current bill is saved.");
    ASSERT_TRUE(h.click("exit-yes"));
    EXPECT_EQ(closing.count(), 1);
    EXPECT_FALSE(model()->exitPrompt()->isOpen());
}

TEST_F(HomeShellTest, CancelOrDismissingTheExitDialogKeepsTheAppOpen) {
    ASSERT_TRUE(load(DeviceRole::Cashier));
    QSignalSpy closing(model(), &HomeShellModel::closeRequested);
    h.pressKey(Qt::Key_Escape);
    // No bill lines were set, so the sentence about a saved bill is left out.
    EXPECT_EQ(h.text("exit-text"), "The app will close.");
    ASSERT_TRUE(h.click("exit-cancel"));
    EXPECT_FALSE(model()->exitPrompt()->isOpen());
    // Escape inside the dialog closes it without an answer, which is no.
    h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(model()->exitPrompt()->isOpen());
    h.pressKey(Qt::Key_Escape);
    h.settle(300);
    EXPECT_FALSE(model()->exitPrompt()->isOpen());
    EXPECT_EQ(closing.count(), 0);
}

TEST_F(HomeShellTest, EnterOnTheExitDialogExitsAndEscapeStays) {
    ASSERT_TRUE(load(DeviceRole::Owner));
    QSignalSpy closing(model(), &HomeShellModel::closeRequested);
    h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(model()->exitPrompt()->isOpen());
    // Gives the dialog time to open fully, so that the next key goes to it and not to the shell.
    h.settle(300);
    h.pressKey(Qt::Key_Escape);
    h.settle(300);
    EXPECT_FALSE(model()->exitPrompt()->isOpen());
    EXPECT_EQ(closing.count(), 0);
    h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(model()->exitPrompt()->isOpen());
    h.settle(300);
    // Return counts as yes, and the spy must see exactly one request in the whole test, the
    // earlier Escape having added none.
    h.pressKey(Qt::Key_Return);
    EXPECT_EQ(closing.count(), 1);
    EXPECT_FALSE(model()->exitPrompt()->isOpen());
}

TEST_F(HomeShellTest, BackOnBillingCollapsesAnOpenBillDrawerFirst) {
    billing_->drawerOpen = true;
    billing_->lines = 1;
    ASSERT_TRUE(load(DeviceRole::Cashier));
    h.pressKey(Qt::Key_Escape);
    // The first press is used up by the drawer, so the question may appear only on the second.
    EXPECT_FALSE(billing_->drawerOpen);
    EXPECT_FALSE(model()->exitPrompt()->isOpen());
    h.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(model()->exitPrompt()->isOpen());
}

TEST_F(HomeShellTest, ClosingTheWindowAsksFirstAndClosesAfterYes) {
    ASSERT_TRUE(load(DeviceRole::Owner));
    selectTab("reports");
    // False means the window must stay open for now. Unlike Back, closing from the Reports tab
    // asks at once instead of returning to Billing first.
    EXPECT_FALSE(model()->windowCloseRequested());
    h.settle();
    ASSERT_TRUE(model()->exitPrompt()->isOpen());
    ASSERT_TRUE(h.click("exit-yes"));
    // After yes the same call answers true, so the window's next attempt to close goes through.
    EXPECT_TRUE(model()->windowCloseRequested());
}

TEST_F(HomeShellTest, TheReportsTabShowsTheReportsScreen) {
    for (const auto& [role, size] :
         {std::pair{DeviceRole::Owner, QSize(1280, 800)}, std::pair{DeviceRole::Helper, QSize(400, 800)}}) {
        restart();
        // The stored identity is set besides the role passed to load(), so the two agree for the
        // screen inside the tab.
        h.container()
            .read(deviceIdentityProvider)
            .set(DeviceIdentity{"shop-1", "dev-1", "C1",
                                role == DeviceRole::Owner ? QStringLiteral("OWNER") : QStringLiteral("HELPER")});
        ASSERT_TRUE(load(role, size));
        selectTab("reports");
        ASSERT_TRUE(h.isShown("tab-body-reports"));
        EXPECT_EQ(h.text("reports-title"), "Reports");
        // The role decides the first report: an overview for the owner, stock for the helper.
        EXPECT_TRUE(h.isShown(role == DeviceRole::Owner ? "reports-body-overview" : "reports-body-stock"));
        EXPECT_FALSE(h.isShown("placeholder-text"));
    }
}

// The History tab is the sales history itself, titled as the tab, with no way back.
TEST_F(HomeShellTest, TheHistoryTabShowsTheSalesHistory) {
    for (const QSize size : {QSize(1280, 800), QSize(400, 800)}) {
        restart();
        ASSERT_TRUE(load(DeviceRole::Cashier, size));
        SCOPED_TRACE(size.width());
        selectTab("history");
        ASSERT_TRUE(h.isShown("tab-body-history"));
        // Either body will do, as this test sets up no sign-in and no sales.
        EXPECT_TRUE(h.isShown("history-sign-in") || h.isShown("history-empty"));
        EXPECT_FALSE(h.isShown("placeholder-text"));
        EXPECT_EQ(h.property("green-app-bar", "title").toString(), "History");
        EXPECT_FALSE(h.isShown("app-bar-back"));
    }
}

TEST_F(HomeShellTest, ChoosingALanguageChangesTheTabLabelsAtOnce) {
    ASSERT_TRUE(load(DeviceRole::Owner));
    EXPECT_EQ(h.text("tab-pos-label"), "Billing");
    // Chosen while the shell is loaded, so the labels have to change in place.
    test::runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    h.settle();
    EXPECT_EQ(h.text("tab-pos-label"), QString::fromUtf8("बिलिंग"));
    EXPECT_EQ(h.text("tab-restock-label"), QString::fromUtf8("स्टॉक कोटेशन"));
}

}  // namespace
}  // namespace tavelko
