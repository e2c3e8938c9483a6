#pragma once

// The one family of JSON readers: of one value, and of one member of an object. Every reader
// gives nothing for a value of another kind; the strict fronts over it (JsonReader for server
// answers, the local server's request fields) add only their own bookkeeping and answers.

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>

namespace tavelko::json_read {

// A JSON string's text, every character kept: QString::fromStdString would drop an opening
// U+FEFF, so a text read twice would change.
QString exactText(const std::string& utf8);

// ---- one value ----

// A string's text, every character kept.
std::optional<QString> asText(const nlohmann::ordered_json& value);
// A whole number that fits in 64 signed bits; a fraction or a larger number gives nothing.
std::optional<qint64> asInteger(const nlohmann::ordered_json& value);
std::optional<bool> asBoolean(const nlohmann::ordered_json& value);
// Any finite number whose absolute value is at most `bound`.
std::optional<double> asNumber(const nlohmann::ordered_json& value, double bound);
// Money (at most two decimals, in paise) and quantities (at most three, in thousandths) are
// read only from JSON strings, never from numbers.
std::optional<qint64> asPaise(const nlohmann::ordered_json& value, bool allowNegative = false);
std::optional<qint64> asMilli(const nlohmann::ordered_json& value, bool allowNegative = false);
// An ISO-8601 date and time with a zone designator, as an instant in UTC; a text without a
// zone would be local time, which is no instant.
std::optional<QDateTime> asDateTime(const nlohmann::ordered_json& value);

// ---- one member of an object ----

// The member itself; nothing when `obj` is no object or has no such member.
const nlohmann::ordered_json* member(const nlohmann::ordered_json& obj, const char* key);
// The same, with a null member counted as absent.
const nlohmann::ordered_json* present(const nlohmann::ordered_json& obj, const char* key);

// Readers of one member of a server answer; nothing when it is missing or of another kind.
// Quantities and money are read only from JSON strings.
std::optional<QString> text(const nlohmann::ordered_json& obj, const char* key);
// The same of an object that may be absent.
std::optional<QString> text(const std::optional<nlohmann::ordered_json>& obj, const char* key);
// A text with at least one character.
std::optional<QString> nonEmptyText(const nlohmann::ordered_json& obj, const char* key);
// A whole number that fits in 64 signed bits; a fraction or a larger number gives nothing.
std::optional<qint64> integer(const nlohmann::ordered_json& obj, const char* key);
std::optional<bool> boolean(const nlohmann::ordered_json& obj, const char* key);
std::optional<qint64> milli(const nlohmann::ordered_json& obj, const char* key, bool allowNegative = false);
std::optional<qint64> paise(const nlohmann::ordered_json& obj, const char* key, bool allowNegative = false);
bool isArray(const nlohmann::ordered_json& obj, const char* key);
// An object of exactly these members, no more and no fewer.
bool hasExactly(const nlohmann::ordered_json& obj, std::initializer_list<const char*> names);

}  // namespace tavelko::json_read
