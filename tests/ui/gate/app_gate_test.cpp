#include "ui/gate/gate_fixture.h"

#include "data/session/session_state.h"
#include "l10n/texts/sign_in_texts.h"
#include "main/session_start.h"
#include "support/qstring_printer.h"
#include "ui/gate/app_gate_model.h"

#include <gtest/gtest.h>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>

#include <algorithm>
#include <vector>

namespace tavelko {
namespace {

using namespace test;

const DeviceIdentity kCashier{"shop-1", "dev-2", "C2", "CASHIER"};

AppGateModel* gateModel(GateDevice& d) { return d.h.root()->property("model").value<AppGateModel*>(); }

TEST(AppGate, ShowsTheLoadingViewUntilTheStoredSessionIsRead) {
    GateDevice d;
    ASSERT_TRUE(d.startGate(false)) << d.h.errors().toStdString();
    EXPECT_TRUE(d.h.isShown("session-loading"));
    EXPECT_EQ(gateModel(d)->screen(), AppGateModel::Screen::Loading);
    runTask(d.ctl().start());
    EXPECT_TRUE(d.waitShown("welcome-screen"));
    EXPECT_FALSE(d.h.isShown("session-loading"));
    EXPECT_EQ(gateModel(d)->screen(), AppGateModel::Screen::SignedOut);
    EXPECT_EQ(gateModel(d)->role(), DeviceRole::NoRole);
}

TEST(AppGate, TheWelcomeScreenMarksTheRoleUsedLast) {
    const std::pair<std::optional<WelcomeRole>, QString> cases[] = {
        {std::nullopt, ""},
        {WelcomeRole::Shopkeeper, "welcome-role-shopkeeper"},
        {WelcomeRole::Seller, "welcome-role-seller"},
    };
    for (const auto& [stored, card] : cases) {
        SCOPED_TRACE(card.toStdString());
        GateDevice d;
        if (stored) runTask(d.container().read(lastRoleRepositoryProvider).save(*stored));
        ASSERT_TRUE(d.startGate());
        ASSERT_TRUE(d.waitShown("welcome-screen"));
        d.h.settle(100);
        QQuickItem* badge = d.h.isShown("welcome-last-used") ? d.h.item("welcome-last-used") : nullptr;
        QString marked;
        for (QQuickItem* i = badge; i && marked.isEmpty(); i = i->parentItem()) {
            if (i->objectName().startsWith("welcome-role-")) marked = i->objectName();
        }
        EXPECT_EQ(marked, card);
    }
}

TEST(AppGate, StartUpsSessionStepLeavesLoadingBeforeTheFirstFrame) {
    GateDevice d;
    runTask(d.container().read(deviceIdentityRepositoryProvider).save(kCashier));
    ASSERT_TRUE(d.ctl().state()->is<SessionLoading>());
    runTask(startSession(d.container()));
    EXPECT_TRUE(d.ctl().state()->is<SessionReady>());
    ASSERT_TRUE(d.startGate(false));
    EXPECT_TRUE(d.h.isShown("home-shell"));
    EXPECT_FALSE(d.h.isShown("session-loading"));
}

// The QML files an engine asks for, by file name.
class LoadedFiles final : public QQmlAbstractUrlInterceptor {
public:
    QUrl intercept(const QUrl& url, DataType type) override {
        if (type == QmlFile) names.push_back(url.fileName());
        return url;
    }
    std::vector<QString> names;
};

TEST(AppGate, AStartIntoTheHomeLoadsNoFileOfTheOtherScreens) {
    LoadedFiles loaded;
    GateDevice d;
    d.h.setUrlInterceptor(&loaded);
    runTask(d.container().read(deviceIdentityRepositoryProvider).save(kCashier));
    runTask(startSession(d.container()));
    ASSERT_TRUE(d.startGate(false));
    ASSERT_TRUE(d.waitShown("home-shell"));
    EXPECT_NE(std::find(loaded.names.begin(), loaded.names.end(), "HomeShell.qml"), loaded.names.end());
    for (const char* other :
         {"SignedOutFlow.qml", "Finishing.qml", "SignInLandingScreen.qml", "CreateShopScreen.qml",
          "SellerSignupScreen.qml", "SalespersonHome.qml", "SalespersonShell.qml", "PairDeviceScreen.qml"}) {
        EXPECT_EQ(std::find(loaded.names.begin(), loaded.names.end(), QString::fromUtf8(other)), loaded.names.end())
            << other;
    }
}

TEST(AppGate, ShowsTheScreenOfEachSessionState) {
    struct Case {
        const char* name;
        bool cashierStored;
        bool sessionStored;
        FakeResponse me;
        std::optional<WelcomeRole> verifiedAs;
        QString shown;
        QString key;
        QString text;
    };
    const Case cases[] = {
        {"nothing stored", false, false, FakeResponse::json(503, Json::object()), {}, "welcome-screen", "welcome-heading",
         "How will you use Tavelko?"},
        {"session no longer accepted", false, true, FakeResponse::json(401, Json::object()), {}, "welcome-screen",
         "welcome-notice", "Please sign in again."},
        {"service unreachable", false, true, FakeResponse::json(503, Json::object()), {}, "finishing", "finishing-problem",
         "We could not reach the service. Please try again in a moment."},
        {"salesperson asked without an account", false, false, FakeResponse::json(200, Json::object()), WelcomeRole::Seller,
         "sign-in-landing", "landing-title", "No salesperson account on this number yet"},
        {"no shop yet", false, true, FakeResponse::json(200, Json::object()), {}, "create-shop-screen", "wizard-progress", "Step 1 of 4"},
        {"stored cashier counter", true, false, FakeResponse::json(503, Json::object()), {}, "sync-host", "tab-history-label",
         "History"},
        {"active salesperson", false, true,
         FakeResponse::json(200, testJson("auth/me_salesperson.json")), {}, "salesperson-shell",
         "", ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        GateDevice d;
        d.me = k.me;
        if (k.sessionStored) d.store->token = "r1";
        if (k.cashierStored) runTask(d.container().read(deviceIdentityRepositoryProvider).save(kCashier));
        ASSERT_TRUE(d.startGate()) << d.h.errors().toStdString();
        if (k.verifiedAs) runTask(d.ctl().verifyOtp("9876543210", "123456", nullptr, *k.verifiedAs));
        ASSERT_TRUE(d.waitShown(k.shown));
        if (!k.key.isEmpty()) EXPECT_EQ(d.h.text(k.key), k.text);
        if (k.shown == "sync-host") EXPECT_TRUE(d.h.isShown("home-shell"));
    }
}

TEST(AppGate, ANewSignedOutMessageStartsTheFlowAfreshEvenWithTheSameSentence) {
    GateDevice d;
    d.store->token = "r1";
    d.me = FakeResponse::json(401, Json::object());
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("welcome-notice"));
    ASSERT_TRUE(d.h.click("welcome-role-shopkeeper"));
    ASSERT_TRUE(d.waitShown("pc-sign-in"));
    d.store->token = "r1";
    runTask(d.ctl().finishSignIn());
    EXPECT_TRUE(d.waitShown("welcome-notice"));
    EXPECT_FALSE(d.h.isShown("pc-sign-in"));
}

TEST(AppGate, FinishingRetriedWhileStillOfflineStaysWithItsButtonsEnabledAgain) {
    GateDevice d;
    d.store->token = "r1";
    ASSERT_TRUE(d.startGate());
    ASSERT_TRUE(d.waitShown("finishing"));
    ASSERT_TRUE(d.h.click("finish-retry"));
    EXPECT_TRUE(waitUntil([&] { return d.server.count("GET", QStringLiteral("/auth/me")) >= 2; }));
    EXPECT_TRUE(waitUntil([&] { return d.h.property("finish-retry", "enabled").toBool(); }));
    EXPECT_TRUE(d.h.isShown("finishing"));
}

// The language the app starts in comes from the device's own database.
void useDeviceLanguage(GateDevice& d) {
    auto& language = d.container().read(languageControllerProvider);
    runTask(language.load());
    registerLanguageController(&language);
}

struct Restore {
    ~Restore() { registerLanguageController(&QmlTestHarness::language()); }
};

// Welcome -> QR sign-in (the service cannot start one) -> phone number and code.
void openPhoneSignIn(GateDevice& d) {
    ASSERT_TRUE(d.waitShown("welcome-role-shopkeeper"));
    ASSERT_TRUE(d.h.click("welcome-role-shopkeeper"));
    ASSERT_TRUE(d.waitShown("pcs-use-code"));
    EXPECT_EQ(d.h.text("pcs-problem"), "We could not reach the service. Please try again in a moment.");
    ASSERT_TRUE(d.h.click("pcs-use-code"));
    ASSERT_TRUE(d.waitShown("phone-field"));
}

TEST(SignIn, ByCodeReachesTheHomeShellWithTheTabsOfEachRole) {
    struct Case {
        const char* role;
        DeviceRole::Value shellRole;
        QStringList tabs;
    };
    const Case cases[] = {
        {"OWNER", DeviceRole::Owner, {"pos", "reports", "history", "restock", "settings"}},
        {"CASHIER", DeviceRole::Cashier, {"pos", "reports", "history"}},
        {"HELPER", DeviceRole::Helper, {"pos", "reports"}},
    };
    const QStringList all{"pos", "reports", "history", "restock", "settings"};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.role);
        GateDevice d;
        d.me = shopDevice(k.role);
        ASSERT_TRUE(d.startGate());
        openPhoneSignIn(d);
        // A pasted number with the country code becomes its ten digits.
        d.h.typeText("phone-field", "+91 98765 43210");
        EXPECT_EQ(d.h.text("phone-field"), "9876543210");
        ASSERT_TRUE(d.h.property("send-code", "enabled").toBool());
        ASSERT_TRUE(d.h.click("send-code"));
        ASSERT_TRUE(d.waitShown("otp-field"));
        EXPECT_EQ(d.h.text("code-sent-to"), "Sent by SMS to +91 98765 43210");
        EXPECT_EQ(d.h.text("resend-code"), "Send the code again in 30 s");
        EXPECT_EQ(d.server.requests().back().json()["phone"], "+919876543210");
        // The sixth digit signs in.
        d.h.typeText("otp-field", "123456");
        ASSERT_TRUE(d.waitShown("home-shell"));
        EXPECT_TRUE(d.h.isShown("sync-host"));
        d.h.settle(100);
        QStringList shown;
        for (const auto& t : all)
            if (d.h.isShown("tab-" + t)) shown << t;
        EXPECT_EQ(shown, k.tabs);
        EXPECT_EQ(gateModel(d)->screen(), AppGateModel::Screen::Ready);
        EXPECT_EQ(gateModel(d)->role(), k.shellRole);
    }
}

