#pragma once

#include <QCoro/QCoroTask>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tavelko {

// Shares one running operation among every caller that asks while it runs; the next
// call after it ends starts a new one.
template <class T>
class SingleFlight {
public:
    QCoro::Task<T> run(std::function<QCoro::Task<T>()> start) {
        if (auto flight = current_) {
            co_return co_await Join{flight};
        }
        auto flight = std::make_shared<Flight>();
        current_ = flight;
        try {
            flight->value.emplace(co_await start());
        } catch (...) {
            flight->error = std::current_exception();
        }
        flight->done = true;
        if (current_ == flight) current_.reset();
        const auto waiters = std::move(flight->waiters);
        for (auto h : waiters) h.resume();
        if (flight->error) std::rethrow_exception(flight->error);
        co_return *flight->value;
    }

    bool running() const { return static_cast<bool>(current_); }

private:
    struct Flight {
        bool done = false;
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
    };
    struct Join {
        std::shared_ptr<Flight> flight;
        bool await_ready() const noexcept { return flight->done; }
        void await_suspend(std::coroutine_handle<> h) { flight->waiters.push_back(h); }
        T await_resume() {
            if (flight->error) std::rethrow_exception(flight->error);
            return *flight->value;
        }
    };
    std::shared_ptr<Flight> current_;
};

}  // namespace tavelko
