/*
 * Checks the controller behind the salesperson's shop list, above all how it orders three things
 * that finish independently: the position read, the four-second wait for it and the server's
 * answers. With location access, a refresh reads the position and sends its request when either
 * the point or the end of the wait comes; a point that comes later brings a second request. Tests
 * move these by advancing the timers, answering the position and releasing held answers. A newer
 * refresh makes older work stale, so late answers and pages are dropped. Events are drained after
 * a detached start to let the controller reach its next wait.
 */
#include "providers/salesperson_home_controller.h"
#include "core/async.h"
#include "salesperson_fixture.h"

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

const QString kShops = QStringLiteral("/salesperson/shops");
const GeoPoint kHere{12.9715987, 77.5945627};
const QString kHereQuery = QStringLiteral("lat=12.971599&lng=77.594563");

class LiveList : public SalespersonFixture {
protected:
    // Starts a refresh and lets it run up to its first wait.
    void startRefresh(SalespersonHomeController& home) {
        launchDetached(home.refresh());
        drainEvents();
    }
    bool settled(const SalespersonHomeController& home) const { return !home.state().loading; }
};

TEST_F(LiveList, ALatePositionGivesARecentListAtFourSecondsAndASecondRequestWhenItComes) {
    struct Case {
        const char* name;
        bool chooseNearest;
        const char* secondQuery;
        HomeSort secondSort;
    };
    const Case cases[] = {
        {"recent", false, "limit=6&lat=12.971599&lng=77.594563", HomeSort::recent},
        {"after choosing nearest", true, "limit=6&sort=nearest&lat=12.971599&lng=77.594563", HomeSort::nearest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"a"})), FakeResponse::json(200, shopsPage({"b"}))});
        // Both cases share one fixture, whose counters go on growing. Requests are compared with
        // this number, while the position counts at the end of the loop are running totals.
        const int before = countOf(kShops);
        auto home = makeHome();
        if (c.chooseNearest) {
            launchDetached(home->chooseNearest());
            drainEvents();
            EXPECT_EQ(home->state().sort, HomeSort::nearest) << "the choice shows at once";
        } else {
            startRefresh(*home);
        }
        EXPECT_TRUE(home->state().loading);
        // The fixture sets the wait to 4000 ms, so at 3999 nothing may have been sent, and the
        // single millisecond below ends it.
        timers->advance(3999);
        drainEvents(50);
        EXPECT_EQ(countOf(kShops), before) << "nothing is sent before the wait ends";

        timers->advance(1);
        ASSERT_TRUE(waitUntil([&] { return settled(*home); }));
        ASSERT_EQ(countOf(kShops), before + 1);
        EXPECT_EQ(requestsTo(kShops).back().query, "limit=6") << "the first request goes without the position";
        EXPECT_EQ(home->state().location, LocationStatus::locating);
        // Even a chosen Nearest shows as Recent here, because the list was fetched without a
        // position. The choice isn't lost: the second request applies it.
        EXPECT_EQ(home->state().sort, HomeSort::recent);
        EXPECT_EQ(shopIds(home->state()), QStringList{"a"});
        EXPECT_FALSE(home->position());

        timers->advance(2000);
        // The point comes 2000 ms after the wait ended. The read was not given up, so it still
        // sets off the second request, and b replaces a.
        positions->answer(kHere);
        ASSERT_TRUE(waitUntil([&] { return home->state().location == LocationStatus::granted; }));
        ASSERT_EQ(countOf(kShops), before + 2);
        EXPECT_EQ(requestsTo(kShops).back().query, c.secondQuery);
        EXPECT_EQ(home->state().sort, c.secondSort);
        EXPECT_EQ(shopIds(home->state()), QStringList{"b"});
        EXPECT_FALSE(home->state().loading) << "the second request shows no loading";
        EXPECT_EQ(home->position(), kHere);
        EXPECT_EQ(positions->reads, c.chooseNearest ? 2 : 1) << "one read per controller";
        EXPECT_EQ(positions->requests, c.chooseNearest ? 1 : 0);
    }
}

