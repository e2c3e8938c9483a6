#include "data/repositories/inventory_repository.h"

#include "data/repositories/inventory_events.h"
#include "data/repositories/local_meta_store.h"
#include "data/repositories/refusals.h"
#include "data/repositories/sale_event.h"
#include "domain/catalog.h"
#include "domain/inventory_form.h"
#include "domain/money.h"
#include "domain/stock_adjust.h"

namespace tavelko {

namespace {
const QString kImmediate = QStringLiteral("IMMEDIATE");
const QString kAfterBatch = QStringLiteral("AFTER_EXISTING_BATCH");
constexpr qint64 kMaxPlu = 2'147'483'647;

bool isOwner(const DeviceIdentity& id) { return id.role == QLatin1String("OWNER"); }

db::ShopProductRow activeProductOfShop(db::Db& d, const QString& productId, const QString& shopId) {
    auto p = ProductRepository::byId(d, productId);
    if (!p || p->shopId != shopId || !p->isActive) throw InventoryRefused(RefusalCode::productGone);
    return *p;
}
}  // namespace

InventoryRepository::InventoryRepository(db::AppDatabase* database, ProductRepository* products,
                                         SyncOutboxRepository* outbox, const Uuid7Generator* ids, NowMillis clock)
    : db_(database), products_(products), outbox_(outbox), ids_(ids), clock_(std::move(clock)) {}

QString InventoryRepository::newProductId() const { return ids_->next(); }

QCoro::Task<qint64> InventoryRepository::proposePlu(QString shopId) {
    co_return co_await products_->nextFreePlu(shopId);
}

QCoro::Task<std::optional<QString>> InventoryRepository::lastCategoryCode() {
    auto task = db_->read([](db::Db& d) { return readMeta(d, kLastCategoryKey); });
    const auto stored = co_await std::move(task);
    if (!stored || !isProductCategory(*stored)) co_return std::nullopt;
    co_return categoryGroupOf(*stored);
}

QCoro::Task<db::ShopProductRow> InventoryRepository::addItem(DeviceIdentity identity, NewItemInput in) {
    if (!isOwner(identity)) throw InventoryRefused(RefusalCode::ownerAddsItems);
    const auto name = validateProductName(in.name);
    if (name.error) throw InventoryRefused(*name.error);
    if (!isUuidV7(in.productId)) throwArgument("productId", "must be a UUIDv7");
    if (!isProductCategory(in.categoryCode)) throw InventoryRefused(RefusalCode::chooseCategory);
    const auto other = validateCategoryOtherText(in.categoryOtherText.value_or(QString()));
    if (other.error) throw InventoryRefused(*other.error);
    if (other.value && in.categoryCode != QLatin1String("others")) {
        throw InventoryRefused(RefusalCode::nameOnlyForOthers);
    }
    if (!isUnitType(in.unitType)) throw InventoryRefused(RefusalCode::chooseUnit);
    if (in.plu < 1 || in.plu > kMaxPlu) throw InventoryRefused(RefusalCode::itemNumberMin);
    if (in.sellingPricePaise < 1 || in.sellingPricePaise > kMaxFormAmount) {
        throw InventoryRefused(RefusalCode::enterSellingPrice);
    }
    if (in.lowStockThresholdMilli < 0) throw InventoryRefused(RefusalCode::lowStockNegative);
    std::optional<QString> barcode;
    if (in.barcode) {
        const auto b = validateBarcode(*in.barcode);
        if (b.error) throw InventoryRefused(*b.error);
        barcode = b.value;
    }
    if (in.openingQtyMilli) {
        if (*in.openingQtyMilli < 1) throw InventoryRefused(RefusalCode::openingPositive);
        if (!in.purchasePricePaise || *in.purchasePricePaise < 0) {
            throw InventoryRefused(RefusalCode::enterPurchasePrice);
        }
    }
    const QString cleanName = *name.value;
    auto task = db_->transaction([this, identity, in, barcode, cleanName,
                                         otherText = other.value](db::Tx& tx) {
        if (ProductRepository::byId(tx, in.productId)) throw InventoryRefused(RefusalCode::itemAlreadyAdded);
        if (barcode) {
            if (auto holder = ProductRepository::anyByBarcode(tx, identity.shopId, *barcode)) {
                throw InventoryRefused::barcodeClash(std::move(*holder));
            }
        }
        if (auto holder = ProductRepository::byPlu(tx, identity.shopId, in.plu)) {
            throw InventoryRefused(RefusalCode::itemNumberUsedBy,
                                   RefusalArgs{.productName = holder->productName, .itemNumber = in.plu});
        }
        const qint64 now = clock_();
        auto c = db::ShopProductsCompanion::insert(in.productId, identity.shopId, in.plu, cleanName, in.categoryCode,
                                                   in.unitType, in.sellingPricePaise, in.lowStockThresholdMilli, now);
        c.barcodeEan = barcode;
        c.categoryOtherText = otherText;
        tx.insertOrUpdate(db_->shopProducts(), c);
        writeMeta(tx, kLastCategoryKey, in.categoryCode);

        ProductCreateEventArgs create;
        create.eventId = ids_->next();
        create.shopId = identity.shopId;
        create.deviceId = identity.deviceId;
        create.shopProductId = in.productId;
        create.productName = cleanName;
        create.categoryCode = in.categoryCode;
        create.categoryOtherText = otherText;
        create.unitType = in.unitType;
        create.barcodeEan = barcode;
        create.proposedShopItemCode = in.plu;
        create.sellingPricePaise = in.sellingPricePaise;
        create.lowStockThresholdMilli = in.lowStockThresholdMilli;
        create.occurredAt = now;
        outbox_->enqueue(tx, create.eventId, OutboxEventType::productCreate,
                         compactJson(buildProductCreateEvent(create)));

        if (in.openingQtyMilli) {
            StockInBatchEventArgs batch;
            batch.eventId = ids_->next();
            batch.shopId = identity.shopId;
            batch.deviceId = identity.deviceId;
            batch.shopProductId = in.productId;
            batch.quantityMilli = *in.openingQtyMilli;
            batch.purchasePricePaise = *in.purchasePricePaise;
            batch.sellingPricePaise = in.sellingPricePaise;
            batch.sellingPriceApplyMode = kImmediate;
            batch.occurredAt = now;
            outbox_->enqueue(tx, batch.eventId, OutboxEventType::stockInBatch,
                             compactJson(buildStockInBatchEvent(batch)));
            ProductRepository::applyStockIn(tx, in.productId, *in.openingQtyMilli);
        }
        return *ProductRepository::byId(tx, in.productId);
    });
    co_return co_await std::move(task);
}

QCoro::Task<db::ShopProductRow> InventoryRepository::stockIn(DeviceIdentity identity, StockInInput in) {
    if (!isOwner(identity)) throw InventoryRefused(RefusalCode::ownerAddsItems);
    if (in.qtyMilli < 1) throw InventoryRefused(RefusalCode::quantityMoreThanZero);
    if (in.purchasePricePaise < 0 || in.purchasePricePaise > kMaxFormAmount) {
        throw InventoryRefused(RefusalCode::enterPurchasePrice);
    }
    if (in.sellingPricePaise < 1 || in.sellingPricePaise > kMaxFormAmount) {
        throw InventoryRefused(RefusalCode::enterSellingPrice);
    }
    auto task = db_->transaction([this, identity, in](db::Tx& tx) {
        const auto p = activeProductOfShop(tx, in.productId, identity.shopId);
        const bool priceChanges = in.sellingPricePaise != p.currentSellingPricePaise;
        QString mode = kImmediate;
        if (priceChanges && p.totalAvailableMilli > 0) {
            if (!in.priceMode || (*in.priceMode != kImmediate && *in.priceMode != kAfterBatch)) {
                throw InventoryRefused(RefusalCode::choosePriceDate);
            }
            mode = *in.priceMode;
        }
        StockInBatchEventArgs batch;
        batch.eventId = ids_->next();
        batch.shopId = identity.shopId;
        batch.deviceId = identity.deviceId;
        batch.shopProductId = in.productId;
        batch.quantityMilli = in.qtyMilli;
        batch.purchasePricePaise = in.purchasePricePaise;
        batch.sellingPricePaise = in.sellingPricePaise;
        batch.sellingPriceApplyMode = mode;
        batch.occurredAt = clock_();
        outbox_->enqueue(tx, batch.eventId, OutboxEventType::stockInBatch, compactJson(buildStockInBatchEvent(batch)));
        std::optional<qint64> newPrice;
        if (priceChanges && mode == kImmediate) newPrice = in.sellingPricePaise;
        ProductRepository::applyStockIn(tx, in.productId, in.qtyMilli, newPrice);
        return *ProductRepository::byId(tx, in.productId);
    });
    co_return co_await std::move(task);
}

QCoro::Task<db::ShopProductRow> InventoryRepository::reduceStock(DeviceIdentity identity, StockOutInput in) {
    if (!isOwner(identity)) throw InventoryRefused(RefusalCode::ownerTakesStockOff);
    if (in.qtyMilli < 1) throw InventoryRefused(RefusalCode::quantityMoreThanZero);
    if (in.qtyMilli > kMaxFormAmount) throw InventoryRefused(RefusalCode::tooLarge);
    if (!isStockOutReason(in.reasonCode)) throw InventoryRefused(RefusalCode::chooseReason);
    const auto note = validateStockNote(in.note, in.reasonCode);
    if (note.error) throw InventoryRefused(*note.error);
    auto task = db_->transaction([this, identity, in, noteText = note.value](db::Tx& tx) {
        const auto p = activeProductOfShop(tx, in.productId, identity.shopId);
        if (p.totalAvailableMilli < 1) throw InventoryRefused(RefusalCode::nothingToTakeOff);
        if (p.totalAvailableMilli < in.qtyMilli) {
            throw InventoryRefused(RefusalCode::onlyInStock,
                                   RefusalArgs{.quantityMilli = p.totalAvailableMilli, .unitType = p.unitType});
        }
        StockOutEventArgs out;
        out.deviceId = identity.deviceId;
        out.eventId = ids_->next();
        out.note = noteText;
        out.occurredAt = clock_();
        out.quantityMilli = in.qtyMilli;
        out.reasonCode = in.reasonCode;
        out.shopId = identity.shopId;
        out.shopProductId = in.productId;
        outbox_->enqueue(tx, out.eventId, OutboxEventType::stockOutAdjustment, compactJson(buildStockOutEvent(out)));
        ProductRepository::decrementStock(tx, in.productId, in.qtyMilli);
        return *ProductRepository::byId(tx, in.productId);
    });
    co_return co_await std::move(task);
}

}  // namespace tavelko
