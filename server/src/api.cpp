/*
 * Takes an HTTP request through routing, parsing, sign-in and access checks to its handler, and
 * turns the outcome into a response. Api::handle picks the route, serve parses the query and body
 * and opens a transaction, and dispatch authenticates the caller and runs the handler. Handlers
 * read their input through Call and Fields, which refuse bad values by throwing ApiError; serve
 * catches it, rolls back and answers with its status and code. Change notices gather in
 * pendingNotices_ during the request and reach the listener after the commit, so a refused request
 * announces nothing.
 */
#include "api.h"

#include "domain/iso_instant.h"
#include "domain/json_read.h"
#include "domain/money.h"
#include "domain/uuid7_generator.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <cstring>

namespace tavelko::server {

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

// Counts Unicode code points, so an emoji outside the basic plane counts as one, where
// QString::size would give two.
int codePoints(const QString& s) { return static_cast<int>(s.toUcs4().size()); }

QByteArray errorJson(const ApiError& e) {
    Json body{{"code", utf8(e.code)}};
    // The message key is left out when there is nothing to say, so clients can rely on the code
    // but not on the message.
    if (!e.message.isEmpty()) body["message"] = utf8(e.message);
    return QByteArray::fromStdString(body.dump());
}

}  // namespace

// Ends the request by throwing, so callers go on without a return of their own. The last two
// values mean no work after the rollback and no Retry-After header.
void refuse(int status, const char* code, const QString& message) {
    throw ApiError{status, QString::fromLatin1(code), message, nullptr, 0};
}

// With a repeated parameter the first one wins. A parameter given without text is still found and
// differs from a missing one.
std::optional<QString> Call::queryValue(const char* name) const {
    for (const auto& [k, v] : query)
        if (k == QLatin1String(name)) return v;
    return std::nullopt;
}

// A missing parameter takes the fallback, which is not checked against min and max; without a
// fallback it is refused. Both limits are allowed values. Text that is not a number gets the same
// `outOfRange` message as a number outside the limits, so that wording has to fit both.
qint64 Call::queryInteger(const char* name, qint64 min, qint64 max, std::optional<qint64> fallback,
                          const char* outOfRange) const {
    const auto text = queryValue(name);
    if (!text) {
        if (fallback) return *fallback;
        refuse(400, "INVALID_REQUEST", QString::fromLatin1(name) + QStringLiteral(": is required"));
    }
    bool ok = false;
    const qint64 v = text->toLongLong(&ok);
    if (!ok || v < min || v > max)
        refuse(400, "INVALID_REQUEST",
               QString::fromLatin1(name) + QStringLiteral(": ") + QString::fromLatin1(outOfRange));
    return v;
}

// --- Fields ---

void Fields::bad(const char* key, const char* why) const {
    // Puts the field's name in front of the reason, as in "name: is too long". The readers below
    // use their value right after calling this, which holds because refuse throws.
    refuse(400, "INVALID_REQUEST", QString::fromLatin1(key) + QStringLiteral(": ") + QString::fromLatin1(why));
}

const Json* Fields::present(const char* key) const { return json_read::present(o_, key); }

bool Fields::has(const char* key) const { return present(key) != nullptr; }

// Trimming serves the emptiness check only: "  tea " is returned with its spaces, while "   " is
// refused. maxLength counts code points and is itself still allowed.
QString Fields::text(const char* key, int maxLength) const {
    const Json* v = present(key);
    const auto read = v ? json_read::asText(*v) : std::nullopt;
    if (!read) bad(key, "must be a text");
    const QString& s = *read;
    if (s.trimmed().isEmpty()) bad(key, "must not be empty");
    if (codePoints(s) > maxLength) bad(key, "is too long");
    return s;
}

// Only absence gives an empty result. A field that is there but wrong is refused just as in text;
// optBoolean and optPaise work the same way.
std::optional<QString> Fields::optText(const char* key, int maxLength) const {
    if (!has(key)) return std::nullopt;
    return text(key, maxLength);
}

bool Fields::boolean(const char* key) const {
    const Json* v = present(key);
    const auto read = v ? json_read::asBoolean(*v) : std::nullopt;
    if (!read) bad(key, "must be true or false");
    return *read;
}

std::optional<bool> Fields::optBoolean(const char* key) const {
    if (!has(key)) return std::nullopt;
    return boolean(key);
}

