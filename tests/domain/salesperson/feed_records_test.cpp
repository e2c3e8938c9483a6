/*
 * Checks the readers for a salesperson's feed (shop cards, a shop's low stock, digests and map
 * pins) and the functions that write coordinates as text and links. Each reader test first reads a
 * valid document in full, then runs a table of single edits through the same reader. Acceptance is
 * all or nothing: a fault in one nested entry refuses the whole answer. The tables also fix where
 * null is allowed, where a key may not be missing, and which fields must agree with each other.
 */
#include "domain/salesperson/feed_records.h"
#include "domain/salesperson/feed_coordinates.h"
#include "support/qstring_printer.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;
using Mutation = std::function<void(Json&)>;

// One row of an edit table: the change is applied to a fresh valid document, which the reader must
// then accept or refuse as a whole. The name is printed on failure.
struct Case {
    const char* name;
    Mutation change;
    bool accepted;
};

// The offset of +05:30 is deliberate: a reader that ignored it would give 15:30 UTC instead of
// 10:00.
Json latest() {
    return Json{
        {"productName", "Toor Dal"}, {"categoryCode", "pulses"}, {"lowStockSince", "2026-03-01T15:30:00+05:30"}};
}

Json card(const char* id = "shop-1") {
    return Json{{"shopId", id},
                {"shopName", "Lakshmi Kirana"},
                {"location", {{"latitude", 12.97}, {"longitude", 77.59}}},
                {"distanceMeters", 850},
                {"lowStockItemCount", 3},
                {"latestLowStock", latest()}};
}

// Holds two shops so that a fault in the first can be seen to refuse the page, although the second
// is sound.
Json cardsPage() { return Json{{"shops", Json::array({card(), card("shop-2")})}, {"nextCursor", "c-2"}}; }

// Returns a reference into the page, so an edit through it changes the document under test. A
// returned copy would leave the page valid and the refusals would fail.
Json& firstShop(Json& p) { return p["shops"][0]; }

