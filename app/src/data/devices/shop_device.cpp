#include "data/devices/shop_device.h"

namespace tavelko {

namespace {
using Json = nlohmann::ordered_json;

std::optional<QString> text(const Json& o, const char* key) {
    const auto it = o.find(key);
    if (it == o.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}
}  // namespace

std::optional<QDateTime> parseAnswerDateTime(const QString& text) {
    const QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid() || !text.contains(QLatin1Char('T'))) return std::nullopt;
    return t;
}

std::optional<std::vector<ShopDevice>> ShopDevice::parseList(const Json& body) {
    if (!body.is_object()) return std::nullopt;
    const auto list = body.find("devices");
    if (list == body.end() || !list->is_array()) return std::nullopt;
    std::vector<ShopDevice> out;
    for (const auto& item : *list) {
        if (!item.is_object()) return std::nullopt;
        const auto id = text(item, "id");
        const auto counter = text(item, "counterCode");
        const auto role = text(item, "role");
        const auto name = text(item, "name");
        const auto active = item.find("active");
        if (!id || !counter || !name || active == item.end() || !active->is_boolean()) return std::nullopt;
        if (role != QLatin1String("OWNER") && role != QLatin1String("CASHIER") && role != QLatin1String("HELPER"))
            return std::nullopt;
        ShopDevice d{*id, *counter, *role, *name, active->get<bool>(), std::nullopt};
        if (const auto seen = text(item, "lastSeenAt"))
            if (const auto t = parseAnswerDateTime(*seen)) d.lastSeenAt = t->toUTC();
        out.push_back(std::move(d));
    }
    return out;
}

std::optional<PairingOffer> PairingOffer::parse(const Json& body, qint64 nowMs) {
    if (!body.is_object()) return std::nullopt;
    const auto payload = text(body, "qrPayload");
    const auto role = text(body, "role");
    const auto expires = body.find("expiresInSeconds");
    if (!payload || payload->isEmpty() || !text(body, "deviceName")) return std::nullopt;
    if (role != QLatin1String("CASHIER") && role != QLatin1String("HELPER")) return std::nullopt;
    if (expires == body.end() || !expires->is_number_integer()) return std::nullopt;
    const auto seconds = expires->get<std::int64_t>();
    if (seconds < 1 || seconds > 3600) return std::nullopt;
    return PairingOffer{*payload, *role, QDateTime::fromMSecsSinceEpoch(nowMs + seconds * 1000, Qt::UTC)};
}

}  // namespace tavelko
