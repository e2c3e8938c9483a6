/*
 * Runs the bill and shift caches and the sales history against a real database in a temporary
 * folder. A test hands a list to upsertAll, which returns how many entries were new or differed in
 * the compared fields, then reads the table directly to see what was really stored. Local sales go
 * into the outbox table by plain SQL, and the history merges them with the cached bills, newest
 * first. The history tests ask for each list twice, with and without the kept cache, and the two
 * answers must be equal.
 */
#include "data/repositories/refusals.h"
#include "data/repositories/sales_history_repository.h"
#include "data/repositories/server_bills_repository.h"
#include "data/repositories/server_shifts_repository.h"
#include "support/coro_runner.h"
#include "support/fake_clock.h"
#include "support/qstring_printer.h"
#include "support/temp_app_folder.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::runTask;

// The OWNER role matters for the shifts alone: their upsertAll takes the whole identity and
// refuses other roles, while the bills take just a shop id.
const DeviceIdentity kOwner{QStringLiteral("shop-1"), QStringLiteral("device-1"), QStringLiteral("C1"), QStringLiteral("OWNER")};

// The net amount is passed in twice with a 0 between, so a bill made here has no discount. It
// carries no payment split either: a test that needs one sets payments afterwards. Id "b1" gives
// the bill number "C1-b1".
ServerBill bill(const QString& id, qint64 createdAtMs, qint64 netPaise = 1000, const QString& status = "COMPLETED") {
    return ServerBill{id, "C1-" + id, createdAtMs, status, QStringLiteral("CASH"), QStringLiteral("C1"), 2, netPaise, 0,
                      netPaise, std::nullopt};
}

// The money fields agree with each other: the 500 given at construction plus 100 of cash sales
// makes 600 expected, and the declared cash is moved by the variance. With -250 the declared cash
// is 350. The shift closes 1000 ms after it opens.
ServerShift closedShift(const QString& id, qint64 openedAtMs, qint64 cashVariance = 0) {
    ServerShift s{id, QStringLiteral("C1"), QStringLiteral("Front"), QStringLiteral("CLOSED"), openedAtMs, openedAtMs + 1000,
                  500};
    s.cashSalesPaise = 100;
    s.upiSalesPaise = 0;
    s.billCount = 1;
    s.expectedCashPaise = 600;
    s.expectedUpiPaise = 0;
    s.declaredCashPaise = 600 + cashVariance;
    s.declaredUpiPaise = 0;
    s.cashVariancePaise = cashVariance;
    s.upiVariancePaise = 0;
    return s;
}

// The two caches over a real database file.
class ServerCaches : public ::testing::Test {
protected:
    // Closes the database while the fixture's members, the folder among them, still exist.
    void TearDown() override { runTask(database.close()); }

    // Ordered by id, so that a test can address a row by its index: b1 is row 0 and b2 is row 1.
    std::vector<db::ServerBillRow> billRows() {
        return runTask(database.read([this](db::Db& d) { return d.select(database.serverBills(), "ORDER BY bill_id"); }));
    }
    std::vector<db::ServerShiftRow> shiftRows() {
        return runTask(database.read([this](db::Db& d) { return d.select(database.serverShifts(), "ORDER BY shift_id"); }));
    }

    // The order of these members matters. The database opens inside the folder and both
    // repositories hold its address, so the folder is built first and, as members are destroyed in
    // reverse, goes last.
    test::TempAppFolder folder;
    test::FakeClock clock;
    db::AppDatabase database{db::openAppConnectionAt(folder.path())};
    ServerBillsRepository bills{&database};
    ServerShiftsRepository shifts{&database};
};

