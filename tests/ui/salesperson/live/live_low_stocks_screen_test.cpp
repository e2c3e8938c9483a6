/*
 * Signs a salesperson in through the gate and drives the live low-stock screen, wide and narrow,
 * against a fake server. The shop list, the coverage and the map pins each come from a fixture
 * member that is read at request time, so a test changes a reply by assigning that member or a
 * variable its lambda captures. Tests call `start()`, then `pastFirstPaint()` to let the first
 * list request go, and then wait for the element they check. `shopQueries` keeps the query of each
 * list request, and its size and last entry show whether a reload went out and what it asked for.
 */
#include "ui/gate/gate_fixture.h"

#include "providers/location_providers.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "ui/salesperson/live/live_low_stocks_model.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

// A position source that says what the test set, with a position at once when granted.
class StillPositionSource : public PositionSource {
public:
    // Blocked unless a test says otherwise, so the default run has no position. The test keeps a
    // pointer to this object and can change the state while the screen is open.
    LocationAccess state = LocationAccess::blocked;
    QCoro::Task<LocationAccess> access() override { co_return state; }
    // Asking gives the same answer as looking: no prompt is played out, so a test grants access by
    // setting `state` before the step that asks.
    QCoro::Task<LocationAccess> request() override { co_return state; }
    QCoro::Task<std::optional<GeoPoint>> current() override {
        // Any state but granted gives no position, so a request cannot carry one by mistake.
        if (state != LocationAccess::granted) co_return std::nullopt;
        co_return GeoPoint{12.97, 77.59};
    }
    QCoro::Task<void> openSettings(LocationAccess) override { co_return; }
};

// A shop without a distance gets an explicit null rather than a missing key.
Json shopCard(const QString& id, const QString& name, std::optional<qint64> meters) {
    Json card = {
        {"shopId", id.toStdString()},
        {"shopName", name.toStdString()},
        {"location", {{"latitude", 12.97}, {"longitude", 77.59}}},
        {"distanceMeters", meters ? Json(*meters) : Json(nullptr)},
        {"lowStockItemCount", 3},
        {"latestLowStock",
         {{"productName", "Toor Dal 1kg"}, {"categoryCode", "GROCERY"}, {"lowStockSince", "2026-01-01T10:00:00Z"}}}};
    return card;
}

// Ids, names and distances all follow the index, and the cursor names the index where the next
// page begins. `shopsPage(0, 3, true)` holds s0 to s2 at 400 to 402 m with the cursor "c3";
// `shopsPage(3, 2, false)` then holds s3 and s4 and ends the list.
Json shopsPage(int from, int count, bool more) {
    // Started as an array on purpose: a default Json is null, and a page with a count of 0 would
    // then carry null in place of an empty list.
    Json shops = Json::array();
    for (int i = from; i < from + count; ++i) {
        shops.push_back(shopCard("s" + QString::number(i), "Shop number " + QString::number(i), 400 + i));
    }
    return {{"shops", shops}, {"nextCursor", more ? Json("c" + std::to_string(from + count)) : Json(nullptr)}};
}

// The name differs from the one in the list, "Shop s1" against "Shop number 1", so a test can tell
// whether a page was opened from the pin or from the card.
Json greenPin(const QString& id) {
    return {{"shopId", id.toStdString()},
            {"shopName", ("Shop " + id).toStdString()},
            {"location", {{"latitude", 12.97}, {"longitude", 77.59}}},
            {"distanceMeters", 420},
            {"lowStockItemCount", 3},
            {"latestLowStock",
             {{"productName", "Toor Dal 1kg"}, {"categoryCode", "GROCERY"}, {"lowStockSince", "2026-01-01T10:00:00Z"}}},
            {"sellsCategoryCodes", Json::array({"GROCERY"})}};
}

