#include "providers/device_screens.h"

namespace tavelko {

QCoro::Task<void> AppDeviceScreens::openSignInDevices() { co_await pages_->show(views::signedInDevicesPage); }
QCoro::Task<void> AppDeviceScreens::startPcSignInApproval() { co_await DeviceScreens::startPcSignInApproval(); }

}  // namespace tavelko
