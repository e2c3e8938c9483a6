/*
 * Grants or refuses each request by a count held per key, and drops ended windows only while a new
 * one is being opened.
 */
#include "data/lan/lan_rate_limiter.h"

#include <utility>

namespace tavelko {

LanRateLimiter::LanRateLimiter(NowMillis clock) : clock_(std::move(clock)) {}

bool LanRateLimiter::allow(const QString& key) {
    const qint64 now = clock_();
    auto it = windows_.find(key);
    if (it == windows_.end() || now - it->start >= kWindowMs) {
        // A clock that went back counts as a window passed.
        const bool due = !sweptAt_ || now - *sweptAt_ >= kWindowMs || now < *sweptAt_;
        if (windows_.size() > kSweepAbove && due) {
            sweptAt_ = now;
            for (auto w = windows_.begin(); w != windows_.end();) {
                if (now - w->start >= kWindowMs)
                    w = windows_.erase(w);
                else
                    ++w;
            }
        }
        windows_.insert(key, Window{1, now});
        return true;
    }
    // The 120th request in a window still passes and the 121st is refused, until 10000 ms have
    // gone by since the first.
    if (it->count >= kMaxPerWindow) return false;
    ++it->count;
    return true;
}

}  // namespace tavelko
