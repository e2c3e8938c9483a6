/*
 * Checks the salesperson feed, setup and card calls from both sides: the exact request they put on
 * the wire, and the result they make of each kind of answer. Most tests are tables whose rows hold
 * a call or a routed response and the expected text, run in a loop against the signed-in fixture.
 * Calls that can't be expressed as a valid request must end locally, which is checked by counting
 * what the server received. The saves are compared as bytes, so key order and left-out keys count
 * too.
 */
#include "data/salesperson/salesperson_api.h"
#include "data/salesperson/signed_in_calls.h"
#include "support/qstring_printer.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace tavelko {
namespace {

using test::FakeRequest;
using test::FakeResponse;
using test::caseOf;
using test::runTask;
using Json = nlohmann::ordered_json;

// The smallest page that reads. The nextCursor key has to be there even when null: the row with
// only an empty shops list expects unavailable.
const Json kPage{{"shops", Json::array()}, {"nextCursor", nullptr}};

class SalespersonCalls : public test::SignedInCalls {
protected:
    SalespersonApi api{auth};
};

TEST_F(SalespersonCalls, FeedCallsSendExactlyTheirPathsAndQueries) {
    // Seven decimals make the rounding visible: 12.9715987 is sent as 12.971599, while 77.59 is
    // padded to 77.590000.
    const GeoPoint here{12.9715987, 77.59};
    struct Case {
        const char* name;
        std::function<void(const SalespersonApi&)> call;
        const char* target;
    };
    // Reserved characters in a cursor or shop id must not change the structure of the target. The
    // id "a/b c?d" becomes a%2Fb%20c%3Fd, so its slash opens no new segment and its question mark
    // starts no query.
    const Case cases[] = {
        {"recent, first page", [](const SalespersonApi& a) { runTask(a.shopCards(false)); },
         "/salesperson/shops?limit=6"},
        {"recent with a cursor",
         [](const SalespersonApi& a) { runTask(a.shopCards(false, QStringLiteral("c 1/2&x"))); },
         "/salesperson/shops?limit=6&cursor=c%201%2F2%26x"},
        {"recent with a position: no sort key",
         [&](const SalespersonApi& a) { runTask(a.shopCards(false, std::nullopt, 6, here)); },
         "/salesperson/shops?limit=6&lat=12.971599&lng=77.590000"},
        {"nearest, every key in order",
         [&](const SalespersonApi& a) { runTask(a.shopCards(true, QStringLiteral("n2"), 10, here)); },
         "/salesperson/shops?limit=10&sort=nearest&lat=12.971599&lng=77.590000&cursor=n2"},
        {"a position with one bad coordinate is left out",
         [](const SalespersonApi& a) {
             // Longitude 180.5 lies beyond 180, so the good latitude is dropped with it, and the
             // recent feed is still requested without a position.
             runTask(a.shopCards(false, std::nullopt, 6, GeoPoint{12.9, 180.5}));
         },
         "/salesperson/shops?limit=6"},
        {"a tiny negative latitude has no sign",
         [](const SalespersonApi& a) {
             // At six decimals this latitude rounds to zero, and plain formatting would print
             // -0.000000. The expected text has no sign, while the real negative longitude keeps
             // its own.
             runTask(a.shopCards(true, std::nullopt, 1, GeoPoint{-0.0000001, -77.5}));
         },
         "/salesperson/shops?limit=1&sort=nearest&lat=0.000000&lng=-77.500000"},
        {"map pins without a position: no query at all", [](const SalespersonApi& a) { runTask(a.mapPins()); },
         "/salesperson/map-pins"},
        {"map pins with an unusable position",
         [](const SalespersonApi& a) {
             // NaN fails ordinary range comparisons in either direction, so it needs its own row
             // beside the out-of-range one.
             runTask(a.mapPins(GeoPoint{std::nan(""), 77.5}));
         },
         "/salesperson/map-pins"},
        {"map pins with a position", [&](const SalespersonApi& a) { runTask(a.mapPins(here)); },
         "/salesperson/map-pins?lat=12.971599&lng=77.590000"},
        {"a shop id is one encoded segment", [](const SalespersonApi& a) { runTask(a.shopLowStock("a/b c?d")); },
         "/salesperson/shops/a%2Fb%20c%3Fd/low-stock"},
        {"digests", [](const SalespersonApi& a) { runTask(a.digests()); }, "/salesperson/digests?limit=20"},
        {"digests with a cursor", [](const SalespersonApi& a) { runTask(a.digests(QStringLiteral("d=9"))); },
         "/salesperson/digests?limit=20&cursor=d%3D9"},
        {"coverage", [](const SalespersonApi& a) { runTask(a.coverage()); }, "/salesperson/coverage"},
        {"seller card", [](const SalespersonApi& a) { runTask(a.myCard()); }, "/sellers/me"},
    };
    for (const Case& c : cases) {
        // Taken before each call so the next check can prove that exactly one request was added.
        const int before = static_cast<int>(server.requests().size());
        c.call(api);
        // This one is an ASSERT because without a new request last() would return the previous
        // row's, and the checks below would judge the wrong call.
        ASSERT_EQ(static_cast<int>(server.requests().size()), before + 1) << c.name;
        EXPECT_EQ(last().method, "GET") << c.name;
        EXPECT_EQ(last().target, QByteArray(c.target)) << c.name;
        EXPECT_EQ(last().header("authorization"), "Bearer a1") << c.name;
    }
}

TEST_F(SalespersonCalls, NearestWithoutAUsablePositionSendsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // No position, a latitude past 90, a longitude past -180, and one coordinate that is not
    // finite on either side.
    const std::optional<GeoPoint> positions[] = {std::nullopt, GeoPoint{90.5, 77}, GeoPoint{12, -180.01},
                                                 GeoPoint{nan, 77}, GeoPoint{12, inf}};
    // The recent feed can drop a bad position and go on, but nearest has no meaning without one,
    // so the call gives up before sending.
    for (const auto& p : positions) EXPECT_EQ(caseOf(runTask(api.shopCards(true, std::nullopt, 6, p))), "unavailable");
    // An id that is no path segment names no shop.
    for (const char* id : {"", ".", ".."}) EXPECT_EQ(caseOf(runTask(api.shopLowStock(id))), "notFound") << id;
    // Keeping the token pair in the fixture sends nothing either, so an empty list proves that all
    // eight calls above stopped on the device.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(SalespersonCalls, EachWireOutcomeGivesItsFeedResult) {
    struct Case {
        const char* name;
        FakeResponse response;
        const char* expected;
    };
    // A feed result has no conflict case, so 409 lands in unavailable together with 422 and 500.
    // Retry-After counts only as a positive number of seconds: 30 is passed on, while 0, a date or
    // a missing header gives a rate limit without a wait.
    const Case cases[] = {
        {"a page", FakeResponse::json(200, kPage), "data"},
        {"an empty body", FakeResponse::text(200, ""), "unavailable"},
        {"not JSON", FakeResponse::text(200, "<html>", "text/html"), "unavailable"},
        {"another shape", FakeResponse::json(200, Json{{"shops", Json::array()}}), "unavailable"},
        {"a list", FakeResponse::json(200, Json::array()), "unavailable"},
        {"401 after the retry", FakeResponse::json(401, Json::object()), "sessionEnded"},
        {"403", FakeResponse::json(403, Json{{"code", "NOT_A_SALESPERSON"}}), "notSalesperson"},
        {"404", FakeResponse::json(404, Json::object()), "notFound"},
        {"409", FakeResponse::json(409, Json::object()), "unavailable"},
        {"422", FakeResponse::json(422, Json::object()), "unavailable"},
        {"429 with seconds", FakeResponse::json(429, Json::object()).with("Retry-After", "30"), "rateLimited:30"},
        {"429 with 0", FakeResponse::json(429, Json::object()).with("Retry-After", "0"), "rateLimited:-"},
        {"429 with a date",
         FakeResponse::json(429, Json::object()).with("Retry-After", "Wed, 21 Oct 2026 07:28:00 GMT"), "rateLimited:-"},
        {"429 without the header", FakeResponse::json(429, Json::object()), "rateLimited:-"},
        {"500", FakeResponse::json(500, Json::object()), "unavailable"},
        {"no connection", FakeResponse::dropped(), "offline"},
    };
    for (const Case& c : cases) {
        answer("GET", "/salesperson/shops", c.response);
        EXPECT_EQ(caseOf(runTask(api.shopCards(false))), c.expected) << c.name;
    }
    // The same reading serves every call.
    answer("GET", "/salesperson/digests", FakeResponse::json(409, Json::object()));
    EXPECT_EQ(caseOf(runTask(api.digests())), "unavailable");
    // A card holding nothing but a name still reads as data.
    answer("GET", "/sellers/me", FakeResponse::json(200, Json{{"name", "Ravi"}}));
    EXPECT_EQ(caseOf(runTask(api.myCard())), "data");
}

TEST_F(SalespersonCalls, SessionGoneAtTheRefreshOrNoServerAddress) {
    answer("GET", "/salesperson/shops", FakeResponse::json(401, Json::object()));
    // Replaces the refresh answer set up by the fixture. The 401 on the feed now leads to a
    // refresh that is refused as well, and that ends the session.
    answer("POST", "/auth/refresh", FakeResponse::json(401, Json::object()));
    EXPECT_EQ(caseOf(runTask(api.shopCards(false))), "sessionEnded");
    // Map pins have no route in this test; the result comes from the session the call before has
    // already lost.
    EXPECT_EQ(caseOf(runTask(api.mapPins())), "sessionEnded") << "no token left";

    // The missing second argument of the client leaves it without a server address, which must end
    // as unavailable and not as a crash or an offline result.
    auto unconfigured = std::make_shared<AuthService>(
        std::make_shared<ApiClient>(std::make_shared<IoHttpTransport>(IoHttpTransportOptions{}), std::nullopt),
        std::make_shared<test::MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr);
    // Tokens are stored first so that the missing address decides the result, not a missing
    // session.
    runTask(unconfigured->keep(TokenPair{"a1", "r1", 900}));
    EXPECT_EQ(caseOf(runTask(SalespersonApi(unconfigured).digests())), "unavailable");
}

TEST_F(SalespersonCalls, SetupSavesSendEachKeyOnlyWhenGiven) {
    // One complete coverage answer serves all the coverage saves below; it doesn't change with
    // what was sent.
    const Json coverage{
        {"location", nullptr}, {"radiusKm", 5}, {"categories", Json::array()}, {"locationChangesLeft", 3}};
    answer("PUT", "/salesperson/coverage", FakeResponse::json(200, coverage));
    answer("PUT", "/sellers/me", FakeResponse::json(200, Json::object()));
    struct Case {
        const char* name;
        std::function<void(const SalespersonApi&)> call;
        const char* path;
        Json body;
    };
    // An absent optional leaves its key out, whereas a present but empty set is sent as an empty
    // list, which is how a caller clears the categories. The set also fixes the order, so paint
    // and agriculture go out as agriculture, paint.
    const Case cases[] = {
        {"only the categories, sorted",
         [](const SalespersonApi& a) {
             runTask(a.saveCoverage(std::set<QString>{"paint", "agriculture"}, {}, {}));
         },
         "/salesperson/coverage", Json{{"categories", Json::array({"agriculture", "paint"})}}},
        {"everything, in order",
         [](const SalespersonApi& a) {
             runTask(a.saveCoverage(std::set<QString>{"paint"}, SellerPoint{12.5, 77.25}, 7));
         },
         "/salesperson/coverage",
         Json{{"location", {{"lat", 12.5}, {"lng", 77.25}}}, {"radiusKm", 7}, {"categories", Json::array({"paint"})}}},
        {"no categories chosen is an empty list",
         [](const SalespersonApi& a) { runTask(a.saveCoverage(std::set<QString>{}, {}, 3)); }, "/salesperson/coverage",
         Json{{"radiusKm", 3}, {"categories", Json::array()}}},
        {"nothing", [](const SalespersonApi& a) { runTask(a.saveCoverage({}, {}, {})); }, "/salesperson/coverage",
         Json::object()},
        {"a card with a company",
         [](const SalespersonApi& a) { runTask(a.saveCard(QStringLiteral("Lakshmi Traders"), "Ravi", "f-1")); },
         "/sellers/me", Json{{"name", "Ravi"}, {"company", "Lakshmi Traders"}, {"selfieFileId", "f-1"}}},
        {"a card without one", [](const SalespersonApi& a) { runTask(a.saveCard(std::nullopt, "Ravi", "f-1")); },
         "/sellers/me", Json{{"name", "Ravi"}, {"selfieFileId", "f-1"}}},
    };
    for (const Case& c : cases) {
        c.call(api);
        EXPECT_EQ(last().method, "PUT") << c.name;
        EXPECT_EQ(last().path, c.path) << c.name;
        // The ordered JSON type keeps keys as written in the table, so comparing the dumped bytes
        // also checks their order.
        EXPECT_EQ(last().body, QByteArray::fromStdString(c.body.dump())) << c.name;
    }
    // Reads the answer of a save back: the radius comes from the routed coverage object, which
    // says 5.
    const auto saved = runTask(api.saveCoverage({}, {}, 5));
    ASSERT_TRUE(std::holds_alternative<FeedData<SellerCoverageData>>(saved));
    EXPECT_EQ(std::get<FeedData<SellerCoverageData>>(saved).value.radiusKm, 5);
}

}  // namespace
}  // namespace tavelko
