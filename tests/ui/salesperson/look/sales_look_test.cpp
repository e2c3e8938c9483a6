/*
 * Checks the shared building blocks of the sales screens by loading small QML sources and reading
 * positions, texts, colours and fonts of the items made from them. Where a case varies the size or
 * the content, a fresh harness is loaded for it, so nothing carries over between cases. Layout
 * must have settled before geometry is read. Two tests instead act on a living scene, one
 * switching a header's layout and one tapping segments, to see what survives the change.
 */
#include "support/qml_test_harness.h"
#include "support/qstring_printer.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

// Every tile gets a fixed height of 80, so the distance between rows is 80 plus the spacing. The
// tiles are named by index in the order they are placed.
QByteArray gridView(int width, int columns, qreal spacing, int tiles) {
    QByteArray tilesQml;
    for (int i = 0; i < tiles; ++i) {
        tilesQml += "SalesFigureTile { objectName: \"tile-" + QByteArray::number(i) +
                    "\"; label: \"Quotes\"; value: \"" + QByteArray::number(i) + "\"; height: 80 }\n";
    }
    return "import QtQuick\nimport Tavelko.App\nItem {\nFigureGrid { objectName: \"grid\"; width: " +
           QByteArray::number(width) + "; columns: " + QByteArray::number(columns) +
           "; spacing: " + QByteArray::number(spacing) + "\n" + tilesQml + "}\n}\n";
}

TEST(FigureGrid, SharesTheWidthAmongTheColumnsAndWrapsTilesIntoRows) {
    struct Case {
        int width;
        int columns;
        qreal spacing;
        qreal tileWidth;
    };
    // A tile is as wide as the width less the gaps, divided by the columns: (400 - 10) / 2 = 195,
    // (400 - 2 * 16) / 3 = 122.67, (1200 - 5 * 16) / 6 = 186.67. Only one tile is loaded, so it
    // must take a column's share and not spread over the empty columns.
    const Case cases[] = {
        {400, 2, 10, 195}, {400, 3, 16, 122.0 + 2.0 / 3.0}, {400, 1, 10, 400}, {1200, 6, 16, 186.66666666666666}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " columns");
        QmlTestHarness h;
        ASSERT_TRUE(h.loadSource(gridView(c.width, c.columns, c.spacing, 1))) << h.errors().toStdString();
        h.settle();
        EXPECT_NEAR(h.item("tile-0")->width(), c.tileWidth, 1e-9);
    }

    // Five tiles in two columns: three rows, the last with one tile at the start.
    QmlTestHarness h;
    ASSERT_TRUE(h.loadSource(gridView(400, 2, 10, 5))) << h.errors().toStdString();
    ASSERT_TRUE(h.waitForLayout());
    // The second column starts at 195 + 10 = 205, and each row lies 80 + 10 = 90 below the one
    // before.
    const qreal rows[][2] = {{0, 0}, {205, 0}, {0, 90}, {205, 90}, {0, 180}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        QQuickItem* tile = h.item("tile-" + QString::number(i));
        ASSERT_NE(tile, nullptr);
        EXPECT_DOUBLE_EQ(tile->x(), rows[i][0]);
        EXPECT_DOUBLE_EQ(tile->y(), rows[i][1]);
    }
}

// The tiles of both tests below. A tile's label and note are found by its object name with -label
// or -note added, while the value goes by valueKey. The first tile has neither note nor way, which
// makes it the case for a hidden note.
const QByteArray kTiles = R"(
import QtQuick
import Tavelko.App
Column {
    width: 300
    SalesFigureTile { objectName: "plain"; width: 300; label: "Shops"; value: "12"; valueKey: "plain-value" }
    SalesFigureTile { objectName: "good"; width: 300; label: "Sent"; value: "4"; note: "+2 on last week"; way: SalesLook.Good }
    SalesFigureTile { objectName: "bad"; width: 300; label: "Won"; value: "1"; note: "-3 on last week"; way: SalesLook.Bad }
    SalesFigureTile { objectName: "warn"; width: 300; label: "Stopped"; value: "2"; note: "2 stopped ordering"; way: SalesLook.Warn }
    SalesFigureTile { objectName: "flat"; width: 300; label: "Area"; value: "9"; note: "same as last week"; way: SalesLook.Flat }
}
)";

