/*
 * Checks the owner's list of shifts: its texts, colours, order and "Updated" line, and who may see
 * it. closedShift and openShift build server rows, storeServerShifts puts them in the table with a
 * fetch time, and the screen, or ShiftTalliesModel on its own, is then expected to follow the
 * table. Rows stored while the screen is open must appear without opening it again. Item keys end
 * in the shift's id, so the ids chosen in a test are also how it finds its cards.
 */
#include "support/model_checker.h"
#include "ui/shift/shift_fixture.h"
#include "ui/shift/shift_tallies_model.h"
#include "ui/theme/theme.h"

#include <QColor>

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

constexpr qint64 kHour = 3600000;

// A closed shift of counter C3 that opened with ₹500 and sold ₹1,200 in cash and ₹300 by UPI.
ServerShift closedShift(const char* id, qint64 openedAtMs, qint64 cashVariance, qint64 upiVariance = 0) {
    ServerShift s;
    s.id = QString::fromLatin1(id);
    s.counterCode = QStringLiteral("C3");
    // The name carries markup on purpose: a card that read it as rich text would show a bold word
    // in place of the tags.
    s.deviceName = QStringLiteral("Front <b>desk</b>");
    s.status = QStringLiteral("CLOSED");
    s.openedAtMs = openedAtMs;
    s.closedAtMs = openedAtMs + 8 * kHour;
    s.openingPaise = 50000;
    s.cashSalesPaise = 120000;
    s.upiSalesPaise = 30000;
    s.billCount = 7;
    // Opening 50000 plus cash sales 120000. The opening cash counts towards the cash side alone,
    // so the UPI figure is simply its sales. The declared amounts add the variance, which keeps
    // the row consistent: a cash variance of -5000 means 165000 was counted.
    s.expectedCashPaise = 170000;
    s.expectedUpiPaise = 30000;
    s.declaredCashPaise = 170000 + cashVariance;
    s.declaredUpiPaise = 30000 + upiVariance;
    s.cashVariancePaise = cashVariance;
    s.upiVariancePaise = upiVariance;
    return s;
}

// Leaves the closing time and the sales, expected and counted figures unset, as nothing is known
// of them while a shift runs. Opening cash is ₹250.
ServerShift openShift(const char* id, qint64 openedAtMs) {
    ServerShift s;
    s.id = QString::fromLatin1(id);
    s.counterCode = QStringLiteral("C4");
    s.deviceName = QStringLiteral("Back door");
    s.status = QStringLiteral("OPEN");
    s.openedAtMs = openedAtMs;
    s.openingPaise = 25000;
    return s;
}

QColor colorOf(ShiftDevice& d, const QString& key) { return d.h.property(key, "color").value<QColor>(); }

