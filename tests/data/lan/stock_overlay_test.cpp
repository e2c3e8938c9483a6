/*
 * Checks how sales heard from other counters lower the local stock until the server's verdict on
 * them is known. Notices become held rows, one per sale and product; settling asks for the state
 * of their event ids, keeps the stock of applied sales off and gives that of rejected ones back.
 * Expiry returns the stock of sales held too long, and purging deletes old settled rows. The first
 * tests drive the overlay directly with scripted asks and a fake clock, and the later ones put the
 * settler and a fake HTTPS server in front of it.
 */
#include "lan_fixture.h"

#include "data/api/io_http_transport.h"
#include "data/auth/auth_service.h"
#include "data/lan/stock_overlay_settler.h"
#include "support/fake_api_server.h"
#include "support/fake_refresh_token_store.h"

#include <gtest/gtest.h>

#include <memory>

namespace tavelko::test {
namespace {

using Json = nlohmann::ordered_json;

class StockOverlay : public LanFixture {
protected:
    static LanNotice notice(const QString& eventId, std::vector<LanNoticeItem> items, const char* counter = "C2") {
        return LanNotice{1, eventId, QString::fromUtf8(counter), 0, std::move(items)};
    }
    // Returns how many rows were newly held: 2 for one sale of two known products, 0 for a repeat.
    int apply(std::vector<LanNotice> notices) { return runTask(overlay.applyNotices(std::move(notices))); }

    // An ask that answers from fixed sets and records what it was asked.
    EventStatusAsk answering(std::optional<EventStatusAnswer> answer) {
        // A coroutine lambda reads its captures from the lambda object, so the ask has to live
        // until settle() has ended. Running the task to its end within the same expression ensures
        // that.
        return [this, answer](std::vector<QString> ids) -> QCoro::Task<std::optional<EventStatusAnswer>> {
            asked.push_back(ids);
            co_return answer;
        };
    }
    // One entry per call of the ask, so its size is the number of chunks sent.
    std::vector<std::vector<QString>> asked;
};

TEST_F(StockOverlay, AHeardSaleIsHeldOncePerProductAndLowersTheStock) {
    addProduct("p1", 10000);
    addProduct("p2", 10000);
    clock.set(7000);
    // Two items of one product add up; stock received elsewhere is not held; a product this
    // device does not have is skipped alone.
    EXPECT_EQ(apply({notice(eventId(1), {{"p1", -1000}, {"p2", -200}, {"p1", -500}, {"p2", +5000}, {"gone", -300}})}), 2);
    const auto rows = allOverlay();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].shopProductId, "p1");
    EXPECT_EQ(rows[0].deltaMilli, -1500);
    EXPECT_EQ(rows[0].fromCounterCode, "C2");
    EXPECT_EQ(rows[0].createdAtMs, 7000);
    // An empty settled time is what marks a row as still held.
    EXPECT_EQ(rows[0].settledAtMs, std::nullopt);
    EXPECT_EQ(rows[1].deltaMilli, -200);
    EXPECT_EQ(stockOf("p1"), 8500);
    // Only the -200 counts. Had the +5000 been netted in, the stock would read 14800.
    EXPECT_EQ(stockOf("p2"), 9800);

    // The same notice again, and once more in capitals, change nothing.
    EXPECT_EQ(apply({notice(eventId(1), {{"p1", -1000}, {"p1", -500}}), notice(eventId(1).toUpper(), {{"p1", -1500}})}), 0);
    EXPECT_EQ(stockOf("p1"), 8500);
    EXPECT_EQ(read([](db::Db& d) { return overlayDeltas(d); }), (std::map<QString, qint64>{{"p1", -1500}, {"p2", -200}}));
}

TEST_F(StockOverlay, NoticesOfStockReceivedAndOfThisDevicesOwnSalesAddNothing) {
    addProduct("p1", 10000);
    // An outbox event with the same id marks the sale as this device's own. Its stock went down
    // when it was sold, so holding the notice too would take it off twice.
    addOutboxEvent(eventId(5), 1);
    EXPECT_EQ(apply({notice(eventId(5), {{"p1", -1000}}), notice(eventId(6), {{"p1", 5000}})}), 0);
    EXPECT_EQ(apply({notice(eventId(5).toUpper(), {{"p1", -1000}})}), 0);
    EXPECT_TRUE(allOverlay().empty());
    EXPECT_EQ(stockOf("p1"), 10000);
}

