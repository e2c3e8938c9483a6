#include "l10n/app_localizations.h"

#include <QHash>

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

QLocale appLanguageLocale(AppLanguage l) { return QLocale(appLanguageCode(l)); }

QList<QLocale> supportedAppLocales() {
    return {appLanguageLocale(AppLanguage::En), appLanguageLocale(AppLanguage::Hi),
            appLanguageLocale(AppLanguage::Kn)};
}

std::optional<AppLanguage> appLanguageForLocaleName(const QString& localeName) {
    // Locale names are case-free, unlike the stored code: "KN-in" is still Kannada.
    qsizetype end = 0;
    while (end < localeName.size() && localeName.at(end).isLetter()) ++end;
    QString code = localeName.left(end).toLower();
    static const QHash<QString, QString> kReplaced = {
        {QStringLiteral("iw"), QStringLiteral("he")}, {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")}};
    code = kReplaced.value(code, code);
    return appLanguageFromCode(code);
}

AppLanguage appLanguageGuess(const QStringList& preferredLocales) {
    for (const QString& name : preferredLocales) {
        if (const auto l = appLanguageForLocaleName(name)) return *l;
    }
    return AppLanguage::En;
}

bool pluralIsOne(AppLanguage language, qint64 count) {
    if (language == AppLanguage::En) return count == 1;
    return count == 0 || count == 1;
}

#ifndef TAVELKO_SUPPORT_CONTACT
#define TAVELKO_SUPPORT_CONTACT ""
#endif

QString buildSupportContact() { return QString::fromUtf8(TAVELKO_SUPPORT_CONTACT).trimmed(); }

const AppLocalizations& lookupAppLocalizations(AppLanguage language) {
    // Made once and never destroyed: the sets are shown to QML, which may still hold them
    // while the process winds down.
    static auto* const en = new AppLocalizationsEn;
    static auto* const hi = new AppLocalizationsHi;
    static auto* const kn = new AppLocalizationsKn;
    switch (language) {
        case AppLanguage::Hi: return *hi;
        case AppLanguage::Kn: return *kn;
        case AppLanguage::En: break;
    }
    return *en;
}

const AppLocalizations& englishTexts() { return lookupAppLocalizations(AppLanguage::En); }

}  // namespace tavelko