TEST_F(LiveList, EachLocationOutcomeGivesItsStatusAndOrder) {
    struct Case {
        const char* name;
        LocationAccess access;
        bool pointInTime;  // for granted: a point (else nothing) within the wait
        LocationStatus status;
        const char* query;
    };
    const Case cases[] = {
        {"granted, a point in time", LocationAccess::granted, true, LocationStatus::granted,
         "limit=6&sort=nearest&lat=12.971599&lng=77.594563"},
        {"granted, nothing in time", LocationAccess::granted, false, LocationStatus::noFix, "limit=6"},
        {"askable", LocationAccess::askable, false, LocationStatus::askable, "limit=6"},
        {"blocked", LocationAccess::blocked, false, LocationStatus::blocked, "limit=6"},
        {"services off", LocationAccess::servicesOff, false, LocationStatus::servicesOff, "limit=6"},
        {"no location service at all", LocationAccess::unavailable, false, LocationStatus::servicesOff, "limit=6"},
    };
    answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"a"}))});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        positions->accessNow = c.access;
        const int before = countOf(kShops);
        auto home = makeHome();
        // Nearest wanted: the order falls back to Recent whenever there is no position.
        launchDetached(home->chooseNearest());
        drainEvents();
        if (c.access == LocationAccess::granted) {
            ASSERT_EQ(positions->waiting(), 1);
            // No timer is moved in this test. An empty answer ends the read at once, which gives
            // noFix and a request without coordinates.
            positions->answer(c.pointInTime ? std::optional<GeoPoint>(kHere) : std::nullopt);
        } else {
            EXPECT_EQ(positions->waiting(), 0) << "no read without access";
        }
        // The count is waited for too, so that the query checked below is this case's and not the
        // one before.
        ASSERT_TRUE(waitUntil([&] { return settled(*home) && countOf(kShops) == before + 1; }));
        EXPECT_EQ(requestsTo(kShops).back().query, c.query);
        EXPECT_EQ(home->state().location, c.status);
        EXPECT_EQ(home->state().sort, c.pointInTime ? HomeSort::nearest : HomeSort::recent);
        EXPECT_EQ(timers->pendingCount(), 0) << "the wait's timer is gone";
    }
}

TEST_F(LiveList, OverlappingRefreshesShareOneReadAndOnlyTheLatestApplies) {
    answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"late"}))});
    auto home = makeHome();
    startRefresh(*home);
    // The first wait runs from 0 to 4000 ms, the second from 1000 to 5000. At 4000 the first ends
    // without sending, and the position given then is still in time for the second.
    timers->advance(1000);
    startRefresh(*home);
    EXPECT_EQ(positions->reads, 1);
    // The second refresh joins the read under way but counts as a new generation, which makes the
    // first one stale.
    EXPECT_EQ(home->generation(), 2);

    timers->advance(3000);  // the first refresh's wait ends: it is no longer the latest
    drainEvents(50);
    EXPECT_EQ(countOf(kShops), 0);
    positions->answer(kHere);  // within the second one's wait
    ASSERT_TRUE(waitUntil([&] { return settled(*home); }));
    drainEvents(50);
    ASSERT_EQ(countOf(kShops), 1) << "one request, the latest refresh's";
    EXPECT_EQ(requestsTo(kShops)[0].query, "limit=6&" + kHereQuery);
    EXPECT_EQ(home->state().location, LocationStatus::granted);
}

TEST_F(LiveList, TheLatestRefreshWinsOverAnEarlierAnswerThatComesLater) {
    // With access blocked there is no position to wait for, so each refresh goes straight to the
    // server and the race is between the answers alone.
    positions->accessNow = LocationAccess::blocked;
    auto hold = std::make_shared<FakeHold>();
    answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"old"})).heldBy(hold),
                          FakeResponse::json(200, shopsPage({"new"}))});
    auto home = makeHome();
    startRefresh(*home);
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    startRefresh(*home);
    ASSERT_TRUE(waitUntil([&] { return settled(*home); }));
    EXPECT_EQ(shopIds(home->state()), QStringList{"new"});
    hold->release();
    drainEvents(100);
    // The released answer is a good 200, but it belongs to the older refresh, so it must not
    // replace new.
    EXPECT_EQ(shopIds(home->state()), QStringList{"new"});
}

