/*
 * Checks that the desktop build reports no camera and takes no photo, and tests the JPEG step that
 * comes before an upload. Each picture in a table goes through uploadJpeg with a byte cap, and the
 * result is decoded again to check its format, byte size, longest side and shape. A null picture
 * or a cap of zero must give nothing.
 */
#include "platform/shop_photo_camera.h"

#include "support/coro_runner.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

// Noise keeps a JPEG large, as a detailed photo does.
QImage noise(int width, int height, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    // The fixed seed gives the same pixels on each run, so the encoded sizes don't vary either.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        // The cast to QRgb needs a format with 32 bits per pixel; with a narrower one the loop
        // would write past the end of the row.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) line[x] = random.generate() | 0xff000000u;
    }
    return image;
}

QByteArray formatOf(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The buffer has no file name, so the format has to come from the bytes themselves.
    return QImageReader(&buffer).format();
}

TEST(DeviceShopPhotoCamera, ADesktopHasNoCameraAndTakesNoPhoto) {
    DeviceShopPhotoCamera camera;
    EXPECT_FALSE(test::runTask(camera.hasCamera()));
    EXPECT_FALSE(test::runTask(camera.takeSelfie()).has_value());
}

TEST(UploadJpeg, EveryPhotoComesOutAsAJpegWithinTheCap) {
    struct Case {
        const char* name;
        QImage photo;
        qsizetype cap;
    };
    QImage clear(300, 200, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    const Case cases[] = {
        {"a small plain photo",
         [] {
             QImage i(640, 480, QImage::Format_RGB32);
             i.fill(QColor(200, 120, 40));
             return i;
         }(),
         kPhotoUploadCap},
        {"a detailed photo larger than the screen", noise(4000, 3000), kPhotoUploadCap},
        {"a tall, narrow photo", noise(300, 5000), kPhotoUploadCap},
        {"a see-through picture", clear, kPhotoUploadCap},
        {"a tight cap that needs a smaller picture", noise(1280, 960), 20 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto jpeg = uploadJpeg(c.photo, c.cap);
        ASSERT_TRUE(jpeg.has_value());
        EXPECT_LE(jpeg->size(), c.cap);
        EXPECT_EQ(formatOf(*jpeg), "jpeg");
        QImage back;
        ASSERT_TRUE(back.loadFromData(*jpeg, "JPEG"));
        // A 300 x 5000 photo brought down to 1280 high is about 77 wide: 0.0602 against 0.06, so
        // rounding to whole pixels stays well within the tolerance below.
        EXPECT_LE(std::max(back.width(), back.height()), 1280);
        // The shape of the photo is kept.
        EXPECT_NEAR(static_cast<double>(back.width()) / back.height(),
                    static_cast<double>(c.photo.width()) / c.photo.height(), 0.05);
    }
}

TEST(UploadJpeg, AnEmptyPictureGivesNothing) {
    EXPECT_FALSE(uploadJpeg(QImage()).has_value());
    EXPECT_FALSE(uploadJpeg(QImage(10, 10, QImage::Format_RGB32), 0).has_value());
}

}  // namespace
}  // namespace tavelko
