/*
 * Defines what a shop hub stores: the carts handed in to it and a numbered list of stock notices.
 * A cart is one row keyed by bill id whose state and claim columns change over time, while a
 * notice gets its number from the database when it is inserted. Both insert() functions take the
 * required columns and leave claims, closing times and the notice number out.
 */
#include "data/db/tables/hub_tables.h"

namespace tavelko::db {

const TableDef& HubCartsTable::definition() {
    // The CHECK fixes the four allowed states, but nothing ties a state to the claim, lease and
    // closing columns, so the code that changes state keeps them in agreement. Extending the list
    // here affects newly created tables only, because createStatement() skips a table that already
    // exists.
    static const TableDef& def = *new TableDef{
        QStringLiteral("hub_carts"),
        {
            textCol("bill_id", "billId"),
            textCol("bill_number", "billNumber"),
            textCol("from_device_id", "fromDeviceId"),
            textCol("from_counter_code", "fromCounterCode"),
            intCol("token", "token"),
            textCol("day_key", "dayKey"),
            intCol("created_at_ms", "createdAtMs"),
            intCol("updated_at_ms", "updatedAtMs"),
            intCol("gross_paise", "grossPaise"),
            textCol("lines_json", "linesJson"),
            withCheck(textCol("state", "state"), inList("state", {"WAITING", "CLAIMED", "COLLECTED", "CANCELLED"})),
            nullable(textCol("claimed_by_device_id", "claimedByDeviceId")),
            nullable(textCol("claimed_by_counter_code", "claimedByCounterCode")),
            nullable(intCol("lease_until_ms", "leaseUntilMs")),
            nullable(intCol("closed_at_ms", "closedAtMs")),
        },
        {QStringLiteral("bill_id")},
        {},
        {},
    };
    return def;
}

// The state is a parameter because the column has no default, and it must be one of the four
// listed words or the insert fails. The claim, lease and closing members stay unset.
HubCartsCompanion HubCartsCompanion::insert(QString billId, QString billNumber, QString fromDeviceId,
                                            QString fromCounterCode, qint64 token, QString dayKey, qint64 createdAtMs,
                                            qint64 updatedAtMs, qint64 grossPaise, QString linesJson, QString state) {
    HubCartsCompanion c;
    c.billId = std::move(billId);
    c.billNumber = std::move(billNumber);
    c.fromDeviceId = std::move(fromDeviceId);
    c.fromCounterCode = std::move(fromCounterCode);
    c.token = token;
    c.dayKey = std::move(dayKey);
    c.createdAtMs = createdAtMs;
    c.updatedAtMs = updatedAtMs;
    c.grossPaise = grossPaise;
    c.linesJson = std::move(linesJson);
    c.state = std::move(state);
    return c;
}

QString HubCartRow::toString() const { return HubCartsTable::rowText(*this); }
QString HubCartsCompanion::toString() const { return HubCartsTable::companionText(*this); }

const TableDef& HubStockNoticesTable::definition() {
    // The key is declared on seq itself, so the primary key list must stay empty; SQLite refuses a
    // table with two primary keys. AUTOINCREMENT never hands out a number again: if notice 5 is
    // the newest and is deleted, the next one is 6. UNIQUE on event_id makes a repeated post of
    // the same event conflict instead of getting a second number.
    static const TableDef& def = *new TableDef{
        QStringLiteral("hub_stock_notices"),
        {
            autoIncrementKey(intCol("seq", "seq")),
            withExtra(textCol("event_id", "eventId"), "UNIQUE"),
            textCol("from_device_id", "fromDeviceId"),
            textCol("from_counter_code", "fromCounterCode"),
            intCol("created_at_ms", "createdAtMs"),
            textCol("items_json", "itemsJson"),
        },
        {},
        {},
        {},
    };
    return def;
}

// Has no seq parameter, since the database picks it.
HubStockNoticesCompanion HubStockNoticesCompanion::insert(QString eventId, QString fromDeviceId,
                                                          QString fromCounterCode, qint64 createdAtMs,
                                                          QString itemsJson) {
    HubStockNoticesCompanion c;
    c.eventId = std::move(eventId);
    c.fromDeviceId = std::move(fromDeviceId);
    c.fromCounterCode = std::move(fromCounterCode);
    c.createdAtMs = createdAtMs;
    c.itemsJson = std::move(itemsJson);
    return c;
}

QString HubStockNoticeRow::toString() const { return HubStockNoticesTable::rowText(*this); }
QString HubStockNoticesCompanion::toString() const { return HubStockNoticesTable::companionText(*this); }

}  // namespace tavelko::db
