/*
 * Drives the salesperson's coverage and profile pages as a user would, against a fake server,
 * camera and position source. The fixture's routes answer from its reply members and record what
 * the pages send, so a test sets a reply, opens a page, clicks, and then compares the recorded
 * bodies and the sentences shown. start() has to sign in and load the host before open() can put a
 * page on it. open() leaves the page running in the background, and `closed` and `result` tell how
 * it ended.
 */
#include "ui/gate/gate_fixture.h"
#include "ui/location/fake_position_source_fixture.h"

#include "core/async.h"
#include "l10n/language_controller.h"
#include "platform/shop_photo_camera.h"
#include "providers/location_providers.h"
#include "providers/page_stack.h"
#include "providers/shop_photo_camera_providers.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "ui/salesperson/setup/seller_setup_pages.h"

#include <QImage>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;

const QByteArray kHost = R"(
import QtQuick
import Tavelko.App
PageHost {}
)";

// A camera that hands the picture the test fed it.
class FedCamera final : public ShopPhotoCamera {
public:
    QCoro::Task<bool> hasCamera() override { co_return true; }
    // Delivers a picture at each call, so a test that taps "take-selfie" gets a new selfie without
    // any further setup.
    QCoro::Task<std::optional<QImage>> takeSelfie() override {
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(QColor(200, 120, 60));
        co_return picture;
    }
};

Json coverage(qint64 radius, Json categories, bool location = true) {
    Json j{{"radiusKm", radius}, {"categories", std::move(categories)}, {"locationChangesLeft", 3}};
    // Without a location the key is still there, with a null value, so the page has to read null
    // as "none stored".
    j["location"] = location ? Json{{"lat", 12.97}, {"lng", 77.59}} : Json(nullptr);
    return j;
}

const char* const kUnavailable = "We could not reach the service. Please try again in a moment.";

// A salesperson signed in on this device, with a page host to open the setup pages over.
class SellerSetupPagesTest : public ::testing::Test {
protected:
    SellerSetupPagesTest() {
        // The handlers read the members when a request arrives, not when the route is set. A test
        // can therefore assign a new reply between two requests without routing again.
        d.server.route("GET", "/sellers/me", [this](const FakeRequest&) { return card; });
        d.server.route("PUT", "/sellers/me", [this](const FakeRequest& r) {
            // Recorded before the reply is given, so a save that the server refuses counts in the
            // list as well.
            cardPuts.push_back(r.json());
            return cardSave;
        });
        d.server.route("GET", "/salesperson/coverage", [this](const FakeRequest&) { return cover; });
        d.server.route("PUT", "/salesperson/coverage", [this](const FakeRequest& r) {
            coverPuts.push_back(r.json());
            return coverSave;
        });
        d.server.route("POST", "/files", [this](const FakeRequest& r) {
            // Keeps the query and not the file, since the tests look at the purpose and at how
            // many uploads there were.
            uploads.push_back(r.query);
            return upload;
        });
        d.container().overrideWithValue<ShopPhotoCamera>(shopPhotoCameraProvider, std::make_shared<FedCamera>());
        // The source is shared with the fixture, so a test can still set its answer after the page
        // is open.
        d.container().overrideWithValue<PrecisePositionSource>(precisePositionSourceProvider, position);
    }
    ~SellerSetupPagesTest() override {
        // A test that stops at a failed ASSERT may leave a reply held, and this lets it go. After
        // a normal run the hold has been released already and is released once more here.
        if (hold) hold->release();
        // The language controller is static and outlives the fixture, so a test that switched to
        // Hindi or Kannada must not leave that to the next one.
        runTask(QmlTestHarness::language().choose(AppLanguage::En));
    }

