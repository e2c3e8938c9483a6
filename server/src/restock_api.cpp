// Restock offers: the owner's list of quotes, the answers the outbox posts, and the
// salesperson's photo.

#include "api.h"
#include "page.h"
#include "quote_status.h"

#include "domain/iso_instant.h"
#include "domain/json_read.h"
#include "domain/money.h"
#include "domain/uuid7_generator.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

namespace tavelko::server {

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }
Json textOrNull(const std::optional<QString>& s) { return s ? Json(utf8(*s)) : Json(nullptr); }

// Passed twice in listRestockQuotes, as the highest limit a caller may ask for and as the limit
// when none is given. The refusal text there spells out the number, so the two must change
// together.
constexpr qint64 kMaxPage = 50;

// Turns a stored quote into the answer the app reads. The lines come from the quote's own
// lines_json and not from products, so a later change of name or price in the shop leaves the
// quote as it was sent. The keys outcome and skipReason are missing until the quote is accepted,
// so they fall back to null; the other keys are indexed directly and must be in the stored JSON.
Json quoteJson(const Row& q, qint64 now) {
    Json lines = Json::array();
    for (const auto& l : Json::parse(q.text("lines_json").toStdString())) {
        lines.push_back(Json{{"shopProductId", l["shopProductId"]},
                             {"productName", l["productName"]},
                             {"categoryCode", l["categoryCode"]},
                             {"unitType", l["unitType"]},
                             {"quantity", utf8(formatMilli(l["quantityMilli"].get<qint64>()))},
                             {"quotedUnitPrice", utf8(formatPaise(l["unitPaise"].get<qint64>()))},
                             {"lineTotal", utf8(formatPaise(l["linePaise"].get<qint64>()))},
                             {"outcome", l.value("outcome", Json(nullptr))},
                             {"skipReason", l.value("skipReason", Json(nullptr))}});
    }
    Json out{{"quoteId", utf8(q.text("id"))},
             {"salespersonName", textOrNull(q.optText("salesperson_name"))},
             {"status", utf8(effectiveQuoteStatus(q, now))},
             {"createdAt", utf8(isoUtcMillis(q.integer("created_at_ms")))},
             {"expiresAt", utf8(isoUtcMillis(q.integer("expires_at_ms")))},
             {"decidedAt",
              q.optInteger("decided_at_ms") ? Json(utf8(isoUtcMillis(*q.optInteger("decided_at_ms")))) : Json(nullptr)},
             {"totalAmount", utf8(formatPaise(q.integer("total_paise")))},
             {"lines", lines}};
    // The phone decides whether a seller is shown at all: without it the "seller" key is left out
    // rather than set to null. With it, the name, the company and the selfie may each still be
    // null.
    if (const auto phone = q.optText("seller_phone")) {
        out["seller"] = Json{{"name", textOrNull(q.optText("seller_name"))},
                             {"company", textOrNull(q.optText("seller_company"))},
                             {"phone", utf8(*phone)},
                             {"selfieFileId", textOrNull(q.optText("seller_selfie_file_id"))}};
    }
    return out;
}

// Both decisions call this before quoteOf, so a device with another role gets 403 whether or not
// the quote exists.
void requireOwner(const Caller& c) {
    if (c.deviceRole != QLatin1String("OWNER")) refuse(403, "OWNER_ONLY");
}

// The shop id is part of the lookup, so another shop's quote gives the same 404 as an unknown id.
Row quoteOf(Store& store, const Caller& caller, const Json& payload) {
    const Fields f(payload);
    const QString quoteId = f.id("quoteId");
    // The value read is dropped: the time stored for a decision is the server's now(), not the one
    // in the payload.
    f.instant("occurredAt");
    auto q = store.one("SELECT * FROM restock_quotes WHERE id = ?1 AND shop_id = ?2", {quoteId, caller.shopId});
    if (!q) refuse(404, "QUOTE_NOT_FOUND");
    return std::move(*q);
}

// The status is the quote's state after the decision, so a caller that has just updated the row
// passes the new state and not the one it read before. A null reason becomes JSON null; it has to
// be tested first, as a JSON string can't be built from a null pointer.
Json decisionAnswer(const QString& quoteId, const char* outcome, const char* reason, const QString& status) {
    return Json{{"quoteId", utf8(quoteId)},
                {"outcome", outcome},
                {"reason", reason ? Json(reason) : Json(nullptr)},
                {"quoteStatus", utf8(status)}};
}

