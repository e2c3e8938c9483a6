#pragma once

#include <QString>

#include <optional>

namespace tavelko {

// The languages the app speaks. Stored in local_meta under "app_language" as "en", "hi", "kn".
enum class AppLanguage { En, Hi, Kn };

QString appLanguageCode(AppLanguage l);
// Exactly "en", "hi" or "kn"; anything else is nothing.
std::optional<AppLanguage> appLanguageFromCode(const QString& code);

}  // namespace tavelko
