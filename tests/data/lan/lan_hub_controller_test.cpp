/*
 * Runs LanHubController with a real database, a real listening socket and real signed pings, while
 * the server calls, secure store, announcements and timers are replaced by objects the test
 * controls. The fixture logs server calls in calls and published phases in phases, and the tests
 * compare these sequences, since the order of claim, key fetch, start and clear is the behaviour
 * at stake. startApp plays an application restart: controller and key service are rebuilt, while
 * saved settings and stored keys survive. What the hub must remember between runs is read back
 * through meta.
 */
#include "data/lan/lan_hub_controller.h"
#include "data/lan/lan_hub_server.h"
#include "data/lan/lan_hub_store.h"
#include "lan_fixture.h"
#include "support/coro_gate.h"
#include "support/fake_lan_mdns.h"
#include "support/free_port.h"
#include "support/lan_test_client.h"
#include "support/memory_lan_secret_store.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <algorithm>
#include <coroutine>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace tavelko {

// Lives in the namespace of LanHubStatus because GoogleTest finds PrintTo by argument-dependent
// lookup. An absent port or problem prints as -1.
void PrintTo(const LanHubStatus& s, std::ostream* os) {
    *os << "{phase " << static_cast<int>(s.phase) << ", port " << (s.port ? *s.port : -1) << ", problem "
        << (s.problem ? static_cast<int>(*s.problem) : -1) << ", announced " << s.announced << ", addresses "
        << s.addresses.join(QLatin1Char(',')).toStdString() << ", moved " << s.portMoved << "}";
}

}  // namespace tavelko

namespace tavelko::test {
namespace {

using Json = nlohmann::ordered_json;

// Both hubKeys and the signers of the test clients use this value. The hub can verify a ping only
// when the two sides derive from the same secret.
const QString kSecret = QStringLiteral("the-shop-secret-0123456789abcdefghijklmn");
const QString kDeviceKey = QString(64, QLatin1Char('a'));
const QString kShopId = QStringLiteral("0190a1b2-c3d4-7e5f-8a9b-0c1d2e3f4a5b");

DeviceIdentity owner() {
    return DeviceIdentity{kShopId, QStringLiteral("dev-owner"), QStringLiteral("A"), QStringLiteral("OWNER")};
}
// Same device and shop as owner(); only counter code and role differ, so a different outcome comes
// from those and not from the device id.
DeviceIdentity cashier() {
    return DeviceIdentity{kShopId, QStringLiteral("dev-owner"), QStringLiteral("C1"), QStringLiteral("CASHIER")};
}

Json hubOf(const char* deviceId) {
    return Json{{"deviceId", deviceId}, {"counterCode", "A"}, {"deviceName", "Front desk"}};
}
// GET "/devices/lan" for the owner device while it is the shop's hub device.
Json hubKeys(qint64 version = 3) {
    // This set names the device itself as hub and carries the shop secret, from which the hub can
    // derive the keys of other devices. The counter's set below has a single device key in its
    // place and cannot run a hub.
    return Json{{"deviceId", "dev-owner"}, {"role", "OWNER"}, {"keyVersion", version},
                {"hub", hubOf("dev-owner")}, {"shopSecret", kSecret.toStdString()}};
}
// The same device once another device is the hub: a counter's key set.
Json counterKeys() {
    return Json{{"deviceId", "dev-owner"}, {"role", "OWNER"}, {"keyVersion", 3},
                {"hub", hubOf("dev-other")}, {"deviceKey", kDeviceKey.toStdString()}};
}

// Requires the port as well, because the tests dereference status().port right after this check.
bool isRunning(const LanHubStatus& s) { return s.phase == LanHubPhase::running && s.port.has_value(); }

class LanHubControllerTest : public LanFixture {
protected:
    std::shared_ptr<MemoryLanSecretStore> secrets = std::make_shared<MemoryLanSecretStore>();
    std::shared_ptr<LanSettingsRepository> settings = std::make_shared<LanSettingsRepository>(&database);
    std::shared_ptr<FakeLanAdvertiser> advertiser = std::make_shared<FakeLanAdvertiser>();
    std::shared_ptr<FakeTimerService> timers = std::make_shared<FakeTimerService>(&clock);
    // The answers and switches from here on are read through this at the time of each call, so a
    // test can change them under a running controller. By default every server call succeeds.
    std::optional<DeviceIdentity> identity = owner();
    ApiResult keyAnswer = ApiOk{hubKeys(), {}};
    ApiResult claimAnswer = ApiOk{std::nullopt, {}};
    ApiResult clearAnswer = ApiOk{std::nullopt, {}};
    bool clearThrows = false;
    // Lets claims straight through until a test shuts it; then an enable stays suspended inside
    // its claim.
    Gate claimGate;
    std::vector<QString> calls;  // the server calls, in order
    QStringList addresses{QStringLiteral("192.168.1.20")};
    bool listerFails = false;
    // Chosen for each fixture object, so a test does not depend on one fixed port being free on
    // the machine.
    quint16 preferredPort = freePort();
    QHostAddress bindAddress = QHostAddress(QHostAddress::LocalHost);
    std::vector<LanHubPhase> phases;

