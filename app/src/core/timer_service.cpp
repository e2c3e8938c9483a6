#include "core/timer_service.h"

#include <QPointer>
#include <QTimer>

#include <coroutine>

namespace tavelko {

namespace {

TimerHandle startTimer(qint64 ms, bool repeat, std::function<void()> fn) {
    auto* timer = new QTimer();
    timer->setSingleShot(!repeat);
    timer->setTimerType(Qt::PreciseTimer);
    QPointer<QTimer> guard(timer);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, repeat, fn = std::move(fn)] {
        if (!repeat) timer->deleteLater();
        fn();
    });
    timer->start(static_cast<int>(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())));
    return TimerHandle([guard] {
        if (guard) {
            guard->stop();
            guard->deleteLater();
        }
    });
}

struct SleepAwaiter {
    TimerService* timers;
    qint64 ms;
    TimerHandle handle;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        handle = timers->singleShot(ms, [h] { h.resume(); });
    }
    void await_resume() const noexcept {}
};

}  // namespace

QCoro::Task<void> TimerService::sleep(qint64 ms) {
    co_await SleepAwaiter{this, ms, {}};
}

TimerHandle QtTimerService::singleShot(qint64 ms, std::function<void()> fn) {
    return startTimer(ms, false, std::move(fn));
}

TimerHandle QtTimerService::periodic(qint64 ms, std::function<void()> fn) {
    return startTimer(ms, true, std::move(fn));
}

}  // namespace tavelko
