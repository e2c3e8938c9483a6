#include "ui/gate/gate_fixture.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <functional>

// The Back key of the sign-in pages (Escape, Alt+Left, the mouse's back button) goes wherever
// the page's back arrow goes, and does nothing while the arrow is greyed.
namespace tavelko {
namespace {

using namespace test;

const char* kRequestId = "0190a1b2-c3d4-7e5f-8a9b-0c1d2e3f4a5b";

struct BackKey {
    const char* name;
    std::function<void(QmlTestHarness&)> press;
};

const BackKey kBackKeys[] = {
    {"Escape", [](QmlTestHarness& h) { h.pressKey(Qt::Key_Escape); }},
    {"Alt+Left", [](QmlTestHarness& h) { h.pressKey(Qt::Key_Left, Qt::AltModifier); }},
    {"mouse back button", [](QmlTestHarness& h) { h.clickMouseButton(Qt::BackButton); }},
};

void servePcRequests(GateDevice& d, FakeResponse poll) {
    d.server.route("POST", "/auth/pc-sign-in", [](const FakeRequest&) {
        return FakeResponse::json(200, {{"requestId", kRequestId}, {"pollSecret", "poll-secret"}, {"expiresInSeconds", 300}});
    });
    d.server.route("POST", QStringLiteral("/auth/pc-sign-in/") + kRequestId + "/poll", [poll](const FakeRequest&) { return poll; });
}

// Welcome -> QR sign-in (the service cannot start one) -> phone number.
void openPhoneSignIn(GateDevice& d) {
    ASSERT_TRUE(d.waitShown("welcome-role-shopkeeper"));
    ASSERT_TRUE(d.h.click("welcome-role-shopkeeper"));
    ASSERT_TRUE(d.waitShown("pcs-use-code"));
    ASSERT_TRUE(d.h.click("pcs-use-code"));
    ASSERT_TRUE(d.waitShown("phone-field"));
}

TEST(BackKeys, OnThePhoneSignInTheyLeaveTheCodePageThenTheScreen) {
    for (const auto& key : kBackKeys) {
        SCOPED_TRACE(key.name);
        GateDevice d;
        ASSERT_TRUE(d.startGate());
        openPhoneSignIn(d);
        d.h.typeText("phone-field", "9876543210");
        ASSERT_TRUE(d.h.click("send-code"));
        ASSERT_TRUE(d.waitShown("otp-field"));
        key.press(d.h);
        ASSERT_TRUE(d.waitShown("send-code"));
        EXPECT_FALSE(d.h.isShown("otp-field"));
        EXPECT_EQ(d.h.text("sign-in-title"), "Enter your mobile number");
        key.press(d.h);
        EXPECT_TRUE(d.waitShown("welcome-screen"));
        EXPECT_FALSE(d.h.isShown("pc-sign-in"));
    }
}

TEST(BackKeys, WhileACodeIsSentThePhoneSignInsArrowIsGreyedAndTheKeysStay) {
    GateDevice d;
    d.server.route("POST", "/auth/otp/request", [](const FakeRequest&) { return FakeResponse::never(); });
    ASSERT_TRUE(d.startGate());
    openPhoneSignIn(d);
    EXPECT_TRUE(d.h.property("sign-in-back", "enabled").toBool());
    d.h.typeText("phone-field", "9876543210");
    ASSERT_TRUE(d.h.click("send-code"));
    ASSERT_TRUE(waitUntil([&] { return d.server.count("POST", QStringLiteral("/auth/otp/request")) == 1; }));
    EXPECT_EQ(d.h.text("send-code"), "Sending…");
    EXPECT_TRUE(d.h.isShown("sign-in-back"));
    EXPECT_FALSE(d.h.property("sign-in-back", "enabled").toBool());
    for (const auto& key : kBackKeys) {
        SCOPED_TRACE(key.name);
        key.press(d.h);
        EXPECT_TRUE(d.h.isShown("sign-in-flow"));
        EXPECT_FALSE(d.h.isShown("welcome-screen"));
    }
}

TEST(BackKeys, OnTheQrSignInTheyReturnToTheWelcomeScreen) {
    for (const auto& key : kBackKeys) {
        SCOPED_TRACE(key.name);
        GateDevice d;
        servePcRequests(d, FakeResponse::json(200, {{"status", "PENDING"}}));
        ASSERT_TRUE(d.startGate());
        ASSERT_TRUE(d.waitShown("welcome-role-shopkeeper"));
        ASSERT_TRUE(d.h.click("welcome-role-shopkeeper"));
        ASSERT_TRUE(d.waitShown("pcs-qr"));
        key.press(d.h);
        EXPECT_TRUE(d.waitShown("welcome-screen"));
        EXPECT_FALSE(d.h.isShown("pc-sign-in"));
    }
}

TEST(BackKeys, WhileTheQrSignInFinishesItsArrowIsGreyedAndTheKeysStay) {
    GateDevice d;
    servePcRequests(d, FakeResponse::json(200, {{"status", "APPROVED"}, {"accessToken", "a1"}, {"refreshToken", "r2"},
                                                {"expiresIn", 900}}));
    d.server.route("GET", "/auth/me", [](const FakeRequest&) { return FakeResponse::never(); });
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("welcome-role-shopkeeper"));
    ASSERT_TRUE(d.h.click("welcome-role-shopkeeper"));
    ASSERT_TRUE(d.waitShown("pcs-qr"));
    EXPECT_TRUE(d.h.property("pcs-back", "enabled").toBool());
    d.timers.advance(2000);
    ASSERT_TRUE(d.waitShown("pcs-finishing"));
    EXPECT_FALSE(d.h.property("pcs-back", "enabled").toBool());
    for (const auto& key : kBackKeys) {
        SCOPED_TRACE(key.name);
        key.press(d.h);
        EXPECT_TRUE(d.h.isShown("pcs-finishing"));
        EXPECT_FALSE(d.h.isShown("welcome-screen"));
    }
}

TEST(BackKeys, WhileTheLanguageSheetIsOpenEscapeOnlyClosesTheSheet) {
    GateDevice d;
    servePcRequests(d, FakeResponse::json(200, {{"status", "PENDING"}}));
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("welcome-role-shopkeeper"));
    ASSERT_TRUE(d.h.click("welcome-role-shopkeeper"));
    ASSERT_TRUE(d.waitShown("pcs-qr"));
    ASSERT_TRUE(d.h.click("pcs-language"));
    ASSERT_TRUE(waitUntil([&] { return d.h.isShown("language-hi"); }));
    d.h.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !d.h.isShown("language-hi"); }));
    EXPECT_TRUE(d.h.isShown("pc-sign-in"));
    d.h.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(d.waitShown("welcome-screen"));
}

