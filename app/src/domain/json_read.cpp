#include "domain/json_read.h"

#include "domain/money.h"

#include <QStringDecoder>

#include <cstdint>
#include <limits>

namespace tavelko::json_read {

namespace {

const nlohmann::ordered_json* member(const nlohmann::ordered_json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

}  // namespace

QString exactText(const std::string& utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::optional<QString> text(const nlohmann::ordered_json& obj, const char* key) {
    const auto* v = member(obj, key);
    if (!v || !v->is_string()) return std::nullopt;
    return exactText(v->get_ref<const std::string&>());
}

std::optional<QString> text(const std::optional<nlohmann::ordered_json>& obj, const char* key) {
    return obj ? text(*obj, key) : std::nullopt;
}

std::optional<qint64> integer(const nlohmann::ordered_json& obj, const char* key) {
    const auto* v = member(obj, key);
    if (!v) return std::nullopt;
    if (v->is_number_unsigned()) {
        const auto n = v->get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) return std::nullopt;
        return static_cast<qint64>(n);
    }
    if (v->is_number_integer()) return v->get<std::int64_t>();
    return std::nullopt;
}

std::optional<bool> boolean(const nlohmann::ordered_json& obj, const char* key) {
    const auto* v = member(obj, key);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

std::optional<qint64> milli(const nlohmann::ordered_json& obj, const char* key, bool allowNegative) {
    const auto t = text(obj, key);
    return t ? parseMilli(*t, allowNegative) : std::nullopt;
}

std::optional<qint64> paise(const nlohmann::ordered_json& obj, const char* key) {
    const auto t = text(obj, key);
    return t ? parsePaise(*t) : std::nullopt;
}

bool isArray(const nlohmann::ordered_json& obj, const char* key) {
    const auto* v = member(obj, key);
    return v && v->is_array();
}

}  // namespace tavelko::json_read
