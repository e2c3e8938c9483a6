/*
 * Turns handover data between its outside forms and the structs used here. A server answer passes
 * from parseWaitingCarts through parseCart to serverLine, which read decimal text into whole
 * milli-units and paise. The stored form made by cartLinesJson holds those whole numbers as they
 * are, and parseCartLinesJson reads it back. Readers are all or nothing: one bad line or cart
 * fails the entire read. The event builders go the other way, writing amounts as decimal text
 * again, and the last two functions word labels in the user's language.
 */
#include "data/repositories/handover_records.h"

#include "domain/json_read.h"
#include "domain/iso_instant.h"
#include "domain/money.h"

namespace tavelko {

namespace {
using Json = nlohmann::ordered_json;
std::string s(const QString& v) { return v.toStdString(); }

std::optional<qint64> integer(const Json& obj, const char* key) {
    const auto it = obj.find(key);
    if (it == obj.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<qint64>();
    if (it->is_number_unsigned() && it->get<quint64>() <= static_cast<quint64>(std::numeric_limits<qint64>::max())) {
        return static_cast<qint64>(it->get<quint64>());
    }
    return std::nullopt;
}

// Reads the server's form of a line, whose keys (qty, unitSellingPrice, lineTotal) and text
// amounts differ from the stored form that CartLine::fromJson takes. The two readers can't stand
// in for each other.
std::optional<CartLine> serverLine(const Json& item) {
    if (!item.is_object()) return std::nullopt;
    const auto id = json_read::text(item, "shopProductId");
    const auto name = json_read::text(item, "productName");
    const auto unit = json_read::text(item, "unitType");
    const auto qty = json_read::text(item, "qty");
    const auto price = json_read::text(item, "unitSellingPrice");
    const auto total = json_read::text(item, "lineTotal");
    if (!id || !name || !unit || !qty || !price || !total) return std::nullopt;
    // The second argument is the number of decimal places kept: three for quantities, two for
    // money. A quantity of "1.5" becomes 1500 and a price of "40.00" becomes 4000. A quantity of
    // zero or less is turned down just below.
    const auto qtyMilli = parseDecimal(*qty, 3);
    const auto pricePaise = parseDecimal(*price, 2);
    const auto totalPaise = parseDecimal(*total, 2);
    if (!qtyMilli || *qtyMilli < 1 || !pricePaise || !totalPaise) return std::nullopt;
    return CartLine{*id, *name, *unit, *qtyMilli, *pricePaise, *totalPaise};
}

// Needs a non-empty bill id and number, a token of at least 1 and at least one item. The gross is
// taken as the server gives it and is not compared with the sum of the line totals.
std::optional<WaitingCart> parseCart(const Json& c) {
    if (!c.is_object()) return std::nullopt;
    const auto billId = json_read::text(c, "billId");
    const auto billNumber = json_read::text(c, "billNumber");
    const auto token = integer(c, "handoverToken");
    const auto from = json_read::text(c, "fromCounterCode");
    const auto created = json_read::text(c, "createdAt");
    const auto gross = json_read::text(c, "grossAmount");
    if (!billId || billId->isEmpty() || !billNumber || billNumber->isEmpty() || !token || *token < 1 || !from ||
        !created || !gross) {
        return std::nullopt;
    }
    const auto createdMs = parseIsoInstant(*created);
    const auto grossPaise = parsePaise(*gross);
    if (!createdMs || !grossPaise) return std::nullopt;
    const auto items = c.find("items");
    if (items == c.end() || !items->is_array() || items->empty()) return std::nullopt;
    // Filled by position, so the order here must match the order of the fields in WaitingCart.
    WaitingCart cart{*billId, *billNumber, *token, *from, *createdMs, *grossPaise, {}};
    for (const auto& item : *items) {
        auto line = serverLine(item);
        if (!line) return std::nullopt;
        cart.lines.push_back(std::move(*line));
    }
    return cart;
}
}  // namespace

// These keys are the ones fromJson looks up, so a renamed key would make carts already stored
// unreadable. The ordered JSON type keeps them in the order they are set.
Json CartLine::toJson() const {
    Json j;
    j["shopProductId"] = s(shopProductId);
    j["productName"] = s(productName);
    j["unitType"] = s(unitType);
    j["qtyMilli"] = qtyMilli;
    j["unitPricePaise"] = unitPricePaise;
    j["lineTotalPaise"] = lineTotalPaise;
    return j;
}

std::optional<CartLine> CartLine::fromJson(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto id = json_read::text(value, "shopProductId");
    const auto name = json_read::text(value, "productName");
    const auto unit = json_read::text(value, "unitType");
    const auto qty = integer(value, "qtyMilli");
    const auto price = integer(value, "unitPricePaise");
    const auto total = integer(value, "lineTotalPaise");
    if (!id || !name || !unit || !qty || !price || !total) return std::nullopt;
    // A free line is allowed, with price and total 0, but a quantity of 0 is not. The total is not
    // recomputed from quantity and price.
    if (*qty < 1 || *price < 0 || *total < 0) return std::nullopt;
    return CartLine{*id, *name, *unit, *qty, *price, *total};
}

QString cartLinesJson(const std::vector<CartLine>& lines) {
    Json arr = Json::array();
    for (const auto& l : lines) arr.push_back(l.toJson());
    return QString::fromStdString(arr.dump());
}

// Broken text and a value that is not an array both give nothing, whereas "[]" gives an empty
// vector. Callers that need at least one line must check for that themselves, as billCart does.
std::optional<std::vector<CartLine>> parseCartLinesJson(const QString& text) {
    Json parsed;
    try {
        parsed = Json::parse(text.toStdString());
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    if (!parsed.is_array()) return std::nullopt;
    std::vector<CartLine> out;
    for (const auto& e : parsed) {
        auto line = CartLine::fromJson(e);
        if (!line) return std::nullopt;
        out.push_back(std::move(*line));
    }
    return out;
}

std::optional<std::vector<WaitingCart>> parseWaitingCarts(const Json& body) {
    if (!body.is_object()) return std::nullopt;
    const auto carts = body.find("carts");
    if (carts == body.end() || !carts->is_array()) return std::nullopt;
    std::vector<WaitingCart> out;
    for (const auto& c : *carts) {
        auto cart = parseCart(c);
        // Skipping just the bad cart would give a list that looks complete, and
        // IncomingHandoverRepository::replaceAll deletes stored cloud carts that the list leaves
        // out.
        if (!cart) return std::nullopt;
        out.push_back(std::move(*cart));
    }
    return out;
}

Json buildHandoverEvent(const QString& billId, const QString& billNumber, const QString& deviceId,
                        const QString& eventId, const std::vector<SaleLine>& lines, qint64 occurredAt,
                        const QString& shopId) {
    Json j;
    j["eventId"] = s(eventId);
    j["shopId"] = s(shopId);
    j["deviceId"] = s(deviceId);
    j["billId"] = s(billId);
    j["billNumber"] = s(billNumber);
    j["occurredAt"] = s(isoUtcMillis(occurredAt));
    Json items = Json::array();
    for (const auto& l : lines) {
        // Three pairs that each start with a string become one JSON object per line. Line totals
        // are not sent.
        items.push_back({{"shopProductId", s(l.shopProductId)},
                         {"qtySold", s(formatMilli(l.qtyMilli))},
                         {"unitSellingPrice", s(formatPaise(l.unitPricePaise))}});
    }
    j["items"] = std::move(items);
    return j;
}

// Serves both sides: the helper taking a cart back and the counter turning one down. The device id
// is that of whoever cancels, and the bill id alone names the cart.
Json buildHandoverCancelEvent(const QString& billId, const QString& deviceId, const QString& eventId,
                              qint64 occurredAt, const QString& shopId) {
    Json j;
    j["eventId"] = s(eventId);
    j["shopId"] = s(shopId);
    j["deviceId"] = s(deviceId);
    j["billId"] = s(billId);
    j["occurredAt"] = s(isoUtcMillis(occurredAt));
    return j;
}

QString handoverTokenLabel(qint64 token, const AppLocalizations* l10n, bool viaWifi) {
    // Without localizations the label is in English. The English case leaves the switch and shares
    // the final return.
    const AppLanguage lang = l10n ? l10n->language() : AppLanguage::En;
    const QString number = QLatin1Char('#') + QString::number(token);
    switch (lang) {
        case AppLanguage::Hi: return (viaWifi ? QStringLiteral("वाई-फ़ाई टोकन ") : QStringLiteral("टोकन ")) + number;
        case AppLanguage::Kn: return (viaWifi ? QStringLiteral("ವೈ-ಫೈ ಟೋಕನ್ ") : QStringLiteral("ಟೋಕನ್ ")) + number;
        case AppLanguage::En: break;
    }
    return (viaWifi ? QStringLiteral("Wi-Fi Token ") : QStringLiteral("Token ")) + number;
}

std::optional<QString> beingBilledElsewhere(const std::optional<QString>& claimedBy, const QString& ownCounterCode,
                                            const AppLocalizations& l10n) {
    // A cart that nobody claimed and one claimed by this very counter both need no notice.
    if (!claimedBy || *claimedBy == ownCounterCode) return std::nullopt;
    switch (l10n.language()) {
        case AppLanguage::Hi: return *claimedBy + QStringLiteral(" पर बिल बन रहा है");
        case AppLanguage::Kn: return *claimedBy + QStringLiteral(" ನಲ್ಲಿ ಬಿಲ್ ಆಗುತ್ತಿದೆ");
        case AppLanguage::En: break;
    }
    return QStringLiteral("Being billed at ") + *claimedBy;
}

}  // namespace tavelko
