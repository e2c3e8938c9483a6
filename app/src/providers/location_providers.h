#pragma once

#include "platform/area_lookup.h"
#include "platform/position_source.h"
#include "platform/route_launcher.h"
#include "providers/container.h"
#include "providers/core_providers.h"

#include <memory>

namespace tavelko {

// The position source of the screens that set a shop's location.
inline const Provider<PrecisePositionSource> precisePositionSourceProvider{
    "precisePositionSourceProvider",
    [](Container&) -> std::shared_ptr<PrecisePositionSource> { return std::make_shared<DevicePrecisePositionSource>(); }};

// The operating system's location service under the salesperson's position source.
inline const Provider<LocationPlatform> locationPlatformProvider{
    "locationPlatformProvider",
    [](Container&) -> std::shared_ptr<LocationPlatform> { return std::make_shared<QtLocationPlatform>(); }};

// The salesperson's live list reads its rough position here.
inline const Provider<PositionSource> positionSourceProvider{
    "positionSourceProvider", [](Container& c) -> std::shared_ptr<PositionSource> {
        return std::make_shared<DevicePositionSource>(c.readShared(locationPlatformProvider));
    }};

// Reverse geocoding; this platform has none.
inline const Provider<ReverseGeocoder> reverseGeocoderProvider{
    "reverseGeocoderProvider",
    [](Container&) -> std::shared_ptr<ReverseGeocoder> { return std::make_shared<NoReverseGeocoder>(); }};

// The area name of a chosen point.
inline const Provider<AreaLookup> areaLookupProvider{
    "areaLookupProvider", [](Container& c) -> std::shared_ptr<AreaLookup> {
        return std::make_shared<GeocodingAreaLookup>(c.readShared(reverseGeocoderProvider),
                                                     c.readShared(timerServiceProvider));
    }};

// Opens a route to a shop in an outside maps application.
inline const Provider<RouteLauncher> routeLauncherProvider{
    "routeLauncherProvider",
    [](Container&) -> std::shared_ptr<RouteLauncher> { return std::make_shared<UrlRouteLauncher>(); }};

}  // namespace tavelko
