#pragma once

#include "domain/json_read.h"

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

// The strict reading of the salesperson's server answers: a record with one bad member, or
// a list with one bad element, is no answer at all.
namespace tavelko::salesperson_read {

using Json = nlohmann::ordered_json;

// The members of one object, read over the json_read family. A missing member or one of
// the wrong kind marks the whole object bad; the caller checks `bad` once at the end.
class Members {
public:
    explicit Members(const Json& object) : o_(object) {}

    bool bad = false;

    const Json* at(const char* key) {
        const Json* v = json_read::member(o_, key);
        if (!v) bad = true;
        return v;
    }
    bool isNull(const char* key) {
        const Json* v = at(key);
        return v && v->is_null();
    }
    QString text(const char* key) {
        const Json* v = at(key);
        auto t = v ? json_read::asText(*v) : std::nullopt;
        if (!t || t->isEmpty()) return fail<QString>();
        return *t;
    }
    std::optional<QString> textOrNull(const char* key) {
        if (isNull(key)) return std::nullopt;
        return text(key);
    }
    qint64 integer(const char* key, qint64 min = 0) {
        const Json* v = at(key);
        const auto n = v ? json_read::asInteger(*v) : std::nullopt;
        if (!n || *n < min) return fail<qint64>();
        return *n;
    }
    std::optional<qint64> integerOrNull(const char* key, qint64 min = 0) {
        if (isNull(key)) return std::nullopt;
        return integer(key, min);
    }
    double coordinate(const char* key, double bound) {
        const Json* v = at(key);
        const auto d = v ? json_read::asNumber(*v, bound) : std::nullopt;
        if (!d) return fail<double>();
        return *d;
    }
    qint64 milli(const char* key) {
        const Json* v = at(key);
        const auto q = v ? json_read::asMilli(*v, true) : std::nullopt;
        if (!q) return fail<qint64>();
        return *q;
    }
    // Money as decimal text with at most two decimals and no sign.
    qint64 paise(const char* key) {
        const Json* v = at(key);
        const auto p = v ? json_read::asPaise(*v) : std::nullopt;
        if (!p) return fail<qint64>();
        return *p;
    }
    QDateTime instant(const char* key) {
        const Json* v = at(key);
        auto t = v ? json_read::asDateTime(*v) : std::nullopt;
        if (!t) return fail<QDateTime>();
        return *t;
    }
    std::optional<QDateTime> instantOrNull(const char* key) {
        if (isNull(key)) return std::nullopt;
        return instant(key);
    }
    bool flag(const char* key) {
        const Json* v = at(key);
        const auto b = v ? json_read::asBoolean(*v) : std::nullopt;
        if (!b) return fail<bool>();
        return *b;
    }
    const Json& list(const char* key) { return kind(key, &Json::is_array); }
    const Json& object(const char* key) { return kind(key, &Json::is_object); }

private:
    template <class T>
    T fail() {
        bad = true;
        return T{};
    }
    const Json& kind(const char* key, bool (Json::*is)() const noexcept) {
        static const Json none;
        const Json* v = at(key);
        if (!v || !(v->*is)()) {
            bad = true;
            return none;
        }
        return *v;
    }

    const Json& o_;
};

// Every element of `list` read by `read`; nothing when one of them is bad.
template <class T, class Read>
std::optional<std::vector<T>> eachOf(const Json& list, Read read) {
    std::vector<T> out;
    if (!list.is_array()) return std::nullopt;
    out.reserve(list.size());
    for (const Json& e : list) {
        auto item = read(e);
        if (!item) return std::nullopt;
        out.push_back(std::move(*item));
    }
    return out;
}

}  // namespace tavelko::salesperson_read
