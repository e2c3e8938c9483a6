/*
 * Exercises the queue of LAN actions kept in the local database, from queueing inside a
 * transaction to reading, removing and counting. A row is identified by its kind and bill
 * together, and ids follow queueing order, which the expectations on due() and remove() rely on.
 * Hand-ins (kLanSubmit) are treated apart from the other kinds when dropping, when checking a bill
 * and when deciding whether business has started.
 */
#include "data/lan/lan_fixture.h"

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

using LanActions = LanFixture;

TEST_F(LanActions, QueueingTheSameKindTwiceKeepsOneRowWithTheFirstTime) {
    queue(kLanClaim, "bill-1", 1000);
    queue(kLanClaim, "bill-1", 2000);
    queue(kLanCancel, "bill-1", 3000);  // another kind of the same bill is its own row
    const auto rows = allActions();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].kind, kLanClaim);
    EXPECT_EQ(rows[0].createdAtMs, 1000);
    EXPECT_EQ(rows[1].kind, kLanCancel);
}

TEST_F(LanActions, AnUnknownKindFailsTheCallersTransactionInsteadOfVanishing) {
    // Only the duplicate is ignored: a kind the table does not allow is an error, and the
    // transaction it came in writes nothing.
    EXPECT_THROW(write([](db::Tx& tx) {
                     // The valid action goes first, so an empty table afterwards proves that it
                     // was rolled back with the bad one.
                     queueLanAction(tx, kLanSubmit, "bill-1", 1000);
                     queueLanAction(tx, QStringLiteral("REFUND"), "bill-1", 1000);
                 }),
                 std::exception);
    EXPECT_TRUE(allActions().empty());
}

TEST_F(LanActions, DroppingTakesOnlyTheHandInOfThatBill) {
    queue(kLanSubmit, "bill-1", 1000);
    queue(kLanCancel, "bill-1", 1000);
    queue(kLanSubmit, "bill-2", 1000);
    EXPECT_TRUE(read([](db::Db& d) { return hasLanAction(d, "bill-1"); }));
    write([](db::Tx& tx) { dropLanAction(tx, "bill-1"); });
    write([](db::Tx& tx) { dropLanAction(tx, "bill-9"); });  // nothing queued: nothing happens
    EXPECT_FALSE(read([](db::Db& d) { return hasLanAction(d, "bill-1"); }));
    const auto rows = allActions();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].kind, kLanCancel);
    EXPECT_EQ(rows[0].billId, "bill-1");
    EXPECT_EQ(rows[1].billId, "bill-2");
    // A queued cancellation or claim is not a queued hand-in.
    EXPECT_FALSE(read([](db::Db& d) { return hasLanAction(d, "bill-1"); }));
    queue(kLanClaim, "bill-3", 1000);
    EXPECT_FALSE(read([](db::Db& d) { return hasLanAction(d, "bill-3"); }));
}

TEST_F(LanActions, OnlyActionsBeyondAHandInCountAsStartedBusiness) {
    EXPECT_FALSE(runTask(actions.hasStartedBusiness()));
    queue(kLanSubmit, "bill-1", 1000);
    queue(kLanSubmit, "bill-2", 1000);
    EXPECT_FALSE(runTask(actions.hasStartedBusiness()));
    // Each kind is deleted before the next is queued; a leftover claim would make the later checks
    // pass by itself. The two hand-ins stay throughout.
    for (const QString& kind : {kLanClaim, kLanComplete, kLanCancel}) {
        queue(kind, "bill-3", 1000);
        EXPECT_TRUE(runTask(actions.hasStartedBusiness())) << kind.toStdString();
        write([this, kind](db::Tx& tx) {
            tx.deleteWhere(database.lanActions(), QStringLiteral("kind = ?"), {kind});
        });
    }
}

TEST_F(LanActions, DueGivesTheFirstTwentyInQueueingOrderAndRemoveTakesOne) {
    // The 25 rows get ids 1 to 25 for bill-0 to bill-24, so the batch of twenty ends at id 20,
    // bill-19.
    for (int i = 0; i < 25; ++i) queue(kLanClaim, QStringLiteral("bill-%1").arg(i), 1000 + i);
    const auto due = runTask(actions.due());
    ASSERT_EQ(due.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(due[i].id, i + 1);
        EXPECT_EQ(due[i].billId, QStringLiteral("bill-%1").arg(i));
    }
    runTask(actions.remove(1));
    runTask(actions.remove(1));   // gone already
    runTask(actions.remove(999)); // never there
    EXPECT_EQ(runTask(actions.due()).front().id, 2);
    EXPECT_EQ(allActions().size(), 24u);
}

TEST_F(LanActions, TheCountIsWatchedThroughEveryChangeOfTheQueue) {
    std::vector<qint64> seen;
    auto sub = actions.watchCount([&](const qint64& n) { seen.push_back(n); });
    // Waits for the initial count of 0 before queueing; otherwise the first value seen could
    // already be 1.
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    queue(kLanSubmit, "bill-1", 1000);
    ASSERT_TRUE(waitUntil([&] { return !seen.empty() && seen.back() == 1; }));
    queue(kLanClaim, "bill-2", 1000);
    ASSERT_TRUE(waitUntil([&] { return seen.back() == 2; }));
    // Id 1 is the hand-in. The last count seen was 2, so the next wait cannot be met by the
    // earlier 1.
    runTask(actions.remove(1));
    ASSERT_TRUE(waitUntil([&] { return seen.back() == 1; }));
    EXPECT_EQ(seen.front(), 0);
}

}  // namespace
}  // namespace tavelko::test