TEST(SignIn, TheNumberFieldHasTheFocusWhenThePhonePageOpensAndWhenTheCodePageGoesBack) {
    GateDevice d;
    ASSERT_TRUE(d.startGate());
    openPhoneSignIn(d);
    EXPECT_TRUE(waitUntil([&] { return d.h.item("phone-field")->hasActiveFocus(); }));
    // Typed straight away, without a click into the field.
    d.h.typeIntoFocus("9876543210");
    EXPECT_EQ(d.h.text("phone-field"), "9876543210");
    d.h.pressKey(Qt::Key_Return);
    ASSERT_TRUE(d.waitShown("otp-field"));
    EXPECT_TRUE(waitUntil([&] { return d.h.item("otp-field")->hasActiveFocus(); }));
    ASSERT_TRUE(d.h.click("change-number"));
    ASSERT_TRUE(d.waitShown("phone-field"));
    EXPECT_TRUE(waitUntil([&] { return d.h.item("phone-field")->hasActiveFocus(); }));
}

TEST(SignIn, ANumberOfTheWrongFormShowsTheSentenceAndSendsNothing) {
    GateDevice d;
    ASSERT_TRUE(d.startGate());
    openPhoneSignIn(d);
    d.h.typeText("phone-field", "12345 67890");
    EXPECT_TRUE(d.h.isShown("phone-field-error"));
    EXPECT_EQ(d.h.text("phone-field-error"), "Enter a 10-digit mobile number");
    EXPECT_FALSE(d.h.property("send-code", "enabled").toBool());
    d.h.pressKey(Qt::Key_Return);
    d.h.settle(200);
    EXPECT_EQ(d.server.count("POST", QStringLiteral("/auth/otp/request")), 0);
    EXPECT_FALSE(d.h.isShown("otp-field"));
}

