/*
 * Routes the settings of a pulled page to the payment and discovery stores according to the
 * device's role. The payment store is awaited first, so an exception from it leaves the discovery
 * store uncalled.
 */
#include "data/sync/pull_settings_applier.h"

namespace tavelko {

QCoro::Task<void> PullSettingsApplier::apply(DeviceIdentity identity, std::optional<PullSettings> settings) {
    if (!settings) co_return;
    ShopPaymentSettingsRepository* const payments = payments_;
    ShopDiscoverySettingsRepository* const discovery = discovery_;
    const bool owner = identity.role == QLatin1String("OWNER");
    const bool cashier = identity.role == QLatin1String("CASHIER");
    // The name travels only with the UPI ID: a block without "upiVpa" changes neither.
    if (settings->hasUpiVpa && (owner || cashier)) {
        co_await payments->adoptFromServer(identity, settings->shopName, settings->upiVpa);
    }
    // Both optionals are tested for presence, not for their value, because both are dereferenced
    // below; a present false still goes through.
    if (owner && settings->discoverable && settings->locationSet) {
        co_await discovery->adoptFromPull(identity, *settings->discoverable, settings->hasLocation, settings->location,
                                          *settings->locationSet);
    }
}

}  // namespace tavelko
