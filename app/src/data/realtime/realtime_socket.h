#pragma once

#include "core/observable.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

// One open connection to the server's change notices.
class RealtimeSocket {
public:
    virtual ~RealtimeSocket() = default;

    virtual void send(const QString& text) = 0;
    // Calls `onMessage` with every text message received, until the subscription goes.
    virtual Subscription listen(std::function<void(const QString&)> onMessage) = 0;
    // Completes when the socket has ended, with its close code or nothing.
    virtual QCoro::Task<std::optional<int>> done() = 0;
    // Closes with code 1000; errors are ignored.
    virtual void close() = 0;
};

// Opens a socket to an address; throws when it cannot.
using RealtimeConnector = std::function<QCoro::Task<std::shared_ptr<RealtimeSocket>>(QUrl address)>;

// The end of a socket as the sockets report it: the first `finish` wins and wakes every
// waiter; a wait after the end completes at once.
class SocketEnd {
public:
    SocketEnd() = default;
    SocketEnd(const SocketEnd&) = delete;
    SocketEnd& operator=(const SocketEnd&) = delete;

    void finish(std::optional<int> code) {
        if (state_->ended) return;
        state_->ended = true;
        state_->code = code;
        auto waiters = std::move(state_->waiters);
        state_->waiters.clear();
        for (auto h : waiters) h.resume();
    }
    bool finished() const { return state_->ended; }

    QCoro::Task<std::optional<int>> wait() {
        // The state outlives this object while someone waits on it.
        auto state = state_;
        co_await Awaiter{state};
        co_return state->code;
    }

private:
    struct State {
        bool ended = false;
        std::optional<int> code;
        std::vector<std::coroutine_handle<>> waiters;
    };
    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->ended; }
        void await_suspend(std::coroutine_handle<> h) { state->waiters.push_back(h); }
        void await_resume() const noexcept {}
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace tavelko
