#include "domain/salesperson/feed_records.h"

#include "domain/json_read.h"
#include "domain/salesperson/answer_members.h"

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;
using salesperson_read::eachOf;
using salesperson_read::Members;

constexpr double kLatitudeBound = 90;
constexpr double kLongitudeBound = 180;

std::optional<LatestLowStock> readLatest(const Json& v) {
    if (!v.is_object()) return std::nullopt;
    Members m(v);
    LatestLowStock l{m.text("productName"), m.text("categoryCode"), m.instant("lowStockSince")};
    if (m.bad) return std::nullopt;
    return l;
}

// "location": {"latitude", "longitude"} of a card or a green pin.
bool readLocation(Members& m, double& latitude, double& longitude) {
    const Json& location = m.object("location");
    if (m.bad) return false;
    Members l(location);
    latitude = l.coordinate("latitude", kLatitudeBound);
    longitude = l.coordinate("longitude", kLongitudeBound);
    return !l.bad;
}

std::optional<ShopCard> readCard(const Json& v) {
    if (!v.is_object()) return std::nullopt;
    Members m(v);
    ShopCard c;
    c.shopId = m.text("shopId");
    c.shopName = m.text("shopName");
    if (!readLocation(m, c.latitude, c.longitude)) return std::nullopt;
    c.distanceMeters = m.integerOrNull("distanceMeters");
    c.lowStockItemCount = m.integer("lowStockItemCount");
    const Json& latest = m.object("latestLowStock");
    if (m.bad) return std::nullopt;
    auto l = readLatest(latest);
    if (!l) return std::nullopt;
    c.latestLowStock = std::move(*l);
    return c;
}

std::optional<LowStockItem> readItem(const Json& v) {
    if (!v.is_object()) return std::nullopt;
    Members m(v);
    LowStockItem i{
        m.text("shopProductId"),           m.text("productName"),        m.text("categoryCode"),    m.text("unitType"),
        m.milli("totalAvailableQuantity"), m.milli("lowStockThreshold"), m.instant("lowStockSince")};
    if (m.bad) return std::nullopt;
    return i;
}

std::optional<DigestNote> readNote(const Json& v) {
    if (!v.is_object()) return std::nullopt;
    Members m(v);
    DigestNote n;
    n.digestId = m.text("digestId");
    const QString kind = m.text("kind");
    if (kind == QLatin1String("DIGEST")) {
        n.kind = DigestKind::digest;
    } else if (kind == QLatin1String("VIP_ALERT")) {
        n.kind = DigestKind::vipAlert;
    } else {
        return std::nullopt;
    }
    m.instant("tickAt");
    n.shopId = m.text("shopId");
    n.shopName = m.text("shopName");
    m.text("shopProductId");
    n.productName = m.text("productName");
    n.categoryCode = m.text("categoryCode");
    n.unitType = m.text("unitType");
    n.availableMilli = m.milli("totalAvailableQuantity");
    m.milli("lowStockThreshold");
    n.lowStockSince = m.instant("lowStockSince");
    if (m.bad) return std::nullopt;
    return n;
}

std::optional<GreenPin> readGreen(const Json& v) {
    if (!v.is_object()) return std::nullopt;
    Members m(v);
    GreenPin p;
    p.shopId = m.text("shopId");
    p.shopName = m.text("shopName");
    if (!readLocation(m, p.latitude, p.longitude)) return std::nullopt;
    p.distanceMeters = m.integerOrNull("distanceMeters");
    p.lowStockItemCount = m.integer("lowStockItemCount");
    if (!m.isNull("latestLowStock")) {
        const Json& latest = m.object("latestLowStock");
        if (m.bad) return std::nullopt;
        p.latestLowStock = readLatest(latest);
        if (!p.latestLowStock) return std::nullopt;
    }
    const Json& sells = m.list("sellsCategoryCodes");
    if (m.bad) return std::nullopt;
    for (const Json& code : sells) {
        const auto t = json_read::asText(code);
        if (!t || t->isEmpty()) return std::nullopt;
        p.sellsCategoryCodes.append(*t);
    }
    if ((p.lowStockItemCount > 0) != p.latestLowStock.has_value()) return std::nullopt;
    return p;
}

std::optional<GreyPin> readGrey(const Json& v) {
    if (!json_read::hasExactly(v, {"latitude", "longitude"})) return std::nullopt;
    Members m(v);
    GreyPin p{m.coordinate("latitude", kLatitudeBound), m.coordinate("longitude", kLongitudeBound)};
    if (m.bad) return std::nullopt;
    return p;
}

}  // namespace

std::optional<ShopCardsPage> parseShopCardsPage(const std::optional<Json>& value) {
    if (!value || !value->is_object()) return std::nullopt;
    Members m(*value);
    const Json& shops = m.list("shops");
    ShopCardsPage page;
    page.nextCursor = m.textOrNull("nextCursor");
    if (m.bad) return std::nullopt;
    auto cards = eachOf<ShopCard>(shops, readCard);
    if (!cards) return std::nullopt;
    page.shops = std::move(*cards);
    return page;
}

std::optional<ShopLowStock> parseShopLowStock(const std::optional<Json>& value) {
    if (!value || !value->is_object()) return std::nullopt;
    Members m(*value);
    ShopLowStock s;
    s.shopId = m.text("shopId");
    s.shopName = m.text("shopName");
    const Json& items = m.list("items");
    s.truncated = m.flag("truncated");
    if (m.bad) return std::nullopt;
    auto read = eachOf<LowStockItem>(items, readItem);
    if (!read) return std::nullopt;
    s.items = std::move(*read);
    return s;
}

std::optional<DigestPage> parseDigestPage(const std::optional<Json>& value) {
    if (!value || !value->is_object()) return std::nullopt;
    Members m(*value);
    const Json& digests = m.list("digests");
    DigestPage page;
    page.nextCursor = m.textOrNull("nextCursor");
    if (m.bad) return std::nullopt;
    auto notes = eachOf<DigestNote>(digests, readNote);
    if (!notes) return std::nullopt;
    page.notes = std::move(*notes);
    return page;
}

std::optional<MapPinsAnswer> parseMapPins(const std::optional<Json>& value) {
    if (!value || !value->is_object()) return std::nullopt;
    Members m(*value);
    MapPinsAnswer a;
    const bool coverageSet = m.flag("coverageSet");
    a.radiusKm = m.integerOrNull("radiusKm", 1);
    a.matchingShopCount = m.integer("matchingShopCount");
    a.lowStockShopCount = m.integer("lowStockShopCount");
    const Json& green = m.list("green");
    const Json& grey = m.list("grey");
    a.greenTruncated = m.flag("greenTruncated");
    a.greyTruncated = m.flag("greyTruncated");
    if (m.bad || coverageSet != a.radiusKm.has_value()) return std::nullopt;
    auto greens = eachOf<GreenPin>(green, readGreen);
    auto greys = eachOf<GreyPin>(grey, readGrey);
    if (!greens || !greys) return std::nullopt;
    a.green = std::move(*greens);
    a.grey = std::move(*greys);
    return a;
}

}  // namespace tavelko
