/*
 * Defines three local tables for work over the shop network: stock taken off early, messages still
 * to be sent, and notes for someone to look at. The overlay is keyed by event and product, while
 * the other two number their rows with an autoincrement key. Each insert() fills the required
 * columns and leaves settlement, review and generated ids unset.
 */
#include "data/db/tables/lan_tables.h"

namespace tavelko::db {

const TableDef& LanStockOverlayTable::definition() {
    // One event may list several products, so the key needs both columns; hearing the same event
    // again conflicts on each product instead of taking its stock off twice. The delta must be
    // below zero: -1500 is accepted, 0 and 1500 are refused.
    static const TableDef& def = *new TableDef{
        QStringLiteral("lan_stock_overlay"),
        {
            textCol("event_id", "eventId"),
            textCol("shop_product_id", "shopProductId"),
            withCheck(intCol("delta_milli", "deltaMilli"), QStringLiteral("\"delta_milli\" < 0")),
            textCol("from_counter_code", "fromCounterCode"),
            intCol("created_at_ms", "createdAtMs"),
            nullable(intCol("settled_at_ms", "settledAtMs")),
        },
        {QStringLiteral("event_id"), QStringLiteral("shop_product_id")},
        {},
        {},
    };
    return def;
}

// Expects deltaMilli with its minus sign already on; the value is passed on unchanged, and a
// positive one fails the CHECK.
LanStockOverlayCompanion LanStockOverlayCompanion::insert(QString eventId, QString shopProductId, qint64 deltaMilli,
                                                          QString fromCounterCode, qint64 createdAtMs) {
    LanStockOverlayCompanion c;
    c.eventId = std::move(eventId);
    c.shopProductId = std::move(shopProductId);
    c.deltaMilli = deltaMilli;
    c.fromCounterCode = std::move(fromCounterCode);
    c.createdAtMs = createdAtMs;
    return c;
}

QString LanOverlayRow::toString() const { return LanStockOverlayTable::rowText(*this); }
QString LanStockOverlayCompanion::toString() const { return LanStockOverlayTable::companionText(*this); }

const TableDef& LanActionsTable::definition() {
    // The helper autoIncrementKey() stores its key clause in the same member that withExtra()
    // writes, so wrapping the id column in withExtra() would replace the key clause.
    static const TableDef& def = *new TableDef{
        QStringLiteral("lan_actions"),
        {
            autoIncrementKey(intCol("id", "id")),
            withCheck(textCol("kind", "kind"), inList("kind", {"SUBMIT", "CLAIM", "COMPLETE", "CANCEL"})),
            textCol("bill_id", "billId"),
            intCol("created_at_ms", "createdAtMs"),
        },
        {},
        {},
        {},
    };
    return def;
}

// A second action of the same kind for the same bill breaks the unique index declared in the
// header, so a caller that may repeat itself has to handle that conflict.
LanActionsCompanion LanActionsCompanion::insert(QString kind, QString billId, qint64 createdAtMs) {
    LanActionsCompanion c;
    c.kind = std::move(kind);
    c.billId = std::move(billId);
    c.createdAtMs = createdAtMs;
    return c;
}

QString LanActionRow::toString() const { return LanActionsTable::rowText(*this); }
QString LanActionsCompanion::toString() const { return LanActionsTable::companionText(*this); }

const TableDef& LanAttentionTable::definition() {
    // No rule makes notes unique, so the same problem reported twice gives two rows. A NULL
    // reviewed_at_ms marks a note as still open.
    static const TableDef& def = *new TableDef{
        QStringLiteral("lan_attention"),
        {
            autoIncrementKey(intCol("id", "id")),
            withCheck(textCol("kind", "kind"), inList("kind", {"CART_EXPIRED", "ACTION_EXPIRED", "STOCK_EXPIRED"})),
            nullable(textCol("bill_id", "billId")),
            textCol("detail", "detail"),
            intCol("created_at_ms", "createdAtMs"),
            nullable(intCol("reviewed_at_ms", "reviewedAtMs")),
        },
        {},
        {},
        {},
    };
    return def;
}

// The bill id is not a parameter because a note can stand without one; a caller that has it sets
// billId on the result.
LanAttentionCompanion LanAttentionCompanion::insert(QString kind, QString detail, qint64 createdAtMs) {
    LanAttentionCompanion c;
    c.kind = std::move(kind);
    c.detail = std::move(detail);
    c.createdAtMs = createdAtMs;
    return c;
}

QString LanAttentionRow::toString() const { return LanAttentionTable::rowText(*this); }
QString LanAttentionCompanion::toString() const { return LanAttentionTable::companionText(*this); }

}  // namespace tavelko::db
