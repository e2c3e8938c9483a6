#pragma once

#include "providers/feature_ports.h"
#include "support/coro_runner.h"
#include "ui/gate/gate_fixture.h"

#include <QDateTime>

namespace tavelko::test {

// The owner's device signed in and ready under the real gate, on a fake server that lists
// this device's session and `others`.
class SignedInDevicesDevice : public GateDevice {
public:
    explicit SignedInDevicesDevice(QSize size = {1280, 800}) : size_(size) {
        me = shopDevice("OWNER");
        store->token = "r1";
        server.route("GET", "/auth/sessions", [this](const FakeRequest&) {
            ++listed;
            return list;
        });
        server.route("POST", "/auth/sessions/revoke-all", [this](const FakeRequest&) { return revokeAll; });
    }

    static Json entry(const char* id, bool thisDevice, const char* label, const QString& lastSeen,
                      const char* role = "SHOPKEEPER") {
        Json e{{"id", id},
               {"isThisDevice", thisDevice},
               {"role", role},
               {"createdAt", "2026-01-01T10:00:00Z"},
               {"lastSeenAt", lastSeen.toStdString()}};
        if (label) e["deviceLabel"] = label;
        return e;
    }
    // The last-seen text of a time `minutes` before the fake clock's now.
    QString minutesAgo(qint64 minutes) {
        return QDateTime::fromMSecsSinceEpoch(clock.now() - minutes * 60000, Qt::UTC).toString(Qt::ISODate);
    }
    void listSessions(Json others) {
        Json all = Json::array();
        all.push_back(entry("s1", true, "Windows PC", minutesAgo(0)));
        for (auto& o : others) all.push_back(o);
        list = FakeResponse::json(200, {{"sessions", all}});
    }

    // Ready under the gate, with the screen opened the way the app opens it.
    bool openScreen() {
        if (!startGate()) return false;
        h.resize(size_.width(), size_.height());
        if (!waitShown("home-shell")) return false;
        launchDetached(container().read(deviceScreensProvider).openSignInDevices());
        return waitShown("signed-in-devices-page");
    }

    FakeResponse list = FakeResponse::json(200, {{"sessions", Json::array()}});
    FakeResponse revokeAll = FakeResponse::json(200, {{"revoked", 2}});
    int listed = 0;

private:
    QSize size_;
};

}  // namespace tavelko::test
