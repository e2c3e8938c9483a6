#include "ui/gate/gate_fixture.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

// An action that a screen started and that fails outright (not with an answer the screen
// knows) ends the screen's busy state and shows the general sentence; the user can try again.
namespace tavelko {
namespace {

using namespace test;

const QString kGeneral = QStringLiteral("We could not reach the service. Please try again in a moment.");
const char* kRequestId = "0190a1b2-c3d4-7e5f-8a9b-0c1d2e3f4a5b";

Json profilesOf(const char* shopkeeper, const char* seller) {
    auto member = [](const char* s) -> Json {
        if (std::string(s) == "none") return Json{{"exists", false}};
        return Json{{"exists", true}, {"status", s}};
    };
    return Json{{"shopkeeper", member(shopkeeper)}, {"seller", member(seller)}};
}

void servePcRequests(GateDevice& d) {
    d.server.route("POST", "/auth/pc-sign-in", [](const FakeRequest&) {
        return FakeResponse::json(200, {{"requestId", kRequestId}, {"pollSecret", "poll-secret"}, {"expiresInSeconds", 300}});
    });
    d.server.route("POST", QStringLiteral("/auth/pc-sign-in/") + kRequestId + "/poll",
                   [](const FakeRequest&) { return FakeResponse::json(200, {{"status", "PENDING"}}); });
}

TEST(ActionFailure, SendingAndCheckingTheCodeEndNotBusyWithTheGeneralSentence) {
    GateDevice d;
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("welcome-role-shopkeeper"));
    ASSERT_TRUE(d.h.click("welcome-role-shopkeeper"));
    ASSERT_TRUE(d.waitShown("pcs-use-code"));
    ASSERT_TRUE(d.h.click("pcs-use-code"));
    ASSERT_TRUE(d.waitShown("phone-field"));
    d.h.typeText("phone-field", "9876543210");

    d.faults.outright = true;
    ASSERT_TRUE(d.h.click("send-code"));
    ASSERT_TRUE(waitUntil([&] { return d.h.isShown("sign-in-problem"); }));
    EXPECT_EQ(d.h.text("sign-in-problem"), kGeneral);
    EXPECT_TRUE(d.h.property("send-code", "enabled").toBool());
    EXPECT_EQ(d.h.text("send-code"), "Send code");
    EXPECT_TRUE(d.h.property("sign-in-back", "enabled").toBool());

    d.faults.outright = false;
    ASSERT_TRUE(d.h.click("send-code"));
    ASSERT_TRUE(d.waitShown("otp-field"));
    d.faults.outright = true;
    d.h.typeText("otp-field", "123456");
    ASSERT_TRUE(waitUntil([&] { return d.h.isShown("sign-in-problem"); }));
    EXPECT_EQ(d.h.text("sign-in-problem"), kGeneral);
    EXPECT_FALSE(d.h.isShown("sign-in-status"));
    EXPECT_TRUE(d.h.property("otp-field", "enabled").toBool());
    EXPECT_TRUE(d.h.property("change-number", "enabled").toBool());
}

TEST(ActionFailure, TheQrSignInsStartAndPollEndInTheProblemWithTheGeneralSentence) {
    GateDevice d;
    servePcRequests(d);
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("welcome-role-shopkeeper"));
    d.faults.outright = true;
    ASSERT_TRUE(d.h.click("welcome-role-shopkeeper"));
    ASSERT_TRUE(d.waitShown("pcs-problem"));
    EXPECT_EQ(d.h.text("pcs-problem"), kGeneral);
    EXPECT_TRUE(d.h.isShown("pcs-use-code"));
    EXPECT_FALSE(d.h.isShown("pcs-starting"));

    // Try again starts anew once the fault is gone; a failed poll then keeps the code.
    d.faults.outright = false;
    ASSERT_TRUE(d.h.click("pcs-retry"));
    ASSERT_TRUE(d.waitShown("pcs-qr"));
    d.faults.outright = true;
    d.timers.advance(2000);
    ASSERT_TRUE(d.waitShown("pcs-problem"));
    EXPECT_EQ(d.h.text("pcs-problem"), kGeneral);
    EXPECT_TRUE(d.h.isShown("pcs-qr"));
    // Polling goes on, and the next answer clears the problem.
    d.faults.outright = false;
    d.timers.advance(2000);
    EXPECT_TRUE(waitUntil([&] { return !d.h.isShown("pcs-problem") && d.h.isShown("pcs-waiting"); }));
}

TEST(ActionFailure, ContinuingFromTheLandingEndsNotBusyWithTheGeneralSentence) {
    GateDevice d;
    d.me = FakeResponse::json(200, {{"profiles", profilesOf("ACTIVE", "none")}});
    ASSERT_TRUE(d.startGate());
    runTask(d.ctl().verifyOtp("9876543210", "123456", nullptr, WelcomeRole::Seller));
    ASSERT_TRUE(d.waitShown("landing-continue"));
    d.faults.outright = true;
    ASSERT_TRUE(d.h.click("landing-continue"));
    ASSERT_TRUE(waitUntil([&] { return d.h.isShown("landing-problem"); }));
    EXPECT_EQ(d.h.text("landing-problem"), kGeneral);
    EXPECT_TRUE(d.h.property("landing-continue", "enabled").toBool());
    EXPECT_TRUE(d.h.property("landing-use-different", "enabled").toBool());
}

TEST(ActionFailure, CreatingTheShopEndsNotCreatingWithTheGeneralSentenceAndTheFormKept) {
    GateDevice d;
    d.store->token = "r1";
    d.me = FakeResponse::json(200, Json::object());
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("shop-name-field"));
    d.h.typeText("shop-name-field", "Ravi Stores");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(d.h.click("wizard-next"));
    ASSERT_TRUE(d.waitShown("create-shop"));
    d.faults.outright = true;
    ASSERT_TRUE(d.h.click("create-shop"));
    ASSERT_TRUE(waitUntil([&] { return d.h.isShown("create-shop-problem"); }));
    EXPECT_EQ(d.h.text("create-shop-problem"), kGeneral);
    EXPECT_EQ(d.h.text("create-shop"), "Create shop");
    EXPECT_TRUE(d.h.property("create-shop", "enabled").toBool());
    EXPECT_TRUE(d.h.property("shop-visible-switch", "enabled").toBool());
    ASSERT_TRUE(d.h.click("wizard-back"));
    ASSERT_TRUE(d.h.click("wizard-back"));
    ASSERT_TRUE(d.h.click("wizard-back"));
    EXPECT_EQ(d.h.text("shop-name-field"), "Ravi Stores");
}

TEST(ActionFailure, RetryingTheFinishEndsNotBusyWithTheGeneralSentence) {
    GateDevice d;
    d.store->token = "r1";
    d.faults.offline = true;
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("finishing"));
    ASSERT_EQ(d.h.text("finishing-problem"), "No internet connection. Connect and try again.");
    d.faults = {.outright = true};
    ASSERT_TRUE(d.h.click("finish-retry"));
    EXPECT_TRUE(waitUntil([&] { return d.h.property("finish-retry", "enabled").toBool(); }));
    EXPECT_TRUE(d.h.isShown("finishing"));
    EXPECT_EQ(d.h.text("finishing-problem"), kGeneral);
    EXPECT_TRUE(d.h.property("finish-abandon", "enabled").toBool());
}

}  // namespace
}  // namespace tavelko
