#include "providers/device_screens.h"

namespace tavelko {

QCoro::Task<void> AppDeviceScreens::openCounters() { co_await DeviceScreens::openCounters(); }

}  // namespace tavelko
