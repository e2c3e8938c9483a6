/*
 * Drives the sign-in, landing and shop-creation screens as a user would, against a fake server and
 * a hand-moved clock, and checks what is shown and what was sent. The PcSignIn fixture routes two
 * endpoints and counts their calls; a test opens the QR screen, changes the answer held in `poll`,
 * moves time on and looks at the result. The tests without that fixture build a GateDevice
 * themselves and set its stored token, account answer or text scale before startGate(), because
 * the first screen depends on them. The last test calls the shop model's text limits directly,
 * with no screen.
 */
#include "ui/gate/gate_fixture.h"

#include "providers/core_providers.h"
#include "support/qstring_printer.h"
#include "ui/auth/create_shop_model.h"
#include "ui/theme/theme.h"

#include <QFont>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;

// The start answer, the poll route and the expected QR text all use this id, so a screen that
// polled a different request would find no matching route here.
const char* kRequestId = "0190a1b2-c3d4-7e5f-8a9b-0c1d2e3f4a5b";

// The QR sign-in screen of a device whose server hands out requests and answers polls.
class PcSignIn : public ::testing::Test {
public:
    // The handlers run on each request and read the fixture's members then. Assigning `poll` in
    // the middle of a test therefore changes the next answer without registering the route again.
    PcSignIn() {
        d.server.route("POST", "/auth/pc-sign-in", [this](const FakeRequest&) {
            ++starts;
            return FakeResponse::json(200, {{"requestId", kRequestId}, {"pollSecret", "poll-secret"}, {"expiresInSeconds", 300}});
        });
        d.server.route("POST", QStringLiteral("/auth/pc-sign-in/") + kRequestId + "/poll", [this](const FakeRequest&) {
            ++polls;
            return poll;
        });
    }

    // Goes through the welcome screen to the QR code, after which one start request has been made
    // and no poll. An ASSERT that fails in here leaves this helper but not the calling test, so
    // the test's own checks still run after it.
    void open() {
        ASSERT_TRUE(d.startGate()) << d.h.errors().toStdString();
        ASSERT_TRUE(d.waitShown("welcome-role-shopkeeper"));
        ASSERT_TRUE(d.h.click("welcome-role-shopkeeper"));
        ASSERT_TRUE(d.waitShown("pcs-qr"));
    }
    // Moves time on by one poll and waits for its answer.
    void nextPoll() {
        // Read before time moves, so that the wait below needs a poll made by this step and is not
        // satisfied by an earlier one.
        const int before = polls;
        d.timers.advance(2000);
        ASSERT_TRUE(waitUntil([&] { return polls > before; }));
        // The counter rises inside the server's handler, before the answer is returned. The extra
        // settling gives the screen time to receive the answer and redraw.
        d.h.settle(100);
    }
    static FakeResponse status(const char* s) { return FakeResponse::json(200, {{"status", s}}); }
    // Carries the tokens along with the status. Approval alone does not reach the home shell: the
    // account answer in `d.me` is needed too, and a test that leaves it unset ends on the problem
    // screen.
    static FakeResponse approved() {
        return FakeResponse::json(200, {{"status", "APPROVED"}, {"accessToken", "a1"}, {"refreshToken", "r2"}, {"expiresIn", 900}});
    }

    GateDevice d;
    // Stays pending until a test assigns something else, so polls made without any setup leave the
    // screen waiting.
    FakeResponse poll = status("PENDING");
    int starts = 0;
    int polls = 0;
};

TEST_F(PcSignIn, ShowsTheRequestAsAQrCodeWithItsCountdownAndPollsEveryTwoSeconds) {
    open();
    EXPECT_EQ(d.h.property("pcs-qr", "text").toString(), QStringLiteral("tavelko://pc-sign-in/") + kRequestId);
    // The server's 300 seconds read as 5:00. One poll later 2 seconds have passed, and 298 seconds
    // read as 4:58.
    EXPECT_EQ(d.h.text("pcs-countdown"), "This code works for 5:00");
    EXPECT_EQ(d.h.text("pcs-waiting"), "Waiting for your phone to approve…");
    // Opening the screen does not poll at once. The first poll comes after the first two-second
    // step.
    EXPECT_EQ(polls, 0);
    nextPoll();
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(d.h.text("pcs-countdown"), "This code works for 4:58");
    EXPECT_TRUE(d.h.isShown("pcs-qr"));
    // The poll secret travels in the poll's body (compared without printing it).
    EXPECT_TRUE(d.server.requests().back().json()["pollSecret"] == "poll-secret");
}