TEST_F(ServerCaches, ABillCountsAsChangedOnlyWhenNewOrItsStatusNetOrShopDiffer) {
    // The two parts, 400 and 600, add up to the net of 1000.
    ServerBill split = bill("b1", 1000);
    split.payments = std::vector<PaymentPart>{{PaymentMethod::cash, 400}, {PaymentMethod::upiDirect, 600}};
    // Both ids are new, so both count. The last argument is the fetch time written to each row.
    EXPECT_EQ(runTask(bills.upsertAll("shop-1", {split, bill("b2", 2000)}, 50)), 2);
    auto rows = billRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].paymentParts, QStringLiteral(R"([{"m":"CASH","p":400},{"m":"UPI_DIRECT","p":600}])"));
    EXPECT_EQ(rows[1].paymentParts, std::nullopt);
    EXPECT_EQ(rows[0].fetchedAtMs, 50);

    // The same status and net: no change counted, yet every column is written again.
    ServerBill renumbered = bill("b2", 2000);
    // Neither the bill number nor the discount is among the compared fields, which is why the
    // answer below is 0.
    renumbered.billNumber = "C1-9999";
    renumbered.discountPaise = 5;
    EXPECT_EQ(runTask(bills.upsertAll("shop-1", {renumbered}, 60)), 0);
    rows = billRows();
    EXPECT_EQ(rows[1].billNumber, "C1-9999");
    EXPECT_EQ(rows[1].discountPaise, 5);
    EXPECT_EQ(rows[1].fetchedAtMs, 60);
    // A bill that is not in the list keeps its row and its old fetch time: upsertAll adds to the
    // cache and does not replace it.
    EXPECT_EQ(rows[0].fetchedAtMs, 50);

    // Payments gone from the server's account are gone from the row.
    EXPECT_EQ(runTask(bills.upsertAll("shop-1", {bill("b1", 1000)}, 70)), 0);
    EXPECT_EQ(billRows()[0].paymentParts, std::nullopt);

    // Each of these three calls differs from the row before it in one compared field: the status,
    // then the net from 1000 to 999, then the shop. A call that changed two at once could not show
    // that each counts by itself.
    EXPECT_EQ(runTask(bills.upsertAll("shop-1", {bill("b1", 1000, 1000, "CANCELLED")}, 80)), 1);
    EXPECT_EQ(runTask(bills.upsertAll("shop-1", {bill("b1", 1000, 999, "CANCELLED")}, 80)), 1);
    EXPECT_EQ(runTask(bills.upsertAll("shop-2", {bill("b1", 1000, 999, "CANCELLED")}, 80)), 1);
    EXPECT_EQ(billRows()[0].shopId, "shop-2");
    // An empty list writes nothing, so the fetch time stays 80 and does not become 90.
    EXPECT_EQ(runTask(bills.upsertAll("shop-2", {}, 90)), 0);
    EXPECT_EQ(billRows()[0].fetchedAtMs, 80);
}

TEST_F(ServerCaches, ManyBillsAreReadInChunksAndWrittenInOneTransaction) {
    std::vector<ServerBill> many;
    // Ids are padded to four digits, b0000 to b1200, so that their text order is also their number
    // order.
    for (int i = 0; i < 1201; ++i) many.push_back(bill(QStringLiteral("b%1").arg(i, 4, 10, QLatin1Char('0')), i));
    EXPECT_EQ(runTask(bills.upsertAll("shop-1", many, 1)), 1201);
    // One net among 1201 goes from 1000 to 1. If the stored rows of a chunk were not found, its
    // bills would count as new and the answer would be far above 1.
    many[700].netPaise = 1;
    EXPECT_EQ(runTask(bills.upsertAll("shop-1", many, 2)), 1);
    EXPECT_EQ(billRows().size(), 1201u);

    // A write that fails midway (a trigger stops one row) leaves the cache as it was.
    std::vector<ServerBill> changed = many;
    // 7 differs from both stored nets, 1000 and 1, so each row would change and one written row is
    // enough to be noticed.
    for (auto& b : changed) b.netPaise = 7;
    runTask(database.transaction([](db::Tx& tx) {
        // The trigger fires on an UPDATE, so it needs rows that are already stored. RAISE(ABORT)
        // undoes just the statement that failed. The rows written before b0900 go back to their
        // old net only because the upsert runs in one transaction that is rolled back as a whole.
        tx.rawExecute("CREATE TRIGGER stop_b0900 BEFORE UPDATE ON server_bills WHEN NEW.bill_id = 'b0900' "
                      "BEGIN SELECT RAISE(ABORT, 'stopped'); END");
    }));
    EXPECT_ANY_THROW(runTask(bills.upsertAll("shop-1", changed, 3)));
    for (const auto& row : billRows()) ASSERT_NE(row.netPaise, 7) << row.billId.toStdString();
}

