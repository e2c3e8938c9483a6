/*
 * Checks what the sent-quotes list and the quote composer show when the server's answers come
 * late, fail or refuse. The fixture wires a container to a signed-in service on a fake server, a
 * fake clock and a salesperson flag that tests can switch. A test sets the list's answers, then
 * reads the controller from the container, which starts the first load, and waits for loading to
 * end. Answers tied to a hold stay back until released, which is how a test fixes the order in
 * which overlapping requests finish.
 */
#include "data/api/io_http_transport.h"
#include "providers/core_providers.h"
#include "providers/quote_providers.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

using Json = nlohmann::ordered_json;

// Builds one quote in the server's JSON form. Shop, dates and line are fixed, so tests tell quotes
// apart by id alone. The money agrees with itself: 1.000 KG at 42.00 gives a line total and a
// total of 42.00.
Json quote(const std::string& id, bool replayed = false) {
    Json q{{"quoteId", id},
           {"shopId", "shop-1"},
           {"shopName", "Lakshmi Kirana"},
           {"status", "SENT"},
           {"createdAt", "2026-03-01T10:00:00Z"},
           {"expiresAt", "2026-03-03T10:00:00Z"},
           {"decidedAt", nullptr},
           {"totalAmount", "42.00"},
           {"lines", Json::array({Json{{"shopProductId", "p-1"},
                                       {"productName", "Rice"},
                                       {"categoryCode", "grains"},
                                       {"unitType", "KG"},
                                       {"quantity", "1.000"},
                                       {"quotedUnitPrice", "42.00"},
                                       {"lineTotal", "42.00"}}})}};
    if (replayed) q["replayed"] = false;
    return q;
}

Json page(std::initializer_list<const char*> ids, const char* cursor = nullptr) {
    Json list = Json::array();
    for (const char* id : ids) list.push_back(quote(id));
    // Both arms are wrapped in Json because a bare cursor and nullptr would share the type const
    // char*, and a null pointer of that type is not a JSON null.
    return Json{{"quotes", list}, {"nextCursor", cursor ? Json(cursor) : Json(nullptr)}};
}

std::vector<QString> idsOf(const SentQuotesState& s) {
    std::vector<QString> out;
    for (const SentQuote& q : s.quotes) out.push_back(q.quoteId);
    return out;
}

// The controllers over a fake server whose answers the test holds and releases.
class QuoteControllers : public ::testing::Test {
protected:
    // The overrides go in before a test reads a provider, because the container builds entries on
    // reading and would otherwise wire a controller to the real clock and service.
    QuoteControllers() {
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
        container.overrideWithValue(sentQuotesApiProvider, std::make_shared<SentQuotesApi>(auth));
        container.overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
        container.overrideWithValue(isSalespersonProvider, salesperson);
    }

    // Answers the list: the first page for a request without a cursor, else `more`.
    void listAnswers(FakeResponse first, FakeResponse more) {
        server.route("GET", "/salesperson/quotes", [first, more](const FakeRequest& r) {
            return r.query.contains(QStringLiteral("cursor")) ? more : first;
        });
    }
    // Counts the list's GETs so far. Quotes are sent by POST to the same path, so the method has
    // to match too.
    int listRequests() const {
        int n = 0;
        for (const FakeRequest& r : server.requests())
            n += r.path == QStringLiteral("/salesperson/quotes") && r.method == "GET";
        return n;
    }

    // Member order matters: auth is built from the server's address and TLS settings and from the
    // clock, so both stand above it. The container comes last and is destroyed first, while the
    // things its controllers use still exist.
    FakeApiServer server;
    FakeClock clock;
    std::shared_ptr<AuthService> auth = std::make_shared<AuthService>(
        std::make_shared<ApiClient>(
            std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
            ApiConfig::resolve(server.baseUrl()).config),
        std::make_shared<MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr);
    std::shared_ptr<Observable<bool>> salesperson = std::make_shared<Observable<bool>>(true);
    Container container;
};

