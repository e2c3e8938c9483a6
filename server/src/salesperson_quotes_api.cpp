// The salesperson's restock quotes (send, list, withdraw), kept in the table the shop's
// restock inbox reads, and the uploads of photos.
#include "api.h"
#include "page.h"
#include "quote_status.h"

#include "domain/iso_instant.h"
#include "domain/json_read.h"
#include "domain/money.h"
#include "domain/uuid7_generator.h"

#include <QRandomGenerator>

#include <set>

namespace tavelko::server {

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

constexpr qint64 kHourMs = 3600 * 1000LL;
constexpr qint64 kQuoteLifeMs = 48 * kHourMs;
constexpr size_t kMaxQuoteLines = 30;
constexpr qint64 kMaxLineQuantityMilli = 100'000'000;
constexpr qint64 kMaxUnitPricePaise = 100'000'000;
constexpr qint64 kMaxQuoteTotalPaise = 1'000'000'000;
// Open quotes one salesperson may hold at one shop.
constexpr qint64 kMaxOpenPerShop = 3;
constexpr qint64 kMaxQuotesPage = 50;
// Under the request framing's own cap, so the answer is always this one.
constexpr qsizetype kMaxFileBytes = 200 * 1024;

Json sellerQuoteJson(const Row& q, qint64 now) {
    Json lines = Json::array();
    for (const auto& l : Json::parse(q.text("lines_json").toStdString())) {
        lines.push_back(Json{{"shopProductId", l["shopProductId"]},
                             {"productName", l["productName"]},
                             {"categoryCode", l["categoryCode"]},
                             {"unitType", l["unitType"]},
                             {"quantity", utf8(formatMilli(l["quantityMilli"].get<qint64>()))},
                             {"quotedUnitPrice", utf8(formatPaise(l["unitPaise"].get<qint64>()))},
                             {"lineTotal", utf8(formatPaise(l["linePaise"].get<qint64>()))}});
    }
    const auto decided = q.optInteger("decided_at_ms");
    const auto reason = q.optText("decline_reason");
    return Json{{"quoteId", utf8(q.text("id"))},
                {"shopId", utf8(q.text("shop_id"))},
                {"shopName", utf8(q.text("shop_name"))},
                {"status", utf8(effectiveQuoteStatus(q, now))},
                {"createdAt", utf8(isoUtcMillis(q.integer("created_at_ms")))},
                {"expiresAt", utf8(isoUtcMillis(q.integer("expires_at_ms")))},
                {"decidedAt", decided ? Json(utf8(isoUtcMillis(*decided))) : Json(nullptr)},
                {"totalAmount", utf8(formatPaise(q.integer("total_paise")))},
                {"declineReason", reason ? Json(utf8(*reason)) : Json(nullptr)},
                {"lines", lines}};
}

// A quote of this salesperson with its shop's name; nothing when it is another's or unknown.
std::optional<Row> sellerQuote(Store& store, const QString& userId, const QString& quoteId) {
    return store.one(
        "SELECT q.*, s.name AS shop_name FROM seller_quotes o JOIN restock_quotes q ON q.id = o.quote_id "
        "JOIN shops s ON s.id = q.shop_id WHERE o.quote_id = ?1 AND o.seller_user_id = ?2",
        {quoteId, userId});
}

// The request as it is kept to know a repeat: the shop and each line's product, quantity and
// price, in the order sent.
QString requestKey(const QString& shopId, const Json& lines) {
    return QString::fromStdString(Json{{"shopId", utf8(shopId)}, {"lines", lines}}.dump());
}

// The picture types the server keeps, by their first bytes.
std::optional<QByteArray> pictureType(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xD8\xFF")) return QByteArray("image/jpeg");
    if (bytes.startsWith("\x89PNG\r\n\x1A\n")) return QByteArray("image/png");
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return QByteArray("image/webp");
    return std::nullopt;
}

}  // namespace

