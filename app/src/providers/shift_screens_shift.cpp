#include "providers/shift_screens.h"

namespace tavelko {

QCoro::Task<void> AppShiftScreens::openShift() { co_await ShiftScreens::openShift(); }

QCoro::Task<void> AppShiftScreens::openTallies() { co_await ShiftScreens::openTallies(); }

}  // namespace tavelko
