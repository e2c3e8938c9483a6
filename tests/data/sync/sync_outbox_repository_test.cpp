/*
 * Checks the outbox's rules on a real database file: which event may be claimed, which state
 * changes are refused, what counts as unsent or in need of attention, and when an acknowledged row
 * may be deleted. Events enter through the repository as PENDING. A test then moves them with the
 * repository's own calls, or writes columns directly where a state would be slow or impossible to
 * reach that way. Rows are read back and compared whole in places, so that a refused or repeated
 * call is shown to have changed nothing. Stored times are compared exactly with the fake clock,
 * which the tests advance by hand.
 */
#include "data/repositories/refusals.h"
#include "data/sync/sync_fixture.h"
#include "support/qstring_printer.h"

#include <sqlite3.h>

#include <atomic>

namespace tavelko::test {
namespace {

using Outbox = OutboxFixture;

// Sets the status alone, so force() leaves the reason, the retry time and the acknowledgement
// columns of the row as they were.
db::SyncOutboxQueueCompanion withStatus(const char* status) {
    db::SyncOutboxQueueCompanion c;
    c.status = QString::fromLatin1(status);
    return c;
}

// Turns a refusal into its message for a plain comparison. Any other exception passes through and
// fails the test, and a task that succeeds gives a text that matches no expected message.
std::string stateErrorOf(QCoro::Task<void> task) {
    try {
        runTask(std::move(task));
    } catch (const RecordStateError& e) {
        return e.what();
    }
    return "no state error";
}

TEST_F(Outbox, FirstEventOnAFreshFileGetsSequenceOneAndARolledBackCallerGivesItsNumberBack) {
    const auto first = enqueue(QStringLiteral("SALE_DELTA"));
    EXPECT_EQ(first.deviceSeq, 1);
    EXPECT_EQ(first.status, QStringLiteral("PENDING"));
    // This overload of enqueue writes inside the caller's transaction, so the throw must undo the
    // row and the sequence number together.
    EXPECT_THROW(runTask(database->transaction([this](db::Tx& tx) {
                     outbox->enqueue(tx, ids.next(), QStringLiteral("SALE_DELTA"), QStringLiteral("{}"));
                     throw std::runtime_error("the caller's change failed");
                 })),
                 std::runtime_error);
    EXPECT_EQ(rows().size(), 1u);
    // 2 and not 3: the number taken in the rolled-back transaction is used again, which leaves no
    // gap in the sequence.
    EXPECT_EQ(enqueue(QStringLiteral("SALE_DELTA")).deviceSeq, 2);
}

TEST_F(Outbox, ClaimTakesOnlyTheDueHeadAndBlocksEverythingBehindAWaitingOrInFlightHead) {
    const auto a = enqueue(QStringLiteral("SALE_DELTA"));
    const auto b = enqueue(QStringLiteral("SALE_DELTA"));

    // Head waits for its retry time: the due event behind it is not claimed either.
    db::SyncOutboxQueueCompanion later;
    // One millisecond ahead is the shortest wait there is, so this also tests the exact edge of
    // being due.
    later.nextAttemptAtMs = clock.now() + 1;
    force(a.eventId, later);
    EXPECT_TRUE(runTask(outbox->claimBatch()).empty());

    // Its time comes: claimed, in flight, every other field as stored.
    clock.advance(1);
    // The retry time now equals the clock, and that already counts as due.
    auto claimed = runTask(outbox->claimBatch());
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed.front().eventId, a.eventId);
    EXPECT_EQ(claimed.front().status, QStringLiteral("IN_FLIGHT"));
    // The returned event must match the stored row in full, so the claim may not hand out a copy
    // read before the status changed.
    EXPECT_EQ(claimed.front(), row(a.eventId));

    // In flight: nothing more until it is released, unchanged.
    EXPECT_TRUE(runTask(outbox->claimBatch()).empty());
    // A release is not a failed attempt: the count stays 0 and the old retry time is kept.
    runTask(outbox->release(a.eventId));
    auto released = row(a.eventId);
    EXPECT_EQ(released.status, QStringLiteral("PENDING"));
    EXPECT_EQ(released.attemptCount, 0);
    EXPECT_EQ(released.nextAttemptAtMs, later.nextAttemptAtMs.value());

