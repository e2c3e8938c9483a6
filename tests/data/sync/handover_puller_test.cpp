#include "data/api/io_http_transport.h"
#include "data/auth/auth_service.h"
#include "data/lan/lan_cart_receipt.h"
#include "data/repositories/draft_bill_repository.h"
#include "data/repositories/incoming_handover_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "data/sync/handover_puller.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/qstring_printer.h"
#include "support/temp_app_folder.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

using Json = nlohmann::ordered_json;

DeviceIdentity identityOf(const char* role) {
    return DeviceIdentity{QStringLiteral("shop-1"), QStringLiteral("device-1"), QStringLiteral("C1"), QString::fromUtf8(role)};
}

Json cart(const char* billId, qint64 token, const char* gross = "20.00") {
    return Json{{"billId", billId},
                {"billNumber", std::string("H2-") + billId},
                {"handoverToken", token},
                {"fromCounterCode", "H2"},
                {"createdAt", "2026-01-01T10:00:00.000Z"},
                {"grossAmount", gross},
                {"items", Json::array({Json{{"shopProductId", "p1"},
                                            {"productName", "Tea"},
                                            {"unitType", "PCS"},
                                            {"qty", "2.000"},
                                            {"unitSellingPrice", "10.00"},
                                            {"lineTotal", gross}}})}};
}

// The poll over a real database file, asking the fake API server over HTTPS through the
// authentication service.
class HandoverPoll : public ::testing::Test {
protected:
    HandoverPoll()
        : auth(std::make_shared<AuthService>(
              std::make_shared<ApiClient>(std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
                                          ApiConfig::resolve(server.baseUrl()).config),
              std::make_shared<MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr)),
          puller([this]() { return readIdentity(identity); }, [this](QString path) { return auth->authedGet(std::move(path)); },
                 &incoming, clock.function()) {
        clock.set(1767261600000);
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
    }
    void TearDown() override { runTask(database.close()); }

    static QCoro::Task<std::optional<DeviceIdentity>> readIdentity(std::optional<DeviceIdentity> id) { co_return id; }
    void answer(FakeResponse r) {
        server.route("GET", "/handovers", [r](const FakeRequest&) { return r; });
    }
    void answerCarts(Json carts) { answer(FakeResponse::json(200, Json{{"carts", std::move(carts)}})); }
    PullOutcome poll() { return runTask(puller.poll()); }
    std::vector<db::IncomingHandoverRow> rows() {
        return runTask(database.read([this](db::Db& d) { return d.select(database.incomingHandovers(), "ORDER BY bill_id"); }));
    }
    // A cart that only the shop hub told this counter about.
    void hubCart(const char* billId) {
        LanCartView view{billId, QStringLiteral("H3-1"), 4, QStringLiteral("H3"), QStringLiteral("WAITING"), 1, 1, 500, std::nullopt,
                         std::nullopt, {CartLine{"p1", "Tea", "PCS", 1000, 500, 500}}};
        runTask(lanCarts.applyLanCarts(identityOf("CASHIER"), {view}, 1));
    }

    TempAppFolder folder;
    FakeClock clock;
    db::AppDatabase database{db::openAppConnectionAt(folder.path())};
    Uuid7Generator ids{QRandomGenerator::system(), clock.function()};
    SyncOutboxRepository outbox{&database, clock.function()};
    DraftBillRepository drafts{&database, &ids, clock.function()};
    IncomingHandoverRepository incoming{&database, &drafts, &outbox, &ids, clock.function()};
    LanCartReceipt lanCarts{&database};
    FakeApiServer server;
    std::shared_ptr<AuthService> auth;
    std::optional<DeviceIdentity> identity = identityOf("CASHIER");
    HandoverPuller puller;
};

TEST_F(HandoverPoll, TheServersCartsAreMirroredAndCartsKnownOnlyFromTheHubStay) {
    hubCart("hub-only");
    answerCarts(Json::array({cart("b1", 1), cart("b2", 2)}));
    EXPECT_EQ(poll(), PullOutcome(PullComplete{1, 0}));
    ASSERT_EQ(server.count("GET", "/handovers"), 1);
    EXPECT_EQ(server.requests().back().target, "/handovers");
    EXPECT_EQ(server.requests().back().header("authorization"), "Bearer a1");
    auto held = rows();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[0].billId, "b1");
    EXPECT_TRUE(held[0].inCloud);
    EXPECT_EQ(held[0].token, 1);
    EXPECT_EQ(held[0].grossPaise, 2000);
    EXPECT_EQ(held[0].fetchedAtMs, 1767261600000);
    EXPECT_EQ(held[2].billId, "hub-only");
    EXPECT_FALSE(held[2].inCloud);

    // A later answer updates what it still lists and drops what it no longer does.
    clock.advance(1000);
    answerCarts(Json::array({cart("b2", 2, "30.00")}));
    EXPECT_EQ(poll(), PullOutcome(PullComplete{1, 0}));
    held = rows();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0].billId, "b2");
    EXPECT_EQ(held[0].grossPaise, 3000);
    EXPECT_EQ(held[0].fetchedAtMs, 1767261601000);
    EXPECT_EQ(held[1].billId, "hub-only");

    // An empty list removes every cart that came from the server, none from the hub.
    answerCarts(Json::array());
    EXPECT_EQ(poll(), PullOutcome(PullComplete{1, 0}));
    held = rows();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].billId, "hub-only");
}

