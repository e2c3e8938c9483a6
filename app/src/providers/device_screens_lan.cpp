#include "providers/device_screens.h"

#include "providers/page_stack.h"

namespace tavelko {

// Both screens read the hub controller, the key service and the locator themselves; the
// page answers nothing.
QCoro::Task<void> AppDeviceScreens::openLanHub() {
    if (!pages_) co_return;
    co_await pages_->show(views::lanHubScreen);
}

QCoro::Task<void> AppDeviceScreens::openLanConnect() {
    if (!pages_) co_return;
    co_await pages_->show(views::lanConnectScreen);
}

}  // namespace tavelko