void Api::createSellerQuotesSchema(Store& s) {
    s.exec(R"sql(
CREATE TABLE IF NOT EXISTS seller_quotes (
  quote_id TEXT PRIMARY KEY REFERENCES restock_quotes(id), seller_user_id TEXT NOT NULL REFERENCES users(id),
  request_key TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS seller_quotes_by_seller ON seller_quotes (seller_user_id);
CREATE TABLE IF NOT EXISTS file_owners (
  file_id TEXT PRIMARY KEY REFERENCES files(id), user_id TEXT NOT NULL REFERENCES users(id), purpose TEXT NOT NULL,
  created_at_ms INTEGER NOT NULL);
)sql");
}

Reply Api::sendSellerQuote(Call& c) {
    const QString userId = *c.who().userId;
    const Fields f(c.body);
    const QString quoteId = f.uuid7("quoteId");
    const QString shopId = f.id("shopId");
    const Json& lines = f.array("lines", kMaxQuoteLines);
    if (lines.empty()) refuse(400, "INVALID_REQUEST", QStringLiteral("lines: must not be empty"));
    struct Line {
        QString productId;
        qint64 qty = 0;
        qint64 price = 0;
    };
    std::vector<Line> read;
    Json key = Json::array();
    std::set<QString> seen;
    for (const Json& l : lines) {
        if (!l.is_object()) refuse(400, "INVALID_REQUEST", QStringLiteral("lines: must be objects"));
        const Fields lf(l);
        Line line{lf.id("shopProductId"), lf.milli("quantity"), lf.paise("quotedUnitPrice")};
        if (line.qty < 1 || line.qty > kMaxLineQuantityMilli)
            refuse(400, "INVALID_REQUEST", QStringLiteral("quantity: is out of range"));
        if (line.price < 1 || line.price > kMaxUnitPricePaise)
            refuse(400, "INVALID_REQUEST", QStringLiteral("quotedUnitPrice: is out of range"));
        if (!seen.insert(line.productId).second)
            refuse(400, "INVALID_REQUEST", QStringLiteral("lines: a product is quoted twice"));
        key.push_back(Json{utf8(line.productId), line.qty, line.price});
        read.push_back(line);
    }
    const QString request = requestKey(shopId, key);

    // The quote id is the client's: a repeat of the same request answers the quote as stored.
    if (store_.one("SELECT id FROM restock_quotes WHERE id = ?1", {quoteId})) {
        const auto mine = store_.one(
            "SELECT request_key FROM seller_quotes WHERE quote_id = ?1 AND seller_user_id = ?2", {quoteId, userId});
        if (!mine || mine->text("request_key") != request) refuse(422, "QUOTE_ID_IN_USE");
        Json answer = sellerQuoteJson(*sellerQuote(store_, userId, quoteId), now());
        answer["replayed"] = true;
        return {200, answer};
    }

    // A shop the salesperson may see: one that shares its low stock and has a place.
    const auto shop = store_.one(
        "SELECT id, name FROM shops WHERE id = ?1 AND share_low_stock = 1 AND location_lat IS NOT NULL", {shopId});
    if (!shop) refuse(404, "SHOP_NOT_FOUND");
    const qint64 t = now();
    const qint64 open = store_.scalar(
        "SELECT COUNT(*) FROM seller_quotes o JOIN restock_quotes q ON q.id = o.quote_id "
        "WHERE o.seller_user_id = ?1 AND q.shop_id = ?2 AND q.status = 'SENT' AND q.expires_at_ms > ?3",
        {userId, shopId, t});
    if (open >= kMaxOpenPerShop) refuse(409, "TOO_MANY_OPEN_QUOTES");

    Json stored = Json::array();
    qint64 total = 0;
    for (const Line& l : read) {
        const auto p = store_.one(
            "SELECT name, category_code, unit_type FROM products WHERE id = ?1 AND shop_id = ?2 AND active = 1",
            {l.productId, shopId});
        if (!p) refuse(422, "INVALID_PRODUCT", l.productId);
        const qint64 line = lineTotalPaise(l.qty, l.price);
        total += line;
        stored.push_back(Json{{"shopProductId", utf8(l.productId)},
                              {"productName", utf8(p->text("name"))},
                              {"categoryCode", utf8(p->text("category_code"))},
                              {"unitType", utf8(p->text("unit_type"))},
                              {"quantityMilli", l.qty},
                              {"unitPaise", l.price},
                              {"linePaise", line}});
    }
    if (total > kMaxQuoteTotalPaise) refuse(400, "INVALID_REQUEST", QStringLiteral("lines: the total is too big"));

    const auto seller = store_.one(
        "SELECT phone, seller_name, seller_company, seller_selfie_file_id FROM users WHERE id = ?1", {userId});
    const auto company = seller->optText("seller_company");
    const auto name = seller->optText("seller_name");
    const QString shownAs = company ? *company : name.value_or(seller->text("phone"));
    store_.run(
        "INSERT INTO restock_quotes (id, shop_id, salesperson_name, seller_name, seller_company, seller_phone, "
        "seller_selfie_file_id, status, created_at_ms, expires_at_ms, decided_at_ms, total_paise, lines_json) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 'SENT', ?8, ?9, NULL, ?10, ?11)",
        {quoteId, shopId, shownAs, name ? SqlValue(*name) : SqlValue(nullptr),
         company ? SqlValue(*company) : SqlValue(nullptr), seller->text("phone"),
         seller->optText("seller_selfie_file_id") ? SqlValue(*seller->optText("seller_selfie_file_id"))
                                                  : SqlValue(nullptr),
         t, t + kQuoteLifeMs, total, QString::fromStdString(stored.dump())});
    store_.run("INSERT INTO seller_quotes (quote_id, seller_user_id, request_key) VALUES (?1, ?2, ?3)",
               {quoteId, userId, request});
    noteChange(shopId, kRestockChanged);
    Json answer = sellerQuoteJson(*sellerQuote(store_, userId, quoteId), t);
    answer["replayed"] = false;
    return {201, answer};
}

Reply Api::listSellerQuotes(Call& c) {
    const qint64 limit = c.queryInteger("limit", 1, kMaxQuotesPage, 20, "must be 1 to 50");
    const auto before = queryPageCursor(c);
    // Newest first; the cursor is the last quote of the page before.
    const auto rows = store_.all(
        "SELECT q.*, s.name AS shop_name FROM seller_quotes o JOIN restock_quotes q ON q.id = o.quote_id "
        "JOIN shops s ON s.id = q.shop_id WHERE o.seller_user_id = ?1 "
        "AND (?2 IS NULL OR q.created_at_ms < ?2 OR (q.created_at_ms = ?2 AND q.id > ?3)) "
        "ORDER BY q.created_at_ms DESC, q.id ASC LIMIT ?4",
        std::vector<SqlValue>{*c.who().userId, cursorInstant(before), cursorId(before), limit + 1});
    const qint64 t = now();
    return {200, pageJson(rows, limit, "quotes", "created_at_ms", [t](const Row& q) { return sellerQuoteJson(q, t); })};
}

Reply Api::cancelSellerQuote(Call& c) {
    const QString userId = *c.who().userId;
    const auto q = sellerQuote(store_, userId, c.params.at(0));
    if (!q) refuse(404, "QUOTE_NOT_FOUND");
    // Only an open quote can be withdrawn; one the shop answered, or that ran out, cannot.
    if (effectiveQuoteStatus(*q, now()) != QLatin1String("SENT")) refuse(409, "QUOTE_DECIDED");
    store_.run("UPDATE restock_quotes SET status = 'CANCELLED', decided_at_ms = ?1 WHERE id = ?2",
               {now(), q->text("id")});
    noteChange(q->text("shop_id"), kRestockChanged);
    return {200, sellerQuoteJson(*sellerQuote(store_, userId, q->text("id")), now())};
}

Reply Api::uploadFile(Call& c) {
    const auto purpose = c.queryValue("purpose");
    static const std::set<QString> kPurposes{QStringLiteral("shop_photo"), QStringLiteral("owner_selfie"),
                                             QStringLiteral("seller_selfie")};
    if (!purpose || !kPurposes.count(*purpose))
        refuse(400, "INVALID_REQUEST", QStringLiteral("purpose: must be shop_photo, owner_selfie or seller_selfie"));
    const QByteArray& bytes = c.request.body;
    if (bytes.isEmpty()) refuse(400, "INVALID_REQUEST", QStringLiteral("the picture is empty"));
    if (bytes.size() > kMaxFileBytes) refuse(413, "FILE_TOO_LARGE");
    // The declared type and the bytes must agree on one of the picture types kept.
    const QByteArray declared = c.request.header("content-type").split(';').front().trimmed().toLower();
    const auto type = pictureType(bytes);
    if (!type || declared != *type) refuse(415, "UNSUPPORTED_MEDIA_TYPE");
    // A new picture replaces this person's earlier ones for the same purpose that no record
    // names yet, so uploads alone never grow the store past one spare file per purpose.
    const QString userId = *c.who().userId;
    for (const Row& spare :
         store_.all("SELECT o.file_id FROM file_owners o WHERE o.user_id = ?1 AND o.purpose = ?2 "
                    "AND NOT EXISTS (SELECT 1 FROM users u WHERE u.seller_selfie_file_id = o.file_id) "
                    "AND NOT EXISTS (SELECT 1 FROM restock_quotes q WHERE q.seller_selfie_file_id = o.file_id) "
                    "AND NOT EXISTS (SELECT 1 FROM shops s WHERE s.shop_photo_file_id = o.file_id "
                    "OR s.owner_selfie_file_id = o.file_id)",
                    {userId, *purpose})) {
        store_.run("DELETE FROM file_owners WHERE file_id = ?1", {spare.text("file_id")});
        store_.run("DELETE FROM files WHERE id = ?1", {spare.text("file_id")});
    }
    const QString id = Uuid7Generator(QRandomGenerator::system(), clock_).next();
    store_.run("INSERT INTO files (id, content_type, bytes) VALUES (?1, ?2, ?3)",
               {id, QString::fromLatin1(*type), bytes});
    store_.run("INSERT INTO file_owners (file_id, user_id, purpose, created_at_ms) VALUES (?1, ?2, ?3, ?4)",
               {id, userId, *purpose, now()});
    return {201, Json{{"id", utf8(id)}}};
}

void Api::requireOwnFile(const QString& userId, const QString& fileId, const char* purpose) {
    if (!store_.one("SELECT id FROM files WHERE id = ?1", {fileId})) return;
    if (!store_.one("SELECT file_id FROM file_owners WHERE file_id = ?1 AND user_id = ?2 AND purpose = ?3",
                    {fileId, userId, QString::fromLatin1(purpose)}))
        refuse(422, "INVALID_FILE");
}

}  // namespace tavelko::server
