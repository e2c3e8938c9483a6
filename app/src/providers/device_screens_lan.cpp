#include "providers/device_screens.h"

namespace tavelko {

QCoro::Task<void> AppDeviceScreens::openLanHub() { co_await DeviceScreens::openLanHub(); }
QCoro::Task<void> AppDeviceScreens::openLanConnect() { co_await DeviceScreens::openLanConnect(); }

}  // namespace tavelko