    std::shared_ptr<LanKeyService> keys;
    std::unique_ptr<LanHubController> controller;
    Subscription watching;

    void SetUp() override { startApp(); }
    void TearDown() override {
        // The subscription goes first, so its callback cannot run while the controller is torn
        // down. Draining then lets deferred cleanup finish before the base fixture ends its part;
        // the controller holds a pointer to that fixture's database.
        watching.reset();
        controller.reset();
        drainEvents();
        LanFixture::TearDown();
    }

    // A fresh controller and key service over the same database and secure store, as after
    // the app starts again.
    void startApp() {
        // Ends the old controller completely, in the same order as TearDown, so that the old and
        // new hub do not compete for the port or the database.
        watching.reset();
        controller.reset();
        drainEvents();
        // Each answer is a copy: QCoro moves from a named lvalue that is co_returned.
        auto identityReader = [this]() -> QCoro::Task<std::optional<DeviceIdentity>> { co_return std::optional<DeviceIdentity>(identity); };
        keys = std::make_shared<LanKeyService>(
            [this]() -> QCoro::Task<ApiResult> {
                // Logged before the answer is given, so failed calls count too.
                calls.push_back(QStringLiteral("GET /devices/lan"));
                co_return ApiResult(keyAnswer);
            },
            secrets, identityReader);
        LanHubControllerDeps deps;
        deps.identity = identityReader;
        deps.claimHub = [this]() -> QCoro::Task<ApiResult> {
            calls.push_back(QStringLiteral("PUT /devices/hub"));
            // Waits after the call is logged. A test can therefore see that the claim went out
            // while its answer is still held back.
            co_await claimGate;
            co_return ApiResult(claimAnswer);
        };
        deps.clearHub = [this]() -> QCoro::Task<ApiResult> {
            calls.push_back(QStringLiteral("DELETE /devices/hub"));
            if (clearThrows) throw std::runtime_error("clear call broke");
            co_return ApiResult(clearAnswer);
        };
        deps.clock = clock.function();
        deps.database = &database;
        deps.keys = keys;
        deps.settings = settings;
        deps.advertiser = advertiser;
        deps.timers = timers;
        deps.addressLister = [this]() -> QCoro::Task<QStringList> {
            if (listerFails) throw std::runtime_error("no interfaces");
            co_return QStringList(addresses);
        };
        // Unlike the answers, the bind address and preferred port are copied into the controller
        // here. A test that changes one of them must call startApp again for it to take effect.
        deps.bindAddress = bindAddress;
        deps.preferredPort = preferredPort;
        controller = std::make_unique<LanHubController>(std::move(deps));
        // Cleared before the new subscription, so phases holds just what this controller
        // publishes.
        phases.clear();
        watching = controller->watch([this](const LanHubStatus& s) { phases.push_back(s.phase); });
    }

    // Returns a reference to the controller's current status. A test that wants to compare before
    // and after must copy it first.
    const LanHubStatus& status() const { return controller->status(); }
    std::optional<QString> meta(const QString& key) { return runTask(settings->get(key)); }
    std::optional<LanHubProblem> enable() { return runTask(controller->enable()); }

