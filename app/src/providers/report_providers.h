#pragma once

#include "data/repositories/profit_cache_repository.h"
#include "data/repositories/reports_board_cache_repository.h"
#include "data/sync/report_fetch.h"
#include "data/sync/reports_board_refresher.h"
#include "data/sync/reports_refresher.h"
#include "providers/auth_providers.h"
#include "providers/container.h"
#include "providers/core_providers.h"
#include "providers/mirror_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_repository_providers.h"

#include <memory>

namespace tavelko {

// The owner's profit reports as fetched.
inline const Provider<ProfitCacheRepository> profitCacheRepositoryProvider{
    "profitCacheRepositoryProvider",
    [](Container& c) { return std::make_shared<ProfitCacheRepository>(&c.read(appDatabaseProvider)); }};

// The owner's report boards as fetched.
inline const Provider<ReportsBoardCacheRepository> reportsBoardCacheRepositoryProvider{
    "reportsBoardCacheRepositoryProvider",
    [](Container& c) { return std::make_shared<ReportsBoardCacheRepository>(&c.read(appDatabaseProvider)); }};

namespace report_wiring {
// The stored device identity, read at each call.
inline ReadIdentity readIdentity(Container& c) {
    auto identities = c.readShared(deviceIdentityRepositoryProvider);
    return [identities] { return identities->read(); };
}
// The authenticated GET, the service looked up at each call.
inline AuthedGet authedGet(Container& c) {
    Container* container = &c;
    return [container](QString path, std::optional<ApiQuery> query) {
        return container->read(authServiceProvider).authedGet(std::move(path), std::move(query));
    };
}
}  // namespace report_wiring

// The Reports screen's on-demand board refresh.
inline const Provider<ReportsBoardRefresher> reportsBoardRefresherProvider{
    "reportsBoardRefresherProvider", [](Container& c) {
        return std::make_shared<ReportsBoardRefresher>(
            &c.read(reportsBoardCacheRepositoryProvider), &c.read(profitCacheRepositoryProvider),
            c.read(nowMillisProvider), report_wiring::readIdentity(c), report_wiring::authedGet(c));
    }};

// The sync worker's background refresh of bills, profit per preset period and shifts.
inline const Provider<ReportsRefresher> reportsRefresherProvider{"reportsRefresherProvider", [](Container& c) {
    ReportsRefresher::Deps deps;
    deps.readIdentity = report_wiring::readIdentity(c);
    deps.get = report_wiring::authedGet(c);
    deps.profits = &c.read(profitCacheRepositoryProvider);
    deps.bills = &c.read(serverBillsRepositoryProvider);
    deps.shifts = &c.read(serverShiftsRepositoryProvider);
    deps.outbox = &c.read(syncOutboxRepositoryProvider);
    deps.boards = &c.read(reportsBoardCacheRepositoryProvider);
    deps.clock = c.read(nowMillisProvider);
    return std::make_shared<ReportsRefresher>(std::move(deps));
}};

}  // namespace tavelko
