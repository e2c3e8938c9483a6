#include "domain/report_range.h"
#include "domain/reports_board.h"
#include "l10n/texts/reports_texts.h"

#include "domain_fixture.h"

#include <limits>

namespace tavelko {
namespace {

using namespace std::chrono;
using testing::en;
using testing::hi;
using testing::kn;

// Milliseconds since the epoch of a UTC date and time.
qint64 utcMs(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0, int ms = 0) {
    const qint64 days = sys_days{year{y} / month{m} / day{d}}.time_since_epoch().count();
    return days * kDayMs + ((h * 60LL + min) * 60 + s) * 1000 + ms;
}

LocalDate date(int y, unsigned m, unsigned d) { return year{y} / month{m} / day{d}; }

TEST(ShopLocalDate, TurnsAtHalfPastSixInTheEveningUtcWhateverTheDeviceZone) {
    const struct {
        qint64 at;
        const char* date;
    } cases[] = {
        {utcMs(2024, 2, 29, 18, 29, 59, 999), "2024-02-29"},
        {utcMs(2024, 2, 29, 18, 30), "2024-03-01"},
        {utcMs(2024, 2, 29, 0, 0), "2024-02-29"},
        {utcMs(2024, 12, 31, 18, 30), "2025-01-01"},
        {utcMs(1969, 12, 31, 18, 29, 59, 999), "1969-12-31"},  // before the epoch
        {utcMs(1969, 12, 31, 18, 30), "1970-01-01"},
        {0, "1970-01-01"},
    };
    const QByteArray zone = qgetenv("TZ");
    for (const char* tz : {"UTC", "America/Los_Angeles", "Asia/Kolkata"}) {
        qputenv("TZ", tz);
        for (const auto& c : cases) EXPECT_EQ(shopLocalDate(c.at), QString::fromLatin1(c.date)) << c.at << ' ' << tz;
    }
    qputenv("TZ", zone);
}

TEST(ShopLocalDate, SurvivesTheEndsOfSixtyFourBits) {
    // No overflow and no crash: the instant is held within the years a date can name.
    EXPECT_FALSE(shopLocalDate(std::numeric_limits<qint64>::max()).isEmpty());
    EXPECT_FALSE(shopLocalDate(std::numeric_limits<qint64>::min()).isEmpty());
    EXPECT_EQ(reportRanges(std::numeric_limits<qint64>::max()).size(), 5u);
}

TEST(LocalDateText, ParsesOnlyTheExactShapeOfARealCalendarDay) {
    const struct {
        const char* text;
        bool reads;
    } cases[] = {
        {"2024-03-01", true},   {"2024-02-29", true},   {"0000-01-01", true},   {"9999-12-31", true},
        {"2023-02-29", false},  {"2024-13-01", false},  {"2024-00-10", false},  {"2024-04-31", false},
        {"2024-01-00", false},  {" 2024-03-01", false}, {"2024-03-01 ", false}, {"2024-3-1", false},
        {"2024/03/01", false},  {"20240-03-01", false}, {"2024-03-01T00:00", false},
        {"2024-03-01\n", false}, {"+024-03-01", false}, {"-024-03-01", false},  {"", false},
        {"２０２４-03-01", false},  // full-width digits are not ASCII digits
    };
    for (const auto& c : cases) {
        const auto parsed = parseLocalDate(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.has_value(), c.reads) << c.text;
        if (parsed) EXPECT_EQ(formatLocalDate(*parsed), QString::fromUtf8(c.text)) << c.text;
    }
    EXPECT_EQ(parseLocalDate(QStringLiteral("0000-01-01")), date(0, 1, 1));
}

TEST(LocalDateText, WritesFourDigitYearsAndTwoDigitMonthsAndDays) {
    EXPECT_EQ(formatLocalDate(date(24, 3, 1)), "0024-03-01");
    EXPECT_EQ(formatLocalDate(date(2024, 11, 9)), "2024-11-09");
    EXPECT_EQ(formatLocalDate(addDays(date(0, 1, 1), 0)), "0000-01-01");
}

struct Expected {
    ReportRangeKey key;
    const char* label;
    const char* from;
    const char* to;
};

void expectRanges(qint64 now, const std::vector<Expected>& expected) {
    const auto ranges = reportRanges(now);
    ASSERT_EQ(ranges.size(), expected.size());
    for (size_t i = 0; i < ranges.size(); ++i) {
        EXPECT_EQ(ranges[i].key, expected[i].key) << i;
        EXPECT_EQ(ranges[i].label, QString::fromLatin1(expected[i].label)) << i;
        EXPECT_EQ(ranges[i].from, QString::fromLatin1(expected[i].from)) << i;
        EXPECT_EQ(ranges[i].to, QString::fromLatin1(expected[i].to)) << i;
    }
}

TEST(ReportRanges, ThePresetsOfALeapYearMarchFirst) {
    // 2024-03-01 in the shop starts at 18:30 UTC the day before.
    expectRanges(utcMs(2024, 2, 29, 18, 30),
                 {{ReportRangeKey::today, "Today", "2024-03-01", "2024-03-01"},
                  {ReportRangeKey::yesterday, "Yesterday", "2024-02-29", "2024-02-29"},
                  {ReportRangeKey::last7Days, "Last 7 days", "2024-02-24", "2024-03-01"},
                  {ReportRangeKey::last30Days, "Last 30 days", "2024-02-01", "2024-03-01"},
                  {ReportRangeKey::thisMonth, "This month", "2024-03-01", "2024-03-01"}});
}

TEST(ReportRanges, NewYearsDayReachesIntoTheYearBefore) {
    expectRanges(utcMs(2025, 1, 1, 6, 0),
                 {{ReportRangeKey::today, "Today", "2025-01-01", "2025-01-01"},
                  {ReportRangeKey::yesterday, "Yesterday", "2024-12-31", "2024-12-31"},
                  {ReportRangeKey::last7Days, "Last 7 days", "2024-12-26", "2025-01-01"},
                  {ReportRangeKey::last30Days, "Last 30 days", "2024-12-03", "2025-01-01"},
                  {ReportRangeKey::thisMonth, "This month", "2025-01-01", "2025-01-01"}});
}

TEST(ReportRanges, MidMonthAndEachCallGivesNewRanges) {
    const qint64 now = utcMs(2026, 5, 20, 10, 0);
    expectRanges(now, {{ReportRangeKey::today, "Today", "2026-05-20", "2026-05-20"},
                       {ReportRangeKey::yesterday, "Yesterday", "2026-05-19", "2026-05-19"},
                       {ReportRangeKey::last7Days, "Last 7 days", "2026-05-14", "2026-05-20"},
                       {ReportRangeKey::last30Days, "Last 30 days", "2026-04-21", "2026-05-20"},
                       {ReportRangeKey::thisMonth, "This month", "2026-05-01", "2026-05-20"}});
    auto a = reportRanges(now);
    auto b = reportRanges(now);
    a[0].from = QStringLiteral("changed");
    EXPECT_EQ(b[0].from, "2026-05-20");
}

TEST(ReportRanges, TheYearZeroCountsBackIntoNegativeYearsWithoutFailing) {
    const qint64 now = utcMs(0, 1, 1, 12, 0);
    const auto ranges = reportRanges(now);
    EXPECT_EQ(ranges[0].from, "0000-01-01");
    EXPECT_EQ(ranges[4].from, "0000-01-01");
    // The day before is not a four-digit year; it is written, never parsed back.
    EXPECT_FALSE(parseLocalDate(ranges[1].from).has_value());
}

TEST(ReportRanges, ShownLabelsInEveryLanguage) {
    const struct {
        ReportRangeKey key;
        const char* en;
    } cases[] = {{ReportRangeKey::today, "Today"},         {ReportRangeKey::yesterday, "Yesterday"},
                 {ReportRangeKey::last7Days, "7 days"},    {ReportRangeKey::last30Days, "30 days"},
                 {ReportRangeKey::thisMonth, "This month"}, {ReportRangeKey::custom, "Custom"}};
    for (const auto& c : cases) {
        const ReportRange r{c.key, reportRangeLabel(c.key), QString(), QString()};
        EXPECT_EQ(r.labelOf(en()), QString::fromLatin1(c.en));
        EXPECT_NE(r.labelOf(hi()), r.labelOf(en()));
        EXPECT_NE(r.labelOf(kn()), r.labelOf(en()));
        EXPECT_NE(r.labelOf(kn()), r.labelOf(hi()));
    }
    EXPECT_EQ(reportRangeKeyName(ReportRangeKey::last7Days), "last7Days");
}

TEST(CustomRange, CoversAtMost366DaysBothEndsCounted) {
    const struct {
        LocalDate first, last;
        bool accepted;
    } cases[] = {
        {date(2023, 3, 1), date(2024, 2, 29), true},   // 366 days over a leap day
        {date(2023, 3, 1), date(2024, 3, 1), false},   // 367
        {date(2024, 5, 5), date(2024, 5, 5), true},    // one day
        {date(2024, 5, 6), date(2024, 5, 5), false},   // ends before it starts
    };
    for (const auto& c : cases) {
        const auto r = customRange(c.first, c.last);
        ASSERT_EQ(r.has_value(), c.accepted) << formatLocalDate(c.first).toStdString();
        if (r) {
            EXPECT_EQ(r->key, ReportRangeKey::custom);
            EXPECT_EQ(r->label, "Custom");
            EXPECT_EQ(r->from, formatLocalDate(c.first));
            EXPECT_EQ(r->to, formatLocalDate(c.last));
        }
    }
    EXPECT_EQ(en().reports().rgPickUpTo366Days(), "Pick up to 366 days.");
}

TEST(CustomRange, ThePickerReachesTwoYearsBackNormalised) {
    EXPECT_EQ(formatLocalDate(customRangeEarliest(date(2024, 2, 29))), "2022-03-01");
    EXPECT_EQ(formatLocalDate(customRangeEarliest(date(2024, 3, 15))), "2022-03-15");
}

TEST(PreviousPeriod, SameLengthJustBeforeAndNoneForTodayOrThisMonth) {
    const struct {
        ReportRangeKey key;
        const char* from;
        const char* to;
        const char* prevFrom;  // nullptr: none
        const char* prevTo;
    } cases[] = {
        {ReportRangeKey::today, "2024-03-01", "2024-03-01", nullptr, nullptr},
        {ReportRangeKey::thisMonth, "2024-03-01", "2024-03-12", nullptr, nullptr},
        {ReportRangeKey::yesterday, "2024-02-29", "2024-02-29", "2024-02-28", "2024-02-28"},
        {ReportRangeKey::last7Days, "2024-02-24", "2024-03-01", "2024-02-17", "2024-02-23"},
        {ReportRangeKey::last30Days, "2025-01-01", "2025-01-30", "2024-12-02", "2024-12-31"},
        {ReportRangeKey::custom, "2024-03-01", "2024-03-31", "2024-01-30", "2024-02-29"},
        {ReportRangeKey::custom, "2023-03-01", "2023-03-31", "2023-01-29", "2023-02-28"},
        {ReportRangeKey::custom, "2024-03-01", "not a date", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const ReportRange r{c.key, QStringLiteral("Label"), QString::fromLatin1(c.from), QString::fromLatin1(c.to)};
        const auto p = previousPeriodOf(r);
        ASSERT_EQ(p.has_value(), c.prevFrom != nullptr) << c.from;
        if (!p) continue;
        EXPECT_EQ(p->key, c.key);
        EXPECT_EQ(p->label, "Label");
        EXPECT_EQ(p->from, QString::fromLatin1(c.prevFrom)) << c.from;
        EXPECT_EQ(p->to, QString::fromLatin1(c.prevTo)) << c.from;
    }
}

}  // namespace
}  // namespace tavelko
