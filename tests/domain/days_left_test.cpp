#include "domain/days_left.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

TEST(DaysLeftLook, JudgesTheFigureAgainstTheForecastsStockAndTheDays) {
    struct Case {
        std::optional<QString> days;
        std::optional<qint64> local;
        qint64 board;
        DaysLeftLook look;
    };
    const Case cases[] = {
        {QStringLiteral("3.0"), 5000, 5000, DaysLeftLook::soon},
        {QStringLiteral("3.0"), 4000, 5000, DaysLeftLook::none},  // sold since the forecast
        {QStringLiteral("3.0"), std::nullopt, 5000, DaysLeftLook::soon},
        {QStringLiteral("3.0"), 0, 0, DaysLeftLook::out},
        {QStringLiteral("9.0"), -500, -500, DaysLeftLook::out},
        {QStringLiteral("0.9"), 10, 10, DaysLeftLook::underOne},
        {QStringLiteral("1.0"), 10, 10, DaysLeftLook::soon},
        {QStringLiteral("7.0"), 10, 10, DaysLeftLook::soon},
        {QStringLiteral("7.1"), 10, 10, DaysLeftLook::fine},
        {QStringLiteral("abc"), 10, 10, DaysLeftLook::none},
        {QStringLiteral("-1.0"), 10, 10, DaysLeftLook::none},
        {QStringLiteral("1.25"), 10, 10, DaysLeftLook::none},
        {std::nullopt, 10, 10, DaysLeftLook::none},
        {std::nullopt, 0, 0, DaysLeftLook::none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(daysLeftLook(c.days, c.local, c.board), c.look)
            << c.days.value_or("(none)").toStdString() << " local " << c.local.value_or(-1) << " board " << c.board;
    }
}

TEST(DaysLeftLook, WholeDaysDropTheFractionAndTheLooksHaveTheirKeyNames) {
    EXPECT_EQ(wholeDays(QStringLiteral("6.9")), 6);
    EXPECT_EQ(wholeDays(QStringLiteral("0.4")), 0);
    EXPECT_EQ(wholeDays(QStringLiteral("12")), 12);
    EXPECT_EQ(wholeDays(QStringLiteral("x")), std::nullopt);
    EXPECT_EQ(wholeDays(QStringLiteral("-2.0")), std::nullopt);
    EXPECT_EQ(daysLeftLookName(DaysLeftLook::none), "none");
    EXPECT_EQ(daysLeftLookName(DaysLeftLook::out), "out");
    EXPECT_EQ(daysLeftLookName(DaysLeftLook::underOne), "underOne");
    EXPECT_EQ(daysLeftLookName(DaysLeftLook::soon), "soon");
    EXPECT_EQ(daysLeftLookName(DaysLeftLook::fine), "fine");
}

}  // namespace
}  // namespace tavelko