    // A rejected head blocks nothing.
    force(a.eventId, withStatus("REJECTED"));
    // The rejected head is passed over and b, the next in the queue, becomes the one to claim.
    claimed = runTask(outbox->claimBatch());
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed.front().eventId, b.eventId);
    // Takes no id: it puts back whatever is in flight, which here is b.
    runTask(outbox->releaseInFlight());
    EXPECT_EQ(row(b.eventId).status, QStringLiteral("PENDING"));
}

TEST_F(Outbox, AClaimCapsARetryTimeThatAClockSetBackLeftBeyondTheLongestWait) {
    // In milliseconds, 86,400,000: far beyond the longest wait in the table, so a stored time this
    // far off has to be cut.
    constexpr qint64 kDay = 24LL * 3600 * 1000;
    // The attempt count and the last error together decide the longest believable wait. For the
    // first case that is 5000 ms times 1.2, so a time stored 86,400,000 ms ahead is cut to 6000 ms
    // ahead. The last two cases are within their limit and must come through unchanged.
    const struct {
        qint64 attempts;
        const char* reason;
        qint64 storedIn;  // from now
        qint64 waitsFor;  // from now, after the claim
    } cases[] = {
        {1, "OFFLINE", kDay, 6000},         // 5 s at most 120 %
        {3, "SERVER", kDay, 54000},         // 45 s at most 120 %
        {9, "ERROR", kDay, 1080000},        // 15 minutes at most 120 %
        {1, "BUSY", kDay, 3600000},         // the longest wait a server can name
        {1, "BUSY", 120000, 120000},        // a wait the server named stays whole
        {9, "HTTP 408", 1080000, 1080000},  // the longest wait itself is no clock fault
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        SCOPED_TRACE(c.attempts);
        // Clears the queue of earlier cases. The event claimed in the case before is still
        // IN_FLIGHT and would otherwise block the new head.
        for (const auto& r : rows()) force(r.eventId, withStatus("ACKED"));
        const auto head = enqueue(QStringLiteral("SALE_DELTA"));
        db::SyncOutboxQueueCompanion waiting;
        waiting.attemptCount = c.attempts;
        waiting.lastError = QString::fromLatin1(c.reason);
        waiting.nextAttemptAtMs = clock.now() + c.storedIn;
        force(head.eventId, waiting);

        // Nothing is handed out, yet this call is the one that writes the shortened time to the
        // row.
        EXPECT_TRUE(runTask(outbox->claimBatch()).empty());
        const qint64 capped = clock.now() + c.waitsFor;
        EXPECT_EQ(row(head.eventId).nextAttemptAtMs, capped);
        EXPECT_EQ(row(head.eventId).status, QStringLiteral("PENDING"));
        // Stops one millisecond short of the capped time. In the first case 5999 ms have passed; a
        // cap counted afresh from the present moment would push the time on with each claim, and
        // the event would never come due.
        clock.advance(c.waitsFor - 1);
        EXPECT_TRUE(runTask(outbox->claimBatch()).empty());
        EXPECT_EQ(row(head.eventId).nextAttemptAtMs, capped) << "a later claim moves the time again";
        clock.advance(1);
        const auto claimed = runTask(outbox->claimBatch());
        ASSERT_EQ(claimed.size(), 1u);
        EXPECT_EQ(claimed.front().eventId, head.eventId);
        // Claiming leaves the attempt count alone; markRetry is what raises it.
        EXPECT_EQ(claimed.front().attemptCount, c.attempts);
    }
}