qint64 Fields::integer(const char* key, qint64 min, qint64 max) const {
    const Json* v = present(key);
    // Goes by the JSON type: the text "5" is refused, and so is 5.0, which the parser reads as a
    // floating-point number.
    if (!v || !v->is_number_integer()) bad(key, "must be a whole number");
    // A whole number beyond 64 signed bits is beyond every range.
    const auto n = json_read::asInteger(*v);
    if (!n || *n < min || *n > max) bad(key, "is out of range");
    return *n;
}

// An empty list passes, so a caller that needs at least one item must check that itself. The
// result refers into the JSON being read and must not outlive it.
const Json& Fields::array(const char* key, size_t maxItems) const {
    const Json* v = present(key);
    if (!v || !v->is_array()) bad(key, "must be a list");
    if (v->size() > maxItems) bad(key, "has too many items");
    return *v;
}

const Json& Fields::object(const char* key) const {
    const Json* v = present(key);
    if (!v || !v->is_object()) bad(key, "must be an object");
    return *v;
}

QString Fields::id(const char* key) const {
    // Anchored with \A and \z so that the whole text must match; a $ would also let a trailing
    // line break through.
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z0-9-]{1,64}\\z"));
    const QString s = text(key, 64);
    if (!pattern.match(s).hasMatch()) bad(key, "is not an id");
    return s;
}

QString Fields::uuid7(const char* key) const {
    const QString s = text(key, 36);
    if (!isUuidV7(s)) bad(key, "must be a UUIDv7");
    // Lower case gives one spelling per id, so the same UUID sent in capitals still matches as a
    // database key.
    return s.toLower();
}

// The amount is read from a JSON text, not a JSON number, and becomes whole paise, so no
// floating-point rounding enters the sums. At most 24 characters are taken.
qint64 Fields::paise(const char* key, bool allowNegative) const {
    const auto v = parsePaise(text(key, 24), allowNegative);
    if (!v) bad(key, "must be an amount with at most two decimals");
    return *v;
}

std::optional<qint64> Fields::optPaise(const char* key) const {
    if (!has(key)) return std::nullopt;
    return paise(key);
}

// Like paise, but for quantities, held as whole thousandths of a unit: a stored 1500 is 1.5 units.
qint64 Fields::milli(const char* key, bool allowNegative) const {
    const auto v = parseMilli(text(key, 24), allowNegative);
    if (!v) bad(key, "must be a quantity with at most three decimals");
    return *v;
}

qint64 Fields::instant(const char* key) const {
    const QString s = text(key, 40);
    // Only a full date and time with its zone is an instant.
    if (!s.contains(QLatin1Char('T'))) bad(key, "must be an ISO-8601 date and time");
    const auto v = parseIsoInstant(s);
    if (!v) bad(key, "must be an ISO-8601 date and time");
    return *v;
}

// The comparison is exact, including case. Nothing is returned after the loop because bad throws.
QString Fields::oneOf(const char* key, std::initializer_list<const char*> values) const {
    const QString s = text(key, 64);
    for (const char* v : values)
        if (s == QLatin1String(v)) return s;
    bad(key, "is not one of the allowed values");
}

// --- dates ---

QString shopLocalDate(qint64 epochMillis) {
    // The zone is a fixed 19800 seconds, 5 hours 30 minutes, ahead of UTC, so the machine's own
    // time zone plays no part. 66600000 ms is 18:30 UTC on 1970-01-01 and midnight in the shop,
    // which gives "1970-01-02".
    return QDateTime::fromMSecsSinceEpoch(epochMillis, QTimeZone(19800)).date().toString(Qt::ISODate);
}

// The reverse of shopLocalDate, giving the first millisecond of the shop's day: "1970-01-02" gives
// 66600000, not 86400000. Anything but a real calendar date in the form yyyy-mm-dd gives no value.
std::optional<qint64> shopLocalDayStart(const QString& date) {
    static const QRegularExpression form(QStringLiteral("\\A\\d{4}-\\d{2}-\\d{2}\\z"));
    // The form is checked first because it insists on ten characters with leading zeros; QDate
    // then sorts out dates such as 2023-02-30.
    if (!form.match(date).hasMatch()) return std::nullopt;
    const QDate d = QDate::fromString(date, Qt::ISODate);
    if (!d.isValid()) return std::nullopt;
    return QDateTime(d, QTime(0, 0), QTimeZone(19800)).toMSecsSinceEpoch();
}

