#include "platform/position_source.h"

#include "support/coro_runner.h"

#include <QElapsedTimer>
#include <QGeoPositionInfoSource>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavelko {
namespace {

// The build machines have no location service: the device source says so at once instead
// of waiting out its time limit. (A machine with a working source is not asked to pass.)
TEST(DevicePrecisePositionSource, WithoutAWorkingSourceItAnswersUnavailableAtOnce) {
    std::unique_ptr<QGeoPositionInfoSource> probe(QGeoPositionInfoSource::createDefaultSource(nullptr));
    if (probe && probe->supportedPositioningMethods() != QGeoPositionInfoSource::NoPositioningMethods)
        GTEST_SKIP() << "this machine has a working position source";
    DevicePrecisePositionSource source;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(test::runTask(source.access()), LocationAccess::unavailable);
    EXPECT_EQ(test::runTask(source.current()), PositionRead(PositionFailure::unavailable));
    EXPECT_LT(clock.elapsed(), 2000);
}

// A location platform that answers what the test set, records what it was asked, and fails
// (throws) at the step the test names.
class ScriptedLocationPlatform : public LocationPlatform {
public:
    LocationServices servicesAnswer = LocationServices::on;
    LocationPermission permissionAnswer = LocationPermission::always;
    LocationPermission askAnswer = LocationPermission::always;
    std::optional<GeoPoint> positionAnswer;
    std::string failAt;  // "services", "permission", "ask", "position", "open"
    std::vector<std::string> asked;
    std::optional<PositionAccuracy> accuracyAsked;
    int timeLimitAsked = 0;