TEST_F(ServerCaches, BackfillMarkAndPruneByCreationTime) {
    // With no row stored yet, the mark reads as not done.
    EXPECT_FALSE(runTask(bills.backfillDone()));
    runTask(bills.setBackfillDone());
    EXPECT_TRUE(runTask(bills.backfillDone()));
    // Read by plain SQL rather than through backfillDone, so that the key and the value "1" are
    // held fixed as stored.
    auto meta = runTask(database.read([](db::Db& d) { return d.rawSelect("SELECT value FROM local_meta WHERE key = 'bills_backfilled'"); }));
    ASSERT_EQ(meta.size(), 1u);
    EXPECT_EQ(meta[0].text("value"), "1");

    // The limit is exclusive: with 100, the bill made at 99 goes and the one made at exactly 100
    // stays.
    runTask(bills.upsertAll("shop-1", {bill("old", 99), bill("edge", 100), bill("new", 101)}, 1));
    EXPECT_EQ(runTask(bills.pruneOlderThan(100)), 1);
    const auto rows = billRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].billId, "edge");
    EXPECT_EQ(rows[1].billId, "new");
}

TEST_F(ServerCaches, TheSalesHistoryShowsACachedBillAsTheServerRecord) {
    ServerBill split = bill("b1", 1000);
    split.payments = std::vector<PaymentPart>{{PaymentMethod::cash, 400}, {PaymentMethod::upiDirect, 600}};
    runTask(bills.upsertAll("shop-1", {split}, 5));
    const auto entries = runTask(database.read([](db::Db& d) { return SalesHistoryRepository::sales(d, 10); }));
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(entries[0].bill);
    // The split went into the row as JSON text, so equality here also shows that the parts come
    // back with their methods and amounts.
    EXPECT_EQ(*entries[0].bill, split);
    // In the history a cached bill has the key "server:" plus its bill id, while a local sale has
    // its event id, so the two kinds cannot be confused when one entry is looked up.
    const auto one = runTask(database.read([](db::Db& d) { return SalesHistoryRepository::sale(d, "server:b1"); }));
    ASSERT_TRUE(one && one->bill);
    EXPECT_EQ(*one->bill, split);
}

