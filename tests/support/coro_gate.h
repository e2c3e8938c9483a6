#pragma once

#include <coroutine>
#include <vector>

namespace tavelko::test {

// Holds every coroutine that waits on it until it is opened.
class Gate {
public:
    bool await_ready() const noexcept { return open_; }
    void await_suspend(std::coroutine_handle<> h) { waiters_.push_back(h); }
    void await_resume() const noexcept {}
    void openNow() {
        open_ = true;
        const auto waiters = std::move(waiters_);
        for (auto h : waiters) h.resume();
    }
    void shut() { open_ = false; }
    bool holding() const { return !waiters_.empty(); }

private:
    bool open_ = true;
    std::vector<std::coroutine_handle<>> waiters_;
};

}  // namespace tavelko::test
