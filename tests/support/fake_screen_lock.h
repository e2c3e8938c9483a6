#pragma once

#include "platform/screen_lock.h"
#include "support/coro_gate.h"

#include <QStringList>

namespace tavelko::test {

// A screen lock that answers `answer`; with the gate shut the prompt stays up until it opens.
class FakeScreenLock final : public ScreenLockPort {
public:
    QCoro::Task<ScreenLockResult> confirm(QString reason) override {
        reasons.append(reason);
        co_await gate;
        co_return answer;
    }

    ScreenLockResult answer = ScreenLockResult::confirmed;
    Gate gate;
    // The reason of every prompt, in order.
    QStringList reasons;
};

}  // namespace tavelko::test
