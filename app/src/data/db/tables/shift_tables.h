#pragma once

#include "data/db/table.h"

#include <QString>

#include <optional>

namespace tavelko::db {

// A recent bill of the shop as the server knows it.
struct ServerBillRow {
    QString shopId;
    QString billId;
    QString billNumber;
    qint64 createdAtMs = 0;
    QString status;
    std::optional<QString> paymentMethod;
    std::optional<QString> paymentParts;
    QString counterCode;
    qint64 itemCount = 0;
    qint64 grossPaise = 0;
    qint64 discountPaise = 0;
    qint64 netPaise = 0;
    qint64 fetchedAtMs = 0;

    bool operator==(const ServerBillRow&) const = default;
    QString toString() const;
};

struct ServerBillsCompanion {
    Value<QString> shopId;
    Value<QString> billId;
    Value<QString> billNumber;
    Value<qint64> createdAtMs;
    Value<QString> status;
    Value<QString> paymentMethod;
    Value<QString> paymentParts;
    Value<QString> counterCode;
    Value<qint64> itemCount;
    Value<qint64> grossPaise;
    Value<qint64> discountPaise;
    Value<qint64> netPaise;
    Value<qint64> fetchedAtMs;
    Value<qint64> rowid;

    static ServerBillsCompanion insert(QString shopId, QString billId, QString billNumber, qint64 createdAtMs,
                                       QString status, QString counterCode, qint64 itemCount, qint64 grossPaise,
                                       qint64 discountPaise, qint64 netPaise, qint64 fetchedAtMs);
    bool operator==(const ServerBillsCompanion&) const = default;
    QString toString() const;
};

class ServerBillsTable : public Table<ServerBillsTable, ServerBillRow, ServerBillsCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    static const auto& fields() {
        using R = ServerBillRow;
        using C = ServerBillsCompanion;
        static const auto f = std::make_tuple(
            field(&R::shopId, &C::shopId), field(&R::billId, &C::billId), field(&R::billNumber, &C::billNumber),
            field(&R::createdAtMs, &C::createdAtMs), field(&R::status, &C::status),
            field(&R::paymentMethod, &C::paymentMethod), field(&R::paymentParts, &C::paymentParts),
            field(&R::counterCode, &C::counterCode), field(&R::itemCount, &C::itemCount),
            field(&R::grossPaise, &C::grossPaise), field(&R::discountPaise, &C::discountPaise),
            field(&R::netPaise, &C::netPaise), field(&R::fetchedAtMs, &C::fetchedAtMs));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("ServerBillRow"); }
    static QString companionTypeName() { return QStringLiteral("ServerBillsCompanion"); }
};

// A shift run at this device's counter, from opening to closing.
struct CounterShiftRow {
    QString id;
    qint64 openedAtMs = 0;
    qint64 openingPaise = 0;
    std::optional<qint64> closedAtMs;
    std::optional<qint64> declaredCashPaise;
    std::optional<qint64> declaredUpiPaise;

    bool operator==(const CounterShiftRow&) const = default;
    QString toString() const;
};

struct CounterShiftsCompanion {
    Value<QString> id;
    Value<qint64> openedAtMs;
    Value<qint64> openingPaise;
    Value<qint64> closedAtMs;
    Value<qint64> declaredCashPaise;
    Value<qint64> declaredUpiPaise;
    Value<qint64> rowid;

    static CounterShiftsCompanion insert(QString id, qint64 openedAtMs, qint64 openingPaise);
    bool operator==(const CounterShiftsCompanion&) const = default;
    QString toString() const;
};

