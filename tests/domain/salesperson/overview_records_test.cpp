/*
 * Builds complete, valid answers as JSON and feeds them to the overview, area demand and decline
 * reasons parsers, then spoils one value at a time to pin down what gets refused. The parsers
 * return an optional, so an unreadable answer is empty as a whole and no half-filled record comes
 * out. The builder functions return a fresh value on every call, which keeps one case's damage
 * from reaching the next. The later tests need no JSON: they check the date arithmetic of periods
 * and the rounding and clamping of movements.
 */
#include "domain/salesperson/overview_records.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;

// Counts are JSON numbers while money is a decimal string, and the parser insists on that
// difference. Three of the previous values are null, which must read as "no value" and not as
// zero.
Json summary() {
    return Json{{"quotesSent", 12},
                {"previousQuotesSent", 9},
                {"accepted", 5},
                {"previousAccepted", 3},
                {"acceptanceRatePercent", 42},
                {"previousAcceptanceRatePercent", nullptr},
                {"acceptedValue", "12500.50"},
                {"previousAcceptedValue", "0"},
                {"averageAcceptedQuote", "2500.10"},
                {"previousAverageAcceptedQuote", nullptr},
                {"averageReplyHours", 5.5},
                {"previousAverageReplyHours", nullptr},
                {"shopsOrdered", 4},
                {"previousShopsOrdered", 2},
                {"shopsQuoted", 7},
                {"shopsStopped", 1}};
}

// The outcome counts are fixed, so two rows give 2 accepted, 2 waiting and 4 not accepted
// (declined 1 plus cancelled 1, twice). Only sent varies, and a row with sent 0 beside accepted 1
// still parses, so the reader does not weigh these counts against one another.
Json dayRow(const char* date, int sent = 2) {
    return Json{{"date", date},  {"sent", sent}, {"accepted", 1}, {"waiting", 1},
                {"declined", 1}, {"expired", 0}, {"cancelled", 1}};
}

Json shop(const char* id, const char* status) {
    return Json{{"shopId", id},
                {"shopName", "Lakshmi Kirana"},
                {"quotes", 3},
                {"accepted", 1},
                {"acceptanceRatePercent", 33},
                {"orderValue", "1200"},
                {"lastOrderAt", "2025-03-01T10:00:00+05:30"},
                {"status", status}};
}

// Both ranges include their two end dates: 27 February to 5 March 2025 is 7 days. The lists need
// Json::array because nlohmann turns a brace list of string-led pairs into an object. perDay holds
// just two of the seven days, and the answer is still readable.
Json overview() {
    return Json{
        {"asOf", "2025-03-05T12:00:00Z"},
        {"range", {{"from", "2025-02-27"}, {"to", "2025-03-05"}, {"days", 7}}},
        {"previousRange", {{"from", "2025-02-20"}, {"to", "2025-02-26"}}},
        {"summary", summary()},
        {"perDay", Json::array({dayRow("2025-03-04"), dayRow("2025-03-05", 0)})},
        {"shops", Json::array({shop("s-1", "ACTIVE"), shop("s-2", "STOPPED"), shop("s-3", "STOPPED")})},
        {"shopsTruncated", false},
        {"followUp", Json::array({Json{{"quoteId", "q-1"},
                                       {"shopId", "s-1"},
                                       {"shopName", "Lakshmi Kirana"},
                                       {"total", "450.00"},
                                       {"sentAt", "2025-03-01T08:00:00Z"},
                                       {"daysWaiting", 4}}})},
        {"productsSold",
         {{"items", Json::array({Json{{"name", "Rice"}, {"unitType", "KG"}, {"quantity", "-2.5"}, {"value", "300"}}})},
          {"other", {{"value", "12.5"}}}}}};
}

