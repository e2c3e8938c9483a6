#pragma once

#include "platform/position_source.h"

#include <QCoro/QCoroTask>

#include <coroutine>
#include <memory>
#include <optional>
#include <vector>

namespace tavelko::test {

// A position source the test drives: its access state, and reads that answer only when the
// test gives them a point or nothing.
class ScriptedPositions final : public PositionSource {
public:
    LocationAccess accessNow = LocationAccess::granted;
    int requests = 0;
    int reads = 0;
    std::vector<LocationAccess> settingsOpened;

    QCoro::Task<LocationAccess> access() override { co_return accessNow; }
    QCoro::Task<LocationAccess> request() override {
        ++requests;
        co_return accessNow;
    }
    QCoro::Task<std::optional<GeoPoint>> current() override {
        ++reads;
        auto read = std::make_shared<Read>();
        pending_.push_back(read);
        co_await Wait{read};
        co_return read->point;
    }
    QCoro::Task<void> openSettings(LocationAccess access) override {
        settingsOpened.push_back(access);
        co_return;
    }

    // Answers every read waiting now.
    void answer(std::optional<GeoPoint> point) {
        const auto waiting = std::move(pending_);
        for (const auto& r : waiting) {
            r->point = point;
            r->done = true;
            if (r->waiter) r->waiter.resume();
        }
    }
    int waiting() const { return static_cast<int>(pending_.size()); }

private:
    struct Read {
        bool done = false;
        std::optional<GeoPoint> point;
        std::coroutine_handle<> waiter;
    };
    struct Wait {
        std::shared_ptr<Read> read;
        bool await_ready() const noexcept { return read->done; }
        void await_suspend(std::coroutine_handle<> h) { read->waiter = h; }
        void await_resume() const noexcept {}
    };
    std::vector<std::shared_ptr<Read>> pending_;
};

}  // namespace tavelko::test
