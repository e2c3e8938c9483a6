#include "main/session_start.h"

#include "providers/session_providers.h"

namespace tavelko {

QCoro::Task<void> startSession(Container& container) {
    // Reads the stored device identity and session; the state leaves SessionLoading before
    // the first frame. The controller lives in the container until the process ends.
    auto session = container.readShared(sessionControllerProvider);
    co_await session->start();
}

}  // namespace tavelko
