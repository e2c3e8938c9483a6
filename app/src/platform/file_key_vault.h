#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tavelko {

// Keeps the key that encrypts the secure-storage file, outside that file. Its calls may
// block: they are made off the UI thread, one at a time.
class FileKeyVault {
public:
    virtual ~FileKeyVault() = default;
    // The key of the file at `filePath`, or nothing when none is kept; raises
    // SecureStoreFailure when the vault cannot be reached.
    virtual std::optional<QByteArray> load(const QString& filePath) = 0;
    // Keeps `key` for the file at `filePath`; raises SecureStoreFailure on failure.
    virtual void save(const QString& filePath, const QByteArray& key) = 0;
};

// Linux: the key lives in the user's Secret Service (libsecret, schema "in.tavelko.SecureStore").
class SecretServiceKeyVault final : public FileKeyVault {
public:
    std::optional<QByteArray> load(const QString& filePath) override;
    void save(const QString& filePath, const QByteArray& key) override;
};

}  // namespace tavelko