TEST(SalesFigureTile, ShowsTheNoteOnlyWhenGivenInTheColourOfItsWay) {
    QmlTestHarness h;
    ASSERT_TRUE(h.loadSource(kTiles)) << h.errors().toStdString();
    EXPECT_EQ(h.text("plain-label"), "Shops");
    EXPECT_EQ(h.text("plain-value"), "12");
    EXPECT_FALSE(h.isShown("plain-note"));
    // The colours carry no alpha byte; QColor::fromRgb ignores alpha and makes them opaque, so
    // they can be compared as they are.
    const std::pair<const char*, QRgb> notes[] = {
        {"good", 0x166534}, {"bad", 0x991B1B}, {"warn", 0x92400E}, {"flat", 0x6B7280}};
    for (const auto& [key, rgb] : notes) {
        SCOPED_TRACE(key);
        const QString note = QString::fromLatin1(key) + "-note";
        EXPECT_TRUE(h.isShown(note));
        EXPECT_EQ(h.property(note, "color").value<QColor>(), QColor::fromRgb(rgb));
    }
}

TEST(SalesFigureTile, TheWindowWidthChoosesTheLargeOrTheSmallValue) {
    // The large value begins at exactly 600: 599 still gives 22 pixels, 600 gives 26.
    const std::pair<int, int> cases[] = {{599, 22}, {600, 26}, {1366, 26}, {360, 22}};
    for (const auto& [windowWidth, pixels] : cases) {
        SCOPED_TRACE(windowWidth);
        QmlTestHarness h;
        ASSERT_TRUE(h.loadSource(kTiles, {windowWidth, 800})) << h.errors().toStdString();
        h.settle();
        // The tile stays 300 wide: the window decides.
        EXPECT_EQ(h.property("plain-value", "font").value<QFont>().pixelSize(), pixels);
    }
}

// The header takes its parent's width and so follows the window, but its layout depends on the
// wide flag passed in. Without actions the property is left out of the source, so the header's own
// default is tested and not an empty list.
QByteArray headerView(bool wide, const QByteArray& subtitle, bool withActions) {
    return "import QtQuick\nimport QtQuick.Controls\nimport Tavelko.App\nItem {\nSalesPageHeader { objectName: \"header\"; "
           "width: parent.width; title: \"Live Low Stocks\"; subtitle: \"" +
           subtitle + "\"; subtitleKey: \"updated-line\"; wide: " + (wide ? "true" : "false") +
           (withActions ? "; actions: [ Button { objectName: \"refresh\"; text: \"Refresh\" } ]" : "") + " }\n}\n";
}

TEST(SalesPageHeader, WideARowNarrowTheGreenBandWithTheSameTitleSubtitleAndActions) {
    struct Case {
        bool wide;
        QByteArray subtitle;
        bool actions;
    };
    const Case cases[] = {
        {true, "Updated just now", true}, {true, "", false}, {false, "Updated just now", true}, {false, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wide ? "wide" : "narrow") + (c.actions ? " with actions" : "") +
                     (c.subtitle.isEmpty() ? "" : " with subtitle"));
        QmlTestHarness h;
        ASSERT_TRUE(
            h.loadSource(headerView(c.wide, c.subtitle, c.actions), c.wide ? QSize{1366, 768} : QSize{420, 800}))
            << h.errors().toStdString();
        ASSERT_TRUE(h.waitForLayout());
        EXPECT_EQ(h.isShown("green-header"), !c.wide);
        EXPECT_EQ(h.text("header-title"), "Live Low Stocks");
        EXPECT_TRUE(h.isShown("header-title"));
        EXPECT_EQ(h.isShown("updated-line"), !c.subtitle.isEmpty());
        if (!c.subtitle.isEmpty()) EXPECT_EQ(h.text("updated-line"), "Updated just now");
        EXPECT_EQ(h.isShown("header-actions"), c.actions);
        EXPECT_EQ(h.isShown("refresh"), c.actions);
        if (c.actions && c.wide) {
            // The actions stand at the right, beside the title.
            const QPointF at = h.item("refresh")->mapToScene({0, 0});
            // The left edge of the button is compared in scene coordinates, with 683 as the middle
            // of the window.
            EXPECT_GT(at.x(), 1366 / 2);
        }
    }
}

