#include "platform/area_lookup.h"
#include "platform/route_launcher.h"

#include "support/coro_gate.h"
#include "support/coro_runner.h"
#include "support/fake_clock.h"
#include "support/qstring_printer.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tavelko {
namespace {

// Reverse geocoding that answers the place the test set, after the gate opens, or throws.
class ScriptedGeocoder : public ReverseGeocoder {
public:
    std::optional<GeoPlace> place;
    bool fail = false;
    test::Gate gate;
    int calls = 0;
    QCoro::Task<std::optional<GeoPlace>> placeAt(double, double) override {
        ++calls;
        co_await gate;
        if (fail) throw std::runtime_error("geocoding failed");
        // A copy: a member handed to co_return is moved from.
        std::optional<GeoPlace> answer = place;
        co_return answer;
    }
};

class AreaLookupTest : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedGeocoder> geocoder = std::make_shared<ScriptedGeocoder>();
    std::shared_ptr<test::FakeTimerService> timers = std::make_shared<test::FakeTimerService>();
    GeocodingAreaLookup lookup{geocoder, timers};
};

TEST_F(AreaLookupTest, TheSubLocalityElseTheLocalityElseNothing) {
    struct Case {
        std::optional<GeoPlace> place;
        std::optional<QString> area;
    };
    const Case cases[] = {
        {GeoPlace{"Indiranagar", "Bengaluru"}, QStringLiteral("Indiranagar")},
        {GeoPlace{"  ", " Bengaluru  "}, QStringLiteral("Bengaluru")},
        {GeoPlace{"", ""}, std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        geocoder->place = c.place;
        EXPECT_EQ(test::runTask(lookup.areaFor(12.97, 77.64)), c.area);
    }
}

TEST_F(AreaLookupTest, AFailureOrAnAnswerPastEightSecondsGivesNothing) {
    geocoder->place = GeoPlace{"Indiranagar", "Bengaluru"};
    geocoder->fail = true;
    EXPECT_EQ(test::runTask(lookup.areaFor(12.97, 77.64)), std::nullopt);

    // Held past the limit: nothing, and the late answer changes nothing.
    geocoder->fail = false;
    geocoder->gate.shut();
    std::optional<std::optional<QString>> answer;
    auto waiting = [](GeocodingAreaLookup& l, std::optional<std::optional<QString>>& out) -> QCoro::Task<void> {
        out = co_await l.areaFor(12.97, 77.64);
    }(lookup, answer);
    QCoreApplication::processEvents();
    ASSERT_TRUE(geocoder->gate.holding());
    timers->advance(7999);
    QCoreApplication::processEvents();
    EXPECT_FALSE(answer.has_value());
    timers->advance(1);
    for (int i = 0; i < 5 && !answer; ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, std::nullopt);
    geocoder->gate.openNow();
    QCoreApplication::processEvents();
    EXPECT_EQ(*answer, std::nullopt);

    // Within the limit the timer goes with the answer.
    geocoder->gate.shut();
    answer.reset();
    auto second = [](GeocodingAreaLookup& l, std::optional<std::optional<QString>>& out) -> QCoro::Task<void> {
        out = co_await l.areaFor(12.97, 77.64);
    }(lookup, answer);
    QCoreApplication::processEvents();
    timers->advance(7000);
    geocoder->gate.openNow();
    for (int i = 0; i < 5 && !answer; ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, QStringLiteral("Indiranagar"));
    EXPECT_EQ(timers->pendingCount(), 0);
}

TEST(NoReverseGeocoder, TheAreaLookupAnswersNothingAtOnce) {
    auto timers = std::make_shared<test::FakeTimerService>();
    GeocodingAreaLookup lookup(std::make_shared<NoReverseGeocoder>(), timers);
    EXPECT_EQ(test::runTask(lookup.areaFor(12.97, 77.64), 1000), std::nullopt);
}

TEST(UrlRouteLauncher, HandsOnlyWebLinksOverAndAnswersWhatTheLauncherSaid) {
    struct Case {
        const char* link;
        enum { yes, no, throws } launcher;
        bool handed;
        bool opened;
    };
    const Case cases[] = {
        {"https://maps.example.org/maps/dir/?api=1&destination=12.971600%2C77.594600", Case::yes, true, true},
        {"https://maps.example.org/maps/dir/?api=1&destination=12.971600%2C77.594600", Case::no, true, false},
        {"https://maps.example.org/maps/dir/?api=1&destination=12.971600%2C77.594600", Case::throws, true, false},
        {"file:///etc/passwd", Case::yes, false, false},
        {"maps/dir/", Case::yes, false, false},
        {"", Case::yes, false, false},
        {"javascript:alert(1)", Case::yes, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        int handed = 0;
        UrlRouteLauncher launcher([&](const QUrl&) {
            ++handed;
            if (c.launcher == Case::throws) throw std::runtime_error("launcher failed");
            return c.launcher == Case::yes;
        });
        EXPECT_EQ(test::runTask(launcher.open(QUrl(QString::fromUtf8(c.link)))), c.opened);
        EXPECT_EQ(handed, c.handed ? 1 : 0);
    }
}

}  // namespace
}  // namespace tavelko
