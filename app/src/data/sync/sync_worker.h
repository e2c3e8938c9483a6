#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "core/timer_service.h"
#include "data/api/api_result.h"
#include "data/api/reply_verdict.h"
#include "data/db/app_database.h"
#include "data/sync/sync_worker_ports.h"
#include "domain/outbox_event_type.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <nlohmann/json.hpp>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

class HandoverRepository;
class ProductRepository;
class SyncOutboxRepository;

// What the worker is built from. The database, the outbox, the product store, `post`, the
// clock, the timers, `onPhase` and `jitter` are required; `handovers` and every slot of
// `ports` may be absent.
struct SyncWorkerDeps {
    db::AppDatabase* database = nullptr;
    SyncOutboxRepository* outbox = nullptr;
    ProductRepository* products = nullptr;
    // The authenticated POST of a JSON object to a path of the API server.
    std::function<QCoro::Task<ApiResult>(QString path, nlohmann::ordered_json body)> post;
    HandoverRepository* handovers = nullptr;
    SyncWorkerPorts ports;
    NowMillis now;
    TimerService* timers = nullptr;
    // Called with the new phase whenever it changes.
    std::function<void(SyncPhase)> onPhase;
    // A fresh number in [0, 1) for every retry computed.
    std::function<double()> jitter;
};

// The one background loop of a signed-in shop device: sends the outbox to the server one
// event at a time in device-sequence order, then runs the LAN expiry, the settings push, the
// pulls and polls that are due and one LAN step. Passes never overlap; wake-ups during a
// pass give exactly one more pass. A blocked device or an ended sign-in halts every server
// step until `resume` or `start`.
class SyncWorker : public QObject {
public:
    explicit SyncWorker(SyncWorkerDeps deps, QObject* parent = nullptr);
    ~SyncWorker() override;
    SyncWorker(const SyncWorker&) = delete;
    SyncWorker& operator=(const SyncWorker&) = delete;

    // (Re)starts: releases what an interrupted run left in flight, subscribes to the
    // triggers, starts the timers and runs a first loop.
    QCoro::Task<void> start();
    // Stops the timers and triggers; a pass under way ends after the call it waits for.
    void stop();
    // Wakes the loop; completes when the loop that runs the work ends. Nothing runs while
    // stopped.
    QCoro::Task<void> kick();
    // The product pull, the reports refresh and the quote poll are wanted now.
    QCoro::Task<void> requestPull();
    // Clears a halt and the waits of the settings push and the pulls.
    QCoro::Task<void> resume();
    QCoro::Task<void> pollQuotesNow();
    QCoro::Task<void> pollHandoversNow();

    SyncPhase phase() const { return phase_; }
    bool running() const { return running_; }
    bool halted() const { return halted_; }
    // A loop is running passes.
    bool passing() const { return static_cast<bool>(activeLoop_); }
    // Server calls that failed in a row, across every step (0 to 1000).
    int cloudFailures() const { return cloudFailures_; }

private:
    struct LoopRun {
        bool done = false;
        std::vector<std::coroutine_handle<>> waiters;
    };
    struct Join {
        std::shared_ptr<LoopRun> run;
        bool await_ready() const noexcept { return run->done; }
        void await_suspend(std::coroutine_handle<> h) { run->waiters.push_back(h); }
        void await_resume() const noexcept {}
    };

    // What the send loop does after one event.
    struct SendStep {
        bool goOn = false;
        // The change that settled the event also made the next claim; `next` is what it
        // claimed (nothing when the head is not due or the queue is empty).
        bool claimedNext = false;
        std::optional<db::OutboxEvent> next;
    };