// A signed-in person without a shop, on the first step of creating one.
void openCreateShop(GateDevice& d) {
    d.store->token = "r1";
    d.me = FakeResponse::json(200, Json::object());
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("shop-name-field"));
    d.h.typeText("shop-name-field", "Ravi Stores");
}

TEST(BackKeys, OnCreateShopTheyGoToTheEarlierStepAndOnTheFirstStepThereIsNoArrowToFollow) {
    for (const auto& key : kBackKeys) {
        SCOPED_TRACE(key.name);
        GateDevice d;
        openCreateShop(d);
        EXPECT_FALSE(d.h.isShown("app-bar-back"));
        key.press(d.h);
        EXPECT_EQ(d.h.text("wizard-progress"), "Step 1 of 4");
        EXPECT_TRUE(d.h.isShown("create-shop-screen"));
        ASSERT_TRUE(d.h.click("wizard-next"));
        ASSERT_TRUE(d.h.click("wizard-next"));
        EXPECT_EQ(d.h.text("wizard-progress"), "Step 3 of 4");
        EXPECT_TRUE(d.h.isShown("app-bar-back"));
        key.press(d.h);
        EXPECT_EQ(d.h.text("wizard-progress"), "Step 2 of 4");
        ASSERT_TRUE(d.h.click("app-bar-back"));
        EXPECT_EQ(d.h.text("wizard-progress"), "Step 1 of 4");
        EXPECT_EQ(d.h.text("shop-name-field"), "Ravi Stores");
    }
}

TEST(BackKeys, WhileTheShopIsCreatedTheArrowIsGreyedAndTheKeysStay) {
    GateDevice d;
    d.server.route("POST", "/shops", [](const FakeRequest&) { return FakeResponse::never(); });
    openCreateShop(d);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(d.h.click("wizard-next"));
    ASSERT_TRUE(d.h.click("create-shop"));
    ASSERT_TRUE(waitUntil([&] { return d.server.count("POST", QStringLiteral("/shops")) == 1; }));
    EXPECT_EQ(d.h.text("create-shop"), "Creating…");
    EXPECT_TRUE(d.h.isShown("app-bar-back"));
    EXPECT_FALSE(d.h.property("app-bar-back", "enabled").toBool());
    for (const auto& key : kBackKeys) {
        SCOPED_TRACE(key.name);
        key.press(d.h);
        EXPECT_EQ(d.h.text("wizard-progress"), "Step 4 of 4");
    }
}

