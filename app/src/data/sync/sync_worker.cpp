/*
 * Moves events from the outbox to the server and keeps the shop's settings, products, reports,
 * handovers and quotes in step with it. Every wake-up ends in `kick`, which starts the single
 * `loop` or asks the running one for another `pass`. A pass drains the outbox through `sendOne`,
 * where the server's verdict leads to `acknowledge`, `refuse`, `retryLater` or `halt`, and then
 * runs the side steps. `running_`, `halted_` and `offlineThisPass_` decide after each wait what
 * may still run. The worker can be destroyed during a wait, so coroutines check a QPointer before
 * they touch members again, and the bodies of transactions capture no worker.
 */
#include "data/sync/sync_worker.h"

#include "core/async.h"
#include "core/clock.h"
#include "core/overloaded.h"
#include "data/repositories/handover_repository.h"
#include "data/repositories/lan_action_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "domain/cart_state.h"
#include "domain/json_read.h"
#include "domain/stock_adjust.h"

#include <QPointer>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;

// The slow tick also ends the quiet time after a failed pass, so a running worker with no faster
// timer tries again within about 30 s.
constexpr qint64 kPeriodicMs = 30000;
// Equal to the shortest period of the handover poll, so that poll can run on every fast tick.
constexpr qint64 kFastMs = 5000;
// The count stops here, so a long outage cannot overflow it. The LAN step receives the count.
constexpr int kMaxCloudFailures = 1000;

// The payload as a JSON object; nothing when the text is not JSON or not an object. Only a
// JSON format error is turned into nothing: any other error fails the pass.
std::optional<Json> decode(const QString& text) {
    Json value;
    try {
        value = Json::parse(text.toStdString());
    } catch (const Json::parse_error&) {
        return std::nullopt;
    }
    // Text such as `[1]` or `5` is valid JSON and passes the parser. Turning it away here lets
    // callers read keys without asking for the type first.
    if (!value.is_object()) return std::nullopt;
    return value;
}

// An absent body, one that is not an object and a number below 1 all give nothing: 7 stays 7,
// while 0 and -3 are dropped. Callers then leave the stored item code or handover token as it is.
std::optional<qint64> positiveInteger(const std::optional<Json>& body, const char* key) {
    if (!body || !body->is_object()) return std::nullopt;
    const auto n = json_read::integer(*body, key);
    if (!n || *n < 1) return std::nullopt;
    return n;
}

}  // namespace

// Later code calls these dependencies without a null test, so a missing one has to fail here. The
// checks read `deps_` because `deps` has been moved from. `handovers` and the ports are optional
// and are tested where they are used. Nothing runs until `start`.
SyncWorker::SyncWorker(SyncWorkerDeps deps, QObject* parent) : QObject(parent), deps_(std::move(deps)) {
    if (!deps_.database) throw std::invalid_argument("database: is required");
    if (!deps_.outbox) throw std::invalid_argument("outbox: is required");
    if (!deps_.products) throw std::invalid_argument("products: is required");
    if (!deps_.post) throw std::invalid_argument("post: is required");
    if (!deps_.now) throw std::invalid_argument("now: is required");
    if (!deps_.timers) throw std::invalid_argument("timers: is required");
    if (!deps_.onPhase) throw std::invalid_argument("onPhase: is required");
    if (!deps_.jitter) throw std::invalid_argument("jitter: is required");
}

// Ends the timers and subscriptions while the members still exist. Coroutines that are still
// waiting find their QPointer empty when they resume, and leave.
SyncWorker::~SyncWorker() { stop(); }

// --- life cycle ---

