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

}  // namespace
}  // namespace tavelko
