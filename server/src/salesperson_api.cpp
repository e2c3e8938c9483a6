// The salesperson's side: coverage, the seller card, and the live feed over the shops that
// share their low stock (the list, the map pins, one shop's low items, the digests).
#include "api.h"
#include "page.h"
#include "seller_area.h"

#include "domain/catalog.h"
#include "domain/iso_instant.h"
#include "domain/money.h"
#include "domain/salesperson/seller_rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace tavelko::server {

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

constexpr qint64 kDefaultRadiusKm = 5;
constexpr qint64 kMaxRadiusKm = 25;
// Counts moves of a saved point; setting the first one is not counted.
constexpr qint64 kLocationChanges = 3;
constexpr qint64 kMaxShopsPage = 50;
constexpr qint64 kMaxDigestsPage = 50;
// One shop's list has no cursor: what is over this number is cut, and "truncated" says so.
constexpr size_t kMaxLowItems = 50;
// The two pin limits apply separately, so a crowd of grey shops can't push out green ones.
constexpr size_t kMaxGreenPins = 200;
constexpr size_t kMaxGreyPins = 200;
constexpr qint64 kHourMs = 3600 * 1000LL;

// Degrees, as stored and sent; metresBetween turns them into radians itself.
struct Point {
    double lat = 0;
    double lng = 0;
};

// Great-circle distance in whole metres.
qint64 metresBetween(const Point& a, const Point& b) {
    constexpr double kEarth = 6371000.0;
    constexpr double kRad = M_PI / 180.0;
    const double dLat = (b.lat - a.lat) * kRad, dLng = (b.lng - a.lng) * kRad;
    // The haversine formula, which stays accurate for the short distances within a town. One
    // degree of latitude comes out as 111195 metres.
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(a.lat * kRad) * std::cos(b.lat * kRad) * std::sin(dLng / 2) * std::sin(dLng / 2);
    // Rounding can lift the root just above 1 for points on opposite sides of the globe, and asin
    // would then give NaN; the min prevents that.
    return std::llround(2 * kEarth * std::asin(std::min(1.0, std::sqrt(h))));
}

// The defaults are what a salesperson has before saving anything: no centre, 5 km and three moves.
// An empty list of categories means all groups, not none.
struct Coverage {
    std::optional<Point> point;
    qint64 radiusKm = kDefaultRadiusKm;
    QStringList categories;  // seller groups, in the order saved
    qint64 changesLeft = kLocationChanges;
};

// Reads the saved coverage, or gives the defaults without writing a row, so a user who only looks
// never gets one.
Coverage coverageOf(Store& store, const QString& userId) {
    Coverage c;
    const auto row = store.one("SELECT * FROM seller_coverage WHERE user_id = ?1", {userId});
    if (!row) return c;
    // putCoverage writes lat and lng together or leaves both null, so testing one is enough.
    if (!row->isNull("lat")) c.point = Point{row->real("lat"), row->real("lng")};
    c.radiusKm = row->integer("radius_km");
    c.changesLeft = row->integer("location_changes_left");
    // Parsing is told not to throw: text that isn't valid JSON gives a value that is no array, and
    // the list stays empty, which then counts as all groups.
    const Json list = Json::parse(row->text("categories_json").toStdString(), nullptr, false);
    if (list.is_array())
        for (const Json& code : list)
            if (code.is_string()) c.categories.append(QString::fromStdString(code.get<std::string>()));
    return c;
}

Json coverageJson(const Coverage& c) {
    Json categories = Json::array();
    for (const QString& code : c.categories) categories.push_back(utf8(code));
    return Json{{"location", c.point ? Json{{"lat", c.point->lat}, {"lng", c.point->lng}} : Json(nullptr)},
                {"radiusKm", c.radiusKm},
                {"categories", categories},
                {"locationChangesLeft", c.changesLeft}};
}

// A query position: both "lat" and "lng", in range, or neither.
std::optional<Point> queryPoint(const Call& c) {
    const auto lat = c.queryValue("lat"), lng = c.queryValue("lng");
    if (!lat && !lng) return std::nullopt;
    bool okLat = false, okLng = false;
    const double la = lat ? lat->toDouble(&okLat) : 0, lo = lng ? lng->toDouble(&okLng) : 0;
    if (!okLat || !okLng || !std::isfinite(la) || !std::isfinite(lo) || std::fabs(la) > 90 || std::fabs(lo) > 180)
        refuse(400, "INVALID_REQUEST", QStringLiteral("lat, lng: must both be coordinates"));
    return Point{la, lo};
}

