#pragma once

#include "data/api/reply_verdict.h"
#include "data/sync/sync_worker.h"
#include "data/sync/sync_worker_ports.h"
#include "providers/auth_providers.h"
#include "providers/container.h"
#include "providers/core_providers.h"
#include "providers/lan_providers.h"
#include "providers/live_entry.h"
#include "providers/mirror_providers.h"
#include "providers/pull_providers.h"
#include "providers/report_providers.h"
#include "providers/repository_providers.h"
#include "providers/restock_providers.h"
#include "providers/session_repository_providers.h"
#include "providers/settings_push_providers.h"

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

// What the sync worker calls besides the outbox. Every slot starts empty (its step does
// nothing); the entries of the shop network, the settings push and the pulls fill their
// slots here when they are wired in.
inline const Provider<SyncWorkerPorts> syncWorkerPortsProvider{
    "syncWorkerPortsProvider", [](Container& c) {
        auto ports = std::make_shared<SyncWorkerPorts>();
        auto expiry = c.readShared(lanExpiryProvider);
        ports->expireLan = [expiry] { return expiry->run(); };
        auto settler = c.readShared(stockOverlaySettlerProvider);
        ports->settleStockOverlay = [settler]() -> QCoro::Task<void> {
            return [](std::shared_ptr<StockOverlaySettler> s) -> QCoro::Task<void> { co_await s->settle(); }(settler);
        };
        auto pusher = c.readShared(settingsPusherProvider);
        ports->pushSettings = [pusher] { return pusher->pushPending(); };
        ports->watchSettingsChanges = [pusher](std::function<void()> onChange) {
            return pusher->watchChanges(std::move(onChange));
        };
        auto puller = c.readShared(productPullerProvider);
        ports->pullProducts = [puller](SyncGoOn goOn) { return puller->pull(std::move(goOn)); };
        auto handoverPuller = c.readShared(handoverPullerProvider);
        ports->pollHandovers = [handoverPuller]() -> QCoro::Task<PullOutcome> {
            return [](std::shared_ptr<HandoverPuller> p) -> QCoro::Task<PullOutcome> {
                co_return co_await p->poll();
            }(handoverPuller);
        };
        auto reports = c.readShared(reportsRefresherProvider);
        ports->refreshReports = [reports](SyncGoOn goOn) -> QCoro::Task<PullOutcome> {
            return [](std::shared_ptr<ReportsRefresher> r, SyncGoOn g) -> QCoro::Task<PullOutcome> {
                co_return co_await r->refresh(std::move(g));
            }(reports, std::move(goOn));
        };
        // The shop network's step ends every pass; the queue of LAN actions wakes the worker.
        auto coordinator = c.readShared(lanCoordinatorProvider);
        ports->lanStep = [coordinator](int cloudFailures) -> QCoro::Task<void> {
            return [](std::shared_ptr<LanCoordinator> lan, int failures) -> QCoro::Task<void> {
                co_await lan->step(failures);
            }(coordinator, cloudFailures);
        };
        ports->watchLanQueue = [coordinator](std::function<void()> onChange) {
            return coordinator->watchQueue([onChange = std::move(onChange)](const qint64&) { onChange(); });
        };
        // Restock offers: the quote poll, and the answer settled or reopened in the
        // transaction that acknowledges or rejects its event.
        fillRestockWorkerPorts(*ports, c.readShared(restockQuotePullerProvider));
        return ports;
    }};

// The phase of background sync; only the worker writes it.
inline const StateProvider<SyncPhase> syncPhaseProvider{"syncPhaseProvider", SyncPhase::idle};

// The next number of the process's one ordinary random source, in [0, 1): the jitter of
// retry and reconnection waits.
double jitter();

// Sets a state entry; a write that comes after the container let the entry go is ignored.
template <class T>
std::function<void(T)> stateWriter(Container& c, const StateProvider<T>& entry) {
    std::weak_ptr<Observable<T>> weak = c.readShared(entry);
    return [weak](T value) {
        if (auto state = weak.lock()) state->set(std::move(value));
    };
}

// The one sync worker, stopped until the host of the signed-in shell starts it; it stops
// when the entry goes.
inline const Provider<SyncWorker> syncWorkerProvider{"syncWorkerProvider", [](Container& c) {
    SyncWorkerDeps deps;
    deps.database = &c.read(appDatabaseProvider);
    deps.outbox = &c.read(syncOutboxRepositoryProvider);
    deps.products = &c.read(productRepositoryProvider);
    deps.handovers = &c.read(handoverRepositoryProvider);
    // The authentication service is looked up at each call.
    Container* container = &c;
    deps.post = [container](QString path, nlohmann::ordered_json body) {
        return container->read(authServiceProvider).authedPost(std::move(path), std::move(body));
    };
    deps.ports = c.read(syncWorkerPortsProvider);
    deps.now = c.read(nowMillisProvider);
    deps.timers = &c.read(timerServiceProvider);
    // The worker publishes changes only; the state entry drops an equal value besides.
    deps.onPhase = stateWriter(c, syncPhaseProvider);
    deps.jitter = jitter;
    return std::make_shared<SyncWorker>(std::move(deps));
}};

// --- what the status bars follow -------------------------------------------------------

// The "PENDING" and "IN_FLIGHT" events of the outbox.
extern const LiveProvider<qint64> unsentCountProvider;
// The events the user must review.
extern const LiveProvider<std::vector<db::OutboxEvent>> needsAttentionProvider;
// The shop network's notes nobody has reviewed yet.
extern const LiveProvider<std::vector<db::LanAttentionRow>> lanAttentionProvider;
// Products whose item number changed, oldest first.
extern const LiveProvider<std::vector<db::RelabelNotice>> relabelNoticesProvider;
// The groups of shop settings that wait to be sent (payment, discovery): 0 to 2; read at
// once and again after every change of the stored settings.
extern const LiveProvider<int> unsentSettingsCountProvider;
// The server refused a pushed setting: the UPI id, the shop name or the discovery settings.
extern const LiveProvider<bool> settingsRefusedProvider;

}  // namespace tavelko
