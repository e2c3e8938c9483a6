#include "ui/gate/sync_host_model.h"

#include "core/async.h"
#include "providers/sync_providers.h"
#include "providers/ui_container.h"

namespace tavelko {

SyncHostModel::SyncHostModel(QObject* parent)
    : QObject(parent), worker_(uiContainer().readShared(syncWorkerProvider)) {
    launchDetached(worker_->start());
}

SyncHostModel::~SyncHostModel() { worker_->stop(); }

void SyncHostModel::returnedToForeground() { launchDetached(worker_->requestPull()); }

}  // namespace tavelko