TEST(ShopCardsPage, ReadsEveryFieldAndTheOffsetInstantInUtc) {
    const auto page = parseShopCardsPage(cardsPage());
    ASSERT_TRUE(page);
    ASSERT_EQ(page->shops.size(), 2u);
    EXPECT_EQ(page->nextCursor, QStringLiteral("c-2"));
    const ShopCard& c = page->shops[0];
    EXPECT_EQ(c.shopId, "shop-1");
    EXPECT_EQ(c.shopName, "Lakshmi Kirana");
    EXPECT_DOUBLE_EQ(c.latitude, 12.97);
    EXPECT_DOUBLE_EQ(c.longitude, 77.59);
    EXPECT_EQ(c.distanceMeters, 850);
    EXPECT_EQ(c.lowStockItemCount, 3);
    EXPECT_EQ(c.latestLowStock.productName, "Toor Dal");
    EXPECT_EQ(c.latestLowStock.categoryCode, "pulses");
    // 15:30 less the offset of 5 hours 30 minutes is 10:00 in UTC, which is the form the instant
    // is kept in.
    EXPECT_EQ(c.latestLowStock.lowStockSince, QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
}

TEST(ShopCardsPage, AcceptsOrRefusesTheWholePage) {
    // Null and missing are different here. A null cursor marks the last page and a null distance
    // is allowed, but leaving out either key refuses the page, and so does an empty cursor.
    const Case cases[] = {
        {"as sent", [](Json&) {}, true},
        {"null cursor: the last page", [](Json& p) { p["nextCursor"] = nullptr; }, true},
        {"no shops", [](Json& p) { p["shops"] = Json::array(); }, true},
        {"null distance", [](Json& p) { firstShop(p)["distanceMeters"] = nullptr; }, true},
        {"whole-number coordinates",
         [](Json& p) {
             // Whole numbers must read as coordinates too, since JSON may carry 12 for 12.0. The
             // -180 also shows that the limit itself is allowed, where -180.01 is not.
             firstShop(p)["location"] = {{"latitude", 12}, {"longitude", -180}};
         },
         true},
        {"unknown keys",
         [](Json& p) {
             // Keys the reader does not know are ignored at both levels, so the server can add
             // fields without breaking it.
             firstShop(p)["rating"] = 5;
             p["extra"] = true;
         },
         true},
        {"cursor missing", [](Json& p) { p.erase("nextCursor"); }, false},
        {"empty cursor", [](Json& p) { p["nextCursor"] = ""; }, false},
        {"shops missing", [](Json& p) { p.erase("shops"); }, false},
        {"shops not a list", [](Json& p) { p["shops"] = Json::object(); }, false},
        {"a shop not an object", [](Json& p) { p["shops"].push_back("shop-3"); }, false},
        {"empty shop id", [](Json& p) { firstShop(p)["shopId"] = ""; }, false},
        {"shop name a number", [](Json& p) { firstShop(p)["shopName"] = 7; }, false},
        {"location missing", [](Json& p) { firstShop(p).erase("location"); }, false},
        {"latitude 90.5", [](Json& p) { firstShop(p)["location"]["latitude"] = 90.5; }, false},
        {"longitude -180.01", [](Json& p) { firstShop(p)["location"]["longitude"] = -180.01; }, false},
        {"latitude as text", [](Json& p) { firstShop(p)["location"]["latitude"] = "12.9"; }, false},
        {"distance missing", [](Json& p) { firstShop(p).erase("distanceMeters"); }, false},
        {"negative distance", [](Json& p) { firstShop(p)["distanceMeters"] = -1; }, false},
        {"fractional distance", [](Json& p) { firstShop(p)["distanceMeters"] = 8.5; }, false},
        {"distance beyond 64 bits", [](Json& p) { firstShop(p)["distanceMeters"] = 18446744073709551615ULL; }, false},
        {"negative count", [](Json& p) { firstShop(p)["lowStockItemCount"] = -2; }, false},
        {"latest null", [](Json& p) { firstShop(p)["latestLowStock"] = nullptr; }, false},
        {"latest missing", [](Json& p) { firstShop(p).erase("latestLowStock"); }, false},
        {"latest without category", [](Json& p) { firstShop(p)["latestLowStock"].erase("categoryCode"); }, false},
        {"instant without zone",
         [](Json& p) { firstShop(p)["latestLowStock"]["lowStockSince"] = "2026-03-01T15:30:00"; }, false},
        {"instant not a date", [](Json& p) { firstShop(p)["latestLowStock"]["lowStockSince"] = "yesterday"; }, false},
    };
    // Counts must be whole, not negative and within qint64: 18446744073709551615 is 2^64 - 1 and
    // must be refused instead of wrapping to -1. An instant needs a zone, because without one it
    // names no single moment.
    for (const Case& c : cases) {
        Json page = cardsPage();
        c.change(page);
        EXPECT_EQ(parseShopCardsPage(page).has_value(), c.accepted) << c.name;
    }
    // An absent body is passed as an empty optional, and it is refused like a body of the wrong
    // kind.
    EXPECT_FALSE(parseShopCardsPage(std::nullopt)) << "an empty body";
    EXPECT_FALSE(parseShopCardsPage(Json::array())) << "not an object";
}

// The upper end is included. Going through a double on the way would lose this value, as a double
// cannot hold 2^63 - 1 exactly.
TEST(ShopCardsPage, KeepsTheLargestCountTheServerCanSend) {
    Json page = cardsPage();
    firstShop(page)["distanceMeters"] = std::numeric_limits<qint64>::max();
    firstShop(page)["lowStockItemCount"] = std::numeric_limits<qint64>::max();
    const auto read = parseShopCardsPage(page);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->shops[0].distanceMeters, std::numeric_limits<qint64>::max());
    EXPECT_EQ(read->shops[0].lowStockItemCount, std::numeric_limits<qint64>::max());
}