TEST_F(StockOverlay, TheServersAnswerSettlesAppliedSalesAndGivesBackRejectedOnes) {
    addProduct("p1", 10000);
    addProduct("p2", 10000);
    apply({notice(eventId(1), {{"p1", -1000}, {"p2", -2000}}), notice(eventId(2), {{"p1", -300}}),
           notice(eventId(3), {{"p2", -400}}), notice(eventId(4), {{"p1", -50}})});
    // 10000 - 1000 - 300 - 50 for p1; p2 below is 10000 - 2000 - 400.
    EXPECT_EQ(stockOf("p1"), 8650);
    EXPECT_EQ(stockOf("p2"), 7600);
    // Moves time on so that the settled time can be told from the time the rows were created.
    clock.set(clock.now() + 1000);
    // Case does not matter; an id in both lists counts as applied; an id the server does not
    // mention stays held.
    EventStatusAnswer answer{{eventId(1), eventId(3)}, {eventId(2), eventId(3)}};
    runTask(overlay.settle(answering(answer)));
    ASSERT_EQ(asked.size(), 1u);
    // Five rows but four ids: sale 1 covers two products and is asked about once.
    EXPECT_EQ(asked[0], (std::vector<QString>{eventId(1), eventId(2), eventId(3), eventId(4)}));
    EXPECT_EQ(stockOf("p1"), 8650 + 300);  // the rejected sale is given back
    // Sale 3 is in both lists. Treating it as rejected would have returned its 400 and made this
    // 8000.
    EXPECT_EQ(stockOf("p2"), 7600);        // applied ones stay taken off
    const auto held = runTask(overlay.held());
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].eventId, eventId(4));
    // Settled rows stay in the table, applied and rejected alike, stamped with the time of the
    // answer. That is how a late notice can still be recognised below.
    for (const auto& row : allOverlay()) {
        if (row.eventId != eventId(4)) {
            EXPECT_EQ(row.settledAtMs, clock.now()) << row.eventId.toStdString();
        }
    }
    // Only held rows count here: of p1's -1000, -300 and -50, the first two are settled.
    EXPECT_EQ(read([](db::Db& d) { return overlayDeltas(d); }), (std::map<QString, qint64>{{"p1", -50}}));

    // A settled row is never held again: a late notice adds nothing, and a second answer
    // rejecting it gives nothing back.
    EXPECT_EQ(apply({notice(eventId(1), {{"p1", -1000}})}), 0);
    asked.clear();
    runTask(overlay.settle(answering(EventStatusAnswer{{}, {eventId(1), eventId(4)}})));
    // Sale 1 is no longer asked about, although the scripted answer names it.
    EXPECT_EQ(asked, (std::vector<std::vector<QString>>{{eventId(4)}}));
    // This makes 9000, the 10000 less the applied sale 1. Obeying the second answer for sale 1
    // would have brought it back to 10000.
    EXPECT_EQ(stockOf("p1"), 8650 + 300 + 50);
    EXPECT_TRUE(runTask(overlay.held()).empty());
}

TEST_F(StockOverlay, SettlingAsksInChunksOf200AndStopsAtTheFirstChunkWithoutAnAnswer) {
    addProduct("p1", 1'000'000);
    std::vector<LanNotice> notices;
    // Each notice has its own event id, so this makes 450 sales of one row each.
    for (int i = 0; i < 450; ++i) notices.push_back(notice(eventId(i), {{"p1", -1}}));
    // 200 per hub page.
    apply({notices.begin(), notices.begin() + 200});
    apply({notices.begin() + 200, notices.begin() + 400});
    apply({notices.begin() + 400, notices.end()});
    EXPECT_EQ(stockOf("p1"), 1'000'000 - 450);

    // An empty answer is still an answer: it settles nothing, but the pass goes on to the next
    // chunk. A missing answer, tried further down, ends the pass.
    EventStatusAnswer none;
    runTask(overlay.settle(answering(none)));
    // The pass has to move past ids that stay held; starting over from the first held row would
    // ask about the same 200 again and again.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].size(), 200u);
    EXPECT_EQ(asked[1].size(), 200u);
    EXPECT_EQ(asked[2].size(), 50u);
    EXPECT_EQ(asked[0].front(), eventId(0));
    EXPECT_EQ(asked[2].back(), eventId(449));

    // The second chunk gets no answer: the first stays settled, nothing after it is asked.
    asked.clear();
    int calls = 0;
    EventStatusAsk partly = [&](std::vector<QString> ids) -> QCoro::Task<std::optional<EventStatusAnswer>> {
        asked.push_back(ids);
        // An empty optional means no answer, unlike an answer with two empty lists.
        if (++calls == 2) co_return std::nullopt;
        EventStatusAnswer a;
        for (const auto& id : ids) a.rejected.insert(id);
        co_return a;
    };
    runTask(overlay.settle(partly));
    EXPECT_EQ(asked.size(), 2u);
    // 450 less the 200 rejected in the first chunk. The second chunk's 200 and the last 50 remain.
    EXPECT_EQ(runTask(overlay.held()).size(), 250u);
    // The first chunk's 200 came back: 1,000,000 - 450 + 200.
    EXPECT_EQ(stockOf("p1"), 1'000'000 - 250);

    // An error of the ask stops the pass and reaches the caller; the rows stay held.
    EventStatusAsk failing = [](std::vector<QString>) -> QCoro::Task<std::optional<EventStatusAnswer>> {
        throw std::runtime_error("no network");
        // Never reached, but a co_return is what makes this lambda a coroutine. Without it the
        // exception would leave the call itself instead of arriving when the task is awaited.
        co_return std::nullopt;
    };
    EXPECT_THROW(runTask(overlay.settle(failing)), std::runtime_error);
    EXPECT_EQ(runTask(overlay.held()).size(), 250u);
}

