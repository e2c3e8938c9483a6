/*
 * Offers phones a connection, runs the server they reach and publishes the result as one state.
 * Starting, stopping, renewing and refilling go through exclusive(), which runs them one after
 * another on the chain of the current Run. restart() swaps that Run for a new one, so the actions
 * hold their own and look at `disposed` after a wait before they go on. publish() builds the state
 * from the registry, the server and the Run; the registry's change callback and the periodic
 * tick() call it too, and tick() also queues renewals and idle stops.
 */
#include "data/phone/phone_host_controller.h"

#include "core/async.h"
#include "data/phone/phone_session_registry.h"
#include "data/phone/phone_session_server.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace tavelko {

// One controller's life: what a restart throws away whole. Serialised actions and server
// callbacks hold it and check `disposed` after every wait.
struct PhoneHostController::Run {
    Run(NowMillis clock, RandomBytes random)
        : registry(std::make_shared<PhoneSessionRegistry>(std::move(clock), std::move(random))) {}

    // Shared with the server, which is built around the same registry.
    std::shared_ptr<PhoneSessionRegistry> registry;
    // Set only once the server has started, and moved out before it is stopped.
    std::shared_ptr<PhoneSessionServer> server;
    TimerHandle timer;
    bool offering = false;
    bool disposed = false;
    std::optional<QString> shopName;
    std::optional<PhoneHostProblem> problem;
    QStringList addresses;
    struct LastScan {
        qint64 atMs;
        std::optional<QString> name;
    };
    // Keyed by session id. publish() removes the entries whose session has ended.
    std::map<QString, LastScan> lastScans;
    // The end of the queue: it finishes when the action queued last has ended. It starts out
    // ready, so the first action need not wait.
    QFuture<void> chain = QtFuture::makeReadyFuture();
    // The tick queues one renewal and one stop at a time, however long they wait.
    bool renewalQueued = false;
    bool stopQueued = false;
    // The registry notifies from inside calls that publish makes.
    bool publishing = false;
    bool publishAgain = false;
};

namespace {

// Takes the pointer by value, so the coroutine keeps the server alive until stop() has ended,
// though the run has let go of it.
QCoro::Task<void> stopDetached(std::shared_ptr<PhoneSessionServer> server) { co_await server->stop(); }

}  // namespace

PhoneHostController::PhoneHostController(PhoneHostDeps deps, QObject* parent)
    : QObject(parent), deps_(std::move(deps)) {
    if (!deps_.timers) throw std::invalid_argument("timers: must be given");
    run_ = begin();
}

PhoneHostController::~PhoneHostController() { end(run_); }

std::shared_ptr<PhoneHostController::Run> PhoneHostController::begin() {
    auto run = std::make_shared<Run>(deps_.clock, deps_.random);
    // The run owns the registry and the registry owns this callback; a strong pointer here would
    // be a cycle that keeps both alive.
    std::weak_ptr<Run> weak = run;
    run->registry->setOnChanged([self = QPointer<PhoneHostController>(this), weak] {
        auto r = weak.lock();
        if (self && r) self->publish(r);
    });
    return run;
}

// Order matters: `disposed` comes first so that waiting actions give up, and the callback is
// removed before endAll() so that ending the sessions publishes nothing. A second call does
// nothing, which lets the destructor follow dispose().
void PhoneHostController::end(const std::shared_ptr<Run>& run) {
    if (!run || run->disposed) return;
    run->disposed = true;
    run->timer.cancel();
    run->registry->setOnChanged({});
    run->registry->endAll();
    if (auto server = std::move(run->server)) launchDetached(stopDetached(std::move(server)));
}

void PhoneHostController::dispose() { end(run_); }

void PhoneHostController::restart() {
    end(run_);
    run_ = begin();
    setState(PhoneHostState{});
}

void PhoneHostController::setState(PhoneHostState state) {
    // Equal states raise no signal, so the publishing done by every tick stays silent until
    // something changes.
    if (state == state_) return;
    state_ = std::move(state);
    Q_EMIT stateChanged();
}

QCoro::Task<void> PhoneHostController::exclusive(std::shared_ptr<Run> run, std::function<QCoro::Task<void>()> action) {
    // The old tail is taken and the new one put in place before the first wait. Two calls made in
    // a row therefore line up: the second waits for the future of the first.
    QFuture<void> previous = run->chain;
    auto mine = std::make_shared<QPromise<void>>();
    mine->start();
    run->chain = mine->future();
    // Whatever the action does, the next one may start when it ends.
    struct Release {
        std::shared_ptr<QPromise<void>> promise;
        // Runs on every way out, including an exception or the early return below; otherwise all
        // later actions would wait forever. The chain carries no exception: that goes to whoever
        // awaits this task.
        ~Release() { promise->finish(); }
    } release{mine};
    co_await previous;
    // A disposed run (or its controller gone) starts nothing more.
    if (run->disposed) co_return;
    co_await action();
}

