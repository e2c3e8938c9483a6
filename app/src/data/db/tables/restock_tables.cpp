/*
 * Defines restock offers and their lines as two tables joined by quote_id. An offer row carries
 * two sets of facts: its status and totals, which are required, and the decision columns, which
 * are NULL until an answer is recorded. Table-level CHECKs keep the decision columns consistent
 * with one another. The factories create rows without a decision, so answering an offer is a later
 * write.
 */
#include "data/db/tables/restock_tables.h"

namespace tavelko::db {

// The decision columns must be written in one statement. ACCEPT with a NULL state fails the first
// table CHECK, because 0 = 1 is false; ACCEPT with PENDING but no event id passes the first and
// fails the second. With all of them NULL, both pass. No CHECK links status to the decision, so a
// SENT offer may hold a PENDING ACCEPT.
const TableDef& RestockQuotesTable::definition() {
    static const TableDef& def = *new TableDef{
        QStringLiteral("restock_quotes"),
        {
            textCol("quote_id", "quoteId"),
            nullable(textCol("salesperson_name", "salespersonName")),
            nullable(textCol("seller_name", "sellerName")),
            nullable(textCol("seller_phone", "sellerPhone")),
            nullable(textCol("seller_selfie_file_id", "sellerSelfieFileId")),
            withCheck(textCol("status", "status"),
                      inList("status", {"SENT", "ACCEPTED", "DECLINED", "CANCELLED", "EXPIRED"})),
            intCol("created_at_ms", "createdAtMs"),
            intCol("expires_at_ms", "expiresAtMs"),
            nullable(intCol("decided_at_ms", "decidedAtMs")),
            intCol("total_paise", "totalPaise"),
            intCol("item_count", "itemCount"),
            intCol("fetched_at_ms", "fetchedAtMs"),
            withCheck(nullable(textCol("decision_action", "decisionAction")),
                      inList("decision_action", {"ACCEPT", "DECLINE"})),
            nullable(textCol("decision_event_id", "decisionEventId")),
            nullable(intCol("decision_at_ms", "decisionAtMs")),
            withCheck(nullable(textCol("decision_state", "decisionState")),
                      inList("decision_state", {"PENDING", "SETTLED", "REFUSED"})),
            nullable(textCol("decision_outcome", "decisionOutcome")),
            nullable(textCol("decision_reason", "decisionReason")),
        },
        {QStringLiteral("quote_id")},
        {},
        {QStringLiteral("CHECK ((decision_action IS NULL) = (decision_state IS NULL))"),
         QStringLiteral("CHECK (decision_state IS NULL OR decision_event_id IS NOT NULL)")},
    };
    return def;
}

// Asks for the seven required columns; the other eleven are nullable. With the decision members
// unset the row satisfies both table CHECKs. totalPaise and itemCount are stored as passed, and
// nothing compares them with the lines.
RestockQuotesCompanion RestockQuotesCompanion::insert(QString quoteId, QString status, qint64 createdAtMs,
                                                      qint64 expiresAtMs, qint64 totalPaise, qint64 itemCount,
                                                      qint64 fetchedAtMs) {
    RestockQuotesCompanion c;
    c.quoteId = std::move(quoteId);
    c.status = std::move(status);
    c.createdAtMs = createdAtMs;
    c.expiresAtMs = expiresAtMs;
    c.totalPaise = totalPaise;
    c.itemCount = itemCount;
    c.fetchedAtMs = fetchedAtMs;
    return c;
}

// Both text forms go through the table class, so they follow its fields() list and need no change
// here when a column is added.
QString RestockQuoteRow::toString() const { return RestockQuotesTable::rowText(*this); }
QString RestockQuotesCompanion::toString() const { return RestockQuotesTable::companionText(*this); }

// No foreign key to restock_quotes is declared, so deleting an offer leaves its lines in place and
// they must be removed separately. The primary key pairs the offer with a position, so position 1
// can occur in many offers but once in each.
const TableDef& RestockQuoteLinesTable::definition() {
    static const TableDef& def = *new TableDef{
        QStringLiteral("restock_quote_lines"),
        {
            textCol("quote_id", "quoteId"),
            intCol("position", "position"),
            textCol("shop_product_id", "shopProductId"),
            textCol("product_name", "productName"),
            textCol("category_code", "categoryCode"),
            textCol("unit_type", "unitType"),
            intCol("quantity_milli", "quantityMilli"),
            intCol("unit_price_paise", "unitPricePaise"),
            intCol("line_paise", "linePaise"),
            nullable(textCol("outcome", "outcome")),
            nullable(textCol("skip_reason", "skipReason")),
        },
        {QStringLiteral("quote_id"), QStringLiteral("position")},
        {},
        {},
    };
    return def;
}

// linePaise is taken as given, not calculated from quantity and unit price, and no constraint ties
// the three together. outcome and skipReason stay unset, as both columns accept NULL.
RestockQuoteLinesCompanion RestockQuoteLinesCompanion::insert(QString quoteId, qint64 position, QString shopProductId,
                                                              QString productName, QString categoryCode,
                                                              QString unitType, qint64 quantityMilli,
                                                              qint64 unitPricePaise, qint64 linePaise) {
    RestockQuoteLinesCompanion c;
    c.quoteId = std::move(quoteId);
    c.position = position;
    c.shopProductId = std::move(shopProductId);
    c.productName = std::move(productName);
    c.categoryCode = std::move(categoryCode);
    c.unitType = std::move(unitType);
    c.quantityMilli = quantityMilli;
    c.unitPricePaise = unitPricePaise;
    c.linePaise = linePaise;
    return c;
}

QString RestockQuoteLineRow::toString() const { return RestockQuoteLinesTable::rowText(*this); }
QString RestockQuoteLinesCompanion::toString() const { return RestockQuoteLinesTable::companionText(*this); }

}  // namespace tavelko::db
