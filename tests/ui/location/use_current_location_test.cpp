#include "fake_position_source_fixture.h"

#include "providers/location_providers.h"
#include "support/coro_runner.h"
#include "support/qml_test_harness.h"
#include "support/qstring_printer.h"
#include "ui/location/use_current_location_model.h"

#include <QObject>

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

// The field it fills: a QML text field in the view, with what the control reported.
const QByteArray kView = R"(
import QtQuick
import QtQuick.Controls
import Tavelko.App
Column {
    width: 400
    property var reports: []
    property int fills: 0
    property bool on: true
    TextField { id: field; objectName: "field"; width: 300; text: "keep me" }
    UseCurrentLocation {
        objectName: "control"
        width: 400
        target: field
        controlEnabled: parent.on
        onBusy: working => parent.reports = parent.reports.concat([working])
        onFilled: parent.fills++
    }
}
)";

class UseCurrentLocationTest : public ::testing::Test {
protected:
    UseCurrentLocationTest() {
        h.container().overrideWithValue<PrecisePositionSource>(precisePositionSourceProvider, source);
        EXPECT_TRUE(h.loadSource(kView)) << h.errors().toStdString();
    }
    QVariantList reports() { return h.root()->property("reports").toList(); }

    std::shared_ptr<FakePositionSource> source = std::make_shared<FakePositionSource>();
    QmlTestHarness h;
};

TEST_F(UseCurrentLocationTest, APositionFillsTheFieldWithSixDecimalsAndReportsEachStep) {
    source->answer = GeoPoint{12.9716, 77.5946};
    ASSERT_TRUE(h.click("use-current-location"));
    h.settle();
    EXPECT_EQ(h.text("field"), "12.971600, 77.594600");
    EXPECT_EQ(reports(), (QVariantList{true, false}));
    EXPECT_EQ(h.root()->property("fills").toInt(), 1);
    EXPECT_FALSE(h.isShown("use-current-location-message"));
    EXPECT_EQ(h.text("use-current-location"), "Use my current location");
}

TEST_F(UseCurrentLocationTest, NoPositionSaysWhyAndLeavesTheFieldAlone) {
    struct Case {
        const char* name;
        LocationAccess access;
        std::optional<PositionRead> read;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no position source on this device", LocationAccess::unavailable, std::nullopt,
         "This device cannot find its location. Type or paste the coordinates instead."},
        {"the read finds no source", LocationAccess::granted, PositionRead(PositionFailure::unavailable),
         "This device cannot find its location. Type or paste the coordinates instead."},
        {"location switched off", LocationAccess::servicesOff, std::nullopt,
         "Location is switched off on this device. Switch it on, or type the coordinates."},
        {"blocked for the app", LocationAccess::blocked, std::nullopt,
         "Location is blocked for this app. Allow it in the settings, or type the coordinates."},
        {"refused when asked", LocationAccess::askable, PositionRead(PositionFailure::blocked),
         "Location is blocked for this app. Allow it in the settings, or type the coordinates."},
        {"no fix in time", LocationAccess::granted, PositionRead(PositionFailure::noFix),
         "No position came in time. Try again, or type the coordinates."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source->accessAnswer = c.access;
        source->answer = c.read;
        h.root()->setProperty("reports", QVariantList{});
        ASSERT_TRUE(h.click("use-current-location"));
        h.settle();
        EXPECT_EQ(h.text("field"), "keep me");
        EXPECT_EQ(h.text("use-current-location-message"), QString::fromUtf8(c.message));
        EXPECT_EQ(reports(), (QVariantList{true, false}));
        EXPECT_EQ(h.root()->property("fills").toInt(), 0);
    }
    // The message follows the language.
    runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    h.settle();
    EXPECT_EQ(h.text("use-current-location-message"),
              QString::fromUtf8("समय पर लोकेशन नहीं मिली। दोबारा कोशिश करें, या कोऑर्डिनेट लिखें।"));
    runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

TEST_F(UseCurrentLocationTest, WhileWorkingOrNotEnabledItStartsNoRead) {
    ASSERT_TRUE(h.click("use-current-location"));
    ASSERT_TRUE(source->holding());
    EXPECT_FALSE(h.property("use-current-location", "enabled").toBool());
    EXPECT_EQ(h.text("use-current-location"), "Finding your location…");
    source->release(GeoPoint{28.6448, 77.2167});
    h.settle();
    EXPECT_EQ(h.text("field"), "28.644800, 77.216700");
    EXPECT_EQ(source->reads, 1);

    h.root()->setProperty("on", false);
    h.settle();
    EXPECT_FALSE(h.property("use-current-location", "enabled").toBool());
    auto* model = h.find("control")->findChild<UseCurrentLocationModel*>();
    ASSERT_NE(model, nullptr);
    model->start();
    h.settle();
    EXPECT_EQ(source->reads, 1);
}

TEST_F(UseCurrentLocationTest, TheControlGoneBeforeTheAnswerFillsNothing) {
    auto* model = new UseCurrentLocationModel(h.container());
    QObject target;
    target.setProperty("text", QStringLiteral("typed"));
    model->setTarget(&target);
    model->start();
    ASSERT_TRUE(source->holding());
    delete model;
    source->release(GeoPoint{12.9716, 77.5946});
    h.settle();
    EXPECT_EQ(target.property("text").toString(), "typed");
}

// The salesperson's own location has no typed field beside it: the messages do not send
// the user to one.
TEST_F(UseCurrentLocationTest, TheSalespersonFlagDropsTheTypedCoordinatesFromTheMessages) {
    auto* model = h.find("control")->findChild<UseCurrentLocationModel*>();
    ASSERT_NE(model, nullptr);
    h.find("control")->setProperty("salesperson", true);
    h.settle();
    EXPECT_TRUE(model->salesperson());
    EXPECT_EQ(h.text("use-current-location"), "Use my current location");
    struct Case {
        LocationAccess access;
        std::optional<PositionRead> read;
        const char* message;
    };
    const Case cases[] = {
        {LocationAccess::unavailable, std::nullopt,
         "This device cannot find its location. Use a phone with location switched on."},
        {LocationAccess::servicesOff, std::nullopt,
         "Location is switched off on this device. Switch it on, then try again."},
        {LocationAccess::blocked, std::nullopt,
         "Location is blocked for this app. Allow it in the settings, then try again."},
        {LocationAccess::granted, PositionRead(PositionFailure::noFix), "No position came in time. Try again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        source->accessAnswer = c.access;
        source->answer = c.read;
        ASSERT_TRUE(h.click("use-current-location"));
        h.settle();
        EXPECT_EQ(h.text("use-current-location-message"), QString::fromUtf8(c.message));
    }
    // Its label is the one the salesperson's hint quotes, in every language.
    const std::pair<AppLanguage, const char*> labels[] = {{AppLanguage::Hi, "मेरी मौजूदा लोकेशन उपयोग करें"},
                                                          {AppLanguage::Kn, "ನನ್ನ ಈಗಿನ ಸ್ಥಳ ಬಳಸಿ"}};
    for (const auto& [language, label] : labels) {
        runTask(QmlTestHarness::language().choose(language));
        h.settle();
        EXPECT_EQ(h.text("use-current-location"), QString::fromUtf8(label));
    }
    runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

}  // namespace
}  // namespace tavelko::test