// A salesperson signed in through the real gate, the live list answered by the fake server.
class LiveLowStocksScreenTest : public ::testing::Test {
protected:
    LiveLowStocksScreenTest() {
        d.me = FakeResponse::json(200, testJson("auth/me_salesperson.json"));
        d.server.route("GET", "/salesperson/shops", [this](const FakeRequest& r) {
            // Noted before the answer is made, so a held or failed request counts as well.
            shopQueries << r.query;
            return shops(r);
        });
        d.server.route("GET", "/salesperson/coverage", [this](const FakeRequest&) { return coverage; });
        d.server.route("GET", "/salesperson/map-pins", [this](const FakeRequest&) { return pins; });
    }

    // The position source is overridden before the gate starts, so that whatever the gate builds
    // receives the test's source and not the device's. The result is false as soon as one step
    // fails, and callers assert on it.
    bool start(QSize size = {1366, 768}) {
        d.store->token = "r1";
        d.container().overrideWith(positionSourceProvider,
                                   [this](Container&) -> std::shared_ptr<PositionSource> { return positions; });
        if (!d.startGate()) return false;
        d.h.resize(size.width(), size.height());
        return d.waitShown("salesperson-shell") && d.h.waitForLayout();
    }
    // Looked up afresh on each call and not checked for null, so it may only be called while the
    // live body exists.
    LiveLowStocksModel* model() {
        return d.h.find("salesperson-body-live")->property("model").value<LiveLowStocksModel*>();
    }
    // Lets the first-paint wait run out, so the first request goes without a position.
    void pastFirstPaint() {
        // These are fake timers: five seconds pass at once, without a real wait.
        d.timers.advance(5000);
        d.h.settle();
    }

    std::shared_ptr<StillPositionSource> positions = std::make_shared<StillPositionSource>();
    // Tells the first page from the next by the cursor in the query. Together the two pages hold
    // five shops, s0 to s4.
    std::function<FakeResponse(const FakeRequest&)> shops = [](const FakeRequest& r) {
        if (r.query.contains("cursor=")) return FakeResponse::json(200, shopsPage(3, 2, false));
        return FakeResponse::json(200, shopsPage(0, 3, true));
    };
    // The test that saves a new area returns this same value for its PUT too, so a save leaves the
    // server's coverage as it was.
    FakeResponse coverage = FakeResponse::json(200, {{"radiusKm", 5},
                                                     {"categories", {"GROCERY"}},
                                                     {"location", {{"lat", 12.97}, {"lng", 77.59}}},
                                                     {"locationChangesLeft", 2}});
    // The count of 7 differs from the three shops on the first page, which shows whether a heading
    // uses the map's number or the list's length. Pin s1 is also in the list, while s9 is on the
    // map alone.
    FakeResponse pins = FakeResponse::json(200, {{"coverageSet", true},
                                                 {"radiusKm", 5},
                                                 {"matchingShopCount", 12},
                                                 {"lowStockShopCount", 7},
                                                 {"green", Json::array({greenPin("s1"), greenPin("s9")})},
                                                 {"grey", Json::array()},
                                                 {"greenTruncated", false},
                                                 {"greyTruncated", false}});
    QStringList shopQueries;
    // Last, so it goes first: its server answers from the members above until it stops.
    GateDevice d;
};

