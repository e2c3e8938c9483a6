#pragma once

#include "data/db/tables/shift_tables.h"
#include "providers/live_entry.h"

#include <optional>
#include <vector>

namespace tavelko {

// The counter's shifts as the shift screen follows them; each is built on first use and
// then lives as long as the container.
// The open shift, or none.
extern const LiveProvider<std::optional<db::CounterShiftRow>> openShiftProvider;
// The shift closed last, or none.
extern const LiveProvider<std::optional<db::CounterShiftRow>> lastClosedShiftProvider;
// The owner's copy of every counter's shifts: at most 200, the latest opened first.
extern const LiveProvider<std::vector<db::ServerShiftRow>> serverShiftsProvider;

}  // namespace tavelko
