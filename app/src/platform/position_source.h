#pragma once

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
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

// What the operating system says of this app's location permission.
enum class LocationPermission {
    always,         // may read the position at any time
    whileInUse,     // may read it while the app is in use
    denied,         // refused, and the user may still be asked
    deniedForever,  // refused for good: only the settings can change it
    unknown,        // the state cannot be determined
};

// Whether the device's location service is there and switched on.
enum class LocationServices { on, off, absent };

enum class PositionAccuracy { low, precise };

// The operating system's location service, one question per call. Any call may fail, by
// throwing or by never answering in time; the position sources turn every failure into one
// of their answers, so nothing above them needs error handling of its own.
class LocationPlatform {
public:
    virtual ~LocationPlatform() = default;
    virtual QCoro::Task<LocationServices> services() = 0;
    virtual QCoro::Task<LocationPermission> permission() = 0;
    // Shows the platform's permission question and answers the state after it.
    virtual QCoro::Task<LocationPermission> askPermission() = 0;
    // One position within `timeLimitMs`; nothing when none came.
    virtual QCoro::Task<std::optional<GeoPoint>> position(PositionAccuracy accuracy, int timeLimitMs) = 0;
    virtual QCoro::Task<void> openLocationSettings() = 0;
    virtual QCoro::Task<void> openAppSettings() = 0;
};

// This platform's location service through Qt Positioning. A desktop has no permission of
// its own for location: a present, working source is `always`, and asking changes nothing.
// It has no settings pages to open either: both open calls do nothing here.
class QtLocationPlatform : public LocationPlatform {
public:
    QCoro::Task<LocationServices> services() override;
    QCoro::Task<LocationPermission> permission() override;
    QCoro::Task<LocationPermission> askPermission() override;
    QCoro::Task<std::optional<GeoPoint>> position(PositionAccuracy accuracy, int timeLimitMs) override;
    QCoro::Task<void> openLocationSettings() override;
    QCoro::Task<void> openAppSettings() override;
};

// The position source of the salesperson's live list: the state of access, asking for it,
// one rough position, and the settings page that can change a refused state. None of the
// operations throws.
class PositionSource {
public:
    virtual ~PositionSource() = default;
    // The current state, asking the user nothing.
    virtual QCoro::Task<LocationAccess> access() = 0;
    // The state after asking the user, where that is still possible.
    virtual QCoro::Task<LocationAccess> request() = 0;
    // One position, or nothing; it asks no permission of its own.
    virtual QCoro::Task<std::optional<GeoPoint>> current() = 0;
    // The location settings for `servicesOff`, this app's settings page otherwise.
    virtual QCoro::Task<void> openSettings(LocationAccess access) = 0;
};

// Over a location platform: low accuracy, one read within the time limit.
class DevicePositionSource : public PositionSource {
public:
    static constexpr int kTimeLimitMs = 15000;
    explicit DevicePositionSource(std::shared_ptr<LocationPlatform> platform, int timeLimitMs = kTimeLimitMs)
        : platform_(std::move(platform)), timeLimitMs_(timeLimitMs) {}
    QCoro::Task<LocationAccess> access() override;
    QCoro::Task<LocationAccess> request() override;
    QCoro::Task<std::optional<GeoPoint>> current() override;
    QCoro::Task<void> openSettings(LocationAccess access) override;

    // The access a permission state gives while the location service is on.
    static LocationAccess accessOf(LocationPermission permission);

private:
    std::shared_ptr<LocationPlatform> platform_;
    int timeLimitMs_;
};

}  // namespace tavelko
