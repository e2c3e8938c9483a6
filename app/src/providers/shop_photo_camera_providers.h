#pragma once

#include "platform/shop_photo_camera.h"
#include "providers/container.h"

#include <memory>

namespace tavelko {

// The camera of the sign-up screens; tests override it with one that hands a picture.
inline const Provider<ShopPhotoCamera> shopPhotoCameraProvider{
    "shopPhotoCameraProvider",
    [](Container&) -> std::shared_ptr<ShopPhotoCamera> { return std::make_shared<DeviceShopPhotoCamera>(); }};

}  // namespace tavelko
