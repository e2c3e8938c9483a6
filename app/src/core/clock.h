#pragma once

#include <QtGlobal>

#include <functional>

namespace tavelko {

// Wall-clock time in whole milliseconds since the Unix epoch.
using NowMillis = std::function<qint64()>;

NowMillis systemNowMillis();

// Whether a wait of `waitMs` that ends at `notBeforeMs` still holds at `now`. An end further
// ahead than the wait itself was taken from a clock that has since gone back: the wait then
// counts again from now, never longer.
inline bool waitStillHolds(qint64& notBeforeMs, qint64 waitMs, qint64 now) {
    if (notBeforeMs - now > waitMs) notBeforeMs = now + waitMs;
    return now < notBeforeMs;
}

// Whether `periodMs` have passed since `lastAtMs` (-1: never). A last run later than now
// means the clock went back: the period counts as passed rather than waiting for the clock
// to catch up.
inline bool periodPassed(qint64 lastAtMs, qint64 now, qint64 periodMs) {
    return lastAtMs < 0 || now < lastAtMs || now - lastAtMs >= periodMs;
}

}  // namespace tavelko
