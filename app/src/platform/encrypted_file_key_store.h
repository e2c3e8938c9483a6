#pragma once

#include "core/timer_service.h"
#include "platform/app_support_folder.h"
#include "platform/file_key_vault.h"
#include "platform/secure_key_store.h"

#include <memory>

namespace tavelko {

// The secure key storage as one file in the application-support folder: a JSON object of
// texts, sealed with AES-256-GCM under a random key that the vault keeps. Operations run
// one after another (a chain on the UI thread); the file work runs off the UI thread and
// replaces the file atomically, so writers of different keys never lose each other's entry.
// A file that cannot be authenticated reads as a failure; the next write replaces it.
// An operation that has not ended `vaultTimeoutMs` after it was asked for (its wait for
// earlier operations included) raises SecureStoreTimeout and stops its vault calls, so a
// keyring dialog nobody answers never holds a caller for ever.
class EncryptedFileKeyStore final : public SecureKeyStore {
public:
    static constexpr const char* kFileName = "secure_storage.bin";
    static constexpr qint64 kVaultTimeoutMs = 30000;

    // Without `timers`, the deadlines run on Qt's event loop.
    EncryptedFileKeyStore(std::shared_ptr<AppSupportFolder> folder, std::shared_ptr<FileKeyVault> vault,
                          std::shared_ptr<TimerService> timers = nullptr, qint64 vaultTimeoutMs = kVaultTimeoutMs);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

    // Seals and opens the file's content; exposed for tests of the format.
    static QByteArray seal(const QByteArray& key, const QByteArray& plain);
    static std::optional<QByteArray> open(const QByteArray& key, const QByteArray& sealed);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

// The platform's secure key storage over `folder` (Linux: key in the Secret Service;
// Windows: key sealed for the user beside the file).
std::shared_ptr<SecureKeyStore> makePlatformSecureKeyStore(std::shared_ptr<AppSupportFolder> folder,
                                                           std::shared_ptr<TimerService> timers = nullptr);

}  // namespace tavelko
