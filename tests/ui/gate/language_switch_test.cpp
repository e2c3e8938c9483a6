/*
 * Walks the real gate through the signed-out pages, the shop creation steps and the home shell
 * tabs, and at each stop hands the page to goRound, which switches the language and compares the
 * visible texts with the app's own text sets. A completed round ends in English, so the steps
 * between two rounds start from the same language. Identities, tokens and server answers are put
 * on the GateDevice before startGate, because the start decides from them which page comes up.
 * Texts are looked up by key, so a probe also depends on its page being the one shown.
 */
#include "ui/gate/gate_fixture.h"

#include "domain/home_tabs.h"
#include "l10n/home_tab_text.h"
#include "ui/theme/bold_markup.h"

#include "l10n/texts/sign_in_texts.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <functional>

// Every page of the signed-out flow and every tab of the home shell goes through the round
// en -> kn -> hi -> en: the app stays up (a layout that keeps destroyed rows crashes here on
// a real X server) and the page's texts are those of each language in turn.

namespace tavelko {
namespace {

using namespace test;

// A text on the page and what the text set of a language says it is.
struct Probe {
    QString key;
    // A function and not a finished string, since the same probe is evaluated once for each
    // language, against that language's text set.
    std::function<QString(const AppLocalizations&)> expected;
};

// Goes round the languages on the page `page`: through its language sheet when the page has
// a chip (`chip`), else by choosing on the language controller as the settings will.
void goRound(GateDevice& d, const QString& page, const std::vector<Probe>& probes, const QString& chip = {}) {
    // English comes last so that the first step is a real change from an English page and the
    // round leaves the page as it found it.
    for (const AppLanguage language : {AppLanguage::Kn, AppLanguage::Hi, AppLanguage::En}) {
        const QString code = appLanguageCode(language);
        SCOPED_TRACE((page + " in " + code).toStdString());
        // With no chip the language changes behind the page, without a sheet opening over it; with
        // one, the same change goes through the user's clicks.
        if (chip.isEmpty()) {
            runTask(QmlTestHarness::language().choose(language));
        } else {
            ASSERT_TRUE(d.h.click(chip));
            // The pause lets the sheet open before its entry is clicked; the one after the click
            // lets it close before the page is read.
            d.h.settle(300);
            ASSERT_TRUE(d.h.click("language-" + code));
            d.h.settle(300);
        }
        d.h.settle(100);
        // Confirmed before any text is read, so a switch that did not happen is reported as such
        // and not as a list of wrong texts. A failed ASSERT here leaves goRound only; the calling
        // test goes on.
        ASSERT_EQ(QmlTestHarness::language().languageCode(), code);
        ASSERT_TRUE(d.h.isShown(page));
        const AppLocalizations& t = lookupAppLocalizations(language);
        // EXPECT lets the remaining probes run after a mismatch, and the key printed with it tells
        // which text was wrong.
        for (const auto& p : probes) EXPECT_EQ(d.h.text(p.key), p.expected(t)) << p.key.toStdString();
    }
}

// Nothing is in the token store, so the gate opens on the welcome page. The test then goes forward
// by clicks alone, each round running on the page the previous click opened.
TEST(LanguageSwitch, WelcomeQrSignInAndBothPhoneSignInPagesSurviveEachSwitchAndFollowIt) {
    GateDevice d;
    ASSERT_TRUE(d.startGate()) << d.h.errors().toStdString();
    ASSERT_TRUE(d.waitShown("welcome-screen"));
    goRound(d, "welcome-screen",
            {{"welcome-heading", [](const AppLocalizations& t) { return t.signIn().welcomeHeading(); }},
             {"welcome-role-shopkeeper-title",
              [](const AppLocalizations& t) { return t.signIn().welcomeShopkeeperTitle(); }},
             {"pair-device", [](const AppLocalizations& t) { return t.signIn().welcomePairDevice(); }}},
            "welcome-language");

    // The service cannot start a QR request: the page shows its problem, the steps and the
    // lifetimes, and offers the code by SMS.
    ASSERT_TRUE(d.h.click("welcome-role-shopkeeper"));
    ASSERT_TRUE(d.waitShown("pcs-use-code"));
    // The steps are compared after boldMarkup, because the page shows the marked-up form and not
    // the raw text of the language set.
    goRound(d, "pc-sign-in",
            {{"step-1", [](const AppLocalizations& t) { return boldMarkup(t.signIn().pcsStep1Owner()); }},
             {"step-2", [](const AppLocalizations& t) { return boldMarkup(t.signIn().pcsStep2()); }},
             {"step-3", [](const AppLocalizations& t) { return boldMarkup(t.signIn().pcsStep3()); }},
             {"pcs-remember-device", [](const AppLocalizations& t) { return t.signIn().pcsRememberDevice(); }},
             {"pcs-use-code", [](const AppLocalizations& t) { return t.signIn().pcsUseCode(); }}},
            "pcs-language");

    ASSERT_TRUE(d.h.click("pcs-use-code"));
    ASSERT_TRUE(d.waitShown("phone-field"));
    goRound(d, "sign-in-flow",
            {{"sign-in-title", [](const AppLocalizations& t) { return t.signIn().signInPhoneTitle(); }},
             {"sign-in-help", [](const AppLocalizations& t) { return t.signIn().signInHelp(); }},
             {"send-code", [](const AppLocalizations& t) { return t.signIn().signInSendCode(); }}});

    // Typed as ten plain digits; the next page is expected to show them grouped, 98765 43210, in
    // every language.
    d.h.typeText("phone-field", "9876543210");
    ASSERT_TRUE(d.h.click("send-code"));
    ASSERT_TRUE(d.waitShown("otp-field"));
    // The resend wait is expected at 30 in all three languages: the container runs on fake time,
    // and this test never advances it, so a switch that restarted or dropped the countdown text
    // would show here.
    goRound(d, "otp-field",
            {{"sign-in-title", [](const AppLocalizations& t) { return t.signIn().signInCodeTitle(); }},
             {"code-sent-to", [](const AppLocalizations& t) { return t.signIn().signInCodeSentTo("98765 43210"); }},
             {"change-number", [](const AppLocalizations& t) { return t.signIn().signInChange(); }},
             {"verify-code", [](const AppLocalizations& t) { return t.signIn().signInVerify(); }},
             {"resend-code", [](const AppLocalizations& t) { return t.signIn().signInResendWait(30); }}});
}

// The account signs in as a seller while the shops route answers 403 and the account answer is an
// empty object, which leads to the landing page for someone who is no seller. The code is verified
// on the controller directly, so the phone pages play no part.
TEST(LanguageSwitch, TheSignInLandingFollowsEachSwitch) {
    GateDevice d;
    d.me = FakeResponse::json(200, Json::object());
    ASSERT_TRUE(d.startGate());
    runTask(d.ctl().verifyOtp("9876543210", "123456", nullptr, WelcomeRole::Seller));
    ASSERT_TRUE(d.waitShown("sign-in-landing"));
    goRound(d, "sign-in-landing",
            {{"landing-title", [](const AppLocalizations& t) { return t.signIn().landNoSellerTitle(); }},
             {"landing-body", [](const AppLocalizations& t) { return t.signIn().landNoSellerBody(); }},
             {"landing-use-different", [](const AppLocalizations& t) { return t.signIn().useDifferentNumber(); }}});
}

TEST(LanguageSwitch, EveryStepOfCreatingAShopFollowsEachSwitch) {
    GateDevice d;
    // A stored token makes the start resume a session, and the empty account answer names no shop,
    // so the gate goes to shop creation instead of the welcome page.
    d.store->token = "r1";
    d.me = FakeResponse::json(200, Json::object());
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("shop-name-field"));
    const std::function<QString(const AppLocalizations&)> headings[] = {
        [](const AppLocalizations& t) { return t.signIn().csHeadingAbout(); },
        [](const AppLocalizations& t) { return t.signIn().csHeadingWhere(); },
        [](const AppLocalizations& t) { return t.signIn().csHeadingPhotos(); },
        [](const AppLocalizations& t) { return t.signIn().csHeadingWho(); },
    };
    // Steps count from 1, as the progress text does, while the headings are indexed from 0: step 3
    // reads headings[2], the photos heading.
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        // The fields are filled before the round, so the enabled check after it covers input that
        // has lived through three switches.
        if (step == 1) {
            d.h.typeText("shop-name-field", "Ravi Stores");
            d.h.typeText("shop-upi-field", "ravi@okaxis");
        }
        if (step == 2) d.h.typeText("shop-location-field", "12.97, 77.59");
        // Steps 1 to 3 end in the next button and step 4 in the create button; the expected label
        // below splits at the same place.
        const QString button = step < 4 ? "wizard-next" : "create-shop";
        goRound(d, "create-shop-screen",
                {{"wizard-progress", [step](const AppLocalizations& t) { return t.signIn().csProgress(step); }},
                 {"wizard-heading", headings[step - 1]},
                 {button, [step](const AppLocalizations& t) {
                      return step < 4 ? t.signIn().csNext() : t.signIn().csCreate();
                  }}});
        // What was typed stays through the switches.
        ASSERT_TRUE(d.h.property(button, "enabled").toBool());
        // The button of step 4 is checked but not pressed, so no shop is requested.
        if (step < 4) ASSERT_TRUE(d.h.click(button));
    }
}

