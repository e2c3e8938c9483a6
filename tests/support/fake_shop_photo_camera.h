#pragma once

#include "platform/shop_photo_camera.h"

#include <QColor>
#include <QImage>

#include <optional>

namespace tavelko::test {

// A camera the test hands a picture to: every selfie taken is `picture`, or nothing when
// it is unset.
class FakeShopPhotoCamera final : public ShopPhotoCamera {
public:
    QCoro::Task<bool> hasCamera() override { co_return present; }
    QCoro::Task<std::optional<QImage>> takeSelfie() override {
        ++taken;
        // A copy: what a coroutine returns is moved out.
        std::optional<QImage> shot = picture;
        co_return shot;
    }

    // A plain picture of a face-sized square.
    static QImage portrait(QColor color = QColor(180, 120, 90), int side = 2000) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }

    bool present = true;
    std::optional<QImage> picture = portrait();
    int taken = 0;
};

}  // namespace tavelko::test
