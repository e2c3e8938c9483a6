/*
 * Checks how durations, money, ages and changes between two periods are rounded and worded. The
 * movement helpers take the present value first and the earlier one second. Most cases sit on a
 * border: 48 hours, a change too small to show, or one second short of the next unit. Helpers that
 * may lack a value to compare return an empty optional instead of a text.
 */
#include "l10n/overview_text.h"
#include "l10n/app_localizations.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <limits>

namespace tavelko {
namespace {

const AppLocalizations& en() { return lookupAppLocalizations(AppLanguage::En); }
const AppLocalizations& hi() { return lookupAppLocalizations(AppLanguage::Hi); }
const AppLocalizations& kn() { return lookupAppLocalizations(AppLanguage::Kn); }

TEST(OverviewDurationText, OneDecimalHalvesAwayFromZeroAndDaysFrom48Hours) {
    // The unit is picked before rounding: 47.96 stays in hours although it prints as 48.0, while
    // 48 / 24 gives 2.0 days. Both 1.25 and 0.25 are exact in binary, so they are true halves and
    // go up to 1.3 and 0.3.
    const struct {
        double hours;
        const char* text;
    } cases[] = {
        {47.96, "48.0 hours"}, {48, "2.0 days"}, {1.25, "1.3 hours"},         {0.25, "0.3 hours"},
        {0, "0.0 hours"},      {50, "2.1 days"}, {1'000'000, "41666.7 days"},
    };
    for (const auto& c : cases) EXPECT_EQ(durationText(en(), c.hours), QString::fromUtf8(c.text)) << c.hours;
    EXPECT_EQ(durationText(hi(), 48), QStringLiteral("2.0 दिन"));
    EXPECT_EQ(durationText(kn(), 2), QStringLiteral("2.0 ಗಂಟೆ"));
}

TEST(OverviewMovementNotes, CountsSayHowManyMoreOrFewer) {
    EXPECT_EQ(countMovementNote(en(), 12, 15), QStringLiteral("3 fewer than before"));
    EXPECT_EQ(countMovementNote(en(), 15, 12), QStringLiteral("3 more than before"));
    EXPECT_EQ(countMovementNote(en(), 4, 4), QStringLiteral("Same as before"));
    // Giving a number of days names the period in the sentence. Equal counts keep the plain
    // sentence even then, and an empty optional falls back to "before".
    EXPECT_EQ(countMovementNoteFor(en(), 12, 15, 7), QStringLiteral("3 fewer than last 7 days"));
    EXPECT_EQ(countMovementNoteFor(en(), 20, 15, 30), QStringLiteral("5 more than last 30 days"));
    EXPECT_EQ(countMovementNoteFor(en(), 15, 15, 7), QStringLiteral("Same as before"));
    EXPECT_EQ(countMovementNoteFor(en(), 12, 15, std::nullopt), QStringLiteral("3 fewer than before"));
    EXPECT_EQ(countMovementNote(hi(), 12, 15), QStringLiteral("पिछली अवधि से 3 कम"));
    EXPECT_EQ(countMovementNoteFor(hi(), 20, 15, 7), QStringLiteral("पिछले 7 दिनों से 5 ज़्यादा"));
    EXPECT_EQ(countMovementNote(kn(), 15, 12), QStringLiteral("ಹಿಂದಿನ ಅವಧಿಗಿಂತ 3 ಹೆಚ್ಚು"));
    EXPECT_EQ(countMovementNoteFor(kn(), 12, 15, 30), QStringLiteral("ಹಿಂದಿನ 30 ದಿನಗಳಿಗಿಂತ 3 ಕಡಿಮೆ"));
    // The change is held at the end of 64 bits, not wrapped around.
    const qint64 max = std::numeric_limits<qint64>::max();
    // The true difference, max - (-1), is one more than a qint64 can hold, so the note shows max
    // itself.
    EXPECT_EQ(countMovementNote(en(), max, -1), QString::number(max) + QStringLiteral(" more than before"));
}

TEST(OverviewMovementNotes, ValuesInWholePercent) {
    // No percentage can be taken of an earlier value of 0, so that case has its own sentence,
    // unless both values are 0.
    EXPECT_EQ(valueMovementNote(en(), 10'000, 0), QStringLiteral("Nothing in the period before"));
    // A rise of 1 in 1,000,000 is 0.0001%, which is 0 in whole percent and reads as no change.
    EXPECT_EQ(valueMovementNote(en(), 1'000'001, 1'000'000), QStringLiteral("Same as before"));
    EXPECT_EQ(valueMovementNote(en(), 900, 1'000), QStringLiteral("10% down"));
    EXPECT_EQ(valueMovementNote(en(), 1'130, 1'000), QStringLiteral("13% up"));
    EXPECT_EQ(valueMovementNote(en(), 0, 0), QStringLiteral("Same as before"));
    EXPECT_NE(valueMovementNote(hi(), 900, 1'000), valueMovementNote(en(), 900, 1'000));
    EXPECT_NE(valueMovementNote(kn(), 900, 1'000), valueMovementNote(hi(), 900, 1'000));
}

TEST(OverviewMovementNotes, PointsAndReplyTimesNeedBothValues) {
    // Points are a plain difference, 45 - 40 = 5, not the 11% that 5 is of 45.
    EXPECT_EQ(pointsMovementNote(en(), 40, 45), QStringLiteral("5 points down"));
    EXPECT_EQ(pointsMovementNote(en(), 50, 45), QStringLiteral("5 points up"));
    EXPECT_EQ(pointsMovementNote(en(), 45, 45), QStringLiteral("Same as before"));
    EXPECT_FALSE(pointsMovementNote(en(), std::nullopt, 45));
    EXPECT_FALSE(pointsMovementNote(en(), 45, std::nullopt));

    // The gap of 0.04 hours would print as 0.0, so it counts as no change.
    EXPECT_EQ(replyMovementNote(en(), 5.0, 5.04), QStringLiteral("Same as before"));
    EXPECT_EQ(replyMovementNote(en(), 4, 6), QStringLiteral("2.0 hours faster"));
    // The gap is worded like any duration: 60 - 10 = 50 hours is past 48, so it shows as 50 / 24 =
    // 2.1 days.
    EXPECT_EQ(replyMovementNote(en(), 60, 10), QStringLiteral("2.1 days slower"));
    EXPECT_FALSE(replyMovementNote(en(), std::nullopt, 6.0));
    EXPECT_EQ(replyMovementNote(hi(), 4, 6), QStringLiteral("2.0 घंटे जल्दी"));
}

TEST(OverviewMoneyText, PaiseOnlyWhenThereAreAny) {
    // Amounts are in paise, so 125,000 is 1,250 rupees. A minus goes before the rupee sign.
    EXPECT_EQ(moneyText(125'000), QStringLiteral("₹1,250"));
    EXPECT_EQ(moneyText(125'050), QStringLiteral("₹1,250.50"));
    EXPECT_EQ(moneyText(-150), QStringLiteral("-₹1.50"));
    EXPECT_EQ(moneyText(0), QStringLiteral("₹0"));
}

TEST(OverviewAgoText, MinutesHoursThenDaysWithoutEnd) {
    const QDateTime now = QDateTime::fromString(QStringLiteral("2025-03-05T12:00:00Z"), Qt::ISODate);
    // Ages are cut down, not rounded: 59 min 59 s is still 59 min, and 49 hours is 2 days. The row
    // with -60 is a time one minute ahead of now, which reads as just now.
    const struct {
        qint64 secondsAgo;
        const char* text;
    } cases[] = {
        {59, "just now"},
        {-60, "just now"},
        {60, "1 min ago"},
        {59 * 60 + 59, "59 min ago"},
        {23 * 3600 + 59 * 60, "23 h ago"},
        {24 * 3600, "1 day ago"},
        {49 * 3600, "2 days ago"},
        {365 * 86400, "365 days ago"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(agoText(en(), now, now.addSecs(-c.secondsAgo)), QString::fromUtf8(c.text)) << c.secondsAgo;
    EXPECT_EQ(agoText(hi(), now, now.addSecs(-86400)), QStringLiteral("1 दिन पहले"));
    // Kannada words one day and several days differently, so both forms are checked.
    EXPECT_EQ(agoText(kn(), now, now.addSecs(-86400)), QStringLiteral("1 ದಿನದ ಹಿಂದೆ"));
    EXPECT_EQ(agoText(kn(), now, now.addSecs(-3 * 86400)), QStringLiteral("3 ದಿನಗಳ ಹಿಂದೆ"));
}

TEST(OverviewTexts, EveryFixedTextDiffersAcrossLanguages) {
    // The arguments steer each helper to a certain wording, for example 1 hour for hours and 100
    // for days. The optional results can be dereferenced because both values are given.
    const auto all = [](const AppLocalizations& t) {
        return QStringList{countMovementNote(t, 1, 1),   valueMovementNote(t, 5, 0),   valueMovementNote(t, 11, 10),
                           *pointsMovementNote(t, 1, 2), *pointsMovementNote(t, 2, 1), *replyMovementNote(t, 1, 2),
                           *replyMovementNote(t, 2, 1),  durationText(t, 1),           durationText(t, 100)};
    };
    const QStringList e = all(en()), h = all(hi()), k = all(kn());
    for (qsizetype i = 0; i < e.size(); ++i) {
        EXPECT_NE(e[i], h[i]) << i;
        EXPECT_NE(e[i], k[i]) << i;
        EXPECT_NE(h[i], k[i]) << i;
    }
}

}  // namespace
}  // namespace tavelko
