// The salesperson signup's five steps over the real gate and a fake server: each step's
// checks and errors, the selfie through the camera port, and every failure of the upload
// and of the account creation.

#include "l10n/app_localizations.h"
#include "providers/location_providers.h"
#include "providers/shop_photo_camera_providers.h"
#include "support/fake_shop_photo_camera.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "ui/gate/gate_fixture.h"
#include "ui/location/fake_position_source_fixture.h"
#include "ui/salesperson/signup/seller_signup_model.h"
#include "ui/salesperson/signup/seller_signup_text.h"

#include <QImage>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;

// The success answer for POST /sellers. It is the default of every SignupDevice, and the failure
// cases put it back before their second press.
FakeResponse created() {
    return FakeResponse::json(200, {{"active_role", "SELLER"},
                                    {"accessToken", "a-seller"},
                                    {"expiresIn", 900},
                                    {"seller", {{"name", "Ravi Kumar"}}}});
}

// A person signed in as a salesperson without an account, on the signup's first step.
class SignupDevice {
public:
    // The handlers capture this and read filesAnswer and sellersAnswer when a request arrives. A
    // test can therefore change an answer between two presses, and the object has to stay where it
    // was built.
    SignupDevice() {
        d.me = FakeResponse::json(200, Json::object());
        d.server.route("POST", "/files", [this](const FakeRequest& r) {
            uploads.push_back(r);
            return filesAnswer;
        });
        d.server.route("POST", "/sellers", [this](const FakeRequest& r) {
            creates.push_back(r.json());
            return sellersAnswer;
        });
        // Only the last body is kept. The answer is fixed and does not echo the groups that were
        // sent, so tests check coverage and not the reply.
        d.server.route("PUT", "/salesperson/coverage", [this](const FakeRequest& r) {
            coverage = r.json();
            return FakeResponse::json(200,
                                      {{"radiusKm", 3}, {"categories", Json::array()}, {"locationChangesLeft", 2}});
        });
        position->answer = GeoPoint{12.9716, 77.5946};
    }

    // Signs in and stops on the first step. The overrides come before startGate() so that the
    // screens find the fakes from the start. With withCamera false the camera provider keeps its
    // own value, which the no-camera test relies on.
    void open(bool withCamera = true) {
        Container& c = d.container();
        if (withCamera) c.overrideWithValue<ShopPhotoCamera>(shopPhotoCameraProvider, camera);
        c.overrideWithValue<PrecisePositionSource>(precisePositionSourceProvider, position);
        ASSERT_TRUE(d.startGate()) << d.h.errors().toStdString();
        // Both calls need the same number and role, and the sign-in has to reach the landing
        // before startSellerSignup() can open the first step.
        runTask(d.ctl().requestOtp(QStringLiteral("9876543210"), WelcomeRole::Seller));
        runTask(
            d.ctl().verifyOtp(QStringLiteral("9876543210"), QStringLiteral("123456"), nullptr, WelcomeRole::Seller));
        ASSERT_TRUE(d.waitShown("sign-in-landing"));
        d.ctl().startSellerSignup();
        ASSERT_TRUE(d.waitShown("seller-name-field"));
    }
    // Reads the live property on each call, so it can be polled inside waitUntil.
    bool nextEnabled() { return d.h.property("seller-next", "enabled").toBool(); }