// Changes the scale while the screen is already open, so the text has to follow the provider live.
// The phone sign-in test below covers a scale that was set before the start.
TEST_F(PcSignIn, TheSignInScreensDrawTheirTextAtTheAppScaleHeldTo1Point3) {
    open();
    auto& scale = d.h.container().read(textScaleProvider);
    const auto pixels = [&](const char* key) {
        return d.h.property(QString::fromLatin1(key), "font").value<QFont>().pixelSize();
    };
    struct Case {
        qreal scale;
        qreal drawn;
    };
    // Each pair is the scale set and the scale expected on screen. 1.2 is below the cap and passes
    // unchanged, while 1.5 and 2.0 both come out as 1.3.
    const Case cases[] = {{1.0, 1.0}, {1.2, 1.2}, {1.5, 1.3}, {2.0, 1.3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        scale.set(c.scale);
        d.h.settle(50);
        // The base size is multiplied first and rounded once, since a pixel size is a whole
        // number. Rounding at another point could differ by a pixel.
        EXPECT_EQ(pixels("pcs-countdown"), qRound(Theme::titleMedium().pixelSize() * c.drawn));
        d.shot(QStringLiteral("pc-sign-in-text-scale-%1").arg(c.scale));
    }
}

TEST(PhoneSignIn, OpenedAtTextScale2ItDrawsItsTextAt1Point3) {
    GateDevice d;
    // Set before the gate starts, so the screens are built at this scale and do not depend on a
    // later change to reach it.
    d.h.container().read(textScaleProvider).set(2.0);
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("welcome-role-shopkeeper"));
    ASSERT_TRUE(d.h.click("welcome-role-shopkeeper"));
    ASSERT_TRUE(d.waitShown("pcs-use-code"));
    ASSERT_TRUE(d.h.click("pcs-use-code"));
    ASSERT_TRUE(d.waitShown("sign-in-title"));
    const auto pixels = [&](const char* key) {
        return d.h.property(QString::fromLatin1(key), "font").value<QFont>().pixelSize();
    };
    EXPECT_EQ(pixels("sign-in-title"), qRound(Theme::titleLarge().pixelSize() * 1.3));
    EXPECT_EQ(pixels("sign-in-help"), qRound(Theme::bodyMedium().pixelSize() * 1.3));
    d.shot(QStringLiteral("sign-in-text-scale-2"));
}

TEST_F(PcSignIn, AnApprovalOnThePhoneSignsTheComputerInToTheHomeShell) {
    // Signing in needs this account answer once the approval arrives, so it is in place before the
    // poll that approves.
    d.me = shopDevice("OWNER");
    open();
    poll = approved();
    nextPoll();
    EXPECT_TRUE(d.waitShown("home-shell"));
    EXPECT_TRUE(d.h.isShown("tab-restock"));
}

TEST_F(PcSignIn, AnExpiredRequestIsReplacedByANewCodeWithoutAsking) {
    open();
    poll = status("EXPIRED");
    nextPoll();
    // The first start came from open(). The second is made by the screen itself, as nothing is
    // clicked here.
    EXPECT_TRUE(waitUntil([&] { return starts == 2; }));
    EXPECT_TRUE(d.waitShown("pcs-qr"));
    // A full 5:00 shows that the countdown began again with the new request and did not run on
    // from 4:58.
    EXPECT_EQ(d.h.text("pcs-countdown"), "This code works for 5:00");
}

TEST_F(PcSignIn, ARefusalOnThePhoneStopsPollingUntilANewCodeIsAskedFor) {
    open();
    poll = status("DENIED");
    nextPoll();
    ASSERT_TRUE(d.waitShown("pcs-denied"));
    EXPECT_FALSE(d.h.isShown("pcs-qr"));
    // Ten seconds would hold five polls at the normal pace, so an unchanged count means polling
    // has stopped and is not just late.
    const int before = polls;
    d.timers.advance(10000);
    d.h.settle(200);
    EXPECT_EQ(polls, before);
    ASSERT_TRUE(d.h.click("pcs-new-code"));
    EXPECT_TRUE(waitUntil([&] { return starts == 2; }));
    EXPECT_TRUE(d.waitShown("pcs-qr"));
}

