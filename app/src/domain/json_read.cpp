#include "domain/json_read.h"

#include "domain/money.h"

namespace tavelko::json_read {

namespace {

const nlohmann::ordered_json* member(const nlohmann::ordered_json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

}  // namespace

std::optional<QString> text(const nlohmann::ordered_json& obj, const char* key) {
    const auto* v = member(obj, key);
    if (!v || !v->is_string()) return std::nullopt;
    return QString::fromStdString(v->get_ref<const std::string&>());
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
