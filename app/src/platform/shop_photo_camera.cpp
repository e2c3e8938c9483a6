#include "platform/shop_photo_camera.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>

namespace tavelko {

QCoro::Task<bool> DeviceShopPhotoCamera::hasCamera() { co_return false; }

QCoro::Task<std::optional<QImage>> DeviceShopPhotoCamera::takeSelfie() { co_return std::nullopt; }

namespace {

QByteArray encodeJpeg(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

}  // namespace

std::optional<QByteArray> uploadJpeg(const QImage& photo, qsizetype cap) {
    if (photo.isNull() || cap <= 0) return std::nullopt;
    constexpr int kLongestSide = 1280;
    // JPEG has no transparency: what is see-through shows white, as on a page.
    QImage image(photo.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.drawImage(0, 0, photo);
    }
    if (std::max(image.width(), image.height()) > kLongestSide)
        image = image.scaled(kLongestSide, kLongestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    for (;;) {
        for (const int quality : {85, 70, 55, 40}) {
            QByteArray bytes = encodeJpeg(image, quality);
            if (!bytes.isEmpty() && bytes.size() <= cap) return bytes;
        }
        if (image.width() <= 16 && image.height() <= 16) return std::nullopt;
        image = image.scaled(std::max(1, image.width() * 3 / 4), std::max(1, image.height() * 3 / 4),
                             Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
}

}  // namespace tavelko
