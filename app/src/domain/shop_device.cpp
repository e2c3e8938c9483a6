#include "domain/shop_device.h"

#include "domain/json_read.h"
#include "domain/server_bill.h"

namespace tavelko {

namespace {
using Json = nlohmann::ordered_json;

using json_read::text;

std::optional<QString> oneOf(const Json& o, const char* key, std::initializer_list<const char*> allowed) {
    auto t = text(o, key);
    if (!t) return std::nullopt;
    for (const char* a : allowed)
        if (*t == QLatin1String(a)) return t;
    return std::nullopt;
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
    out.reserve(list->size());
    for (const auto& item : *list) {
        if (!item.is_object()) return std::nullopt;
        const auto id = text(item, "id");
        const auto counter = text(item, "counterCode");
        const auto role = oneOf(item, "role", {"OWNER", "CASHIER", "HELPER"});
        const auto name = text(item, "name");
        const auto active = json_read::boolean(item, "active");
        if (!id || !counter || !role || !name || !active) return std::nullopt;
        ShopDevice d{*id, *counter, *role, *name, *active, std::nullopt};
        // Anything but a readable timestamp means the device was never seen.
        if (const auto seen = item.find("lastSeenAt"); seen != item.end()) {
            if (const auto ms = parseAnswerTimestamp(*seen)) d.lastSeenAt = QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC);
        }
        out.push_back(std::move(d));
    }
    return out;
}

std::optional<PairingOffer> PairingOffer::parse(const Json& body, qint64 nowMs) {
    if (!body.is_object()) return std::nullopt;
    const auto payload = text(body, "qrPayload");
    const auto role = oneOf(body, "role", {"CASHIER", "HELPER"});
    const auto expires = body.find("expiresInSeconds");
    if (!payload || payload->isEmpty() || !role || !text(body, "deviceName")) return std::nullopt;
    if (expires == body.end() || !expires->is_number_integer()) return std::nullopt;
    // A huge unsigned number must not wrap into range.
    if (expires->is_number_unsigned() && expires->get<std::uint64_t>() > 3600) return std::nullopt;
    const auto seconds = expires->get<std::int64_t>();
    if (seconds < 1 || seconds > 3600) return std::nullopt;
    return PairingOffer{*payload, *role, QDateTime::fromMSecsSinceEpoch(nowMs + seconds * 1000, Qt::UTC)};
}

SeenAgo seenAgo(const QDateTime& lastSeen, qint64 nowMs) {
    const qint64 diff = nowMs - lastSeen.toMSecsSinceEpoch();
    if (diff < 60000) return {SeenUnit::justNow, 0};
    const qint64 minutes = diff / 60000;
    if (minutes < 60) return {SeenUnit::minutes, minutes};
    const qint64 hours = minutes / 60;
    if (hours < 24) return {SeenUnit::hours, hours};
    return {SeenUnit::days, hours / 24};
}

}  // namespace tavelko
