/*
 * Pairs a signed-out device with a shop, mostly by driving the real gate and pairing page against
 * a fake server. A test sets the answer to POST /devices/pair, opens the page from the gate, types
 * or pastes a code, submits, and then reads the home shell or the problem sentence. The count of
 * pairing requests shows whether a code was refused on the device or by the server. One test skips
 * the page and drives the screen model directly, and the last one checks the problem sentences
 * with no device at all.
 */
#include "l10n/app_localizations.h"
#include "l10n/language_controller.h"
#include "providers/repository_providers.h"
#include "providers/session_repository_providers.h"
#include "support/qstring_printer.h"
#include "ui/devices/devices_fixture.h"
#include "ui/devices/pair_device_screen_model.h"
#include "ui/gate/gate_fixture.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tavelko::test {
namespace {

// A signed-out device on the gate with a fake clipboard, its pairing screen open.
class PairingDevice : public GateDevice {
public:
    // The clipboard is overridden before the gate starts, so a paste on the page reads the fake.
    // Pairing succeeds unless a test calls answerPair again before it submits.
    PairingDevice() {
        container().overrideWithValue<ClipboardPort>(clipboardPortProvider, clipboard);
        answerPair(paired());
    }
    // Adds a device block to the stored token pair. The new counter's code C7 appears nowhere else
    // in the setup, so finding it in the session proves that the answer was used.
    static FakeResponse paired() {
        Json body = testJson("auth/token_pair.json");
        body["device"] = Json{{"id", "dev-7"}, {"shopId", "shop-1"}, {"counterCode", "C7"}, {"role", "CASHIER"}};
        return FakeResponse::json(200, body);
    }
    // A later call takes the place of the earlier answer. The lambda keeps its own copy of `r`, so
    // a repeated request gets the same answer.
    void answerPair(FakeResponse r) {
        server.route("POST", "/devices/pair", [r](const FakeRequest&) { return r; });
    }
    // Stops at the first step that fails and returns false. After true the text field is shown and
    // can be typed into.
    bool openPairing() {
        if (!startGate() || !waitShown("pair-device")) return false;
        return h.click("pair-device") && waitShown("pair-text");
    }
    bool submitEnabled() { return h.property("pair-submit", "enabled").toBool(); }
    int pairs() { return server.count("POST", QStringLiteral("/devices/pair")); }

    // Shared with the container, so a test can change `content` after the override and the next
    // paste sees it.
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
};

TEST(PairDeviceScreen, ATypedCodePairsTheDeviceAndTheHomeOfTheNewCounterShows) {
    PairingDevice d;
    ASSERT_TRUE(d.openPairing()) << d.h.errors().toStdString();
    EXPECT_EQ(d.h.text("pair-note"),
              "This device needs the internet for this step only. After that it works without it.");
    EXPECT_FALSE(d.submitEnabled()) << "an empty field";
    EXPECT_EQ(d.h.text("pair-submit"), "Pair this device");
    d.h.typeText("pair-text", kPairingText);
    ASSERT_TRUE(waitUntil([&] { return d.submitEnabled(); }));
    ASSERT_TRUE(d.press("pair-submit"));
    ASSERT_TRUE(d.waitShown("home-shell"));
    EXPECT_FALSE(d.h.isShown("pair-device-page"));
    EXPECT_FALSE(d.h.isShown("welcome-screen"));
    // Also guards the index below: with no request logged, requests()[0] would be out of range.
    ASSERT_EQ(d.pairs(), 1);
    EXPECT_EQ(d.server.requests()[0].method, "POST");
    for (const auto& r : d.server.requests()) {
        // The field held "zelvora-pair:1:" and the token, but only the 43-character token is sent.
        // Comparing the whole body also catches an extra key.
        if (r.path == "/devices/pair") EXPECT_EQ(r.json(), (Json{{"token", kToken.toStdString()}}));
    }
    const auto* ready = d.ctl().state()->as<SessionReady>();
    // The pointer is null in any other session state, so the test must stop here before it is
    // read.
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->identity.counterCode, "C7");
}

