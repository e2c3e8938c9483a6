#pragma once

#include "data/auth/phone_sign_in_port.h"
#include "data/devices/device_admin_service.h"
#include "data/session/session_controller.h"
#include "data/session/session_outcomes.h"
#include "data/session/session_ports.h"
#include "platform/screen_lock.h"
#include "providers/auth_providers.h"
#include "providers/container.h"
#include "providers/lan_providers.h"
#include "providers/repository_providers.h"
#include "providers/core_providers.h"
#include "providers/session_repository_providers.h"
#include "providers/session_state_providers.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace tavelko {

// A value computed afresh by each screen that starts watching it.
template <class T>
struct FreshRead {
    std::function<QCoro::Task<T>()> read;
};

// The outside identity service's gateway; the entry point overrides it with
// IdentityGateway::tryStart, which gives nothing on this platform.
inline const Provider<std::shared_ptr<IdentityPhoneGateway>> identityPhoneGatewayProvider{
    "identityPhoneGatewayProvider",
    [](Container&) { return std::make_shared<std::shared_ptr<IdentityPhoneGateway>>(); }};

// The server-code port whenever there is no gateway (always, on this platform).
inline const Provider<PhoneSignInPort> phoneSignInPortProvider{
    "phoneSignInPortProvider", [](Container& c) -> std::shared_ptr<PhoneSignInPort> {
        (void)c.read(identityPhoneGatewayProvider);  // no identity-service port is built here
        auto port = std::make_shared<ServerCodePhoneSignIn>(c.readShared(authServiceProvider));
        // Dropping the entry disposes the port.
        return std::shared_ptr<PhoneSignInPort>(port.get(), [port](PhoneSignInPort* p) { p->dispose(); });
    }};

inline const Provider<SessionAdminService> sessionAdminServiceProvider{
    "sessionAdminServiceProvider",
    [](Container& c) { return std::make_shared<SessionAdminService>(c.readShared(authServiceProvider)); }};

inline const Provider<DeviceAdminService> deviceAdminServiceProvider{
    "deviceAdminServiceProvider", [](Container& c) {
        return std::make_shared<DeviceAdminService>(c.readShared(authServiceProvider), c.read(nowMillisProvider));
    }};

inline const Provider<ScreenLockPort> screenLockPortProvider{
    "screenLockPortProvider", [](Container&) -> std::shared_ptr<ScreenLockPort> {
        return std::make_shared<LocalAuthScreenLock>(std::make_shared<LinuxLocalUserAuthenticator>());
    }};

inline const StateProvider<RoleAccess> roleAccessProvider{"roleAccessProvider"};
inline const StateProvider<bool> shopRolePendingProvider{"shopRolePendingProvider", false};
inline const StateProvider<AutoSignInState> autoSignInProvider{"autoSignInProvider"};

namespace session_detail {
inline QCoro::Task<void> noHubToShutDown() { co_return; }
}  // namespace session_detail

// What the session calls in other subsystems; see SessionPorts for what each slot must be
// wired to.
inline const Provider<SessionPorts> sessionPortsProvider{
    "sessionPortsProvider", [](Container& c) {
        auto ports = std::make_shared<SessionPorts>(
            defaultSessionPorts(c.readShared(appDatabaseProvider), c.readShared(authServiceProvider)));
        // The shop records own these; the defaults above only stand in where they are absent.
        auto sales = c.readShared(saleRepositoryProvider);
        ports->raiseNextBillNumberTo = [sales](qint64 n) { return sales->raiseNextBillNumberTo(n); };
        auto payments = c.readShared(shopPaymentSettingsRepositoryProvider);
        ports->adoptPaymentSettings = [payments](DeviceIdentity identity, QString name, QString upi) {
            return payments->save(std::move(identity), std::move(name), std::move(upi), true);
        };
        auto discovery = c.readShared(shopDiscoverySettingsRepositoryProvider);
        ports->adoptDiscoverySettings = [discovery](DeviceIdentity identity, bool discoverable,
                                                    std::optional<ShopLocation> location) {
            return discovery->adoptServerValues(std::move(identity), discoverable, std::move(location));
        };
        // Forgetting the shop network (sign-out, wipe, pairing again): the LAN key set goes
        // from memory and the secure store, whether or not anything used it yet.
        Container* container = &c;
        ports->clearLanKeys = [container] { return container->read(lanKeyServiceProvider).clear(); };
        // A hub controller never built runs no hub.
        ports->shutDownHub = [container]() -> QCoro::Task<void> {
            if (!container->isBuilt(lanHubControllerProvider)) return session_detail::noHubToShutDown();
            return container->read(lanHubControllerProvider).shutDown();
        };
        return ports;
    }};

// The session state machine; its state is `states()`, SessionLoading until started.
inline const Provider<SessionController> sessionControllerProvider{
    "sessionControllerProvider", [](Container& c) {
        SessionControllerDeps deps;
        deps.db = c.readShared(appDatabaseProvider);
        deps.auth = c.readShared(authServiceProvider);
        deps.identities = c.readShared(deviceIdentityRepositoryProvider);
        deps.installIds = c.readShared(installIdRepositoryProvider);
        deps.lastRoles = c.readShared(lastRoleRepositoryProvider);
        deps.phone = c.readShared(phoneSignInPortProvider);
        deps.devices = c.readShared(deviceAdminServiceProvider);
        deps.sessions = c.readShared(sessionAdminServiceProvider);
        deps.timers = c.readShared(timerServiceProvider);
        deps.ports = c.readShared(sessionPortsProvider);
        deps.deviceIdentity = c.readShared(deviceIdentityProvider);
        deps.activeShopId = c.readShared(activeShopIdProvider);
        deps.roleAccess = c.readShared(roleAccessProvider);
        deps.shopRolePending = c.readShared(shopRolePendingProvider);
        deps.autoSignIn = c.readShared(autoSignInProvider);
        return std::make_shared<SessionController>(std::move(deps));
    }};

// Whether a device identity is stored.
inline const Provider<FreshRead<bool>> deviceHoldsShopProvider{
    "deviceHoldsShopProvider", [](Container& c) {
        auto repo = c.readShared(deviceIdentityRepositoryProvider);
        return std::make_shared<FreshRead<bool>>(FreshRead<bool>{[repo]() -> QCoro::Task<bool> {
            return [](std::shared_ptr<DeviceIdentityRepository> r) -> QCoro::Task<bool> {
                co_return (co_await r->read()).has_value();
            }(repo);
        }});
    }};

// The last role used on the welcome screen; a failed read gives nothing.
inline const Provider<FreshRead<std::optional<WelcomeRole>>> lastUsedRoleProvider{
    "lastUsedRoleProvider", [](Container& c) {
        auto repo = c.readShared(lastRoleRepositoryProvider);
        return std::make_shared<FreshRead<std::optional<WelcomeRole>>>(
            FreshRead<std::optional<WelcomeRole>>{[repo]() -> QCoro::Task<std::optional<WelcomeRole>> {
                return [](std::shared_ptr<LastRoleRepository> r) -> QCoro::Task<std::optional<WelcomeRole>> {
                    try {
                        co_return co_await r->read();
                    } catch (...) {
                    }
                    co_return std::nullopt;
                }(repo);
            }});
    }};

}  // namespace tavelko