    void start(QSize size = {1366, 768}) {
        // The token and the answer about the account have to be in place before ctl().start(),
        // which must end in a salesperson session. A failed ASSERT in a helper like this leaves
        // the helper but not the test that called it.
        d.store->token = "r1";
        d.me = FakeResponse::json(200, testJson("auth/me_salesperson.json"));
        runTask(d.ctl().start());
        ASSERT_TRUE(d.ctl().state()->is<SessionSalesperson>());
        ASSERT_TRUE(d.h.loadSource(kHost, size)) << d.h.errors().toStdString();
    }
    // Opens a page the way the menu does; `result` holds its answer once it closed.
    void open(bool coverage) {
        // Clears what an earlier opening left, since some tests open several pages and would
        // otherwise see the old `closed` at once.
        result.reset();
        closed = false;
        auto pages = d.container().readShared(pageStackProvider);
        // Awaiting the page directly would block until it closes, and the test has to click in the
        // meantime. The coroutine writes to the fixture, so the fixture must outlive it.
        launchDetachedFn([this, pages, coverage]() -> QCoro::Task<void> {
            const bool saved =
                coverage ? co_await openSellerCoveragePage(pages) : co_await openSellerProfilePage(pages);
            // Set before `closed`, so whoever waits for `closed` can read the answer right after.
            result = saved;
            closed = true;
        });
        ASSERT_TRUE(d.waitShown(coverage ? "seller-coverage-page" : "seller-profile-page"));
    }
    bool enabled(const QString& key) { return d.h.property(key, "enabled").toBool(); }
    // Saves and waits for the page to close with a save.
    void saveAndClose(const QString& key) {
        ASSERT_TRUE(d.h.click(key));
        ASSERT_TRUE(waitUntil([&] { return closed; }));
        // An empty optional does not equal true, so this fails both for a page left without saving
        // and for one with no answer yet.
        EXPECT_EQ(result, true);
    }

    // The default replies let a load, an upload and a save succeed; a test replaces the ones it is
    // about.
    FakeResponse card = FakeResponse::json(200, Json{{"name", "Ravi Kumar"}, {"selfieFileId", "f-1"}});
    FakeResponse cardSave = FakeResponse::json(200, Json{{"name", "Ravi Kumar"}, {"selfieFileId", "f-1"}});
    FakeResponse cover = FakeResponse::json(200, coverage(7, Json::array({"paint"})));
    // A save reply need not repeat what was sent. The "swapped" case below sends agriculture and
    // hardware, gets paint back, and the page still closes as saved.
    FakeResponse coverSave = FakeResponse::json(200, coverage(7, Json::array({"paint"})));
    FakeResponse upload = FakeResponse::json(201, Json{{"id", "f-9"}});
    std::vector<Json> cardPuts;
    std::vector<Json> coverPuts;
    std::vector<QString> uploads;
    std::shared_ptr<FakePositionSource> position = std::make_shared<FakePositionSource>();
    std::shared_ptr<FakeHold> hold;
    std::optional<bool> result;
    bool closed = false;
    // Last, so it goes first: its server answers from the members above until it stops.
    GateDevice d;
};

TEST_F(SellerSetupPagesTest, ACoverageSaveSendsOnlyWhatDiffersFromTheLoadedCoverage) {
    struct Case {
        const char* name;
        qint64 radius;
        Json categories;
        std::vector<const char*> taps;
        const char* label;
        Json sent;
    };
    // `radius` and `categories` are what the server reports, `taps` the chips clicked in order,
    // and `sent` the whole body expected in the PUT.
    const Case cases[] = {
        // Shown within 1..25, and sent since that is not what the server said.
        {"radius 0", 0, Json::array({"paint"}), {}, "Distance you cover: 1 km", Json{{"radiusKm", 1}}},
        {"radius 40", 40, Json::array({"paint"}), {}, "Distance you cover: 25 km", Json{{"radiusKm", 25}}},
        {"radius 7", 7, Json::array({"paint"}), {}, "Distance you cover: 7 km", Json::object()},
        // The same set again after a chip went off and on: no categories.
        {"same set",
         7,
         Json::array({"paint", "hardware"}),
         {"category-paint", "category-paint"},
         "Distance you cover: 7 km",
         Json::object()},
        // One added and one taken out, same count: the whole set, sorted.
        {"swapped",
         7,
         Json::array({"paint", "hardware"}),
         {"category-paint", "category-agriculture"},
         "Distance you cover: 7 km",
         Json{{"categories", Json::array({"agriculture", "hardware"})}}},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The page loads when it opens, so the reply has to be replaced before open().
        cover = FakeResponse::json(200, coverage(c.radius, c.categories));
        // The list grows over the whole test; emptied here, it holds just this case's save.
        coverPuts.clear();
        open(true);
        ASSERT_TRUE(d.waitShown("coverage-save"));
        EXPECT_EQ(d.h.text("radius-label"), c.label);
        EXPECT_TRUE(d.h.isShown("location-set"));
        for (const char* tap : c.taps) ASSERT_TRUE(d.h.click(tap));
        saveAndClose("coverage-save");
        // A save without changes still makes one request, with an empty object as its body, and
        // closes the page like any other.
        ASSERT_EQ(coverPuts.size(), 1u);
        EXPECT_EQ(coverPuts[0], c.sent) << coverPuts[0].dump();
    }
}

