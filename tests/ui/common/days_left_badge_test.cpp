#include "ui/common/days_left_badge_model.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

TEST(DaysLeftBadge, ShowsAPillByLookOrADash) {
    struct Case {
        const char* look;
        const char* days;
        bool dash;
        const char* text;
        const char* tone;
    };
    const Case cases[] = {
        {"soon", "7.0", false, "7 days", "amber"},
        {"fine", "7.5", false, "7 days", "green"},
        {"underOne", "0.4", false, "under 1 day", "red"},
        {"soon", "1.9", false, "1 day", "amber"},
        {"out", "0.0", false, "Out", "red"},
        {"out", "", true, "–", "red"},
        {"none", "3.0", true, "–", "grey"},
        {"soon", "x", false, "0 days", "amber"},
    };
    for (const Case& c : cases) {
        DaysLeftBadgeModel badge;
        badge.setLook(QString::fromLatin1(c.look));
        badge.setDaysLeft(QString::fromLatin1(c.days));
        EXPECT_EQ(badge.dash(), c.dash) << c.look << " " << c.days;
        if (!c.dash) EXPECT_EQ(badge.tone(), c.tone) << c.look;
        EXPECT_EQ(badge.text(), QString::fromUtf8(c.text)) << c.look << " " << c.days;
        EXPECT_EQ(badge.pillKey(), QStringLiteral("days-left-") + QString::fromLatin1(c.look));
    }
}

}  // namespace
}  // namespace tavelko
