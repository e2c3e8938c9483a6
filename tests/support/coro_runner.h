#pragma once

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace tavelko::test {

class TaskTimedOut : public std::runtime_error {
public:
    TaskTimedOut() : std::runtime_error("task did not finish within its time limit") {}
};

namespace detail {
template <class T>
struct Outcome {
    bool done = false;
    std::exception_ptr error;
    std::optional<std::conditional_t<std::is_void_v<T>, int, T>> value;
};
}  // namespace detail

// Runs the event loop until `task` finishes or `timeoutMs` passes; rethrows its error.
// Unlike QCoro::waitFor it does not hang when the task throws.
template <class T>
T runTask(QCoro::Task<T> task, int timeoutMs = 10000) {
    auto outcome = std::make_shared<detail::Outcome<T>>();
    QEventLoop loop;
    // The loop is gone when the task outlives a time-out and ends later.
    auto wrapper = [](QCoro::Task<T> t, std::shared_ptr<detail::Outcome<T>> o,
                      QPointer<QEventLoop> l) -> QCoro::Task<void> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(t);
                o->value = 0;
            } else {
                o->value.emplace(co_await std::move(t));
            }
        } catch (...) {
            o->error = std::current_exception();
        }
        o->done = true;
        if (l) l->quit();
    };
    auto running = wrapper(std::move(task), outcome, QPointer<QEventLoop>(&loop));
    if (!outcome->done) {
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(timeoutMs);
        loop.exec();
    }
    if (!outcome->done) throw TaskTimedOut();
    if (outcome->error) std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>) return std::move(*outcome->value);
}

// Processes events until `pred` holds or `timeoutMs` passes; returns whether it held.
template <class Pred>
bool waitUntil(Pred pred, int timeoutMs = 15000) {
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Lets queued events run for a short while.
inline void drainEvents(int ms = 20) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace tavelko::test
