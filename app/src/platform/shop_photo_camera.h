#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QtGlobal>

#include <optional>

namespace tavelko {

// The most bytes the server takes for one uploaded picture.
inline constexpr qsizetype kPhotoUploadCap = 200 * 1024;

// The device camera of the sign-up screens: whether there is one, and one photo taken with
// it. Neither call throws; a photo that was not taken (cancelled, failed) is nothing.
class ShopPhotoCamera {
public:
    virtual ~ShopPhotoCamera() = default;
    virtual QCoro::Task<bool> hasCamera() = 0;
    // A photo of the person from the front camera.
    virtual QCoro::Task<std::optional<QImage>> takeSelfie() = 0;
};

// A desktop computer: no camera is used here, so there is none and no photo is taken.
class DeviceShopPhotoCamera final : public ShopPhotoCamera {
public:
    QCoro::Task<bool> hasCamera() override;
    QCoro::Task<std::optional<QImage>> takeSelfie() override;
};

// The photo as a JPEG of at most `cap` bytes: scaled down to fit 1280 pixels on its longer
// side, then encoded at falling quality, and made smaller again while that is not enough.
// Nothing for an empty picture.
std::optional<QByteArray> uploadJpeg(const QImage& photo, qsizetype cap = kPhotoUploadCap);

}  // namespace tavelko
