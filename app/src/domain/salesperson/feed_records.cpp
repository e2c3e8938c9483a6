#include "domain/salesperson/feed_records.h"

#include "domain/json_read.h"

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;

// The members of one object, read over the json_read family. A missing member or one of
// the wrong kind marks the whole object bad; the caller checks `bad` once at the end.
class Members {
public:
    explicit Members(const Json& object) : o_(object) {}

    bool bad = false;

    const Json* at(const char* key) {
        const Json* v = json_read::member(o_, key);
        if (!v) bad = true;
        return v;
    }
    bool isNull(const char* key) {
        const Json* v = at(key);
        return v && v->is_null();
    }
    QString text(const char* key) {
        const Json* v = at(key);
        auto t = v ? json_read::asText(*v) : std::nullopt;
        if (!t || t->isEmpty()) return fail<QString>();
        return *t;
    }
    std::optional<QString> textOrNull(const char* key) {
        if (isNull(key)) return std::nullopt;
        return text(key);
    }
    qint64 integer(const char* key, qint64 min = 0) {
        const Json* v = at(key);
        const auto n = v ? json_read::asInteger(*v) : std::nullopt;
        if (!n || *n < min) return fail<qint64>();
        return *n;
    }
    std::optional<qint64> integerOrNull(const char* key, qint64 min = 0) {
        if (isNull(key)) return std::nullopt;
        return integer(key, min);
    }
    double coordinate(const char* key, double bound) {
        const Json* v = at(key);
        const auto d = v ? json_read::asNumber(*v, bound) : std::nullopt;
        if (!d) return fail<double>();
        return *d;
    }
    qint64 milli(const char* key) {
        const Json* v = at(key);
        const auto q = v ? json_read::asMilli(*v, true) : std::nullopt;
        if (!q) return fail<qint64>();
        return *q;
    }
    QDateTime instant(const char* key) {
        const Json* v = at(key);
        auto t = v ? json_read::asDateTime(*v) : std::nullopt;
        if (!t) return fail<QDateTime>();
        return *t;
    }
    bool flag(const char* key) {
        const Json* v = at(key);
        const auto b = v ? json_read::asBoolean(*v) : std::nullopt;
        if (!b) return fail<bool>();
        return *b;
    }
    const Json& list(const char* key) { return kind(key, &Json::is_array); }
    const Json& object(const char* key) { return kind(key, &Json::is_object); }

private:
    template <class T>
    T fail() {
        bad = true;
        return T{};
    }
    const Json& kind(const char* key, bool (Json::*is)() const noexcept) {
        static const Json none;
        const Json* v = at(key);
        if (!v || !(v->*is)()) {
            bad = true;
            return none;
        }
        return *v;
    }

    const Json& o_;
};

constexpr double kLatitudeBound = 90;
constexpr double kLongitudeBound = 180;

// Every element of `list` read by `read`; nothing when one of them is bad.
template <class T, class Read>
std::optional<std::vector<T>> eachOf(const Json& list, Read read) {
    std::vector<T> out;
    if (!list.is_array()) return std::nullopt;
    out.reserve(list.size());
    for (const Json& e : list) {
        auto item = read(e);
        if (!item) return std::nullopt;
        out.push_back(std::move(*item));
    }
    return out;
}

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
