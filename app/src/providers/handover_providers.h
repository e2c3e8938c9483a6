#pragma once

#include "data/db/tables/handover_tables.h"
#include "providers/live_entry.h"

#include <optional>
#include <vector>

namespace tavelko {

// --- carts this helper sent ----------------------------------------------------------

// The sent cart of one bill id, or nothing.
extern const LiveFamily<std::optional<db::HandoverCartRow>> sentCartProvider;
// The newest 50 sent carts, newest first.
extern const LiveProvider<std::vector<db::HandoverCartRow>> sentCartsProvider;

}  // namespace tavelko
