#include "domain/shift_amount.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>

namespace tavelko {
namespace {

TEST(ShiftAmount, ReadsRupeesWithAtMostTwoDecimalsFromZeroToAHundredCrore) {
    struct Case {
        const char* text;
        std::optional<qint64> paise;
    };
    const Case cases[] = {
        {"0", 0},
        {"  500  ", 50000},
        {"0.5", 50},
        {"0.50", 50},
        {"500.5", 50050},
        {"1000000000", 100'000'000'000},
        {"1000000000.00", 100'000'000'000},
        {"1000000000.01", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"500.505", std::nullopt},
        {".5", std::nullopt},
        {"5.", std::nullopt},
        {"1.2.3", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"1,000", std::nullopt},
        {"5 0", std::nullopt},
        {"५००", std::nullopt},  // Devanagari digits are not ASCII digits
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseShiftAmount(QString::fromUtf8(c.text)), c.paise);
    }
}

}  // namespace
}  // namespace tavelko