TEST(LanguageSwitch, EveryTabOfEachRolesHomeShellFollowsEachSwitchWithTheRailAndWithTheBottomBar) {
    struct Case {
        const char* role;
        QSize size;
    };
    const Case cases[] = {
        {"OWNER", {1280, 800}}, {"OWNER", {400, 800}},   {"CASHIER", {1280, 800}},
        {"CASHIER", {400, 800}}, {"HELPER", {1280, 800}}, {"HELPER", {400, 800}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.role) + (c.size.width() < 900 ? " with the bottom bar" : " with the rail"));
        GateDevice d;
        // The saved identity is enough for the home shell: no token is stored here. It has to be
        // saved before startGate, which picks the shell.
        runTask(d.container().read(deviceIdentityRepositoryProvider).save(DeviceIdentity{"shop-1", "dev-1", "C1", c.role}));
        ASSERT_TRUE(d.startGate());
        ASSERT_TRUE(d.waitShown("home-shell"));
        d.h.resize(c.size.width(), c.size.height());
        // The expected tabs come from the app's own function with the same 900 limit: 1280 asks
        // for the wide set, 400 for the narrow one. The test therefore checks labels and bodies,
        // not which tabs a role should have.
        const auto tabs = tabsForRole(QString(c.role), c.size.width() >= 900);
        // An empty list would let both loops below pass without checking anything.
        ASSERT_FALSE(tabs.empty());
        std::vector<Probe> labels;
        for (const HomeTab tab : tabs) {
            labels.push_back({"tab-" + homeTabName(tab) + "-label",
                              [tab](const AppLocalizations& t) { return homeTabLabel(tab, t); }});
        }
        // All labels are probed on each tab, since the rail or bar stays beside every body. Four
        // tabs would give 4 tabs x 3 languages x 4 labels, 48 comparisons.
        for (const HomeTab tab : tabs) {
            ASSERT_TRUE(d.h.click("tab-" + homeTabName(tab))) << homeTabName(tab).toStdString();
            ASSERT_TRUE(d.waitShown("tab-body-" + homeTabName(tab)));
            goRound(d, "tab-body-" + homeTabName(tab), labels);
        }
    }
}

}  // namespace
}  // namespace tavelko