TEST(PairDeviceScreen, ACodeThatDoesNotReadNeverReachesTheServer) {
    PairingDevice d;
    ASSERT_TRUE(d.openPairing());
    // In order: 42 characters, one too few; 44, one too many; a space after the prefix; the prefix
    // in capitals; and 43 characters ending in "+", which is the right length but outside the
    // URL-safe alphabet.
    for (const QString& text : {kToken.left(42), kToken + "A", QStringLiteral("zelvora-pair:1: ") + kToken,
                                QStringLiteral("ZELVORA-PAIR:1:") + kToken, kToken.left(42) + "+"}) {
        SCOPED_TRACE(text.toStdString());
        // Each text starts from an empty field, so the verdict is on that text alone.
        d.clear("pair-text");
        d.h.typeText("pair-text", text);
        d.h.settle();
        EXPECT_FALSE(d.submitEnabled());
        // Return is a second way to submit and must respect the disabled button too.
        d.h.pressKey(Qt::Key_Return);
    }
    // A request that must not come cannot be waited for, so time is given for one to arrive. The
    // single count covers all five texts.
    d.h.settle(100);
    EXPECT_EQ(d.pairs(), 0);
}

TEST(PairDeviceScreen, EachRefusalShowsItsSentenceKeepsTheTextAndTypingClearsIt) {
    struct Case {
        const char* name;
        FakeResponse answer;
        QString sentence;
    };
    // The wait comes from Retry-After in seconds: 30 is shown as seconds, 120 as 120 / 60 = 2
    // minutes.
    const Case cases[] = {
        {"used or expired", FakeResponse::json(401, Json::object()),
         "That code did not work. It may have been used already, or it has expired (a code works once, for 10 "
         "minutes). Ask the owner to show a new one."},
        {"shop full", FakeResponse::json(409, Json::object()),
         "The shop already has the most counters it can have. Ask the owner to remove one first."},
        {"30 seconds", FakeResponse::json(429, Json::object()).with("Retry-After", "30"),
         "Too many tries. Please wait 30 seconds and try again."},
        {"2 minutes", FakeResponse::json(429, Json::object()).with("Retry-After", "120"),
         "Too many tries. Please wait 2 minutes and try again."},
        {"server down", FakeResponse::json(503, Json::object()),
         "We could not reach the service. Please try again in a moment."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PairingDevice d;
        d.answerPair(c.answer);
        ASSERT_TRUE(d.openPairing());
        // The bare token is accepted as well as the full pairing text.
        d.h.typeText("pair-text", kToken);
        ASSERT_TRUE(waitUntil([&] { return d.submitEnabled(); }));
        ASSERT_TRUE(d.press("pair-submit"));
        ASSERT_TRUE(d.waitShown("pair-problem"));
        EXPECT_EQ(d.h.text("pair-problem"), c.sentence);
        // The text stays and the button is on again, so the same code can be sent once more
        // without retyping.
        EXPECT_EQ(d.h.text("pair-text"), kToken);
        EXPECT_TRUE(d.submitEnabled());
        EXPECT_TRUE(d.h.property("pair-paste", "enabled").toBool());
        EXPECT_TRUE(d.h.isShown("pair-device-page"));
        d.h.typeText("pair-text", "x");
        EXPECT_TRUE(d.waitGone("pair-problem"));
    }
}

TEST(PairDeviceScreen, PasteReplacesTheFieldWithTheTrimmedCodeAndLeavesAProblemShown) {
    PairingDevice d;
    d.answerPair(FakeResponse::json(401, Json::object()));
    ASSERT_TRUE(d.openPairing());
    // Nothing on the clipboard changes nothing.
    d.h.typeText("pair-text", "abc");
    ASSERT_TRUE(d.h.click("pair-paste"));
    EXPECT_EQ(d.h.text("pair-text"), "abc");

    // Blank space and line breaks on both sides must go, and the "abc" typed before must be
    // replaced, not added to.
    d.clipboard->content = QStringLiteral(" \n ") + kPairingText + QStringLiteral("  \n");
    ASSERT_TRUE(d.h.click("pair-paste"));
    EXPECT_EQ(d.h.text("pair-text"), kPairingText);
    ASSERT_TRUE(waitUntil([&] { return d.submitEnabled(); }));
    ASSERT_TRUE(d.press("pair-submit"));
    ASSERT_TRUE(d.waitShown("pair-problem"));

    d.clipboard->content = kToken;
    ASSERT_TRUE(d.h.click("pair-paste"));
    EXPECT_EQ(d.h.text("pair-text"), kToken);
    // Gives a delayed clearing time to happen before the check. A typed character removes the
    // problem, as the test above shows, but a paste does not.
    d.h.settle(100);
    EXPECT_TRUE(d.h.isShown("pair-problem"));
}

TEST(PairDeviceScreen, ADeviceThatHoldsAShopIsRefusedWithoutAskingTheServer) {
    PairingDevice d;
    runTask(
        d.container().read(deviceIdentityRepositoryProvider).save(DeviceIdentity{"shop-1", "dev-2", "C2", "CASHIER"}));
    // Declared after `d`, so it is destroyed before the container it was given.
    PairDeviceScreenModel model(d.container());
    model.edit(kPairingText);
    // The stored shop plays no part here: canSubmit accepts the text, and the refusal comes only
    // from pairAsync.
    ASSERT_TRUE(model.canSubmit());
    runTask(model.pairAsync(model.text()));
    EXPECT_EQ(model.problem(), PairProblem::deviceNotEmpty);
    EXPECT_EQ(model.problemText(),
              "This device still holds a shop's data. Sign in as that shop's owner, or sign out first, then pair it.");
    EXPECT_FALSE(model.busy());
    // No request was made, so the owner's code, which works once, is not used up.
    EXPECT_EQ(d.pairs(), 0);
}

// The pairing screen with a refused code, as a window shows it; TAVELKO_SCREENS_DIR keeps
// the pictures.
TEST(PairDeviceScreen, ShowsWideAndNarrowInEachLanguage) {
    const std::tuple<const char*, QSize, AppLanguage, const char*> looks[] = {
        {"wide", {1280, 768}, AppLanguage::En, "en"},
        {"narrow", {412, 760}, AppLanguage::Hi, "hi"},
        {"narrow", {412, 760}, AppLanguage::Kn, "kn"},
    };
    for (const auto& [layout, size, language, code] : looks) {
        const QString name =
            QStringLiteral("pair-device-%1-%2").arg(QString::fromLatin1(layout), QString::fromLatin1(code));
        SCOPED_TRACE(name.toStdString());
        PairingDevice d;
        d.answerPair(FakeResponse::json(401, Json::object()));
        runTask(d.h.language().choose(language));
        ASSERT_TRUE(d.startGate() && d.waitShown("pair-device"));
        // Resized before the click, so the pairing page opens at the size under test.
        d.h.resize(size.width(), size.height());
        ASSERT_TRUE(d.h.click("pair-device") && d.waitShown("pair-text"));
        d.h.typeText("pair-text", kPairingText);
        ASSERT_TRUE(d.press("pair-submit"));
        ASSERT_TRUE(d.waitShown("pair-problem"));
        d.h.settle(200);
        EXPECT_TRUE(d.keepScreen(name));
        // Leaves English chosen after each pass, as several tests here compare English sentences.
        // A failed ASSERT above returns before this line.
        runTask(d.h.language().choose(AppLanguage::En));
    }
}

TEST(PairProblemText, EveryProblemHasItsSentenceInEachLanguage) {
    for (const AppLanguage lang : {AppLanguage::En, AppLanguage::Hi, AppLanguage::Kn}) {
        const AppLocalizations& t = lookupAppLocalizations(lang);
        // Starts empty for each language, so the six sentences must differ within one language. A
        // new PairProblem has to be added to the list below by hand.
        QStringList seen;
        for (const PairProblem p : {PairProblem::invalidCode, PairProblem::deviceLimit, PairProblem::deviceNotEmpty,
                                    PairProblem::tooManyRequests, PairProblem::offline, PairProblem::unavailable}) {
            const QString s = pairProblemText(p, t, 30);
            EXPECT_FALSE(s.isEmpty());
            EXPECT_FALSE(seen.contains(s));
            seen.append(s);
        }
    }
    // The offline sentence needs no waiting time, so nullopt is a valid argument here.
    EXPECT_EQ(pairProblemText(PairProblem::offline, lookupAppLocalizations(AppLanguage::En), std::nullopt),
              "No internet connection. Connect and try again. (Pairing needs the internet once.)");
}

}  // namespace
}  // namespace tavelko::test
