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

}  // namespace tavelko
