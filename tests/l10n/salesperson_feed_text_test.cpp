#include "l10n/salesperson_feed_text.h"
#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/salesperson_feed_texts.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <limits>

namespace tavelko {
namespace {

const AppLocalizations& en() { return lookupAppLocalizations(AppLanguage::En); }
const AppLocalizations& hi() { return lookupAppLocalizations(AppLanguage::Hi); }
const AppLocalizations& kn() { return lookupAppLocalizations(AppLanguage::Kn); }

TEST(FormatDistance, RoundsMetresAndKilometresAtTheirEdges) {
    struct Case {
        qint64 meters;
        const char* text;
    };
    const qint64 max = std::numeric_limits<qint64>::max();
    const Case cases[] = {
        {0, "0 m"},
        {850, "850 m"},
        {999, "999 m"},
        {1000, "1.0 km"},
        {1049, "1.0 km"},
        {1050, "1.1 km"},
        {1234, "1.2 km"},
        {9949, "9.9 km"},
        {9950, "10 km"},
        {9999, "10 km"},
        {10000, "10 km"},
        {10499, "10 km"},
        {10500, "11 km"},
        {12345, "12 km"},
        // The largest count the server can send is rounded, not wrapped around.
        {max, "9223372036854776 km"},
        {max - 807, "9223372036854775 km"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatDistance(c.meters), QString::fromLatin1(c.text)) << c.meters;
}

TEST(FormatAge, SaysHowLongAgoInEachLanguage) {
    const QDateTime at(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    struct Case {
        qint64 afterSeconds;
        const char16_t* english;
        const char16_t* hindi;
        const char16_t* kannada;
    };
    const Case cases[] = {
        {-3600, u"just now", u"अभी-अभी", u"ಇದೀಗ"},
        {59, u"just now", u"अभी-अभी", u"ಇದೀಗ"},
        {60, u"1 min ago", u"1 मिनट पहले", u"1 ನಿಮಿಷದ ಹಿಂದೆ"},
        {59 * 60 + 59, u"59 min ago", u"59 मिनट पहले", u"59 ನಿಮಿಷದ ಹಿಂದೆ"},
        {3600, u"1 h ago", u"1 घंटे पहले", u"1 ಗಂಟೆ ಹಿಂದೆ"},
        {24 * 3600 - 1, u"23 h ago", u"23 घंटे पहले", u"23 ಗಂಟೆ ಹಿಂದೆ"},
        {24 * 3600, u"1 day ago", u"1 दिन पहले", u"1 ದಿನದ ಹಿಂದೆ"},
        {2 * 24 * 3600, u"2 days ago", u"2 दिन पहले", u"2 ದಿನಗಳ ಹಿಂದೆ"},
        {6 * 24 * 3600 + 23 * 3600, u"6 days ago", u"6 दिन पहले", u"6 ದಿನಗಳ ಹಿಂದೆ"},
    };
    for (const Case& c : cases) {
        const QDateTime now = at.addSecs(c.afterSeconds);
        EXPECT_EQ(formatAge(now, at, en()), QString::fromUtf16(c.english)) << c.afterSeconds;
        EXPECT_EQ(formatAge(now, at, hi()), QString::fromUtf16(c.hindi)) << c.afterSeconds;
        EXPECT_EQ(formatAge(now, at, kn()), QString::fromUtf16(c.kannada)) << c.afterSeconds;
    }
    const QDateTime week = at.addDays(7);
    EXPECT_EQ(formatAge(week, at, en()), formatDayMonth(at.toLocalTime(), en()));
    EXPECT_EQ(formatAge(week, at, kn()), formatDayMonth(at.toLocalTime(), kn()));
}

// Hindi and Kannada take the one-form for 0 as well as 1: whatever form a rule picks, the
// number shown is the one given.
TEST(FormatAge, APluralFormAlwaysShowsItsOwnNumber) {
    for (const AppLocalizations* l : {&en(), &hi(), &kn()})
        for (const qint64 n : {0, 1, 2, 5, 21}) {
            EXPECT_TRUE(l->salespersonFeed().sfDaysAgo(n).startsWith(QString::number(n) + QLatin1Char(' ')))
                << l->localeName().toStdString() << ' ' << n;
        }
}

TEST(FormatAge, InstantsAtTheEndsOfTimeGiveADateNotAnOverflow) {
    const QDateTime early = QDateTime::fromMSecsSinceEpoch(-62135596800000LL, Qt::UTC);  // year 1
    const QDateTime late = QDateTime(QDate(9999, 12, 31), QTime(23, 59), Qt::UTC);
    EXPECT_EQ(formatAge(late, early, en()), formatDayMonth(early.toLocalTime(), en()));
    EXPECT_EQ(formatAge(early, late, en()), "just now");
}

}  // namespace
}  // namespace tavelko
