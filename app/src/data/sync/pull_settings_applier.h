#pragma once

#include "data/repositories/shop_discovery_settings_repository.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "domain/device_identity.h"
#include "domain/product_pull.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace tavelko {

// Adopts the shop settings that come with a pull page, as far as this device's role holds
// them: the UPI ID and shop name on the owner's and cashiers' devices, customer search and
// the location on the owner's only. The stores keep a local change that is unsent or was
// refused.
class PullSettingsApplier {
public:
    PullSettingsApplier(ShopPaymentSettingsRepository* payments, ShopDiscoverySettingsRepository* discovery)
        : payments_(payments), discovery_(discovery) {}

    QCoro::Task<void> apply(DeviceIdentity identity, std::optional<PullSettings> settings);

private:
    ShopPaymentSettingsRepository* payments_;
    ShopDiscoverySettingsRepository* discovery_;
};

}  // namespace tavelko