// A small square picture of the demo salesperson, made here so the demo needs no file.
QByteArray demoPhotoPng() {
    QImage image(240, 240, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int dx = x - 120, dy = y - 100;
            // A disc of radius 55 around (120, 100), compared by squares so that no root is
            // needed.
            const bool head = dx * dx + dy * dy < 55 * 55;
            // Shoulders that widen downwards: at y = 161 the half width is 90 - 79 / 2 = 51, and
            // at y = 239 it is 90 - 1 / 2 = 90, both in integer division.
            const bool body = y > 160 && std::abs(dx) < 90 - (240 - y) / 2;
            image.setPixel(x, y, head || body ? qRgb(46, 125, 50) : qRgb(200, 230, 201));
        }
    }
    QByteArray bytes;
    // The buffer writes into bytes, so bytes is declared first and outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

// Each statement does nothing when its table or index is there, so this can run on a store already
// in use; for the same reason a column added here won't reach a table that exists. Prices are
// whole paise, quantities in lines_json are thousandths and times are milliseconds. The index
// starts with the shop and the time, which the list filters and sorts on.
void Api::createRestockSchema(Store& s) {
    s.exec(R"sql(
CREATE TABLE IF NOT EXISTS restock_quotes (
  id TEXT PRIMARY KEY, shop_id TEXT NOT NULL REFERENCES shops(id), salesperson_name TEXT, seller_name TEXT,
  seller_company TEXT, seller_phone TEXT, seller_selfie_file_id TEXT, status TEXT NOT NULL,
  created_at_ms INTEGER NOT NULL, expires_at_ms INTEGER NOT NULL, decided_at_ms INTEGER, total_paise INTEGER NOT NULL,
  lines_json TEXT NOT NULL, decline_reason TEXT);
CREATE INDEX IF NOT EXISTS restock_quotes_by_time ON restock_quotes (shop_id, created_at_ms, id);
CREATE TABLE IF NOT EXISTS files (id TEXT PRIMARY KEY, content_type TEXT NOT NULL, bytes BLOB NOT NULL);
)sql");
}

Reply Api::listRestockQuotes(Call& c) {
    const Caller& who = c.who();
    const qint64 limit = c.queryInteger("limit", 1, kMaxPage, kMaxPage, "must be 1 to 50");
    // The cursor is the last quote of the page before: its time and id, newest first.
    const auto before = queryPageCursor(c);
    // One row more than the limit is read, so that a further page can be told from a last one that
    // is exactly full. Quotes of the same millisecond run by rising id, and the cursor test
    // follows that order: after (1000, b) come (1000, c) and then (999, a). A null ?2 lets all the
    // shop's quotes through, which gives the first page.
    const auto rows = store_.all(
        "SELECT * FROM restock_quotes WHERE shop_id = ?1 "
        "AND (?2 IS NULL OR created_at_ms < ?2 OR (created_at_ms = ?2 AND id > ?3)) "
        "ORDER BY created_at_ms DESC, id ASC LIMIT ?4",
        std::vector<SqlValue>{who.shopId, cursorInstant(before), cursorId(before), limit + 1});
    return {200,
            pageJson(rows, limit, "quotes", "created_at_ms", [this](const Row& q) { return quoteJson(q, now()); })};
}

