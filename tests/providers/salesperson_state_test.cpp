/*
 * Drives the salesperson's list, map, digest inbox and seller set-up against a scripted HTTP
 * server, a hand-moved clock, and position and timer sources that the test controls. A test
 * scripts answers per path, starts a load, then compares the resulting state and the requests that
 * went out. The map hangs on the list: it loads when a list load finishes, asks for coverage and
 * pins together, and merges the two answers. Later tests read the same holders through the
 * container and flip the salesperson flag to see them rebuilt. The last answer scripted for a path
 * goes on serving further requests, so request counts, not leftover answers, show whether
 * something loaded again.
 */
#include "core/async.h"
#include "providers/core_providers.h"
#include "providers/digest_inbox_controller.h"
#include "providers/location_providers.h"
#include "providers/salesperson_api_providers.h"
#include "providers/salesperson_map_controller.h"
#include "providers/seller_setup_providers.h"
#include "salesperson_fixture.h"

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

const QString kShops = QStringLiteral("/salesperson/shops");
const QString kCoverage = QStringLiteral("/salesperson/coverage");
const QString kPins = QStringLiteral("/salesperson/map-pins");
const QString kDigests = QStringLiteral("/salesperson/digests");
const QString kCard = QStringLiteral("/sellers/me");
// Seven decimals on purpose: requests carry six, so 12.9715987 must go out as 12.971599 and
// 77.5945627 as 77.594563.
const GeoPoint kHere{12.9715987, 77.5945627};

// The longitude is fixed at 77.25, so the latitude alone tells one coverage answer from another in
// the map's centre.
Json coverageJson(double lat, qint64 radiusKm, Json categories = Json::array({"paint"})) {
    return Json{{"location", {{"lat", lat}, {"lng", 77.25}}},
                {"radiusKm", radiusKm},
                {"categories", std::move(categories)},
                {"locationChangesLeft", 3}};
}

// Without a radius the answer says that no coverage is set and sends a null radius, which is the
// case where the map has to take the radius from the coverage answer. The shop id marks which
// answer the pins came from.
Json pinsJson(std::optional<qint64> radiusKm, const char* shopId = "p1") {
    return Json{{"coverageSet", radiusKm.has_value()},
                {"radiusKm", radiusKm ? Json(*radiusKm) : Json(nullptr)},
                {"matchingShopCount", 1},
                {"lowStockShopCount", 1},
                {"green", Json::array({Json{{"shopId", shopId},
                                            {"shopName", "Lakshmi Kirana"},
                                            {"location", {{"latitude", 12.97}, {"longitude", 77.59}}},
                                            {"distanceMeters", nullptr},
                                            {"lowStockItemCount", 0},
                                            {"latestLowStock", nullptr},
                                            {"sellsCategoryCodes", Json::array()}}})},
                {"grey", Json::array()},
                {"greenTruncated", false},
                {"greyTruncated", false}};
}

// Just the id varies, because the inbox tests compare notes by id.
Json noteJson(const QString& id) {
    return Json{{"digestId", id.toStdString()},
                {"kind", "DIGEST"},
                {"tickAt", "2026-03-01T11:00:00Z"},
                {"shopId", "shop-1"},
                {"shopName", "Lakshmi Kirana"},
                {"shopProductId", "p1"},
                {"productName", "Toor Dal"},
                {"categoryCode", "pulses"},
                {"unitType", "KG"},
                {"totalAvailableQuantity", "0.500"},
                {"lowStockThreshold", "5.000"},
                {"lowStockSince", "2026-03-01T10:00:00Z"}};
}

// Leaving out the cursor sends null, which marks the last page and stops loadMore from asking
// again.
Json digestPage(const QStringList& ids, std::optional<QString> cursor = std::nullopt) {
    Json notes = Json::array();
    for (const auto& id : ids) notes.push_back(noteJson(id));
    return Json{{"digests", notes}, {"nextCursor", cursor ? Json(cursor->toStdString()) : Json(nullptr)}};
}

QStringList noteIds(const DigestInboxState& s) {
    QStringList ids;
    for (const auto& n : s.notes) ids << n.digestId;
    return ids;
}

