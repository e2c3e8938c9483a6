#pragma once

#include <QCoro/QCoroTask>

#include <deque>
#include <functional>
#include <memory>

namespace tavelko {

// The writes that a bill form issues as the cashier types (discount, cash part, phone
// number, payment method). Each runs only after the one before it has finished, so the
// draft ends with what was typed last. A write that finds its draft gone (the bill was just
// completed or cleared) is dropped quietly; any other failure is written to the log and
// reported through `onFailure`. Writes already queued still run when the queue goes away:
// what was typed is kept.
class DraftWriteQueue {
public:
    using Write = std::function<QCoro::Task<void>()>;
    explicit DraftWriteQueue(std::function<void()> onFailure = {});
    DraftWriteQueue(const DraftWriteQueue&) = delete;
    DraftWriteQueue& operator=(const DraftWriteQueue&) = delete;

    void push(Write write);
    // True while a write is queued or running.
    bool busy() const { return state_->running; }

private:
    struct State {
        std::deque<Write> pending;
        bool running = false;
        std::function<void()> onFailure;
    };
    static QCoro::Task<void> drain(std::shared_ptr<State> state);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Whether a failure is the draft-gone state error of the draft repository.
bool isDraftGone(const std::exception& error);

}  // namespace tavelko
