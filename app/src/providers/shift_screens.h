#pragma once

#include "providers/feature_ports.h"

namespace tavelko {

// The shift and handover screens as the app builds them. Each group lives in its own file:
// shift_screens_shift.cpp (the shift screen, the owner's tallies), shift_screens_handover.cpp
// (the helper's token dialog and sent carts, the counter's inbox).
class AppShiftScreens : public ShiftScreens {
public:
    AppShiftScreens(Container& container, std::shared_ptr<PageStack> pages)
        : ShiftScreens(std::move(pages)), c_(container) {}

    QCoro::Task<void> openShift() override;
    QCoro::Task<void> openTallies() override;
    QCoro::Task<void> openSentCarts() override;
    QCoro::Task<void> showHandoverInbox(std::function<void()> onCart) override;
    QCoro::Task<void> showTokenDialog(QString billId) override;

protected:
    // The container that holds these screens; it outlives them.
    Container& c_;
};

}  // namespace tavelko