QString isoOf(qint64 ms) { return isoUtcMillis(ms); }

// A product at or under its alert level.
struct LowItem {
    QString productId;
    QString name;
    QString category;
    QString unit;
    // This and the threshold are in thousandths of the unit, and are formatted only when sent.
    qint64 availableMilli = 0;
    qint64 thresholdMilli = 0;
    // When the present spell of low stock began; it stays the same while the item remains low,
    // which lets it serve as a sort key and in cursors.
    qint64 sinceMs = 0;
};

// A shop that shares its low stock and has a location, with what the salesperson sees of it.
struct FeedShop {
    QString id;
    QString name;
    Point at;
    std::optional<qint64> distance;  // from the salesperson's position, else the coverage centre
    bool fromPosition = false;       // only a distance from where the salesperson stands is sent
    bool inCoverage = false;         // in the radius and selling one of the salesperson's groups
    std::vector<LowItem> low;        // of the salesperson's groups, latest first
    QStringList sells;               // the groups of its active products
};

// The groups are seller groups while a product has a finer category code, so the code is mapped to
// its group before the comparison. An empty list lets every category through.
bool inGroups(const QStringList& groups, const QString& category) {
    return groups.isEmpty() || groups.contains(categoryGroupOf(category));
}

// When each product went low is noted by the store's triggers as its stock or alert level
// changes; products of a store made before them are noted when first seen low.
void noteLowSince(Store& store, qint64 now) {
    // Clearing comes before noting, and both use the same test as the triggers: stock equal to the
    // level counts as low. A product that has recovered loses its row, so the next time it runs
    // low gets a new time.
    store.run(
        "DELETE FROM product_low_since WHERE product_id IN "
        "(SELECT id FROM products WHERE active = 0 OR available_milli > low_stock_milli)");
    // IGNORE leaves a time already noted untouched; without it a product that is still low would
    // break the primary key.
    store.run(
        "INSERT OR IGNORE INTO product_low_since (product_id, since_ms) "
        "SELECT id, ?1 FROM products WHERE active = 1 AND available_milli <= low_stock_milli",
        {now});
}

// Every sharing shop with a location, judged against the coverage. Without a coverage
// centre the salesperson's position stands in for it; with neither, no shop is out of reach.
std::vector<FeedShop> feedShops(Store& store, const Coverage& cover, const std::optional<Point>& position, qint64 now,
                                const std::optional<QString>& onlyShop = std::nullopt) {
    // Must run before the products are read, because the low list is a join on product_low_since.
    // It is also why reading the feed writes to the store.
    noteLowSince(store, now);
    const std::optional<Point> centre = cover.point ? cover.point : position;
    // A null ?1 switches the last test off and gives all sharing shops; with a shop id the result
    // has one row at most.
    const auto shops = store.all(
        "SELECT id, name, location_lat, location_lng FROM shops WHERE share_low_stock = 1 "
        "AND location_lat IS NOT NULL AND location_lng IS NOT NULL AND (?1 IS NULL OR id = ?1) ORDER BY id",
        {onlyShop ? SqlValue(*onlyShop) : SqlValue(nullptr)});
    std::vector<FeedShop> out;
    for (const Row& s : shops) {
        FeedShop f;
        f.id = s.text("id");
        f.name = s.text("name");
        f.at = Point{s.real("location_lat"), s.real("location_lng")};
        // The distance shown and the radius test may start from different points. With a position
        // 12 km from a shop and a coverage centre 3 km from it, the shop is within a radius of 5
        // km, yet its distance is 12000.
        if (position) {
            f.distance = metresBetween(*position, f.at);
            f.fromPosition = true;
        } else if (centre) {
            // Used only to order the shops: fromPosition stays false, so distanceJson sends null.
            f.distance = metresBetween(*centre, f.at);
        }
        // The edge belongs to the radius: at 5 km a shop 5000 metres away is still in.
        const bool near = !centre || metresBetween(*centre, f.at) <= cover.radiusKm * 1000;
        // Several category codes can share one group, so the set removes repeats that the DISTINCT
        // in the query can't see. It also gives the groups a fixed order.
        std::set<QString> groups;
        for (const Row& g :
             store.all("SELECT DISTINCT category_code FROM products WHERE shop_id = ?1 AND active = 1", {f.id}))
            groups.insert(categoryGroupOf(g.text("category_code")));
        for (const QString& g : groups) f.sells.append(g);
        // With no categories saved this holds for each shop, even one without active products.
        const bool sellsOurs =
            cover.categories.isEmpty() ||
            std::any_of(groups.begin(), groups.end(), [&](const QString& g) { return cover.categories.contains(g); });
        f.inCoverage = near && sellsOurs;
        // Latest first, which the callers rely on: they take low.front() as the shop's newest low
        // item. Name and id settle ties, so the order doesn't shift between calls.
        for (const Row& p : store.all(
                 "SELECT p.id, p.name, p.category_code, p.unit_type, p.available_milli, p.low_stock_milli, l.since_ms "
                 "FROM products p JOIN product_low_since l ON l.product_id = p.id WHERE p.shop_id = ?1 "
                 "ORDER BY l.since_ms DESC, p.name, p.id",
                 {f.id})) {
            if (!inGroups(cover.categories, p.text("category_code"))) continue;
            f.low.push_back({p.text("id"), p.text("name"), p.text("category_code"), p.text("unit_type"),
                             p.integer("available_milli"), p.integer("low_stock_milli"), p.integer("since_ms")});
        }
        // Shops out of the coverage are returned as well, since the map draws them in grey;
        // callers that want only covered shops must test inCoverage.
        out.push_back(std::move(f));
    }
    return out;
}

