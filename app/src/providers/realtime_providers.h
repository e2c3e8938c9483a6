#pragma once

#include "core/async.h"
#include "data/api/local_server_trust.h"
#include "data/realtime/io_realtime_socket.h"
#include "data/realtime/realtime_client.h"
#include "providers/api_providers.h"
#include "providers/auth_providers.h"
#include "providers/container.h"
#include "providers/core_providers.h"
#include "providers/session_repository_providers.h"
#include "providers/sync_providers.h"

#include <memory>

namespace tavelko {

// Whether the connection to the server's change notices is ready; only the realtime
// client writes it.
inline const StateProvider<bool> realtimeConnectedProvider{"realtimeConnectedProvider", false};

// Opens the realtime socket: the WebSocket connector over the shared timers; a build for the
// local development server also trusts that server's CA.
inline const Provider<RealtimeConnector> realtimeConnectorProvider{
    "realtimeConnectorProvider", [](Container& c) {
        return std::make_shared<RealtimeConnector>(
            ioRealtimeConnector(IoRealtimeConnectorOptions{.timers = &c.read(timerServiceProvider),
                                                           .tls = localServerTls()}));
    }};

// The shop id of the stored device identity, read afresh at each call; nothing without one.
std::function<QCoro::Task<std::optional<QString>>()> realtimeShopSource(Container& c);

// The one realtime client, stopped until the host of the signed-in shell starts it; its
// notices wake the sync worker and its connection state goes to realtimeConnectedProvider.
// It stops when the entry goes.
inline const Provider<RealtimeClient> realtimeClientProvider{"realtimeClientProvider", [](Container& c) {
    RealtimeClientDeps deps;
    if (const auto& api = c.read(apiConfigProvider).config) deps.address = api->realtimeUri();
    deps.connector = c.read(realtimeConnectorProvider);
    // The authentication service is looked up at each call.
    Container* container = &c;
    deps.token = [container] { return container->read(authServiceProvider).freshAccessToken(); };
    deps.shopId = realtimeShopSource(c);
    std::weak_ptr<SyncWorker> worker = c.readShared(syncWorkerProvider);
    deps.onStockChanged = [worker] {
        if (auto w = worker.lock()) launchDetached(w->requestPull());
    };
    deps.onHandoverChanged = [worker] {
        if (auto w = worker.lock()) launchDetached(w->pollHandoversNow());
    };
    deps.onRestockChanged = [worker] {
        if (auto w = worker.lock()) launchDetached(w->pollQuotesNow());
    };
    deps.onConnected = stateWriter(c, realtimeConnectedProvider);
    deps.random = jitter;
    deps.now = c.read(nowMillisProvider);
    deps.timers = &c.read(timerServiceProvider);
    return std::make_shared<RealtimeClient>(std::move(deps));
}};

}  // namespace tavelko
