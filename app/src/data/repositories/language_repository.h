#pragma once

#include "data/db/app_database.h"
#include "domain/device_identity.h"
#include "l10n/app_language.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace tavelko {

// The language the user chose; none means follow the system.
class LanguageRepository {
public:
    explicit LanguageRepository(db::AppDatabase& db) : db_(db) {}
    QCoro::Task<std::optional<AppLanguage>> read();
    QCoro::Task<void> save(AppLanguage language);

private:
    db::AppDatabase& db_;
};

// The role last picked on the welcome screen.
class LastRoleRepository {
public:
    explicit LastRoleRepository(db::AppDatabase& db) : db_(db) {}
    QCoro::Task<std::optional<WelcomeRole>> read();
    QCoro::Task<void> save(WelcomeRole role);

private:
    db::AppDatabase& db_;
};

}  // namespace tavelko
