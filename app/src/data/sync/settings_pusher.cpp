/*
 * Sends the owner's unsent shop settings in a fixed order: UPI ID, customer search with location,
 * then shop name. Each step reads its store, sends what is pending and marks the result with the
 * value it sent. An accepted or refused setting normally lets the next step run, while a blocked
 * device, an ended session or a transient problem stops the pass before the current step is
 * marked. A separate watch merges changes of both stores into one callback.
 */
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
        const ApiResult reply = co_await call(std::move(path), std::move(body));
        co_return classifyReply(reply);
    } catch (...) {
        co_return ReplyVerdict{unexpectedFailure()};
    }
}

bool isAccepted(const ReplyVerdict& v) { return std::holds_alternative<Accepted>(v); }
bool isRefused(const ReplyVerdict& v) { return std::holds_alternative<Refused>(v); }

// The stored coordinate texts are decimal numbers written by the location parser.
double coordinate(const QString& text) { return QLocale::c().toDouble(text); }

// A missing location is sent as an explicit null, so the request still carries the key.
Json locationBody(const std::optional<ShopLocation>& location) {
    if (!location) return Json{{"location", nullptr}};
    // The texts are read with the C locale, so a decimal point is understood whatever the device's
    // regional settings are.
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

// The callers handle accepted and refused verdicts first, so those are not expected here; the last
// line would report them as a server problem. A retry keeps the phase and wait that the verdict
// brought.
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

    // Neither this read nor the store calls below are caught here, so their exceptions reach the
    // caller; only failures of the requests become verdicts.
    const std::optional<DeviceIdentity> identity = co_await readIdentity_();
    if (!identity || identity->role != QLatin1String("OWNER")) co_return std::nullopt;

    // 1. The UPI ID.
    {
        const ShopPaymentSettings settings = co_await payments->read();
        if (settings.upiPending && !settings.upiPushRefused) {
            // This copy is used both for the request and for the mark, so the store learns which
            // value the answer is about even if the setting was edited in the meantime.
            const std::optional<QString> sent = settings.upiVpa;
            // A removed UPI ID is sent as null under the same key.
            Json body{{"upiVpa", sent ? Json(sent->toStdString()) : Json(nullptr)}};
            const ReplyVerdict verdict = co_await send(put, QStringLiteral("/shops/me/upi-vpa"), std::move(body));
            if (isAccepted(verdict)) {
                co_await payments->markPushed(sent);
            } else if (isRefused(verdict)) {
                co_await payments->markRefused(sent);
            } else {
                co_return stopFor(verdict);
            }
        }
    }

    // 2. Customer search and the location, marked together.
    {
        const ShopDiscoverySettings settings = co_await discovery->read();
        if (settings.pending && !settings.pushRefused) {
            const bool sentFlag = settings.discoverable;
            const std::optional<ShopLocation> sentLocation = settings.location;
            auto flagSending = send(put, QStringLiteral("/shops/me/discoverability"), Json{{"discoverable", sentFlag}});
            const ReplyVerdict flagVerdict = co_await std::move(flagSending);
            // Returning here leaves the flag and the location unmarked, so neither is recorded as
            // sent when the first request got no final answer.
            if (!isAccepted(flagVerdict) && !isRefused(flagVerdict)) co_return stopFor(flagVerdict);
            // A refused flag does not hold back the location. The two results are joined: a flag
            // that is accepted and a location that is refused mark the pair as refused.
            bool refused = isRefused(flagVerdict);
            // A location the server holds and this device cannot show is left alone.
            if (!settings.locationUnknown) {
                const ReplyVerdict placeVerdict =
                    co_await send(put, QStringLiteral("/shops/me/location"), locationBody(sentLocation));
                // The flag may already have been accepted at this point, yet nothing is marked,
                // because the pair has one shared mark.
                if (!isAccepted(placeVerdict) && !isRefused(placeVerdict)) co_return stopFor(placeVerdict);
                refused = refused || isRefused(placeVerdict);
            }
            if (refused) {
                co_await discovery->markRefused(sentFlag, sentLocation);
            } else {
                co_await discovery->markPushed(sentFlag, sentLocation);
            }
        }
    }

    // 3. The shop name, read again: the steps above took time.
    {
        const ShopPaymentSettings settings = co_await payments->read();
        if (settings.namePending && !settings.namePushRefused) {
            const QString sent = settings.payeeName;
            auto sending = send(patch, QStringLiteral("/shops/me"), Json{{"shopName", sent.toStdString()}});
            const ReplyVerdict verdict = co_await std::move(sending);
            if (const auto* accepted = std::get_if<Accepted>(&verdict)) {
                std::optional<QString> serverName;
                // The name in the answer is handed on beside the one sent. It stays empty when the
                // answer had no body.
                if (accepted->body) serverName = json_read::text(*accepted->body, "shopName");
                co_await payments->markNamePushed(sent, serverName);
            } else if (const auto* refusal = std::get_if<Refused>(&verdict)) {
                // A server without the rename route: offered again on a later pass.
                if (refusal->status == 404 || refusal->status == 405)
                    co_return SettingsPushStop{SettingsRetry{SyncPhase::serverProblem, std::nullopt}};
                // Refusals with another status are recorded against the name that was sent, and
                // the pass then ends normally.
                co_await payments->markNameRefused(sent);
            } else {
                co_return stopFor(verdict);
            }
        }
    }
    // An empty result means that the pass was not stopped, not that the server accepted
    // everything: refused settings end here too.
    co_return std::nullopt;
}

// Either store's change calls the same function without saying which one changed, so the receiver
// has to look for pending settings itself. Both watches share one copy of the callback.
Subscription SettingsPusher::watchChanges(std::function<void()> onChange) {
    auto notify = std::make_shared<std::function<void()>>(std::move(onChange));
    // Errors reported by a watch are dropped and do not reach the callback.
    auto ignore = [](std::exception_ptr) {};
    auto paymentWatch = std::make_shared<Subscription>(
        payments_->watch([notify](const ShopPaymentSettings&) { (*notify)(); }, ignore));
    auto discoveryWatch = std::make_shared<Subscription>(
        discovery_->watch([notify](const ShopDiscoverySettings&) { (*notify)(); }, ignore));
    // The closure shares ownership of both watches, which keeps them alive with the returned
    // subscription and lets one call end both.
    return Subscription([paymentWatch, discoveryWatch] {
        paymentWatch->reset();
        discoveryWatch->reset();
    });
}

}  // namespace tavelko