// Adds the goods of a SENT quote to the stock, line by line, and then marks the quote ACCEPTED.
// The status checks must stay ahead of the loop: they are what keeps a repeated answer from adding
// the same goods twice. A repeat gets ALREADY_ACCEPTED with an empty list of lines.
Json Api::applyQuoteAccept(const Caller& caller, const Json& payload) {
    requireOwner(caller);
    const Row q = quoteOf(store_, caller, payload);
    const QString id = q.text("id");
    const QString status = effectiveQuoteStatus(q, now());
    Json answer;
    if (status == QLatin1String("ACCEPTED")) {
        answer = decisionAnswer(id, "ALREADY_ACCEPTED", nullptr, status);
        answer["lines"] = Json::array();
        return answer;
    }
    if (status != QLatin1String("SENT")) {
        // Expiry is judged against the clock, so the row can still say SENT at this point. It is
        // written down now, without a decided_at_ms, since nobody decided.
        if (status == QLatin1String("EXPIRED"))
            store_.run("UPDATE restock_quotes SET status = 'EXPIRED' WHERE id = ?1", {id});
        answer = decisionAnswer(id, "NOT_ACCEPTED", status == QLatin1String("EXPIRED")     ? "EXPIRED"
                                                    : status == QLatin1String("CANCELLED") ? "CANCELLED"
                                                                                           : "DECLINED",
                                status);
        answer["lines"] = Json::array();
        return answer;
    }
    // Two lists are built side by side: lines is the stored copy, marked with outcomes and saved
    // only if the quote is accepted, and results is what the app gets back.
    Json lines = Json::parse(q.text("lines_json").toStdString());
    Json results = Json::array();
    int added = 0;
    for (auto& l : lines) {
        const QString productId = json_read::exactText(l["shopProductId"].get<std::string>());
        // A product that is gone, belongs to another shop or is switched off is skipped in the
        // same way, and the remaining lines still go on.
        const auto p = store_.one("SELECT active FROM products WHERE id = ?1 AND shop_id = ?2", {productId, caller.shopId});
        if (!p || p->integer("active") != 1) {
            l["outcome"] = "SKIPPED";
            l["skipReason"] = "PRODUCT_INACTIVE";
            results.push_back(Json{{"shopProductId", l["shopProductId"]}, {"outcome", "SKIPPED"},
                                   {"skipReason", "PRODUCT_INACTIVE"}, {"quantityAdded", nullptr},
                                   {"totalAvailableQuantity", nullptr}});
            continue;
        }
        const qint64 qty = l["quantityMilli"].get<qint64>();
        // The goods come in as a batch of their own at the quoted buy price, sold at the price
        // that holds once the older stock is gone.
        const qint64 sell = store_.scalar("SELECT COALESCE(pending_selling_paise, selling_paise) FROM products WHERE id = ?1",
                                          {productId});
        addStockBatch(productId, qty, l["unitPaise"].get<qint64>(), sell);
        changeStock(productId, qty);
        ++added;
        l["outcome"] = "ADDED";
        l["skipReason"] = nullptr;
        // Read after changeStock, so it includes this line: 5000 in stock and a line of 12500 give
        // 17500. Two lines for one product each report the total as it stood after them.
        const qint64 total = store_.scalar("SELECT available_milli FROM products WHERE id = ?1", {productId});
        results.push_back(Json{{"shopProductId", l["shopProductId"]}, {"outcome", "ADDED"}, {"skipReason", nullptr},
                               {"quantityAdded", utf8(formatMilli(qty))},
                               {"totalAvailableQuantity", utf8(formatMilli(total))}});
    }
    // With all lines skipped the row is left alone and the marks in lines are dropped. The quote
    // stays SENT, so the owner can switch a product on and accept again before it expires.
    if (added == 0) {
        answer = decisionAnswer(id, "NOT_ACCEPTED", "NOTHING_TO_ADD", status);
    } else {
        // The marked lines are saved with the status, which is how quoteJson can later show what
        // was added and what was skipped.
        store_.run("UPDATE restock_quotes SET status = 'ACCEPTED', decided_at_ms = ?1, lines_json = ?2 WHERE id = ?3",
                   {now(), QString::fromStdString(lines.dump()), id});
        answer = decisionAnswer(id, "ACCEPTED", nullptr, QStringLiteral("ACCEPTED"));
    }
    answer["lines"] = results;
    return answer;
}

// The reason is read before the status is looked at, so a payload with an unknown reason is
// refused even when the quote is already declined. A repeat keeps the first reason and time.
Json Api::applyQuoteDecline(const Caller& caller, const Json& payload) {
    requireOwner(caller);
    const Row q = quoteOf(store_, caller, payload);
    const QString reason = Fields(payload).oneOf("reason", {"PRICE_TOO_HIGH", "BOUGHT_ELSEWHERE", "OUT_OF_BUDGET", "OTHER"});
    const QString id = q.text("id");
    const QString status = effectiveQuoteStatus(q, now());
    if (status == QLatin1String("DECLINED")) return decisionAnswer(id, "ALREADY_DECLINED", nullptr, status);
    if (status == QLatin1String("SENT")) {
        // The owner's reason goes to decline_reason only. The "reason" in the answer stays null,
        // as that field tells why a decision did not go through.
        store_.run("UPDATE restock_quotes SET status = 'DECLINED', decided_at_ms = ?1, decline_reason = ?2 WHERE id = ?3",
                   {now(), reason, id});
        return decisionAnswer(id, "DECLINED", nullptr, QStringLiteral("DECLINED"));
    }
    // Reached when the quote is no longer open and was not declined; a status that is neither
    // ACCEPTED nor CANCELLED is reported as EXPIRED. The row is not changed.
    return decisionAnswer(id, "NOT_DECLINED", status == QLatin1String("ACCEPTED")    ? "ACCEPTED"
                                              : status == QLatin1String("CANCELLED") ? "CANCELLED"
                                                                                     : "EXPIRED",
                          status);
}

// A file row does not say whose it is; access follows from the rows that name it. If another
// column comes to hold a file id the shop should see, this query needs a test for it too.
Reply Api::getFile(Call& c) {
    // Only a file that the caller's shop names, in one of its quotes or its own record; any
    // other is not found, as another shop's quote is.
    const auto file = store_.one(
        "SELECT content_type, bytes FROM files f WHERE f.id = ?1 AND ("
        "EXISTS (SELECT 1 FROM restock_quotes q WHERE q.shop_id = ?2 AND q.seller_selfie_file_id = f.id) OR "
        "EXISTS (SELECT 1 FROM shops s WHERE s.id = ?2 AND (s.shop_photo_file_id = f.id OR s.owner_selfie_file_id = f.id)))",
        {c.params.at(0), c.who().shopId});
    if (!file) refuse(404, "NOT_FOUND");
    // The stored bytes go out as the raw body under the content type saved with them, not as JSON.
    Reply reply;
    reply.contentType = file->text("content_type").toLatin1();
    reply.raw = file->blob("bytes");
    return reply;
}

