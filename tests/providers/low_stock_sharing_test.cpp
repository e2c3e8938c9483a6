/*
 * Follows the low-stock sharing switch from the server's answer to the state that a sheet shows. A
 * table maps API results to outcomes, and the problem texts are compared in English and Kannada.
 * The other tests open the controller through its container entry and let it talk to a fake
 * server. It works in the background, so a test starts a call, may check the loading or saving
 * stage, waits with settled and then compares the state.
 */
#include "data/api/io_http_transport.h"
#include "l10n/app_localizations.h"
#include "l10n/refused_event_text.h"
#include "l10n/sharing_problem_text.h"
#include "providers/mirror_providers.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

using Json = nlohmann::ordered_json;
const QString kPath = QStringLiteral("/shops/me/low-stock-sharing");

TEST(LowStockSharingAnswer, EachApiResultHasItsOutcome) {
    const LowStockSharing on{true, false};
    struct Case {
        const char* name;
        ApiResult result;
        SharingResult expected;
    };
    // Both fields must be present as real booleans: the text "true" gives unavailable and is not
    // read as on, while a further key is ignored. Among the rejections 403 and 404 have kinds of
    // their own, and 409 falls to unavailable.
    const std::vector<Case> cases = {
        {"both booleans and a further key", ApiOk{Json{{"shareLowStock", true}, {"locationSet", false}, {"since", "x"}}},
         SharingOk{on}},
        {"a text for a boolean", ApiOk{Json{{"shareLowStock", "true"}, {"locationSet", false}}},
         SharingProblem{SharingProblemKind::unavailable, {}}},
        {"a missing key", ApiOk{Json{{"shareLowStock", true}}}, SharingProblem{SharingProblemKind::unavailable, {}}},
        {"a list", ApiOk{Json::array({true, false})}, SharingProblem{SharingProblemKind::unavailable, {}}},
        {"an empty body", ApiOk{std::nullopt}, SharingProblem{SharingProblemKind::unavailable, {}}},
        {"offline", ApiOffline{}, SharingProblem{SharingProblemKind::offline, {}}},
        {"rate limited with a wait", ApiRateLimited{30}, SharingProblem{SharingProblemKind::tooManyRequests, 30}},
        {"rate limited", ApiRateLimited{}, SharingProblem{SharingProblemKind::tooManyRequests, {}}},
        {"unauthorized", ApiUnauthorized{}, SharingProblem{SharingProblemKind::sessionEnded, {}}},
        {"403", ApiRejected{403, {}, {}}, SharingProblem{SharingProblemKind::notAllowed, {}}},
        {"404", ApiRejected{404, {}, {}}, SharingProblem{SharingProblemKind::notFound, {}}},
        {"409", ApiRejected{409, {}, {}}, SharingProblem{SharingProblemKind::unavailable, {}}},
        {"failed", ApiFailed{}, SharingProblem{SharingProblemKind::unavailable, {}}},
    };
    for (const Case& c : cases) EXPECT_EQ(LowStockSharingService::answer(c.result), c.expected) << c.name;
    EXPECT_EQ(buildSharingChange(false).dump(), R"({"shareLowStock":false})");
}

TEST(SharingProblemText, ARateLimitNamesTheWaitWhenTheServerGaveOne) {
    AppLocalizationsEn en;
    AppLocalizationsKn kn;
    // With a wait, the text is the one that tooManyTriesText gives, so the two can't drift apart;
    // without one, a fixed sentence is used.
    EXPECT_EQ(sharingProblemText(SharingProblemKind::tooManyRequests, en, 30), tooManyTriesText(30, en));
    EXPECT_EQ(sharingProblemText(SharingProblemKind::tooManyRequests, en, std::nullopt),
              "Too many tries. Please wait a little and try again.");
    EXPECT_EQ(sharingProblemText(SharingProblemKind::tooManyRequests, kn, 30), tooManyTriesText(30, kn));
    EXPECT_EQ(sharingProblemText(SharingProblemKind::notFound, kn), QString::fromUtf8("ಸರ್ವರ್ನಲ್ಲಿ ನಿಮ್ಮ ಅಂಗಡಿ ಸಿಗಲಿಲ್ಲ."));
}

