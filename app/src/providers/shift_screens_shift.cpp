#include "providers/shift_screens.h"

#include "providers/page_stack.h"

namespace tavelko {

// Both screens follow the shift entries themselves; neither answers anything.
QCoro::Task<void> AppShiftScreens::openShift() {
    if (!pages_) co_return;
    co_await pages_->show(views::shiftScreen);
}

QCoro::Task<void> AppShiftScreens::openTallies() {
    if (!pages_) co_return;
    co_await pages_->show(views::shiftTalliesScreen);
}

}  // namespace tavelko