TEST_F(PcSignIn, AFinishThatFailsKeepsTheApprovalAndTryAgainFinishesWithoutANewCode) {
    open();
    // `d.me` is deliberately left unset. The approval itself succeeds, and the step after it is
    // the one that fails.
    poll = approved();
    nextPoll();
    ASSERT_TRUE(d.waitShown("pcs-problem"));
    EXPECT_EQ(d.h.text("pcs-problem"), "Approved, but the service did not answer. Wait a moment, then tap Try again.");
    EXPECT_EQ(d.h.text("pcs-retry"), "Try again");
    EXPECT_FALSE(d.h.isShown("pcs-qr"));
    d.me = shopDevice("CASHIER");
    ASSERT_TRUE(d.h.click("pcs-retry"));
    EXPECT_TRUE(d.waitShown("home-shell"));
    // Still the single start from open(): the retry used the approval it already had and did not
    // ask for another code.
    EXPECT_EQ(starts, 1);
}

TEST_F(PcSignIn, ADeviceLimitHidesTheCodeAndTryAgainPollsTheSameRequest) {
    open();
    poll = FakeResponse::json(409, {{"code", "DEVICE_LIMIT"}});
    nextPoll();
    ASSERT_TRUE(d.waitShown("pcs-problem"));
    EXPECT_TRUE(
        d.h.text("pcs-problem").startsWith("This shop already has the most devices it can have, so this computer"));
    EXPECT_FALSE(d.h.isShown("pcs-qr"));
    EXPECT_EQ(d.h.text("pcs-retry"), "Try again");
    // The refused poll is already counted. Polling must stay quiet for the next ten seconds and
    // then resume with exactly one poll when Try again is clicked.
    const int before = polls;
    d.timers.advance(10000);
    d.h.settle(100);
    EXPECT_EQ(polls, before);
    poll = status("PENDING");
    ASSERT_TRUE(d.h.click("pcs-retry"));
    EXPECT_TRUE(waitUntil([&] { return polls == before + 1; }));
    EXPECT_TRUE(d.waitShown("pcs-qr"));
    // The count of starts separates this case from an expired or denied request: the same request
    // is polled again and its code comes back.
    EXPECT_EQ(starts, 1);
}

TEST_F(PcSignIn, TooManyPollsPauseForThirtySecondsWhileTheCodeStays) {
    open();
    poll = FakeResponse::json(429, Json::object());
    nextPoll();
    // Put back to pending before the pause ends, so the poll that follows is not answered with
    // another 429.
    poll = status("PENDING");
    const int before = polls;
    // Fourteen steps of 2 seconds make 28 seconds, still inside the pause. The single step further
    // down reaches 30 seconds and lets one poll through.
    for (int i = 0; i < 14; ++i) d.timers.advance(2000);
    d.h.settle(100);
    EXPECT_EQ(polls, before);
    EXPECT_TRUE(d.h.isShown("pcs-qr"));
    d.timers.advance(2000);
    EXPECT_TRUE(waitUntil([&] { return polls == before + 1; }));
}

TEST_F(PcSignIn, SwitchingTheLifetimeStartsANewRequestWithIt) {
    open();
    ASSERT_TRUE(d.h.click("pcs-remember-shared"));
    EXPECT_TRUE(waitUntil([&] { return starts == 2; }));
    // The newest request is the second start. Time has not been moved on since the screen opened,
    // so no poll has followed it.
    EXPECT_EQ(d.server.requests().back().json()["remember"], "SHARED");
    EXPECT_TRUE(d.h.property("pcs-remember-shared", "checked").toBool());
    EXPECT_FALSE(d.h.property("pcs-remember-device", "checked").toBool());
}

TEST(SignInLanding, AnAccountThatCannotSignInOffersOnlyAnotherNumber) {
    GateDevice d;
    d.me = FakeResponse::json(200, {{"profiles", {{"shopkeeper", {{"exists", true}, {"status", "SUSPENDED"}}},
                                                  {"seller", {{"exists", false}}}}}});
    ASSERT_TRUE(d.startGate());
    // Calls the controller directly instead of filling in the sign-in form, since the landing
    // screen that follows is what matters here.
    runTask(d.ctl().verifyOtp("9876543210", "123456", nullptr, WelcomeRole::Shopkeeper));
    ASSERT_TRUE(d.waitShown("sign-in-landing"));
    EXPECT_EQ(d.h.text("landing-title"), "This account cannot sign in");
    EXPECT_FALSE(d.h.isShown("landing-continue"));
    EXPECT_FALSE(d.h.isShown("landing-create-shop"));
    EXPECT_FALSE(d.h.isShown("landing-add-seller"));
    ASSERT_TRUE(d.h.click("landing-use-different"));
    EXPECT_TRUE(d.waitShown("welcome-screen"));
}

