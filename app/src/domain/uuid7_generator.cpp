#include "domain/uuid7_generator.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <array>
#include <stdexcept>

namespace tavelko {

Uuid7Generator::Uuid7Generator(QRandomGenerator* random, NowMillis clock)
    : random_(random), clock_(std::move(clock)) {
    if (!random_) throw std::invalid_argument("random: must be given");
    if (!clock_) throw std::invalid_argument("clock: must be given");
}

QString Uuid7Generator::next() const {
    std::array<quint32, 4> words{};
    random_->fillRange(words.data(), static_cast<qsizetype>(words.size()));
    std::array<unsigned char, 16> b{};
    for (int i = 0; i < 16; ++i) b[i] = static_cast<unsigned char>(words[i / 4] >> (8 * (i % 4)));

    const auto ms = static_cast<quint64>(clock_());
    for (int i = 0; i < 6; ++i) b[i] = static_cast<unsigned char>(ms >> (8 * (5 - i)));
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x70);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);

    static const char* const kHex = "0123456789abcdef";
    QString out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += QLatin1Char('-');
        out += QLatin1Char(kHex[b[i] >> 4]);
        out += QLatin1Char(kHex[b[i] & 0x0F]);
    }
    return out;
}

bool isUuidV7(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("\\A[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\z"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

}  // namespace tavelko
