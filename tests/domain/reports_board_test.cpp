/*
 * Checks the readers that turn three report texts into typed boards, and the arithmetic the boards
 * are shown with. Reader tests start from a valid JSON document, change one thing, pass it through
 * text() and expect either exact values or an empty result. Decimal strings arrive as scaled
 * integers, quantities in thousandths and money in paise, while margins and days left stay text.
 * The BoardFigures tests skip JSON and feed products, ratios and hour grids straight to the
 * functions, including values at the ends of 64 bits. Builders return a fresh document per call,
 * so one edit cannot leak into the next case.
 */
#include "domain/reports_board.h"

#include "domain_fixture.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <limits>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;
using Edit = std::function<void(Json&)>;

// The two ends of qint64 drive the saturation checks, where plain 64-bit arithmetic would
// overflow.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// The readers take text rather than a JSON value, so edits are serialised first. Number kinds
// survive this: a double 3.0 is written as 3.0 and not as 3, which the integer refusals below
// depend on.
QString text(const Json& j) { return QString::fromStdString(j.dump()); }

// Quantity and stock carry three decimals and money two. Profit, margin and stock are negative on
// purpose, because these may go below zero, while a negative quantity or revenue refuses the
// board.
Json productJson(const char* id = "p1") {
    return Json{{"shopProductId", id}, {"shopItemCode", 7},     {"productName", "Tea 250 g"},
                {"unitType", "PCS"},   {"isActive", true},      {"quantity", "12.500"},
                {"revenue", "1500.00"}, {"profit", "-20.50"},   {"margin", "-1.4"},
                {"stock", "-2.000"},   {"daysLeft", "3.5"}};
}

// The total of 250 beside two items is deliberate: it counts more than the items sent, and the
// reader must not compare the two. The profit list under top is empty but present, since its key
// is required.
Json productsJson() {
    return Json{{"from", "2024-03-01"},
                {"to", "2024-03-07"},
                {"total", 250},
                {"top", Json{{"quantity", Json::array({productJson()})},
                             {"revenue", Json::array({productJson("p2")})},
                             {"profit", Json::array()}}},
                {"items", Json::array({productJson(), productJson("p2")})},
                {"discount", "10.00"},
                {"netSales", "1490.00"},
                {"profitBeforeDiscounts", "-10.50"},
                {"profitAfterDiscounts", "-20.50"}};
}

// Running stock is negative here and must be accepted, whereas a slow item with negative stock is
// refused. The slow count of 40 stands beside a single item, so it is read as sent and not derived
// from the list.
Json outlookJson() {
    return Json{{"asOf", "2024-03-07T10:00:00Z"},
                {"running", Json::array({Json{{"shopProductId", "p1"},
                                              {"shopItemCode", 7},
                                              {"productName", "Tea"},
                                              {"unitType", "PCS"},
                                              {"stock", "-1.500"},
                                              {"perDay", "2.000"},
                                              {"daysLeft", "0.0"}}})},
                {"slow", Json{{"count", 40},
                              {"tiedUpAtCost", "900.00"},
                              {"items", Json::array({Json{{"shopProductId", "p9"},
                                                          {"shopItemCode", 9},
                                                          {"productName", "Soap"},
                                                          {"unitType", "PCS"},
                                                          {"stock", "3.000"},
                                                          {"lastSoldDaysAgo", nullptr},
                                                          {"tiedUpAtCost", "60.00"}}})}}},
                {"stockValueAtCost", "12000.00"}};
}

// Builds the full 7 by 24 grid that the reader insists on. The cell for day 5, hour 10 holds 3
// bills, matching billCount, and the UPI amount "0" shows that money may come without decimals.
Json hoursJson() {
    Json hours = Json::array();
    for (int d = 0; d < 7; ++d) {
        Json row = Json::array();
        for (int h = 0; h < 24; ++h) row.push_back(d == 5 && h == 10 ? 3 : 0);
        hours.push_back(row);
    }
    return Json{{"from", "2024-03-01"},
                {"to", "2024-03-07"},
                {"billCount", 3},
                {"hours", hours},
                {"payments", Json{{"cash", "120.00"}, {"upi", "0"}}}};
}