void PhoneHostController::queue(const std::shared_ptr<Run>& run, std::function<QCoro::Task<void>()> action) {
    launchDetached(exclusive(run, std::move(action)));
}

QCoro::Task<void> PhoneHostController::startOffering() {
    // Held locally because restart() may replace run_ while this call waits its turn.
    auto run = run_;
    auto offering = exclusive(run, [this, run] { return offer(run); });
    co_await std::move(offering);
}

QCoro::Task<void> PhoneHostController::stopOffering() {
    auto run = run_;
    auto stopping = exclusive(run, [this, run] { return withdraw(run); });
    co_await std::move(stopping);
}

QCoro::Task<void> PhoneHostController::offer(std::shared_ptr<Run> run) {
    if (run->disposed) co_return;
    run->offering = true;
    run->problem.reset();
    std::optional<QString> shopName = co_await deps_.shopNameLoader();
    // The destructor disposes of the run as well, so this check must come before any use of a
    // member after a wait.
    if (run->disposed) co_return;
    run->shopName = std::move(shopName);
    co_await refreshAddresses(run);
    if (run->disposed) co_return;
    if (run->addresses.isEmpty()) {
        // While a problem is set, tick() queues no renewal. offer() and withdraw() are the places
        // that clear it.
        run->problem = PhoneHostProblem::noNetwork;
        run->registry->closeOffer();
    } else {
        const bool listening = co_await ensureServer(run);
        if (run->disposed) co_return;
        if (listening) {
            run->registry->ensureOffer();
            startTimer(run);
        } else {
            run->problem = PhoneHostProblem::cannotListen;
        }
    }
    publish(run);
}

QCoro::Task<void> PhoneHostController::withdraw(std::shared_ptr<Run> run) {
    if (run->disposed) co_return;
    // Cleared before the stop below, which leaves the server running while an offer stands. Phones
    // already connected also keep it running.
    run->offering = false;
    run->problem.reset();
    run->registry->closeOffer();
    co_await stopServerIfIdle(run);
    if (run->disposed) co_return;
    publish(run);
}

QCoro::Task<void> PhoneHostController::renew(std::shared_ptr<Run> run) {
    // Cleared before the early return, so that the next tick can queue a renewal again.
    run->renewalQueued = false;
    if (run->disposed || !run->offering) co_return;
    // Read anew on each renewal, so the offer follows a change of network.
    co_await refreshAddresses(run);
    if (run->disposed) co_return;
    if (run->addresses.isEmpty())
        run->problem = PhoneHostProblem::noNetwork;
    else
        run->registry->ensureOffer();
    publish(run);
}

// Follows disconnectAll(): while offering, the server stays up for new phones and an offer is
// ensured; otherwise the server may now be idle.
QCoro::Task<void> PhoneHostController::refill(std::shared_ptr<Run> run) {
    if (run->disposed) co_return;
    if (run->offering) {
        run->registry->ensureOffer();
        publish(run);
        co_return;
    }
    co_await stopServerIfIdle(run);
}

QCoro::Task<void> PhoneHostController::refreshAddresses(std::shared_ptr<Run> run) {
    const QStringList found = co_await deps_.addressLister();
    if (run->disposed) co_return;
    run->addresses = found.mid(0, kMaxAddresses);
}

QCoro::Task<bool> PhoneHostController::ensureServer(std::shared_ptr<Run> run) {
    // A server without a port is not listening and is replaced by a new one.
    if (run->server && run->server->port()) co_return true;
    run->server.reset();
    auto server = makeServer(run);
    const QHostAddress address = deps_.listenAddress;
    try {
        co_await server->start(address, deps_.preferredPort);
    } catch (...) {
        // A failed start is an answer, not an error: run->server stays empty and offer() reports
        // cannotListen.
        co_return false;
    }
    // end() could not stop this server, as the run did not hold it yet, so it is stopped here.
    if (run->disposed) {
        launchDetached(stopDetached(std::move(server)));
        co_return false;
    }
    run->server = std::move(server);
    co_return true;
}

QCoro::Task<void> PhoneHostController::stopServerIfIdle(std::shared_ptr<Run> run) {
    run->stopQueued = false;
    // Looked at when the action's turn comes, not when it was queued: a phone that has joined or
    // an offer made in between keeps the server.
    if (run->disposed || run->offering || !run->registry->sessions().empty()) co_return;
    run->timer.cancel();
    // Moved out before the wait, so a state published meanwhile no longer shows its port.
    auto server = std::move(run->server);
    if (!server) co_return;
    co_await server->stop();
    // The port is gone: show it, as no tick follows.
    if (!run->disposed) publish(run);
}

void PhoneHostController::startTimer(const std::shared_ptr<Run>& run) {
    // Repeated offers reach this point, and one running timer per run is enough.
    if (run->timer.active()) return;
    run->timer = deps_.timers->periodic(kTickMs, [self = QPointer<PhoneHostController>(this)] {
        if (self) self->tick();
    });
}

