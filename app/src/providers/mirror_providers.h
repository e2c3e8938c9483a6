#pragma once

#include "data/repositories/server_bills_repository.h"
#include "data/repositories/server_shifts_repository.h"
#include "data/shop/low_stock_sharing_service.h"
#include "data/sync/handover_puller.h"
#include "providers/auth_providers.h"
#include "providers/container.h"
#include "providers/core_providers.h"
#include "providers/live_entry.h"
#include "providers/low_stock_sharing_controller.h"
#include "providers/repository_providers.h"
#include "providers/session_repository_providers.h"
#include "providers/session_state_providers.h"

#include <memory>

namespace tavelko {

// The caches of the server's bills and shifts, each built once on the shared database.
inline const Provider<ServerBillsRepository> serverBillsRepositoryProvider{
    "serverBillsRepositoryProvider",
    [](Container& c) { return std::make_shared<ServerBillsRepository>(&c.read(appDatabaseProvider)); }};

inline const Provider<ServerShiftsRepository> serverShiftsRepositoryProvider{
    "serverShiftsRepositoryProvider",
    [](Container& c) { return std::make_shared<ServerShiftsRepository>(&c.read(appDatabaseProvider)); }};

// The poll of the carts handed to this counter through the server. The authentication
// service is looked up at each call.
inline const Provider<HandoverPuller> handoverPullerProvider{"handoverPullerProvider", [](Container& c) {
    auto identities = c.readShared(deviceIdentityRepositoryProvider);
    Container* container = &c;
    return std::make_shared<HandoverPuller>(
        [identities] { return identities->read(); },
        [container](QString path) { return container->read(authServiceProvider).authedGet(std::move(path)); },
        &c.read(incomingHandoverRepositoryProvider), c.read(nowMillisProvider));
}};

inline const Provider<LowStockSharingService> lowStockSharingServiceProvider{
    "lowStockSharingServiceProvider",
    [](Container& c) { return std::make_shared<LowStockSharingService>(c.readShared(authServiceProvider)); }};

// The sharing sheet's controller: built when the sheet first watches it, loading at once;
// built afresh (and loading again) when the signed-in identity changes; gone with the
// sheet, whose late answers it then drops.
inline const LiveProvider<std::shared_ptr<LowStockSharingController>> lowStockSharingProvider{
    "lowStockSharingProvider", [](Container& c, Live<std::shared_ptr<LowStockSharingController>>& live) {
        Container* container = &c;
        const auto fresh = [container, &live] {
            auto controller = std::make_shared<LowStockSharingController>(*container);
            live.emit(controller);
            controller->load();
        };
        fresh();
        live.keep(c.read(deviceIdentityProvider).subscribe([fresh](const auto&) { fresh(); }));
    }};

}  // namespace tavelko
