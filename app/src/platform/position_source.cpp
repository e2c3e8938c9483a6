#include "platform/position_source.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QGeoPositionInfoSource>
#include <QPromise>
#include <QTimer>

#include <memory>

namespace tavelko {

namespace {

// The platform's default source, or nothing when none can give a position. A desktop
// without a running location service still loads a plugin that offers no positioning
// method at all; it could only ever time out.
std::unique_ptr<QGeoPositionInfoSource> defaultSource() {
    std::unique_ptr<QGeoPositionInfoSource> source(QGeoPositionInfoSource::createDefaultSource(nullptr));
    if (source && source->supportedPositioningMethods() == QGeoPositionInfoSource::NoPositioningMethods) return {};
    return source;
}

PositionFailure failureOf(QGeoPositionInfoSource::Error error) {
    switch (error) {
        case QGeoPositionInfoSource::AccessError: return PositionFailure::blocked;
        case QGeoPositionInfoSource::ClosedError: return PositionFailure::servicesOff;
        case QGeoPositionInfoSource::UpdateTimeoutError: return PositionFailure::noFix;
        case QGeoPositionInfoSource::UnknownSourceError:
        case QGeoPositionInfoSource::NoError: break;
    }
    return PositionFailure::unavailable;
}

}  // namespace

QCoro::Task<LocationAccess> DevicePrecisePositionSource::access() {
    const auto source = defaultSource();
    if (!source) co_return LocationAccess::unavailable;
    switch (source->error()) {
        case QGeoPositionInfoSource::AccessError: co_return LocationAccess::blocked;
        case QGeoPositionInfoSource::ClosedError: co_return LocationAccess::servicesOff;
        case QGeoPositionInfoSource::UnknownSourceError: co_return LocationAccess::unavailable;
        default: break;
    }
    co_return LocationAccess::granted;
}

QCoro::Task<PositionRead> DevicePrecisePositionSource::current() {
    const auto source = defaultSource();
    if (!source) co_return PositionFailure::unavailable;
    source->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);

    auto promise = std::make_shared<QPromise<PositionRead>>();
    QFuture<PositionRead> answer = promise->future();
    promise->start();
    // The first answer wins; whatever the source says later is dropped.
    auto finish = [promise](PositionRead read) {
        if (promise->future().isFinished()) return;
        promise->addResult(read);
        promise->finish();
    };
    QObject::connect(source.get(), &QGeoPositionInfoSource::positionUpdated, source.get(),
                     [finish](const QGeoPositionInfo& info) {
                         const QGeoCoordinate c = info.coordinate();
                         if (!c.isValid()) {
                             finish(PositionFailure::noFix);
                         } else {
                             finish(GeoPoint{c.latitude(), c.longitude()});
                         }
                     });
    QObject::connect(source.get(), &QGeoPositionInfoSource::errorOccurred, source.get(),
                     [finish](QGeoPositionInfoSource::Error e) { finish(failureOf(e)); });
    // A source that never answers still ends the read.
    QTimer::singleShot(timeLimitMs_ + 1000, source.get(), [finish] { finish(PositionFailure::noFix); });
    source->requestUpdate(timeLimitMs_);
    const PositionRead read = co_await answer;
    co_return read;
}

QCoro::Task<LocationServices> QtLocationPlatform::services() {
    const auto source = defaultSource();
    if (!source) co_return LocationServices::absent;
    co_return source->error() == QGeoPositionInfoSource::ClosedError ? LocationServices::off : LocationServices::on;
}

QCoro::Task<LocationPermission> QtLocationPlatform::permission() {
    const auto source = defaultSource();
    if (source && source->error() == QGeoPositionInfoSource::AccessError) co_return LocationPermission::deniedForever;
    co_return LocationPermission::always;
}

QCoro::Task<LocationPermission> QtLocationPlatform::askPermission() { co_return co_await permission(); }