TEST(SignIn, ACodeOfTheWrongFormIsNotSentAndAWrongCodeSaysSo) {
    GateDevice d;
    d.verify = FakeResponse::json(401, Json::object());
    ASSERT_TRUE(d.startGate());
    openPhoneSignIn(d);
    d.h.typeText("phone-field", "9876543210");
    ASSERT_TRUE(d.h.click("send-code"));
    ASSERT_TRUE(d.waitShown("otp-field"));
    // Only digits go in; five of them are not a code.
    d.h.typeText("otp-field", "12a45");
    EXPECT_EQ(d.h.text("otp-field"), "1245");
    EXPECT_FALSE(d.h.property("verify-code", "enabled").toBool());
    d.h.pressKey(Qt::Key_Return);
    d.h.settle(200);
    EXPECT_EQ(d.server.count("POST", QStringLiteral("/auth/otp/verify")), 0);

    d.h.typeText("otp-field", "67");
    ASSERT_TRUE(waitUntil([&] { return d.h.isShown("sign-in-problem"); }));
    EXPECT_EQ(d.h.text("sign-in-problem"), "That code is not right. Check it and try again.");
    EXPECT_EQ(d.server.count("POST", QStringLiteral("/auth/otp/verify")), 1);
    EXPECT_EQ(d.h.text("otp-field"), "");
}

