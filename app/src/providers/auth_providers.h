#pragma once

#include "data/auth/auth_service.h"
#include "data/auth/install_id_source.h"
#include "data/auth/refresh_token_store.h"
#include "providers/api_providers.h"
#include "providers/container.h"
#include "providers/core_providers.h"
#include "providers/session_repository_providers.h"

#include <memory>
#include <optional>

namespace tavelko {

// The refresh token's home in the secure key storage.
inline const Provider<RefreshTokenStore> refreshTokenStoreProvider{
    "refreshTokenStoreProvider",
    [](Container& c) { return std::make_shared<SecureRefreshTokenStore>(c.readShared(secureKeyStoreProvider)); }};

// The device label sent to the server.
inline const Provider<std::optional<QString>> deviceLabelProvider{
    "deviceLabelProvider",
    [](Container&) { return std::make_shared<std::optional<QString>>(QStringLiteral("Windows PC")); }};

// Where AuthService reads the install id: the install-id repository.
inline const Provider<InstallIdSource> installIdSourceProvider{
    "installIdSourceProvider", [](Container& c) -> std::shared_ptr<InstallIdSource> {
        return c.readShared(installIdRepositoryProvider);
    }};

inline const Provider<AuthService> authServiceProvider{
    "authServiceProvider", [](Container& c) {
        const std::optional<QString> label = c.read(deviceLabelProvider);
        return std::make_shared<AuthService>(c.readShared(apiClientProvider), c.readShared(refreshTokenStoreProvider),
                                             c.read(nowMillisProvider), c.readShared(installIdSourceProvider),
                                             [label] { return label; });
    }};

}  // namespace tavelko