// --- the API ---

namespace {

HttpResponse notFound(Api&, const HttpRequest&, std::vector<QString>) {
    return jsonHttpResponse(404, R"({"code":"NOT_FOUND"})");
}

HttpResponse methodNotAllowed(Api&, const HttpRequest&, std::vector<QString>) {
    return jsonHttpResponse(405, R"({"code":"METHOD_NOT_ALLOWED"})");
}

}  // namespace

// Builds the whole route table. The store and the router's entries are used through this object,
// so the store must outlive it.
Api::Api(Store& store, SecretBox box, Clock clock, CodeSink codes)
    : store_(store),
      box_(std::move(box)),
      clock_(std::move(clock)),
      codes_(std::move(codes)),
      router_(HttpPathForm::decoded, &notFound, Endpoint(&methodNotAllowed)) {
    // Uses the member and not the parameter, which has been moved from by now. The store and the
    // Api thereby share one clock.
    store_.setClock(clock_);
    // Binds a path to its access level and handler. The router calls the stored lambda, which goes
    // through serve, so a handler registered here cannot run without the access check and the
    // transaction.
    const auto r = [this](const char* method, const char* path, Access access, Handler h, bool rawBody = false) {
        router_.add(
            method, path,
            [route = Route{access, h, rawBody}](Api& api, const HttpRequest& request, std::vector<QString> params) {
                return api.serve(route, request, std::move(params));
            });
    };
    // Routes marked open run without a caller: call.caller is empty unless dispatch has
    // authenticated one, so these handlers must not count on it.
    r("POST", "/auth/otp/request", Access::open, &Api::otpRequest);
    r("POST", "/auth/otp/verify", Access::open, &Api::otpVerify);
    r("POST", "/auth/refresh", Access::open, &Api::refresh);
    r("POST", "/auth/logout", Access::open, &Api::logout);
    r("GET", "/auth/me", Access::session, &Api::me);
    r("POST", "/auth/switch-role", Access::person, &Api::switchRole);
    r("GET", "/auth/sessions", Access::person, &Api::listSessions);
    r("POST", "/auth/sessions/revoke-all", Access::person, &Api::revokeAllSessions);
    r("DELETE", "/auth/sessions/*", Access::person, &Api::revokeOneSession);
    r("POST", "/auth/pc-sign-in", Access::open, &Api::pcStart);
    r("POST", "/auth/pc-sign-in/*/poll", Access::open, &Api::pcPoll);
    r("GET", "/auth/pc-sign-in/*", Access::session, &Api::pcLook);
    r("POST", "/auth/pc-sign-in/*/decision", Access::session, &Api::pcDecide);

    r("POST", "/shops", Access::person, &Api::createShop);
    r("PATCH", "/shops/me", Access::ownerDevice, &Api::patchShop);
    r("PUT", "/shops/me/upi-vpa", Access::ownerDevice, &Api::putUpiVpa);
    r("PUT", "/shops/me/discoverability", Access::ownerDevice, &Api::putDiscoverability);
    r("PUT", "/shops/me/location", Access::ownerDevice, &Api::putLocation);
    r("GET", "/shops/me/low-stock-sharing", Access::ownerDevice, &Api::getLowStockSharing);
    r("PUT", "/shops/me/low-stock-sharing", Access::ownerDevice, &Api::putLowStockSharing);
    r("POST", "/sellers", Access::person, &Api::createSeller);

    r("GET", "/devices", Access::ownerDevice, &Api::listDevices);
    r("POST", "/devices/pairing-tokens", Access::ownerDevice, &Api::createPairingToken);
    r("POST", "/devices/pair", Access::open, &Api::pair);
    r("GET", "/devices/lan", Access::shopDevice, &Api::lanKeys);
    r("PUT", "/devices/hub", Access::ownerDevice, &Api::claimHub);
    r("DELETE", "/devices/hub", Access::ownerDevice, &Api::clearHub);
    // The star would also fit "hub", whose own DELETE route is registered just above.
    r("DELETE", "/devices/*", Access::ownerDevice, &Api::removeDevice);

    // One route per outbox event kind, at the path the devices post it to.
    for (OutboxEventType type : kAllOutboxEventTypes)
        r("POST", outboxEventWire(type).path, eventAccess(type), &Api::postEvent);
    r("POST", "/sync/events/status", Access::shopDevice, &Api::eventsStatus);
    r("GET", "/sync/pull", Access::shopDevice, &Api::pull);
    r("GET", "/handovers", Access::shopDevice, &Api::listHandovers);
    r("GET", "/bills", Access::shopDevice, &Api::listBills);
    r("GET", "/shifts", Access::ownerDevice, &Api::listShifts);

    r("PATCH", "/inventory/products/*", Access::ownerDevice, &Api::editProduct);
    r("POST", "/inventory/products/*/deactivate", Access::ownerDevice, &Api::deactivateProduct);
    r("POST", "/inventory/products/*/reactivate", Access::ownerDevice, &Api::reactivateProduct);
    r("GET", "/inventory/products/*/batches", Access::ownerDevice, &Api::listBatches);
    r("POST", "/inventory/products/*/stock-count", Access::ownerDevice, &Api::countStock);
    r("PATCH", "/inventory/batches/*/purchase-price", Access::ownerDevice, &Api::editBatchPrice);

    r("GET", "/reports/profit", Access::ownerDevice, &Api::reportProfit);
    r("GET", "/reports/products", Access::ownerDevice, &Api::reportProducts);
    r("GET", "/reports/hours-and-payments", Access::ownerDevice, &Api::reportHoursAndPayments);
    r("GET", "/reports/stock-outlook", Access::ownerDevice, &Api::reportStockOutlook);
    r("GET", "/restock/quotes", Access::ownerDevice, &Api::listRestockQuotes);
    r("GET", "/files/*", Access::ownerDevice, &Api::getFile);

    r("GET", "/salesperson/coverage", Access::seller, &Api::getCoverage);
    r("PUT", "/salesperson/coverage", Access::seller, &Api::putCoverage);
    r("GET", "/sellers/me", Access::seller, &Api::getSellerCard);
    r("PUT", "/sellers/me", Access::seller, &Api::putSellerCard);
    r("GET", "/salesperson/shops", Access::seller, &Api::listSellerShops);
    r("GET", "/salesperson/map-pins", Access::seller, &Api::sellerMapPins);
    r("GET", "/salesperson/shops/*/low-stock", Access::seller, &Api::sellerShopLowStock);
    r("GET", "/salesperson/digests", Access::seller, &Api::listDigests);
    r("GET", "/salesperson/overview", Access::seller, &Api::salespersonOverview);
    r("GET", "/salesperson/area-demand", Access::seller, &Api::salespersonAreaDemand);
    r("GET", "/salesperson/decline-reasons", Access::seller, &Api::salespersonDeclineReasons);
    r("POST", "/salesperson/quotes", Access::seller, &Api::sendSellerQuote);
    r("GET", "/salesperson/quotes", Access::seller, &Api::listSellerQuotes);
    r("POST", "/salesperson/quotes/*/cancel", Access::seller, &Api::cancelSellerQuote);
    // The last argument marks a raw body: serve then skips the content type check and the JSON
    // parsing, and call.body stays unset.
    r("POST", "/files", Access::person, &Api::uploadFile, true);
}

