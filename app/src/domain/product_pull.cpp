#include "domain/product_pull.h"

#include "domain/json_read.h"
#include "domain/money.h"
#include "domain/upi_intent.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;

constexpr qint64 kMaxItemCode = 2147483647;

using json_read::member;

std::optional<qint64> integerOf(const Json* v) { return v ? json_read::asInteger(*v) : std::nullopt; }

// A required text that is not empty.
bool requiredText(const Json& obj, const char* key, QString& out) {
    auto t = json_read::nonEmptyText(obj, key);
    if (!t) return false;
    out = std::move(*t);
    return true;
}

// A text that may be null or absent; when it is there it must be a text (and, with
// `nonEmpty`, not empty).
bool optionalText(const Json& obj, const char* key, bool nonEmpty, std::optional<QString>& out) {
    const Json* v = member(obj, key);
    if (!v || v->is_null()) {
        out.reset();
        return true;
    }
    auto t = json_read::asText(*v);
    if (!t || (nonEmpty && t->isEmpty())) return false;
    out = std::move(t);
    return true;
}

std::optional<PulledProduct> readProduct(const Json& obj) {
    if (!obj.is_object()) return std::nullopt;
    PulledProduct p;
    if (!requiredText(obj, "shopProductId", p.shopProductId)) return std::nullopt;
    const auto code = integerOf(member(obj, "shopItemCode"));
    if (!code || *code < 1 || *code > kMaxItemCode) return std::nullopt;
    p.shopItemCode = *code;
    if (!optionalText(obj, "barcodeEan", true, p.barcodeEan)) return std::nullopt;
    if (!requiredText(obj, "productName", p.productName) || p.productName.trimmed().isEmpty()) return std::nullopt;
    if (!requiredText(obj, "categoryCode", p.categoryCode)) return std::nullopt;
    if (!optionalText(obj, "categoryOtherText", true, p.categoryOtherText)) return std::nullopt;
    if (!requiredText(obj, "unitType", p.unitType)) return std::nullopt;
    if (!optionalText(obj, "imageUrl", false, p.imageUrl)) return std::nullopt;

    const auto paise = json_read::paise(obj, "currentSellingPrice");
    if (!paise) return std::nullopt;
    p.currentSellingPrice = *paise;
    const auto thresholdMilli = json_read::milli(obj, "lowStockThreshold");
    if (!thresholdMilli) return std::nullopt;
    p.lowStockThreshold = *thresholdMilli;
    const auto stockMilli = json_read::milli(obj, "totalAvailableQuantity", true);
    if (!stockMilli) return std::nullopt;
    p.totalAvailableQuantity = *stockMilli;

    const auto active = json_read::boolean(obj, "isActive");
    if (!active) return std::nullopt;
    p.isActive = *active;
    const auto seq = integerOf(member(obj, "changeSeq"));
    if (!seq || *seq < 1) return std::nullopt;
    p.changeSeq = *seq;
    return p;
}

// A flag that may be null or absent; false when it is of another type.
bool optionalFlag(const Json& obj, const char* key, std::optional<bool>& out) {
    const Json* v = member(obj, key);
    if (!v || v->is_null()) {
        out.reset();
        return true;
    }
    out = json_read::asBoolean(*v);
    return out.has_value();
}

std::optional<double> finiteNumber(const Json& obj, const char* key) {
    const Json* v = member(obj, key);
    return v ? json_read::asNumber(*v, std::numeric_limits<double>::max()) : std::nullopt;
}

}  // namespace

std::optional<PullSettings> parsePullSettings(const Json& block) {
    if (!block.is_object()) return std::nullopt;
    PullSettings s;
    if (!requiredText(block, "shopName", s.shopName) || s.shopName.trimmed().isEmpty()) return std::nullopt;

    if (const Json* upi = member(block, "upiVpa")) {
        s.hasUpiVpa = true;
        if (!upi->is_null()) {
            if (!upi->is_string()) return std::nullopt;
            s.upiVpa = normalizeVpa(*upi);
            if (!s.upiVpa) return std::nullopt;
        }
    }
    if (!optionalFlag(block, "discoverable", s.discoverable)) return std::nullopt;
    if (!optionalFlag(block, "locationSet", s.locationSet)) return std::nullopt;

    const Json* place = member(block, "location");
    if (!place) return s;
    s.hasLocation = true;
    if (place->is_null()) {
        // The server says there is a location but sends none.
        if (s.locationSet == true) return std::nullopt;
        return s;
    }
    if (!place->is_object() || s.locationSet == false) return std::nullopt;
    const auto lat = finiteNumber(*place, "lat");
    const auto lng = finiteNumber(*place, "lng");
    if (!lat || !lng || std::fabs(*lat) > 90 || std::fabs(*lng) > 180) return std::nullopt;
    // The numbers as the server wrote them, latitude first.
    const QString text = QString::fromStdString(place->at("lat").dump()) + QStringLiteral(", ") +
                         QString::fromStdString(place->at("lng").dump());
    const LocationParse parsed = parseShopLocation(text);
    if (const ShopLocation* point = parsed.location()) s.location = *point;
    return s;
}

std::optional<PullPage> parsePullPage(const Json& body, qint64 since) {
    if (!body.is_object()) return std::nullopt;
    const Json* products = member(body, "products");
    if (!products || !products->is_array()) return std::nullopt;
    const auto next = integerOf(member(body, "nextCursor"));
    const Json* more = member(body, "hasMore");
    if (!next || !more || !more->is_boolean()) return std::nullopt;
    if (*next < since) return std::nullopt;

    PullPage page;
    page.nextCursor = *next;
    page.hasMore = more->get<bool>();
    page.products.reserve(products->size());
    qint64 last = since;
    for (const Json& item : *products) {
        auto p = readProduct(item);
        if (!p || p->changeSeq <= last) return std::nullopt;
        last = p->changeSeq;
        page.products.push_back(std::move(*p));
    }
    if (!page.products.empty() ? page.nextCursor != last : page.nextCursor != since) return std::nullopt;
    if (page.hasMore && page.nextCursor <= since) return std::nullopt;

    if (const Json* block = member(body, "settings")) page.settings = parsePullSettings(*block);
    return page;
}

}  // namespace tavelko
