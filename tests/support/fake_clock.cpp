#include "support/fake_clock.h"

#include <limits>

namespace tavelko::test {

TimerHandle FakeTimerService::add(qint64 ms, qint64 period, std::function<void()> fn) {
    const qint64 id = nextId_++;
    (*timers_)[id] = Entry{now_ + std::max<qint64>(ms, 0), period, std::move(fn)};
    std::weak_ptr<std::map<qint64, Entry>> weak = timers_;
    return TimerHandle([weak, id] {
        if (auto t = weak.lock()) t->erase(id);
    });
}

qint64 FakeTimerService::nextDueIn() const {
    qint64 best = -1;
    for (const auto& [id, e] : *timers_)
        if (best < 0 || e.due - now_ < best) best = e.due - now_;
    return best;
}

void FakeTimerService::advance(qint64 ms) {
    const qint64 target = now_ + ms;
    for (;;) {
        qint64 bestId = -1;
        qint64 bestDue = std::numeric_limits<qint64>::max();
        for (const auto& [id, e] : *timers_) {
            if (e.due <= target && e.due < bestDue) {
                bestDue = e.due;
                bestId = id;
            }
        }
        if (bestId < 0) break;
        if (clock_) clock_->advance(bestDue - now_);
        now_ = bestDue;
        auto fn = (*timers_)[bestId].fn;
        if ((*timers_)[bestId].period > 0) {
            (*timers_)[bestId].due += (*timers_)[bestId].period;
        } else {
            timers_->erase(bestId);
        }
        fn();
    }
    if (clock_) clock_->advance(target - now_);
    now_ = target;
}

}  // namespace tavelko::test