TEST(ProductsBoardReader, ReadsEveryFieldAsSent) {
    const auto b = parseProductsBoard(text(productsJson()));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->total, 250);
    ASSERT_EQ(b->items.size(), 2u);
    // "12.500" becomes 12500 thousandths, "1500.00" becomes 150000 paise and "-20.50" becomes
    // -2050. Margin and days left are compared as the text that was sent, so no rounding can creep
    // in.
    EXPECT_EQ(b->items[0], (BoardProduct{"p1", "Tea 250 g", "PCS", true, 12500, 150000, -2050, QStringLiteral("-1.4"),
                                         -2000, QStringLiteral("3.5")}));
    EXPECT_EQ(b->items[1].shopProductId, "p2");
    EXPECT_EQ(b->top.at(ProductMeasure::quantity).size(), 1u);
    // The revenue list holds only p2, which proves the lists under top are filed by their own key
    // and not mixed up.
    EXPECT_EQ(b->top.at(ProductMeasure::revenue)[0].shopProductId, "p2");
    EXPECT_TRUE(b->top.at(ProductMeasure::profit).empty());
    // The order is discount, net sales, profit before and profit after discounts, in paise. Both
    // profits may be negative, though the discount may not.
    EXPECT_EQ(b->discounts, (ProductDiscounts{1000, 149000, -1050, -2050}));
}

// A margin is an optional minus, one to six digits with no spare leading zero, a point and exactly
// one decimal. Days left follows the same style without the minus. Null is accepted for both, but
// a JSON number is not, even when it prints the same.
TEST(ProductsBoardReader, MarginAndDaysLeftTextsFollowTheirExactShapes) {
    const struct {
        const char* key;
        Json value;
        bool reads;
    } cases[] = {
        {"margin", "5.0", true},      {"margin", "-0.5", true},      {"margin", "0.0", true},
        {"margin", "999999.9", true}, {"margin", nullptr, true},     {"margin", "5", false},
        {"margin", "05.0", false},    {"margin", "1234567.0", false}, {"margin", "5.00", false},
        {"margin", "+5.0", false},    {"margin", "5.0\n", false},    {"margin", 5.0, false},
        {"daysLeft", "6.9", true},    {"daysLeft", nullptr, true},   {"daysLeft", "-1.0", false},
        {"daysLeft", "", false},
    };
    for (const auto& c : cases) {
        Json j = productsJson();
        // Only the first item is changed, so a refusal shows that one badly shaped text costs the
        // whole board and not just its own product.
        j["items"][0][c.key] = c.value;
        EXPECT_EQ(parseProductsBoard(text(j)).has_value(), c.reads) << c.key << ' ' << c.value.dump();
    }
    // A key that is absent reads like a null: the board is accepted and the field is empty. A text
    // of the wrong shape does not get this leniency.
    Json absent = productsJson();
    absent["items"][0].erase("margin");
    absent["items"][0].erase("daysLeft");
    const auto b = parseProductsBoard(text(absent));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->items[0].margin, std::nullopt);
    EXPECT_EQ(b->items[0].daysLeft, std::nullopt);
}

// The four discount figures stand or fall together. Losing one key empties the whole group, but
// the rest of the board is still read, unlike the broken fields in the next test.
TEST(ProductsBoardReader, TheDiscountGroupAloneMayFail) {
    for (const char* key : {"discount", "netSales", "profitBeforeDiscounts", "profitAfterDiscounts"}) {
        Json j = productsJson();
        j.erase(key);
        const auto b = parseProductsBoard(text(j));
        ASSERT_TRUE(b) << key;
        EXPECT_EQ(b->discounts, std::nullopt) << key;
    }
    Json negative = productsJson();
    // A negative discount is well-formed money but breaks the group's own rule, so it drops the
    // group just as a missing key does.
    negative["discount"] = "-1.00";
    const auto b = parseProductsBoard(text(negative));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->discounts, std::nullopt);
}

