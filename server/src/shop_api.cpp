// Creating a shop, its settings, and a person's salesperson profile.
#include "api.h"

#include "domain/device_identity.h"
#include "domain/json_read.h"
#include "domain/upi_intent.h"
#include "domain/uuid7_generator.h"
#include "l10n/refusal_code_text.h"

#include <QRandomGenerator>

#include <cmath>

namespace tavelko::server {

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

QString shopNameOf(const Fields& f) {
    const ShopNameParse parsed = parseShopName(f.text("shopName", 400));
    // The answer's message is the rule's English sentence.
    if (parsed.problem) refuse(422, "INVALID_SHOP_NAME", refusalCodeText(*parsed.problem, englishTexts()));
    if (!parsed.name || parsed.name->isEmpty()) refuse(422, "INVALID_SHOP_NAME");
    return *parsed.name;
}

// A point on the map, or nothing for null; anything else refuses.
std::optional<std::pair<double, double>> locationOf(const Json& v) {
    if (v.is_null()) return std::nullopt;
    if (!v.is_object() || !v.contains("lat") || !v.contains("lng") || !v.at("lat").is_number() || !v.at("lng").is_number())
        refuse(422, "INVALID_LOCATION");
    const double lat = v.at("lat").get<double>();
    const double lng = v.at("lng").get<double>();
    if (!std::isfinite(lat) || !std::isfinite(lng) || std::fabs(lat) > 90 || std::fabs(lng) > 180) refuse(422, "INVALID_LOCATION");
    return std::pair{lat, lng};
}

// A one-line text without control characters or angle brackets, white-space runs made single.
std::optional<QString> cleanLine(const Fields& f, const char* key, int maxLength) {
    const auto raw = f.optText(key, maxLength * 2);
    if (!raw) return std::nullopt;
    for (const char32_t c : raw->toUcs4()) {
        if (c < 32 || (c >= 127 && c <= 159) || c == U'<' || c == U'>') refuse(422, "INVALID_TEXT", QString::fromLatin1(key));
    }
    const QString clean = raw->simplified();
    if (clean.isEmpty()) return std::nullopt;
    if (clean.toUcs4().size() > maxLength) refuse(422, "INVALID_TEXT", QString::fromLatin1(key));
    return clean;
}

std::optional<QString> optFileId(const Fields& f, const char* key) {
    if (!f.has(key)) return std::nullopt;
    return f.id(key);
}

SqlValue orNull(const std::optional<QString>& v) { return v ? SqlValue(*v) : SqlValue(nullptr); }

}  // namespace

QString Api::createShopRecord(const QString& ownerUserId, const QString& name, const Json& s) {
    const QString id = Uuid7Generator(QRandomGenerator::system(), clock_).next();
    const auto text = [&](const char* k) {
        return s.contains(k) && s[k].is_string() ? SqlValue(json_read::exactText(s[k].get<std::string>()))
                                                 : SqlValue(nullptr);
    };
    const auto number = [&](const char* k) { return s.contains(k) && s[k].is_number() ? SqlValue(s[k].get<double>()) : SqlValue(nullptr); };
    const auto flag = [&](const char* k) { return SqlValue(static_cast<qint64>(s.value(k, false) ? 1 : 0)); };
    store_.run(
        "INSERT INTO shops (id, owner_user_id, name, upi_vpa, discoverable, location_lat, location_lng, location_source, area, "
        "address, share_low_stock, shop_photo_file_id, owner_selfie_file_id, created_at_ms, lan_secret) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)",
        {id, ownerUserId, name, text("upiVpa"), flag("discoverable"), number("lat"), number("lng"), text("locationSource"),
         text("area"), text("address"), flag("shareLowStock"), text("shopPhotoFileId"), text("ownerSelfieFileId"), now(),
         box_.seal(randomToken(32).toLatin1())});
    return id;
}

Json Api::shopSettings(const QString& shopId) {
    const auto s = store_.one("SELECT name, upi_vpa, discoverable, location_lat, location_lng FROM shops WHERE id = ?1", {shopId});
    Json out{{"shopName", utf8(s->text("name"))}};
    out["upiVpa"] = s->optText("upi_vpa") ? Json(utf8(s->text("upi_vpa"))) : Json(nullptr);
    out["discoverable"] = s->integer("discoverable") == 1;
    const bool located = !s->isNull("location_lat") && !s->isNull("location_lng");
    out["locationSet"] = located;
    out["location"] = located ? Json{{"lat", s->real("location_lat")}, {"lng", s->real("location_lng")}} : Json(nullptr);
    return out;
}

