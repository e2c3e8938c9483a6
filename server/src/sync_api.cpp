// The devices' events (each accepted once by its id), the product pull, the events' status,
// waiting carts, and the shop's bills and shifts.
#include "api.h"
#include "page.h"

#include "domain/catalog.h"
#include "domain/discount_type.h"
#include "domain/iso_instant.h"
#include "domain/json_read.h"
#include "domain/money.h"
#include "domain/payment_method.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <stdexcept>

namespace tavelko::server {

namespace {

// Quantities are counted in thousandths of a unit and money in paise. The two caps hold a line to
// 1,000,000 units at 10,000,000,000 paise, which is 10^16 paise; 500 such lines come to 5 * 10^18
// and still fit a qint64, whose limit is about 9.2 * 10^18.
constexpr qint64 kMaxQuantityMilli = 1000000000;  // a million units in one line
constexpr qint64 kMaxPricePaise = 10000000000;     // a crore of rupees per unit

std::string utf8(const QString& s) { return s.toStdString(); }
std::string paiseText(qint64 p) { return formatPaise(p).toStdString(); }
std::string milliText(qint64 m) { return formatMilli(m).toStdString(); }

// Passes when the device's role is one of those listed, otherwise refuses with 403. postEvent
// doesn't keep a 403, so the same event can be sent again and judged afresh.
void requireRole(const Caller& c, std::initializer_list<const char*> roles) {
    for (const char* r : roles)
        if (c.deviceRole == QLatin1String(r)) return;
    refuse(403, "ROLE_NOT_ALLOWED");
}

qint64 quantity(const Fields& f, const char* key) {
    const qint64 q = f.milli(key);
    // The smallest quantity is 1, a thousandth of a unit, so zero is refused. A weight of 0.250 is
    // read as 250.
    if (q < 1 || q > kMaxQuantityMilli) refuse(422, "INVALID_QUANTITY", QString::fromLatin1(key));
    return q;
}

qint64 price(const Fields& f, const char* key) {
    const qint64 p = f.paise(key);
    if (p > kMaxPricePaise) refuse(422, "INVALID_AMOUNT", QString::fromLatin1(key));
    return p;
}

// The range of a listing: from the first instant of "from" to the end of "to", shop-local.
std::pair<qint64, qint64> dayRange(const Call& c) {
    // A bound that isn't given leaves its side open. The result is half-open: callers compare with
    // >= start and < end.
    qint64 start = std::numeric_limits<qint64>::min(), end = std::numeric_limits<qint64>::max();
    if (const auto from = c.queryValue("from")) {
        const auto s = shopLocalDayStart(*from);
        if (!s) refuse(400, "INVALID_REQUEST", QStringLiteral("from: must be a date"));
        start = *s;
    }
    if (const auto to = c.queryValue("to")) {
        const auto s = shopLocalDayStart(*to);
        if (!s) refuse(400, "INVALID_REQUEST", QStringLiteral("to: must be a date"));
        // "to" names the last day included, so the end is that day's start plus 86,400,000 ms.
        // With from and to on the same day the range covers that one day.
        end = *s + 24LL * 3600 * 1000;
    }
    return {start, end};
}

// A page cursor: the instant and id of the last item of the page before.
std::optional<PageCursor> cursorOf(const Call& c) {
    // The text form is instant_id, such as 1700000000000_ab-12. \A and \z tie the match to the
    // whole text.
    static const QRegularExpression form(QStringLiteral("\\A(-?\\d{1,19})_([A-Za-z0-9-]{1,64})\\z"));
    const auto text = c.queryValue("before");
    if (!text) return std::nullopt;
    const auto m = form.match(*text);
    bool ok = false;
    // Nineteen digits can still be too large for a qint64: 9999999999999999999 matches the
    // pattern, but toLongLong then clears ok. A text that doesn't match leaves ok false too, so
    // one test below refuses both.
    const qint64 at = m.hasMatch() ? m.captured(1).toLongLong(&ok) : 0;
    if (!ok) refuse(400, "INVALID_REQUEST", QStringLiteral("before: is not a cursor"));
    return PageCursor{at, m.captured(2)};
}

// Expects a full bills row, since Row throws on a column that wasn't selected. listBills passes
// this function to pageJson to turn each row into an item.
Json billJson(const Row& b) {
    Json out{{"billId", utf8(b.text("id"))},
             {"billNumber", utf8(b.text("bill_number"))},
             {"createdAt", utf8(isoUtcMillis(b.integer("created_at_ms")))},
             {"status", utf8(b.text("status"))},
             {"paymentMethod", b.optText("payment_method") ? Json(utf8(b.text("payment_method"))) : Json(nullptr)},
             {"counterCode", utf8(b.text("counter_code"))},
             {"itemCount", b.integer("item_count")},
             {"grossAmount", paiseText(b.integer("gross_paise"))},
             {"discountAmount", paiseText(b.integer("discount_paise"))},
             {"netPayable", paiseText(b.integer("net_paise"))}};
    // Only a split bill lists its parts, cash first and then UPI. For the others payments is null,
    // as paymentMethod already says where the whole net amount went.
    if (b.integer("split") == 1) {
        const auto part = [&](PaymentMethod method, const char* column) {
            return Json{{"method", utf8(wireName(method))}, {"amount", paiseText(b.integer(column))}};
        };
        out["payments"] = Json::array({part(PaymentMethod::cash, "cash_paise"), part(PaymentMethod::upiDirect, "upi_paise")});
    } else {
        out["payments"] = nullptr;
    }
    return out;
}

// Serves both the reply to a shift close and the shift listing, so the two show a shift in the
// same form. It needs all the columns of the row.
Json shiftJson(const Row& s) {
    Json out{{"id", utf8(s.text("id"))},
             {"counterCode", utf8(s.text("counter_code"))},
             {"deviceName", utf8(s.text("device_name"))},
             {"status", utf8(s.text("status"))},
             {"openedAt", utf8(isoUtcMillis(s.integer("opened_at_ms")))},
             {"openingCash", paiseText(s.integer("opening_paise"))}};
    // The closing figures appear only on a closed shift; on an open one the keys are absent, not
    // null. Opening cash counts toward the expected cash but not toward UPI. With 100000 paise at
    // opening, 250000 in cash sales and 345000 declared, 350000 is expected and cashVariance is
    // -5000 paise: negative means money is short.
    if (s.text("status") == QLatin1String("CLOSED")) {
        const qint64 expectedCash = s.integer("opening_paise") + s.integer("cash_sales_paise");
        const qint64 expectedUpi = s.integer("upi_sales_paise");
        out["closedAt"] = utf8(isoUtcMillis(s.integer("closed_at_ms")));
        out["cashSales"] = paiseText(s.integer("cash_sales_paise"));
        out["upiSales"] = paiseText(s.integer("upi_sales_paise"));
        out["expectedCash"] = paiseText(expectedCash);
        out["expectedUpi"] = paiseText(expectedUpi);
        out["declaredCash"] = paiseText(s.integer("declared_cash_paise"));
        out["declaredUpi"] = paiseText(s.integer("declared_upi_paise"));
        out["cashVariance"] = paiseText(s.integer("declared_cash_paise") - expectedCash);
        out["upiVariance"] = paiseText(s.integer("declared_upi_paise") - expectedUpi);
        out["billCount"] = s.integer("bill_count");
    }
    return out;
}

// Optional columns are sent as an explicit null, so a device can tell that a barcode or image was
// cleared. The selling price is the one in force; a pending price isn't sent.
Json productJson(const Row& p) {
    Json out{{"shopProductId", utf8(p.text("id"))}, {"shopItemCode", p.integer("item_code")}};
    out["barcodeEan"] = p.optText("barcode") ? Json(utf8(p.text("barcode"))) : Json(nullptr);
    out["productName"] = utf8(p.text("name"));
    out["categoryCode"] = utf8(p.text("category_code"));
    out["categoryOtherText"] = p.optText("category_other") ? Json(utf8(p.text("category_other"))) : Json(nullptr);
    out["unitType"] = utf8(p.text("unit_type"));
    out["imageUrl"] = p.optText("image_url") ? Json(utf8(p.text("image_url"))) : Json(nullptr);
    out["currentSellingPrice"] = paiseText(p.integer("selling_paise"));
    out["lowStockThreshold"] = milliText(p.integer("low_stock_milli"));
    out["totalAvailableQuantity"] = milliText(p.integer("available_milli"));
    out["isActive"] = p.integer("active") == 1;
    out["changeSeq"] = p.integer("change_seq");
    return out;
}

}  // namespace

// --- events ---

Reply Api::postEvent(Call& c) {
    // The request path, not the body, decides the event type. A path without a type means the
    // routes and the type table disagree, which is a program error and not a refusal.
    const std::optional<OutboxEventType> kind = outboxEventTypeOfPath(QString::fromLatin1(c.request.rawPath()));
    if (!kind) throw std::logic_error("no event type for this path");
    const QString type = wireName(*kind);
    const Fields f(c.body);
    const QString eventId = f.uuid7("eventId");
    const QString shopId = f.text("shopId", 64);
    const QString deviceId = f.text("deviceId", 64);
    const Caller& who = c.who();
    // The shop and device named in the body must be those of the caller. The caller must have a
    // device id, as it is dereferenced without a test.
    if (shopId != who.shopId) refuse(403, "WRONG_SHOP");
    if (deviceId != *who.deviceId) refuse(403, "WRONG_DEVICE");
    // The hash is taken over the parsed body written out again, so white space in the request
    // makes no difference. It tells a true repeat from another payload under the same event id.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromStdString(c.body.dump()), QCryptographicHash::Sha256).toHex());

    if (const auto seen = store_.one("SELECT shop_id, event_type, payload_hash, status, answer_json FROM events WHERE event_id = ?1",
                                     {eventId})) {
        // An id held by another shop is refused before the type and hash are compared, and nothing
        // of that shop's answer is returned.
        if (seen->text("shop_id") != who.shopId) refuse(409, "EVENT_ID_TAKEN");
        if (seen->text("event_type") != type || seen->text("payload_hash") != hash) refuse(409, "EVENT_ID_REUSED");
        // The same event again: the answer it got the first time, marked as a replay, changing nothing.
        Json answer = Json::parse(seen->text("answer_json").toStdString());
        // The answer was stored without this mark or with it false, so it is set here. Kept
        // refusals come back the same way, with their first status and code.
        answer["replayed"] = true;
        return {static_cast<int>(seen->integer("status")), answer};
    }

    // Builds the write that records the outcome but doesn't run it. The values are captured by
    // copy because, for a refusal, it runs after this method has been left by an exception.
    const auto remember = [&](int status, const Json& answer) {
        return [=, shop = who.shopId, device = *who.deviceId](Store& s) {
            s.run("INSERT OR IGNORE INTO events (event_id, shop_id, device_id, event_type, payload_hash, status, answer_json, "
                  "received_at_ms) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                  {eventId, shop, device, type, hash, static_cast<qint64>(status), QString::fromStdString(answer.dump()), now()});
        };
    };
    Json answer;
    try {
        answer = applyEvent(*kind, who, c.body);
    } catch (ApiError& e) {
        // A refusal on the shop's own rules is final: it is kept, and a repeat gets it again.
        if (e.status == 409 || e.status == 422 || e.status == 404) {
            // The record can't be written at this point: the rollback that follows the throw would
            // take it away again. It travels with the exception to be run afterwards. A 400 or 403
            // gets no record, so the same event id may be sent again and is applied if it then
            // passes.
            Json body{{"code", utf8(e.code)}};
            if (!e.message.isEmpty()) body["message"] = utf8(e.message);
            e.afterRollback = remember(e.status, body);
        }
        throw;
    }
    answer["replayed"] = false;
    // The record is written together with the event's own changes, so that both are kept or both
    // are lost. If the changes could stay without it, a repeat would apply them twice, for example
    // taking the stock of one sale two times.
    remember(200, answer)(store_);
    noteChange(who.shopId, changeNoticeOf(*kind));
    return {200, answer};
}

// The switch has no default, so compilers that check enums can warn when a new event type lacks a
// case. The returned Json becomes the reply, to which postEvent adds "replayed"; a refusal leaves
// as an exception.
Json Api::applyEvent(OutboxEventType type, const Caller& caller, const Json& payload) {
    switch (type) {
        case OutboxEventType::saleDelta: return applySale(caller, payload);
        case OutboxEventType::stockInBatch: return applyStockIn(caller, payload);
        case OutboxEventType::stockOutAdjustment: return applyStockOut(caller, payload);
        case OutboxEventType::productCreate: return applyProductCreate(caller, payload);
        case OutboxEventType::shiftOpen: return applyShiftOpen(caller, payload);
        case OutboxEventType::shiftClose: return applyShiftClose(caller, payload);
        case OutboxEventType::billHandover: return applyHandover(caller, payload);
        case OutboxEventType::billHandoverCancel: return applyHandoverCancel(caller, payload);
        case OutboxEventType::quoteAccept: return applyQuoteAccept(caller, payload);
        case OutboxEventType::quoteDecline: return applyQuoteDecline(caller, payload);
    }
    throw std::logic_error("no event type for this path");
}

// Looks the product up by id and shop together, so another shop's product is refused as unknown,
// just like one that doesn't exist. The row is a copy and doesn't follow later updates.
Row Api::productOf(const QString& shopId, const QString& productId) {
    auto row = store_.one("SELECT * FROM products WHERE id = ?1 AND shop_id = ?2", {productId, shopId});
    if (!row) refuse(422, "UNKNOWN_PRODUCT", productId);
    return std::move(*row);
}

// Stock changes should go through here: a new change_seq is what makes pull send the product
// again. The second update needs no new number, since it touches the same product within the same
// change. In it SQLite reads the old column values on the right-hand side, so the pending price is
// copied before it is cleared.
void Api::changeStock(const QString& productId, qint64 deltaMilli) {
    store_.run("UPDATE products SET available_milli = available_milli + ?1, change_seq = ?2 WHERE id = ?3",
               {deltaMilli, nextChangeSeq(), productId});
    // A selling price that waits for the older stock takes over once that stock is gone.
    store_.run(
        "UPDATE products SET selling_paise = pending_selling_paise, pending_selling_paise = NULL "
        "WHERE id = ?1 AND pending_selling_paise IS NOT NULL AND available_milli <= 0",
        {productId});
}

namespace {

// One parsed item: qty in thousandths, price in paise per unit, total in paise for the line. A qty
// of 1500 at a price of 4000 gives a total of 6000.
struct SaleLine {
    QString productId;
    qint64 qty;
    qint64 price;
    qint64 total;
};

// Shared by sales and handovers, so both accept the same items. It writes nothing; one bad item
// refuses the whole list, and the lines keep the order of the payload.
std::vector<SaleLine> saleLines(const Fields& f, const std::function<Row(const QString&)>& product) {
    const Json& items = f.array("items", 500);
    if (items.empty()) refuse(400, "INVALID_REQUEST", QStringLiteral("items: must not be empty"));
    std::vector<SaleLine> lines;
    for (const Json& item : items) {
        if (!item.is_object()) refuse(400, "INVALID_REQUEST", QStringLiteral("items: each must be an object"));
        const Fields line(item);
        SaleLine l{line.id("shopProductId"), quantity(line, "qtySold"), price(line, "unitSellingPrice"), 0};
        // The row returned is not used: the call is made because it refuses an unknown product.
        // The price charged is the one in the payload, which may differ from the product's current
        // price.
        product(l.productId);
        l.total = lineTotalPaise(l.qty, l.price);
        lines.push_back(std::move(l));
    }
    return lines;
}

QString billNumberOf(const Fields& f) {
    // A capital letter, up to seven more capitals or digits, a hyphen and 1 to 12 digits: C1-42
    // passes, 1C-42 doesn't. The longest form has 8 + 1 + 12 = 21 characters, within the 24 read
    // below.
    static const QRegularExpression form(QStringLiteral("\\A[A-Z][A-Z0-9]{0,7}-[0-9]{1,12}\\z"));
    const QString n = f.text("billNumber", 24);
    if (!form.match(n).hasMatch()) refuse(400, "INVALID_REQUEST", QStringLiteral("billNumber: is not a bill number"));
    return n;
}

}  // namespace

// Checks the whole payload before the first write, then stores the bill, takes the stock and marks
// a waiting cart as collected. Amounts are worked out here from the lines; a total isn't taken
// from the device.
Json Api::applySale(const Caller& c, const Json& payload) {
    requireRole(c, {"OWNER", "CASHIER"});
    const Fields f(payload);
    const QString billId = f.id("billId");
    const QString billNumber = billNumberOf(f);
    const qint64 at = f.instant("occurredAt");
    const PaymentMethod method =
        f.code("paymentMethod", {PaymentMethod::cash, PaymentMethod::upiDirect, PaymentMethod::split});
    const auto lines = saleLines(f, [&](const QString& id) { return productOf(c.shopId, id); });
    qint64 gross = 0;
    for (const SaleLine& l : lines) gross += l.total;
    qint64 discount = 0;
    // Without a discount the net is the gross. A flat discount is an amount in paise, while a
    // percentage is read in basis points and worked out on the gross of all lines together, not
    // line by line.
    if (f.has("discount")) {
        const Fields d(f.object("discount"));
        switch (d.code("type", {DiscountType::flat, DiscountType::percent})) {
            case DiscountType::flat: discount = d.paise("amount"); break;
            case DiscountType::percent: {
                const auto bp = parseBasisPoints(d.text("percent", 8));
                if (!bp) refuse(400, "INVALID_REQUEST", QStringLiteral("discount.percent: must be a percent"));
                discount = percentDiscountPaise(gross, *bp);
                break;
            }
        }
        // A discount equal to the gross is allowed and gives a net of 0; one paisa more would make
        // the net negative.
        if (discount > gross) refuse(422, "INVALID_DISCOUNT");
    }
    const qint64 net = gross - discount;
    qint64 cash = 0, upi = 0;
    if (method == PaymentMethod::split) {
        const Json& parts = f.array("payments", 2);
        if (parts.size() != 2) refuse(422, "INVALID_PAYMENTS");
        for (const Json& part : parts) {
            if (!part.is_object()) refuse(422, "INVALID_PAYMENTS");
            const Fields p(part);
            const PaymentMethod m = p.code("method", {PaymentMethod::cash, PaymentMethod::upiDirect});
            const qint64 amount = p.paise("amount");
            if (amount < 1) refuse(422, "INVALID_PAYMENTS");
            (m == PaymentMethod::cash ? cash : upi) += amount;
        }
        // Both sums must be filled, which also refuses two parts of the same method, as the other
        // sum stays 0. For a net of 50000, cash 20000 and UPI 30000 pass; 20000 and 29999 don't.
        if (cash < 1 || upi < 1 || cash + upi != net) refuse(422, "INVALID_PAYMENTS");
    } else {
        // A bill paid one way must not list parts. The whole net goes to one column and the other
        // stays 0, so a shift close can sum cash_paise and upi_paise without looking at the
        // method.
        if (f.has("payments")) refuse(422, "INVALID_PAYMENTS");
        (method == PaymentMethod::cash ? cash : upi) = net;
    }
    std::optional<QString> shiftId;
    if (f.has("shiftId")) shiftId = f.id("shiftId");
    if (f.has("customerPhone")) {
        static const QRegularExpression phone(QStringLiteral("\\A[6-9][0-9]{9}\\z"));
        if (!phone.match(f.text("customerPhone", 10)).hasMatch()) refuse(400, "INVALID_REQUEST", QStringLiteral("customerPhone"));
    }
    // The id is looked up across all shops. postEvent already answers a repeat of the same event,
    // so this catches a different event that carries the id of a stored bill.
    if (store_.scalar("SELECT COUNT(*) FROM bills WHERE id = ?1", {billId}) > 0) refuse(409, "BILL_EXISTS");

    store_.run(
        "INSERT INTO bills (id, shop_id, bill_number, created_at_ms, status, payment_method, counter_code, device_id, shift_id, "
        "item_count, gross_paise, discount_paise, net_paise, cash_paise, upi_paise, split, items_json) "
        "VALUES (?1, ?2, ?3, ?4, 'COMPLETED', ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)",
        {billId, c.shopId, billNumber, at, wireName(method), c.counterCode, *c.deviceId, shiftId ? SqlValue(*shiftId) : SqlValue(nullptr),
         static_cast<qint64>(lines.size()), gross, discount, net, cash, upi,
         static_cast<qint64>(method == PaymentMethod::split ? 1 : 0), QString::fromStdString(payload["items"].dump())});
    // Available stock isn't checked, so a sale can take it below zero: selling 3000 with 2000 left
    // leaves -1000. A product on two lines is reduced twice.
    for (const SaleLine& l : lines) changeStock(l.productId, -l.qty);
    // A helper's cart billed here is no longer waiting.
    if (store_.run("UPDATE handovers SET status = 'COLLECTED' WHERE bill_id = ?1 AND shop_id = ?2 AND status = 'WAITING'",
                   {billId, c.shopId}) > 0) {
        // The cart and the bill share one bill id, which is how the update finds the cart. The
        // notice is sent only when a waiting row really changed, so an ordinary sale doesn't
        // announce carts.
        noteChange(c.shopId, kHandoverChanged);
    }
    return Json{{"billId", utf8(billId)}, {"billNumber", utf8(billNumber)}, {"status", "COMPLETED"}, {"netPayable", paiseText(net)}};
}

Json Api::applyStockIn(const Caller& c, const Json& payload) {
    requireRole(c, {"OWNER"});
    const Fields f(payload);
    const QString productId = f.id("shopProductId");
    const qint64 qty = quantity(f, "quantityAdded");
    const qint64 buy = price(f, "purchasePricePerUnit");
    const qint64 sell = price(f, "sellingPricePerUnit");
    const QString mode = f.oneOf("sellingPriceApplyMode", {"IMMEDIATE", "AFTER_EXISTING_BATCH"});
    // The value is dropped; the call serves as a check of the field.
    f.instant("occurredAt");
    const Row p = productOf(c.shopId, productId);
    // With no stock left there is nothing for the new price to wait for, so it applies at once in
    // either mode. That branch also clears an older pending price, which could otherwise replace
    // the new one later. The buying price changes in both cases.
    const bool immediate = mode == QLatin1String("IMMEDIATE") || p.integer("available_milli") <= 0;
    store_.run(immediate ? "UPDATE products SET buy_paise = ?1, selling_paise = ?2, pending_selling_paise = NULL WHERE id = ?3"
                   : "UPDATE products SET buy_paise = ?1, pending_selling_paise = ?2 WHERE id = ?3",
               {buy, sell, productId});
    addStockBatch(productId, qty, buy, sell);
    // Runs after the price update, so the change number it gives covers the new prices as well.
    // The product is then read again because p still holds the values from before.
    changeStock(productId, qty);
    const Row after = productOf(c.shopId, productId);
    return Json{{"shopProductId", utf8(productId)},
                {"totalAvailableQuantity", milliText(after.integer("available_milli"))},
                {"currentSellingPrice", paiseText(after.integer("selling_paise"))}};
}

Json Api::applyStockOut(const Caller& c, const Json& payload) {
    requireRole(c, {"OWNER"});
    const Fields f(payload);
    const QString productId = f.id("shopProductId");
    const qint64 requested = quantity(f, "quantityRemoved");
    const QString reason = f.text("reason", 40);
    if (!isStockOutReason(reason)) refuse(422, "INVALID_REASON");
    f.optText("note", 500);
    f.instant("occurredAt");
    const Row p = productOf(c.shopId, productId);
    // Takes out no more than there is, and nothing when the stock is at or below zero. A request
    // for 5000 with 3000 available applies 3000 and reports 2000 unfilled; with -1000 available it
    // applies 0 and reports all 5000.
    const qint64 applied = std::min(requested, std::max<qint64>(p.integer("available_milli"), 0));
    // The loss is counted on the quantity really removed, at the product's latest buying price.
    const qint64 loss = lineTotalPaise(applied, p.integer("buy_paise"));
    if (applied > 0) changeStock(productId, -applied);
    return Json{{"quantityRequested", milliText(requested)},
                {"quantityApplied", milliText(applied)},
                {"quantityUnfilled", milliText(requested - applied)},
                {"lossAmount", paiseText(loss)},
                {"totalAvailableQuantity", milliText(p.integer("available_milli") - applied)}};
}

Json Api::applyProductCreate(const Caller& c, const Json& payload) {
    requireRole(c, {"OWNER"});
    static const QRegularExpression ean(QStringLiteral("\\A[0-9]{8,14}\\z"));
    const Fields f(payload);
    const QString productId = f.id("shopProductId");
    // simplified() trims the ends and folds inner white space into single spaces, so "  Rice   5
    // kg " is stored as "Rice 5 kg".
    const QString name = f.text("productName", 120).simplified();
    const QString category = f.text("categoryCode", 40);
    if (!isProductCategory(category)) refuse(422, "INVALID_CATEGORY");
    const auto other = f.optText("categoryOtherText", 60);
    // The free text belongs to the category "others" alone; with another category the event is
    // refused, not stored without the text.
    if (other && category != QLatin1String("others")) refuse(422, "INVALID_CATEGORY");
    const QString unit = f.text("unitType", 8);
    if (!isUnitType(unit)) refuse(422, "INVALID_UNIT");
    const auto barcode = f.optText("barcodeEan", 14);
    if (barcode && !ean.match(*barcode).hasMatch()) refuse(422, "INVALID_BARCODE");
    const qint64 proposed = f.integer("proposedShopItemCode", 1, 2147483647);
    const qint64 selling = price(f, "sellingPrice");
    const qint64 lowStock = f.milli("lowStockThreshold");
    f.instant("occurredAt");
    if (store_.scalar("SELECT COUNT(*) FROM products WHERE id = ?1", {productId}) > 0) refuse(409, "PRODUCT_EXISTS");
    // A barcode has to be unique within its shop, so two shops may both stock the same one. A
    // product without a barcode skips the test.
    if (barcode && store_.scalar("SELECT COUNT(*) FROM products WHERE shop_id = ?1 AND barcode = ?2", {c.shopId, *barcode}) > 0)
        refuse(409, "DUPLICATE_BARCODE");
    // The device's proposed number is used if it is free in the shop; otherwise the highest number
    // plus one. With 1, 2 and 7 in use, a proposal of 2 becomes 8, and the gap at 3 isn't filled.
    qint64 code = proposed;
    if (store_.scalar("SELECT COUNT(*) FROM products WHERE shop_id = ?1 AND item_code = ?2", {c.shopId, proposed}) > 0)
        code = store_.scalar("SELECT COALESCE(MAX(item_code), 0) + 1 FROM products WHERE shop_id = ?1", {c.shopId});
    // If the highest number in use is 2147483647, the next one is past the range accepted for a
    // proposal, and the product is refused.
    if (code > 2147483647) refuse(409, "NO_ITEM_NUMBER");
    store_.run(
        "INSERT INTO products (id, shop_id, item_code, barcode, name, category_code, category_other, unit_type, selling_paise, "
        "low_stock_milli, change_seq, created_at_ms) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)",
        {productId, c.shopId, code, barcode ? SqlValue(*barcode) : SqlValue(nullptr), name, category,
         other ? SqlValue(*other) : SqlValue(nullptr), unit, selling, lowStock, nextChangeSeq(), now()});
    // The number can differ from the proposed one, so the device has to take it from this reply.
    return Json{{"shopProductId", utf8(productId)}, {"shopItemCode", code}};
}

Json Api::applyShiftOpen(const Caller& c, const Json& payload) {
    requireRole(c, {"OWNER", "CASHIER"});
    const Fields f(payload);
    const QString shiftId = f.id("shiftId");
    const qint64 opening = price(f, "openingCash");
    const qint64 at = f.instant("occurredAt");
    // Shift ids are looked up across all shops, not just the caller's.
    if (store_.scalar("SELECT COUNT(*) FROM shifts WHERE id = ?1", {shiftId}) > 0) refuse(409, "SHIFT_EXISTS");
    store_.run(
        "INSERT INTO shifts (id, shop_id, device_id, counter_code, device_name, status, opened_at_ms, opening_paise) "
        "VALUES (?1, ?2, ?3, ?4, ?5, 'OPEN', ?6, ?7)",
        {shiftId, c.shopId, *c.deviceId, c.counterCode, c.deviceName, at, opening});
    return Json{{"shiftId", utf8(shiftId)}, {"status", "OPEN"}};
}

Json Api::applyShiftClose(const Caller& c, const Json& payload) {
    requireRole(c, {"OWNER", "CASHIER"});
    const Fields f(payload);
    const QString shiftId = f.id("shiftId");
    const qint64 cash = price(f, "declaredCash");
    const qint64 upi = price(f, "declaredUpi");
    const qint64 at = f.instant("occurredAt");
    // A shift can be closed only by the device that opened it. From another device or shop it is
    // reported as not found.
    const auto shift = store_.one("SELECT status, opened_at_ms FROM shifts WHERE id = ?1 AND shop_id = ?2 AND device_id = ?3",
                                  {shiftId, c.shopId, *c.deviceId});
    if (!shift) refuse(404, "SHIFT_NOT_FOUND");
    if (shift->text("status") != QLatin1String("OPEN")) refuse(409, "SHIFT_CLOSED");
    // The sums are taken once, from the bills stored at this moment, so a device must send a
    // shift's bills before its close for them to count. SUM over no rows is null, hence COALESCE;
    // a split bill adds to both sums but counts as one bill.
    const auto totals = store_.one(
        "SELECT COALESCE(SUM(cash_paise), 0) AS cash, COALESCE(SUM(upi_paise), 0) AS upi, COUNT(*) AS n FROM bills "
        "WHERE shop_id = ?1 AND shift_id = ?2 AND status = 'COMPLETED'",
        {c.shopId, shiftId});
    // The closing time is never earlier than the opening: if the device's clock was set back and
    // sends 900 for a shift opened at 1000, 1000 is stored.
    store_.run(
        "UPDATE shifts SET status = 'CLOSED', closed_at_ms = ?1, cash_sales_paise = ?2, upi_sales_paise = ?3, bill_count = ?4, "
        "declared_cash_paise = ?5, declared_upi_paise = ?6 WHERE id = ?7",
        {std::max(at, shift->integer("opened_at_ms")), totals->integer("cash"), totals->integer("upi"), totals->integer("n"), cash,
         upi, shiftId});
    return shiftJson(*store_.one("SELECT * FROM shifts WHERE id = ?1", {shiftId}));
}

// Stores a helper's cart under the bill id that the later sale will carry. No stock moves here;
// that happens when applySale bills the cart.
Json Api::applyHandover(const Caller& c, const Json& payload) {
    requireRole(c, {"HELPER"});
    const Fields f(payload);
    const QString billId = f.id("billId");
    const QString billNumber = billNumberOf(f);
    const qint64 at = f.instant("occurredAt");
    Json items = Json::array();
    qint64 gross = 0;
    for (const SaleLine& l : saleLines(f, [&](const QString& id) { return productOf(c.shopId, id); })) {
        // saleLines has only checked the product, so it is read again for its name and unit. These
        // go into the stored items, and listHandovers can show the cart as it was handed over
        // without looking at the products.
        const Row p = productOf(c.shopId, l.productId);
        items.push_back(Json{{"shopProductId", utf8(l.productId)},
                             {"productName", utf8(p.text("name"))},
                             {"unitType", utf8(p.text("unit_type"))},
                             {"qty", milliText(l.qty)},
                             {"unitSellingPrice", paiseText(l.price)},
                             {"lineTotal", paiseText(l.total)}});
        gross += l.total;
    }
    // The sale may arrive before the handover, as they come from different devices. The cart is
    // then already billed, so no row is made that would wait forever, and the reply carries no
    // token.
    if (store_.scalar("SELECT COUNT(*) FROM bills WHERE id = ?1 AND shop_id = ?2", {billId, c.shopId}) > 0)
        return Json{{"billId", utf8(billId)}, {"status", "COLLECTED"}};
    if (store_.scalar("SELECT COUNT(*) FROM handovers WHERE bill_id = ?1", {billId}) > 0) refuse(409, "HANDOVER_EXISTS");
    const QString today = shopLocalDate(now());
    const qint64 dayStart = *shopLocalDayStart(today);
    // The token is the shop's count of carts since the start of its local day, plus one. Collected
    // and cancelled carts stay in the table and count too, so with three carts today the next gets
    // 4 even if all three are done.
    const qint64 token =
        store_.scalar("SELECT COUNT(*) FROM handovers WHERE shop_id = ?1 AND created_at_ms >= ?2", {c.shopId, dayStart}) + 1;
    // A cart made before midnight but received after it is stored at the start of today. With its
    // own time it would be missing from today's count, and the next cart would get the same token.
    store_.run(
        "INSERT INTO handovers (bill_id, shop_id, bill_number, token, from_device_id, from_counter_code, created_at_ms, "
        "gross_paise, items_json, status) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, 'WAITING')",
        {billId, c.shopId, billNumber, token, *c.deviceId, c.counterCode, std::max(at, dayStart), gross,
         QString::fromStdString(items.dump())});
    return Json{{"billId", utf8(billId)}, {"handoverToken", token}, {"status", "WAITING"}};
}

Json Api::applyHandoverCancel(const Caller& c, const Json& payload) {
    requireRole(c, {"OWNER", "CASHIER", "HELPER"});
    const Fields f(payload);
    const QString billId = f.id("billId");
    f.instant("occurredAt");
    const auto h = store_.one("SELECT from_device_id, status FROM handovers WHERE bill_id = ?1 AND shop_id = ?2", {billId, c.shopId});
    if (!h) refuse(404, "HANDOVER_NOT_FOUND");
    // A helper may cancel just the carts sent from the same device; an owner or cashier may cancel
    // any cart of the shop.
    if (c.deviceRole == QLatin1String("HELPER") && h->text("from_device_id") != *c.deviceId) refuse(403, "ROLE_NOT_ALLOWED");
    // A collected cart has become a bill and can't be taken back. One that is already cancelled
    // passes and gets the same answer again.
    if (h->text("status") == QLatin1String("COLLECTED")) refuse(409, "ALREADY_COLLECTED");
    store_.run("UPDATE handovers SET status = 'CANCELLED' WHERE bill_id = ?1", {billId});
    return Json{{"billId", utf8(billId)}, {"status", "CANCELLED"}};
}

Reply Api::eventsStatus(Call& c) {
    // Lets a device ask which of its sent events were settled, up to 200 at a time, without
    // sending them again.
    const Json& ids = Fields(c.body).array("eventIds", 200);
    Json applied = Json::array(), rejected = Json::array();
    for (const Json& id : ids) {
        if (!id.is_string() || id.get<std::string>().size() > 64)
            refuse(400, "INVALID_REQUEST", QStringLiteral("eventIds: each must be an id"));
        // The lookup uses the lower-case form of the id, but the reply returns the id exactly as
        // it was sent, so the device can match it to its own list.
        const auto row = store_.one("SELECT status FROM events WHERE event_id = ?1 AND shop_id = ?2",
                                    {json_read::exactText(id.get<std::string>()).toLower(), c.who().shopId});
        // An id without a record appears in neither list; the device can take it as not settled
        // and send the event again. Recorded events with a status other than 200 are the kept
        // refusals.
        if (!row) continue;
        (row->integer("status") == 200 ? applied : rejected).push_back(id);
    }
    return {200, Json{{"applied", applied}, {"rejected", rejected}}};
}

// --- reading the shop ---

Reply Api::pull(Call& c) {
    const qint64 since = c.queryInteger("since", 0, std::numeric_limits<qint64>::max() - 1, std::nullopt);
    const qint64 limit = c.queryInteger("limit", 1, 500, 500);
    const QString shopId = c.who().shopId;
    // One row more than asked is read to learn whether anything is left. Ordering by change_seq
    // lets the last number sent serve as the next starting point; a product changed again later
    // gets a higher number and comes once more.
    const auto rows = store_.all("SELECT * FROM products WHERE shop_id = ?1 AND change_seq > ?2 ORDER BY change_seq LIMIT ?3",
                                 {shopId, since, limit + 1});
    Json products = Json::array();
    qint64 cursor = since;
    // The extra row isn't sent and doesn't move the cursor. With since 10, limit 2 and changes 11,
    // 12 and 15, the reply holds 11 and 12, nextCursor 12 and hasMore true; the next pull starts
    // after 12. With no rows the cursor stays at since.
    for (size_t i = 0; i < rows.size() && static_cast<qint64>(i) < limit; ++i) {
        products.push_back(productJson(rows[i]));
        cursor = rows[i].integer("change_seq");
    }
    return {200, Json{{"products", products},
                      {"nextCursor", cursor},
                      {"hasMore", static_cast<qint64>(rows.size()) > limit},
                      {"settings", shopSettings(shopId)}}};
}

Reply Api::listHandovers(Call& c) {
    requireRole(c.who(), {"OWNER", "CASHIER"});
    Json carts = Json::array();
    // Oldest cart first, with the bill id settling equal times so that the order is stable between
    // calls.
    for (const Row& h : store_.all("SELECT * FROM handovers WHERE shop_id = ?1 AND status = 'WAITING' ORDER BY created_at_ms, bill_id",
                                   {c.who().shopId})) {
        carts.push_back(Json{{"billId", utf8(h.text("bill_id"))},
                             {"billNumber", utf8(h.text("bill_number"))},
                             {"handoverToken", h.integer("token")},
                             {"fromCounterCode", utf8(h.text("from_counter_code"))},
                             {"createdAt", utf8(isoUtcMillis(h.integer("created_at_ms")))},
                             {"grossAmount", paiseText(h.integer("gross_paise"))},
                             {"items", Json::parse(h.text("items_json").toStdString())}});
    }
    return {200, Json{{"carts", carts}}};
}

Reply Api::listBills(Call& c) {
    requireRole(c.who(), {"OWNER", "CASHIER"});
    const qint64 limit = c.queryInteger("limit", 1, 200, 50);
    const auto [start, end] = dayRange(c);
    const auto before = cursorOf(c);
    // Newest first, continuing after the cursor. The id decides between bills of the same
    // millisecond: after the cursor 5000_b comes bill a at 5000, then the older ones. With the
    // instant alone, bill a would be skipped or bill b repeated. One row beyond the limit is read
    // for pageJson.
    const auto rows = store_.all(
        "SELECT * FROM bills WHERE shop_id = ?1 AND created_at_ms >= ?2 AND created_at_ms < ?3 "
        "AND (?4 IS NULL OR created_at_ms < ?4 OR (created_at_ms = ?4 AND id < ?5)) "
        "ORDER BY created_at_ms DESC, id DESC LIMIT ?6",
        std::vector<SqlValue>{c.who().shopId, start, end, cursorInstant(before), cursorId(before), limit + 1});
    return {200, pageJson(rows, limit, "items", "created_at_ms", billJson)};
}

Reply Api::listShifts(Call& c) {
    const qint64 limit = c.queryInteger("limit", 1, 200, 50);
    const auto [start, end] = dayRange(c);
    const auto before = cursorOf(c);
    // Pages like listBills, but by opening time: a shift opened before midnight and closed after
    // it belongs to the day it was opened.
    const auto rows = store_.all(
        "SELECT * FROM shifts WHERE shop_id = ?1 AND opened_at_ms >= ?2 AND opened_at_ms < ?3 "
        "AND (?4 IS NULL OR opened_at_ms < ?4 OR (opened_at_ms = ?4 AND id < ?5)) "
        "ORDER BY opened_at_ms DESC, id DESC LIMIT ?6",
        std::vector<SqlValue>{c.who().shopId, start, end, cursorInstant(before), cursorId(before), limit + 1});
    return {200, pageJson(rows, limit, "items", "opened_at_ms", shiftJson)};
}

}  // namespace tavelko::server
