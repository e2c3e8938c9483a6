#include "providers/device_screens.h"

namespace tavelko {

QCoro::Task<void> AppDeviceScreens::showConnectDevicesDialog() { co_await DeviceScreens::showConnectDevicesDialog(); }

}  // namespace tavelko
