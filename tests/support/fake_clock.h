#pragma once

#include "core/clock.h"
#include "core/timer_service.h"

#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>

namespace tavelko::test {

// A clock that moves only when told to.
class FakeClock {
public:
    explicit FakeClock(qint64 start = 1767225600000) : now_(std::make_shared<qint64>(start)) {}  // 2026-01-01
    qint64 now() const { return *now_; }
    void set(qint64 ms) { *now_ = ms; }
    void advance(qint64 ms) { *now_ += ms; }
    NowMillis function() const {
        auto n = now_;
        return [n] { return *n; };
    }

private:
    std::shared_ptr<qint64> now_;
};

// Timers that fire only when the test advances time; optionally moves a FakeClock along.
class FakeTimerService final : public TimerService {
public:
    explicit FakeTimerService(FakeClock* clock = nullptr) : clock_(clock) {}

    TimerHandle singleShot(qint64 ms, std::function<void()> fn) override { return add(ms, 0, std::move(fn)); }
    TimerHandle periodic(qint64 ms, std::function<void()> fn) override { return add(ms, ms, std::move(fn)); }

    // Moves time forward, firing every timer that falls due on the way, in order.
    void advance(qint64 ms);
    qint64 elapsed() const { return now_; }
    int pendingCount() const { return static_cast<int>(timers_->size()); }
    // Time until the next timer fires, or -1.
    qint64 nextDueIn() const;

private:
    struct Entry {
        qint64 due;
        qint64 period;
        std::function<void()> fn;
    };
    TimerHandle add(qint64 ms, qint64 period, std::function<void()> fn);

    FakeClock* clock_;
    qint64 now_ = 0;
    qint64 nextId_ = 0;
    std::shared_ptr<std::map<qint64, Entry>> timers_ = std::make_shared<std::map<qint64, Entry>>();
};

}  // namespace tavelko::test