QCoro::Task<void> SyncWorker::start() {
    QPointer<SyncWorker> self(this);
    // A second `start` must not add to the timers and subscriptions of the first, so these are
    // dropped before new ones are made.
    stop();
    // Taken after the `stop` above. If that made the count 3, a later `stop` or `start` during the
    // release below makes it 4, and this call leaves without arming anything. `running_` alone
    // would not tell, since a second `start` sets it to true again.
    const quint64 stopsAtStart = stops_;
    running_ = true;
    halted_ = false;
    // Waits and failure counts start afresh, but `lastReportsAtMs_` is kept: a restart soon after
    // a reports refresh leaves the request standing until a minute has passed since that refresh.
    settingsNotBeforeMs_ = settingsFailures_ = 0;
    pullNotBeforeMs_ = pullFailures_ = 0;
    reportsNotBeforeMs_ = reportsFailures_ = 0;
    handoverNotBeforeMs_ = handoverFailures_ = 0;
    quotesNotBeforeMs_ = quoteFailures_ = 0;
    cloudFailures_ = 0;
    pullRequested_ = reportsRequested_ = quotesRequested_ = true;
    lastHandoverPollAtMs_ = -1;
    lastQuotePollAtMs_ = -1;
    setPhase(SyncPhase::idle);

    // An event left in flight by an interrupted run goes out again. Should this fail, the
    // loop's own repair after a failed pass does it later.
    try {
        co_await deps_.outbox->releaseInFlight();
    } catch (...) {
    }
    if (!self || !running_ || stops_ != stopsAtStart) co_return;

    auto wake = [self] {
        if (self) self->wakeOnChange();
    };
    auto tick = [self] {
        if (self) self->wakeOnTimer();
    };
    unsentSubscription_ = deps_.outbox->watchUnsentCount([wake](const qint64&) { wake(); }, [](std::exception_ptr) {});
    periodicTimer_ = deps_.timers->periodic(kPeriodicMs, tick);
    if (deps_.ports.pollHandovers || deps_.ports.lanStep) fastTimer_ = deps_.timers->periodic(kFastMs, tick);
    if (deps_.ports.watchLanQueue) {
        // Failing to watch an optional source must not keep the worker from starting. The periodic
        // tick still leads to a pass that looks at the same work.
        try {
            lanQueueSubscription_ = deps_.ports.watchLanQueue(wake);
        } catch (...) {
        }
    }
    if (deps_.ports.watchSettingsChanges) {
        try {
            settingsSubscription_ = deps_.ports.watchSettingsChanges(wake);
        } catch (...) {
        }
    }
    co_await kick();
}

// Does not break off a call under way: the active loop stays in `activeLoop_` and ends at its next
// check of `running_`. Raising `stops_` also makes a `start` that is still waiting give up.
void SyncWorker::stop() {
    running_ = false;
    ++stops_;
    periodicTimer_.cancel();
    fastTimer_.cancel();
    retryTimer_.cancel();
    unsentSubscription_.reset();
    settingsSubscription_.reset();
    lanQueueSubscription_.reset();
}

QCoro::Task<void> SyncWorker::kick() {
    if (!running_) co_return;
    // An explicit wake-up may follow a failed pass at once, unlike a watched change.
    lastPassFailed_ = false;
    std::shared_ptr<LoopRun> run = activeLoop_;
    if (!run) {
        run = std::make_shared<LoopRun>();
        // Stored before the launch, because the loop runs at once up to its first wait and a
        // wake-up from inside it must find this run rather than start a second loop. Should the
        // loop end without waiting, the local `run` is already done and the join returns directly.
        activeLoop_ = run;
        launchDetached(loop(run));
    } else {
        rerunRequested_ = true;
    }
    co_await Join{run};
}

void SyncWorker::wakeOnChange() {
    // After a failed pass its own repair would wake the loop again at once, and a lasting
    // fault would then post the same event in a tight loop: changes wait for the next tick.
    if (lastPassFailed_) return;
    // `kick` clears `lastPassFailed_`, so the test above has to come before it.
    launchDetached(kick());
}

// The periodic, fast and retry timers all end here. A tick goes through even after a failed pass,
// which makes it the way out that needs no caller.
void SyncWorker::wakeOnTimer() {
    lastPassFailed_ = false;
    launchDetached(kick());
}

// The flags shorten periods but lift no back-off. The pull becomes due at once, the reports once
// 60 s instead of 300 s have passed, and the quotes once 10 s instead of 120 s have passed.
QCoro::Task<void> SyncWorker::requestPull() {
    pullRequested_ = reportsRequested_ = quotesRequested_ = true;
    co_await kick();
}

QCoro::Task<void> SyncWorker::resume() {
    halted_ = false;
    // The waits go but the failure counts stay, so a step that fails again works out its next wait
    // from the count it had reached.
    settingsNotBeforeMs_ = pullNotBeforeMs_ = reportsNotBeforeMs_ = quotesNotBeforeMs_ = 0;
    pullRequested_ = reportsRequested_ = quotesRequested_ = true;
    // A phase such as offline or serverProblem did not come from a halt, so it stands until a
    // later result changes it.
    if (phase_ == SyncPhase::sessionExpired || phase_ == SyncPhase::blocked) setPhase(SyncPhase::idle);
    co_await kick();
}

