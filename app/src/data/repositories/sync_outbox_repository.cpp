/*
 * Keeps the queue of events for the server as rows that move from pending to in flight and then to
 * acknowledged, rejected or back to pending. Enqueueing gives a row the next device sequence, and
 * claiming looks only at the lowest waiting sequence, so one unsettled event holds back those
 * behind it. The marking methods settle what was claimed, and the review and purge queries later
 * read the status, last error and times left by them. Moves written for a caller's transaction do
 * the work; their coroutine namesakes open a transaction and call them.
 */
#include "data/repositories/sync_outbox_repository.h"

#include "data/api/reply_verdict.h"
#include "data/repositories/local_meta_store.h"
#include "data/repositories/refusals.h"
#include "domain/stock_adjust.h"
#include "domain/uuid7_generator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace tavelko {

namespace {
// The meta row holds the next number to hand out, not the last one used.
const QString kSeqKey = QStringLiteral("next_device_seq");
const QString kOutbox = QStringLiteral("sync_outbox_queue");

// Several SQL texts below spell these status words out again, so a changed word has to change
// there too.
const QString kPending = QStringLiteral("PENDING");
const QString kInFlight = QStringLiteral("IN_FLIGHT");
const QString kAcked = QStringLiteral("ACKED");
const QString kRejected = QStringLiteral("REJECTED");
// Rows that need the user's attention; the same condition in every query.
const QString kAttentionWhere = QStringLiteral(
    "reviewed_at_ms IS NULL AND (status = 'REJECTED' OR (status = 'ACKED' AND last_error LIKE 'PARTIAL:%'))");
// What the purge never deletes: a partial note the user has not seen.
const QString kNotAWaitingNote =
    QStringLiteral("(reviewed_at_ms IS NOT NULL OR last_error IS NULL OR last_error NOT LIKE 'PARTIAL:%')");

// The query must name its count column "n", because the value is read by that name.
qint64 countOf(db::Db& d, const QString& sql) {
    const auto rows = d.rawSelect(sql);
    return rows.empty() ? 0 : rows.front().integer(QStringLiteral("n"));
}

// "?, ?, ?" for `n` bound values.
QString placeholders(qsizetype n) {
    QString out;
    // The text takes 3n - 2 characters, so n * 3 is always enough: three values give "?, ?, ?",
    // seven characters out of nine reserved.
    out.reserve(n * 3);
    for (qsizetype i = 0; i < n; ++i) out += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return out;
}

// Runs `fn(sqlList, args)` once per chunk of at most SyncOutboxRepository::kChunk ids.
template <class Fn>
void forEachChunk(const std::vector<QString>& ids, Fn fn) {
    // 1200 ids give runs of 500, 500 and 200. An empty list never calls `fn`, so no statement with
    // an empty "IN ()" is built.
    for (size_t start = 0; start < ids.size(); start += SyncOutboxRepository::kChunk) {
        const size_t end = std::min(ids.size(), start + SyncOutboxRepository::kChunk);
        db::SqlArgs args(ids.begin() + static_cast<std::ptrdiff_t>(start), ids.begin() + static_cast<std::ptrdiff_t>(end));
        fn(placeholders(static_cast<qsizetype>(end - start)), std::move(args));
    }
}

// The payload as a JSON value; nothing for text that is not JSON. Only a format error is
// caught: anything else is a fault and passes on.
std::optional<nlohmann::ordered_json> parsePayload(const QString& text) {
    try {
        return nlohmann::ordered_json::parse(text.toStdString());
    } catch (const nlohmann::json::parse_error&) {
        return std::nullopt;
    }
}

bool textEquals(const nlohmann::ordered_json& object, const char* key, const std::string& value) {
    // The type is checked before the text is taken, since get_ref throws on a value that is not a
    // string. A missing key or a number under the key simply does not match.
    const auto it = object.find(key);
    return it != object.end() && it->is_string() && it->get_ref<const std::string&>() == value;
}
}  // namespace

SyncOutboxRepository::SyncOutboxRepository(db::AppDatabase* database, NowMillis clock)
    : db_(database), clock_(std::move(clock)) {}