TEST(CreateShop, ChecksEachStepAndCreatesTheShopIntoTheOwnersHome) {
    GateDevice d;
    // A stored token together with an account answer that holds no profiles brings the device
    // straight to the first step of the shop wizard.
    d.store->token = "r1";
    d.me = FakeResponse::json(200, Json::object());
    nlohmann::ordered_json sent;
    d.server.route("POST", "/shops", [&](const FakeRequest& r) {
        sent = r.json();
        return FakeResponse::json(200, testJson("shops/created_owner.json"));
    });
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("shop-name-field"));
    EXPECT_EQ(d.h.text("wizard-heading"), "About your shop");
    EXPECT_FALSE(d.h.property("wizard-next", "enabled").toBool());

    // Spaces alone count as an empty name, so the step stays closed although the field has text in
    // it.
    d.h.typeText("shop-name-field", "   ");
    EXPECT_EQ(d.h.text("shop-name-field-error"), "Enter the name of your shop");
    EXPECT_FALSE(d.h.property("wizard-next", "enabled").toBool());
    d.h.typeText("shop-name-field", "Ravi <Stores>");
    EXPECT_EQ(d.h.text("shop-name-field-error"), "Use letters, numbers and common punctuation only");
    // typeText adds to what the field already holds. Eight backspaces take away "<Stores>", and
    // typing "Stores" then leaves "Ravi Stores" with the three spaces still in front.
    for (int i = 0; i < 8; ++i) d.h.pressKey(Qt::Key_Backspace);
    d.h.typeText("shop-name-field", "Stores");
    EXPECT_FALSE(d.h.isShown("shop-name-field-error"));
    d.h.typeText("shop-upi-field", "abc");
    EXPECT_EQ(d.h.text("shop-upi-field-error"), "Enter a UPI ID like name@bank");
    EXPECT_FALSE(d.h.property("wizard-next", "enabled").toBool());
    d.h.typeText("shop-upi-field", "@okaxis");
    EXPECT_FALSE(d.h.isShown("shop-upi-field-error"));
    ASSERT_TRUE(d.h.click("wizard-next"));

    EXPECT_EQ(d.h.text("wizard-progress"), "Step 2 of 4");
    d.h.typeText("shop-location-field", "51.5, 0.1");
    EXPECT_EQ(
        d.h.text("shop-location-field-error"),
        "This point is outside India. Check that latitude (about 8 to 37) comes first, then longitude (about 68 to 97).");
    EXPECT_FALSE(d.h.property("wizard-next", "enabled").toBool());
    // Removes the nine characters of "51.5, 0.1" so that the next point is typed into an empty
    // field.
    for (int i = 0; i < 9; ++i) d.h.pressKey(Qt::Key_Backspace);
    d.h.typeText("shop-location-field", "12.97, 77.59");
    EXPECT_FALSE(d.h.isShown("shop-location-field-error"));
    ASSERT_TRUE(d.h.click("wizard-next"));
    // With no camera the photo step can still be passed, so Next is clicked without adding
    // anything.
    EXPECT_TRUE(d.h.isShown("photos-no-camera"));
    ASSERT_TRUE(d.h.click("wizard-next"));
    EXPECT_EQ(d.h.text("wizard-heading"), "Who can see your shop?");
    EXPECT_TRUE(d.h.property("shop-visible-switch", "checked").toBool());
    ASSERT_TRUE(d.h.click("create-shop"));
    ASSERT_TRUE(d.waitShown("home-shell")) << d.h.text("create-shop-problem").toStdString();
    // The leading spaces typed at the start are gone from what is sent, so the name is trimmed on
    // its way to the server.
    EXPECT_EQ(sent["shopName"], "Ravi Stores");
    EXPECT_EQ(sent["upiVpa"], "abc@okaxis");
    EXPECT_EQ(sent["locationSource"], "TYPED");
    EXPECT_EQ(sent["discoverableByCustomers"], true);
}

