// The owner's direct item and stock calls: edit, deactivate and reactivate an item, its stock
// batches and a batch's buy price, and a stock count checked against the books. Batches are
// kept beside the product's stock figure: every stock-in adds one, and whatever left the
// stock since (sales, stock-outs, counts) is taken from the oldest batches first.
#include "api.h"

#include "domain/catalog.h"
#include "domain/iso_instant.h"
#include "domain/money.h"

#include <QRegularExpression>
#include <QUuid>

namespace tavelko::server {

namespace {

constexpr qint64 kMaxPricePaise = 10000000000;          // a crore of rupees per unit
constexpr qint64 kMaxCountMilli = 999'999'999'999;      // what the count field accepts
// The upper bound for "limit" in listBatches; the text of its error message repeats the number.
constexpr int kMaxBatchesAsked = 50;

std::string utf8(const QString& s) { return s.toStdString(); }
std::string paiseText(qint64 p) { return formatPaise(p).toStdString(); }
std::string milliText(qint64 m) { return formatMilli(m).toStdString(); }
Json textOrNull(const std::optional<QString>& s) { return s ? Json(utf8(*s)) : Json(nullptr); }
SqlValue sqlTextOrNull(const std::optional<QString>& s) { return s ? SqlValue(*s) : SqlValue(nullptr); }

// The four keys every direct call carries; the shop must be the caller's own.
void readEnvelope(const Fields& f, const Caller& c) {
    // The values read here are not kept: the calls are made for their checks. The order decides
    // which error a client sees when several fields are wrong.
    f.uuid7("eventId");
    if (f.id("shopId") != c.shopId) refuse(403, "SHOP_MISMATCH");
    f.id("deviceId");
    f.instant("occurredAt");
}

// Zero passes, which suits a buying price; editProduct adds its own check for a selling price.
qint64 amount(const Fields& f, const char* key) {
    const qint64 p = f.paise(key);
    if (p > kMaxPricePaise) refuse(422, "INVALID_AMOUNT", QString::fromLatin1(key));
    return p;
}

Json batchJson(const Row& b, const Row& product) {
    const bool active = b.text("status") == QLatin1String("ACTIVE");
    // The product's waiting price, if there is one. It is reported only on an active batch that
    // was stored with a different selling price, which marks the older stock the new price is
    // waiting for.
    const auto pending = product.optInteger("pending_selling_paise");
    return Json{{"batchId", utf8(b.text("id"))},
                {"receivedAt", utf8(isoUtcMillis(b.integer("received_at_ms")))},
                {"initialQuantity", milliText(b.integer("initial_milli"))},
                {"remainingQuantity", milliText(b.integer("remaining_milli"))},
                {"purchasePricePerUnit", paiseText(b.integer("buy_paise"))},
                {"sellingPricePerUnit", paiseText(b.integer("selling_paise"))},
                {"status", active ? "ACTIVE" : "EXHAUSTED"},
                {"pendingPriceSwitch", active && pending && *pending != b.integer("selling_paise")}};
}

}  // namespace

// Can run again on an existing database. Quantities are in thousandths of a unit. A batch keeps
// its first quantity beside what remains, and its row stays once it is used up, with the status
// EXHAUSTED.
void Api::createInventoryAdminSchema(Store& s) {
    s.exec(R"sql(
CREATE TABLE IF NOT EXISTS stock_batches (
  id TEXT PRIMARY KEY, product_id TEXT NOT NULL REFERENCES products(id), received_at_ms INTEGER NOT NULL,
  initial_milli INTEGER NOT NULL, remaining_milli INTEGER NOT NULL, buy_paise INTEGER NOT NULL,
  selling_paise INTEGER NOT NULL, status TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS stock_batches_by_product ON stock_batches (product_id, received_at_ms);
)sql");
}

// A product of another shop gives the same 404 as an unknown id, so callers need no further
// ownership check.
Row Api::ownProduct(const Caller& c, const QString& productId) {
    auto row = store_.one("SELECT * FROM products WHERE id = ?1 AND shop_id = ?2", {productId, c.shopId});
    if (!row) refuse(404, "PRODUCT_NOT_FOUND");
    return std::move(*row);
}

// Brings the active batches into line with the product's stock figure, which is the one that
// counts. Afterwards their remainders add up to that figure, or to zero if it is negative. Code
// that reads or changes batches calls this first, because sales alter the figure without touching
// the batches.
void Api::settleBatches(const QString& productId) {
    const auto product = store_.one("SELECT available_milli, buy_paise, selling_paise FROM products WHERE id = ?1", {productId});
    if (!product) return;
    // Batches cannot hold less than nothing, so a negative figure is treated as empty.
    const qint64 onBooks = std::max<qint64>(product->integer("available_milli"), 0);
    const qint64 inBatches = store_.scalar(
        "SELECT COALESCE(SUM(remaining_milli), 0) FROM stock_batches WHERE product_id = ?1 AND status = 'ACTIVE'", {productId});
    if (inBatches < onBooks) {
        // Stock that came in without a batch of its own (the demo's opening stock).
        const qint64 extra = onBooks - inBatches;
        // The gap becomes one new batch at the product's current prices. With 10000 on the books
        // and 7000 in batches it holds 3000. Dated now, it is the newest and will be used up last.
        store_.run(
            "INSERT INTO stock_batches (id, product_id, received_at_ms, initial_milli, remaining_milli, buy_paise, selling_paise, "
            "status) VALUES (?1, ?2, ?3, ?4, ?4, ?5, ?6, 'ACTIVE')",
            {QUuid::createUuid().toString(QUuid::WithoutBraces), productId, now(), extra, product->integer("buy_paise"),
             product->integer("selling_paise")});
        return;
    }
    qint64 gone = inBatches - onBooks;
    // Oldest first, with the rowid settling equal times.
    for (const Row& b : store_.all("SELECT id, remaining_milli FROM stock_batches WHERE product_id = ?1 AND status = 'ACTIVE' "
                                   "ORDER BY received_at_ms, rowid",
                                   {productId})) {
        if (gone <= 0) break;
        // With batches of 5000 and 8000 and 6000 on the books, 7000 has gone: the first batch
        // gives 5000 and is exhausted, the second gives 2000 and keeps 6000.
        const qint64 take = std::min(gone, b.integer("remaining_milli"));
        gone -= take;
        const qint64 left = b.integer("remaining_milli") - take;
        store_.run("UPDATE stock_batches SET remaining_milli = ?1, status = ?2 WHERE id = ?3",
                   {left, QString::fromLatin1(left > 0 ? "ACTIVE" : "EXHAUSTED"), b.text("id")});
    }
}

// Call this before the product's stock figure is raised. If the figure went up first, settling
// would already make a batch for the increase, and the insert would then add the same goods a
// second time.
void Api::addStockBatch(const QString& productId, qint64 qtyMilli, qint64 buyPaise, qint64 sellPaise) {
    settleBatches(productId);
    store_.run(
        "INSERT INTO stock_batches (id, product_id, received_at_ms, initial_milli, remaining_milli, buy_paise, selling_paise, "
        "status) VALUES (?1, ?2, ?3, ?4, ?4, ?5, ?6, 'ACTIVE')",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), productId, now(), qtyMilli, buyPaise, sellPaise});
}

