#pragma once

#include "core/timer_service.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace tavelko {

// The names reverse geocoding gives for a point; either may be empty.
struct GeoPlace {
    QString subLocality;
    QString locality;
};

// The platform's reverse geocoding. It may fail by throwing, or take as long as it likes.
class ReverseGeocoder {
public:
    virtual ~ReverseGeocoder() = default;
    virtual QCoro::Task<std::optional<GeoPlace>> placeAt(double latitude, double longitude) = 0;
};

// This platform has no reverse geocoding: it answers nothing at once, and the screens leave
// the area to the user.
class NoReverseGeocoder : public ReverseGeocoder {
public:
    QCoro::Task<std::optional<GeoPlace>> placeAt(double, double) override { co_return std::nullopt; }
};

// The name of the area around a point, or nothing. Never throws.
class AreaLookup {
public:
    virtual ~AreaLookup() = default;
    virtual QCoro::Task<std::optional<QString>> areaFor(double latitude, double longitude) = 0;
};

// Over reverse geocoding: the sub-locality, else the locality, trimmed. An answer that takes
// longer than the time limit, a failure or an empty name give nothing.
class GeocodingAreaLookup : public AreaLookup {
public:
    static constexpr qint64 kTimeLimitMs = 8000;
    GeocodingAreaLookup(std::shared_ptr<ReverseGeocoder> geocoder, std::shared_ptr<TimerService> timers,
                        qint64 timeLimitMs = kTimeLimitMs)
        : geocoder_(std::move(geocoder)), timers_(std::move(timers)), timeLimitMs_(timeLimitMs) {}
    QCoro::Task<std::optional<QString>> areaFor(double latitude, double longitude) override;

    // The area name of a place: nothing when both names are blank.
    static std::optional<QString> areaOf(const GeoPlace& place);

private:
    std::shared_ptr<ReverseGeocoder> geocoder_;
    std::shared_ptr<TimerService> timers_;
    qint64 timeLimitMs_;
};

}  // namespace tavelko