TEST_F(SellerSetupPagesTest, TheCoverageNeedsALocationAndAGroupAndSendsANewPosition) {
    cover = FakeResponse::json(200, coverage(7, Json::array({"paint"}), false));
    start();
    open(true);
    ASSERT_TRUE(d.waitShown("coverage-save"));
    // No stored location and no new one: not ready.
    EXPECT_TRUE(d.h.isShown("location-needed"));
    EXPECT_FALSE(enabled("coverage-save"));
    // The answer must be there before the tap, which is what makes the page ask for the position.
    position->answer = PositionRead(GeoPoint{12.97, 77.59});
    ASSERT_TRUE(d.h.click("seller-use-current-location"));
    ASSERT_TRUE(d.waitShown("location-set"));
    // The radius and the group came with the load, so the location was the last thing missing.
    EXPECT_TRUE(enabled("coverage-save"));
    // No group chosen: not ready either.
    ASSERT_TRUE(d.h.click("category-paint"));
    EXPECT_TRUE(d.waitShown("categories-needed"));
    EXPECT_FALSE(enabled("coverage-save"));
    // Choosing paint again restores the loaded set. That is why the body below has the new
    // location and neither categories nor a radius.
    ASSERT_TRUE(d.h.click("category-paint"));
    saveAndClose("coverage-save");
    ASSERT_EQ(coverPuts.size(), 1u);
    EXPECT_EQ(coverPuts[0], (Json{{"location", {{"lat", 12.97}, {"lng", 77.59}}}})) << coverPuts[0].dump();
}

TEST_F(SellerSetupPagesTest, AFailedCoverageSaveKeepsTheFormWithTheSentenceOfItsAnswer) {
    struct Case {
        const char* name;
        FakeResponse answer;
        bool offline;
        const char* sentence;
    };
    // In the offline row the body has even less in it than the unreadable one. The connection
    // sentence therefore shows that the page went by the missing network and not by this reply.
    const Case cases[] = {
        {"unavailable", FakeResponse::json(503, Json::object()), false, kUnavailable},
        {"not found", FakeResponse::json(404, Json::object()), false, kUnavailable},
        {"conflict", FakeResponse::json(409, Json::object()), false, kUnavailable},
        {"too many", FakeResponse::json(429, Json::object()), false,
         "You can change your location only a few times a day. Please try again later."},
        {"not a salesperson", FakeResponse::json(403, Json::object()), false,
         "This account cannot create a salesperson account."},
        {"unreadable", FakeResponse::json(200, Json{{"radiusKm", 7}}), false, kUnavailable},
        {"offline", FakeResponse::json(200, Json::object()), true, "No internet connection. Connect and try again."},
    };
    start();
    open(true);
    ASSERT_TRUE(d.waitShown("coverage-save"));
    // Changed once, before the loop: the same choice has to survive all the failures that follow.
    ASSERT_TRUE(d.h.click("category-hardware"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        coverSave = c.answer;
        d.faults.offline = c.offline;
        ASSERT_TRUE(d.h.click("coverage-save"));
        ASSERT_TRUE(waitUntil([&] { return d.h.text("coverage-problem") == c.sentence; }))
            << d.h.text("coverage-problem").toStdString();
        // Back online at once, so the next row fails by its own answer.
        d.faults.offline = false;
        // The entries stay and the form can be sent again.
        EXPECT_TRUE(d.h.property("category-hardware", "chosen").toBool());
        EXPECT_TRUE(enabled("coverage-save"));
        EXPECT_EQ(d.h.text("coverage-save"), "Save");
        EXPECT_FALSE(closed);
    }
    // While a save runs: "Saving…", and neither the button nor the chips answer.
    hold = std::make_shared<FakeHold>();
    // The reply waits until the hold is released, which keeps the page in its saving state for as
    // long as the checks below need, with no race against a quick answer.
    coverSave = std::move(FakeResponse::json(200, coverage(7, Json::array({"hardware", "paint"})))).heldBy(hold);
    ASSERT_TRUE(d.h.click("coverage-save"));
    ASSERT_TRUE(waitUntil([&] { return d.h.text("coverage-save") == QStringLiteral("Saving…"); }));
    EXPECT_FALSE(enabled("coverage-save"));
    EXPECT_FALSE(enabled("category-paint"));
    // The offline sentence from the last row goes when a new save starts, not when it succeeds.
    EXPECT_FALSE(d.h.isShown("coverage-problem"));
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return closed; }));
    EXPECT_EQ(result, true);
}

