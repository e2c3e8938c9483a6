#pragma once

#include "data/sync/sync_worker_ports.h"
#include "providers/container.h"
#include "providers/lan_providers.h"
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
        return ports;
    }};

}  // namespace tavelko
