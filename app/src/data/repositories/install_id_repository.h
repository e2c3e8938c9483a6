#pragma once

#include "core/single_flight.h"
#include "data/auth/install_id_source.h"
#include "data/db/app_database.h"
#include "domain/uuid7_generator.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace tavelko {

// The id that names this installation to the server, made once and kept across wipes.
class InstallIdRepository final : public InstallIdSource {
public:
    explicit InstallIdRepository(db::AppDatabase& db);
    // For tests: a chosen id maker.
    InstallIdRepository(db::AppDatabase& db, std::function<QString()> newId);

    // Shared by every caller while it runs, so only one id is ever written.
    QCoro::Task<QString> read() override;
    QCoro::Task<QString> readOrCreate();

private:
    db::AppDatabase& db_;
    std::function<QString()> newId_;
    SingleFlight<QString> pending_;
};

}  // namespace tavelko
