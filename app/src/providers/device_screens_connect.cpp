/*
 * Shows the connect devices dialog, or does nothing without a page stack.
 */
#include "providers/device_screens.h"

namespace tavelko {

QCoro::Task<void> AppDeviceScreens::showConnectDevicesDialog() {
    if (!pages_) co_return;
    co_await pages_->show(views::connectDevicesDialog);
}

}  // namespace tavelko
