/*
 * Seeds rows at chosen ages around one fixed instant, runs a single expiry pass over a real
 * database and reads the tables back. Ages sit on a limit or just past it, so a change from "older
 * than" to "at least as old as" shows up at once. The pass returns how many notes it wrote, and
 * the tests hold that number against the rows of the note table, which come back in id order, so
 * the order of writing is checked too.
 */
#include "lan_fixture.h"

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

// The clock stands still at kNow before any row is seeded, so the age of a row is simply kNow
// minus the time it was given.
class LanExpiryTest : public LanFixture {
protected:
    LanExpiryTest() { clock.set(kNow); }
    static constexpr qint64 kNow = 1'767'225'600'000;

    int run() { return runTask(expiry.run()); }

    // The two flags are independent, and a cart known to both sides gets the source CLOUD. The
    // gross is in hundredths of a rupee, so 500 reads as 5.00 in a note. The creation time fills
    // two columns with the same value.
    void incomingCart(const QString& billId, const QString& number, qint64 createdAtMs, bool inLan, bool inCloud,
                      qint64 token = 7, qint64 gross = 12345, const QString& counter = QStringLiteral("C2")) {
        write([=, this](db::Tx& tx) {
            auto c = db::IncomingHandoversCompanion::insert(QStringLiteral("shop-1"), billId, number, token, counter,
                                                            createdAtMs, gross, QStringLiteral("[]"), createdAtMs);
            c.inLan = inLan;
            c.inCloud = inCloud;
            c.source = inCloud ? QStringLiteral("CLOUD") : QStringLiteral("LAN");
            tx.insert(database.incomingHandovers(), c);
        });
    }
    // The row is stamped kNow, so the cart itself is fresh and serves only as a place to find a
    // bill number.
    void helperCart(const QString& billId, const QString& number) {
        write([=, this](db::Tx& tx) {
            tx.insert(database.handoverCarts(),
                      db::HandoverCartsCompanion::insert(billId, number, 1, 100, kNow, QStringLiteral("WAITING")));
        });
    }
    qint64 incomingCount() {
        return read([](db::Db& d) { return d.rawSelect("SELECT COUNT(*) AS n FROM incoming_handovers").front().integer("n"); });
    }
};

TEST_F(LanExpiryTest, AnActionIsDroppedOnlyWhenOlderThan24HoursWithItsNote) {
    // One millisecond past the limit is the smallest age that may be dropped; its neighbour below
    // sits on the limit and has to survive.
    queue(kLanComplete, "018f0000-0000-7000-8000-00000000abcd", kNow - kDayMs - 1);
    queue(kLanClaim, "bill-exact", kNow - kDayMs);  // exactly 24 hours: stays
    EXPECT_EQ(run(), 1);
    const auto left = allActions();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].billId, "bill-exact");
    const auto notes = allNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].kind, "ACTION_EXPIRED");
    EXPECT_EQ(notes[0].billId, "018f0000-0000-7000-8000-00000000abcd");
    // The note carries the time of the pass, not the time the dropped action was queued.
    EXPECT_EQ(notes[0].createdAtMs, kNow);
    EXPECT_EQ(notes[0].reviewedAtMs, std::nullopt);
    // No cart names it: the last 8 characters of its bill id.
    EXPECT_EQ(notes[0].detail,
              "A message to the shop's Wi-Fi hub about cart 0000abcd (finishing its sale) could not be delivered in 24 "
              "hours and was dropped. The counters may not agree on that cart.");
    // A pass that finds nothing old writes nothing.
    EXPECT_EQ(run(), 0);
    // The count is still 1 because the first pass deleted the old action along with writing its
    // note; if it stayed, each pass would report it again.
    EXPECT_EQ(allNotes().size(), 1u);
}

