/*
 * Checks how SettingsPusher sends locally saved shop settings to the server and what happens to
 * their marks in local_meta. Saving through the two repositories leaves a pending mark; a pass
 * sends the UPI ID, the discoverability switch, the location and the shop name in that order. An
 * accepted value loses its mark, a refused one gains a second mark and lets the pass go on, and an
 * answer of no use stops the pass with a reason. Tests start from routes that accept everything,
 * replace one, push, then compare the requests and the marks.
 */
#include "data/api/io_http_transport.h"
#include "data/auth/auth_service.h"
#include "data/repositories/local_meta_store.h"
#include "data/sync/settings_pusher.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/temp_app_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace tavelko::test {
namespace {

using Json = nlohmann::ordered_json;

const QString kUpiPath = QStringLiteral("/shops/me/upi-vpa");
const QString kDiscoverPath = QStringLiteral("/shops/me/discoverability");
const QString kLocationPath = QStringLiteral("/shops/me/location");
const QString kShopPath = QStringLiteral("/shops/me");

DeviceIdentity identityOf(const char* role) {
    return DeviceIdentity{QStringLiteral("shop-1"), QStringLiteral("device-1"), QStringLiteral("C1"), QString::fromUtf8(role)};
}

// The push over a real database file, talking to the API server over HTTPS.
class SettingsPush : public ::testing::Test {
protected:
    // The pusher gets plain functions for the identity, PUT and PATCH. They capture the fixture
    // and read it when called, so a test can change the identity after construction.
    SettingsPush()
        : auth(std::make_shared<AuthService>(
              std::make_shared<ApiClient>(std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
                                          ApiConfig::resolve(server.baseUrl()).config),
              std::make_shared<MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr)),
          pusher(&payments, &discovery, [this] { return readIdentity(identity); },
                 [this](QString path, Json body) { return auth->authedPut(std::move(path), std::move(body)); },
                 [this](QString path, Json body) { return auth->authedPatch(std::move(path), std::move(body)); }) {
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
        // Every route accepts at first, so a test replaces just the one it is about.
        for (const QString& path : {kUpiPath, kDiscoverPath, kLocationPath}) answer("PUT", path, ok());
        answer("PATCH", kShopPath, ok());
    }
    void TearDown() override { runTask(database.close()); }

    // The value parameter is copied into the coroutine, so the read does not depend on the member
    // staying unchanged.
    static QCoro::Task<std::optional<DeviceIdentity>> readIdentity(std::optional<DeviceIdentity> id) { co_return id; }
    static FakeResponse ok(Json body = Json::object()) { return FakeResponse::json(200, body); }
    void answer(const char* method, const QString& path, FakeResponse r) {
        server.route(method, path, [r](const FakeRequest&) { return r; });
    }

    // Gives nullopt when the pass ran to its end. That includes passes where a setting was refused
    // or where the role may not push, so tests look at the marks and requests as well.
    std::optional<SettingsPushStop> push() { return runTask(pusher.pushPending()); }

    // Gives nullopt for a key that is absent; a cleared mark is a missing row and not a "0".
    std::optional<QString> meta(const QString& key) {
        return runTask(database.read([key](db::Db& d) { return readMeta(d, key); }));
    }
    // Writes the key directly, past the repositories, to set up a state that their save calls
    // would not give by themselves.
    void setMeta(const QString& key, const QString& value) {
        runTask(database.transaction([key, value](db::Tx& tx) { writeMeta(tx, key, value); }));
    }
    // What went to the server, as method, path and the exact body bytes.
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            out.push_back(r.method.toStdString() + ' ' + r.path.toStdString() + ' ' + r.body.toStdString());
        return out;
    }

    // Every setting waits: a UPI ID and a name, and the customer-search choice with a location.
    void allPending() {
        // This one save leaves two marks, for the UPI ID and for the name; the next leaves one
        // mark that covers both the switch and the location. Three marks thus lead to four
        // requests.
        runTask(payments.save(owner, QStringLiteral("Tea Stall"), QStringLiteral("tea@okaxis")));
        runTask(discovery.save(owner, false, QStringLiteral("12.9716, 77.5946"), false));
    }

    TempAppFolder folder;
    FakeClock clock;
    db::AppDatabase database{db::openAppConnectionAt(folder.path())};
    ShopPaymentSettingsRepository payments{&database};
    ShopDiscoverySettingsRepository discovery{&database};
    FakeApiServer server;
    std::shared_ptr<AuthService> auth;
    // Saves are made as the owner even in tests where identity, which the pusher reads, names
    // another role or nobody.
    DeviceIdentity owner = identityOf("OWNER");
    std::optional<DeviceIdentity> identity = owner;
    // Comes last because it holds pointers to the two repositories and calls through auth.
    SettingsPusher pusher;
};

