#pragma once

#include "data/lan/lan_action_repository.h"
#include "data/lan/lan_attention_repository.h"
#include "data/lan/lan_coordinator.h"
#include "data/lan/lan_expiry.h"
#include "data/lan/stock_overlay_repository.h"
#include "data/lan/stock_overlay_settler.h"
#include "providers/auth_providers.h"
#include "providers/container.h"
#include "providers/core_providers.h"

#include <memory>

namespace tavelko {

// The counter side's LAN bookkeeping over the one database.
inline const Provider<LanActionRepository> lanActionRepositoryProvider{
    "lanActionRepositoryProvider",
    [](Container& c) { return std::make_shared<LanActionRepository>(&c.read(appDatabaseProvider)); }};

inline const Provider<LanAttentionRepository> lanAttentionRepositoryProvider{
    "lanAttentionRepositoryProvider", [](Container& c) {
        return std::make_shared<LanAttentionRepository>(&c.read(appDatabaseProvider), c.read(nowMillisProvider));
    }};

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

}  // namespace tavelko