// Gives "-" when no pins are held, which differs from the empty string that a loaded answer
// without green pins would give.
QString pinIds(const MapState& s) {
    if (!s.pins) return QStringLiteral("-");
    QStringList ids;
    for (const auto& p : s.pins->green) ids << p.shopId;
    return ids.join(',');
}

// A 401 for the request itself; tests that need the session to end also answer the token refresh
// with it.
FakeResponse sessionEnded() { return FakeResponse::json(401, Json::object()); }

// Scripts one good answer for the list, the coverage and the pins, so a test starts from pin p1,
// radius 3 and centre 12.5, 77.25 and replaces just the answers it is about.
class LiveMap : public SalespersonFixture {
protected:
    LiveMap() {
        answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"s1"}))});
        answerInTurn(kCoverage, {FakeResponse::json(200, coverageJson(12.5, 3))});
        answerInTurn(kPins, {FakeResponse::json(200, pinsJson(3))});
    }
    // The map shares ownership of the list it follows and takes its load time from the test's
    // clock. Making it beside an idle, loaded list already starts a load, so script the answers
    // before calling this.
    std::shared_ptr<SalespersonMapController> makeMap(std::shared_ptr<SalespersonHomeController> home) {
        return std::make_shared<SalespersonMapController>(api, std::move(home), clock.function());
    }
};

// Follows one list through a load that fails without a position and then a second one with it. The
// map must react to the end of a load, not to its success.
TEST_F(LiveMap, FollowsEveryFinishedListLoadAndALateSecondList) {
    auto home = makeHome();
    launchDetached(home->refresh());
    drainEvents();
    auto map = makeMap(home);
    drainEvents(50);
    EXPECT_EQ(countOf(kPins), 0) << "not while the list loads";

    // The list's load ends offline: the map reloads all the same, without a position.
    answerInTurn(kShops, {FakeResponse::dropped()});
    // No position has been given yet, so the list is still loading. Moving the timers on by 4000
    // lets it go ahead without one, and its dropped request then ends the load as offline.
    timers->advance(4000);
    ASSERT_TRUE(waitUntil([&] { return countOf(kPins) == 1 && !map->state().loading; }));
    EXPECT_EQ(home->state().problem, (FeedProblem{FeedProblemKind::offline, {}}));
    EXPECT_EQ(requestsTo(kPins)[0].query, "");
    // One reload of the map sends one coverage request and one pins request.
    EXPECT_EQ(countOf(kCoverage), 1);
    EXPECT_EQ(pinIds(map->state()), "p1");
    EXPECT_EQ(map->state().radiusKm, 3);
    EXPECT_EQ(map->state().center, (SellerPoint{12.5, 77.25}));
    EXPECT_EQ(map->state().loadedAtMs, clock.now());

    // The position comes late: the second list arrives with no loading, and the map follows
    // with the position, even within the same millisecond.
    answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"s2"}))});
    positions->answer(kHere);
    ASSERT_TRUE(waitUntil([&] { return countOf(kPins) == 2 && !map->state().loading; }));
    // The map sends the same rounded position as the list's own request below, so pins and shops
    // are computed for the same point.
    EXPECT_EQ(requestsTo(kPins)[1].query, "lat=12.971599&lng=77.594563");
    EXPECT_EQ(requestsTo(kShops).back().query, "limit=6&lat=12.971599&lng=77.594563");
    EXPECT_EQ(shopIds(home->state()), QStringList{"s2"});

    // A map made beside a loaded, idle list loads at once.
    auto second = makeMap(home);
    ASSERT_TRUE(waitUntil([&] { return countOf(kPins) == 3 && !second->state().loading; }));
    // Gives a wrongly triggered reload of the first map time to reach the server before the count
    // is checked.
    drainEvents(50);
    EXPECT_EQ(countOf(kPins), 3) << "the first map did not reload";
}

