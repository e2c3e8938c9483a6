#pragma once

#include "data/api/io_http_transport.h"
#include "providers/language_providers.h"
#include "providers/realtime_providers.h"
#include "providers/session_providers.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/qml_test_harness.h"
#include "support/temp_app_folder.h"
#include "support/test_data.h"

#include <memory>
#include <stdexcept>

namespace tavelko::test {

using Json = nlohmann::ordered_json;

inline FakeResponse tokens() {
    return FakeResponse::json(200, testJson("auth/token_pair.json"));
}

inline FakeResponse shopDevice(const char* role) {
    return FakeResponse::json(200, {{"shop_id", "shop-1"}, {"role", role}, {"device_id", "dev-1"}, {"counter_code", "C1"}});
}

// What the transport below the app does instead of asking the server.
struct TransportFaults {
    // Fails outright, the way a fault below the screens would (not as a lost connection,
    // which the client turns into an answer of its own).
    bool outright = false;
    // No connection.
    bool offline = false;
};

// Hands requests to the real transport unless a fault is set.
class FaultyTransport final : public HttpTransport {
public:
    FaultyTransport(std::shared_ptr<HttpTransport> inner, const TransportFaults* faults)
        : inner_(std::move(inner)), faults_(faults) {}
    QCoro::Task<HttpResponseData> send(HttpRequestData request) override {
        if (faults_->outright) throw std::runtime_error("transport: fault");
        if (faults_->offline) throw TransportFailure();
        auto inner = inner_;
        HttpResponseData response = co_await inner->send(std::move(request));
        co_return response;
    }
    void close() override { inner_->close(); }

private:
    std::shared_ptr<HttpTransport> inner_;
    const TransportFaults* faults_;
};

// One device running the real gate: a database folder, a token store and a fake API server
// that outlive the views, so `restart` brings the app up again over the same device.
class GateDevice {
public:
    GateDevice() {
        server.route("POST", "/auth/refresh", [](const FakeRequest&) { return tokens(); });
        server.route("POST", "/auth/logout", [](const FakeRequest&) { return FakeResponse::json(200, Json::object()); });
        server.route("GET", "/auth/me", [this](const FakeRequest&) { return me; });
        server.route("GET", "/salesperson/shops", [](const FakeRequest&) { return FakeResponse::json(403, Json::object()); });
        server.route("POST", "/auth/pc-sign-in", [](const FakeRequest&) { return FakeResponse::json(503, Json::object()); });
        server.route("POST", "/auth/otp/request", [](const FakeRequest&) { return FakeResponse::json(200, Json::object()); });
        server.route("POST", "/auth/otp/verify", [this](const FakeRequest&) { return verify; });
        fresh();
    }
    ~GateDevice() { h.reset(); }

    // A new harness (a new container) over this device; nothing started yet.
    void fresh() {
        h.reset();
        h = std::make_unique<QmlTestHarness>();
        Container& k = h->container();
        const QString path = folder.path();
        k.overrideWith(appDatabaseProvider,
                       [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
        k.overrideWith(httpTransportProvider, [this](Container&) -> std::shared_ptr<HttpTransport> {
            return std::make_shared<FaultyTransport>(
                std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}), &faults);
        });
        k.overrideWith(apiClientProvider, [this](Container& cc) {
            return std::make_shared<ApiClient>(cc.readShared(httpTransportProvider),
                                               ApiConfig::resolve(server.baseUrl()).config);
        });
        k.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, store);
        k.overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
        k.overrideWithValue<TimerService>(timerServiceProvider, std::shared_ptr<TimerService>(&timers, [](TimerService*) {}));
        // The change notices come from the fake server too.
        k.overrideWith(apiConfigProvider,
                       [this](Container&) { return std::make_shared<ApiConfigResult>(ApiConfig::resolve(server.baseUrl())); });
        k.overrideWith(realtimeConnectorProvider, [this](Container&) {
            return std::make_shared<RealtimeConnector>(ioRealtimeConnector({.timers = &timers, .tls = server.clientTls()}));
        });
        k.overrideWith(sessionPortsProvider, [](Container& cc) {
            auto p = defaultSessionPorts(cc.readShared(appDatabaseProvider), cc.readShared(authServiceProvider));
            p.shutDownHub = [] { return done(); };
            p.clearLanKeys = [] { return done(); };
            return std::make_shared<SessionPorts>(std::move(p));
        });
    }

    // Start-up as the app runs it: the stored session, then the gate.
    bool startGate(bool startSession = true) {
        if (startSession) runTask(ctl().start());
        return h->loadView(QStringLiteral("src/ui/gate/AppGate.qml"));
    }

    void restart() {
        fresh();
    }

    static QCoro::Task<void> done() { co_return; }

    SessionController& ctl() { return h->container().read(sessionControllerProvider); }
    Container& container() { return h->container(); }
    bool waitShown(const QString& key, int ms = 15000) {
        return waitUntil([&] { return h->isShown(key); }, ms);
    }

    TempAppFolder folder;
    FakeApiServer server;
    FakeClock clock;
    FakeTimerService timers{&clock};
    std::shared_ptr<MemoryRefreshTokenStore> store = std::make_shared<MemoryRefreshTokenStore>();
    FakeResponse me = FakeResponse::json(503, Json::object());
    FakeResponse verify = tokens();
    TransportFaults faults;
    std::unique_ptr<QmlTestHarness> h;
};

}  // namespace tavelko::test