    // Signs as another device of the shop, a cashier at counter C1, with a key for the given
    // version. The hub must be running, because the port is read from its status.
    LanRawAnswer ping(qint64 keyVersion) {
        LanTestClient client(static_cast<quint16>(*status().port),
                             LanSigner::derived(QStringLiteral("dev-c1"), QStringLiteral("CASHIER"), QStringLiteral("C1"),
                                                keyVersion, kSecret),
                             clock.function());
        return client.get("/lan/v1/ping");
    }
    // Whether anything still listens on the port.
    static bool listening(quint16 port) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        bool connected = false;
        // Ends as soon as the socket is connected or has fallen back to unconnected, which is how
        // a refused connection shows. If neither happens within 2000 ms, connected stays false and
        // the port counts as closed.
        waitUntil([&] { return (connected = socket.state() == QAbstractSocket::ConnectedState) ||
                               socket.state() == QAbstractSocket::UnconnectedState; },
                  2000);
        return connected;
    }
};

TEST_F(LanHubControllerTest, EnableClaimsFetchesKeysStartsAnnouncesAndSavesTheSwitch) {
    EXPECT_EQ(status(), LanHubStatus::off());
    EXPECT_EQ(enable(), std::nullopt);

    // The claim comes before the key fetch: only the device the server knows as the hub receives
    // the shop secret.
    EXPECT_EQ(calls, (std::vector<QString>{"PUT /devices/hub", "GET /devices/lan"}));
    EXPECT_EQ(status(), LanHubStatus::running(preferredPort, true, addresses, false));
    EXPECT_EQ(phases, (std::vector<LanHubPhase>{LanHubPhase::starting, LanHubPhase::running}));
    EXPECT_EQ(meta(kLanHubEnabledKey), "1");
    EXPECT_EQ(meta(kLanHubPortKey), QString::number(preferredPort));
    ASSERT_TRUE(advertiser->running());
    // The announcement carries the port actually in use, with a service name and tag derived from
    // the shop id.
    EXPECT_EQ(*advertiser->running(),
              (FakeLanAdvertiser::Announcement{preferredPort, lanServiceName(kShopId), lanShopTag(kShopId)}));
    // The coordinator's local face reads the running store and this device's actor.
    EXPECT_TRUE(controller->runningStore());
    EXPECT_EQ(controller->runningActor(), (LanActor{"dev-owner", "A", "OWNER"}));

    // A request over the socket shows that the hub answers with the fetched keys, beyond what its
    // status says.
    const LanRawAnswer answer = ping(3);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.json()["keyVersion"], 3);
}

TEST_F(LanHubControllerTest, EnableWhileRunningReturnsAtOnceWithoutAServerCall) {
    ASSERT_EQ(enable(), std::nullopt);
    calls.clear();
    phases.clear();
    EXPECT_EQ(enable(), std::nullopt);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(phases.empty());
    EXPECT_TRUE(isRunning(status()));
}

TEST_F(LanHubControllerTest, EnableOnADeviceThatIsNotTheOwnersFailsWithoutAServerCall) {
    // Covers a device with the wrong role and one with no identity at all; both end in the same
    // problem.
    for (const std::optional<DeviceIdentity>& who : {std::optional<DeviceIdentity>(cashier()), std::optional<DeviceIdentity>()}) {
        identity = who;
        calls.clear();
        EXPECT_EQ(enable(), LanHubProblem::notOwner);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(status(), LanHubStatus::failed(LanHubProblem::notOwner));
    }
    EXPECT_EQ(meta(kLanHubEnabledKey), std::nullopt);
}

