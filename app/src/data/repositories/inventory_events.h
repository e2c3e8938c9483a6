#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace tavelko {

struct ProductCreateEventArgs {
    QString eventId;
    QString shopId;
    QString deviceId;
    QString shopProductId;
    QString productName;
    QString categoryCode;
    std::optional<QString> categoryOtherText;  // written only for "others"
    QString unitType;
    std::optional<QString> barcodeEan;
    qint64 proposedShopItemCode = 0;
    qint64 sellingPricePaise = 0;
    qint64 lowStockThresholdMilli = 0;
    qint64 occurredAt = 0;  // epoch milliseconds
};

struct StockInBatchEventArgs {
    QString eventId;
    QString shopId;
    QString deviceId;
    QString shopProductId;
    qint64 quantityMilli = 0;
    qint64 purchasePricePaise = 0;
    qint64 sellingPricePaise = 0;
    QString sellingPriceApplyMode;  // "IMMEDIATE" or "AFTER_EXISTING_BATCH"
    qint64 occurredAt = 0;
};

nlohmann::ordered_json buildProductCreateEvent(const ProductCreateEventArgs& args);
// Throws an argument error for a mode other than the two.
nlohmann::ordered_json buildStockInBatchEvent(const StockInBatchEventArgs& args);

}  // namespace tavelko