// The history keeps the rows it read between its runs: a longer list reads only the rows past
// them, and any write reads them again. Its answer is always the one read afresh.
TEST_F(ServerCaches, TheSalesHistoryFromItsCacheIsTheFreshAnswerAsTheLimitMovesAndRowsChange) {
    runTask(database.transaction([](db::Tx& tx) {
        // The eighth sale, i = 7, gets 1000 + 70000 - 65000 = 6000. That puts it between e0 at
        // 1000 and e1 at 11000, although its device_seq is still 8, so the order by time and the
        // order by sequence differ.
        for (int i = 0; i < 12; ++i) {
            // Sales every 10 s; the clock set back at the eighth reorders it by time.
            const qint64 at = 1000 + qint64(i) * 10000 - (i == 7 ? 65000 : 0);
            // The payload of e3 is not JSON. The sale must still be listed, as the count of 24
            // further down relies on it.
            tx.rawExecute(
                QStringLiteral("INSERT INTO sync_outbox_queue (event_id, event_type, payload_json, device_seq, "
                               "created_at_ms, status) VALUES (?, 'SALE_DELTA', ?, ?, ?, 'PENDING')"),
                {QStringLiteral("e%1").arg(i),
                 i == 3 ? QStringLiteral("not json")
                        : QStringLiteral("{\"billId\":\"own%1\",\"paymentMethod\":\"CASH\",\"items\":[]}").arg(i),
                 qint64(i + 1), at});
        }
    }));
    std::vector<ServerBill> server;
    // Bills fall 4 s after the sale of the same index, so both sources must be merged entry by
    // entry: s0 at 5000 comes between e0 at 1000 and e7 at 6000.
    for (int i = 0; i < 12; ++i) server.push_back(bill(QStringLiteral("s%1").arg(i), 5000 + qint64(i) * 10000));
    server.push_back(bill("own5", 51000));  // this device's own sale: shown once, as the local one
    runTask(bills.upsertAll("shop-1", server, 5));

    // One cache serves the whole test. What an earlier check left in it is what the later ones put
    // to the proof.
    SalesHistoryCache cache;
    const auto check = [&](qint64 limit, const char* when) {
        // Both lists are made inside one read, so that no write of the test can fall between them
        // and explain a difference.
        const auto [cached, fresh] = runTask(database.read([&cache, limit](db::Db& d) {
            return std::make_pair(SalesHistoryRepository::sales(d, limit, cache),
                                  SalesHistoryRepository::sales(d, limit));
        }));
        EXPECT_EQ(cached, fresh) << when << ", limit " << limit;
        return cached;
    };
    // The limit grows past the 24 entries there are and then drops to 4, so the cache has to
    // extend its rows, meet the end of the data, and cut a longer list down.
    for (qint64 limit : {3, 5, 9, 20, 30, 4}) check(limit, "rows unchanged");
    // 12 local sales and 13 bills make 25, less one because own5 is both.
    EXPECT_EQ(check(30, "rows unchanged").size(), 24u);

    runTask(database.transaction([](db::Tx& tx) {
        // The number of rows, their ids and their times stay the same here, so a cache that looked
        // at those alone would go on showing the old status.
        tx.rawUpdate(
            QStringLiteral("UPDATE sync_outbox_queue SET status = 'ACKED', ack_via = 'CLOUD' WHERE event_id = 'e10'"),
            {}, {QStringLiteral("sync_outbox_queue")});
    }));
    // The newest five are s11, e11, s10, e10 and s9, so e10, at 101000, is inside the limit.
    const auto acked = check(5, "a status changed");
    const auto e10 = std::find_if(acked.begin(), acked.end(), [](const auto& e) { return e.key == "e10"; });
    ASSERT_NE(e10, acked.end());
    EXPECT_EQ(e10->syncState, SaleSyncState::synced);

    // One row comes and one goes in the same transaction, leaving the outbox at 12 rows: a change
    // in the count cannot be what tells the cache to read again.
    runTask(database.transaction([](db::Tx& tx) {
        tx.rawExecute(
            QStringLiteral("INSERT INTO sync_outbox_queue (event_id, event_type, payload_json, device_seq, "
                           "created_at_ms, status) VALUES ('e12', 'SALE_DELTA', '{}', 13, 200000, 'PENDING')"));
        tx.rawExecute(QStringLiteral("DELETE FROM sync_outbox_queue WHERE event_id = 'e0'"));
    }));
    // e12 is the newest at 200000. Its payload, an empty object, names no bill, and it is listed
    // all the same.
    EXPECT_EQ(check(5, "a sale added and one gone").front().key, "e12");
    for (qint64 limit : {10, 40}) check(limit, "a sale added and one gone");
}

