#include "ui/gate/sync_host_model.h"

#include "core/async.h"
#include "providers/realtime_providers.h"
#include "providers/sync_providers.h"
#include "providers/ui_container.h"

namespace tavelko {

SyncHostModel::SyncHostModel(QObject* parent)
    : QObject(parent),
      worker_(uiContainer().readShared(syncWorkerProvider)),
      realtime_(uiContainer().readShared(realtimeClientProvider)) {
    launchDetached(worker_->start());
    realtime_->start();
}

SyncHostModel::~SyncHostModel() {
    realtime_->stop();
    worker_->stop();
}

void SyncHostModel::returnedToForeground() {
    launchDetached(worker_->requestPull());
    realtime_->reconnectNow();
}

}  // namespace tavelko
