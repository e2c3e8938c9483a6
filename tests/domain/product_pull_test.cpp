#include "domain/product_pull.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;

Json block(std::initializer_list<std::pair<const char*, Json>> changes, std::initializer_list<const char*> drop = {}) {
    Json b{{"shopName", "Ganesh Stores"},
           {"upiVpa", "ganesh@okaxis"},
           {"discoverable", true},
           {"locationSet", true},
           {"location", Json{{"lat", 12.9716}, {"lng", 77.5946}}}};
    for (const auto& [k, v] : changes) b[k] = v;
    for (const char* k : drop) b.erase(k);
    return b;
}

TEST(PullSettings, AWholeBlockReadsWithItsNormalisedValues) {
    const auto s = parsePullSettings(block({{"upiVpa", " Ganesh@OKAXIS "}, {"shopName", " Ganesh  Stores "}}));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->shopName, " Ganesh  Stores ");
    EXPECT_TRUE(s->hasUpiVpa);
    EXPECT_EQ(s->upiVpa, "ganesh@okaxis");
    EXPECT_EQ(s->discoverable, true);
    EXPECT_EQ(s->locationSet, true);
    EXPECT_TRUE(s->hasLocation);
    ASSERT_TRUE(s->location);
    EXPECT_EQ(s->location->display(), "12.971600, 77.594600");
}

TEST(PullSettings, EachRuleBreachDropsTheWholeBlock) {
    struct Case {
        const char* what;
        Json block;
    };
    const std::vector<Case> cases{
        {"not an object", Json::array()},
        {"no name", block({}, {"shopName"})},
        {"blank name", block({{"shopName", "  "}})},
        {"name as a number", block({{"shopName", 5}})},
        {"invalid UPI id", block({{"upiVpa", "not an id"}})},
        {"UPI id as a number", block({{"upiVpa", 5}})},
        {"discoverable as text", block({{"discoverable", "yes"}})},
        {"location set as a number", block({{"locationSet", 1}})},
        {"location null while set", block({{"location", nullptr}})},
        {"location while not set", block({{"locationSet", false}})},
        {"location as an array", block({{"location", Json::array({12.9, 77.5})}})},
        {"latitude past 90", block({{"location", Json{{"lat", 90.5}, {"lng", 77.5}}}})},
        {"longitude past 180", block({{"location", Json{{"lat", 12.5}, {"lng", -180.5}}}})},
        {"longitude as text", block({{"location", Json{{"lat", 12.5}, {"lng", "77.5"}}}})},
        {"no longitude", block({{"location", Json{{"lat", 12.5}}}})},
    };
    for (const Case& c : cases) EXPECT_EQ(parsePullSettings(c.block), std::nullopt) << c.what;
}

TEST(PullSettings, AbsentAndNullValuesAreToldApart) {
    const auto noKeys = parsePullSettings(Json{{"shopName", "A"}});
    ASSERT_TRUE(noKeys);
    EXPECT_FALSE(noKeys->hasUpiVpa);
    EXPECT_FALSE(noKeys->hasLocation);
    EXPECT_EQ(noKeys->discoverable, std::nullopt);
    EXPECT_EQ(noKeys->locationSet, std::nullopt);

    const auto nulls = parsePullSettings(
        Json{{"shopName", "A"}, {"upiVpa", nullptr}, {"discoverable", nullptr}, {"locationSet", false}, {"location", nullptr}});
    ASSERT_TRUE(nulls);
    EXPECT_TRUE(nulls->hasUpiVpa);
    EXPECT_EQ(nulls->upiVpa, std::nullopt);
    EXPECT_EQ(nulls->discoverable, std::nullopt);
    EXPECT_TRUE(nulls->hasLocation);
    EXPECT_EQ(nulls->location, std::nullopt);

    // A point the location reader refuses (outside India) leaves no location, but the key counts.
    const auto abroad = parsePullSettings(block({{"location", Json{{"lat", 51.5}, {"lng", -0.12}}}}));
    ASSERT_TRUE(abroad);
    EXPECT_TRUE(abroad->hasLocation);
    EXPECT_EQ(abroad->location, std::nullopt);
    // An unknown "locationSet" does not forbid a location.
    const auto unknownSet = parsePullSettings(block({{"locationSet", nullptr}, {"location", Json{{"lat", 28}, {"lng", 77}}}}));
    ASSERT_TRUE(unknownSet);
    EXPECT_EQ(unknownSet->location->display(), "28.000000, 77.000000");
}

TEST(PullPageReader, ABadSettingsBlockLeavesThePageValidWithoutSettings) {
    const Json product{{"shopProductId", "p1"},     {"shopItemCode", 1},          {"productName", "Tea"},
                       {"categoryCode", "staples"}, {"unitType", "PCS"},          {"currentSellingPrice", "10"},
                       {"lowStockThreshold", "1"},  {"totalAvailableQuantity", "-1.500"}, {"isActive", true},
                       {"changeSeq", 3}};
    for (const Json& settings : {Json("text"), Json(nullptr), block({{"upiVpa", "bad"}})}) {
        const auto page = parsePullPage(
            Json{{"products", Json::array({product})}, {"nextCursor", 3}, {"hasMore", true}, {"settings", settings}}, 2);
        ASSERT_TRUE(page) << settings.dump();
        EXPECT_EQ(page->settings, std::nullopt);
        ASSERT_EQ(page->products.size(), 1u);
        EXPECT_EQ(page->products[0].totalAvailableQuantity, -1500);
        EXPECT_EQ(page->products[0].currentSellingPrice, 1000);
        EXPECT_EQ(page->nextCursor, 3);
        EXPECT_TRUE(page->hasMore);
    }
}

}  // namespace
}  // namespace tavelko
