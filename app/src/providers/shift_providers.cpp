#include "providers/shift_providers.h"

#include "providers/mirror_providers.h"
#include "providers/repository_providers.h"

namespace tavelko {

namespace {
using Shift = std::optional<db::CounterShiftRow>;
using ServerRows = std::vector<db::ServerShiftRow>;
void ignoreError(std::exception_ptr) {}
}  // namespace

const LiveProvider<Shift> openShiftProvider{
    "openShiftProvider",
    [](Container& c, Live<Shift>& live) {
        auto* out = &live;
        live.keep(c.read(shiftRepositoryProvider).watchOpen([out](const Shift& row) { out->emit(row); }, ignoreError));
    },
    LiveLifetime::kept};

const LiveProvider<Shift> lastClosedShiftProvider{
    "lastClosedShiftProvider",
    [](Container& c, Live<Shift>& live) {
        auto* out = &live;
        live.keep(
            c.read(shiftRepositoryProvider).watchLastClosed([out](const Shift& row) { out->emit(row); }, ignoreError));
    },
    LiveLifetime::kept};

const LiveProvider<ServerRows> serverShiftsProvider{
    "serverShiftsProvider",
    [](Container& c, Live<ServerRows>& live) {
        auto* out = &live;
        live.keep(c.read(serverShiftsRepositoryProvider)
                      .watchRecent([out](const ServerRows& rows) { out->emit(rows); }, ignoreError));
    },
    LiveLifetime::kept};

}  // namespace tavelko