// The controller entry in a container whose authentication service talks to the fake API
// server over HTTPS.
class SharingController : public ::testing::Test {
protected:
    SharingController()
        : auth(std::make_shared<AuthService>(
              std::make_shared<ApiClient>(std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
                                          ApiConfig::resolve(server.baseUrl()).config),
              std::make_shared<MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr)) {
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
        c.overrideWithValue(authServiceProvider, auth);
        // Set before a test opens the entry, because the role decides whether the controller loads
        // at all.
        setRole("OWNER");
        reply("GET", FakeResponse::json(200, sharing(false, true)));
        // Echoes the requested switch unless a test sets putAnswer. The GET route keeps its own
        // answer, so a saved change does not show up in a reload.
        server.route("PUT", kPath, [this](const FakeRequest& r) {
            const Json body = r.json();
            // A body that is not an object counts as off; calling value on it would throw.
            const bool on = body.is_object() && body.value("shareLowStock", false);
            return putAnswer ? *putAnswer : FakeResponse::json(200, sharing(on, true));
        });
    }

    static Json sharing(bool on, bool location) { return Json{{"shareLowStock", on}, {"locationSet", location}}; }
    // The handler holds its own copy of `r` and gives it for each request. Tests call this again
    // to change the answer midway.
    void reply(const char* method, FakeResponse r) {
        server.route(method, kPath, [r](const FakeRequest&) { return r; });
    }
    void setRole(const char* role) {
        c.read(deviceIdentityProvider).set(DeviceIdentity{"shop-1", "device-1", "C1", QString::fromUtf8(role)});
    }
    // Keeps the entry watched through `live`, since the controller goes when nothing watches it.
    // The returned pointer shares ownership, so a test that expects the controller to go must not
    // hold on to it.
    std::shared_ptr<LowStockSharingController> open() {
        live = watchLive(c, lowStockSharingProvider);
        return *live->value();
    }
    // Reads through the entry and not a kept pointer, so after a change of identity it shows the
    // new controller. It needs `live`, so open has to come first.
    const SharingState& state() { return (*live->value())->state(); }
    // Tells only that no load or save is running any more. A failed call settles too, so the tests
    // check the problem separately.
    bool settled() {
        return waitUntil([&] { return !state().loading && !state().saving; }, 5000);
    }

    // The order matters: auth is built from server and clock, so both stand above it. live comes
    // last and is released first, before the container that it watches.
    FakeApiServer server;
    FakeClock clock;
    std::shared_ptr<AuthService> auth;
    Container c;
    std::optional<FakeResponse> putAnswer;
    std::shared_ptr<Live<std::shared_ptr<LowStockSharingController>>> live;
};

TEST_F(SharingController, OpeningLoadsAtOnceAndShowsTheServersSwitch) {
    open();
    EXPECT_TRUE(state().loading);
    EXPECT_FALSE(state().shown);
    ASSERT_TRUE(settled());
    // The last field is justSaved, which a load does not set.
    EXPECT_EQ(state(), (SharingState{LowStockSharing{false, true}, false, false, std::nullopt, false}));
    EXPECT_EQ(server.count("GET", kPath), 1);
    EXPECT_EQ(server.requests().back().body, "");
}

TEST_F(SharingController, AChangeSendsTheOneKeyAndShowsWhatTheServerAnswered) {
    auto controller = open();
    ASSERT_TRUE(settled());
    controller->change(false);  // already shown: nothing is sent
    controller->change(true);
    EXPECT_TRUE(state().saving);
    EXPECT_FALSE(state().justSaved);
    controller->change(false);  // while saving: nothing
    ASSERT_TRUE(settled());
    // Three calls to change made one request: only the middle one asked for a new value while
    // nothing was being saved.
    EXPECT_EQ(server.count("PUT", kPath), 1);
    EXPECT_EQ(server.requests().back().body, R"({"shareLowStock":true})");
    EXPECT_EQ(state(), (SharingState{LowStockSharing{true, true}, false, false, std::nullopt, true}));

    // A reload forgets the saved note.
    controller->load();
    EXPECT_FALSE(state().justSaved);
    ASSERT_TRUE(settled());
    // Off again, because the fake's GET answer did not follow the PUT: the state shows what the
    // server last said, not what was last sent.
    EXPECT_EQ(state().shown, (LowStockSharing{false, true}));
}