// Must run in the transaction that inserts the event, or two events could take the same number.
// Without a stored value it returns 1 and stores 2; the next call returns 2 and stores 3.
qint64 SyncOutboxRepository::allocateSeq(db::Tx& tx) {
    qint64 next = 1;
    if (auto stored = readMeta(tx, kSeqKey)) {
        bool ok = false;
        next = stored->toLongLong(&ok);
        // Starting again from 1 on unreadable text would repeat numbers already given to rows, so
        // the enqueue fails instead.
        if (!ok) throw std::runtime_error("next_device_seq does not hold a number");
    }
    writeMeta(tx, kSeqKey, QString::number(next + 1));
    return next;
}

db::OutboxEvent SyncOutboxRepository::enqueue(db::Tx& tx, const QString& eventId, const QString& eventType,
                                              const QString& payloadJson) const {
    // All argument checks come before the transaction, so a refused event uses up no sequence
    // number.
    if (eventType.isEmpty()) throwArgument("eventType", "must not be empty");
    nlohmann::ordered_json parsed;
    try {
        parsed = nlohmann::ordered_json::parse(payloadJson.toStdString());
    } catch (const nlohmann::json::parse_error&) {
        throwArgument("payloadJson", "must be valid JSON");
    }
    // Text such as "[1]" or "5" is valid JSON but is refused here, because the readers of the
    // payload look up keys in an object.
    if (!parsed.is_object()) throwArgument("payloadJson", "must be a JSON object");
    if (!isUuidV7(eventId)) throwArgument("eventId", "must be a UUIDv7");
    const auto& table = db_->syncOutboxQueue();
    // Taking the number and inserting the row belong to one transaction, so that neither is kept
    // without the other.
    return tx.transaction([&](db::Tx& t) {
        const qint64 seq = allocateSeq(t);
        t.insert(table, db::SyncOutboxQueueCompanion::insert(eventId, eventType, payloadJson, seq, clock_()));
        // The row is read back so that the caller gets it as stored, including columns the insert
        // did not set.
        return t.single(table, QStringLiteral("WHERE event_id = ?"), {eventId});
    });
}

db::OutboxEvent SyncOutboxRepository::enqueue(db::Tx& tx, const QString& eventId, OutboxEventType eventType,
                                              const QString& payloadJson) const {
    return enqueue(tx, eventId, wireName(eventType), payloadJson);
}

QCoro::Task<db::OutboxEvent> SyncOutboxRepository::enqueue(QString eventId, QString eventType, QString payloadJson) {
    // The body holds its own copies of the arguments but only a bare `this`, so the repository
    // must outlive the task. The same holds for the other coroutines here that capture `this`.
    auto body = [this, eventId, eventType, payloadJson](db::Tx& tx) { return enqueue(tx, eventId, eventType, payloadJson); };
    auto task = db_->transaction(std::move(body));
    co_return co_await std::move(task);
}

qint64 SyncOutboxRepository::countUnsent(db::Db& d) {
    // An event acknowledged through the hub still counts, because "LAN_HUB" is not the server's
    // own acknowledgement, which markAcked records as "CLOUD".
    return countOf(d, QStringLiteral("SELECT COUNT(*) AS n FROM sync_outbox_queue WHERE status IN ('PENDING', "
                                     "'IN_FLIGHT') OR (status = 'ACKED' AND ack_via = 'LAN_HUB')"));
}

qint64 SyncOutboxRepository::countWaiting(db::Db& d) {
    // The same two statuses from which claimHead picks its head, so zero here means there is
    // nothing left to claim.
    return countOf(d, QStringLiteral("SELECT COUNT(*) AS n FROM sync_outbox_queue WHERE status IN ('PENDING', "
                                     "'IN_FLIGHT')"));
}

qint64 SyncOutboxRepository::countNeedsAttention(db::Db& d) {
    // Spells out the condition of kAttentionWhere; the two must stay equal, or the count and the
    // list from needsAttention would disagree.
    return countOf(d, QStringLiteral("SELECT COUNT(*) AS n FROM sync_outbox_queue WHERE reviewed_at_ms IS NULL AND "
                                     "(status = 'REJECTED' OR (status = 'ACKED' AND last_error LIKE 'PARTIAL:%'))"));
}

QCoro::Task<qint64> SyncOutboxRepository::countUnsent() {
    auto task = db_->read([](db::Db& d) { return countUnsent(d); });
    co_return co_await std::move(task);
}

QCoro::Task<qint64> SyncOutboxRepository::countWaiting() {
    auto task = db_->read([](db::Db& d) { return countWaiting(d); });
    co_return co_await std::move(task);
}

QCoro::Task<qint64> SyncOutboxRepository::countNeedsAttention() {
    auto task = db_->read([](db::Db& d) { return countNeedsAttention(d); });
    co_return co_await std::move(task);
}

