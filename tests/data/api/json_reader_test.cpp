#include "data/api/json_reader.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;

Json parse(const char* text) { return Json::parse(text); }

TEST(JsonReader, StringGettersTellEmptyNullAndMissingApart) {
    const Json j = parse(R"({"empty":"","nul":null,"s":"x","n":1})");
    struct Case {
        const char* key;
        bool orNull;
        std::optional<QString> value;
        bool fails;
    };
    const std::vector<Case> cases = {
        {"s", false, "x", false},      {"s", true, "x", false},          {"empty", false, {}, true},
        {"empty", true, {}, true},     {"nul", false, {}, true},         {"nul", true, {}, false},
        {"missing", false, {}, true},  {"missing", true, {}, true},      {"n", false, {}, true},
        {"n", true, {}, true},
    };
    for (const auto& c : cases) {
        JsonReader r(j);
        const auto v = c.orNull ? r.stringOrNull(c.key) : r.string(c.key);
        EXPECT_EQ(v, c.value) << c.key << " orNull=" << c.orNull;
        EXPECT_EQ(r.failed(), c.fails) << c.key << " orNull=" << c.orNull;
    }
}

TEST(JsonReader, IntegerIsANumberWithoutFractionOrExponent) {
    const Json j = parse(
        R"({"five":5,"neg":-1,"zero":0,"real":5.0,"exp":5e2,"text":"5","big":9223372036854775807,"huge":18446744073709551615,"nul":null})");
    struct Case {
        const char* key;
        qint64 min;
        std::optional<qint64> value;
    };
    const std::vector<Case> cases = {
        {"five", 0, 5},   {"neg", 0, {}},  {"neg", -5, -1},  {"zero", 1, {}},
        {"zero", 0, 0},   {"real", 0, {}}, {"exp", 0, {}},   {"text", 0, {}},
        {"big", 0, std::numeric_limits<qint64>::max()},     {"huge", 0, {}},
        {"nul", 0, {}},   {"missing", 0, {}},
    };
    for (const auto& c : cases) {
        JsonReader r(j);
        EXPECT_EQ(r.integer(c.key, c.min), c.value) << c.key << " min " << c.min;
        EXPECT_EQ(r.failed(), !c.value.has_value()) << c.key;
    }
    JsonReader r(j);
    EXPECT_EQ(r.integerOrNull("nul"), std::nullopt);
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.integerOrNull("real"), std::nullopt);
    EXPECT_TRUE(r.failed());
}

TEST(JsonReader, NumberBoundIsInclusiveAndIntegersCount) {
    const Json j = parse(R"({"lat":90,"over":90.0001,"neg":-180.0,"text":"1"})");
    JsonReader r(j);
    EXPECT_EQ(r.number("lat", 90), 90.0);
    EXPECT_EQ(r.number("neg", 180), -180.0);
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.number("over", 90), std::nullopt);
    EXPECT_TRUE(r.failed());
    JsonReader t(j);
    EXPECT_EQ(t.number("text", 10), std::nullopt);
    EXPECT_TRUE(t.failed());
}

TEST(JsonReader, TimeNeedsAZoneDesignator) {
    const Json j = parse(
        R"({"z":"2024-05-01T10:00:00Z","local":"2024-05-01T10:00:00","ist":"2024-05-01T10:00:00+05:30","ms":"2024-05-01T10:00:00.250Z","bad":"yesterday","num":1,"nul":null})");
    const QDateTime utc(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
    JsonReader r(j);
    EXPECT_EQ(r.time("z"), utc);
    // 10:00 at UTC+05:30 is 04:30 UTC, five and a half hours before 10:00 UTC.
    EXPECT_EQ(r.time("ist"), utc.addSecs(-5 * 3600 - 1800));
    EXPECT_EQ(r.time("ms"), utc.addMSecs(250));
    EXPECT_EQ(r.time("z")->timeSpec(), Qt::UTC);
    EXPECT_EQ(r.timeOrNull("nul"), std::nullopt);
    EXPECT_FALSE(r.failed());
    for (const char* key : {"local", "bad", "num", "missing"}) {
        JsonReader f(j);
        EXPECT_EQ(f.time(key), std::nullopt) << key;
        EXPECT_TRUE(f.failed()) << key;
    }
}

TEST(JsonReader, OneOfComparesExactly) {
    const Json j = parse(R"({"role":"OWNER","low":"owner","nul":null})");
    const std::set<QString> roles{"OWNER", "CASHIER"};
    JsonReader r(j);
    EXPECT_EQ(r.oneOf("role", roles), QStringLiteral("OWNER"));
    EXPECT_EQ(r.oneOfOrNull("nul", roles), std::nullopt);
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.oneOf("low", roles), std::nullopt);
    EXPECT_TRUE(r.failed());
}

