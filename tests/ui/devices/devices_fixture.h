#pragma once

#include "core/async.h"
#include "providers/auth_providers.h"
#include "providers/core_providers.h"
#include "providers/device_screens.h"
#include "support/fake_api_server.h"
#include "support/fake_clipboard.h"
#include "support/fake_refresh_token_store.h"
#include "support/ui_fixture.h"

#include <memory>

namespace tavelko::test {

using Json = nlohmann::ordered_json;

// A token of 43 URL-safe Base64 characters, and the pairing text the server makes of it.
inline const QString kToken = QStringLiteral("AbCdEfGhIjKlMnOpQrStUvWxYz0123456789-_AbCdE");
inline const QString kPairingText = QStringLiteral("zelvora-pair:1:") + kToken;

// The owner's device "dev-1" (counter C1) signed in against the fake API server, on fake
// time, with a fake clipboard; the counters screen opens through the device screens.
class CountersDevice : public UiFixture {
public:
    CountersDevice() {
        Container& k = container();
        useApiServer(server, faults);
        k.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, std::make_shared<MemoryRefreshTokenStore>());
        useFakeClock();
        useFakeTimers();
        k.overrideWithValue<ClipboardPort>(clipboardPortProvider, clipboard);
        setDevice(QStringLiteral("OWNER"), QStringLiteral("C1"), QStringLiteral("dev-1"));
        runTask(k.read(authServiceProvider).keep(TokenPair{"a1", "r1", 900}));
        // A long wait on the code page outlives the access token.
        server.route("POST", "/auth/refresh", [](const FakeRequest&) {
            return FakeResponse::json(200, Json{{"accessToken", "a2"}, {"refreshToken", "r2"}, {"expiresIn", 900}});
        });
        answer("GET", "/devices", FakeResponse::json(200, Json{{"devices", devices}}));
    }
    ~CountersDevice() {
        closePages();
        waitUntil([&] { return closed; }, 5000);
        closeViews();
    }

    static Json device(const char* id, const char* code, const char* role, const char* name, bool active = true,
                       const char* lastSeen = nullptr) {
        Json d{{"id", id}, {"counterCode", code}, {"role", role}, {"name", name}, {"active", active}};
        if (lastSeen) d["lastSeenAt"] = lastSeen;
        return d;
    }
    static Json offer(const char* role, qint64 lifetime = 600) {
        return Json{{"qrPayload", kPairingText.toStdString()},
                    {"role", role},
                    {"deviceName", ""},
                    {"expiresInSeconds", lifetime}};
    }
    void answer(const char* method, const QString& path, FakeResponse r) {
        server.route(method, path, [r](const FakeRequest&) { return r; });
    }
    void answerDevices(const Json& list) {
        answer("GET", "/devices", FakeResponse::json(200, Json{{"devices", list}}));
    }

    // The screen in a page host, opened as the owner's menu opens it.
    bool open(QSize size = {1280, 800}) {
        static const QByteArray host = "import QtQuick\nimport Tavelko.App\nPageHost {}\n";
        if (!h.loadSource(host, size)) return false;
        closed = false;
        launchDetachedFn([this]() -> QCoro::Task<void> {
            co_await h.container().read(deviceScreensProvider).openCounters();
            closed = true;
        });
        return waitShown(QStringLiteral("counters-screen"), 5000);
    }
    bool loaded() {
        return waitUntil(
            [&] {
                return !h.property("counters-refresh", "enabled").isNull() &&
                       h.property("counters-refresh", "enabled").toBool();
            },
            5000);
    }
    int listed() { return server.count("GET", QStringLiteral("/devices")); }

    FakeApiServer server;
    TransportFaults faults;
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    // The list the fixture answers at first: this owner device, a cashier seen five
    // minutes ago and a removed helper.
    Json devices = Json::array({device("dev-1", "C1", "OWNER", "Main counter"),
                                device("dev-2", "C2", "CASHIER", "Front desk", true, "2025-12-31T23:55:00Z"),
                                device("dev-3", "C3", "HELPER", "Packing", false)});
    bool closed = true;
};

}  // namespace tavelko::test
