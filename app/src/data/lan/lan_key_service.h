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

namespace db {
class AppDatabase;
}

// Whether a deletion of the stored key set is still owed: set when the secure store failed
// to delete it, so the stale set is never loaded again and the deletion is retried.
class LanClearMark {
public:
    virtual ~LanClearMark() = default;
    virtual QCoro::Task<bool> pending() = 0;
    virtual QCoro::Task<void> setPending(bool pending) = 0;
};

inline const QString kLanKeysClearPendingKey = QStringLiteral("lan_keys_clear_pending");

// The mark as the local_meta key "lan_keys_clear_pending" ("1", or absent).
class LocalMetaLanClearMark : public LanClearMark {
public:
    explicit LocalMetaLanClearMark(db::AppDatabase* database) : db_(database) {}
    QCoro::Task<bool> pending() override;
    QCoro::Task<void> setPending(bool pending) override;

private:
    db::AppDatabase* db_;
};

// This device's LAN key set: fetched from the server, kept in memory and in the secure store.
class LanKeyService {
public:
    using Fetch = std::function<QCoro::Task<ApiResult>()>;  // GET "/devices/lan", authenticated
    using IdentityReader = std::function<QCoro::Task<std::optional<DeviceIdentity>>()>;

    // Without a clear mark a failed deletion is only forgotten in memory. `alive` tells whether
    // the fetch, the identity reader and the clear mark still stand (false once the container
    // that made them has begun to go): a load, refresh or clear still waiting then ends at its
    // next resumption without touching them. Without it they always stand.
    LanKeyService(Fetch fetch, std::shared_ptr<LanSecretStore> store, IdentityReader identity,
                  std::shared_ptr<LanClearMark> clearMark = nullptr, std::function<bool()> alive = {});
    ~LanKeyService();

    QCoro::Task<void> load();
    QCoro::Task<LanKeysResult> refresh();
    // Forgets the set in memory at once, then deletes the stored entry (its failure ignored).
    QCoro::Task<void> clear();

    const std::optional<LanStoredKeys>& stored() const { return keys_; }
    // Only when the set holds a device key: the hub device signs nothing.
    std::optional<LanCredentials> credentials() const;

private:
    struct Turns;
    // Retries an owed deletion; true when nothing is owed any more.
    QCoro::Task<bool> settleOwedClear();
    bool gone() const { return alive_ && !alive_(); }

    Fetch fetch_;
    std::shared_ptr<LanSecretStore> store_;
    IdentityReader identity_;
    std::shared_ptr<LanClearMark> clearMark_;
    std::function<bool()> alive_;
    std::optional<LanStoredKeys> keys_;
    // The set in memory came from a refresh of this run that the store did not take: it is
    // newer than anything stored, so load keeps it.
    bool unsaved_ = false;
    // Bumped by clear, so a refresh or load still waiting cannot bring a set back.
    quint64 generation_ = 0;
    // Store operations run one at a time, in the order they were asked for.
    std::shared_ptr<Turns> turns_;
};

}  // namespace tavelko
