#include "fake_position_source_fixture.h"
#include "ui/gate/gate_fixture.h"

#include "providers/location_providers.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;

// An area lookup that names the area the test set, and counts what it was asked.
class FakeAreaLookup : public AreaLookup {
public:
    std::optional<QString> area = QStringLiteral("Indiranagar");
    int asked = 0;
    QCoro::Task<std::optional<QString>> areaFor(double, double) override {
        ++asked;
        co_return area;
    }
};

// The create-shop screen's second step, with a scripted position and area.
class CreateShopLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        d.store->token = "r1";
        d.me = FakeResponse::json(200, Json::object());
        d.server.route("POST", "/shops", [this](const FakeRequest& r) {
            sent = r.json();
            return FakeResponse::json(200, testJson("shops/created_owner.json"));
        });
        d.container().overrideWithValue<PrecisePositionSource>(precisePositionSourceProvider, position);
        d.container().overrideWithValue<AreaLookup>(areaLookupProvider, areas);
        ASSERT_TRUE(d.startGate());
        ASSERT_TRUE(d.waitShown("shop-name-field"));
        d.h.typeText("shop-name-field", "Ravi Stores");
        ASSERT_TRUE(d.h.click("wizard-next"));
        ASSERT_TRUE(d.waitShown("shop-use-current-location"));
    }
    void create() {
        ASSERT_TRUE(d.h.click("wizard-next"));
        ASSERT_TRUE(d.h.click("wizard-next"));
        ASSERT_TRUE(d.h.click("create-shop"));
        ASSERT_TRUE(d.waitShown("home-shell")) << d.h.text("create-shop-problem").toStdString();
    }

    GateDevice d;
    std::shared_ptr<FakePositionSource> position = std::make_shared<FakePositionSource>();
    std::shared_ptr<FakeAreaLookup> areas = std::make_shared<FakeAreaLookup>();
    nlohmann::ordered_json sent;
};

TEST_F(CreateShopLocationTest, TheDevicesPositionFillsTheLocationAndItsAreaAndIsSentAsGps) {
    // While the position is read, the typed field waits.
    ASSERT_TRUE(d.h.click("shop-use-current-location"));
    ASSERT_TRUE(position->holding());
    EXPECT_FALSE(d.h.property("shop-location-field", "enabled").toBool());
    position->release(GeoPoint{12.9716, 77.6412});
    d.h.settle();
    EXPECT_TRUE(d.h.property("shop-location-field", "enabled").toBool());
    EXPECT_EQ(d.h.text("shop-location-field"), "12.971600, 77.641200");
    EXPECT_FALSE(d.h.isShown("shop-location-field-error"));
    EXPECT_TRUE(waitUntil([&] { return d.h.text("shop-area-field") == "Indiranagar"; }));
    EXPECT_EQ(areas->asked, 1);
    create();
    EXPECT_EQ(sent["locationSource"], "GPS");
    EXPECT_EQ(sent["area"], "Indiranagar");
}

TEST_F(CreateShopLocationTest, ATypedAreaStaysAndAnEditedLocationIsSentAsTyped) {
    d.h.typeText("shop-area-field", "Old Market");
    position->answer = GeoPoint{12.9716, 77.6412};
    ASSERT_TRUE(d.h.click("shop-use-current-location"));
    d.h.settle();
    EXPECT_EQ(d.h.text("shop-location-field"), "12.971600, 77.641200");
    d.h.settle(100);
    EXPECT_EQ(d.h.text("shop-area-field"), "Old Market");
    // Changed by hand after the position filled it: typed.
    d.retype("shop-location-field", "12.971600, 77.641201");
    EXPECT_EQ(d.h.text("shop-location-field"), "12.971600, 77.641201");
    create();
    EXPECT_EQ(sent["locationSource"], "TYPED");
    EXPECT_EQ(sent["area"], "Old Market");
}

TEST_F(CreateShopLocationTest, NoPositionLeavesTheStepAsItWasAndNoAreaIsLookedUp) {
    position->answer = PositionRead(PositionFailure::noFix);
    ASSERT_TRUE(d.h.click("shop-use-current-location"));
    d.h.settle();
    EXPECT_EQ(d.h.text("shop-location-field"), "");
    EXPECT_EQ(d.h.text("shop-use-current-location-message"),
              "No position came in time. Try again, or type the coordinates.");
    EXPECT_EQ(areas->asked, 0);
    EXPECT_TRUE(d.h.property("wizard-next", "enabled").toBool());
}

}  // namespace
}  // namespace tavelko
