#include "data/repositories/product_pull_repository.h"

#include "data/repositories/local_meta_store.h"
#include "data/repositories/stock_overlay_repository.h"
#include "domain/json_read.h"
#include "domain/money.h"
#include "domain/outbox_event_type.h"

#include <QStringList>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;

const db::ShopProductsTable kProducts;
const QString kProductsName = QStringLiteral("shop_products");

// Every column of a pulled product; a known id updates its row in place.
const QString kUpsertSql = QStringLiteral(
    "INSERT INTO shop_products (id, shop_id, shop_item_code, barcode_ean, product_name, category_code, "
    "category_other_text, unit_type, image_url, current_selling_price_paise, low_stock_threshold_milli, "
    "total_available_milli, is_active, updated_at_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
    "ON CONFLICT (id) DO UPDATE SET shop_id = excluded.shop_id, shop_item_code = excluded.shop_item_code, "
    "barcode_ean = excluded.barcode_ean, product_name = excluded.product_name, "
    "category_code = excluded.category_code, category_other_text = excluded.category_other_text, "
    "unit_type = excluded.unit_type, image_url = excluded.image_url, "
    "current_selling_price_paise = excluded.current_selling_price_paise, "
    "low_stock_threshold_milli = excluded.low_stock_threshold_milli, "
    "total_available_milli = excluded.total_available_milli, is_active = excluded.is_active, "
    "updated_at_ms = excluded.updated_at_ms");

qint64 checkedAdd(qint64 a, qint64 b) {
    qint64 out = 0;
    if (__builtin_add_overflow(a, b, &out)) throw std::overflow_error("stock: the sum does not fit in 64 bits");
    return out;
}

// A quantity text of an outbox payload: at most three decimals, no sign.
std::optional<qint64> quantityOf(const Json& obj, const char* key) {
    const auto text = json_read::text(obj, key);
    return text ? parseDecimal(*text, 3, false) : std::nullopt;
}

std::optional<QString> idOf(const Json& obj) { return json_read::text(obj, "shopProductId"); }

QString placeholders(size_t n) {
    QString out;
    out.reserve(static_cast<qsizetype>(n * 3));
    for (size_t i = 0; i < n; ++i) out += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return out;
}

}  // namespace

qint64 ProductPullRepository::cursor(db::Db& d) {
    const auto text = readMeta(d, kPullCursorKey);
    if (!text) return 0;
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    // A cursor the server cannot take starts the pull over.
    return ok && value >= 0 ? value : 0;
}

QCoro::Task<qint64> ProductPullRepository::cursor() {
    auto task = db_->read([](db::Db& d) { return cursor(d); });
    co_return co_await std::move(task);
}

QCoro::Task<PullApplied> ProductPullRepository::applyPage(PullPage page, QString shopId) {
    const qint64 now = clock_();
    auto task = db_->transaction(
        [page = std::move(page), shopId, now](db::Tx& tx) { return applyPage(tx, page, shopId, now); });
    co_return co_await std::move(task);
}

ProductPullRepository::Waiting ProductPullRepository::waiting(db::Db& d) {
    Waiting w;
    const auto rows = d.rawSelect(QStringLiteral("SELECT event_type, payload_json FROM sync_outbox_queue "
                                                 "WHERE status IN ('PENDING', 'IN_FLIGHT') ORDER BY device_seq"));
    const QString type = QStringLiteral("event_type");
    const QString payload = QStringLiteral("payload_json");
    for (const auto& row : rows) {
        const Json body = Json::parse(row.text(payload).toStdString(), nullptr, false);
        if (body.is_discarded() || !body.is_object()) continue;
        const auto kind = fromWire<OutboxEventType>(row.text(type));
        if (!kind) continue;
        switch (*kind) {
            case OutboxEventType::saleDelta: {
                const auto items = body.find("items");
                if (items == body.end() || !items->is_array()) break;
                for (const Json& item : *items) {
                    if (!item.is_object()) continue;
                    const auto id = idOf(item);
                    const auto sold = quantityOf(item, "qtySold");
                    if (id && sold) w.deltas[*id] = checkedAdd(w.deltas[*id], -*sold);
                }
                break;
            }
            case OutboxEventType::stockInBatch: {
                const auto id = idOf(body);
                if (!id) break;
                w.stockInIds.insert(*id);
                if (const auto added = quantityOf(body, "quantityAdded"))
                    w.deltas[*id] = checkedAdd(w.deltas[*id], *added);
                break;
            }
            case OutboxEventType::stockOutAdjustment: {
                const auto id = idOf(body);
                const auto removed = quantityOf(body, "quantityRemoved");
                if (id && removed) w.deltas[*id] = checkedAdd(w.deltas[*id], -*removed);
                break;
            }
            case OutboxEventType::productCreate:
                if (const auto id = idOf(body)) w.createdIds.insert(*id);
                break;
            // Shifts, carts and restock answers move no stock.
            case OutboxEventType::shiftOpen:
            case OutboxEventType::shiftClose:
            case OutboxEventType::billHandover:
            case OutboxEventType::billHandoverCancel:
            case OutboxEventType::quoteAccept:
            case OutboxEventType::quoteDecline: break;
        }
    }
    return w;
}