TEST_F(Outbox, MarksMoveOnlyFromTheStatesThatAllowThemAndChangeNothingWhenRefused) {
    const auto e = enqueue(QStringLiteral("STOCK_OUT_ADJUSTMENT"));
    // The event is still PENDING, since nothing has claimed it, so the retry is refused and the
    // time 9 must not be stored.
    EXPECT_EQ(stateErrorOf(outbox->markRetry(e.eventId, QStringLiteral("OFFLINE"), 9)),
              "Only an in-flight event can be retried");
    EXPECT_EQ(stateErrorOf(outbox->markAcked(QStringLiteral("nope"))), "Event not found");
    EXPECT_EQ(stateErrorOf(outbox->markRejected(QStringLiteral("nope"), QStringLiteral("HTTP 422"))), "Event not found");
    // Compares the whole row, so none of the three refused calls may have left a trace on it.
    EXPECT_EQ(row(e.eventId), e);

    // markRetry accepts an event only while it is in flight, so it has to be claimed first.
    runTask(outbox->claimBatch());
    runTask(outbox->markRetry(e.eventId, QStringLiteral("BUSY"), clock.now() + 5000));
    auto r = row(e.eventId);
    EXPECT_EQ(r.status, QStringLiteral("PENDING"));
    EXPECT_EQ(r.attemptCount, 1);
    EXPECT_EQ(r.nextAttemptAtMs, clock.now() + 5000);
    EXPECT_EQ(r.lastError, QStringLiteral("BUSY"));

    // Acknowledged: the earlier reason is cleared; a second acknowledgement changes nothing.
    runTask(outbox->markAcked(e.eventId));
    r = row(e.eventId);
    EXPECT_EQ(r.status, QStringLiteral("ACKED"));
    EXPECT_EQ(r.lastError, std::nullopt);
    EXPECT_EQ(r.ackVia, QStringLiteral("CLOUD"));
    EXPECT_EQ(r.ackedAtMs, clock.now());
    EXPECT_EQ(r.attemptCount, 1);
    // Moves the clock so that a second acknowledgement which stamped the row again would show up
    // as a different ackedAtMs.
    clock.advance(10);
    runTask(outbox->markAcked(e.eventId));
    EXPECT_EQ(row(e.eventId), r);
    EXPECT_EQ(stateErrorOf(outbox->markRejected(e.eventId, QStringLiteral("HTTP 409"))),
              "An acknowledged event cannot be rejected");

    // The partial note: only on an acknowledged row, never for 0.
    EXPECT_THROW(runTask(outbox->markPartial(e.eventId, 0)), std::invalid_argument);
    // The amount is given in thousandths and written with three decimals: 1500 becomes 1.500.
    runTask(outbox->markPartial(e.eventId, 1500));
    EXPECT_EQ(row(e.eventId).lastError, QStringLiteral("PARTIAL:1.500"));
    const auto pending = enqueue(QStringLiteral("STOCK_OUT_ADJUSTMENT"));
    // On a row that is not acknowledged the note is dropped silently, with no exception, and the
    // row stays as it was.
    runTask(outbox->markPartial(pending.eventId, 1500));
    EXPECT_EQ(row(pending.eventId), pending);

    // Rejected: final for acknowledgement, may be rejected again with a new reason.
    runTask(outbox->markRejected(pending.eventId, QStringLiteral("HTTP 422")));
    // A pending event can be rejected without having been claimed. The second call replaces the
    // reason instead of being refused.
    runTask(outbox->markRejected(pending.eventId, QStringLiteral("UNREADABLE")));
    EXPECT_EQ(row(pending.eventId).lastError, QStringLiteral("UNREADABLE"));
    EXPECT_EQ(stateErrorOf(outbox->markAcked(pending.eventId)), "A rejected event cannot be acknowledged");
}