    // From the first step to the last with a name, a selfie, the fixed position and one group.
    void fillToCheck() {
        // The company stays empty here, and tests that use this helper depend on that when they
        // compare the account's request body.
        d.h.typeText("seller-name-field", "Ravi Kumar");
        ASSERT_TRUE(d.h.click("seller-next"));
        ASSERT_TRUE(d.waitShown("take-selfie"));
        ASSERT_TRUE(d.h.click("take-selfie"));
        // Taking the selfie finishes some time after the click; pressing Next before it is enabled
        // would leave the walk on step 2.
        ASSERT_TRUE(waitUntil([&] { return nextEnabled(); }));
        ASSERT_TRUE(d.h.click("seller-next"));
        ASSERT_TRUE(d.h.click("seller-use-current-location"));
        ASSERT_TRUE(d.waitShown("location-set"));
        ASSERT_TRUE(d.h.click("seller-next"));
        // One group is enough to turn Next on, and it is the single entry expected later in the
        // coverage request.
        ASSERT_TRUE(d.h.click("category-grocery_kirana"));
        ASSERT_TRUE(d.h.click("seller-next"));
        ASSERT_TRUE(d.waitShown("create-seller"));
    }

    std::shared_ptr<FakeShopPhotoCamera> camera = std::make_shared<FakeShopPhotoCamera>();
    std::shared_ptr<FakePositionSource> position = std::make_shared<FakePositionSource>();
    FakeResponse filesAnswer = FakeResponse::json(200, {{"id", "file-1"}});
    FakeResponse sellersAnswer = created();
    std::vector<FakeRequest> uploads;
    std::vector<Json> creates;
    Json coverage;
    // Declared last, so it is destroyed first: the answers and vectors its route handlers use
    // outlive it.
    GateDevice d;
};

// The device is a separate base and not the fixture itself, so that the failure table can build a
// new one for each of its cases.
class SellerSignup : public ::testing::Test, public SignupDevice {};

TEST(SellerSignupTexts, EachTextGivesItsErrorLine) {
    // limit and required are passed to the rule as they stand; error is the exact line expected,
    // and an empty string means no error.
    struct Case {
        const char* name;
        QString text;
        int limit;
        bool required;
        QString error;
    };
    const QString bad = "Use letters, numbers and common punctuation only";
    // An empty required name gives no error, while one of spaces does, so an untouched field stays
    // quiet. Length is counted on the cleaned text: 2 + 39 + 2 + 40 + 1 = 84 typed characters
    // become 39 + 1 + 40 = 80 and pass. It is counted in code points, so 80 faces pass although
    // they take 160 UTF-16 units. A tab at the end is refused and not trimmed away.
    const Case cases[] = {
        {"an untouched name", "", 80, true, ""},
        {"a name of spaces", "   ", 80, true, "Enter your name"},
        {"an empty company", "", 160, false, ""},
        {"a company of spaces", "  ", 160, false, ""},
        {"a pasted line break", "Ravi\nKumar", 80, true, bad},
        {"a tab at the end", "Ravi\t", 80, true, bad},
        {"a next-line control", QStringLiteral("Ravi\u0085"), 80, true, bad},
        {"markup", "Ravi <b>", 80, true, bad},
        {"common punctuation", "R. K. D'Souza & Sons", 160, false, ""},
        {"80 letters", QString(80, QLatin1Char('a')), 80, true, ""},
        {"81 letters", QString(81, QLatin1Char('a')), 80, true, "Use 80 characters or fewer"},
        {"80 with spaces around and doubled", "  " + QString(39, 'a') + "  " + QString(40, 'b') + " ", 80, true, ""},
        {"80 letters outside the basic plane", QString::fromUcs4(std::u32string(80, U'\U0001F600').c_str(), 80), 80,
         true, ""},
        {"81 letters outside the basic plane", QString::fromUcs4(std::u32string(81, U'\U0001F600').c_str(), 81), 80,
         true, "Use 80 characters or fewer"},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since all cases share one EXPECT line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sellerTextErrorText(englishTexts(), c.text, c.limit, c.required), c.error);
    }
    // One character over each limit, 161 against 160 and then 81 against 80, shows that the
    // translated sentences carry the limit they were given.
    EXPECT_EQ(sellerTextErrorText(lookupAppLocalizations(AppLanguage::Hi), QString(161, 'a'), 160, false),
              QStringLiteral("160 अक्षर या उससे कम लिखें"));
    EXPECT_EQ(sellerTextErrorText(lookupAppLocalizations(AppLanguage::Kn), QString(81, 'a'), 80, true),
              QStringLiteral("80 ಅಕ್ಷರ ಅಥವಾ ಕಡಿಮೆ ಬಳಸಿ"));
}

