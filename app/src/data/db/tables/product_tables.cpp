/*
 * Defines the product catalogue table and the table of relabel notices, with the factories and
 * text forms of their rows. Price, threshold and item code limits are enforced by the database
 * through CHECK constraints, and the low-stock flag is computed there from two other columns. The
 * factories copy their arguments without testing them, so a bad value surfaces when the row is
 * written.
 */
#include "data/db/tables/product_tables.h"

namespace tavelko::db {

// The item code is keyed together with shop_id, apart from the primary key id, so code 7 in one
// shop does not clash with code 7 in another. Codes start at 1, while price and threshold may be
// 0.
const TableDef& ShopProductsTable::definition() {
    // is_low_stock includes equality: with a threshold of 2000, a total of 2000 gives 1 and a
    // total of 2001 gives 0. The total has no lower bound, so a negative one is accepted and
    // counts as low.
    static const TableDef& def = *new TableDef{
        QStringLiteral("shop_products"),
        {
            textCol("id", "id"),
            textCol("shop_id", "shopId"),
            withCheck(intCol("shop_item_code", "shopItemCode"), QStringLiteral("\"shop_item_code\" > 0")),
            nullable(textCol("barcode_ean", "barcodeEan")),
            textCol("product_name", "productName"),
            textCol("category_code", "categoryCode"),
            nullable(textCol("category_other_text", "categoryOtherText")),
            textCol("unit_type", "unitType"),
            nullable(textCol("image_url", "imageUrl")),
            withCheck(intCol("current_selling_price_paise", "currentSellingPricePaise"),
                      QStringLiteral("\"current_selling_price_paise\" >= 0")),
            withCheck(intCol("low_stock_threshold_milli", "lowStockThresholdMilli"),
                      QStringLiteral("\"low_stock_threshold_milli\" >= 0")),
            withDefault(intCol("total_available_milli", "totalAvailableMilli"), "0"),
            withDefault(boolCol("is_active", "isActive"), "1"),
            generatedAs(boolCol("is_low_stock", "isLowStock"), "total_available_milli <= low_stock_threshold_milli"),
            intCol("updated_at_ms", "updatedAtMs"),
        },
        {QStringLiteral("id")},
        {{QStringLiteral("shop_id"), QStringLiteral("shop_item_code")}},
        {},
    };
    return def;
}

// Leaves out barcode, other-category text and image, which may be NULL, and also stock and the
// active flag, which default to 0 and 1. A product stored this way starts as low stock, since 0 <=
// threshold holds for any threshold the CHECK admits.
ShopProductsCompanion ShopProductsCompanion::insert(QString id, QString shopId, qint64 shopItemCode,
                                                    QString productName, QString categoryCode, QString unitType,
                                                    qint64 currentSellingPricePaise, qint64 lowStockThresholdMilli,
                                                    qint64 updatedAtMs) {
    ShopProductsCompanion c;
    c.id = std::move(id);
    c.shopId = std::move(shopId);
    c.shopItemCode = shopItemCode;
    c.productName = std::move(productName);
    c.categoryCode = std::move(categoryCode);
    c.unitType = std::move(unitType);
    c.currentSellingPricePaise = currentSellingPricePaise;
    c.lowStockThresholdMilli = lowStockThresholdMilli;
    c.updatedAtMs = updatedAtMs;
    return c;
}

QString ShopProductRow::toString() const { return ShopProductsTable::rowText(*this); }
QString ShopProductsCompanion::toString() const { return ShopProductsTable::companionText(*this); }

// product_id alone is the primary key, so a product has at most one notice. When its code changes
// again, the existing row must be updated or replaced; a plain insert would fail.
const TableDef& RelabelNoticesTable::definition() {
    static const TableDef& def = *new TableDef{
        QStringLiteral("relabel_notices"),
        {
            textCol("product_id", "productId"),
            textCol("product_name", "productName"),
            intCol("old_code", "oldCode"),
            intCol("new_code", "newCode"),
            withCheck(textCol("reason", "reason"), inList("reason", {"SERVER_CODE", "MOVED_FOR_OTHER"})),
            intCol("created_at_ms", "createdAtMs"),
        },
        {QStringLiteral("product_id")},
        {},
        {},
    };
    return def;
}

// reason has to be SERVER_CODE or MOVED_FOR_OTHER, which is checked when the row is stored, not
// here. No column has a default, so the factory asks for all six.
RelabelNoticesCompanion RelabelNoticesCompanion::insert(QString productId, QString productName, qint64 oldCode,
                                                        qint64 newCode, QString reason, qint64 createdAtMs) {
    RelabelNoticesCompanion c;
    c.productId = std::move(productId);
    c.productName = std::move(productName);
    c.oldCode = oldCode;
    c.newCode = newCode;
    c.reason = std::move(reason);
    c.createdAtMs = createdAtMs;
    return c;
}

// The text is built by the table class, which the header declares after the row struct; defining
// this here lets it see the complete class.
QString RelabelNotice::toString() const { return RelabelNoticesTable::rowText(*this); }
QString RelabelNoticesCompanion::toString() const { return RelabelNoticesTable::companionText(*this); }

}  // namespace tavelko::db