TEST_F(LanHubControllerTest, TheClaimCallsAnswersMapToProblems) {
    struct Case {
        const char* name;
        ApiResult answer;
        LanHubProblem problem;
    };
    // 403 and 404 both mean this device may not become the hub, while a conflict, a rate limit and
    // a failed call share the general problem unavailable. A 401 stays separate from 403 because
    // it means the session is over.
    const std::vector<Case> cases{
        {"offline", ApiOffline{}, LanHubProblem::offline},
        {"401", ApiUnauthorized{}, LanHubProblem::sessionEnded},
        {"403", ApiRejected{403, std::nullopt, std::nullopt}, LanHubProblem::notAllowed},
        {"404", ApiRejected{404, std::nullopt, std::nullopt}, LanHubProblem::notAllowed},
        {"409", ApiRejected{409, std::nullopt, std::nullopt}, LanHubProblem::unavailable},
        {"429", ApiRateLimited{5}, LanHubProblem::unavailable},
        {"failed", ApiFailed{}, LanHubProblem::unavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        claimAnswer = c.answer;
        calls.clear();
        // One controller goes through all the rows, so a failed enable must also leave it ready
        // for the next attempt.
        EXPECT_EQ(enable(), c.problem);
        EXPECT_EQ(status(), LanHubStatus::failed(c.problem));
        // Nothing after the refused claim: no key fetch, no server.
        EXPECT_EQ(calls, (std::vector<QString>{"PUT /devices/hub"}));
        EXPECT_EQ(meta(kLanHubEnabledKey), std::nullopt);
    }
}

TEST_F(LanHubControllerTest, KeyFetchProblemsMapToHubProblems) {
    EXPECT_EQ(LanHubController::problemOfKey(LanKeyProblem::offline), LanHubProblem::offline);
    EXPECT_EQ(LanHubController::problemOfKey(LanKeyProblem::sessionEnded), LanHubProblem::sessionEnded);
    EXPECT_EQ(LanHubController::problemOfKey(LanKeyProblem::notAllowed), LanHubProblem::notAllowed);
    EXPECT_EQ(LanHubController::problemOfKey(LanKeyProblem::unavailable), LanHubProblem::unavailable);
    EXPECT_EQ(LanHubController::problemOfKey(LanKeyProblem::wrongDevice), LanHubProblem::unavailable);
    EXPECT_EQ(LanHubController::problemOfKey(LanKeyProblem::storeFailed), LanHubProblem::storeFailed);

    struct Case {
        const char* name;
        ApiResult answer;
        LanHubProblem problem;
    };
    // Well formed and with a shop secret, but addressed to another device id, so the key service
    // must refuse it.
    Json otherDevice = hubKeys();
    otherDevice["deviceId"] = "dev-someone";
    const std::vector<Case> cases{
        {"fetch offline", ApiOffline{}, LanHubProblem::offline},
        {"fetch 401", ApiUnauthorized{}, LanHubProblem::sessionEnded},
        {"fetch 403", ApiRejected{403, std::nullopt, std::nullopt}, LanHubProblem::notAllowed},
        {"answer for another device", ApiOk{otherDevice, {}}, LanHubProblem::unavailable},
        {"a counter's key set", ApiOk{counterKeys(), {}}, LanHubProblem::unavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keyAnswer = c.answer;
        // The claim succeeds in each row and the failure comes one step later. Even then the
        // switch stays unset, and neither a store nor an announcement is left behind.
        EXPECT_EQ(enable(), c.problem);
        EXPECT_EQ(status(), LanHubStatus::failed(c.problem));
        EXPECT_EQ(meta(kLanHubEnabledKey), std::nullopt);
        EXPECT_FALSE(controller->runningStore());
        EXPECT_FALSE(advertiser->running());
    }
}

TEST_F(LanHubControllerTest, RapidOnOffOnRunsInOrder) {
    // Holds the first enable in its claim, so that the disable and second enable are requested
    // while it is still unfinished.
    claimGate.shut();
    // QCoro tasks start when they are called, so all three requests are made here in this order,
    // before any of them is awaited.
    auto first = controller->enable();
    auto off = controller->disable();
    auto second = controller->enable();
    drainEvents();
    // The first switch-on still waits for its claim; nothing after it has started.
    EXPECT_EQ(calls, (std::vector<QString>{"PUT /devices/hub"}));
    EXPECT_EQ(phases, (std::vector<LanHubPhase>{LanHubPhase::starting}));

    claimGate.openNow();
    EXPECT_EQ(runTask(std::move(first)), std::nullopt);
    runTask(std::move(off));
    EXPECT_EQ(runTask(std::move(second)), std::nullopt);

    // A full on, off, on sequence. If the operations overlapped, the DELETE could reach the server
    // after the second claim and leave a running hub that the server no longer knows.
    EXPECT_EQ(calls, (std::vector<QString>{"PUT /devices/hub", "GET /devices/lan", "DELETE /devices/hub",
                                           "PUT /devices/hub", "GET /devices/lan"}));
    EXPECT_EQ(phases, (std::vector<LanHubPhase>{LanHubPhase::starting, LanHubPhase::running, LanHubPhase::off,
                                                LanHubPhase::starting, LanHubPhase::running}));
    EXPECT_TRUE(isRunning(status()));
    EXPECT_EQ(meta(kLanHubEnabledKey), "1");
    // One announcement for each switch-on, so the hub was really stopped between them and not
    // simply left running.
    EXPECT_EQ(advertiser->startCount(), 2);
    EXPECT_EQ(ping(3).status, 200);
}

TEST_F(LanHubControllerTest, AnErrorReachesOnlyItsCallerAndTheChainGoesOn) {
    ASSERT_EQ(enable(), std::nullopt);
    clearThrows = true;
    // Both are queued before either is awaited, so the enable is already waiting behind the
    // operation that throws.
    auto off = controller->disable();
    auto on = controller->enable();
    // The exception arrives through the task of disable alone. The enable behind it must still run
    // and finish normally.
    EXPECT_THROW(runTask(std::move(off)), std::runtime_error);
    EXPECT_EQ(runTask(std::move(on)), std::nullopt);
    EXPECT_TRUE(isRunning(status()));
    // The clear that never got its answer is owed, until the enable that followed.
    EXPECT_EQ(meta(kLanHubClearPendingKey), std::nullopt);
}

TEST_F(LanHubControllerTest, ABusyPortMovesTheHubAndTheMovedPortIsReusedNextTime) {
    QTcpServer blocker;
    ASSERT_TRUE(blocker.listen(QHostAddress::LocalHost, preferredPort));

    ASSERT_EQ(enable(), std::nullopt);
    ASSERT_TRUE(isRunning(status()));
    // Copied before the restart, since status() will then belong to a new controller.
    const int moved = *status().port;
    EXPECT_NE(moved, preferredPort);
    EXPECT_TRUE(status().portMoved);
    EXPECT_EQ(meta(kLanHubPortKey), QString::number(moved));
    EXPECT_EQ(advertiser->running()->port, moved);

    // shutDown keeps the switch on, which is what lets resume bring the hub back.
    runTask(controller->shutDown());
    startApp();
    runTask(controller->resume());
    ASSERT_TRUE(isRunning(status()));
    // The blocker still holds the preferred port, so this can only be the saved one. Coming up on
    // the saved port does not count as a move, hence portMoved is false below.
    EXPECT_EQ(*status().port, moved);
    EXPECT_FALSE(status().portMoved);
}

TEST_F(LanHubControllerTest, NoPortAtAllFailsWithCannotListenAndLeavesTheSwitch) {
    // An address that is not this machine's binds on no port.
    bindAddress = QHostAddress(QStringLiteral("192.0.2.1"));
    // Needed because the bind address is copied into the controller when it is built.
    startApp();
    EXPECT_EQ(enable(), LanHubProblem::cannotListen);
    EXPECT_EQ(status(), LanHubStatus::failed(LanHubProblem::cannotListen));
    EXPECT_EQ(meta(kLanHubEnabledKey), std::nullopt);

    // Switched on earlier: a start that cannot listen leaves it on for the next try.
    runTask(settings->setHubEnabled(true));
    // The enable above had fetched its keys before listening failed, so resume also gets as far as
    // the port and fails there, not with noKey.
    runTask(controller->resume());
    EXPECT_EQ(status(), LanHubStatus::failed(LanHubProblem::cannotListen));
    EXPECT_EQ(meta(kLanHubEnabledKey), "1");
    EXPECT_FALSE(advertiser->running());
}

TEST_F(LanHubControllerTest, AFailedAnnouncementStillRunsTheHub) {
    advertiser->failStart = true;
    EXPECT_EQ(enable(), std::nullopt);
    EXPECT_TRUE(isRunning(status()));
    // The missing announcement shows in the status, so a caller can tell a hub that is not
    // announced from one that is. Clients that know the address can still reach it, as the ping
    // shows.
    EXPECT_FALSE(status().announced);
    EXPECT_EQ(ping(3).status, 200);
}

TEST_F(LanHubControllerTest, AKeyRefreshToVersionFourTurnsAwayAVersionThreeSigner) {
    ASSERT_EQ(enable(), std::nullopt);
    EXPECT_EQ(ping(3).status, 200);

    keyAnswer = ApiOk{hubKeys(4), {}};
    // The running hub takes the new keys without being switched off and on.
    runTask(controller->refreshKeys());

    const LanRawAnswer old = ping(3);
    EXPECT_EQ(old.status, 409);
    // The refusal names the hub's version, 4, which tells a client with key 3 that it needs a
    // newer one.
    EXPECT_EQ(old.json(), (Json{{"error", "key_version"}, {"keyVersion", 4}}));
    EXPECT_EQ(ping(4).status, 200);
    EXPECT_TRUE(isRunning(status()));
}

TEST_F(LanHubControllerTest, WhileRunningTheHubTakesTheServersKeySetEveryFiveMinutes) {
    ASSERT_EQ(enable(), std::nullopt);
    EXPECT_EQ(ping(3).status, 200);
    calls.clear();

    // The server moved the key on, as when a device was removed: the hub learns it in time.
    keyAnswer = ApiOk{hubKeys(4), {}};
    // One millisecond before the interval ends nothing may be fetched, and the old key still
    // works. The advance by 1 below completes the interval exactly.
    timers->advance(LanHubController::kKeyRefreshMs - 1);
    drainEvents();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ping(3).status, 200);
    timers->advance(1);
    ASSERT_TRUE(waitUntil([&] { return calls.size() == 1; }));
    EXPECT_EQ(calls.front(), QStringLiteral("GET /devices/lan"));
    // The logged call proves only that the fetch began. The hub takes the keys in some time later,
    // so the ping is repeated until the old version is refused.
    ASSERT_TRUE(waitUntil([&] { return ping(3).status == 409; }, 3000)) << "the old key still signs";
    EXPECT_EQ(ping(3).json(), (Json{{"error", "key_version"}, {"keyVersion", 4}}));
    EXPECT_EQ(ping(4).status, 200);

    // And again after as long, for as long as the hub runs.
    keyAnswer = ApiOk{hubKeys(5), {}};
    // A second full interval, counted from the first refresh, shows that the timer is set again
    // each time and not just once.
    timers->advance(LanHubController::kKeyRefreshMs);
    ASSERT_TRUE(waitUntil([&] { return calls.size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return ping(5).status == 200; }, 3000));

    // A stopped hub fetches nothing more.
    runTask(controller->disable());
    calls.clear();
    // Three whole intervals would give three fetches if the timer were still alive. The pending
    // count of zero also shows that it was cancelled and not merely ignored.
    timers->advance(3 * LanHubController::kKeyRefreshMs);
    drainEvents();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(timers->pendingCount(), 0);
}

TEST_F(LanHubControllerTest, TheHubDevicesOwnCounterCodeIsHeldForIt) {
    ASSERT_EQ(enable(), std::nullopt);
    // The pin ties counter code A to the hub's own device before any client has spoken.
    EXPECT_EQ(runTask(controller->runningStore()->counterPins()),
              (std::vector<LanCounterPin>{{QStringLiteral("dev-owner"), QStringLiteral("A")}}));
    // A device of the shop with a valid key, speaking for the owner's counter code.
    LanTestClient impostor(
        static_cast<quint16>(*status().port),
        LanSigner::derived(QStringLiteral("dev-c1"), QStringLiteral("CASHIER"), QStringLiteral("A"), 3, kSecret),
        clock.function());
    // Key, version and time are all right here; only the counter code belongs to another device.
    // The answer is the plain unauthorized one, and the same device under its own code C1 is
    // served just after.
    const LanRawAnswer answer = impostor.get("/lan/v1/ping");
    EXPECT_EQ(answer.status, 401);
    EXPECT_EQ(answer.json(), (Json{{"error", "unauthorized"}}));
    EXPECT_EQ(ping(3).status, 200);
}

TEST_F(LanHubControllerTest, AFailedKeyRefreshKeepsTheHubOnItsKeys) {
    ASSERT_EQ(enable(), std::nullopt);
    const LanHubStatus before = status();
    keyAnswer = ApiOffline{};
    runTask(controller->refreshKeys());
    // An unreachable server says nothing about the keys, so neither phase nor problem may change.
    // Otherwise a lost internet connection would stop the local hub.
    EXPECT_EQ(status(), before);
    EXPECT_EQ(ping(3).status, 200);
}

TEST_F(LanHubControllerTest, AKeyRefreshWithoutTheShopSecretStopsTheHubAndClearsTheSwitch) {
    ASSERT_EQ(enable(), std::nullopt);
    // Read before the refresh, because the status has no port once the hub is off.
    const quint16 port = static_cast<quint16>(*status().port);
    keyAnswer = ApiOk{counterKeys(), {}};
    // A key set without the shop secret means the server now names another device as hub. The
    // switch is cleared as well, or the next resume would start a second hub for the shop.
    runTask(controller->refreshKeys());

    EXPECT_EQ(status(), LanHubStatus::off());
    EXPECT_EQ(meta(kLanHubEnabledKey), std::nullopt);
    EXPECT_FALSE(controller->runningStore());
    EXPECT_FALSE(controller->runningActor());
    EXPECT_FALSE(advertiser->running());
    EXPECT_FALSE(listening(port));
}

TEST_F(LanHubControllerTest, AKeyRefreshWhileOffOrFailedDoesNothing) {
    // The first refresh meets a controller that is off. The refused claim below then puts it in
    // the failed state for the second one.
    runTask(controller->refreshKeys());
    claimAnswer = ApiOffline{};
    ASSERT_EQ(enable(), LanHubProblem::offline);
    calls.clear();
    runTask(controller->refreshKeys());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(status(), LanHubStatus::failed(LanHubProblem::offline));
}

TEST_F(LanHubControllerTest, ResumeRestartsASwitchedOnHubFromTheStoredKeysAndThenRefreshesThem) {
    ASSERT_EQ(enable(), std::nullopt);
    runTask(controller->shutDown());
    EXPECT_EQ(status(), LanHubStatus::off());
    // shutDown leaves the switch: the hub comes back at the next start.
    EXPECT_EQ(meta(kLanHubEnabledKey), "1");

    startApp();
    keyAnswer = ApiOffline{};  // the hub starts without the server
    calls.clear();
    runTask(controller->resume());
    EXPECT_TRUE(isRunning(status()));
    // Only the refresh is tried, and it fails. There is no second claim, as the server already
    // knows this device as the hub.
    EXPECT_EQ(calls, (std::vector<QString>{"GET /devices/lan"}));
    EXPECT_EQ(phases, (std::vector<LanHubPhase>{LanHubPhase::starting, LanHubPhase::running}));
    EXPECT_EQ(ping(3).status, 200);
}

TEST_F(LanHubControllerTest, ResumeWithACountersStoredKeysFailsWithNoKey) {
    runTask(settings->setHubEnabled(true));
    // Stored keys as a counter device has them: a device key, and an empty optional where the shop
    // secret would be. The hub cannot verify other devices with these, so it must not start.
    secrets->text = LanStoredKeys{kShopId, "dev-owner", "OWNER", "A", 3, kDeviceKey, std::nullopt}.toJsonText();
    runTask(controller->resume());
    EXPECT_EQ(status(), LanHubStatus::failed(LanHubProblem::noKey));
    // The switch stays on, because a failed start is not a decision to turn the hub off.
    EXPECT_EQ(meta(kLanHubEnabledKey), "1");
}

TEST_F(LanHubControllerTest, ResumeDoesNothingOnOtherDevicesOrWhenSwitchedOff) {
    // The owner's device with nothing saved: no phase is published, not even starting.
    runTask(controller->resume());  // owner, switch off
    EXPECT_TRUE(phases.empty());

    runTask(settings->setHubEnabled(true));
    runTask(settings->setHubClearPending(true));
    identity = cashier();
    runTask(controller->resume());
    EXPECT_TRUE(phases.empty());
    EXPECT_TRUE(calls.empty());
    // The owed clear is neither sent nor dropped while a cashier is signed in; it waits for a
    // resume under the owner's identity.
    EXPECT_EQ(meta(kLanHubClearPendingKey), "1");
}

TEST_F(LanHubControllerTest, DisableStopsTheHubAndTellsTheServer) {
    ASSERT_EQ(enable(), std::nullopt);
    const quint16 port = static_cast<quint16>(*status().port);
    calls.clear();
    runTask(controller->disable());
    EXPECT_EQ(status(), LanHubStatus::off());
    EXPECT_EQ(calls, (std::vector<QString>{"DELETE /devices/hub"}));
    EXPECT_EQ(meta(kLanHubEnabledKey), std::nullopt);
    // The server confirmed the clear, so nothing stays owed for the next start.
    EXPECT_EQ(meta(kLanHubClearPendingKey), std::nullopt);
    EXPECT_FALSE(advertiser->running());
    EXPECT_FALSE(controller->runningStore());
    EXPECT_FALSE(listening(port));
}

TEST_F(LanHubControllerTest, AClearNotHeardWhileOfflineIsRetriedAtTheNextStart) {
    ASSERT_EQ(enable(), std::nullopt);
    clearAnswer = ApiOffline{};
    runTask(controller->disable());
    // Switching off takes effect locally even though the server was not reached. Only the message
    // to the server is kept for later.
    EXPECT_EQ(status(), LanHubStatus::off());
    EXPECT_EQ(meta(kLanHubClearPendingKey), "1");

    // Still offline at the next start: the clear stays owed.
    startApp();
    runTask(controller->resume());
    EXPECT_EQ(meta(kLanHubClearPendingKey), "1");

    clearAnswer = ApiOk{std::nullopt, {}};
    startApp();
    calls.clear();
    runTask(controller->resume());
    // The owed DELETE is the only call. The switch is off, so resume settles the clear and does
    // not start the hub.
    EXPECT_EQ(calls, (std::vector<QString>{"DELETE /devices/hub"}));
    EXPECT_EQ(meta(kLanHubClearPendingKey), std::nullopt);
    EXPECT_EQ(status(), LanHubStatus::off());
}

TEST_F(LanHubControllerTest, SwitchingOnAgainSettlesAnOwedClear) {
    clearAnswer = ApiOffline{};
    ASSERT_EQ(enable(), std::nullopt);
    runTask(controller->disable());
    ASSERT_EQ(meta(kLanHubClearPendingKey), "1");
    ASSERT_EQ(enable(), std::nullopt);
    // A successful new claim replaces the owed clear. Sending that DELETE later would withdraw the
    // claim just made.
    EXPECT_EQ(meta(kLanHubClearPendingKey), std::nullopt);

    // Switched on again but the flag left behind: resume removes it without a call.
    runTask(settings->setHubClearPending(true));
    runTask(controller->shutDown());
    startApp();
    calls.clear();
    runTask(controller->resume());
    EXPECT_EQ(meta(kLanHubClearPendingKey), std::nullopt);
    // Counts only the DELETE, because resume also refreshes the keys and so logs another call.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), QStringLiteral("DELETE /devices/hub")), 0);
    EXPECT_TRUE(isRunning(status()));
}

TEST_F(LanHubControllerTest, RefreshAddressesReplacesOnlyTheAddresses) {
    ASSERT_EQ(enable(), std::nullopt);
    const LanHubStatus before = status();
    addresses = {QStringLiteral("10.0.0.5"), QStringLiteral("192.168.1.20")};
    runTask(controller->refreshAddresses());
    // The expected value is built from the earlier status, so a change to phase, port or any other
    // field would fail the comparison.
    EXPECT_EQ(status(), before.withAddresses(addresses));

    // Whatever the phase; a listing that fails gives no addresses.
    runTask(controller->shutDown());
    runTask(controller->refreshAddresses());
    EXPECT_EQ(status(), LanHubStatus::off().withAddresses(addresses));
    // The lister now throws. The error must not reach the caller; it becomes an empty list, and
    // the status equals the plain off() again.
    listerFails = true;
    runTask(controller->refreshAddresses());
    EXPECT_EQ(status(), LanHubStatus::off());
}

TEST_F(LanHubControllerTest, DisposeStopsTheHubAndPublishesNothingMore) {
    ASSERT_EQ(enable(), std::nullopt);
    const quint16 port = static_cast<quint16>(*status().port);
    controller->dispose();
    // dispose returns no task to wait for, so the event loop has to run before the socket and the
    // announcement can be checked.
    drainEvents();
    EXPECT_FALSE(listening(port));
    EXPECT_FALSE(advertiser->running());
    EXPECT_FALSE(controller->runningStore());

    phases.clear();
    calls.clear();
    // A disposed controller still answers its callers, but it publishes no status and calls no
    // server.
    EXPECT_EQ(enable(), LanHubProblem::unavailable);
    runTask(controller->disable());
    runTask(controller->refreshAddresses());
    EXPECT_TRUE(phases.empty());
    EXPECT_TRUE(calls.empty());
    // The switch stays for the next start.
    EXPECT_EQ(meta(kLanHubEnabledKey), "1");
}

TEST_F(LanHubControllerTest, DisposeWhileASwitchOnWaitsStartsNoHub) {
    claimGate.shut();
    auto on = controller->enable();
    drainEvents();
    // Makes sure the enable is really suspended in its claim, so that dispose hits the middle of a
    // start.
    ASSERT_TRUE(claimGate.holding());
    controller->dispose();
    claimGate.openNow();
    // The claim succeeds, but the enable finds the controller disposed when it resumes and gives
    // up before any store or announcement exists.
    EXPECT_EQ(runTask(std::move(on)), LanHubProblem::unavailable);
    // The status stays at starting because nothing is published after dispose, not even a change
    // to off.
    EXPECT_EQ(status(), LanHubStatus::starting());
    EXPECT_FALSE(controller->runningStore());
    EXPECT_EQ(advertiser->startCount(), 0);
    EXPECT_EQ(meta(kLanHubEnabledKey), std::nullopt);
}

}  // namespace
}  // namespace tavelko::test
