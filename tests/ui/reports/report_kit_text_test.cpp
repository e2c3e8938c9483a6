/*
 * Pins the exact strings that the report text helpers give for money, counts, quantities, dates,
 * hours, roles and change notes. The helpers take plain values and the strings of a language, so
 * no window, database or clock is needed. Each table pairs an input with its full expected text,
 * and several loops stream the input so that a failing row names itself. The edge rows matter as
 * much as the everyday ones: they fix what happens at zero, at both ends of qint64 and on
 * out-of-range input.
 */
#include "ui/reports/report_kit_text.h"

#include "l10n/app_localizations.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <limits>

namespace tavelko {
namespace {

// The language is passed with each call, so one test can compare languages side by side without
// switching any global setting.
const AppLocalizations& en() { return lookupAppLocalizations(AppLanguage::En); }
const AppLocalizations& hi() { return lookupAppLocalizations(AppLanguage::Hi); }
const AppLocalizations& kn() { return lookupAppLocalizations(AppLanguage::Kn); }

// kMin has no positive counterpart in 64 bits: negating it overflows. The rows with it hold the
// helpers to taking the magnitude some other way, such as in an unsigned type.
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

// The last three digits of the rupees form one group and those before them go in pairs, so
// 12345600 paise is ₹1,23,456. The paise part is left out when it is zero (5000 gives ₹50) and
// otherwise has two digits (5 gives ₹0.05). The minus is U+2212 and stands before the rupee sign.
// Only the signed form adds a plus, and zero gets no sign in either.
TEST(ReportKitText, AmountsAreWrittenWithIndianGroupingAndTheRightSign) {
    struct Case {
        qint64 paise;
        // UTF-16 literals, because the rupee sign and U+2212 lie outside Latin-1, which the count
        // tables below can use.
        const char16_t* exact;
        const char16_t* signedText;
    };
    const Case cases[] = {
        {0, u"₹0", u"₹0"},
        {5, u"₹0.05", u"+₹0.05"},
        {5000, u"₹50", u"+₹50"},
        {5050, u"₹50.50", u"+₹50.50"},
        {-5050, u"\u2212₹50.50", u"\u2212₹50.50"},
        {-150000, u"\u2212₹1,500", u"\u2212₹1,500"},
        {150000, u"₹1,500", u"+₹1,500"},
        {12345600, u"₹1,23,456", u"+₹1,23,456"},
        {-125050, u"\u2212₹1,250.50", u"\u2212₹1,250.50"},
        {kMax, u"₹92,23,37,20,36,85,47,758.07", u"+₹92,23,37,20,36,85,47,758.07"},
        {kMin, u"\u2212₹92,23,37,20,36,85,47,758.08", u"\u2212₹92,23,37,20,36,85,47,758.08"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rupeesExact(c.paise), QString::fromUtf16(c.exact)) << c.paise;
        EXPECT_EQ(rupeesSigned(c.paise), QString::fromUtf16(c.signedText)) << c.paise;
    }
}

// Unlike money, plain numbers take the ASCII hyphen as their minus.
TEST(ReportKitText, CountsAndQuantitiesAreGroupedFromTheirMagnitude) {
    struct Case {
        qint64 n;
        const char* text;
    };
    const Case numbers[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "12,34,567"},
        {-1234567, "-12,34,567"},
        {kMax, "92,23,37,20,36,85,47,75,807"},
        {kMin, "-92,23,37,20,36,85,47,75,808"},
    };
    for (const Case& c : numbers) EXPECT_EQ(groupedNumber(c.n), QString::fromLatin1(c.text)) << c.n;
    // Quantities come in thousandths and lose trailing zeros: 1500 is 1.5 and 250 is 0.25. Whole
    // quantities are grouped, but one with a fraction is not, as the last two rows show: kMin ends
    // in 808 thousandths and stays ungrouped, while kMin + 808 is a whole number and gets its
    // commas.
    const Case quantities[] = {
        {0, "0"},
        {1500, "1.5"},
        {2500, "2.5"},
        {-2000, "-2"},
        {-1500, "-1.5"},
        {1234000, "1,234"},
        {250, "0.25"},
        {kMin, "-9223372036854775.808"},
        {kMin + 808, "-9,22,33,72,03,68,54,775"},
    };
    for (const Case& c : quantities) EXPECT_EQ(groupedQty(c.n), QString::fromLatin1(c.text)) << c.n;
}

TEST(ReportKitText, DatesAndRangesAreWrittenShortInEachLanguage) {
    EXPECT_EQ(weekdayDate(en(), QStringLiteral("2024-03-03")), QStringLiteral("Sun, 3 Mar"));
    EXPECT_EQ(weekdayDate(en(), QStringLiteral("2024-03-04")), QStringLiteral("Mon, 4 Mar"));
    // 2024 is a leap year but has no 30 February; a date that cannot be read comes back as it was
    // given.
    EXPECT_EQ(weekdayDate(en(), QStringLiteral("2024-02-30")), QStringLiteral("2024-02-30"));
    // Only the weekday and day number are pinned here, so the wording of the month stays free in
    // these languages.
    EXPECT_TRUE(weekdayDate(hi(), QStringLiteral("2024-03-03")).startsWith(QStringLiteral("रवि, 3 ")));
    EXPECT_TRUE(weekdayDate(kn(), QStringLiteral("2024-03-03")).startsWith(QStringLiteral("ಭಾನು, 3 ")));
    // Index 6 is Sunday. 7, 8 and -1 give Sunday too: an index out of range falls back to it and
    // does not wrap round to Monday.
    for (int i = 6; i < 9; ++i) EXPECT_EQ(weekdayShort(en(), i), QStringLiteral("Sun"));
    EXPECT_EQ(weekdayShort(en(), -1), QStringLiteral("Sun"));

    struct Case {
        const char* from;
        const char* to;
        const char* text;
    };
    // The year is written once when both ends share it, twice when the range crosses into a new
    // year, and a range of one day is a single date.
    const Case cases[] = {
        {"2029-12-28", "2030-01-03", "28 Dec 2029 to 3 Jan 2030"},
        {"2030-01-01", "2030-01-07", "1 Jan to 7 Jan 2030"},
        {"2030-01-05", "2030-01-05", "5 Jan 2030"},
    };
    for (const Case& c : cases) {
        const ReportRange r{ReportRangeKey::custom, QStringLiteral("Custom"), QString::fromLatin1(c.from),
                            QString::fromLatin1(c.to)};
        EXPECT_EQ(rangeDates(en(), r), QString::fromLatin1(c.text));
    }
    // Both ends count: six days from 24 to 29 February plus 1 March make the 7 days.
    const ReportRange week{ReportRangeKey::last7Days, QStringLiteral("Last 7 days"), QStringLiteral("2024-02-24"),
                           QStringLiteral("2024-03-01")};
    EXPECT_EQ(rangeText(en(), week), QStringLiteral("7 days · 24 Feb to 1 Mar 2024"));
    EXPECT_TRUE(rangeDates(hi(), week).contains(QStringLiteral(" से ")));
    EXPECT_TRUE(rangeDates(kn(), week).contains(QStringLiteral(" ರಿಂದ ")));
}

TEST(ReportKitText, HoursAndSpansOnTheTwelveHourClock) {
    struct HourCase {
        int h;
        bool half;
        const char* text;
    };
    // The flag adds am or pm. Hours outside 0 to 23 wrap round the day, so 24 reads as midnight
    // and -1 as 23, which is 11 pm.
    const HourCase hours[] = {{0, true, "12 am"}, {12, true, "12 pm"}, {13, false, "1"},   {24, true, "12 am"},
                              {7, true, "7 am"},  {17, true, "5 pm"},  {-1, true, "11 pm"}};
    for (const HourCase& c : hours) EXPECT_EQ(hourText(en(), c.h, c.half), QString::fromLatin1(c.text)) << c.h;
    struct SpanCase {
        int from;
        int to;
        const char* text;
    };
    // The half of the day is written once when both ends share it. Ending at 12 changes the half,
    // so 10 to 12 needs both am and pm, and so does 22 to 24, whose end is the next midnight.
    const SpanCase spans[] = {{9, 11, "9 to 11 am"},      {11, 13, "11 am to 1 pm"}, {10, 12, "10 am to 12 pm"},
                              {22, 24, "10 pm to 12 am"}, {0, 2, "12 to 2 am"},      {14, 16, "2 to 4 pm"}};
    for (const SpanCase& c : spans) EXPECT_EQ(hourSpanText(en(), c.from, c.to), QString::fromLatin1(c.text));
    EXPECT_EQ(hourSpanText(hi(), 9, 11), QStringLiteral("9 से 11 am"));
    EXPECT_EQ(hourSpanText(kn(), 9, 11), QStringLiteral("9 ರಿಂದ 11 am"));
}

TEST(ReportKitText, RolesBillsAndChangeNotes) {
    EXPECT_EQ(roleWord(en(), deviceRoleFromCode(QStringLiteral("CASHIER"))), QStringLiteral("cashier"));
    EXPECT_EQ(roleWord(en(), deviceRoleFromCode(QStringLiteral("HELPER"))), QStringLiteral("helper"));
    EXPECT_EQ(roleWord(en(), deviceRoleFromCode(QStringLiteral("OWNER"))), QStringLiteral("owner"));
    // An unknown role code reads as owner.
    EXPECT_EQ(roleWord(en(), deviceRoleFromCode(QStringLiteral("x"))), QStringLiteral("owner"));
    EXPECT_EQ(billsText(en(), 1), QStringLiteral("1 bill"));
    EXPECT_EQ(billsText(en(), 0), QStringLiteral("0 bills"));
    EXPECT_EQ(billsText(en(), 1500), QStringLiteral("1,500 bills"));
    EXPECT_EQ(billsText(hi(), 0), QStringLiteral("0 बिल"));

    struct Case {
        // The change in tenths of a percent, so -250 is 25.0% down. Without it there is no note,
        // even when a phrase to compare against is given; zero is a real value and gives a plain
        // "same" note.
        std::optional<qint64> tenths;
        std::optional<QString> against;
        std::optional<FigureNote> note;
    };
    const QString week = againstText(en(), ReportRangeKey::last7Days);
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {std::nullopt, week, std::nullopt},
        {0, std::nullopt, FigureNote{QStringLiteral("same as before"), NoteTone::plain}},
        {0, week, FigureNote{QStringLiteral("Same as the last 7 days"), NoteTone::plain}},
        {-250, std::nullopt, FigureNote{QStringLiteral("25.0% down"), NoteTone::down}},
        {1, againstText(en(), ReportRangeKey::last30Days),
         FigureNote{QStringLiteral("0.1% up on the last 30 days"), NoteTone::up}},
        {-5, againstText(en(), ReportRangeKey::yesterday),
         FigureNote{QStringLiteral("0.5% down on the day before"), NoteTone::down}},
        {kMin, std::nullopt, FigureNote{QStringLiteral("922337203685477580.8% down"), NoteTone::down}},
    };
    for (const Case& c : cases) EXPECT_EQ(changeNote(en(), c.tenths, c.against), c.note);
    EXPECT_EQ(againstText(en(), ReportRangeKey::custom), QStringLiteral("the dates before"));
    EXPECT_EQ(noteToneName(NoteTone::up), QStringLiteral("up"));
}

}  // namespace
}  // namespace tavelko