// Each edit breaks one rule at a different depth. "2024-02-30" has the form of a date but is not
// in the calendar, and "92233720368547758.08" is 9223372036854775808 paise, one more than qint64
// can hold.
TEST(ProductsBoardReader, OneBrokenRuleAtAnyDepthRefusesTheBoard) {
    const struct {
        const char* what;
        Edit edit;
    } cases[] = {
        {"from missing", [](Json& j) { j.erase("from"); }},
        {"to not a date", [](Json& j) { j["to"] = "2024-02-30"; }},
        {"total negative", [](Json& j) { j["total"] = -1; }},
        {"total 3.0", [](Json& j) { j["total"] = 3.0; }},
        {"top without profit", [](Json& j) { j["top"].erase("profit"); }},
        {"bad product in top", [](Json& j) { j["top"]["profit"].push_back(Json{{"shopProductId", "x"}}); }},
        {"items not an array", [](Json& j) { j["items"] = Json::object(); }},
        {"item not an object", [](Json& j) { j["items"].push_back("p3"); }},
        {"empty name", [](Json& j) { j["items"][1]["productName"] = ""; }},
        {"no item number", [](Json& j) { j["items"][1].erase("shopItemCode"); }},
        {"isActive as text", [](Json& j) { j["items"][1]["isActive"] = "true"; }},
        {"negative quantity", [](Json& j) { j["items"][1]["quantity"] = "-1.000"; }},
        {"quantity four decimals", [](Json& j) { j["items"][1]["quantity"] = "1.0000"; }},
        {"revenue as a number", [](Json& j) { j["items"][1]["revenue"] = 1500; }},
        {"negative revenue", [](Json& j) { j["items"][1]["revenue"] = "-1.00"; }},
        {"profit past 64 bits", [](Json& j) { j["items"][1]["profit"] = "92233720368547758.08"; }},
        {"stock missing", [](Json& j) { j["items"][1].erase("stock"); }},
    };
    for (const auto& c : cases) {
        Json j = productsJson();
        c.edit(j);
        EXPECT_FALSE(parseProductsBoard(text(j))) << c.what;
    }
    // These inputs fail before a field is looked at: empty text, a list in place of an object, a
    // word that is not JSON and an object cut off halfway.
    for (const char* t : {"", "[]", "nope", "{\"total\": 1"}) EXPECT_FALSE(parseProductsBoard(QString::fromLatin1(t)));
}

TEST(OutlookBoardReader, ReadsRunningAndSlowStock) {
    const auto b = parseOutlookBoard(text(outlookJson()));
    ASSERT_TRUE(b);
    ASSERT_EQ(b->running.size(), 1u);
    // The unit type is not among the values compared here, yet the next test shows that a running
    // item without it is refused.
    EXPECT_EQ(b->running[0], (RunningOutItem{"p1", "Tea", -1500, 2000, "0.0"}));
    EXPECT_EQ(b->slowCount, 40);
    EXPECT_EQ(b->slowTiedUpAtCost, 90000);
    ASSERT_EQ(b->slowItems.size(), 1u);
    // A null lastSoldDaysAgo is kept as an empty optional, so it stays distinct from 0 days.
    // "60.00" becomes 6000 paise.
    EXPECT_EQ(b->slowItems[0], (SlowStockItem{"p9", "Soap", "PCS", 3000, std::nullopt, 6000}));
    EXPECT_EQ(b->stockValueAtCost, 1200000);

    Json sold = outlookJson();
    sold["slow"]["items"][0]["lastSoldDaysAgo"] = 45;
    EXPECT_EQ(parseOutlookBoard(text(sold))->slowItems[0].lastSoldDaysAgo, 45);
    // Removing the key gives the same empty value as null, so a caller sees one form for both.
    sold["slow"]["items"][0].erase("lastSoldDaysAgo");
    EXPECT_EQ(parseOutlookBoard(text(sold))->slowItems[0].lastSoldDaysAgo, std::nullopt);
}

