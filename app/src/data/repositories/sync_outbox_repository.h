#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "data/db/app_database.h"
#include "domain/outbox_event_type.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tavelko {

// The outbox: events the server must learn, each written in the transaction of the change
// it reports, in this device's sending order ("next_device_seq").
class SyncOutboxRepository {
public:
    SyncOutboxRepository(db::AppDatabase* database, NowMillis clock);

    // Checks the arguments, takes the next device sequence and inserts a "PENDING" row,
    // joining the caller's transaction. Argument errors write nothing.
    db::OutboxEvent enqueue(db::Tx& tx, const QString& eventId, const QString& eventType,
                            const QString& payloadJson) const;
    db::OutboxEvent enqueue(db::Tx& tx, const QString& eventId, OutboxEventType eventType,
                            const QString& payloadJson) const;
    QCoro::Task<db::OutboxEvent> enqueue(QString eventId, QString eventType, QString payloadJson);

    // "PENDING" or "IN_FLIGHT", or "ACKED" through the shop hub only.
    QCoro::Task<qint64> countUnsent();
    // "PENDING" or "IN_FLIGHT".
    QCoro::Task<qint64> countWaiting();
    // The countWaiting figure now and after every write to the outbox.
    Subscription watchUnsentCount(std::function<void(const qint64&)> onValue,
                                  std::function<void(std::exception_ptr)> onError = {});
    // Refused or partly applied events that the owner has not reviewed.
    QCoro::Task<qint64> countNeedsAttention();

    static qint64 countUnsent(db::Db& d);
    static qint64 countWaiting(db::Db& d);
    static qint64 countNeedsAttention(db::Db& d);

    // --- the sender's moves. A head that waits for its retry time or is in flight blocks
    // every later event; acknowledged and rejected rows block nothing.
    // Claims the head of the queue when it is due: at most one event, now "IN_FLIGHT".
    QCoro::Task<std::vector<db::OutboxEvent>> claimBatch();
    // The same claim inside a caller's transaction, so the change that settles one event
    // can take the next one with it: still at most one in flight, as a commit sees it.
    std::optional<db::OutboxEvent> claimHead(db::Tx& tx) const;
    // The in-flight row back to "PENDING", nothing else changed.
    QCoro::Task<void> release(QString eventId);
    // Every in-flight row back to "PENDING".
    QCoro::Task<void> releaseInFlight();
    // A failed attempt: back to "PENDING" with one more attempt, due at `nextAttemptAtMs`.
    QCoro::Task<void> markRetry(QString eventId, QString reason, qint64 nextAttemptAtMs);
    QCoro::Task<void> markAcked(QString eventId);
    QCoro::Task<void> markPartial(QString eventId, qint64 unfilledMilli);
    QCoro::Task<void> markRejected(QString eventId, QString reason);
    // Rejects with "PRODUCT_REFUSED" the pending events, other than a product creation,
    // that name the product; answers how many.
    QCoro::Task<qint64> rejectPendingForProduct(QString shopProductId);
    QCoro::Task<std::optional<db::OutboxEvent>> event(QString eventId);

    // The same moves inside a caller's transaction. The state errors ("Event not found", …)
    // are RecordStateError; they undo the caller's transaction.
    void markRetry(db::Tx& tx, const QString& eventId, const QString& reason, qint64 nextAttemptAtMs) const;
    void markAcked(db::Tx& tx, const QString& eventId) const;
    void markPartial(db::Tx& tx, const QString& eventId, qint64 unfilledMilli) const;
    void markRejected(db::Tx& tx, const QString& eventId, const QString& reason) const;
    qint64 rejectPendingForProduct(db::Tx& tx, const QString& shopProductId) const;

    // Whether an unsent row (as countUnsent counts them) names the product.
    QCoro::Task<bool> hasUnsentEventsFor(QString shopProductId);
    static bool hasUnsentEventsFor(db::Db& d, const QString& shopProductId);

    // Refused or partly applied events not yet reviewed, by device sequence.
    QCoro::Task<std::vector<db::OutboxEvent>> needsAttention();
    Subscription watchNeedsAttention(std::function<void(const std::vector<db::OutboxEvent>&)> onValue,
                                     std::function<void(std::exception_ptr)> onError = {});
    // Stamps now as the review time of those listed that still need attention.
    QCoro::Task<void> markReviewed(std::vector<QString> eventIds);

    // Deletes acknowledged rows older than `cutoffMs` that the server surely has: a sale
    // only once its bill is among the server's bills, never an unreviewed partial note.
    QCoro::Task<qint64> purgeAckedKnownToServer(qint64 cutoffMs);

    // Whether the payload names the product, at its top or in an element of "items". An
    // unreadable payload names nothing.
    static bool payloadMentions(const db::OutboxEvent& row, const QString& shopProductId);

    // Ids per statement, so that no statement carries more than this many bound values.
    static constexpr int kChunk = 500;

private:
    static qint64 allocateSeq(db::Tx& tx);
    db::OutboxEvent require(db::Db& d, const QString& eventId) const;
    void write(db::Tx& tx, const QString& eventId, const db::SyncOutboxQueueCompanion& change) const;

    db::AppDatabase* db_;
    NowMillis clock_;
};

}  // namespace tavelko
