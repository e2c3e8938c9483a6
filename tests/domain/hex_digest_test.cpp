#include "domain/hex_digest.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

struct HmacCase {
    QString key;
    QString message;
    const char* expected;
};

// Expected values from an independent HMAC-SHA-256 implementation.
TEST(HexDigest, HmacIsKeyedWithTheUtf8BytesAndHashesKeysLongerThanOneBlock) {
    const HmacCase cases[] = {
        {QStringLiteral("Jefe"), QStringLiteral("what do ya want for nothing?"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        // Exactly one block: used as it is.
        {QString(64, u'k'), QStringLiteral("message"), "890f3a16e0ca0aaa3bf180f70fa8e3970b3fd6505e98fde157988dcc19d1685c"},
        // One byte past the block, and well past it: hashed first.
        {QString(65, u'k'), QStringLiteral("message"), "0c256505306af48015530c139bb7add5ad7a6a9291cd511278a067e765816fbd"},
        {QString(100, u'k'), QStringLiteral("message"), "1c28735416d320163f56f81bdbb83d651eed508d184e6b8b03662740a533293e"},
        // 22 UTF-16 units but 66 UTF-8 bytes: the byte length decides.
        {QString(22, QChar(0x0915)), QStringLiteral("m"), "e3cba1d158650792eb025f8dc896b9babd215154de492432ad6c5c2b5d0dac45"},
        {QStringLiteral("कुंजी-ಕೀಲಿ"), QStringLiteral("ಬಿಲ್ ₹10"),
         "9b3d778d62cff8dd5967c959f4603c287f7d67ab25e3047577cf009189c0c465"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hmacSha256Hex(c.key, c.message), QLatin1String(c.expected)) << c.key.toStdString();
    }
}

// Every key length around the block size, with messages around it too, against Qt's own HMAC.
TEST(HexDigest, HmacOfBytesAgreesWithQtForKeysAndMessagesAroundTheBlockSize) {
    for (const int keyLength : {0, 1, 31, 32, 33, 63, 64, 65, 127, 128, 129, 300}) {
        QByteArray key(keyLength, '\0');
        for (int i = 0; i < keyLength; ++i) key[i] = static_cast<char>(0x80 + i * 7);  // not UTF-8
        for (const int messageLength : {0, 1, 55, 56, 63, 64, 65, 119, 120, 1000}) {
            QByteArray message(messageLength, '\0');
            for (int i = 0; i < messageLength; ++i) message[i] = static_cast<char>(i * 13 + keyLength);
            const QString expected = QString::fromLatin1(
                QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256).toHex());
            EXPECT_EQ(hmacSha256HexOfBytes(key, message), expected) << keyLength << " " << messageLength;
        }
    }
}

TEST(HexDigest, Sha256AgreesWithQtAcrossBlockBoundaries) {
    for (const int length : {1, 55, 56, 63, 64, 65, 128, 4097}) {
        QByteArray bytes(length, '\0');
        for (int i = 0; i < length; ++i) bytes[i] = static_cast<char>(i * 31);
        EXPECT_EQ(sha256Hex(bytes), QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()))
            << length;
    }
}

TEST(HexDigest, Sha256IsSixtyFourLowerCaseHexCharacters) {
    EXPECT_EQ(sha256Hex({}), QLatin1String("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_EQ(sha256Hex("abc"), QLatin1String("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

struct EqualsCase {
    QString a;
    QString b;
    bool equal;
    const char* why;
};

TEST(HexDigest, ConstantTimeEqualsIsTrueOnlyForTheSameUtf8Bytes) {
    const EqualsCase cases[] = {
        {QString(), QString(), true, "two empty texts"},
        {QStringLiteral("abc"), QStringLiteral("abc"), true, "the same text"},
        {QString(), QStringLiteral("a"), false, "empty against one character"},
        {QStringLiteral("abc"), QStringLiteral("abcd"), false, "a prefix"},
        {QStringLiteral("abcd"), QStringLiteral("abc"), false, "a prefix, the other way"},
        {QStringLiteral("abc"), QStringLiteral("abd"), false, "the last byte differs"},
        {QStringLiteral("xbc"), QStringLiteral("abc"), false, "the first byte differs"},
        // Lengths 0 and 256 differ only above the lowest byte of the length.
        {QString(), QString(256, u'a'), false, "lengths 0 and 256"},
        {QStringLiteral("a"), QString(257, u'a'), false, "lengths 1 and 257 with a common first byte"},
        // Same UTF-16 length, different UTF-8 bytes and length.
        {QStringLiteral("é"), QStringLiteral("e"), false, "one accented letter against a plain one"},
        {QStringLiteral("é"), QStringLiteral("e\u0301"), false, "composed against decomposed"},
        {QStringLiteral("₹१२"), QStringLiteral("₹१२"), true, "the same non-ASCII text"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(constantTimeEquals(c.a, c.b), c.equal) << c.why;
    }
}

}  // namespace
}  // namespace tavelko::test