TEST_F(LiveLowStocksScreenTest, TheBodyFollowsTheLiveListFromLoadingToTheListOrItsProblem) {
    auto hold = std::make_shared<FakeHold>();
    // The lambda holds its own share of `hold`, and each list request waits until the test
    // releases it. That keeps the loading view up long enough to be checked.
    shops = [hold](const FakeRequest&) { return FakeResponse::json(200, shopsPage(0, 3, false)).heldBy(hold); };
    ASSERT_TRUE(start());
    pastFirstPaint();
    EXPECT_TRUE(d.waitShown("home-loading"));
    EXPECT_FALSE(d.h.isShown("home-list"));
    hold->release();
    ASSERT_TRUE(d.waitShown("shop-s0"));
    EXPECT_FALSE(d.h.isShown("home-loading"));
    EXPECT_EQ(d.h.text("shop-name-s2"), "Shop number 2");
    EXPECT_EQ(d.h.text("shop-count-s0"), "3 items low");
    // Shop s1 lies at 400 + 1 metres.
    EXPECT_EQ(d.h.text("shop-distance-s1"), "401 m");
    EXPECT_TRUE(d.h.isShown("route-s0"));
    EXPECT_FALSE(d.h.isShown("home-empty"));
    // Every page is in: the list's length, until the map's count comes and wins.
    ASSERT_TRUE(waitUntil([&] { return d.h.text("list-low-count") == "7 shops with low stock"; }))
        << d.h.text("list-low-count").toStdString();
    // Compared by its beginning only, because the time of the update follows.
    EXPECT_TRUE(d.h.text("map-summary")
                    .startsWith("12 shops in your 5 km area sell your categories, 7 have low stock. Updated "))
        << d.h.text("map-summary").toStdString();
}

// After the first answer `answer`, only the body `shown` stands under the header.
class LiveBodyTest : public LiveLowStocksScreenTest,
                     public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(LiveBodyTest, EachFirstAnswerHasItsBody) {
    const auto [status, shown] = GetParam();
    // The capture makes a copy under the same name: before C++20 a lambda cannot capture a
    // structured binding directly.
    shops = [status = status](const FakeRequest&) {
        return status == 200 ? FakeResponse::json(200, shopsPage(0, 0, false))
                             : FakeResponse::json(status, Json::object());
    };
    ASSERT_TRUE(start());
    pastFirstPaint();
    EXPECT_TRUE(d.waitShown(shown));
    for (const char* other : {"home-empty", "home-problem", "home-inactive", "home-loading"}) {
        // Compares the characters; a plain `!=` on two `const char*` would compare addresses.
        if (QLatin1String(other) != QLatin1String(shown)) EXPECT_FALSE(d.h.isShown(other)) << other;
    }
    EXPECT_FALSE(d.h.isShown("load-more"));
    EXPECT_FALSE(d.h.isShown("home-loading-more"));
}

// A good answer without shops, a server failure and a refused account each lead to a different
// body. The 200 case relies on `shopsPage(0, 0, false)`, which has neither shops nor a cursor.
INSTANTIATE_TEST_SUITE_P(States, LiveBodyTest,
                         ::testing::Values(std::pair{200, "home-empty"}, std::pair{503, "home-problem"},
                                           std::pair{403, "home-inactive"}));

TEST_F(LiveLowStocksScreenTest, AFailedLoadShowsItsErrorViewOrBannerAndEachRetryReloads) {
    // The lambda refers to this variable, so setting it changes the answer to the next request
    // without replacing `shops`.
    int status = 503;
    shops = [&status](const FakeRequest&) {
        return status == 200 ? FakeResponse::json(200, shopsPage(0, 3, false))
                             : FakeResponse::json(status, Json::object());
    };
    ASSERT_TRUE(start());
    pastFirstPaint();
    // Nothing loaded yet: the error view fills the body, its retry the live list's refresh.
    ASSERT_TRUE(d.waitShown("feed-error"));
    EXPECT_EQ(d.h.text("feed-problem"), "Something went wrong on our side. Try again.");
    EXPECT_FALSE(d.h.isShown("stale-banner"));
    // Taken after the failed load, so that one press of the retry can be seen to send exactly one
    // request.
    const qsizetype asked = shopQueries.size();
    status = 200;
    ASSERT_TRUE(d.press("feed-retry"));
    ASSERT_TRUE(d.waitShown("shop-s0"));
    EXPECT_EQ(shopQueries.size(), asked + 1);
    EXPECT_FALSE(d.h.isShown("feed-error"));
    EXPECT_FALSE(d.h.isShown("stale-banner"));

    // A later reload fails: the list stays under the stale banner, whose retry reloads.
    status = 503;
    model()->refresh();
    ASSERT_TRUE(d.waitShown("stale-banner"));
    // The time of the list that is still shown follows, so only the beginning is compared.
    EXPECT_TRUE(
        d.h.text("stale-text").startsWith("Something went wrong on our side. Try again. Showing the list from "))
        << d.h.text("stale-text").toStdString();
    EXPECT_TRUE(d.h.isShown("shop-s0"));
    EXPECT_FALSE(d.h.isShown("feed-error"));
    status = 200;
    ASSERT_TRUE(d.press("stale-retry"));
    EXPECT_TRUE(d.waitGone("stale-banner"));
    EXPECT_TRUE(d.h.isShown("shop-s0"));
}

