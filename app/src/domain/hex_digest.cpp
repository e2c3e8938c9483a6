#include "domain/hex_digest.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace tavelko {

QString sha256Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString hmacSha256Hex(const QString& key, const QString& message) {
    // QMessageAuthenticationCode hashes keys longer than the block size first, as HMAC says.
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(message.toUtf8(), key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool constantTimeEquals(const QString& a, const QString& b) {
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    const qsizetype common = std::min(x.size(), y.size());
    // The length difference and every byte pair of the common length are folded in.
    quint64 acc = static_cast<quint64>(x.size()) ^ static_cast<quint64>(y.size());
    for (qsizetype i = 0; i < common; ++i)
        acc |= static_cast<quint8>(x[i]) ^ static_cast<quint8>(y[i]);
    return acc == 0;
}

}  // namespace tavelko