// Lifts the back-off but keeps the spacing of 10 s. With the last poll 4 s ago this pass skips the
// step, and the request stays set for a later one.
QCoro::Task<void> SyncWorker::pollQuotesNow() {
    quotesRequested_ = true;
    quotesNotBeforeMs_ = 0;
    co_await kick();
}

QCoro::Task<void> SyncWorker::pollHandoversNow() {
    handoverNotBeforeMs_ = 0;
    // This poll has no request flag, so its last time goes back to -1, the value it has before a
    // first poll.
    lastHandoverPollAtMs_ = -1;
    co_await kick();
}

// --- the loop ---

QCoro::Task<void> SyncWorker::loop(std::shared_ptr<LoopRun> run) {
    QPointer<SyncWorker> self(this);
    for (;;) {
        // Cleared before the pass, not after it, so a wake-up that comes while the pass runs is
        // kept and leads to another one.
        rerunRequested_ = false;
        bool failed = false;
        try {
            co_await pass();
        } catch (...) {
            // The failure is handled after the block because C++ does not allow `co_await` inside
            // a catch handler.
            failed = true;
        }
        if (!self) break;
        if (failed) {
            setPhase(SyncPhase::serverProblem);
            // Set before the release below, whose change to the outbox can reach `wakeOnChange`
            // while this loop is still active.
            lastPassFailed_ = true;
            try {
                co_await deps_.outbox->releaseInFlight();
            } catch (...) {
            }
            if (!self) break;
            // The next tick of a timer, or an explicit wake-up, starts the next pass.
            break;
        }
        if (!(rerunRequested_ && running_ && !halted_)) break;
    }
    // The slot is emptied before the waiters resume, so one that calls `kick` again gets a new
    // loop. From the next line on only `run` is used, which lets callers finish even when the
    // worker is gone.
    if (self && activeLoop_ == run) activeLoop_.reset();
    run->done = true;
    const auto waiters = std::move(run->waiters);
    for (auto h : waiters) h.resume();
}

QCoro::Task<void> SyncWorker::pass() {
    QPointer<SyncWorker> self(this);
    offlineThisPass_ = false;

    // The change that settles an event claims the next one in its own commit, so a drained
    // event costs one commit; a claim of its own is made only when none came that way.
    std::optional<SendStep> last;
    while (running_ && !halted_) {
        std::optional<db::OutboxEvent> event;
        // `claimedNext` with an empty `next` means the settling transaction looked and found
        // nothing due. The loop then ends without a second claim. When it is false, as after a
        // start or when no claim was made, the pass claims for itself.
        if (last && last->claimedNext) {
            // Emptied by the exchange, so the check after the loop does not release an event that
            // has already been handed to `sendOne`.
            event = std::exchange(last->next, std::nullopt);
        } else {
            std::optional<std::vector<db::OutboxEvent>> claimed = co_await guarded(self, deps_.outbox->claimBatch());
            if (!claimed) co_return;
            if (!claimed->empty()) event = std::move(claimed->front());
        }
        if (!event) break;
        if (phase_ != SyncPhase::sending) setPhase(SyncPhase::sending);
        last = co_await guarded(self, sendOne(std::move(*event)));
        if (!last) co_return;
        // An event that has to wait holds back those behind it, which keeps the device-sequence
        // order. A refused event is settled and lets the queue move on.
        if (!last->goOn) break;
    }
    // Claimed with the last settling but not to be sent now (the worker was stopped
    // meanwhile): back in the queue as it was.
    if (last && last->next) {
        if (!co_await guarded(self, deps_.outbox->release(last->next->eventId))) co_return;
    }

    // Not tied to `serverStepsAllowed`: it runs after a halt or an offline answer too.
    if (!co_await guarded(self, expireLan())) co_return;

    // Each step asks again whether the server may be called: the one before may have
    // halted the worker or found the server out of reach.
    using Step = QCoro::Task<void> (SyncWorker::*)();
    static constexpr Step kServerSteps[] = {&SyncWorker::pushSettings, &SyncWorker::pullIfDue,
                                            &SyncWorker::reportsIfDue, &SyncWorker::handoversIfDue,
                                            &SyncWorker::quotesIfDue};
    for (const Step step : kServerSteps) {
        if (!serverStepsAllowed()) continue;
        if (!co_await guarded(self, (this->*step)())) co_return;
    }
    // Asks for `running_` alone, so a halted worker or an unreachable server does not hold the LAN
    // step back. As the last step it sees the failures counted in this same pass.
    if (running_) {
        if (!co_await guarded(self, lanStep())) co_return;
    }
    // Only sending turns into idle. Offline, blocked and the other phases describe a result and
    // must outlast the pass.
    if (phase_ == SyncPhase::sending) setPhase(SyncPhase::idle);
}