TEST_F(SharingController, AFailedChangeKeepsTheServersValueAndNamesTheProblem) {
    auto controller = open();
    ASSERT_TRUE(settled());
    // Each round asks for on while off is still shown. Had a failure moved the shown value, the
    // next round would send nothing. The last answer has status 200 but a text for a boolean, and
    // counts as a failure as well.
    for (const auto& [response, kind] : std::vector<std::pair<FakeResponse, SharingProblemKind>>{
             {FakeResponse::json(403, Json::object()), SharingProblemKind::notAllowed},
             {FakeResponse::json(404, Json::object()), SharingProblemKind::notFound},
             {FakeResponse::dropped(), SharingProblemKind::offline},
             {FakeResponse::json(200, Json{{"shareLowStock", "yes"}, {"locationSet", true}}), SharingProblemKind::unavailable}}) {
        putAnswer = response;
        controller->change(true);
        ASSERT_TRUE(settled());
        EXPECT_EQ(state().shown, (LowStockSharing{false, true}));
        ASSERT_TRUE(state().problem);
        EXPECT_EQ(state().problem->kind, kind);
        EXPECT_FALSE(state().justSaved);
    }
    putAnswer = FakeResponse::json(429, Json::object()).with("Retry-After", "30");
    controller->change(true);
    ASSERT_TRUE(settled());
    // The 30 is the value of the Retry-After header.
    EXPECT_EQ(state().problem, (SharingProblem{SharingProblemKind::tooManyRequests, 30}));
    // The next call clears the problem.
    putAnswer.reset();
    controller->change(true);
    EXPECT_FALSE(state().problem);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(state().justSaved);
}

TEST_F(SharingController, AFailedFirstLoadShowsNothingAndCanBeTriedAgain) {
    // Replaces the fixture's answer before open, because opening sends the first GET.
    reply("GET", FakeResponse::json(404, Json::object()));
    auto controller = open();
    ASSERT_TRUE(settled());
    EXPECT_FALSE(state().shown);
    EXPECT_EQ(state().problem, (SharingProblem{SharingProblemKind::notFound, {}}));
    controller->change(true);  // nothing shown yet: nothing to change
    EXPECT_EQ(server.count("PUT", kPath), 0);
    reply("GET", FakeResponse::json(200, sharing(true, false)));
    controller->load();
    EXPECT_FALSE(state().problem);
    ASSERT_TRUE(settled());
    EXPECT_EQ(state().shown, (LowStockSharing{true, false}));
}

TEST_F(SharingController, AnotherRoleIsToldItIsNotAllowedAndNothingIsAsked) {
    setRole("CASHIER");
    auto controller = open();
    EXPECT_FALSE(controller->isOwner());
    EXPECT_FALSE(state().loading);
    EXPECT_EQ(state().problem, (SharingProblem{SharingProblemKind::notAllowed, {}}));
    controller->load();
    controller->change(true);
    // Signing out must end in the same refusal and not in a load.
    c.read(deviceIdentityProvider).set(std::nullopt);
    EXPECT_EQ(state().problem, (SharingProblem{SharingProblemKind::notAllowed, {}}));
    // Gives a request sent by mistake time to arrive before the count is compared with zero.
    drainEvents(50);
    EXPECT_EQ(server.requests().size(), 0u);
}

TEST_F(SharingController, ANewIdentityMakesANewControllerThatLoadsAgain) {
    auto first = open();
    ASSERT_TRUE(settled());
    // A weak pointer lets the test see the controller go; keeping `first` would hold it alive and
    // fail the second expired check.
    std::weak_ptr<LowStockSharingController> old = first;
    first.reset();
    setRole("OWNER");  // the same identity: nothing new
    EXPECT_FALSE(old.expired());
    c.read(deviceIdentityProvider).set(DeviceIdentity{"shop-1", "device-9", "C9", "OWNER"});
    EXPECT_TRUE(old.expired());
    EXPECT_TRUE(state().loading);
    ASSERT_TRUE(settled());
    // One load for each of the two controllers; setting the equal identity again caused none.
    EXPECT_EQ(server.count("GET", kPath), 2);
}

TEST_F(SharingController, AnAnswerAfterTheSheetClosedIsDropped) {
    auto hold = std::make_shared<FakeHold>();
    // The server holds this answer back until release, so the sheet can close while the request is
    // still open.
    reply("GET", FakeResponse::json(200, sharing(true, true)).heldBy(hold));
    // The shared pointer from open is gone after this statement, so resetting `live` below is
    // enough to free the controller.
    std::weak_ptr<LowStockSharingController> controller = open();
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }, 5000));
    live.reset();  // the sheet closed: nothing watches the entry
    EXPECT_TRUE(controller.expired());
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 0; }, 5000));
    // Lets events run on, so that a late answer would be handled here, with the controller already
    // gone.
    drainEvents(200);

    // The next opening asks the server again.
    reply("GET", FakeResponse::json(200, sharing(false, false)));
    open();
    ASSERT_TRUE(settled());
    // Both values differ from the held answer, so a leftover of the first load would show.
    EXPECT_EQ(state().shown, (LowStockSharing{false, false}));
}

}  // namespace
}  // namespace tavelko::test
