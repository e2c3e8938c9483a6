/*
 * Exercises launchGuarded, which starts a task and handles its failure, and guarded, which ties an
 * await to an object or a lifetime test. Timer tasks give failures that arrive from the event
 * loop, so those tests drain events before checking. The guarded tests park coroutines at a gate
 * instead, so the owner can be dropped at a known moment.
 */
#include "core/async.h"

#include "support/coro_gate.h"
#include "support/coro_runner.h"

#include <QCoroTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace tavelko {
namespace {

using namespace std::chrono_literals;

// Suspends once on the event loop, then answers or fails.
QCoro::Task<int> later(bool fail) {
    // The timer lives in the coroutine frame, so it outlasts the suspension it ends.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(1ms);
    co_await timer;
    if (fail) throw std::runtime_error("later: fault");
    co_return 7;
}

TEST(LaunchGuarded, RunsTheFailureHandlerOnceOnlyWhenTheTaskFails) {
    struct Case {
        const char* name;
        bool fail;
        int handled;
    };
    for (const Case& c : {Case{"answers", false, 0}, Case{"fails", true, 1}}) {
        SCOPED_TRACE(c.name);
        int handled = 0;
        // The handler refers to a local of this iteration, so the task has to finish in the drain
        // below.
        launchGuarded(later(c.fail), [&handled] { ++handled; });
        // Nothing runs before the task has finished.
        EXPECT_EQ(handled, 0);
        test::drainEvents(50);
        EXPECT_EQ(handled, c.handled);
    }
}

TEST(LaunchGuarded, ATaskThatFailsBeforeItsFirstSuspensionStillReachesTheHandler) {
    int handled = 0;
    // The co_return is never reached, but it makes the lambda a coroutine. Without it the
    // exception would leave the call itself, before launchGuarded had a task.
    launchGuarded([]() -> QCoro::Task<void> {
        throw std::logic_error("at once");
        co_return;
    }(), [&handled] { ++handled; });
    test::drainEvents(10);
    EXPECT_EQ(handled, 1);
}

TEST(LaunchGuarded, AHandlerThatThrowsGoesNoFurther) {
    bool reached = false;
    // The flag shows that the handler really ran, so the test cannot pass merely because nothing
    // was thrown.
    launchGuarded(later(true), [&reached] {
        reached = true;
        throw std::runtime_error("handler: fault");
    });
    test::drainEvents(50);
    EXPECT_TRUE(reached);
}

// Qt's message handler is a plain function pointer and cannot capture, so it reaches the test's
// list through this pointer.
QStringList* capturedWarnings = nullptr;

TEST(LaunchGuarded, AFailureWritesOnlyTheExceptionsMessageAsAWarning) {
    QStringList warnings;
    capturedWarnings = &warnings;
    const auto previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type == QtWarningMsg && capturedWarnings) capturedWarnings->append(msg);
    });
    launchGuarded(later(true), [] {});
    // The task that answers is launched too, so the comparison also shows that success writes no
    // warning.
    launchGuarded(later(false), [] {});
    test::drainEvents(50);
    // The previous handler goes back before the check and before the list leaves scope.
    qInstallMessageHandler(previous);
    capturedWarnings = nullptr;
    EXPECT_EQ(warnings, QStringList{QStringLiteral("later: fault")});
}

// Waits at `gate`, then answers `value`.
QCoro::Task<int> atGate(test::Gate& gate, int value) {
    co_await gate;
    co_return value;
}
QCoro::Task<void> passGate(test::Gate& gate) { co_await gate; }

// What a guarded coroutine saw: how far it went, and the value it resumed with.
struct Seen {
    bool resumed = false;
    std::optional<int> value;
};

TEST(Guarded, ResumesOnlyWhileItsObjectOrLifetimeStandsAndPassesTheValue) {
    struct Case {
        const char* name;
        bool dropDuringAwait;
        bool resumed;
    };
    for (const Case& c : {Case{"stands", false, true}, Case{"gone meanwhile", true, false}}) {
        SCOPED_TRACE(c.name);
        test::Gate gate;
        // A shut gate holds both coroutines at their first await, so the drop below happens while
        // they are suspended.
        gate.shut();

        auto owner = std::make_unique<QObject>();
        Seen byObject;
        // State is passed as parameters because the lambda object is gone by the time the
        // coroutine resumes, and captures would dangle.
        launchDetached([](QPointer<QObject> self, test::Gate& g, Seen& seen) -> QCoro::Task<void> {
            if (!co_await guarded(self, passGate(g))) co_return;
            seen.resumed = true;
            seen.value = co_await guarded(self, atGate(g, 7));
        }(owner.get(), gate, byObject));

        auto lifetime = std::make_shared<char>(0);
        const std::weak_ptr<char> weak = lifetime;
        // The test holds only a weak pointer, so it does not keep alive the lifetime it watches.
        const std::function<bool()> alive = [weak] { return !weak.expired(); };
        Seen byLifetime;
        launchDetached([](std::function<bool()> stands, test::Gate& g, Seen& seen) -> QCoro::Task<void> {
            seen.value = co_await guarded(stands, atGate(g, 8));
            seen.resumed = true;
        }(alive, gate, byLifetime));

        if (c.dropDuringAwait) {
            owner.reset();
            lifetime.reset();
        }
        // The checks follow with no event draining, so they rely on the waiting coroutines
        // resuming within this call.
        gate.openNow();
        EXPECT_EQ(byObject.resumed, c.resumed);
        EXPECT_EQ(byObject.value, c.resumed ? std::optional(7) : std::nullopt);
        // A value task resumes either way; the value is there only while the guard stands.
        EXPECT_TRUE(byLifetime.resumed);
        EXPECT_EQ(byLifetime.value, c.resumed ? std::optional(8) : std::nullopt);
    }
}

TEST(Guarded, AnEmptyLifetimeTestAlwaysStandsAndAnErrorReachesTheAwaiter) {
    // Calling an empty std::function throws std::bad_function_call, so guarded has to accept one
    // without calling it.
    EXPECT_TRUE(test::runTask(guarded(std::function<bool()>(), []() -> QCoro::Task<void> { co_return; }())));
    auto owner = std::make_unique<QObject>();
    // The owner stays alive here, so it is the task's own exception that must come through.
    EXPECT_THROW(test::runTask(guarded(QPointer<QObject>(owner.get()), later(true))), std::runtime_error);
}

}  // namespace
}  // namespace tavelko
