#include "domain/salesperson/seller_rules.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <unordered_set>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;

QString letters(int n) { return QString(n, QLatin1Char('a')); }

// A letter outside the basic plane, two UTF-16 units.
QString wideLetters(int n) {
    QString s;
    for (int i = 0; i < n; ++i) s += QString::fromUcs4(U"\U0001D400", 1);
    return s;
}

TEST(SellerText, ChecksTheTextAsTypedAndCountsCodePointsAfterTheCleanUp) {
    struct Case {
        const char* name;
        QString text;
        bool required;
        std::optional<SellerTextProblem> problem;
    };
    const Case cases[] = {
        {"empty name", "", true, SellerTextProblem::empty},
        {"only spaces", "    ", true, SellerTextProblem::empty},
        {"empty company", "", false, std::nullopt},
        {"spaces as company", "   ", false, std::nullopt},
        {"a tab inside", "Asha\tRao", true, SellerTextProblem::badCharacters},
        {"a line break at the end", "Asha\n", true, SellerTextProblem::badCharacters},
        {"U+0085", QStringLiteral("Asha") + QChar(0x85), true, SellerTextProblem::badCharacters},
        {"DEL", QStringLiteral("As") + QChar(0x7f) + QStringLiteral("ha"), false, SellerTextProblem::badCharacters},
        {"a tab in an otherwise empty text", "\t", false, SellerTextProblem::badCharacters},
        {"an angle bracket", "Asha <b>", true, SellerTextProblem::badCharacters},
        {"a closing bracket", "Asha>", false, SellerTextProblem::badCharacters},
        {"a control character beats the length", letters(200) + QChar(0x1f), true, SellerTextProblem::badCharacters},
        {"everyday punctuation", "Rao & Sons' Agencies.", true, std::nullopt},
        {"80 letters", letters(80), true, std::nullopt},
        {"81 letters", letters(81), true, SellerTextProblem::tooLong},
        {"80 letters with spaces around and a double space",
         QStringLiteral("  ") + letters(40) + QStringLiteral("  ") + letters(39) + QStringLiteral("  "), true,
         std::nullopt},
        {"80 letters outside the basic plane", wideLetters(80), true, std::nullopt},
        {"81 letters outside the basic plane", wideLetters(81), true, SellerTextProblem::tooLong},
        {"a lone surrogate counts as one", letters(79) + QChar(0xD800), true, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(sellerTextProblem(c.text, kSellerNameLimit, c.required), c.problem) << c.name;
    EXPECT_EQ(sellerTextProblem(letters(161), kSellerCompanyLimit, false), SellerTextProblem::tooLong);
    EXPECT_EQ(sellerTextProblem(letters(160), kSellerCompanyLimit, false), std::nullopt);
}

TEST(SellerText, CleanUpJoinsTheWordsWithSingleSpaces) {
    EXPECT_EQ(cleanSellerLine("   Asha   Rao  Traders  "), "Asha Rao Traders");
    EXPECT_EQ(cleanSellerLine("Asha"), "Asha");
    EXPECT_EQ(cleanSellerLine("   "), "");
}

TEST(SellerPointValue, EqualsByNumbersAndHashesAlike) {
    const SellerPoint a{12.97, 77.59}, b{12.97, 77.59};
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<SellerPoint>{}(a), std::hash<SellerPoint>{}(b));
    EXPECT_NE(a, (SellerPoint{12.97, 77.58}));
    const SellerPoint lost{std::numeric_limits<double>::quiet_NaN(), 77.59};
    EXPECT_FALSE(lost == lost);
    EXPECT_EQ(a.toString(), "SellerPoint");
    std::unordered_set<SellerPoint> points{a, b};
    EXPECT_EQ(points.size(), 1u);
}

Json coverage() {
    return Json{{"location", {{"lat", 12.97}, {"lng", 77.59}}},
                {"radiusKm", 5},
                {"categories", Json::array({"paint", "grocery_kirana"})},
                {"locationChangesLeft", 2}};
}

TEST(SellerCoverage, ReadsAnAnswerOrRefusesItWhole) {
    const auto c = SellerCoverageData::parse(coverage());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->location, (SellerPoint{12.97, 77.59}));
    EXPECT_EQ(c->radiusKm, 5);
    EXPECT_EQ(c->categories, (QStringList{"paint", "grocery_kirana"}));

    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        bool accepted;
    };
    const Case cases[] = {
        {"no location and no categories",
         [](Json& j) {
             j["location"] = nullptr;
             j["categories"] = Json::array();
         },
         true},
        {"location absent", [](Json& j) { j.erase("location"); }, true},
        {"whole-number coordinates",
         [](Json& j) {
             j["location"] = {{"lat", 13}, {"lng", 77}};
         },
         true},
        {"any radius", [](Json& j) { j["radiusKm"] = -3; }, true},
        {"a repeated code", [](Json& j) { j["categories"].push_back("paint"); }, true},
        {"changes left missing", [](Json& j) { j.erase("locationChangesLeft"); }, false},
        {"changes left null", [](Json& j) { j["locationChangesLeft"] = nullptr; }, false},
        {"changes left as text", [](Json& j) { j["locationChangesLeft"] = "2"; }, false},
        {"latitude as text", [](Json& j) { j["location"]["lat"] = "12.97"; }, false},
        {"longitude missing", [](Json& j) { j["location"].erase("lng"); }, false},
        {"location a list",
         [](Json& j) {
             j["location"] = Json::array({12.97, 77.59});
         },
         false},
        {"a number among the codes", [](Json& j) { j["categories"].push_back(4); }, false},
        {"categories missing", [](Json& j) { j.erase("categories"); }, false},
        {"radius fractional", [](Json& j) { j["radiusKm"] = 2.5; }, false},
    };
    for (const Case& k : cases) {
        Json j = coverage();
        k.change(j);
        EXPECT_EQ(SellerCoverageData::parse(j).has_value(), k.accepted) << k.name;
    }
    Json twice = coverage();
    twice["categories"] = Json::array({"paint", "paint"});
    EXPECT_EQ(SellerCoverageData::parse(twice)->categories, QStringList{"paint"});
    EXPECT_FALSE(SellerCoverageData::parse(std::nullopt));
}

TEST(SellerCard, ReadsAbsentNullAndTextMembers) {
    const auto empty = SellerCardData::parse(Json::object());
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->name || empty->company || empty->selfieFileId);
    const auto full =
        SellerCardData::parse(Json{{"name", "Ravi"}, {"company", ""}, {"selfieFileId", nullptr}, {"x", 1}});
    ASSERT_TRUE(full);
    EXPECT_EQ(full->name, QStringLiteral("Ravi"));
    EXPECT_EQ(full->company, QString());
    EXPECT_FALSE(full->selfieFileId);
    EXPECT_FALSE(SellerCardData::parse(Json{{"name", 42}}));
    EXPECT_FALSE(SellerCardData::parse(Json{{"company", Json::array()}}));
    EXPECT_FALSE(SellerCardData::parse(Json("Ravi")));
}

TEST(SellerGroups, AreTheTopLevelCategoriesButOthers) {
    const auto& groups = sellerCategoryGroups();
    ASSERT_EQ(groups.size(), 13u);
    EXPECT_EQ(groups.front().code, "grocery_kirana");
    EXPECT_EQ(groups.front().englishName, "Grocery & Kirana");
    EXPECT_EQ(groups[2].englishName, "Mobiles & Accessories");
    EXPECT_EQ(groups.back().code, "agriculture");
    for (const auto& g : groups) EXPECT_NE(g.code, "others");
}

}  // namespace
}  // namespace tavelko
