#include "data/lan/lan_authenticator.h"

#include "domain/hex_digest.h"

#include <stdexcept>
#include <utility>

namespace tavelko {

LanKeyring::LanKeyring(qint64 keyVersion, QString shopSecret) { replace(keyVersion, std::move(shopSecret)); }

void LanKeyring::check(qint64 keyVersion, const QString& shopSecret) {
    if (shopSecret.size() < kMinSecretLength)
        throw std::invalid_argument("shopSecret: must be at least 32 characters (value <hidden>)");
    if (keyVersion < 1) throw std::invalid_argument("keyVersion: must be 1 or more");
}

void LanKeyring::replace(qint64 keyVersion, QString shopSecret) {
    check(keyVersion, shopSecret);
    keyVersion_ = keyVersion;
    shopSecret_ = std::move(shopSecret);
    ++generation_;
}

LanAuthenticator::LanAuthenticator(std::shared_ptr<const LanKeyring> keyring, NowMillis clock, int nonceLimit)
    : keyring_(std::move(keyring)), clock_(std::move(clock)), nonceLimit_(nonceLimit) {}

QString LanAuthenticator::deviceKey(const LanAuthHeaders& headers, const QString& name, bool& remembered) {
    if (keysOf_ != keyring_->generation()) {
        keys_.clear();
        keysOf_ = keyring_->generation();
    }
    const auto known = keys_.constFind(name);
    remembered = known != keys_.constEnd();
    if (remembered) return *known;
    return deriveLanDeviceKey(headers.deviceId, headers.keyVersion, headers.role, keyring_->shopSecret());
}

LanAuthResult LanAuthenticator::verify(const QByteArray& body, const LanHeaderLookup& lookup, const QString& method,
                                       const QString& target) {
    const auto headers = LanAuthHeaders::parse(lookup);
    if (!headers) return LanAuthFailed{QStringLiteral("unauthorized"), std::nullopt};

    const qint64 hubVersion = keyring_->keyVersion();
    if (headers->keyVersion != hubVersion) return LanAuthFailed{QStringLiteral("key_version"), hubVersion};

    const qint64 now = clock_();
    // Written so that no difference is formed: the header time may be any non-negative number.
    if (headers->timeMs > now + kMaxSkewMs || headers->timeMs < now - kMaxSkewMs)
        return LanAuthFailed{QStringLiteral("stale_time"), std::nullopt};

    // The key version was checked equal to the keyring's, so the name need not carry it.
    const QString keyName = headers->deviceId + QLatin1Char(':') + headers->role;
    bool remembered = false;
    QString key = deviceKey(*headers, keyName, remembered);
    const QString expected = signLanRequest(body, headers->counterCode, headers->deviceId, key, headers->keyVersion,
                                            method, headers->nonce, headers->role, target, headers->timeMs);
    if (!constantTimeEquals(expected, headers->signature)) return LanAuthFailed{QStringLiteral("unauthorized"), std::nullopt};
    // Only a key that signed a valid request is kept, so made-up device ids cannot crowd out real ones.
    if (!remembered) {
        if (keys_.size() >= kMaxCachedKeys) keys_.clear();
        keys_.insert(keyName, key);
    }

    // A device key does not cover the counter code: a device speaks only for the first one it
    // used, and only for one that no other device used first.
    const auto pinned = counterOf_.constFind(headers->deviceId);
    if (pinned != counterOf_.constEnd() && *pinned != headers->counterCode)
        return LanAuthFailed{QStringLiteral("unauthorized"), std::nullopt};
    const auto holder = deviceOf_.constFind(headers->counterCode);
    if (holder != deviceOf_.constEnd() && *holder != headers->deviceId)
        return LanAuthFailed{QStringLiteral("unauthorized"), std::nullopt};

    // The oldest first: each one's time is kept beside it, so the sweep needs no lookup to stop.
    while (!order_.empty() && order_.front().until <= now) {
        keptUntil_.remove(order_.front().key);
        order_.pop_front();
    }
    const QString memoryKey = headers->deviceId + QLatin1Char(':') + headers->nonce;
    if (keptUntil_.contains(memoryKey)) return LanAuthFailed{QStringLiteral("replayed"), std::nullopt};
    keptUntil_.insert(memoryKey, now + kNonceKeptMs);
    order_.push_back(Kept{memoryKey, now + kNonceKeptMs});
    while (static_cast<int>(order_.size()) > nonceLimit_) {
        keptUntil_.remove(order_.front().key);
        order_.pop_front();
    }

    const bool newPin = pinned == counterOf_.constEnd();
    if (newPin) {
        counterOf_.insert(headers->deviceId, headers->counterCode);
        deviceOf_.insert(headers->counterCode, headers->deviceId);
    }
    return LanAuthOk{
        LanVerified{headers->deviceId, headers->role, headers->counterCode, headers->nonce, std::move(key)}, newPin};
}

void LanAuthenticator::setCounterPins(const std::vector<LanCounterPin>& pins) {
    counterOf_.clear();
    deviceOf_.clear();
    for (const LanCounterPin& pin : pins) {
        counterOf_.insert(pin.deviceId, pin.counterCode);
        deviceOf_.insert(pin.counterCode, pin.deviceId);
    }
}

void LanAuthenticator::forgetPin(const LanCounterPin& pin) {
    const auto pinned = counterOf_.find(pin.deviceId);
    if (pinned == counterOf_.end() || *pinned != pin.counterCode) return;
    counterOf_.erase(pinned);
    deviceOf_.remove(pin.counterCode);
}

}  // namespace tavelko
