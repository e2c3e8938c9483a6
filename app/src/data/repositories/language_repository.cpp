#include "data/repositories/language_repository.h"

#include "data/repositories/device_identity_repository.h"

namespace tavelko {

QCoro::Task<std::optional<AppLanguage>> LanguageRepository::read() {
    const auto code = co_await db_.read([](db::Db& d) { return meta::get(d, QStringLiteral("app_language")); });
    if (!code) co_return std::nullopt;
    co_return appLanguageFromCode(*code);
}

QCoro::Task<void> LanguageRepository::save(AppLanguage language) {
    const QString code = appLanguageCode(language);
    co_await db_.read([code](db::Db& d) { meta::put(d, QStringLiteral("app_language"), code); });
}

QCoro::Task<std::optional<WelcomeRole>> LastRoleRepository::read() {
    const auto code = co_await db_.read([](db::Db& d) { return meta::get(d, QStringLiteral("last_used_role")); });
    co_return welcomeRoleFromCode(code);
}

QCoro::Task<void> LastRoleRepository::save(WelcomeRole role) {
    const QString code = welcomeRoleCode(role);
    co_await db_.read([code](db::Db& d) { meta::put(d, QStringLiteral("last_used_role"), code); });
}

}  // namespace tavelko