// The two quantities differ in form on purpose: one is negative with three decimals, the other a
// bare "5".
Json lowStock() {
    return Json{{"shopId", "shop-1"},
                {"shopName", "Lakshmi Kirana"},
                {"items", Json::array({Json{{"shopProductId", "p1"},
                                            {"productName", "Toor Dal"},
                                            {"categoryCode", "pulses"},
                                            {"unitType", "KG"},
                                            {"totalAvailableQuantity", "-1.250"},
                                            {"lowStockThreshold", "5"},
                                            {"lowStockSince", "2026-03-01T10:00:00Z"}}})},
                {"truncated", true}};
}

TEST(ShopLowStock, ReadsItemsWithTheirQuantitiesInThousandths) {
    const auto s = parseShopLowStock(lowStock());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->shopId, "shop-1");
    EXPECT_TRUE(s->truncated);
    ASSERT_EQ(s->items.size(), 1u);
    // "-1.250" gives -1250 and "5" gives 5000 thousandths. Stock below zero is real data here and
    // must not be refused or raised to 0.
    EXPECT_EQ(s->items[0].availableMilli, -1250);
    EXPECT_EQ(s->items[0].thresholdMilli, 5000);
    EXPECT_EQ(s->items[0].unitType, "KG");

    // Quantities must be text with at most three decimals, so neither the number 1.5 nor "1.2345"
    // is rounded into shape. The truncated flag must be a true boolean, while an empty item list
    // is fine.
    const Case cases[] = {
        {"no items", [](Json& v) { v["items"] = Json::array(); }, true},
        {"truncated missing", [](Json& v) { v.erase("truncated"); }, false},
        {"truncated as text", [](Json& v) { v["truncated"] = "true"; }, false},
        {"quantity as a number", [](Json& v) { v["items"][0]["totalAvailableQuantity"] = 1.5; }, false},
        {"quantity with four decimals", [](Json& v) { v["items"][0]["lowStockThreshold"] = "1.2345"; }, false},
        {"unit missing", [](Json& v) { v["items"][0].erase("unitType"); }, false},
        {"items missing", [](Json& v) { v.erase("items"); }, false},
    };
    for (const Case& c : cases) {
        Json v = lowStock();
        c.change(v);
        EXPECT_EQ(parseShopLowStock(v).has_value(), c.accepted) << c.name;
    }
}