// --- sending one event ---

QCoro::Task<SyncWorker::SendStep> SyncWorker::sendOne(db::OutboxEvent event) {
    QPointer<SyncWorker> self(this);
    const SendStep stopSending;
    const std::optional<OutboxEventType> type = fromWire<OutboxEventType>(event.eventType);
    // Sending again cannot help an unknown type or an unreadable payload, so such an event is
    // rejected without a request and does not block the queue.
    if (!type) co_return co_await refuseLocally(event, std::nullopt, QStringLiteral("UNSUPPORTED"));
    auto payload = decode(event.payloadJson);
    if (!payload) co_return co_await refuseLocally(event, type, QStringLiteral("UNREADABLE"));

    ApiResult result;
    bool callFailed = false;
    try {
        result = co_await deps_.post(requestPath(*type), std::move(*payload));
    } catch (...) {
        callFailed = true;
    }
    if (!self) co_return stopSending;
    // A call that throws brings no verdict and no waiting time from the server, so the event's own
    // attempts alone set the delay.
    if (callFailed) {
        if (!co_await guarded(self, retryLater(event, std::nullopt, QStringLiteral("ERROR")))) co_return stopSending;
        cloudFailed();
        setPhase(SyncPhase::serverProblem);
        co_return stopSending;
    }

    const ReplyVerdict verdict = classifyReply(result);
    if (std::holds_alternative<DeviceBlocked>(verdict) || std::holds_alternative<SessionEnded>(verdict)) {
        cloudAnswered();
        // Back in the queue as it was: no attempt is counted against it.
        if (!co_await guarded(self, deps_.outbox->release(event.eventId))) co_return stopSending;
        // These verdicts concern the device or the sign-in, not the event. After the halt this
        // pass skips its remaining server steps and goes on to the LAN step.
        halt(std::holds_alternative<DeviceBlocked>(verdict) ? SyncPhase::blocked : SyncPhase::sessionExpired);
        co_return stopSending;
    }
    if (const auto* later = std::get_if<RetryLater>(&verdict)) {
        // A busy server did answer; only a transient failure counts as failed.
        if (later->reason == QLatin1String("BUSY")) cloudAnswered();
        else cloudFailed();
        const RetryLater copy = *later;
        if (!co_await guarded(self, retryLater(event, copy.retryAfterSeconds, copy.reason))) co_return stopSending;
        // Only an offline answer skips the later server steps of this pass. After a busy answer
        // the pulls and polls may still run if they are due.
        if (copy.phase == SyncPhase::offline) offlineThisPass_ = true;
        setPhase(copy.phase);
        co_return stopSending;
    }
    if (const auto* accepted = std::get_if<Accepted>(&verdict)) {
        cloudAnswered();
        auto step = co_await guarded(self, acknowledge(event, *type, accepted->body));
        if (!step) co_return stopSending;
        // The server's data has changed, so fresh products and reports are wanted. The pull can
        // follow in this same pass, while the reports still keep their 60 s spacing.
        pullRequested_ = true;
        reportsRequested_ = true;
        setPhase(SyncPhase::sending);
        co_return std::move(*step);
    }
    // The tests above leave this one verdict; `std::get` would throw for any other.
    const int status = std::get<Refused>(verdict).status;
    cloudAnswered();
    co_return co_await refuse(event, *type, status);
}

// An empty function when stopped or halted, which callers also use to fill `claimedNext`. The
// state is read now, before the transaction runs. If the worker stops in between, `pass` releases
// the event that was claimed.
std::function<std::optional<db::OutboxEvent>(db::Tx&)> SyncWorker::claimNextWith() const {
    if (!running_ || halted_) return {};
    return [outbox = deps_.outbox](db::Tx& tx) { return outbox->claimHead(tx); };
}