// An event names a product through a top-level shopProductId or through one in its items list. The
// events below cover both forms, near misses, and matches that must be left alone because of their
// type or state.
TEST_F(Outbox, RefusedProductRejectsOnlyThePendingEventsThatNameIt) {
    const Json p = {{"shopProductId", "P1"}};
    const auto create = enqueue(QStringLiteral("PRODUCT_CREATE"), p);
    const auto stockIn = enqueue(QStringLiteral("STOCK_IN_BATCH"), p);
    // The product is in the second item, so a search that looked only at the first would miss this
    // sale.
    const auto sale = enqueue(QStringLiteral("SALE_DELTA"),
                              {{"items", Json::array({Json{{"shopProductId", "P2"}}, Json{{"shopProductId", "P1"}}})}});
    // The id sits under another key, neither at the top level nor in items, so this event does not
    // count as naming P1.
    const auto nested = enqueue(QStringLiteral("SALE_DELTA"), {{"line", {{"shopProductId", "P1"}}}});
    const auto other = enqueue(QStringLiteral("STOCK_IN_BATCH"), {{"shopProductId", "P2"}});
    const auto broken = enqueueRaw(QStringLiteral("STOCK_IN_BATCH"), QStringLiteral("{\"shopProductId\": \"P1\"}"));
    // The text still contains P1 but no longer parses. A plain text search would reject this
    // event; it has to stay PENDING, and reading it must not make the whole call fail.
    force(broken.eventId, [] {
        db::SyncOutboxQueueCompanion c;
        c.payloadJson = QStringLiteral("{not json P1");
        return c;
    }());
    const auto inFlight = enqueue(QStringLiteral("STOCK_IN_BATCH"), p);
    force(inFlight.eventId, withStatus("IN_FLIGHT"));

    EXPECT_TRUE(runTask(outbox->hasUnsentEventsFor(QStringLiteral("P1"))));
    // The two are stockIn and sale. The creation names P1 as well but is left alone, and the
    // in-flight event is not PENDING.
    EXPECT_EQ(runTask(outbox->rejectPendingForProduct(QStringLiteral("P1"))), 2);
    for (const auto& id : {stockIn.eventId, sale.eventId}) {
        EXPECT_EQ(row(id).status, QStringLiteral("REJECTED"));
        EXPECT_EQ(row(id).lastError, QStringLiteral("PRODUCT_REFUSED"));
    }
    for (const auto& id : {create.eventId, nested.eventId, other.eventId, broken.eventId})
        EXPECT_EQ(row(id).status, QStringLiteral("PENDING")) << id.toStdString();
    EXPECT_EQ(row(inFlight.eventId).status, QStringLiteral("IN_FLIGHT"));
    EXPECT_EQ(runTask(outbox->rejectPendingForProduct(QStringLiteral("P9"))), 0);
    // Only the creation and the in-flight event still name it.
    EXPECT_TRUE(runTask(outbox->hasUnsentEventsFor(QStringLiteral("P1"))));
    force(create.eventId, withStatus("REJECTED"));
    force(inFlight.eventId, withStatus("ACKED"));
    // The nested and the unreadable event are still PENDING here, so this query has to use the
    // same idea of naming a product as the rejection does. A rejected event does not count as
    // unsent.
    EXPECT_FALSE(runTask(outbox->hasUnsentEventsFor(QStringLiteral("P1"))));
    // Acknowledged through the shop hub only: still unsent.
    db::SyncOutboxQueueCompanion viaHub;
    viaHub.ackVia = QStringLiteral("LAN_HUB");
    force(inFlight.eventId, viaHub);
    EXPECT_TRUE(runTask(outbox->hasUnsentEventsFor(QStringLiteral("P1"))));
    // Three events are PENDING (nested, other and broken) and the one acknowledged through the hub
    // makes four. countWaiting leaves that last one out.
    EXPECT_EQ(runTask(outbox->countUnsent()), 4);
    EXPECT_EQ(runTask(outbox->countWaiting()), 3);
}

