#include "core/random_source.h"

#include <QRandomGenerator>

#include <stdexcept>

namespace tavelko {

RandomBytes systemRandomBytes() {
    return [](int count) {
        QByteArray out(count, Qt::Uninitialized);
        for (int i = 0; i < count; ++i) out[i] = static_cast<char>(QRandomGenerator::system()->bounded(256));
        return out;
    };
}

QString randomHex(const RandomBytes& random, int count) {
    const QByteArray bytes = random(count);
    if (bytes.size() != count) throw std::runtime_error("the random source gave too few bytes");
    return QString::fromLatin1(bytes.toHex());
}

quint32 uniformBelow(const RandomBytes& random, quint32 bound) {
    if (bound == 0) throw std::invalid_argument("bound: must be 1 or more");
    // Draws at or above the largest multiple of bound would favour the low values; redraw.
    const quint64 range = quint64(1) << 32;
    const quint64 limit = range - range % bound;
    for (;;) {
        const QByteArray b = random(4);
        if (b.size() != 4) throw std::runtime_error("the random source gave too few bytes");
        const quint64 v = (quint64(quint8(b[0])) << 24) | (quint64(quint8(b[1])) << 16) |
                          (quint64(quint8(b[2])) << 8) | quint64(quint8(b[3]));
        if (v < limit) return static_cast<quint32>(v % bound);
    }
}

}  // namespace tavelko
