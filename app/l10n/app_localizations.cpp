#include "l10n/app_localizations.h"

namespace tavelko {

QString appLanguageCode(AppLanguage l) {
    switch (l) {
        case AppLanguage::Hi: return QStringLiteral("hi");
        case AppLanguage::Kn: return QStringLiteral("kn");
        case AppLanguage::En: break;
    }
    return QStringLiteral("en");
}

std::optional<AppLanguage> appLanguageFromCode(const QString& code) {
    if (code == QLatin1String("en")) return AppLanguage::En;
    if (code == QLatin1String("hi")) return AppLanguage::Hi;
    if (code == QLatin1String("kn")) return AppLanguage::Kn;
    return std::nullopt;
}

const AppLocalizations& lookupAppLocalizations(AppLanguage language) {
    static const AppLocalizationsEn en;
    static const AppLocalizationsHi hi;
    static const AppLocalizationsKn kn;
    switch (language) {
        case AppLanguage::Hi: return hi;
        case AppLanguage::Kn: return kn;
        case AppLanguage::En: break;
    }
    return en;
}

const AppLocalizations& englishTexts() { return lookupAppLocalizations(AppLanguage::En); }

}  // namespace tavelko
