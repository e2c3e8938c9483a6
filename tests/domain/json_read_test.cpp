#include "domain/json_read.h"

#include "domain_fixture.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;

TEST(JsonRead, TextIsAStringMemberOfAnObjectOnly) {
    struct Case {
        Json value;
        std::optional<QString> text;
    };
    const std::vector<Case> cases{
        {Json{{"k", "abc"}}, QStringLiteral("abc")},
        {Json{{"k", ""}}, QString()},
        {Json{{"k", "नमस्ते"}}, QStringLiteral("नमस्ते")},
        {Json{{"k", "\xEF\xBB\xBF" "abc"}}, QString(QChar(0xFEFF)) + QStringLiteral("abc")},
        {Json{{"k", 5}}, std::nullopt},
        {Json{{"k", nullptr}}, std::nullopt},
        {Json{{"k", true}}, std::nullopt},
        {Json{{"k", Json::array({"abc"})}}, std::nullopt},
        {Json{{"other", "abc"}}, std::nullopt},
        {Json::array({"k", "abc"}), std::nullopt},
        {Json("k"), std::nullopt},
        {Json(), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(json_read::text(c.value, "k"), c.text) << c.value.dump();
        EXPECT_EQ(json_read::text(std::optional<Json>(c.value), "k"), c.text) << c.value.dump();
    }
    EXPECT_EQ(json_read::text(std::optional<Json>(), "k"), std::nullopt);
}

TEST(JsonRead, IntegerIsAWholeNumberThatFitsSixtyFourSignedBits) {
    struct Case {
        Json value;
        std::optional<qint64> integer;
    };
    const std::vector<Case> cases{
        {Json{{"k", 0}}, 0},
        {Json{{"k", 900}}, 900},
        {Json{{"k", -3}}, -3},
        {Json{{"k", std::numeric_limits<qint64>::max()}}, std::numeric_limits<qint64>::max()},
        {Json{{"k", std::numeric_limits<qint64>::min()}}, std::numeric_limits<qint64>::min()},
        {Json{{"k", static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()) + 1}}, std::nullopt},
        {Json{{"k", std::numeric_limits<std::uint64_t>::max()}}, std::nullopt},
        {Json{{"k", 900.0}}, std::nullopt},
        {Json{{"k", 1.5}}, std::nullopt},
        {Json{{"k", "900"}}, std::nullopt},
        {Json{{"k", nullptr}}, std::nullopt},
        {Json{{"other", 900}}, std::nullopt},
        {Json::array({900}), std::nullopt},
        {Json(900), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(json_read::integer(c.value, "k"), c.integer) << c.value.dump();
}

TEST(JsonRead, ValueReadersTakeOnlyTheirOwnKind) {
    const Json bom =
        "\xEF\xBB\xBF"
        "12.50";
    // Money and quantities only from strings; a text keeps an opening U+FEFF, so such a text
    // is no amount.
    EXPECT_EQ(json_read::asPaise(Json("12.50")), 1250);
    EXPECT_EQ(json_read::asPaise(Json(12.5)), std::nullopt);
    EXPECT_EQ(json_read::asPaise(Json(1250)), std::nullopt);
    EXPECT_EQ(json_read::asPaise(bom), std::nullopt);
    EXPECT_EQ(json_read::asPaise(Json("-1.00")), std::nullopt);
    EXPECT_EQ(json_read::asPaise(Json("-1.00"), true), -100);
    EXPECT_EQ(json_read::asMilli(Json("-1.5")), std::nullopt);
    EXPECT_EQ(json_read::asMilli(Json("-1.5"), true), -1500);
    EXPECT_EQ(json_read::asMilli(Json(2)), std::nullopt);
    EXPECT_EQ(json_read::asText(bom), QString(QChar(0xFEFF)) + QStringLiteral("12.50"));

    EXPECT_EQ(json_read::asNumber(Json(2.5), 2.5), 2.5);
    EXPECT_EQ(json_read::asNumber(Json(-3), 3), -3.0);
    EXPECT_EQ(json_read::asNumber(Json(2.6), 2.5), std::nullopt);
    EXPECT_EQ(json_read::asNumber(Json("1"), 2.5), std::nullopt);

    const QDateTime utc(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
    EXPECT_EQ(json_read::asDateTime(Json("2024-05-01T15:30:00+05:30")), utc);
    EXPECT_EQ(json_read::asDateTime(Json("2024-05-01T10:00:00")), std::nullopt);
    EXPECT_EQ(json_read::asDateTime(Json("\xEF\xBB\xBF"
                                         "2024-05-01T10:00:00Z")),
              std::nullopt);
    EXPECT_EQ(json_read::asDateTime(Json(0)), std::nullopt);

    EXPECT_EQ(json_read::asBoolean(Json(false)), false);
    EXPECT_EQ(json_read::asBoolean(Json(0)), std::nullopt);
    EXPECT_EQ(json_read::member(Json::array({"k"}), "k"), nullptr);
}

TEST(JsonRead, HasExactlyTakesAnObjectOfTheNamedMembersOnly) {
    EXPECT_TRUE(json_read::hasExactly(Json{{"a", 1}, {"b", nullptr}}, {"a", "b"}));
    EXPECT_TRUE(json_read::hasExactly(Json::object(), {}));
    EXPECT_FALSE(json_read::hasExactly(Json{{"a", 1}}, {"a", "b"}));
    EXPECT_FALSE(json_read::hasExactly(Json{{"a", 1}, {"b", 2}, {"c", 3}}, {"a", "b"}));
    EXPECT_FALSE(json_read::hasExactly(Json{{"a", 1}, {"c", 2}}, {"a", "b"}));
    EXPECT_FALSE(json_read::hasExactly(Json::array({"a", "b"}), {"a", "b"}));
}

}  // namespace
}  // namespace tavelko
