#include "l10n/language_controller.h"

#include "core/async.h"

#include <QPointer>
#include <QQmlEngine>

#include <utility>

namespace tavelko {

LanguageController::LanguageController(LanguageStore store, QStringList systemLocales, QObject* parent)
    : QObject(parent), store_(std::move(store)), systemLocales_(std::move(systemLocales)) {}

AppLanguage LanguageController::language() const { return chosen_ ? *chosen_ : appLanguageGuess(systemLocales_); }

AppLocalizations* LanguageController::texts() const {
    // The shared sets are created non-const; QML needs a mutable pointer to bind to.
    return const_cast<AppLocalizations*>(&lookupAppLocalizations(language()));
}

void LanguageController::setSystemLocales(QStringList locales) { apply(chosen_, std::move(locales)); }

void LanguageController::apply(std::optional<AppLanguage> chosen, QStringList systemLocales) {
    const auto before = std::make_pair(chosen_, language());
    chosen_ = chosen;
    systemLocales_ = std::move(systemLocales);
    if (before != std::make_pair(chosen_, language())) Q_EMIT changed();
}

QCoro::Task<void> LanguageController::load() {
    const quint64 generation = ++generation_;
    QPointer<LanguageController> self(this);
    // A copy, so the callable outlives its coroutine even if this controller goes.
    auto read = store_.load;
    std::optional<QString> code;
    if (read) code = co_await read();
    if (!self || generation != generation_) co_return;
    apply(code ? appLanguageFromCode(*code) : std::nullopt, systemLocales_);
}

QCoro::Task<void> LanguageController::choose(AppLanguage language) {
    ++generation_;
    apply(language, systemLocales_);
    auto write = store_.save;
    if (write) co_await write(appLanguageCode(language));
}

void LanguageController::chooseCode(const QString& code) {
    if (const auto l = appLanguageFromCode(code)) launchDetached(choose(*l));
}

const AppLocalizations& l10n(const LanguageController* scope) {
    return scope ? *scope->texts() : englishTexts();
}

void registerLanguageController(LanguageController* controller) {
    // Registered once as a singleton type that hands out the current controller: an instance
    // registration is torn down with the first engine that goes.
    static LanguageController* current = nullptr;
    current = controller;
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    static const bool once = [] {
        qmlRegisterSingletonType<LanguageController>("Tavelko.App", 1, 0, "L10n", [](QQmlEngine*, QJSEngine*) -> QObject* {
            QQmlEngine::setObjectOwnership(current, QQmlEngine::CppOwnership);
            return current;
        });
        return true;
    }();
    (void)once;
}

}  // namespace tavelko