// Runs a table of coverage and pins answers against a map that already shows p1, radius 3 and a
// problem. It fixes which answer wins for each part of the state: the pins' radius goes before the
// coverage's, and the pins' problem before the coverage's.
TEST_F(LiveMap, EachPairOfAnswersGivesItsState) {
    struct Case {
        const char* name;
        FakeResponse coverage;
        FakeResponse pins;
        const char* pinIds;  // "-" for none
        std::optional<qint64> radiusKm;
        std::optional<SellerPoint> center;
        std::optional<FeedProblem> problem;
    };
    const SellerPoint before{12.5, 77.25};
    // Pins "p2" in the expected column mean that the new pins loaded, "p1" that the former ones
    // stayed, and "-" that the map was emptied. For example, coverage 13 with radius 7 and pins
    // with radius 5 give centre 13 and radius 5, while pins with a null radius give 7. A 403 from
    // either side empties the map even when the other side loaded. If one side merely fails, the
    // other side's new values are still taken over.
    const Case cases[] = {
        {"pins without a radius take the coverage's", FakeResponse::json(200, coverageJson(13, 7)),
         FakeResponse::json(200, pinsJson(std::nullopt, "p2")), "p2", 7, SellerPoint{13, 77.25}, std::nullopt},
        {"the pins' own radius wins", FakeResponse::json(200, coverageJson(13, 7)),
         FakeResponse::json(200, pinsJson(5, "p2")), "p2", 5, SellerPoint{13, 77.25}, std::nullopt},
        {"coverage refused: the map empties", FakeResponse::json(403, Json::object()),
         FakeResponse::json(200, pinsJson(5, "p2")), "-", std::nullopt, std::nullopt, std::nullopt},
        {"pins refused: the map empties", FakeResponse::json(200, coverageJson(13, 7)),
         FakeResponse::json(403, Json::object()), "-", std::nullopt, std::nullopt, std::nullopt},
        {"the pins' problem wins and the pins stay", FakeResponse::json(500, Json::object()),
         FakeResponse::json(429, Json::object()).with("Retry-After", "30"), "p1", 3, before,
         FeedProblem{FeedProblemKind::rateLimited, 30}},
        {"the coverage's problem when the pins load", FakeResponse::dropped(),
         FakeResponse::json(200, pinsJson(std::nullopt, "p2")), "p2", 3, before,
         FeedProblem{FeedProblemKind::offline, {}}},
        {"the coverage without pins", FakeResponse::json(200, coverageJson(13, 9)),
         FakeResponse::json(500, Json::object()), "p1", 9, SellerPoint{13, 77.25},
         FeedProblem{FeedProblemKind::unavailable, {}}},
        {"the session's end changes nothing shown", FakeResponse::json(200, coverageJson(13, 9)), sessionEnded(), "p1",
         9, SellerPoint{13, 77.25}, FeedProblem{FeedProblemKind::unavailable, {}}},
    };
    // With the token refresh refused as well, a 401 on the pins cannot be repaired by new tokens
    // and really ends the session.
    server.route("POST", "/auth/refresh", [](const FakeRequest&) { return sessionEnded(); });
    // Blocked access lets the list finish without waiting for a position or a timer, so runTask
    // can return.
    positions->accessNow = LocationAccess::blocked;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto home = makeHome();
        runTask(home->refresh());
        // The case before left its own answers on these paths, so the good ones are put back
        // before a new map loads.
        answerInTurn(kCoverage, {FakeResponse::json(200, coverageJson(12.5, 3))});
        answerInTurn(kPins, {FakeResponse::json(200, pinsJson(3))});
        auto map = makeMap(home);
        // Waits for the load that the map began by itself when it was made, so that the refreshes
        // below start from known pins.
        ASSERT_TRUE(waitUntil([&] { return map->state().pins.has_value(); }));
        // A problem shown before, which only the session's end leaves in place.
        answerInTurn(kPins, {FakeResponse::json(500, Json::object())});
        runTask(map->refresh());
        // Checks the starting point: without this older problem, the session's end case could not
        // show that the problem is left alone.
        ASSERT_EQ(map->state().problem, (FeedProblem{FeedProblemKind::unavailable, {}}));
        const auto loadedAt = map->state().loadedAtMs;
        // Separates the two load times by a second; otherwise a wrongly renewed load time would
        // equal the old one.
        clock.advance(1000);

        answerInTurn(kCoverage, {c.coverage});
        answerInTurn(kPins, {c.pins});
        runTask(map->refresh());
        const MapState& s = map->state();
        EXPECT_EQ(pinIds(s), c.pinIds);
        EXPECT_EQ(s.radiusKm, c.radiusKm);
        EXPECT_EQ(s.center, c.center);
        EXPECT_EQ(s.problem, c.problem);
        EXPECT_FALSE(s.loading);
        const bool pinsLoaded = QString(c.pinIds) == "p2";
        // The load time belongs to the pins: it becomes now when new pins load, goes away when the
        // map empties, and stays when the pins fail, even if the coverage loaded.
        EXPECT_EQ(s.loadedAtMs, pinsLoaded ? std::optional<qint64>(clock.now())
                                           : (QString(c.pinIds) == "-" ? std::nullopt : loadedAt));
    }
    EXPECT_EQ(sessionEndedCalls, 0) << "the map reports nothing";
}

