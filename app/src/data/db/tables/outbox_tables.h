/*
 * Pairs a full row struct with a companion struct of per-column Value wrappers, and ties both to
 * the schema through a Table subclass. The base template receives the subclass as a parameter; the
 * subclass supplies definition() for the columns, fields() to match row members with companion
 * members, and the type names as text. A new column therefore has to be added to the definition,
 * both structs and the tuple.
 */
#pragma once

#include "data/db/table.h"

#include <QString>

#include <optional>

namespace tavelko::db {

// One change the server must learn, from queueing until it is acknowledged.
struct OutboxEvent {
    QString eventId;
    QString eventType;
    QString payloadJson;
    // Unique across the queue, and the second column of the status index, so events of one status
    // can be read in this order without a sort.
    qint64 deviceSeq = 0;
    qint64 createdAtMs = 0;
    // Empty in a default-constructed row; the PENDING default belongs to the database column,
    // which accepts just PENDING, IN_FLIGHT, ACKED or REJECTED.
    QString status;
    qint64 attemptCount = 0;
    qint64 nextAttemptAtMs = 0;
    std::optional<QString> lastError;
    std::optional<qint64> ackedAtMs;
    // CLOUD or LAN_HUB once set. NULL is accepted too, because a SQL CHECK rejects a row on false,
    // not on NULL.
    std::optional<QString> ackVia;
    std::optional<qint64> reviewedAtMs;

    bool operator==(const OutboxEvent&) const = default;
    QString toString() const;
};

struct SyncOutboxQueueCompanion {
    Value<QString> eventId;
    Value<QString> eventType;
    Value<QString> payloadJson;
    Value<qint64> deviceSeq;
    Value<qint64> createdAtMs;
    Value<QString> status;
    Value<qint64> attemptCount;
    Value<qint64> nextAttemptAtMs;
    Value<QString> lastError;
    Value<qint64> ackedAtMs;
    Value<QString> ackVia;
    Value<qint64> reviewedAtMs;
    // Has no counterpart in OutboxEvent, no pair in fields() and no column in the definition;
    // insert() leaves it untouched.
    Value<qint64> rowid;

    static SyncOutboxQueueCompanion insert(QString eventId, QString eventType, QString payloadJson, qint64 deviceSeq,
                                           qint64 createdAtMs);
    bool operator==(const SyncOutboxQueueCompanion&) const = default;
    QString toString() const;
};

class SyncOutboxQueueTable : public Table<SyncOutboxQueueTable, OutboxEvent, SyncOutboxQueueCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    // The body must stay in the header because the return type is deduced from it. The pairs
    // follow the column order of definition(), so keep the two lists in step.
    static const auto& fields() {
        using R = OutboxEvent;
        using C = SyncOutboxQueueCompanion;
        static const auto f = std::make_tuple(
            field(&R::eventId, &C::eventId), field(&R::eventType, &C::eventType),
            field(&R::payloadJson, &C::payloadJson), field(&R::deviceSeq, &C::deviceSeq),
            field(&R::createdAtMs, &C::createdAtMs), field(&R::status, &C::status),
            field(&R::attemptCount, &C::attemptCount), field(&R::nextAttemptAtMs, &C::nextAttemptAtMs),
            field(&R::lastError, &C::lastError), field(&R::ackedAtMs, &C::ackedAtMs), field(&R::ackVia, &C::ackVia),
            field(&R::reviewedAtMs, &C::reviewedAtMs));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("OutboxEvent"); }
    static QString companionTypeName() { return QStringLiteral("SyncOutboxQueueCompanion"); }
};

// Without IF NOT EXISTS, running this statement twice on one database fails. Status comes first
// because it is the column to filter on, leaving device_seq sorted within one status.
inline const QString kIdxOutboxStatusSeq =
    QStringLiteral("CREATE INDEX idx_outbox_status_seq ON sync_outbox_queue (status, device_seq)");

// A small setting, flag or counter of the device.
struct LocalMetaData {
    QString key;
    // Text whatever the setting is, so a flag or counter has to be converted by the code that
    // reads and writes it.
    QString value;

    bool operator==(const LocalMetaData&) const = default;
    QString toString() const;
};

struct LocalMetaCompanion {
    Value<QString> key;
    Value<QString> value;
    Value<qint64> rowid;

    static LocalMetaCompanion insert(QString key, QString value);
    bool operator==(const LocalMetaCompanion&) const = default;
    QString toString() const;
};

class LocalMetaTable : public Table<LocalMetaTable, LocalMetaData, LocalMetaCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    static const auto& fields() {
        static const auto f = std::make_tuple(field(&LocalMetaData::key, &LocalMetaCompanion::key),
                                              field(&LocalMetaData::value, &LocalMetaCompanion::value));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("LocalMetaData"); }
    static QString companionTypeName() { return QStringLiteral("LocalMetaCompanion"); }
};

}  // namespace tavelko::db