TEST_F(LiveList, LoadMoreAppendsUnseenShopsInRecentOnly) {
    positions->accessNow = LocationAccess::granted;
    answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"s1", "s2"}, QStringLiteral("c 2")))});
    auto home = makeHome();
    startRefresh(*home);
    positions->answer(kHere);
    ASSERT_TRUE(waitUntil([&] { return settled(*home); }));

    // The page repeats s2 from the list and s3 within itself, so s1, s2 followed by s2, s3, s3 has
    // to give s1, s2, s3.
    answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"s2", "s3", "s3"}, QStringLiteral("c3")))});
    runTask(home->loadMore());
    EXPECT_EQ(shopIds(home->state()), (QStringList{"s1", "s2", "s3"}));
    EXPECT_EQ(home->state().nextCursor, QStringLiteral("c3"));
    // The next page is asked for with the same coordinates as the list it continues, and the space
    // in the cursor has to be encoded as %20.
    EXPECT_EQ(requestsTo(kShops).back().query, "limit=6&" + kHereQuery + "&cursor=c%202");
    EXPECT_FALSE(home->state().loadingMore);

    // Nearest has no further pages.
    answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"n1"}, QStringLiteral("n2")))});
    launchDetached(home->chooseNearest());
    drainEvents();
    positions->answer(kHere);
    ASSERT_TRUE(waitUntil([&] { return settled(*home) && home->state().sort == HomeSort::nearest; }));
    const int sent = countOf(kShops);
    // The answer carried cursor n2, yet under Nearest loadMore returns without sending anything.
    runTask(home->loadMore());
    EXPECT_EQ(countOf(kShops), sent);
    EXPECT_EQ(shopIds(home->state()), QStringList{"n1"});
}

TEST_F(LiveList, APageThatComesAfterANewRefreshStartedIsDropped) {
    positions->accessNow = LocationAccess::blocked;
    answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"s1"}, QStringLiteral("c2")))});
    auto home = makeHome();
    runTask(home->refresh());
    auto hold = std::make_shared<FakeHold>();
    // Answers go by arrival: the page load takes the held s2, and the refresh after it takes r1.
    answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"s2"})).heldBy(hold),
                          FakeResponse::json(200, shopsPage({"r1"}, QStringLiteral("c9")))});
    launchDetached(home->loadMore());
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    EXPECT_TRUE(home->state().loadingMore);
    runTask(home->loadMore());  // a second one while the first runs sends nothing
    EXPECT_EQ(hold->waiting(), 1);
    runTask(home->refresh());
    EXPECT_FALSE(home->state().loadingMore) << "a refresh ends the page load";
    hold->release();
    drainEvents(100);
    // Appending s2 would mix pages of two different lists, and its empty cursor would replace c9.
    EXPECT_EQ(shopIds(home->state()), QStringList{"r1"});
    EXPECT_EQ(home->state().nextCursor, QStringLiteral("c9"));
}

TEST_F(LiveList, APageOfTheFirstListIsDroppedWhenTheLatePositionsListReplacesIt) {
    answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"s1"}, QStringLiteral("c2")))});
    auto home = makeHome();
    startRefresh(*home);
    timers->advance(4000);
    ASSERT_TRUE(waitUntil([&] { return settled(*home); }));
    ASSERT_EQ(home->state().location, LocationStatus::locating);

    auto hold = std::make_shared<FakeHold>();
    // No refresh is called this time. The held page continues the list fetched without a position,
    // and the request set off by the late position takes near.
    answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"s2"})).heldBy(hold),
                          FakeResponse::json(200, shopsPage({"near"}, QStringLiteral("n2")))});
    launchDetached(home->loadMore());
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    positions->answer(kHere);
    ASSERT_TRUE(waitUntil([&] { return home->state().location == LocationStatus::granted; }));
    EXPECT_FALSE(home->state().loadingMore);
    hold->release();
    drainEvents(100);
    EXPECT_EQ(shopIds(home->state()), QStringList{"near"});
    EXPECT_EQ(home->state().nextCursor, QStringLiteral("n2"));
}