// The kind is a parameter because both accepted kinds share the same keys and differ in nothing
// else here.
Json note(const char* kind = "DIGEST") {
    return Json{{"digestId", "d1"},
                {"kind", kind},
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

TEST(DigestPage, ReadsBothKindsAndNeedsEveryKeyItDrops) {
    const auto page =
        parseDigestPage(Json{{"digests", Json::array({note(), note("VIP_ALERT")})}, {"nextCursor", nullptr}});
    ASSERT_TRUE(page);
    ASSERT_EQ(page->notes.size(), 2u);
    EXPECT_EQ(page->notes[0].kind, DigestKind::digest);
    EXPECT_EQ(page->notes[1].kind, DigestKind::vipAlert);
    EXPECT_EQ(page->notes[0].availableMilli, 500);
    EXPECT_FALSE(page->nextCursor);

    // Even keys with no place in the result, as the test's name says, must be present and
    // well-formed. The kind is matched exactly, so "digest" in lower case is refused.
    const Case cases[] = {
        {"kind in lower case", [](Json& n) { n["kind"] = "digest"; }, false},
        {"another kind", [](Json& n) { n["kind"] = "WEEKLY"; }, false},
        {"no tick", [](Json& n) { n.erase("tickAt"); }, false},
        {"tick not an instant", [](Json& n) { n["tickAt"] = "soon"; }, false},
        {"no shop product id", [](Json& n) { n.erase("shopProductId"); }, false},
        {"no threshold", [](Json& n) { n.erase("lowStockThreshold"); }, false},
        {"an extra key", [](Json& n) { n["note"] = "x"; }, true},
    };
    for (const Case& c : cases) {
        Json n = note();
        c.change(n);
        // The edited note comes after a good one, so a reader that stopped checking after the
        // first entry would be caught.
        const Json page2{{"digests", Json::array({note(), n})}, {"nextCursor", "next"}};
        EXPECT_EQ(parseDigestPage(page2).has_value(), c.accepted) << c.name;
    }
    EXPECT_FALSE(parseDigestPage(Json{{"digests", Json::array()}})) << "the cursor key is required";
}

// A map pin carries a card's fields plus the categories the shop sells. The distance is null here,
// which must be accepted and kept as empty.
Json green() {
    return Json{{"shopId", "shop-1"},
                {"shopName", "Lakshmi Kirana"},
                {"location", {{"latitude", 12.97}, {"longitude", 77.59}}},
                {"distanceMeters", nullptr},
                {"lowStockItemCount", 2},
                {"latestLowStock", latest()},
                {"sellsCategoryCodes", Json::array({"grocery_kirana", "home_kitchen"})}};
}

// The counts of 40 and 12 stand beside a single pin of each kind, so they are read as sent and not
// checked against the lists. The grey latitude is a whole number on purpose.
Json pins() {
    return Json{{"coverageSet", true},
                {"radiusKm", 5},
                {"matchingShopCount", 40},
                {"lowStockShopCount", 12},
                {"green", Json::array({green()})},
                {"grey", Json::array({Json{{"latitude", 13}, {"longitude", 77.6}}})},
                {"greenTruncated", false},
                {"greyTruncated", true}};
}

TEST(MapPins, ReadsCoverageCountsAndBothKindsOfPin) {
    const auto a = parseMapPins(pins());
    ASSERT_TRUE(a);
    // The coverage flag is asked through a call, and the refusals in the next test show that it
    // and the radius must agree.
    EXPECT_TRUE(a->coverageSet());
    EXPECT_EQ(a->radiusKm, 5);
    EXPECT_EQ(a->matchingShopCount, 40);
    EXPECT_EQ(a->lowStockShopCount, 12);
    ASSERT_EQ(a->green.size(), 1u);
    EXPECT_EQ(a->green[0].sellsCategoryCodes, (QStringList{"grocery_kirana", "home_kitchen"}));
    EXPECT_FALSE(a->green[0].distanceMeters);
    ASSERT_TRUE(a->green[0].latestLowStock);
    ASSERT_EQ(a->grey.size(), 1u);
    EXPECT_DOUBLE_EQ(a->grey[0].latitude, 13.0);
    EXPECT_TRUE(a->greyTruncated);
    EXPECT_FALSE(a->greenTruncated);
}

TEST(MapPins, AcceptsOrRefusesTheWholeAnswer) {
    // The written return type matters: without it the lambda would return a copy of the pin, and
    // the edits made through it would be lost.
    const auto pin = [](Json& a) -> Json& { return a["green"][0]; };
    const Case cases[] = {
        {"no coverage",
         [](Json& a) {
             // Both values change together, because no coverage goes with a null radius. Changing
             // just one of them is a refused case further down.
             a["coverageSet"] = false;
             a["radiusKm"] = nullptr;
         },
         true},
        {"a pin with no low items",
         [&](Json& a) {
             // The same pairing holds for a pin: no latest item goes with a count of 0. A latest
             // item with a count of 0, or a count of 2 with no latest item, contradicts itself and
             // is refused.
             pin(a)["latestLowStock"] = nullptr;
             pin(a)["lowStockItemCount"] = 0;
         },
         true},
        {"a pin that sells nothing", [&](Json& a) { pin(a)["sellsCategoryCodes"] = Json::array(); }, true},
        {"no pins",
         [](Json& a) {
             a["green"] = Json::array();
             a["grey"] = Json::array();
         },
         true},
        {"covered without a radius", [](Json& a) { a["radiusKm"] = nullptr; }, false},
        {"a radius without coverage", [](Json& a) { a["coverageSet"] = false; }, false},
        {"radius 0", [](Json& a) { a["radiusKm"] = 0; }, false},
        {"radius missing", [](Json& a) { a.erase("radiusKm"); }, false},
        {"negative matching count", [](Json& a) { a["matchingShopCount"] = -1; }, false},
        {"truncated missing", [](Json& a) { a.erase("greenTruncated"); }, false},
        {"no latest but a count", [&](Json& a) { pin(a)["latestLowStock"] = nullptr; }, false},
        {"a latest but no count", [&](Json& a) { pin(a)["lowStockItemCount"] = 0; }, false},
        {"latest key missing", [&](Json& a) { pin(a).erase("latestLowStock"); }, false},
        {"latest not an object", [&](Json& a) { pin(a)["latestLowStock"] = "Toor Dal"; }, false},
        {"an empty category", [&](Json& a) { pin(a)["sellsCategoryCodes"].push_back(""); }, false},
        {"a number as category", [&](Json& a) { pin(a)["sellsCategoryCodes"].push_back(3); }, false},
        {"categories missing", [&](Json& a) { pin(a).erase("sellsCategoryCodes"); }, false},
        {"a grey pin naming its shop", [](Json& a) { a["grey"][0]["shopId"] = "shop-9"; }, false},
        {"a grey pin without longitude", [](Json& a) { a["grey"][0].erase("longitude"); }, false},
        {"a grey pin off the globe", [](Json& a) { a["grey"][0]["latitude"] = -90.5; }, false},
        {"a green pin off the globe", [&](Json& a) { pin(a)["location"]["longitude"] = 181; }, false},
    };
    // A grey pin may hold only its position, so an added shopId refuses the answer. This is
    // stricter than shop cards, where unknown keys are ignored, and it keeps a shop's identity
    // from slipping through on an anonymous pin.
    for (const Case& c : cases) {
        Json a = pins();
        c.change(a);
        EXPECT_EQ(parseMapPins(a).has_value(), c.accepted) << c.name;
    }
}

TEST(FeedCoordinates, QueryValuesHaveSixDecimalsAndNoSignedZero) {
    struct Value {
        double value;
        double bound;
        // Empty means the value must be refused and no text produced.
        std::optional<QString> text;
    };
    // Each comparison with NaN is false, so a check written only as "greater than the bound" would
    // let it through. That is why it has its own row.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The range is checked on the value before rounding: 90.0000001 would print as 90.000000 but
    // is refused. The sign goes only when the rounded text is zero, so -0.0000004 gives 0.000000,
    // while -0.0000006 rounds to -0.000001 and keeps it.
    const Value values[] = {
        {12.9715987, 90, QStringLiteral("12.971599")},
        {-0.0000001, 90, QStringLiteral("0.000000")},
        {-0.0000004, 90, QStringLiteral("0.000000")},
        {-0.0000006, 90, QStringLiteral("-0.000001")},
        {-0.0, 180, QStringLiteral("0.000000")},
        {90, 90, QStringLiteral("90.000000")},
        {90.0000001, 90, std::nullopt},
        {-180.5, 180, std::nullopt},
        {nan, 90, std::nullopt},
        {std::numeric_limits<double>::infinity(), 180, std::nullopt},
    };
    for (const Value& v : values) EXPECT_EQ(coordinateParam(v.value, v.bound), v.text) << v.value;
}

TEST(FeedCoordinates, TextAndRouteLinkCarryTheSamePoint) {
    // The text for people has a space after the comma, while the link below has none. Both round
    // 12.9715987 to 12.971599, so the two name the same point.
    EXPECT_EQ(coordinatesText(12.9715987, -77.5), "12.971599, -77.500000");
    const QUrl route = routeUri(12.9715987, 77.5);
    EXPECT_EQ(route.scheme(), "https");
    EXPECT_EQ(route.path(), "/maps/dir/");
    EXPECT_FALSE(route.host().isEmpty());
    EXPECT_EQ(QUrlQuery(route).queryItemValue("api"), "1");
    // Decoded before comparing, so the check holds whether or not the comma is percent-encoded in
    // the link.
    EXPECT_EQ(QUrlQuery(route).queryItemValue("destination", QUrl::FullyDecoded), "12.971599,77.500000");
    // Just the api and destination items may be present, so an added parameter, such as a starting
    // point, would fail here.
    EXPECT_EQ(QUrlQuery(route).queryItems().size(), 2);
}

}  // namespace
}  // namespace tavelko