Reply Api::editProduct(Call& call) {
    // \A and \z match the whole text, whereas "$" would also accept a line break at the end. Only
    // the form is tested, not the check digit.
    static const QRegularExpression ean(QStringLiteral("\\A[0-9]{8,14}\\z"));
    const Caller& c = call.who();
    const Fields f(call.body);
    readEnvelope(f, c);
    const QString productId = call.params.at(0);
    const Row p = ownProduct(c, productId);
    if (p.integer("active") != 1) refuse(409, "PRODUCT_INACTIVE");

    // Every editable column starts from its stored value and is replaced only if the request names
    // it, so the single UPDATE below can write them all without losing the rest.
    QString name = p.text("name");
    std::optional<QString> barcode = p.optText("barcode");
    QString category = p.text("category_code");
    std::optional<QString> other = p.optText("category_other");
    qint64 selling = p.integer("selling_paise");
    std::optional<qint64> pending = p.optInteger("pending_selling_paise");
    qint64 lowStock = p.integer("low_stock_milli");
    Json changes = Json::array();
    Json cancelled = Json::array();

    if (f.has("productName")) {
        name = f.text("productName", 255).simplified();
        changes.push_back("productName");
    }
    // The presence of the key counts here: when optText finds no value, the barcode is cleared and
    // stored as NULL.
    if (call.body.contains("barcodeEan")) {
        barcode = f.optText("barcodeEan", 14);
        if (barcode && !ean.match(*barcode).hasMatch()) refuse(422, "INVALID_BARCODE");
        // Barcodes are unique within a shop, not across shops. Inactive products count as well, so
        // bringing one back cannot create a clash. The product itself is left out, so sending its
        // own barcode again is accepted.
        if (barcode && store_.scalar("SELECT COUNT(*) FROM products WHERE shop_id = ?1 AND barcode = ?2 AND id <> ?3",
                                     {c.shopId, *barcode, productId}) > 0)
            refuse(409, "DUPLICATE_BARCODE");
        changes.push_back("barcodeEan");
    }
    if (f.has("categoryCode")) {
        category = f.text("categoryCode", 40);
        if (!isProductCategory(category)) refuse(422, "INVALID_CATEGORY");
        // Only "others" carries a free text. A move to another category drops the old text, and
        // "others" without a text clears it.
        other = category == QLatin1String("others") ? f.optText("categoryOtherText", 60) : std::nullopt;
        changes.push_back("categoryCode");
    } else if (call.body.contains("categoryOtherText")) {
        refuse(422, "INVALID_CATEGORY", QStringLiteral("categoryOtherText: only with categoryCode"));
    }
    if (f.has("sellingPrice")) {
        selling = amount(f, "sellingPrice");
        // amount lets zero through, but an item has to sell for at least one paisa.
        if (selling < 1) refuse(422, "INVALID_AMOUNT", QStringLiteral("sellingPrice"));
        // A new price now replaces the one that waited for the older stock.
        if (pending) cancelled.push_back(Json{{"pendingSellingPrice", paiseText(*pending)}});
        pending.reset();
        changes.push_back("sellingPrice");
    }
    if (f.has("lowStockThreshold")) {
        lowStock = f.milli("lowStockThreshold");
        changes.push_back("lowStockThreshold");
    }
    // The list holds the keys that were sent, not the values that differ, so sending the current
    // name again still counts as a change.
    if (changes.empty()) refuse(422, "NOTHING_TO_CHANGE");

    // The new change number marks the row as altered. Existing batches keep the selling price they
    // were stored with.
    store_.run(
        "UPDATE products SET name = ?1, barcode = ?2, category_code = ?3, category_other = ?4, selling_paise = ?5, "
        "pending_selling_paise = ?6, low_stock_milli = ?7, change_seq = ?8 WHERE id = ?9",
        {name, sqlTextOrNull(barcode), category, sqlTextOrNull(other), selling,
         pending ? SqlValue(*pending) : SqlValue(nullptr), lowStock, nextChangeSeq(), productId});
    noteChange(c.shopId, kStockChanged);
    return {200, Json{{"shopProductId", utf8(productId)},
                      {"productName", utf8(name)},
                      {"barcodeEan", textOrNull(barcode)},
                      {"categoryCode", utf8(category)},
                      {"categoryOtherText", textOrNull(other)},
                      {"isActive", true},
                      {"changes", changes},
                      {"cancelledPriceSwitches", cancelled},
                      {"currentSellingPrice", paiseText(selling)},
                      {"lowStockThreshold", milliText(lowStock)}}};
}

