#pragma once

#include "core/clock.h"

#include <QString>

class QRandomGenerator;

namespace tavelko {

// Makes UUIDs of version 7: 48 bits of Unix milliseconds, then 74 random bits. Keeps no
// state between calls, so uniqueness rests on the random bits alone.
class Uuid7Generator {
public:
    // `random` must be a cryptographically secure source, such as QRandomGenerator::system().
    Uuid7Generator(QRandomGenerator* random, NowMillis clock);

    // Lower-case 8-4-4-4-12 text.
    QString next() const;

private:
    QRandomGenerator* random_;
    NowMillis clock_;
};

// True for the 8-4-4-4-12 text of a version-7, variant-10 UUID, in either letter case.
bool isUuidV7(const QString& text);

}  // namespace tavelko
