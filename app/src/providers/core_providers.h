#pragma once

#include "core/clock.h"
#include "platform/app_support_folder.h"
#include "platform/encrypted_file_key_store.h"
#include "platform/secure_key_store.h"
#include "providers/container.h"

#include <memory>

namespace tavelko {

// The wall clock in milliseconds since the Unix epoch.
inline const Provider<NowMillis> nowMillisProvider{
    "nowMillisProvider", [](Container&) { return std::make_shared<NowMillis>(systemNowMillis()); }};

// The per-user application-support folder.
inline const Provider<AppSupportFolder> appSupportFolderProvider{
    "appSupportFolderProvider", [](Container&) { return std::make_shared<XdgAppSupportFolder>(); }};

// The platform's secure key storage, one protected file in the application-support folder.
inline const Provider<SecureKeyStore> secureKeyStoreProvider{
    "secureKeyStoreProvider",
    [](Container& c) { return makePlatformSecureKeyStore(c.readShared(appSupportFolderProvider)); }};

}  // namespace tavelko