Reply Api::createShop(Call& c) {
    const Fields f(c.body);
    const QString name = shopNameOf(f);
    if (!f.has("installId")) refuse(400, "INVALID_REQUEST", QStringLiteral("installId: must be a text"));
    const QString installId = f.id("installId");
    Json settings = Json::object();
    if (f.has("upiVpa")) {
        const auto vpa = normalizeVpa(f.text("upiVpa", 255));
        if (!vpa) refuse(422, "INVALID_UPI_VPA");
        settings["upiVpa"] = utf8(*vpa);
    }
    const auto location = c.body.contains("location") ? locationOf(c.body["location"]) : std::nullopt;
    if (location) {
        settings["lat"] = location->first;
        settings["lng"] = location->second;
    }
    settings["discoverable"] = f.boolean("discoverableByCustomers");
    if (const auto area = cleanLine(f, "area", 120)) settings["area"] = utf8(*area);
    if (const auto address = cleanLine(f, "address", 300)) settings["address"] = utf8(*address);
    if (f.has("locationSource")) {
        const QString source = f.oneOf("locationSource", {"GPS", "TYPED"});
        if (!location) refuse(400, "INVALID_REQUEST", QStringLiteral("locationSource: only with a location"));
        settings["locationSource"] = utf8(source);
    }
    settings["shareLowStock"] = f.optBoolean("shareLowStock").value_or(false);
    if (const auto photo = optFileId(f, "shopPhotoFileId")) {
        requireOwnFile(*c.who().userId, *photo, "shop_photo");
        settings["shopPhotoFileId"] = utf8(*photo);
    }
    if (const auto selfie = optFileId(f, "ownerSelfieFileId")) {
        requireOwnFile(*c.who().userId, *selfie, "owner_selfie");
        settings["ownerSelfieFileId"] = utf8(*selfie);
    }

    const Caller& who = c.who();
    if (shopOf(*who.userId)) refuse(409, "SHOP_EXISTS");
    const QString shopId = createShopRecord(*who.userId, name, settings);
    const auto session = store_.one("SELECT device_label FROM sessions WHERE id = ?1", {who.sessionId});
    const auto device = ownerDeviceFor(*who.userId, installId, session->optText("device_label"));
    store_.run("UPDATE sessions SET active_role = 'SHOPKEEPER', install_id = ?1, device_id = ?2 WHERE id = ?3",
               {installId, *device, who.sessionId});
    const auto d = store_.one("SELECT counter_code FROM devices WHERE id = ?1", {*device});
    Json shop{{"id", utf8(shopId)},
              {"name", utf8(name)},
              {"deviceId", utf8(*device)},
              {"counterCode", utf8(d->text("counter_code"))},
              {"role", "OWNER"},
              {"discoverableByCustomers", settings["discoverable"].get<bool>()}};
    return {200, Json{{"shop", shop}, {"accessToken", utf8(newAccessToken(who.sessionId))}, {"expiresIn", kAccessSeconds}}};
}

Reply Api::patchShop(Call& c) {
    const QString name = shopNameOf(Fields(c.body));
    store_.run("UPDATE shops SET name = ?1 WHERE id = ?2", {name, c.who().shopId});
    return {200, Json{{"shopName", utf8(name)}}};
}

Reply Api::putUpiVpa(Call& c) {
    if (!c.body.contains("upiVpa")) refuse(400, "INVALID_REQUEST", QStringLiteral("upiVpa: must be a text or null"));
    const Json& v = c.body["upiVpa"];
    std::optional<QString> vpa;
    if (!v.is_null()) {
        if (!v.is_string()) refuse(400, "INVALID_REQUEST", QStringLiteral("upiVpa: must be a text or null"));
        vpa = normalizeVpa(json_read::exactText(v.get<std::string>()));
        if (!vpa) refuse(422, "INVALID_UPI_VPA");
    }
    store_.run("UPDATE shops SET upi_vpa = ?1 WHERE id = ?2", {orNull(vpa), c.who().shopId});
    return {200, Json{{"upiVpa", vpa ? Json(utf8(*vpa)) : Json(nullptr)}}};
}

Reply Api::putDiscoverability(Call& c) {
    const bool discoverable = Fields(c.body).boolean("discoverable");
    store_.run("UPDATE shops SET discoverable = ?1 WHERE id = ?2", {static_cast<qint64>(discoverable ? 1 : 0), c.who().shopId});
    return {200, Json{{"discoverable", discoverable}}};
}

Reply Api::putLocation(Call& c) {
    if (!c.body.contains("location")) refuse(400, "INVALID_REQUEST", QStringLiteral("location: must be an object or null"));
    const auto location = locationOf(c.body["location"]);
    store_.run("UPDATE shops SET location_lat = ?1, location_lng = ?2 WHERE id = ?3",
               {location ? SqlValue(location->first) : SqlValue(nullptr), location ? SqlValue(location->second) : SqlValue(nullptr),
                c.who().shopId});
    return {200, Json{{"location", location ? Json{{"lat", location->first}, {"lng", location->second}} : Json(nullptr)}}};
}

Reply Api::getLowStockSharing(Call& c) {
    const auto s = store_.one("SELECT share_low_stock, location_lat FROM shops WHERE id = ?1", {c.who().shopId});
    return {200, Json{{"shareLowStock", s->integer("share_low_stock") == 1}, {"locationSet", !s->isNull("location_lat")}}};
}

Reply Api::putLowStockSharing(Call& c) {
    const bool share = Fields(c.body).boolean("shareLowStock");
    store_.run("UPDATE shops SET share_low_stock = ?1 WHERE id = ?2", {static_cast<qint64>(share ? 1 : 0), c.who().shopId});
    return getLowStockSharing(c);
}

Reply Api::createSeller(Call& c) {
    const Fields f(c.body);
    const auto name = cleanLine(f, "name", 80);
    if (!name) refuse(400, "INVALID_REQUEST", QStringLiteral("name: must be a text"));
    const auto company = cleanLine(f, "company", 160);
    const QString selfie = f.id("selfieFileId");
    const Caller& who = c.who();
    if (hasSellerProfile(*who.userId)) refuse(409, "SELLER_EXISTS");
    requireOwnFile(*who.userId, selfie, "seller_selfie");
    store_.run(
        "UPDATE users SET seller_name = ?1, seller_company = ?2, seller_selfie_file_id = ?3, seller_since_ms = ?4 WHERE id = ?5",
        {*name, orNull(company), selfie, now(), *who.userId});
    store_.run("UPDATE sessions SET active_role = 'SELLER' WHERE id = ?1", {who.sessionId});
    Json seller{{"name", utf8(*name)}};
    if (company) seller["company"] = utf8(*company);
    return {200, Json{{"active_role", "SELLER"},
                      {"accessToken", utf8(newAccessToken(who.sessionId))},
                      {"expiresIn", kAccessSeconds},
                      {"seller", seller}}};
}

}  // namespace tavelko::server
