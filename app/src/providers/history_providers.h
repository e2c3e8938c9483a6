#pragma once

#include "data/repositories/sales_history_repository.h"
#include "providers/container.h"
#include "providers/live_entry.h"

#include <optional>
#include <vector>

namespace tavelko {

// How many history entries the History tab watches: 50 at first, 50 more each time the user
// scrolls near the end of a full list. It never shrinks while the process runs.
inline const StateProvider<qint64> historyLimitProvider{"historyLimitProvider", 50};

// The newest local sales and server bills, merged, at most `historyLimitProvider` of them; a
// new limit runs the query again.
extern const LiveProvider<std::vector<SaleHistoryEntry>> salesHistoryProvider;

// One history entry by its key, for the bill page; nothing when there is no such entry.
extern const LiveFamily<std::optional<SaleHistoryEntry>> saleHistoryEntryProvider;

}  // namespace tavelko
