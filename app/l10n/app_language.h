#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavelko {

// The languages the app speaks. Stored in local_meta under "app_language" as "en", "hi", "kn".
enum class AppLanguage { En, Hi, Kn };

QString appLanguageCode(AppLanguage l);
// Exactly "en", "hi" or "kn"; anything else is nothing.
std::optional<AppLanguage> appLanguageFromCode(const QString& code);

// The language's locale: language only, no country.
QLocale appLanguageLocale(AppLanguage l);
// en, hi, kn in this order.
QList<QLocale> supportedAppLocales();

// The language a system locale name ("kn-IN", "hi_IN", "en") asks for, or nothing when the
// app does not speak it. Deprecated ISO 639 codes are read as their current ones.
std::optional<AppLanguage> appLanguageForLocaleName(const QString& localeName);
// The first of the system's preferred locales that the app speaks; English when none is.
AppLanguage appLanguageGuess(const QStringList& preferredLocales);

}  // namespace tavelko
