#pragma once

#include "data/sync/sync_worker_ports.h"
#include "providers/container.h"

#include <memory>

namespace tavelko {

// What the sync worker calls besides the outbox. Every slot starts empty (its step does
// nothing); the entries of the shop network, the settings push and the pulls fill their
// slots here when they are wired in.
inline const Provider<SyncWorkerPorts> syncWorkerPortsProvider{
    "syncWorkerPortsProvider", [](Container&) { return std::make_shared<SyncWorkerPorts>(); }};

}  // namespace tavelko
