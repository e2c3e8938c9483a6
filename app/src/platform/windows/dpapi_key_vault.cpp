#include "platform/windows/dpapi_key_vault.h"

#ifdef _WIN32

#include "platform/secure_key_store.h"
#include "platform/windows/data_protection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <windows.h>

#include <span>

namespace tavelko {

namespace {

constexpr int kKeyBytes = 32;

QString keyFilePath(const QString& filePath) { return filePath + QString::fromLatin1(DpapiKeyVault::kKeySuffix); }

std::span<const std::uint8_t> bytesOf(const QByteArray& b) {
    return {reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size())};
}

void throwIfStopped(const VaultStop& stop) {
    if (stop.stopped()) throw SecureStoreFailure();
}

}  // namespace

std::optional<QByteArray> DpapiKeyVault::load(const QString& filePath, const VaultStop& stop) {
    throwIfStopped(stop);
    QFile file(keyFilePath(filePath));
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) throw SecureStoreFailure();
    const QByteArray sealed = file.readAll();
    if (file.error() != QFileDevice::NoError) throw SecureStoreFailure();
    auto key = win32::unprotectForCurrentUser(bytesOf(sealed));
    // A damaged seal, or one of another user, is as good as none: the file it guarded
    // cannot be read any more, and the next write replaces both.
    if (!key || key->size() != kKeyBytes) return std::nullopt;
    QByteArray out(reinterpret_cast<const char*>(key->data()), static_cast<qsizetype>(key->size()));
    SecureZeroMemory(key->data(), key->size());
    return out;
}

void DpapiKeyVault::save(const QString& filePath, const QByteArray& key, const VaultStop& stop) {
    throwIfStopped(stop);
    if (key.size() != kKeyBytes) throw SecureStoreFailure();
    const auto sealed = win32::protectForCurrentUser(bytesOf(key));
    if (!sealed) throw SecureStoreFailure();
    throwIfStopped(stop);
    const QString path = keyFilePath(filePath);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) throw SecureStoreFailure();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw SecureStoreFailure();
    const auto size = static_cast<qint64>(sealed->size());
    if (file.write(reinterpret_cast<const char*>(sealed->data()), size) != size) {
        file.cancelWriting();
        throw SecureStoreFailure();
    }
    if (!file.commit()) throw SecureStoreFailure();
}

}  // namespace tavelko

#endif  // _WIN32
