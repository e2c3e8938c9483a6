/*
 * Registers four repositories, each built over the app database entry of the container that asks
 * for it.
 */
#pragma once

#include "data/repositories/device_identity_repository.h"
#include "data/repositories/install_id_repository.h"
#include "data/repositories/language_repository.h"
#include "providers/container.h"
#include "providers/core_providers.h"

#include <memory>

namespace tavelko {

// c.read() passes the database without a share in its ownership, unlike readShared().
inline const Provider<DeviceIdentityRepository> deviceIdentityRepositoryProvider{
    "deviceIdentityRepositoryProvider",
    [](Container& c) { return std::make_shared<DeviceIdentityRepository>(c.read(appDatabaseProvider)); }};

inline const Provider<InstallIdRepository> installIdRepositoryProvider{
    "installIdRepositoryProvider",
    [](Container& c) { return std::make_shared<InstallIdRepository>(c.read(appDatabaseProvider)); }};

inline const Provider<LanguageRepository> languageRepositoryProvider{
    "languageRepositoryProvider",
    [](Container& c) { return std::make_shared<LanguageRepository>(c.read(appDatabaseProvider)); }};

// lastUsedRoleProvider turns an exception from this repository's read into no role; code that uses
// this entry directly has to handle one itself.
inline const Provider<LastRoleRepository> lastRoleRepositoryProvider{
    "lastRoleRepositoryProvider",
    [](Container& c) { return std::make_shared<LastRoleRepository>(c.read(appDatabaseProvider)); }};

}  // namespace tavelko
