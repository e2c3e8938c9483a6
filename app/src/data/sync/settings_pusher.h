#pragma once

#include "core/observable.h"
#include "data/api/api_result.h"
#include "data/api/reply_verdict.h"
#include "data/repositories/shop_discovery_settings_repository.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "data/sync/settings_push_stop.h"
#include "domain/device_identity.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace tavelko {

// Sends the shop settings the owner changed on this device (UPI ID, customer search and
// location, shop name) and records the server's answer against what is stored then: an
// edit made while a request was on its way stays pending for the next pass.
class SettingsPusher {
public:
    using ReadIdentity = std::function<QCoro::Task<std::optional<DeviceIdentity>>()>;
    // An authenticated PUT or PATCH of a JSON object.
    using SendJson = std::function<QCoro::Task<ApiResult>(QString path, nlohmann::ordered_json body)>;

    SettingsPusher(ShopPaymentSettingsRepository* payments, ShopDiscoverySettingsRepository* discovery,
                   ReadIdentity readIdentity, SendJson put, SendJson patch);

    // Sends what is pending, in a fixed order. None when everything pending was answered (or
    // nothing was pending, or this is not the owner's device); otherwise why it stopped.
    QCoro::Task<std::optional<SettingsPushStop>> pushPending();

    // Calls `onChange` whenever the stored payment or discovery settings change, until the
    // subscription goes. Errors of either source are ignored.
    Subscription watchChanges(std::function<void()> onChange);

    // The stop of an answer that was neither accepted nor refused.
    static SettingsPushStop stopFor(const ReplyVerdict& verdict);

private:
    ShopPaymentSettingsRepository* payments_;
    ShopDiscoverySettingsRepository* discovery_;
    ReadIdentity readIdentity_;
    SendJson put_;
    SendJson patch_;
};

}  // namespace tavelko
