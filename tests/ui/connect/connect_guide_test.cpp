/*
 * Opens the connect guide through the dialog's own link and checks two things: how its ways and
 * fixes are arranged at different widths, and what its texts say. GuideShown does the opening on
 * top of ConnectFixture, and its y and x turn an item key into a scene position, so items under
 * different parents can be compared. The first test opens a new host for each width; the second
 * keeps one host, switches languages on the live page and then goes back to the dialog. The chosen
 * language is shared through the harness and not owned by a host, so it has to be English again
 * when a test ends.
 */
#include "ui/connect/connect_fixture.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/connect_texts.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QQuickItem>

namespace tavelko {
namespace {

using test::ConnectFixture;
using test::waitUntil;

// A missing item gives (-1, -1), which is neither of the expected left margins, 30 and 16, so the
// x checks fail instead of the test crashing.
QPointF scenePos(QQuickItem* item) { return item ? item->mapToScene(QPointF(0, 0)) : QPointF(-1, -1); }

// The guide opened from the dialog's link, over the dialog.
struct GuideShown : ConnectFixture {
    // The steps depend on each other: the link exists once the dialog shows an offer, and the
    // guide once the link is pressed. The first failing step returns false, so the caller's ASSERT
    // stops before any item is measured.
    bool open(QSize size) {
        if (!loadHost(size) || !openWithOffer()) return false;
        if (!press(QStringLiteral("connect-guide-link"))) return false;
        return waitShown(QStringLiteral("connect-guide"));
    }
    qreal y(const char* key) { return scenePos(h.item(QString::fromLatin1(key))).y(); }
    qreal x(const char* key) { return scenePos(h.item(QString::fromLatin1(key))).x(); }
};

TEST(ConnectGuide, TheWidthOfTheListDecidesTheWaysAndTheFixesPerRow) {
    struct Case {
        int width;
        bool waysBeside;
        int perRow;
    };
    // The list is as wide as the window.
    const std::vector<Case> cases = {{1366, true, 3}, {900, true, 3},  {899, false, 2},
                                     {600, false, 2}, {599, false, 1}, {420, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        GuideShown f;
        ASSERT_TRUE(f.open({c.width, 800})) << f.h.errors().toStdString();
        ASSERT_TRUE(f.h.waitForLayout());
        // Checked before any position, because the cases count in list width: a list a few pixels
        // narrower than a 900 window would fall under the breakpoint and make the checks below
        // misleading.
        ASSERT_NEAR(f.h.item(QStringLiteral("connect-guide"))->width(), c.width, 0.5);
        if (c.waysBeside) {
            EXPECT_NEAR(f.y("guide-way-1"), f.y("guide-way-2"), 0.5);
            EXPECT_NEAR(f.h.item(QStringLiteral("guide-way-1"))->height(),
                        f.h.item(QStringLiteral("guide-way-2"))->height(), 0.5);
            EXPECT_NEAR(f.x("guide-way-1"), 30, 0.5);
        } else {
            EXPECT_GT(f.y("guide-way-2"), f.y("guide-way-1"));
            EXPECT_NEAR(f.x("guide-way-1"), 16, 0.5);
        }
        // The fixes keep their own numbers as keys.
        const std::vector<const char*> fixes = {"guide-fix-1", "guide-fix-2", "guide-fix-5", "guide-fix-6"};
        for (const char* key : fixes) EXPECT_TRUE(f.h.isShown(QString::fromLatin1(key))) << key;
        int onFirstRow = 0;
        // Fixes level with the first one are counted, and the first counts itself. At 899
        // guide-fix-1 and guide-fix-2 share a y, which gives 2; at 599 the first stands alone,
        // which gives 1.
        for (const char* key : fixes) onFirstRow += std::abs(f.y(key) - f.y("guide-fix-1")) < 0.5 ? 1 : 0;
        EXPECT_EQ(onFirstRow, c.perRow);
        if (c.perRow == 3) {
            // The second row: the fourth fix and two empty cells.
            EXPECT_NEAR(f.y("guide-fix-empty-1"), f.y("guide-fix-6"), 0.5);
            EXPECT_NEAR(f.y("guide-fix-empty-2"), f.y("guide-fix-6"), 0.5);
        } else {
            // Four fixes fill rows of two or of one exactly, so no empty cell may exist.
            EXPECT_FALSE(f.h.find(QStringLiteral("guide-fix-empty-1")));
        }
        f.shot(QStringLiteral("connect-guide-%1").arg(c.width));
    }
}

TEST(ConnectGuide, FixesShowTheirPlaceAndTitleInBoldAndBackReturnsToTheDialog) {
    GuideShown f;
    ASSERT_TRUE(f.open({1366, 768}));
    // The key carries the fix's own number, 5, while the title shows its place in the list, 3.
    EXPECT_EQ(f.h.text(QStringLiteral("guide-fix-5")),
              QStringLiteral("<b>3. Guest or office Wi-Fi?</b><br>Switch to Way 2 (phone hotspot). It usually works."));
    EXPECT_EQ(f.h.text(QStringLiteral("guide-fix-6")),
              QStringLiteral("<b>4. Still stuck?</b><br>On the PC tap <b>Disconnect all</b>, then <b>Test</b>, and "
                             "scan a fresh code."));
    // No asterisk is ever shown.
    for (const char* key : {"guide-intro", "guide-before", "guide-last"}) {
        const QString text = f.h.text(QString::fromLatin1(key));
        EXPECT_FALSE(text.contains(QStringLiteral("**"))) << key;
    }
    EXPECT_TRUE(f.h.text(QStringLiteral("guide-intro")).contains(QStringLiteral("<b>same network</b>")));

    // Another language rebuilds every text of the page.
    test::runTask(test::QmlTestHarness::language().choose(AppLanguage::Hi));
    f.h.settle();
    const auto& hi = lookupAppLocalizations(AppLanguage::Hi).connect();
    EXPECT_EQ(f.h.text(QStringLiteral("guide-title")), hi.cgTitle());
    // The place stays 4 in Hindi and only the title is looked up; startsWith is used because the
    // fix's body follows the title.
    EXPECT_TRUE(f.h.text(QStringLiteral("guide-fix-6")).startsWith(QStringLiteral("<b>4. ") + hi.cgFix6Title()));
    f.shot(QStringLiteral("connect-guide-hi"));
    test::runTask(test::QmlTestHarness::language().choose(AppLanguage::Kn));
    f.h.settle();
    EXPECT_EQ(f.h.text(QStringLiteral("guide-title")), lookupAppLocalizations(AppLanguage::Kn).connect().cgTitle());
    f.shot(QStringLiteral("connect-guide-kn"));
    // Back to English for the tests that run after this one in the same process.
    test::runTask(test::QmlTestHarness::language().choose(AppLanguage::En));

    ASSERT_TRUE(f.press(QStringLiteral("app-bar-back")));
    ASSERT_TRUE(f.waitGone(QStringLiteral("connect-guide")));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("connect-dialog")));
    // The offer still stands under it.
    EXPECT_TRUE(f.host().state().qrData.has_value());
}

}  // namespace
}  // namespace tavelko