TEST_F(SettingsPush, SendsTheSettingsInTheirOrderWithExactBodiesAndClearsTheirMarks) {
    allPending();
    EXPECT_EQ(push(), std::nullopt);
    // Bodies are compared as bytes, so key order and types count: the switch is a JSON boolean,
    // and the location text "12.9716, 77.5946" goes out as two numbers.
    EXPECT_EQ(sent(), (std::vector<std::string>{
                          R"(PUT /shops/me/upi-vpa {"upiVpa":"tea@okaxis"})",
                          R"(PUT /shops/me/discoverability {"discoverable":false})",
                          R"(PUT /shops/me/location {"location":{"lat":12.9716,"lng":77.5946}})",
                          R"(PATCH /shops/me {"shopName":"Tea Stall"})",
                      }));
    for (const auto& r : server.requests()) {
        EXPECT_EQ(r.header("authorization"), "Bearer a1");
        EXPECT_TRUE(r.header("content-type").startsWith("application/json"));
    }
    const auto pay = runTask(payments.read());
    // Both kinds of mark must be gone, since a refused mark left behind would also keep the next
    // pass silent.
    EXPECT_FALSE(pay.upiPending || pay.upiPushRefused || pay.namePending || pay.namePushRefused);
    const auto disc = runTask(discovery.read());
    EXPECT_FALSE(disc.pending || disc.pushRefused);
    // Nothing waits any more: the next pass sends nothing.
    EXPECT_EQ(push(), std::nullopt);
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(SettingsPush, OnlyTheOwnersDevicePushes) {
    allPending();
    // Another role is no error: the pass ends normally and leaves the marks for a device that
    // signs in as the owner.
    for (const char* role : {"CASHIER", "HELPER"}) {
        identity = identityOf(role);
        EXPECT_EQ(push(), std::nullopt) << role;
    }
    identity.reset();
    EXPECT_EQ(push(), std::nullopt);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(meta("shop_upi_pending"), "1");
}

TEST_F(SettingsPush, AClearedUpiIdIsSentAsNullAndMarkedPushed) {
    runTask(payments.save(owner, QStringLiteral("Tea Stall"), QStringLiteral("tea@okaxis"), true));  // from the server
    // The name is the same as in the save before, which was already marked as pushed, so the empty
    // UPI ID is the one thing waiting and no PATCH follows.
    runTask(payments.save(owner, QStringLiteral("Tea Stall"), QString()));
    ASSERT_EQ(meta("shop_upi_pending"), "1");
    EXPECT_EQ(push(), std::nullopt);
    EXPECT_EQ(sent(), (std::vector<std::string>{R"(PUT /shops/me/upi-vpa {"upiVpa":null})"}));
    EXPECT_EQ(meta("shop_upi_pending"), std::nullopt);
}

TEST_F(SettingsPush, ARefusedUpiIdIsMarkedAndTheLaterSettingsStillGo) {
    allPending();
    // A 422 is the server's verdict on the value, so the pass records it and moves on where a 5xx
    // would stop it.
    answer("PUT", kUpiPath, FakeResponse::json(422, Json{{"code", "INVALID_UPI_VPA"}}));
    EXPECT_EQ(push(), std::nullopt);
    EXPECT_EQ(server.requests().size(), 4u);
    EXPECT_EQ(meta("shop_upi_push_refused"), "1");
    // The pending mark stays beside the refused one: the value has still not reached the server,
    // and the refused mark is what holds back another try.
    EXPECT_EQ(meta("shop_upi_pending"), "1");
    EXPECT_EQ(meta("shop_name_pending"), std::nullopt);
    EXPECT_EQ(meta("shop_discovery_pending"), std::nullopt);
    // A refused setting is not sent again until the owner saves it again.
    EXPECT_EQ(push(), std::nullopt);
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(SettingsPush, WithTheLocationUnknownOnlyTheSwitchGoesAndDecides) {
    // The two rounds show the switch's answer deciding alone: 200 clears the marks, 409 leaves the
    // setting both pending and refused.
    for (const int status : {200, 409}) {
        setMeta("shop_discoverable", "0");
        setMeta("shop_discovery_pending", "1");
        setMeta("shop_location_unknown", "1");
        // Both rounds start without a refused mark, because one left over would keep the pusher
        // from sending at all.
        runTask(database.transaction([](db::Tx& tx) { deleteMeta(tx, "shop_discovery_push_refused"); }));
        const auto before = server.requests().size();
        answer("PUT", kDiscoverPath, FakeResponse::json(status, Json::object()));
        EXPECT_EQ(push(), std::nullopt);
        ASSERT_EQ(server.requests().size(), before + 1);
        EXPECT_EQ(sent().back(), R"(PUT /shops/me/discoverability {"discoverable":false})");
        const auto disc = runTask(discovery.read());
        EXPECT_EQ(disc.pending, status != 200) << status;
        EXPECT_EQ(disc.pushRefused, status != 200) << status;
        // Pushing the switch does not make the location known, so this mark outlasts both answers.
        EXPECT_TRUE(disc.locationUnknown);
    }
}

TEST_F(SettingsPush, ARefusedLocationMarksTheDiscoverySettingsRefused) {
    runTask(discovery.save(owner, true, QString(), false));  // no location: null goes out
    runTask(discovery.save(owner, false, QString(), false));
    // The switch before it is accepted, yet the refused location marks the whole setting, since
    // the two requests share one pair of marks.
    answer("PUT", kLocationPath, FakeResponse::json(422, Json{{"code", "INVALID_LOCATION"}}));
    EXPECT_EQ(push(), std::nullopt);
    EXPECT_EQ(sent(), (std::vector<std::string>{R"(PUT /shops/me/discoverability {"discoverable":false})",
                                                R"(PUT /shops/me/location {"location":null})"}));
    const auto disc = runTask(discovery.read());
    EXPECT_TRUE(disc.pending);
    EXPECT_TRUE(disc.pushRefused);
}

TEST_F(SettingsPush, AnEditMadeWhileTheRequestIsOnItsWayStaysPending) {
    runTask(payments.save(owner, QStringLiteral("Tea Stall"), QStringLiteral("old@okaxis")));
    // Clears the name's mark, so the UPI ID is the only setting waiting and the pass is about one
    // request.
    runTask(payments.markNamePushed(QStringLiteral("Tea Stall"), std::nullopt));
    for (const int status : {200, 422}) {
        // The hold keeps the server's answer back until release, which opens a gap in which the
        // owner can edit.
        auto hold = std::make_shared<FakeHold>();
        answer("PUT", kUpiPath, FakeResponse::json(status, Json::object()).heldBy(hold));
        auto pushing = pusher.pushPending();
        // Waits until the request has reached the server; an edit made sooner could end up in the
        // request itself and prove nothing.
        ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
        // Each round needs a value unlike the one on its way: the first sends old@okaxis while
        // new@okaxis is saved, the second sends new@okaxis while newer@okaxis is saved.
        const QString edited = status == 200 ? QStringLiteral("new@okaxis") : QStringLiteral("newer@okaxis");
        runTask(payments.save(owner, QStringLiteral("Tea Stall"), edited));
        hold->release();
        EXPECT_EQ(runTask(std::move(pushing)), std::nullopt);
        // Neither the answer's pushed mark nor its refused mark lands on the newer value.
        EXPECT_EQ(meta("shop_upi_pending"), "1") << status;
        EXPECT_EQ(meta("shop_upi_push_refused"), std::nullopt) << status;
        // The edit itself must survive too: the answer to the older request does not write the
        // older value back.
        EXPECT_EQ(meta("shop_upi_vpa"), edited);
    }
    // The newer value goes out on the next pass.
    answer("PUT", kUpiPath, ok());
    EXPECT_EQ(push(), std::nullopt);
    EXPECT_EQ(sent().back(), R"(PUT /shops/me/upi-vpa {"upiVpa":"newer@okaxis"})");
    EXPECT_EQ(meta("shop_upi_pending"), std::nullopt);
}

TEST_F(SettingsPush, ADiscoveryEditDuringItsRequestsStaysPendingToo) {
    runTask(discovery.save(owner, false, QStringLiteral("12.9716, 77.5946"), false));
    auto hold = std::make_shared<FakeHold>();
    // Holding the second of the two discovery requests puts the edit after the switch has gone out
    // but before the setting is marked as pushed.
    answer("PUT", kLocationPath, ok().heldBy(hold));
    auto pushing = pusher.pushPending();
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    runTask(discovery.save(owner, true, QStringLiteral("12.9716, 77.5946"), false));
    hold->release();
    EXPECT_EQ(runTask(std::move(pushing)), std::nullopt);
    EXPECT_TRUE(runTask(discovery.read()).pending);
    EXPECT_EQ(push(), std::nullopt);
    // Requests 0 and 1 are the switch and the location of the first pass, so index 2 is the first
    // request of the second pass and carries the edited switch.
    EXPECT_EQ(sent()[2], R"(PUT /shops/me/discoverability {"discoverable":true})");
    EXPECT_FALSE(runTask(discovery.read()).pending);
}

TEST_F(SettingsPush, ARenameRouteTheServerLacksIsTriedAgainLater) {
    runTask(payments.save(owner, QStringLiteral("Tea Stall"), QString()));
    // Takes the UPI ID out of the way, so that just the rename waits.
    runTask(payments.markPushed(std::nullopt));
    // On this route 404 and 405 speak about the route and not the name, so the name stays pending
    // with no refused mark, and the stop asks for a later retry.
    for (const int status : {405, 404}) {
        answer("PATCH", kShopPath, FakeResponse::json(status, Json::object()));
        EXPECT_EQ(push(), (std::optional<SettingsPushStop>{SettingsRetry{SyncPhase::serverProblem, std::nullopt}}));
        EXPECT_EQ(meta("shop_name_pending"), "1");
        EXPECT_EQ(meta("shop_name_push_refused"), std::nullopt);
    }
    // A 422 does judge the name, so it is marked as refused and the pass ends without a stop.
    answer("PATCH", kShopPath, FakeResponse::json(422, Json{{"code", "INVALID_SHOP_NAME"}}));
    EXPECT_EQ(push(), std::nullopt);
    EXPECT_EQ(meta("shop_name_push_refused"), "1");
}

TEST_F(SettingsPush, TheServersCleanedNameBecomesThePayeeName) {
    runTask(payments.save(owner, QStringLiteral("Tea Stall"), QString()));
    runTask(payments.markPushed(std::nullopt));
    // The reply has stray spaces on purpose: "  Tea   Stall  Two " has to be trimmed and its inner
    // runs cut to one space before it replaces the local name.
    answer("PATCH", kShopPath, ok(Json{{"shopName", "  Tea   Stall  Two "}}));
    EXPECT_EQ(push(), std::nullopt);
    EXPECT_EQ(meta("shop_payee_name"), "Tea Stall Two");
    EXPECT_EQ(meta("shop_name_pending"), std::nullopt);

    runTask(payments.save(owner, QStringLiteral("Chai Point"), QString()));
    // A good answer without shopName still counts as pushed, and the name that the owner saved
    // stays as it is.
    answer("PATCH", kShopPath, ok(Json{{"other", 1}}));
    EXPECT_EQ(push(), std::nullopt);
    EXPECT_EQ(meta("shop_payee_name"), "Chai Point");
    EXPECT_EQ(meta("shop_name_pending"), std::nullopt);
}

TEST_F(SettingsPush, AnAnswerWithoutUseStopsThePushAtThatSetting) {
    // A 200 whose body is not JSON is treated like a server failure. Of these replies, 429 alone
    // brings a delay, and 403 gives a block where the others give a retry.
    const struct {
        FakeResponse reply;
        SettingsPushStop stop;
    } cases[] = {
        {FakeResponse::json(503, Json::object()), SettingsRetry{SyncPhase::serverProblem, std::nullopt}},
        {FakeResponse::json(500, Json::object()), SettingsRetry{SyncPhase::serverProblem, std::nullopt}},
        {FakeResponse::json(429, Json::object()).with("Retry-After", "30"), SettingsRetry{SyncPhase::serverProblem, 30}},
        {FakeResponse::json(408, Json::object()), SettingsRetry{SyncPhase::serverProblem, std::nullopt}},
        {FakeResponse::text(200, "{not json", "application/json"), SettingsRetry{SyncPhase::serverProblem, std::nullopt}},
        {FakeResponse::json(403, Json::object()), SettingsBlocked{}},
    };
    allPending();
    // The cases can share one setup because a stop leaves the marks as they were, so the UPI ID is
    // again the first to go in every round.
    for (const auto& c : cases) {
        answer("PUT", kUpiPath, c.reply);
        const auto before = server.requests().size();
        EXPECT_EQ(push(), std::optional<SettingsPushStop>(c.stop)) << c.reply.status;
        // Nothing after the stop is tried, and the setting still waits.
        EXPECT_EQ(server.requests().size(), before + 1);
        EXPECT_EQ(meta("shop_upi_pending"), "1");
        EXPECT_EQ(meta("shop_upi_push_refused"), std::nullopt);
    }
}

TEST_F(SettingsPush, WhatWasMarkedBeforeAStopStaysMarked) {
    allPending();
    answer("PUT", kLocationPath, FakeResponse::json(503, Json::object()));
    EXPECT_EQ(push(), std::optional<SettingsPushStop>(SettingsRetry{SyncPhase::serverProblem, std::nullopt}));
    // The UPI ID, the switch and the location went out; the name after them was not tried.
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(meta("shop_upi_pending"), std::nullopt);
    // The server took the switch, but the setting is marked as pushed only after the location too,
    // so both wait again.
    EXPECT_EQ(meta("shop_discovery_pending"), "1");
    EXPECT_EQ(meta("shop_discovery_push_refused"), std::nullopt);
    EXPECT_EQ(meta("shop_name_pending"), "1");
    // The next pass starts with what still waits.
    answer("PUT", kLocationPath, ok());
    EXPECT_EQ(push(), std::nullopt);
    // Indexes 0 to 2 belong to the stopped pass. The next one skips the UPI ID and begins with the
    // switch, which is sent a second time.
    EXPECT_EQ(sent()[3], R"(PUT /shops/me/discoverability {"discoverable":false})");
    EXPECT_EQ(sent().back(), R"(PATCH /shops/me {"shopName":"Tea Stall"})");
}

TEST_F(SettingsPush, AnEndedSignInStopsThePush) {
    allPending();
    // The 401 on the PUT alone could be cured by a new token; with the refresh refused as well,
    // the sign-in is over.
    server.route("POST", "/auth/refresh", [](const FakeRequest&) { return FakeResponse::json(401, Json::object()); });
    answer("PUT", kUpiPath, FakeResponse::json(401, Json::object()));
    EXPECT_EQ(push(), std::optional<SettingsPushStop>(SettingsSessionEnded{}));
    EXPECT_EQ(meta("shop_upi_pending"), "1");
    EXPECT_EQ(server.count("PUT", kDiscoverPath), 0);
}

TEST_F(SettingsPush, NoConnectionOrAFailingCallIsATransientStop) {
    allPending();
    SettingsPusher offline(&payments, &discovery, [this] { return readIdentity(identity); },
                           [](QString, Json) -> QCoro::Task<ApiResult> { co_return ApiOffline{}; },
                           [](QString, Json) -> QCoro::Task<ApiResult> { co_return ApiOffline{}; });
    EXPECT_EQ(runTask(offline.pushPending()), std::optional<SettingsPushStop>(SettingsRetry{SyncPhase::offline, std::nullopt}));
    SettingsPusher throwing(&payments, &discovery, [this] { return readIdentity(identity); },
                            [](QString, Json) -> QCoro::Task<ApiResult> {
                                throw std::runtime_error("socket gone");
                                // Never reached, but it makes the lambda a coroutine: the
                                // exception is then stored in the task and comes out where the
                                // pusher awaits it, not at the call.
                                co_return ApiOffline{};
                            },
                            [](QString, Json) -> QCoro::Task<ApiResult> { co_return ApiOffline{}; });
    // An exception ends as a stop with the serverProblem phase and does not escape from the pass,
    // while ApiOffline above gives the offline phase.
    EXPECT_EQ(runTask(throwing.pushPending()),
              std::optional<SettingsPushStop>(SettingsRetry{SyncPhase::serverProblem, std::nullopt}));
    EXPECT_EQ(meta("shop_upi_pending"), "1");
    EXPECT_EQ(meta("shop_upi_push_refused"), std::nullopt);
}

TEST_F(SettingsPush, EveryChangeOfEitherSettingIsHeardUntilTheListenerLeaves) {
    int heard = 0;
    auto sub = pusher.watchChanges([&] { ++heard; });
    ASSERT_TRUE(waitUntil([&] { return heard == 2; }));  // each source's first value
    runTask(payments.save(owner, QStringLiteral("Tea Stall"), QString()));
    // At least 4 and not exactly 4, because one save may write several keys and so be heard more
    // than once.
    ASSERT_TRUE(waitUntil([&] { return heard >= 4; }));  // local_meta changed: both sources re-read
    // Later checks compare with this count, as the exact number of calls is not fixed.
    const int before = heard;
    runTask(discovery.save(owner, false, QString(), false));
    ASSERT_TRUE(waitUntil([&] { return heard > before; }));
    // Letting go of the subscription ends the listening; while it is held, changes keep coming.
    sub.reset();
    const int after = heard;
    runTask(discovery.save(owner, true, QString(), false));
    // Runs the event loop for a while, so that a call still on its way would arrive and be counted
    // before the check.
    drainEvents(100);
    EXPECT_EQ(heard, after);
}

}  // namespace
}  // namespace tavelko::test
