#pragma once

#include <QByteArray>
#include <QString>

namespace tavelko {

// SHA-256 of the bytes as 64 lower-case hex characters.
QString sha256Hex(const QByteArray& bytes);

// HMAC-SHA-256 keyed with the UTF-8 bytes of the key text (not the bytes a hex key spells)
// over the UTF-8 bytes of the message; 64 lower-case hex characters.
QString hmacSha256Hex(const QString& key, const QString& message);
// The same over bytes as they are, for callers that hold UTF-8 already.
QString hmacSha256HexOfBytes(const QByteArray& key, const QByteArray& message);

// Equality of the UTF-8 bytes of two texts in time that depends only on their lengths.
bool constantTimeEquals(const QString& a, const QString& b);

}  // namespace tavelko
