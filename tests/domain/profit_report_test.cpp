#include "domain/profit_report.h"

#include "domain_fixture.h"

#include <functional>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;

Json figuresJson() {
    return Json{{"billCount", 12},
                {"cancelledCount", 1},
                {"netSales", "1520.50"},
                {"billProfit", "300.25"},
                {"cancellationReversal", "-20"},
                {"reconciliationAdjustment", "0.5"},
                {"profit", "280.75"}};
}

Json reportJson() {
    Json day = figuresJson();
    day["date"] = "2024-03-01";
    return Json{{"from", "2024-03-01"},
                {"to", "2024-03-07"},
                {"timezone", "Asia/Kolkata"},
                {"totals", figuresJson()},
                {"days", Json::array({day})}};
}

QString text(const Json& j) { return QString::fromStdString(j.dump()); }

TEST(ProfitReport, ReadsAWholeReportAsSent) {
    Json j = reportJson();
    j["totals"]["stockLoss"] = "45.00";
    j["totals"]["profitFromSales"] = "325.75";
    j["extra"] = Json{{"ignored", true}};
    const auto r = parseProfitReport(text(j));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->from, "2024-03-01");
    EXPECT_EQ(r->to, "2024-03-07");
    EXPECT_EQ(r->totals, (ProfitFigures{12, 1, 152050, 30025, -2000, 50, 28075, 4500, 32575}));
    ASSERT_EQ(r->days.size(), 1u);
    EXPECT_EQ(r->days[0].date, "2024-03-01");
    EXPECT_EQ(r->days[0].figures(), (ProfitFigures{12, 1, 152050, 30025, -2000, 50, 28075, std::nullopt, std::nullopt}));
}

TEST(ProfitReport, KeepsDaysUnsortedRepeatedAndOutsideTheRange) {
    Json j = reportJson();
    Json late = figuresJson();
    late["date"] = "2030-12-31";
    j["days"] = Json::array({late, j["days"][0], j["days"][0]});
    const auto r = parseProfitReport(text(j));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->days.size(), 3u);
    EXPECT_EQ(r->days[0].date, "2030-12-31");
    EXPECT_EQ(r->days[2].date, "2024-03-01");

    j["days"] = Json::array();
    const auto empty = parseProfitReport(text(j));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->days.empty());
}

TEST(ProfitReport, MoneyTextsTrimBlanksAndAllowASign) {
    const struct {
        Json value;
        std::optional<qint64> paise;
    } cases[] = {
        {" 12.3 ", 1230},  {"-0.5", -50},       {"-3", -300},        {"0", 0},
        {"1,250.00", {}},  {"12.345", {}},      {"+5", {}},          {"12.", {}},
        {".5", {}},        {Json(12.5), {}},    {Json(12), {}},      {Json(nullptr), {}},
        {"92233720368547758.08", {}},  // past 64 bits
    };
    for (const auto& c : cases) {
        Json j = reportJson();
        j["totals"]["netSales"] = c.value;
        const auto r = parseProfitReport(text(j));
        ASSERT_EQ(r.has_value(), c.paise.has_value()) << c.value.dump();
        if (r) EXPECT_EQ(r->totals.netSales, *c.paise) << c.value.dump();
    }
}

TEST(ProfitReport, AnyBrokenPartMakesTheWholeReportUnreadable) {
    using Edit = std::function<void(Json&)>;
    const struct {
        const char* what;
        Edit edit;
    } cases[] = {
        {"timezone missing", [](Json& j) { j.erase("timezone"); }},
        {"timezone a number", [](Json& j) { j["timezone"] = 330; }},
        {"from not a date", [](Json& j) { j["from"] = "2024-3-1"; }},
        {"to missing", [](Json& j) { j.erase("to"); }},
        {"totals an array", [](Json& j) { j["totals"] = Json::array(); }},
        {"days an object", [](Json& j) { j["days"] = Json::object(); }},
        {"day not an object", [](Json& j) { j["days"].push_back(3); }},
        {"day without date", [](Json& j) { j["days"][0].erase("date"); }},
        {"day on 2024-02-30", [](Json& j) { j["days"][0]["date"] = "2024-02-30"; }},
        {"day figures broken", [](Json& j) { j["days"][0]["profit"] = 5; }},
        {"stockLoss null", [](Json& j) { j["totals"]["stockLoss"] = nullptr; }},
        {"profitFromSales bad", [](Json& j) { j["totals"]["profitFromSales"] = "1.234"; }},
        {"billCount -1", [](Json& j) { j["totals"]["billCount"] = -1; }},
        {"billCount as text", [](Json& j) { j["totals"]["billCount"] = "3"; }},
        {"billCount 1.0", [](Json& j) { j["totals"]["billCount"] = 1.0; }},
        {"billCount past 64 bits", [](Json& j) { j["totals"]["billCount"] = 18446744073709551615ULL; }},
        {"cancelledCount missing", [](Json& j) { j["totals"].erase("cancelledCount"); }},
        {"a required figure missing", [](Json& j) { j["totals"].erase("reconciliationAdjustment"); }},
    };
    for (const auto& c : cases) {
        Json j = reportJson();
        c.edit(j);
        EXPECT_FALSE(parseProfitReport(text(j))) << c.what;
    }
    Json zero = reportJson();
    zero["totals"]["cancelledCount"] = 0;
    EXPECT_TRUE(parseProfitReport(text(zero)));
}

TEST(ProfitReport, TextThatIsNotAReportObjectYieldsNothing) {
    for (const char* t : {"", "not json", "[1, 2]", "{\"from\": ", "null", "\"2024-03-01\""})
        EXPECT_FALSE(parseProfitReport(QString::fromLatin1(t))) << t;
    EXPECT_FALSE(parseProfitReport(testing::hostileLong()));
    // Deep nesting is read without exhausting the stack and refused as a report.
    EXPECT_FALSE(parseProfitReport(QString(100000, u'[') + QString(100000, u']')));
}

}  // namespace
}  // namespace tavelko
