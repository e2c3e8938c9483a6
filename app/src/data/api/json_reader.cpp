#include "data/api/json_reader.h"

#include "domain/json_read.h"

namespace tavelko {

JsonReader::JsonReader(const Json& map, QString path) : map_(map), path_(std::move(path)) {}

const JsonReader::Json* JsonReader::lookup(const std::string& key) {
    asked_.insert(key);
    return json_read::member(map_, key.c_str());
}

void JsonReader::markAsked(const std::string& key) { asked_.insert(key); }

QStringList JsonReader::unexpected() const {
    QStringList out;
    if (!map_.is_object()) return out;
    for (const auto& [key, value] : map_.items()) {
        if (asked_.count(key)) continue;
        const QString name = json_read::exactText(key);
        out.append(path_.isEmpty() ? name : path_ + QLatin1Char('.') + name);
    }
    return out;
}

template <class Read>
auto JsonReader::readWith(const std::string& key, Read read) {
    const Json* v = lookup(key);
    decltype(read(*v)) out;
    if (v) out = read(*v);
    if (!out) failed_ = true;
    return out;
}

std::optional<QString> JsonReader::string(const std::string& key) {
    return readWith(key, [](const Json& v) {
        auto text = json_read::asText(v);
        return text && !text->isEmpty() ? text : std::nullopt;
    });
}

std::optional<QString> JsonReader::stringOrNull(const std::string& key) {
    const Json* v = lookup(key);
    if (v && v->is_null()) return std::nullopt;
    return string(key);
}

std::optional<qint64> JsonReader::integer(const std::string& key, qint64 min) {
    return readWith(key, [min](const Json& v) {
        const auto n = json_read::asInteger(v);
        return n && *n >= min ? n : std::nullopt;
    });
}

std::optional<qint64> JsonReader::integerOrNull(const std::string& key, qint64 min) {
    const Json* v = lookup(key);
    if (v && v->is_null()) return std::nullopt;
    return integer(key, min);
}

std::optional<double> JsonReader::number(const std::string& key, double bound) {
    return readWith(key, [bound](const Json& v) { return json_read::asNumber(v, bound); });
}

std::optional<bool> JsonReader::boolean(const std::string& key) { return readWith(key, &json_read::asBoolean); }

std::optional<QDateTime> JsonReader::time(const std::string& key) { return readWith(key, &json_read::asDateTime); }

std::optional<QDateTime> JsonReader::timeOrNull(const std::string& key) {
    const Json* v = lookup(key);
    if (v && v->is_null()) return std::nullopt;
    return time(key);
}

std::optional<QString> JsonReader::oneOf(const std::string& key, const std::set<QString>& allowed) {
    return readWith(key, [&allowed](const Json& v) {
        auto text = json_read::asText(v);
        return text && allowed.count(*text) ? text : std::nullopt;
    });
}

std::optional<QString> JsonReader::oneOfOrNull(const std::string& key, const std::set<QString>& allowed) {
    const Json* v = lookup(key);
    if (v && v->is_null()) return std::nullopt;
    return oneOf(key, allowed);
}

std::optional<JsonReader::Json> JsonReader::object(const std::string& key) {
    return readWith(key, [](const Json& v) { return v.is_object() ? std::optional<Json>(v) : std::nullopt; });
}

std::optional<JsonReader::Json> JsonReader::list(const std::string& key) {
    return readWith(key, [](const Json& v) { return v.is_array() ? std::optional<Json>(v) : std::nullopt; });
}

std::optional<qint64> JsonReader::paise(const std::string& key) {
    return readWith(key, [](const Json& v) { return json_read::asPaise(v); });
}

std::optional<qint64> JsonReader::milli(const std::string& key) {
    return readWith(key, [](const Json& v) { return json_read::asMilli(v, true); });
}

}  // namespace tavelko
