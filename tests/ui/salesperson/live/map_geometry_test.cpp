#include "ui/salesperson/live/map_geometry.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace tavelko::test {
namespace {

TEST(MapGeometry, HalfExtentIsTheRadiusTimesOnePointTwoHalvedPerZoomStepAndHeldToPlusMinusThree) {
    struct Case {
        qint64 radiusKm;
        int zoom;
        double meters;
    };
    const Case cases[] = {{5, 0, 6000}, {5, 3, 750},    {5, -3, 48000}, {5, 1, 3000},
                          {5, 7, 750},  {5, -9, 48000}, {1, 0, 1200},   {25, 2, 7500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.radiusKm) + " km at zoom " + std::to_string(c.zoom));
        EXPECT_DOUBLE_EQ(mapHalfExtentMeters(c.radiusKm, c.zoom), c.meters);
    }
    // Kilometres times 1000 of the largest radius a server could send overflow 64 bits; the
    // extent stays a finite positive number.
    const double huge = mapHalfExtentMeters(std::numeric_limits<qint64>::max(), 0);
    EXPECT_TRUE(std::isfinite(huge));
    EXPECT_GT(huge, 1e21);
}

TEST(MapGeometry, ProjectsKnownPointsAroundTheCentreWithTheShorterSidesScale) {
    const SellerPoint origin{0, 0};
    const MapPosition east = mapPositionIn(origin, 6000, 400, 300, 0, 0.01);
    EXPECT_TRUE(east.inside);
    EXPECT_NEAR(east.x, 227.83, 1e-9);
    EXPECT_DOUBLE_EQ(east.y, 150);
    const MapPosition north = mapPositionIn(origin, 6000, 400, 300, 0.01, 0);
    EXPECT_TRUE(north.inside);
    EXPECT_DOUBLE_EQ(north.x, 200);
    EXPECT_NEAR(north.y, 122.365, 1e-9);
    const MapPosition centre = mapPositionIn(origin, 6000, 400, 300, 0, 0);
    EXPECT_DOUBLE_EQ(centre.x, 200);
    EXPECT_DOUBLE_EQ(centre.y, 150);

    // A 300 × 400 view shows as many metres per pixel as a 400 × 300 one.
    const MapPosition tall = mapPositionIn(origin, 6000, 300, 400, 0, 0.01);
    EXPECT_NEAR(tall.x - 150, east.x - 200, 1e-9);
    EXPECT_DOUBLE_EQ(tall.y, 200);

    // The cosine is the centre's: the same longitude offset at two latitudes, one x.
    const SellerPoint bengaluru{12.97, 77.59};
    const MapPosition a = mapPositionIn(bengaluru, 6000, 400, 300, 12.97, 77.60);
    const MapPosition b = mapPositionIn(bengaluru, 6000, 400, 300, 12.99, 77.60);
    EXPECT_DOUBLE_EQ(a.x, b.x);
    EXPECT_NEAR(a.x, 200 + 0.01 * 111320 * std::cos(std::numbers::pi * 12.97 / 180) * 150 / 6000, 1e-6);
    EXPECT_LT(b.y, a.y);
}

