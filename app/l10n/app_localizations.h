#pragma once

#include "l10n/app_language.h"

#include <QObject>
#include <QString>

namespace tavelko {

// One language's set of user texts. Screens and rules ask the set in scope; the current
// set is one property, so a change of language re-evaluates every binding.
class AppLocalizations : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString localeName READ localeName CONSTANT)
public:
    using QObject::QObject;
    virtual AppLanguage language() const = 0;
    QString localeName() const { return appLanguageCode(language()); }
};

class AppLocalizationsEn : public AppLocalizations {
    Q_OBJECT
public:
    using AppLocalizations::AppLocalizations;
    AppLanguage language() const override { return AppLanguage::En; }
};

class AppLocalizationsHi : public AppLocalizations {
    Q_OBJECT
public:
    using AppLocalizations::AppLocalizations;
    AppLanguage language() const override { return AppLanguage::Hi; }
};

class AppLocalizationsKn : public AppLocalizations {
    Q_OBJECT
public:
    using AppLocalizations::AppLocalizations;
    AppLanguage language() const override { return AppLanguage::Kn; }
};

// The one text set of each language, for the life of the process.
const AppLocalizations& lookupAppLocalizations(AppLanguage language);
// The English set, for code that has no language in scope.
const AppLocalizations& englishTexts();

}  // namespace tavelko
