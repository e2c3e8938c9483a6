/*
 * Loads the setup banner over a page host and checks which of its two cards show for given answers
 * of a fake server. The routes read the card and cover members at each request, so a test steers
 * the banner by assigning them before the next read. Signing in comes first, then loading the QML,
 * and start returns only once the banner's coverage read has been counted. That same count later
 * tells the tests that the status was read again.
 */
#include "ui/gate/gate_fixture.h"

#include "l10n/language_controller.h"
#include "providers/page_stack.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;

// The page host is declared after the banner, so an opened page is stacked above it and covers it.
const QByteArray kBanner = R"(
import QtQuick
import Tavelko.App
Item {
    SellerSetupBanner {
        objectName: "banner"
        width: parent.width
    }
    PageHost { anchors.fill: parent }
}
)";

// Without a location the key is left out altogether, not sent as null.
Json coverage(bool location, Json categories) {
    Json j{{"radiusKm", 5}, {"categories", std::move(categories)}, {"locationChangesLeft", 3}};
    if (location) j["location"] = Json{{"lat", 12.97}, {"lng", 77.59}};
    return j;
}

// A salesperson signed in, with the setup banner over a page host.
class SellerSetupBannerTest : public ::testing::Test {
protected:
    SellerSetupBannerTest() {
        d.server.route("GET", "/sellers/me", [this](const FakeRequest&) { return card; });
        d.server.route("GET", "/salesperson/coverage", [this](const FakeRequest&) { return cover; });
    }
    // The language is reached through a static call, not through d, so Kannada chosen in one test
    // would otherwise carry over into the next.
    ~SellerSetupBannerTest() override { runTask(QmlTestHarness::language().choose(AppLanguage::En)); }
    void start(QSize size = {1366, 768}) {
        d.store->token = "r1";
        d.me = FakeResponse::json(200, testJson("auth/me_salesperson.json"));
        runTask(d.ctl().start());
        // Counted before the QML loads, so reads from an earlier round cannot end the wait below.
        const int before = coverageReads();
        ASSERT_TRUE(d.h.loadSource(kBanner, size)) << d.h.errors().toStdString();
        ASSERT_TRUE(waitUntil([&] { return coverageReads() > before; }));
        d.h.settle(200);
    }
    int coverageReads() { return d.server.count("GET", "/salesperson/coverage"); }
    double bannerHeight() { return d.h.item("banner")->height(); }

    FakeResponse card = FakeResponse::json(200, Json::object());
    FakeResponse cover = FakeResponse::json(200, coverage(false, Json::array()));
    // Last, so it goes first: its server answers from the members above until it stops.
    GateDevice d;
};

TEST_F(SellerSetupBannerTest, EachMissingPieceHasItsCardInOrder) {
    struct Case {
        Json card;
        Json coverage;
        bool location;
        bool profile;
    };
    // The two flags are the cards expected. In the third case the name is there but selfieFileId
    // is not, so the profile card shows; the fourth adds the selfie and both cards go.
    const Case cases[] = {
        // A new account: neither place, categories, name nor selfie; the location comes first.
        {Json::object(), coverage(false, Json::array()), true, true},
        // Only the categories missing: the location card alone.
        {Json{{"name", "Ravi"}, {"selfieFileId", "f-1"}}, coverage(true, Json::array()), true, false},
        // An empty name counts as there; no selfie is missing.
        {Json{{"name", ""}}, coverage(true, Json::array({"paint"})), false, true},
        {Json{{"name", ""}, {"selfieFileId", "f-1"}}, coverage(true, Json::array({"paint"})), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card.dump() + " " + c.coverage.dump());
        card = FakeResponse::json(200, c.card);
        cover = FakeResponse::json(200, c.coverage);
        start();
        EXPECT_EQ(d.h.isShown("seller-card-location"), c.location);
        EXPECT_EQ(d.h.isShown("seller-card-profile"), c.profile);
        if (c.location && c.profile) {
            // Scene coordinates make the two heights comparable whatever items the cards sit in.
            EXPECT_LT(d.h.item("seller-card-location")->mapToScene({0, 0}).y(),
                      d.h.item("seller-card-profile")->mapToScene({0, 0}).y());
            EXPECT_EQ(d.h.text("seller-card-location-title"), "Set your location to see shops");
            EXPECT_EQ(d.h.text("seller-card-profile-button"), "Add details");
        }
        if (!c.location && !c.profile) EXPECT_EQ(bannerHeight(), 0);
        // Each round signs in anew, since start loads the gate and the banner from the beginning.
        d.restart();
    }
}

TEST_F(SellerSetupBannerTest, AStatusThatCannotBeReadShowsNothing) {
    // The coverage keeps its default, with no location, which alone would call for the location
    // card; the failed card read must hold that back.
    card = FakeResponse::json(503, Json::object());
    start();
    // The coverage was still asked for (start waits for it).
    EXPECT_EQ(coverageReads(), 1);
    EXPECT_FALSE(d.h.isShown("seller-card-location"));
    EXPECT_FALSE(d.h.isShown("seller-card-profile"));
    EXPECT_EQ(bannerHeight(), 0);
}

TEST_F(SellerSetupBannerTest, ACardsButtonOpensItsPageAndTheStatusIsReadAgainAfter) {
    start({420, 800});
    ASSERT_TRUE(d.h.isShown("seller-card-location-button"));
    expectTextsFit(d.h.root(), 420, "setup banner");
    ASSERT_TRUE(d.h.click("seller-card-location-button"));
    ASSERT_TRUE(d.waitShown("seller-coverage-page"));
    EXPECT_EQ(d.h.property("green-app-bar", "title").toString(), "Your coverage");
    // The page reads the coverage itself.
    ASSERT_TRUE(waitUntil([&] { return coverageReads() == 2; }));
    // Back, with no answer: the status is read again all the same, and the location now set.
    cover = FakeResponse::json(200, coverage(true, Json::array({"paint"})));
    // The new coverage is in place before the page closes, because closing is what sets off the
    // third read.
    d.closePages();
    ASSERT_TRUE(waitUntil([&] { return coverageReads() == 3; }));
    EXPECT_TRUE(d.waitGone("seller-card-location"));
    // The card answer is still an empty object, so name and selfie remain missing.
    EXPECT_TRUE(d.h.isShown("seller-card-profile"));

    ASSERT_TRUE(d.h.click("seller-card-profile-button"));
    ASSERT_TRUE(d.waitShown("seller-profile-page"));
    EXPECT_EQ(d.h.property("green-app-bar", "title").toString(), "Your details");
    d.closePages();
    // Four reads: the one in start, the coverage page's own, and one after each of the two pages
    // closed.
    EXPECT_TRUE(waitUntil([&] { return coverageReads() == 4; }));

    // The banner is already loaded, so its texts have to follow the change of language in place.
    runTask(QmlTestHarness::language().choose(AppLanguage::Kn));
    d.h.settle();
    EXPECT_NE(d.h.text("seller-card-profile-title"), "Add your name and photo");
    expectTextsFit(d.h.root(), 420, "setup banner in Kannada");
}

}  // namespace
}  // namespace tavelko