// Two ways for an answer to come too late: a newer refresh has already finished, or the map was
// disposed while waiting. In both the state must stay as it was.
TEST_F(LiveMap, AnOlderRefreshsAnswersAndAnyAfterDisposeAreDropped) {
    positions->accessNow = LocationAccess::blocked;
    auto home = makeHome();
    runTask(home->refresh());
    auto map = makeMap(home);
    ASSERT_TRUE(waitUntil([&] { return map->state().pins.has_value(); }));

    auto hold = std::make_shared<FakeHold>();
    // Answers go out in request order, so the first refresh gets the held "old" pins and the
    // second gets "new" at once.
    answerInTurn(
        kPins, {FakeResponse::json(200, pinsJson(3, "old")).heldBy(hold), FakeResponse::json(200, pinsJson(3, "new"))});
    launchDetached(map->refresh());
    // The second refresh may start only after the first request has reached the server, or the two
    // could swap answers.
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    runTask(map->refresh());
    hold->release();
    drainEvents(100);
    EXPECT_EQ(pinIds(map->state()), "new");

    auto hold2 = std::make_shared<FakeHold>();
    answerInTurn(kPins, {FakeResponse::json(200, pinsJson(3, "late")).heldBy(hold2)});
    launchDetached(map->refresh());
    ASSERT_TRUE(waitUntil([&] { return hold2->waiting() == 1; }));
    map->dispose();
    hold2->release();
    drainEvents(100);
    EXPECT_EQ(pinIds(map->state()), "new");
    // A list load would make a living map reload, so this shows that dispose also ended the map's
    // following of the list.
    runTask(home->refresh());
    drainEvents(50);
    // The four requests are the map's first load and the "old", "new" and "late" ones; a fifth
    // would come from the disposed map.
    EXPECT_EQ(countOf(kPins), 4) << "a disposed map follows the list no more";
}

// Unlike the map, the inbox is given a callback for the session's end, which the fixture counts.
class Digests : public SalespersonFixture {
protected:
    std::shared_ptr<DigestInboxController> makeInbox() {
        return std::make_shared<DigestInboxController>(api, clock.function(), [this] { ++sessionEndedCalls; });
    }
};