// Days left is required for a running item, although a product on the other board may omit it.
// lastSoldDaysAgo may be null or absent, but once present it must be a whole number that is not
// negative.
TEST(OutlookBoardReader, OneBrokenRuleRefusesTheBoard) {
    const struct {
        const char* what;
        Edit edit;
    } cases[] = {
        {"no asOf", [](Json& j) { j.erase("asOf"); }},
        {"asOf a number", [](Json& j) { j["asOf"] = 5; }},
        {"running without daysLeft", [](Json& j) { j["running"][0].erase("daysLeft"); }},
        {"running daysLeft -1.0", [](Json& j) { j["running"][0]["daysLeft"] = "-1.0"; }},
        {"running without unitType", [](Json& j) { j["running"][0].erase("unitType"); }},
        {"negative perDay", [](Json& j) { j["running"][0]["perDay"] = "-2.000"; }},
        {"slow not an object", [](Json& j) { j["slow"] = Json::array(); }},
        {"slow count missing", [](Json& j) { j["slow"].erase("count"); }},
        {"slow item negative stock", [](Json& j) { j["slow"]["items"][0]["stock"] = "-1.000"; }},
        {"slow item lastSold text", [](Json& j) { j["slow"]["items"][0]["lastSoldDaysAgo"] = "4"; }},
        {"slow item lastSold negative", [](Json& j) { j["slow"]["items"][0]["lastSoldDaysAgo"] = -4; }},
        {"stock value negative", [](Json& j) { j["stockValueAtCost"] = "-1.00"; }},
    };
    for (const auto& c : cases) {
        Json j = outlookJson();
        c.edit(j);
        EXPECT_FALSE(parseOutlookBoard(text(j))) << c.what;
    }
}

TEST(HoursBoardReader, ReadsSevenDaysOfTwentyFourHours) {
    const auto b = parseHoursBoard(text(hoursJson()));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->billCount, 3);
    ASSERT_EQ(b->hours.size(), 7u);
    // The first index is the day and the second the hour. A reader that swapped them would not
    // find the 3 here.
    EXPECT_EQ(b->hours[5][10], 3);
    EXPECT_EQ(b->cashPaise, 12000);
    EXPECT_EQ(b->upiPaise, 0);
}

// The grid must be exactly seven rows of 24. Erasing index 6 leaves six rows and erasing one hour
// leaves 23, and neither is padded, unlike the figure functions, which count a missing day or hour
// as 0.
TEST(HoursBoardReader, OneBrokenRuleRefusesTheBoard) {
    const struct {
        const char* what;
        Edit edit;
    } cases[] = {
        {"six rows", [](Json& j) { j["hours"].erase(6); }},
        {"eight rows", [](Json& j) { j["hours"].push_back(j["hours"][0]); }},
        {"a row of 23", [](Json& j) { j["hours"][3].erase(0); }},
        {"a negative count", [](Json& j) { j["hours"][3][0] = -1; }},
        {"a count 1.0", [](Json& j) { j["hours"][3][0] = 1.0; }},
        {"billCount 3.0", [](Json& j) { j["billCount"] = 3.0; }},
        {"cash as the number 120", [](Json& j) { j["payments"]["cash"] = 120; }},
        {"payments missing", [](Json& j) { j.erase("payments"); }},
        {"from missing", [](Json& j) { j.erase("from"); }},
    };
    for (const auto& c : cases) {
        Json j = hoursJson();
        c.edit(j);
        EXPECT_FALSE(parseHoursBoard(text(j))) << c.what;
    }
}

// Sets just the fields these checks depend on. The margin is optional because a product without
// one must be told apart from a product earning 0.0.
BoardProduct sold(const char* id, qint64 qty, std::optional<QString> margin) {
    BoardProduct p;
    p.shopProductId = QString::fromLatin1(id);
    p.quantity = qty;
    p.margin = std::move(margin);
    return p;
}