// A shop card's tap and the sheet's "Open list" each open that shop's low-stock page.
class LiveOpenShopTest : public LiveLowStocksScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LiveOpenShopTest, TheTapOpensTheShopsPage) {
    const bool fromSheet = GetParam();
    // Narrow, because the sheet does not exist in the wide layout.
    ASSERT_TRUE(start({420, 800}));
    pastFirstPaint();
    ASSERT_TRUE(d.waitShown("shop-s1"));
    if (fromSheet) {
        // The sheet opens only for an id among the green pins, so the test waits for the count
        // text before it selects.
        ASSERT_TRUE(waitUntil([&] { return !model()->sortCountText().isEmpty(); }));
        model()->select("s1");
        ASSERT_TRUE(d.waitShown("map-card-s1"));
        ASSERT_TRUE(d.press("map-card-open"));
    } else {
        ASSERT_TRUE(d.h.click("shop-s1"));
    }
    ASSERT_TRUE(d.waitShown("shop-low-stock-page"));
    QObject* page = d.h.find("shop-low-stock-page");
    EXPECT_EQ(page->property("shopId").toString(), "s1");
    // The page is given the name from the place that was tapped: the pin's through the sheet, the
    // list's through the card.
    EXPECT_EQ(page->property("shopName").toString(), fromSheet ? "Shop s1" : "Shop number 1");
    // Opening a shop never changes the selection.
    EXPECT_EQ(model()->selectedShopId(), fromSheet ? "s1" : "");
}

