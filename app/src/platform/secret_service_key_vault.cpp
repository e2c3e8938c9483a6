#include "platform/file_key_vault.h"
#include "platform/secure_key_store.h"

#include <libsecret/secret.h>

namespace tavelko {

namespace {

const SecretSchema* schema() {
    static const SecretSchema s = {
        "in.tavelko.SecureStore",
        SECRET_SCHEMA_NONE,
        {
            {"store", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        }};
    return &s;
}

constexpr int kKeyBytes = 32;

}  // namespace

std::optional<QByteArray> SecretServiceKeyVault::load(const QString& filePath) {
    GError* error = nullptr;
    const QByteArray path = filePath.toUtf8();
    gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "store", path.constData(), nullptr);
    if (error) {
        g_error_free(error);
        if (secret) secret_password_free(secret);
        throw SecureStoreFailure();
    }
    if (!secret) return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray(secret), QByteArray::AbortOnBase64DecodingErrors);
    secret_password_free(secret);
    // A damaged entry is as good as none: the file it guarded cannot be read any more.
    if (!decoded || decoded.decoded.size() != kKeyBytes) return std::nullopt;
    return decoded.decoded;
}

void SecretServiceKeyVault::save(const QString& filePath, const QByteArray& key) {
    GError* error = nullptr;
    const QByteArray path = filePath.toUtf8();
    const QByteArray encoded = key.toBase64();
    const gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "Tavelko secure storage",
                                                   encoded.constData(), nullptr, &error, "store", path.constData(),
                                                   nullptr);
    if (error) {
        g_error_free(error);
        throw SecureStoreFailure();
    }
    if (!ok) throw SecureStoreFailure();
}

}  // namespace tavelko