Subscription SyncOutboxRepository::watchUnsentCount(std::function<void(const qint64&)> onValue,
                                                    std::function<void(std::exception_ptr)> onError) {
    // Claiming a row leaves the figure as it is, since both statuses count; it falls when the row
    // is acknowledged or rejected.
    return db_->watch<qint64>({kOutbox}, [](db::Db& d) { return countWaiting(d); }, std::move(onValue),
                              std::move(onError));
}

// --- the sender's moves ---

db::OutboxEvent SyncOutboxRepository::require(db::Db& d, const QString& eventId) const {
    // A missing row becomes an error here, because an update by id would otherwise match no row
    // and pass unnoticed.
    auto row = d.selectOne(db_->syncOutboxQueue(), QStringLiteral("WHERE event_id = ?"), {eventId});
    if (!row) throw RecordStateError(QStringLiteral("Event not found"));
    return std::move(*row);
}

void SyncOutboxRepository::write(db::Tx& tx, const QString& eventId, const db::SyncOutboxQueueCompanion& change) const {
    // Checks no status itself: callers look at the row first, in the same transaction, so the
    // status cannot change between the check and the update.
    tx.update(db_->syncOutboxQueue(), change, QStringLiteral("event_id = ?"), {eventId});
}

std::optional<db::OutboxEvent> SyncOutboxRepository::claimHead(db::Tx& tx) const {
    const qint64 now = clock_();
    // The index on (status, device_seq) gives the head without reading the rest.
    auto head = tx.select(db_->syncOutboxQueue(),
                          QStringLiteral("WHERE status IN ('PENDING', 'IN_FLIGHT') ORDER BY device_seq LIMIT 1"));
    if (head.empty()) return std::nullopt;
    db::OutboxEvent row = std::move(head.front());
    // The oldest waiting event is already being sent. Returning nothing, rather than trying the
    // next row, keeps the sending order and at most one event in flight.
    if (row.status != kPending) return std::nullopt;
    // A retry time further ahead than any wait the worker sets was taken from a clock that
    // has since gone back: the wait counts again from now, never longer.
    const qint64 longest = now + longestRetryWaitMs(row.attemptCount, row.lastError.value_or(QString()));
    // With now at 10000 and a longest wait of 5000, a stored time of 90000 is cut to 15000. The
    // event is not claimed in this call; a later one takes it when that time has come.
    if (row.nextAttemptAtMs > longest) {
        db::SyncOutboxQueueCompanion capped;
        capped.nextAttemptAtMs = longest;
        write(tx, row.eventId, capped);
        return std::nullopt;
    }
    // A time equal to now counts as due. A head that is not yet due ends the search, and later
    // events wait with it.
    if (row.nextAttemptAtMs > now) return std::nullopt;
    db::SyncOutboxQueueCompanion change;
    change.status = kInFlight;
    write(tx, row.eventId, change);
    // The copy was read before the update, so its status is set by hand to match the stored row.
    row.status = kInFlight;
    return row;
}

QCoro::Task<std::vector<db::OutboxEvent>> SyncOutboxRepository::claimBatch() {
    auto body = [this](db::Tx& tx) {
        std::vector<db::OutboxEvent> out;
        // The list holds one event or none; none can mean an empty queue, a head in flight or a
        // head that is not yet due.
        if (auto row = claimHead(tx)) out.push_back(std::move(*row));
        return out;
    };
    auto task = db_->transaction(std::move(body));
    co_return co_await std::move(task);
}

QCoro::Task<void> SyncOutboxRepository::release(QString eventId) {
    auto body = [this, eventId](db::Tx& tx) {
        db::SyncOutboxQueueCompanion change;
        change.status = kPending;
        // The status condition leaves a row alone that was settled in the meantime, and an unknown
        // id changes nothing and raises no error. Attempt count and retry time stay, so the event,
        // which was due when claimed, can normally be claimed again at once.
        tx.update(db_->syncOutboxQueue(), change, QStringLiteral("event_id = ? AND status = 'IN_FLIGHT'"), {eventId});
    };
    auto task = db_->transaction(std::move(body));
    co_await std::move(task);
}

