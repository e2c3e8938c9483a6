/*
 * Opens the counters screen and waits for it, or returns without a page stack.
 */
#include "providers/device_screens.h"

namespace tavelko {

QCoro::Task<void> AppDeviceScreens::openCounters() {
    const std::shared_ptr<PageStack> pages = pages_;
    if (!pages) co_return;
    co_await pages->show(views::countersScreen);
}

}  // namespace tavelko