TEST(CreateShop, TheShopNameShowsItsCountNearTheLimitAndKeepsItsFirst120Characters) {
    GateDevice d;
    d.store->token = "r1";
    d.me = FakeResponse::json(200, Json::object());
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("shop-name-field"));
    // 99 characters keep the counter hidden, and the hundredth brings it up.
    d.h.typeText("shop-name-field", QString(99, QLatin1Char('a')));
    EXPECT_FALSE(d.h.isShown("shop-name-field-count"));
    d.h.typeText("shop-name-field", "b");
    ASSERT_TRUE(d.h.isShown("shop-name-field-count"));
    EXPECT_EQ(d.h.text("shop-name-field-count"), "100/120");
    // Typing on past the limit keeps the first 120 and says where the limit is.
    d.h.typeText("shop-name-field", QString(25, QLatin1Char('c')));
    // 99 + 1 + 20 makes 120, so the last five of the 25 typed letters are dropped.
    EXPECT_EQ(d.h.text("shop-name-field"), QString(99, QLatin1Char('a')) + "b" + QString(20, QLatin1Char('c')));
    EXPECT_EQ(d.h.text("shop-name-field-count"), "120/120");
    // Reaching the limit is not a mistake: no error is shown and Next stays usable.
    EXPECT_FALSE(d.h.isShown("shop-name-field-error"));
    EXPECT_TRUE(d.h.property("wizard-next", "enabled").toBool());
    d.h.pressKey(Qt::Key_Backspace);
    EXPECT_EQ(d.h.text("shop-name-field-count"), "119/120");
}

TEST(CreateShop, OnANarrowWindowInHindiTheSwitchesStayInsideTheirCardsAndAreBrandGreenWhenOn) {
    GateDevice d;
    d.store->token = "r1";
    d.me = FakeResponse::json(200, Json::object());
    ASSERT_TRUE(d.startGate());
    runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    d.h.resize(412, 900);
    ASSERT_TRUE(d.waitShown("shop-name-field"));
    d.h.typeText("shop-name-field", "Ravi Stores");
    // Three clicks pass the name, location and photo steps. Location and photos are left empty,
    // which the wizard accepts.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(d.h.click("wizard-next"));
    ASSERT_TRUE(d.waitShown("shop-sellers-switch"));
    for (const auto& [key, card] : {std::pair{"shop-visible-switch", "visibility-card"}, std::pair{"shop-sellers-switch", "sellers-card"}}) {
        SCOPED_TRACE(key);
        QQuickItem* control = d.h.item(key);
        QQuickItem* box = d.h.item(card);
        ASSERT_TRUE(control && box);
        // The control's own rectangle is translated into the card's coordinates, so 0 and the
        // card's width are the edges to compare with.
        const QRectF inCard = control->mapRectToItem(box, QRectF(0, 0, control->width(), control->height()));
        EXPECT_GE(inCard.left(), 0);
        EXPECT_LE(inCard.right(), box->width());
        auto* label = control->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(label);
        // The drawn text must fit the width given to the label, otherwise it would run under the
        // switch or out of the card.
        EXPECT_LE(label->property("contentWidth").toReal(), label->width());
        auto* indicator = control->property("indicator").value<QQuickItem*>();
        ASSERT_TRUE(indicator);
        EXPECT_EQ(indicator->property("color").value<QColor>(), Theme::brand());
        // Both switches start on, so one click turns each off and its indicator must change from
        // the brand colour to the border colour.
        ASSERT_TRUE(d.h.click(key));
        d.h.settle(200);
        EXPECT_FALSE(control->property("checked").toBool());
        EXPECT_EQ(indicator->property("color").value<QColor>(), Theme::border());
    }
    // The sellers' label is too long for one line beside its switch: it wraps.
    auto* label = d.h.item("shop-sellers-switch")->property("contentItem").value<QQuickItem*>();
    EXPECT_GT(label->property("lineCount").toInt(), 1);
}

TEST(CreateShop, LimitsCountCharactersOutsideTheBasicPlaneAsOne) {
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");  // one code point, two UTF-16 units
    // 121 code points but 123 UTF-16 units. Cutting to 120 code points keeps one face and gives
    // 121 units; cutting by units would split the first face in half.
    const QString name = QString(119, QLatin1Char('a')) + face + face;
    const QString kept = CreateShopModel::cutToLimit(name, 120);
    EXPECT_EQ(kept, QString(119, QLatin1Char('a')) + face);
    EXPECT_EQ(CreateShopModel::countText(kept, 120), "120/120");
    // The count stays empty while more than 20 characters are left: 99 of 120 leaves 21 and shows
    // nothing, while 280 of 300 leaves 20 and is shown.
    EXPECT_EQ(CreateShopModel::countText(QString(99, QLatin1Char('a')), 120), "");
    EXPECT_EQ(CreateShopModel::countText(QString(280, QLatin1Char('a')), 300), "280/300");
    EXPECT_EQ(CreateShopModel::cutToLimit(QStringLiteral("Ravi"), 120), "Ravi");
}

}  // namespace
}  // namespace tavelko