TEST(ShiftTallies, EachClosedShiftComparesWhatShouldBeWithWhatWasCountedInItsColour) {
    ShiftDevice d(QStringLiteral("OWNER"));
    const qint64 t0 = d.clock.now() - 48 * kHour;
    // The shifts are stored oldest first, the reverse of the order expected on the screen, so the
    // position checks at the end cannot pass by storage order alone.
    d.storeServerShifts({closedShift("s-match", t0, 0), closedShift("s-short", t0 + kHour, -5000, 0),
                         closedShift("s-over", t0 + 2 * kHour, 5000, -1)},
                        d.clock.now());
    ASSERT_TRUE(d.openTallies());
    ASSERT_TRUE(d.waitShown("shift-s-match"));

    EXPECT_EQ(d.h.text("shift-heading-s-match"), "C3 · Front <b>desk</b>");
    EXPECT_EQ(d.h.property("shift-heading-s-match", "textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(d.h.text("shift-status-s-match"), "Closed");
    EXPECT_EQ(d.h.text("shift-time-s-match"), ShiftDevice::at(t0) + " to " + ShiftDevice::at(t0 + 8 * kHour));
    EXPECT_EQ(d.h.text("line-cash-s-match"), "Cash: should be ₹1,700.00, counted ₹1,700.00");
    EXPECT_EQ(d.h.text("note-cash-s-match"), "opening ₹500.00 + sales ₹1,200.00");
    EXPECT_EQ(d.h.text("line-upi-s-match"), "UPI: should be ₹300.00, counted ₹300.00");
    // The cash note explains why the expected cash is more than the sales. UPI has no opening
    // amount, so there is nothing to explain.
    EXPECT_FALSE(d.h.isShown("note-upi-s-match"));
    EXPECT_EQ(d.h.text("shift-bills-s-match"), "7 bills in this shift");
    EXPECT_FALSE(d.h.isShown("shift-open-s-match"));

    struct Case {
        const char* key;
        const char* text;
        QColor color;
    };
    // The sign of the variance picks both word and colour, separately for cash and UPI: below zero
    // is short, above is over, and the word is followed by the amount without a sign. There is no
    // tolerance, so a difference of -1, a single paisa, already reads "short ₹0.01".
    const Case cases[] = {
        {"variance-cash-s-match", "matches", Theme::text()},
        {"variance-upi-s-match", "matches", Theme::text()},
        {"variance-cash-s-short", "short ₹50.00", Theme::error()},
        {"variance-upi-s-short", "matches", Theme::text()},
        {"variance-cash-s-over", "over ₹50.00", Theme::tertiary()},
        {"variance-upi-s-over", "short ₹0.01", Theme::error()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(d.h.text(QString::fromLatin1(c.key)), QString::fromUtf8(c.text));
        EXPECT_EQ(colorOf(d, QString::fromLatin1(c.key)), c.color);
    }
    EXPECT_EQ(d.h.text("line-cash-s-short"), "Cash: should be ₹1,700.00, counted ₹1,650.00");

    // Newest opened first.
    ASSERT_TRUE(d.h.waitForLayout());
    // Scene y grows downwards, so a smaller value is higher up. The card that opened last, s-over
    // at two hours after t0, must come out on top.
    const double yOver = d.h.item("shift-s-over")->mapToScene({0, 0}).y();
    const double yShort = d.h.item("shift-s-short")->mapToScene({0, 0}).y();
    const double yMatch = d.h.item("shift-s-match")->mapToScene({0, 0}).y();
    EXPECT_LT(yOver, yShort);
    EXPECT_LT(yShort, yMatch);
}

TEST(ShiftTallies, AnOpenShiftShowsItsOpeningCashAndNoComparison) {
    ShiftDevice d(QStringLiteral("OWNER"));
    const qint64 opened = d.clock.now() - 2 * kHour;
    d.storeServerShifts({openShift("s-open", opened)}, d.clock.now());
    ASSERT_TRUE(d.openTallies());
    ASSERT_TRUE(d.waitShown("shift-s-open"));
    EXPECT_EQ(d.h.text("shift-status-s-open"), "Open");
    EXPECT_EQ(d.h.text("shift-time-s-open"), "Opened " + ShiftDevice::at(opened));
    EXPECT_EQ(d.h.text("shift-open-s-open"), "Opening cash ₹250.00. Not closed yet.");
    // Until the shift is closed there is no count to compare, and a line built from unset figures
    // would wrongly read as a match at zero.
    EXPECT_FALSE(d.h.isShown("line-cash-s-open"));
    EXPECT_FALSE(d.h.isShown("variance-upi-s-open"));
    EXPECT_FALSE(d.h.isShown("shift-bills-s-open"));
}

TEST(ShiftTallies, MissingFiguresReadAsZeroAndTheBillCountHasItsOneForm) {
    ShiftDevice d(QStringLiteral("OWNER"));
    const qint64 opened = d.clock.now() - 5 * kHour;
    // Closed, but the server gave no closing time and no figures at all.
    ServerShift bare = openShift("s-bare", opened);
    // Turns the open row into a closed one without filling anything in, which makes the status and
    // the figures disagree.
    bare.status = QStringLiteral("CLOSED");
    ServerShift one = closedShift("s-one", opened - kHour, 0);
    one.billCount = 1;
    d.storeServerShifts({bare, one}, d.clock.now());
    ASSERT_TRUE(d.openTallies());
    ASSERT_TRUE(d.waitShown("shift-s-bare"));

    EXPECT_EQ(d.h.text("shift-status-s-bare"), "Closed");
    // With no closing time the card falls back to the "Opened" wording instead of printing a range
    // with a made-up end.
    EXPECT_EQ(d.h.text("shift-time-s-bare"), "Opened " + ShiftDevice::at(opened));
    // The expected amount is shown as received, not worked out from the note below it: opening
    // ₹250.00 plus sales ₹0.00 would give ₹250.00, yet a missing figure reads ₹0.00. Both sides
    // are then zero, hence "matches".
    EXPECT_EQ(d.h.text("line-cash-s-bare"), "Cash: should be ₹0.00, counted ₹0.00");
    EXPECT_EQ(d.h.text("variance-cash-s-bare"), "matches");
    EXPECT_EQ(d.h.text("note-cash-s-bare"), "opening ₹250.00 + sales ₹0.00");
    EXPECT_EQ(d.h.text("variance-upi-s-bare"), "matches");
    EXPECT_EQ(d.h.text("shift-bills-s-bare"), "0 bills in this shift");
    EXPECT_EQ(d.h.text("shift-bills-s-one"), "1 bill in this shift");
}

TEST(ShiftTallies, TheUpdatedLineFollowsTheLatestFetchAsTheTableChanges) {
    ShiftDevice d(QStringLiteral("OWNER"));
    const qint64 t0 = d.clock.now() - 30 * kHour;
    // The fetch time is set three hours back and the later one is one hour back, so neither equals
    // the present time. A line that showed the current time would fail.
    const qint64 firstFetch = d.clock.now() - 3 * kHour;
    d.storeServerShifts({closedShift("s-a", t0, 0)}, firstFetch);
    ASSERT_TRUE(d.openTallies());
    ASSERT_TRUE(d.waitShown("tallies-as-of"));
    EXPECT_EQ(d.h.text("tallies-as-of"), "Updated " + ShiftDevice::at(firstFetch) + ". The last 30 days.");

    // A refresh while the screen is open: a new shift and a later fetch, shown at once.
    const qint64 laterFetch = d.clock.now() - kHour;
    d.storeServerShifts({closedShift("s-b", t0 + kHour, -2500)}, laterFetch);
    ASSERT_TRUE(d.waitShown("shift-s-b"));
    // The second store does not contain s-a, and its card stays: storing adds and updates rows but
    // does not remove those left out.
    EXPECT_TRUE(d.h.isShown("shift-s-a"));
    // The line is waited for by itself, since a new card on the screen does not prove that the
    // fetch time has been updated too.
    ASSERT_TRUE(waitUntil(
        [&] { return d.h.text("tallies-as-of") == "Updated " + ShiftDevice::at(laterFetch) + ". The last 30 days."; }));
    EXPECT_EQ(d.h.text("variance-cash-s-b"), "short ₹25.00");
}

TEST(ShiftTallies, TheCardListStaysConsistentAsShiftsArriveChangeAndGo) {
    ShiftDevice d(QStringLiteral("OWNER"));
    // Uses the model without a screen. It is declared after the device and the checker after the
    // model, so they are destroyed in reverse order and neither outlives what it uses.
    ShiftTalliesModel model(d.container());
    // Attached while the list is still empty, so that the checker sees the very first rows arrive
    // as well as the later changes.
    test::ModelChecker checker(model.cards());
    const qint64 t0 = d.clock.now() - 30 * kHour;
    d.storeServerShifts({closedShift("s-a", t0, 0), closedShift("s-b", t0 + kHour, 0)}, d.clock.now() - 3 * kHour);
    ASSERT_TRUE(waitUntil([&] { return model.cards()->rowCount() == 2; }));
    // A later fetch: one shift's count changed, one new; then the list as the server keeps it.
    d.storeServerShifts({closedShift("s-c", t0 + 2 * kHour, 0), closedShift("s-a", t0, -2500)},
                        d.clock.now() - kHour);
    // s-b was not in the second store but still counts: s-a, s-b and s-c make three. The test is
    // about how the model announces such a mixed change, which the checker judges below.
    ASSERT_TRUE(waitUntil([&] { return model.cards()->rowCount() == 3; }));
    EXPECT_TRUE(checker.faults().isEmpty()) << checker.faults().join(u'|').toStdString();
}

TEST(ShiftTallies, NoShiftsYetIsSaid) {
    ShiftDevice d(QStringLiteral("OWNER"));
    ASSERT_TRUE(d.openTallies());
    ASSERT_TRUE(d.waitShown("tallies-empty"));
    EXPECT_EQ(
        d.h.text("tallies-empty"),
        "No shifts yet. A counter's shift appears here after it has been closed and this device has received it.");
    // Nothing has been fetched yet, so there is no time to show and the "Updated" line must stay
    // away.
    EXPECT_FALSE(d.h.isShown("tallies-as-of"));
}

TEST(ShiftTallies, OnlyTheOwnerSeesThemEvenWithStoredRows) {
    for (const char* role : {"CASHIER", "HELPER", ""}) {
        SCOPED_TRACE(role);
        ShiftDevice d(QString::fromLatin1(role));
        // The rows are there for every role, because the fixture stores them under an owner's
        // identity whatever role the device has. What hides them must be the role and not an empty
        // table.
        d.storeServerShifts({closedShift("s-x", d.clock.now() - kHour * 10, 0)}, d.clock.now());
        ASSERT_TRUE(d.openTallies());
        ASSERT_TRUE(d.waitShown("tallies-owner-only"));
        EXPECT_EQ(d.h.text("tallies-owner-only"), "Only the owner can see shift tallies.");
        // Lets the stored row have time to appear if it were going to, before its absence is
        // checked.
        d.h.settle(100);
        EXPECT_FALSE(d.h.isShown("shift-s-x"));
        EXPECT_FALSE(d.h.isShown("tallies-as-of"));
    }
}

}  // namespace
}  // namespace tavelko::test