TEST(OverviewReading, ReadsEveryFieldOfAWholeAnswer) {
    const auto o = parseOverview(overview());
    // An ASSERT here, not an EXPECT, because the lines below dereference the optional and must not
    // run when parsing failed.
    ASSERT_TRUE(o);
    EXPECT_EQ(o->asOf, QDateTime::fromString(QStringLiteral("2025-03-05T12:00:00Z"), Qt::ISODate));
    EXPECT_EQ(o->summary.quotesSent, 12);
    EXPECT_EQ(o->summary.acceptanceRatePercent, 42);
    EXPECT_FALSE(o->summary.previousAcceptanceRatePercent);
    // Money is held in hundredths: "12500.50" becomes 1250050. Missing decimals are filled up, so
    // "12.5" further down becomes 1250.
    EXPECT_EQ(o->summary.acceptedValue, 1'250'050);
    EXPECT_EQ(o->summary.averageAcceptedQuote, 250'010);
    EXPECT_EQ(o->summary.averageReplyHours, 5.5);
    EXPECT_FALSE(o->summary.previousAverageReplyHours);
    EXPECT_EQ(o->summary.shopsStopped, 1);
    ASSERT_EQ(o->perDay.size(), 2u);
    EXPECT_EQ(o->perDay[0].date, QStringLiteral("2025-03-04"));
    ASSERT_EQ(o->shops.size(), 3u);
    EXPECT_EQ(o->shops[1].status, ShopOrderStatus::stopped);
    EXPECT_TRUE(o->shops[0].lastOrderAt);
    ASSERT_EQ(o->followUp.size(), 1u);
    EXPECT_EQ(o->followUp[0].total, 45'000);
    ASSERT_EQ(o->productsSold.size(), 1u);
    // Quantities are held in thousandths, so "-2.5" becomes -2500. A sold quantity may be
    // negative, whereas a shop's orderValue of "-1" is refused in the next test.
    EXPECT_EQ(o->productsSold[0].quantity, -2'500);
    EXPECT_EQ(o->otherItemsValue, 1'250);

    // These totals are computed from the perDay rows and have nothing to do with the summary,
    // whose accepted is 5 where the two rows add up to 2.
    EXPECT_EQ(o->acceptedTotal(), 2);
    EXPECT_EQ(o->waitingTotal(), 2);
    EXPECT_EQ(o->notAcceptedTotal(), 4);
    // The list is picked from the shop rows by status and keeps their order. It holds two shops
    // although summary.shopsStopped says 1, so that figure is neither used here nor compared with
    // the rows.
    const auto stopped = o->stoppedShops();
    ASSERT_EQ(stopped.size(), 2u);
    EXPECT_EQ(stopped[0].shopId, QStringLiteral("s-2"));
    EXPECT_EQ(stopped[1].shopId, QStringLiteral("s-3"));
}

TEST(OverviewReading, OneBadValueAnywhereRejectsTheWholeAnswer) {
    // Every entry makes a single edit to an otherwise valid answer, so a failure points at one
    // rule. A key misspelt in an assignment would merely add an unknown key, which the parser
    // ignores; the answer would stay readable and the case would fail, not pass by accident.
    const struct {
        const char* what;
        // Lambdas each have their own type; std::function gives them a common one so that they fit
        // in one array.
        std::function<void(Json&)> change;
    } cases[] = {
        {"a day that is not in the calendar", [](Json& j) { j["perDay"][0]["date"] = "2025-02-29"; }},
        {"a negative day count", [](Json& j) { j["perDay"][1]["sent"] = -1; }},
        {"a fractional day count", [](Json& j) { j["perDay"][1]["sent"] = 1.5; }},
        {"a day row that is no object", [](Json& j) { j["perDay"].push_back(3); }},
        {"a shop without lastOrderAt", [](Json& j) { j["shops"][0].erase("lastOrderAt"); }},
        {"a status in lower case", [](Json& j) { j["shops"][1]["status"] = "stopped"; }},
        {"an unknown status", [](Json& j) { j["shops"][1]["status"] = "GONE"; }},
        {"productsSold without other", [](Json& j) { j["productsSold"].erase("other"); }},
        {"other that is a number", [](Json& j) { j["productsSold"]["other"] = 12; }},
        {"reply hours past a million", [](Json& j) { j["summary"]["averageReplyHours"] = 2'000'000; }},
        {"reply hours missing", [](Json& j) { j["summary"].erase("averageReplyHours"); }},
        {"previousAccepted missing", [](Json& j) { j["summary"].erase("previousAccepted"); }},
        {"money as a number", [](Json& j) { j["summary"]["acceptedValue"] = 12; }},
        {"a negative amount", [](Json& j) { j["shops"][0]["orderValue"] = "-1"; }},
        {"a follow-up without daysWaiting", [](Json& j) { j["followUp"][0].erase("daysWaiting"); }},
        {"a follow-up without shopId", [](Json& j) { j["followUp"][0].erase("shopId"); }},
        {"a range of no days", [](Json& j) { j["range"]["days"] = 0; }},
        {"a range whose end is no date", [](Json& j) { j["range"]["to"] = "2025-13-01"; }},
        {"no previous range", [](Json& j) { j.erase("previousRange"); }},
        {"an instant without a zone", [](Json& j) { j["asOf"] = "2025-03-05T12:00:00"; }},
        {"an empty shop name", [](Json& j) { j["shops"][0]["shopName"] = ""; }},
    };
    for (const auto& c : cases) {
        // Rebuilt for every case, because the change edits the JSON in place and a second edit on
        // top of the first would hide which one was refused.
        Json j = overview();
        c.change(j);
        EXPECT_FALSE(parseOverview(j)) << c.what;
    }
    // An answer with no JSON at all and one whose top level is not an object are refused in the
    // same way as a bad field.
    EXPECT_FALSE(parseOverview(std::nullopt));
    EXPECT_FALSE(parseOverview(Json::array()));
}

// A null value and a missing key are different things. Erasing lastOrderAt, other or
// averageReplyHours makes the answer unreadable in the test above, while setting them to null here
// yields an empty optional.
TEST(OverviewReading, NullStandsForNoneWhereAllowed) {
    Json j = overview();
    j["shops"][0]["lastOrderAt"] = nullptr;
    j["productsSold"]["other"] = nullptr;
    j["summary"]["averageReplyHours"] = nullptr;
    j["unknownKey"] = "ignored";
    // An empty list is valid too, and the day sums over it must be 0.
    j["perDay"] = Json::array();
    const auto o = parseOverview(j);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->shops[0].lastOrderAt);
    EXPECT_FALSE(o->otherItemsValue);
    EXPECT_FALSE(o->summary.averageReplyHours);
    EXPECT_EQ(o->acceptedTotal(), 0);
    EXPECT_EQ(o->notAcceptedTotal(), 0);
}

// Adding two of these counts directly would overflow a signed 64-bit integer, which is undefined
// behaviour in C++. The sums must stop at the largest value instead.
TEST(OverviewReading, DaySumsHoldAtTheEndsOf64Bits) {
    SalespersonOverview o;
    const qint64 big = std::numeric_limits<qint64>::max();
    // The first day alone overflows notAcceptedTotal, since its last three counts are all at the
    // maximum, so clamping has to happen within a row as well as between rows. The second day
    // pushes accepted over by the maximum and waiting over by just 1.
    o.perDay = {OverviewDay{"2025-03-01", 0, big, big, big, big, big}, OverviewDay{"2025-03-02", 0, big, 1, 0, 0, 0}};
    EXPECT_EQ(o.acceptedTotal(), big);
    EXPECT_EQ(o.waitingTotal(), big);
    EXPECT_EQ(o.notAcceptedTotal(), big);
}

// The categories run grains, dairy, grains so that a repeat can be told from a new one. Milk needs
// "0", which is allowed, though a negative need is not.
Json demand() {
    return Json{{"asOf", "2025-03-05T12:00:00Z"},
                {"productsTotal", 3},
                {"shopsTotal", 5},
                {"truncated", true},
                {"products", Json::array({Json{{"name", "Rice"},
                                               {"unitType", "KG"},
                                               {"categoryCode", "grains"},
                                               {"shopsShort", 3},
                                               {"quantityNeeded", "2.500"}},
                                          Json{{"name", "Milk"},
                                               {"unitType", "LTR"},
                                               {"categoryCode", "dairy"},
                                               {"shopsShort", 2},
                                               {"quantityNeeded", "0"}},
                                          Json{{"name", "Dal"},
                                               {"unitType", "KG"},
                                               {"categoryCode", "grains"},
                                               {"shopsShort", 1},
                                               {"quantityNeeded", "1"}}})}};
}

TEST(AreaDemandReading, ReadsProductsAndTheirCategoriesOnce) {
    const auto a = parseAreaDemand(demand());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->productsTotal, 3);
    EXPECT_EQ(a->shopsTotal, 5);
    EXPECT_TRUE(a->truncated);
    ASSERT_EQ(a->products.size(), 3u);
    EXPECT_EQ(a->products[0].quantityNeeded, 2'500);
    // A category appears once, at the place where it was first met: the second "grains", from Dal,
    // adds nothing after "dairy".
    EXPECT_EQ(a->categories(), (QStringList{QStringLiteral("grains"), QStringLiteral("dairy")}));
}

// shopsShort must be at least 1, while quantityNeeded may be 0 but not less. One bad product
// refuses the whole list, even when it is the last of three.
TEST(AreaDemandReading, RejectsAnyBadProductOrMissingMember) {
    const struct {
        const char* what;
        std::function<void(Json&)> change;
    } cases[] = {
        {"no shop short", [](Json& j) { j["products"][0]["shopsShort"] = 0; }},
        {"a negative need", [](Json& j) { j["products"][1]["quantityNeeded"] = "-1"; }},
        {"no asOf", [](Json& j) { j.erase("asOf"); }},
        {"no truncated flag", [](Json& j) { j.erase("truncated"); }},
        {"an empty category", [](Json& j) { j["products"][2]["categoryCode"] = ""; }},
        {"a product that is no object", [](Json& j) { j["products"][2] = "Dal"; }},
    };
    for (const auto& c : cases) {
        Json j = demand();
        c.change(j);
        EXPECT_FALSE(parseAreaDemand(j)) << c.what;
    }
}

// The total is passed separately from the five counts so that a test can make them disagree.
Json reasons(int total, int a, int b, int c, int d, int e) {
    return Json{
        {"days", 30},
        {"available", true},
        {"total", total},
        {"reasons", {{"priceTooHigh", a}, {"boughtElsewhere", b}, {"outOfBudget", c}, {"other", d}, {"noReason", e}}}};
}

TEST(DeclineReasonsReading, ShowsOnlyTotalsOfAtLeastThreeThatAddUp) {
    const auto ok = parseDeclineReasons(reasons(5, 2, 1, 1, 0, 1));
    ASSERT_TRUE(ok);
    // The expected record starts with the 30 days and the total, followed by the five counts in
    // the order of the JSON keys: 2 + 1 + 1 + 0 + 1 = 5.
    EXPECT_EQ(ok->counts, (DeclineReasonCounts{30, 5, 2, 1, 1, 0, 1}));

    EXPECT_FALSE(parseDeclineReasons(reasons(2, 1, 1, 0, 0, 0))) << "two declines, adding up";
    EXPECT_FALSE(parseDeclineReasons(reasons(5, 1, 1, 1, 0, 1))) << "five declines, four counted";
    // The counts 4 and -1 do add up to the total of 3, so the sum check alone would let this
    // through; the sign of each count has to be checked as well.
    EXPECT_FALSE(parseDeclineReasons(reasons(3, 4, 0, 0, 0, -1))) << "a negative count";
    // The erased count was 0 and the rest still add up to 3. A missing key is refused all the same
    // and is not read as zero.
    Json missing = reasons(3, 1, 1, 1, 0, 0);
    missing["reasons"].erase("noReason");
    EXPECT_FALSE(parseDeclineReasons(missing));
    Json extra = reasons(3, 1, 1, 1, 0, 0);
    extra["note"] = "fine on this side";
    EXPECT_TRUE(parseDeclineReasons(extra));
}

// The outer optional tells whether the answer could be read, the inner counts whether there are
// figures to show. A held-back answer is therefore present but has no counts, which differs from a
// failed parse.
TEST(DeclineReasonsReading, AHeldBackAnswerIsExactlyTheFourKeys) {
    const Json held{{"days", 7}, {"available", false}, {"total", nullptr}, {"reasons", nullptr}};
    const auto answer = parseDeclineReasons(held);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->counts);

    // An extra key is tolerated when figures are available but refused here. The null members must
    // be there too, and a total of 0 does not pass for null.
    Json extra = held;
    extra["note"] = 1;
    EXPECT_FALSE(parseDeclineReasons(extra));
    Json noReasons = held;
    noReasons.erase("reasons");
    EXPECT_FALSE(parseDeclineReasons(noReasons));
    Json counted = held;
    counted["total"] = 0;
    EXPECT_FALSE(parseDeclineReasons(counted));
    Json noDays = held;
    noDays["days"] = 0;
    EXPECT_FALSE(parseDeclineReasons(noDays));
}

// Wraps plain numbers because the chrono constructors are explicit and accept no bare integers.
LocalDate date(int y, unsigned m, unsigned d) {
    return LocalDate{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}

// The first and last day both count, so a period of 7 days starts 6 days before today: 3 March
// 2025 goes back to 25 February. The month cases cover a first day, which gives a single day, and
// a leap February with 29.
TEST(OverviewPeriods, FixedKindsEndOnTodayAndCountTheirDays) {
    const struct {
        OverviewPeriodKind kind;
        const char* today;
        const char* from;
        qint64 days;
    } cases[] = {
        {OverviewPeriodKind::today, "2025-03-05", "2025-03-05", 1},
        {OverviewPeriodKind::days7, "2025-03-03", "2025-02-25", 7},
        {OverviewPeriodKind::days30, "2025-03-05", "2025-02-04", 30},
        {OverviewPeriodKind::thisMonth, "2025-03-01", "2025-03-01", 1},
        {OverviewPeriodKind::thisMonth, "2024-02-29", "2024-02-01", 29},
    };
    for (const auto& c : cases) {
        const auto p = OverviewPeriod::of(c.kind, QString::fromLatin1(c.today));
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.from, QString::fromLatin1(c.from)) << c.today;
        EXPECT_EQ(p.to, QString::fromLatin1(c.today));
        EXPECT_EQ(p.days(), c.days) << c.today;
    }
    // Today's date alone cannot tell where a custom span starts, so this kind is refused with an
    // exception and has to be built through custom().
    EXPECT_THROW(OverviewPeriod::of(OverviewPeriodKind::custom, QStringLiteral("2025-03-05")), std::invalid_argument);
}

TEST(OverviewPeriods, ACustomSpanPast92DaysKeepsThe92UpToItsEnd) {
    // From 1 January to 2 April 2024 is 31 + 29 + 31 + 2 = 93 days, one too many. The start moves
    // forward to 2 January, the end stays, and the cut flag reports the change.
    const auto cut = OverviewPeriod::custom(date(2024, 1, 1), date(2024, 4, 2));
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.period, (OverviewPeriod{OverviewPeriodKind::custom, "2024-01-02", "2024-04-02"}));
    EXPECT_EQ(cut.period.days(), 92);

    const auto exact = OverviewPeriod::custom(date(2024, 1, 1), date(2024, 4, 1));
    EXPECT_FALSE(exact.cut);
    EXPECT_EQ(exact.period.from, QStringLiteral("2024-01-01"));

    // Dates given in the wrong order are swapped, and that does not count as a cut.
    const auto backwards = OverviewPeriod::custom(date(2025, 3, 5), date(2025, 3, 1));
    EXPECT_FALSE(backwards.cut);
    EXPECT_EQ(backwards.period.from, QStringLiteral("2025-03-01"));
    EXPECT_EQ(backwards.period.to, QStringLiteral("2025-03-05"));
}

// The shop day runs at UTC+05:30, so 18:29:59Z is 23:59:59 local time and one second later the
// next date begins. The result does not follow the UTC date.
TEST(OverviewPeriods, TodayIsTheShopDayWhichTurnsAt1830Utc) {
    const qint64 before =
        QDateTime::fromString(QStringLiteral("2025-03-05T18:29:59Z"), Qt::ISODate).toMSecsSinceEpoch();
    EXPECT_EQ(shopLocalDate(before), QStringLiteral("2025-03-05"));
    EXPECT_EQ(shopLocalDate(before + 1000), QStringLiteral("2025-03-06"));
}

TEST(OverviewPeriods, DeclineWindowIsThePeriodsLengthOnlyFor7_30And90Days) {
    const auto today = QStringLiteral("2025-03-05");
    EXPECT_EQ(declineDaysFor(OverviewPeriod::of(OverviewPeriodKind::days7, today)), 7);
    EXPECT_EQ(declineDaysFor(OverviewPeriod::of(OverviewPeriodKind::days30, today)), 30);
    EXPECT_EQ(declineDaysFor(OverviewPeriod::of(OverviewPeriodKind::today, today)), 30);
    EXPECT_EQ(declineDaysFor(OverviewPeriod::of(OverviewPeriodKind::thisMonth, today)), 30);
    // The number of days decides, not the kind: January to March 2025 is 31 + 28 + 31 = 90 days
    // and keeps its length. One day more gives 91, which falls back to 30.
    EXPECT_EQ(declineDaysFor(OverviewPeriod::custom(date(2025, 1, 1), date(2025, 3, 31)).period), 90);
    EXPECT_EQ(declineDaysFor(OverviewPeriod::custom(date(2025, 1, 1), date(2025, 4, 1)).period), 30);
}

TEST(OverviewPeriods, EqualPeriodsShareAKeyAndOthersDoNot) {
    const auto a = OverviewPeriod::of(OverviewPeriodKind::today, QStringLiteral("2025-03-05"));
    // On the "today" kind both dates are the same, and this copy differs in kind alone. The key
    // must carry the kind too, or the two periods would be mixed up wherever it is used for
    // lookup.
    const OverviewPeriod sameDaysOtherKind{OverviewPeriodKind::custom, a.from, a.to};
    EXPECT_EQ(a.key(), OverviewPeriod::of(OverviewPeriodKind::today, QStringLiteral("2025-03-05")).key());
    EXPECT_NE(a, sameDaysOtherKind);
    EXPECT_NE(a.key(), sameDaysOtherKind.key());
}

// A movement is the difference and its percentage of the previous value. From 8 to 9 is 12.5 %,
// rounded to 13, and from 8 to 7 is -13. A previous value of 0 has no percentage, even when
// nothing changed.
TEST(Movements, RoundHalfAwayFromZeroAndHoldAtTheEnds) {
    const qint64 max = std::numeric_limits<qint64>::max();
    const qint64 min = std::numeric_limits<qint64>::min();
    const struct {
        qint64 current, previous;
        // In the last case the difference is clamped to the minimum, yet the percentage is -200.
        // Working it out from the clamped difference would give about -100, so it must come from
        // the true one, which needs more than 64 bits.
        Movement expected;
    } cases[] = {
        {9, 8, {1, 13}},    {7, 8, {-1, -13}},         {201, 200, {1, 1}},
        {4, 3, {1, 33}},    {0, 0, {0, std::nullopt}}, {5, 0, {5, std::nullopt}},
        {0, 5, {-5, -100}}, {max, 1, {max - 1, max}},  {min, max, {min, -200}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(movement(c.current, c.previous), c.expected) << c.current << " " << c.previous;
}

}  // namespace
}  // namespace tavelko