TEST(MapGeometry, APointOnAnEdgeIsInsideAFractionBeyondOrNotANumberIsNot) {
    const SellerPoint origin{0, 0};
    // Half extent 6000 m over 150 px: the right edge is 8000 m east, the top 6000 m north.
    const double edgeLng = 8000.0 / 111320;
    const double edgeLat = 6000.0 / 110540;
    struct Case {
        const char* name;
        double lat;
        double lng;
        bool inside;
    };
    const Case cases[] = {
        {"right edge", 0, edgeLng, true},
        {"left edge", 0, -edgeLng, true},
        {"top edge", edgeLat, 0, true},
        {"bottom edge", -edgeLat, 0, true},
        {"beyond the right", 0, edgeLng * 1.001, false},
        {"beyond the top", edgeLat * 1.001, 0, false},
        {"not a number", std::nan(""), 0, false},
        {"infinite", 0, std::numeric_limits<double>::infinity(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MapPosition p = mapPositionIn(origin, 6000, 400, 300, c.lat, c.lng);
        EXPECT_EQ(p.inside, c.inside) << p.x << ", " << p.y;
    }
    // A point beyond the edge keeps its place: it is left out, not clamped.
    EXPECT_GT(mapPositionIn(origin, 6000, 400, 300, 0, edgeLng * 1.5).x, 400);
    EXPECT_FALSE(mapPositionIn(origin, 0, 400, 300, 0, 0).inside);
}

TEST(MapGeometry, TheCoverageCircleFillsOneOverOnePointTwoOfHalfTheShorterSideAndDoublesPerStep) {
    struct Case {
        int zoom;
        double pixels;
    };
    // A 400 × 300 view: half the shorter side is 150, the circle 125 at zoom 0.
    const Case cases[] = {{0, 125}, {1, 250}, {3, 1000}, {-1, 62.5}, {-3, 15.625}, {4, 1000}, {-5, 15.625}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        EXPECT_DOUBLE_EQ(mapCircleRadius(5, c.zoom, 300), c.pixels);
        EXPECT_DOUBLE_EQ(mapCircleRadius(40, c.zoom, 300), c.pixels);
    }
}

TEST(MapGeometry, ATapHitsTheTopmostBoxTheSelectedFirstThenTheLaterInTheAnswer) {
    // Three boxes, the first two overlapping by half; the third alone.
    const std::vector<PinBox> boxes = {{"a", {100, 100}, false}, {"b", {122, 100}, false}, {"c", {300, 200}, false}};
    struct Case {
        const char* name;
        QPointF tap;
        std::optional<std::size_t> hit;
    };
    const Case cases[] = {
        {"a alone", {105, 120}, 0},
        {"the overlap: the later one", {130, 120}, 1},
        {"b alone", {160, 120}, 1},
        {"c's top left corner", {300, 200}, 2},
        {"c's bottom right corner", {344, 252}, 2},
        {"just left of c", {299.5, 220}, std::nullopt},
        {"just below c", {320, 252.5}, std::nullopt},
        {"nowhere", {10, 10}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mapPinAt(boxes, c.tap), c.hit);
    }

    // The selected pin is drawn last and takes the overlap even when it comes first.
    std::vector<PinBox> selectedFirst = boxes;
    selectedFirst[0].selected = true;
    EXPECT_EQ(mapPinAt(selectedFirst, {130, 120}), 0u);
    EXPECT_EQ(mapPinAt(selectedFirst, {160, 120}), 1u);

    // Two pins at one point: the later takes the tap unless the earlier is selected.
    std::vector<PinBox> same = {{"x", {50, 50}, false}, {"y", {50, 50}, false}};
    EXPECT_EQ(mapPinAt(same, {72, 98}), 1u);
    same[0].selected = true;
    EXPECT_EQ(mapPinAt(same, {72, 98}), 0u);
    EXPECT_EQ(mapPinAt({}, {72, 98}), std::nullopt);
}

TEST(MapGeometry, APinsBoxStandsOverItsPointWithTheTipJustAbove) {
    EXPECT_EQ(pinBoxTopLeft({227.83, 150}), QPointF(205.83, 100));
}

TEST(MapGeometry, TheTeardropFillsItsBoxWithTheTipAtTheBottomMiddle) {
    const QPainterPath path = teardrop({26, 33.8});
    const QRectF bounds = path.boundingRect();
    EXPECT_NEAR(bounds.left(), 0, 1e-9);
    EXPECT_NEAR(bounds.top(), 0, 1e-9);
    EXPECT_NEAR(bounds.right(), 26, 1e-9);
    EXPECT_NEAR(bounds.bottom(), 33.8, 1e-9);
    EXPECT_EQ(path.elementAt(0).x, 13);
    EXPECT_DOUBLE_EQ(path.elementAt(0).y, 33.8);
    EXPECT_TRUE(path.contains(QPointF(13, 5)));
    EXPECT_FALSE(path.contains(QPointF(1, 32)));
}

TEST(MapGeometry, ChosenPinIsTheFirstGreenPinWithTheId) {
    MapPinsAnswer answer;
    answer.radiusKm = 5;
    answer.green = {GreenPin{.shopId = "s1", .shopName = "One"}, GreenPin{.shopId = "s2", .shopName = "Two"},
                    GreenPin{.shopId = "s2", .shopName = "Again"}};
    answer.grey = {GreyPin{1, 2}};
    const std::optional<MapPinsAnswer> pins = answer;
    ASSERT_NE(chosenPin(pins, QStringLiteral("s2")), nullptr);
    EXPECT_EQ(chosenPin(pins, QStringLiteral("s2"))->shopName, "Two");
    EXPECT_EQ(chosenPin(pins, QStringLiteral("s9")), nullptr);
    EXPECT_EQ(chosenPin(pins, std::nullopt), nullptr);
    EXPECT_EQ(chosenPin(std::nullopt, QStringLiteral("s1")), nullptr);
}

TEST(MapGeometry, TheRadiusPillSitsOnTheCirclesEastEdgeKeptFourPixelsInside) {
    // 400 × 300, circle 125: the pill's middle on x = 325.
    const QRectF pill = mapLabelPill({400, 300}, 125, {30, 14});
    EXPECT_DOUBLE_EQ(pill.width(), 44);
    EXPECT_DOUBLE_EQ(pill.height(), 20);
    EXPECT_DOUBLE_EQ(pill.left(), 325 - 22);
    EXPECT_DOUBLE_EQ(pill.top(), 140);
    // Zoomed in, the edge is off the view: the pill stays 4 px inside the right edge.
    EXPECT_DOUBLE_EQ(mapLabelPill({400, 300}, 1000, {30, 14}).left(), 400 - 44 - 4);
    // A view narrower than the pill and 8 px: its left edge is 4.
    EXPECT_DOUBLE_EQ(mapLabelPill({40, 300}, 10, {30, 14}).left(), 4);
    EXPECT_DOUBLE_EQ(mapLabelPill({40, 10}, 10, {30, 14}).top(), 4);
}

TEST(MapGeometry, TheCardStandsLeftOfThePinWhenItFitsElseRightAndStaysInsideTheBox) {
    EXPECT_DOUBLE_EQ(mapCardWidth(600), 300);
    EXPECT_DOUBLE_EQ(mapCardWidth(200), 176);
    struct Case {
        const char* name;
        QSizeF box;
        QPointF pin;
        QPointF topLeft;
    };
    const Case cases[] = {
        {"no room on the left", {600, 600}, {100, 300}, {130, 170}},
        {"room on the left", {600, 600}, {500, 300}, {170, 170}},
        {"near the top", {600, 600}, {500, 40}, {170, 8}},
        {"a low map", {600, 320}, {500, 300}, {170, 30}},
        {"a pin beyond the right edge", {600, 600}, {900, 300}, {270, 170}},
        {"a pin beyond the left edge", {600, 600}, {-50, 300}, {30, 170}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mapCardTopLeft(c.box, c.pin, mapCardWidth(c.box.width())), c.topLeft);
    }
    // A 200 px map: the 176 px card goes right of the pin but is held 8 px inside the right
    // edge.
    EXPECT_DOUBLE_EQ(mapCardTopLeft({200, 400}, {100, 200}, 176).x(), 16);
}

TEST(MapGeometry, TheMapBoxHeightFollowsTheLayout) {
    struct Case {
        const char* name;
        bool wide;
        double width;
        double windowHeight;
        std::optional<double> mapSide;
        double height;
    };
    const Case cases[] = {
        {"narrow, 366 in a tall window", false, 366, 900, std::nullopt, 235},
        {"narrow, 732 in a low window", false, 732, 500, std::nullopt, 200},
        {"narrow, 100: the lower bound", false, 100, 900, std::nullopt, 150},
        {"narrow, never above 400", false, 1000, 2000, std::nullopt, 400},
        {"wide, side 1000", true, 1200, 900, 1000.0, 900},
        {"wide, side 250", true, 1200, 900, 250.0, 320},
        {"wide, side 600", true, 1200, 900, 600.0, 600},
        {"wide without a side: the width", true, 500, 900, std::nullopt, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(liveMapBoxHeight(c.wide, c.width, c.windowHeight, c.mapSide), c.height);
    }
}

}  // namespace
}  // namespace tavelko::test
