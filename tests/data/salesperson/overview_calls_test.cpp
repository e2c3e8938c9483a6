/*
 * Drives the overview, area demand and decline reasons calls against a scripted server, checking
 * first what they send and then how they read what comes back. The fixture is already signed in,
 * so a test routes an answer, runs the call and compares the last request or the name caseOf gives
 * the result. Routing a path again replaces its answer, which is what lets one loop walk through a
 * table of outcomes.
 */
#include "data/salesperson/salesperson_api.h"
#include "data/salesperson/signed_in_calls.h"
#include "support/qstring_printer.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavelko {
namespace {

using test::FakeRequest;
using test::FakeResponse;
using test::caseOf;
using test::runTask;
using Json = nlohmann::ordered_json;

// A readable answer that withholds its numbers: total and reasons are present but null while
// available is false.
const Json kHeldBack{{"days", 7}, {"available", false}, {"total", nullptr}, {"reasons", nullptr}};

class OverviewCalls : public test::SignedInCalls {
protected:
    // The base class constructor has already signed in when this member is built, so the calls
    // find a session.
    SalespersonApi api{auth};
};

TEST_F(OverviewCalls, EachCallSendsItsPathAndQueryInOrder) {
    struct Case {
        const char* name;
        std::function<void(const SalespersonApi&)> call;
        const char* target;
    };
    // Area demand is called with no argument, so limit=50 has to come from the call itself.
    const Case cases[] = {
        {"overview", [](const SalespersonApi& a) { runTask(a.overview("2025-02-27", "2025-03-05")); },
         "/salesperson/overview?from=2025-02-27&to=2025-03-05"},
        {"area demand", [](const SalespersonApi& a) { runTask(a.areaDemand()); }, "/salesperson/area-demand?limit=50"},
        {"decline reasons", [](const SalespersonApi& a) { runTask(a.declineReasons(90)); },
         "/salesperson/decline-reasons?days=90"},
    };
    for (const Case& c : cases) {
        c.call(api);
        EXPECT_EQ(last().method, "GET") << c.name;
        EXPECT_EQ(last().target, QByteArray(c.target)) << c.name;
        // The token a1 is the one from sign-in; a2 would mean the call had refreshed the session
        // first.
        EXPECT_EQ(last().header("authorization"), "Bearer a1") << c.name;
    }
}

TEST_F(OverviewCalls, EachWireOutcomeGivesItsQuoteCall) {
    struct Case {
        const char* name;
        FakeResponse response;
        const char* expected;
    };
    // In the second row the reasons add up to 1 + 1 + 1 + 0 + 1 = 4 against a total of 5, and the
    // answer is refused as a whole. A Retry-After of 0 still means rate limited, but without a
    // wait to show.
    const Case cases[] = {
        {"held back", FakeResponse::json(200, kHeldBack), "ok"},
        {"counts that do not add up",
         FakeResponse::json(
             200,
             Json{{"days", 7},
                  {"available", true},
                  {"total", 5},
                  {"reasons",
                   {{"priceTooHigh", 1}, {"boughtElsewhere", 1}, {"outOfBudget", 1}, {"other", 0}, {"noReason", 1}}}}),
         "unavailable"},
        {"an empty body", FakeResponse::text(200, ""), "unavailable"},
        {"not JSON", FakeResponse::text(200, "<html>", "text/html"), "unavailable"},
        {"401 after the retry", FakeResponse::json(401, Json::object()), "sessionEnded"},
        {"403", FakeResponse::json(403, Json::object()), "notSalesperson"},
        {"404", FakeResponse::json(404, Json::object()), "notFound"},
        {"409", FakeResponse::json(409, Json::object()), "conflict"},
        {"400", FakeResponse::json(400, Json::object()), "unavailable"},
        {"429 with seconds", FakeResponse::json(429, Json::object()).with("Retry-After", "12"), "rateLimited:12"},
        {"429 with 0", FakeResponse::json(429, Json::object()).with("Retry-After", "0"), "rateLimited:-"},
        {"503", FakeResponse::json(503, Json::object()), "unavailable"},
        {"no connection", FakeResponse::dropped(), "offline"},
    };
    for (const Case& c : cases) {
        answer("GET", "/salesperson/decline-reasons", c.response);
        EXPECT_EQ(caseOf(runTask(api.declineReasons(7))), c.expected) << c.name;
    }
    // The object that reads as ok for decline reasons is refused here, so valid JSON with status
    // 200 is not enough.
    answer("GET", "/salesperson/overview", FakeResponse::json(200, kHeldBack));
    EXPECT_EQ(caseOf(runTask(api.overview("2025-03-05", "2025-03-05"))), "unavailable") << "another answer's shape";
    // Zero totals with an empty product list are a valid answer, not a missing one.
    answer("GET", "/salesperson/area-demand",
           FakeResponse::json(200, Json{{"asOf", "2025-03-05T12:00:00Z"},
                                        {"productsTotal", 0},
                                        {"shopsTotal", 0},
                                        {"truncated", false},
                                        {"products", Json::array()}}));
    EXPECT_EQ(caseOf(runTask(api.areaDemand())), "ok");
}

}  // namespace
}  // namespace tavelko