TEST(BoardFigures, SellsALotEarnsLittleLooksAtTheTopFifthBySales) {
    EXPECT_TRUE(sellsALotEarnsLittle({}).empty());
    // Six products: the two best sellers are taken; only the low-margin one is listed.
    const std::vector<BoardProduct> six{sold("a", 10, "20.0"), sold("b", 90, "4.9"), sold("c", 80, "5.0"),
                                        sold("d", 5, "1.0"),   sold("e", 1, "-3.0"), sold("f", 2, "0.0")};
    // By quantity b (90) and c (80) lead. c sits exactly on 5.0 and is not low, while d, e and f
    // have low margins but sell too little to be considered.
    const auto listed = sellsALotEarnsLittle(six);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].shopProductId, "b");
    EXPECT_EQ(six[0].shopProductId, "a");  // the board's own list keeps its order

    // A fifth of one product is 0.2, yet x is listed, so a short list still offers a candidate.
    // The next two lines drop it for having no margin and for having sold nothing.
    EXPECT_EQ(sellsALotEarnsLittle({sold("x", 3, "-2.0")}).size(), 1u);
    EXPECT_TRUE(sellsALotEarnsLittle({sold("x", 3, std::nullopt)}).empty());
    EXPECT_TRUE(sellsALotEarnsLittle({sold("x", 0, "1.0")}).empty());

    EXPECT_TRUE(isLowMargin(QStringLiteral("4.9")));
    EXPECT_TRUE(isLowMargin(QStringLiteral("-2.0")));
    // The limit is exclusive: 4.9 is low and 5.0 is not. A missing margin is unknown rather than
    // low.
    EXPECT_FALSE(isLowMargin(QStringLiteral("5.0")));
    EXPECT_FALSE(isLowMargin(std::nullopt));
}

TEST(BoardFigures, RatiosRoundHalfAwayFromZeroAndNeverOverflow) {
    EXPECT_EQ(tenthsText(0), "0.0");
    EXPECT_EQ(tenthsText(125), "12.5");
    EXPECT_EQ(tenthsText(5), "0.5");
    // The sign is dropped, so a caller that needs it must add it. For the smallest qint64 the
    // magnitude is 9223372036854775808, which does not fit in qint64, so simply negating the input
    // would overflow.
    EXPECT_EQ(tenthsText(-25), "2.5");
    EXPECT_EQ(tenthsText(kMin), "922337203685477580.8");

    // Results are tenths of a percent: 1000/3 is 333.3 and gives 333, 2000/3 is 666.7 and gives
    // 667, and the negative case mirrors it.
    EXPECT_EQ(percentTenthsOf(1, 3), 333);
    EXPECT_EQ(percentTenthsOf(2, 3), 667);
    EXPECT_EQ(percentTenthsOf(-2, 3), -667);
    EXPECT_EQ(percentTenthsOf(1, 0), std::nullopt);
    // 1/8 is 12.5 percent, and the half goes away from zero to 13. A whole of zero or below gives
    // no percentage at all.
    EXPECT_EQ(percentOf(1, 8), 13);
    EXPECT_EQ(percentOf(1, -8), std::nullopt);
    // The change is measured against the second argument: (250 - 200) / 200 is 25.0 percent, so
    // 250 tenths. A base of 0 has no meaningful change and gives nothing.
    EXPECT_EQ(changeTenths(250, 200), 250);
    EXPECT_EQ(changeTenths(0, 100), -1000);
    EXPECT_EQ(changeTenths(5, 0), std::nullopt);
    // 1001 paise over 2 bills is 500.5, rounded to 501. With no bills there is no average.
    EXPECT_EQ(averageBillPaise(1001, 2), 501);
    EXPECT_EQ(averageBillPaise(5, 0), std::nullopt);

    // Inputs at the ends of 64 bits: 128-bit intermediates, results held at the ends.
    EXPECT_EQ(percentTenthsOf(kMax, 1), kMax);
    EXPECT_EQ(percentTenthsOf(kMin, 1), kMin);
    EXPECT_EQ(percentTenthsOf(kMax, kMax), 1000);
    EXPECT_EQ(percentOf(kMax, 1), kMax);
    EXPECT_EQ(changeTenths(kMax, 1), kMax);
    // The difference alone is -(2^64 - 1), already outside qint64, but divided by kMax it is
    // almost exactly -2. The result of -2000 tenths fits, so clamping the difference early would
    // give a wrong answer.
    EXPECT_EQ(changeTenths(kMin, kMax), -2000);
    EXPECT_EQ(changeTenths(kMin, 1), kMin);
    EXPECT_EQ(averageBillPaise(kMin, 1), kMin);
    EXPECT_EQ(averageBillPaise(kMax, kMax), 1);
}