TEST_F(LanExpiryTest, AnExpiredActionNamesItsCartByTheBestBillNumberKnown) {
    helperCart("bill-helper", "H1-0004");
    incomingCart("bill-incoming", "C2-0009", kNow, true, false);
    incomingCart("bill-both", "C2-0010", kNow, true, true);
    helperCart("bill-both", "H1-0005");  // the helper's own cart wins
    const qint64 old = kNow - kDayMs - 1;
    queue(kLanSubmit, "bill-helper", old);
    queue(kLanClaim, "bill-incoming", old);
    queue(kLanCancel, "bill-both", old);
    // This id has fewer than eight characters and no cart row, so the whole id appears in the
    // note.
    queue(kLanComplete, "short", old);
    EXPECT_EQ(run(), 4);
    std::vector<QString> details;
    // Notes are read by id, so the details line up with the order in which the four actions were
    // queued.
    for (const auto& n : allNotes()) details.push_back(n.detail);
    const QString tail =
        QStringLiteral(") could not be delivered in 24 hours and was dropped. The counters may not agree on that cart.");
    const QString head = QStringLiteral("A message to the shop's Wi-Fi hub about cart ");
    EXPECT_EQ(details, (std::vector<QString>{head + "H1-0004 (handing the cart in" + tail,
                                             head + "C2-0009 (taking hold of the cart to bill it" + tail,
                                             head + "H1-0005 (taking the cart back or turning it down" + tail,
                                             head + "short (finishing its sale" + tail}));
}

TEST_F(LanExpiryTest, OnlyOldCartsThatTheHubAloneKnewAreTakenOffTheList) {
    const qint64 old = kNow - kDayMs - 1;
    // Seeded first although it is 5 ms younger than bill-a, so notes in insertion order would fail
    // the check for oldest first.
    incomingCart("bill-b", "C2-0012", old, true, false, 12, 12345678);
    incomingCart("bill-a", "C3-0001", old - 5, true, false, 3, 500, "C3");
    incomingCart("bill-cloud", "C2-0013", old - 10 * kDayMs, true, true);  // the server knows it: never here
    incomingCart("bill-server", "C2-0014", old, false, true);
    incomingCart("bill-new", "C2-0015", kNow - kDayMs, true, false);  // exactly 24 hours
    EXPECT_EQ(run(), 2);
    // Five carts went in and two came out: the one known to both sides, the one only the server
    // knew and the one exactly on the limit remain.
    EXPECT_EQ(incomingCount(), 3);
    const auto notes = allNotes();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].kind, "CART_EXPIRED");
    EXPECT_EQ(notes[0].billId, "bill-a");  // oldest first
    EXPECT_EQ(notes[0].detail,
              "Cart C3-0001 from C3 (Token #3, \u20B95.00) came over the shop's Wi-Fi and was not finished in 24 hours, "
              "so it was taken off this counter's list. Check with C3 that the customer was served.");
    EXPECT_EQ(notes[1].billId, "bill-b");
    // 12345678 becomes 1,23,456.78: two decimals, then a group of three digits, then groups of
    // two.
    EXPECT_EQ(notes[1].detail,
              "Cart C2-0012 from C2 (Token #12, \u20B91,23,456.78) came over the shop's Wi-Fi and was not finished in "
              "24 hours, so it was taken off this counter's list. Check with C2 that the customer was served.");
}

