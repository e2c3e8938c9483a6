/*
 * Drives the shift screen as a user would, by typing, pressing and answering the close question,
 * and checks the result in two places: the texts on the screen and what is stored, read through
 * eventsOf and openShiftOf. Tests that need a shift already open put it there through the
 * repository before the screen is opened. Amounts are typed and shown in rupees, stored in paise,
 * and written in event payloads as rupee strings with two decimals. Screen changes follow stored
 * changes asynchronously, so the tests wait for a text or item before they compare.
 */
#include "l10n/app_language.h"
#include "l10n/language_controller.h"
#include "l10n/refusal_code_text.h"
#include "ui/shift/shift_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

using Json = nlohmann::ordered_json;

// Keeps the events of one type in the order d.events() gives them. It asks for the events anew on
// each call, so a result is a picture of that moment and must be fetched again after a further
// press.
std::vector<db::OutboxEvent> eventsOf(ShiftDevice& d, const char* type) {
    std::vector<db::OutboxEvent> out;
    for (db::OutboxEvent& e : d.events()) {
        if (e.eventType == QLatin1String(type)) out.push_back(std::move(e));
    }
    return out;
}

// Reads the stored shift rather than the screen, and is empty when no shift is open. A test can so
// tell a screen that merely looks right from a shift that was really opened or closed.
std::optional<db::CounterShiftRow> openShiftOf(ShiftDevice& d) {
    return runTask(d.container().read(shiftRepositoryProvider).current());
}

// Follows one counter through a whole round: start, count, confirm, closed, and start again. The
// order matters, because the last part checks that nothing typed for the first shift is left over
// for the second.
TEST(ShiftScreen, ACashierStartsWithTheDrawerCashAndClosesBlindAfterConfirming) {
    ShiftDevice d;
    ASSERT_TRUE(d.openShift());
    ASSERT_TRUE(d.waitShown("shift-state"));
    EXPECT_EQ(d.h.text("shift-state"), "No shift is open on this counter.");
    EXPECT_FALSE(d.h.isShown("shift-last-closed"));
    // With nothing typed there is no amount yet, so starting is not offered; a typed 0 below is
    // enough to enable it.
    EXPECT_FALSE(d.enabled("shift-start"));

    // An empty drawer is a drawer too.
    d.retype("shift-opening", "0");
    EXPECT_TRUE(d.enabled("shift-start"));
    // Time is fake and stands still here, so the moment read before the press is also the one the
    // screen must show as the start.
    const qint64 openedAt = d.clock.now();
    ASSERT_TRUE(d.press("shift-start"));
    ASSERT_TRUE(waitUntil([&] { return d.h.text("shift-state") == "A shift is open."; }));
    EXPECT_EQ(d.h.text("shift-started"), "Started " + ShiftDevice::at(openedAt) + " with ₹0.00 in the drawer.");
    EXPECT_TRUE(d.h.isShown("shift-blind-note"));
    ASSERT_EQ(eventsOf(d, "SHIFT_OPEN").size(), 1u);
    // The payload carries a string in rupees, not the paise number: 0 becomes "0.00", and the
    // 1500.5 typed later becomes "1500.50".
    EXPECT_EQ(ShiftDevice::payload(eventsOf(d, "SHIFT_OPEN")[0]).value("openingCash", ""), "0.00");

    // Both counts are needed; the close waits for the cashier's yes.
    d.retype("shift-cash", "1500.5");
    EXPECT_FALSE(d.enabled("shift-close"));
    d.retype("shift-upi", "200");
    ASSERT_TRUE(d.enabled("shift-close"));
    // Moves an hour on so that the closing time differs from the opening time. Without this step
    // the "Last shift closed" check below would also pass if the screen showed when the shift was
    // opened.
    d.clock.advance(3600000);
    const qint64 closedAt = d.clock.now();
    ASSERT_TRUE(d.press("shift-close"));
    ASSERT_TRUE(d.waitShown("shift-close-dialog"));
    EXPECT_EQ(d.h.text("shift-close-title"), "Close the shift?");
    EXPECT_EQ(d.h.text("shift-close-text"),
              "You counted ₹1,500.50 in cash and ₹200.00 by UPI. You cannot change this afterwards. The owner will "
              "see how it compares with the bills.");
    // Pressing close has asked the question and nothing more. The event may appear after the
    // confirming press, not before it.
    EXPECT_TRUE(eventsOf(d, "SHIFT_CLOSE").empty());
    ASSERT_TRUE(d.press("shift-close-confirm"));

    ASSERT_TRUE(waitUntil([&] { return d.h.text("shift-state") == "No shift is open on this counter."; }));
    ASSERT_TRUE(d.waitShown("shift-last-closed"));
    EXPECT_EQ(d.h.text("shift-last-closed-title"), "Last shift closed " + ShiftDevice::at(closedAt));
    EXPECT_EQ(d.h.text("shift-last-closed-amounts"), "You counted ₹1,500.50 in cash and ₹200.00 by UPI.");
    EXPECT_EQ(d.h.text("shift-opening"), "");
    EXPECT_FALSE(d.h.isShown("shift-problem"));
    const auto closes = eventsOf(d, "SHIFT_CLOSE");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(ShiftDevice::payload(closes[0]).value("declaredCash", ""), "1500.50");
    EXPECT_EQ(ShiftDevice::payload(closes[0]).value("declaredUpi", ""), "200.00");
    // The screen has already said that no shift is open; this checks that the stored state agrees.
    EXPECT_FALSE(openShiftOf(d));

    // The next shift starts with empty fields, and its counts are not the last one's.
    d.retype("shift-opening", "750");
    ASSERT_TRUE(d.press("shift-start"));
    ASSERT_TRUE(waitUntil([&] { return d.h.isShown("shift-cash"); }));
    EXPECT_EQ(d.h.text("shift-cash"), "");
    EXPECT_EQ(d.h.text("shift-upi"), "");
    EXPECT_FALSE(d.enabled("shift-close"));
}

