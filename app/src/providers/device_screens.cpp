/*
 * Builds the app's device screens on first read, over the shared page stack.
 */
#include "providers/device_screens.h"

namespace tavelko {

const Provider<DeviceScreens> deviceScreensProvider{
    "deviceScreensProvider",
    [](Container& c) { return std::make_shared<AppDeviceScreens>(c, c.readShared(pageStackProvider)); }};

}  // namespace tavelko
