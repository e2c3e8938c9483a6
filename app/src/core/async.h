#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QtGlobal>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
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

// Starts an action that a screen began (a request, a check, a switch). When the task fails,
// `onFailure` runs once, where the task stopped (the UI thread), so the screen can leave
// its busy state and say that the action failed; the failure goes no further except to
// stderr, where the exception's own message (what(), nothing more) is written. The handler
// must re-check that its screen still exists, as after any co_await.
template <class T, class OnFailure>
void launchGuarded(QCoro::Task<T>&& task, OnFailure onFailure) {
    [](QCoro::Task<T> t, OnFailure fail) -> QCoro::Task<void> {
        bool failed = false;
        std::string what;
        try {
            co_await std::move(t);
        } catch (const std::exception& e) {
            failed = true;
            what = e.what();
        } catch (...) {
            failed = true;
            what = "unknown error";
        }
        if (!failed) co_return;
        qWarning("%s", what.c_str());
        try {
            fail();
        } catch (...) {
        }
    }(std::move(task), std::move(onFailure));
}

// Whether what a coroutine works for still stands: a QObject, through its QPointer, or a
// lifetime test (a container's, see whileContainerStands; none set means it always stands).
template <class O>
bool stands(const QPointer<O>& object) {
    return !object.isNull();
}
inline bool stands(const std::function<bool()>& alive) { return !alive || alive(); }

// The resume guard: awaits `task`, then tells whether `guard` still stands, so that the
// coroutine returns at once when it is gone:
//     if (!co_await guarded(self, step())) co_return;
// A task with a value gives the value, or nothing once the guard is gone.
template <class Guard>
QCoro::Task<bool> guarded(Guard guard, QCoro::Task<void> task) {
    co_await std::move(task);
    co_return stands(guard);
}

template <class Guard, class T, class = std::enable_if_t<!std::is_void_v<T>>>
QCoro::Task<std::optional<T>> guarded(Guard guard, QCoro::Task<T> task) {
    T value = co_await std::move(task);
    if (!stands(guard)) co_return std::nullopt;
    co_return std::optional<T>(std::move(value));
}

// Clears a busy flag however a coroutine leaves the scope (a co_return, an exception, its
// frame destroyed), only while its owner stands:
//     const ClearOnExit clearBusy(self, [](Screen& s) { s.setBusy(false); });
template <class O, class Clear>
class ClearOnExit {
public:
    ClearOnExit(QPointer<O> owner, Clear clear) : owner_(std::move(owner)), clear_(std::move(clear)) {}
    ClearOnExit(const ClearOnExit&) = delete;
    ClearOnExit& operator=(const ClearOnExit&) = delete;
    ~ClearOnExit() {
        if (owner_) clear_(*owner_);
    }

private:
    QPointer<O> owner_;
    Clear clear_;
};

}  // namespace tavelko
