#pragma once

#include "core/observable.h"
#include "data/salesperson/feed_result.h"
#include "domain/salesperson/feed_records.h"
#include "domain/salesperson/seller_rules.h"
#include "providers/container.h"
#include "providers/live_entry.h"
#include "providers/location_providers.h"  // routeLauncherProvider: the route launcher

#include <QString>

#include <memory>
#include <optional>

namespace tavelko {

// What the salesperson's setup still lacks.
struct SellerSetupStatus {
    // The coverage has no location.
    bool needsLocation = false;
    // The card has no name or no selfie; an empty text counts as there.
    bool needsProfile = false;
    // The coverage has no categories.
    bool needsCategories = false;

    static SellerSetupStatus of(const SellerCardData& card, const SellerCoverageData& coverage);
    bool operator==(const SellerSetupStatus&) const = default;
};

// The salesperson's own name as the card last gave it; none again whenever the session
// enters or leaves the salesperson state.
std::shared_ptr<Observable<std::optional<QString>>> makeSellerOwnName(Container& c);
inline const Provider<Observable<std::optional<QString>>> sellerOwnNameProvider{"sellerOwnNameProvider",
                                                                                makeSellerOwnName};

// The setup banner's status, computed from the card and then the coverage while a view
// watches it: none when either call failed. A successful card also sets the own name.
// `value()` is none until the first computation finished.
void startSellerSetup(Container& c, Live<std::optional<SellerSetupStatus>>& live);
inline const LiveProvider<std::optional<SellerSetupStatus>> sellerSetupProvider{"sellerSetupProvider",
                                                                                startSellerSetup};
// Computes the watched status again (after a setup page saved or closed).
void invalidateSellerSetup(Container& c);

// One shop's low items as the server answered, whatever the case.
struct ShopLowStockAnswer {
    FeedResult<ShopLowStock> result;
};

// One shop's low items while its page watches them, keyed by shop id; loaded again on the
// next watch. The session's end is also reported to the session.
void startShopLowStock(Container& c, const QString& shopId, Live<ShopLowStockAnswer>& live);
inline const LiveFamily<ShopLowStockAnswer> shopLowStockProvider{"shopLowStockProvider", startShopLowStock};

}  // namespace tavelko
