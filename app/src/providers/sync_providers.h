#pragma once

#include "data/sync/reply_verdict.h"
#include "data/sync/sync_worker.h"
#include "data/sync/sync_worker_ports.h"
#include "providers/auth_providers.h"
#include "providers/container.h"
#include "providers/core_providers.h"
#include "providers/lan_providers.h"
#include "providers/repository_providers.h"
#include "providers/restock_providers.h"
#include "providers/settings_push_providers.h"

#include <memory>

namespace tavelko {

// What the sync worker calls besides the outbox. Every slot starts empty (its step does
// nothing); the entries of the shop network, the settings push and the pulls fill their
// slots here when they are wired in.
inline const Provider<SyncWorkerPorts> syncWorkerPortsProvider{
    "syncWorkerPortsProvider", [](Container& c) {
        auto ports = std::make_shared<SyncWorkerPorts>();
        auto expiry = c.readShared(lanExpiryProvider);
        ports->expireLan = [expiry] { return expiry->run(); };
        auto settler = c.readShared(stockOverlaySettlerProvider);
        ports->settleStockOverlay = [settler]() -> QCoro::Task<void> {
            return [](std::shared_ptr<StockOverlaySettler> s) -> QCoro::Task<void> {
                auto task = s->settle();
                co_await std::move(task);
            }(settler);
        };
        auto pusher = c.readShared(settingsPusherProvider);
        ports->pushSettings = [pusher] { return pusher->pushPending(); };
        ports->watchSettingsChanges = [pusher](std::function<void()> onChange) {
            return pusher->watchChanges(std::move(onChange));
        };
        // Restock offers: the quote poll, and the answer settled or reopened in the
        // transaction that acknowledges or rejects its event.
        fillRestockWorkerPorts(*ports, c.readShared(restockQuotePullerProvider));
        return ports;
    }};

// The phase of background sync; only the worker writes it.
inline const StateProvider<SyncPhase> syncPhaseProvider{"syncPhaseProvider", SyncPhase::idle};

// The next number of the process's one ordinary random source, in [0, 1): the jitter of
// retry waits.
double syncJitter();

// The one sync worker, stopped until the host of the signed-in shell starts it; it stops
// when the entry goes.
inline const Provider<SyncWorker> syncWorkerProvider{"syncWorkerProvider", [](Container& c) {
    SyncWorkerDeps deps;
    deps.database = &c.read(appDatabaseProvider);
    deps.outbox = &c.read(syncOutboxRepositoryProvider);
    deps.products = &c.read(productRepositoryProvider);
    deps.handovers = &c.read(handoverRepositoryProvider);
    // The authentication service is looked up at each call.
    Container* container = &c;
    deps.post = [container](QString path, nlohmann::ordered_json body) {
        return container->read(authServiceProvider).authedPost(std::move(path), std::move(body));
    };
    deps.ports = c.read(syncWorkerPortsProvider);
    deps.now = c.read(nowMillisProvider);
    deps.timers = &c.read(timerServiceProvider);
    auto phase = c.readShared(syncPhaseProvider);
    deps.onPhase = [phase](SyncPhase p) { phase->set(p); };
    deps.jitter = syncJitter;
    return std::make_shared<SyncWorker>(std::move(deps));
}};

}  // namespace tavelko
