#pragma once

#include <QCoro/QCoroTask>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace tavelko {

// A running timer; destroying or cancelling it stops it.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    TimerHandle(TimerHandle&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
    TimerHandle& operator=(TimerHandle&& o) noexcept {
        if (this != &o) {
            cancel();
            cancel_ = std::exchange(o.cancel_, nullptr);
        }
        return *this;
    }
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;
    ~TimerHandle() { cancel(); }

    void cancel() {
        if (auto c = std::exchange(cancel_, nullptr)) c();
    }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

// The one source of timers, so tests can drive time without sleeping.
class TimerService {
public:
    virtual ~TimerService() = default;
    // Calls `fn` once after `ms` milliseconds on the UI thread.
    virtual TimerHandle singleShot(qint64 ms, std::function<void()> fn) = 0;
    // Calls `fn` every `ms` milliseconds until the handle goes.
    virtual TimerHandle periodic(qint64 ms, std::function<void()> fn) = 0;

    // Resumes after `ms` milliseconds.
    QCoro::Task<void> sleep(qint64 ms);
};

// Timers on Qt's event loop.
class QtTimerService final : public TimerService {
public:
    TimerHandle singleShot(qint64 ms, std::function<void()> fn) override;
    TimerHandle periodic(qint64 ms, std::function<void()> fn) override;
};

}  // namespace tavelko