// Both ways out of the question, the cancel button and closing the page without an answer, must
// count as a no. The typed counts stay, so the cashier need not count the drawer again.
TEST(ShiftScreen, CancellingOrDismissingTheQuestionLeavesTheFieldsAndTheShift) {
    ShiftDevice d;
    // Opens the shift in the repository with 50000 paise (₹500), so the screen goes straight to
    // the counting fields and the start step is not part of this test.
    runTask(d.container().read(shiftRepositoryProvider).open(*d.container().read(deviceIdentityProvider).get(), 50000));
    ASSERT_TRUE(d.openShift());
    ASSERT_TRUE(d.waitShown("shift-cash"));
    d.retype("shift-cash", "480");
    d.retype("shift-upi", "0");

    ASSERT_TRUE(d.press("shift-close"));
    ASSERT_TRUE(d.waitShown("shift-close-dialog"));
    // A second tap while the question is up asks nothing more.
    EXPECT_FALSE(d.press("shift-close"));
    ASSERT_TRUE(d.press("shift-close-cancel"));
    ASSERT_TRUE(d.waitGone("shift-close-dialog"));

    ASSERT_TRUE(d.press("shift-close"));
    ASSERT_TRUE(d.waitShown("shift-close-dialog"));
    // Dismissed without an answer, as Back or a tap outside does.
    d.pages().close(d.pages().openPages().back());
    ASSERT_TRUE(d.waitGone("shift-close-dialog"));
    // Gives a wrongly started close time to finish, since the checks below are about things that
    // must not have happened.
    d.h.settle(100);

    EXPECT_EQ(d.h.text("shift-cash"), "480");
    EXPECT_EQ(d.h.text("shift-upi"), "0");
    EXPECT_TRUE(d.enabled("shift-close"));
    EXPECT_TRUE(openShiftOf(d));
    EXPECT_TRUE(eventsOf(d, "SHIFT_CLOSE").empty());
}