// Frees the queue from rows left in flight, which would block claimHead for good. It must not run
// while a send is under way, since that event could then be claimed and sent a second time.
QCoro::Task<void> SyncOutboxRepository::releaseInFlight() {
    auto body = [this](db::Tx& tx) {
        db::SyncOutboxQueueCompanion change;
        change.status = kPending;
        tx.update(db_->syncOutboxQueue(), change, QStringLiteral("status = 'IN_FLIGHT'"));
    };
    auto task = db_->transaction(std::move(body));
    co_await std::move(task);
}

void SyncOutboxRepository::markRetry(db::Tx& tx, const QString& eventId, const QString& reason,
                                     qint64 nextAttemptAtMs) const {
    tx.transaction([&](db::Tx& t) {
        const auto row = require(t, eventId);
        // Only a claimed event can have failed an attempt; this also keeps a late failure from
        // reopening an acknowledged or rejected event.
        if (row.status != kInFlight) throw RecordStateError(QStringLiteral("Only an in-flight event can be retried"));
        db::SyncOutboxQueueCompanion change;
        change.status = kPending;
        // The new count and the reason are both read again by claimHead, which derives from them
        // the longest wait it accepts.
        change.attemptCount = row.attemptCount + 1;
        change.nextAttemptAtMs = nextAttemptAtMs;
        change.lastError = reason;
        write(t, eventId, change);
    });
}

void SyncOutboxRepository::markAcked(db::Tx& tx, const QString& eventId) const {
    tx.transaction([&](db::Tx& t) {
        const auto row = require(t, eventId);
        // A repeated acknowledgement changes nothing, so the first acknowledgement time and a
        // partial note in last_error survive it. A pending row is accepted as well as one in
        // flight.
        if (row.status == kAcked) return;
        if (row.status == kRejected) throw RecordStateError(QStringLiteral("A rejected event cannot be acknowledged"));
        db::SyncOutboxQueueCompanion change;
        change.status = kAcked;
        // An explicit null clears the reason of an earlier failed attempt; a field left unset
        // would keep the old text.
        change.lastError = db::Value<QString>::null();
        // The purge selects by this time and by the "CLOUD" mark below, so both are written
        // together with the status.
        change.ackedAtMs = clock_();
        change.ackVia = QStringLiteral("CLOUD");
        write(t, eventId, change);
    });
}

// Has to come after markAcked: the update reaches only acknowledged rows, and markAcked clears
// last_error when it settles the row. For a row in another status nothing is written and no error
// is raised.
void SyncOutboxRepository::markPartial(db::Tx& tx, const QString& eventId, qint64 unfilledMilli) const {
    if (unfilledMilli < 1) throwArgument("unfilledMilli", "must be positive");
    db::SyncOutboxQueueCompanion change;
    // The attention and purge queries recognise this note by its "PARTIAL:" prefix, so the marker
    // text and those queries depend on each other.
    change.lastError = partialMarker(unfilledMilli);
    tx.update(db_->syncOutboxQueue(), change, QStringLiteral("event_id = ? AND status = 'ACKED'"), {eventId});
}

void SyncOutboxRepository::markRejected(db::Tx& tx, const QString& eventId, const QString& reason) const {
    tx.transaction([&](db::Tx& t) {
        const auto row = require(t, eventId);
        // A row that is already rejected passes this check and takes the newer reason.
        if (row.status == kAcked) throw RecordStateError(QStringLiteral("An acknowledged event cannot be rejected"));
        db::SyncOutboxQueueCompanion change;
        change.status = kRejected;
        change.lastError = reason;
        write(t, eventId, change);
    });
}

qint64 SyncOutboxRepository::rejectPendingForProduct(db::Tx& tx, const QString& shopProductId) const {
    return tx.transaction([&](db::Tx& t) -> qint64 {
        std::vector<QString> ids;
        // The product id sits inside the payload text, so the pending rows are read and parsed one
        // by one. A row in flight is left out, as its outcome is still to come from the sender.
        for (const auto& row : t.select(db_->syncOutboxQueue(), QStringLiteral("WHERE status = 'PENDING'"))) {
            // The creation event names the product too, but it is not an event that builds on the
            // product, so it keeps its status.
            if (fromWire<OutboxEventType>(row.eventType) == OutboxEventType::productCreate) continue;
            if (payloadMentions(row, shopProductId)) ids.push_back(row.eventId);
        }
        if (ids.empty()) return 0;
        db::SyncOutboxQueueCompanion change;
        change.status = kRejected;
        change.lastError = QStringLiteral("PRODUCT_REFUSED");
        forEachChunk(ids, [&](const QString& list, db::SqlArgs args) {
            t.update(db_->syncOutboxQueue(), change, QStringLiteral("event_id IN (") + list + QLatin1Char(')'), args);
        });
        // The number of events found, however many statements the update took: 700 ids need two
        // statements and still give 700.
        return static_cast<qint64>(ids.size());
    });
}

