#include "main/session_start.h"

namespace tavelko {

QCoro::Task<void> startSession(Container&) { co_return; }

}  // namespace tavelko
