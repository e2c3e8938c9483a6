/*
 * Turns the switch for the shop hub into a running server, an announcement on the network and a
 * published status. The public operations queue on one future chain through `exclusive`, apart
 * from dispose and refreshAddresses, and each one works on a shared Core that outlives the
 * controller while work is pending. Starting goes from identity and keys to keyring, store and
 * server, then to the announcement, the status and the periodic key refresh. Stopping empties the
 * Core first and closes the server last. After a wait, a step checks `disposed` before it goes on
 * to change anything.
 */
#include "data/lan/lan_hub_controller.h"

#include "core/async.h"
#include "core/overloaded.h"
#include "data/lan/lan_authenticator.h"
#include "data/lan/lan_hub_server.h"
#include "data/lan/lan_hub_store.h"
#include "platform/network_interfaces.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>

#include <exception>
#include <stdexcept>
#include <utility>

namespace tavelko {

// What the chained operations share. They hold it, not the controller, and check `disposed`
// after every wait: once disposed, nothing more is published, started or written.
struct LanHubController::Core {
    explicit Core(LanHubControllerDeps d) : deps(std::move(d)) {}

    LanHubControllerDeps deps;
    // Written through `set` and `fail`, so the disposed check cannot be bypassed by a step that
    // finishes late.
    Observable<LanHubStatus> status{LanHubStatus::off()};
    // Goes from false to true once, in dispose, and is never reset, so a step that has seen it
    // true can give up for good.
    bool disposed = false;
    // Finishes when the last queued operation has finished.
    QFuture<void> chain = QtFuture::makeReadyFuture();

    // Present together while running, absent together otherwise.
    std::unique_ptr<LanHubServer> server;
    // The same object the server was built with: replacing its keys reaches the running server
    // without a restart.
    std::shared_ptr<LanKeyring> keyring;
    std::shared_ptr<LanHubStore> store;
    std::optional<LanActor> actor;
    TimerHandle keyRefresh;  // runs while the hub runs