TEST(SellerSignupTexts, EachProblemGivesItsSentence) {
    // Problems whose sentence needs no number. The rate limit is checked on its own below because
    // its sentence takes the seconds to wait.
    const std::pair<CreateShopProblem, const char*> cases[] = {
        {CreateShopProblem::photoRejected, "The server did not accept a photo. Take the photos again."},
        {CreateShopProblem::invalid, "Some details were not accepted. Check them and try again."},
        {CreateShopProblem::notAllowed, "This account cannot create a salesperson account."},
        {CreateShopProblem::sessionEnded, "Your sign-in has ended. Use a different number to sign in again."},
        {CreateShopProblem::offline, "No internet connection. Connect and try again."},
        {CreateShopProblem::unavailable, "We could not reach the service. Please try again in a moment."},
    };
    for (const auto& [problem, sentence] : cases) EXPECT_EQ(sellerProblemText(englishTexts(), problem), sentence);
    EXPECT_EQ(sellerProblemText(englishTexts(), CreateShopProblem::tooManyRequests, 30),
              "Too many tries. Please wait 30 seconds and try again.");
}

TEST(SellerSignupTexts, TheFieldsCountCharactersAsAPersonSeesThem) {
    // "कि" is one character on screen and two code points.
    QString hindi;
    // Each pair is a consonant and a vowel sign, so 200 of them make 400 UTF-16 units. Cutting to
    // 160 visible characters keeps 160 × 2 = 320 units and splits no pair.
    for (int i = 0; i < 200; ++i) hindi += QStringLiteral("कि");
    const QString kept = SellerSignupModel::cutToCharacters(hindi, 160);
    EXPECT_EQ(kept.size(), 320);
    // The field takes it, the rule counts its 320 code points.
    EXPECT_EQ(sellerTextErrorText(englishTexts(), kept, 160, false), "Use 160 characters or fewer");
    // A face is one visible character but a surrogate pair in a QString: 90 faces are 180 units,
    // and cutting to 80 leaves 80 × 2 = 160.
    const QString faces = QString::fromUcs4(std::u32string(90, U'\U0001F600').c_str(), 90);
    EXPECT_EQ(SellerSignupModel::cutToCharacters(faces, 80).size(), 160);
    // Text under the limit comes back unchanged.
    EXPECT_EQ(SellerSignupModel::cutToCharacters(QStringLiteral("Ravi"), 80), "Ravi");
}

TEST_F(SellerSignup, WithoutACameraThePhotoStepSaysSoAndNextStaysOff) {
    // The camera provider is not overridden here, so the step has to show its no-camera text in
    // place of the button.
    open(false);
    d.h.typeText("seller-name-field", "Ravi Kumar");
    ASSERT_TRUE(d.h.click("seller-next"));
    ASSERT_TRUE(d.waitShown("selfie-no-camera"));
    EXPECT_EQ(d.h.text("selfie-no-camera"),
              "This device has no camera. A salesperson account needs a selfie, so please use a phone.");
    EXPECT_FALSE(d.h.isShown("take-selfie"));
    // Without a camera there is no way to supply the selfie, so this step cannot be passed.
    EXPECT_FALSE(nextEnabled());
    EXPECT_EQ(d.h.text("seller-progress"), "Step 2 of 5");
    EXPECT_TRUE(d.keepScreen("seller-signup-step2-no-camera-wide-en"));
}