TEST(ShiftScreen, AmountFieldsKeepOnlyDigitsAndPointsAndNameABadAmount) {
    ShiftDevice d;
    ASSERT_TRUE(d.openShift());
    ASSERT_TRUE(d.waitShown("shift-opening"));

    // A comma, a minus, a space or a letter never gets in, typed or pasted.
    d.retype("shift-opening", "-1, 0a0 5");
    // Of the nine characters typed, the digits 1, 0, 0 and 5 are kept in their order. The others
    // are dropped one by one; the input as a whole is not turned down.
    EXPECT_EQ(d.h.text("shift-opening"), "1005");
    d.clear("shift-opening");
    QGuiApplication::clipboard()->setText(QStringLiteral("₹ 1,234.50"));
    // Pasting brings the whole text in at once instead of key by key, so it needs its own check.
    // "₹ 1,234.50" loses the sign, the space and the comma and keeps the point.
    d.h.pressKey(Qt::Key_V, Qt::ControlModifier);
    d.h.settle();
    EXPECT_EQ(d.h.text("shift-opening"), "1234.50");
    EXPECT_TRUE(d.enabled("shift-start"));

    struct Case {
        const char* typed;
        bool valid;
    };
    // An amount needs digits before a point, and one or two digits after it if there is a point.
    // The largest accepted is 1000000000 rupees itself; one paisa more is refused. The last entry
    // has twenty digits, more than a 64-bit integer holds, and must be refused rather than wrap
    // round to some valid number.
    const Case cases[] = {
        {"0", true},
        {"0.5", true},
        {"0.50", true},
        {"500.505", false},
        {".5", false},
        {"5.", false},
        {"1.2.3", false},
        {"1000000000", true},
        {"1000000000.00", true},
        {"1000000000.01", false},
        {"99999999999999999999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        d.retype("shift-opening", QString::fromLatin1(c.typed));
        EXPECT_EQ(d.enabled("shift-start"), c.valid);
        // The error and the start button are tied together: for typed text, exactly one of them is
        // available. The empty field checked after the loop is the exception, with neither.
        EXPECT_EQ(d.h.isShown("shift-opening-error"), !c.valid);
        if (!c.valid) EXPECT_EQ(d.h.text("shift-opening-error"), "Enter an amount like 500 or 500.50");
    }
    // An empty field is not an error, only not yet an amount.
    d.retype("shift-opening", "");
    EXPECT_FALSE(d.h.isShown("shift-opening-error"));
    EXPECT_FALSE(d.enabled("shift-start"));
}

TEST(ShiftScreen, EnterInTheOpeningFieldStartsAndHalfARupeeIsFiftyPaise) {
    ShiftDevice d;
    ASSERT_TRUE(d.openShift());
    ASSERT_TRUE(d.waitShown("shift-opening"));
    d.retype("shift-opening", "0.5");
    d.h.pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return d.h.isShown("shift-started"); }));
    EXPECT_TRUE(d.h.text("shift-started").endsWith(" with ₹0.50 in the drawer."));
    // One decimal digit means tenths of a rupee, so "0.5" is stored as 50 paise and not as 5.
    EXPECT_EQ(openShiftOf(d)->openingPaise, 50);
}

TEST(ShiftScreen, ADoubleTapOnStartOpensOneShiftAndSaysNoRefusal) {
    ShiftDevice d;
    ASSERT_TRUE(d.openShift());
    ASSERT_TRUE(d.waitShown("shift-opening"));
    d.retype("shift-opening", "300");
    QObject* start = d.h.find("shift-start");
    ASSERT_TRUE(start);
    // Emits the button's signal twice with no wait between, so the second click comes before the
    // test has let the first opening finish. It has to be ignored by the screen: a second opening
    // would either add another event or show a refusal.
    QMetaObject::invokeMethod(start, "clicked");
    QMetaObject::invokeMethod(start, "clicked");
    ASSERT_TRUE(waitUntil([&] { return d.h.isShown("shift-started"); }));
    // A second event or a late refusal would need a moment to turn up, so the test lets things
    // settle before it counts.
    d.h.settle(100);
    EXPECT_EQ(eventsOf(d, "SHIFT_OPEN").size(), 1u);
    EXPECT_FALSE(d.h.isShown("shift-problem"));
}

TEST(ShiftScreen, OnlyDevicesThatTakePaymentHaveAShift) {
    struct Case {
        const char* role;
        bool shiftViews;
    };
    // The empty role stands beside HELPER here: a device without a role is treated as one that
    // takes no payment.
    for (const Case c : {Case{"CASHIER", true}, Case{"OWNER", true}, Case{"HELPER", false}, Case{"", false}}) {
        SCOPED_TRACE(c.role);
        ShiftDevice d(QString::fromLatin1(c.role));
        ASSERT_TRUE(d.openShift());
        d.h.settle(100);
        if (c.shiftViews) {
            ASSERT_TRUE(d.waitShown("shift-opening"));
            EXPECT_FALSE(d.h.isShown("shift-none"));
        } else {
            ASSERT_TRUE(d.waitShown("shift-none"));
            EXPECT_EQ(d.h.text("shift-none"), "This device does not collect payment, so it has no shift.");
            EXPECT_FALSE(d.h.isShown("shift-opening"));
            EXPECT_FALSE(d.h.isShown("shift-state"));
            // The explanation must be the final state, not something shown beside a loading sign
            // that never ends.
            EXPECT_FALSE(d.h.isShown("shift-loading"));
        }
    }
}

