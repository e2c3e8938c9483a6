#include "data/repositories/inventory_events.h"

#include "data/repositories/refusals.h"
#include "domain/iso_instant.h"
#include "domain/money.h"

namespace tavelko {

namespace {
std::string s(const QString& v) { return v.toStdString(); }
}  // namespace

nlohmann::ordered_json buildProductCreateEvent(const ProductCreateEventArgs& a) {
    nlohmann::ordered_json j;
    j["eventId"] = s(a.eventId);
    j["shopId"] = s(a.shopId);
    j["deviceId"] = s(a.deviceId);
    j["shopProductId"] = s(a.shopProductId);
    j["productName"] = s(a.productName);
    j["categoryCode"] = s(a.categoryCode);
    if (a.categoryOtherText && a.categoryCode == QLatin1String("others")) j["categoryOtherText"] = s(*a.categoryOtherText);
    j["unitType"] = s(a.unitType);
    if (a.barcodeEan) j["barcodeEan"] = s(*a.barcodeEan);
    j["proposedShopItemCode"] = a.proposedShopItemCode;
    j["sellingPrice"] = s(formatPaise(a.sellingPricePaise));
    j["lowStockThreshold"] = s(formatMilli(a.lowStockThresholdMilli));
    j["occurredAt"] = s(isoUtcMillis(a.occurredAt));
    return j;
}

nlohmann::ordered_json buildStockInBatchEvent(const StockInBatchEventArgs& a) {
    if (a.sellingPriceApplyMode != QLatin1String("IMMEDIATE") &&
        a.sellingPriceApplyMode != QLatin1String("AFTER_EXISTING_BATCH")) {
        throwArgument("sellingPriceApplyMode", "must be IMMEDIATE or AFTER_EXISTING_BATCH");
    }
    nlohmann::ordered_json j;
    j["eventId"] = s(a.eventId);
    j["shopId"] = s(a.shopId);
    j["deviceId"] = s(a.deviceId);
    j["shopProductId"] = s(a.shopProductId);
    j["quantityAdded"] = s(formatMilli(a.quantityMilli));
    j["purchasePricePerUnit"] = s(formatPaise(a.purchasePricePaise));
    j["sellingPricePerUnit"] = s(formatPaise(a.sellingPricePaise));
    j["sellingPriceApplyMode"] = s(a.sellingPriceApplyMode);
    j["occurredAt"] = s(isoUtcMillis(a.occurredAt));
    return j;
}

}  // namespace tavelko