SyncWorker::SendStep SyncWorker::wentOn(bool claimed, std::optional<db::OutboxEvent> next) {
    return SendStep{true, claimed, std::move(next)};
}

// The effects of the answer, the acknowledged mark and the next claim commit together or not at
// all. If the transaction throws, the pass fails and the release in `loop` sends this event out
// again, so the server can receive it more than once.
QCoro::Task<SyncWorker::SendStep> SyncWorker::acknowledge(db::OutboxEvent event, OutboxEventType type,
                                                          std::optional<Json> body) {
    QPointer<SyncWorker> self(this);
    const bool quote = isQuoteEvent(type) && static_cast<bool>(deps_.ports.settleQuoteDecision);
    const auto claimNext = claimNextWith();
    // The body runs on the database thread: it captures what it uses, not the worker.
    auto work = [outbox = deps_.outbox, nowOf = deps_.now, handovers = deps_.handovers != nullptr,
                 settleQuote = deps_.ports.settleQuoteDecision, claimNext, event, type,
                 body](db::Tx& tx) -> std::optional<db::OutboxEvent> {
        const qint64 now = nowOf();
        // `sendOne` moved its decoded payload into the request, so the text is decoded again.
        const auto payload = decode(event.payloadJson);
        switch (type) {
            case OutboxEventType::productCreate:
                if (payload) {
                    const auto shopId = json_read::text(*payload, "shopId");
                    const auto productId = json_read::text(*payload, "shopProductId");
                    // The ids come from what was sent and the code from the answer. Without a
                    // positive code nothing is written to the product, yet the event is still
                    // acknowledged.
                    const auto code = positiveInteger(body, "shopItemCode");
                    if (shopId && productId && code)
                        ProductRepository::applyServerItemCode(tx, now, *productId, *code, *shopId);
                }
                break;
            case OutboxEventType::billHandover:
                if (const auto billId = payload ? json_read::text(*payload, "billId") : std::nullopt) {
                    // Dropped whatever status the answer carries, and also when this device has no
                    // handover repository.
                    dropLanAction(tx, *billId);
                    if (handovers) {
                        const auto status = json_read::text(body, "status");
                        // Collected wins over a token: an answer with that status and token 12
                        // only marks the bill collected. An unknown status falls through to the
                        // token.
                        if (status && fromWire<HandoverCartState>(*status) == HandoverCartState::collected) {
                            HandoverRepository::markCollected(tx, *billId);
                        } else if (const auto token = positiveInteger(body, "handoverToken")) {
                            HandoverRepository::markAcknowledged(tx, *billId, *token);
                        }
                    }
                }
                break;
            case OutboxEventType::quoteAccept:
            case OutboxEventType::quoteDecline:
                if (settleQuote) settleQuote(tx, event.eventId, body, type == OutboxEventType::quoteAccept);
                break;
            case OutboxEventType::stockOutAdjustment:  // its partial note follows the mark, below
            case OutboxEventType::saleDelta:
            case OutboxEventType::stockInBatch:
            case OutboxEventType::shiftOpen:
            case OutboxEventType::shiftClose:
            case OutboxEventType::billHandoverCancel: break;
        }
        outbox->markAcked(tx, event.eventId);
        // A partial note is kept on an acknowledged row only, so it comes after the mark.
        if (type == OutboxEventType::stockOutAdjustment && body) {
            const auto answer = parseStockOutAnswer(*body);
            // An unfilled amount of 1500 is noted on the event; 0 or an answer that cannot be read
            // leaves it without a note.
            if (answer && answer->unfilledMilli > 0) outbox->markPartial(tx, event.eventId, answer->unfilledMilli);
        }
        // Only once this one is settled: at most one event is ever in flight.
        if (claimNext) return claimNext(tx);
        return std::nullopt;
    };
    // Two steps: the body is a lambda (see the coroutine rules).
    auto t = deps_.database->transaction(std::move(work));
    auto next = co_await std::move(t);
    // A member of the worker, so it is set here after the commit and not in the body on the
    // database thread. The poll that follows then finds the decision already settled.
    if (self && quote) quotesRequested_ = true;
    co_return wentOn(static_cast<bool>(claimNext), std::move(next));
}