// The pages overlap in d2, as happens when notes shift between two requests; the id decides, so d2
// stays once and in its first place.
TEST_F(Digests, FurtherPagesAppendOnlyNewNotes) {
    answerInTurn(kDigests, {FakeResponse::json(200, digestPage({"d1", "d2"}, QStringLiteral("c/2")))});
    auto inbox = makeInbox();
    runTask(inbox->refresh());
    EXPECT_EQ(inbox->state().loadedAtMs, clock.now());
    answerInTurn(kDigests, {FakeResponse::json(200, digestPage({"d2", "d3"}))});
    runTask(inbox->loadMore());
    EXPECT_EQ(noteIds(inbox->state()), (QStringList{"d1", "d2", "d3"}));
    // The cursor holds a slash to prove that it is percent-encoded in the query: "c/2" becomes
    // "c%2F2".
    EXPECT_EQ(requestsTo(kDigests).back().query, "limit=20&cursor=c%2F2");
    EXPECT_FALSE(inbox->state().nextCursor);
    runTask(inbox->loadMore());
    EXPECT_EQ(countOf(kDigests), 2) << "no cursor, no page";

    // A page that comes after a new refresh started is dropped.
    answerInTurn(kDigests, {FakeResponse::json(200, digestPage({"d1"}, QStringLiteral("c2")))});
    runTask(inbox->refresh());
    auto hold = std::make_shared<FakeHold>();
    // The further page is asked first and is held with note x; the refresh asks second and gets
    // r1. Appending the released page would mix x into a list it does not continue.
    answerInTurn(kDigests, {FakeResponse::json(200, digestPage({"x"})).heldBy(hold),
                            FakeResponse::json(200, digestPage({"r1"}))});
    launchDetached(inbox->loadMore());
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    runTask(inbox->refresh());
    hold->release();
    drainEvents(100);
    EXPECT_EQ(noteIds(inbox->state()), QStringList{"r1"});
}

// Checks both sides of the limit: at 59999 ms after a load nothing is asked, and one millisecond
// later, at 60000, the inbox loads again.
TEST_F(Digests, RefreshIfStaleWaitsOneMinute) {
    answerInTurn(kDigests, {FakeResponse::json(200, digestPage({"d1"}))});
    auto inbox = makeInbox();
    runTask(inbox->refreshIfStale());
    EXPECT_EQ(countOf(kDigests), 0) << "never before the first load";
    runTask(inbox->refresh());
    clock.advance(59999);
    runTask(inbox->refreshIfStale());
    EXPECT_EQ(countOf(kDigests), 1);
    clock.advance(1);
    runTask(inbox->refreshIfStale());
    EXPECT_EQ(countOf(kDigests), 2);
}

// Runs the same four failures through refresh and loadMore, since both must treat them alike.
TEST_F(Digests, FailuresKeepTheNotesNotSalespersonEmptiesThemAndTheSessionsEndIsTold) {
    server.route("POST", "/auth/refresh", [](const FakeRequest&) { return sessionEnded(); });
    struct Case {
        const char* name;
        FakeResponse answer;
        std::optional<FeedProblem> problem;
        // True when the answer must clear the notes and the load time and set notSalesperson.
        bool emptied;
        int sessionEnds;
    };
    // The 429 here comes without a Retry-After header, so the problem carries no number of
    // seconds. The session's end is told through the callback and not as a problem.
    const Case cases[] = {
        {"offline", FakeResponse::dropped(), FeedProblem{FeedProblemKind::offline, {}}, false, 0},
        {"rate limited", FakeResponse::json(429, Json::object()), FeedProblem{FeedProblemKind::rateLimited, {}}, false,
         0},
        {"not an active salesperson", FakeResponse::json(403, Json::object()), std::nullopt, true, 0},
        {"the session ended", sessionEnded(), std::nullopt, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool more : {false, true}) {
            sessionEndedCalls = 0;
            // Tokens are kept anew and the counter starts at zero for each run, so a session that
            // ended in one run does not change the next.
            runTask(auth->keep(TokenPair{"a1", "r1", 900}));
            // The page carries a cursor because loadMore sends nothing without one and the
            // scripted failure would go unseen.
            answerInTurn(kDigests, {FakeResponse::json(200, digestPage({"d1"}, QStringLiteral("c2")))});
            auto inbox = makeInbox();
            runTask(inbox->refresh());
            answerInTurn(kDigests, {c.answer});
            runTask(more ? inbox->loadMore() : inbox->refresh());
            const DigestInboxState& s = inbox->state();
            EXPECT_EQ(s.problem, c.problem);
            EXPECT_EQ(s.notSalesperson, c.emptied);
            EXPECT_EQ(noteIds(s), c.emptied ? QStringList{} : QStringList{"d1"});
            EXPECT_EQ(s.loadedAtMs.has_value(), !c.emptied);
            EXPECT_FALSE(s.loading || s.loadingMore);
            EXPECT_EQ(sessionEndedCalls, c.sessionEnds);
        }
    }
}

