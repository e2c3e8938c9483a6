#include "ui/theme/text_scale.h"
#include "providers/core_providers.h"
#include "ui/theme/theme.h"

#include "support/fake_text_scale.h"
#include "support/qml_test_harness.h"

#include <QFont>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tavelko {
namespace {

using test::FakeTextScale;
using test::QmlTestHarness;

TEST(TextScaleProvider, StartsAtTheDesktopsTextSizeMadeSafeToDrawWith) {
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const qreal inf = std::numeric_limits<qreal>::infinity();
    struct Case {
        qreal desktop;
        qreal app;
    };
    const Case cases[] = {{1.0, 1.0}, {1.25, 1.25}, {2.25, 2.25}, {0.8, 0.8}, {0.2, 0.5},
                          {5.0, 3.0}, {0.0, 1.0},   {-1.5, 1.0},  {nan, 1.0}, {inf, 1.0}};
    for (const auto& c : cases) {
        Container container;
        auto port = std::make_shared<FakeTextScale>(c.desktop);
        container.overrideWithValue<TextScalePort>(textScalePortProvider, port);
        EXPECT_EQ(container.read(textScaleProvider).get(), c.app) << c.desktop;
        // Read once, at start.
        container.read(textScaleProvider);
        EXPECT_EQ(port->reads, 1);
    }
}

// Texts at every kind of place a cap must or must not reach.
const char* kCappedViews = R"(
import QtQuick
import QtQuick.Controls
import Tavelko.App
Item {
    Text { objectName: "free"; font: TextScale.bodyMedium }
    Item {
        objectName: "screen"
        TextScale.cap: 1.3
        Text { objectName: "in-screen"; font: TextScale.bodyMedium }
        Text { objectName: "own-size"; font.pixelSize: Math.round(13 * TextScale.factor) }
        Column {
            TextScale.cap: 1.2
            Item { Text { objectName: "in-bar"; font: TextScale.titleLarge } }
        }
        Item {
            // Caps only lower.
            TextScale.cap: 2.0
            Text { objectName: "looser-cap"; font: TextScale.bodyMedium }
        }
        ListView {
            width: 100; height: 100
            model: 1
            delegate: Text { objectName: "delegate"; font: TextScale.bodyMedium }
        }
        Loader {
            sourceComponent: Text { objectName: "loaded"; font: TextScale.bodyMedium }
        }
        Popup {
            Component.onCompleted: open()
            Text { objectName: "in-popup"; font: TextScale.bodyMedium }
        }
        Popup {
            TextScale.cap: 1.1
            Component.onCompleted: open()
            Column { Text { objectName: "in-capped-popup"; font: TextScale.bodyMedium } }
        }
    }
}
)";

class TextScaleViews : public ::testing::Test {
protected:
    int pixels(const char* key) const {
        QObject* o = h.find(QString::fromLatin1(key));
        return o ? o->property("font").value<QFont>().pixelSize() : -1;
    }
    static int at(int size, qreal factor) { return static_cast<int>(std::lround(size * factor)); }

    QmlTestHarness h;
};

TEST_F(TextScaleViews, ATextIsDrawnAtTheAppScaleHeldToEveryCapAboveIt) {
    ASSERT_TRUE(h.loadSource(kCappedViews)) << h.errors().toStdString();
    auto& scale = h.container().read(textScaleProvider);
    const int body = Theme::bodyMedium().pixelSize();
    const int title = Theme::titleLarge().pixelSize();
    for (const qreal s : {1.0, 1.15, 1.5, 2.0, 0.8}) {
        SCOPED_TRACE(s);
        scale.set(s);
        h.settle(50);
        EXPECT_EQ(pixels("free"), at(body, s));
        EXPECT_EQ(pixels("in-screen"), at(body, std::min(s, 1.3)));
        EXPECT_EQ(pixels("own-size"), at(13, std::min(s, 1.3)));
        EXPECT_EQ(pixels("in-bar"), at(title, std::min(s, 1.2)));
        EXPECT_EQ(pixels("looser-cap"), at(body, std::min(s, 1.3)));
        EXPECT_EQ(pixels("delegate"), at(body, std::min(s, 1.3)));
        EXPECT_EQ(pixels("loaded"), at(body, std::min(s, 1.3)));
        // A popup is a tree of its own: the screen that declares it does not cap it.
        EXPECT_EQ(pixels("in-popup"), at(body, s));
        EXPECT_EQ(pixels("in-capped-popup"), at(body, std::min(s, 1.1)));
    }
}

TEST_F(TextScaleViews, ACapSetOrClearedLaterReachesTheTextsBelowIt) {
    ASSERT_TRUE(h.loadSource(kCappedViews)) << h.errors().toStdString();
    h.container().read(textScaleProvider).set(2.0);
    const int body = Theme::bodyMedium().pixelSize();
    QObject* screen = h.find(QStringLiteral("screen"));
    ASSERT_NE(screen, nullptr);
    auto* attached = qobject_cast<TextScale*>(qmlAttachedPropertiesObject<TextScale>(screen, false));
    ASSERT_NE(attached, nullptr);
    attached->setCap(1.25);
    EXPECT_EQ(pixels("in-screen"), at(body, 1.25));
    EXPECT_EQ(pixels("delegate"), at(body, 1.25));
    // No cap (zero, or not a number): the app's scale whole.
    attached->setCap(0);
    EXPECT_TRUE(std::isinf(attached->cap()));
    EXPECT_EQ(pixels("in-screen"), at(body, 2.0));
    EXPECT_EQ(pixels("in-bar"), at(Theme::titleLarge().pixelSize(), 1.2));
}

}  // namespace
}  // namespace tavelko