TEST_F(SellerSignup, EachStepIsReadyOnlyWithWhatItNeedsAndKeepsItAcrossSteps) {
    open();
    EXPECT_EQ(d.h.text("seller-heading"), "About you");
    EXPECT_EQ(d.h.text("seller-phone"), "+91 9876543210");
    EXPECT_TRUE(d.h.isShown("seller-phone-note"));
    // Next is off although no error is shown yet: an empty name blocks the step quietly, and the
    // error line appears only once something is typed.
    EXPECT_FALSE(nextEnabled());
    EXPECT_FALSE(d.h.isShown("seller-name-field-error"));
    d.h.typeText("seller-name-field", "   ");
    EXPECT_EQ(d.h.text("seller-name-field-error"), "Enter your name");
    EXPECT_FALSE(nextEnabled());
    // typeText adds to what the field already holds, so it now reads "   Ravi <" with the three
    // spaces from before. The backspace below removes only the "<" and leaves "   Ravi ", which is
    // valid.
    d.h.typeText("seller-name-field", "Ravi <");
    EXPECT_EQ(d.h.text("seller-name-field-error"), "Use letters, numbers and common punctuation only");
    EXPECT_FALSE(nextEnabled());
    d.h.pressKey(Qt::Key_Backspace);
    EXPECT_FALSE(d.h.isShown("seller-name-field-error"));
    EXPECT_TRUE(nextEnabled());
    // The company is optional; Next was already on before it was typed.
    d.h.typeText("seller-company-field", "Kumar Traders");
    ASSERT_TRUE(d.h.click("seller-next"));

    EXPECT_EQ(d.h.text("seller-heading"), "Your photo");
    EXPECT_FALSE(nextEnabled());
    ASSERT_TRUE(d.h.click("take-selfie"));
    ASSERT_TRUE(waitUntil([&] { return nextEnabled(); }));
    EXPECT_TRUE(d.h.isShown("selfie-preview"));
    ASSERT_TRUE(d.h.click("seller-next"));

    EXPECT_EQ(d.h.text("seller-heading"), "Where you work");
    EXPECT_TRUE(d.h.isShown("location-needed"));
    EXPECT_FALSE(nextEnabled());
    // The radius has a starting value, so the position is the one thing this step still lacks.
    EXPECT_EQ(d.h.text("radius-label"), "Distance you cover: 3 km");
    // The read is held: Next waits for it.
    position->answer.reset();
    // With no answer set, the fake keeps the read open until release() is called.
    ASSERT_TRUE(d.h.click("seller-use-current-location"));
    // The read has to be pending before release(), so that the check of Next in between really
    // sees a read under way.
    ASSERT_TRUE(waitUntil([&] { return position->holding(); }));
    EXPECT_FALSE(nextEnabled());
    position->release(GeoPoint{12.9716, 77.5946});
    ASSERT_TRUE(d.waitShown("location-set"));
    EXPECT_TRUE(waitUntil([&] { return nextEnabled(); }));
    ASSERT_TRUE(d.h.click("seller-next"));

    EXPECT_EQ(d.h.text("seller-heading"), "What you supply");
    EXPECT_TRUE(d.h.isShown("categories-needed"));
    EXPECT_FALSE(nextEnabled());
    // Paint, agriculture and hardware are picked, and the second click on hardware takes it off
    // again. That leaves two groups, which matches the count of 2 in the summary.
    ASSERT_TRUE(d.h.click("category-paint"));
    ASSERT_TRUE(d.h.click("category-agriculture"));
    ASSERT_TRUE(d.h.click("category-hardware"));
    ASSERT_TRUE(d.h.click("category-hardware"));
    EXPECT_FALSE(d.h.isShown("categories-needed"));
    EXPECT_FALSE(d.h.isShown("category-others"));
    ASSERT_TRUE(d.h.click("seller-next"));

    EXPECT_EQ(d.h.text("seller-heading"), "Check and create");
    // The summary shows the cleaned name, while the field keeps the spaces as typed, as the walk
    // back shows below.
    EXPECT_EQ(d.h.text("seller-summary-name"), "Name: Ravi");
    EXPECT_EQ(d.h.text("seller-summary-company"), "Company: Kumar Traders");
    EXPECT_EQ(d.h.text("seller-summary-coverage"), "Coverage: 3 km around your location");
    EXPECT_EQ(d.h.text("seller-summary-count"), "Groups you supply: 2");
    // Agriculture comes first although paint was clicked first, so the summary does not follow the
    // order of the clicks.
    EXPECT_EQ(d.h.text("seller-summary-groups"), "Agriculture, Paints");
    EXPECT_TRUE(d.h.property("create-seller", "enabled").toBool());
    EXPECT_EQ(d.h.text("create-seller"), "Create salesperson account");

    // Back through every step keeps what was entered.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(d.h.click("seller-back"));
    // Four presses lead from step 5 to step 1. The field still holds the raw text with its outer
    // spaces; cleaning it for the summary did not write back.
    EXPECT_EQ(d.h.text("seller-name-field"), "   Ravi ");
    EXPECT_EQ(d.h.text("seller-company-field"), "Kumar Traders");
    EXPECT_TRUE(nextEnabled());
    // Back on the first step leaves the signup for the landing it was started from.
    ASSERT_TRUE(d.h.click("seller-back"));
    EXPECT_TRUE(d.waitShown("sign-in-landing"));
}

