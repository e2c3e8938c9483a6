#include "providers/shift_screens.h"

namespace tavelko {

QCoro::Task<void> AppShiftScreens::openSentCarts() { co_await ShiftScreens::openSentCarts(); }

QCoro::Task<void> AppShiftScreens::showHandoverInbox(std::function<void()> onCart) {
    co_await ShiftScreens::showHandoverInbox(std::move(onCart));
}

QCoro::Task<void> AppShiftScreens::showTokenDialog(QString billId) {
    co_await ShiftScreens::showTokenDialog(std::move(billId));
}

}  // namespace tavelko
