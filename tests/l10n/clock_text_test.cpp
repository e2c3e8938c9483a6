#include "l10n/clock_text.h"

#include "domain/domain_fixture.h"

namespace tavelko {
namespace {

using testing::en;
using testing::hi;
using testing::kn;

TEST(ClockText, WritesTwelveHourClockInEveryLanguage) {
    const std::vector<std::pair<QTime, const char16_t*>> cases{
        {QTime(0, 5), u"12:05 am"},  {QTime(0, 0), u"12:00 am"},  {QTime(11, 59), u"11:59 am"},
        {QTime(12, 0), u"12:00 pm"}, {QTime(13, 7), u"1:07 pm"},  {QTime(23, 59, 59), u"11:59 pm"},
        {QTime(9, 30), u"9:30 am"},  {QTime(10, 0), u"10:00 am"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(clockText(en(), time), QString::fromUtf16(text)) << time.toString().toStdString();
        EXPECT_EQ(clockText(hi(), time), QString::fromUtf16(text)) << time.toString().toStdString();
        EXPECT_EQ(clockText(kn(), time), QString::fromUtf16(text)) << time.toString().toStdString();
    }
}

TEST(UpdatedText, ClockOnTheSameDayElseShortDateTime) {
    const QDateTime now(QDate(2025, 3, 8), QTime(0, 10));
    struct Case {
        QDateTime asOf;
        const char16_t* en;
        const char16_t* kn;
    };
    const std::vector<Case> cases{
        {QDateTime(QDate(2025, 3, 8), QTime(0, 0)), u"12:00 am", u"12:00 am"},
        {QDateTime(QDate(2025, 3, 8), QTime(0, 9)), u"12:09 am", u"12:09 am"},
        // A minute before midnight is another day, though only twenty minutes ago.
        {QDateTime(QDate(2025, 3, 7), QTime(23, 50)), u"7 Mar, 11:50 pm", u"7 ಮಾರ್ಚ್, 11:50 pm"},
        // Same day and month, other year; and a clock running ahead of the list.
        {QDateTime(QDate(2024, 3, 8), QTime(0, 5)), u"8 Mar, 12:05 am", u"8 ಮಾರ್ಚ್, 12:05 am"},
        {QDateTime(QDate(2025, 3, 8), QTime(13, 7)), u"1:07 pm", u"1:07 pm"},
        {QDateTime(QDate(2025, 3, 9), QTime(0, 1)), u"9 Mar, 12:01 am", u"9 ಮಾರ್ಚ್, 12:01 am"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(updatedText(en(), c.asOf, now), QString::fromUtf16(c.en)) << c.asOf.toString().toStdString();
        EXPECT_EQ(updatedText(kn(), c.asOf, now), QString::fromUtf16(c.kn)) << c.asOf.toString().toStdString();
    }
}

}  // namespace
}  // namespace tavelko
