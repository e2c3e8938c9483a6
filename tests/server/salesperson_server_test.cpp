/*
 * Tests the salesperson's side of the server, first with plain requests and then through the app's
 * own SalespersonApi and its home and map controllers. The fixture signs up a seller and builds
 * shops at chosen distances with low or stocked products; the tests save a coverage area and check
 * which shops, pins, items and digests come back. Clock, position and timers are scripted, so
 * order and waiting do not depend on real time. Shops are made before the seller, and the order
 * they are made in decides the order of the recent feed.
 */
#include "core/async.h"
#include "data/salesperson/salesperson_api.h"
#include "providers/salesperson_home_controller.h"
#include "providers/salesperson_map_controller.h"
#include "server/server_fixture.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/qstring_printer.h"
#include "support/scripted_positions.h"

#include <set>

namespace tavelko::test {
namespace {

// The centre that shops and coverage are measured from. Shops differ from it only in latitude.
constexpr double kLat = 12.971599;
constexpr double kLng = 77.594566;

// A point `km` north of the centre.
double northBy(double km) { return kLat + km / 111.2; }

class SalespersonServer : public ServerFixture {
protected:
    // A person who signs up as a salesperson; the answer's token is theirs.
    QString newSeller(const QString& phone = QStringLiteral("+919845012345")) {
        const Answer in = signIn(phone, QStringLiteral("install-seller"), "SELLER");
        EXPECT_EQ(in.status, 200) << in.body.dump();
        // Signing in is not enough to be a salesperson. This call creates the seller and answers
        // with a new access token, and that is the one returned, not the token from the sign-in.
        const Answer made = post(QStringLiteral("/sellers"), Json{{"name", "Ravi Kumar"}, {"selfieFileId", "selfie-1"}},
                                 str(in, "accessToken"));
        EXPECT_EQ(made.status, 200) << made.body.dump();
        // The refresh token comes from the sign-in answer and is kept for appCalls, so newSeller
        // has to run before appCalls.
        sellerRefresh = str(in, "refreshToken");
        return str(made, "accessToken");
    }

    // A shop at `lat`, sharing its low stock or not, with one product per category code;
    // a product is low when it has no stock (alert at 2).
    ShopOwner shopAt(int n, double lat, bool sharing, const std::vector<std::pair<const char*, bool>>& products) {
        // Phone, name and install id are all built from n, padded to two digits in the phone (1
        // gives +919000000001). Shops in one test therefore need different numbers.
        const ShopOwner o = openShop(QStringLiteral("+9190000000%1").arg(n, 2, 10, QLatin1Char('0')),
                                     QStringLiteral("Shop %1").arg(n), QStringLiteral("install-%1").arg(n));
        EXPECT_EQ(put(QStringLiteral("/shops/me/location"), Json{{"location", {{"lat", lat}, {"lng", kLng}}}}, o.token)
                      .status,
                  200);
        EXPECT_EQ(put(QStringLiteral("/shops/me/low-stock-sharing"), Json{{"shareLowStock", sharing}}, o.token).status,
                  200);
        // Item codes are proposed as 1, 2 and so on in the order of the list, starting again for
        // each shop.
        qint64 code = 1;
        for (const auto& [category, low] : products) {
            const QString id = newId();
            const Answer made = post(QStringLiteral("/inventory/products"),
                                     event(o.shopId, o.deviceId,
                                           Json{{"shopProductId", id.toStdString()},
                                                {"productName", std::string("Item ") + category},
                                                {"categoryCode", category},
                                                {"unitType", "PCS"},
                                                {"proposedShopItemCode", code++},
                                                {"sellingPrice", "10.00"},
                                                {"lowStockThreshold", "2.000"}}),
                                     o.token);
            EXPECT_EQ(made.status, 200) << made.body.dump();
            // A new product has no stock and so is already below its threshold of 2.000. Only a
            // product that must not be low gets a stock-in, and 20.000 lifts it well above.
            if (!low) {
                const Answer in = post(QStringLiteral("/inventory/stock-in"),
                                       event(o.shopId, o.deviceId,
                                             Json{{"shopProductId", id.toStdString()},
                                                  {"quantityAdded", "20.000"},
                                                  {"purchasePricePerUnit", "7.00"},
                                                  {"sellingPricePerUnit", "10.00"},
                                                  {"sellingPriceApplyMode", "IMMEDIATE"}}),
                                       o.token);
                EXPECT_EQ(in.status, 200) << in.body.dump();
            }
            // A minute passes after each product, so no two share a time. The recent feed sorts by
            // when items ran low, and the shop made last comes first.
            clock.advance(60000);
        }
        return o;
    }