TEST_F(SellerSetupPagesTest, AFailedLoadShowsOnlyItsSentenceAndTryAgain) {
    // Both failures are set up front because each page asks for its own data on opening: coverage
    // for `cover`, the profile for `card`.
    cover = FakeResponse::json(503, Json::object());
    card = FakeResponse::json(429, Json::object());
    start();
    open(true);
    ASSERT_TRUE(d.waitShown("coverage-retry"));
    EXPECT_EQ(d.h.text("coverage-problem"), kUnavailable);
    EXPECT_FALSE(d.h.isShown("coverage-save"));
    // "Try again" sends a new GET, so the changed reply is picked up without reopening the page.
    cover = FakeResponse::json(200, coverage(7, Json::array({"paint"})));
    ASSERT_TRUE(d.h.click("coverage-retry"));
    ASSERT_TRUE(d.waitShown("coverage-save"));
    // Back: no answer.
    d.closePages();
    ASSERT_TRUE(waitUntil([&] { return closed; }));
    // Going back gives false, not an empty answer: the page reports that nothing was saved.
    EXPECT_EQ(result, false);

    open(false);
    ASSERT_TRUE(d.waitShown("profile-retry"));
    EXPECT_EQ(d.h.text("profile-problem"),
              "You can change your location only a few times a day. Please try again later.");
    EXPECT_FALSE(d.h.isShown("profile-save"));
}

TEST_F(SellerSetupPagesTest, TheProfileChecksTheNameByCodePointsAndRefusesControlCharacters) {
    struct Case {
        const char* name;
        QString loaded;
        const char* error;
        bool ready;
    };
    // Each of the 80 filler characters is replaced by U+10400, which takes two UTF-16 units. The
    // text is 160 units long but 80 code points, so a check by QString::size() would wrongly
    // refuse it.
    const QString astral = QString(80, QChar(0xD801)).replace(QChar(0xD801), QString::fromUcs4(U"\U00010400", 1));
    // Control characters are looked for in the raw text: the line break at the end would vanish if
    // the name were trimmed first. The length is taken after cleaning: 2 + 40 + 2 + 39 is 83
    // characters, but without the outer spaces and with the inner two made one it is 40 + 1 + 39 =
    // 80. Blanks alone clean down to nothing and count as a missing name.
    const Case cases[] = {
        {"tab", QStringLiteral("Ravi\tKumar"), "Use letters, numbers and common punctuation only", false},
        {"line break at the end", QStringLiteral("Ravi Kumar\n"), "Use letters, numbers and common punctuation only",
         false},
        {"next line", QStringLiteral("Ravi") + QChar(0x85), "Use letters, numbers and common punctuation only", false},
        {"angle bracket", QStringLiteral("Ravi <K>"), "Use letters, numbers and common punctuation only", false},
        {"81 letters", QString(81, u'a'), "Use 80 characters or fewer", false},
        {"80 letters with spaces", QStringLiteral("  ") + QString(40, u'a') + QStringLiteral("  ") + QString(39, u'b'),
         "", true},
        {"80 outside the basic plane", astral, "", true},
        {"punctuation", QStringLiteral("R. K. D'Souza & Sons"), "", true},
        {"blanks only", QStringLiteral("   "), "Enter your name", false},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name arrives with the load and nothing is typed, so the page has to check loaded
        // texts too. The selfie id is always given, which leaves the name alone to decide whether
        // the form is ready.
        card = FakeResponse::json(200, Json{{"name", c.loaded.toStdString()}, {"selfieFileId", "f-1"}});
        open(false);
        ASSERT_TRUE(d.waitShown("profile-save"));
        // An accepted name has an empty error text.
        EXPECT_EQ(d.h.text("profile-name-field-error"), c.error);
        EXPECT_EQ(enabled("profile-save"), c.ready);
        d.closePages();
        ASSERT_TRUE(waitUntil([&] { return closed; }));
        // The closed page goes at the next deferred delete; until then its texts are still found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(d.waitGone("seller-profile-page"));
    }
}