// The shift is closed behind the open question, so the user's yes reaches a repository that has no
// open shift left. The screen has to show that refusal and also move on to the opening field.
TEST(ShiftScreen, ARefusedCloseIsSaidInTheUsersLanguageUntilTheNextEdit) {
    ShiftDevice d;
    const DeviceIdentity me = *d.container().read(deviceIdentityProvider).get();
    runTask(d.container().read(shiftRepositoryProvider).open(me, 10000));
    runTask(d.h.language().choose(AppLanguage::Hi));
    ASSERT_TRUE(d.openShift());
    ASSERT_TRUE(d.waitShown("shift-cash"));
    d.retype("shift-cash", "100");
    d.retype("shift-upi", "0");
    ASSERT_TRUE(d.press("shift-close"));
    ASSERT_TRUE(d.waitShown("shift-close-dialog"));
    // Meanwhile the shift is closed by another way in; the question still stands.
    runTask(d.container().read(shiftRepositoryProvider).close(100, 0, me));
    ASSERT_TRUE(d.press("shift-close-confirm"));

    ASSERT_TRUE(d.waitShown("shift-problem"));
    EXPECT_EQ(d.h.text("shift-problem"), refusalCodeText(RefusalCode::noShiftOpen, *d.h.language().texts()));
    // Guards the check before it: if the Hindi text were missing and English came back, both sides
    // there would be equal and the test would prove nothing.
    EXPECT_NE(d.h.text("shift-problem"), "No shift is open on this counter");
    EXPECT_TRUE(d.h.isShown("shift-opening"));
    EXPECT_TRUE(d.h.property("shift-opening", "enabled").toBool());
    // The single event is from the direct close above. The refused one must not add a second, or
    // the shift would be reported closed twice.
    EXPECT_EQ(eventsOf(d, "SHIFT_CLOSE").size(), 1u);
    // The message belongs to the attempt that failed, so the next edit, even in another field,
    // takes it away.
    d.retype("shift-opening", "1");
    EXPECT_FALSE(d.h.isShown("shift-problem"));
    runTask(d.h.language().choose(AppLanguage::En));
}

TEST(ShiftScreen, AFailureThatIsNoRefusalIsSaidAndTheScreenCanBeUsedAgain) {
    ShiftDevice d;
    // The store turns every new shift down, as a full disk would.
    d.write([](db::Tx& tx) {
        // A TEMP trigger belongs to the database connection that made it and is not written to the
        // database file. RAISE(ABORT) makes the insert fail with a database error, which is not
        // one of the refusal codes, so the screen has to use its general message.
        tx.connection().execute(QStringLiteral(
            "CREATE TEMP TRIGGER no_new_shift BEFORE INSERT ON counter_shifts BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    });
    ASSERT_TRUE(d.openShift());
    ASSERT_TRUE(d.waitShown("shift-opening"));
    d.retype("shift-opening", "100");
    ASSERT_TRUE(d.press("shift-start"));
    ASSERT_TRUE(d.waitShown("shift-problem"));
    EXPECT_EQ(d.h.text("shift-problem"), "The shift could not be saved on this device. Try again.");
    // Not busy any more: the field and the button work again.
    EXPECT_TRUE(d.h.property("shift-opening", "enabled").toBool());
    EXPECT_TRUE(d.enabled("shift-start"));
    EXPECT_EQ(d.h.text("shift-opening"), "100");
    // Shift and event stand or fall together: after the failed insert there is neither a shift nor
    // an event announcing one.
    EXPECT_FALSE(openShiftOf(d));
    EXPECT_TRUE(eventsOf(d, "SHIFT_OPEN").empty());
}

TEST(ShiftScreen, TheLastClosedCardShowsAMissingCountAsZero) {
    ShiftDevice d;
    d.write([&](db::Tx& tx) {
        // Writes the row by hand to get a closed shift whose UPI count is NULL. The cash count of
        // 123456 paise must read ₹1,234.56 and the NULL ₹0.00, with the card still shown.
        tx.connection().execute(
            QStringLiteral("INSERT INTO counter_shifts (id, opened_at_ms, opening_paise, closed_at_ms, "
                           "declared_cash_paise, declared_upi_paise) VALUES (?, ?, ?, ?, ?, NULL)"),
            {QStringLiteral("shift-old"), d.clock.now() - 7200000, qint64(0), d.clock.now() - 3600000, qint64(123456)});
    });
    ASSERT_TRUE(d.openShift());
    ASSERT_TRUE(d.waitShown("shift-last-closed"));
    EXPECT_EQ(d.h.text("shift-last-closed-amounts"), "You counted ₹1,234.56 in cash and ₹0.00 by UPI.");
    EXPECT_EQ(d.h.text("shift-last-closed-title"), "Last shift closed " + ShiftDevice::at(d.clock.now() - 3600000));
}

}  // namespace
}  // namespace tavelko::test
