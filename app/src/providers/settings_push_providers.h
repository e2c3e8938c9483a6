#pragma once

#include "data/sync/settings_pusher.h"
#include "providers/auth_providers.h"
#include "providers/container.h"
#include "providers/repository_providers.h"
#include "providers/session_repository_providers.h"

#include <memory>

namespace tavelko {

// The push of the owner's unsent shop settings, over the two settings stores, the stored
// device identity and the authenticated PUT and PATCH.
inline const Provider<SettingsPusher> settingsPusherProvider{"settingsPusherProvider", [](Container& c) {
    auto identities = c.readShared(deviceIdentityRepositoryProvider);
    auto auth = c.readShared(authServiceProvider);
    SettingsPusher::ReadIdentity readIdentity = [identities] { return identities->read(); };
    SettingsPusher::SendJson put = [auth](QString path, nlohmann::ordered_json body) {
        return auth->authedPut(std::move(path), std::move(body));
    };
    SettingsPusher::SendJson patch = [auth](QString path, nlohmann::ordered_json body) {
        return auth->authedPatch(std::move(path), std::move(body));
    };
    return std::make_shared<SettingsPusher>(&c.read(shopPaymentSettingsRepositoryProvider),
                                            &c.read(shopDiscoverySettingsRepositoryProvider), std::move(readIdentity),
                                            std::move(put), std::move(patch));
}};

}  // namespace tavelko