TEST_F(HandoverPoll, AnUnreadableAnswerChangesNothingAndIsRetried) {
    answerCarts(Json::array({cart("b1", 1)}));
    poll();
    const auto before = rows();
    Json bad = cart("b3", 3);
    bad["items"][0]["qty"] = "0.000";
    for (const Json& body : {Json{{"carts", Json::array({cart("b2", 2), bad})}}, Json{{"carts", Json::object()}},
                             Json::array(), Json{{"carts", Json::array({cart("b2", 0)})}}}) {
        answer(FakeResponse::json(200, body));
        EXPECT_EQ(poll(), PullOutcome(PullRetry{})) << body.dump();
        EXPECT_EQ(rows(), before) << body.dump();
    }
    answer(FakeResponse::text(200, ""));
    EXPECT_EQ(poll(), PullOutcome(PullRetry{}));
    answer(FakeResponse::text(200, "{not json", "application/json"));
    EXPECT_EQ(poll(), PullOutcome(PullRetry{}));
    EXPECT_EQ(rows(), before);
}

TEST_F(HandoverPoll, EachKindOfReplyGivesItsOutcome) {
    struct Case {
        const char* name;
        FakeResponse response;
        PullOutcome outcome;
    };
    const std::vector<Case> cases = {
        {"refused", FakeResponse::json(400, Json{{"code", "BAD"}}), PullRetry{}},
        {"not found", FakeResponse::json(404, Json::object()), PullRetry{}},
        {"blocked", FakeResponse::json(403, Json{{"code", "DEVICE_BLOCKED"}}), PullBlocked{}},
        {"busy with a wait", FakeResponse::json(429, Json::object()).with("Retry-After", "30"), PullRetry{30}},
        {"busy", FakeResponse::json(429, Json::object()), PullRetry{}},
        {"server failure", FakeResponse::json(503, Json::object()), PullRetry{}},
        {"cut connection", FakeResponse::dropped(), PullRetry{}},
    };
    answerCarts(Json::array({cart("b1", 1)}));
    poll();
    const auto before = rows();
    for (const Case& c : cases) {
        answer(c.response);
        EXPECT_EQ(poll(), c.outcome) << c.name;
        EXPECT_EQ(rows(), before) << c.name;
    }
    // 401 twice: the token is refreshed once, then the sign-in is over.
    answer(FakeResponse::json(401, Json::object()));
    server.route("POST", "/auth/refresh", [](const FakeRequest&) { return FakeResponse::json(401, Json::object()); });
    EXPECT_EQ(poll(), PullOutcome(PullSessionEnded{}));
    EXPECT_EQ(rows(), before);
}

TEST_F(HandoverPoll, AHelperHoldsNoWaitingCartsAndAsksNothing) {
    answerCarts(Json::array({cart("b1", 1)}));
    poll();
    hubCart("hub-only");
    ASSERT_EQ(rows().size(), 2u);
    identity = identityOf("HELPER");
    EXPECT_EQ(poll(), PullOutcome(PullSkipped{}));
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(server.count("GET", "/handovers"), 1);

    identity.reset();
    EXPECT_EQ(poll(), PullOutcome(PullSkipped{}));
    EXPECT_EQ(server.count("GET", "/handovers"), 1);

    // The owner's device is a cash counter too.
    identity = identityOf("OWNER");
    EXPECT_EQ(poll(), PullOutcome(PullComplete{1, 0}));
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(HandoverPoll, AFailureOfTheMirrorIsARetryNotAnError) {
    answerCarts(Json::array({cart("b1", 1)}));
    runTask(database.transaction([](db::Tx& tx) {
        tx.rawExecute("CREATE TRIGGER stop_mirror BEFORE INSERT ON incoming_handovers BEGIN SELECT RAISE(ABORT, 'stopped'); END");
    }));
    EXPECT_EQ(poll(), PullOutcome(PullRetry{}));
    EXPECT_TRUE(rows().empty());
    puller = HandoverPuller([]() -> QCoro::Task<std::optional<DeviceIdentity>> { throw std::runtime_error("no identity"); },
                            [this](QString path) { return auth->authedGet(std::move(path)); }, &incoming, clock.function());
    EXPECT_EQ(poll(), PullOutcome(PullRetry{}));
}

}  // namespace
}  // namespace tavelko::test