TEST_F(SellerSetupPagesTest, AProfileSaveSendsTheCleanedTextsAndNoBlankCompany) {
    card = FakeResponse::json(200, Json{{"name", "Ravi"}, {"company", "Old Co"}, {"selfieFileId", "f-1"}});
    start();
    open(false);
    ASSERT_TRUE(d.waitShown("profile-save"));
    EXPECT_EQ(d.h.property("profile-name-field", "text").toString(), "Ravi");
    EXPECT_TRUE(d.h.isShown("profile-photo-kept"));
    // Outer spaces go and inner runs become one space, giving "Ravi Kumar". The company cleans
    // down to nothing.
    d.retype("profile-name-field", "  Ravi   Kumar ");
    d.retype("profile-company-field", "   ");
    saveAndClose("profile-save");
    ASSERT_EQ(cardPuts.size(), 1u);
    // Unlike the coverage, the profile sends its name and selfie id whether or not they changed. A
    // blank company is left out rather than sent as an empty text, even though "Old Co" was
    // stored.
    EXPECT_EQ(cardPuts[0], (Json{{"name", "Ravi Kumar"}, {"selfieFileId", "f-1"}})) << cardPuts[0].dump();
    // The stored selfie is reused by its id, so there is nothing to upload.
    EXPECT_TRUE(uploads.empty());
}

TEST_F(SellerSetupPagesTest, ANewSelfieIsUploadedAgainOnlyAfterTheServerWasUnavailable) {
    card = FakeResponse::json(200, Json{{"name", "Ravi"}});
    start();
    open(false);
    ASSERT_TRUE(d.waitShown("profile-save"));
    // No selfie anywhere: not ready, and no line about the current photo.
    EXPECT_FALSE(enabled("profile-save"));
    EXPECT_FALSE(d.h.isShown("profile-photo-kept"));
    ASSERT_TRUE(d.h.click("take-selfie"));
    // The picture arrives asynchronously, and the button turning on is the sign that the page has
    // it.
    ASSERT_TRUE(waitUntil([&] { return enabled("profile-save"); }));

    // The upload succeeds with f-9 and the save of the card after it fails, so the page holds a
    // file id whose fate it has to decide.
    cardSave = FakeResponse::json(503, Json::object());
    ASSERT_TRUE(d.h.click("profile-save"));
    ASSERT_TRUE(waitUntil([&] { return d.h.text("profile-problem") == kUnavailable; }));
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0], "purpose=seller_selfie");
    EXPECT_EQ(cardPuts.back()["selfieFileId"], "f-9");

    // Unavailable: the server may not have kept the file, so it goes again.
    // This time the server refuses for a while: the file it took is kept.
    upload = FakeResponse::json(201, Json{{"id", "f-10"}});
    cardSave = FakeResponse::json(429, Json::object());
    // The previous save may still be finishing, and a click on a disabled button would do nothing.
    ASSERT_TRUE(waitUntil([&] { return enabled("profile-save"); }));
    ASSERT_TRUE(d.h.click("profile-save"));
    ASSERT_TRUE(waitUntil([&] { return cardPuts.size() == 2; }));
    EXPECT_EQ(uploads.size(), 2u);
    EXPECT_EQ(cardPuts.back()["selfieFileId"], "f-10");

    // Offline: the file uploaded stays in use.
    cardSave = FakeResponse::json(200, Json{{"name", "Ravi"}, {"selfieFileId", "f-10"}});
    ASSERT_TRUE(waitUntil([&] { return enabled("profile-save"); }));
    // After the 429 the page still has f-10. The offline attempt must neither forget it nor add an
    // upload, which the count of two after the last save confirms.
    d.faults.offline = true;
    ASSERT_TRUE(d.h.click("profile-save"));
    ASSERT_TRUE(
        waitUntil([&] { return d.h.text("profile-problem") == "No internet connection. Connect and try again."; }));
    d.faults.offline = false;
    saveAndClose("profile-save");
    EXPECT_EQ(uploads.size(), 2u);
    EXPECT_EQ(cardPuts.back()["selfieFileId"], "f-10");
}

