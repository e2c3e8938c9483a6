/*
 * Tests the map canvas by itself at a fixed size, without the section around it. The model gets a
 * saved point, a radius and an answer; pins are then looked up by shop id and compared with
 * positions worked out through the map_geometry functions. Taps go in as simulated mouse clicks
 * and come back through the host page, which records them and makes the tapped shop the selected
 * one. Labels in three languages and selected ids without a pin in view are covered too.
 */
#include "support/coro_runner.h"
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"
#include "ui/salesperson/live/map_canvas_model.h"
#include "ui/salesperson/live/map_geometry.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

const SellerPoint kCentre{12.9716, 77.5946};

// The canvas is set off by 20 and 10 px, so its coordinates differ from the window's and tapAt()
// has to convert them. Its size of 400 by 300 is repeated in expectedBox() and in the tests, and
// has to change there as well.
const QByteArray kCanvas = R"(
import QtQuick
import Tavelko.App
Item {
    id: root
    property string lastTap: ""
    property int taps: 0
    MapCanvas {
        objectName: "canvas"
        x: 20
        y: 10
        width: 400
        height: 300
        model: MapCanvasModel { texts: L10n.texts }
        // As the section does: the tapped pin becomes the selected one.
        onTapped: shopId => { root.lastTap = shopId; root.taps += 1; model.selectedShopId = shopId }
    }
}
)";

GreenPin green(const QString& id, double dLat, double dLng, qint64 low) {
    GreenPin pin;
    pin.shopId = id;
    pin.shopName = "Shop " + id;
    pin.latitude = kCentre.lat + dLat;
    pin.longitude = kCentre.lng + dLng;
    pin.lowStockItemCount = low;
    return pin;
}

class MapCanvasTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(f.h.loadSource(kCanvas, {640, 400})) << f.h.errors().toStdString(); }
    MapCanvasModel* model() { return f.h.find("canvas")->property("model").value<MapCanvasModel*>(); }
    QQuickItem* canvas() { return f.h.item("canvas"); }
    void show(std::vector<GreenPin> greens, std::vector<GreyPin> greys = {}) {
        auto answer = std::make_shared<MapPinsAnswer>();
        answer->radiusKm = 5;
        answer->green = std::move(greens);
        answer->grey = std::move(greys);
        model()->setMap(kCentre, 5, answer);
        ASSERT_TRUE(f.h.waitForLayout());
    }
    // Where a pin's box should stand inside the canvas.
    QPointF expectedBox(const GreenPin& pin, int zoom) {
        // Projects the shop to a point in the canvas first; pinBoxTopLeft() then steps from that
        // point to the corner of the pin's box.
        const MapPosition p =
            mapPositionIn(kCentre, mapHalfExtentMeters(5, zoom), 400, 300, pin.latitude, pin.longitude);
        return pinBoxTopLeft({p.x, p.y});
    }
    void tapAt(QPointF inCanvas) {
        QTest::mouseClick(f.h.window(), Qt::LeftButton, Qt::NoModifier, canvas()->mapToScene(inCanvas).toPoint());
        f.h.settle();
    }
    QString lastTap() { return f.h.root()->property("lastTap").toString(); }

    UiFixture f;
};

TEST_F(MapCanvasTest, PinsSitAtTheirProjectedPositionsAndFollowTheZoomWithinItsStops) {
    const std::vector<GreenPin> pins = {green("n", 0.01, 0, 3), green("e", 0, 0.02, 0), green("sw", -0.015, -0.01, 12),
                                        // Far beyond the view at every zoom but the widest.
                                        green("far", 0.4, 0, 1)};
    show(pins, {GreyPin{kCentre.lat + 0.03, kCentre.lng}});
    struct Step {
        int zoom;
        // The zoom the layout uses once held to -3 … 3.
        int held;
    };
    // setZoom() gets the first number and the expectations use the second, so a zoom of 7 must
    // give the same pins and circle as 3, and -9 the same as -3.
    const Step steps[] = {{0, 0}, {1, 1}, {3, 3}, {7, 3}, {-3, -3}, {-9, -3}};
    for (const auto& s : steps) {
        SCOPED_TRACE("zoom " + std::to_string(s.zoom));
        model()->setZoom(s.zoom);
        ASSERT_TRUE(f.h.waitForLayout());
        for (const GreenPin& pin : pins) {
            SCOPED_TRACE(pin.shopId.toStdString());
            const double half = mapHalfExtentMeters(5, s.held);
            const bool inside = mapPositionIn(kCentre, half, 400, 300, pin.latitude, pin.longitude).inside;
            QQuickItem* mark = f.h.item("map-pin-" + pin.shopId);
            // A pin outside the view may be missing or hidden, either will do. This is an ASSERT
            // because the lines below use the pointer.
            ASSERT_EQ(mark != nullptr && mark->isVisible(), inside);
            if (!inside) continue;
            EXPECT_NEAR(mark->x(), expectedBox(pin, s.held).x(), 1e-9);
            EXPECT_NEAR(mark->y(), expectedBox(pin, s.held).y(), 1e-9);
            EXPECT_EQ(mark->width(), 44);
            EXPECT_EQ(mark->height(), 52);
            EXPECT_EQ(f.h.isShown("map-badge-" + pin.shopId), pin.lowStockItemCount > 0);
        }
        EXPECT_DOUBLE_EQ(model()->circleRadius(), mapCircleRadius(5, s.held, 300));
    }
    // The "you" mark is centred on the saved point whatever the zoom.
    EXPECT_EQ(f.h.item("map-you")->position(), QPointF(185, 135));
    QQuickItem* badge = f.h.item("map-badge-sw");
    ASSERT_NE(badge, nullptr);
    ASSERT_FALSE(badge->childItems().isEmpty());
    // The number is read from the badge's first child, so that child has to stay the text item.
    EXPECT_EQ(badge->childItems().first()->property("text").toString(), "12");
    EXPECT_EQ(model()->radiusLabel(), "5 km");
}

