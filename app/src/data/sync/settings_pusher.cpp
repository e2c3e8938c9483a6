#include "data/sync/settings_pusher.h"

#include "domain/json_read.h"

#include <QLocale>

#include <memory>

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;

// An error of the call itself counts as a transient server problem.
QCoro::Task<ReplyVerdict> send(SettingsPusher::SendJson call, QString path, Json body) {
    try {
        auto request = call(std::move(path), std::move(body));
        const ApiResult reply = co_await std::move(request);
        co_return classifyReply(reply);
    } catch (...) {
        co_return ReplyVerdict{unexpectedFailure()};
    }
}

bool isAccepted(const ReplyVerdict& v) { return std::holds_alternative<Accepted>(v); }
bool isRefused(const ReplyVerdict& v) { return std::holds_alternative<Refused>(v); }

// The stored coordinate texts are decimal numbers written by the location parser.
double coordinate(const QString& text) { return QLocale::c().toDouble(text); }

Json locationBody(const std::optional<ShopLocation>& location) {
    if (!location) return Json{{"location", nullptr}};
    return Json{{"location", Json{{"lat", coordinate(location->latitude())}, {"lng", coordinate(location->longitude())}}}};
}

}  // namespace

SettingsPusher::SettingsPusher(ShopPaymentSettingsRepository* payments, ShopDiscoverySettingsRepository* discovery,
                               ReadIdentity readIdentity, SendJson put, SendJson patch)
    : payments_(payments),
      discovery_(discovery),
      readIdentity_(std::move(readIdentity)),
      put_(std::move(put)),
      patch_(std::move(patch)) {}

SettingsPushStop SettingsPusher::stopFor(const ReplyVerdict& verdict) {
    if (std::holds_alternative<DeviceBlocked>(verdict)) return SettingsBlocked{};
    if (std::holds_alternative<SessionEnded>(verdict)) return SettingsSessionEnded{};
    if (const auto* retry = std::get_if<RetryLater>(&verdict)) return SettingsRetry{retry->phase, retry->retryAfterSeconds};
    return SettingsRetry{SyncPhase::serverProblem, std::nullopt};
}

QCoro::Task<std::optional<SettingsPushStop>> SettingsPusher::pushPending() {
    // Copies: the repositories and calls stay usable whatever happens to this object while
    // a request is on its way.
    ShopPaymentSettingsRepository* const payments = payments_;
    ShopDiscoverySettingsRepository* const discovery = discovery_;
    const SendJson put = put_;
    const SendJson patch = patch_;

    auto identityRead = readIdentity_();
    const std::optional<DeviceIdentity> identity = co_await std::move(identityRead);
    if (!identity || identity->role != QLatin1String("OWNER")) co_return std::nullopt;

    // 1. The UPI ID.
    {
        auto reading = payments->read();
        const ShopPaymentSettings settings = co_await std::move(reading);
        if (settings.upiPending && !settings.upiPushRefused) {
            const std::optional<QString> sent = settings.upiVpa;
            Json body{{"upiVpa", sent ? Json(sent->toStdString()) : Json(nullptr)}};
            auto sending = send(put, QStringLiteral("/shops/me/upi-vpa"), std::move(body));
            const ReplyVerdict verdict = co_await std::move(sending);
            if (isAccepted(verdict)) {
                auto marking = payments->markPushed(sent);
                co_await std::move(marking);
            } else if (isRefused(verdict)) {
                auto marking = payments->markRefused(sent);
                co_await std::move(marking);
            } else {
                co_return stopFor(verdict);
            }
        }
    }

    // 2. Customer search and the location, marked together.
    {
        auto reading = discovery->read();
        const ShopDiscoverySettings settings = co_await std::move(reading);
        if (settings.pending && !settings.pushRefused) {
            const bool sentFlag = settings.discoverable;
            const std::optional<ShopLocation> sentLocation = settings.location;
            auto flagSending = send(put, QStringLiteral("/shops/me/discoverability"), Json{{"discoverable", sentFlag}});
            const ReplyVerdict flagVerdict = co_await std::move(flagSending);
            if (!isAccepted(flagVerdict) && !isRefused(flagVerdict)) co_return stopFor(flagVerdict);
            bool refused = isRefused(flagVerdict);
            // A location the server holds and this device cannot show is left alone.
            if (!settings.locationUnknown) {
                auto placeSending = send(put, QStringLiteral("/shops/me/location"), locationBody(sentLocation));
                const ReplyVerdict placeVerdict = co_await std::move(placeSending);
                if (!isAccepted(placeVerdict) && !isRefused(placeVerdict)) co_return stopFor(placeVerdict);
                refused = refused || isRefused(placeVerdict);
            }
            if (refused) {
                auto marking = discovery->markRefused(sentFlag, sentLocation);
                co_await std::move(marking);
            } else {
                auto marking = discovery->markPushed(sentFlag, sentLocation);
                co_await std::move(marking);
            }
        }
    }

    // 3. The shop name, read again: the steps above took time.
    {
        auto reading = payments->read();
        const ShopPaymentSettings settings = co_await std::move(reading);
        if (settings.namePending && !settings.namePushRefused) {
            const QString sent = settings.payeeName;
            auto sending = send(patch, QStringLiteral("/shops/me"), Json{{"shopName", sent.toStdString()}});
            const ReplyVerdict verdict = co_await std::move(sending);
            if (const auto* accepted = std::get_if<Accepted>(&verdict)) {
                std::optional<QString> serverName;
                if (accepted->body) serverName = json_read::text(*accepted->body, "shopName");
                auto marking = payments->markNamePushed(sent, serverName);
                co_await std::move(marking);
            } else if (const auto* refusal = std::get_if<Refused>(&verdict)) {
                // A server without the rename route: offered again on a later pass.
                if (refusal->status == 404 || refusal->status == 405)
                    co_return SettingsPushStop{SettingsRetry{SyncPhase::serverProblem, std::nullopt}};
                auto marking = payments->markNameRefused(sent);
                co_await std::move(marking);
            } else {
                co_return stopFor(verdict);
            }
        }
    }
    co_return std::nullopt;
}

Subscription SettingsPusher::watchChanges(std::function<void()> onChange) {
    auto notify = std::make_shared<std::function<void()>>(std::move(onChange));
    auto ignore = [](std::exception_ptr) {};
    auto paymentWatch = std::make_shared<Subscription>(
        payments_->watch([notify](const ShopPaymentSettings&) { (*notify)(); }, ignore));
    auto discoveryWatch = std::make_shared<Subscription>(
        discovery_->watch([notify](const ShopDiscoverySettings&) { (*notify)(); }, ignore));
    return Subscription([paymentWatch, discoveryWatch] {
        paymentWatch->reset();
        discoveryWatch->reset();
    });
}

}  // namespace tavelko