TEST(SignIn, TheSameNumberResumesTheCodePageUntilFiveWrongTriesOrTheCodeExpires) {
    GateDevice d;
    d.verify = FakeResponse::json(401, Json::object());
    ASSERT_TRUE(d.startGate());
    openPhoneSignIn(d);
    d.h.typeText("phone-field", "9876543210");
    ASSERT_TRUE(d.h.click("send-code"));
    ASSERT_TRUE(d.waitShown("otp-field"));
    const auto requests = [&] { return d.server.count("POST", QStringLiteral("/auth/otp/request")); };
    EXPECT_EQ(requests(), 1);

    // The resend countdown runs down to the plain button.
    d.timers.advance(29000);
    d.h.settle();
    EXPECT_EQ(d.h.text("resend-code"), "Send the code again in 1 s");
    EXPECT_FALSE(d.h.property("resend-code", "enabled").toBool());
    d.timers.advance(1000);
    d.h.settle();
    EXPECT_EQ(d.h.text("resend-code"), "Send the code again");
    EXPECT_TRUE(d.h.property("resend-code", "enabled").toBool());

    // Back and the same number again: no new code is asked for.
    ASSERT_TRUE(d.h.click("change-number"));
    ASSERT_TRUE(d.waitShown("send-code"));
    ASSERT_TRUE(d.h.click("send-code"));
    ASSERT_TRUE(d.waitShown("otp-field"));
    EXPECT_EQ(requests(), 1);

    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const int before = d.server.count("POST", QStringLiteral("/auth/otp/verify"));
        d.h.typeText("otp-field", "111111");
        ASSERT_TRUE(waitUntil([&] {
            return d.server.count("POST", QStringLiteral("/auth/otp/verify")) > before &&
                   d.h.isShown("sign-in-problem") && !d.h.isShown("sign-in-status");
        }));
        EXPECT_EQ(d.h.text("sign-in-problem"),
                  i < 5 ? "That code is not right. Check it and try again." : "Too many wrong tries. Send a new code.");
    }
    // After five wrong tries the same number asks for a new code.
    ASSERT_TRUE(d.h.click("change-number"));
    ASSERT_TRUE(d.h.click("send-code"));
    EXPECT_TRUE(waitUntil([&] { return requests() == 2; }));

    // So does it once the code has expired.
    ASSERT_TRUE(d.waitShown("otp-field"));
    d.timers.advance(300000);
    ASSERT_TRUE(d.h.click("change-number"));
    ASSERT_TRUE(d.h.click("send-code"));
    EXPECT_TRUE(waitUntil([&] { return requests() == 3; }));
}

// Types a wrong code and waits for its answer.
void enterWrongCode(GateDevice& d, const QString& code = QStringLiteral("111111")) {
    const auto verifies = [&] { return d.server.count("POST", QStringLiteral("/auth/otp/verify")); };
    const int before = verifies();
    d.h.typeText("otp-field", code);
    ASSERT_TRUE(waitUntil([&] { return verifies() > before && !d.h.isShown("sign-in-status"); }));
}

