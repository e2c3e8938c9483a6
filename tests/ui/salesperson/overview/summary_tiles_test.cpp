/*
 * Checks the texts and figures that the overview cards derive from plain data, without opening any
 * page. Each tile test fills an OverviewSummary with the figures it needs, has summaryTiles build
 * the wide or the narrow list, and picks a tile out by its key. The later tests call the date
 * tick, quantity, period and weekday helpers directly. Expected texts are written out in full, so
 * a change in wording or rounding fails here too.
 */
#include "ui/salesperson/overview/overview_cards.h"
#include "l10n/app_localizations.h"
#include "l10n/overview_text.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <optional>

namespace tavelko {
namespace {

using Way = SalesLook::TrendWay;

const AppLocalizations& en() { return lookupAppLocalizations(AppLanguage::En); }

// A copy, so that a tile of a list made in the call outlives it.
std::optional<OverviewTile> tileOf(const std::vector<OverviewTile>& tiles, const char* key) {
    // The first tile with the key wins. A missing key gives nullopt, which lets a test tell an
    // absent tile from one with an empty text.
    for (const auto& t : tiles)
        if (t.valueKey == QLatin1String(key)) return t;
    return std::nullopt;
}

SalespersonOverview withSummary(OverviewSummary s) {
    SalespersonOverview o;
    o.summary = s;
    return o;
}

TEST(SummaryTiles, MissingFiguresLeaveTheirTileOrNoteOutAndNeverShowAsZero) {
    OverviewSummary s;
    // 4 accepted of 10 sent is the 40 percent given below. The wide tile carries the count in its
    // note, while the narrow one has no note and packs both into its value, "4, 40%".
    s.quotesSent = 10;
    s.accepted = 4;
    s.acceptanceRatePercent = 40;
    s.shopsOrdered = 2;
    s.shopsQuoted = 6;
    const auto wide = summaryTiles(en(), withSummary(s), 7, true);
    // No average quote, no reply time: four tiles.
    ASSERT_EQ(wide.size(), 4u);
    const auto rate = tileOf(wide, "ov-rate");
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->note, "4 of 10");
    EXPECT_EQ(rate->way, Way::Flat);
    const auto narrow = summaryTiles(en(), withSummary(s), 7, false);
    ASSERT_EQ(narrow.size(), 4u);
    EXPECT_EQ(tileOf(narrow, "ov-rate")->value, "4, 40%");
    EXPECT_EQ(tileOf(narrow, "ov-rate")->note, "");
    // Both counts are still set, yet the tile goes: the rate is not worked out again from 4 and
    // 10.
    s.acceptanceRatePercent.reset();
    EXPECT_EQ(summaryTiles(en(), withSummary(s), 7, false).size(), 3u);
}

TEST(SummaryTiles, TheReplyTileIsFlatUnderThreeMinutesOfChangeAndAShorterReplyIsGood) {
    struct Case {
        double now;
        std::optional<double> before;
        Way way;
        const char* note;
    };
    // Hours, so 0.04 is 2.4 minutes and counts as no change, while 0.10 is 6 minutes and does.
    // Fewer hours is the good direction. Without an earlier figure there is nothing to compare, so
    // the note stays empty.
    const Case cases[] = {{5.00, 5.04, Way::Flat, "Same as before"},
                          {5.00, 5.10, Way::Good, "0.1 hours faster"},
                          {5.10, 5.00, Way::Bad, "0.1 hours slower"},
                          {5.00, std::nullopt, Way::Flat, ""}};
    for (const Case& c : cases) {
        OverviewSummary s;
        s.averageReplyHours = c.now;
        s.previousAverageReplyHours = c.before;
        const auto reply = tileOf(summaryTiles(en(), withSummary(s), std::nullopt, true), "ov-reply");
        ASSERT_TRUE(reply) << c.now;
        EXPECT_EQ(reply->way, c.way) << c.now;
        EXPECT_EQ(reply->note, QString::fromLatin1(c.note)) << c.now;
    }
}

TEST(SummaryTiles, StoppedShopsWarnOnTheWideTileOnly) {
    OverviewSummary s;
    // Two facts compete for one note: 5 against 3 is growth, and 2 shops stopped. The wide tile
    // lets the stopped shops win; the narrow one reports the growth.
    s.shopsOrdered = 5;
    s.previousShopsOrdered = 3;
    s.shopsQuoted = 9;
    s.shopsStopped = 2;
    const auto wide = tileOf(summaryTiles(en(), withSummary(s), std::nullopt, true), "ov-ordered");
    EXPECT_EQ(wide->note, "2 stopped ordering");
    EXPECT_EQ(wide->way, Way::Warn);
    EXPECT_EQ(wide->label, "Shops that ordered");
    const auto narrow = tileOf(summaryTiles(en(), withSummary(s), std::nullopt, false), "ov-ordered");
    EXPECT_EQ(narrow->note, "2 more than before");
    EXPECT_EQ(narrow->way, Way::Good);
    EXPECT_EQ(narrow->value, "5 of 9");
    // The other languages put the whole first.
    EXPECT_EQ(
        tileOf(summaryTiles(lookupAppLocalizations(AppLanguage::Hi), withSummary(s), std::nullopt, false), "ov-ordered")
            ->value,
        QString::fromUtf8("9 में से 5"));
}

TEST(DateTicks, AtMostSixLabelsWithTheFirstAndTheLastDay) {
    struct Case {
        int days;
        qreal width;
        std::vector<int> ticks;
    };
    // Indices count from 0, so 30 days end at 29. At 32 days the step of 7 would also give 28, but
    // three days are under 60 pixels at that width, so 28 is dropped for 31. With 8 days in 540
    // pixels a single day is over 64, so 6 stays beside 7.
    const Case cases[] = {
        {30, 600, {0, 6, 12, 18, 24, 29}},
        {30, 300, {0, 15, 29}},
        // Under 64 pixels after the last step's tick: it gives way to the last day.
        {32, 600, {0, 7, 14, 21, 31}},
        {10, 200, {0, 9}},
        {8, 540, {0, 2, 4, 6, 7}},
        {1, 300, {0}},
        {0, 300, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(dateTickIndices(c.days, c.width), c.ticks) << c.days << " " << c.width;
}

TEST(OverviewFigureTexts, QuantitiesPeriodsAndWeekdays) {
    // Amounts come in thousandths of the unit: 12'500 is 12.5 and -250 is -0.25. Zeros at the end
    // are dropped and the unit is shown in lower case.
    EXPECT_EQ(quantityText(12'500, QStringLiteral("KG")), "12.5 kg");
    EXPECT_EQ(quantityText(1'000, QStringLiteral("PCS")), "1 pcs");
    EXPECT_EQ(quantityText(-250, QStringLiteral("BOX")), "-0.25 box");
    const OverviewPeriod custom{OverviewPeriodKind::custom, QStringLiteral("2025-01-29"), QStringLiteral("2025-04-30")};
    EXPECT_EQ(periodNote(en(), custom), "29 Jan 2025 to 30 Apr 2025");
    const QString kn = periodNote(lookupAppLocalizations(AppLanguage::Kn), custom);
    // Checks the days, years and joining words around the dates but not the month names, which are
    // printed on failure.
    EXPECT_TRUE(kn.startsWith(u"29 ") && kn.contains(QString::fromUtf8(" 2025 ರಿಂದ 30 ")) &&
                kn.endsWith(QString::fromUtf8(" 2025 ವರೆಗೆ")))
        << kn.toStdString();
    EXPECT_EQ(periodNote(en(), OverviewPeriod::of(OverviewPeriodKind::days30, QStringLiteral("2025-03-07"))),
              "last 30 days");
    // A Monday and a Sunday, the two ends of the week, so a shifted index would show.
    EXPECT_EQ(weekdayText(en(), QStringLiteral("2025-03-03")), "Mon");
    EXPECT_EQ(weekdayText(en(), QStringLiteral("2025-03-09")), "Sun");
    EXPECT_EQ(weekdayText(lookupAppLocalizations(AppLanguage::Kn), QStringLiteral("2025-03-09")),
              QString::fromUtf8("ಭಾನು"));
    // 2025 is not a leap year, so this date does not exist and gives an empty text.
    EXPECT_EQ(weekdayText(en(), QStringLiteral("2025-02-29")), "");
}

}  // namespace
}  // namespace tavelko
