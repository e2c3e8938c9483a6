#pragma once

#include "platform/position_source.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>

#include <memory>
#include <optional>

namespace tavelko::test {

// A position source that answers what the test set, or holds a read until the test
// releases it.
class FakePositionSource : public PrecisePositionSource {
public:
    LocationAccess accessAnswer = LocationAccess::granted;
    // The answer of a read; nothing holds the read until release().
    std::optional<PositionRead> answer;
    int reads = 0;

    QCoro::Task<LocationAccess> access() override { co_return accessAnswer; }
    QCoro::Task<PositionRead> current() override {
        ++reads;
        if (answer) co_return *answer;
        held_ = std::make_shared<QPromise<PositionRead>>();
        held_->start();
        QFuture<PositionRead> future = held_->future();
        const PositionRead read = co_await future;
        co_return read;
    }
    bool holding() const { return held_ && !held_->future().isFinished(); }
    void release(PositionRead read) {
        held_->addResult(read);
        held_->finish();
    }

private:
    std::shared_ptr<QPromise<PositionRead>> held_;
};

}  // namespace tavelko::test
