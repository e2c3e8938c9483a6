// A new salesperson signs up in the real screens against the local server in this process:
// a picture from the camera port, a fixed position, and the shell at the end.

#include "providers/location_providers.h"
#include "providers/session_providers.h"
#include "providers/shop_photo_camera_providers.h"
#include "server/app_install.h"
#include "support/fake_shop_photo_camera.h"
#include "support/memory_key_vault.h"
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"
#include "ui/location/fake_position_source_fixture.h"

#include <QImage>

namespace tavelko::test {
namespace {

// Fixture that runs the real screens and an in-process server together. The constructor points the
// container at that server and swaps in the fake camera and position source before the test reads
// the session or loads the gate. The fakes are shared pointers, so the fixture and the container
// work with the same objects.
class SellerSignupJourney : public ServerFixture {
protected:
    SellerSignupJourney() {
        Container& c = ui.container();
        pointAtLocalServer(c, *this, timers);
        camera->picture = FakeShopPhotoCamera::portrait(QColor(150, 100, 80), 3000);
        c.overrideWithValue<ShopPhotoCamera>(shopPhotoCameraProvider, camera);
        position->answer = GeoPoint{12.9716, 77.5946};
        c.overrideWithValue<PrecisePositionSource>(precisePositionSourceProvider, position);
    }
    // The views close here, while the fakes, the container and the server base are still alive;
    // members are destroyed only after this body ends.
    ~SellerSignupJourney() override { ui.closeViews(); }

    // These fakes stand before ui, so they are built first and destroyed after it.
    std::shared_ptr<FakeTimerService> timers = std::make_shared<FakeTimerService>();
    std::shared_ptr<FakeShopPhotoCamera> camera = std::make_shared<FakeShopPhotoCamera>();
    std::shared_ptr<FakePositionSource> position = std::make_shared<FakePositionSource>();
    UiFixture ui;
};

TEST_F(SellerSignupJourney, ANewSellerSignsUpWithAPictureAndAFixedPositionAndLandsInTheShell) {
    Container& c = ui.container();
    SessionController& session = c.read(sessionControllerProvider);
    runTask(session.start());
    ASSERT_TRUE(ui.h.loadView(QStringLiteral("src/ui/gate/AppGate.qml"), {}, {1366, 768}))
        << ui.h.errors().toStdString();
    const QString phone = QStringLiteral("9845012345");
    clock.advance(60000);
    runTask(session.requestOtp(phone, WelcomeRole::Seller));
    // lastCode() gives the code of the request just made, so requestOtp has to finish first.
    ASSERT_FALSE(runTask(session.verifyOtp(
                             phone, lastCode(), [] {}, WelcomeRole::Seller))
                     .problem);
    ASSERT_TRUE(ui.waitShown("landing-continue"));
    ASSERT_TRUE(ui.h.click("landing-continue"));

    ASSERT_TRUE(ui.waitShown("seller-name-field"));
    EXPECT_EQ(ui.h.text("seller-phone"), "+91 9845012345");
    // Spaces before, between and after the words are typed on purpose: the store must end up with
    // "Ravi Kumar".
    ui.h.typeText("seller-name-field", "  Ravi   Kumar ");
    ui.h.typeText("seller-company-field", "Kumar Traders");
    ASSERT_TRUE(ui.keepScreen("seller-signup-step1-wide-en"));
    ASSERT_TRUE(ui.h.click("seller-next"));
    ASSERT_TRUE(ui.h.click("take-selfie"));
    // The picture may still be in work when the click returns, so the test polls until Next turns
    // on.
    ASSERT_TRUE(waitUntil([&] { return ui.h.property("seller-next", "enabled").toBool(); }));
    ASSERT_TRUE(ui.keepScreen("seller-signup-step2-wide-en"));
    ASSERT_TRUE(ui.h.click("seller-next"));
    ASSERT_TRUE(ui.h.click("seller-use-current-location"));
    ASSERT_TRUE(ui.waitShown("location-set"));
    ASSERT_TRUE(ui.keepScreen("seller-signup-step3-wide-en"));
    ASSERT_TRUE(ui.h.click("seller-next"));
    // Medical is clicked before grocery, yet the summary and the stored list both expect grocery
    // first: their order does not follow the clicks.
    ASSERT_TRUE(ui.h.click("category-medical_pharmacy"));
    ASSERT_TRUE(ui.h.click("category-grocery_kirana"));
    ASSERT_TRUE(ui.h.click("seller-next"));
    EXPECT_EQ(ui.h.text("seller-summary-groups"), "Grocery & Kirana, Medical & Pharmacy");
    ASSERT_TRUE(ui.keepScreen("seller-signup-step5-wide-en"));
    ASSERT_TRUE(ui.h.click("create-seller"));
    // On a failure the message prints the problem sentence on the screen, which tells why the
    // shell did not appear.
    ASSERT_TRUE(ui.waitShown("salesperson-shell", 30000)) << ui.h.text("seller-problem").toStdString();
    EXPECT_TRUE(session.state()->is<SessionSalesperson>());

    // The server holds the cleaned name, the selfie it was sent and the coverage.
    server::Store& s = server->api().store();
    // The inner join gives a row only if the user's selfie id points at a stored file. The leading
    // % lets the ten typed digits match a number stored with a country prefix.
    const auto user = s.one(
        "SELECT u.seller_name, u.seller_company, f.content_type, length(f.bytes) AS size FROM users u "
        "JOIN files f ON f.id = u.seller_selfie_file_id WHERE u.phone LIKE ?1",
        {QStringLiteral("%") + phone});
    ASSERT_TRUE(user);
    EXPECT_EQ(user->text("seller_name"), "Ravi Kumar");
    EXPECT_EQ(user->text("seller_company"), "Kumar Traders");
    EXPECT_EQ(user->text("content_type"), "image/jpeg");
    EXPECT_GT(user->integer("size"), 0);
    EXPECT_LE(user->integer("size"), kPhotoUploadCap);
    const auto area = s.one(
        "SELECT k.lat, k.lng, k.radius_km, k.categories_json FROM seller_coverage k JOIN users u ON u.id = k.user_id "
        "WHERE u.phone LIKE ?1",
        {QStringLiteral("%") + phone});
    ASSERT_TRUE(area);
    // The test never touches the radius, so 3 is the value the step starts with.
    EXPECT_EQ(area->integer("radius_km"), 3);
    // Both sides are compared as parsed JSON, so spacing in the column does not matter but the
    // order of the groups does.
    EXPECT_EQ(nlohmann::ordered_json::parse(area->text("categories_json").toStdString()),
              nlohmann::ordered_json::array({"grocery_kirana", "medical_pharmacy"}));
    EXPECT_NEAR(area->real("lat"), 12.9716, 1e-9);
    EXPECT_NEAR(area->real("lng"), 77.5946, 1e-9);
}

}  // namespace
}  // namespace tavelko::test