// The three flags say what is still missing, in this order: the location, the name or the selfie,
// the categories. One flag covers both card fields, so lacking either sets it. A name that is
// present but empty does not count as missing.
TEST(SellerSetupStatusOf, EachFlagFromTheCardAndTheCoverage) {
    const SellerCoverageData full{SellerPoint{12.5, 77.25}, 5, QStringList{"paint"}};
    struct Case {
        const char* name;
        SellerCardData card;
        SellerCoverageData coverage;
        SellerSetupStatus expected;
    };
    const Case cases[] = {
        {"complete", {QStringLiteral("Ravi"), std::nullopt, QStringLiteral("f-1")}, full, {false, false, false}},
        {"an empty name counts as there",
         {QString(""), std::nullopt, QStringLiteral("f-1")},
         full,
         {false, false, false}},
        {"no selfie", {QStringLiteral("Ravi"), std::nullopt, std::nullopt}, full, {false, true, false}},
        {"no name", {std::nullopt, std::nullopt, QStringLiteral("f-1")}, full, {false, true, false}},
        {"no location, no categories",
         {QStringLiteral("Ravi"), std::nullopt, QStringLiteral("f-1")},
         {std::nullopt, 5, QStringList{}},
         {true, false, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(SellerSetupStatus::of(c.card, c.coverage), c.expected) << c.name;
}

// The container entries over the fake server, with the salesperson flag set by the test.
class SalespersonEntries : public SalespersonFixture {
protected:
    // The overrides are in place before any test body reads an entry, so the holders are built on
    // the fakes. Blocked location access lets the list load finish without a position.
    SalespersonEntries() {
        positions->accessNow = LocationAccess::blocked;
        c.overrideWithValue(salespersonApiProvider, api);
        c.overrideWithValue(isSalespersonProvider, isSalesperson);
        c.overrideWithValue<PositionSource>(positionSourceProvider, positions);
        c.overrideWithValue<TimerService>(timerServiceProvider, timers);
        c.overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
        answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"s1"}))});
        answerInTurn(kCoverage, {FakeResponse::json(200, coverageJson(12.5, 3))});
        answerInTurn(kPins, {FakeResponse::json(200, pinsJson(3))});
        answerInTurn(kDigests, {FakeResponse::json(200, digestPage({"d1"}))});
    }

    // Stands in for the signed-in state; setting it is how a test makes the container rebuild its
    // holders. It is declared before the container and so is destroyed after it.
    std::shared_ptr<Observable<bool>> isSalesperson = std::make_shared<Observable<bool>>(true);
    Container c;
};

// A change of the flag must throw away the list, the map and the own name together, so that
// nothing from one salesperson state shows in the next.
TEST_F(SalespersonEntries, HoldersAreMadeAfreshWhenTheSalespersonStateChanges) {
    auto& homeEntry = c.read(salespersonHomeProvider);
    auto& mapEntry = c.read(salespersonMapProvider);
    auto& digestEntry = c.read(digestInboxProvider);
    int rebuilds = 0;
    auto watching = homeEntry.onRebuilt([&] { ++rebuilds; });
    // Holds the list beyond its entry's rebuild, so that the old holder can still be asked whether
    // it is mounted.
    auto home = homeEntry.shared();
    EXPECT_TRUE(home->state().loading) << "a new list is loading from the start";
    EXPECT_TRUE(digestEntry.get().state().loading);
    ASSERT_TRUE(waitUntil([&] { return !home->state().loading; }));
    auto map = mapEntry.shared();
    ASSERT_TRUE(waitUntil([&] { return map->state().pins.has_value(); })) << "the map follows the loaded list";
    auto& ownName = c.read(sellerOwnNameProvider);
    ownName.set(QStringLiteral("Ravi"));

    isSalesperson->set(true);
    EXPECT_EQ(rebuilds, 0) << "the same truth rebuilds nothing";
    isSalesperson->set(false);
    // The rebuild is announced at once, yet the entry stays unbuilt, as checked below, until
    // somebody reads it again.
    EXPECT_EQ(rebuilds, 1);
    EXPECT_FALSE(home->mounted());
    EXPECT_FALSE(map->mounted());
    EXPECT_FALSE(ownName.get());
    EXPECT_FALSE(homeEntry.built());
    isSalesperson->set(true);
    auto fresh = homeEntry.shared();
    EXPECT_NE(fresh, home);
    EXPECT_TRUE(fresh->state().loading);
    // Generation 0 means that the new map has not begun a load; it is waiting for the fresh list,
    // which is still loading.
    EXPECT_EQ(mapEntry.shared()->generation(), 0);
    ASSERT_TRUE(waitUntil([&] { return !fresh->state().loading && mapEntry.get().state().pins.has_value(); }));
}