TEST_F(LiveList, FailuresKeepTheListAndNotSalespersonClearsIt) {
    positions->accessNow = LocationAccess::granted;
    struct Case {
        const char* name;
        FakeResponse answer;
        std::optional<FeedProblem> problem;
        bool cleared;
    };
    const Case cases[] = {
        {"rate limited for 30 s", FakeResponse::json(429, Json::object()).with("Retry-After", "30"),
         FeedProblem{FeedProblemKind::rateLimited, 30}, false},
        {"unavailable", FakeResponse::json(500, Json::object()), FeedProblem{FeedProblemKind::unavailable, {}}, false},
        {"not found", FakeResponse::json(404, Json::object()), FeedProblem{FeedProblemKind::unavailable, {}}, false},
        {"offline", FakeResponse::dropped(), FeedProblem{FeedProblemKind::offline, {}}, false},
        {"not an active salesperson", FakeResponse::json(403, Json::object()), std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each failure is tried once on a reload and once on a page load, because both have to
        // leave the same state behind.
        for (const bool more : {false, true}) {
            answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"s1"}, QStringLiteral("c2")))});
            auto home = makeHome();
            startRefresh(*home);
            positions->answer(kHere);
            ASSERT_TRUE(waitUntil([&] { return settled(*home); }));
            const auto loadedAt = home->state().loadedAtMs;
            // Time moves on so that a failure which stamped a new load time would no longer match
            // loadedAt.
            clock.advance(1000);

            answerInTurn(kShops, {c.answer});
            if (more) {
                runTask(home->loadMore());
            } else {
                startRefresh(*home);
                positions->answer(kHere);
                ASSERT_TRUE(waitUntil([&] { return settled(*home); }));
            }
            const HomeState& s = home->state();
            EXPECT_EQ(s.problem, c.problem);
            EXPECT_EQ(s.notSalesperson, c.cleared);
            EXPECT_EQ(s.shops.empty(), c.cleared);
            EXPECT_EQ(s.nextCursor.has_value(), !c.cleared);
            EXPECT_EQ(s.loadedAtMs, c.cleared ? std::nullopt : loadedAt);
            // The 403 takes the position away together with the shops, the cursor and the load
            // time; the other failures leave all four in place.
            EXPECT_EQ(home->position().has_value(), !c.cleared);
            EXPECT_FALSE(s.loading || s.loadingMore);

            // The next success clears the problem and the inactive note.
            answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"s9"}))});
            startRefresh(*home);
            positions->answer(kHere);
            ASSERT_TRUE(waitUntil([&] { return settled(*home); }));
            EXPECT_FALSE(home->state().problem);
            EXPECT_FALSE(home->state().notSalesperson);
            EXPECT_EQ(shopIds(home->state()), QStringList{"s9"});
        }
    }
    // A 403 is about the account's role and leaves the session standing, so none of the ten runs,
    // five cases by two paths, reports its end.
    EXPECT_EQ(sessionEndedCalls, 0);
}

TEST_F(LiveList, LoadMoreAnsweredNotSalespersonDropsAnEarlierProblemToo) {
    positions->accessNow = LocationAccess::granted;
    answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"s1"}, QStringLiteral("c2")))});
    auto home = makeHome();
    startRefresh(*home);
    positions->answer(kHere);
    ASSERT_TRUE(waitUntil([&] { return settled(*home); }));

    // A failed reload keeps the list and its cursor beside the problem.
    answerInTurn(kShops, {FakeResponse::json(500, Json::object())});
    startRefresh(*home);
    positions->answer(kHere);
    ASSERT_TRUE(waitUntil([&] { return settled(*home); }));
    ASSERT_TRUE(home->state().problem);
    ASSERT_TRUE(home->state().nextCursor);

    answerInTurn(kShops, {FakeResponse::json(403, Json::object())});
    // The problem on show comes from the earlier reload. Clearing the list alone would leave that
    // old failure standing beside the new status.
    runTask(home->loadMore());
    EXPECT_TRUE(home->state().notSalesperson);
    EXPECT_FALSE(home->state().problem);
    EXPECT_TRUE(home->state().shops.empty());
}

TEST_F(LiveList, TheSessionsEndStopsLoadingAndIsToldEveryTime) {
    positions->accessNow = LocationAccess::blocked;
    // Takes the place of the fixture's successful renewal. With the list and the renewal both
    // answered 401, no valid token can be had and the session is over.
    server.route("POST", "/auth/refresh", [](const FakeRequest&) { return FakeResponse::json(401, Json::object()); });
    answerInTurn(kShops, {FakeResponse::json(401, Json::object())});
    auto home = makeHome();
    runTask(home->refresh());
    EXPECT_FALSE(home->state().loading);
    EXPECT_EQ(sessionEndedCalls, 1);
    runTask(home->refresh());
    EXPECT_EQ(sessionEndedCalls, 2);
}

TEST_F(LiveList, RefreshIfStaleWaitsFiveMinutesAfterTheLastLoad) {
    positions->accessNow = LocationAccess::blocked;
    answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"s1"}))});
    auto home = makeHome();
    runTask(home->refreshIfStale());
    EXPECT_EQ(countOf(kShops), 0) << "never before the first load";

    runTask(home->refresh());
    ASSERT_EQ(countOf(kShops), 1);
    struct Step {
        qint64 advanceMs;
        int requestsAfter;
    };
    // Five minutes are 300,000 ms. At 299,999 nothing is sent, and one more reaches the limit and
    // sends the second request. That load restarts the count, so 0 and 299,999 send nothing and
    // the last 1 sends the third.
    const Step steps[] = {{299999, 1}, {1, 2}, {0, 2}, {299999, 2}, {1, 3}};
    for (const Step& step : steps) {
        clock.advance(step.advanceMs);
        runTask(home->refreshIfStale());
        EXPECT_EQ(countOf(kShops), step.requestsAfter) << "after " << step.advanceMs;
    }

    // Not while loading.
    auto hold = std::make_shared<FakeHold>();
    answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"s1"})).heldBy(hold)});
    clock.advance(300000);
    launchDetached(home->refresh());
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    runTask(home->refreshIfStale());
    drainEvents(50);
    // Three requests from the steps and the held one make four. The list is old enough to reload,
    // so it is the running load that keeps refreshIfStale from sending.
    EXPECT_EQ(countOf(kShops), 4);
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return settled(*home); }));
}

