#pragma once

#include "core/clock.h"
#include "data/lan/lan_wire.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <deque>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace tavelko {

// The hub's shop secret and key version. Shared by the hub controller, the server and its
// authenticator, so a replaced key counts from the next request on.
class LanKeyring {
public:
    static constexpr int kMinSecretLength = 32;

    // Throws std::invalid_argument as replace() does.
    LanKeyring(qint64 keyVersion, QString shopSecret);

    // Checks both, then sets both. The secret never appears in the error.
    void replace(qint64 keyVersion, QString shopSecret);

    qint64 keyVersion() const { return keyVersion_; }
    const QString& shopSecret() const { return shopSecret_; }
    // Grows with every replace, so keys derived from an earlier set can be told stale.
    quint64 generation() const { return generation_; }

private:
    static void check(qint64 keyVersion, const QString& shopSecret);

    qint64 keyVersion_ = 0;
    quint64 generation_ = 0;
    QString shopSecret_;
};

// A caller whose request carried a valid signature, and the key it signed with.
struct LanVerified {
    QString deviceId;
    QString role;
    QString counterCode;
    QString nonce;
    QString deviceKey;
    bool operator==(const LanVerified&) const = default;
};

struct LanAuthOk {
    LanVerified verified;
    // The device spoke for its counter code for the first time: the pin is still to be kept.
    bool newPin = false;
};

struct LanAuthFailed {
    QString error;                       // "unauthorized", "key_version", "stale_time", "replayed"
    std::optional<qint64> keyVersion;    // the hub's, for "key_version"
    bool operator==(const LanAuthFailed&) const = default;
};

using LanAuthResult = std::variant<LanAuthOk, LanAuthFailed>;

// Checks the signing headers of hub requests: key version, clock difference, signature,
// the counter code a device first spoke for (and that no other device spoke for it first),
// and the nonces seen recently.
class LanAuthenticator {
public:
    static constexpr qint64 kMaxSkewMs = 120000;
    static constexpr qint64 kNonceKeptMs = 2 * kMaxSkewMs;
    static constexpr int kDefaultNonceLimit = 20000;
    // Far above any shop's devices: once full the cache starts again empty, so a cap under
    // the devices in use would derive nearly every key afresh.
    static constexpr int kMaxCachedKeys = 4096;

    LanAuthenticator(std::shared_ptr<const LanKeyring> keyring, NowMillis clock, int nonceLimit = kDefaultNonceLimit);

    LanAuthResult verify(const QByteArray& body, const LanHeaderLookup& lookup, const QString& method,
                         const QString& target);

    // The pins kept from before (the hub store's), in place of those held now.
    void setCounterPins(const std::vector<LanCounterPin>& pins);
    // Lets go of a pin that verify made but that could not be kept.
    void forgetPin(const LanCounterPin& pin);

    int rememberedNonces() const { return static_cast<int>(order_.size()); }
    int cachedKeys() const { return static_cast<int>(keys_.size()); }

private:
    // The device key for the caller under the current key set, derived or remembered
    // (`remembered` says which).
    QString deviceKey(const LanAuthHeaders& headers, const QString& name, bool& remembered);

    std::shared_ptr<const LanKeyring> keyring_;
    NowMillis clock_;
    int nonceLimit_;
    // device id ":" nonce, oldest first, with the time until which each is kept.
    struct Kept {
        QString key;
        qint64 until = 0;
    };
    std::deque<Kept> order_;
    QHash<QString, qint64> keptUntil_;
    // The counter code each device id first spoke for, and the device id each code is held by.
    QHash<QString, QString> counterOf_;
    QHash<QString, QString> deviceOf_;
    // Keys that signed a valid request, by device id ":" role, for keyring generation keysOf_.
    QHash<QString, QString> keys_;
    quint64 keysOf_ = 0;
};

}  // namespace tavelko