std::map<QString, db::ShopProductRow> ProductPullRepository::byIds(db::Db& d, const std::vector<QString>& ids) {
    std::map<QString, db::ShopProductRow> out;
    for (size_t start = 0; start < ids.size(); start += kChunk) {
        const size_t n = std::min<size_t>(kChunk, ids.size() - start);
        db::SqlArgs args(ids.begin() + static_cast<std::ptrdiff_t>(start),
                         ids.begin() + static_cast<std::ptrdiff_t>(start + n));
        for (auto& row : d.select(kProducts, QStringLiteral("WHERE id IN (") + placeholders(n) + QLatin1Char(')'), args))
            out.emplace(row.id, std::move(row));
    }
    return out;
}

std::map<qint64, db::ShopProductRow> ProductPullRepository::holdersOf(db::Db& d, const QString& shopId,
                                                                      const std::vector<qint64>& codes) {
    std::map<qint64, db::ShopProductRow> out;
    for (size_t start = 0; start < codes.size(); start += kChunk) {
        const size_t n = std::min<size_t>(kChunk, codes.size() - start);
        db::SqlArgs args;
        args.reserve(n + 1);
        args.emplace_back(shopId);
        for (size_t i = start; i < start + n; ++i) args.emplace_back(codes[i]);
        for (auto& row : d.select(kProducts,
                                  QStringLiteral("WHERE shop_id = ? AND shop_item_code IN (") + placeholders(n) +
                                      QLatin1Char(')'),
                                  args))
            out.emplace(row.shopItemCode, std::move(row));
    }
    return out;
}

qint64 ProductPullRepository::firstUnusedCode(db::Db& d, const QString& shopId,
                                              const std::vector<const PulledProduct*>& kept) {
    qint64 next = ProductRepository::nextFreePlu(d, shopId);
    for (const PulledProduct* p : kept)
        if (p->shopItemCode >= next) next = p->shopItemCode + 1;
    return next;
}

void ProductPullRepository::setCode(db::Db& d, const QString& productId, qint64 code, qint64 nowMs) {
    d.rawUpdate(QStringLiteral("UPDATE shop_products SET shop_item_code = ?, updated_at_ms = ? WHERE id = ?"),
                {code, nowMs, productId}, {kProductsName}, db::UpdateKind::Update);
}

PullApplied ProductPullRepository::applyPage(db::Tx& tx, const PullPage& page, const QString& shopId, qint64 nowMs) {
    const Waiting w = waiting(tx);
    const std::map<QString, qint64> overlay = overlayDeltas(tx);

    // A product whose creation is still unsent is left as this device has it.
    std::vector<const PulledProduct*> kept;
    kept.reserve(page.products.size());
    std::map<QString, const PulledProduct*> keptById;
    for (const PulledProduct& p : page.products) {
        if (w.createdIds.count(p.shopProductId)) continue;
        kept.push_back(&p);
        keptById[p.shopProductId] = &p;
    }

    if (!kept.empty()) {
        std::vector<QString> ids;
        std::vector<qint64> codes;
        ids.reserve(kept.size());
        codes.reserve(kept.size());
        for (const PulledProduct* p : kept) {
            ids.push_back(p->shopProductId);
            codes.push_back(p->shopItemCode);
        }
        const auto existing = byIds(tx, ids);
        qint64 next = firstUnusedCode(tx, shopId, kept);
        const auto holders = holdersOf(tx, shopId, codes);

        // Room for the server's numbers: a local product in the way moves to a free one.
        for (const PulledProduct* p : kept) {
            const auto h = holders.find(p->shopItemCode);
            if (h == holders.end() || h->second.id == p->shopProductId) continue;
            const auto other = keptById.find(h->second.id);
            if (other == keptById.end()) {
                setCode(tx, h->second.id, next, nowMs);
                ProductRepository::noteRelabel(tx, h->second, next, nowMs, kRelabelMovedForOther);
                ++next;
            } else if (other->second->shopItemCode == p->shopItemCode) {
                throw PullPageClash();
            }
            // Otherwise the holder changes number itself and is parked below.
        }

        // Every product whose number changes is parked on a free number first, so the
        // writes below never meet a number another product still holds (swaps included).
        for (const PulledProduct* p : kept) {
            const auto row = existing.find(p->shopProductId);
            if (row == existing.end() || row->second.shopItemCode == p->shopItemCode) continue;
            setCode(tx, p->shopProductId, next, nowMs);
            ProductRepository::noteRelabel(tx, row->second, p->shopItemCode, nowMs, kRelabelServerCode);
            ++next;
        }

        for (const PulledProduct* p : kept) {
            const auto row = existing.find(p->shopProductId);
            const bool keepPrice = row != existing.end() && w.stockInIds.count(p->shopProductId);
            const qint64 price = keepPrice ? row->second.currentSellingPricePaise : p->currentSellingPrice;
            qint64 stock = p->totalAvailableQuantity;
            if (const auto d = w.deltas.find(p->shopProductId); d != w.deltas.end()) stock = checkedAdd(stock, d->second);
            if (const auto o = overlay.find(p->shopProductId); o != overlay.end()) stock = checkedAdd(stock, o->second);
            tx.rawUpdate(kUpsertSql,
                         {p->shopProductId, shopId, p->shopItemCode, db::toSql(p->barcodeEan), p->productName,
                          p->categoryCode, db::toSql(p->categoryOtherText), p->unitType, db::toSql(p->imageUrl), price,
                          p->lowStockThreshold, stock, db::toSql(p->isActive), nowMs},
                         {kProductsName}, db::UpdateKind::Insert);
        }
    }

    writeMeta(tx, kPullCursorKey, QString::number(page.nextCursor));
    return PullApplied{};
}

}  // namespace tavelko
