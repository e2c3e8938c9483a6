#include "domain/json_read.h"

#include "domain/money.h"

#include <QStringDecoder>

#include <cmath>
#include <cstdint>
#include <limits>

namespace tavelko::json_read {

QString exactText(const std::string& utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// ---- one value ----

std::optional<QString> asText(const nlohmann::ordered_json& value) {
    if (!value.is_string()) return std::nullopt;
    return exactText(value.get_ref<const std::string&>());
}

std::optional<qint64> asInteger(const nlohmann::ordered_json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) return std::nullopt;
        return static_cast<qint64>(n);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

std::optional<bool> asBoolean(const nlohmann::ordered_json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<double> asNumber(const nlohmann::ordered_json& value, double bound) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > bound) return std::nullopt;
    return d;
}

std::optional<qint64> asPaise(const nlohmann::ordered_json& value, bool allowNegative) {
    const auto t = asText(value);
    return t ? parsePaise(*t, allowNegative) : std::nullopt;
}

std::optional<qint64> asMilli(const nlohmann::ordered_json& value, bool allowNegative) {
    const auto t = asText(value);
    return t ? parseMilli(*t, allowNegative) : std::nullopt;
}

std::optional<QDateTime> asDateTime(const nlohmann::ordered_json& value) {
    const auto t = asText(value);
    if (!t) return std::nullopt;
    const QDateTime time = QDateTime::fromString(*t, Qt::ISODateWithMs);
    if (!time.isValid() || time.timeSpec() == Qt::LocalTime) return std::nullopt;
    return time.toUTC();
}

// ---- one member of an object ----

const nlohmann::ordered_json* member(const nlohmann::ordered_json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

const nlohmann::ordered_json* present(const nlohmann::ordered_json& obj, const char* key) {
    const auto* v = member(obj, key);
    return v && !v->is_null() ? v : nullptr;
}

std::optional<QString> text(const nlohmann::ordered_json& obj, const char* key) {
    const auto* v = member(obj, key);
    return v ? asText(*v) : std::nullopt;
}

std::optional<QString> text(const std::optional<nlohmann::ordered_json>& obj, const char* key) {
    return obj ? text(*obj, key) : std::nullopt;
}

std::optional<QString> nonEmptyText(const nlohmann::ordered_json& obj, const char* key) {
    auto t = text(obj, key);
    if (!t || t->isEmpty()) return std::nullopt;
    return t;
}

std::optional<qint64> integer(const nlohmann::ordered_json& obj, const char* key) {
    const auto* v = member(obj, key);
    return v ? asInteger(*v) : std::nullopt;
}

std::optional<bool> boolean(const nlohmann::ordered_json& obj, const char* key) {
    const auto* v = member(obj, key);
    return v ? asBoolean(*v) : std::nullopt;
}

std::optional<qint64> milli(const nlohmann::ordered_json& obj, const char* key, bool allowNegative) {
    const auto* v = member(obj, key);
    return v ? asMilli(*v, allowNegative) : std::nullopt;
}

std::optional<qint64> paise(const nlohmann::ordered_json& obj, const char* key, bool allowNegative) {
    const auto* v = member(obj, key);
    return v ? asPaise(*v, allowNegative) : std::nullopt;
}

bool isArray(const nlohmann::ordered_json& obj, const char* key) {
    const auto* v = member(obj, key);
    return v && v->is_array();
}

bool hasExactly(const nlohmann::ordered_json& obj, std::initializer_list<const char*> names) {
    if (!obj.is_object() || obj.size() != names.size()) return false;
    for (const char* name : names)
        if (!obj.contains(name)) return false;
    return true;
}

}  // namespace tavelko::json_read