TEST_F(Outbox, AttentionListHoldsUnreviewedRefusalsAndPartialNotesAndReviewStampsOnce) {
    const auto rejected = enqueue(QStringLiteral("SALE_DELTA"));
    const auto partial = enqueue(QStringLiteral("STOCK_OUT_ADJUSTMENT"));
    const auto acked = enqueue(QStringLiteral("STOCK_IN_BATCH"));
    enqueue(QStringLiteral("SALE_DELTA"));  // pending
    runTask(outbox->markRejected(rejected.eventId, QStringLiteral("HTTP 422")));
    runTask(outbox->markAcked(partial.eventId));
    runTask(outbox->markPartial(partial.eventId, 250));
    runTask(outbox->markAcked(acked.eventId));

    std::vector<std::vector<QString>> seen;
    // The subscription is declared after `seen`, so it is destroyed before the list its callback
    // writes to. Inside the callback, `ids` hides the fixture's id generator.
    auto sub = outbox->watchNeedsAttention([&](const std::vector<db::OutboxEvent>& list) {
        std::vector<QString> ids;
        for (const auto& e : list) ids.push_back(e.eventId);
        seen.push_back(ids);
    });
    ASSERT_TRUE(waitUntil([&] { return !seen.empty(); }));
    // In queue order, the refusal before the partial note; the plainly acknowledged and the
    // pending event are absent.
    EXPECT_EQ(seen.back(), (std::vector<QString>{rejected.eventId, partial.eventId}));
    EXPECT_EQ(runTask(outbox->countNeedsAttention()), 2);

    const qint64 firstStamp = clock.now();
    runTask(outbox->markReviewed({rejected.eventId, acked.eventId}));
    // The watcher hears of the change some time after the write, so the test waits for the shorter
    // list before comparing it.
    ASSERT_TRUE(waitUntil([&] { return seen.back().size() == 1; }));
    EXPECT_EQ(seen.back(), std::vector<QString>{partial.eventId});
    EXPECT_EQ(row(rejected.eventId).reviewedAtMs, firstStamp);
    EXPECT_EQ(row(acked.eventId).reviewedAtMs, std::nullopt);  // never needed attention
    clock.advance(1000);
    // The rejected event is passed in again, a second later, to show that its first stamp stays
    // while the partial note gets its own.
    runTask(outbox->markReviewed({rejected.eventId, partial.eventId}));
    EXPECT_EQ(row(rejected.eventId).reviewedAtMs, firstStamp);
    EXPECT_EQ(row(partial.eventId).reviewedAtMs, clock.now());
    EXPECT_TRUE(runTask(outbox->needsAttention()).empty());
}

// Ten events, each but three with one reason to be kept. Those that are meant to stay for another
// reason than age are made old enough to go, so that age cannot be what saves them.
TEST_F(Outbox, PurgeDeletesOnlyOldAcknowledgedRowsTheServerSurelyHas) {
    const qint64 cutoff = clock.now();
    auto ackedAt = [&](const db::OutboxEvent& e, qint64 at) {
        db::SyncOutboxQueueCompanion c;
        c.status = QStringLiteral("ACKED");
        c.ackVia = QStringLiteral("CLOUD");
        c.ackedAtMs = at;
        force(e.eventId, c);
    };
    addServerBill(QStringLiteral("bill-known"));
    // A sale goes only if its billId is a string that matches a server bill on the device. The
    // next three sales fail that in turn: an unknown bill, no bill at all, and a number in place
    // of the id.
    const auto knownSale = enqueue(QStringLiteral("SALE_DELTA"), {{"billId", "bill-known"}});
    const auto unknownSale = enqueue(QStringLiteral("SALE_DELTA"), {{"billId", "bill-unknown"}});
    const auto noBill = enqueue(QStringLiteral("SALE_DELTA"));
    const auto numberBill = enqueue(QStringLiteral("SALE_DELTA"), {{"billId", 7}});
    const auto stockIn = enqueue(QStringLiteral("STOCK_IN_BATCH"));
    const auto atCutoff = enqueue(QStringLiteral("STOCK_IN_BATCH"));
    const auto unreviewedNote = enqueue(QStringLiteral("STOCK_OUT_ADJUSTMENT"));
    const auto reviewedNote = enqueue(QStringLiteral("STOCK_OUT_ADJUSTMENT"));
    const auto viaHub = enqueue(QStringLiteral("STOCK_IN_BATCH"));
    const auto rejected = enqueue(QStringLiteral("STOCK_IN_BATCH"));
    for (const auto& e : {knownSale, unknownSale, noBill, numberBill, stockIn, unreviewedNote, reviewedNote})
        ackedAt(e, cutoff - 1);
    // Exactly at the cutoff is not yet old: a row must have been acknowledged before it.
    ackedAt(atCutoff, cutoff);
    for (const auto& e : {unreviewedNote, reviewedNote}) {
        db::SyncOutboxQueueCompanion c;
        c.lastError = QStringLiteral("PARTIAL:1.000");
        force(e.eventId, c);
    }
    db::SyncOutboxQueueCompanion seen;
    seen.reviewedAtMs = cutoff - 1;
    // Once reviewed, a partial note no longer holds its row back; the unreviewed one beside it
    // stays.
    force(reviewedNote.eventId, seen);
    ackedAt(viaHub, cutoff - 1);
    db::SyncOutboxQueueCompanion hub;
    hub.ackVia = QStringLiteral("LAN_HUB");
    // Changes only the route of the acknowledgement, so an old row that the cloud has not
    // confirmed is kept for that reason alone.
    force(viaHub.eventId, hub);
    db::SyncOutboxQueueCompanion refused = withStatus("REJECTED");
    force(rejected.eventId, refused);

    // The three are knownSale, stockIn and reviewedNote; a stock event needs no bill to be
    // deleted.
    EXPECT_EQ(runTask(outbox->purgeAckedKnownToServer(cutoff)), 3);
    std::vector<QString> left;
    for (const auto& r : rows()) left.push_back(r.eventId);
    EXPECT_EQ(left, (std::vector<QString>{unknownSale.eventId, noBill.eventId, numberBill.eventId, atCutoff.eventId,
                                          unreviewedNote.eventId, viaHub.eventId, rejected.eventId}));
}