    std::vector<std::string> shopNames(const Json& page, const char* key = "shops") {
        std::vector<std::string> out;
        for (const Json& s : page[key]) out.push_back(s["shopName"].get<std::string>());
        return out;
    }

    // The app's own calls over this server, signed in with `token`.
    SalespersonApi appCalls(const QString& token) {
        // A real AuthService and ApiClient over the test's transport, so the app's calls take
        // their usual path to the server. The tokens live in memory only.
        auto auth = std::make_shared<AuthService>(
            std::make_shared<ApiClient>(transport, ApiConfig::resolve(server->baseUrl()).config),
            std::make_shared<MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr);
        // Hands over the tokens already obtained, so the app side needs no sign-in of its own.
        runTask(auth->keep(TokenPair{token, sellerRefresh, 900}));
        return SalespersonApi(auth);
    }

    QString sellerRefresh;
};

TEST_F(SalespersonServer, OnlyAnActiveSalespersonIsAnswered) {
    const ShopOwner owner = openShop(QStringLiteral("+919000000099"));
    const Counter counter = pairCounter(owner);
    // Signed in as a seller but never posted to /sellers, so this person is refused just like the
    // owner and the counter.
    const Answer person = signIn(QStringLiteral("+919000000098"), QStringLiteral("install-p"), "SELLER");
    const QString calls[] = {"/salesperson/coverage",          "/sellers/me",
                             "/salesperson/shops?limit=6",     "/salesperson/map-pins",
                             "/salesperson/shops/x/low-stock", "/salesperson/digests?limit=20"};
    for (const QString& path : calls) {
        // No token at all gives 401; a valid token of the wrong kind gives 403 with its own code.
        EXPECT_EQ(get(path).status, 401) << path.toStdString();
        for (const QString& token : {owner.token, counter.token, str(person, "accessToken")}) {
            const Answer a = get(path, token);
            EXPECT_EQ(a.status, 403) << path.toStdString();
            EXPECT_EQ(a.code(), "NOT_A_SALESPERSON") << path.toStdString();
        }
    }
    EXPECT_EQ(put(QStringLiteral("/salesperson/coverage"), Json{{"radiusKm", 3}}, owner.token).status, 403);
    EXPECT_EQ(put(QStringLiteral("/sellers/me"), Json{{"name", "X"}, {"selfieFileId", "s"}}, owner.token).status, 403);
}

TEST_F(SalespersonServer, CoverageKeepsWhatIsGivenAndCountsLocationMoves) {
    const QString seller = newSeller();
    const Answer fresh = get(QStringLiteral("/salesperson/coverage"), seller);
    EXPECT_EQ(
        fresh.body,
        (Json{{"location", nullptr}, {"radiusKm", 5}, {"categories", Json::array()}, {"locationChangesLeft", 3}}));

    // Sends only the fields a test names. The others keep their saved value: the radius of 8 given
    // once below is still there after the saves that carry only a location.
    const auto save = [&](Json body) { return put(QStringLiteral("/salesperson/coverage"), std::move(body), seller); };
    // A repeated category is dropped and the first place kept, so paint, grocery_kirana, paint is
    // stored as paint, grocery_kirana.
    EXPECT_EQ(save(Json{{"categories", Json::array({"paint", "grocery_kirana", "paint"})}}).body["categories"],
              Json::array({"paint", "grocery_kirana"}));
    // The first point is free; each move uses one change; saving the same point uses none.
    EXPECT_EQ(save(Json{{"location", {{"lat", kLat}, {"lng", kLng}}}}).body["locationChangesLeft"], 3);
    EXPECT_EQ(save(Json{{"location", {{"lat", kLat}, {"lng", kLng}}}, {"radiusKm", 8}}).body["locationChangesLeft"], 3);
    // Moves to 1, 2 and 3 km north as left goes 2, 1, 0, each a new point that uses one change.
    for (int left = 2; left >= 0; --left)
        EXPECT_EQ(save(Json{{"location", {{"lat", northBy(3 - left)}, {"lng", kLng}}}}).body["locationChangesLeft"],
                  left);
    // Going back to the first point is a move like any other, and with none left it is refused.
    EXPECT_EQ(save(Json{{"location", {{"lat", kLat}, {"lng", kLng}}}}).code(), "LOCATION_CHANGES_USED");

    struct Bad {
        Json body;
        int status;
    };
    // The two statuses split the refusals. A bad radius or a categories value that is no list
    // gives 400; a category the server does not take, or a latitude that is out of range or a
    // text, gives 422.
    const Bad bad[] = {
        {Json{{"radiusKm", 0}}, 400},
        {Json{{"radiusKm", 26}}, 400},
        {Json{{"radiusKm", 2.5}}, 400},
        {Json{{"categories", Json::array({"others"})}}, 422},
        {Json{{"categories", Json::array({3})}}, 422},
        {Json{{"categories", "paint"}}, 400},
        {Json{{"location", {{"lat", 91}, {"lng", kLng}}}}, 422},
        {Json{{"location", {{"lat", "12.9"}, {"lng", kLng}}}}, 422},
    };
    for (const Bad& b : bad) EXPECT_EQ(save(b.body).status, b.status) << b.body.dump();
    // Nothing of a refused save was kept.
    const Json kept = get(QStringLiteral("/salesperson/coverage"), seller).body;
    // Both the radius and the categories had refused values in the table, so these would show a
    // partial write.
    EXPECT_EQ(kept["radiusKm"], 8);
    EXPECT_EQ(kept["categories"], Json::array({"paint", "grocery_kirana"}));
    EXPECT_EQ(kept["locationChangesLeft"], 0);
    EXPECT_TRUE(SellerCoverageData::parse(kept));
}

TEST_F(SalespersonServer, TheSellerCardIsCheckedByTheSellerRules) {
    const QString seller = newSeller();
    EXPECT_EQ(get(QStringLiteral("/sellers/me"), seller).body,
              (Json{{"name", "Ravi Kumar"}, {"company", nullptr}, {"selfieFileId", "selfie-1"}}));
    // Spaces at the ends are trimmed and runs inside become one space. Tabs and line breaks are
    // not tidied up this way but refused, as the list below shows.
    const Answer saved =
        put(QStringLiteral("/sellers/me"),
            Json{{"name", "  Ravi   K  "}, {"company", "Lakshmi  Traders"}, {"selfieFileId", "selfie-2"}}, seller);
    EXPECT_EQ(saved.body, (Json{{"name", "Ravi K"}, {"company", "Lakshmi Traders"}, {"selfieFileId", "selfie-2"}}));
    EXPECT_TRUE(SellerCardData::parse(saved.body));
    // Markup, a tab, a name of 81 characters, a line break in the company and a file id shaped
    // like a path. The loop asks only for some error status, not for a particular one.
    for (const Json& bad :
         {Json{{"name", "Ravi <b>"}, {"selfieFileId", "s"}}, Json{{"name", "Ravi\tK"}, {"selfieFileId", "s"}},
          Json{{"name", std::string(81, 'a')}, {"selfieFileId", "s"}},
          Json{{"name", "Ravi"}, {"company", "A\nB"}, {"selfieFileId", "s"}},
          Json{{"name", "Ravi"}, {"selfieFileId", "../x"}}}) {
        EXPECT_GE(put(QStringLiteral("/sellers/me"), bad, seller).status, 400) << bad.dump();
    }
    EXPECT_EQ(get(QStringLiteral("/sellers/me"), seller).body["name"], "Ravi K");
}

TEST_F(SalespersonServer, TheFeedHoldsSharingShopsInReachWithLowItemsOfTheSellersGroups) {
    shopAt(1, northBy(1), true, {{"snacks", true}, {"household", false}});     // 1 km, low grocery
    shopAt(2, northBy(2), true, {{"snacks", false}});                          // nothing low
    shopAt(3, northBy(0.5), false, {{"snacks", true}});                        // not sharing
    shopAt(4, northBy(9), true, {{"dairy", true}});                            // beyond 5 km
    shopAt(5, northBy(3), true, {{"electrical", true}});                       // low, not the seller's group
    shopAt(6, northBy(4), true, {{"pulses", true}, {"personal_care", true}});  // two low, one of ours
    const QString seller = newSeller();
    ASSERT_EQ(put(QStringLiteral("/salesperson/coverage"),
                  Json{{"location", {{"lat", kLat}, {"lng", kLng}}},
                       {"radiusKm", 5},
                       {"categories", Json::array({"grocery_kirana"})}},
                  seller)
                  .status,
              200);

    // Recent: the latest low item first.
    const Answer recent = get(QStringLiteral("/salesperson/shops?limit=6"), seller);
    ASSERT_EQ(recent.status, 200) << recent.body.dump();
    // Shops 2 to 5 each miss by one condition: nothing low, not sharing, too far, and the wrong
    // group. Shop 6 was made after shop 1, so its low item is the later one.
    EXPECT_EQ(shopNames(recent.body), (std::vector<std::string>{"Shop 6", "Shop 1"}));
    // Shop 6 has two low items, but personal_care is outside the seller's group. It is also the
    // later of the two, so the latest item must be picked among matching ones only, which gives
    // pulses.
    EXPECT_EQ(recent.body["shops"][0]["lowStockItemCount"], 1);
    EXPECT_EQ(recent.body["shops"][0]["latestLowStock"]["categoryCode"], "pulses");
    EXPECT_TRUE(recent.body["shops"][0]["distanceMeters"].is_null()) << "no position, no distance";
    EXPECT_TRUE(recent.body["nextCursor"].is_null());
    ASSERT_TRUE(parseShopCardsPage(recent.body)) << recent.body.dump();

    // Nearest from where the salesperson stands, paged one at a time.
    std::vector<std::string> names;
    std::set<qint64> distances;
    std::string cursor;
    // Two pages are expected; the bound of five ends the loop if the server kept handing out
    // cursors.
    for (int page = 0; page < 5; ++page) {
        // The position is 4.5 km north, so shop 6 is 0.5 km away and shop 1 is 3.5 km. Shop 4 at 9
        // km would be within 5 km of this position but still stays out, because reach is measured
        // from the saved coverage point.
        QString path =
            QStringLiteral("/salesperson/shops?limit=1&sort=nearest&lat=%1&lng=%2").arg(northBy(4.5)).arg(kLng);
        if (!cursor.empty())
            path += QStringLiteral("&cursor=") + QUrl::toPercentEncoding(QString::fromStdString(cursor));
        const Answer a = get(path, seller);
        ASSERT_EQ(a.status, 200) << a.body.dump();
        for (const auto& n : shopNames(a.body)) names.push_back(n);
        distances.insert(a.body["shops"][0]["distanceMeters"].get<qint64>());
        if (a.body["nextCursor"].is_null()) break;
        cursor = a.body["nextCursor"].get<std::string>();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Shop 6", "Shop 1"}));
    // The set is sorted, so its first entry is the shortest distance. QString::arg writes a double
    // with six significant digits, so the latitude goes out as 13.0121, about 4 m north of the
    // point meant, and the tolerance of 5 m covers that.
    EXPECT_NEAR(static_cast<double>(*distances.begin()), 500, 5);

    // Sorting by nearest needs a position, and a latitude without a longitude is refused too, as
    // are an unknown sort, an unreadable cursor and a limit of 51.
    EXPECT_EQ(get(QStringLiteral("/salesperson/shops?limit=6&sort=nearest"), seller).status, 400);
    EXPECT_EQ(get(QStringLiteral("/salesperson/shops?limit=6&sort=oldest"), seller).status, 400);
    EXPECT_EQ(get(QStringLiteral("/salesperson/shops?limit=6&cursor=junk"), seller).status, 400);
    EXPECT_EQ(get(QStringLiteral("/salesperson/shops?limit=6&lat=12.9"), seller).status, 400);
    EXPECT_EQ(get(QStringLiteral("/salesperson/shops?limit=51"), seller).status, 400);
}

TEST_F(SalespersonServer, MapPinsLowItemsAndDigestsReadAsTheAppReadsThem) {
    shopAt(1, northBy(1), true, {{"snacks", true}, {"household", false}});
    shopAt(2, northBy(2), true, {{"snacks", false}});
    shopAt(4, northBy(9), true, {{"dairy", true}});
    const QString seller = newSeller();
    const SalespersonApi app = appCalls(seller);

    // Before any coverage: no centre, so every shop is grey.
    auto pins = runTask(app.mapPins());
    ASSERT_TRUE(std::holds_alternative<FeedData<MapPinsAnswer>>(pins));
    const MapPinsAnswer& before = std::get<FeedData<MapPinsAnswer>>(pins).value;
    EXPECT_FALSE(before.coverageSet());
    EXPECT_TRUE(before.green.empty());
    EXPECT_EQ(before.grey.size(), 3u);

    const auto saved =
        runTask(app.saveCoverage(std::set<QString>{"grocery_kirana", "home_kitchen"}, SellerPoint{kLat, kLng}, 5));
    ASSERT_TRUE(std::holds_alternative<FeedData<SellerCoverageData>>(saved));
    pins = runTask(app.mapPins(GeoPoint{kLat, kLng}));
    ASSERT_TRUE(std::holds_alternative<FeedData<MapPinsAnswer>>(pins));
    const MapPinsAnswer& after = std::get<FeedData<MapPinsAnswer>>(pins).value;
    EXPECT_EQ(after.radiusKm, 5);
    // Shops 1 and 2 lie within 5 km and sell something from the chosen groups, so both are green;
    // shop 4 at 9 km stays grey. Being green does not need a low item, which is why only one of
    // the two counts as low.
    EXPECT_EQ(after.matchingShopCount, 2);
    EXPECT_EQ(after.lowStockShopCount, 1);
    ASSERT_EQ(after.green.size(), 2u);
    EXPECT_EQ(after.green[0].shopName, "Shop 1");
    // These are the seller's groups, not the product categories: snacks falls under grocery_kirana
    // and household under home_kitchen. The household item is well stocked and still counts as
    // something the shop sells.
    EXPECT_EQ(after.green[0].sellsCategoryCodes, (QStringList{"grocery_kirana", "home_kitchen"}));
    EXPECT_FALSE(after.green[1].latestLowStock);
    EXPECT_EQ(after.grey.size(), 1u);

    const auto cards = runTask(app.shopCards(true, std::nullopt, 6, GeoPoint{kLat, kLng}));
    ASSERT_TRUE(std::holds_alternative<FeedData<ShopCardsPage>>(cards));
    const auto& shops = std::get<FeedData<ShopCardsPage>>(cards).value.shops;
    // The cards are narrower than the pins: shop 2 has a green pin but no card, since nothing
    // there is low.
    ASSERT_EQ(shops.size(), 1u);

    const auto low = runTask(app.shopLowStock(shops[0].shopId));
    ASSERT_TRUE(std::holds_alternative<FeedData<ShopLowStock>>(low));
    const ShopLowStock& items = std::get<FeedData<ShopLowStock>>(low).value;
    ASSERT_EQ(items.items.size(), 1u);
    EXPECT_EQ(items.items[0].availableMilli, 0);
    // The threshold of 2.000 set in shopAt comes back in thousandths.
    EXPECT_EQ(items.items[0].thresholdMilli, 2000);
    EXPECT_FALSE(items.truncated);
    // An unknown shop arrives as its own alternative of the result, so the app can tell it from
    // other failures.
    EXPECT_TRUE(std::holds_alternative<FeedNotFound>(runTask(app.shopLowStock(QStringLiteral("no-such-shop")))));

    const auto digests = runTask(app.digests());
    ASSERT_TRUE(std::holds_alternative<FeedData<DigestPage>>(digests));
    const DigestPage& notes = std::get<FeedData<DigestPage>>(digests).value;
    ASSERT_EQ(notes.notes.size(), 1u);
    EXPECT_EQ(notes.notes[0].kind, DigestKind::vipAlert);  // it ran out
    EXPECT_EQ(notes.notes[0].shopName, "Shop 1");
    EXPECT_FALSE(notes.nextCursor);

    // Stocked again, the item leaves the feed.
    server->api().store().run("UPDATE products SET available_milli = 9000 WHERE id = ?1",
                              {items.items[0].shopProductId});
    const auto emptied = runTask(app.shopCards(false));
    ASSERT_TRUE(std::holds_alternative<FeedData<ShopCardsPage>>(emptied));
    EXPECT_TRUE(std::get<FeedData<ShopCardsPage>>(emptied).value.shops.empty());
}

TEST_F(SalespersonServer, TheLiveListTakesALatePositionAndTheMapFollowsIt) {
    // Eight low shops going north, the farthest made first, so the recent order is the
    // nearest one reversed.
    for (int n = 8; n >= 1; --n) shopAt(n, northBy(n * 0.5), true, {{"snacks", true}});
    const QString seller = newSeller();
    auto api = std::make_shared<SalespersonApi>(appCalls(seller));
    ASSERT_TRUE(std::holds_alternative<FeedData<SellerCoverageData>>(
        runTask(api->saveCoverage(std::set<QString>{"grocery_kirana"}, SellerPoint{kLat, kLng}, 10))));

    auto positions = std::make_shared<ScriptedPositions>();
    auto timers = std::make_shared<FakeTimerService>();
    int sessionEnds = 0;
    auto home = std::make_shared<SalespersonHomeController>(
        SalespersonHomeDeps{.api = api,
                            .positions = positions,
                            .timers = timers,
                            .now = clock.function(),
                            .firstPaintWaitMs = 4000,
                            .sessionEnded = [&sessionEnds] { ++sessionEnds; }});
    // The map is given the home controller and takes the position from it, so the test answers a
    // position only once for both.
    auto map = std::make_shared<SalespersonMapController>(api, home, clock.function());
    // Reads the home state anew on each call, so it shows the list as it is at that moment.
    const auto names = [&] {
        std::vector<QString> out;
        for (const ShopCard& c : home->state().shops) out.push_back(c.shopName);
        return out;
    };

    // Started without waiting, because no position has been answered yet and waiting here would
    // block the test.
    launchDetached(home->chooseNearest());
    // Reaches the first paint wait of 4000 ms on the fake timers. The list then falls back to the
    // recent order while the position is still being looked for.
    timers->advance(4000);
    ASSERT_TRUE(waitUntil([&] { return !home->state().loading && !map->state().loading; }));
    EXPECT_EQ(home->state().sort, HomeSort::recent);
    EXPECT_EQ(home->state().location, LocationStatus::locating);
    // The first page holds six of the eight shops; loadMore brings the other two.
    EXPECT_EQ(names(), (std::vector<QString>{"Shop 1", "Shop 2", "Shop 3", "Shop 4", "Shop 5", "Shop 6"}));
    ASSERT_TRUE(map->state().pins);
    EXPECT_EQ(map->state().radiusKm, 10);
    EXPECT_EQ(map->state().pins->green.size(), 8u);
    EXPECT_EQ(map->state().pins->green[0].shopName, "Shop 1") << "nearest the coverage centre";

    // Recent pages on; the nearest order has a page of its own only.
    runTask(home->loadMore());
    ASSERT_EQ(names().size(), 8u);
    EXPECT_EQ(names()[7], "Shop 8");
    EXPECT_FALSE(home->state().nextCursor);

    // The late answer is the very spot of shop 8, the farthest from the centre, so the order has
    // to turn round. The test makes no further call: the controller switches to nearest by itself.
    positions->answer(GeoPoint{northBy(4), kLng});
    ASSERT_TRUE(waitUntil([&] { return home->state().location == LocationStatus::granted; }));
    EXPECT_EQ(home->state().sort, HomeSort::nearest);
    // The eight loaded shops are replaced by one page of the nearest order, not added to.
    ASSERT_EQ(names().size(), 6u);
    EXPECT_EQ(names()[0], "Shop 8") << "the shop at the position comes first";
    ASSERT_TRUE(home->state().shops[0].distanceMeters);
    EXPECT_EQ(*home->state().shops[0].distanceMeters, 0);
    // Waits for the pin itself and not just for loading to end, since the map may not have begun
    // its reload when the home list is done.
    ASSERT_TRUE(waitUntil([&] {
        return !map->state().loading && map->state().pins && map->state().pins->green[0].shopName == "Shop 8";
    })) << "the map reloads with the position: its nearest pin is the shop there";
    // No call along the way was taken as the end of the session.
    EXPECT_EQ(sessionEnds, 0);
}

}  // namespace
}  // namespace tavelko::test
