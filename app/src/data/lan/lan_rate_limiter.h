#pragma once

#include "core/clock.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tavelko {

// Counts requests per key (a device id, a phone session id) over a fixed window that starts
// with the key's first request. Refused requests are not counted and do not move the window.
class LanRateLimiter {
public:
    static constexpr qint64 kWindowMs = 10000;
    static constexpr int kMaxPerWindow = 120;
    // Above this many keys, windows that have ended are swept before a new key is added, at
    // most once a window: with many devices each new window would otherwise walk them all.
    static constexpr int kSweepAbove = 500;

    explicit LanRateLimiter(NowMillis clock);

    // True when the key may make one more request now; counts it.
    bool allow(const QString& key);

    int trackedKeys() const { return static_cast<int>(windows_.size()); }

private:
    struct Window {
        int count = 0;
        qint64 start = 0;
    };

    NowMillis clock_;
    QHash<QString, Window> windows_;
    std::optional<qint64> sweptAt_;
};

}  // namespace tavelko
