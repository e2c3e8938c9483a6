#include "providers/sync_providers.h"

#include <QRandomGenerator>

namespace tavelko {

double syncJitter() {
    // General-purpose, not cryptographic: it only spreads retries out.
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator.generateDouble();
}

}  // namespace tavelko