// Counts the statements that delete outbox rows, as SQLite runs them.
int deletesTraced = 0;
// SQLite takes a plain function pointer here, so the count lives in a variable outside the test.
// For a statement event the third argument is the prepared statement, and rfind from position 0
// tests whether its text starts with the given words. A delete spelled another way, such as
// without the quotes, would not be counted.
int traceDeletes(unsigned, void*, void* statement, void*) {
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    if (sql && std::string(sql).rfind("DELETE FROM \"sync_outbox_queue\"", 0) == 0) ++deletesTraced;
    return 0;
}

TEST_F(Outbox, PurgeOf1200RowsDeletesIn500IdStatements) {
    // One transaction for all the rows avoids a commit for each of them. Every event is
    // acknowledged as it is queued, with time 0 to put it before the cutoff, and its type needs no
    // bill.
    runTask(database->transaction([this](db::Tx& tx) {
        for (int i = 0; i < 1200; ++i) {
            const QString id = ids.next();
            outbox->enqueue(tx, id, QStringLiteral("STOCK_IN_BATCH"), QStringLiteral("{}"));
            db::SyncOutboxQueueCompanion c;
            c.status = QStringLiteral("ACKED");
            c.ackVia = QStringLiteral("CLOUD");
            c.ackedAtMs = 0;
            tx.update(database->syncOutboxQueue(), c, QStringLiteral("event_id = ?"), {id});
        }
    }));
    // The counter outlives a single run of the test, so it is set back just before the tracing
    // starts.
    deletesTraced = 0;
    // The read serves only to reach the SQLite connection: the trace belongs to one connection and
    // sees the statements run on that one.
    runTask(database->read([](db::Db& d) {
        sqlite3_trace_v2(d.connection().handle(), SQLITE_TRACE_STMT, traceDeletes, nullptr);
    }));
    EXPECT_EQ(runTask(outbox->purgeAckedKnownToServer(clock.now())), 1200);
    // An empty event mask and no callback switch the trace off, so later statements on this
    // connection are not counted.
    runTask(database->read([](db::Db& d) { sqlite3_trace_v2(d.connection().handle(), 0, nullptr, nullptr); }));
    // 1200 ids in groups of 500 make statements of 500, 500 and 200.
    EXPECT_EQ(deletesTraced, 3);
    EXPECT_TRUE(rows().empty());
}

}  // namespace
}  // namespace tavelko::test