Reply Api::setProductActive(Call& call, bool active) {
    const Caller& c = call.who();
    readEnvelope(Fields(call.body), c);
    const QString productId = call.params.at(0);
    const Row p = ownProduct(c, productId);
    // Asking for the state the product already has is refused, with a code that names that state.
    // A repeated call therefore gets a 409, not a second change.
    if ((p.integer("active") == 1) == active) refuse(409, active ? "PRODUCT_ACTIVE" : "PRODUCT_INACTIVE");
    // Stock and batches stay as they are, so an item that is reactivated comes back with its old
    // quantity.
    store_.run("UPDATE products SET active = ?1, change_seq = ?2 WHERE id = ?3",
               {qint64(active ? 1 : 0), nextChangeSeq(), productId});
    noteChange(c.shopId, kStockChanged);
    return {200, Json{{"shopProductId", utf8(productId)},
                      {"isActive", active},
                      {"totalAvailableQuantity", milliText(p.integer("available_milli"))}}};
}

Reply Api::deactivateProduct(Call& call) { return setProductActive(call, false); }
Reply Api::reactivateProduct(Call& call) { return setProductActive(call, true); }

Reply Api::listBatches(Call& call) {
    const Caller& c = call.who();
    const QString productId = call.params.at(0);
    const Row p = ownProduct(c, productId);
    const auto finishedText = call.queryValue("finished").value_or(QStringLiteral("false"));
    if (finishedText != QLatin1String("true") && finishedText != QLatin1String("false"))
        refuse(400, "INVALID_REQUEST", QStringLiteral("finished: must be true or false"));
    const bool finished = finishedText == QLatin1String("true");
    const qint64 limit = call.queryInteger("limit", 1, kMaxBatchesAsked, 10, "1 to 50");

    // Listing can write: without this the quantities shown could still include goods already sold.
    settleBatches(productId);
    // Newest first, the reverse of the order in which batches are used up. With finished=true the
    // exhausted ones come in addition to the active ones. One row more than asked is fetched: for
    // a limit of 10, an eleventh row sets hasMore and is not shown.
    const auto rows = store_.all(finished ? "SELECT * FROM stock_batches WHERE product_id = ?1 "
                                            "ORDER BY received_at_ms DESC, rowid DESC LIMIT ?2"
                                          : "SELECT * FROM stock_batches WHERE product_id = ?1 AND status = 'ACTIVE' "
                                            "ORDER BY received_at_ms DESC, rowid DESC LIMIT ?2",
                                 {productId, limit + 1});
    Json batches = Json::array();
    for (size_t i = 0; i < rows.size() && static_cast<qint64>(i) < limit; ++i) batches.push_back(batchJson(rows[i], p));
    return {200, Json{{"batches", batches}, {"hasMore", static_cast<qint64>(rows.size()) > limit}}};
}