TEST(SalesPageHeader, TheSameActionsMoveBetweenTheLayouts) {
    QmlTestHarness h;
    ASSERT_TRUE(h.loadSource(headerView(true, "Updated", true), {1366, 768})) << h.errors().toStdString();
    QObject* refresh = h.find("refresh");
    h.find("header")->setProperty("wide", false);
    ASSERT_TRUE(h.waitForLayout());
    EXPECT_TRUE(h.isShown("green-header"));
    EXPECT_TRUE(h.isShown("refresh"));
    // The same pointer means the button was moved and not made again, so a caller's bindings and
    // state on it last through a layout change.
    EXPECT_EQ(h.find("refresh"), refresh);
    h.find("header")->setProperty("wide", true);
    ASSERT_TRUE(h.waitForLayout());
    EXPECT_FALSE(h.isShown("green-header"));
    EXPECT_TRUE(h.isShown("refresh"));
}

// The handler gathers the reported indexes and deliberately leaves selected alone. That lets the
// test tell a switch that only reports from one that moves its own highlight.
const QByteArray kSwitch = R"(
import QtQuick
import Tavelko.App
Item {
    property var taps: []
    SectionSwitch {
        objectName: "switch"
        width: 360
        labels: ["Summary", "Area demand", "Shops"]
        keys: ["ov-section-summary", "ov-section-area", "ov-section-shops"]
        selected: 1
        onSelect: index => parent.taps = parent.taps.concat([index])
    }
}
)";

TEST(SectionSwitch, EveryTapReportsItsSegmentAndTheHighlightStaysWithTheCaller) {
    QmlTestHarness h;
    ASSERT_TRUE(h.loadSource(kSwitch)) << h.errors().toStdString();
    ASSERT_TRUE(h.waitForLayout());
    // Equal segments.
    EXPECT_DOUBLE_EQ(h.item("ov-section-summary")->width(), h.item("ov-section-shops")->width());
    // The first tap is on the segment that is already selected; it must be reported like the
    // others.
    ASSERT_TRUE(h.click("ov-section-area"));
    ASSERT_TRUE(h.click("ov-section-shops"));
    ASSERT_TRUE(h.click("ov-section-summary"));
    EXPECT_EQ(h.root()->property("taps").toList(), (QVariantList{1, 2, 0}));
    EXPECT_EQ(h.property("switch", "selected").toInt(), 1);
}

TEST(BlueBar, FillsItsValueOfTheWidthHeldWithinTheTrack) {
    // On a track of 200, 0.25 fills 50. Values past either end are held: 1.5 fills 200 and -0.2
    // fills 0.
    const std::pair<double, double> cases[] = {{0, 0}, {0.25, 50}, {1, 200}, {1.5, 200}, {-0.2, 0}};
    for (const auto& [value, filled] : cases) {
        SCOPED_TRACE(value);
        QmlTestHarness h;
        ASSERT_TRUE(
            h.loadSource("import QtQuick\nimport Tavelko.App\nItem { BlueBar { objectName: \"bar\"; width: 200; "
                         "height: 8; value: " +
                         QByteArray::number(value) + " } }\n"))
            << h.errors().toStdString();
        EXPECT_TRUE(h.isShown("bar"));
        EXPECT_EQ(h.isShown("bar-fill"), filled > 0);
        // The fill is hidden at zero but still exists, so its width can be read in every case.
        EXPECT_DOUBLE_EQ(h.item("bar-fill")->width(), filled);
        EXPECT_EQ(h.property("bar-fill", "color").value<QColor>(), QColor::fromRgb(0x1B7A45));
    }
}

}  // namespace
}  // namespace tavelko::test
