#pragma once

#include "core/async.h"
#include "providers/lan_providers.h"
#include "providers/realtime_providers.h"
#include "providers/session_providers.h"
#include "providers/sync_providers.h"
#include "server/server_fixture.h"
#include "support/fake_refresh_token_store.h"
#include "support/memory_key_vault.h"
#include "support/temp_app_folder.h"

#include <nlohmann/json.hpp>

namespace tavelko::test {

// Counts the change notices a socket hears, and passes every message on.
class CountingSocket final : public RealtimeSocket {
public:
    CountingSocket(std::shared_ptr<RealtimeSocket> inner, std::shared_ptr<int> stockNotices)
        : inner_(std::move(inner)), stockNotices_(std::move(stockNotices)) {}
    void send(const QString& text) override { inner_->send(text); }
    Subscription listen(std::function<void(const QString&)> onMessage) override {
        auto counter = stockNotices_;
        return inner_->listen([counter, onMessage = std::move(onMessage)](const QString& text) {
            const auto m = nlohmann::ordered_json::parse(text.toStdString(), nullptr, false);
            if (m.is_object() && m.value("type", std::string()) == "stock.changed") ++*counter;
            onMessage(text);
        });
    }
    QCoro::Task<std::optional<int>> done() override { return inner_->done(); }
    void close() override { inner_->close(); }

private:
    std::shared_ptr<RealtimeSocket> inner_;
    std::shared_ptr<int> stockNotices_;
};

// `keepAlive` holds what the opening socket still uses when it finishes after its
// installation is gone (its timers).
inline QCoro::Task<std::shared_ptr<RealtimeSocket>> countingOpen(RealtimeConnector connector, QUrl address,
                                                                 std::shared_ptr<int> counter,
                                                                 std::shared_ptr<void> keepAlive) {
    auto task = connector(std::move(address));
    std::shared_ptr<RealtimeSocket> socket = co_await std::move(task);
    co_return std::make_shared<CountingSocket>(std::move(socket), std::move(counter));
}

// Points container `c` at the local server of `f`: its address over HTTPS trusting the
// server's CA, tokens and keys in memory, `f`'s clock, `timers`, and session ports with no
// shop hub or LAN keys to take down.
inline void pointAtLocalServer(
    Container& c, ServerFixture& f, std::shared_ptr<TimerService> timers,
    std::shared_ptr<RefreshTokenStore> tokens = std::make_shared<MemoryRefreshTokenStore>()) {
    const auto tls = [&f] {
        QSslConfiguration t = QSslConfiguration::defaultConfiguration();
        t.addCaCertificate(f.server->tls().ca);
        return t;
    };
    c.overrideWith(apiConfigProvider, [&f](Container&) {
        return std::make_shared<ApiConfigResult>(ApiConfig::resolve(f.server->baseUrl()));
    });
    c.overrideWith(apiClientProvider, [tls](Container& cc) {
        return std::make_shared<ApiClient>(std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = tls()}),
                                           cc.read(apiConfigProvider).config);
    });
    c.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, std::move(tokens));
    overrideSecureKeyStoreInMemory(c);
    c.overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(f.clock.function()));
    c.overrideWithValue<TimerService>(timerServiceProvider, std::move(timers));
    c.overrideWith(sessionPortsProvider, [](Container& cc) {
        auto p = defaultSessionPorts(cc.readShared(appDatabaseProvider), cc.readShared(authServiceProvider));
        const auto nothing = []() -> QCoro::Task<void> { co_return; };
        p.shutDownHub = nothing;
        p.clearLanKeys = nothing;
        return std::make_shared<SessionPorts>(std::move(p));
    });
}

// One installation of the app: its own database folder and token store, a container whose
// session, worker and realtime client talk to the local server over HTTPS and WSS that
// trust the server's CA. Its timers never move by themselves: whatever it learns between
// passes comes through a realtime notice. `setUp` overrides more of the container before the
// session starts (the shop network, for one).
class AppInstall {
public:
    explicit AppInstall(ServerFixture& f, const std::function<void(Container&)>& setUp = {}) : f_(f) {
        const QString path = folder.path();
        c.overrideWith(appDatabaseProvider,
                       [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
        pointAtLocalServer(c, f_, timerService, store);
        c.overrideWith(realtimeConnectorProvider, [this](Container& cc) {
            const RealtimeConnector io = ioRealtimeConnector({.timers = &cc.read(timerServiceProvider), .tls = tls()});
            auto counter = stockNotices;
            std::shared_ptr<void> keep = timerService;
            return std::make_shared<RealtimeConnector>(
                [io, counter, keep](QUrl address) { return countingOpen(io, std::move(address), counter, keep); });
        });
        // The product pull of the worker, counted.
        c.overrideWith(syncWorkerPortsProvider, [this](Container& cc) {
            auto ports = syncWorkerPortsProvider.factory()(cc);
            if (auto pull = ports->pullProducts) {
                auto counter = pulls;
                ports->pullProducts = [pull, counter](SyncGoOn goOn) {
                    ++*counter;
                    return pull(std::move(goOn));
                };
            }
            return ports;
        });
        if (setUp) setUp(c);
        runTask(ctl().start());
    }
    ~AppInstall() {
        c.read(realtimeClientProvider).stop();
        c.read(syncWorkerProvider).stop();
        if (c.isBuilt(lanHubControllerProvider)) runTask(c.read(lanHubControllerProvider).shutDown(), 20000);
        runTask(c.read(appDatabaseProvider).close());
    }

    static QCoro::Task<void> done() { co_return; }
    QSslConfiguration tls() const {
        QSslConfiguration t = QSslConfiguration::defaultConfiguration();
        t.addCaCertificate(f_.server->tls().ca);
        return t;
    }
    SessionController& ctl() { return c.read(sessionControllerProvider); }
    const SessionReady* ready() { return ctl().state()->as<SessionReady>(); }
    // What the host of the signed-in shell does when the ready session begins.
    void startBackgroundWork() {
        launchDetached(c.read(syncWorkerProvider).start());
        c.read(realtimeClientProvider).start();
    }
    bool idle() { return !c.read(syncWorkerProvider).passing(); }
    qint64 localStock(const QString& productId) {
        const auto row = runTask(c.read(productRepositoryProvider).byId(productId));
        return row ? row->totalAvailableMilli : -1;
    }

    TempAppFolder folder;
    std::shared_ptr<FakeTimerService> timerService = std::make_shared<FakeTimerService>();
    FakeTimerService& timers = *timerService;
    std::shared_ptr<MemoryRefreshTokenStore> store = std::make_shared<MemoryRefreshTokenStore>();
    std::shared_ptr<int> stockNotices = std::make_shared<int>(0);
    std::shared_ptr<int> pulls = std::make_shared<int>(0);
    Container c;

private:
    ServerFixture& f_;
};

}  // namespace tavelko::test