// Writes three sample quotes whose lines have the same keys as quoteJson and applyQuoteAccept
// read, so a key changed there must change here. Ids are new on each call, so a second call adds
// three more quotes.
void seedDemoRestockQuotes(Api& api, const QString& shopId) {
    Store& store = api.store();
    Uuid7Generator ids(QRandomGenerator::system(), [&api] { return api.now(); });
    const auto products = store.all(
        "SELECT id, name, category_code, unit_type, buy_paise FROM products WHERE shop_id = ?1 ORDER BY item_code LIMIT 6",
        {shopId});
    // The samples below use products 0 to 5 by index, so fewer than six would read past the end.
    // Leaving here also means that no photo is stored without a quote.
    if (products.size() < 6) return;
    const QString photo = ids.next();
    store.run("INSERT INTO files (id, content_type, bytes) VALUES (?1, 'image/png', ?2)", {photo, demoPhotoPng()});
    const qint64 hour = 3600 * 1000LL;
    // createdAgo and expiresIn are milliseconds counted from now, back and forward; a negative
    // expiresIn lies in the past. Each sample lives 48 hours: 2 + 46, 26 + 22 and 120 - 72. first
    // and count pick its slice of the products.
    struct Demo {
        const char* salesperson;
        const char* sellerName;
        const char* company;
        const char* phone;
        bool withPhoto;
        const char* status;
        qint64 createdAgo;
        qint64 expiresIn;
        size_t first;
        size_t count;
    };
    const Demo demos[] = {
        {"Lakshmi Traders", "Ravi Kumar", "Lakshmi Traders", "+919845012345", true, "SENT", 2 * hour, 46 * hour, 0, 3},
        {"Sri Balaji Agencies", nullptr, nullptr, "+919900011122", false, "SENT", 26 * hour, 22 * hour, 3, 2},
        {"Annapurna Distributors", "Meena", "Annapurna Distributors", "+918050055566", false, "ACCEPTED", 120 * hour,
         -72 * hour, 5, 1},
    };
    for (const Demo& d : demos) {
        Json lines = Json::array();
        qint64 total = 0;
        for (size_t i = d.first; i < d.first + d.count; ++i) {
            const Row& p = products[i];
            const bool byWeight = p.text("unit_type") == QLatin1String("KG") || p.text("unit_type") == QLatin1String("LTR");
            // In thousandths: 12.5 for goods sold by weight or volume, 24 for the others.
            const qint64 qty = byWeight ? 12500 : 24000;
            // At least 100 paise, so a product with no buy price still gets a quote that isn't
            // zero.
            const qint64 price = std::max<qint64>(100, p.integer("buy_paise"));
            const qint64 line = lineTotalPaise(qty, price);
            total += line;
            Json l{{"shopProductId", utf8(p.text("id"))}, {"productName", utf8(p.text("name"))},
                   {"categoryCode", utf8(p.text("category_code"))}, {"unitType", utf8(p.text("unit_type"))},
                   {"quantityMilli", qty}, {"unitPaise", price}, {"linePaise", line}};
            // Gives the lines the marks an accepted quote carries. No stock is added for them.
            if (QLatin1String(d.status) == QLatin1String("ACCEPTED")) {
                l["outcome"] = "ADDED";
                l["skipReason"] = nullptr;
            }
            lines.push_back(std::move(l));
        }
        // A quote that isn't SENT gets a decision one hour after this: the third was created 120
        // hours ago and decided 119 hours ago, well before its end 72 hours ago.
        const qint64 created = api.now() - d.createdAgo;
        store.run(
            "INSERT INTO restock_quotes (id, shop_id, salesperson_name, seller_name, seller_company, seller_phone, "
            "seller_selfie_file_id, status, created_at_ms, expires_at_ms, decided_at_ms, total_paise, lines_json) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)",
            {ids.next(), shopId, QString::fromLatin1(d.salesperson),
             d.sellerName ? SqlValue(QString::fromLatin1(d.sellerName)) : SqlValue(nullptr),
             d.company ? SqlValue(QString::fromLatin1(d.company)) : SqlValue(nullptr), QString::fromLatin1(d.phone),
             d.withPhoto ? SqlValue(photo) : SqlValue(nullptr), QString::fromLatin1(d.status), created,
             api.now() + d.expiresIn,
             QLatin1String(d.status) == QLatin1String("SENT") ? SqlValue(nullptr) : SqlValue(created + hour), total,
             QString::fromStdString(lines.dump())});
    }
}

}  // namespace tavelko::server