TEST_F(SellerSetupPagesTest, ARejectedSelfieIsDroppedAndMustBeTakenAgain) {
    card = FakeResponse::json(200, Json{{"name", "Ravi"}});
    // The upload itself is refused, before any card is sent.
    upload = FakeResponse::json(415, Json::object());
    start();
    open(false);
    ASSERT_TRUE(d.waitShown("take-selfie"));
    ASSERT_TRUE(d.h.click("take-selfie"));
    ASSERT_TRUE(waitUntil([&] { return enabled("profile-save"); }));
    ASSERT_TRUE(d.h.click("profile-save"));
    ASSERT_TRUE(waitUntil(
        [&] { return d.h.text("profile-problem") == "The server did not accept a photo. Take the photos again."; }));
    // The file goes first because the card needs its id, so a refused upload ends the save with no
    // PUT made.
    EXPECT_TRUE(cardPuts.empty());
    // The refused picture is gone and the server has no older one, so the form is no longer ready.
    EXPECT_FALSE(enabled("profile-save"));
    // A new photo clears the sentence.
    upload = FakeResponse::json(201, Json{{"id", "f-9"}});
    ASSERT_TRUE(d.h.click("take-selfie"));
    ASSERT_TRUE(d.waitGone("profile-problem"));
    saveAndClose("profile-save");
    EXPECT_EQ(cardPuts.back()["selfieFileId"], "f-9");
}

TEST_F(SellerSetupPagesTest, BothPagesFitWideInEnglishAndNarrowInHindiAndKannada) {
    // The grocery group is included because its chip's text is compared with the translation
    // below.
    cover = FakeResponse::json(200, coverage(5, Json::array({"paint", "grocery_kirana"})));
    card = FakeResponse::json(
        200, Json{{"name", "Ravi Kumar"}, {"company", "Sri Lakshmi Traders"}, {"selfieFileId", "f-1"}});
    start();
    struct Case {
        bool coverage;
        AppLanguage language;
        QSize size;
        const char* name;
    };
    const Case cases[] = {{true, AppLanguage::En, {1366, 768}, "seller-setup-coverage-wide-en"},
                          {true, AppLanguage::Kn, {420, 800}, "seller-setup-coverage-narrow-kn"},
                          {false, AppLanguage::En, {1366, 768}, "seller-setup-details-wide-en"},
                          {false, AppLanguage::Hi, {420, 800}, "seller-setup-details-narrow-hi"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Chosen before the page opens, so its texts are built and laid out in this language from
        // the start.
        runTask(QmlTestHarness::language().choose(c.language));
        d.h.resize(c.size.width(), c.size.height());
        open(c.coverage);
        ASSERT_TRUE(d.waitShown(c.coverage ? "coverage-save" : "profile-save"));
        // Widths measured before the layout has come to rest would be those of a half-placed page,
        // so wait for it and let things settle before checking the texts.
        ASSERT_TRUE(d.h.waitForLayout());
        d.h.settle(200);
        expectTextsFit(d.h.item(c.coverage ? "seller-coverage-page" : "seller-profile-page"), c.size.width(), c.name);
        // The groups are named in the page's language.
        if (c.coverage)
            EXPECT_EQ(d.h.property("category-grocery_kirana", "text").toString(),
                      c.language == AppLanguage::Kn ? QString::fromUtf8("ದಿನಸಿ ಮತ್ತು ಕಿರಾಣಿ") : "Grocery & Kirana");
        EXPECT_TRUE(d.keepScreen(c.name));
        d.closePages();
        ASSERT_TRUE(waitUntil([&] { return closed; }));
        // The next row may open the same kind of page under the same key. Deleting the closed one
        // now keeps its items from being found in place of the new ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(d.waitGone(c.coverage ? "seller-coverage-page" : "seller-profile-page"));
    }
}

}  // namespace
}  // namespace tavelko