QCoro::Task<SyncWorker::SendStep> SyncWorker::refuse(db::OutboxEvent event, OutboxEventType type, int status) {
    const auto claimNext = claimNextWith();
    // The refusal and what follows from it are one change: a restart in between could
    // otherwise send the dependants of a refused product.
    auto refusal = [outbox = deps_.outbox, handovers = deps_.handovers != nullptr,
                    refuseQuote = deps_.ports.refuseQuoteDecision, event, type, status](db::Tx& tx) {
        // This mark and the quote step need only the event id, so they come before the payload is
        // read and hold even if it cannot be decoded.
        outbox->markRejected(tx, event.eventId, RejectReason::http(status));
        if (isQuoteEvent(type) && refuseQuote) refuseQuote(tx, event.eventId);
        const auto payload = decode(event.payloadJson);
        if (!payload) return;
        switch (type) {
            case OutboxEventType::productCreate:
                // Only the refused product's own events depend on it.
                if (const auto productId = json_read::text(*payload, "shopProductId")) {
                    outbox->rejectPendingForProduct(tx, *productId);
                }
                break;
            case OutboxEventType::billHandover:
                if (const auto billId = json_read::text(*payload, "billId")) {
                    if (handovers) HandoverRepository::markRefused(tx, *billId);
                    dropLanAction(tx, *billId);
                }
                break;
            case OutboxEventType::quoteAccept:  // its decision reopened above
            case OutboxEventType::quoteDecline:
            case OutboxEventType::saleDelta:
            case OutboxEventType::stockInBatch:
            case OutboxEventType::stockOutAdjustment:
            case OutboxEventType::shiftOpen:
            case OutboxEventType::shiftClose:
            case OutboxEventType::billHandoverCancel: break;
        }
    };
    // The dependants are rejected before the next claim looks at the queue.
    auto work = [refusal, claimNext](db::Tx& tx) -> std::optional<db::OutboxEvent> {
        refusal(tx);
        if (claimNext) return claimNext(tx);
        return std::nullopt;
    };
    auto t = deps_.database->transaction(std::move(work));
    auto next = co_await std::move(t);
    co_return wentOn(static_cast<bool>(claimNext), std::move(next));
}

// Without a known type or a readable payload there is no product or bill to follow up. Only a
// quote decision, found by the event id, is handled besides the mark. No server was asked, so
// `cloudFailures_` stays as it is.
QCoro::Task<SyncWorker::SendStep> SyncWorker::refuseLocally(db::OutboxEvent event, std::optional<OutboxEventType> type,
                                                            QString reason) {
    const bool quote = type && isQuoteEvent(*type);
    const auto claimNext = claimNextWith();
    auto work = [outbox = deps_.outbox, refuseQuote = deps_.ports.refuseQuoteDecision, claimNext, event, quote,
                 reason](db::Tx& tx) -> std::optional<db::OutboxEvent> {
        outbox->markRejected(tx, event.eventId, reason);
        if (quote && refuseQuote) refuseQuote(tx, event.eventId);
        if (claimNext) return claimNext(tx);
        return std::nullopt;
    };
    auto t = deps_.database->transaction(std::move(work));
    auto next = co_await std::move(t);
    co_return wentOn(static_cast<bool>(claimNext), std::move(next));
}

QCoro::Task<void> SyncWorker::retryLater(db::OutboxEvent event, std::optional<qint64> retryAfterSeconds,
                                         QString reason) {
    QPointer<SyncWorker> self(this);
    // Each event's own attempts drive its back-off, so every event starts again at 5 s.
    const qint64 delay = retryDelayMs(event.attemptCount, retryAfterSeconds, nextJitter());
    // The outbox keeps the due time as an instant, while the timer below gets the same delay as a
    // duration.
    if (!co_await guarded(self, deps_.outbox->markRetry(event.eventId, reason, deps_.now() + delay))) co_return;
    // A pass can still be ending after `stop` has cancelled the timers, and must not arm one
    // again.
    if (running_) armRetryTimer(delay);
}

// --- the other steps ---

QCoro::Task<void> SyncWorker::expireLan() {
    // Errors end here, so trouble on the LAN side neither fails the pass nor shows as a server
    // problem.
    if (!deps_.ports.expireLan) co_return;
    try {
        co_await deps_.ports.expireLan();
    } catch (...) {
    }
}

QCoro::Task<void> SyncWorker::lanStep() {
    if (!deps_.ports.lanStep) co_return;
    try {
        co_await deps_.ports.lanStep(cloudFailures_);
    } catch (...) {
    }
}