QCoro::Task<void> SyncOutboxRepository::markRetry(QString eventId, QString reason, qint64 nextAttemptAtMs) {
    auto body = [this, eventId, reason, nextAttemptAtMs](db::Tx& tx) { markRetry(tx, eventId, reason, nextAttemptAtMs); };
    auto task = db_->transaction(std::move(body));
    co_await std::move(task);
}

QCoro::Task<void> SyncOutboxRepository::markAcked(QString eventId) {
    auto body = [this, eventId](db::Tx& tx) { markAcked(tx, eventId); };
    auto task = db_->transaction(std::move(body));
    co_await std::move(task);
}

QCoro::Task<void> SyncOutboxRepository::markPartial(QString eventId, qint64 unfilledMilli) {
    // The argument is checked before any statement is queued.
    if (unfilledMilli < 1) throwArgument("unfilledMilli", "must be positive");
    auto body = [this, eventId, unfilledMilli](db::Tx& tx) { markPartial(tx, eventId, unfilledMilli); };
    auto task = db_->transaction(std::move(body));
    co_await std::move(task);
}

QCoro::Task<void> SyncOutboxRepository::markRejected(QString eventId, QString reason) {
    auto body = [this, eventId, reason](db::Tx& tx) { markRejected(tx, eventId, reason); };
    auto task = db_->transaction(std::move(body));
    co_await std::move(task);
}

QCoro::Task<qint64> SyncOutboxRepository::rejectPendingForProduct(QString shopProductId) {
    auto body = [this, shopProductId](db::Tx& tx) { return rejectPendingForProduct(tx, shopProductId); };
    auto task = db_->transaction(std::move(body));
    co_return co_await std::move(task);
}

QCoro::Task<std::optional<db::OutboxEvent>> SyncOutboxRepository::event(QString eventId) {
    auto body = [this, eventId](db::Db& d) {
        // An unknown id gives an empty optional here, unlike `require`, which throws.
        return d.selectOne(db_->syncOutboxQueue(), QStringLiteral("WHERE event_id = ?"), {eventId});
    };
    auto task = db_->read(std::move(body));
    co_return co_await std::move(task);
}

// --- products named by unsent events ---

bool SyncOutboxRepository::payloadMentions(const db::OutboxEvent& row, const QString& shopProductId) {
    const auto parsed = parsePayload(row.payloadJson);
    if (!parsed || !parsed->is_object()) return false;
    const std::string id = shopProductId.toStdString();
    // The top-level id is tried first; only without a match there are the items searched.
    // {"items":[{"shopProductId":"p1"}]} names p1 through its item. The comparison is exact,
    // including upper and lower case.
    if (textEquals(*parsed, "shopProductId", id)) return true;
    const auto items = parsed->find("items");
    if (items == parsed->end() || !items->is_array()) return false;
    return std::any_of(items->begin(), items->end(),
                       [&](const auto& item) { return item.is_object() && textEquals(item, "shopProductId", id); });
}

bool SyncOutboxRepository::hasUnsentEventsFor(db::Db& d, const QString& shopProductId) {
    // Uses the condition of countUnsent, and the two must change together. Being static, it has no
    // database member to take the table from and builds its own description of it.
    const auto rows = d.select(db::SyncOutboxQueueTable(),
                               QStringLiteral("WHERE status IN ('PENDING', 'IN_FLIGHT') OR "
                                              "(status = 'ACKED' AND ack_via = 'LAN_HUB')"));
    return std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return payloadMentions(row, shopProductId); });
}

QCoro::Task<bool> SyncOutboxRepository::hasUnsentEventsFor(QString shopProductId) {
    auto task = db_->read([shopProductId](db::Db& d) { return hasUnsentEventsFor(d, shopProductId); });
    co_return co_await std::move(task);
}

// --- review ---

QCoro::Task<std::vector<db::OutboxEvent>> SyncOutboxRepository::needsAttention() {
    auto task = db_->read([this](db::Db& d) {
        // The condition keeps its OR inside brackets, so text can be added before or after it
        // without changing its meaning.
        return d.select(db_->syncOutboxQueue(), QStringLiteral("WHERE ") + kAttentionWhere + QStringLiteral(" ORDER BY device_seq"));
    });
    co_return co_await std::move(task);
}

