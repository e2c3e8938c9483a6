/*
 * Exercises the signed-in devices screen under the real gate: listing the sessions, signing out
 * one device or all of them, and handling failed, refused and late answers. A test fills the
 * fixture's session list and sets the server's answers, opens the screen, presses its controls,
 * and then reads the shown texts and the fake server's request counts. The fixture's `list` and
 * `revokeAll` are read at each request, so changing them in the middle of a test changes the next
 * answer. A sign-out that ends this device's session must also leave the page stack empty.
 */
#include "ui/devices/signed_in_devices_fixture.h"

#include "data/session/session_state.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;

// Goes through the settings tab instead of openScreen, so the entry in the settings is covered
// too.
TEST(SignedInDevicesPage, TheSettingsEntryOpensTheListOfThisAndTheOtherDevices) {
    SignedInDevicesDevice d;
    // listSessions puts this device's own session s1 in front, so the server answers with three
    // entries.
    d.listSessions(
        Json::array({SignedInDevicesDevice::entry("s2", false, "Asha's phone", d.minutesAgo(59)),
                     SignedInDevicesDevice::entry("s3", false, "<b>My Laptop</b>", d.minutesAgo(60), "SELLER")}));
    ASSERT_TRUE(d.startGate()) << d.h.errors().toStdString();
    ASSERT_TRUE(d.waitShown("home-shell"));
    ASSERT_TRUE(d.h.click("tab-settings"));
    ASSERT_TRUE(d.waitShown("settings-sign-in-devices"));
    ASSERT_TRUE(d.press("settings-sign-in-devices"));
    ASSERT_TRUE(d.waitShown("devices-this"));

    EXPECT_EQ(d.h.text("devices-this-name"), "Windows PC");
    // This device's row shows the role alone, with no last-seen time, though the server sends one.
    EXPECT_EQ(d.h.text("devices-this-detail"), "Shopkeeper");
    EXPECT_EQ(d.h.text("device-session-s2-name"), "Asha's phone");
    EXPECT_EQ(d.h.text("device-session-s2-detail"), "Shopkeeper · Last seen 59 minutes ago");
    // A label is the server's text: drawn as it is, never as markup.
    EXPECT_EQ(d.h.text("device-session-s3-name"), "<b>My Laptop</b>");
    EXPECT_EQ(d.h.property("device-session-s3-name", "textFormat").toInt(), 0);  // Text.PlainText
    // 60 minutes is the first value told in hours, 60 / 60 = 1, while 59 above is still told in
    // minutes. The role SELLER is shown as "Salesperson".
    EXPECT_EQ(d.h.text("device-session-s3-detail"), "Salesperson · Last seen 1 hour ago");
    // The own session has its own card and must not appear again among the others.
    EXPECT_FALSE(d.h.isShown("device-session-s1"));
    EXPECT_FALSE(d.h.isShown("devices-none"));
    for (const char* key : {"devices-sign-out-s2", "devices-sign-out-s3", "devices-counters", "devices-sign-out-all",
                            "devices-limit-note", "devices-refresh"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(d.h.isShown(key));
        EXPECT_TRUE(d.h.property(key, "enabled").toBool());
    }
    EXPECT_FALSE(d.h.isShown("devices-banner"));
    EXPECT_FALSE(d.h.isShown("devices-problem"));

    // Refresh reads the list again; now only this device is signed in.
    d.listSessions(Json::array());
    // Taken after the first read has finished, so the difference below counts only the refresh.
    const int before = d.listed;
    ASSERT_TRUE(d.press("devices-refresh"));
    ASSERT_TRUE(d.waitShown("devices-none"));
    EXPECT_EQ(d.listed, before + 1);
    EXPECT_FALSE(d.h.isShown("device-session-s2"));
    EXPECT_EQ(d.h.text("devices-none"), "You are not signed in on any other device.");
}

// A 404 means the session is already gone, which is what the user wanted, so it must look the same
// as a 200.
TEST(SignedInDevicesPage, SigningOneOutRemovesItsRowAndSaysSoEvenWhenTheServerNoLongerKnewIt) {
    for (const int status : {200, 404}) {
        SCOPED_TRACE(status);
        SignedInDevicesDevice d;
        d.hearMessages();
        d.listSessions(Json::array({SignedInDevicesDevice::entry("s2", false, "Asha's phone", d.minutesAgo(5)),
                                    SignedInDevicesDevice::entry("s3", false, "Shop PC", d.minutesAgo(5))}));
        d.server.route("DELETE", "/auth/sessions/s2",
                       [status](const FakeRequest&) { return FakeResponse::json(status, Json::object()); });
        ASSERT_TRUE(d.openScreen()) << d.h.errors().toStdString();
        ASSERT_TRUE(d.waitShown("device-session-s2"));

        ASSERT_TRUE(d.press("devices-sign-out-s2"));
        ASSERT_TRUE(d.waitShown("devices-sign-out-one-dialog"));
        EXPECT_EQ(d.h.text("devices-sign-out-one-title"), "Sign out Asha's phone?");
        ASSERT_TRUE(d.press("devices-sign-out-one-confirm"));
        // The fake's list still names s2, so reading it again would bring the row back. The screen
        // has to take the row out itself.
        ASSERT_TRUE(d.waitGone("device-session-s2"));
        EXPECT_TRUE(d.h.isShown("device-session-s3"));
        EXPECT_EQ(d.server.count("DELETE", "/auth/sessions/s2"), 1);
        ASSERT_TRUE(d.waitShown("devices-message"));
        EXPECT_EQ(d.h.text("devices-message-text"), "Asha's phone was signed out.");
        // The other rows' buttons must be usable again once the sign-out is done.
        EXPECT_TRUE(d.h.property("devices-sign-out-s3", "enabled").toBool());

        // Cancel asks nothing of the server.
        ASSERT_TRUE(d.press("devices-sign-out-s3"));
        ASSERT_TRUE(d.waitShown("devices-sign-out-one-dialog"));
        ASSERT_TRUE(d.press("devices-sign-out-one-cancel"));
        ASSERT_TRUE(d.waitGone("devices-sign-out-one-dialog"));
        EXPECT_TRUE(d.h.isShown("device-session-s3"));
        EXPECT_EQ(d.server.count("DELETE", "/auth/sessions/s3"), 0);
    }
}

TEST(SignedInDevicesPage, ARefusedOrFailedSignOutOfOneSaysWhyAndKeepsTheRow) {
    struct Case {
        const char* name;
        FakeResponse answer;
        bool offline;
        const char* said;
    };
    // 403 and 409 share one sentence. The 90 seconds of Retry-After are 1.5 minutes and are
    // rounded up to 2, so the user is not told to come back too early. In the offline case the 200
    // is never received.
    const Case cases[] = {
        {"refused", FakeResponse::json(403, Json::object()), false, "This device is not allowed to do that."},
        {"conflict", FakeResponse::json(409, Json::object()), false, "This device is not allowed to do that."},
        {"too many tries", FakeResponse::json(429, Json::object()).with("Retry-After", "90"), false,
         "Too many tries. Please wait 2 minutes and try again."},
        {"server failure", FakeResponse::json(500, Json::object()), false,
         "We could not reach the service. Please try again in a moment."},
        {"offline", FakeResponse::json(200, Json::object()), true,
         "No internet connection. This screen needs the internet. Billing is not affected."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignedInDevicesDevice d;
        d.listSessions(Json::array({SignedInDevicesDevice::entry("s2", false, "Asha's phone", d.minutesAgo(5))}));
        // The reference to `c` stays valid because `cases` outlives the device, which is made anew
        // in each pass.
        d.server.route("DELETE", "/auth/sessions/s2", [&c](const FakeRequest&) { return c.answer; });
        ASSERT_TRUE(d.openScreen());
        ASSERT_TRUE(d.waitShown("device-session-s2"));
        ASSERT_TRUE(d.press("devices-sign-out-s2"));
        ASSERT_TRUE(d.waitShown("devices-sign-out-one-confirm"));
        // The connection is cut only now, since the list had to load before the row and its dialog
        // could be opened.
        d.faults.offline = c.offline;
        ASSERT_TRUE(d.press("devices-sign-out-one-confirm"));
        ASSERT_TRUE(d.waitShown("devices-message"));
        EXPECT_EQ(d.h.text("devices-message-text"), c.said);
        EXPECT_TRUE(d.h.isShown("device-session-s2"));
        // The button may come back a little after the message appears, so it is waited for.
        EXPECT_TRUE(waitUntil([&] { return d.h.property("devices-sign-out-s2", "enabled").toBool(); }));
        d.faults.offline = false;
    }
}

TEST(SignedInDevicesPage, AFailedFirstReadShowsItsSentenceAndTryAgainReadsAgain) {
    struct Case {
        const char* name;
        FakeResponse answer;
        bool offline;
        const char* text;
    };
    // An entry with nothing but an id cannot be read as a session. The 200 is then treated as a
    // server failure, not as an empty list.
    const Case cases[] = {
        {"server failure", FakeResponse::json(503, Json::object()), false,
         "We could not reach the service. Please try again in a moment."},
        {"unreadable list", FakeResponse::json(200, {{"sessions", Json::array({{{"id", "s9"}}})}}), false,
         "We could not reach the service. Please try again in a moment."},
        {"offline", FakeResponse::json(200, Json::object()), true,
         "No internet connection. This screen needs the internet. Billing is not affected."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignedInDevicesDevice d;
        d.list = c.answer;
        ASSERT_TRUE(d.startGate());
        ASSERT_TRUE(d.waitShown("home-shell"));
        // Set between the gate's start and the opening of the screen, so that only the screen's
        // first read meets the fault. openScreen does both steps in one call and leaves no room
        // for this.
        d.faults.offline = c.offline;
        launchDetached(d.container().read(deviceScreensProvider).openSignInDevices());
        ASSERT_TRUE(d.waitShown("devices-problem"));
        EXPECT_EQ(d.h.text("devices-problem-text"), c.text);
        EXPECT_FALSE(d.h.isShown("devices-others-card"));
        // With no list read, signing out everywhere is not offered.
        EXPECT_FALSE(d.h.property("devices-sign-out-all", "enabled").toBool());

        d.faults.offline = false;
        // Both the connection and the answer are mended before the retry.
        d.listSessions(Json::array({SignedInDevicesDevice::entry("s2", false, "Asha's phone", d.minutesAgo(5))}));
        ASSERT_TRUE(d.press("devices-retry"));
        ASSERT_TRUE(d.waitShown("device-session-s2"));
        EXPECT_FALSE(d.h.isShown("devices-problem"));
        EXPECT_TRUE(d.h.property("devices-sign-out-all", "enabled").toBool());

        // A failed reload keeps the list and says nothing.
        d.list = c.answer;
        // In the offline case the connection is back by now, and the reload gets a 200 with an
        // empty object. That is no session list either, and the rows already shown must stay.
        ASSERT_TRUE(d.press("devices-refresh"));
        EXPECT_TRUE(waitUntil([&] { return d.h.property("devices-refresh", "enabled").toBool(); }));
        EXPECT_TRUE(d.h.isShown("device-session-s2"));
        EXPECT_FALSE(d.h.isShown("devices-problem"));
    }
}

// A 401 to the sign-out of another device is about this device's own sign-in, so it ends in its
// own notice and not in the message used for a refusal.
TEST(SignedInDevicesPage, AnEndedSignInLeavesOnlySignInAgainWhichReturnsToSignIn) {
    SignedInDevicesDevice d;
    d.listSessions(Json::array({SignedInDevicesDevice::entry("s2", false, "Asha's phone", d.minutesAgo(5))}));
    d.server.route("DELETE", "/auth/sessions/s2",
                   [](const FakeRequest&) { return FakeResponse::json(401, Json::object()); });
    ASSERT_TRUE(d.openScreen());
    ASSERT_TRUE(d.waitShown("device-session-s2"));
    ASSERT_TRUE(d.press("devices-sign-out-s2"));
    ASSERT_TRUE(d.waitShown("devices-sign-out-one-confirm"));
    ASSERT_TRUE(d.press("devices-sign-out-one-confirm"));
    ASSERT_TRUE(d.waitShown("devices-session-ended"));
    EXPECT_EQ(d.h.text("devices-session-ended-text"),
              "Your sign-in has ended. Sign in again to see and manage your devices.");
    // The rows stay readable, but the sign-out buttons are off, as the server would no longer
    // accept them.
    EXPECT_TRUE(d.h.isShown("device-session-s2"));
    EXPECT_FALSE(d.h.property("devices-sign-out-s2", "enabled").toBool());
    EXPECT_FALSE(d.h.property("devices-sign-out-all", "enabled").toBool());

    ASSERT_TRUE(d.press("devices-sign-in-again"));
    ASSERT_TRUE(d.waitShown("welcome-screen"));
    EXPECT_FALSE(d.h.isShown("signed-in-devices-page"));
    // The page must be off the stack, not just covered by the welcome screen.
    EXPECT_EQ(d.container().read(pageStackProvider).openCount(), 0);
}

TEST(SignedInDevicesPage, SignOutEverywhereShowsWhatStoppedItAndThenReturnsToSignIn) {
    SignedInDevicesDevice d;
    d.listSessions(Json::array({SignedInDevicesDevice::entry("s2", false, "Asha's phone", d.minutesAgo(5))}));
    Json devices = Json::array();
    devices.push_back({{"id", "dev-1"}, {"counterCode", "C1"}, {"role", "OWNER"}, {"name", "Owner"}, {"active", true}});
    for (const char* id : {"dev-2", "dev-3", "dev-4"})
        devices.push_back({{"id", id}, {"counterCode", id}, {"role", "CASHIER"}, {"name", id}, {"active", true}});
    // Four active devices are listed, but DELETE is answered only for the three cashiers. dev-1,
    // the owner's entry, is to be left alone.
    d.server.route("GET", "/devices", [devices](const FakeRequest&) {
        return FakeResponse::json(200, {{"devices", devices}});
    });
    for (const char* id : {"dev-2", "dev-3", "dev-4"})
        d.server.route("DELETE", QStringLiteral("/devices/") + id,
                       [](const FakeRequest&) { return FakeResponse::json(200, Json::object()); });
    // Ending the sessions fails at first, while removing a counter works, so the two steps can be
    // told apart.
    d.revokeAll = FakeResponse::json(503, Json::object());
    ASSERT_TRUE(d.openScreen());
    ASSERT_TRUE(d.waitShown("device-session-s2"));

    // Without counters: the problem, and this device stays signed in.
    ASSERT_TRUE(d.press("devices-sign-out-all"));
    ASSERT_TRUE(d.waitShown("devices-all-dialog")) << d.h.errors().toStdString();
    EXPECT_TRUE(d.h.isShown("devices-remove-counters"));
    // Removing counters cannot be undone by signing in again, so the box must start unticked.
    EXPECT_FALSE(d.h.property("devices-remove-counters", "checked").toBool());
    EXPECT_TRUE(d.h.isShown("devices-remove-warning"));
    ASSERT_TRUE(d.press("devices-all-confirm"));
    ASSERT_TRUE(d.waitShown("devices-banner"));
    EXPECT_EQ(d.h.text("devices-banner-text"),
              "We could not reach the service. Please try again in a moment. You are still signed in on this phone.");
    // The device list is not even read while the box is unticked.
    EXPECT_EQ(d.server.count("GET", "/devices"), 0);
    EXPECT_TRUE(d.ctl().state()->is<SessionReady>());

    // With the counters: three go before the problem, which says so, and the list is read again.
    const int listedBefore = d.listed;
    d.faults.offline = false;
    ASSERT_TRUE(d.press("devices-sign-out-all"));
    ASSERT_TRUE(d.waitShown("devices-remove-counters"));
    ASSERT_TRUE(d.h.click("devices-remove-counters"));
    ASSERT_TRUE(d.h.property("devices-remove-counters", "checked").toBool());
    ASSERT_TRUE(d.press("devices-all-confirm"));
    // A banner from the first try may still be up, so waiting for the banner alone could pass too
    // early. The new part of its text is awaited instead.
    ASSERT_TRUE(waitUntil([&] { return d.h.text("devices-banner-text").contains("3 counters"); }));
    EXPECT_EQ(d.h.text("devices-banner-text"),
              "We could not reach the service. Please try again in a moment. You are still signed in on this phone. 3 "
              "counters were removed before the problem.");
    // The failed try with the counters leads to exactly one more read of the sessions.
    EXPECT_TRUE(waitUntil([&] { return d.listed == listedBefore + 1; }));
    EXPECT_EQ(d.server.count("DELETE", "/devices/dev-2"), 1);

    // Now the server ends every sign-in: back to the sign-in screens, no page left above.
    d.revokeAll = FakeResponse::json(200, {{"revoked", 2}});
    ASSERT_TRUE(d.press("devices-sign-out-all"));
    ASSERT_TRUE(d.waitShown("devices-all-confirm"));
    // The box is left as the dialog opens it, so this try depends only on the answer to
    // revoke-all.
    ASSERT_TRUE(d.press("devices-all-confirm"));
    ASSERT_TRUE(d.waitShown("welcome-screen"));
    EXPECT_TRUE(d.ctl().state()->is<SessionSignedOut>());
    EXPECT_FALSE(d.h.isShown("signed-in-devices-page"));
    EXPECT_EQ(d.container().read(pageStackProvider).openCount(), 0);
}

TEST(SignedInDevicesPage, AnswersThatArriveAfterTheScreenClosedChangeNothing) {
    SignedInDevicesDevice d;
    d.hearMessages();
    d.listSessions(Json::array({SignedInDevicesDevice::entry("s2", false, "Asha's phone", d.minutesAgo(5))}));
    // Shared by the route and the test: the answer stays back until release is called, which puts
    // the closing of the screen before it.
    auto hold = std::make_shared<FakeHold>();
    d.server.route("DELETE", "/auth/sessions/s2",
                   [hold](const FakeRequest&) { return FakeResponse::json(200, Json::object()).heldBy(hold); });
    ASSERT_TRUE(d.openScreen());
    ASSERT_TRUE(d.waitShown("device-session-s2"));
    ASSERT_TRUE(d.press("devices-sign-out-s2"));
    ASSERT_TRUE(d.waitShown("devices-sign-out-one-confirm"));
    ASSERT_TRUE(d.press("devices-sign-out-one-confirm"));
    // The request must have reached the server before the screen is closed; otherwise there would
    // be no late answer to test.
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    // While one sign-out is under way, the other actions are off.
    EXPECT_FALSE(d.h.property("devices-sign-out-all", "enabled").toBool());
    EXPECT_FALSE(d.h.property("devices-refresh", "enabled").toBool());

    // Going back still works during the wait.
    ASSERT_TRUE(d.press("app-bar-back"));
    ASSERT_TRUE(d.waitGone("signed-in-devices-page"));
    hold->release();
    // Silence cannot be waited for, so the late answer gets time to do harm before the checks.
    d.h.settle(300);
    // The sign-out succeeded, yet its message must not appear once its screen is gone.
    EXPECT_TRUE(d.said.isEmpty()) << d.said.join("|").toStdString();
    EXPECT_EQ(d.container().read(pageStackProvider).openCount(), 0);
    EXPECT_TRUE(d.ctl().state()->is<SessionReady>());

    // A list that comes after the close opens nothing either.
    auto listHold = std::make_shared<FakeHold>();
    d.list = FakeResponse::json(200, {{"sessions", Json::array()}}).heldBy(listHold);
    launchDetached(d.container().read(deviceScreensProvider).openSignInDevices());
    ASSERT_TRUE(d.waitShown("devices-loading"));
    // As above, the close must come while the read is held, here during the first loading of a
    // newly opened screen.
    ASSERT_TRUE(waitUntil([&] { return listHold->waiting() == 1; }));
    ASSERT_TRUE(d.press("app-bar-back"));
    ASSERT_TRUE(d.waitGone("signed-in-devices-page"));
    listHold->release();
    d.h.settle(300);
    // A late list must not put the closed page back on the stack.
    EXPECT_EQ(d.container().read(pageStackProvider).openCount(), 0);
}

}  // namespace
}  // namespace tavelko