class CounterShiftsTable : public Table<CounterShiftsTable, CounterShiftRow, CounterShiftsCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    static const auto& fields() {
        using R = CounterShiftRow;
        using C = CounterShiftsCompanion;
        static const auto f = std::make_tuple(
            field(&R::id, &C::id), field(&R::openedAtMs, &C::openedAtMs), field(&R::openingPaise, &C::openingPaise),
            field(&R::closedAtMs, &C::closedAtMs), field(&R::declaredCashPaise, &C::declaredCashPaise),
            field(&R::declaredUpiPaise, &C::declaredUpiPaise));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("CounterShiftRow"); }
    static QString companionTypeName() { return QStringLiteral("CounterShiftsCompanion"); }
};

// A shift of any counter of the shop as the server reports it, with its tallies.
struct ServerShiftRow {
    QString shopId;
    QString shiftId;
    QString counterCode;
    QString deviceName;
    QString status;
    qint64 openedAtMs = 0;
    std::optional<qint64> closedAtMs;
    qint64 openingPaise = 0;
    std::optional<qint64> cashSalesPaise;
    std::optional<qint64> upiSalesPaise;
    std::optional<qint64> billCount;
    std::optional<qint64> expectedCashPaise;
    std::optional<qint64> expectedUpiPaise;
    std::optional<qint64> declaredCashPaise;
    std::optional<qint64> declaredUpiPaise;
    std::optional<qint64> cashVariancePaise;
    std::optional<qint64> upiVariancePaise;
    qint64 fetchedAtMs = 0;

    bool operator==(const ServerShiftRow&) const = default;
    QString toString() const;
};

struct ServerShiftsCompanion {
    Value<QString> shopId;
    Value<QString> shiftId;
    Value<QString> counterCode;
    Value<QString> deviceName;
    Value<QString> status;
    Value<qint64> openedAtMs;
    Value<qint64> closedAtMs;
    Value<qint64> openingPaise;
    Value<qint64> cashSalesPaise;
    Value<qint64> upiSalesPaise;
    Value<qint64> billCount;
    Value<qint64> expectedCashPaise;
    Value<qint64> expectedUpiPaise;
    Value<qint64> declaredCashPaise;
    Value<qint64> declaredUpiPaise;
    Value<qint64> cashVariancePaise;
    Value<qint64> upiVariancePaise;
    Value<qint64> fetchedAtMs;
    Value<qint64> rowid;

    static ServerShiftsCompanion insert(QString shopId, QString shiftId, QString counterCode, QString deviceName,
                                        QString status, qint64 openedAtMs, qint64 openingPaise, qint64 fetchedAtMs);
    bool operator==(const ServerShiftsCompanion&) const = default;
    QString toString() const;
};

class ServerShiftsTable : public Table<ServerShiftsTable, ServerShiftRow, ServerShiftsCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    static const auto& fields() {
        using R = ServerShiftRow;
        using C = ServerShiftsCompanion;
        static const auto f = std::make_tuple(
            field(&R::shopId, &C::shopId), field(&R::shiftId, &C::shiftId), field(&R::counterCode, &C::counterCode),
            field(&R::deviceName, &C::deviceName), field(&R::status, &C::status), field(&R::openedAtMs, &C::openedAtMs),
            field(&R::closedAtMs, &C::closedAtMs), field(&R::openingPaise, &C::openingPaise),
            field(&R::cashSalesPaise, &C::cashSalesPaise), field(&R::upiSalesPaise, &C::upiSalesPaise),
            field(&R::billCount, &C::billCount), field(&R::expectedCashPaise, &C::expectedCashPaise),
            field(&R::expectedUpiPaise, &C::expectedUpiPaise), field(&R::declaredCashPaise, &C::declaredCashPaise),
            field(&R::declaredUpiPaise, &C::declaredUpiPaise), field(&R::cashVariancePaise, &C::cashVariancePaise),
            field(&R::upiVariancePaise, &C::upiVariancePaise), field(&R::fetchedAtMs, &C::fetchedAtMs));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("ServerShiftRow"); }
    static QString companionTypeName() { return QStringLiteral("ServerShiftsCompanion"); }
};

}  // namespace tavelko::db