QCoro::Task<void> SyncWorker::pushSettings() {
    QPointer<SyncWorker> self(this);
    if (!deps_.ports.pushSettings) co_return;
    // The wait is passed along for a clock that was set back. With a not-before of 105000 set by a
    // wait of 5000, a clock now at 40000 would otherwise hold the push for 65 s.
    if (waitStillHolds(settingsNotBeforeMs_, settingsWaitMs_, deps_.now())) co_return;
    const auto pushed = co_await guarded(self, deps_.ports.pushSettings());
    if (!pushed) co_return;
    // Two layers of optional: the outer one was empty if the guarded wait gave no result, the
    // inner one is empty if the push had no reason to stop.
    const std::optional<SettingsPushStop>& stopped = *pushed;
    if (!stopped) {
        // Does not call `cloudAnswered`, because a push with nothing pending ends the same way
        // without having reached the server.
        settingsFailures_ = 0;
        co_return;
    }
    std::visit(overloaded{
                   [&](const SettingsRetry& r) {
                       cloudFailed();
                       // The count is raised after the delay is computed, so a first failure asks
                       // with 0 and the second with 1.
                       const qint64 delay = retryDelayMs(settingsFailures_, r.retryAfterSeconds, nextJitter());
                       ++settingsFailures_;
                       settingsNotBeforeMs_ = deps_.now() + delay;
                       settingsWaitMs_ = delay;
                       if (r.phase == SyncPhase::offline) offlineThisPass_ = true;
                       setPhase(r.phase);
                       if (running_) armRetryTimer(delay);
                   },
                   [&](const SettingsBlocked&) { halt(SyncPhase::blocked); },
                   [&](const SettingsSessionEnded&) { halt(SyncPhase::sessionExpired); },
               },
               *stopped);
}

// Shared by the pull, the reports and both polls. `marks` holds references, so each write lands in
// the fields of the step that called.
void SyncWorker::afterPull(StepMarks marks, const PullOutcome& outcome) {
    // Read after the call, so periods and waits count from its end: a pull begun at 100 s and
    // finished at 108 s is next due at 168 s unless one is requested.
    const qint64 now = deps_.now();
    std::visit(overloaded{
                   [&](const PullBlocked&) { halt(SyncPhase::blocked); },
                   [&](const PullSessionEnded&) { halt(SyncPhase::sessionExpired); },
                   [&](const PullRetry& r) {
                       // No phase and no retry timer: the periodic timers bring the step back.
                       cloudFailed();
                       const qint64 delay = retryDelayMs(marks.failures, r.retryAfterSeconds, nextJitter());
                       ++marks.failures;
                       marks.notBeforeMs = now + delay;
                       marks.waitMs = delay;
                   },
                   [&](const PullComplete&) {
                       marks.lastAtMs = now;
                       marks.failures = 0;
                       // A retry or a skip leaves the request set, so the wish outlives a failed
                       // attempt.
                       if (marks.requested) *marks.requested = false;
                       cloudAnswered();
                   },
                   [&](const PullSkipped&) {
                       // For the two polls a skip starts a new period. The pull and the reports
                       // stay due and are tried in the next pass. A skip says nothing about the
                       // server, so no failure count changes.
                       if (marks.skippedCountsAsRun) marks.lastAtMs = now;
                   },
               },
               outcome);
}

QCoro::Task<void> SyncWorker::pullIfDue() {
    QPointer<SyncWorker> self(this);
    if (!deps_.ports.pullProducts) co_return;
    const qint64 now = deps_.now();
    if (waitStillHolds(pullNotBeforeMs_, pullWaitMs_, now)) co_return;
    const bool due = pullRequested_ || periodPassed(lastPullAtMs_, now, 60000);
    if (!due) co_return;
    if (deps_.ports.settleStockOverlay) {
        // The settling never fails; should it, the pull goes ahead on the server's stock.
        try {
            co_await deps_.ports.settleStockOverlay();
        } catch (...) {
        }
        // The wait above is not guarded, so the worker has to be checked before its members are
        // used.
        if (!self) co_return;
    }
    StepMarks marks{lastPullAtMs_, pullNotBeforeMs_, pullWaitMs_, pullFailures_, &pullRequested_, false};
    const std::optional<PullOutcome> outcome = co_await guarded(self, deps_.ports.pullProducts(goOn()));
    if (!outcome) co_return;
    afterPull(marks, *outcome);
}

