/*
 * Holds the two sides of a cart handover as typed rows: carts sent from this device and carts
 * waiting at this one. Each side has a row struct, a companion for writes and a table class whose
 * fields() pairs the members of both in column order. The two tables have no foreign key between
 * them, and a bill id is what identifies a cart in either. Optional members in the rows match the
 * nullable columns, so a missing token or claim is an empty optional and not a zero.
 */
#pragma once

#include "data/db/table.h"

#include <QString>

#include <optional>

namespace tavelko::db {

// A cart that this helper device handed over to a counter, and what became of it.
struct HandoverCartRow {
    QString billId;
    QString billNumber;
    qint64 itemCount = 0;
    qint64 grossPaise = 0;
    qint64 createdAtMs = 0;
    // Independent of lanToken: the schema lets a cart have one number, both or neither.
    std::optional<qint64> token;
    std::optional<qint64> lanToken;
    // Required, but not limited to a fixed list by the table.
    QString state;

    bool operator==(const HandoverCartRow&) const = default;
    QString toString() const;
};

// Value members do not show which columns are nullable; here those are token and lanToken, which
// the row struct declares as optional.
struct HandoverCartsCompanion {
    Value<QString> billId;
    Value<QString> billNumber;
    Value<qint64> itemCount;
    Value<qint64> grossPaise;
    Value<qint64> createdAtMs;
    Value<qint64> token;
    Value<qint64> lanToken;
    Value<QString> state;
    // Set apart from the declared columns: the table's key is the text bill_id, so SQLite keeps a
    // separate integer row number.
    Value<qint64> rowid;

    static HandoverCartsCompanion insert(QString billId, QString billNumber, qint64 itemCount, qint64 grossPaise,
                                         qint64 createdAtMs, QString state);
    bool operator==(const HandoverCartsCompanion&) const = default;
    QString toString() const;
};

class HandoverCartsTable : public Table<HandoverCartsTable, HandoverCartRow, HandoverCartsCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    // Keep this in step with definition(). The token and lanToken pairs have identical types, so
    // swapping their companion members would compile and store each number in the other's column.
    static const auto& fields() {
        using R = HandoverCartRow;
        using C = HandoverCartsCompanion;
        static const auto f = std::make_tuple(
            field(&R::billId, &C::billId), field(&R::billNumber, &C::billNumber), field(&R::itemCount, &C::itemCount),
            field(&R::grossPaise, &C::grossPaise), field(&R::createdAtMs, &C::createdAtMs), field(&R::token, &C::token),
            field(&R::lanToken, &C::lanToken), field(&R::state, &C::state));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("HandoverCartRow"); }
    static QString companionTypeName() { return QStringLiteral("HandoverCartsCompanion"); }
};

// A handed-over cart that waits at this counter, as the server or the shop hub listed it.
struct IncomingHandoverRow {
    QString shopId;
    QString billId;
    QString billNumber;
    // Always present here, unlike in HandoverCartRow, where a cart may still be without one.
    qint64 token = 0;
    QString fromCounterCode;
    qint64 createdAtMs = 0;
    qint64 grossPaise = 0;
    QString linesJson;
    // Empty while the column is NULL, which is how a new row starts unless the caller sets it.
    std::optional<qint64> seenAtMs;
    qint64 fetchedAtMs = 0;
    QString source;
    // A row built in memory starts with both flags false, while the table's own default for
    // in_cloud is 1. A hand-made row is therefore not equal to one inserted with defaults and read
    // back.
    bool inCloud = false;
    bool inLan = false;
    std::optional<QString> claimedBy;

    bool operator==(const IncomingHandoverRow&) const = default;
    QString toString() const;
};

// The source, inCloud and inLan members belong together: setting only inLan leaves source at
// 'CLOUD' and in_cloud at 1 on a fresh insert.
struct IncomingHandoversCompanion {
    Value<QString> shopId;
    Value<QString> billId;
    Value<QString> billNumber;
    Value<qint64> token;
    Value<QString> fromCounterCode;
    Value<qint64> createdAtMs;
    Value<qint64> grossPaise;
    Value<QString> linesJson;
    Value<qint64> seenAtMs;
    Value<qint64> fetchedAtMs;
    Value<QString> source;
    Value<bool> inCloud;
    Value<bool> inLan;
    Value<QString> claimedBy;
    Value<qint64> rowid;

    static IncomingHandoversCompanion insert(QString shopId, QString billId, QString billNumber, qint64 token,
                                             QString fromCounterCode, qint64 createdAtMs, qint64 grossPaise,
                                             QString linesJson, qint64 fetchedAtMs);
    bool operator==(const IncomingHandoversCompanion&) const = default;
    QString toString() const;
};

class IncomingHandoversTable : public Table<IncomingHandoversTable, IncomingHandoverRow, IncomingHandoversCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    // Covers the fourteen declared columns in the order of definition() and leaves out rowid. The
    // flags are bool on both sides, matching the boolCol columns.
    static const auto& fields() {
        using R = IncomingHandoverRow;
        using C = IncomingHandoversCompanion;
        static const auto f = std::make_tuple(
            field(&R::shopId, &C::shopId), field(&R::billId, &C::billId), field(&R::billNumber, &C::billNumber),
            field(&R::token, &C::token), field(&R::fromCounterCode, &C::fromCounterCode),
            field(&R::createdAtMs, &C::createdAtMs), field(&R::grossPaise, &C::grossPaise),
            field(&R::linesJson, &C::linesJson), field(&R::seenAtMs, &C::seenAtMs),
            field(&R::fetchedAtMs, &C::fetchedAtMs), field(&R::source, &C::source), field(&R::inCloud, &C::inCloud),
            field(&R::inLan, &C::inLan), field(&R::claimedBy, &C::claimedBy));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("IncomingHandoverRow"); }
    static QString companionTypeName() { return QStringLiteral("IncomingHandoversCompanion"); }
};

}  // namespace tavelko::db