TEST_F(QuoteControllers, ARefreshOvertakesAWaitingPageAndTheLaterOfTwoRefreshesWins) {
    auto hold = std::make_shared<FakeHold>();
    listAnswers(FakeResponse::json(200, page({"a", "b"}, "c2")), FakeResponse::json(200, page({"z"})).heldBy(hold));
    SentQuotesController& list = container.read(sentQuotesProvider).get();
    ASSERT_TRUE(waitUntil([&] { return !list.state().loading; }));
    EXPECT_EQ(idsOf(list.state()), (std::vector<QString>{"a", "b"}));

    auto more = list.loadMore();
    // Once the hold has the request, the server has already picked z for it, so the new answers
    // set below can't change what the page gets.
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    EXPECT_TRUE(list.state().loadingMore);
    listAnswers(FakeResponse::json(200, page({"n"})), FakeResponse::json(200, page({"z"})));
    auto refresh = list.refresh();
    // Read before the refresh has been run to its end: starting it is enough to call off the
    // waiting page.
    EXPECT_FALSE(list.state().loadingMore);
    runTask(std::move(refresh));
    hold->release();
    runTask(std::move(more));
    EXPECT_EQ(idsOf(list.state()), (std::vector<QString>{"n"}));
    EXPECT_FALSE(list.state().nextCursor);

    auto slow = std::make_shared<FakeHold>();
    listAnswers(FakeResponse::json(200, page({"old"})).heldBy(slow), FakeResponse::json(200, page({})));
    auto first = list.refresh();
    ASSERT_TRUE(waitUntil([&] { return slow->waiting() == 1; }));
    listAnswers(FakeResponse::json(200, page({"new"})), FakeResponse::json(200, page({})));
    runTask(list.refresh());
    slow->release();
    runTask(std::move(first));
    // The order of starting decides, not the order of arrival; applying whichever answer came last
    // would leave old here.
    EXPECT_EQ(idsOf(list.state()), (std::vector<QString>{"new"}));
}

TEST_F(QuoteControllers, PagesAppendOnlyNewQuotesAndAFailureKeepsTheList) {
    listAnswers(FakeResponse::json(200, page({"a", "b"}, "c2")), FakeResponse::json(200, page({"b", "c"}, "c3")));
    SentQuotesController& list = container.read(sentQuotesProvider).get();
    ASSERT_TRUE(waitUntil([&] { return !list.state().loading; }));
    runTask(list.loadMore());
    EXPECT_EQ(idsOf(list.state()), (std::vector<QString>{"a", "b", "c"}));
    EXPECT_EQ(list.state().nextCursor, QStringLiteral("c3"));

    listAnswers(FakeResponse::json(429, Json::object()).with("Retry-After", "20"), FakeResponse::dropped());
    runTask(list.refresh());
    EXPECT_EQ(list.state().problem, (FeedProblem{FeedProblemKind::rateLimited, 20}));
    // Getting offline also shows that the failed refresh left cursor c3 alone: a request without a
    // cursor would have met the 429 again.
    runTask(list.loadMore());
    EXPECT_EQ(list.state().problem, (FeedProblem{FeedProblemKind::offline, std::nullopt}));
    EXPECT_EQ(idsOf(list.state()), (std::vector<QString>{"a", "b", "c"}));

    // Only the word that the account is no salesperson clears it.
    listAnswers(FakeResponse::json(403, Json::object()), FakeResponse::json(403, Json::object()));
    runTask(list.refresh());
    EXPECT_TRUE(list.state().notSalesperson);
    EXPECT_TRUE(list.state().quotes.empty());
    EXPECT_FALSE(list.state().loadedAtMs);
    // A list that never loaded is not reloaded for being old.
    const int asked = listRequests();
    // 600,000 ms are ten minutes, yet the 403 emptied loadedAtMs, so there is no time to measure
    // an age from and nothing is sent.
    clock.advance(600'000);
    runTask(list.refreshIfStale());
    EXPECT_EQ(listRequests(), asked);
}

TEST_F(QuoteControllers, AWithdrawalAnsweredNotSalespersonDropsTheListAndItsProblem) {
    listAnswers(FakeResponse::json(200, page({"a"})), FakeResponse::dropped());
    SentQuotesController& list = container.read(sentQuotesProvider).get();
    ASSERT_TRUE(waitUntil([&] { return !list.state().loading; }));
    // The refresh fails first, so that both the quote a and a problem are there for the 403 to
    // remove.
    listAnswers(FakeResponse::json(500, Json::object()), FakeResponse::dropped());
    runTask(list.refresh());
    ASSERT_TRUE(list.state().problem);

    server.route("POST", "/salesperson/quotes/a/cancel",
                 [](const FakeRequest&) { return FakeResponse::json(403, Json::object()); });
    EXPECT_EQ(runTask(list.cancel(QStringLiteral("a"))), CancelResult::notSalesperson);
    EXPECT_TRUE(list.state().notSalesperson);
    EXPECT_FALSE(list.state().problem);
    EXPECT_TRUE(list.state().quotes.empty());
    EXPECT_TRUE(list.state().cancelling.empty());
}

TEST_F(QuoteControllers, AQuoteAddedDuringTheFirstLoadShowsAtOnceAndOnlyOnce) {
    auto hold = std::make_shared<FakeHold>();
    listAnswers(FakeResponse::json(200, page({"a", "b"})).heldBy(hold), FakeResponse::json(200, page({})));
    SentQuotesController& list = container.read(sentQuotesProvider).get();
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    list.add(*parseSentQuote(quote("b")));
    EXPECT_EQ(idsOf(list.state()), (std::vector<QString>{"b"}));
    // Adding a quote stamps the load time, although the first page is still on its way.
    EXPECT_EQ(list.state().loadedAtMs, clock.now());
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return !list.state().loading; }));
    // The page contains b as well, so merging it with the added quote has to leave a single b, in
    // the page's order.
    EXPECT_EQ(idsOf(list.state()), (std::vector<QString>{"a", "b"}));
    list.add(*parseSentQuote(quote("b")));
    // Adding a quote the list already has moves it to the front instead of showing it twice, so a,
    // b becomes b, a.
    EXPECT_EQ(idsOf(list.state()), (std::vector<QString>{"b", "a"}));
}

