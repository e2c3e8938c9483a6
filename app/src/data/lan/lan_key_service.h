#pragma once

#include "data/api/api_result.h"
#include "domain/device_identity.h"
#include "domain/lan_problem.h"
#include "platform/secure_key_store.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace tavelko {

inline constexpr char kLanKeysEntry[] = "zelvora.lan_keys";

// The answer of GET "/devices/lan": exactly one of deviceKey and shopSecret.
struct LanSetup {
    QString deviceId;
    QString role;
    qint64 keyVersion = 0;
    std::optional<QString> hubDeviceId;
    std::optional<QString> deviceKey;
    std::optional<QString> shopSecret;
    bool operator==(const LanSetup&) const = default;
};
std::optional<LanSetup> parseLanSetup(const nlohmann::ordered_json& value);

// The key set as kept in the secure store.
struct LanStoredKeys {
    QString shopId;
    QString deviceId;
    QString role;
    QString counterCode;
    qint64 keyVersion = 0;
    std::optional<QString> deviceKey;
    std::optional<QString> shopSecret;

    QString toJsonText() const;
    static std::optional<LanStoredKeys> fromJsonText(const std::optional<QString>& text);
    bool operator==(const LanStoredKeys&) const = default;
};

// What a counter or helper signs hub requests with.
struct LanCredentials {
    QString deviceId;
    QString role;
    QString counterCode;
    qint64 keyVersion = 0;
    QString deviceKey;
    bool operator==(const LanCredentials&) const = default;
};

struct LanKeysOk {
    LanSetup setup;
};
struct LanKeysFailed {
    LanKeyProblem problem;
};
using LanKeysResult = std::variant<LanKeysOk, LanKeysFailed>;

class LanSecretStoreFailure : public std::exception {
public:
    const char* what() const noexcept override { return "LanSecretStoreFailure"; }
};

class LanSecretStore {
public:
    virtual ~LanSecretStore() = default;
    virtual QCoro::Task<std::optional<QString>> read() = 0;
    virtual QCoro::Task<void> write(QString text) = 0;
    virtual QCoro::Task<void> clear() = 0;
};

// Over the platform's secure key storage, entry "zelvora.lan_keys"; every platform error
// becomes LanSecretStoreFailure.
class SecureLanSecretStore : public LanSecretStore {
public:
    explicit SecureLanSecretStore(std::shared_ptr<SecureKeyStore> store) : store_(std::move(store)) {}
    QCoro::Task<std::optional<QString>> read() override;
    QCoro::Task<void> write(QString text) override;
    QCoro::Task<void> clear() override;

private:
    std::shared_ptr<SecureKeyStore> store_;
};

// This device's LAN key set: fetched from the server, kept in memory and in the secure store.
class LanKeyService {
public:
    using Fetch = std::function<QCoro::Task<ApiResult>()>;  // GET "/devices/lan", authenticated
    using IdentityReader = std::function<QCoro::Task<std::optional<DeviceIdentity>>()>;

    LanKeyService(Fetch fetch, std::shared_ptr<LanSecretStore> store, IdentityReader identity);

    QCoro::Task<void> load();
    QCoro::Task<LanKeysResult> refresh();
    // Forgets the set in memory at once, then deletes the stored entry (its failure ignored).
    QCoro::Task<void> clear();

    const std::optional<LanStoredKeys>& stored() const { return keys_; }
    // Only when the set holds a device key: the hub device signs nothing.
    std::optional<LanCredentials> credentials() const;

private:
    Fetch fetch_;
    std::shared_ptr<LanSecretStore> store_;
    IdentityReader identity_;
    std::optional<LanStoredKeys> keys_;
};

}  // namespace tavelko
