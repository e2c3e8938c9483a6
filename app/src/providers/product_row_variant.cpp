#include "providers/product_row_variant.h"

namespace tavelko {

namespace {
const QString kId = QStringLiteral("id");
const QString kShopId = QStringLiteral("shopId");
const QString kItemCode = QStringLiteral("shopItemCode");
const QString kBarcode = QStringLiteral("barcodeEan");
const QString kName = QStringLiteral("productName");
const QString kCategory = QStringLiteral("categoryCode");
const QString kOther = QStringLiteral("categoryOtherText");
const QString kUnit = QStringLiteral("unitType");
const QString kImage = QStringLiteral("imageUrl");
const QString kPrice = QStringLiteral("currentSellingPricePaise");
const QString kThreshold = QStringLiteral("lowStockThresholdMilli");
const QString kStock = QStringLiteral("totalAvailableMilli");
const QString kActive = QStringLiteral("isActive");
const QString kLow = QStringLiteral("isLowStock");
const QString kUpdated = QStringLiteral("updatedAtMs");

std::optional<QString> optionalText(const QVariantMap& map, const QString& key) {
    const QVariant v = map.value(key);
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toString();
}
}  // namespace

QVariantMap productRowToVariant(const db::ShopProductRow& row) {
    QVariantMap map;
    map[kId] = row.id;
    map[kShopId] = row.shopId;
    map[kItemCode] = row.shopItemCode;
    if (row.barcodeEan) map[kBarcode] = *row.barcodeEan;
    map[kName] = row.productName;
    map[kCategory] = row.categoryCode;
    if (row.categoryOtherText) map[kOther] = *row.categoryOtherText;
    map[kUnit] = row.unitType;
    if (row.imageUrl) map[kImage] = *row.imageUrl;
    map[kPrice] = row.currentSellingPricePaise;
    map[kThreshold] = row.lowStockThresholdMilli;
    map[kStock] = row.totalAvailableMilli;
    map[kActive] = row.isActive;
    map[kLow] = row.isLowStock;
    map[kUpdated] = row.updatedAtMs;
    return map;
}

std::optional<db::ShopProductRow> productRowFromVariant(const QVariant& value) {
    if (value.typeId() != QMetaType::QVariantMap) return std::nullopt;
    const QVariantMap map = value.toMap();
    if (map.value(kId).toString().isEmpty()) return std::nullopt;
    db::ShopProductRow row;
    row.id = map.value(kId).toString();
    row.shopId = map.value(kShopId).toString();
    row.shopItemCode = map.value(kItemCode).toLongLong();
    row.barcodeEan = optionalText(map, kBarcode);
    row.productName = map.value(kName).toString();
    row.categoryCode = map.value(kCategory).toString();
    row.categoryOtherText = optionalText(map, kOther);
    row.unitType = map.value(kUnit).toString();
    row.imageUrl = optionalText(map, kImage);
    row.currentSellingPricePaise = map.value(kPrice).toLongLong();
    row.lowStockThresholdMilli = map.value(kThreshold).toLongLong();
    row.totalAvailableMilli = map.value(kStock).toLongLong();
    row.isActive = map.value(kActive).toBool();
    row.isLowStock = map.value(kLow).toBool();
    row.updatedAtMs = map.value(kUpdated).toLongLong();
    return row;
}

}  // namespace tavelko
