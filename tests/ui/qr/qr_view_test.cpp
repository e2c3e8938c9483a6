/*
 * Checks QR drawing at three levels: the encoder that turns text into a grid of modules, the
 * painter that holds the grid, and the QML view that shows either the painter or a notice. Text
 * set on the view reaches the painter, which encodes it. Without a grid, whether the text is too
 * long or the encoder fails, the view keeps its square and shows the notice. The painted picture
 * is compared with a grid encoded separately from the same text.
 */
#include "ui/qr/qr_matrix.h"
#include "ui/qr/qr_painter.h"

#include "support/qml_test_harness.h"
#include "support/qstring_printer.h"

#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <stdexcept>

namespace tavelko {
namespace {

using test::QmlTestHarness;

TEST(QrMatrix, UsesTheSmallestVersionAtLevelMAndFailsOnlyPastVersion40) {
    // A symbol of version v is 17 + 4v modules wide: version 1 gives 21, version 2 gives 25 and
    // version 40 gives 177. At level M, 14 bytes are the most version 1 holds, so 15 move up to
    // version 2.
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
    // Holding this pointer keeps the first grid alive, so a new grid can't land at the same
    // address and pass for the old one.
    const auto first = painter.grid();
    painter.setText("upi://pay?pa=shop@bank");
    EXPECT_EQ(painter.grid().get(), first.get());
    painter.setText("upi://pay?pa=other@bank");
    EXPECT_NE(painter.grid().get(), first.get());
}

// The painted square: a 4-module quiet zone, then each module m = side / (n + 8) pixels.
void expectPaintedGrid(QmlTestHarness& h, const QString& key, const QrGrid& grid, int side) {
    // A fixed pixel format without alpha, so the grey value read below depends on the drawn colour
    // alone.
    const QImage image = h.grab().convertToFormat(QImage::Format_RGB32);
    const QPointF origin = h.item(key)->mapToScene({0, 0});
    const double m = double(side) / (grid.size + 8);
    // The grabbed image can have more pixels than the window has units on a high-density screen;
    // scene positions are multiplied by this ratio to find the pixel.
    const double scale = image.width() / double(h.window()->width());
    int wrong = 0;
    for (int r = -4; r < grid.size + 4; ++r) {
        for (int c = -4; c < grid.size + 4; ++c) {
            // The range tests come first so that grid.at is reached only for real modules; the
            // quiet zone around them counts as light.
            const bool dark = r >= 0 && c >= 0 && r < grid.size && c < grid.size && grid.at(r, c);
            // Samples the middle of a module: 4 skips the quiet zone and 0.5 goes to the centre,
            // away from blurred edges. With m = 2, column 0 is read 9 units from the item's left
            // edge.
            const QPoint p(int((origin.x() + (c + 4.5) * m) * scale), int((origin.y() + (r + 4.5) * m) * scale));
            if ((qGray(image.pixel(p)) < 128) != dark) ++wrong;
        }
    }
    // Checked once as a total, since one misplaced symbol could otherwise report thousands of
    // modules.
    EXPECT_EQ(wrong, 0);
}

TEST(QrView, PaintsEveryModuleOfTheSymbolInsideAQuietZone) {
    // The first text gives a 29-module symbol, so a module is 290 / 37, about 7.84 units: the
    // painting must hold for sizes that aren't whole.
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

TEST(QrPainter, TheSameTextAgainNeitherEncodesNorRepaints) {
    QrPainter painter;
    int encoded = 0;
    painter.setEncoder([&encoded](const QString& text) {
        ++encoded;
        return qrMatrix(text);
    });
    painter.setText("upi://pay?pa=shop@bank");
    // The spy starts after the first text, so the signal for that one isn't counted.
    QSignalSpy changed(&painter, &QrPainter::gridChanged);
    painter.setText("upi://pay?pa=shop@bank");
    EXPECT_EQ(encoded, 1);
    EXPECT_EQ(changed.count(), 0);
}

TEST(QrPainter, AnyEncoderFailureLeavesNoGridInsteadOfEscaping) {
    const struct {
        const char* name;
        // The lambdas that only throw spell out their return type; otherwise it would be deduced
        // as void and they wouldn't fit Encoder.
        QrPainter::Encoder encoder;
    } cases[] = {
        {"a logic error", [](const QString&) -> std::shared_ptr<const QrGrid> { throw std::invalid_argument("mask"); }},
        {"not an exception type", [](const QString&) -> std::shared_ptr<const QrGrid> { throw 7; }},
        {"an encoder that answers nothing", [](const QString&) { return std::shared_ptr<const QrGrid>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QrPainter painter;
        painter.setEncoder(c.encoder);
        EXPECT_NO_THROW(painter.setText("upi://pay?pa=shop@bank"));
        EXPECT_EQ(painter.grid(), nullptr);
        // tooLong is true for a short text too: it follows from having no grid, not from the
        // length.
        EXPECT_TRUE(painter.tooLong());
        EXPECT_EQ(painter.moduleCount(), 0);
    }
}

TEST(QrView, AFailingEncoderShowsTheNoticeInTheSquare) {
    QmlTestHarness h;
    const QByteArray qml = "import QtQuick\nimport Tavelko.App\nItem { property string link: \"upi://pay?pa=a@bank\"\n"
                           "QrView { objectName: \"pay-qr\"; text: parent.link; side: 200 } }";
    ASSERT_TRUE(h.loadSource(qml, {400, 400})) << h.errors().toStdString();
    ASSERT_TRUE(h.isShown("pay-qr-painter"));
    auto* painter = qobject_cast<QrPainter*>(h.find("pay-qr-painter"));
    ASSERT_NE(painter, nullptr);
    painter->setEncoder([](const QString&) -> std::shared_ptr<const QrGrid> { throw std::runtime_error("encoder"); });
    // The view has already encoded the first link with the normal encoder. Only a different text
    // makes the painter encode again and so reach the throwing one.
    h.root()->setProperty("link", "upi://pay?pa=b@bank");
    h.settle();
    EXPECT_FALSE(h.isShown("pay-qr-painter"));
    ASSERT_TRUE(h.isShown("pay-qr-too-long"));
    EXPECT_EQ(h.text("pay-qr-too-long"), "This QR code is too long to draw");
    EXPECT_EQ(h.item("pay-qr")->width(), 200);
    EXPECT_EQ(h.item("pay-qr")->height(), 200);
}

TEST(QrView, TheLargestSymbolDrawsAndOneByteMoreShowsTheNotice) {
    const struct {
        int bytes;
        bool draws;
    } cases[] = {{2331, true}, {2332, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        QmlTestHarness h;
        // Side 370 gives the largest symbol whole modules: 370 / (177 + 8) = 2 units each.
        const QByteArray qml = "import QtQuick\nimport Tavelko.App\nItem { QrView { objectName: \"pay-qr\"; text: \"" +
                               QByteArray(c.bytes, 'a') + "\"; side: 370 } }";
        ASSERT_TRUE(h.loadSource(qml, {400, 400})) << h.errors().toStdString();
        EXPECT_EQ(h.isShown("pay-qr-painter"), c.draws);
        EXPECT_EQ(h.isShown("pay-qr-too-long"), !c.draws);
        EXPECT_EQ(h.property("pay-qr", "moduleCount").toInt(), c.draws ? 177 : 0);
        // Guarded because qrMatrix answers null for 2332 bytes, and the dereference would then be
        // invalid.
        if (c.draws) expectPaintedGrid(h, "pay-qr", *qrMatrix(QString(c.bytes, QChar('a'))), 370);
    }
}

}  // namespace
}  // namespace tavelko
