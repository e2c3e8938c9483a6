#include "domain/money.h"

#include "domain_fixture.h"

#include <limits>
#include <stdexcept>

namespace tavelko {
namespace {

using testing::hostileLong;

struct DecimalCase {
    const char16_t* text;
    int places;
    bool allowNegative;
    std::optional<qint64> expected;
};

TEST(ParseDecimal, AcceptsOnlyPlainDecimalsAndNeverRounds) {
    const std::vector<DecimalCase> cases{
        {u"12.5", 2, false, 1250},
        {u"  007 ", 2, false, 700},
        {u"0", 2, false, 0},
        {u"-0", 2, true, 0},
        {u"-3", 2, true, -300},
        {u"-3", 2, false, std::nullopt},
        {u"12.345", 2, false, std::nullopt},
        {u".5", 2, false, std::nullopt},
        {u"5.", 2, false, std::nullopt},
        {u"1,000", 2, false, std::nullopt},
        {u"+5", 2, false, std::nullopt},
        {u"₹5", 2, false, std::nullopt},
        {u"1 000", 2, false, std::nullopt},
        {u"1.2.3", 2, false, std::nullopt},
        {u"1e3", 2, false, std::nullopt},
        {u"--1", 2, true, std::nullopt},
        {u"", 2, false, std::nullopt},
        {u"   ", 2, false, std::nullopt},
        {u"\t\n 4.2 \n", 3, false, 4200},
        {u"१२", 2, false, std::nullopt},   // Devanagari digits
        {u"೧೨", 2, false, std::nullopt},   // Kannada digits
        {u"1.5", 3, false, 1500},
        {u"0.25", 3, false, 250},
        {u"1.2345", 3, false, std::nullopt},
        {u"99999999999999999999", 3, false, std::nullopt},
        {u"9223372036854775.807", 3, false, std::numeric_limits<qint64>::max()},
        {u"9223372036854775.808", 3, false, std::nullopt},
        {u"-9223372036854775.807", 3, true, -std::numeric_limits<qint64>::max()},
        {u"42", 0, false, 42},
        {u"4.2", 0, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(parseDecimal(text, c.places, c.allowNegative), c.expected) << text.toStdString();
    }
}

TEST(ParseDecimal, SurvivesHugeTexts) {
    EXPECT_EQ(parsePaise(hostileLong()), std::nullopt);
    EXPECT_EQ(parsePaise(QString(10000, u'0') + u'7'), 700);  // leading zeros are fine
    EXPECT_EQ(parsePaise(QString(5000, u'.')), std::nullopt);
    EXPECT_EQ(parseMilli(QString(10000, u'-'), true), std::nullopt);
}

TEST(ParseBasisPoints, ReadsPercentWithinRange) {
    EXPECT_EQ(parseBasisPoints(u"12.5"), 1250);
    EXPECT_EQ(parseBasisPoints(u"100"), 10000);
    EXPECT_EQ(parseBasisPoints(u"100.00"), 10000);
    EXPECT_EQ(parseBasisPoints(u"0"), 0);
    EXPECT_EQ(parseBasisPoints(u"100.01"), std::nullopt);
    EXPECT_EQ(parseBasisPoints(u"12.345"), std::nullopt);
    EXPECT_EQ(parseBasisPoints(u"-1"), std::nullopt);
}

TEST(FormatDecimal, WritesSignIntegerAndPaddedFraction) {
    EXPECT_EQ(formatPaise(5), u"0.05");
    EXPECT_EQ(formatPaise(0), u"0.00");
    EXPECT_EQ(formatPaise(-12345), u"-123.45");
    EXPECT_EQ(formatPaise(-5), u"-0.05");
    EXPECT_EQ(formatMilli(1500), u"1.500");
    EXPECT_EQ(formatMilli(250), u"0.250");
    EXPECT_EQ(formatDecimal(42, 0), u"42");
    EXPECT_EQ(formatPaise(std::numeric_limits<qint64>::min()), u"-92233720368547758.08");
    EXPECT_EQ(formatPaise(std::numeric_limits<qint64>::max()), u"92233720368547758.07");
}

TEST(FormatQuantity, DropsTrailingZerosAndBarePoint) {
    const std::vector<std::pair<qint64, const char16_t*>> cases{
        {1500, u"1.5"}, {1000, u"1"}, {100000, u"100"}, {10500, u"10.5"}, {10, u"0.01"},
        {0, u"0"}, {-1000, u"-1"}, {2000, u"2"}, {250, u"0.25"}, {1050, u"1.05"}, {-250, u"-0.25"},
    };
    for (const auto& [milli, text] : cases) EXPECT_EQ(formatQuantity(milli), QString::fromUtf16(text)) << milli;
}

TEST(RoundHalfAwayFromZero, RoundsHalvesAwayInBothDirections) {
    const std::vector<std::tuple<qint64, qint64, qint64>> cases{
        {5, 10, 1}, {-5, 10, -1}, {4, 10, 0}, {15, 10, 2}, {-15, 10, -2}, {7, 3, 2},
        {25, 10, 3}, {-25, 10, -3}, {-4, 10, 0}, {0, 7, 0},
        {std::numeric_limits<qint64>::min(), 1, std::numeric_limits<qint64>::min()},
        {std::numeric_limits<qint64>::min(), 2, std::numeric_limits<qint64>::min() / 2},
    };
    for (const auto& [n, d, want] : cases) EXPECT_EQ(roundHalfAwayFromZero(n, d), want) << n << "/" << d;
}

TEST(RoundHalfAwayFromZero, RefusesNonPositiveDenominator) {
    for (qint64 d : {qint64{0}, qint64{-1}}) {
        try {
            roundHalfAwayFromZero(1, d);
            FAIL() << "no error for " << d;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "denominator: must be positive");
        }
    }
}

TEST(LineTotalPaise, RoundsEachLineHalfAwayFromZero) {
    EXPECT_EQ(lineTotalPaise(1000, 4500), 4500);
    EXPECT_EQ(lineTotalPaise(125, 999), 125);
    EXPECT_EQ(lineTotalPaise(1500, 3333), 5000);
    EXPECT_EQ(lineTotalPaise(-1500, 3333), -5000);
    EXPECT_EQ(percentDiscountPaise(12345, 1000), 1235);
    EXPECT_EQ(percentDiscountPaise(999, 1250), 125);
}

TEST(LineTotalPaise, LargeProductsAreExactAndOverflowIsRefused) {
    // 999,999,999.999 units at 9,999,999.99 rupees would wrap in 64-bit arithmetic.
    EXPECT_EQ(lineTotalPaise(999'999'999'999, 9'223'372), 9'223'371'999'990'777);
    EXPECT_THROW(lineTotalPaise(999'999'999'999, 999'999'999'999), std::overflow_error);
    EXPECT_THROW(lineTotalPaise(std::numeric_limits<qint64>::min(), 1001), std::overflow_error);
    EXPECT_EQ(percentDiscountPaise(std::numeric_limits<qint64>::max(), 10000), std::numeric_limits<qint64>::max());
    EXPECT_THROW(percentDiscountPaise(std::numeric_limits<qint64>::max(), 10001), std::overflow_error);
}

TEST(LineTotalPaise, AgreesWithWideArithmeticAroundThe64BitEdge) {
    const std::vector<std::pair<qint64, qint64>> cases{
        {3'037'000'499, 3'037'000'499}, {-3'037'000'499, 3'037'000'499}, {3'037'000'500, 3'037'000'500},
        {1, std::numeric_limits<qint64>::max()}, {-1, std::numeric_limits<qint64>::max()}, {1500, -3333}, {500, 1},
        {-500, 1}, {499, 1}};
    for (const auto& [qty, price] : cases) {
        const __int128 p = static_cast<__int128>(qty) * price;
        const __int128 m = p < 0 ? -p : p;
        const __int128 q = m / 1000 + (m % 1000 >= 500 ? 1 : 0);
        EXPECT_EQ(lineTotalPaise(qty, price), static_cast<qint64>(p < 0 ? -q : q)) << qty << " x " << price;
    }
}

TEST(UnitShortLabel, MapsCodesExactly) {
    EXPECT_EQ(unitShortLabel("KG"), u"kg");
    EXPECT_EQ(unitShortLabel("GM"), u"g");
    EXPECT_EQ(unitShortLabel("LTR"), u"L");
    EXPECT_EQ(unitShortLabel("PCS", 1000), u"pc");
    EXPECT_EQ(unitShortLabel("PCS", 2000), u"pcs");
    EXPECT_EQ(unitShortLabel("PCS", 500), u"pcs");
    EXPECT_EQ(unitShortLabel("PCS"), u"pcs");
    EXPECT_EQ(unitShortLabel("Box"), u"box");
    EXPECT_EQ(unitShortLabel("kg"), u"kg");
    EXPECT_EQ(unitShortLabel("pcs", 1000), u"pcs");  // compared in upper case only
    EXPECT_EQ(unitLabel("PCS"), u"pcs");
}

}  // namespace
}  // namespace tavelko
