/*
 * Builds the SQL schemas of the outbox queue and the key/value table, along with their insert
 * companions and text forms. A definition() call creates its TableDef the first time and returns
 * that same object afterwards. The insert() factories take the columns that have neither a default
 * nor NULL to fall back on, and leave the other companion members default-constructed.
 */
#include "data/db/tables/outbox_tables.h"

namespace tavelko::db {

const TableDef& SyncOutboxQueueTable::definition() {
    // The reference points to a heap object that is not deleted, so it stays valid even for code
    // that runs during static destruction. Defaults are written as SQL text, which is why
    // 'PENDING' carries its own quotes and 0 does not.
    static const TableDef& def = *new TableDef{
        QStringLiteral("sync_outbox_queue"),
        {
            textCol("event_id", "eventId"),
            textCol("event_type", "eventType"),
            textCol("payload_json", "payloadJson"),
            withExtra(intCol("device_seq", "deviceSeq"), "UNIQUE"),
            intCol("created_at_ms", "createdAtMs"),
            withCheck(withDefault(textCol("status", "status"), "'PENDING'"),
                      inList("status", {"PENDING", "IN_FLIGHT", "ACKED", "REJECTED"})),
            withDefault(intCol("attempt_count", "attemptCount"), "0"),
            withDefault(intCol("next_attempt_at_ms", "nextAttemptAtMs"), "0"),
            nullable(textCol("last_error", "lastError")),
            nullable(intCol("acked_at_ms", "ackedAtMs")),
            withCheck(nullable(textCol("ack_via", "ackVia")), inList("ack_via", {"CLOUD", "LAN_HUB"})),
            nullable(intCol("reviewed_at_ms", "reviewedAtMs")),
        },
        {QStringLiteral("event_id")},
        {},
        {},
    };
    return def;
}

// deviceSeq must be new as well as eventId: its column is UNIQUE, so storing a reused number fails
// even under a fresh event id.
SyncOutboxQueueCompanion SyncOutboxQueueCompanion::insert(QString eventId, QString eventType, QString payloadJson,
                                                           qint64 deviceSeq, qint64 createdAtMs) {
    SyncOutboxQueueCompanion c;
    c.eventId = std::move(eventId);
    c.eventType = std::move(eventType);
    c.payloadJson = std::move(payloadJson);
    c.deviceSeq = deviceSeq;
    c.createdAtMs = createdAtMs;
    return c;
}

QString OutboxEvent::toString() const { return SyncOutboxQueueTable::rowText(*this); }
QString SyncOutboxQueueCompanion::toString() const { return SyncOutboxQueueTable::companionText(*this); }

// key is the primary key, so a second plain insert of the same key fails; changing a value takes
// an update or a replace.
const TableDef& LocalMetaTable::definition() {
    static const TableDef& def = *new TableDef{
        QStringLiteral("local_meta"),
        {textCol("key", "key"), textCol("value", "value")},
        {QStringLiteral("key")},
        {},
        {},
    };
    return def;
}

LocalMetaCompanion LocalMetaCompanion::insert(QString key, QString value) {
    LocalMetaCompanion c;
    c.key = std::move(key);
    c.value = std::move(value);
    return c;
}

QString LocalMetaData::toString() const { return LocalMetaTable::rowText(*this); }
QString LocalMetaCompanion::toString() const { return LocalMetaTable::companionText(*this); }

}  // namespace tavelko::db