// Can run on an existing database, since tables and indexes that are there already are left alone.
// For the same reason a column added to a CREATE TABLE here does not reach a database that already
// has the table.
void Api::createSchema(Store& s) {
    // Columns ending in _ms hold epoch milliseconds, _paise whole paise and _milli thousandths.
    // Codes and tokens are kept as hashes. Some rules live in the keys: a user owns at most one
    // shop, a phone has one sign-in code at a time, and a counter code stays taken in its shop
    // after the device is deactivated. The barcode index skips NULL, so a shop may have many
    // products without a barcode but no barcode twice.
    s.exec(R"sql(
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS users (
  id TEXT PRIMARY KEY, phone TEXT NOT NULL UNIQUE, created_at_ms INTEGER NOT NULL,
  seller_name TEXT, seller_company TEXT, seller_selfie_file_id TEXT, seller_since_ms INTEGER);
CREATE TABLE IF NOT EXISTS otp_codes (
  phone TEXT PRIMARY KEY, code_hash TEXT NOT NULL, requested_at_ms INTEGER NOT NULL,
  expires_at_ms INTEGER NOT NULL, wrong_tries INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS shops (
  id TEXT PRIMARY KEY, owner_user_id TEXT NOT NULL UNIQUE REFERENCES users(id), name TEXT NOT NULL,
  upi_vpa TEXT, discoverable INTEGER NOT NULL DEFAULT 0, location_lat REAL, location_lng REAL,
  location_source TEXT, area TEXT, address TEXT, share_low_stock INTEGER NOT NULL DEFAULT 0,
  shop_photo_file_id TEXT, owner_selfie_file_id TEXT, created_at_ms INTEGER NOT NULL,
  next_counter INTEGER NOT NULL DEFAULT 1, lan_key_version INTEGER NOT NULL DEFAULT 1,
  lan_secret BLOB NOT NULL, hub_device_id TEXT);
CREATE TABLE IF NOT EXISTS devices (
  id TEXT PRIMARY KEY, shop_id TEXT NOT NULL REFERENCES shops(id), counter_code TEXT NOT NULL,
  role TEXT NOT NULL, name TEXT NOT NULL, user_id TEXT REFERENCES users(id), install_id TEXT,
  active INTEGER NOT NULL DEFAULT 1, paired_at_ms INTEGER NOT NULL, removed_at_ms INTEGER,
  last_seen_at_ms INTEGER, UNIQUE (shop_id, counter_code));
CREATE TABLE IF NOT EXISTS sessions (
  id TEXT PRIMARY KEY, user_id TEXT REFERENCES users(id), device_id TEXT REFERENCES devices(id),
  active_role TEXT NOT NULL, install_id TEXT, device_label TEXT, remember TEXT,
  refresh_hash TEXT NOT NULL UNIQUE, created_at_ms INTEGER NOT NULL, last_seen_at_ms INTEGER NOT NULL,
  expires_at_ms INTEGER, revoked_at_ms INTEGER);
CREATE TABLE IF NOT EXISTS access_tokens (
  token_hash TEXT PRIMARY KEY, session_id TEXT NOT NULL REFERENCES sessions(id), expires_at_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS refresh_grace (
  old_hash TEXT PRIMARY KEY, session_id TEXT NOT NULL REFERENCES sessions(id), successor_hash TEXT NOT NULL,
  successor_access_hash TEXT NOT NULL, until_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS refresh_grace_by_access ON refresh_grace (successor_access_hash);
CREATE TABLE IF NOT EXISTS pairing_tokens (
  token_hash TEXT PRIMARY KEY, shop_id TEXT NOT NULL REFERENCES shops(id), role TEXT NOT NULL,
  device_name TEXT NOT NULL, created_at_ms INTEGER NOT NULL, expires_at_ms INTEGER NOT NULL, used_at_ms INTEGER);
CREATE TABLE IF NOT EXISTS pc_requests (
  id TEXT PRIMARY KEY, poll_secret_hash TEXT NOT NULL, install_id TEXT NOT NULL, remember TEXT NOT NULL,
  role TEXT NOT NULL, device_label TEXT, created_at_ms INTEGER NOT NULL, expires_at_ms INTEGER NOT NULL,
  status TEXT NOT NULL DEFAULT 'PENDING', approver_user_id TEXT, decided_at_ms INTEGER);
CREATE TABLE IF NOT EXISTS products (
  id TEXT PRIMARY KEY, shop_id TEXT NOT NULL REFERENCES shops(id), item_code INTEGER NOT NULL, barcode TEXT,
  name TEXT NOT NULL, category_code TEXT NOT NULL, category_other TEXT, unit_type TEXT NOT NULL, image_url TEXT,
  selling_paise INTEGER NOT NULL, pending_selling_paise INTEGER, low_stock_milli INTEGER NOT NULL,
  available_milli INTEGER NOT NULL DEFAULT 0, buy_paise INTEGER NOT NULL DEFAULT 0,
  active INTEGER NOT NULL DEFAULT 1, change_seq INTEGER NOT NULL, created_at_ms INTEGER NOT NULL,
  UNIQUE (shop_id, item_code));
CREATE INDEX IF NOT EXISTS products_by_seq ON products (shop_id, change_seq);
CREATE UNIQUE INDEX IF NOT EXISTS products_by_barcode ON products (shop_id, barcode) WHERE barcode IS NOT NULL;
CREATE TABLE IF NOT EXISTS bills (
  id TEXT PRIMARY KEY, shop_id TEXT NOT NULL REFERENCES shops(id), bill_number TEXT NOT NULL,
  created_at_ms INTEGER NOT NULL, status TEXT NOT NULL, payment_method TEXT, counter_code TEXT NOT NULL,
  device_id TEXT, shift_id TEXT, item_count INTEGER NOT NULL, gross_paise INTEGER NOT NULL,
  discount_paise INTEGER NOT NULL, net_paise INTEGER NOT NULL, cash_paise INTEGER NOT NULL,
  upi_paise INTEGER NOT NULL, split INTEGER NOT NULL DEFAULT 0, items_json TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS bills_by_time ON bills (shop_id, created_at_ms, id);
CREATE INDEX IF NOT EXISTS bills_by_shift ON bills (shift_id);
CREATE TABLE IF NOT EXISTS shifts (
  id TEXT PRIMARY KEY, shop_id TEXT NOT NULL REFERENCES shops(id), device_id TEXT NOT NULL,
  counter_code TEXT NOT NULL, device_name TEXT NOT NULL, status TEXT NOT NULL, opened_at_ms INTEGER NOT NULL,
  closed_at_ms INTEGER, opening_paise INTEGER NOT NULL, cash_sales_paise INTEGER, upi_sales_paise INTEGER,
  bill_count INTEGER, declared_cash_paise INTEGER, declared_upi_paise INTEGER);
CREATE INDEX IF NOT EXISTS shifts_by_time ON shifts (shop_id, opened_at_ms, id);
CREATE TABLE IF NOT EXISTS handovers (
  bill_id TEXT PRIMARY KEY, shop_id TEXT NOT NULL REFERENCES shops(id), bill_number TEXT NOT NULL,
  token INTEGER NOT NULL, from_device_id TEXT NOT NULL, from_counter_code TEXT NOT NULL,
  created_at_ms INTEGER NOT NULL, gross_paise INTEGER NOT NULL, items_json TEXT NOT NULL, status TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS events (
  event_id TEXT PRIMARY KEY, shop_id TEXT NOT NULL, device_id TEXT NOT NULL, event_type TEXT NOT NULL,
  payload_hash TEXT NOT NULL, status INTEGER NOT NULL, answer_json TEXT NOT NULL, received_at_ms INTEGER NOT NULL);
)sql");
    createInventoryAdminSchema(s);
    createRestockSchema(s);
    createSalespersonSchema(s);
    createSellerQuotesSchema(s);
}

// Reads the last number and stores the next in two statements, so both must run in one
// transaction, as they do for handlers under serve. If the request is rolled back, the number is
// given back with it. The value column is text, hence the cast.
qint64 Api::nextChangeSeq() {
    const qint64 next = store_.scalar("SELECT CAST(value AS INTEGER) FROM meta WHERE key = 'change_seq'") + 1;
    store_.run("INSERT INTO meta (key, value) VALUES ('change_seq', ?1) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
               {QString::number(next)});
    return next;
}

// Finds the session behind the bearer token and builds the Caller from it. It also writes, by
// ending a refresh grace, so it is more than a lookup.
Caller Api::authenticate(const HttpRequest& request) {
    const QByteArray header = request.header("authorization");
    // "Bearer " is seven characters long; a header no longer than that carries no token.
    if (!header.startsWith("Bearer ") || header.size() <= 7) refuse(401, "UNAUTHORIZED");
    const QString token = QString::fromLatin1(header.mid(7).trimmed());
    const qint64 t = now();
    // Looks the token up by its hash. Token and session must both still run: an expiry equal to
    // the present moment counts as past, and a session without an expiry lasts until it is
    // revoked.
    const auto row = store_.one(
        "SELECT s.id, s.user_id, s.device_id, s.active_role FROM access_tokens a JOIN sessions s ON s.id = a.session_id "
        "WHERE a.token_hash = ?1 AND a.expires_at_ms > ?2 AND s.revoked_at_ms IS NULL "
        "AND (s.expires_at_ms IS NULL OR s.expires_at_ms > ?2)",
        {secretHash(token), t});
    if (!row) refuse(401, "UNAUTHORIZED");
    // An access token that came with a new refresh token shows that its answer arrived: the
    // refresh token it replaced has no grace left.
    store_.run("DELETE FROM refresh_grace WHERE successor_access_hash = ?1", {secretHash(token)});
    Caller c;
    c.sessionId = row->text("id");
    c.userId = row->optText("user_id");
    c.activeRole = row->text("active_role");
    if (const auto device = row->optText("device_id")) {
        const auto d = store_.one("SELECT shop_id, role, counter_code, name, active FROM devices WHERE id = ?1", {*device});
        // A deactivated device ends a session that has no user. A person's session goes on, but
        // with the device fields empty, so requireAccess turns it away from the shop's device
        // routes with 403 and not 401.
        if (d && d->integer("active") == 1) {
            c.deviceId = device;
            c.shopId = d->text("shop_id");
            c.deviceRole = d->text("role");
            c.counterCode = d->text("counter_code");
            c.deviceName = d->text("name");
        } else if (!c.userId) {
            refuse(401, "UNAUTHORIZED");  // a counter that the shop removed
        }
    }
    return c;
}

// Expects a caller that authenticate has already accepted and returns quietly when the level is
// met. Refusals here are 403, which tells the client that signing in again with the same rights
// will not help.
void Api::requireAccess(Access access, const Caller& c) {
    switch (access) {
        case Access::open:
        case Access::session: return;
        case Access::person:
            if (!c.userId) refuse(403, "PERSON_ONLY");
            return;
        case Access::seller:
            // The profile is looked up on each request, so this level follows the stored data and
            // not the session's active role.
            if (!c.userId || !hasSellerProfile(*c.userId)) refuse(403, "NOT_A_SALESPERSON");
            return;
        case Access::shopDevice:
        case Access::ownerDevice:
            // The order decides which code the client sees: no device first, then a person acting
            // in another role, then a device that is not the owner's. A counter without a user has
            // no role to switch and skips the second check.
            if (!c.hasDevice()) refuse(403, "NOT_A_SHOP_DEVICE");
            if (c.userId && c.activeRole != QLatin1String("SHOPKEEPER")) refuse(403, "WRONG_ROLE");
            if (access == Access::ownerDevice && c.deviceRole != QLatin1String("OWNER")) refuse(403, "OWNER_ONLY");
            return;
    }
}

// Runs inside the transaction that serve has opened, so the sign-in check, the handler and the
// last-seen times are committed or undone together.
Reply Api::dispatch(const Route& route, Call& call) {
    if (route.access != Access::open) {
        call.caller = authenticate(call.request);
        requireAccess(route.access, *call.caller);
    }
    Reply reply = (this->*route.handler)(call);
    // Last-seen times move on success only. A refusal thrown by the handler leaves this method
    // before the update.
    if (call.caller && reply.status < 300) {
        const qint64 t = now();
        store_.run("UPDATE sessions SET last_seen_at_ms = ?1 WHERE id = ?2", {t, call.caller->sessionId});
        if (call.caller->deviceId)
            store_.run("UPDATE devices SET last_seen_at_ms = ?1 WHERE id = ?2", {t, *call.caller->deviceId});
    }
    return reply;
}

// Keeps one notice per shop and kind: three stock changes in one request tell the listener once. A
// null notice is accepted and ignored, so the result of changeNoticeOf can be passed straight in.
void Api::noteChange(const QString& shopId, const char* notice) {
    if (!notice || shopId.isEmpty()) return;
    // strcmp compares the text, so equal notices match even when their pointers differ.
    for (const auto& [shop, n] : pendingNotices_)
        if (shop == shopId && std::strcmp(n, notice) == 0) return;
    pendingNotices_.emplace_back(shopId, notice);
}

// Null means that the event is not announced, as for shifts. There is no default case, so a
// compiler that checks enum switches can point out an event type added later.
const char* Api::changeNoticeOf(OutboxEventType type) {
    switch (type) {
        case OutboxEventType::saleDelta:
        case OutboxEventType::stockInBatch:
        case OutboxEventType::stockOutAdjustment:
        case OutboxEventType::productCreate: return kStockChanged;
        case OutboxEventType::billHandover:
        case OutboxEventType::billHandoverCancel: return kHandoverChanged;
        case OutboxEventType::quoteAccept:
        case OutboxEventType::quoteDecline: return kRestockChanged;
        case OutboxEventType::shiftOpen:
        case OutboxEventType::shiftClose: return nullptr;
    }
    return nullptr;
}

// Quote events need the owner's device; the other kinds may come from any active device of the
// shop.
Api::Access Api::eventAccess(OutboxEventType type) {
    return isQuoteEvent(type) ? Access::ownerDevice : Access::shopDevice;
}

void Api::tellChanges() {
    // The list is emptied before the first call, and also when no listener is set, so no notice is
    // left over for the next request.
    auto notices = std::exchange(pendingNotices_, {});
    if (!changeListener_) return;
    for (const auto& [shop, notice] : notices) changeListener_(shop, notice);
}

// Wraps the token in a request so that live connections pass the same checks as shopDevice routes.
// Success gives the shop and 0; a 401 becomes 4401 and any other refusal 4403, with an empty shop.
RealtimeAdmission Api::admitRealtime(const QString& accessToken) {
    HttpRequest request;
    request.headers.emplace_back("authorization", "Bearer " + accessToken.toUtf8());
    try {
        const Caller caller = authenticate(request);
        requireAccess(Access::shopDevice, caller);
        return {caller.shopId, 0};
    } catch (const ApiError& e) {
        return {QString(), e.status == 401 ? 4401 : 4403};
    }
}

// An unknown path or method also yields a handler, notFound or methodNotAllowed, so there is no
// special case here. Those two answer directly, without serve and its transaction.
HttpResponse Api::handle(const HttpRequest& request) {
    auto routed = router_.route(request.method, request.rawPath());
    return routed.handler(*this, request, std::move(routed.params));
}

// Turns one request into one response. Problems with the query or the body are answered before the
// transaction begins, so those early returns have nothing to roll back.
HttpResponse Api::serve(const Route& route, const HttpRequest& request, std::vector<QString> params) {
    Call call{request};
    call.params = std::move(params);
    auto query = request.query();
    if (!query) return jsonHttpResponse(400, R"({"code":"INVALID_REQUEST","message":"query: cannot be read"})");
    call.query = std::move(*query);
    // An empty body passes without a content type and leaves call.body unset; a handler that needs
    // fields finds them missing.
    if (!request.body.isEmpty() && !route.rawBody) {
        // Compares the beginning only, so that "application/json; charset=utf-8" is accepted too.
        if (!request.header("content-type").toLower().startsWith("application/json"))
            return jsonHttpResponse(415, R"({"code":"UNSUPPORTED_MEDIA_TYPE"})");
        try {
            call.body = Json::parse(request.body.constData(), request.body.constData() + request.body.size());
        } catch (const Json::exception&) {
            return jsonHttpResponse(400, R"({"code":"INVALID_JSON"})");
        }
        // Valid JSON such as [1] or 5 stops here, because fields are looked up by name in an
        // object.
        if (!call.body.is_object()) return jsonHttpResponse(400, R"({"code":"INVALID_JSON","message":"the body must be an object"})");
    }

    try {
        // Starts from an empty list, so that this request announces its own changes only.
        pendingNotices_.clear();
        store_.begin();
        Reply reply = dispatch(route, call);
        store_.commit();
        // Comes after the commit, so a listener that reads the store finds the change it is told
        // about.
        tellChanges();
        // A reply that names a content type carries its bytes in raw and is sent as it is;
        // otherwise body is sent as JSON.
        if (!reply.contentType.isEmpty()) return HttpResponse{reply.status, {{"Content-Type", reply.contentType}, {"Cache-Control", "no-store"}}, reply.raw};
        return jsonHttpResponse(reply.status, QByteArray::fromStdString(reply.body.dump()));
    } catch (const ApiError& e) {
        pendingNotices_.clear();
        // Undoes everything the handler wrote before it refused. Writes that must outlast the
        // refusal belong in afterRollback, which runs next in a transaction of its own.
        store_.rollback();
        if (e.afterRollback) {
            try {
                inTransaction(store_, [&] { e.afterRollback(store_); });
            } catch (const std::exception&) {
                // If that follow-up work fails, the client gets a 500 in place of the refusal.
                return jsonHttpResponse(500, R"({"code":"SERVER_ERROR"})");
            }
        }
        HttpResponse r = jsonHttpResponse(e.status, errorJson(e));
        // Left out at zero, the value refuse sets.
        if (e.retryAfterSeconds > 0) r.headers.emplace_back("Retry-After", QByteArray::number(e.retryAfterSeconds));
        return r;
    } catch (const std::exception&) {
        // Any other failure is undone the same way. The answer carries a general code and not the
        // exception's text.
        pendingNotices_.clear();
        store_.rollback();
        return jsonHttpResponse(500, R"({"code":"SERVER_ERROR"})");
    }
}

}  // namespace tavelko::server
