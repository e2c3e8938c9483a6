#pragma once

#include <QtGlobal>

#include <functional>

namespace tavelko {

// Wall-clock time in whole milliseconds since the Unix epoch.
using NowMillis = std::function<qint64()>;

NowMillis systemNowMillis();

}  // namespace tavelko
