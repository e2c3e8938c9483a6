#pragma once

#include "data/lan/lan_attention_repository.h"
#include "data/lan/lan_cart_receipt.h"
#include "data/lan/lan_coordinator.h"
#include "data/lan/lan_expiry.h"
#include "data/lan/lan_hub_access.h"
#include "data/lan/lan_hub_client.h"
#include "data/lan/lan_hub_controller.h"
#include "data/lan/lan_key_service.h"
#include "data/lan/lan_locator.h"
#include "data/lan/lan_settings_repository.h"
#include "data/lan/stock_overlay_settler.h"
#include "data/repositories/lan_action_repository.h"
#include "data/repositories/stock_overlay_repository.h"
#include "platform/avahi_lan_mdns.h"
#include "platform/lan_mdns.h"
#include "providers/auth_providers.h"
#include "providers/container.h"
#include "providers/core_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_repository_providers.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace tavelko {

// The stored device identity, read afresh at each call; nothing without one. The one
// identity read that the background work and the shop network are handed.
std::function<QCoro::Task<std::optional<DeviceIdentity>>()> identityReader(Container& c);

// True while the container stands: what the shop network's waiting tasks re-check before they
// touch an entry again.
inline std::function<bool()> whileContainerStands(Container& c) {
    std::weak_ptr<const void> lifetime = c.lifetime();
    return [lifetime] { return !lifetime.expired(); };
}

// The shop network's settings in local_meta: the hub switch, port and address, the notice
// cursors.
inline const Provider<LanSettingsRepository> lanSettingsRepositoryProvider{
    "lanSettingsRepositoryProvider",
    [](Container& c) { return std::make_shared<LanSettingsRepository>(&c.read(appDatabaseProvider)); }};

// The LAN key set's entry "zelvora.lan_keys" in the platform's secure key storage.
inline const Provider<LanSecretStore> lanSecretStoreProvider{
    "lanSecretStoreProvider", [](Container& c) -> std::shared_ptr<LanSecretStore> {
        return std::make_shared<SecureLanSecretStore>(c.readShared(secureKeyStoreProvider));
    }};

// This device's LAN key set, fetched through the signed-in session (looked up at each call)
// and kept in the secure store; a deletion the store failed is owed in local_meta.
inline const Provider<LanKeyService> lanKeyServiceProvider{
    "lanKeyServiceProvider", [](Container& c) {
        Container* container = &c;
        LanKeyService::Fetch fetch = [container] {
            return container->read(authServiceProvider).authedGet(QStringLiteral("/devices/lan"));
        };
        auto mark = std::make_shared<LocalMetaLanClearMark>(&c.read(appDatabaseProvider));
        return std::make_shared<LanKeyService>(std::move(fetch), c.readShared(lanSecretStoreProvider),
                                               identityReader(c), std::move(mark), whileContainerStands(c));
    }};

// The hub's mDNS announcement and the counters' search for it.
inline const Provider<LanAdvertiser> lanAdvertiserProvider{
    "lanAdvertiserProvider",
    [](Container&) -> std::shared_ptr<LanAdvertiser> { return std::make_shared<MdnsLanAdvertiser>(); }};

inline const Provider<LanDiscovery> lanDiscoveryProvider{
    "lanDiscoveryProvider",
    [](Container&) -> std::shared_ptr<LanDiscovery> { return std::make_shared<MdnsLanDiscovery>(); }};

// The counter side's LAN bookkeeping over the one database.
inline const Provider<LanActionRepository> lanActionRepositoryProvider{
    "lanActionRepositoryProvider",
    [](Container& c) { return std::make_shared<LanActionRepository>(&c.read(appDatabaseProvider)); }};

inline const Provider<LanAttentionRepository> lanAttentionRepositoryProvider{
    "lanAttentionRepositoryProvider", [](Container& c) {
        return std::make_shared<LanAttentionRepository>(&c.read(appDatabaseProvider), c.read(nowMillisProvider));
    }};

inline const Provider<LanCartReceipt> lanCartReceiptProvider{
    "lanCartReceiptProvider",
    [](Container& c) { return std::make_shared<LanCartReceipt>(&c.read(appDatabaseProvider)); }};

inline const Provider<StockOverlayRepository> stockOverlayRepositoryProvider{
    "stockOverlayRepositoryProvider", [](Container& c) {
        return std::make_shared<StockOverlayRepository>(&c.read(appDatabaseProvider), c.read(nowMillisProvider));
    }};

// The sync worker's LAN expiry: 24 hours for unfinished work, 48 hours for settled overlay rows.
inline const Provider<LanExpiry> lanExpiryProvider{"lanExpiryProvider", [](Container& c) {
    return std::make_shared<LanExpiry>(&c.read(appDatabaseProvider), &c.read(stockOverlayRepositoryProvider),
                                       &c.read(lanAttentionRepositoryProvider), c.read(nowMillisProvider),
                                       LanExpiry::kAgeLimitMs, LanExpiry::kPurgeAgeMs);
}};

// Settles the stock overlay through the authenticated POST.
inline const Provider<StockOverlaySettler> stockOverlaySettlerProvider{
    "stockOverlaySettlerProvider", [](Container& c) {
        auto auth = c.readShared(authServiceProvider);
        PostJson post = [auth](QString path, nlohmann::ordered_json body) {
            return auth->authedPost(std::move(path), std::move(body));
        };
        return std::make_shared<StockOverlaySettler>(&c.read(stockOverlayRepositoryProvider), std::move(post));
    }};

// The counter side's link to the hub as the status bar shows it; only the coordinator writes it.
inline const StateProvider<LanLink> lanLinkProvider{"lanLinkProvider", LanLink::idle};

// Makes a hub client for an address, signed with this device's credentials as the key
// service holds them at each request, on the process's clock and timers.
inline const Provider<LanClientFactory> lanClientFactoryProvider{
    "lanClientFactoryProvider", [](Container& c) {
        return std::make_shared<LanClientFactory>(lanClientFactory(c.readShared(lanKeyServiceProvider),
                                                                   c.read(nowMillisProvider), systemRandomBytes(),
                                                                   c.readShared(timerServiceProvider)));
    }};

// Finds the shop's hub: the saved address, then a 6-second mDNS search.
inline const Provider<LanLocator> lanLocatorProvider{"lanLocatorProvider", [](Container& c) {
    return std::make_shared<LanLocator>(c.readShared(lanKeyServiceProvider), c.readShared(lanSettingsRepositoryProvider),
                                        c.readShared(lanDiscoveryProvider), identityReader(c),
                                        c.read(lanClientFactoryProvider), c.readShared(timerServiceProvider),
                                        LanLocator::kSearchMs);
}};

// The shop hub on the owner's device, with its observable status. The identity, the hub
// claim (PUT "/devices/hub") and the hub release (DELETE "/devices/hub") are looked up in
// the container when they are called. Dropping the entry disposes it.
extern const Provider<LanHubController> lanHubControllerProvider;

// The hub device's own face while this device runs the hub, else null; read at the start
// of every coordinator step.
using LanLocalHubReader = std::function<std::unique_ptr<hub::Hub>()>;
extern const Provider<LanLocalHubReader> lanLocalHubProvider;

// The counter side's one way into the hub, stepped by the sync worker. The locator, the
// client factory and the hub device's store are looked up when a step first needs them.
extern const Provider<LanCoordinator> lanCoordinatorProvider;

}  // namespace tavelko
