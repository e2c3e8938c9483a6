/*
 * Joins the language controller to the stored choice by converting between the repository's
 * language values and the code strings the controller reads and saves.
 */
#include "providers/language_providers.h"

#include "providers/session_repository_providers.h"

#include <QLocale>

namespace tavelko {

namespace {

// Free coroutines taking their repository by value: nothing they use lives in a lambda.
QCoro::Task<std::optional<QString>> readLanguageCode(std::shared_ptr<LanguageRepository> repo) {
    const auto language = co_await repo->read();
    // No stored choice stays empty instead of becoming a default, so the controller can still
    // guess from the system's languages.
    if (!language) co_return std::nullopt;
    co_return appLanguageCode(*language);
}

QCoro::Task<void> saveLanguageCode(std::shared_ptr<LanguageRepository> repo, std::optional<QString> code) {
    // A missing code, like an unknown one below, saves nothing and leaves the earlier choice
    // stored.
    if (!code) co_return;
    if (const auto language = appLanguageFromCode(*code)) co_await repo->save(*language);
}

}  // namespace

const Provider<LanguageController> languageControllerProvider{
    "languageControllerProvider", [](Container& c) {
        auto repo = c.readShared(languageRepositoryProvider);
        LanguageStore store{[repo] { return readLanguageCode(repo); },
                            [repo](std::optional<QString> code) { return saveLanguageCode(repo, std::move(code)); }};
        return std::make_shared<LanguageController>(std::move(store), QLocale::system().uiLanguages());
    }};

}  // namespace tavelko