// The fraction is cut off and not rounded, so 6.9 promises 6 days. A negative or unreadable text
// gives nothing instead of 0, which would look like a real answer.
TEST(BoardFigures, WholeDaysDropTheFraction) {
    EXPECT_EQ(wholeDays(QStringLiteral("6.9")), 6);
    EXPECT_EQ(wholeDays(QStringLiteral("0.4")), 0);
    EXPECT_EQ(wholeDays(QStringLiteral("-1.0")), std::nullopt);
    EXPECT_EQ(wholeDays(QStringLiteral("soon")), std::nullopt);
}

// Indexed as [day][hour], with days 0 to 4 the weekdays and 5 and 6 the weekend.
HourGrid emptyGrid() { return HourGrid(7, std::vector<qint64>(24, 0)); }

TEST(BoardFigures, BusyTimesPeakAndQuietWithTheirTieRules) {
    // A grid with no bills has no busy time, and neither has a grid with no rows.
    EXPECT_EQ(busyTimesOf(emptyGrid()), std::nullopt);
    EXPECT_EQ(busyTimesOf({}), std::nullopt);

    HourGrid saturday = emptyGrid();
    saturday[5][10] = 3;
    saturday[5][11] = 3;
    auto t = busyTimesOf(saturday);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->group, WeekdayGroup::weekend);
    // A peak names the first hour of a two-hour window. The one starting at 10 takes hours 10 and
    // 11 for 6 bills, twice what its neighbours hold.
    EXPECT_EQ(t->peak, HourBlock{10});

    HourGrid oneHour = emptyGrid();
    oneHour[5][10] = 6;
    t = busyTimesOf(oneHour);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->peak, HourBlock{9});  // windows at 9 and 10 tie; the earlier stays

    // Equal per-day averages: 5 bills on each of five weekdays against 5 on each weekend day.
    HourGrid even = emptyGrid();
    for (int d = 0; d < 7; ++d) even[static_cast<size_t>(d)][12] = 5;
    t = busyTimesOf(even);
    ASSERT_TRUE(t);
    // Weekdays total 25 over five days and the weekend 10 over two, so both average 5 and the tie
    // goes to weekdays. Comparing raw totals would hide this rule.
    EXPECT_EQ(t->group, WeekdayGroup::weekdays);
    EXPECT_EQ(t->peak, HourBlock{11});

    HourGrid quiet = emptyGrid();
    // Hours outside 10 to 17 stay at zero, yet the quiet window expected below starts at 10. Empty
    // hours around the filled stretch must therefore not win as the quietest.
    for (int d = 0; d < 7; ++d)
        for (int h = 10; h <= 17; ++h) quiet[static_cast<size_t>(d)][static_cast<size_t>(h)] = 4;
    quiet[0][12] = 4;  // 10-12 and 11-13 have the same sum
    t = busyTimesOf(quiet);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->quiet, HourBlock{10});
    // Taking the 4 bills from hour 15 lowers the windows at 14 and at 15 equally, and the earlier
    // one is reported.
    quiet[2][15] = 0;
    EXPECT_EQ(busyTimesOf(quiet)->quiet, HourBlock{14});

    // A missing day or hour counts 0.
    t = busyTimesOf(HourGrid{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}});
    ASSERT_TRUE(t);
    // The single row ends at hour 15, which holds the only bill. The windows at 14 and 15 tie, so
    // 14 stays.
    EXPECT_EQ(t->peak, HourBlock{14});
}

