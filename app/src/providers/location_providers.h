#pragma once

#include "platform/position_source.h"
#include "providers/container.h"

#include <memory>

namespace tavelko {

// The position source of the screens that set a shop's location.
inline const Provider<PrecisePositionSource> precisePositionSourceProvider{
    "precisePositionSourceProvider",
    [](Container&) -> std::shared_ptr<PrecisePositionSource> { return std::make_shared<DevicePrecisePositionSource>(); }};

}  // namespace tavelko
