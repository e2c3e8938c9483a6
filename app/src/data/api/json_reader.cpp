#include "data/api/json_reader.h"

#include "domain/money.h"

#include <cmath>
#include <limits>

namespace tavelko {

namespace {

std::optional<qint64> asInteger(const nlohmann::ordered_json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) return std::nullopt;
        return static_cast<qint64>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    return std::nullopt;
}

std::optional<QDateTime> asTime(const nlohmann::ordered_json& v) {
    if (!v.is_string()) return std::nullopt;
    const QString text = QString::fromStdString(v.get_ref<const std::string&>());
    const QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    // A text without a zone designator parses as local time, which is not an instant.
    if (!t.isValid() || t.timeSpec() == Qt::LocalTime) return std::nullopt;
    return t.toUTC();
}

}  // namespace

JsonReader::JsonReader(const Json& map, QString path) : map_(map), path_(std::move(path)) {}

const JsonReader::Json* JsonReader::lookup(const std::string& key) {
    asked_.insert(key);
    if (!map_.is_object()) return nullptr;
    const auto it = map_.find(key);
    return it == map_.end() ? nullptr : &*it;
}

void JsonReader::markAsked(const std::string& key) { asked_.insert(key); }

QStringList JsonReader::unexpected() const {
    QStringList out;
    if (!map_.is_object()) return out;
    for (const auto& [key, value] : map_.items()) {
        if (asked_.count(key)) continue;
        const QString name = QString::fromStdString(key);
        out.append(path_.isEmpty() ? name : path_ + QLatin1Char('.') + name);
    }
    return out;
}

std::optional<QString> JsonReader::string(const std::string& key) {
    const Json* v = lookup(key);
    if (!v || !v->is_string() || v->get_ref<const std::string&>().empty()) return fail<QString>();
    return QString::fromStdString(v->get_ref<const std::string&>());
}

std::optional<QString> JsonReader::stringOrNull(const std::string& key) {
    const Json* v = lookup(key);
    if (v && v->is_null()) return std::nullopt;
    return string(key);
}

std::optional<qint64> JsonReader::integer(const std::string& key, qint64 min) {
    const Json* v = lookup(key);
    if (!v) return fail<qint64>();
    const auto n = asInteger(*v);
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
    if (!v || !v->is_number()) return fail<double>();
    const double d = v->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > bound) return fail<double>();
    return d;
}

std::optional<bool> JsonReader::boolean(const std::string& key) {
    const Json* v = lookup(key);
    if (!v || !v->is_boolean()) return fail<bool>();
    return v->get<bool>();
}

std::optional<QDateTime> JsonReader::time(const std::string& key) {
    const Json* v = lookup(key);
    if (!v) return fail<QDateTime>();
    auto t = asTime(*v);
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
    if (!v || !v->is_string()) return fail<QString>();
    const QString text = QString::fromStdString(v->get_ref<const std::string&>());
    if (!allowed.count(text)) return fail<QString>();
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
    if (!v || !v->is_string()) return fail<qint64>();
    auto n = parsePaise(QString::fromStdString(v->get_ref<const std::string&>()));
    if (!n) return fail<qint64>();
    return n;
}

std::optional<qint64> JsonReader::milli(const std::string& key) {
    const Json* v = lookup(key);
    if (!v || !v->is_string()) return fail<qint64>();
    auto n = parseMilli(QString::fromStdString(v->get_ref<const std::string&>()), true);
    if (!n) return fail<qint64>();
    return n;
}

}  // namespace tavelko