Reply Api::editBatchPrice(Call& call) {
    const Caller& c = call.who();
    const Fields f(call.body);
    f.uuid7("eventId");
    if (f.id("shopId") != c.shopId) refuse(403, "SHOP_MISMATCH");
    f.id("deviceId");
    const qint64 buy = amount(f, "purchasePricePerUnit");
    f.instant("occurredAt");
    const QString batchId = call.params.at(0);
    // A batch has no shop of its own, so ownership is checked through its product.
    const auto owner = store_.one(
        "SELECT b.product_id FROM stock_batches b JOIN products p ON p.id = b.product_id WHERE b.id = ?1 AND p.shop_id = ?2",
        {batchId, c.shopId});
    if (!owner) refuse(404, "BATCH_NOT_FOUND");
    // Earlier sales may have used up this batch without it being marked yet. Settling first makes
    // the status below current, so such a batch is refused and not repriced.
    settleBatches(owner->text("product_id"));
    const auto b = store_.one("SELECT * FROM stock_batches WHERE id = ?1", {batchId});
    if (!b) refuse(404, "BATCH_NOT_FOUND");
    if (b->text("status") != QLatin1String("ACTIVE")) refuse(409, "BATCH_EXHAUSTED");
    // An equal price writes nothing and is reported as unchanged. A new one applies to this batch
    // alone; the product's own buying price stays.
    const bool changed = b->integer("buy_paise") != buy;
    if (changed) store_.run("UPDATE stock_batches SET buy_paise = ?1 WHERE id = ?2", {buy, batchId});
    return {200, Json{{"changed", changed},
                      {"purchasePricePerUnit", paiseText(buy)},
                      {"remainingQuantity", milliText(b->integer("remaining_milli"))}}};
}

Reply Api::countStock(Call& call) {
    const Caller& c = call.who();
    const Fields f(call.body);
    f.uuid7("eventId");
    if (f.id("shopId") != c.shopId) refuse(403, "SHOP_MISMATCH");
    f.id("deviceId");
    const qint64 counted = f.milli("countedQuantity");
    if (counted > kMaxCountMilli) refuse(422, "INVALID_QUANTITY", QStringLiteral("countedQuantity"));
    f.instant("occurredAt");
    const QString productId = call.params.at(0);
    const Row p = ownProduct(c, productId);
    if (p.integer("active") != 1) refuse(409, "PRODUCT_INACTIVE");
    // The figure on the books before the count; the outcome depends only on how the counted
    // quantity compares with it. If both are equal, nothing is written.
    const qint64 previous = p.integer("available_milli");
    Json answer{{"outcome", "UNCHANGED"},
                {"previousQuantity", milliText(previous)},
                {"countedQuantity", milliText(counted)}};
    // Returned directly, unlike the refusals above, so that the answer can carry the quantity the
    // server holds.
    if (counted > previous) {
        // More on the shelf than on the books: the owner adds it as stock with its buy price.
        return {409, Json{{"code", "COUNT_ABOVE_STOCK"}, {"serverQuantity", milliText(previous)}}};
    }
    if (counted < previous) {
        // With 12000 on the books and 9500 counted, 2500 is taken off, which is two and a half
        // units. The loss is worked out at the product's buying price, not at the prices of the
        // batches the goods came from.
        const qint64 applied = previous - counted;
        const qint64 loss = lineTotalPaise(applied, p.integer("buy_paise"));
        // The stock figure has to drop first. settleBatches compares the batches with it and takes
        // the missing quantity from the oldest ones.
        changeStock(productId, -applied);
        settleBatches(productId);
        answer["outcome"] = "REDUCED";
        noteChange(c.shopId, kStockChanged);
        // The difference comes from the stock figure itself, so it can be applied in full and
        // nothing is left unfilled.
        answer["adjustment"] = Json{{"quantityRequested", milliText(applied)},
                                    {"quantityApplied", milliText(applied)},
                                    {"quantityUnfilled", milliText(0)},
                                    {"lossAmount", paiseText(loss)},
                                    {"totalAvailableQuantity", milliText(counted)}};
    }
    return {200, answer};
}

}  // namespace tavelko::server
