#pragma once

#include "providers/container.h"

namespace tavelko {

// The one container of the process; never disposed.
Container& appContainer();

}  // namespace tavelko