TEST_F(ServerCaches, TheSalesHistoryReadsManyBillsInBatchesAndKeepsEachOnce) {
    // 150 bills, a minute apart; this device's own sales name three of them, around the end
    // of a batch, and sit between the bills by time.
    std::vector<ServerBill> server;
    for (int i = 0; i < 150; ++i) server.push_back(bill(QStringLiteral("s%1").arg(i), 60000 * qint64(i + 1)));
    runTask(bills.upsertAll("shop-1", server, 5));
    const std::vector<int> named{85, 86, 140};
    runTask(database.transaction([&](db::Tx& tx) {
        // Each local sale is dated 30 s after the bill it names and 30 s before the next one: e0
        // at 5190000 lies between s85 at 5160000 and s86 at 5220000.
        for (int k = 0; k < int(named.size()); ++k) {
            tx.rawExecute(
                QStringLiteral("INSERT INTO sync_outbox_queue (event_id, event_type, payload_json, device_seq, "
                               "created_at_ms, status) VALUES (?, 'SALE_DELTA', ?, ?, ?, 'PENDING')"),
                {QStringLiteral("e%1").arg(k),
                 QStringLiteral("{\"billId\":\"s%1\",\"paymentMethod\":\"CASH\",\"items\":[]}").arg(named[k]),
                 qint64(k + 1), 60000 * qint64(named[k] + 1) + 30000});
        }
    }));
    // Newest first: each bill once, a named bill as its local sale.
    std::vector<QString> expected;
    // As a local sale lies between its own bill and the next, it takes exactly that bill's place
    // in the order, and the list can be built by replacing names.
    for (int i = 149; i >= 0; --i) {
        const auto at = std::find(named.begin(), named.end(), i);
        if (at == named.end()) expected.push_back(QStringLiteral("server:s%1").arg(i));
        else expected.push_back(QStringLiteral("e%1").arg(at - named.begin()));
    }
    SalesHistoryCache cache;
    // Limit 70 reaches down to s80, past all three named bills, and must still give 70 entries
    // though three bills were dropped. Limit 64 ends exactly on e1, the sale that stands for s86.
    // 200 asks for more than the 150 there are.
    for (qint64 limit : {10, 70, 64, 130, 200}) {
        const auto [cached, fresh] = runTask(database.read([&cache, limit](db::Db& d) {
            return std::make_pair(SalesHistoryRepository::sales(d, limit, cache),
                                  SalesHistoryRepository::sales(d, limit));
        }));
        EXPECT_EQ(cached, fresh) << "limit " << limit;
        std::vector<QString> keys;
        for (const auto& e : fresh) keys.push_back(e.key);
        const size_t n = std::min<size_t>(size_t(limit), expected.size());
        // The equality above would also hold if both ways were wrong alike, so the fresh list is
        // checked against the one built by hand.
        EXPECT_EQ(keys, std::vector<QString>(expected.begin(), expected.begin() + n)) << "limit " << limit;
    }
}

TEST_F(ServerCaches, AShiftCountsAsChangedWhenNewOrItsStatusVariancesOrShopDiffer) {
    // An open shift has no closing time and no tallies. They are stored as null, not as 0, which
    // is what a closed shift without a variance has.
    ServerShift open{"s1", "C1", "Front", "OPEN", 1000, std::nullopt, 500};
    EXPECT_EQ(runTask(shifts.upsertAll(kOwner, {open, closedShift("s2", 2000)}, 10)), 2);
    auto rows = shiftRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].status, "OPEN");
    EXPECT_EQ(rows[0].closedAtMs, std::nullopt);
    EXPECT_EQ(rows[0].billCount, std::nullopt);
    EXPECT_EQ(rows[1].cashVariancePaise, 0);
    EXPECT_EQ(rows[1].declaredCashPaise, 600);
    EXPECT_EQ(rows[1].shopId, "shop-1");

    // Same status and variances (none equals none): nothing counted, the row still rewritten.
    ServerShift renamed = open;
    // The device name is not compared, so this change is stored but not counted.
    renamed.deviceName = "Back";
    EXPECT_EQ(runTask(shifts.upsertAll(kOwner, {renamed, closedShift("s2", 2000)}, 20)), 0);
    rows = shiftRows();
    EXPECT_EQ(rows[0].deviceName, "Back");
    EXPECT_EQ(rows[0].fetchedAtMs, 20);

    // Closing fills every tally of the row.
    EXPECT_EQ(runTask(shifts.upsertAll(kOwner, {closedShift("s1", 1000)}, 30)), 1);
    EXPECT_EQ(shiftRows()[0].billCount, 1);
    // From here each call changes one compared field of s1: the cash variance to -250, then the
    // UPI variance to 5, then the shop.
    EXPECT_EQ(runTask(shifts.upsertAll(kOwner, {closedShift("s1", 1000, -250)}, 30)), 1);
    ServerShift upi = closedShift("s1", 1000, -250);
    upi.upiVariancePaise = 5;
    EXPECT_EQ(runTask(shifts.upsertAll(kOwner, {upi}, 30)), 1);
    DeviceIdentity otherShop = kOwner;
    otherShop.shopId = "shop-2";
    EXPECT_EQ(runTask(shifts.upsertAll(otherShop, {upi}, 30)), 1);
    EXPECT_EQ(shiftRows()[0].shopId, "shop-2");
}