TEST_F(LiveList, TheSortAndLocationChoices) {
    positions->accessNow = LocationAccess::granted;
    answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"s1"}))});
    auto home = makeHome();
    startRefresh(*home);
    positions->answer(kHere);
    ASSERT_TRUE(waitUntil([&] { return settled(*home); }));

    launchDetached(home->chooseNearest());
    drainEvents();
    positions->answer(kHere);
    ASSERT_TRUE(waitUntil([&] { return settled(*home); }));
    EXPECT_EQ(home->state().sort, HomeSort::nearest);
    EXPECT_EQ(positions->requests, 0) << "no question while location is granted";
    const int sent = countOf(kShops);
    runTask(home->chooseNearest());
    EXPECT_EQ(countOf(kShops), sent) << "already nearest";
    // One read for the first refresh and one for the change to Nearest; choosing Nearest again
    // added none.
    EXPECT_EQ(positions->reads, 2);

    // Without an argument setSort goes back to Recent. The change reloads with a new position
    // read, which is why a point is given again.
    launchDetached(home->setSort());
    drainEvents();
    positions->answer(kHere);
    ASSERT_TRUE(waitUntil([&] { return settled(*home); }));
    EXPECT_EQ(home->state().sort, HomeSort::recent);
    EXPECT_EQ(requestsTo(kShops).back().query, "limit=6&" + kHereQuery);
    runTask(home->setSort());
    EXPECT_EQ(countOf(kShops), sent + 1) << "already recent";

    home->declineLocation();
    EXPECT_TRUE(home->state().locationDeclined);
    positions->accessNow = LocationAccess::askable;
    // Wanting the location takes back the earlier decline, even though access is still only
    // askable after the question.
    runTask(home->useMyLocation());
    EXPECT_EQ(positions->requests, 1);
    EXPECT_FALSE(home->state().locationDeclined);
    EXPECT_EQ(home->state().location, LocationStatus::askable);

    positions->accessNow = LocationAccess::servicesOff;
    // The refresh comes first because the controller learns the changed access from it; the
    // settings call then passes on that reason, services off or blocked.
    runTask(home->refresh());
    runTask(home->openLocationSettings());
    positions->accessNow = LocationAccess::blocked;
    runTask(home->refresh());
    runTask(home->openLocationSettings());
    EXPECT_EQ(positions->settingsOpened,
              (std::vector<LocationAccess>{LocationAccess::servicesOff, LocationAccess::blocked}));
}

TEST_F(LiveList, ADisposedControllerAppliesNothing) {
    positions->accessNow = LocationAccess::blocked;
    auto hold = std::make_shared<FakeHold>();
    // With the renewal refused as well, a live controller would report the session's end on this
    // answer, so a count of 0 shows that dispose cut it off.
    answerInTurn(kShops, {FakeResponse::json(401, Json::object()).heldBy(hold)});
    server.route("POST", "/auth/refresh", [](const FakeRequest&) { return FakeResponse::json(401, Json::object()); });
    auto home = makeHome();
    int changes = 0;
    auto watching = home->subscribe([&](const HomeState&) { ++changes; });
    startRefresh(*home);
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    const int before = changes;
    home->dispose();
    EXPECT_FALSE(home->mounted());
    hold->release();
    drainEvents(100);
    EXPECT_EQ(changes, before);
    EXPECT_EQ(sessionEndedCalls, 0);
    runTask(home->refresh());
    EXPECT_EQ(changes, before);

    // Gone altogether while its position read waits: the read's end touches nothing.
    positions->accessNow = LocationAccess::granted;
    auto other = makeHome();
    startRefresh(*other);
    // Drops the test's pointer while the read waits. Both things that could wake it then happen,
    // the point and the passing of 5000 ms, beyond the 4000 ms wait; the check is that the test
    // gets through them.
    other.reset();
    positions->answer(kHere);
    timers->advance(5000);
    drainEvents(50);
}

}  // namespace
}  // namespace tavelko::test