    void set(LanHubStatus next) {
        if (!disposed) status.set(std::move(next));
    }
    // Hands the problem back so that a caller can publish and return it in one statement. After
    // disposal it still returns the problem but publishes nothing.
    LanHubProblem fail(LanHubProblem problem) {
        set(LanHubStatus::failed(problem));
        return problem;
    }
    LanHubPhase phase() const { return status.get().phase; }
};

namespace {

using Core = LanHubController::Core;
using CorePtr = std::shared_ptr<Core>;

// A device with no identity counts as not the owner, and the role must match exactly, including
// case.
bool isOwner(const std::optional<DeviceIdentity>& identity) {
    return identity && identity->role == QLatin1String("OWNER");
}

// Runs the operation after every operation queued before it; its result and error go to its
// own caller, and the next operation starts when it ends either way.
QCoro::Task<void> exclusive(CorePtr core, std::function<QCoro::Task<void>()> operation) {
    // Taking the old tail and putting the new one in its place happens before the first wait, so
    // two calls in a row can't both wait for the same predecessor. With A running, B waits for A
    // and C waits for B.
    QFuture<void> previous = core->chain;
    auto mine = std::make_shared<QPromise<void>>();
    mine->start();
    core->chain = mine->future();
    // Finishes the promise from a destructor, so the chain moves on after a normal end, an early
    // return on disposal and an exception alike. The promise never carries the exception, which is
    // why a failed operation does not fail the ones behind it.
    struct Release {
        std::shared_ptr<QPromise<void>> promise;
        ~Release() { promise->finish(); }
    } release{mine};
    co_await previous;
    // The controller may have been disposed while this operation stood in the queue. Returning
    // here still releases the next one, so the whole queue drains without doing work.
    if (core->disposed) co_return;
    co_await operation();
}

// A failing lister gives an empty list, so a hub that already listens is not brought down for want
// of addresses to show.
QCoro::Task<QStringList> listAddresses(CorePtr core) {
    try {
        co_return co_await core->deps.addressLister();
    } catch (...) {
        co_return QStringList{};
    }
}

// Takes the advertiser by shared pointer so that a detached call keeps it alive. Errors are
// dropped because the server has to be stopped whether or not the announcement could be withdrawn.
QCoro::Task<void> stopAdvertiser(std::shared_ptr<LanAdvertiser> advertiser) {
    try {
        co_await advertiser->stop();
    } catch (...) {
    }
}

// Drops the running parts first, so the coordinator stops using them at once.
QCoro::Task<void> stopLocal(CorePtr core) {
    // Cancelled before any wait, so no new refresh is queued for a hub that is going away. One
    // already queued finds the phase changed or the keyring gone and returns.
    core->keyRefresh.cancel();
    // Ownership moves into this coroutine. If dispose runs during the wait below, it finds no
    // server in the core and leaves the stopping to this call.
    std::unique_ptr<LanHubServer> server = std::move(core->server);
    core->keyring.reset();
    core->store.reset();
    core->actor.reset();
    if (!server) co_return;
    // The announcement is withdrawn while the port still answers, so the service is not advertised
    // after its server has closed. The status is left alone: each caller publishes what fits, off
    // or failed.
    co_await stopAdvertiser(core->deps.advertiser);
    server->stop();
}

// The hub was told to fail, but still runs: it stops first, so status and server agree.
QCoro::Task<LanHubProblem> failRunning(CorePtr core, LanHubProblem problem) {
    if (core->server) co_await stopLocal(core);
    co_return core->fail(problem);
}

// An unexpected error while starting must not leave the screen waiting on "starting".
void failIfStarting(Core& core) {
    // Any other phase is kept. An error thrown after the server came up, for example while saving
    // a setting, must not mark a running hub as failed.
    if (core.phase() == LanHubPhase::starting) core.fail(LanHubProblem::unavailable);
}

// Only a refused bind becomes false and lets the caller try another port. Other errors, such as
// the store failing to read the counter pins, pass through, since another port would not help.
QCoro::Task<bool> tryListen(LanHubServer& server, QHostAddress address, int port) {
    try {
        co_await server.start(address, static_cast<quint16>(port));
        co_return true;
    } catch (const LanBindError&) {
        co_return false;
    }
}

QCoro::Task<void> refreshKeysSteps(CorePtr core);

// Queues a key refresh on the chain every kKeyRefreshMs, until the hub stops.
void keepKeysFresh(const CorePtr& core) {
    // The core owns the timer handle, so a strong pointer in the callback could keep the core
    // alive through its own timer. Once locked, the strong pointer travels with the queued refresh
    // until that ends.
    std::weak_ptr<Core> weak = core;
    core->keyRefresh = core->deps.timers->periodic(LanHubController::kKeyRefreshMs, [weak] {
        const CorePtr live = weak.lock();
        if (!live || live->disposed) return;
        launchDetached(exclusive(live, [live] { return refreshKeysSteps(live); }));
    });
}

// Nothing when running, else the problem (not yet published).
QCoro::Task<std::optional<LanHubProblem>> startServer(CorePtr core, DeviceIdentity identity) {
    // A reference into the key service, used only up to the building of the keyring, which comes
    // before the first wait. A later refresh may change what it refers to.
    const std::optional<LanStoredKeys>& stored = core->deps.keys->stored();
    if (!stored || !stored->shopSecret) co_return LanHubProblem::noKey;
    std::shared_ptr<LanKeyring> keyring;
    try {
        keyring = std::make_shared<LanKeyring>(stored->keyVersion, *stored->shopSecret);
    } catch (const std::invalid_argument&) {
        co_return LanHubProblem::noKey;
    }
    auto store = std::make_shared<LanHubStore>(core->deps.database, core->deps.clock);
    // This device works on its store directly; no device on the network may speak for its code.
    try {
        // Written before the server starts, because the start loads the stored pins into the
        // authenticator. If the write fails the hub starts all the same.
        auto pinning = store->pinCounter(LanCounterPin{identity.deviceId, identity.counterCode});
        co_await std::move(pinning);
    } catch (...) {
    }
    if (core->disposed) co_return LanHubProblem::unavailable;
    auto server = std::make_unique<LanHubServer>(keyring, core->deps.clock, store);

    const std::optional<int> saved = co_await core->deps.settings->hubPort();
    if (core->disposed) co_return LanHubProblem::unavailable;
    bool portMoved = false;
    // The last port that worked is tried first, so devices that remember the address can still
    // find the hub after a restart.
    bool bound = co_await tryListen(*server, core->deps.bindAddress, saved.value_or(core->deps.preferredPort));
    if (!bound) {
        portMoved = true;
        // Port 0 lets the system choose a free port. If the saved port 5000 is taken, the hub may
        // get 53124 and reports portMoved. That port is saved below, so the next start tries 53124
        // first and reports no move if it is free.
        bound = co_await tryListen(*server, core->deps.bindAddress, 0);
    }
    if (!bound) co_return LanHubProblem::cannotListen;
    const int port = *server->port();
    // Until the handover below, the server belongs to this coroutine alone. An error here or a
    // disposal seen on the next line destroys it, and its destructor closes the port.
    co_await core->deps.settings->setHubPort(port);
    if (core->disposed) co_return LanHubProblem::unavailable;

    // The four parts are handed over with no wait between them, so no other code sees some of them
    // set and others missing. From here on, stopLocal or dispose is responsible for the server.
    core->server = std::move(server);
    core->keyring = std::move(keyring);
    core->store = std::move(store);
    core->actor = LanActor{identity.deviceId, identity.counterCode, identity.role};

    // A failed announcement does not fail the start. The hub runs and the status carries the flag,
    // so a screen can tell that devices won't find it by themselves.
    bool announced = true;
    try {
        co_await core->deps.advertiser->start(port, lanServiceName(identity.shopId), lanShopTag(identity.shopId));
    } catch (...) {
        announced = false;
    }
    if (core->disposed) {
        // Disposal asked the announcer to stop while it was still starting.
        if (announced) launchDetached(stopAdvertiser(core->deps.advertiser));
        co_return LanHubProblem::unavailable;
    }
    QStringList addresses = co_await listAddresses(core);
    if (core->disposed) co_return LanHubProblem::unavailable;
    // Published only once the port, the announcement result and the addresses are known, so the
    // phase goes from starting to running in one step.
    core->set(LanHubStatus::running(port, announced, std::move(addresses), portMoved));
    keepKeysFresh(core);
    co_return std::nullopt;
}

QCoro::Task<void> refreshKeysSteps(CorePtr core) {
    // A refresh may have waited behind an operation that stopped the hub, so the phase is checked
    // when its turn comes and not when it was queued.
    if (core->phase() != LanHubPhase::running || !core->keyring) co_return;
    const std::shared_ptr<LanKeyring> keyring = core->keyring;
    const LanKeysResult result = co_await core->deps.keys->refresh();
    // Compares the object, not its contents: the fetched keys are applied only to the keyring this
    // refresh began with.
    if (core->disposed || core->keyring != keyring) co_return;
    const auto* ok = std::get_if<LanKeysOk>(&result);
    if (!ok) co_return;  // the hub keeps running on the keys it has
    if (!ok->setup.shopSecret) {
        // The server names another device as the shop's hub now.
        co_await stopLocal(core);
        if (core->disposed) co_return;
        co_await core->deps.settings->remove(kLanHubEnabledKey);
        core->set(LanHubStatus::off());
        co_return;
    }
    try {
        keyring->replace(ok->setup.keyVersion, *ok->setup.shopSecret);
    } catch (const std::invalid_argument&) {
        // A set the keyring refuses keeps the keys it has, as a failed fetch does.
    }
}

// Settles a clear that disableSteps could not get through. The pending mark goes away only after
// ApiOk, so an offline or rejected attempt is repeated at the next resume.
QCoro::Task<void> retryClear(CorePtr core) {
    const bool pending = co_await core->deps.settings->hubClearPending();
    if (core->disposed || !pending) co_return;
    const bool enabled = co_await core->deps.settings->hubEnabled();
    if (core->disposed) co_return;
    if (enabled) {
        // Switched on again since: the server knows this device as the hub anyway.
        co_await core->deps.settings->setHubClearPending(false);
        co_return;
    }
    const ApiResult result = co_await core->deps.clearHub();
    if (core->disposed) co_return;
    if (std::holds_alternative<ApiOk>(result)) co_await core->deps.settings->setHubClearPending(false);
}

QCoro::Task<void> resumeSteps(CorePtr core) {
    const std::optional<DeviceIdentity> identity = co_await core->deps.identity();
    if (core->disposed || !isOwner(identity)) co_return;
    // Comes before the hub is started and before the status changes. An error thrown here ends the
    // resume with the status as it was.
    co_await retryClear(core);
    if (core->disposed || core->phase() == LanHubPhase::running) co_return;
    const bool enabled = co_await core->deps.settings->hubEnabled();
    if (core->disposed || !enabled) co_return;
    core->set(LanHubStatus::starting());
    try {
        // The hub starts on the stored keys and asks for newer ones only afterwards, so it can
        // come up without a connection to the server.
        co_await core->deps.keys->load();
        if (core->disposed) co_return;
        const std::optional<LanHubProblem> problem = co_await startServer(core, *identity);
        if (core->disposed) co_return;
        if (problem) {
            core->fail(*problem);
            co_return;
        }
    } catch (...) {
        failIfStarting(*core);
        throw;
    }
    // Called directly and not through refreshKeys: that would queue behind this very operation
    // while this operation waited for it, and neither would end. It stands outside the try because
    // the hub is already running here, and a failed fetch leaves it so.
    co_await refreshKeysSteps(core);
}

QCoro::Task<std::optional<LanHubProblem>> enableSteps(CorePtr core) {
    const std::optional<DeviceIdentity> identity = co_await core->deps.identity();
    if (core->disposed) co_return LanHubProblem::unavailable;
    // A device that lost the owner role may still have a running hub, so this path stops it first.
    // The running check comes after this one for that reason.
    if (!isOwner(identity)) co_return co_await failRunning(core, LanHubProblem::notOwner);
    if (core->phase() == LanHubPhase::running) co_return std::nullopt;
    core->set(LanHubStatus::starting());
    try {
        // The claim has to come before the key fetch, because the shop secret needed below is part
        // of the key set only when the server sees this device as the hub.
        const ApiResult claim = co_await core->deps.claimHub();
        if (core->disposed) co_return LanHubProblem::unavailable;
        if (const auto problem = LanHubController::problemOfClaim(claim)) co_return core->fail(*problem);

        // startServer reads the key service's stored set and not this result, so the refresh must
        // have succeeded before it is called.
        const LanKeysResult keys = co_await core->deps.keys->refresh();
        if (core->disposed) co_return LanHubProblem::unavailable;
        if (const auto* failed = std::get_if<LanKeysFailed>(&keys)) {
            co_return core->fail(LanHubController::problemOfKey(failed->problem));
        }
        // A counter's key set: the server did not make this device the hub.
        if (!std::get<LanKeysOk>(keys).setup.shopSecret) co_return core->fail(LanHubProblem::unavailable);

        const std::optional<LanHubProblem> problem = co_await startServer(core, *identity);
        if (core->disposed) co_return LanHubProblem::unavailable;
        if (problem) co_return core->fail(*problem);

        // Saved only after the hub runs, so a failed attempt does not switch on a hub that was
        // off. If saving throws, the hub keeps running and the caller gets the error.
        co_await core->deps.settings->setHubEnabled(true);
        if (core->disposed) co_return std::nullopt;
        co_await core->deps.settings->setHubClearPending(false);
    } catch (...) {
        failIfStarting(*core);
        throw;
    }
    co_return std::nullopt;
}

// The local stop and the saved switch come before the network call, so a slow or absent server
// can't keep the hub on.
QCoro::Task<void> disableSteps(CorePtr core) {
    co_await stopLocal(core);
    if (core->disposed) co_return;
    co_await core->deps.settings->setHubEnabled(false);
    if (core->disposed) co_return;
    core->set(LanHubStatus::off());
    // The hub stays off whatever the server answers; an unheard clear is owed until it is heard.
    bool cleared = false;
    // The error is kept and thrown again at the end, because the pending mark must be saved first
    // and a catch block can't contain a co_await. An ApiOffline answer throws nothing, but leaves
    // `cleared` false and so also sets the mark.
    std::exception_ptr error;
    try {
        const ApiResult result = co_await core->deps.clearHub();
        cleared = std::holds_alternative<ApiOk>(result);
    } catch (...) {
        error = std::current_exception();
    }
    if (core->disposed) co_return;
    co_await core->deps.settings->setHubClearPending(!cleared);
    if (error) std::rethrow_exception(error);
}

QCoro::Task<void> shutDownSteps(CorePtr core) {
    co_await stopLocal(core);
    core->set(LanHubStatus::off());
}

// The chain runs operations without a result, so the answer of enableSteps travels through this
// shared slot. If the operation is skipped on disposal or throws, the slot keeps its initial
// value.
QCoro::Task<void> keepResult(CorePtr core, std::shared_ptr<std::optional<LanHubProblem>> result) {
    *result = co_await enableSteps(std::move(core));
}

}  // namespace

LanHubController::LanHubController(LanHubControllerDeps deps) {
    if (!deps.addressLister) {
        // The lambda is itself a coroutine and captures nothing. The capturing lambdas below only
        // call a coroutine and pass the captures as arguments, because a coroutine's frame does
        // not keep its lambda's captures alive.
        deps.addressLister = []() -> QCoro::Task<QStringList> { co_return listLocalAddresses(); };
    }
    if (!deps.identity || !deps.claimHub || !deps.clearHub || !deps.clock || !deps.database || !deps.keys ||
        !deps.settings || !deps.advertiser || !deps.timers) {
        throw std::invalid_argument("deps: every collaborator is needed");
    }
    core_ = std::make_shared<Core>(std::move(deps));
}

LanHubController::~LanHubController() { dispose(); }

const LanHubStatus& LanHubController::status() const { return core_->status.get(); }

Subscription LanHubController::watch(std::function<void(const LanHubStatus&)> onStatus) {
    return core_->status.subscribe(std::move(onStatus));
}

QCoro::Task<void> LanHubController::resume() {
    // A local copy, here and in the operations below: the controller may be destroyed during the
    // wait, and `core_` would go with it.
    auto core = core_;
    auto running = exclusive(core, [core] { return resumeSteps(core); });
    co_await std::move(running);
}

QCoro::Task<void> LanHubController::refreshKeys() {
    auto core = core_;
    auto running = exclusive(core, [core] { return refreshKeysSteps(core); });
    co_await std::move(running);
}

QCoro::Task<void> LanHubController::refreshAddresses() {
    auto core = core_;
    QStringList addresses = co_await listAddresses(core);
    if (core->disposed) co_return;
    // The status is read after the wait, so a change of phase made while the addresses were being
    // listed is kept and only the addresses are replaced.
    core->set(core->status.get().withAddresses(std::move(addresses)));
}

QCoro::Task<std::optional<LanHubProblem>> LanHubController::enable() {
    auto core = core_;
    // What a disposed controller answers: it never runs the hub again.
    auto result = std::make_shared<std::optional<LanHubProblem>>(LanHubProblem::unavailable);
    auto running = exclusive(core, [core, result] { return keepResult(core, result); });
    co_await std::move(running);
    co_return *result;
}

QCoro::Task<void> LanHubController::disable() {
    auto core = core_;
    auto running = exclusive(core, [core] { return disableSteps(core); });
    co_await std::move(running);
}

QCoro::Task<void> LanHubController::shutDown() {
    auto core = core_;
    auto running = exclusive(core, [core] { return shutDownSteps(core); });
    co_await std::move(running);
}

void LanHubController::dispose() {
    Core& core = *core_;
    if (core.disposed) return;
    // Set before anything is torn down, so an operation that resumes afterwards sees it. A start
    // still in progress holds its server itself and closes it when it notices.
    core.disposed = true;
    core.keyRefresh.cancel();
    std::unique_ptr<LanHubServer> server = std::move(core.server);
    core.keyring.reset();
    core.store.reset();
    core.actor.reset();
    if (!server) return;
    // Unlike stopLocal, nothing is awaited here, as this also runs from the destructor. The server
    // is closed at once while the announcement is withdrawn in the background.
    launchDetached(stopAdvertiser(core.deps.advertiser));
    server->stop();
}

// Empty as soon as a stop begins, even though the status may still say running until the stop has
// finished. A caller that already holds the pointer keeps the store alive.
std::shared_ptr<LanHubStore> LanHubController::runningStore() const { return core_->store; }

std::optional<LanActor> LanHubController::runningActor() const { return core_->actor; }

LanHubProblem LanHubController::problemOfKey(LanKeyProblem problem) {
    // There is no default case, so a compiler can warn when a new problem is added without a
    // mapping. The return after the switch covers values outside the enumeration.
    switch (problem) {
        case LanKeyProblem::offline: return LanHubProblem::offline;
        case LanKeyProblem::sessionEnded: return LanHubProblem::sessionEnded;
        case LanKeyProblem::notAllowed: return LanHubProblem::notAllowed;
        case LanKeyProblem::unavailable:
        case LanKeyProblem::wrongDevice: return LanHubProblem::unavailable;
        case LanKeyProblem::storeFailed: return LanHubProblem::storeFailed;
    }
    return LanHubProblem::unavailable;
}

std::optional<LanHubProblem> LanHubController::problemOfClaim(const ApiResult& result) {
    return std::visit(overloaded{
                          [](const ApiOk&) -> std::optional<LanHubProblem> { return std::nullopt; },
                          [](const ApiOffline&) -> std::optional<LanHubProblem> { return LanHubProblem::offline; },
                          [](const ApiUnauthorized&) -> std::optional<LanHubProblem> {
                              return LanHubProblem::sessionEnded;
                          },
                          [](const ApiRejected& r) -> std::optional<LanHubProblem> {
                              // Both statuses mean that this device may not become the hub, so
                              // trying again won't help. Another rejection, such as 409, is
                              // reported as unavailable.
                              if (r.status == 403 || r.status == 404) return LanHubProblem::notAllowed;
                              return LanHubProblem::unavailable;
                          },
                          [](const ApiRateLimited&) -> std::optional<LanHubProblem> {
                              return LanHubProblem::unavailable;
                          },
                          [](const ApiFailed&) -> std::optional<LanHubProblem> { return LanHubProblem::unavailable; },
                      },
                      result);
}

}  // namespace tavelko
