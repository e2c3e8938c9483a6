#include "ui/gate/sync_host_model.h"

#include "core/async.h"
#include "providers/lan_providers.h"
#include "providers/realtime_providers.h"
#include "providers/sync_providers.h"
#include "providers/ui_container.h"

namespace tavelko {

SyncHostModel::SyncHostModel(QObject* parent) : SyncHostModel(uiContainer(), parent) {}

SyncHostModel::SyncHostModel(Container& container, QObject* parent)
    : QObject(parent),
      worker_(container.readShared(syncWorkerProvider)),
      realtime_(container.readShared(realtimeClientProvider)),
      hub_(container.readShared(lanHubControllerProvider)) {
    launchDetached(worker_->start());
    realtime_->start();
    // Brings the hub back when this owner device had it switched on; elsewhere it does nothing.
    launchDetached(hub_->resume());
}

SyncHostModel::~SyncHostModel() {
    realtime_->stop();
    worker_->stop();
    // The switch stays, so the hub comes back with the next ready session.
    launchDetached(hub_->shutDown());
}

void SyncHostModel::returnedToForeground() {
    launchDetached(worker_->requestPull());
    realtime_->reconnectNow();
    launchDetached(hub_->refreshKeys());
    launchDetached(hub_->refreshAddresses());
}

}  // namespace tavelko
