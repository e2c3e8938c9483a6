#pragma once

#include "core/clock.h"
#include "data/db/app_database.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "domain/device_identity.h"
#include "domain/uuid7_generator.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace tavelko {

// The add-item sheet's values.
struct NewItemInput {
    QString productId;
    QString name;
    QString categoryCode;
    std::optional<QString> categoryOtherText;
    QString unitType;
    qint64 plu = 0;
    qint64 sellingPricePaise = 0;
    qint64 lowStockThresholdMilli = 0;
    std::optional<QString> barcode;
    std::optional<qint64> openingQtyMilli;
    std::optional<qint64> purchasePricePaise;
};

struct StockInInput {
    QString productId;
    qint64 qtyMilli = 0;
    qint64 purchasePricePaise = 0;
    qint64 sellingPricePaise = 0;
    std::optional<QString> priceMode;  // "IMMEDIATE" or "AFTER_EXISTING_BATCH"
};

struct StockOutInput {
    QString productId;
    qint64 qtyMilli = 0;
    QString reasonCode;
    QString note;  // as typed, empty when none
};

inline const QString kLastCategoryKey = QStringLiteral("last_category_code");

// The owner's offline catalogue changes, each written with its outbox event. Raises
// InventoryRefused; a refusal leaves the database as it was.
class InventoryRepository {
public:
    InventoryRepository(db::AppDatabase* database, ProductRepository* products, SyncOutboxRepository* outbox,
                        const Uuid7Generator* ids, NowMillis clock);

    QString newProductId() const;
    QCoro::Task<qint64> proposePlu(QString shopId);
    QCoro::Task<std::optional<QString>> lastCategoryCode();

    QCoro::Task<db::ShopProductRow> addItem(DeviceIdentity identity, NewItemInput input);
    QCoro::Task<db::ShopProductRow> stockIn(DeviceIdentity identity, StockInInput input);
    QCoro::Task<db::ShopProductRow> reduceStock(DeviceIdentity identity, StockOutInput input);

private:
    db::AppDatabase* db_;
    ProductRepository* products_;
    SyncOutboxRepository* outbox_;
    const Uuid7Generator* ids_;
    NowMillis clock_;
};

}  // namespace tavelko
