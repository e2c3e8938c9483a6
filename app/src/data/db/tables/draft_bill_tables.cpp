/*
 * Builds the schema definitions for draft bills and their items, and the companions that start an
 * insert into either table. The draft row holds the discount, payment and customer choices, while
 * its products live in the second table, tied to it by a foreign key. A caller starts from
 * insert(), sets optional members on the result, and fields() in the header links those members to
 * the columns named here.
 */
#include "data/db/tables/draft_bill_tables.h"

namespace tavelko::db {

const TableDef& DraftBillsTable::definition() {
    // A CHECK passes on NULL in SQLite, so the nullable columns accept an unset value besides the
    // listed ones. A cash part of 0 is refused; without one the column stays NULL. INSERT OR
    // REPLACE on an existing draft would delete the old row and, with foreign keys on, cascade to
    // its items.
    static const TableDef& def = *new TableDef{
        QStringLiteral("draft_bills"),
        {
            textCol("id", "id"),
            withCheck(nullable(textCol("discount_type", "discountType")), inList("discount_type", {"FLAT", "PERCENT"})),
            withCheck(withDefault(intCol("discount_value", "discountValue"), "0"),
                      QStringLiteral("\"discount_value\" >= 0")),
            withCheck(nullable(textCol("payment_method", "paymentMethod")),
                      inList("payment_method", {"CASH", "UPI_DIRECT", "UPI_GATEWAY", "PENDING", "SPLIT"})),
            withCheck(nullable(intCol("cash_part_paise", "cashPartPaise")), QStringLiteral("\"cash_part_paise\" > 0")),
            nullable(textCol("customer_phone", "customerPhone")),
            intCol("created_at_ms", "createdAtMs"),
            intCol("updated_at_ms", "updatedAtMs"),
        },
        {QStringLiteral("id")},
        {},
        {},
    };
    return def;
}

// Takes just the columns for which requiredOnInsert() is true; discountValue may stay unset
// because the table supplies 0.
DraftBillsCompanion DraftBillsCompanion::insert(QString id, qint64 createdAtMs, qint64 updatedAtMs) {
    DraftBillsCompanion c;
    c.id = std::move(id);
    c.createdAtMs = createdAtMs;
    c.updatedAtMs = updatedAtMs;
    return c;
}

QString DraftBill::toString() const { return DraftBillsTable::rowText(*this); }
QString DraftBillsCompanion::toString() const { return DraftBillsTable::companionText(*this); }

const TableDef& DraftBillItemsTable::definition() {
    // The two-column key allows one row per product on a draft, so adding the same product again
    // means changing qty_milli on the existing row. SQLite acts on the two references only on a
    // connection that has foreign keys turned on.
    static const TableDef& def = *new TableDef{
        QStringLiteral("draft_bill_items"),
        {
            withExtra(textCol("draft_bill_id", "draftBillId"), "REFERENCES draft_bills (id) ON DELETE CASCADE"),
            withExtra(textCol("shop_product_id", "shopProductId"), "REFERENCES shop_products (id)"),
            withCheck(intCol("qty_milli", "qtyMilli"), QStringLiteral("\"qty_milli\" > 0")),
            withCheck(intCol("unit_price_paise", "unitPricePaise"), QStringLiteral("\"unit_price_paise\" >= 0")),
            intCol("position", "position"),
        },
        {QStringLiteral("draft_bill_id"), QStringLiteral("shop_product_id")},
        {},
        {},
    };
    return def;
}

DraftBillItemsCompanion DraftBillItemsCompanion::insert(QString draftBillId, QString shopProductId, qint64 qtyMilli,
                                                        qint64 unitPricePaise, qint64 position) {
    DraftBillItemsCompanion c;
    c.draftBillId = std::move(draftBillId);
    c.shopProductId = std::move(shopProductId);
    c.qtyMilli = qtyMilli;
    c.unitPricePaise = unitPricePaise;
    c.position = position;
    return c;
}

QString DraftBillItemRow::toString() const { return DraftBillItemsTable::rowText(*this); }
QString DraftBillItemsCompanion::toString() const { return DraftBillItemsTable::companionText(*this); }

}  // namespace tavelko::db
