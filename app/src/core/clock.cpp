#include "core/clock.h"

#include <QDateTime>

namespace tavelko {

NowMillis systemNowMillis() {
    return [] { return QDateTime::currentMSecsSinceEpoch(); };
}

}  // namespace tavelko
