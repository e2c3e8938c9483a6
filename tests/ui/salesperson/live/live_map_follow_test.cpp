/*
 * Shows the live screen's map section on its own and checks that it follows the shop list and
 * survives a failed refresh. The fixture builds the list and map controllers itself and overrides
 * the providers to hand out those same objects, so a test calls `refresh()` on a controller and
 * sees the result in QML. Replies are set for each path with `answerInTurn`, ahead of the request
 * they are meant for. The fake timers have to be moved on before the first pins are expected.
 */
#include "core/async.h"
#include "providers/salesperson_fixture.h"
#include "providers/salesperson_map_controller.h"
#include "support/ui_fixture.h"
#include "ui/salesperson/live/live_map_section_model.h"

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

const QString kShops = QStringLiteral("/salesperson/shops");
const QString kCoverage = QStringLiteral("/salesperson/coverage");
const QString kPins = QStringLiteral("/salesperson/map-pins");

// Only the shop's id varies, so a pin p2 in place of p1 proves that a new answer was shown.
Json pinsJson(const char* shopId) {
    return Json{
        {"coverageSet", true},
        {"radiusKm", 4},
        {"matchingShopCount", 1},
        {"lowStockShopCount", 1},
        {"green",
         Json::array({Json{
             {"shopId", shopId},
             {"shopName", "Lakshmi Kirana"},
             {"location", {{"latitude", 12.975}, {"longitude", 77.595}}},
             {"distanceMeters", 500},
             {"lowStockItemCount", 2},
             {"latestLowStock",
              {{"productName", "Toor Dal"}, {"categoryCode", "pulses"}, {"lowStockSince", "2026-03-01T10:00:00Z"}}},
             {"sellsCategoryCodes", Json::array()}}})},
        {"grey", Json::array()},
        {"greenTruncated", false},
        {"greyTruncated", false}};
}

// The section stands alone here, so the test supplies the width and the sentence for a failed
// refresh.
const QByteArray kSection = R"(
import QtQuick
import Tavelko.App
Item {
    LiveMapSection { objectName: "section"; width: 388; staleSentence: "Could not refresh the map." }
}
)";

// The section over the real live list and map holders, against the fake server.
class LiveMapFollowTest : public SalespersonFixture {
protected:
    LiveMapFollowTest() {
        answerInTurn(kShops, {FakeResponse::json(200, shopsPage({"s1"}))});
        answerInTurn(kCoverage, {FakeResponse::json(200, Json{{"location", {{"lat", 12.97}, {"lng", 77.59}}},
                                                              {"radiusKm", 4},
                                                              {"categories", Json::array({"paint"})},
                                                              {"locationChangesLeft", 3}})});
        answerInTurn(kPins, {FakeResponse::json(200, pinsJson("p1"))});
        home = makeHome();
        // Made after `home`, because the map controller takes the list controller and follows it.
        map = std::make_shared<SalespersonMapController>(api, home, clock.function());
        auto homeHolder = home;
        auto mapHolder = map;
        // The factory returns the controller made above instead of a new one. With a second one,
        // the test would refresh an object that the section does not watch. The map's override
        // below works the same way.
        f.container().overrideWith(salespersonHomeProvider, [this, homeHolder](Container&) {
            return std::make_shared<SalespersonScoped<SalespersonHomeController>>(salesperson,
                                                                                  [homeHolder] { return homeHolder; });
        });
        f.container().overrideWith(salespersonMapProvider, [this, mapHolder](Container&) {
            return std::make_shared<SalespersonScoped<SalespersonMapController>>(salesperson,
                                                                                 [mapHolder] { return mapHolder; });
        });
    }
    // A destructor's body runs before the members are destroyed, so the QML views close while the
    // controllers they use still exist.
    ~LiveMapFollowTest() override { f.closeViews(); }
    LiveMapSectionModel* model() { return f.h.find("section")->property("model").value<LiveMapSectionModel*>(); }

    // Stays true throughout, so both scoped holders have a signed-in salesperson to serve.
    Observable<bool> salesperson{true};
    std::shared_ptr<SalespersonHomeController> home;
    std::shared_ptr<SalespersonMapController> map;
    UiFixture f;
};

TEST_F(LiveMapFollowTest, ShowsTheMapStateAfterTheListLoadsAndRetriesAFailedRefresh) {
    ASSERT_TRUE(f.h.loadSource(kSection, {420, 800})) << f.h.errors().toStdString();
    EXPECT_FALSE(model()->shown());
    // Starts the load without waiting for it. Draining the events lets it run before the fake
    // timers move on by four seconds, and only then is a request for the pins expected.
    launchDetached(home->refresh());
    drainEvents();
    timers->advance(4000);
    // A request that has been sent is not enough: the map must also have finished loading before
    // its state is read.
    ASSERT_TRUE(waitUntil([&] { return countOf(kPins) == 1 && !map->state().loading; }))
        << countOf(kShops) << " " << countOf(kPins);
    EXPECT_TRUE(model()->shown());
    ASSERT_TRUE(f.waitShown("map-pin-p1"));
    EXPECT_EQ(model()->radiusKm(), 4);
    EXPECT_FALSE(f.h.isShown("map-stale"));

    // A failed map refresh keeps the pin and shows the banner; Retry loads again.
    answerInTurn(kPins, {FakeResponse::json(500, Json::object())});
    // The map alone is refreshed here, with the 500 already set as its next answer.
    launchDetached(map->refresh());
    ASSERT_TRUE(f.waitShown("map-stale"));
    EXPECT_TRUE(f.h.isShown("map-pin-p1"));
    EXPECT_EQ(f.h.property("map-stale", "visible").toBool(), true);
    answerInTurn(kPins, {FakeResponse::json(200, pinsJson("p2"))});
    // Lets the failed load finish before the count is taken, so the one request more belongs to
    // Retry.
    ASSERT_TRUE(waitUntil([&] { return !map->state().loading; }));
    f.h.settle();
    const int before = countOf(kPins);
    ASSERT_TRUE(f.press("map-retry"));
    ASSERT_TRUE(f.waitShown("map-pin-p2"));
    EXPECT_EQ(countOf(kPins), before + 1);
    EXPECT_FALSE(f.h.isShown("map-stale"));
    // The new answer replaces the pins rather than adding to them, so the old item is gone.
    EXPECT_EQ(f.h.item("map-pin-p1"), nullptr);
}

}  // namespace
}  // namespace tavelko::test