TEST(JsonReader, BooleanObjectAndListCheckTheirTypes) {
    const Json j = parse(R"({"b":false,"one":1,"o":{"x":1},"l":[1,"a"],"nul":null})");
    JsonReader r(j);
    EXPECT_EQ(r.boolean("b"), false);
    EXPECT_EQ(r.object("o"), parse(R"({"x":1})"));
    EXPECT_EQ(r.list("l"), parse(R"([1,"a"])"));
    EXPECT_FALSE(r.failed());
    for (const char* key : {"one", "nul"}) {
        JsonReader b(j);
        EXPECT_EQ(b.boolean(key), std::nullopt);
        EXPECT_TRUE(b.failed());
    }
    JsonReader o(j);
    EXPECT_EQ(o.object("l"), std::nullopt);
    EXPECT_TRUE(o.failed());
    JsonReader l(j);
    EXPECT_EQ(l.list("o"), std::nullopt);
    EXPECT_TRUE(l.failed());
}

TEST(JsonReader, MoneyAndQuantitiesAreDecimalTextsOnly) {
    const Json j = parse(
        R"({"p":"12.50","pn":12.5,"pw":" 7 ","p3":"1.005","pneg":"-1.00","m":"-1.5","m4":"0.0001","mi":"2","dot":"1.","bare":".5","huge":"92233720368547758.08"})");
    struct Case {
        const char* key;
        bool milli;
        std::optional<qint64> value;
    };
    const std::vector<Case> cases = {
        {"p", false, 1250},    {"pn", false, {}},    {"pw", false, 700},   {"p3", false, {}},
        {"pneg", false, {}},   {"m", true, -1500},   {"m4", true, {}},     {"mi", true, 2000},
        {"dot", false, {}},    {"bare", false, {}},  {"huge", false, {}},  {"missing", true, {}},
    };
    for (const auto& c : cases) {
        JsonReader r(j);
        EXPECT_EQ(c.milli ? r.milli(c.key) : r.paise(c.key), c.value) << c.key;
        EXPECT_EQ(r.failed(), !c.value.has_value()) << c.key;
    }
}

TEST(JsonReader, UnexpectedKeysKeepTheObjectsOrderAndPath) {
    const Json j = parse(R"({"zeta":1,"a":2,"mid":3,"b":4})");
    JsonReader r(j, QStringLiteral("lines[]"));
    r.integer("a");
    r.markAsked("mid");
    r.string("never-there");
    EXPECT_EQ(r.unexpected(), (QStringList{"lines[].zeta", "lines[].b"}));
    JsonReader top(j);
    top.integer("zeta");
    EXPECT_EQ(top.unexpected(), (QStringList{"a", "mid", "b"}));
}

TEST(JsonReader, FailedStaysSetAfterALaterSuccess) {
    const Json j = parse(R"({"a":"x"})");
    JsonReader r(j);
    r.integer("a");
    EXPECT_EQ(r.string("a"), QStringLiteral("x"));
    EXPECT_TRUE(r.failed());
}

TEST(JsonReader, ReaderOverANonObjectFailsEveryGetter) {
    const Json j = parse(R"([1,2])");
    JsonReader r(j);
    EXPECT_EQ(r.integer("0"), std::nullopt);
    EXPECT_TRUE(r.failed());
    EXPECT_TRUE(r.unexpected().isEmpty());
}

TEST(JsonReader, TextsKeepAnOpeningByteOrderMark) {
    const Json j = Json{{"name",
                         "\xEF\xBB\xBF"
                         "Tea"},
                        {"role",
                         "\xEF\xBB\xBF"
                         "OWNER"},
                        {"mark", "\xEF\xBB\xBF"}};
    JsonReader r(j);
    EXPECT_EQ(r.string("name"), QString(QChar(0xFEFF)) + QStringLiteral("Tea"));
    EXPECT_EQ(r.string("mark"), QString(QChar(0xFEFF)));
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.oneOf("role", {"OWNER"}), std::nullopt);
    EXPECT_TRUE(r.failed());
}

}  // namespace
}  // namespace tavelko