TEST_F(MapCanvasTest, ATapSelectsTheTopmostPinTheSelectedOneStaysOnTopAndEmptyGroundTakesNoTap) {
    // "b" stands 20 px east of "a" (about 0.0018 degrees at zoom 0): their boxes overlap.
    const double pxToLng = 6000.0 / 150 / (111320 * std::cos(std::numbers::pi * kCentre.lat / 180));
    const GreenPin a = green("a", 0, 0, 2);
    const GreenPin b = green("b", 0, 20 * pxToLng, 1);
    show({a, b}, {GreyPin{kCentre.lat - 0.02, kCentre.lng + 0.02}});
    const QPointF boxA = expectedBox(a, 0);
    // 32 px in is still on "a", whose box is 44 px wide, and 12 px into "b", whose box starts 20
    // px further east. The ASSERT below guards that overlap.
    const QPointF overlap = boxA + QPointF(32, 30);
    ASSERT_GT(overlap.x(), expectedBox(b, 0).x());

    tapAt(overlap);
    EXPECT_EQ(lastTap(), "b");
    EXPECT_TRUE(f.h.property("map-pin-b", "selected").toBool());
    EXPECT_GT(f.h.item("map-pin-b")->z(), f.h.item("map-pin-a")->z());

    // "a" alone, then the overlap again: the selected "a" is drawn on top and wins.
    tapAt(boxA + QPointF(4, 30));
    EXPECT_EQ(lastTap(), "a");
    tapAt(overlap);
    EXPECT_EQ(lastTap(), "a");
    EXPECT_GT(f.h.item("map-pin-a")->z(), f.h.item("map-pin-b")->z());

    // The "you" mark, a grey pin and the bare field take no taps.
    const int taps = f.h.root()->property("taps").toInt();
    tapAt({200, 200});
    tapAt({5, 5});
    // Roughly 55 px below and 54 px right of the centre. The tap goes 10 px above that point.
    const MapPosition grey = mapPositionIn(kCentre, 6000, 400, 300, kCentre.lat - 0.02, kCentre.lng + 0.02);
    ASSERT_TRUE(grey.inside);
    tapAt({grey.x, grey.y - 10});
    EXPECT_EQ(f.h.root()->property("taps").toInt(), taps);
}

TEST_F(MapCanvasTest, APinIsReadOutAsItsShopAndHowMuchIsLowInTheChosenLanguage) {
    // The pins are set once, before the loop, so the change of language alone has to rewrite the
    // labels. The counts 0, 1 and 12 cover the separate wording for nothing low, a single item and
    // many.
    show({green("z", 0, 0.001, 0), green("o", 0.001, 0, 1), green("m", -0.001, 0, 12)});
    struct Case {
        AppLanguage language;
        const char* zero;
        const char* one;
        const char* many;
    };
    const Case cases[] = {
        {AppLanguage::En, "Shop z, nothing low", "Shop o, 1 item low", "Shop m, 12 items low"},
        {AppLanguage::Hi, "Shop z, कुछ भी कम नहीं", "Shop o, 1 आइटम कम", "Shop m, 12 आइटम कम"},
        {AppLanguage::Kn, "Shop z, ಏನೂ ಕಡಿಮೆ ಇಲ್ಲ", "Shop o, 1 ಐಟಂ ಕಡಿಮೆ", "Shop m, 12 ಐಟಂ ಕಡಿಮೆ"},
    };
    for (const auto& c : cases) {
        runTask(f.h.language().choose(c.language));
        f.h.settle();
        EXPECT_EQ(f.h.property("map-pin-z", "label").toString(), QString::fromUtf8(c.zero));
        EXPECT_EQ(f.h.property("map-pin-o", "label").toString(), QString::fromUtf8(c.one));
        EXPECT_EQ(f.h.property("map-pin-m", "label").toString(), QString::fromUtf8(c.many));
    }
    runTask(f.h.language().choose(AppLanguage::En));
}

TEST_F(MapCanvasTest, ASelectedIdWithNoPinInTheViewSelectsNothing) {
    show({green("a", 0, 0, 1), green("far", 0.5, 0, 1)});
    model()->setSelectedShopId("far");
    ASSERT_TRUE(f.h.waitForLayout());
    EXPECT_FALSE(f.h.property("map-pin-a", "selected").toBool());
    // Half a degree of latitude is about 55 km, far outside the view at zoom 0, so no item stands
    // for this pin and "a" must not take over the selection.
    EXPECT_EQ(f.h.item("map-pin-far"), nullptr);
    model()->setSelectedShopId("gone");
    ASSERT_TRUE(f.h.waitForLayout());
    EXPECT_FALSE(f.h.property("map-pin-a", "selected").toBool());
    // No answer at all still lays out the field, the circle and the "you" mark.
    show({});
    EXPECT_TRUE(f.h.isShown("map-you"));
    // The circle covers 5000 of the 6000 m that fit into 150 px: 150 * 5000 / 6000 = 125.
    EXPECT_DOUBLE_EQ(model()->circleRadius(), 125);
}

}  // namespace
}  // namespace tavelko::test
