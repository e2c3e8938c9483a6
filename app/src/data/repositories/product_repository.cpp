/*
 * Reads and changes the catalogue rows and relabel notices held in the local database. Most
 * operations come in two layers: a static form that runs its SQL on a handle the caller already
 * has open, and a coroutine or watch that wraps such a body in a read, a transaction or a
 * subscription. The static writes therefore commit or roll back together with whatever else the
 * caller does in the same transaction. Stock moves either relatively, by adding or subtracting in
 * SQL, or absolutely, from a figure handed in. Renumbering pairs each change of item number with a
 * notice, and that notice must be built from the row as it was read before the change.
 */
#include "data/repositories/product_repository.h"

#include "data/repositories/refusals.h"

namespace tavelko {

namespace {
const db::ShopProductsTable kProducts;
const db::RelabelNoticesTable kNotices;
// The raw statements and the watches name their table by these strings, while the typed calls take
// the table objects above.
const QString kProductsName = QStringLiteral("shop_products");
const QString kNoticesName = QStringLiteral("relabel_notices");
}  // namespace

std::optional<db::ShopProductRow> ProductRepository::byId(db::Db& d, const QString& productId) {
    return d.selectOne(kProducts, QStringLiteral("WHERE id = ?"), {productId});
}

// Does not look at is_active, so a deactivated product still counts as the holder of its number.
std::optional<db::ShopProductRow> ProductRepository::byPlu(db::Db& d, const QString& shopId, qint64 plu) {
    return d.selectOne(kProducts, QStringLiteral("WHERE shop_id = ? AND shop_item_code = ?"), {shopId, plu});
}

// Several products may carry the same barcode. LIMIT 1 takes one of them with no promised order,
// and inactive products match too.
std::optional<db::ShopProductRow> ProductRepository::anyByBarcode(db::Db& d, const QString& shopId,
                                                                  const QString& barcode) {
    auto rows = d.select(kProducts, QStringLiteral("WHERE shop_id = ? AND barcode_ean = ? LIMIT 1"), {shopId, barcode});
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

// One above the highest number in the shop, inactive products included. Gaps are not filled: with
// 1, 2 and 7 in use the answer is 8. The number is not reserved, so it must be used in the same
// transaction that asked for it.
qint64 ProductRepository::nextFreePlu(db::Db& d, const QString& shopId) {
    const auto rows =
        d.rawSelect(QStringLiteral("SELECT MAX(shop_item_code) AS m FROM shop_products WHERE shop_id = ?"), {shopId});
    // MAX over no rows still yields one row, holding NULL, so an empty shop falls through to 0 and
    // gets number 1.
    const auto top = rows.empty() ? std::nullopt : rows.front().optInteger(QStringLiteral("m"));
    return top.value_or(0) + 1;
}

// The arguments are taken by value and copied into the lambda, so the body does not depend on the
// caller's strings while the coroutine is suspended. The other coroutines here do the same.
QCoro::Task<std::optional<db::ShopProductRow>> ProductRepository::byId(QString productId) {
    auto task = db_->read([productId](db::Db& d) { return byId(d, productId); });
    co_return co_await std::move(task);
}

QCoro::Task<std::optional<db::ShopProductRow>> ProductRepository::byPlu(QString shopId, qint64 plu) {
    auto task = db_->read([shopId, plu](db::Db& d) { return byPlu(d, shopId, plu); });
    co_return co_await std::move(task);
}

QCoro::Task<std::optional<db::ShopProductRow>> ProductRepository::anyByBarcode(QString shopId, QString barcode) {
    auto task = db_->read([shopId, barcode](db::Db& d) { return anyByBarcode(d, shopId, barcode); });
    co_return co_await std::move(task);
}

QCoro::Task<qint64> ProductRepository::nextFreePlu(QString shopId) {
    auto task = db_->read([shopId](db::Db& d) { return nextFreePlu(d, shopId); });
    co_return co_await std::move(task);
}

// The query body captures its own copy of shopId because the subscription can run it after this
// call has returned.
Subscription ProductRepository::watchActive(QString shopId, OnValue<Rows> onValue, OnError onError) {
    return db_->watch<Rows>(
        {kProductsName},
        [shopId](db::Db& d) {
            return d.select(kProducts, QStringLiteral("WHERE shop_id = ? AND is_active = 1 ORDER BY shop_item_code"),
                            {shopId});
        },
        std::move(onValue), std::move(onError));
}

// There is no offset: the result is the first rows by item number, so showing more means
// subscribing with a larger limit.
Subscription ProductRepository::watchActivePage(QString shopId, qint64 limit, OnValue<Rows> onValue,
                                                OnError onError) {
    return db_->watch<Rows>(
        {kProductsName},
        [shopId, limit](db::Db& d) {
            return d.select(kProducts,
                            QStringLiteral("WHERE shop_id = ? AND is_active = 1 ORDER BY shop_item_code LIMIT ?"),
                            {shopId, limit});
        },
        std::move(onValue), std::move(onError));
}

// Sorted by stock minus threshold, so the product furthest below its threshold comes first. With a
// threshold of 5000, a stock of 2000 gives -3000 and precedes a stock of 4000, which gives -1000.
// Equal gaps fall back to the item number.
Subscription ProductRepository::watchLowStock(QString shopId, OnValue<Rows> onValue, OnError onError) {
    return db_->watch<Rows>(
        {kProductsName},
        [shopId](db::Db& d) {
            return d.select(kProducts,
                            QStringLiteral("WHERE shop_id = ? AND is_active = 1 AND is_low_stock = 1 ORDER BY "
                                           "(total_available_milli - low_stock_threshold_milli), shop_item_code"),
                            {shopId});
        },
        std::move(onValue), std::move(onError));
}

Subscription ProductRepository::watchActiveInCategories(QString shopId, QStringList codes, bool exclude,
                                                        qint64 limit, OnValue<Rows> onValue, OnError onError) {
    return db_->watch<Rows>(
        {kProductsName},
        [shopId, codes, exclude, limit](db::Db& d) {
            // One bound placeholder per code; the codes never enter the SQL text.
            QString marks;
            // The arguments must follow the order of the question marks in the final text: shop,
            // then the codes, then the limit. Two codes give "?,?" and four arguments in all.
            db::SqlArgs args{shopId};
            for (const QString& code : codes) {
                if (!marks.isEmpty()) marks += QLatin1Char(',');
                marks += QLatin1Char('?');
                args.push_back(code);
            }
            args.push_back(limit);
            QString filter;
            // An empty list gets its own branch so that its meaning is explicit: excluding nothing
            // adds no filter, while including nothing adds "AND 0", which matches no row.
            if (marks.isEmpty()) {
                filter = exclude ? QString() : QStringLiteral(" AND 0");
            } else {
                filter = (exclude ? QStringLiteral(" AND category_code NOT IN (") : QStringLiteral(" AND category_code IN (")) +
                         marks + QLatin1Char(')');
            }
            return d.select(kProducts,
                            QStringLiteral("WHERE shop_id = ? AND is_active = 1") + filter +
                                QStringLiteral(" ORDER BY shop_item_code LIMIT ?"),
                            args);
        },
        std::move(onValue), std::move(onError));
}

// A category without active products has no entry in the map, so a reader must treat a missing
// code as zero.
Subscription ProductRepository::watchActiveCountsByCategory(QString shopId, OnValue<std::map<QString, qint64>> onValue,
                                                            OnError onError) {
    return db_->watch<std::map<QString, qint64>>(
        {kProductsName},
        [shopId](db::Db& d) {
            std::map<QString, qint64> counts;
            const auto rows = d.rawSelect(QStringLiteral("SELECT category_code AS code, COUNT(id) AS n FROM shop_products "
                                                         "WHERE shop_id = ? AND is_active = 1 GROUP BY category_code"),
                                          {shopId});
            for (const auto& r : rows) counts[r.text(QStringLiteral("code"))] += r.integer(QStringLiteral("n"));
            return counts;
        },
        std::move(onValue), std::move(onError));
}

// Delivers nullopt while no row has this id, rather than treating it as an error.
Subscription ProductRepository::watchById(QString productId, OnValue<std::optional<db::ShopProductRow>> onValue,
                                          OnError onError) {
    return db_->watch<std::optional<db::ShopProductRow>>(
        {kProductsName}, [productId](db::Db& d) { return byId(d, productId); }, std::move(onValue),
        std::move(onError));
}

Subscription ProductRepository::watchRelabelNotices(OnValue<std::vector<db::RelabelNotice>> onValue,
                                                    OnError onError) {
    return db_->watch<std::vector<db::RelabelNotice>>(
        {kNoticesName}, [](db::Db& d) { return d.select(kNotices, QStringLiteral("ORDER BY created_at_ms")); },
        std::move(onValue), std::move(onError));
}

// The subtraction happens in SQL on the stored value, so no earlier read can go stale. The
// statement sets no floor: 500 minus 750 stores -250. An unknown id matches no row and passes
// silently, and updated_at_ms stays as it was.
void ProductRepository::decrementStock(db::Db& d, const QString& productId, qint64 qtyMilli) {
    if (qtyMilli < 1) throw std::invalid_argument("qtyMilli: must be positive (" + std::to_string(qtyMilli) + ")");
    d.rawUpdate(QStringLiteral("UPDATE shop_products SET total_available_milli = total_available_milli - ?1 WHERE id = ?2"),
                {qtyMilli, productId}, {kProductsName}, db::UpdateKind::Update);
}

// Both checks run before the statement, so a bad price leaves the stock untouched too. A price of
// zero is accepted.
void ProductRepository::applyStockIn(db::Db& d, const QString& productId, qint64 qtyMilli,
                                     std::optional<qint64> newSellingPricePaise) {
    if (qtyMilli < 1) throw std::invalid_argument("qtyMilli: must be positive (" + std::to_string(qtyMilli) + ")");
    if (newSellingPricePaise && *newSellingPricePaise < 0) {
        throw std::invalid_argument("newSellingPricePaise: must not be negative (" +
                                    std::to_string(*newSellingPricePaise) + ")");
    }
    // A missing price is bound as NULL, and COALESCE then keeps the stored one. A stock of 1200
    // with 3000 coming in becomes 4200 either way.
    d.rawUpdate(QStringLiteral("UPDATE shop_products SET total_available_milli = total_available_milli + ?1, "
                               "current_selling_price_paise = COALESCE(?2, current_selling_price_paise) WHERE id = ?3"),
                {qtyMilli, db::toSql(newSellingPricePaise), productId}, {kProductsName}, db::UpdateKind::Update);
}

// Stock and price arrive as absolute figures, unlike in the relative updates above, so the caller
// must already have folded in any local movement it wants to keep.
void ProductRepository::upsertAll(db::Db& d, const Rows& rows) {
    std::vector<db::ShopProductsCompanion> writes;
    writes.reserve(rows.size());
    for (const auto& r : rows) {
        auto c = db::ShopProductsTable::fromRow(r);
        // Every column follows the given row, cleared optionals included.
        c.barcodeEan = r.barcodeEan;
        c.categoryOtherText = r.categoryOtherText;
        c.imageUrl = r.imageUrl;
        writes.push_back(std::move(c));
    }
    d.upsertAll(kProducts, writes);
}

// Neither checks whether the number is taken nor records a notice. The caller has to free the
// number first and call noteRelabel afterwards.
void ProductRepository::setCode(db::Db& d, const QString& productId, qint64 code, qint64 nowMs) {
    db::ShopProductsCompanion c;
    c.shopItemCode = code;
    c.updatedAtMs = nowMs;
    d.update(kProducts, c, QStringLiteral("id = ?"), {productId});
}

// Keeps one notice per product, spanning from the number it had when the notice began to its
// latest one. `before` must hold the old number, so it has to be read ahead of setCode.
void ProductRepository::noteRelabel(db::Db& d, const db::ShopProductRow& before, qint64 newCode, qint64 nowMs,
                                    const QString& reason) {
    const auto existing = d.selectOne(kNotices, QStringLiteral("WHERE product_id = ?"), {before.id});
    // A chain of moves collapses into one: after 5 to 9, a move from 9 to 12 is stored as 5 to 12,
    // because the pending notice's old number wins over the row's.
    const qint64 start = existing ? existing->oldCode : before.shopItemCode;
    // Back at the starting number there is nothing left to announce. In the example, a move from
    // 12 to 5 deletes the notice.
    if (newCode == start) {
        if (existing) d.deleteWhere(kNotices, QStringLiteral("product_id = ?"), {before.id});
        return;
    }
    d.insertOrUpdate(kNotices,
                     db::RelabelNoticesCompanion::insert(before.id, before.productName, start, newCode, reason, nowMs));
}

// Say the product has 7, the server gives it 3, another product holds 3 and the shop's highest is
// 7. The holder moves to 8, then the product takes 3, and the answer lists the holder first. All
// of it happens in one transaction, which may run inside the caller's own.
std::vector<QString> ProductRepository::applyServerItemCode(db::Db& d, qint64 nowMs, const QString& productId,
                                                            qint64 serverCode, const QString& shopId) {
    return d.transaction([&](db::Tx& tx) {
        std::vector<QString> changed;
        const auto product = byId(tx, productId);
        // An unknown product, one of another shop, or one that already has the number changes
        // nothing and gives an empty list.
        if (!product || product->shopId != shopId || product->shopItemCode == serverCode) return changed;
        if (const auto holder = byPlu(tx, shopId, serverCode); holder && holder->id != product->id) {
            // Computed while the product still has its old number, so the free one differs from
            // both that number and the server's.
            const qint64 free = nextFreePlu(tx, shopId);
            setCode(tx, holder->id, free, nowMs);
            noteRelabel(tx, *holder, free, nowMs, kRelabelMovedForOther);
            changed.push_back(holder->id);
        }
        // Comes after the holder has moved away, so the two products do not share the number even
        // between statements.
        setCode(tx, product->id, serverCode, nowMs);
        noteRelabel(tx, *product, serverCode, nowMs, kRelabelServerCode);
        changed.push_back(product->id);
        return changed;
    });
}

QCoro::Task<void> ProductRepository::decrementStock(QString productId, qint64 qtyMilli) {
    // Checked here as well, before a transaction is requested. Since this is a coroutine, the
    // exception reaches the caller when the task is awaited.
    if (qtyMilli < 1) throw std::invalid_argument("qtyMilli: must be positive (" + std::to_string(qtyMilli) + ")");
    auto task = db_->transaction([productId, qtyMilli](db::Tx& tx) { decrementStock(tx, productId, qtyMilli); });
    co_await std::move(task);
}

// Leaves the checks to the static form, so a bad quantity or price is thrown from inside the
// transaction body.
QCoro::Task<void> ProductRepository::applyStockIn(QString productId, qint64 qtyMilli,
                                                  std::optional<qint64> newSellingPricePaise) {
    auto task = db_->transaction([productId, qtyMilli, newSellingPricePaise](db::Tx& tx) {
        applyStockIn(tx, productId, qtyMilli, newSellingPricePaise);
    });
    co_await std::move(task);
}

QCoro::Task<void> ProductRepository::upsertAll(Rows rows) {
    auto task = db_->transaction([rows = std::move(rows)](db::Tx& tx) { upsertAll(tx, rows); });
    co_await std::move(task);
}

// The row keeps its item number when deactivated, so the number stays occupied and can be switched
// back on with the product.
QCoro::Task<void> ProductRepository::setActive(QString productId, bool active, qint64 nowMs) {
    auto task = db_->transaction([productId, active, nowMs](db::Tx& tx) {
        db::ShopProductsCompanion c;
        c.isActive = active;
        c.updatedAtMs = nowMs;
        tx.update(kProducts, c, QStringLiteral("id = ?"), {productId});
    });
    co_await std::move(task);
}

// Replaces the stock outright instead of adjusting it. Local movements not yet counted in
// stockMilli disappear from the row.
QCoro::Task<void> ProductRepository::setStockFromServer(QString productId, qint64 stockMilli, qint64 nowMs) {
    auto task = db_->transaction([productId, stockMilli, nowMs](db::Tx& tx) {
        db::ShopProductsCompanion c;
        c.totalAvailableMilli = stockMilli;
        c.updatedAtMs = nowMs;
        tx.update(kProducts, c, QStringLiteral("id = ?"), {productId});
    });
    co_await std::move(task);
}

// Stock and item number are not part of an edit and keep their stored values. The free category
// text goes through effectiveOtherText() instead of being copied straight from its field.
QCoro::Task<void> ProductRepository::applyServerEdit(QString productId, EditedProduct edited, qint64 nowMs) {
    auto task = db_->transaction([productId, edited, nowMs](db::Tx& tx) {
        db::ShopProductsCompanion c;
        c.productName = edited.fields.productName;
        c.barcodeEan = edited.fields.barcodeEan;
        c.categoryCode = edited.fields.categoryCode;
        c.categoryOtherText = edited.fields.effectiveOtherText();
        c.currentSellingPricePaise = edited.fields.currentSellingPrice;
        c.lowStockThresholdMilli = edited.fields.lowStockThreshold;
        c.isActive = edited.isActive;
        c.updatedAtMs = nowMs;
        tx.update(kProducts, c, QStringLiteral("id = ?"), {productId});
    });
    co_await std::move(task);
}

QCoro::Task<std::vector<QString>> ProductRepository::applyServerItemCode(qint64 nowMs, QString productId,
                                                                         qint64 serverCode, QString shopId) {
    auto task = db_->transaction([nowMs, productId, serverCode, shopId](db::Tx& tx) {
        return applyServerItemCode(tx, nowMs, productId, serverCode, shopId);
    });
    co_return co_await std::move(task);
}

// Deletes whatever notice the product has, even one newer than what was on screen. The overload
// below compares first.
QCoro::Task<void> ProductRepository::dismissRelabelNotice(QString productId) {
    auto task = db_->transaction(
        [productId](db::Tx& tx) { tx.deleteWhere(kNotices, QStringLiteral("product_id = ?"), {productId}); });
    co_await std::move(task);
}

QCoro::Task<bool> ProductRepository::dismissRelabelNotice(db::RelabelNotice shown) {
    auto body = [shown](db::Tx& tx) {
        const auto stored = tx.selectOne(kNotices, QStringLiteral("WHERE product_id = ?"), {shown.productId});
        // The time is compared along with the numbers, so a notice that was removed and later
        // recreated with the same pair still counts as a different one. The read and the delete
        // share one transaction, so the notice cannot change between them.
        if (!stored || stored->oldCode != shown.oldCode || stored->newCode != shown.newCode ||
            stored->createdAtMs != shown.createdAtMs) {
            return false;
        }
        tx.deleteWhere(kNotices, QStringLiteral("product_id = ?"), {shown.productId});
        return true;
    };
    auto task = db_->transaction(std::move(body));
    co_return co_await std::move(task);
}

}  // namespace tavelko