TEST(SignIn, OnceTheCodePageAsksForANewCodeNoCodeIsCheckedUntilANewOneIsSent) {
    struct Case {
        const char* name;
        int wrongCodes;
        bool expired;
        const char* sentence;
    };
    for (const Case& c : {Case{"five wrong codes", 5, false, "Too many wrong tries. Send a new code."},
                          Case{"a wrong code after expiry", 1, true, "This code has expired. Send a new code."}}) {
        SCOPED_TRACE(c.name);
        GateDevice d;
        d.verify = FakeResponse::json(401, Json::object());
        ASSERT_TRUE(d.startGate());
        openPhoneSignIn(d);
        d.h.typeText("phone-field", "9876543210");
        ASSERT_TRUE(d.h.click("send-code"));
        ASSERT_TRUE(d.waitShown("otp-field"));
        if (c.expired) d.timers.advance(300000);
        for (int i = 0; i < c.wrongCodes; ++i) enterWrongCode(d);
        const auto verifies = [&] { return d.server.count("POST", QStringLiteral("/auth/otp/verify")); };
        ASSERT_EQ(verifies(), c.wrongCodes);
        EXPECT_EQ(d.h.text("sign-in-problem"), c.sentence);
        EXPECT_FALSE(d.h.property("otp-field", "enabled").toBool());
        EXPECT_FALSE(d.h.property("verify-code", "enabled").toBool());

        // Typing and submitting send nothing more, and the sentence stays.
        d.h.typeText("otp-field", "222222");
        d.h.pressKey(Qt::Key_Return);
        d.h.settle(200);
        EXPECT_EQ(verifies(), c.wrongCodes);
        EXPECT_EQ(d.h.text("sign-in-problem"), c.sentence);

        // A new code opens the page again, and its first try is sent.
        d.timers.advance(30000);
        d.h.settle();
        ASSERT_TRUE(d.h.click("resend-code"));
        ASSERT_TRUE(waitUntil([&] { return d.server.count("POST", QStringLiteral("/auth/otp/request")) == 2; }));
        ASSERT_TRUE(waitUntil([&] { return d.h.property("otp-field", "enabled").toBool(); }));
        enterWrongCode(d);
        EXPECT_EQ(verifies(), c.wrongCodes + 1);
        EXPECT_EQ(d.h.text("sign-in-problem"), "That code is not right. Check it and try again.");
    }
}

TEST(SignIn, TooManyRequestsTellsTheWaitInTheChosenLanguage) {
    Restore restore;
    GateDevice d;
    d.server.route("POST", "/auth/otp/request", [](const FakeRequest&) {
        auto r = FakeResponse::json(429, Json::object());
        r.headers.push_back({"Retry-After", "45"});
        return r;
    });
    ASSERT_TRUE(d.startGate());
    openPhoneSignIn(d);
    d.h.typeText("phone-field", "9876543210");
    ASSERT_TRUE(d.h.click("send-code"));
    ASSERT_TRUE(d.waitShown("sign-in-problem"));
    EXPECT_EQ(d.h.text("sign-in-problem"), "Too many tries. Please wait 45 seconds and try again.");
    runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    EXPECT_TRUE(d.h.text("sign-in-problem").contains("45"));
    EXPECT_NE(d.h.text("sign-in-problem"), "Too many tries. Please wait 45 seconds and try again.");
    EXPECT_EQ(d.h.text("sign-in-title"), "अपना मोबाइल नंबर डालें");
}

