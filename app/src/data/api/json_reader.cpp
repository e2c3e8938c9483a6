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

std::optional<QString> JsonReader::string(const std::string& key) {
    const Json* v = lookup(key);
    auto text = v ? json_read::asText(*v) : std::nullopt;
    if (!text || text->isEmpty()) return fail<QString>();
    return text;
}

std::optional<QString> JsonReader::stringOrNull(const std::string& key) {
    const Json* v = lookup(key);
    if (v && v->is_null()) return std::nullopt;
    return string(key);
}

std::optional<qint64> JsonReader::integer(const std::string& key, qint64 min) {
    const Json* v = lookup(key);
    const auto n = v ? json_read::asInteger(*v) : std::nullopt;
    if (!n || *n < min) return fail<qint64>();
    return n;
}

std::optional<qint64> JsonReader::integerOrNull(const std::string& key, qint64 min) {
    const Json* v = lookup(key);
    if (v && v->is_null()) return std::nullopt;
    return integer(key, min);
}

std::optional<double> JsonReader::number(const std::string& key, double bound) {
    const Json* v = lookup(key);
    const auto d = v ? json_read::asNumber(*v, bound) : std::nullopt;
    if (!d) return fail<double>();
    return d;
}

std::optional<bool> JsonReader::boolean(const std::string& key) {
    const Json* v = lookup(key);
    const auto b = v ? json_read::asBoolean(*v) : std::nullopt;
    if (!b) return fail<bool>();
    return b;
}

std::optional<QDateTime> JsonReader::time(const std::string& key) {
    const Json* v = lookup(key);
    auto t = v ? json_read::asDateTime(*v) : std::nullopt;
    if (!t) return fail<QDateTime>();
    return t;
}

std::optional<QDateTime> JsonReader::timeOrNull(const std::string& key) {
    const Json* v = lookup(key);
    if (v && v->is_null()) return std::nullopt;
    return time(key);
}

std::optional<QString> JsonReader::oneOf(const std::string& key, const std::set<QString>& allowed) {
    const Json* v = lookup(key);
    auto text = v ? json_read::asText(*v) : std::nullopt;
    if (!text || !allowed.count(*text)) return fail<QString>();
    return text;
}

std::optional<QString> JsonReader::oneOfOrNull(const std::string& key, const std::set<QString>& allowed) {
    const Json* v = lookup(key);
    if (v && v->is_null()) return std::nullopt;
    return oneOf(key, allowed);
}

std::optional<JsonReader::Json> JsonReader::object(const std::string& key) {
    const Json* v = lookup(key);
    if (!v || !v->is_object()) return fail<Json>();
    return *v;
}

std::optional<JsonReader::Json> JsonReader::list(const std::string& key) {
    const Json* v = lookup(key);
    if (!v || !v->is_array()) return fail<Json>();
    return *v;
}

std::optional<qint64> JsonReader::paise(const std::string& key) {
    const Json* v = lookup(key);
    auto n = v ? json_read::asPaise(*v) : std::nullopt;
    if (!n) return fail<qint64>();
    return n;
}

std::optional<qint64> JsonReader::milli(const std::string& key) {
    const Json* v = lookup(key);
    auto n = v ? json_read::asMilli(*v, true) : std::nullopt;
    if (!n) return fail<qint64>();
    return n;
}

}  // namespace tavelko
