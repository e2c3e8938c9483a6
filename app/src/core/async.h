#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <utility>

namespace tavelko {

// Starts a task nobody awaits. Every exception is swallowed here, so none can reach
// std::terminate or vanish inside the coroutine machinery unnoticed by design.
template <class T>
void launchDetached(QCoro::Task<T>&& task) {
    [](QCoro::Task<T> t) -> QCoro::Task<void> {
        try {
            co_await std::move(t);
        } catch (...) {
        }
    }(std::move(task));
}

// Same, for a coroutine-returning callable; the callable is kept alive inside the frame.
template <class Fn>
void launchDetachedFn(Fn fn) {
    [](Fn f) -> QCoro::Task<void> {
        try {
            co_await f();
        } catch (...) {
        }
    }(std::move(fn));
}

}  // namespace tavelko
