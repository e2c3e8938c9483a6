#include "data/auth/auth_service.h"
#include "data/api/io_http_transport.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace tavelko {
namespace {

using test::FakeApiServer;
using test::FakeRequest;
using test::FakeResponse;
using test::runTask;
using Json = nlohmann::ordered_json;

FakeResponse pair(const char* access, const char* refresh, qint64 expiresIn = 900) {
    return FakeResponse::json(200, {{"accessToken", access}, {"refreshToken", refresh}, {"expiresIn", expiresIn}});
}

class AuthServiceTest : public ::testing::Test {
protected:
    AuthServiceTest()
        : store(std::make_shared<test::MemoryRefreshTokenStore>()),
          client(std::make_shared<ApiClient>(std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
                                             ApiConfig::resolve(server.baseUrl()).config)),
          auth(client, store, clock.function(), std::make_shared<test::FixedInstallIdSource>("iid"),
               [] { return std::optional<QString>("Windows PC"); }) {
        // Answers 200 only to the token named valid at the time of the request.
        server.route("GET", "/thing", [this](const FakeRequest& r) {
            return r.header("authorization") == "Bearer " + validAccess ? FakeResponse::json(200, {{"ok", true}})
                                                                       : FakeResponse::json(401, {});
        });
        server.route("POST", "/auth/refresh", [this](const FakeRequest& r) {
            refreshBodies.push_back(r.json());
            return refreshAnswer;
        });
    }

    int refreshes() const { return server.count("POST", "/auth/refresh"); }
    int calls() const { return server.count("GET", "/thing"); }
    std::vector<QString> bearers() const {
        std::vector<QString> out;
        for (const auto& r : server.requests())
            if (r.path == "/thing") out.push_back(r.header("authorization"));
        return out;
    }

