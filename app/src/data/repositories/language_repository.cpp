#include "data/repositories/language_repository.h"

#include "data/repositories/device_identity_repository.h"

namespace tavelko {

QCoro::Task<std::optional<AppLanguage>> LanguageRepository::read() {
    auto task = db_.read([](db::Db& d) { return meta::get(d, QStringLiteral("app_language")); });
    const auto code = co_await std::move(task);
    if (!code) co_return std::nullopt;
    co_return appLanguageFromCode(*code);
}

QCoro::Task<void> LanguageRepository::save(AppLanguage language) {
    const QString code = appLanguageCode(language);
    auto task = db_.read([code](db::Db& d) { meta::put(d, QStringLiteral("app_language"), code); });
    co_await std::move(task);
}

QCoro::Task<std::optional<WelcomeRole>> LastRoleRepository::read() {
    auto task = db_.read([](db::Db& d) { return meta::get(d, QStringLiteral("last_used_role")); });
    const auto code = co_await std::move(task);
    co_return welcomeRoleFromCode(code);
}

QCoro::Task<void> LastRoleRepository::save(WelcomeRole role) {
    const QString code = welcomeRoleCode(role);
    auto task = db_.read([code](db::Db& d) { meta::put(d, QStringLiteral("last_used_role"), code); });
    co_await std::move(task);
}

}  // namespace tavelko
