/*
 * Describes catalogue products and relabel notices as row structs for reading, companions for
 * writing, and Table subclasses that connect the two. Row members for nullable columns are
 * std::optional, while companions wrap the plain type in Value. The low-stock flag breaks the
 * symmetry: it exists in the row and the schema but has no companion member, because the database
 * computes it and does not accept a written value.
 */
#pragma once

#include "data/db/table.h"

#include <QString>

#include <optional>

namespace tavelko::db {

// One product of the shop's catalogue as this device knows it.
struct ShopProductRow {
    QString id;
    QString shopId;
    // Greater than 0 in a stored row; the 0 here just marks a struct that has not been filled yet.
    qint64 shopItemCode = 0;
    std::optional<QString> barcodeEan;
    QString productName;
    QString categoryCode;
    std::optional<QString> categoryOtherText;
    QString unitType;
    std::optional<QString> imageUrl;
    // Whole paise in an integer, which keeps money free of floating-point rounding. The table
    // rejects negative values.
    qint64 currentSellingPricePaise = 0;
    qint64 lowStockThresholdMilli = 0;
    // Uses the same scale as lowStockThresholdMilli, because the database compares the two
    // directly without converting.
    qint64 totalAvailableMilli = 0;
    // The in-memory default differs from the column default of 1, so a default-constructed row
    // does not look like a freshly inserted product.
    bool isActive = false;
    // A snapshot of the generated column. Changing the total or the threshold in this struct does
    // not recompute it; the row has to be written and read again.
    bool isLowStock = false;
    qint64 updatedAtMs = 0;

    bool operator==(const ShopProductRow&) const = default;
    QString toString() const;
};

// Lacks isLowStock on purpose: SQL refuses an explicit value for a generated column. To change the
// flag, write the total or the threshold.
struct ShopProductsCompanion {
    Value<QString> id;
    Value<QString> shopId;
    Value<qint64> shopItemCode;
    Value<QString> barcodeEan;
    Value<QString> productName;
    Value<QString> categoryCode;
    Value<QString> categoryOtherText;
    Value<QString> unitType;
    Value<QString> imageUrl;
    Value<qint64> currentSellingPricePaise;
    Value<qint64> lowStockThresholdMilli;
    Value<qint64> totalAvailableMilli;
    Value<bool> isActive;
    Value<qint64> updatedAtMs;
    Value<qint64> rowid;

    static ShopProductsCompanion insert(QString id, QString shopId, qint64 shopItemCode, QString productName,
                                        QString categoryCode, QString unitType, qint64 currentSellingPricePaise,
                                        qint64 lowStockThresholdMilli, qint64 updatedAtMs);
    bool operator==(const ShopProductsCompanion&) const = default;
    QString toString() const;
};

class ShopProductsTable : public Table<ShopProductsTable, ShopProductRow, ShopProductsCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    // generatedField takes just the row member, since there is no companion member to pair it
    // with. It still holds its place between is_active and updated_at_ms, the same position as in
    // definition().
    static const auto& fields() {
        using R = ShopProductRow;
        using C = ShopProductsCompanion;
        static const auto f = std::make_tuple(
            field(&R::id, &C::id), field(&R::shopId, &C::shopId), field(&R::shopItemCode, &C::shopItemCode),
            field(&R::barcodeEan, &C::barcodeEan), field(&R::productName, &C::productName),
            field(&R::categoryCode, &C::categoryCode), field(&R::categoryOtherText, &C::categoryOtherText),
            field(&R::unitType, &C::unitType), field(&R::imageUrl, &C::imageUrl),
            field(&R::currentSellingPricePaise, &C::currentSellingPricePaise),
            field(&R::lowStockThresholdMilli, &C::lowStockThresholdMilli),
            field(&R::totalAvailableMilli, &C::totalAvailableMilli), field(&R::isActive, &C::isActive),
            generatedField<R, C>(&R::isLowStock), field(&R::updatedAtMs, &C::updatedAtMs));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("ShopProductRow"); }
    static QString companionTypeName() { return QStringLiteral("ShopProductsCompanion"); }
};

// Not unique, so two products of a shop may share a barcode and a lookup must expect several rows.
// shop_id leads the index, so a search by barcode without a shop gets little help from it.
inline const QString kIdxShopProductsBarcode =
    QStringLiteral("CREATE INDEX idx_shop_products_barcode ON shop_products (shop_id, barcode_ean)");

// A product whose item number the device changed to follow the server: its sack needs a new label.
struct RelabelNotice {
    QString productId;
    // A copy held in the notice itself, so a later rename in shop_products does not change it.
    QString productName;
    qint64 oldCode = 0;
    qint64 newCode = 0;
    QString reason;
    qint64 createdAtMs = 0;

    // Compares createdAtMs too, so two notices for the same code change made at different times
    // are unequal.
    bool operator==(const RelabelNotice&) const = default;
    QString toString() const;
};

struct RelabelNoticesCompanion {
    Value<QString> productId;
    Value<QString> productName;
    Value<qint64> oldCode;
    Value<qint64> newCode;
    Value<QString> reason;
    Value<qint64> createdAtMs;
    Value<qint64> rowid;

    static RelabelNoticesCompanion insert(QString productId, QString productName, qint64 oldCode, qint64 newCode,
                                          QString reason, qint64 createdAtMs);
    bool operator==(const RelabelNoticesCompanion&) const = default;
    QString toString() const;
};

class RelabelNoticesTable : public Table<RelabelNoticesTable, RelabelNotice, RelabelNoticesCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    // Covers the six stored columns in definition() order; the companion's rowid is left out.
    static const auto& fields() {
        using R = RelabelNotice;
        using C = RelabelNoticesCompanion;
        static const auto f =
            std::make_tuple(field(&R::productId, &C::productId), field(&R::productName, &C::productName),
                            field(&R::oldCode, &C::oldCode), field(&R::newCode, &C::newCode),
                            field(&R::reason, &C::reason), field(&R::createdAtMs, &C::createdAtMs));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("RelabelNotice"); }
    static QString companionTypeName() { return QStringLiteral("RelabelNoticesCompanion"); }
};

}  // namespace tavelko::db
