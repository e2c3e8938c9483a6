#include "l10n/device_text.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/mirrors_texts.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

const qint64 kNow = 1767261600000;

std::optional<QDateTime> ago(qint64 seconds) { return QDateTime::fromMSecsSinceEpoch(kNow - seconds * 1000, Qt::UTC); }

TEST(LastSeenText, CountsInTheLargestWholeUnitInEachLanguage) {
    AppLocalizationsEn en;
    AppLocalizationsHi hi;
    AppLocalizationsKn kn;
    struct Case {
        std::optional<QDateTime> seen;
        const char* en;
        const char* hi;
        const char* kn;
    };
    const std::vector<Case> cases = {
        {std::nullopt, "never", "कभी नहीं", "ಎಂದಿಗೂ ಇಲ್ಲ"},
        {ago(59), "just now", "अभी-अभी", "ಇದೀಗ"},
        {ago(-3600), "just now", "अभी-अभी", "ಇದೀಗ"},
        {ago(60), "1 minute ago", "1 मिनट पहले", "1 ನಿಮಿಷ ಹಿಂದೆ"},
        {ago(59 * 60 + 59), "59 minutes ago", "59 मिनट पहले", "59 ನಿಮಿಷಗಳ ಹಿಂದೆ"},
        {ago(61 * 60), "1 hour ago", "1 घंटा पहले", "1 ಗಂಟೆ ಹಿಂದೆ"},
        {ago(120 * 60), "2 hours ago", "2 घंटे पहले", "2 ಗಂಟೆಗಳ ಹಿಂದೆ"},
        {ago(24 * 3600 - 1), "23 hours ago", "23 घंटे पहले", "23 ಗಂಟೆಗಳ ಹಿಂದೆ"},
        {ago(47 * 3600), "1 day ago", "1 दिन पहले", "1 ದಿನ ಹಿಂದೆ"},
        {ago(49 * 3600), "2 days ago", "2 दिन पहले", "2 ದಿನಗಳ ಹಿಂದೆ"},
        {ago(400 * 86400), "400 days ago", "400 दिन पहले", "400 ದಿನಗಳ ಹಿಂದೆ"},
    };
    for (const Case& c : cases) {
        const std::string at = c.seen ? c.seen->toString(Qt::ISODate).toStdString() : "none";
        EXPECT_EQ(lastSeenText(c.seen, kNow, en), QString::fromUtf8(c.en)) << at;
        EXPECT_EQ(lastSeenText(c.seen, kNow, hi), QString::fromUtf8(c.hi)) << at;
        EXPECT_EQ(lastSeenText(c.seen, kNow, kn), QString::fromUtf8(c.kn)) << at;
    }
}

// The same rule as the sessions' "last seen": one computation for both.
TEST(LastSeenText, FollowsSeenAgo) {
    AppLocalizationsEn en;
    for (qint64 seconds : {0LL, 59LL, 60LL, 3599LL, 3600LL, 86399LL, 86400LL, 1000000LL}) {
        const SeenAgo a = seenAgo(*ago(seconds), kNow);
        const QString expected = a.unit == SeenUnit::justNow   ? en.mirrors().mrSeenJustNow()
                                 : a.unit == SeenUnit::minutes ? en.mirrors().mrSeenMinutesAgo(a.amount)
                                 : a.unit == SeenUnit::hours   ? en.mirrors().mrSeenHoursAgo(a.amount)
                                                               : en.mirrors().mrSeenDaysAgo(a.amount);
        EXPECT_EQ(lastSeenText(ago(seconds), kNow, en), expected) << seconds;
    }
}

TEST(RoleLabel, NamesTheThreeRolesInEachLanguageAndLeavesAnyOtherText) {
    AppLocalizationsEn en;
    AppLocalizationsHi hi;
    AppLocalizationsKn kn;
    struct Case {
        const char* role;
        const char* en;
        const char* hi;
        const char* kn;
    };
    const std::vector<Case> cases = {
        {"OWNER", "Owner", "मालिक", "ಮಾಲೀಕ"},
        {"CASHIER", "Cashier", "कैशियर", "ಕ್ಯಾಷಿಯರ್"},
        {"HELPER", "Helper", "हेल्पर", "ಹೆಲ್ಪರ್"},
        {"AUDITOR", "AUDITOR", "AUDITOR", "AUDITOR"},
        {"owner", "owner", "owner", "owner"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roleLabel(c.role, en), QString::fromUtf8(c.en));
        EXPECT_EQ(roleLabel(c.role, hi), QString::fromUtf8(c.hi));
        EXPECT_EQ(roleLabel(c.role, kn), QString::fromUtf8(c.kn));
    }
}

}  // namespace
}  // namespace tavelko
