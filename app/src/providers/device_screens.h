#pragma once

#include "providers/feature_ports.h"

namespace tavelko {

// The device and connection screens as the app builds them. Each group lives in its own
// file: device_screens_counters.cpp (counters and pairing), device_screens_lan.cpp (local hub,
// shop Wi-Fi), device_screens_connect.cpp (connect devices), device_screens_sign_in.cpp
// (computer sign-in approval, signed-in devices).
class AppDeviceScreens : public DeviceScreens {
public:
    AppDeviceScreens(Container& container, std::shared_ptr<PageStack> pages)
        : DeviceScreens(std::move(pages)), c_(container) {}

    QCoro::Task<void> openCounters() override;
    QCoro::Task<void> openLanHub() override;
    QCoro::Task<void> openLanConnect() override;
    QCoro::Task<void> showConnectDevicesDialog() override;
    QCoro::Task<void> openSignInDevices() override;
    QCoro::Task<void> startPcSignInApproval() override;

protected:
    // The container that holds these screens; it outlives them.
    Container& c_;
};

}  // namespace tavelko
