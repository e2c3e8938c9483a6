/*
 * Defines the table of carts this device handed over and the table of carts waiting here, along
 * with the companions that start an insert into each. Both are keyed by bill id alone, so a bill
 * has at most one row in each table. The insert() functions take the required columns, and callers
 * add tokens, claims and source flags as they become known.
 */
#include "data/db/tables/handover_tables.h"

namespace tavelko::db {

const TableDef& HandoverCartsTable::definition() {
    // Both token columns are nullable, so a cart can be stored before either number is known. The
    // state column has no CHECK, so the database accepts whatever text the caller writes; a
    // misspelt state would go unnoticed here.
    static const TableDef& def = *new TableDef{
        QStringLiteral("handover_carts"),
        {
            textCol("bill_id", "billId"),
            textCol("bill_number", "billNumber"),
            intCol("item_count", "itemCount"),
            intCol("gross_paise", "grossPaise"),
            intCol("created_at_ms", "createdAtMs"),
            nullable(intCol("token", "token")),
            nullable(intCol("lan_token", "lanToken")),
            textCol("state", "state"),
        },
        {QStringLiteral("bill_id")},
        {},
        {},
    };
    return def;
}

// Leaves token and lanToken unset, to be filled in on this companion or by a later update.
HandoverCartsCompanion HandoverCartsCompanion::insert(QString billId, QString billNumber, qint64 itemCount,
                                                      qint64 grossPaise, qint64 createdAtMs, QString state) {
    HandoverCartsCompanion c;
    c.billId = std::move(billId);
    c.billNumber = std::move(billNumber);
    c.itemCount = itemCount;
    c.grossPaise = grossPaise;
    c.createdAtMs = createdAtMs;
    c.state = std::move(state);
    return c;
}

QString HandoverCartRow::toString() const { return HandoverCartsTable::rowText(*this); }
QString HandoverCartsCompanion::toString() const { return HandoverCartsTable::companionText(*this); }

const TableDef& IncomingHandoversTable::definition() {
    // The defaults describe a row that came from the cloud: source 'CLOUD', in_cloud 1, in_lan 0.
    // A row heard only over the LAN therefore has to set all three itself. The source column holds
    // a single origin, while both flags can be 1 for a cart listed in both places. The quotes
    // inside "'CLOUD'" are needed because the default is pasted in as an SQL literal.
    static const TableDef& def = *new TableDef{
        QStringLiteral("incoming_handovers"),
        {
            textCol("shop_id", "shopId"),
            textCol("bill_id", "billId"),
            textCol("bill_number", "billNumber"),
            intCol("token", "token"),
            textCol("from_counter_code", "fromCounterCode"),
            intCol("created_at_ms", "createdAtMs"),
            intCol("gross_paise", "grossPaise"),
            textCol("lines_json", "linesJson"),
            nullable(intCol("seen_at_ms", "seenAtMs")),
            intCol("fetched_at_ms", "fetchedAtMs"),
            withCheck(withDefault(textCol("source", "source"), "'CLOUD'"), inList("source", {"CLOUD", "LAN"})),
            withDefault(boolCol("in_cloud", "inCloud"), "1"),
            withDefault(boolCol("in_lan", "inLan"), "0"),
            nullable(textCol("claimed_by", "claimedBy")),
        },
        {QStringLiteral("bill_id")},
        {},
        {},
    };
    return def;
}

// The three origin columns are not parameters, so a caller that sets nothing more gets the cloud
// defaults. Creation time, gross amount and fetch time are all qint64, so arguments in the wrong
// order would still compile.
IncomingHandoversCompanion IncomingHandoversCompanion::insert(QString shopId, QString billId, QString billNumber,
                                                              qint64 token, QString fromCounterCode, qint64 createdAtMs,
                                                              qint64 grossPaise, QString linesJson,
                                                              qint64 fetchedAtMs) {
    IncomingHandoversCompanion c;
    c.shopId = std::move(shopId);
    c.billId = std::move(billId);
    c.billNumber = std::move(billNumber);
    c.token = token;
    c.fromCounterCode = std::move(fromCounterCode);
    c.createdAtMs = createdAtMs;
    c.grossPaise = grossPaise;
    c.linesJson = std::move(linesJson);
    c.fetchedAtMs = fetchedAtMs;
    return c;
}

QString IncomingHandoverRow::toString() const { return IncomingHandoversTable::rowText(*this); }
QString IncomingHandoversCompanion::toString() const { return IncomingHandoversTable::companionText(*this); }

}  // namespace tavelko::db