TEST_F(ServerCaches, OnlyTheOwnersDeviceKeepsShiftsEvenForAnEmptyList) {
    // The role is checked before the list is looked at. Otherwise an empty list, with nothing to
    // write, would pass for these roles.
    for (const char* role : {"CASHIER", "HELPER", "AUDITOR"}) {
        const DeviceIdentity other{"shop-1", "device-2", "C2", role};
        try {
            runTask(shifts.upsertAll(other, {}, 1));
            // Reached only if upsertAll returned normally. The try block is used instead of
            // EXPECT_THROW because the text of the refusal is checked too.
            ADD_FAILURE() << role << " was not refused";
        } catch (const ServerShiftsRefused& r) {
            EXPECT_EQ(r.toString(), "ServerShiftsRefused: Only the owner device can keep the shifts and their tally");
        }
        EXPECT_THROW(runTask(shifts.upsertAll(other, {closedShift("s1", 1)}, 1)), ServerShiftsRefused);
    }
    EXPECT_TRUE(shiftRows().empty());
    // For the owner an empty list is no error: it is accepted and counts 0.
    EXPECT_EQ(runTask(shifts.upsertAll(kOwner, {}, 1)), 0);
}

TEST_F(ServerCaches, RecentShiftsAreTheNewest200AndFollowEveryChange) {
    std::vector<ServerShift> many;
    // s000 to s249 open at 1000 to 1249, one millisecond apart.
    for (int i = 0; i < 250; ++i) many.push_back(closedShift(QStringLiteral("s%1").arg(i, 3, 10, QLatin1Char('0')), 1000 + i));
    // Two shifts opened at the same time come newest id first.
    many.push_back(closedShift("s999", 1249));
    runTask(shifts.upsertAll(kOwner, many, 1));

    std::vector<ServerShiftsRepository::Rows> seen;
    auto sub = shifts.watchRecent([&](const auto& rows) { seen.push_back(rows); });
    ASSERT_TRUE(test::waitUntil([&] { return !seen.empty(); }, 5000));
    // 251 shifts are stored. The first 200 are s999 and then the 199 from s249 down to s051.
    ASSERT_EQ(seen.back().size(), 200u);
    EXPECT_EQ(seen.back().front().shiftId, "s999");
    EXPECT_EQ(seen.back()[1].shiftId, "s249");
    EXPECT_EQ(seen.back().back().shiftId, "s051");

    // Shifts opened at 1000 to 1248 go, 249 of them, and the two opened at exactly 1249 stay. The
    // cut is by opening time: all of these shifts closed at 2000 or later, so a cut by closing
    // time would remove none.
    EXPECT_EQ(runTask(shifts.pruneOlderThan(1249)), 249);
    // Waits for the latest list to have the right size and not for a number of calls, so lists
    // that arrive in between do no harm.
    ASSERT_TRUE(test::waitUntil([&] { return seen.back().size() == 2; }, 5000));
    runTask(shifts.clear());
    ASSERT_TRUE(test::waitUntil([&] { return seen.back().empty(); }, 5000));
}

}  // namespace
}  // namespace tavelko