// Both ways run, and the generator names them so that a failure does not read as 0 or 1.
INSTANTIATE_TEST_SUITE_P(From, LiveOpenShopTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TheSheet" : "TheTile"; });

TEST_F(LiveLowStocksScreenTest, AnInactiveAccountGetsTheSignOutViewOnly) {
    shops = [](const FakeRequest&) { return FakeResponse::json(403, Json::object()); };
    ASSERT_TRUE(start());
    pastFirstPaint();
    ASSERT_TRUE(d.waitShown("access-inactive"));
    EXPECT_EQ(d.h.text("inactive-text"), "Your salesperson access is not active.");
    EXPECT_TRUE(d.h.isShown("inactive-sign-out"));
    EXPECT_FALSE(d.h.isShown("home-list"));
    EXPECT_FALSE(d.h.isShown("feed-error"));
    // Signing out from this view takes down the whole shell, not just the live body.
    ASSERT_TRUE(d.press("inactive-sign-out"));
    EXPECT_TRUE(d.waitGone("salesperson-shell"));
}

TEST_F(LiveLowStocksScreenTest, LoadMoreAppendsThePageInRecentOnly) {
    ASSERT_TRUE(start({420, 800}));
    pastFirstPaint();
    ASSERT_TRUE(d.waitShown("shop-s0"));
    EXPECT_TRUE(d.h.property("sort-recent", "selected").toBool());
    ASSERT_TRUE(d.waitShown("load-more"));
    model()->loadMore();
    // Three shops from the first page and two from the second.
    ASSERT_TRUE(waitUntil([&] { return model()->shops()->rowCount() == 5; }));
    EXPECT_TRUE(shopQueries.last().contains("cursor=c3")) << shopQueries.last().toStdString();
    EXPECT_FALSE(d.h.isShown("load-more"));

    // Nearest, with location granted: the order changes and Load more goes.
    shops = [](const FakeRequest&) { return FakeResponse::json(200, shopsPage(0, 3, true)); };
    // Set before the press, since choosing Nearest is what asks for the location.
    positions->state = LocationAccess::granted;
    ASSERT_TRUE(d.press("sort-nearest"));
    // Each poll also moves the fake timers by a second, so that a timed wait within the switch can
    // run out. Both conditions are needed: the order may already read as nearest while its list is
    // still loading.
    ASSERT_TRUE(waitUntil([&] {
        d.timers.advance(1000);
        return model()->nearest() && !model()->loading();
    }));
    EXPECT_TRUE(shopQueries.last().contains("sort=nearest")) << shopQueries.last().toStdString();
    d.h.settle();
    EXPECT_TRUE(d.h.property("sort-nearest", "selected").toBool());
    // The page served here has a cursor, so it is the order, not the end of the list, that hides
    // the button. Back in Recent the same page brings it up again.
    EXPECT_FALSE(d.h.isShown("load-more"));
    ASSERT_TRUE(d.press("sort-recent"));
    ASSERT_TRUE(waitUntil([&] { return !model()->nearest() && !model()->loading(); }));
    EXPECT_TRUE(d.waitShown("load-more"));
}

TEST_F(LiveLowStocksScreenTest, OneSelectionMarksTheShopAndOpensTheNarrowSheet) {
    ASSERT_TRUE(start({420, 800}));
    pastFirstPaint();
    ASSERT_TRUE(d.waitShown("shop-s1"));
    ASSERT_TRUE(waitUntil([&] { return !model()->sortCountText().isEmpty(); }));
    EXPECT_FALSE(d.h.isShown("map-sheet"));

    model()->select("s1");
    d.h.settle();
    EXPECT_TRUE(d.h.isShown("shop-chosen-s1"));
    EXPECT_TRUE(d.h.isShown("map-sheet"));
    EXPECT_TRUE(d.h.isShown("map-card-s1"));
    // The mark of a shop that is not chosen is not there at all, rather than hidden, which is why
    // these checks look for null and not for `isShown`.
    EXPECT_EQ(d.h.find("shop-chosen-s0"), nullptr);

    // A pin that is not among the list's shops: no card marked, the sheet still shows it.
    model()->select("s9");
    d.h.settle();
    EXPECT_TRUE(d.h.isShown("map-card-s9"));
    EXPECT_EQ(d.h.find("shop-chosen-s1"), nullptr);

    // An id that no green pin has marks nothing and shows no sheet.
    model()->select("gone");
    d.h.settle();
    EXPECT_FALSE(d.h.isShown("map-sheet"));

    // Wide: the selection stays, the card is the map's, not a sheet's.
    model()->select("s1");
    d.h.resize(1366, 768);
    ASSERT_TRUE(d.h.waitForLayout());
    ASSERT_TRUE(d.waitShown("shop-chosen-s1"));
    EXPECT_FALSE(d.h.isShown("map-sheet"));
    // An empty id clears the selection.
    model()->select("");
    d.h.settle();
    EXPECT_EQ(d.h.find("shop-chosen-s1"), nullptr);
}

TEST_F(LiveLowStocksScreenTest, TextsFitWideAndNarrowInEnglishAndKannada) {
    ASSERT_TRUE(start());
    pastFirstPaint();
    ASSERT_TRUE(d.waitShown("shop-s0"));
    // Waits for the map's count, so that the heading measured below is the final one and does not
    // change between the cases.
    ASSERT_TRUE(waitUntil([&] { return d.h.text("list-low-count") == "7 shops with low stock"; }));
    struct Case {
        AppLanguage language;
        QSize size;
        const char* name;
    };
    const Case cases[] = {{AppLanguage::En, {1366, 768}, "seller-live-wide-en"},
                          {AppLanguage::En, {420, 800}, "seller-live-narrow-en"},
                          {AppLanguage::Kn, {1366, 768}, "seller-live-wide-kn"},
                          {AppLanguage::Kn, {420, 800}, "seller-live-narrow-kn"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runTask(QmlTestHarness::language().choose(c.language));
        d.h.resize(c.size.width(), c.size.height());
        // The narrow cases choose a shop so that the sheet's texts are measured too; the wide ones
        // clear the choice. The limit of 900 only has to lie between the two widths used, 420 and
        // 1366.
        model()->select(c.size.width() < 900 ? "s1" : "");
        ASSERT_TRUE(d.h.waitForLayout());
        d.h.settle(200);
        expectTextsFit(d.h.item("salesperson-body-live"), c.size.width(), c.name);
        EXPECT_TRUE(d.keepScreen(c.name));
    }
    // The language is shared through the harness, so it is put back for the tests that follow.
    runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

TEST_F(LiveLowStocksScreenTest, ChangeAreaReloadsTheListAfterACoverageSaveAndTheEmptyListsButtonDoesNot) {
    d.server.route("PUT", "/salesperson/coverage", [this](const FakeRequest&) { return coverage; });
    ASSERT_TRUE(start());
    pastFirstPaint();
    ASSERT_TRUE(d.waitShown("shop-s0"));
    // Lets late requests arrive before they are counted; one that came after would look like a
    // reload.
    d.h.settle(200);
    const qsizetype before = shopQueries.size();
    // Left with Back: nothing reloads.
    ASSERT_TRUE(d.h.click("map-change-area"));
    ASSERT_TRUE(d.waitShown("coverage-save"));
    d.closePages();
    ASSERT_TRUE(d.waitGone("seller-coverage-page"));
    d.h.settle(200);
    EXPECT_EQ(shopQueries.size(), before);
    // Saved: the list loads for the new area.
    ASSERT_TRUE(d.h.click("map-change-area"));
    ASSERT_TRUE(d.waitShown("coverage-save"));
    // The coverage starts with GROCERY alone, so this click changes the choice before it is saved.
    ASSERT_TRUE(d.h.click("category-paint"));
    ASSERT_TRUE(d.h.click("coverage-save"));
    ASSERT_TRUE(d.waitGone("seller-coverage-page"));
    ASSERT_TRUE(waitUntil([&] { return shopQueries.size() == before + 1; }));

    shops = [](const FakeRequest&) { return FakeResponse::json(200, shopsPage(0, 0, false)); };
    model()->refresh();
    ASSERT_TRUE(d.waitShown("home-empty-widen"));
    d.h.settle(200);
    // Counted again after the refresh that emptied the list, so only what the save below causes
    // can move it.
    const qsizetype empty = shopQueries.size();
    ASSERT_TRUE(d.h.click("home-empty-widen"));
    ASSERT_TRUE(d.waitShown("coverage-save"));
    ASSERT_TRUE(d.h.click("category-paint"));
    ASSERT_TRUE(d.h.click("coverage-save"));
    ASSERT_TRUE(d.waitGone("seller-coverage-page"));
    // There is nothing to wait for when a count should stay the same, so a reload gets 300 ms to
    // show up before the comparison.
    d.h.settle(300);
    EXPECT_EQ(shopQueries.size(), empty);
}

TEST_F(LiveLowStocksScreenTest, TheLocationStripSaysWhyDistancesAreMissing) {
    // The fixture's default is blocked; the strip that asks needs a state in which asking is still
    // possible.
    positions->state = LocationAccess::askable;
    ASSERT_TRUE(start({420, 800}));
    pastFirstPaint();
    ASSERT_TRUE(d.waitShown("shop-s0"));
    ASSERT_TRUE(d.waitShown("location-ask"));
    ASSERT_TRUE(d.press("location-not-now"));
    EXPECT_TRUE(d.waitGone("location-ask"));
}

}  // namespace
}  // namespace tavelko::test
