/*
 * Tests the switch between the shopkeeper and salesperson roles: the sheet's logic, its list of
 * rows, the banner about unsent sales, and the sheet as drawn. A fake port takes the place of the
 * session, and a pick that starts a switch leaves a coroutine suspended until the test releases
 * it, so the busy state can be looked at in between. The order is to set the port, pick, release,
 * drain events and then check.
 */
#include "l10n/app_localizations.h"
#include "l10n/texts/shell_texts.h"
#include "ui/roles/role_list_model.h"
#include "ui/roles/role_sheet_model.h"

#include "support/coro_runner.h"
#include "support/model_checker.h"
#include "support/qml_test_harness.h"
#include "support/qstring_printer.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <stdexcept>

namespace tavelko {
namespace {

// A session whose switches answer when released.
class FakePort : public RoleSwitchPort {
    Q_OBJECT
public:
    // Plain fields without change signals: tests set them directly, and the models are expected to
    // see the new value at their next read.
    RoleAccess access{true, true, true};
    bool hub = false;
    int unsent = 0;
    // Read after the release, so a test can set it up to that moment. Left at its default, it
    // counts as a success and closes the sheet.
    RoleSwitchOutcome next;
    // The switch fails outright instead of answering.
    bool throws = false;
    int sellerCalls = 0;
    int shopkeeperCalls = 0;

