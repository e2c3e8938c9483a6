#include "data/db/tables/shift_tables.h"

namespace tavelko::db {

const TableDef& ServerBillsTable::definition() {
    static const TableDef& def = *new TableDef{
        QStringLiteral("server_bills"),
        {
            textCol("shop_id", "shopId"),
            textCol("bill_id", "billId"),
            textCol("bill_number", "billNumber"),
            intCol("created_at_ms", "createdAtMs"),
            textCol("status", "status"),
            nullable(textCol("payment_method", "paymentMethod")),
            nullable(textCol("payment_parts", "paymentParts")),
            textCol("counter_code", "counterCode"),
            intCol("item_count", "itemCount"),
            intCol("gross_paise", "grossPaise"),
            intCol("discount_paise", "discountPaise"),
            intCol("net_paise", "netPaise"),
            intCol("fetched_at_ms", "fetchedAtMs"),
        },
        {QStringLiteral("bill_id")},
        {},
        {},
    };
    return def;
}

ServerBillsCompanion ServerBillsCompanion::insert(QString shopId, QString billId, QString billNumber,
                                                  qint64 createdAtMs, QString status, QString counterCode,
                                                  qint64 itemCount, qint64 grossPaise, qint64 discountPaise,
                                                  qint64 netPaise, qint64 fetchedAtMs) {
    ServerBillsCompanion c;
    c.shopId = std::move(shopId);
    c.billId = std::move(billId);
    c.billNumber = std::move(billNumber);
    c.createdAtMs = createdAtMs;
    c.status = std::move(status);
    c.counterCode = std::move(counterCode);
    c.itemCount = itemCount;
    c.grossPaise = grossPaise;
    c.discountPaise = discountPaise;
    c.netPaise = netPaise;
    c.fetchedAtMs = fetchedAtMs;
    return c;
}

QString ServerBillRow::toString() const { return ServerBillsTable::rowText(*this); }
QString ServerBillsCompanion::toString() const { return ServerBillsTable::companionText(*this); }

const TableDef& CounterShiftsTable::definition() {
    static const TableDef& def = *new TableDef{
        QStringLiteral("counter_shifts"),
        {
            textCol("id", "id"),
            intCol("opened_at_ms", "openedAtMs"),
            intCol("opening_paise", "openingPaise"),
            nullable(intCol("closed_at_ms", "closedAtMs")),
            nullable(intCol("declared_cash_paise", "declaredCashPaise")),
            nullable(intCol("declared_upi_paise", "declaredUpiPaise")),
        },
        {QStringLiteral("id")},
        {},
        {},
    };
    return def;
}

CounterShiftsCompanion CounterShiftsCompanion::insert(QString id, qint64 openedAtMs, qint64 openingPaise) {
    CounterShiftsCompanion c;
    c.id = std::move(id);
    c.openedAtMs = openedAtMs;
    c.openingPaise = openingPaise;
    return c;
}

QString CounterShiftRow::toString() const { return CounterShiftsTable::rowText(*this); }
QString CounterShiftsCompanion::toString() const { return CounterShiftsTable::companionText(*this); }

const TableDef& ServerShiftsTable::definition() {
    static const TableDef& def = *new TableDef{
        QStringLiteral("server_shifts"),
        {
            textCol("shop_id", "shopId"),
            textCol("shift_id", "shiftId"),
            textCol("counter_code", "counterCode"),
            textCol("device_name", "deviceName"),
            textCol("status", "status"),
            intCol("opened_at_ms", "openedAtMs"),
            nullable(intCol("closed_at_ms", "closedAtMs")),
            intCol("opening_paise", "openingPaise"),
            nullable(intCol("cash_sales_paise", "cashSalesPaise")),
            nullable(intCol("upi_sales_paise", "upiSalesPaise")),
            nullable(intCol("bill_count", "billCount")),
            nullable(intCol("expected_cash_paise", "expectedCashPaise")),
            nullable(intCol("expected_upi_paise", "expectedUpiPaise")),
            nullable(intCol("declared_cash_paise", "declaredCashPaise")),
            nullable(intCol("declared_upi_paise", "declaredUpiPaise")),
            nullable(intCol("cash_variance_paise", "cashVariancePaise")),
            nullable(intCol("upi_variance_paise", "upiVariancePaise")),
            intCol("fetched_at_ms", "fetchedAtMs"),
        },
        {QStringLiteral("shift_id")},
        {},
        {},
    };
    return def;
}

ServerShiftsCompanion ServerShiftsCompanion::insert(QString shopId, QString shiftId, QString counterCode,
                                                    QString deviceName, QString status, qint64 openedAtMs,
                                                    qint64 openingPaise, qint64 fetchedAtMs) {
    ServerShiftsCompanion c;
    c.shopId = std::move(shopId);
    c.shiftId = std::move(shiftId);
    c.counterCode = std::move(counterCode);
    c.deviceName = std::move(deviceName);
    c.status = std::move(status);
    c.openedAtMs = openedAtMs;
    c.openingPaise = openingPaise;
    c.fetchedAtMs = fetchedAtMs;
    return c;
}

QString ServerShiftRow::toString() const { return ServerShiftsTable::rowText(*this); }
QString ServerShiftsCompanion::toString() const { return ServerShiftsTable::companionText(*this); }

}  // namespace tavelko::db