TEST_F(SellerSignup, CreatingUploadsTheSelfieAsAJpegAndLandsInTheShell) {
    open();
    fillToCheck();
    ASSERT_TRUE(d.h.click("create-seller"));
    ASSERT_TRUE(d.waitShown("salesperson-shell")) << d.h.text("seller-problem").toStdString();
    // A single press must send a single picture.
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].query, "purpose=seller_selfie");
    EXPECT_EQ(uploads[0].header("content-type"), "image/jpeg");
    EXPECT_LE(uploads[0].body.size(), kPhotoUploadCap);
    QImage sent;
    // Decoding the bytes shows that the body really is a JPEG and does not just carry that content
    // type.
    EXPECT_TRUE(sent.loadFromData(uploads[0].body, "JPEG"));
    ASSERT_EQ(creates.size(), 1u);
    // The whole object is compared, so an extra key would fail: the empty company must be left out
    // and not sent as an empty string. "file-1" is the id that the upload answered with.
    EXPECT_EQ(creates[0], (Json{{"name", "Ravi Kumar"}, {"selfieFileId", "file-1"}}));
    // Coverage travels in its own request to /salesperson/coverage and is not part of the
    // account's body.
    EXPECT_EQ(coverage["radiusKm"], 3);
    EXPECT_EQ(coverage["categories"], Json::array({"grocery_kirana"}));
    EXPECT_DOUBLE_EQ(coverage["location"]["lat"].get<double>(), 12.9716);
    EXPECT_DOUBLE_EQ(coverage["location"]["lng"].get<double>(), 77.5946);
}

