#pragma once

#include "domain/device_identity.h"
#include "providers/container.h"

#include <QString>

#include <optional>

namespace tavelko {

// The signed-in shop device's identity; the session controller is its only writer.
inline const StateProvider<std::optional<DeviceIdentity>> deviceIdentityProvider{"deviceIdentityProvider"};
// The id of the shop this device works for, written together with the identity.
inline const StateProvider<std::optional<QString>> activeShopIdProvider{"activeShopIdProvider"};

}  // namespace tavelko
