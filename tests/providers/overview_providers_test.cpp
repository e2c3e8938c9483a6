#include "providers/overview_providers.h"
#include "data/api/io_http_transport.h"
#include "providers/core_providers.h"
#include "providers/salesperson_api_providers.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

using Json = nlohmann::ordered_json;

Json overviewAnswer(int sent) {
    Json summary{{"quotesSent", sent},
                 {"previousQuotesSent", 0},
                 {"accepted", 0},
                 {"previousAccepted", 0},
                 {"acceptanceRatePercent", nullptr},
                 {"previousAcceptanceRatePercent", nullptr},
                 {"acceptedValue", "0"},
                 {"previousAcceptedValue", "0"},
                 {"averageAcceptedQuote", nullptr},
                 {"previousAverageAcceptedQuote", nullptr},
                 {"averageReplyHours", nullptr},
                 {"previousAverageReplyHours", nullptr},
                 {"shopsOrdered", 0},
                 {"previousShopsOrdered", 0},
                 {"shopsQuoted", 0},
                 {"shopsStopped", 0}};
    return Json{{"asOf", "2025-03-05T12:00:00Z"},
                {"range", {{"from", "2025-02-27"}, {"to", "2025-03-05"}, {"days", 7}}},
                {"previousRange", {{"from", "2025-02-20"}, {"to", "2025-02-26"}}},
                {"summary", summary},
                {"perDay", Json::array()},
                {"shops", Json::array()},
                {"shopsTruncated", false},
                {"followUp", Json::array()},
                {"productsSold", {{"items", Json::array()}, {"other", nullptr}}}};
}

const Json kDeclines{
    {"days", 7},
    {"available", true},
    {"total", 3},
    {"reasons", {{"priceTooHigh", 3}, {"boughtElsewhere", 0}, {"outOfBudget", 0}, {"other", 0}, {"noReason", 0}}}};

class OverviewEntries : public ::testing::Test {
protected:
    OverviewEntries() {
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
        container.overrideWithValue(salespersonApiProvider, std::make_shared<SalespersonApi>(auth));
        // 18:30 UTC on 5 March: the shop's 6 March has begun.
        clock.set(QDateTime::fromString(QStringLiteral("2025-03-05T18:30:00Z"), Qt::ISODate).toMSecsSinceEpoch());
        container.overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
    }
    int requestsTo(const char* path) const {
        int n = 0;
        for (const FakeRequest& r : server.requests()) n += r.path == QLatin1String(path);
        return n;
    }

    FakeApiServer server;
    FakeClock clock;
    std::shared_ptr<AuthService> auth = std::make_shared<AuthService>(
        std::make_shared<ApiClient>(
            std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
            ApiConfig::resolve(server.baseUrl()).config),
        std::make_shared<MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr);
    Container container;
};

TEST_F(OverviewEntries, ThePeriodStartsAtTheLastSevenShopDaysAndIsForgottenWhenUnwatched) {
    auto period = watchLive(container, overviewPeriodProvider);
    ASSERT_TRUE(period->value());
    EXPECT_EQ(*period->value(), (OverviewPeriod{OverviewPeriodKind::days7, "2025-02-28", "2025-03-06"}));
    period->emit(OverviewPeriod::of(OverviewPeriodKind::today, QStringLiteral("2025-03-06")));
    EXPECT_EQ(watchLive(container, overviewPeriodProvider)->value()->kind, OverviewPeriodKind::today);
    period.reset();
    EXPECT_EQ(watchLive(container, overviewPeriodProvider)->value()->kind, OverviewPeriodKind::days7);
}

TEST_F(OverviewEntries, EachPeriodLoadsOnceWhileWatchedAndAgainAfterItsLastWatcherLeft) {
    server.route("GET", "/salesperson/overview",
                 [](const FakeRequest&) { return FakeResponse::json(200, overviewAnswer(4)); });
    const auto week = OverviewPeriod::of(OverviewPeriodKind::days7, QStringLiteral("2025-03-06"));
    auto first = watchOverview(container, week);
    auto second = watchOverview(container, week);
    EXPECT_EQ(first, second);
    ASSERT_TRUE(waitUntil([&] { return first->value().has_value(); }));
    EXPECT_EQ(first->value()->value->summary.quotesSent, 4);
    EXPECT_EQ(server.requests().back().target, QByteArray("/salesperson/overview?from=2025-02-28&to=2025-03-06"));
    EXPECT_EQ(requestsTo("/salesperson/overview"), 1);

    first.reset();
    second.reset();
    auto again = watchOverview(container, week);
    EXPECT_FALSE(again->value()) << "a dropped entry starts with nothing";
    ASSERT_TRUE(waitUntil([&] { return again->value().has_value(); }));
    EXPECT_EQ(requestsTo("/salesperson/overview"), 2);
}