// Each case presses create twice: once against the failing answers, then again against answers
// that succeed. The sentence, the step shown and the number of uploads together tell how the
// failure was handled.
TEST(SellerSignupFailures, EachLeavesItsStepWithItsSentenceAndTheNextPressUploadsOnlyWhenItMust) {
    struct Case {
        const char* name;
        FakeResponse files;
        FakeResponse sellers;
        const char* sentence;
        const char* heading;
        int uploadsAfterRetry;  // after a second press that succeeds
    };
    // The last number counts uploads over both presses. A refused or rate-limited upload gave no
    // file, so the retry uploads again: 2. When the account call is dropped, or answers 403 or
    // 401, the file already sent is used again: 1. A 422 also leads to 2, because the retry sends
    // the selfie anew even though its first upload was accepted.
    const Case cases[] = {
        {"the photo refused", FakeResponse::json(413, Json::object()), created(),
         "The server did not accept a photo. Take the photos again.", "Your photo", 2},
        {"the upload rate-limited", FakeResponse::json(429, Json::object()).with("Retry-After", "30"), created(),
         "Too many tries. Please wait 30 seconds and try again.", "Check and create", 2},
        {"the account offline", FakeResponse::json(200, {{"id", "file-1"}}), FakeResponse::dropped(),
         "No internet connection. Connect and try again.", "Check and create", 1},
        {"the details refused", FakeResponse::json(200, {{"id", "file-1"}}), FakeResponse::json(422, Json::object()),
         "Some details were not accepted. Check them and try again.", "Check and create", 2},
        {"not allowed", FakeResponse::json(200, {{"id", "file-1"}}), FakeResponse::json(403, Json::object()),
         "This account cannot create a salesperson account.", "Check and create", 1},
        {"the session ended", FakeResponse::json(200, {{"id", "file-1"}}), FakeResponse::json(401, Json::object()),
         "Your sign-in has ended. Use a different number to sign in again.", "Check and create", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new device for each case starts its upload and create lists empty, so the counts below
        // belong to this case alone.
        SignupDevice f;
        f.filesAnswer = c.files;
        f.sellersAnswer = c.sellers;
        f.open();
        f.fillToCheck();
        ASSERT_TRUE(f.d.h.click("create-seller"));
        ASSERT_TRUE(f.d.waitShown("seller-problem"));
        EXPECT_EQ(f.d.h.text("seller-problem"), c.sentence);
        EXPECT_EQ(f.d.h.text("seller-heading"), c.heading);
        // Back is off while an account is being created, so a failure has to turn it on again.
        EXPECT_TRUE(f.d.h.property("seller-back", "enabled").toBool());
        // The second answer has a new id, so the final request shows which upload it refers to.
        f.filesAnswer = FakeResponse::json(200, {{"id", "file-2"}});
        f.sellersAnswer = created();
        // Only the refused photo sends the person back to step 2; the other failures stay on the
        // last step and can be retried at once.
        if (QString(c.heading) == "Your photo") {
            // The refused selfie is gone: a new one clears the sentence.
            EXPECT_FALSE(f.d.h.isShown("selfie-preview"));
            EXPECT_FALSE(f.nextEnabled());
            ASSERT_TRUE(f.d.h.click("take-selfie"));
            ASSERT_TRUE(f.d.waitGone("seller-problem"));
            ASSERT_TRUE(waitUntil([&] { return f.nextEnabled(); }));
            // Three presses go from step 2 to step 5. Nothing is filled in on the way, so the
            // position and the group must have been kept.
            for (int i = 0; i < 3; ++i) ASSERT_TRUE(f.d.h.click("seller-next"));
        }
        ASSERT_TRUE(f.d.h.click("create-seller"));
        ASSERT_TRUE(f.d.waitShown("salesperson-shell")) << f.d.h.text("seller-problem").toStdString();
        EXPECT_EQ(static_cast<int>(f.uploads.size()), c.uploadsAfterRetry);
        // Two uploads mean that the account must carry the second file's id; one upload means that
        // the first id was used again.
        EXPECT_EQ(f.creates.back()["selfieFileId"], c.uploadsAfterRetry == 2 ? "file-2" : "file-1");
    }
}

TEST_F(SellerSignup, WhileCreatingEveryInputAndWayOutIsOff) {
    open();
    fillToCheck();
    // The hold keeps the answer to /sellers back, which freezes the screen in the middle of
    // creating.
    auto hold = std::make_shared<FakeHold>();
    sellersAnswer = created().heldBy(hold);
    ASSERT_TRUE(d.h.click("create-seller"));
    // One waiting request shows that the selfie is uploaded and the account call is under way;
    // only then are the checks on the screen meaningful.
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    EXPECT_EQ(d.h.text("create-seller"), "Creating…");
    EXPECT_FALSE(d.h.property("create-seller", "enabled").toBool());
    EXPECT_FALSE(d.h.property("seller-back", "enabled").toBool());
    // Escape normally goes one step back, so the unchanged heading shows that it is ignored during
    // the creation.
    d.h.pressKey(Qt::Key_Escape);
    EXPECT_EQ(d.h.text("seller-heading"), "Check and create");
    hold->release();
    EXPECT_TRUE(d.waitShown("salesperson-shell"));
    // The whole wait has led to one account request and no repeat.
    EXPECT_EQ(creates.size(), 1u);
}

TEST_F(SellerSignup, TheBackKeyGoesOneStepBackAndOnTheFirstLeaves) {
    open();
    d.h.typeText("seller-name-field", "Ravi");
    ASSERT_TRUE(d.h.click("seller-next"));
    EXPECT_EQ(d.h.text("seller-progress"), "Step 2 of 5");
    // Escape goes the same way as the Back button: to the step before with its text kept, and from
    // the first step out to the landing.
    d.h.pressKey(Qt::Key_Escape);
    EXPECT_EQ(d.h.text("seller-progress"), "Step 1 of 5");
    EXPECT_EQ(d.h.text("seller-name-field"), "Ravi");
    d.h.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(d.waitShown("sign-in-landing"));
}

TEST_F(SellerSignup, UseADifferentNumberSignsOut) {
    open();
    ASSERT_TRUE(d.h.click("seller-different-number"));
    // Ends on the welcome screen and not on the landing that Back leads to, because the landing
    // belongs to someone still signed in.
    EXPECT_TRUE(d.waitShown("welcome-screen"));
}

TEST_F(SellerSignup, InHindiOnANarrowWindowEveryStepsTextsFit) {
    open();
    // The language changes while the signup is already open, so the texts below must follow
    // without the screen being loaded again.
    runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    d.h.resize(412, 860);
    d.h.typeText("seller-name-field", "रवि कुमार");
    EXPECT_EQ(d.h.text("seller-progress"), QStringLiteral("चरण 1 / 5"));
    // The width given here is the width of the window set above; the two have to change together.
    expectTextsFit(d.h.item("seller-signup"), 412, "step 1");
    EXPECT_TRUE(d.keepScreen("seller-signup-step1-narrow-hi"));
    ASSERT_TRUE(d.h.click("seller-next"));
    expectTextsFit(d.h.item("seller-signup"), 412, "step 2");
    ASSERT_TRUE(d.h.click("take-selfie"));
    ASSERT_TRUE(waitUntil([&] { return nextEnabled(); }));
    ASSERT_TRUE(d.h.click("seller-next"));
    // Read before a position is chosen: the radius label shows its starting 3 km in Hindi too.
    EXPECT_EQ(d.h.text("radius-label"), QStringLiteral("आपका कवरेज: 3 किमी"));
    expectTextsFit(d.h.item("seller-signup"), 412, "step 3");
    EXPECT_TRUE(d.keepScreen("seller-signup-step3-narrow-hi"));
    ASSERT_TRUE(d.h.click("seller-use-current-location"));
    ASSERT_TRUE(d.waitShown("location-set"));
    ASSERT_TRUE(d.h.click("seller-next"));
    expectTextsFit(d.h.item("seller-signup"), 412, "step 4");
    ASSERT_TRUE(d.h.click("category-electronics_appliances"));
    ASSERT_TRUE(d.h.click("seller-next"));
    // The distance is placed inside the translated sentence, where Hindi puts it at the end and
    // English near the start.
    EXPECT_EQ(d.h.text("seller-summary-coverage"), QStringLiteral("कवरेज: आपकी लोकेशन के आसपास 3 किमी"));
    expectTextsFit(d.h.item("seller-signup"), 412, "step 5");
    EXPECT_TRUE(d.keepScreen("seller-signup-step5-narrow-hi"));
    // The language is reached through the harness class and not through this device, so English is
    // put back for the tests that compare English sentences.
    runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

}  // namespace
}  // namespace tavelko
