#include "providers/shift_screens.h"

namespace tavelko {

const Provider<ShiftScreens> shiftScreensProvider{
    "shiftScreensProvider",
    [](Container& c) { return std::make_shared<AppShiftScreens>(c, c.readShared(pageStackProvider)); }};

}  // namespace tavelko