    FakeApiServer server;
    test::FakeClock clock;
    std::shared_ptr<test::MemoryRefreshTokenStore> store;
    std::shared_ptr<ApiClient> client;
    AuthService auth;
    QString validAccess = "a1";
    FakeResponse refreshAnswer = pair("a1", "r2");
    std::vector<Json> refreshBodies;
};

TEST_F(AuthServiceTest, CallsMadeTogetherShareOneRefresh) {
    store->token = "r1";
    std::vector<QCoro::Task<ApiResult>> tasks;
    for (int i = 0; i < 10; ++i) tasks.push_back(auth.authedGet(QStringLiteral("/thing")));
    for (auto& t : tasks) EXPECT_TRUE(std::holds_alternative<ApiOk>(runTask(std::move(t))));
    EXPECT_EQ(refreshes(), 1);
    EXPECT_EQ(refreshBodies.at(0), (Json{{"refreshToken", "r1"}}));
    EXPECT_EQ(bearers(), std::vector<QString>(10, "Bearer a1"));
    EXPECT_EQ(store->token, QStringLiteral("r2"));
    // The refresh went out without a bearer token.
    for (const auto& r : server.requests())
        if (r.path == "/auth/refresh") {
            EXPECT_TRUE(r.header("authorization").isEmpty());
        }
}

TEST_F(AuthServiceTest, TokenIsReusedUntilThirtySecondsBeforeItExpires) {
    struct Case {
        qint64 secondsLeft;
        int expectedRefreshes;
    };
    for (const Case c : {Case{31, 0}, Case{30, 1}, Case{29, 1}}) {
        AuthService a(client, std::make_shared<test::MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr);
        runTask(a.keep(TokenPair{"a1", "r1", 60}));
        clock.advance((60 - c.secondsLeft) * 1000);
        const int before = refreshes();
        EXPECT_TRUE(std::holds_alternative<ApiOk>(runTask(a.authedGet(QStringLiteral("/thing")))));
        EXPECT_EQ(refreshes() - before, c.expectedRefreshes) << c.secondsLeft << " s left";
    }
}

TEST_F(AuthServiceTest, RefusedTokenLeadsToOneRefreshAndOneRetry) {
    runTask(auth.keep(TokenPair{"a0", "r1", 900}));
    validAccess = "a1";
    EXPECT_TRUE(std::holds_alternative<ApiOk>(runTask(auth.authedGet(QStringLiteral("/thing")))));
    EXPECT_EQ(bearers(), (std::vector<QString>{"Bearer a0", "Bearer a1"}));
    EXPECT_EQ(refreshes(), 1);
}

TEST_F(AuthServiceTest, SecondRefusalIsTheAnswerAfterExactlyTwoRequests) {
    runTask(auth.keep(TokenPair{"a0", "r1", 900}));
    validAccess = "never";
    EXPECT_TRUE(std::holds_alternative<ApiUnauthorized>(runTask(auth.authedGet(QStringLiteral("/thing")))));
    EXPECT_EQ(calls(), 2);
    EXPECT_EQ(refreshes(), 1);
}

TEST_F(AuthServiceTest, RefreshOutcomesKeepOrDropTheTokens) {
    struct Case {
        const char* name;
        FakeResponse answer;
        RefreshOutcome outcome;
        bool keepsSession;
        std::string callResult;
    };
    const std::vector<Case> cases = {
        {"ok", pair("a1", "r2"), RefreshOutcome::refreshed, true, "ok"},
        {"zeroLifetime", pair("a1", "r2", 0), RefreshOutcome::unavailable, true, "failed"},
        {"emptyRefresh", pair("a1", ""), RefreshOutcome::unavailable, true, "failed"},
        {"realLifetime", FakeResponse::json(200, {{"accessToken", "a1"}, {"refreshToken", "r2"}, {"expiresIn", 9.5}}),
         RefreshOutcome::unavailable, true, "failed"},
        {"notObject", FakeResponse::json(200, Json::array()), RefreshOutcome::unavailable, true, "failed"},
        {"empty", FakeResponse{204, {}, {}, false}, RefreshOutcome::unavailable, true, "failed"},
        {"busy", FakeResponse::text(503, "busy"), RefreshOutcome::unavailable, true, "failed"},
        {"limited", FakeResponse::text(429, "").with("Retry-After", "5"), RefreshOutcome::unavailable, true, "failed"},
        {"refused4xx", FakeResponse::json(400, {{"code", "X"}}), RefreshOutcome::unavailable, true, "failed"},
        {"redirect", FakeResponse::text(302, "").with("Location", "/x"), RefreshOutcome::offline, true, "offline"},
        {"rejected", FakeResponse::json(401, {}), RefreshOutcome::rejected, false, "unauthorized"},
    };
    for (const auto& c : cases) {
        auto s = std::make_shared<test::MemoryRefreshTokenStore>(QStringLiteral("r1"));
        AuthService a(client, s, clock.function(), nullptr, nullptr);
        refreshAnswer = c.answer;
        EXPECT_EQ(runTask(a.refresh()), c.outcome) << c.name;
        EXPECT_EQ(runTask(a.hasSession()), c.keepsSession) << c.name;
        if (c.outcome != RefreshOutcome::refreshed) {
            EXPECT_EQ(s->token, c.keepsSession ? std::optional<QString>("r1") : std::nullopt) << c.name;
        }
        const ApiResult r = runTask(a.authedGet(QStringLiteral("/thing")));
        const std::string got = std::holds_alternative<ApiOk>(r)             ? "ok"
                                : std::holds_alternative<ApiFailed>(r)       ? "failed"
                                : std::holds_alternative<ApiOffline>(r)      ? "offline"
                                : std::holds_alternative<ApiUnauthorized>(r) ? "unauthorized"
                                                                             : "other";
        EXPECT_EQ(got, c.callResult) << c.name;
    }
}

TEST_F(AuthServiceTest, HeldTokensAreSentAgainAfterAFailedRefresh) {
    store->token = "r1";
    refreshAnswer = FakeResponse::text(503, "");
    EXPECT_EQ(runTask(auth.refresh()), RefreshOutcome::unavailable);
    refreshAnswer = pair("a1", "r2");
    EXPECT_EQ(runTask(auth.refresh()), RefreshOutcome::refreshed);
    ASSERT_EQ(refreshBodies.size(), 2u);
    EXPECT_EQ(refreshBodies[1], (Json{{"refreshToken", "r1"}}));
}

TEST_F(AuthServiceTest, WithoutAnySessionNothingIsSent) {
    EXPECT_TRUE(std::holds_alternative<ApiUnauthorized>(runTask(auth.authedGet(QStringLiteral("/thing")))));
    EXPECT_EQ(runTask(auth.refresh()), RefreshOutcome::noSession);
    EXPECT_EQ(runTask(auth.freshAccessToken()), std::nullopt);
    EXPECT_FALSE(runTask(auth.hasSession()));
    EXPECT_FALSE(runTask(auth.signOut()));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(AuthServiceTest, AdoptedTokenIsUsedOnlyWhenItIsUsable) {
    auth.adoptAccessToken(QString(), 100);
    auth.adoptAccessToken(QStringLiteral("a9"), 0);
    auth.adoptAccessToken(QStringLiteral("a9"), -3);
    EXPECT_EQ(runTask(auth.freshAccessToken()), std::nullopt);
    auth.adoptAccessToken(QStringLiteral("a9"), 100);
    EXPECT_EQ(runTask(auth.freshAccessToken()), QStringLiteral("a9"));
    EXPECT_TRUE(server.requests().empty());
    // The refresh token is not touched.
    EXPECT_FALSE(runTask(auth.hasSession()));
}

TEST_F(AuthServiceTest, FailingTokenStoreStillAllowsASessionForTheProcess) {
    store->failing = true;
    EXPECT_FALSE(runTask(auth.hasSession()));
    EXPECT_EQ(runTask(auth.refresh()), RefreshOutcome::noSession);
    runTask(auth.keep(TokenPair{"a1", "r1", 900}));
    EXPECT_TRUE(runTask(auth.hasSession()));
    EXPECT_TRUE(std::holds_alternative<ApiOk>(runTask(auth.authedGet(QStringLiteral("/thing")))));
    clock.advance(900 * 1000);
    EXPECT_TRUE(std::holds_alternative<ApiOk>(runTask(auth.authedGet(QStringLiteral("/thing")))));
    EXPECT_EQ(refreshBodies.at(0), (Json{{"refreshToken", "r1"}}));
    runTask(auth.forget());
    EXPECT_FALSE(runTask(auth.hasSession()));
}

TEST_F(AuthServiceTest, SignOutTellsTheServerAndForgetsInEveryCase) {
    for (const int status : {200, 503}) {
        auto s = std::make_shared<test::MemoryRefreshTokenStore>(QStringLiteral("r1"));
        AuthService a(client, s, clock.function(), nullptr, nullptr);
        server.route("POST", "/auth/logout", [status](const FakeRequest&) { return FakeResponse::text(status, ""); });
        EXPECT_EQ(runTask(a.signOut()), status == 200) << status;
        EXPECT_EQ(server.requests().back().json(), (Json{{"refreshToken", "r1"}}));
        EXPECT_TRUE(server.requests().back().header("authorization").isEmpty());
        EXPECT_EQ(s->token, std::nullopt);
        EXPECT_FALSE(runTask(a.hasSession()));
    }
}

TEST_F(AuthServiceTest, ForgetDropsTheAccessTokenToo) {
    runTask(auth.keep(TokenPair{"a1", "r1", 900}));
    EXPECT_EQ(store->token, QStringLiteral("r1"));
    runTask(auth.forget());
    EXPECT_EQ(store->token, std::nullopt);
    EXPECT_TRUE(std::holds_alternative<ApiUnauthorized>(runTask(auth.authedGet(QStringLiteral("/thing")))));
    EXPECT_EQ(calls(), 0);
}

// A refresh held open by the server while the session ends must not bring the session
// back when its answer arrives; one held across a new sign-in leaves the new pair alone.
TEST_F(AuthServiceTest, RefreshAnsweredAfterTheSessionEndedChangesNothing) {
    server.route("POST", "/auth/logout", [](const FakeRequest&) { return FakeResponse::json(200, {}); });
    struct Case {
        const char* name;
        std::function<void(AuthService&)> meanwhile;
        std::optional<QString> storedAfter;
        std::string callResult;
    };
    const std::vector<Case> cases = {
        {"forget", [](AuthService& a) { runTask(a.forget()); }, std::nullopt, "unauthorized"},
        {"signOut", [](AuthService& a) { EXPECT_TRUE(runTask(a.signOut())); }, std::nullopt, "unauthorized"},
        {"new sign-in", [](AuthService& a) { EXPECT_TRUE(runTask(a.keep(TokenPair{"a9", "r9", 900}))); },
         QStringLiteral("r9"), "ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = std::make_shared<test::MemoryRefreshTokenStore>(QStringLiteral("r1"));
        AuthService a(client, s, clock.function(), nullptr, nullptr);
        auto hold = std::make_shared<test::FakeHold>();
        refreshAnswer = pair("a2", "r2").heldBy(hold);
        validAccess = "a9";
        const int before = refreshes();
        const std::size_t requestsBefore = server.requests().size();
        auto call = a.authedGet(QStringLiteral("/thing"));
        ASSERT_TRUE(test::waitUntil([&] { return hold->waiting() == 1; }));

        c.meanwhile(a);
        hold->release();
        const ApiResult r = runTask(std::move(call));
        EXPECT_EQ(std::holds_alternative<ApiOk>(r) ? "ok" : std::holds_alternative<ApiUnauthorized>(r) ? "unauthorized" : "other",
                  c.callResult);
        EXPECT_EQ(s->token, c.storedAfter) << "the late answer's r2 is never stored";
        EXPECT_EQ(runTask(a.hasSession()), c.storedAfter.has_value());
        EXPECT_EQ(runTask(a.freshAccessToken()), c.storedAfter ? std::optional<QString>("a9") : std::nullopt);
        EXPECT_EQ(refreshes() - before, 1) << "no refresh with the late answer's token";
        // Nobody holds the late pair, so its session is ended on the server (before or after
        // the call's retry with the new sign-in's token: the two race).
        EXPECT_TRUE(test::waitUntil([&] {
            const auto& requests = server.requests();
            return std::any_of(requests.begin() + static_cast<std::ptrdiff_t>(requestsBefore), requests.end(),
                               [](const auto& r) {
                                   return r.path == "/auth/logout" && r.json() == Json{{"refreshToken", "r2"}};
                               });
        }));
    }
}

TEST_F(AuthServiceTest, RefreshWhoseStoreDoesNotAnswerKeepsTheSessionForTheProcess) {
    store->token = "r1";
    store->writesTimeOut = true;
    EXPECT_EQ(runTask(auth.refresh()), RefreshOutcome::refreshed);
    EXPECT_TRUE(std::holds_alternative<ApiOk>(runTask(auth.authedGet(QStringLiteral("/thing")))));
    EXPECT_TRUE(runTask(auth.hasSession()));
}

TEST_F(AuthServiceTest, EveryAuthenticatedFormCarriesTheBearer) {
    runTask(auth.keep(TokenPair{"a1", "r1", 900}));
    auto echo = [](const FakeRequest& r) {
        return FakeResponse::json(200, {{"auth", r.header("authorization").toStdString()}});
    };
    server.route("POST", "/p", echo);
    server.route("PUT", "/p", echo);
    server.route("PATCH", "/p", echo);
    server.route("DELETE", "/p", echo);
    server.route("POST", "/files", echo);
    server.route("GET", "/files/1", [](const FakeRequest& r) {
        return FakeResponse::text(200, r.header("authorization").toUtf8(), "image/png");
    });
    const Json expected{{"auth", "Bearer a1"}};
    for (auto* task : {new QCoro::Task<ApiResult>(auth.authedPost(QStringLiteral("/p"), Json::object())),
                       new QCoro::Task<ApiResult>(auth.authedPut(QStringLiteral("/p"), Json::object())),
                       new QCoro::Task<ApiResult>(auth.authedPatch(QStringLiteral("/p"), Json::object())),
                       new QCoro::Task<ApiResult>(auth.authedDelete(QStringLiteral("/p"))),
                       new QCoro::Task<ApiResult>(auth.authedPostBytes(QByteArray("\xff\xd8", 2)))}) {
        const ApiResult r = runTask(std::move(*task));
        delete task;
        ASSERT_TRUE(std::holds_alternative<ApiOk>(r));
        EXPECT_EQ(std::get<ApiOk>(r).value, expected);
    }
    const ApiResult img = runTask(auth.authedGetBytes(QStringLiteral("/files/1")));
    ASSERT_TRUE(std::holds_alternative<ApiOk>(img));
    EXPECT_EQ(std::get<ApiOk>(img).bytes, QByteArray("Bearer a1"));
}

TEST_F(AuthServiceTest, TextFormShowsNoToken) {
    runTask(auth.keep(TokenPair{"secret-access", "secret-refresh", 900}));
    std::ostringstream os;
    os << auth << ' ' << TokenPair{"secret-access", "secret-refresh", 900};
    EXPECT_EQ(auth.toString(), QStringLiteral("AuthService"));
    EXPECT_EQ(os.str(), "AuthService TokenPair(expiresIn: 900)");
}

TEST_F(AuthServiceTest, InstallIdAndDeviceLabelComeFromTheirSources) {
    EXPECT_EQ(runTask(auth.installId()), QStringLiteral("iid"));
    EXPECT_EQ(auth.deviceLabel(), QStringLiteral("Windows PC"));
}

TEST(TokenPair, ParseNeedsTwoTextsAndAPositiveIntegerLifetime) {
    EXPECT_TRUE(TokenPair::parse(Json{{"accessToken", "a"}, {"refreshToken", "r"}, {"expiresIn", 1}, {"isNewUser", true}}));
    EXPECT_FALSE(TokenPair::parse(Json{{"accessToken", "a"}, {"refreshToken", "r"}, {"expiresIn", 0}}));
    EXPECT_FALSE(TokenPair::parse(Json{{"accessToken", "a"}, {"refreshToken", "r"}, {"expiresIn", "9"}}));
    EXPECT_FALSE(TokenPair::parse(Json{{"accessToken", ""}, {"refreshToken", "r"}, {"expiresIn", 9}}));
    EXPECT_FALSE(TokenPair::parse(Json{{"refreshToken", "r"}, {"expiresIn", 9}}));
    EXPECT_FALSE(TokenPair::parse(Json("a")));
}

}  // namespace
}  // namespace tavelko