TEST_F(LanExpiryTest, AnOldHeldSaleGivesItsStockBackWithOneNoteCountingItsProducts) {
    addProduct("p1", 10000);
    addProduct("p2", 10000);
    addProduct("p3", 10000);
    const qint64 old = kNow - kDayMs - 1;
    // Three rows under one event id are one sale of three products, which must give one note and
    // not three.
    holdRow(eventId(1), "p1", -2000, old, "C2");
    holdRow(eventId(1), "p2", -100, old, "C2");
    holdRow(eventId(1), "p3", -1, old, "C2");
    holdRow(eventId(2), "p1", -500, old, "C4");
    holdRow(eventId(3), "p2", -7, kNow - kDayMs, "C5");  // not old enough
    // Four old rows are released, yet the result is 2, because sales are counted and not rows.
    EXPECT_EQ(run(), 2);
    EXPECT_EQ(stockOf("p1"), 10000);
    // p2 stood at 10000 - 100 - 7 = 9893; only the old 100 comes back, which leaves 9993.
    EXPECT_EQ(stockOf("p2"), 10000 - 7);
    EXPECT_EQ(stockOf("p3"), 10000);
    const auto notes = allNotes();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].kind, "STOCK_EXPIRED");
    // An overlay row is keyed by event and product and names no cart, so the note has no bill id.
    EXPECT_EQ(notes[0].billId, std::nullopt);
    EXPECT_EQ(notes[0].detail,
              "A sale at counter C2 (3 items) that this counter heard of over the shop's Wi-Fi never reached the "
              "server in 24 hours. The stock it took off here was put back. Check that counter's sales.");
    EXPECT_EQ(notes[1].detail,
              "A sale at counter C4 (1 item) that this counter heard of over the shop's Wi-Fi never reached the server "
              "in 24 hours. The stock it took off here was put back. Check that counter's sales.");
    EXPECT_EQ(runTask(overlay.held()).size(), 1u);
}

TEST_F(LanExpiryTest, SettledOverlayRowsGoAfter48HoursWithoutANote) {
    addProduct("p1", 10000);
    // Both rows were created 50 hours ago and differ only in when they settled, 47 against 49
    // hours, so the settling time must decide.
    holdRow(eventId(1), "p1", -10, kNow - 50 * kHourMs, "C2", kNow - 47 * kHourMs);
    holdRow(eventId(2), "p1", -10, kNow - 50 * kHourMs, "C2", kNow - 49 * kHourMs);
    EXPECT_EQ(run(), 0);
    const auto left = allOverlay();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].eventId, eventId(1));
    EXPECT_TRUE(allNotes().empty());
    // holdRow takes no stock for a settled row, so removing one must not give any back; a wrong
    // return would show as 10010.
    EXPECT_EQ(stockOf("p1"), 10000);
}

TEST_F(LanExpiryTest, OnePassCountsEveryNoteItWrote) {
    addProduct("p1", 10000);
    const qint64 old = kNow - kDayMs - 1;
    queue(kLanSubmit, "bill-1", old);
    queue(kLanCancel, "bill-2", old);
    holdRow(eventId(1), "p1", -10, old);
    // Two actions and one held sale are added together across the kinds of work in the pass.
    EXPECT_EQ(run(), 3);
    EXPECT_EQ(runTask(attention.countUnreviewed()), 3);
}

TEST_F(LanExpiryTest, AFailingPassLeavesEveryRowAndWritesNoNote) {
    addProduct("p1", 10000);
    const qint64 old = kNow - kDayMs - 1;
    // One expired row of each kind, so the failure is seen to spare all three tables.
    queue(kLanSubmit, "bill-1", old);
    incomingCart("bill-2", "C2-0001", old, true, false);
    holdRow(eventId(1), "p1", -10, old);
    // The notes cannot be written: the whole pass rolls back.
    write([](db::Tx& tx) {
        // RAISE(ABORT) undoes only the failing statement in SQLite; the deletes done before it
        // come back only because the whole pass shares one transaction.
        tx.rawExecute("CREATE TRIGGER no_notes BEFORE INSERT ON lan_attention BEGIN SELECT RAISE(ABORT, 'full'); END");
    });
    EXPECT_THROW(run(), std::exception);
    EXPECT_EQ(allActions().size(), 1u);
    EXPECT_EQ(incomingCount(), 1);
    EXPECT_EQ(runTask(overlay.held()).size(), 1u);
    // The 10 is still off, so the hold and its stock were rolled back together.
    EXPECT_EQ(stockOf("p1"), 10000 - 10);
    write([](db::Tx& tx) { tx.rawExecute("DROP TRIGGER no_notes"); });
    // With the trigger gone the same rows expire as usual, which shows the failed pass left them
    // ready for another try.
    EXPECT_EQ(run(), 3);
}

}  // namespace
}  // namespace tavelko::test
