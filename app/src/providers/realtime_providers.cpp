/*
 * Answers which shop this device belongs to through a coroutine that reads the stored identity on
 * demand.
 */
#include "providers/realtime_providers.h"

namespace tavelko {

namespace {

// Taken by value, so the coroutine's frame keeps the repository alive while the read is suspended.
QCoro::Task<std::optional<QString>> shopOfStoredIdentity(std::shared_ptr<DeviceIdentityRepository> identities) {
    const std::optional<DeviceIdentity> identity = co_await identities->read();
    if (!identity) co_return std::nullopt;
    co_return std::optional<QString>(identity->shopId);
}

}  // namespace

std::function<QCoro::Task<std::optional<QString>>()> realtimeShopSource(Container& c) {
    auto identities = c.readShared(deviceIdentityRepositoryProvider);
    return [identities] { return shopOfStoredIdentity(identities); };
}

}  // namespace tavelko