Json latestJson(const LowItem& i) {
    return Json{
        {"productName", utf8(i.name)}, {"categoryCode", utf8(i.category)}, {"lowStockSince", utf8(isoOf(i.sinceMs))}};
}

Json locationJson(const Point& p) { return Json{{"latitude", p.lat}, {"longitude", p.lng}}; }

// Without the salesperson's position the app says distance is off, so none is sent.
Json distanceJson(const FeedShop& s) { return s.fromPosition && s.distance ? Json(*s.distance) : Json(nullptr); }

}  // namespace

// Gives the low items of all covered shops as one flat list, by shop id and then latest first,
// with no limit on their number. No position is passed, so for a user without a coverage centre
// the radius leaves no shop out.
std::vector<CoveredLowItem> coveredLowItems(Store& store, const QString& userId, qint64 now) {
    std::vector<CoveredLowItem> out;
    for (const FeedShop& s : feedShops(store, coverageOf(store, userId), std::nullopt, now)) {
        if (!s.inCoverage) continue;
        for (const LowItem& l : s.low)
            out.push_back({s.id, l.name, l.category, l.unit, l.availableMilli, l.thresholdMilli});
    }
    return out;
}

// The triggers call server_now(), which SQLite doesn't have built in, so the connection must
// provide it before products are written. For an alert level of 5000, stock falling from 6000 to
// 4000 notes the time, a further fall to 3000 keeps it, a rise to 8000 removes the row, and a fall
// to 5000 starts again with a new time.
void Api::createSalespersonSchema(Store& s) {
    s.exec(R"sql(
CREATE TABLE IF NOT EXISTS seller_coverage (
  user_id TEXT PRIMARY KEY REFERENCES users(id), lat REAL, lng REAL, radius_km INTEGER NOT NULL,
  categories_json TEXT NOT NULL, location_changes_left INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS product_low_since (
  product_id TEXT PRIMARY KEY REFERENCES products(id), since_ms INTEGER NOT NULL);
CREATE TRIGGER IF NOT EXISTS product_low_on_insert AFTER INSERT ON products
  WHEN NEW.active = 1 AND NEW.available_milli <= NEW.low_stock_milli
BEGIN
  INSERT OR IGNORE INTO product_low_since (product_id, since_ms) VALUES (NEW.id, server_now());
END;
CREATE TRIGGER IF NOT EXISTS product_low_on_update AFTER UPDATE OF available_milli, low_stock_milli, active ON products
BEGIN
  DELETE FROM product_low_since WHERE product_id = NEW.id AND (NEW.active = 0 OR NEW.available_milli > NEW.low_stock_milli);
  INSERT OR IGNORE INTO product_low_since (product_id, since_ms)
    SELECT NEW.id, server_now() WHERE NEW.active = 1 AND NEW.available_milli <= NEW.low_stock_milli;
END;
)sql");
}

Reply Api::getCoverage(Call& c) { return {200, coverageJson(coverageOf(store_, *c.who().userId))}; }

// Changes only the keys that the body holds; the others keep their saved or default values. All
// checks come before the single write at the end, so a refused request changes nothing.
Reply Api::putCoverage(Call& c) {
    const Fields f(c.body);
    Coverage cover = coverageOf(store_, *c.who().userId);
    if (f.has("location")) {
        const Json& v = f.object("location");
        // The object is const, and there indexing a missing key is not allowed, so each key is
        // tested with contains first.
        const Json* lat = v.contains("lat") ? &v["lat"] : nullptr;
        const Json* lng = v.contains("lng") ? &v["lng"] : nullptr;
        if (!lat || !lng || !lat->is_number() || !lng->is_number()) refuse(422, "INVALID_LOCATION");
        const Point p{lat->get<double>(), lng->get<double>()};
        if (!std::isfinite(p.lat) || !std::isfinite(p.lng) || std::fabs(p.lat) > 90 || std::fabs(p.lng) > 180)
            refuse(422, "INVALID_LOCATION");
        // The first point is free; moving it uses one of the changes.
        if (cover.point && (cover.point->lat != p.lat || cover.point->lng != p.lng)) {
            // From three changes, the first point leaves 3, three moves bring it to 0 and a fourth
            // is refused with 409. Sending the saved point again costs nothing, so the app can
            // send the whole coverage each time.
            if (cover.changesLeft <= 0) refuse(409, "LOCATION_CHANGES_USED");
            --cover.changesLeft;
        }
        cover.point = p;
    }
    if (f.has("radiusKm")) cover.radiusKm = f.integer("radiusKm", 1, kMaxRadiusKm);
    if (f.has("categories")) {
        QStringList codes;
        // The size limit is the number of groups that exist and counts repeats too, as those are
        // dropped only inside the loop.
        for (const Json& code : f.array("categories", sellerCategoryGroups().size())) {
            const QString text = code.is_string() ? QString::fromStdString(code.get<std::string>()) : QString();
            const bool known = std::any_of(sellerCategoryGroups().begin(), sellerCategoryGroups().end(),
                                           [&](const SellerCategoryGroup& g) { return g.code == text; });
            if (!known) refuse(422, "INVALID_CATEGORY");
            // Repeats are dropped and the first place is kept, so the list comes back in the order
            // it was sent.
            if (!codes.contains(text)) codes.append(text);
        }
        // The new list replaces the old one whole; an empty array therefore goes back to all
        // groups.
        cover.categories = codes;
    }
    Json categories = Json::array();
    for (const QString& code : cover.categories) categories.push_back(utf8(code));
    // One statement both creates the row on the first save and overwrites it later, with user_id
    // as the key. lat and lng are bound from the same point, which keeps the pair set or null
    // together, as coverageOf expects.
    store_.run(
        "INSERT INTO seller_coverage (user_id, lat, lng, radius_km, categories_json, location_changes_left) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (user_id) DO UPDATE SET lat = excluded.lat, lng = excluded.lng, "
        "radius_km = excluded.radius_km, categories_json = excluded.categories_json, "
        "location_changes_left = excluded.location_changes_left",
        {*c.who().userId, cover.point ? SqlValue(cover.point->lat) : SqlValue(nullptr),
         cover.point ? SqlValue(cover.point->lng) : SqlValue(nullptr), cover.radiusKm,
         QString::fromStdString(categories.dump()), cover.changesLeft});
    return {200, coverageJson(cover)};
}

Reply Api::getSellerCard(Call& c) {
    const auto u = store_.one("SELECT seller_name, seller_company, seller_selfie_file_id FROM users WHERE id = ?1",
                              {*c.who().userId});
    // A column not filled in yet is sent as null, so a salesperson without a card still gets all
    // three keys.
    const auto text = [&](const char* column) {
        const auto v = u->optText(column);
        return v ? Json(utf8(*v)) : Json(nullptr);
    };
    return {200, Json{{"name", text("seller_name")},
                      {"company", text("seller_company")},
                      {"selfieFileId", text("seller_selfie_file_id")}}};
}

// Replaces the whole card, unlike putCoverage: a body without a company clears the saved one. The
// checks and the ownership test of the selfie come before the UPDATE, so a refusal leaves the old
// card in place.
Reply Api::putSellerCard(Call& c) {
    const Fields f(c.body);
    // Four times the limit is let through at this step; the limit itself is left to
    // sellerTextProblem, whose refusal names the field.
    const QString rawName = f.text("name", 4 * kSellerNameLimit);
    const std::optional<QString> rawCompany =
        f.has("company") ? std::optional(f.text("company", 4 * kSellerCompanyLimit)) : std::nullopt;
    if (sellerTextProblem(rawName, kSellerNameLimit, true)) refuse(422, "INVALID_TEXT", QStringLiteral("name"));
    if (rawCompany && sellerTextProblem(*rawCompany, kSellerCompanyLimit, false))
        refuse(422, "INVALID_TEXT", QStringLiteral("company"));
    const QString selfie = f.id("selfieFileId");
    requireOwnFile(*c.who().userId, selfie, "seller_selfie");
    const QString name = cleanSellerLine(rawName);
    const std::optional<QString> company = rawCompany ? std::optional(cleanSellerLine(*rawCompany)) : std::nullopt;
    // A company that is empty after cleaning is stored as NULL, so the card shows null and not an
    // empty text.
    store_.run(
        "UPDATE users SET seller_name = ?1, seller_company = ?2, seller_selfie_file_id = ?3 WHERE id = ?4",
        {name, company && !company->isEmpty() ? SqlValue(*company) : SqlValue(nullptr), selfie, *c.who().userId});
    return getSellerCard(c);
}

// Builds the full list, sorts it and cuts out one page, because the order depends on distances and
// groups worked out in code. The cursor doesn't say which sort made it, so the next request must
// repeat the same sort and, for nearest, the same position.
Reply Api::listSellerShops(Call& c) {
    const qint64 limit = c.queryInteger("limit", 1, kMaxShopsPage, 6, "must be 1 to 50");
    const bool nearest = c.queryValue("sort") == QStringLiteral("nearest");
    if (c.queryValue("sort") && !nearest) refuse(400, "INVALID_REQUEST", QStringLiteral("sort: must be nearest"));
    const auto position = queryPoint(c);
    // Also what makes it right to read the distance of each shop below: with a position, feedShops
    // sets it for all of them.
    if (nearest && !position) refuse(400, "INVALID_REQUEST", QStringLiteral("sort: nearest needs lat and lng"));
    const auto cursor = queryPageCursor(c);
    const Coverage cover = coverageOf(store_, *c.who().userId);
    std::vector<FeedShop> shops = feedShops(store_, cover, position, now());
    // Has to come before the sort, since the sort key for recent reads low.front(), which an empty
    // list doesn't have.
    std::erase_if(shops, [](const FeedShop& s) { return !s.inCoverage || s.low.empty(); });
    // Recent: the latest low item first. Nearest: the closest first. Ties by id.
    const auto key = [nearest](const FeedShop& s) { return nearest ? *s.distance : -s.low.front().sinceMs; };
    std::sort(shops.begin(), shops.end(),
              [&](const FeedShop& a, const FeedShop& b) { return key(a) != key(b) ? key(a) < key(b) : a.id < b.id; });
    // The sort key for recent is the negated time, so that rising order puts the latest first. The
    // cursor carries the plain time and is negated again when read: 2000 is sent as 2000 and
    // compared as -2000.
    const auto cursorValue = [nearest](const FeedShop& s) { return nearest ? *s.distance : s.low.front().sinceMs; };
    auto from = shops.begin();
    if (cursor) {
        const qint64 k = nearest ? cursor->at : -cursor->at;
        // Looks for the first shop past the cursor, not for the cursor's own shop, so paging goes
        // on even if that shop has left the list meanwhile.
        from = std::find_if(shops.begin(), shops.end(),
                            [&](const FeedShop& s) { return key(s) > k || (key(s) == k && s.id > cursor->id); });
    }
    Json list = Json::array();
    const FeedShop* last = nullptr;
    for (auto it = from; it != shops.end() && static_cast<qint64>(list.size()) < limit; ++it) {
        list.push_back(Json{{"shopId", utf8(it->id)},
                            {"shopName", utf8(it->name)},
                            {"location", locationJson(it->at)},
                            {"distanceMeters", distanceJson(*it)},
                            {"lowStockItemCount", static_cast<qint64>(it->low.size())},
                            {"latestLowStock", latestJson(it->low.front())}});
        last = &*it;
    }
    // There is more unless the last shop listed is the last of all. An empty page leaves last
    // null, which is tested first, so prev is not called on an empty list.
    const bool more = last && (&*std::prev(shops.end()) != last);
    Json next = more ? Json(utf8(QString::number(cursorValue(*last)) + QLatin1Char('_') + last->id)) : Json(nullptr);
    return {200, Json{{"shops", list}, {"nextCursor", next}}};
}

// Sorts the shops by distance and splits them into green pins, with details, and grey ones. As the
// nearest come first, the limits cut off the farthest.
Reply Api::sellerMapPins(Call& c) {
    const auto position = queryPoint(c);
    const Coverage cover = coverageOf(store_, *c.who().userId);
    std::vector<FeedShop> shops = feedShops(store_, cover, position, now());
    Json green = Json::array(), grey = Json::array();
    qint64 matching = 0, lowShops = 0;
    bool greenCut = false, greyCut = false;
    // Without a coverage centre no shop is in the coverage: all are grey.
    std::sort(shops.begin(), shops.end(), [](const FeedShop& a, const FeedShop& b) {
        // A distance is missing only when there is neither a position nor a centre, and then for
        // all shops alike, so they simply fall back to the order of their ids.
        const qint64 da = a.distance.value_or(0), db = b.distance.value_or(0);
        return da != db ? da < db : a.id < b.id;
    });
    for (const FeedShop& s : shops) {
        // The centre is tested as well, because without one feedShops judges by the position, or
        // lets all shops be near, and inCoverage may be true.
        if (cover.point && s.inCoverage) {
            // Counted before the limit is applied, so the totals stay true when pins are cut: 250
            // covered shops give a count of 250, 200 green pins and greenTruncated.
            ++matching;
            if (!s.low.empty()) ++lowShops;
            if (green.size() >= kMaxGreenPins) {
                greenCut = true;
                continue;
            }
            Json sells = Json::array();
            for (const QString& g : s.sells) sells.push_back(utf8(g));
            green.push_back(Json{{"shopId", utf8(s.id)},
                                 {"shopName", utf8(s.name)},
                                 {"location", locationJson(s.at)},
                                 {"distanceMeters", distanceJson(s)},
                                 {"lowStockItemCount", static_cast<qint64>(s.low.size())},
                                 {"latestLowStock", s.low.empty() ? Json(nullptr) : latestJson(s.low.front())},
                                 {"sellsCategoryCodes", sells}});
        } else if (grey.size() >= kMaxGreyPins) {
            greyCut = true;
        } else {
            // A grey pin carries only its place, with no id or name, so the app can't tell which
            // shop it is.
            grey.push_back(Json{{"latitude", s.at.lat}, {"longitude", s.at.lng}});
        }
    }
    return {200, Json{{"coverageSet", cover.point.has_value()},
                      {"radiusKm", cover.point ? Json(cover.radiusKm) : Json(nullptr)},
                      {"matchingShopCount", matching},
                      {"lowStockShopCount", lowShops},
                      {"green", green},
                      {"grey", grey},
                      {"greenTruncated", greenCut},
                      {"greyTruncated", greyCut}}};
}

// The coverage radius is not tested here, so a sharing shop farther away is answered too; its
// items are still narrowed to the salesperson's groups.
Reply Api::sellerShopLowStock(Call& c) {
    const Coverage cover = coverageOf(store_, *c.who().userId);
    const auto shops = feedShops(store_, cover, std::nullopt, now(), c.params.at(0));
    // A shop that doesn't exist, doesn't share its low stock or has no location gets the same 404,
    // so the answer doesn't tell which it is.
    if (shops.empty()) refuse(404, "NOT_FOUND");
    const FeedShop& s = shops.front();
    Json items = Json::array();
    // The list is latest first, so the limit drops the items that have been low the longest.
    for (size_t i = 0; i < s.low.size() && i < kMaxLowItems; ++i) {
        const LowItem& l = s.low[i];
        items.push_back(Json{{"shopProductId", utf8(l.productId)},
                             {"productName", utf8(l.name)},
                             {"categoryCode", utf8(l.category)},
                             {"unitType", utf8(l.unit)},
                             {"totalAvailableQuantity", utf8(formatMilli(l.availableMilli))},
                             {"lowStockThreshold", utf8(formatMilli(l.thresholdMilli))},
                             {"lowStockSince", utf8(isoOf(l.sinceMs))}});
    }
    return {200, Json{{"shopId", utf8(s.id)},
                      {"shopName", utf8(s.name)},
                      {"items", items},
                      {"truncated", s.low.size() > kMaxLowItems}}};
}

// Digests are worked out afresh from the items low now and are not stored, so one disappears once
// its item is restocked. Each low item of a covered shop gives one digest.
Reply Api::listDigests(Call& c) {
    const qint64 limit = c.queryInteger("limit", 1, kMaxDigestsPage, 20, "must be 1 to 50");
    const auto cursor = queryPageCursor(c);
    const Coverage cover = coverageOf(store_, *c.who().userId);
    // Holds pointers into the shops vector and its low lists, so shops must outlive the notes and
    // not change; that is why it is const.
    struct Note {
        const FeedShop* shop;
        const LowItem* item;
    };
    const std::vector<FeedShop> shops = feedShops(store_, cover, std::nullopt, now());
    std::vector<Note> notes;
    for (const FeedShop& s : shops)
        if (s.inCoverage)
            for (const LowItem& i : s.low) notes.push_back({&s, &i});
    std::sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
        return a.item->sinceMs != b.item->sinceMs ? a.item->sinceMs > b.item->sinceMs
                                                  : a.item->productId < b.item->productId;
    });
    Json list = Json::array();
    const Note* last = nullptr;
    for (const Note& n : notes) {
        // Passes over all notes up to and including the cursor's own. After the cursor 2000_b, the
        // notes 3000_x, 2000_a and 2000_b are skipped and 2000_c is the first one listed.
        if (cursor &&
            (n.item->sinceMs > cursor->at || (n.item->sinceMs == cursor->at && n.item->productId <= cursor->id)))
            continue;
        if (static_cast<qint64>(list.size()) >= limit) break;
        const LowItem& i = *n.item;
        // Digests are prepared on the hour after an item went low; one that ran out is an alert.
        const qint64 tick = (i.sinceMs / kHourMs + 1) * kHourMs;
        // An item low since 10:20 gets the tick 11:00, and one from exactly 11:00 gets 12:00, so a
        // tick may still lie ahead. The id joins the product and the start of its low spell: it is
        // the same on each call, and a new spell makes a new digest.
        list.push_back(Json{
            {"digestId", utf8(QStringLiteral("digest-") + i.productId + QLatin1Char('-') + QString::number(i.sinceMs))},
            {"kind", i.availableMilli <= 0 ? "VIP_ALERT" : "DIGEST"},
            {"tickAt", utf8(isoOf(tick))},
            {"shopId", utf8(n.shop->id)},
            {"shopName", utf8(n.shop->name)},
            {"shopProductId", utf8(i.productId)},
            {"productName", utf8(i.name)},
            {"categoryCode", utf8(i.category)},
            {"unitType", utf8(i.unit)},
            {"totalAvailableQuantity", utf8(formatMilli(i.availableMilli))},
            {"lowStockThreshold", utf8(formatMilli(i.thresholdMilli))},
            {"lowStockSince", utf8(isoOf(i.sinceMs))}});
        last = &n;
    }
    // last points into notes, so comparing addresses shows whether the page ended at the final
    // note. The cursor holds the same time and product id that the notes are sorted by.
    const bool more = last && last != &notes.back();
    Json next = more ? Json(utf8(QString::number(last->item->sinceMs) + QLatin1Char('_') + last->item->productId))
                     : Json(nullptr);
    return {200, Json{{"digests", list}, {"nextCursor", next}}};
}

}  // namespace tavelko::server