Subscription SyncOutboxRepository::watchNeedsAttention(std::function<void(const std::vector<db::OutboxEvent>&)> onValue,
                                                       std::function<void(std::exception_ptr)> onError) {
    // The query runs again after later writes, so it captures a pointer to the table rather than
    // the repository. That table must live as long as the subscription.
    const auto* table = &db_->syncOutboxQueue();
    return db_->watch<std::vector<db::OutboxEvent>>(
        {kOutbox},
        [table](db::Db& d) {
            return d.select(*table, QStringLiteral("WHERE ") + kAttentionWhere + QStringLiteral(" ORDER BY device_seq"));
        },
        std::move(onValue), std::move(onError));
}

QCoro::Task<void> SyncOutboxRepository::markReviewed(std::vector<QString> eventIds) {
    auto body = [this, eventIds](db::Tx& tx) {
        // Read once, so that all rows of one call carry the same review time, even across several
        // chunks.
        const qint64 now = clock_();
        forEachChunk(eventIds, [&](const QString& list, db::SqlArgs args) {
            db::SyncOutboxQueueCompanion change;
            change.reviewedAtMs = now;
            // The added condition skips rows reviewed earlier, which keep their first review time,
            // and listed rows that never needed attention.
            tx.update(db_->syncOutboxQueue(), change,
                      QStringLiteral("event_id IN (") + list + QStringLiteral(") AND ") + kAttentionWhere, args);
        });
    };
    auto task = db_->transaction(std::move(body));
    co_await std::move(task);
}

// --- purge ---

QCoro::Task<qint64> SyncOutboxRepository::purgeAckedKnownToServer(qint64 cutoffMs) {
    auto body = [this, cutoffMs](db::Tx& tx) -> qint64 {
        // Rows acknowledged through the hub are not candidates, and neither is a row acknowledged
        // exactly at the cutoff.
        const auto candidates = tx.select(
            db_->syncOutboxQueue(),
            QStringLiteral("WHERE status = 'ACKED' AND ack_via = 'CLOUD' AND acked_at_ms < ? AND ") + kNotAWaitingNote,
            {cutoffMs});
        std::vector<QString> billIds;
        std::vector<std::pair<QString, std::optional<QString>>> sales;  // event id, bill id
        std::vector<QString> doomed;
        for (const auto& row : candidates) {
            // For other kinds of event the cloud acknowledgement is enough; a sale must also pass
            // the bill check below.
            if (fromWire<OutboxEventType>(row.eventType) != OutboxEventType::saleDelta) {
                doomed.push_back(row.eventId);
                continue;
            }
            // Stays empty when the payload cannot be read or has no text under "billId". Such a
            // sale can never be matched to a server bill, so it is kept.
            std::optional<QString> billId;
            const auto parsed = parsePayload(row.payloadJson);
            if (parsed && parsed->is_object()) {
                const auto it = parsed->find("billId");
                if (it != parsed->end() && it->is_string()) billId = QString::fromStdString(it->get<std::string>());
            }
            if (billId) billIds.push_back(*billId);
            sales.emplace_back(row.eventId, billId);
        }
        // The bills are looked up in chunks rather than with one query per sale; the set then
        // answers for each sale, also when several share a bill.
        std::set<QString> known;
        forEachChunk(billIds, [&](const QString& list, db::SqlArgs args) {
            for (const auto& r : tx.rawSelect(
                     QStringLiteral("SELECT bill_id FROM server_bills WHERE bill_id IN (") + list + QLatin1Char(')'), args)) {
                known.insert(r.text(QStringLiteral("bill_id")));
            }
        });
        for (const auto& [eventId, billId] : sales) {
            // With sales for bills b1 and b2 and only b1 among the server's bills, the b1 event is
            // deleted and the b2 event waits for a later purge.
            if (billId && known.count(*billId)) doomed.push_back(eventId);
        }
        // Runs in the transaction that chose the rows, so none of them can change between the
        // choice and the delete.
        forEachChunk(doomed, [&](const QString& list, db::SqlArgs args) {
            tx.deleteWhere(db_->syncOutboxQueue(), QStringLiteral("event_id IN (") + list + QLatin1Char(')'), args);
        });
        return static_cast<qint64>(doomed.size());
    };
    auto task = db_->transaction(std::move(body));
    co_return co_await std::move(task);
}

}  // namespace tavelko
