#include "ui/gate/sync_host_model.h"

#include "core/async.h"
#include "providers/lan_providers.h"
#include "providers/realtime_providers.h"
#include "providers/session_providers.h"
#include "providers/sync_providers.h"
#include "providers/ui_container.h"

namespace tavelko {

SyncHostModel::SyncHostModel(QObject* parent) : SyncHostModel(uiContainer(), parent) {}

SyncHostModel::SyncHostModel(Container& container, QObject* parent) : ViewModel(container, parent) {
    auto pending = container.readShared(shopRolePendingProvider);
    pending_ = pending->get();
    // Only the end of the wait starts the work; the flag turning true again later stops nothing.
    pendingSub_ = pending->subscribe([this](bool now) {
        const bool ended = pending_ && !now;
        pending_ = now;
        if (ended) begin();
    });
    if (!pending_) begin();
}

SyncHostModel::~SyncHostModel() {
    pendingSub_.reset();
    if (!started_) return;
    realtime_->stop();
    worker_->stop();
    // The switch stays, so the hub comes back with the next ready session.
    launchDetached(hub_->shutDown());
}

void SyncHostModel::lookUp() {
    if (worker_) return;
    worker_ = container().readShared(syncWorkerProvider);
    realtime_ = container().readShared(realtimeClientProvider);
    hub_ = container().readShared(lanHubControllerProvider);
}

void SyncHostModel::begin() {
    if (started_) return;
    started_ = true;
    lookUp();
    launchDetached(worker_->start());
    realtime_->start();
    // Brings the hub back when this owner device had it switched on; elsewhere it does nothing.
    launchDetached(hub_->resume());
    Q_EMIT changed();
}

void SyncHostModel::returnedToForeground() {
    if (!started_) return;
    launchDetached(worker_->requestPull());
    realtime_->reconnectNow();
    launchDetached(hub_->refreshKeys());
    launchDetached(hub_->refreshAddresses());
}

}  // namespace tavelko
