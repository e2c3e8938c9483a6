/*
 * Checks the connect dialog with two phones joined, in windows from 420 to 1366 wide and in three
 * languages. PhonesShown brings the phones in through real requests, then the test compares the
 * scene positions of the add card and the list, checks that the main parts stay within the
 * window's sides, and takes pictures. Each case builds its own host, but the language is shared
 * through the harness and is set back to English at the end of a case.
 */
#include "ui/connect/connect_fixture.h"

#include "l10n/app_localizations.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QQuickItem>

namespace tavelko {
namespace {

using test::ConnectFixture;
using test::waitUntil;

QPointF scenePos(QQuickItem* item) { return item ? item->mapToScene(QPointF(0, 0)) : QPointF(-1, -1); }

// A dialog with two phones joined: a scanner that read a barcode the shop lacks, and a display.
struct PhonesShown : ConnectFixture {
    // Joins the scanner first and the display a second later, then lets the scanner send its scan.
    // Both phones ping after the eight seconds have passed, so they have been heard from lately
    // while the scan is already about nine seconds old.
    bool open(QSize size) {
        if (!loadHost(size) || !openWithOffer()) return false;
        scanner = joinTyped(QStringLiteral("Counter phone (Redmi 9)"));
        seconds(1);
        display = joinTyped(QStringLiteral("Customer tablet"), "display");
        // Both clients are used through their pointers below, so a failed join has to end here.
        if (!scanner || !display) return false;
        // A barcode the shop lacks is still answered with 200; another status means that the scan
        // did not arrive as planned.
        if (scanner->call("POST", "/phone/v1/scan", encodePhoneJson(PhoneJson{{"code", "0000000000017"}})).status !=
            200)
            return false;
        seconds(8);
        scanner->call("GET", "/phone/v1/ping");
        display->call("GET", "/phone/v1/ping");
        seconds(1);
        return waitShown(QStringLiteral("connect-session-") + display->sessionId());
    }

    // Only the left and right edges are checked, since the dialog may scroll downwards. The ASSERT
    // leaves this helper alone, so the caller goes on with its next key. Half a pixel is allowed
    // for fractional positions.
    void expectInsideWindow(const QString& key) {
        QQuickItem* item = h.item(key);
        ASSERT_TRUE(item) << key.toStdString();
        const QPointF at = scenePos(item);
        EXPECT_GE(at.x(), -0.5) << key.toStdString();
        EXPECT_LE(at.x() + item->width(), h.window()->width() + 0.5) << key.toStdString();
    }

    std::unique_ptr<test::PhoneTestClient> scanner;
    std::unique_ptr<test::PhoneTestClient> display;
};

TEST(ConnectLayout, FromEightHundredTwentyTheAddCardStandsBesideTheListNarrowerAboveIt) {
    struct Case {
        QSize window;
        bool beside;
        AppLanguage language;
        const char* screen;  // kept as a picture of the screen under this name
    };
    // 820 and 819 stand on either side of the breakpoint. Hindi and Kannada run at the widest and
    // the narrowest size, where longer words could push a part out of the window.
    const std::vector<Case> cases = {
        {{1366, 768}, true, AppLanguage::En, "connect-devices-wide"},
        {{820, 768}, true, AppLanguage::En, nullptr},
        {{819, 768}, false, AppLanguage::En, nullptr},
        {{420, 800}, false, AppLanguage::En, "connect-devices-narrow"},
        {{1366, 768}, true, AppLanguage::Hi, nullptr},
        {{420, 800}, false, AppLanguage::Kn, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width()) + " " + appLanguageCode(c.language).toStdString());
        PhonesShown f;
        ASSERT_TRUE(f.open(c.window)) << f.h.errors().toStdString();
        // Chosen after the phones have joined, so the open dialog has to change its texts and lay
        // itself out again before it is measured.
        test::runTask(test::QmlTestHarness::language().choose(c.language));
        f.h.settle();
        ASSERT_TRUE(f.h.waitForLayout());
        QQuickItem* add = f.h.item(QStringLiteral("connect-add"));
        QQuickItem* list = f.h.item(QStringLiteral("connect-list"));
        ASSERT_TRUE(add && list);
        const QPointF a = scenePos(add);
        const QPointF l = scenePos(list);
        if (c.beside) {
            EXPECT_NEAR(a.y(), l.y(), 0.5);
            // Strictly less: the card's right edge must leave a gap before the list, whereas in
            // the narrow layout the card's bottom may touch the list's top.
            EXPECT_LT(a.x() + add->width(), l.x());
            EXPECT_NEAR(add->width(), 330, 0.5);
        } else {
            EXPECT_NEAR(a.x(), l.x(), 0.5);
            EXPECT_LE(a.y() + add->height(), l.y());
        }
        for (const char* key :
             {"connect-dialog", "connect-add", "connect-list", "connect-test", "connect-disconnect-all"})
            f.expectInsideWindow(QString::fromLatin1(key));
        const QString name = QStringLiteral("connect-%1-%2").arg(c.window.width()).arg(appLanguageCode(c.language));
        f.shot(name);
        if (c.screen) EXPECT_TRUE(f.keepScreen(QString::fromLatin1(c.screen)));
        if (!c.beside) {
            // The list under the add card, scrolled to.
            QQuickItem* scroll = f.h.item(QStringLiteral("connect-scroll"));
            ASSERT_TRUE(scroll);
            // Measured against the scrolled content and not the scene, so the result does not
            // depend on how far the view is scrolled. With the list 500 down the content, contentY
            // becomes 492 and 8 pixels stay visible above it.
            const qreal top = list->mapToItem(scroll->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
            scroll->setProperty("contentY", top - 8);
            f.h.settle();
            f.shot(name + QStringLiteral("-list"));
            if (c.screen) EXPECT_TRUE(f.keepScreen(QString::fromLatin1(c.screen) + QStringLiteral("-list")));
        }
        test::runTask(test::QmlTestHarness::language().choose(AppLanguage::En));
    }
}

}  // namespace
}  // namespace tavelko