    QCoro::Task<void> loop(std::shared_ptr<LoopRun> run);
    QCoro::Task<void> pass();
    QCoro::Task<SendStep> sendOne(db::OutboxEvent event);
    // Each settles the event and, while the worker runs, claims the next one in the same
    // transaction.
    QCoro::Task<SendStep> acknowledge(db::OutboxEvent event, OutboxEventType type,
                                      std::optional<nlohmann::ordered_json> body);
    QCoro::Task<SendStep> refuse(db::OutboxEvent event, OutboxEventType type, int status);
    // `type` is nothing for a type text this device does not know.
    QCoro::Task<SendStep> refuseLocally(db::OutboxEvent event, std::optional<OutboxEventType> type, QString reason);
    QCoro::Task<void> retryLater(db::OutboxEvent event, std::optional<qint64> retryAfterSeconds, QString reason);
    // The claim a settling transaction makes after its own work; none when stopped or halted.
    std::function<std::optional<db::OutboxEvent>(db::Tx&)> claimNextWith() const;
    static SendStep wentOn(bool claimed, std::optional<db::OutboxEvent> next);
    QCoro::Task<void> expireLan();
    QCoro::Task<void> pushSettings();
    QCoro::Task<void> pullIfDue();
    QCoro::Task<void> reportsIfDue();
    QCoro::Task<void> handoversIfDue();
    QCoro::Task<void> quotesIfDue();
    QCoro::Task<void> lanStep();

    // What a due check keeps of its step.
    struct StepMarks {
        qint64& lastAtMs;
        qint64& notBeforeMs;
        qint64& waitMs;  // the wait `notBeforeMs` was set with
        qint64& failures;
        bool* requested;  // none for the handover poll
        bool skippedCountsAsRun;
    };
    void afterPull(StepMarks marks, const PullOutcome& outcome);

    // Settings push, pulls and polls may run: running, not halted, and no offline answer
    // in this pass.
    bool serverStepsAllowed() const { return running_ && !halted_ && !offlineThisPass_; }
    SyncGoOn goOn();
    void setPhase(SyncPhase phase);
    void halt(SyncPhase phase);
    void cloudFailed();
    void cloudAnswered();
    void armRetryTimer(qint64 delayMs);
    // A watched change (unsent events, settings, the LAN queue) or a timer wants a pass.
    void wakeOnChange();
    void wakeOnTimer();
    double nextJitter();

    SyncWorkerDeps deps_;

    SyncPhase phase_ = SyncPhase::idle;
    bool running_ = false;
    bool halted_ = false;
    bool rerunRequested_ = false;
    // Set by an offline answer; the steps that need the server skip for the rest of that
    // pass only, so a device with an empty outbox still tries again when a step is due.
    bool offlineThisPass_ = false;
    // The last pass failed: watched changes do not start another one before a timer ticks.
    bool lastPassFailed_ = false;
    quint64 stops_ = 0;
    std::shared_ptr<LoopRun> activeLoop_;

    TimerHandle periodicTimer_;
    TimerHandle fastTimer_;
    TimerHandle retryTimer_;
    Subscription unsentSubscription_;
    Subscription settingsSubscription_;
    Subscription lanQueueSubscription_;

    // Each back-off keeps the wait it was set with beside its not-before instant, so a clock
    // that goes back cannot stretch it.
    qint64 settingsNotBeforeMs_ = 0;
    qint64 settingsWaitMs_ = 0;
    qint64 settingsFailures_ = 0;
    bool pullRequested_ = true;
    qint64 lastPullAtMs_ = -1;
    qint64 pullNotBeforeMs_ = 0;
    qint64 pullWaitMs_ = 0;
    qint64 pullFailures_ = 0;
    bool reportsRequested_ = true;
    qint64 lastReportsAtMs_ = -1;
    qint64 reportsNotBeforeMs_ = 0;
    qint64 reportsWaitMs_ = 0;
    qint64 reportsFailures_ = 0;
    qint64 lastHandoverPollAtMs_ = -1;
    qint64 handoverNotBeforeMs_ = 0;
    qint64 handoverWaitMs_ = 0;
    qint64 handoverFailures_ = 0;
    bool quotesRequested_ = true;
    qint64 lastQuotePollAtMs_ = -1;
    qint64 quotesNotBeforeMs_ = 0;
    qint64 quotesWaitMs_ = 0;
    qint64 quoteFailures_ = 0;
    int cloudFailures_ = 0;
};

}  // namespace tavelko