QCoro::Task<std::optional<GeoPoint>> QtLocationPlatform::position(PositionAccuracy accuracy, int timeLimitMs) {
    const auto source = defaultSource();
    if (!source) co_return std::nullopt;
    source->setPreferredPositioningMethods(accuracy == PositionAccuracy::low
                                               ? QGeoPositionInfoSource::NonSatellitePositioningMethods
                                               : QGeoPositionInfoSource::AllPositioningMethods);
    auto promise = std::make_shared<QPromise<std::optional<GeoPoint>>>();
    QFuture<std::optional<GeoPoint>> answer = promise->future();
    promise->start();
    auto finish = [promise](std::optional<GeoPoint> point) {
        if (promise->future().isFinished()) return;
        promise->addResult(point);
        promise->finish();
    };
    QObject::connect(source.get(), &QGeoPositionInfoSource::positionUpdated, source.get(),
                     [finish](const QGeoPositionInfo& info) {
                         const QGeoCoordinate c = info.coordinate();
                         finish(c.isValid() ? std::optional(GeoPoint{c.latitude(), c.longitude()}) : std::nullopt);
                     });
    QObject::connect(source.get(), &QGeoPositionInfoSource::errorOccurred, source.get(),
                     [finish](QGeoPositionInfoSource::Error) { finish(std::nullopt); });
    QTimer::singleShot(timeLimitMs + 1000, source.get(), [finish] { finish(std::nullopt); });
    source->requestUpdate(timeLimitMs);
    const std::optional<GeoPoint> point = co_await answer;
    co_return point;
}

QCoro::Task<void> QtLocationPlatform::openLocationSettings() { co_return; }
QCoro::Task<void> QtLocationPlatform::openAppSettings() { co_return; }

LocationAccess DevicePositionSource::accessOf(LocationPermission permission) {
    switch (permission) {
        case LocationPermission::always:
        case LocationPermission::whileInUse: return LocationAccess::granted;
        case LocationPermission::deniedForever: return LocationAccess::blocked;
        case LocationPermission::denied:
        case LocationPermission::unknown: return LocationAccess::askable;
    }
    return LocationAccess::blocked;
}

namespace {

// The access that the service state alone decides; nothing while it is on.
std::optional<LocationAccess> accessOfServices(LocationServices services) {
    switch (services) {
        case LocationServices::on: return std::nullopt;
        case LocationServices::off: return LocationAccess::servicesOff;
        case LocationServices::absent: return LocationAccess::unavailable;
    }
    return LocationAccess::blocked;
}

}  // namespace

QCoro::Task<LocationAccess> DevicePositionSource::access() {
    auto platform = platform_;
    try {
        const LocationServices services = co_await platform->services();
        if (const auto off = accessOfServices(services)) co_return *off;
        const LocationPermission permission = co_await platform->permission();
        co_return accessOf(permission);
    } catch (...) {
    }
    co_return LocationAccess::blocked;
}

QCoro::Task<LocationAccess> DevicePositionSource::request() {
    auto platform = platform_;
    try {
        const LocationServices services = co_await platform->services();
        if (const auto off = accessOfServices(services)) co_return *off;
        LocationPermission permission = co_await platform->permission();
        // Only a refusal that may still be asked about is asked again; an undetermined state
        // is not.
        if (permission == LocationPermission::denied) permission = co_await platform->askPermission();
        co_return accessOf(permission);
    } catch (...) {
    }
    co_return LocationAccess::blocked;
}

QCoro::Task<std::optional<GeoPoint>> DevicePositionSource::current() {
    auto platform = platform_;
    try {
        const std::optional<GeoPoint> point = co_await platform->position(PositionAccuracy::low, timeLimitMs_);
        co_return point;
    } catch (...) {
    }
    co_return std::nullopt;
}

QCoro::Task<void> DevicePositionSource::openSettings(LocationAccess access) {
    auto platform = platform_;
    try {
        if (access == LocationAccess::servicesOff) {
            co_await platform->openLocationSettings();
        } else {
            co_await platform->openAppSettings();
        }
    } catch (...) {
    }
}

}  // namespace tavelko