TEST_F(QuoteControllers, LeavingTheSalespersonSessionDropsTheListAndItsLateAnswers) {
    auto hold = std::make_shared<FakeHold>();
    listAnswers(FakeResponse::json(200, page({"old"})).heldBy(hold), FakeResponse::json(200, page({})));
    auto& scoped = container.read(sentQuotesProvider);
    // Keeps the first controller alive after the session ends, so its state can still be read and
    // its address can't be reused, which the inequality below depends on.
    auto before = scoped.shared();
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    salesperson->set(false);
    hold->release();
    drainEvents(200);
    EXPECT_TRUE(before->state().quotes.empty());
    listAnswers(FakeResponse::json(200, page({"new"})), FakeResponse::json(200, page({})));
    SentQuotesController& after = scoped.get();
    EXPECT_NE(&after, before.get());
    ASSERT_TRUE(waitUntil([&] { return !after.state().loading; }));
    EXPECT_EQ(idsOf(after.state()), (std::vector<QString>{"new"}));
}

TEST_F(QuoteControllers, ARefusedSendKeepsTheDraftAndItsId) {
    listAnswers(FakeResponse::json(200, page({})), FakeResponse::json(200, page({})));
    // The handler reads answer at each request, so assigning to it between sends sets the next
    // status. The value 200 stands for success in this test and goes out as a 201 that repeats the
    // posted quoteId.
    std::vector<QByteArray> posted;
    int answer = 409;
    server.route("POST", "/salesperson/quotes", [&](const FakeRequest& r) {
        posted.push_back(r.body);
        return answer == 200 ? FakeResponse::json(201, quote(r.json()["quoteId"].get<std::string>(), true))
                             : FakeResponse::json(answer, Json::object());
    });
    ShopLowStock shop{QStringLiteral("shop-1"),
                      QStringLiteral("Lakshmi Kirana"),
                      {LowStockItem{"p-1", "Rice", "grains", "KG", 0, 5000, QDateTime()}},
                      false};
    QuoteComposeController compose(container, shop);
    const QString id = compose.state().quoteId;
    compose.setPrice(0, QStringLiteral("42"));
    runTask(compose.send());
    EXPECT_EQ(compose.state().phase, ComposePhase::editing);
    EXPECT_EQ(compose.state().problem, (ComposeProblem{ComposeProblemKind::tooManyOpen, std::nullopt}));
    answer = 404;
    runTask(compose.send());
    EXPECT_EQ(compose.state().problem->kind, ComposeProblemKind::notVisible);
    answer = 500;
    runTask(compose.send());
    // A 500 doesn't tell whether the quote was stored, so the draft is locked, unlike after the
    // 409, and a retry repeats what was sent.
    EXPECT_EQ(compose.state().phase, ComposePhase::locked);
    EXPECT_EQ(compose.state().problem->kind, ComposeProblemKind::unavailable);
    answer = 200;
    runTask(compose.send());
    ASSERT_TRUE(compose.state().sent);
    ASSERT_EQ(posted.size(), 4u);
    for (const QByteArray& body : posted) {
        // All four sends carry the same bytes, id included. A new id on a retry could turn one
        // quote into two.
        EXPECT_EQ(body, posted.front());
        EXPECT_EQ(Json::parse(body.toStdString())["quoteId"], id.toStdString());
    }
    // The test sets a price but no quantity: from the item's 0 and 5000 the draft itself arrives
    // at 10.000.
    EXPECT_EQ(Json::parse(posted.front().toStdString())["lines"][0]["quantity"], "10.000");
}

}  // namespace
}  // namespace tavelko::test
