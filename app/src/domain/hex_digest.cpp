#include "domain/hex_digest.h"

#include <openssl/evp.h>

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <array>
#include <cstring>
#include <memory>

namespace tavelko {

namespace {

constexpr int kBlockBytes = 64;
constexpr int kDigestBytes = 32;
using Digest = std::array<unsigned char, kDigestBytes>;

// Fetched once: an implicit fetch on every digest costs more than hashing a short text.
const EVP_MD* sha256Method() {
    static const EVP_MD* const method = EVP_MD_fetch(nullptr, "SHA2-256", nullptr);
    return method;
}

struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// One context per thread, reused, so hashing allocates nothing.
EVP_MD_CTX* threadContext() {
    thread_local const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    return context.get();
}

struct Bytes {
    const void* data;
    std::size_t size;
};

// SHA-256 of the chunks one after another; false when the library fails.
bool digestOf(std::initializer_list<Bytes> chunks, Digest& out) {
    const EVP_MD* method = sha256Method();
    EVP_MD_CTX* context = threadContext();
    if (!method || !context || !EVP_DigestInit_ex2(context, method, nullptr)) return false;
    for (const Bytes& chunk : chunks)
        if (chunk.size && !EVP_DigestUpdate(context, chunk.data, chunk.size)) return false;
    unsigned int length = 0;
    return EVP_DigestFinal_ex(context, out.data(), &length) && length == kDigestBytes;
}

bool hmacOf(const QByteArray& key, const QByteArray& message, Digest& out) {
    // A key longer than the block is hashed first, as HMAC says.
    std::array<unsigned char, kBlockBytes> block{};
    if (key.size() > kBlockBytes) {
        Digest hashed;
        if (!digestOf({{key.constData(), static_cast<std::size_t>(key.size())}}, hashed)) return false;
        std::memcpy(block.data(), hashed.data(), hashed.size());
    } else if (!key.isEmpty()) {
        std::memcpy(block.data(), key.constData(), static_cast<std::size_t>(key.size()));
    }
    std::array<unsigned char, kBlockBytes> pad;
    for (int i = 0; i < kBlockBytes; ++i) pad[i] = block[i] ^ 0x36;
    Digest inner;
    if (!digestOf({{pad.data(), pad.size()}, {message.constData(), static_cast<std::size_t>(message.size())}}, inner))
        return false;
    for (int i = 0; i < kBlockBytes; ++i) pad[i] = block[i] ^ 0x5c;
    return digestOf({{pad.data(), pad.size()}, {inner.data(), inner.size()}}, out);
}

QString lowerHex(const unsigned char* bytes, qsizetype size) {
    static constexpr char digits[] = "0123456789abcdef";
    QString out(2 * size, Qt::Uninitialized);
    QChar* at = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        *at++ = QLatin1Char(digits[bytes[i] >> 4]);
        *at++ = QLatin1Char(digits[bytes[i] & 0xf]);
    }
    return out;
}

}  // namespace

QString sha256Hex(const QByteArray& bytes) {
    Digest digest;
    if (digestOf({{bytes.constData(), static_cast<std::size_t>(bytes.size())}}, digest))
        return lowerHex(digest.data(), kDigestBytes);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString hmacSha256HexOfBytes(const QByteArray& key, const QByteArray& message) {
    Digest digest;
    if (hmacOf(key, message, digest)) return lowerHex(digest.data(), kDigestBytes);
    return QString::fromLatin1(QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256).toHex());
}

QString hmacSha256Hex(const QString& key, const QString& message) {
    return hmacSha256HexOfBytes(key.toUtf8(), message.toUtf8());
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
