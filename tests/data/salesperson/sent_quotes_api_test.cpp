/*
 * Checks listing, sending and withdrawing quotes: the exact requests, and the result for each kind
 * of answer. Sending and withdrawing get the same response side by side, because they agree on
 * everything except whether the answer must say if it was replayed. Quote calls also keep 409
 * apart as a conflict, and a last check shows that a feed call does not.
 */
#include "data/salesperson/salesperson_api.h"
#include "data/salesperson/signed_in_calls.h"
#include "support/qstring_printer.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::FakeRequest;
using test::FakeResponse;
using test::caseOf;
using test::runTask;
using Json = nlohmann::ordered_json;

// Builds one quote whose figures agree: 10.000 times 42.00 is 420.00, both as line total and as
// total amount. Amounts and quantities are strings, so no digits are lost to floating point.
Json quote(bool replayed) {
    Json q{{"quoteId", "q-1"},
           {"shopId", "shop-1"},
           {"shopName", "Lakshmi Kirana"},
           {"status", "SENT"},
           {"createdAt", "2026-03-01T10:00:00Z"},
           {"expiresAt", "2026-03-03T10:00:00Z"},
           {"decidedAt", nullptr},
           {"totalAmount", "420.00"},
           {"lines", Json::array({Json{{"shopProductId", "p-1"},
                                       {"productName", "Rice"},
                                       {"categoryCode", "grains"},
                                       {"unitType", "KG"},
                                       {"quantity", "10.000"},
                                       {"quotedUnitPrice", "42.00"},
                                       {"lineTotal", "420.00"}}})}};
    // The argument decides whether the key is present, not its value, which is false whenever it
    // is there.
    if (replayed) q["replayed"] = false;
    return q;
}

class SentQuotesCalls : public test::SignedInCalls {
protected:
    SentQuotesApi api{auth};
};

TEST_F(SentQuotesCalls, SendExactlyTheirRequests) {
    // The list route is matched by path alone; the limit and cursor in the query are checked on
    // the recorded request instead.
    answer("GET", "/salesperson/quotes",
           FakeResponse::json(200, Json{{"quotes", Json::array()}, {"nextCursor", nullptr}}));
    answer("POST", "/salesperson/quotes", FakeResponse::json(201, quote(true)));
    // The path is routed in its encoded form, so the withdrawal below finds its answer only if the
    // slash in the id was escaped.
    answer("POST", "/salesperson/quotes/a%2Fb%20c/cancel", FakeResponse::json(200, quote(false)));

    EXPECT_EQ(caseOf(runTask(api.list())), "ok");
    EXPECT_EQ(last().method, "GET");
    // The caller gave no limit, so the 20 comes from the call.
    EXPECT_EQ(last().target, "/salesperson/quotes?limit=20");
    runTask(api.list(QStringLiteral("17_q 1&x")));
    EXPECT_EQ(last().target, "/salesperson/quotes?limit=20&cursor=17_q%201%26x");

    // The quantity keeps its three decimals and the price its two; the byte comparison below fails
    // if the call rewrites either or reorders the keys.
    const Json body{
        {"quoteId", "q-1"},
        {"shopId", "shop-1"},
        {"lines", Json::array({Json{{"shopProductId", "p-1"}, {"quantity", "10.000"}, {"quotedUnitPrice", "42.00"}}})}};
    EXPECT_EQ(caseOf(runTask(api.send(body))), "ok");
    EXPECT_EQ(last().method, "POST");
    EXPECT_EQ(last().target, "/salesperson/quotes");
    EXPECT_EQ(last().header("content-type"), "application/json");
    EXPECT_EQ(last().body, QByteArray::fromStdString(body.dump()));

    // The id is one encoded segment, and a withdrawal has no body.
    EXPECT_EQ(caseOf(runTask(api.cancel(QStringLiteral("a/b c")))), "ok");
    EXPECT_EQ(last().method, "POST");
    EXPECT_EQ(last().target, "/salesperson/quotes/a%2Fb%20c/cancel");
    EXPECT_TRUE(last().body.isEmpty());
    EXPECT_EQ(last().header("authorization"), "Bearer a1");
    // Ids that can't be a path segment must end as notFound without a request. An empty one would
    // leave a doubled slash, and URL rules treat one or two dots as steps within the path.
    const int sent = static_cast<int>(server.requests().size());
    for (const char* id : {"", ".", ".."}) EXPECT_EQ(caseOf(runTask(api.cancel(id))), "notFound") << id;
    EXPECT_EQ(static_cast<int>(server.requests().size()), sent);
}

TEST_F(SentQuotesCalls, EachWireOutcomeGivesItsQuoteCall) {
    struct Case {
        const char* name;
        FakeResponse response;
        const char* send;
        const char* cancel;
    };
    // Sending needs the replayed key and withdrawing does not, so the second row is unavailable
    // for one and ok for the other. Both read a Retry-After of 12 as a wait, while 0 or a word
    // gives a rate limit without one.
    const Case cases[] = {
        {"a quote with replayed", FakeResponse::json(200, quote(true)), "ok", "ok"},
        {"a quote without replayed", FakeResponse::json(200, quote(false)), "unavailable", "ok"},
        {"an empty body", FakeResponse::text(200, ""), "unavailable", "unavailable"},
        {"not JSON", FakeResponse::text(200, "<html>", "text/html"), "unavailable", "unavailable"},
        {"401 after the retry", FakeResponse::json(401, Json::object()), "sessionEnded", "sessionEnded"},
        {"403", FakeResponse::json(403, Json::object()), "notSalesperson", "notSalesperson"},
        {"404", FakeResponse::json(404, Json::object()), "notFound", "notFound"},
        {"409", FakeResponse::json(409, Json::object()), "conflict", "conflict"},
        {"422", FakeResponse::json(422, Json::object()), "unavailable", "unavailable"},
        {"429 with seconds", FakeResponse::json(429, Json::object()).with("Retry-After", "12"), "rateLimited:12",
         "rateLimited:12"},
        {"429 with 0", FakeResponse::json(429, Json::object()).with("Retry-After", "0"), "rateLimited:-",
         "rateLimited:-"},
        {"429 with no number", FakeResponse::json(429, Json::object()).with("Retry-After", "soon"), "rateLimited:-",
         "rateLimited:-"},
        {"503", FakeResponse::json(503, Json::object()), "unavailable", "unavailable"},
        {"no connection", FakeResponse::dropped(), "offline", "offline"},
    };
    for (const Case& c : cases) {
        // Both routes are replaced before either call runs, so the two results of a row come from
        // the same response.
        answer("POST", "/salesperson/quotes", c.response);
        answer("POST", "/salesperson/quotes/q-1/cancel", c.response);
        // A body with nothing but an id still reaches the server, so the outcome depends on the
        // response and not on a local check of the body.
        EXPECT_EQ(caseOf(runTask(api.send(Json{{"quoteId", "q-1"}}))), c.send) << c.name;
        EXPECT_EQ(caseOf(runTask(api.cancel(QStringLiteral("q-1")))), c.cancel) << c.name;
    }
    // The same 409 to a feed call is no conflict.
    answer("GET", "/salesperson/digests", FakeResponse::json(409, Json::object()));
    EXPECT_TRUE(std::holds_alternative<FeedUnavailable>(runTask(SalespersonApi(auth).digests())));
}

}  // namespace
}  // namespace tavelko