TEST(BackKeys, OnCreateShopsFirstStepTheyReturnToTheLandingItCameFrom) {
    GateDevice d;
    d.me = FakeResponse::json(200, {{"profiles", {{"shopkeeper", {{"exists", false}}}, {"seller", {{"exists", true}, {"status", "ACTIVE"}}}}}});
    ASSERT_TRUE(d.startGate());
    runTask(d.ctl().verifyOtp("9876543210", "123456", nullptr, WelcomeRole::Shopkeeper));
    ASSERT_TRUE(d.waitShown("landing-create-shop"));
    ASSERT_TRUE(d.h.click("landing-create-shop"));
    ASSERT_TRUE(d.waitShown("create-shop-screen"));
    EXPECT_TRUE(d.h.isShown("app-bar-back"));
    d.h.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(d.waitShown("sign-in-landing"));
    EXPECT_EQ(d.h.text("landing-title"), "No shop on this number yet");
}

TEST(PairDevicePage, TheWelcomeLinkOpensThePairingScreenAndBackClosesIt) {
    GateDevice d;
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("pair-device"));
    for (const auto& key : kBackKeys) {
        SCOPED_TRACE(key.name);
        ASSERT_TRUE(d.h.click("pair-device"));
        ASSERT_TRUE(d.waitShown("pair-device-page"));
        EXPECT_EQ(d.h.text("header-title"), "Pair this device");
        EXPECT_EQ(d.h.text("pair-intro"),
                  "On the owner's phone open the menu, choose Counters and add a cashier counter or a helper device. "
                  "Then scan the code it shows.");
        // The welcome screen waits under the page and takes no input meanwhile.
        EXPECT_FALSE(d.h.isShown("welcome-screen"));
        key.press(d.h);
        EXPECT_TRUE(waitUntil([&] { return !d.h.isShown("pair-device-page"); }));
        EXPECT_TRUE(d.h.isShown("welcome-screen"));
    }
    ASSERT_TRUE(d.h.click("pair-device"));
    ASSERT_TRUE(d.waitShown("app-bar-back"));
    ASSERT_TRUE(d.h.click("app-bar-back"));
    EXPECT_TRUE(waitUntil([&] { return !d.h.isShown("pair-device-page"); }));
}

TEST(PairDevicePage, ThePageSpeaksTheLanguageChosenOnIt) {
    struct Case {
        QString code;
        QString title;
        QString text;
    };
    const Case cases[] = {
        {"hi", "इस डिवाइस को जोड़ें",
         "मालिक के फ़ोन पर मेन्यू खोलें, काउंटर चुनें और कैशियर काउंटर या हेल्पर डिवाइस जोड़ें। फिर जो कोड दिखे, उसे स्कैन "
         "करें।"},
        {"kn", "ಈ ಸಾಧನವನ್ನು ಜೋಡಿಸಿ",
         QString::fromUtf8("ಮಾಲೀಕರ ಫೋನ್\u200cನಲ್ಲಿ ಮೆನು ತೆರೆಯಿರಿ, ಕೌಂಟರ್\u200cಗಳು ಆರಿಸಿ ಮತ್ತು ಕ್ಯಾಷಿಯರ್ ಕೌಂಟರ್ ಅಥವಾ ಹೆಲ್ಪರ್ ಸಾಧನ "
                           "ಸೇರಿಸಿ. ನಂತರ ಅದು ತೋರಿಸುವ ಕೋಡ್ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        GateDevice d;
        ASSERT_TRUE(d.startGate());
        ASSERT_TRUE(d.waitShown("pair-device"));
        ASSERT_TRUE(d.h.click("pair-device"));
        ASSERT_TRUE(d.waitShown("pair-language"));
        ASSERT_TRUE(d.h.click("pair-language"));
        ASSERT_TRUE(waitUntil([&] { return d.h.isShown("language-" + c.code); }));
        ASSERT_TRUE(d.h.click("language-" + c.code));
        d.h.settle(300);
        EXPECT_EQ(d.h.text("header-title"), c.title);
        EXPECT_EQ(d.h.text("pair-intro"), c.text);
        EXPECT_TRUE(d.h.isShown("pair-device-page"));
    }
}

}  // namespace
}  // namespace tavelko
