#pragma once

#include <QCoro/QCoroTask>

#include <variant>

namespace tavelko {

// A position on the map, in degrees.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
    bool operator==(const GeoPoint&) const = default;
};

// The state of location on this device, as a position source reports it without asking
// the user anything.
enum class LocationAccess {
    granted,      // location is on and this app may read the position
    askable,      // permission not given yet, and it may still be asked for
    blocked,      // permission denied for good, or the check itself failed
    servicesOff,  // the device's location is switched off
    unavailable,  // this device has no position source at all
};

// Why one read gave no position.
enum class PositionFailure {
    unavailable,  // no position source on this device
    blocked,      // this app may not read the position
    servicesOff,  // the device's location is switched off
    noFix,        // no position came within the time limit
};

using PositionRead = std::variant<GeoPoint, PositionFailure>;

// The source used when a user sets a shop's location: the state of access and one precise
// read. Neither operation throws: every platform failure ends in one of the answers above.
class PrecisePositionSource {
public:
    virtual ~PrecisePositionSource() = default;
    virtual QCoro::Task<LocationAccess> access() = 0;
    virtual QCoro::Task<PositionRead> current() = 0;
};

// Over Qt Positioning's default source, made afresh for each call. Where no plugin offers a
// positioning method (a desktop without a location service, as this platform's builds
// run), access answers `unavailable` and a read answers PositionFailure::unavailable at once.
class DevicePrecisePositionSource : public PrecisePositionSource {
public:
    // The time one read may take before it answers noFix.
    explicit DevicePrecisePositionSource(int timeLimitMs = 15000) : timeLimitMs_(timeLimitMs) {}
    QCoro::Task<LocationAccess> access() override;
    QCoro::Task<PositionRead> current() override;

private:
    int timeLimitMs_;
};

}  // namespace tavelko