TEST_F(StockOverlay, ExpiringGivesTheHeldStockBackOnePerSaleAndPurgeDeletesOnlyOldSettledRows) {
    addProduct("p1", 10000);
    addProduct("p2", 10000);
    // Three sales in four rows, with sale 2 spread over two products. It is stored ahead of sale 1
    // so that the order of the result below cannot come from insertion.
    holdRow(eventId(2), "p1", -2000, 100, "C3");
    holdRow(eventId(1), "p2", -100, 100, "C2");
    holdRow(eventId(2), "p2", -300, 100, "C3");
    holdRow(eventId(3), "p1", -1, 500, "C4");  // not before the cutoff
    // Expired rows take this as their settled time, and the purge limits further down are set
    // around it.
    clock.set(10'000);
    const auto expired = runTask(overlay.expireHeldBefore(500));
    // Ordered by event id, with the number of rows given back last: 1 for sale 1, 2 for sale 2.
    EXPECT_EQ(expired, (std::vector<ExpiredHeldSale>{{eventId(1), "C2", 1}, {eventId(2), "C3", 2}}));
    // Only sale 3 still lowers p1; the 2000 of sale 2 are back.
    EXPECT_EQ(stockOf("p1"), 10000 - 1);
    EXPECT_EQ(stockOf("p2"), 10000);
    EXPECT_EQ(runTask(overlay.held()).size(), 1u);
    // Expiring settles the rows, so a second run finds none and cannot give the same stock back
    // twice.
    EXPECT_TRUE(runTask(overlay.expireHeldBefore(500)).empty());

    runTask(overlay.purgeSettledBefore(10'000));  // settled at 10,000: not before it
    EXPECT_EQ(allOverlay().size(), 4u);
    runTask(overlay.purgeSettledBefore(10'001));
    const auto left = allOverlay();
    ASSERT_EQ(left.size(), 1u);
    // Sale 3 was created long before the limit but is still held. Purging goes by the settled
    // time, which it does not have.
    EXPECT_EQ(left[0].eventId, eventId(3));
}

TEST(EventStatusAnswers, OnlyTwoListsOfTextsRead) {
    const auto ok = EventStatusAnswer::parse(Json{{"applied", {"ABC", "d"}}, {"rejected", Json::array()}, {"more", 1}});
    ASSERT_TRUE(ok);
    // Ids are lowered while parsing, which lets them match stored ids in whatever case the server
    // writes them. The unknown key "more" is ignored.
    EXPECT_EQ(ok->applied, (std::set<QString>{"abc", "d"}));
    EXPECT_TRUE(ok->rejected.empty());
    for (const Json& bad : {Json::array(), Json("x"), Json{{"applied", Json::array()}},
                            Json{{"applied", {1}}, {"rejected", Json::array()}},
                            Json{{"applied", Json::array()}, {"rejected", nullptr}},
                            Json{{"applied", "a"}, {"rejected", Json::array()}},
                            Json{{"applied", {"a", nullptr}}, {"rejected", Json::array()}}}) {
        // One wrong element or a missing list spoils the whole answer. Reading the good part alone
        // could settle sales on half a reply.
        EXPECT_FALSE(EventStatusAnswer::parse(bad)) << bad.dump();
    }
}

// The settler against the API server over HTTPS.
class OverlaySettler : public StockOverlay {
protected:
    OverlaySettler()
        : auth(std::make_shared<AuthService>(
              std::make_shared<ApiClient>(std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
                                          ApiConfig::resolve(server.baseUrl()).config),
              std::make_shared<MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr)),
          settler(&overlay, [this](QString path, Json body) { return auth->authedPost(std::move(path), std::move(body)); }) {
        // Stores a token pair up front, so that authedPost() has an access token to send without a
        // sign-in.
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
    }
    void answerStatus(std::function<FakeResponse(const FakeRequest&)> h) { server.route("POST", "/sync/events/status", h); }

    // Declared ahead of auth, which is built from this server's address and TLS settings; members
    // are initialised in this order.
    FakeApiServer server;
    std::shared_ptr<AuthService> auth;
    StockOverlaySettler settler;
};

TEST_F(OverlaySettler, PostsTheHeldIdsAndSettlesByTheAnswerWhateverItsCase) {
    addProduct("p1", 10000);
    apply({notice(eventId(1), {{"p1", -1000}}), notice(eventId(2), {{"p1", -2000}}), notice(eventId(3), {{"p1", -4}})});
    answerStatus([&](const FakeRequest&) {
        return FakeResponse::json(
            200, Json{{"applied", {eventId(1).toUpper().toStdString()}}, {"rejected", {eventId(2).toStdString()}}});
    });
    EXPECT_EQ(runTask(settler.settle()), SettleResult{});
    ASSERT_EQ(server.count("POST", "/sync/events/status"), 1);
    EXPECT_EQ(server.requests().back().json(),
              (Json{{"eventIds", {eventId(1).toStdString(), eventId(2).toStdString(), eventId(3).toStdString()}}}));
    EXPECT_EQ(server.requests().back().header("authorization"), "Bearer a1");
    // Sale 2 is rejected and its 2000 come back. Sale 3 was not mentioned, so its 4 stay off while
    // it is held.
    EXPECT_EQ(stockOf("p1"), 10000 - 1000 - 4);
    const auto held = runTask(overlay.held());
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].eventId, eventId(3));
}

TEST_F(OverlaySettler, AnyUnusableReplyLeavesEverySaleHeldAndNeverFails) {
    addProduct("p1", 10000);
    apply({notice(eventId(1), {{"p1", -1000}})});
    const std::vector<FakeResponse> replies = {
        FakeResponse::json(200, Json{{"applied", {1}}, {"rejected", Json::array()}}),  // a number in "applied"
        FakeResponse::json(200, Json::array()),
        FakeResponse::text(200, "not json", "application/json"),
        FakeResponse::json(503, Json::object()),
        FakeResponse::json(429, Json::object()).with("Retry-After", "30"),
        FakeResponse::json(400, Json{{"code", "INVALID_REQUEST"}}),
        FakeResponse::json(403, Json::object()),
    };
    // The same held sale serves for all replies, since none of them may change it. A reply that
    // settled it would also show in the rounds after it.
    for (const FakeResponse& reply : replies) {
        answerStatus([reply](const FakeRequest&) { return reply; });
        EXPECT_EQ(runTask(settler.settle()), SettleResult{});
        EXPECT_EQ(runTask(overlay.held()).size(), 1u) << reply.status << ' ' << reply.body.toStdString();
        // Neither given back, which would read 10000, nor taken off a second time.
        EXPECT_EQ(stockOf("p1"), 9000);
    }
    // No server at all.
    StockOverlaySettler throwing(&overlay, [](QString, Json) -> QCoro::Task<ApiResult> {
        throw std::runtime_error("socket gone");
        co_return ApiOffline{};
    });
    // The overlay lets an error of the ask through to its caller, so it is the settler that has to
    // stop it here.
    EXPECT_EQ(runTask(throwing.settle()), SettleResult{});
    EXPECT_EQ(runTask(overlay.held()).size(), 1u);
}

TEST_F(OverlaySettler, FourHundredFiftyHeldSalesGoOutAsThreeRequests) {
    addProduct("p1", 1'000'000);
    std::vector<LanNotice> notices;
    for (int i = 0; i < 450; ++i) notices.push_back(notice(eventId(i), {{"p1", -1}}));
    apply({notices.begin(), notices.begin() + 200});
    apply({notices.begin() + 200, notices.begin() + 400});
    apply({notices.begin() + 400, notices.end()});
    answerStatus([](const FakeRequest& r) {
        // Echoes the ids it was sent as applied, so each request settles exactly its own chunk.
        return FakeResponse::json(200, Json{{"applied", r.json()["eventIds"]}, {"rejected", Json::array()}});
    });
    runTask(settler.settle());
    ASSERT_EQ(server.count("POST", "/sync/events/status"), 3);
    std::vector<size_t> sizes;
    // Filtered by path, so that a request to another route would not disturb the sizes.
    for (const auto& r : server.requests())
        if (r.path == "/sync/events/status") sizes.push_back(r.json()["eventIds"].size());
    EXPECT_EQ(sizes, (std::vector<size_t>{200, 200, 50}));
    EXPECT_TRUE(runTask(overlay.held()).empty());
    // Settling as applied leaves the stock where the notices put it; only the rows stop being
    // held.
    EXPECT_EQ(stockOf("p1"), 1'000'000 - 450);
}

}  // namespace
}  // namespace tavelko::test
