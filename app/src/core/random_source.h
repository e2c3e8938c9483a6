#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace tavelko {

// A source of unpredictable bytes: `count` bytes per call. The system's secure source in the
// app; tests inject a seeded one.
using RandomBytes = std::function<QByteArray(int count)>;

RandomBytes systemRandomBytes();

// `count` random bytes as 2 * count lower-case hex characters.
QString randomHex(const RandomBytes& random, int count);

// A uniform integer in [0, bound), by rejection sampling (no modulo bias). bound >= 1.
quint32 uniformBelow(const RandomBytes& random, quint32 bound);

}  // namespace tavelko
