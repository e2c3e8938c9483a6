#pragma once

#include "l10n/app_localizations.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tavelko {

// Where the chosen language code is kept (local_meta "app_language" in the app).
struct LanguageStore {
    // The stored code, or nothing when none is stored.
    std::function<QCoro::Task<std::optional<QString>>()> load;
    std::function<QCoro::Task<void>(std::optional<QString>)> save;
};

// Holds the chosen language (or nothing: follow the system) and the text set in effect.
// QML reads `texts`; every binding on it re-evaluates when the language changes.
class LanguageController : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavelko::AppLocalizations* texts READ texts NOTIFY changed)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY changed)
    Q_PROPERTY(QString chosenCode READ chosenCode NOTIFY changed)
public:
    LanguageController(LanguageStore store, QStringList systemLocales, QObject* parent = nullptr);

    std::optional<AppLanguage> chosen() const { return chosen_; }
    // The chosen language, else the system's guess.
    AppLanguage language() const;
    AppLocalizations* texts() const;
    QString languageCode() const { return appLanguageCode(language()); }
    // Empty while following the system.
    QString chosenCode() const { return chosen_ ? appLanguageCode(*chosen_) : QString(); }

    void setSystemLocales(QStringList locales);

    // Reads the stored code; a missing or unknown one means following the system.
    QCoro::Task<void> load();
    // Takes effect at once, then is saved; a failed save reaches the caller.
    QCoro::Task<void> choose(AppLanguage language);
    // For the language sheet: an unknown code is ignored, a failed save only stays unsaved.
    Q_INVOKABLE void chooseCode(const QString& code);

Q_SIGNALS:
    void changed();

private:
    void apply(std::optional<AppLanguage> chosen, QStringList systemLocales);

    LanguageStore store_;
    QStringList systemLocales_;
    std::optional<AppLanguage> chosen_;
    // A load that finishes after a choice must not undo it.
    quint64 generation_ = 0;
};

// The text set at a view's place: the controller's, or English outside any.
const AppLocalizations& l10n(const LanguageController* scope);

// Makes `controller` the QML singleton Tavelko.App/L10n.
void registerLanguageController(LanguageController* controller);

}  // namespace tavelko