// The day is cut into eight two-hour blocks beginning at hour 6, so block 0 covers 6 and 7 and
// block 7 covers 20 and 21. Bills outside them are added up separately.
TEST(BoardFigures, BusyHoursBlocksAndTheRest) {
    HourGrid g = emptyGrid();
    g[1][21] = 2;
    g[1][20] = 1;
    g[3][22] = 4;
    g[6][5] = 1;
    g[0][6] = 7;
    const auto b = busyHoursOf(g);
    ASSERT_EQ(b.blocks.size(), 7u);
    EXPECT_EQ(b.blocks[1][7], 3);
    EXPECT_EQ(b.blocks[0][0], 7);
    // The 4 bills at hour 22 and the 1 at hour 5 fall outside the blocks. They count here but not
    // towards maxBlockBills.
    EXPECT_EQ(b.otherBills, 5);
    EXPECT_EQ(b.maxBlockBills, 7);
    const auto zero = busyHoursOf(emptyGrid());
    EXPECT_EQ(zero.maxBlockBills, 0);
    EXPECT_EQ(zero.otherBills, 0);
    // An empty grid still gives the full 7 by 8 shape, so code drawing it needs no special case.
    EXPECT_EQ(zero.blocks, std::vector<std::vector<qint64>>(7, std::vector<qint64>(8, 0)));
}

// Three hours of each day hold kMax, so adding across days, within a block and among the remaining
// hours would each overflow. Every such sum must stop at kMax.
TEST(BoardFigures, HourSumsSaturateInsteadOfOverflowing) {
    HourGrid g = emptyGrid();
    for (auto& day : g) {
        day[8] = kMax;
        day[9] = kMax;
        day[2] = kMax;
    }
    const auto row = hourRowOf(g);
    // The row covers 15 hours, 7 to 21, each summed over the days. Hour 2 is outside it and
    // appears only in otherBills.
    ASSERT_EQ(row.size(), 15u);
    EXPECT_EQ(row[1], kMax);  // hour 8
    EXPECT_EQ(row[0], 0);     // hour 7
    const auto b = busyHoursOf(g);
    EXPECT_EQ(b.blocks[0][1], kMax);
    EXPECT_EQ(b.otherBills, kMax);
    EXPECT_EQ(b.maxBlockBills, kMax);
    const auto t = busyTimesOf(g);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->peak, HourBlock{8});
    // No rows still gives 15 zeros, the same length as for a full grid.
    EXPECT_EQ(hourRowOf({}), std::vector<qint64>(15, 0));
}

// Stock decides first: a board figure of 0 or below is out, whatever the text says. A local figure
// that differs from the board's (4000 against 5000) makes the estimate stale, so nothing is shown.
// Otherwise the text decides: below 1.0 is underOne, 1.0 to 7.0 is soon, and above that is fine.
TEST(BoardFigures, DaysLeftLooks) {
    const struct {
        std::optional<QString> text;
        // Empty means there is no local figure to compare with, and the board's figure is used
        // alone.
        std::optional<qint64> local;
        qint64 board;
        DaysLeftLook look;
    } cases[] = {
        {QStringLiteral("3.0"), 5000, 5000, DaysLeftLook::soon},
        {QStringLiteral("3.0"), 4000, 5000, DaysLeftLook::none},
        {QStringLiteral("3.0"), std::nullopt, 0, DaysLeftLook::out},
        {QStringLiteral("nonsense"), std::nullopt, -5, DaysLeftLook::out},
        {QStringLiteral("0.9"), std::nullopt, 5000, DaysLeftLook::underOne},
        {QStringLiteral("1.0"), std::nullopt, 5000, DaysLeftLook::soon},
        {QStringLiteral("7.0"), std::nullopt, 5000, DaysLeftLook::soon},
        {QStringLiteral("7.1"), std::nullopt, 5000, DaysLeftLook::fine},
        {QStringLiteral("x"), std::nullopt, 5000, DaysLeftLook::none},
        {std::nullopt, std::nullopt, 5000, DaysLeftLook::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(daysLeftLook(c.text, c.local, c.board), c.look) << c.text.value_or(QStringLiteral("-")).toStdString();
    EXPECT_EQ(daysLeftLookName(DaysLeftLook::underOne), "underOne");
}

}  // namespace
}  // namespace tavelko
