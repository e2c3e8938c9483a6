#include "platform/area_lookup.h"

#include "core/async.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>

#include <cmath>

namespace tavelko {

std::optional<QString> GeocodingAreaLookup::areaOf(const GeoPlace& place) {
    const QString sub = place.subLocality.simplified();
    if (!sub.isEmpty()) return sub;
    const QString locality = place.locality.simplified();
    if (!locality.isEmpty()) return locality;
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> GeocodingAreaLookup::areaFor(double latitude, double longitude) {
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) co_return std::nullopt;
    using Answer = std::optional<QString>;
    auto promise = std::make_shared<QPromise<Answer>>();
    QFuture<Answer> answer = promise->future();
    promise->start();
    // Whichever comes first, the place or the time limit, is the answer; the other is dropped.
    auto finish = [promise](Answer a) {
        if (promise->future().isFinished()) return;
        promise->addResult(a);
        promise->finish();
    };
    TimerHandle limit = timers_->singleShot(timeLimitMs_, [finish] { finish(std::nullopt); });
    launchDetachedFn([geocoder = geocoder_, latitude, longitude, finish]() -> QCoro::Task<void> {
        std::optional<GeoPlace> place;
        try {
            place = co_await geocoder->placeAt(latitude, longitude);
        } catch (...) {
        }
        finish(place ? areaOf(*place) : std::nullopt);
    });
    const Answer area = co_await answer;
    limit.cancel();
    co_return area;
}

}  // namespace tavelko
