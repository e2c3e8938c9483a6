#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <set>
#include <string>

namespace tavelko {

// Reads one JSON object of a server answer strictly and without exceptions. Every getter
// records its key as asked; a missing, mistyped or out-of-range value gives nothing and
// sets `failed()` for good. Keys never asked for are listed by `unexpected()`.
//
// The object is read in place: it must outlive the reader.
class JsonReader {
public:
    using Json = nlohmann::ordered_json;

    explicit JsonReader(const Json& map, QString path = {});

    std::optional<QString> string(const std::string& key);
    // Nothing, without failing, for a present null.
    std::optional<QString> stringOrNull(const std::string& key);
    // An integer is a number written without fraction or exponent.
    std::optional<qint64> integer(const std::string& key, qint64 min = 0);
    std::optional<qint64> integerOrNull(const std::string& key, qint64 min = 0);
    // Any finite number whose absolute value is at most `bound`.
    std::optional<double> number(const std::string& key, double bound);
    std::optional<bool> boolean(const std::string& key);
    // An ISO-8601 date and time with a zone designator, as an instant in UTC.
    std::optional<QDateTime> time(const std::string& key);
    std::optional<QDateTime> timeOrNull(const std::string& key);
    std::optional<QString> oneOf(const std::string& key, const std::set<QString>& allowed);
    std::optional<QString> oneOfOrNull(const std::string& key, const std::set<QString>& allowed);
    std::optional<Json> object(const std::string& key);
    std::optional<Json> list(const std::string& key);
    // Money as decimal text with at most two decimals, in paise; never a JSON number.
    std::optional<qint64> paise(const std::string& key);
    // A quantity as decimal text with at most three decimals (negatives allowed), in thousandths.
    std::optional<qint64> milli(const std::string& key);

    // Counts a key as handled without reading it.
    void markAsked(const std::string& key);
    // The object's keys never asked for, in the object's own order, prefixed by the path.
    QStringList unexpected() const;
    bool failed() const { return failed_; }

private:
    // The value of `key`, or nullptr when absent; records the key as asked.
    const Json* lookup(const std::string& key);
    // The value of `key` as `read` gives it; nothing, and failed for good, when the key is
    // absent or `read` gives nothing.
    template <class Read>
    auto readWith(const std::string& key, Read read);

    const Json& map_;
    QString path_;
    std::set<std::string> asked_;
    bool failed_ = false;
};

}  // namespace tavelko