TEST(SignIn, AKeyringThatDoesNotTakeTheSessionSaysSoAndTheNextTryAsksForANewCode) {
    Restore restore;
    GateDevice d;
    d.store->writesTimeOut = true;
    ASSERT_TRUE(d.startGate());
    openPhoneSignIn(d);
    d.h.typeText("phone-field", "9876543210");
    ASSERT_TRUE(d.h.click("send-code"));
    ASSERT_TRUE(d.waitShown("otp-field"));
    d.h.typeText("otp-field", "123456");
    ASSERT_TRUE(
        waitUntil([&] { return d.h.isShown("sign-in-problem") && d.h.property("otp-field", "enabled").toBool(); }));
    EXPECT_EQ(d.h.text("sign-in-problem"),
              "Your computer's keyring must be open to keep you signed in. Open it, or create it when the computer "
              "asks, then send a new code and sign in again.");
    EXPECT_EQ(d.server.count("GET", QStringLiteral("/auth/me")), 0) << "the sign-in did not go on";
    EXPECT_TRUE(waitUntil([&] { return d.server.count("POST", QStringLiteral("/auth/logout")) == 1; }));
    runTask(QmlTestHarness::language().choose(AppLanguage::Kn));
    EXPECT_EQ(d.h.text("sign-in-problem"), lookupAppLocalizations(AppLanguage::Kn).signIn().spKeyringClosed());

    // The server took that code: trying again with the same number asks for a new one.
    d.store->writesTimeOut = false;
    ASSERT_TRUE(d.h.click("change-number"));
    ASSERT_TRUE(d.waitShown("send-code"));
    ASSERT_TRUE(d.h.click("send-code"));
    EXPECT_TRUE(waitUntil([&] { return d.server.count("POST", QStringLiteral("/auth/otp/request")) == 2; }));
}

TEST(SignIn, GoingBackFromThePhoneSignInLandsOnTheWelcomeScreen) {
    GateDevice d;
    ASSERT_TRUE(d.startGate());
    openPhoneSignIn(d);
    ASSERT_TRUE(d.h.click("sign-in-back"));
    EXPECT_TRUE(d.waitShown("welcome-screen"));
    EXPECT_FALSE(d.h.isShown("pc-sign-in"));
}

TEST(Language, ChoosingHindiOrKannadaChangesEveryVisibleTextAtOnceAndSurvivesARestart) {
    struct Case {
        QString code;
        QString heading;
        QString shopkeeper;
        QString seller;
        QString pairing;
    };
    const Case cases[] = {
        {"hi", "आप Tavelko का इस्तेमाल कैसे करेंगे?", "दुकानदार", "सेल्सपर्सन / थोक विक्रेता",
         "कैशियर या हेल्पर हैं? इस डिवाइस को दुकान से जोड़ें"},
        {"kn", "ನೀವು Tavelko ಅನ್ನು ಹೇಗೆ ಬಳಸುತ್ತೀರಿ?", "ಅಂಗಡಿಯವರು", "ಸೇಲ್ಸ್‌ಪರ್ಸನ್ / ಸಗಟು ಮಾರಾಟಗಾರ",
         "ಕ್ಯಾಷಿಯರ್ ಅಥವಾ ಸಹಾಯಕರೇ? ಈ ಸಾಧನವನ್ನು ಅಂಗಡಿಗೆ ಜೋಡಿಸಿ"},
    };
    Restore restore;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code.toStdString());
        GateDevice d;
        useDeviceLanguage(d);
        runTask(d.container().read(languageControllerProvider).choose(AppLanguage::En));
        ASSERT_TRUE(d.startGate());
        ASSERT_TRUE(d.waitShown("pair-device"));
        EXPECT_EQ(d.h.text("welcome-heading"), "How will you use Tavelko?");

        ASSERT_TRUE(d.h.click("welcome-language"));
        d.h.settle(300);
        ASSERT_TRUE(d.h.click("language-" + k.code));
        EXPECT_EQ(d.h.text("welcome-heading"), k.heading);
        EXPECT_EQ(d.h.text("welcome-role-shopkeeper-title"), k.shopkeeper);
        EXPECT_EQ(d.h.text("welcome-role-seller-title"), k.seller);
        EXPECT_EQ(d.h.text("pair-device"), k.pairing);
        EXPECT_EQ(d.h.text("welcome-name"), "Tavelko");
        // Let the choice reach the database before the app goes.
        d.h.settle(300);

        d.restart();
        runTask(d.ctl().start());
        useDeviceLanguage(d);
        ASSERT_TRUE(d.startGate(false));
        ASSERT_TRUE(d.waitShown("welcome-heading"));
        EXPECT_EQ(d.h.text("welcome-heading"), k.heading);
        EXPECT_EQ(d.h.text("welcome-role-shopkeeper-title"), k.shopkeeper);
    }
}

}  // namespace
}  // namespace tavelko
