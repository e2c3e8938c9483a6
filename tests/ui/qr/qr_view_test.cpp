#include "ui/qr/qr_matrix.h"
#include "ui/qr/qr_painter.h"

#include "support/qml_test_harness.h"
#include "support/qstring_printer.h"

#include <QImage>
#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::QmlTestHarness;

TEST(QrMatrix, UsesTheSmallestVersionAtLevelMAndFailsOnlyPastVersion40) {
    const struct {
        int bytes;
        int size;
    } cases[] = {{1, 21}, {14, 21}, {15, 25}, {2331, 177}};
    for (const auto& c : cases) {
        const auto grid = qrMatrix(QString(c.bytes, QChar('a')));
        ASSERT_NE(grid, nullptr) << c.bytes;
        EXPECT_EQ(grid->size, c.size) << c.bytes;
    }
    EXPECT_EQ(qrMatrix(QString(2332, QChar('a'))), nullptr);
    // Counted in UTF-8 bytes: 1,166 two-byte letters are 2,332 bytes.
    EXPECT_EQ(qrMatrix(QString(1166, QChar(0x00E9))), nullptr);
}

TEST(QrPainter, EncodesOnlyWhenTheTextChanges) {
    QrPainter painter;
    painter.setText("upi://pay?pa=shop@bank");
    const auto first = painter.grid();
    painter.setText("upi://pay?pa=shop@bank");
    EXPECT_EQ(painter.grid().get(), first.get());
    painter.setText("upi://pay?pa=other@bank");
    EXPECT_NE(painter.grid().get(), first.get());
}

// The painted square: a 4-module quiet zone, then each module m = side / (n + 8) pixels.
void expectPaintedGrid(QmlTestHarness& h, const QString& key, const QrGrid& grid, int side) {
    const QImage image = h.grab().convertToFormat(QImage::Format_RGB32);
    const QPointF origin = h.item(key)->mapToScene({0, 0});
    const double m = double(side) / (grid.size + 8);
    const double scale = image.width() / double(h.window()->width());
    int wrong = 0;
    for (int r = -4; r < grid.size + 4; ++r) {
        for (int c = -4; c < grid.size + 4; ++c) {
            const bool dark = r >= 0 && c >= 0 && r < grid.size && c < grid.size && grid.at(r, c);
            const QPoint p(int((origin.x() + (c + 4.5) * m) * scale), int((origin.y() + (r + 4.5) * m) * scale));
            if ((qGray(image.pixel(p)) < 128) != dark) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(QrView, PaintsEveryModuleOfTheSymbolInsideAQuietZone) {
    const struct {
        QString text;
        int side;
    } cases[] = {{"upi://pay?pa=shop@bank&am=120.00", 290}, {QString(300, QChar('x')), 300}};
    for (const auto& c : cases) {
        QmlTestHarness h;
        const QByteArray qml = "import QtQuick\nimport Tavelko.App\nItem { QrView { objectName: \"pay-qr\"; text: \"" +
                               c.text.toUtf8() + "\"; side: " + QByteArray::number(c.side) + " } }";
        ASSERT_TRUE(h.loadSource(qml, {400, 400})) << h.errors().toStdString();
        const auto grid = qrMatrix(c.text);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(h.property("pay-qr", "moduleCount").toInt(), grid->size);
        EXPECT_TRUE(h.isShown("pay-qr-painter"));
        expectPaintedGrid(h, "pay-qr", *grid, c.side);
    }
}

TEST(QrView, ATextTooLongForAnySymbolShowsTheNoticeInTheSameSquare) {
    QmlTestHarness h;
    const QByteArray qml = "import QtQuick\nimport Tavelko.App\nItem { QrView { objectName: \"pay-qr\"; text: \"" +
                           QByteArray(2332, 'a') + "\"; side: 240 } }";
    ASSERT_TRUE(h.loadSource(qml, {400, 400})) << h.errors().toStdString();
    EXPECT_FALSE(h.isShown("pay-qr-painter"));
    ASSERT_TRUE(h.isShown("pay-qr-too-long"));
    EXPECT_EQ(h.text("pay-qr-too-long"), "This QR code is too long to draw");
    EXPECT_EQ(h.item("pay-qr")->width(), 240);
    EXPECT_EQ(h.item("pay-qr")->height(), 240);
}

}  // namespace
}  // namespace tavelko
