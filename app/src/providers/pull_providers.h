#pragma once

#include "data/repositories/product_pull_repository.h"
#include "data/sync/product_puller.h"
#include "data/sync/pull_settings_applier.h"
#include "providers/auth_providers.h"
#include "providers/container.h"
#include "providers/core_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_repository_providers.h"

#include <memory>
#include <optional>

namespace tavelko {

// The merge of pulled pages and the pull cursor.
inline const Provider<ProductPullRepository> productPullRepositoryProvider{
    "productPullRepositoryProvider", [](Container& c) {
        return std::make_shared<ProductPullRepository>(&c.read(appDatabaseProvider), c.read(nowMillisProvider));
    }};

// The running count of products received during a first full pull; absent otherwise.
inline const StateProvider<std::optional<qint64>> pullProgressProvider{"pullProgressProvider", std::nullopt};

// The one product puller: pages of 500, at most 400 a run, with the shop settings of each
// page adopted into the payment and discovery stores.
inline const Provider<ProductPuller> productPullerProvider{"productPullerProvider", [](Container& c) {
    ProductPuller::Deps deps;
    deps.pulls = &c.read(productPullRepositoryProvider);
    deps.outbox = &c.read(syncOutboxRepositoryProvider);
    auto identities = c.readShared(deviceIdentityRepositoryProvider);
    deps.readIdentity = [identities] { return identities->read(); };
    auto auth = c.readShared(authServiceProvider);
    deps.get = [auth](QString path, ApiQuery query) { return auth->authedGet(std::move(path), std::move(query)); };
    deps.settings = std::make_shared<PullSettingsApplier>(&c.read(shopPaymentSettingsRepositoryProvider),
                                                          &c.read(shopDiscoverySettingsRepositoryProvider));
    auto progress = c.readShared(pullProgressProvider);
    deps.progress = [progress](std::optional<qint64> count) { progress->set(count); };
    deps.timers = &c.read(timerServiceProvider);
    deps.pageSize = ProductPuller::kPageSize;
    deps.maxPages = ProductPuller::kMaxPages;
    return std::make_shared<ProductPuller>(std::move(deps));
}};

}  // namespace tavelko
