/*
 * Tests how a shop's devices are listed, added and removed, first through the plain functions for
 * clock and tile texts, then on the whole screen against a fake server. CountersDevice holds the
 * server, timers, clipboard and pages. A test sets an answer, makes the press that needs it, waits
 * for the item that proves the answer arrived, and then reads texts and counts requests. Answers
 * must be in place before the press that asks for them. Time moves only when a test advances the
 * timers, so an hour's expiry takes no real waiting.
 */
#include "l10n/app_localizations.h"
#include "support/model_checker.h"
#include "support/qstring_printer.h"
#include "ui/devices/counters_screen_model.h"
#include "ui/devices/devices_fixture.h"
#include "ui/devices/pairing_qr_page_model.h"

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

TEST(PairingClock, CountsWholeSecondsUpAndWritesMinutesUncapped) {
    struct Case {
        qint64 msLeft;
        qint64 seconds;
        QString clock;
    };
    // Seconds round up, so 299001 ms is still 300 and 1 ms is still 1. The seconds are not held at
    // zero: -1500 ms gives -1, because rounding up goes towards zero. The clock does hold them,
    // and writes 00:00 for -1. An hour stays 60:00.
    const Case cases[] = {
        {300000, 300, "05:00"}, {299001, 300, "05:00"}, {299000, 299, "04:59"},
        {61000, 61, "01:01"},   {1, 1, "00:01"},        {0, 0, "00:00"},
        {-1, 0, "00:00"},       {-1500, -1, "00:00"},   {3600000, 3600, "60:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.msLeft);
        EXPECT_EQ(pairingLeftSeconds(1000000 + c.msLeft, 1000000), c.seconds);
        EXPECT_EQ(pairingClock(pairingLeftSeconds(1000000 + c.msLeft, 1000000)), c.clock);
    }
}

TEST(DeviceTile, SaysWhatEachDeviceIsAndOffersRemovalOnlyForActiveCountersAndHelpers) {
    const AppLocalizations& t = lookupAppLocalizations(AppLanguage::En);
    const qint64 now = 1767225600000;
    // Exactly two hours before now, which the rows below expect as "2 hours ago".
    const auto seen = QDateTime::fromMSecsSinceEpoch(now - 2 * 3600 * 1000, Qt::UTC);
    struct Case {
        ShopDevice device;
        bool mine;
        QString subtitle;
        bool removable;
    };
    // A device can be removed when it is active and not an owner, so neither owner row offers it,
    // whether it is this device or not. Owners show no last-seen time even when there is one, as
    // d9 has. A removed device says so in place of its last-seen time, and a missing time reads
    // "never".
    const Case cases[] = {
        {{"d1", "C1", "OWNER", "Main", true, std::nullopt}, true, "Owner · this device", false},
        {{"d9", "C9", "OWNER", "Other owner", true, seen}, false, "Owner", false},
        {{"d2", "C2", "CASHIER", "Front", true, seen}, false, "Cashier · last seen 2 hours ago", true},
        {{"d3", "C3", "HELPER", "Pack", true, std::nullopt}, false, "Helper · last seen never", true},
        {{"d4", "C4", "CASHIER", "Old", false, seen}, false, "Cashier · removed", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device.name.toStdString());
        const DeviceTileRow row = deviceTileRow(c.device, c.mine, now, t);
        EXPECT_EQ(row.subtitle, c.subtitle);
        EXPECT_EQ(row.removable, c.removable);
        EXPECT_EQ(row.active, c.device.active);
    }
}

TEST(CountersScreen, ListsEveryDeviceWithTheirLinesAndRemoveButtonsOnlyForActiveCounters) {
    CountersDevice d;
    // A second owner that is not this device; its subtitle has to be a bare "Owner", unlike C1's.
    d.devices.push_back(CountersDevice::device("dev-9", "C4", "OWNER", "Back office PC"));
    d.answerDevices(d.devices);
    ASSERT_TRUE(d.open()) << d.h.errors().toStdString();
    // C4 was added last, so once its row shows, the rows before it can be read as well.
    ASSERT_TRUE(d.waitShown("device-C4"));
    EXPECT_EQ(d.h.text("device-name-C1"), "Main counter");
    EXPECT_EQ(d.h.text("device-subtitle-C1"), "Owner · this device");
    EXPECT_EQ(d.h.text("device-subtitle-C2"), "Cashier · last seen 5 minutes ago");
    EXPECT_EQ(d.h.text("device-subtitle-C3"), "Helper · removed");
    EXPECT_EQ(d.h.text("device-subtitle-C4"), "Owner");
    // A removed device stays in the list, greyed out and without a remove button.
    EXPECT_FALSE(d.h.property("device-C3", "enabled").toBool());
    EXPECT_TRUE(d.h.property("device-C2", "enabled").toBool());
    EXPECT_TRUE(d.h.isShown("remove-C2"));
    for (const char* none : {"remove-C1", "remove-C3", "remove-C4"}) EXPECT_FALSE(d.h.isShown(none)) << none;
    EXPECT_TRUE(d.h.property("add-cashier", "enabled").toBool());
    EXPECT_TRUE(d.h.property("add-helper", "enabled").toBool());
    EXPECT_FALSE(d.h.isShown("counters-problem"));
    EXPECT_FALSE(d.h.isShown("counters-loading"));

    // The list model keeps its rows by id through a reload.
    auto* model = d.h.find("counters-screen")->findChild<CountersScreenModel*>();
    ASSERT_TRUE(model);
    // Has to be attached before the reload, since it can only judge the changes the model reports
    // while it is watching.
    ModelChecker checker(model->devices());
    // Index 1 is C2. Only its name changes, so the reload should update one row and leave the
    // others in place.
    d.devices[1]["name"] = "Front till";
    d.answerDevices(d.devices);
    ASSERT_TRUE(d.h.click("counters-refresh"));
    ASSERT_TRUE(waitUntil([&] { return d.h.text("device-name-C2") == "Front till"; }));
    // One list request from opening the screen and one from the refresh.
    EXPECT_EQ(d.listed(), 2);
    EXPECT_TRUE(checker.faults().isEmpty()) << checker.faults().join("; ").toStdString();
}

TEST(CountersScreen, AddingACashierAsksForANameThenShowsTheCodeThatCountsDownAndCopies) {
    CountersDevice d;
    // 300 seconds is where the 05:00 further down comes from.
    d.answer("POST", "/devices/pairing-tokens", FakeResponse::json(200, CountersDevice::offer("CASHIER", 300)));
    ASSERT_TRUE(d.open());
    ASSERT_TRUE(d.loaded());
    ASSERT_TRUE(d.press("add-cashier"));
    ASSERT_TRUE(d.waitShown("device-name-dialog"));
    EXPECT_EQ(d.h.text("device-name-title"), "Add a cashier counter");
    EXPECT_EQ(d.h.text("device-name-text"),
              "A cashier counter bills and takes payment. It never sees your purchase prices or profit.");
    EXPECT_EQ(d.h.property("device-name", "placeholderText").toString(), "Cashier counter");
    EXPECT_EQ(d.h.property("device-name", "maximumLength").toInt(), 40);
    // The spaces around the name must be gone from the request checked below.
    d.h.typeText("device-name", "  Front desk ");
    ASSERT_TRUE(d.press("device-name-ok"));

    ASSERT_TRUE(d.waitShown("pairing-qr-page"));
    EXPECT_EQ(d.server.count("POST", "/devices/pairing-tokens"), 1);
    // The whole body is compared, so an extra field would fail as well. Reading the last request
    // works because nothing else is sent after the offer.
    EXPECT_EQ(d.server.requests().back().json(), (Json{{"role", "CASHIER"}, {"deviceName", "Front desk"}}));
    EXPECT_TRUE(d.h.isShown("pairing-qr"));
    EXPECT_EQ(d.h.property("pairing-qr", "text").toString(), kPairingText);
    EXPECT_EQ(d.h.text("pairing-instruction"),
              "On the new device, open Tavelko, choose \"Pair this device\" and scan this code.");
    EXPECT_EQ(d.h.text("pairing-time"),
              "Works once, and for 05:00 more. Anyone who scans it before then can join your shop as a cashier, so "
              "show it only to that device.");
    // One second off 300 leaves 299, which reads 04:59.
    d.timers.advance(1000);
    d.h.settle();
    EXPECT_TRUE(d.h.text("pairing-time").startsWith("Works once, and for 04:59 more."));

    ASSERT_TRUE(d.press("pairing-copy"));
    EXPECT_EQ(d.clipboard->content, kPairingText);
    // One press makes one write, so the copy is not repeated behind the notice.
    EXPECT_EQ(d.clipboard->writes, 1);
    ASSERT_TRUE(d.waitShown("pairing-notice"));
    EXPECT_EQ(d.h.text("pairing-notice-text"), "Code copied. Paste it on the new device.");

    // Done reloads the list and ends the flow.
    ASSERT_TRUE(d.press("pairing-done"));
    ASSERT_TRUE(d.waitGone("pairing-qr-page"));
    // The second list request proves that Done reloads, without a change in the rows to show it.
    ASSERT_TRUE(waitUntil([&] { return d.listed() == 2; }));
    // Gives a name dialog opened by mistake time to appear; without the wait the next check could
    // pass too early.
    d.h.settle(100);
    EXPECT_FALSE(d.h.isShown("device-name-dialog"));
    EXPECT_TRUE(d.h.isShown("counters-screen"));
}

TEST(CountersScreen, AnExpiredCodeOffersOnlyANewOneWhichReloadsAndAsksForTheNameAgain) {
    CountersDevice d;
    d.answer("POST", "/devices/pairing-tokens", FakeResponse::json(200, CountersDevice::offer("HELPER", 3600)));
    ASSERT_TRUE(d.open({420, 800}));
    ASSERT_TRUE(d.loaded());
    ASSERT_TRUE(d.press("add-helper"));
    ASSERT_TRUE(d.waitShown("device-name-dialog"));
    EXPECT_EQ(d.h.text("device-name-title"), "Add a helper device");
    EXPECT_EQ(d.h.property("device-name", "placeholderText").toString(), "Helper device");
    ASSERT_TRUE(d.press("device-name-ok"));
    ASSERT_TRUE(d.waitShown("pairing-qr-page"));
    // The field was left untouched. Its placeholder, "Helper device", is only a hint and must not
    // be sent as a name, so the body holds the role alone.
    EXPECT_EQ(d.server.requests().back().json(), (Json{{"role", "HELPER"}})) << "an empty name is not sent";
    EXPECT_EQ(d.h.text("header-title"), "Helper device");
    EXPECT_TRUE(d.h.text("pairing-time").startsWith("Works once, and for 60:00 more."));
    EXPECT_TRUE(d.h.text("pairing-time").contains("as a helper"));

    // Stops one second short of the hour: 3600 - 3599 leaves 1, and the code is still offered.
    d.timers.advance(3599 * 1000);
    d.h.settle();
    EXPECT_TRUE(d.h.text("pairing-time").startsWith("Works once, and for 00:01 more."));
    // Now exactly zero is left, and that already counts as expired; the page does not wait for a
    // negative rest.
    d.timers.advance(1000);
    d.h.settle();
    EXPECT_EQ(d.h.text("pairing-instruction"), "This code has expired.");
    EXPECT_EQ(d.h.text("pairing-time"), "Make a new code to pair a device.");
    // An expired code can no longer be scanned or copied, and Done goes too, which leaves the new
    // code button as the way on.
    EXPECT_FALSE(d.h.isShown("pairing-qr"));
    EXPECT_FALSE(d.h.isShown("pairing-copy"));
    EXPECT_FALSE(d.h.isShown("pairing-done"));
    ASSERT_TRUE(d.press("pairing-new"));
    ASSERT_TRUE(d.waitShown("device-name-dialog"));
    EXPECT_EQ(d.listed(), 2) << "the list reloads before the name is asked again";
    // The flow starts over with an empty name but keeps the role, as the helper title shows.
    EXPECT_EQ(d.h.text("device-name"), "");
    EXPECT_EQ(d.h.text("device-name-title"), "Add a helper device");
}

TEST(CountersScreen, RemovingACounterAsksFirstThenSaysSoAndShowsItRemoved) {
    CountersDevice d;
    ASSERT_TRUE(d.open());
    ASSERT_TRUE(d.loaded());
    // Cancel asks nothing of the server.
    ASSERT_TRUE(d.press("remove-C2"));
    ASSERT_TRUE(d.waitShown("remove-device-dialog"));
    EXPECT_EQ(d.h.text("remove-title"), "Remove Front desk?");
    EXPECT_TRUE(d.h.text("remove-text").startsWith("Counter C2 will stop working at once and cannot sell again."));
    ASSERT_TRUE(d.press("remove-cancel"));
    ASSERT_TRUE(d.waitGone("remove-device-dialog"));
    EXPECT_EQ(d.server.count("DELETE", "/devices/dev-2"), 0);

    // A copy, so the list the server gives keeps C2 active until this one is put in its place.
    Json after = d.devices;
    after[1]["active"] = false;
    // Holds back the answer to the DELETE, so the screen can be looked at while the removal is
    // still under way.
    auto hold = std::make_shared<FakeHold>();
    d.answer("DELETE", "/devices/dev-2", FakeResponse::json(200, Json::object()).heldBy(hold));
    ASSERT_TRUE(d.press("remove-C2"));
    ASSERT_TRUE(d.waitShown("remove-device-dialog"));
    ASSERT_TRUE(d.press("remove-confirm"));
    // Waits until the request has reached the server; before that the busy state might not have
    // begun.
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    // Busy: nothing else starts meanwhile.
    EXPECT_FALSE(d.h.property("remove-C2", "enabled").toBool());
    EXPECT_FALSE(d.h.property("add-cashier", "enabled").toBool());
    EXPECT_FALSE(d.h.property("add-helper", "enabled").toBool());
    EXPECT_FALSE(d.h.property("counters-refresh", "enabled").toBool());
    // Set before the release, because the screen reloads the list as soon as the removal succeeds.
    // The other way round, the reload could still fetch C2 as active.
    d.answerDevices(after);
    hold->release();
    ASSERT_TRUE(d.waitShown("counters-notice"));
    EXPECT_EQ(d.h.text("counters-notice-text"), "Front desk was removed.");
    ASSERT_TRUE(waitUntil([&] { return d.h.text("device-subtitle-C2") == "Cashier · removed"; }));
    EXPECT_FALSE(d.h.isShown("remove-C2"));
    // One DELETE in all: the cancelled dialog sent none and the confirmed one was not sent twice.
    EXPECT_EQ(d.server.count("DELETE", "/devices/dev-2"), 1);
}

TEST(CountersScreen, AFailedFirstLoadShowsOnlyItsProblemAndTryAgain) {
    CountersDevice d;
    // Replaces the list answer before the screen opens, so the very first load fails. Opening
    // still succeeds, since the failure is shown inside the screen.
    d.answer("GET", "/devices", FakeResponse::json(503, Json::object()));
    ASSERT_TRUE(d.open());
    ASSERT_TRUE(d.waitShown("counters-retry"));
    EXPECT_EQ(d.h.text("counters-problem"), "We could not reach the service. Please try again in a moment.");
    EXPECT_FALSE(d.h.isShown("counters-card"));
    // Adding stays off until a list has loaded once, and the check after the retry shows it come
    // on.
    EXPECT_FALSE(d.h.property("add-cashier", "enabled").toBool());
    EXPECT_FALSE(d.h.property("add-helper", "enabled").toBool());

    d.answerDevices(d.devices);
    ASSERT_TRUE(d.press("counters-retry"));
    ASSERT_TRUE(d.waitShown("counters-card"));
    EXPECT_FALSE(d.h.isShown("counters-retry"));
    EXPECT_FALSE(d.h.isShown("counters-problem"));
    EXPECT_TRUE(d.h.property("add-cashier", "enabled").toBool());

    // A failed reload keeps the list, with the problem above it.
    d.answer("GET", "/devices", FakeResponse::json(429, Json::object()).with("Retry-After", "30"));
    ASSERT_TRUE(d.h.click("counters-refresh"));
    ASSERT_TRUE(d.waitShown("counters-problem"));
    EXPECT_EQ(d.h.text("counters-problem"), "Too many tries. Please wait 30 seconds and try again.");
    EXPECT_TRUE(d.h.isShown("counters-card"));
    EXPECT_TRUE(d.h.isShown("device-C2"));
    // The big retry button is for a screen with no list; here the old list remains and refresh
    // does that work.
    EXPECT_FALSE(d.h.isShown("counters-retry"));
}

TEST(CountersScreen, ARefusedOfferOrRemovalIsSaidInANotice) {
    struct Case {
        const char* name;
        const char* method;
        QString path;
        int status;
        QString sentence;
    };
    // The sentence depends on the call as well as the status: 409 on an offer means the shop is
    // full, while 409 on a removal means this device may not do it.
    const Case cases[] = {
        {"offer at the device limit", "POST", "/devices/pairing-tokens", 409,
         "The shop already has the most counters it can have. Remove one first."},
        {"removal of a device gone", "DELETE", "/devices/dev-2", 404, "That counter is no longer in the shop."},
        {"removal refused", "DELETE", "/devices/dev-2", 409, "This device is not allowed to do that."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CountersDevice d;
        d.answer(c.method, c.path, FakeResponse::json(c.status, Json::object()));
        ASSERT_TRUE(d.open());
        ASSERT_TRUE(d.loaded());
        // Wrapped in QByteArray so that the characters are compared and not the two pointers.
        if (QByteArray(c.method) == "POST") {
            ASSERT_TRUE(d.press("add-cashier"));
            ASSERT_TRUE(d.waitShown("device-name-dialog"));
            ASSERT_TRUE(d.press("device-name-ok"));
        } else {
            ASSERT_TRUE(d.press("remove-C2"));
            ASSERT_TRUE(d.waitShown("remove-device-dialog"));
            ASSERT_TRUE(d.press("remove-confirm"));
        }
        ASSERT_TRUE(d.waitShown("counters-notice"));
        EXPECT_EQ(d.h.text("counters-notice-text"), c.sentence);
        EXPECT_FALSE(d.h.isShown("pairing-qr-page"));
        // A refused request must end the busy state too, or the screen would stay locked after its
        // notice.
        EXPECT_TRUE(d.h.property("add-cashier", "enabled").toBool()) << "busy ends";
    }
}

TEST(CountersScreen, ClosingTheScreenWhileAnOfferIsOnItsWayShowsNoCodePage) {
    CountersDevice d;
    auto hold = std::make_shared<FakeHold>();
    d.answer("POST", "/devices/pairing-tokens", FakeResponse::json(200, CountersDevice::offer("CASHIER")).heldBy(hold));
    ASSERT_TRUE(d.open());
    ASSERT_TRUE(d.loaded());
    ASSERT_TRUE(d.press("add-cashier"));
    ASSERT_TRUE(d.waitShown("device-name-dialog"));
    ASSERT_TRUE(d.press("device-name-ok"));
    // The offer has to be on its way before the pages close; otherwise the test would only show
    // that closing stops a request from starting.
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    d.closePages();
    // Closing is finished before the answer is let go, so the answer surely arrives at a screen
    // that is gone.
    ASSERT_TRUE(waitUntil([&] { return d.closed; }));
    hold->release();
    // Leaves the late answer time to do its work. Checked at once, the page could be missing just
    // because the answer had not been handled yet.
    d.h.settle(300);
    EXPECT_TRUE(d.pages().openPages().empty());
    EXPECT_FALSE(d.h.isShown("pairing-qr-page"));
}

}  // namespace
}  // namespace tavelko::test