    QCoro::Task<LocationServices> services() override {
        step("services");
        co_return servicesAnswer;
    }
    QCoro::Task<LocationPermission> permission() override {
        step("permission");
        co_return permissionAnswer;
    }
    QCoro::Task<LocationPermission> askPermission() override {
        step("ask");
        co_return askAnswer;
    }
    QCoro::Task<std::optional<GeoPoint>> position(PositionAccuracy accuracy, int timeLimitMs) override {
        accuracyAsked = accuracy;
        timeLimitAsked = timeLimitMs;
        step("position");
        co_return positionAnswer;
    }
    QCoro::Task<void> openLocationSettings() override {
        step("location-settings");
        co_return;
    }
    QCoro::Task<void> openAppSettings() override {
        step("app-settings");
        co_return;
    }

private:
    void step(const std::string& name) {
        asked.push_back(name);
        if (failAt == name || (failAt == "open" && name.find("settings") != std::string::npos))
            throw std::runtime_error("platform failed");
    }
};

struct AccessCase {
    const char* name;
    LocationServices services;
    LocationPermission permission;
    LocationPermission afterAsking;
    std::string failAt;
    LocationAccess access;   // what access() answers
    LocationAccess request;  // what request() answers
    bool asksTheUser;        // request() shows the platform's question
};

TEST(DevicePositionSource, AccessAndRequestFollowTheServicesAndThePermission) {
    using P = LocationPermission;
    using A = LocationAccess;
    const AccessCase cases[] = {
        {"always", LocationServices::on, P::always, P::always, "", A::granted, A::granted, false},
        {"while in use", LocationServices::on, P::whileInUse, P::always, "", A::granted, A::granted, false},
        {"denied once, then allowed", LocationServices::on, P::denied, P::whileInUse, "", A::askable, A::granted, true},
        {"denied once, refused again", LocationServices::on, P::denied, P::denied, "", A::askable, A::askable, true},
        {"denied once, then for good", LocationServices::on, P::denied, P::deniedForever, "", A::askable, A::blocked,
         true},
        {"denied for good", LocationServices::on, P::deniedForever, P::always, "", A::blocked, A::blocked, false},
        {"undetermined is not asked", LocationServices::on, P::unknown, P::always, "", A::askable, A::askable, false},
        {"services off", LocationServices::off, P::denied, P::always, "", A::servicesOff, A::servicesOff, false},
        {"no location service", LocationServices::absent, P::always, P::always, "", A::unavailable, A::unavailable,
         false},
        {"the services question fails", LocationServices::on, P::always, P::always, "services", A::blocked, A::blocked,
         false},
        {"the permission question fails", LocationServices::on, P::always, P::always, "permission", A::blocked,
         A::blocked, false},
        {"asking fails", LocationServices::on, P::denied, P::always, "ask", A::askable, A::blocked, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto platform = std::make_shared<ScriptedLocationPlatform>();
        platform->servicesAnswer = c.services;
        platform->permissionAnswer = c.permission;
        platform->askAnswer = c.afterAsking;
        platform->failAt = c.failAt;
        DevicePositionSource source(platform);
        EXPECT_EQ(test::runTask(source.access()), c.access);
        // access() never asks the user.
        EXPECT_EQ(std::count(platform->asked.begin(), platform->asked.end(), "ask"), 0);
        EXPECT_EQ(test::runTask(source.request()), c.request);
        EXPECT_EQ(std::count(platform->asked.begin(), platform->asked.end(), "ask"), c.asksTheUser ? 1 : 0);
        // With the services off, no permission is looked at.
        if (c.services != LocationServices::on) {
            EXPECT_EQ(std::count(platform->asked.begin(), platform->asked.end(), "permission"), 0);
        }
    }
}

TEST(DevicePositionSource, OneRoughReadWithinFifteenSecondsAndNothingOnAnyFailure) {
    auto platform = std::make_shared<ScriptedLocationPlatform>();
    DevicePositionSource source(platform);
    platform->positionAnswer = GeoPoint{12.9716, 77.5946};
    const auto point = test::runTask(source.current());
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->latitude, 12.9716);
    EXPECT_EQ(point->longitude, 77.5946);
    EXPECT_EQ(platform->accuracyAsked, PositionAccuracy::low);
    EXPECT_EQ(platform->timeLimitAsked, 15000);
    // It asks no permission of its own.
    EXPECT_EQ(platform->asked, (std::vector<std::string>{"position"}));

    platform->positionAnswer.reset();
    EXPECT_FALSE(test::runTask(source.current()).has_value());
    platform->positionAnswer = GeoPoint{12.9716, 77.5946};
    platform->failAt = "position";
    EXPECT_FALSE(test::runTask(source.current()).has_value());
}

TEST(DevicePositionSource, OpenSettingsPicksThePageThatCanChangeTheStateAndIgnoresFailures) {
    const std::pair<LocationAccess, const char*> cases[] = {
        {LocationAccess::servicesOff, "location-settings"},
        {LocationAccess::blocked, "app-settings"},
        {LocationAccess::askable, "app-settings"},
        {LocationAccess::granted, "app-settings"},
    };
    for (const auto& [access, page] : cases) {
        auto platform = std::make_shared<ScriptedLocationPlatform>();
        DevicePositionSource source(platform);
        test::runTask(source.openSettings(access));
        EXPECT_EQ(platform->asked, (std::vector<std::string>{page}));
        platform->failAt = "open";
        EXPECT_NO_THROW(test::runTask(source.openSettings(access)));
    }
}

// On this platform: no permission system and no settings pages; a desktop without a location
// service says so at once.
TEST(QtLocationPlatform, WithoutAWorkingSourceTheRoughSourceAnswersAtOnce) {
    std::unique_ptr<QGeoPositionInfoSource> probe(QGeoPositionInfoSource::createDefaultSource(nullptr));
    if (probe && probe->supportedPositioningMethods() != QGeoPositionInfoSource::NoPositioningMethods)
        GTEST_SKIP() << "this machine has a working position source";
    DevicePositionSource source(std::make_shared<QtLocationPlatform>());
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(test::runTask(source.access()), LocationAccess::unavailable);
    EXPECT_EQ(test::runTask(source.request()), LocationAccess::unavailable);
    EXPECT_FALSE(test::runTask(source.current()).has_value());
    test::runTask(source.openSettings(LocationAccess::servicesOff));
    EXPECT_LT(clock.elapsed(), 2000);
}

}  // namespace
}  // namespace tavelko