    RoleAccess roleAccess() const override { return access; }
    bool hubOn() const override { return hub; }
    int unsentCount() const override { return unsent; }
    QCoro::Task<RoleSwitchOutcome> switchToSeller() override {
        // Counted before the wait, so a test sees the call while its answer is still held back.
        ++sellerCalls;
        return answer();
    }
    QCoro::Task<RoleSwitchOutcome> switchToShopkeeper() override {
        ++shopkeeperCalls;
        return answer();
    }
    void release() { Q_EMIT released(); }

Q_SIGNALS:
    void released();

private:
    QCoro::Task<RoleSwitchOutcome> answer() {
        // A release made before this point is not remembered, so the pick has to come before the
        // release.
        co_await qCoro(this, &FakePort::released);
        // The exception travels through the task and is rethrown in the code that awaits it, which
        // here is the sheet.
        if (throws) throw std::runtime_error("switch: fault");
        RoleSwitchOutcome out = next;
        co_return out;
    }
};

TEST(RoleSheet, PickingTheStartingRoleOnlyClosesTheSheet) {
    FakePort port;
    RoleSheetModel sheet;
    sheet.setPort(&port);
    sheet.setStartRole(SignInRole::Shopkeeper);
    QSignalSpy closing(&sheet, &RoleSheetModel::closeRequested);
    sheet.pick(SignInRole::Shopkeeper);
    EXPECT_EQ(closing.count(), 1);
    // The sum covers both directions, so a switch the wrong way would be noticed too.
    EXPECT_EQ(port.shopkeeperCalls + port.sellerCalls, 0);
}

TEST(RoleSheet, OneSwitchAtATimeAndSuccessClosesTheSheet) {
    FakePort port;
    RoleSheetModel sheet;
    sheet.setPort(&port);
    sheet.setStartRole(SignInRole::Shopkeeper);
    QSignalSpy closing(&sheet, &RoleSheetModel::closeRequested);
    sheet.pick(SignInRole::Seller);
    EXPECT_TRUE(sheet.busy());
    // The first switch is still waiting, so this pick must be ignored and the count stays at 1.
    sheet.pick(SignInRole::Seller);
    EXPECT_EQ(port.sellerCalls, 1);
    port.release();
    // Lets the suspended switch finish; without this the sheet might not have seen the answer yet.
    test::drainEvents();
    EXPECT_EQ(closing.count(), 1);
}

// start is the role before the switch, and the pick goes to the other one. The direction matters
// when offline, which has its own sentence for each way.
struct ProblemCase {
    SignInRole::Value start;
    RoleSwitchOutcome outcome;
    QString sentence;
};

TEST(RoleSheet, AFailedSwitchIsToldInTheSheetAndTheRowsComeBack) {
    const ProblemCase cases[] = {
        {SignInRole::Seller, {RoleSwitchProblem::offline, {}},
         "Switching to Shopkeeper needs internet on this phone to bring your shop here. Try again when this phone is online."},
        {SignInRole::Shopkeeper, {RoleSwitchProblem::offline, {}},
         "Switching to Salesperson needs internet. Try again when this phone is online."},
        {SignInRole::Shopkeeper, {RoleSwitchProblem::tooManyRequests, 120}, "Too many tries. Please wait 2 minutes and try again."},
        {SignInRole::Shopkeeper, {RoleSwitchProblem::unavailable, {}}, "We could not reach the service. Please try again in a moment."},
        {SignInRole::Seller, {RoleSwitchProblem::notAllowed, {}}, "This account cannot sign in."},
    };
    // In the table, the 120 that comes with tooManyRequests is in seconds and is shown as 2
    // minutes.
    for (const auto& c : cases) {
        FakePort port;
        port.next = c.outcome;
        RoleSheetModel sheet;
        sheet.setPort(&port);
        sheet.setStartRole(c.start);
        QSignalSpy closing(&sheet, &RoleSheetModel::closeRequested);
        // Picks the role that is not the starting one, because picking the starting one closes the
        // sheet without calling the port.
        sheet.pick(c.start == SignInRole::Seller ? SignInRole::Shopkeeper : SignInRole::Seller);
        port.release();
        test::drainEvents();
        EXPECT_FALSE(sheet.busy());
        EXPECT_EQ(sheet.problemText(), c.sentence);
        EXPECT_EQ(closing.count(), 0);
    }
}

TEST(RoleSheet, ASwitchThatFailsOutrightEndsNotBusyWithTheGeneralSentence) {
    FakePort port;
    port.throws = true;
    RoleSheetModel sheet;
    sheet.setPort(&port);
    sheet.setStartRole(SignInRole::Seller);
    QSignalSpy closing(&sheet, &RoleSheetModel::closeRequested);
    sheet.pick(SignInRole::Shopkeeper);
    ASSERT_TRUE(sheet.busy());
    port.release();
    test::drainEvents();
    EXPECT_FALSE(sheet.busy());
    // The same sentence as for an unavailable service; the text of the exception does not reach
    // the user.
    EXPECT_EQ(sheet.problemText(), "We could not reach the service. Please try again in a moment.");
    EXPECT_EQ(closing.count(), 0);
    // The rows are usable again: a second pick starts a new switch.
    port.throws = false;
    sheet.pick(SignInRole::Shopkeeper);
    // The call that threw was counted as well, hence 2.
    EXPECT_EQ(port.shopkeeperCalls, 2);
    port.release();  // the switch must not outlive the port it waits on
    test::drainEvents();
}

TEST(RoleSheet, TheProblemFollowsAChangeOfLanguage) {
    FakePort port;
    port.next = {RoleSwitchProblem::notAllowed, {}};
    RoleSheetModel sheet;
    sheet.setPort(&port);
    sheet.pick(SignInRole::Seller);
    port.release();
    test::drainEvents();
    // The switch is over by now, so the sheet must form the sentence anew from the problem it
    // kept. The cast is there because the setter takes a non-const pointer.
    sheet.setTexts(const_cast<AppLocalizations*>(&lookupAppLocalizations(AppLanguage::Hi)));
    EXPECT_EQ(sheet.problemText(), QString::fromUtf8("यह अकाउंट साइन इन नहीं कर सकता।"));
}

TEST(RoleSheet, AnAnswerAfterTheSheetClosedIsDroppedAndSessionEndedCloses) {
    FakePort port;
    port.next = {RoleSwitchProblem::unavailable, {}};
    RoleSheetModel sheet;
    sheet.setPort(&port);
    sheet.pick(SignInRole::Seller);
    // Closed while the switch is still waiting. The late answer must leave no problem text behind,
    // and the sheet must accept the new pick below.
    sheet.closed();
    port.release();
    test::drainEvents();
    EXPECT_EQ(sheet.problemText(), "");

    port.next = {RoleSwitchProblem::sessionEnded, {}};
    // The spy starts here, so its count covers the second switch alone. An ended session closes
    // the sheet, unlike the problems in the table above.
    QSignalSpy closing(&sheet, &RoleSheetModel::closeRequested);
    sheet.pick(SignInRole::Seller);
    port.release();
    test::drainEvents();
    EXPECT_EQ(closing.count(), 1);
}

TEST(RoleSheet, NotesFitTheStartingRole) {
    FakePort port;
    RoleSheetModel sheet;
    sheet.setPort(&port);
    port.access.ownerDevice = false;
    sheet.setStartRole(SignInRole::Seller);
    EXPECT_TRUE(sheet.shopNotHereShown());
    // Nothing tells the sheet about this change, so the next read has to ask the port again.
    port.access.ownerDevice = true;
    EXPECT_FALSE(sheet.shopNotHereShown());
    port.hub = true;
    // The hub is on, but the warning also needs the shopkeeper as the starting role, which follows
    // two lines down.
    EXPECT_FALSE(sheet.hubWarningShown());
    sheet.setStartRole(SignInRole::Shopkeeper);
    EXPECT_TRUE(sheet.hubWarningShown());
}

TEST(WaitingSalesBanner, ShowsOnlyWithAnOwnerIdentityAndSalesWaiting) {
    FakePort port;
    WaitingSalesBannerModel banner;
    banner.setPort(&port);
    // The port starts as an owner's device, so the lack of unsent sales alone keeps the banner
    // hidden.
    EXPECT_FALSE(banner.shown());
    port.unsent = 1;
    EXPECT_EQ(banner.text(), "1 sale is waiting to be sent. Switch to Shopkeeper to send it.");
    port.unsent = 3;
    EXPECT_EQ(banner.text(), "3 sales are waiting to be sent. Switch to Shopkeeper to send them.");
    port.access.ownerDevice = false;
    // Three sales are still unsent; without the owner's device the banner hides all the same.
    EXPECT_FALSE(banner.shown());
}

TEST(RoleListModel, TheStartingRoleAndTheLanguageChangeTheRowsInPlace) {
    RoleListModel rows;
    test::ModelChecker checker(&rows);
    // Reads one role down the rows through the public model interface; booleans come out as "true"
    // and "false".
    auto column = [&](RoleListModel::Role role) {
        QStringList out;
        for (int row = 0; row < rows.rowCount(); ++row) out << rows.index(row).data(role).toString();
        return out;
    };
    const AppLocalizations& en = englishTexts();
    const AppLocalizations& hi = lookupAppLocalizations(AppLanguage::Hi);
    EXPECT_EQ(column(RoleListModel::RowKeyRole), (QStringList{"role-shopkeeper", "role-salesperson"}));
    EXPECT_EQ(column(RoleListModel::SignInRoleRole),
              (QStringList{QString::number(SignInRole::Shopkeeper), QString::number(SignInRole::Seller)}));
    EXPECT_EQ(column(RoleListModel::LabelRole),
              (QStringList{en.shell().roleShopkeeper(), en.shell().roleSalesperson()}));
    EXPECT_EQ(column(RoleListModel::CurrentRole), (QStringList{"true", "false"}));

    // Attached after the first reads, so the log holds the three changes below and nothing
    // earlier.
    test::ModelSignalLog log(&rows);
    rows.setStartRole(SignInRole::Seller);
    EXPECT_EQ(column(RoleListModel::CurrentRole), (QStringList{"false", "true"}));
    rows.setTexts(const_cast<AppLocalizations*>(&hi));
    EXPECT_EQ(column(RoleListModel::LabelRole),
              (QStringList{hi.shell().roleShopkeeper(), hi.shell().roleSalesperson()}));
    // No role counts as the shopkeeper.
    rows.setStartRole(SignInRole::NoRole);
    EXPECT_EQ(column(RoleListModel::CurrentRole), (QStringList{"true", "false"}));
    // One change signal over both rows for each setter call: starting role, texts, starting role
    // again. No reset or insertion is logged, so the rows themselves stay in place.
    EXPECT_EQ(log.lines, (QStringList{"change 0-1", "change 0-1", "change 0-1"}));
    EXPECT_EQ(checker.faults(), QStringList());
}

TEST(RoleSheetView, ShowsTheTickOnTheStartingRoleAndTheNote) {
    test::QmlTestHarness h;
    FakePort port;
    port.access.ownerDevice = false;
    ASSERT_TRUE(h.loadSource("import QtQuick\nimport Tavelko.App\nItem { property alias sheet: s\n RoleSheet { id: s; startRole: SignInRole.Seller } }"))
        << h.errors().toStdString();
    QObject* sheet = h.root()->property("sheet").value<QObject*>();
    // Handed over as a plain QObject pointer, not as the test's own type.
    sheet->setProperty("port", QVariant::fromValue<QObject*>(&port));
    QMetaObject::invokeMethod(sheet, "open");
    // Gives the sheet time to open before its texts and visibility are read.
    h.settle(300);
    EXPECT_EQ(h.text("role-sheet-title"), "Switch role");
    EXPECT_TRUE(h.isShown("role-salesperson"));
    EXPECT_TRUE(h.isShown("role-shop-not-here"));
    EXPECT_FALSE(h.isShown("role-hub-warning"));
    // The tick belongs to the starting role, which is the salesperson here.
    EXPECT_FALSE(h.isShown("role-shopkeeper-tick"));
}

}  // namespace
}  // namespace tavelko

#include "role_sheet_test.moc"
