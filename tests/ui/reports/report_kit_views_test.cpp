/*
 * Lays out a row of figure tiles in a real QML scene and checks where each one lands. A test loads
 * the scene at a window size, waits for the layout and then compares item boxes with widths worked
 * out by hand. The wait has to come before any box is read, also after a property change, because
 * positions are only settled by then.
 */
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

// Five figure tiles in a row, as the overview lays them out.
class KitViews : public test::UiFixture {
public:
    // The column count is spliced into the QML text. With 0 the row chooses for itself: two
    // columns in the 420 wide window, all tiles in one row at 1366. The row is 32 narrower than
    // the window, which gives the 388 and 1334 used below.
    bool load(QSize size, int columns) {
        return h.loadSource(QByteArrayLiteral(R"(
import QtQuick
import Tavelko.App
Item {
    FigureRow {
        id: row
        objectName: "row"
        width: parent.width - 32
        x: 16
        columns: )") + QByteArray::number(columns) +
                                R"(
        FigureTile { objectName: "t0"; label: "Sales"; value: "₹1,200"; valueKey: "v0"; noteText: "25.0% down"; noteTone: "down" }
        FigureTile { objectName: "t1"; label: "Bills"; value: "12"; valueKey: "v1"; ownerOnly: true }
        FigureTile { objectName: "t2"; label: "Average bill"; value: "₹100"; valueKey: "v2"; compact: true; ownerOnly: true }
        FigureTile { objectName: "t3"; label: "Profit"; value: "₹10"; valueKey: "v3" }
        FigureTile { objectName: "t4"; label: "Net profit"; value: "−₹5"; valueKey: "v4"; visible: row.count > 4 }
        property int count: 5
    }
})",
                            size);
    }
    // Positions are relative to the parent, so a tile at the row's left edge has x 0 although the
    // row itself starts at 16. An unknown key gives an empty box.
    QRectF box(const QString& key) {
        QQuickItem* it = h.item(key);
        return it ? QRectF(it->x(), it->y(), it->width(), it->height()) : QRectF();
    }
};

TEST(ReportKitViews, PhoneRowsHoldTwoTilesAndTheLastKeepsItsHalf) {
    KitViews f;
    ASSERT_TRUE(f.load({420, 800}, 0)) << f.h.errors().toStdString();
    ASSERT_TRUE(f.h.waitForLayout());
    const QRectF t0 = f.box(QStringLiteral("t0")), t1 = f.box(QStringLiteral("t1")), t4 = f.box(QStringLiteral("t4"));
    // One gap of 8 between two tiles leaves 190 for each, so the second starts at 198.
    EXPECT_DOUBLE_EQ(t0.width(), (388 - 8) / 2.0);
    EXPECT_DOUBLE_EQ(t1.x(), t0.width() + 8);
    EXPECT_DOUBLE_EQ(t0.y(), t1.y());
    EXPECT_DOUBLE_EQ(t0.height(), t1.height());  // one row, the tallest's height
    EXPECT_GT(f.box(QStringLiteral("t2")).y(), t0.y());
    EXPECT_GT(t4.y(), f.box(QStringLiteral("t2")).y());
    EXPECT_DOUBLE_EQ(t4.x(), 0);
    EXPECT_DOUBLE_EQ(t4.width(), t0.width());
    EXPECT_EQ(f.h.text(QStringLiteral("v0")), QStringLiteral("₹1,200"));
    EXPECT_EQ(f.h.text(QStringLiteral("v0-note")), QStringLiteral("25.0% down"));
    // The second tile sets no noteText, so its note must not show.
    EXPECT_FALSE(f.h.isShown(QStringLiteral("v1-note")));
}

TEST(ReportKitViews, WideRowsTakeTheirColumnsOrAllTilesInOneRow) {
    KitViews f;
    ASSERT_TRUE(f.load({1366, 768}, 3)) << f.h.errors().toStdString();
    ASSERT_TRUE(f.h.waitForLayout());
    // Three places and two gaps of 12: 1310 / 3, about 436.67 each.
    const double place = (1334 - 2 * 12) / 3.0;
    EXPECT_DOUBLE_EQ(f.box(QStringLiteral("t0")).width(), place);
    EXPECT_DOUBLE_EQ(f.box(QStringLiteral("t3")).x(), 0);
    EXPECT_DOUBLE_EQ(f.box(QStringLiteral("t4")).x(), place + 12);  // two of three places on the last row
    EXPECT_DOUBLE_EQ(f.box(QStringLiteral("t4")).width(), place);

    ASSERT_TRUE(f.load({1366, 768}, 0)) << f.h.errors().toStdString();
    ASSERT_TRUE(f.h.waitForLayout());
    // Five places and four gaps: 1286 / 5 = 257.2, so the last tile starts at 4 * 269.2 = 1076.8.
    const double five = (1334 - 4 * 12) / 5.0;
    EXPECT_DOUBLE_EQ(f.box(QStringLiteral("t4")).x(), 4 * (five + 12));
    // The last tile's visibility is bound to count, so 4 hides it and the others widen to 1298 / 4
    // = 324.5.
    f.h.root()->findChild<QObject*>(QStringLiteral("row"))->setProperty("count", 4);
    ASSERT_TRUE(f.h.waitForLayout());
    EXPECT_DOUBLE_EQ(f.box(QStringLiteral("t3")).width(), (1334 - 3 * 12) / 4.0);  // a hidden tile takes no place
}

}  // namespace
}  // namespace tavelko