TEST_F(OverviewEntries, ARefreshKeepsTheShownFiguresUntilTheNewAnswerAndDropsAnOlderOne) {
    int sent = 1;
    auto hold = std::make_shared<FakeHold>();
    bool holdNext = false;
    server.route("GET", "/salesperson/overview", [&](const FakeRequest&) {
        FakeResponse r = FakeResponse::json(200, overviewAnswer(sent++));
        return holdNext ? std::move(r).heldBy(hold) : r;
    });
    const auto week = OverviewPeriod::of(OverviewPeriodKind::days7, QStringLiteral("2025-03-06"));
    auto entry = watchOverview(container, week);
    ASSERT_TRUE(waitUntil([&] { return entry->value().has_value(); }));

    holdNext = true;
    markOverviewStale(container, week);  // answers 2, held
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    EXPECT_EQ(entry->value()->value->summary.quotesSent, 1) << "the old figures stay while the new load runs";
    holdNext = false;
    markOverviewStale(container, week);  // answers 3 at once
    ASSERT_TRUE(waitUntil([&] { return entry->value()->value->summary.quotesSent == 3; }));
    hold->release();
    drainEvents(200);
    EXPECT_EQ(entry->value()->value->summary.quotesSent, 3) << "the older answer came last and was dropped";
}

TEST_F(OverviewEntries, EveryOutcomeBecomesOneLoadAndDeclinesFailQuietly) {
    const struct {
        const char* name;
        FakeResponse response;
        bool notSalesperson;
        std::optional<FeedProblem> problem;
    } cases[] = {
        {"403", FakeResponse::json(403, Json::object()), true, std::nullopt},
        {"offline", FakeResponse::dropped(), false, FeedProblem{FeedProblemKind::offline, std::nullopt}},
        {"429", FakeResponse::json(429, Json::object()).with("Retry-After", "20"), false,
         FeedProblem{FeedProblemKind::rateLimited, 20}},
        {"409", FakeResponse::json(409, Json::object()), false,
         FeedProblem{FeedProblemKind::unavailable, std::nullopt}},
        {"malformed", FakeResponse::json(200, Json::object()), false,
         FeedProblem{FeedProblemKind::unavailable, std::nullopt}},
    };
    for (const auto& c : cases) {
        server.route("GET", "/salesperson/area-demand", [r = c.response](const FakeRequest&) { return r; });
        auto entry = watchLive(container, areaDemandProvider);
        ASSERT_TRUE(waitUntil([&] { return entry->value().has_value(); })) << c.name;
        EXPECT_FALSE(entry->value()->value) << c.name;
        EXPECT_EQ(entry->value()->notSalesperson, c.notSalesperson) << c.name;
        EXPECT_EQ(entry->value()->problem, c.problem) << c.name;
    }

    server.route("GET", "/salesperson/decline-reasons",
                 [](const FakeRequest&) { return FakeResponse::json(200, kDeclines); });
    auto declines = watchDeclineReasons(container, 7);
    ASSERT_TRUE(waitUntil([&] { return declines->value().has_value(); }));
    ASSERT_TRUE(*declines->value());
    EXPECT_EQ((*declines->value())->counts->priceTooHigh, 3);
    EXPECT_EQ(server.requests().back().target, QByteArray("/salesperson/decline-reasons?days=7"));

    server.route("GET", "/salesperson/decline-reasons",
                 [](const FakeRequest&) { return FakeResponse::json(500, Json::object()); });
    markOverviewStale(container, OverviewPeriod::of(OverviewPeriodKind::days7, QStringLiteral("2025-03-06")));
    ASSERT_TRUE(waitUntil([&] { return declines->value().has_value() && !declines->value()->has_value(); }));
}

}  // namespace
}  // namespace tavelko::test