// The value is an optional inside an optional: the outer one is empty until the first result, and
// the inner one is empty when the status could not be worked out. Here the first card request
// fails and the second succeeds.
TEST_F(SalespersonEntries, SetupStatusComesFromTheCardThenTheCoverageAndSetsTheOwnName) {
    answerInTurn(kCard, {FakeResponse::json(500, Json::object()),
                         FakeResponse::json(200, Json{{"name", "Ravi"}, {"selfieFileId", "f-1"}})});
    // Coverage with a location but no categories, so the finished status has just its third flag
    // set.
    answerInTurn(kCoverage, {FakeResponse::json(200, coverageJson(12.5, 3, Json::array()))});
    auto setup = watchLive(c, sellerSetupProvider);
    ASSERT_TRUE(waitUntil([&] { return setup->value().has_value(); }));
    EXPECT_FALSE(*setup->value()) << "the card failed";
    EXPECT_EQ(countOf(kCoverage), 1) << "the coverage is asked all the same";
    EXPECT_FALSE(c.read(sellerOwnNameProvider).get());

    invalidateSellerSetup(c);
    // The request count is part of the condition so that a value from before the invalidation
    // cannot end the wait.
    ASSERT_TRUE(waitUntil([&] { return countOf(kCoverage) == 2 && setup->value() && setup->value()->has_value(); }));
    EXPECT_EQ(**setup->value(), (SellerSetupStatus{false, false, true}));
    EXPECT_EQ(c.read(sellerOwnNameProvider).get(), QStringLiteral("Ravi"));
    EXPECT_EQ(countOf(kCard), 2);

    // Dropped when nobody watches; computed again on the next watch.
    setup.reset();
    // With no watcher left, invalidating asks for nothing: the card count stays at 2 and reaches 3
    // only on the next watch.
    invalidateSellerSetup(c);
    drainEvents(50);
    EXPECT_EQ(countOf(kCard), 2);
    auto again = watchLive(c, sellerSetupProvider);
    ASSERT_TRUE(waitUntil([&] { return again->value().has_value(); }));
    EXPECT_EQ(countOf(kCard), 3);
}

// The shop id is the entry's key. Watches that overlap share one entry and one request, while a
// watch begun after the last one was dropped loads again, hence two requests for three watches.
TEST_F(SalespersonEntries, AShopsLowItemsLoadOnEveryNewWatch) {
    const QString path = QStringLiteral("/salesperson/shops/shop-1/low-stock");
    // A 404 is a result of its own, FeedNotFound, so the page still gets a value and does not wait
    // on.
    answerInTurn(path, {FakeResponse::json(404, Json::object())});
    auto page = watchLive(c, shopLowStockProvider, QStringLiteral("shop-1"));
    ASSERT_TRUE(waitUntil([&] { return page->value().has_value(); }));
    EXPECT_TRUE(std::holds_alternative<FeedNotFound>(page->value()->result));
    EXPECT_EQ(watchLive(c, shopLowStockProvider, QStringLiteral("shop-1")), page) << "one entry while watched";
    page.reset();
    auto again = watchLive(c, shopLowStockProvider, QStringLiteral("shop-1"));
    ASSERT_TRUE(waitUntil([&] { return again->value().has_value(); }));
    EXPECT_EQ(countOf(path), 2);
}

}  // namespace
}  // namespace tavelko::test
