/*
 * Declares the hub's cart and stock notice tables as row, companion and table class, plus the SQL
 * for three indexes on the cart table. The index statements are separate strings and not part of
 * the table definition, so creating the table does not create them. They have to run after the
 * table exists, and only once, because they lack IF NOT EXISTS. Two of them also enforce
 * uniqueness, so a database without them would accept duplicate bill numbers and tokens.
 */
#pragma once

#include "data/db/table.h"

#include <QString>

#include <optional>

namespace tavelko::db {

// A cart that a helper handed in to this shop hub.
struct HubCartRow {
    QString billId;
    QString billNumber;
    QString fromDeviceId;
    QString fromCounterCode;
    qint64 token = 0;
    // Scopes the token: the pair of day key and token is unique, not the token alone.
    QString dayKey;
    qint64 createdAtMs = 0;
    qint64 updatedAtMs = 0;
    qint64 grossPaise = 0;
    QString linesJson;
    QString state;
    // These four members are empty when their columns are NULL, as on a cart inserted without a
    // claim or closing time.
    std::optional<QString> claimedByDeviceId;
    std::optional<QString> claimedByCounterCode;
    std::optional<qint64> leaseUntilMs;
    std::optional<qint64> closedAtMs;

    bool operator==(const HubCartRow&) const = default;
    QString toString() const;
};

// Changing billNumber, dayKey or token through this companion can fail on a unique index even when
// billId matches an existing cart.
struct HubCartsCompanion {
    Value<QString> billId;
    Value<QString> billNumber;
    Value<QString> fromDeviceId;
    Value<QString> fromCounterCode;
    Value<qint64> token;
    Value<QString> dayKey;
    Value<qint64> createdAtMs;
    Value<qint64> updatedAtMs;
    Value<qint64> grossPaise;
    Value<QString> linesJson;
    Value<QString> state;
    Value<QString> claimedByDeviceId;
    Value<QString> claimedByCounterCode;
    Value<qint64> leaseUntilMs;
    Value<qint64> closedAtMs;
    Value<qint64> rowid;

    static HubCartsCompanion insert(QString billId, QString billNumber, QString fromDeviceId, QString fromCounterCode,
                                    qint64 token, QString dayKey, qint64 createdAtMs, qint64 updatedAtMs,
                                    qint64 grossPaise, QString linesJson, QString state);
    bool operator==(const HubCartsCompanion&) const = default;
    QString toString() const;
};

class HubCartsTable : public Table<HubCartsTable, HubCartRow, HubCartsCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    // The pairs run in the column order of definition(). The two claimedBy members share a type,
    // as do the time members, so the compiler would not notice a crossed pair.
    static const auto& fields() {
        using R = HubCartRow;
        using C = HubCartsCompanion;
        static const auto f =
            std::make_tuple(field(&R::billId, &C::billId), field(&R::billNumber, &C::billNumber),
                            field(&R::fromDeviceId, &C::fromDeviceId), field(&R::fromCounterCode, &C::fromCounterCode),
                            field(&R::token, &C::token), field(&R::dayKey, &C::dayKey),
                            field(&R::createdAtMs, &C::createdAtMs), field(&R::updatedAtMs, &C::updatedAtMs),
                            field(&R::grossPaise, &C::grossPaise), field(&R::linesJson, &C::linesJson),
                            field(&R::state, &C::state), field(&R::claimedByDeviceId, &C::claimedByDeviceId),
                            field(&R::claimedByCounterCode, &C::claimedByCounterCode),
                            field(&R::leaseUntilMs, &C::leaseUntilMs), field(&R::closedAtMs, &C::closedAtMs));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("HubCartRow"); }
    static QString companionTypeName() { return QStringLiteral("HubCartsCompanion"); }
};

// The primary key covers only bill_id, so this index is what stops two carts with different ids
// from having the same bill number.
inline const QString kIdxHubCartsNumber =
    QStringLiteral("CREATE UNIQUE INDEX idx_hub_carts_number ON hub_carts (bill_number)");

// Token 7 can exist once under each day key, so numbering may restart with a new key. A second
// token 7 under the same key fails, even if the first cart is COLLECTED or CANCELLED, because the
// index covers rows in every state.
inline const QString kIdxHubCartsDayToken =
    QStringLiteral("CREATE UNIQUE INDEX idx_hub_carts_day_token ON hub_carts (day_key, token)");

// Not unique, since many carts share a state; it spares a full table scan when carts are looked up
// by state.
inline const QString kIdxHubCartsState = QStringLiteral("CREATE INDEX idx_hub_carts_state ON hub_carts (state)");

// A stock notice that a counter posted to this shop hub, numbered for the other counters.
struct HubStockNoticeRow {
    // Grows with each new notice, so a reader that remembers the highest number it has seen can
    // ask for larger ones. Gaps are possible.
    qint64 seq = 0;
    QString eventId;
    QString fromDeviceId;
    QString fromCounterCode;
    qint64 createdAtMs = 0;
    QString itemsJson;

    bool operator==(const HubStockNoticeRow&) const = default;
    QString toString() const;
};

// Has no rowid member: an INTEGER PRIMARY KEY column in SQLite is the rowid, so seq already fills
// that role.
struct HubStockNoticesCompanion {
    Value<qint64> seq;
    Value<QString> eventId;
    Value<QString> fromDeviceId;
    Value<QString> fromCounterCode;
    Value<qint64> createdAtMs;
    Value<QString> itemsJson;

    static HubStockNoticesCompanion insert(QString eventId, QString fromDeviceId, QString fromCounterCode,
                                           qint64 createdAtMs, QString itemsJson);
    bool operator==(const HubStockNoticesCompanion&) const = default;
    QString toString() const;
};

class HubStockNoticesTable : public Table<HubStockNoticesTable, HubStockNoticeRow, HubStockNoticesCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    // Includes seq although insert() leaves it unset, so the number the database chose has a place
    // in the row.
    static const auto& fields() {
        using R = HubStockNoticeRow;
        using C = HubStockNoticesCompanion;
        static const auto f =
            std::make_tuple(field(&R::seq, &C::seq), field(&R::eventId, &C::eventId),
                            field(&R::fromDeviceId, &C::fromDeviceId), field(&R::fromCounterCode, &C::fromCounterCode),
                            field(&R::createdAtMs, &C::createdAtMs), field(&R::itemsJson, &C::itemsJson));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("HubStockNoticeRow"); }
    static QString companionTypeName() { return QStringLiteral("HubStockNoticesCompanion"); }
};

}  // namespace tavelko::db
