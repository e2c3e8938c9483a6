#pragma once

#include "data/api/io_http_transport.h"
#include "providers/language_providers.h"
#include "providers/realtime_providers.h"
#include "providers/session_providers.h"
#include "support/fake_api_server.h"
#include "support/fake_refresh_token_store.h"
#include "support/test_data.h"
#include "support/ui_fixture.h"

#include <memory>

namespace tavelko::test {

using Json = nlohmann::ordered_json;

inline FakeResponse tokens() {
    return FakeResponse::json(200, testJson("auth/token_pair.json"));
}

inline FakeResponse shopDevice(const char* role) {
    return FakeResponse::json(200, {{"shop_id", "shop-1"}, {"role", role}, {"device_id", "dev-1"}, {"counter_code", "C1"}});
}

// One device running the real gate: a database folder, a token store and a fake API server
// that outlive the views, so `restart` brings the app up again over the same device.
class GateDevice : public UiFixture {
public:
    GateDevice() {
        server.route("POST", "/auth/refresh", [](const FakeRequest&) { return tokens(); });
        server.route("POST", "/auth/logout", [](const FakeRequest&) { return FakeResponse::json(200, Json::object()); });
        server.route("GET", "/auth/me", [this](const FakeRequest&) { return me; });
        server.route("GET", "/salesperson/shops", [](const FakeRequest&) { return FakeResponse::json(403, Json::object()); });
        server.route("POST", "/auth/pc-sign-in", [](const FakeRequest&) { return FakeResponse::json(503, Json::object()); });
        server.route("POST", "/auth/otp/request", [](const FakeRequest&) { return FakeResponse::json(200, Json::object()); });
        server.route("POST", "/auth/otp/verify", [this](const FakeRequest&) { return verify; });
        prepare();
    }
    ~GateDevice() {
        h.close();
        // A change-notice connection still opening when its client went waits for these
        // timers to end its attempt: it ends now, and not on a later test's server, reaching
        // timers that are gone by then.
        timers.advance(IoRealtimeConnectorOptions{}.connectTimeoutMs);
    }

    // A new container over this device; nothing started yet.
    void restart() {
        UiFixture::restart();
        prepare();
    }

    // The container asks the fake server and keeps its session in `store`, on fake time.
    void prepare() {
        Container& k = container();
        useApiServer(server, faults);
        k.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, store);
        useFakeClock();
        useFakeTimers();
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
        return h.loadView(QStringLiteral("src/ui/gate/AppGate.qml"));
    }

    static QCoro::Task<void> done() { co_return; }

    SessionController& ctl() { return container().read(sessionControllerProvider); }

    FakeApiServer server;
    std::shared_ptr<MemoryRefreshTokenStore> store = std::make_shared<MemoryRefreshTokenStore>();
    FakeResponse me = FakeResponse::json(503, Json::object());
    FakeResponse verify = tokens();
    TransportFaults faults;
};

}  // namespace tavelko::test