QCoro::Task<void> SyncWorker::reportsIfDue() {
    QPointer<SyncWorker> self(this);
    if (!deps_.ports.refreshReports) co_return;
    const qint64 now = deps_.now();
    if (waitStillHolds(reportsNotBeforeMs_, reportsWaitMs_, now)) co_return;
    // With the last refresh 90 s ago a request makes this due, and without one it is not. At 20 s
    // neither does.
    const bool due = periodPassed(lastReportsAtMs_, now, 300000) ||
                     (reportsRequested_ && periodPassed(lastReportsAtMs_, now, 60000));
    if (!due) co_return;
    StepMarks marks{lastReportsAtMs_, reportsNotBeforeMs_, reportsWaitMs_, reportsFailures_, &reportsRequested_, false};
    const std::optional<PullOutcome> outcome = co_await guarded(self, deps_.ports.refreshReports(goOn()));
    if (!outcome) co_return;
    afterPull(marks, *outcome);
}

QCoro::Task<void> SyncWorker::handoversIfDue() {
    QPointer<SyncWorker> self(this);
    if (!deps_.ports.pollHandovers) co_return;
    const qint64 now = deps_.now();
    if (waitStillHolds(handoverNotBeforeMs_, handoverWaitMs_, now)) co_return;
    // Passes started by changes between two ticks do not make this poll more frequent than every 5
    // s.
    const bool due = periodPassed(lastHandoverPollAtMs_, now, 5000);
    if (!due) co_return;
    StepMarks marks{lastHandoverPollAtMs_, handoverNotBeforeMs_, handoverWaitMs_, handoverFailures_, nullptr, true};
    const std::optional<PullOutcome> outcome = co_await guarded(self, deps_.ports.pollHandovers());
    if (!outcome) co_return;
    afterPull(marks, *outcome);
}

QCoro::Task<void> SyncWorker::quotesIfDue() {
    QPointer<SyncWorker> self(this);
    if (!deps_.ports.pollQuotes) co_return;
    const qint64 now = deps_.now();
    if (waitStillHolds(quotesNotBeforeMs_, quotesWaitMs_, now)) co_return;
    // A request cuts the period from 120 s to 10 s, so a burst of quote decisions does not poll
    // after each one.
    const bool due = periodPassed(lastQuotePollAtMs_, now, 120000) ||
                     (quotesRequested_ && periodPassed(lastQuotePollAtMs_, now, 10000));
    if (!due) co_return;
    StepMarks marks{lastQuotePollAtMs_, quotesNotBeforeMs_, quotesWaitMs_, quoteFailures_, &quotesRequested_, true};
    const std::optional<PullOutcome> outcome = co_await guarded(self, deps_.ports.pollQuotes(goOn()));
    if (!outcome) co_return;
    afterPull(marks, *outcome);
}

// --- small helpers ---

SyncGoOn SyncWorker::goOn() {
    QPointer<SyncWorker> self(this);
    // May be called after the worker is gone, and then answers false.
    return [self] { return self && self->running_ && !self->halted_; };
}

void SyncWorker::setPhase(SyncPhase phase) {
    if (phase == phase_) return;
    // Stored before the callback, so a listener that asks `phase()` sees the new value.
    phase_ = phase;
    deps_.onPhase(phase);
}

void SyncWorker::halt(SyncPhase phase) {
    // Set before the phase is announced, so a listener that calls `resume` at once is not
    // overruled afterwards.
    halted_ = true;
    setPhase(phase);
}

void SyncWorker::cloudFailed() {
    if (cloudFailures_ < kMaxCloudFailures) ++cloudFailures_;
}

void SyncWorker::cloudAnswered() {
    // One answer ends the row: after 7 failures the count is 0 again.
    cloudFailures_ = 0;
    // An answer of any kind shows that the server can be reached.
    if (phase_ == SyncPhase::offline) setPhase(SyncPhase::idle);
}

void SyncWorker::armRetryTimer(qint64 delayMs) {
    QPointer<SyncWorker> self(this);
    // A tick that comes early does no harm, since the claim and the steps look at the clock again
    // before they act.
    retryTimer_ = deps_.timers->singleShot(delayMs, [self] {
        if (self) self->wakeOnTimer();
    });
}

double SyncWorker::nextJitter() { return deps_.jitter(); }

}  // namespace tavelko