void PhoneHostController::tick() {
    auto run = run_;
    if (!run || run->disposed) return;
    publish(run);  // sweeps: lost marks, ages and dropped phones show within a second
    // Queued once the offer has lapsed. The flag keeps later ticks from adding another renewal
    // while this one waits behind a slow action.
    if (run->offering && !run->problem && run->server && !run->registry->liveOffer() && !run->renewalQueued) {
        run->renewalQueued = true;
        queue(run, [this, run] { return renew(run); });
    }
    // Sessions can also end without disconnect(), when the registry drops a phone, so the idle
    // server has to be noticed here.
    if (!run->offering && run->registry->sessions().empty() && !run->stopQueued) {
        run->stopQueued = true;
        queue(run, [this, run] { return stopServerIfIdle(run); });
    }
}

void PhoneHostController::disconnect(const QString& sessionId) {
    auto run = run_;
    if (run->disposed) return;
    // The session ends at once; only the stop of the server waits its turn in the queue.
    run->registry->end(sessionId);
    queue(run, [this, run] { return stopServerIfIdle(run); });
}

void PhoneHostController::disconnectAll() {
    auto run = run_;
    if (run->disposed) return;
    run->registry->endAll();
    queue(run, [this, run] { return refill(run); });
}

qint64 PhoneHostController::test() { return run_->registry->bumpTest(); }

std::shared_ptr<PhoneSessionServer> PhoneHostController::makeServer(const std::shared_ptr<Run>& run) {
    // The run owns the server and the server keeps these callbacks, so they hold the run weakly.
    // The shop name is read at each call, which lets a later offer change it without a new server.
    std::weak_ptr<Run> weak = run;
    QPointer<PhoneHostController> self(this);
    auto scan = [self, weak](PhoneSession session, QString code) {
        return scanAndRemember(self, weak, std::move(session), std::move(code));
    };
    auto shopName = [weak]() -> std::optional<QString> {
        auto r = weak.lock();
        return r ? r->shopName : std::nullopt;
    };
    return std::make_shared<PhoneSessionServer>(deps_.counter, deps_.clock, deps_.display, std::move(scan),
                                                run->registry, std::move(shopName));
}

QCoro::Task<PhoneScanAnswer> PhoneHostController::scanAndRemember(QPointer<PhoneHostController> self,
                                                                  std::weak_ptr<Run> weak, PhoneSession session,
                                                                  QString code) {
    if (!self) throw std::runtime_error("the phone host is gone");
    // Copied before the wait, as the controller may be gone when the scan is answered.
    auto onScan = self->deps_.onScan;
    const NowMillis clock = self->deps_.clock;
    PhoneScanAnswer answer = co_await onScan(session, std::move(code));
    auto run = weak.lock();
    // The phone gets its answer even if the run has ended; only the remembering is skipped. If
    // just the session has ended, publish() drops the new entry again.
    if (self && run && !run->disposed) {
        run->lastScans[session.id] =
            Run::LastScan{clock(), answer.found ? std::optional<QString>(answer.name) : std::nullopt};
        self->publish(run);
    }
    co_return answer;
}

void PhoneHostController::publish(const std::shared_ptr<Run>& run) {
    if (run->disposed) return;
    // A nested call only asks for another round. If liveOffer() or sessions() notifies while a
    // state is being built, the loop builds a fresh one afterwards instead of recursing.
    if (run->publishing) {
        run->publishAgain = true;
        return;
    }
    run->publishing = true;
    do {
        run->publishAgain = false;
        PhoneHostState next;
        std::optional<PhoneOffer> shown;
        if (run->offering && !run->problem) shown = run->registry->liveOffer();
        if (run->server) next.port = run->server->port();
        if (shown && next.port && !run->addresses.isEmpty()) {
            try {
                // Comes first because it can throw: then the code and the expiry stay unset too,
                // and no half offer is shown.
                next.qrData = phoneConnectQrData(run->addresses, *next.port, shown->secret);
                next.code = shown->code;
                next.offerExpiresAtMs = shown->expiresAtMs;
            } catch (const std::invalid_argument&) {
                next.qrData.reset();  // an address the link cannot carry: no offer shown
            }
        }
        const std::vector<PhoneSession> sessions = run->registry->sessions();
        std::erase_if(run->lastScans, [&](const auto& entry) {
            return std::none_of(sessions.begin(), sessions.end(),
                                [&](const PhoneSession& s) { return s.id == entry.first; });
        });
        for (const PhoneSession& s : sessions) {
            PhoneSessionView view{s.id, s.name, s.job, run->registry->isLost(s), std::nullopt, std::nullopt};
            if (auto it = run->lastScans.find(s.id); it != run->lastScans.end()) {
                view.lastScanAtMs = it->second.atMs;
                view.lastScanName = it->second.name;
            }
            next.sessions.push_back(std::move(view));
        }
        next.addresses = run->addresses;
        next.problem = run->problem;
        setState(std::move(next));
    } while (run->publishAgain && !run->disposed);
    run->publishing = false;
}

}  // namespace tavelko
