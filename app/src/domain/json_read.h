#pragma once

#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace tavelko::json_read {

// A JSON string's text, every character kept: QString::fromStdString would drop an opening
// U+FEFF, so a text read twice would change.
QString exactText(const std::string& utf8);

// Readers of one member of a server answer; nothing when it is missing or of another kind.
// Quantities and money are read only from JSON strings.
std::optional<QString> text(const nlohmann::ordered_json& obj, const char* key);
// The same of an object that may be absent.
std::optional<QString> text(const std::optional<nlohmann::ordered_json>& obj, const char* key);
// A whole number that fits in 64 signed bits; a fraction or a larger number gives nothing.
std::optional<qint64> integer(const nlohmann::ordered_json& obj, const char* key);
std::optional<bool> boolean(const nlohmann::ordered_json& obj, const char* key);
std::optional<qint64> milli(const nlohmann::ordered_json& obj, const char* key, bool allowNegative = false);
std::optional<qint64> paise(const nlohmann::ordered_json& obj, const char* key);
bool isArray(const nlohmann::ordered_json& obj, const char* key);

}  // namespace tavelko::json_read
