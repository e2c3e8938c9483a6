#include "ui/language_sheet/language_picker_model.h"

#include "core/async.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/shell_texts.h"

namespace tavelko {

QString languageOwnName(AppLanguage language) {
    switch (language) {
        case AppLanguage::Hi: return QString::fromUtf8("हिन्दी");
        case AppLanguage::Kn: return QString::fromUtf8("ಕನ್ನಡ");
        case AppLanguage::En: break;
    }
    return QStringLiteral("English");
}

void LanguagePickerModel::setController(LanguageController* controller) {
    if (controller == controller_) return;
    QObject::disconnect(changed_);
    controller_ = controller;
    if (controller_) changed_ = connect(controller_, &LanguageController::changed, this, &LanguagePickerModel::inUseChanged);
    Q_EMIT controllerChanged();
    Q_EMIT inUseChanged();
}

QStringList LanguagePickerModel::codes() const {
    return {appLanguageCode(AppLanguage::En), appLanguageCode(AppLanguage::Hi), appLanguageCode(AppLanguage::Kn)};
}

QString LanguagePickerModel::inUseCode() const {
    return controller_ ? controller_->languageCode() : appLanguageCode(AppLanguage::En);
}

QString LanguagePickerModel::chipMarkup() const {
    QStringList parts;
    for (const auto& code : codes()) {
        const QString upper = code.toUpper();
        parts << (code == inUseCode() ? QStringLiteral("<b><font color=\"#111827\">") + upper + QStringLiteral("</font></b>")
                                      : upper);
    }
    return QStringLiteral("<font color=\"#6B7280\">") + parts.join(QStringLiteral(" | ")) + QStringLiteral("</font>");
}

QString LanguagePickerModel::ownName(const QString& code) const {
    const auto l = appLanguageFromCode(code);
    return l ? languageOwnName(*l) : QString();
}

QString LanguagePickerModel::chipAccessibleName(tavelko::AppLocalizations* texts) const {
    const AppLocalizations& t = texts ? *texts : englishTexts();
    return t.shell().languageTitle() + QStringLiteral(": ") + ownName(inUseCode());
}

void LanguagePickerModel::pick(const QString& code) {
    const auto l = appLanguageFromCode(code);
    if (!l || !controller_) return;
    // A failed save is not told: the language is in effect already and the next start shows
    // what was saved. The sheet closes all the same.
    launchGuarded(pickAsync(*l), [self = QPointer<LanguagePickerModel>(this)] {
        if (self) Q_EMIT self->picked();
    });
}

QCoro::Task<void> LanguagePickerModel::pickAsync(AppLanguage language) {
    QPointer<LanguagePickerModel> self(this);
    // The task runs up to the save at once, so the new language is in effect before the
    // sheet closes.
    auto saving = controller_->choose(language);
    if (self) Q_EMIT picked();
    co_await std::move(saving);
}

}  // namespace tavelko
