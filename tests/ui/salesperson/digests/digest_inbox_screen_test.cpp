/*
 * Drives the salesperson's Digests tab as real QML against a fake server and checks what each
 * answer puts on the screen. The fixture sends a request without a cursor to `answer` and one with
 * a cursor to `next`, so a test changes the server's reply by assigning a member before it clicks.
 * `start()` signs the salesperson in and only then loads the QML, so a test that wants a good
 * first load sets `answer` before it. The device's fake clock dates the notes and also decides
 * when a reopened tab reloads, so no test waits real minutes.
 */
#include "ui/gate/gate_fixture.h"

#include "domain/iso_instant.h"
#include "l10n/language_controller.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"

#include <QCoreApplication>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;

// The tab's screen as the shell makes it: anew each time `shown` turns true.
const QByteArray kScreen = R"(
import QtQuick
import Tavelko.App
Item {
    property bool shown: true
    Loader {
        anchors.fill: parent
        active: parent.shown
        sourceComponent: DigestInboxScreen { objectName: "digests" }
    }
    PageHost { anchors.fill: parent }
}
)";

const QString kPath = QStringLiteral("/salesperson/digests");

// The shop and product ids are built from `id`: "n1" gives the shop "s-n1", which is the id in the
// low-stock route of the fixture, so the two have to change together. The shop's name carries
// markup on purpose, to show that the screen prints it as plain characters. `tickAt` and
// `lowStockSince` are the same instant here.
Json note(const std::string& id, const char* kind, const char* product, const char* available, const char* unit,
          qint64 sinceMs, const char* category = "staples") {
    return Json{{"digestId", id},
                {"kind", kind},
                {"tickAt", isoUtcMillis(sinceMs).toStdString()},
                {"shopId", "s-" + id},
                {"shopName", "Lakshmi <b>Stores</b>"},
                {"shopProductId", "p-" + id},
                {"productName", product},
                {"categoryCode", category},
                {"unitType", unit},
                {"totalAvailableQuantity", available},
                {"lowStockThreshold", "5"},
                {"lowStockSince", isoUtcMillis(sinceMs).toStdString()}};
}

// Without a cursor the page says `nextCursor: null`, which means that nothing follows and no Load
// more is offered.
Json page(Json notes, std::optional<std::string> cursor = std::nullopt) {
    return Json{{"digests", std::move(notes)}, {"nextCursor", cursor ? Json(*cursor) : Json(nullptr)}};
}

// A salesperson signed in on this device, with the Digests tab's screen over a page host.
class DigestInboxScreenTest : public ::testing::Test {
protected:
    // The handler captures `this` and reads the members at each request, so assigning `answer` or
    // `next` later changes the next reply without a new route.
    DigestInboxScreenTest() {
        d.server.route("GET", kPath, [this](const FakeRequest& r) {
            return r.query.contains(QStringLiteral("cursor")) ? next : answer;
        });
        // The page that a tap on note n1 opens gets a 503 here. That answer holds no shop name, so
        // the title checked in the card test has to come from the note itself.
        d.server.route("GET", "/salesperson/shops/s-n1/low-stock",
                       [](const FakeRequest&) { return FakeResponse::json(503, Json::object()); });
    }
    // A test that stops at a failed assertion can leave its answer held, so the hold is let go
    // here, before the server stops. The language belongs to the shared harness and outlives the
    // test, so it goes back to English for the next one.
    ~DigestInboxScreenTest() override {
        if (hold) hold->release();
        runTask(QmlTestHarness::language().choose(AppLanguage::En));
    }

    // The ages are counted back from the clock at the moment of the call. Note n1 is 2 * 3600000 =
    // 7,200,000 ms old and reads "2 h ago"; n2 is 90,000 ms old, a minute and a half, and reads "1
    // min ago" because the age is rounded down.
    Json twoNotes() {
        const qint64 now = d.clock.now();
        return page(Json::array({note("n1", "VIP_ALERT", "Sona Masoori Rice 25 kg", "12.000", "KG", now - 2 * 3600000),
                                 note("n2", "DIGEST", "Sunflower Oil 1 L", "1", "PCS", now - 90000, "oils_spices")}));
    }
    // The ASSERT macros return from this function alone, which is why it is void. The calling test
    // goes on after a failure here and stops at its own first wait.
    void start(QSize size = {1366, 768}) {
        d.store->token = "r1";
        d.me = FakeResponse::json(200, testJson("auth/me_salesperson.json"));
        runTask(d.ctl().start());
        ASSERT_TRUE(d.ctl().state()->is<SessionSalesperson>());
        ASSERT_TRUE(d.h.loadSource(kScreen, size)) << d.h.errors().toStdString();
    }
    int loads() { return d.server.count("GET", kPath); }
    // The tab left and chosen again: a new screen.
    void reopen() {
        d.h.root()->setProperty("shown", false);
        // A Loader deletes its item later, through the event loop. Sending the deferred deletes
        // now removes the old screen, so the wait below can only find the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        d.h.root()->setProperty("shown", true);
        ASSERT_TRUE(d.waitShown("digests"));
        // Gives the new screen time to send a reload, so that an unchanged `loads()` afterwards
        // means that none went out.
        d.h.settle(100);
    }

    // Both replies start as failures: a test that assigns nothing before `start()` gets a failed
    // first load.
    FakeResponse answer = FakeResponse::json(503, Json::object());
    FakeResponse next = FakeResponse::json(503, Json::object());
    // Kept in the fixture rather than in the test, so that the destructor can release it however
    // the test ends.
    std::shared_ptr<FakeHold> hold;
    // Last, so it goes first: its server answers from the members above until it stops.
    GateDevice d;
};

TEST_F(DigestInboxScreenTest, AFailedFirstLoadShowsTheErrorAndItsRetryShowsProgressUntilTheNotes) {
    start();
    ASSERT_TRUE(d.waitShown("digest-retry"));
    EXPECT_FALSE(d.h.isShown("digest-loading"));
    EXPECT_FALSE(d.h.isShown("digest-list"));
    // The held answer keeps the request in flight until `release()`, so the progress view can be
    // checked without racing the reply. It has to be in place before the click that sends the
    // request.
    hold = std::make_shared<FakeHold>();
    answer = std::move(FakeResponse::json(200, twoNotes())).heldBy(hold);
    ASSERT_TRUE(d.h.click("digest-retry"));
    ASSERT_TRUE(d.waitShown("digest-loading"));
    EXPECT_FALSE(d.h.isShown("digest-retry"));
    hold->release();
    ASSERT_TRUE(d.waitShown("note-n2"));
    EXPECT_FALSE(d.h.isShown("digest-loading"));
    EXPECT_FALSE(d.h.isShown("stale-banner"));
    EXPECT_EQ(d.h.text("header-title"), "Digests");

    // A pinned shop's note has the star and the pill; a plain one the triangle alone.
    EXPECT_EQ(d.h.text("note-n1-symbol"), "star");
    EXPECT_TRUE(d.h.isShown("note-vip-n1"));
    EXPECT_EQ(d.h.property("note-vip-n1", "text").toString(), "Pinned shop");
    EXPECT_EQ(d.h.text("note-n2-symbol"), "warning");
    EXPECT_FALSE(d.h.isShown("note-vip-n2"));
    EXPECT_EQ(d.h.text("note-n1-product"), "Sona Masoori Rice 25 kg");
    EXPECT_EQ(d.h.text("note-n1-shop"), "Lakshmi <b>Stores</b>");
    // A Text item guesses its format by default and would show this name in bold, without the
    // tags.
    EXPECT_EQ(d.h.property("note-n1-shop", "textFormat").toInt(), int(Qt::PlainText));
    // The server's "12.000" loses its zeros and "KG" turns into "kg"; the code "staples" is shown
    // as its label.
    EXPECT_EQ(d.h.text("note-n1-detail"), "12 kg left · Staples & Grains · low 2 h ago");
    // One piece is still "pcs".
    EXPECT_EQ(d.h.text("note-n2-detail"), "1 pcs left · Oils, Ghee & Spices · low 1 min ago");
    EXPECT_FALSE(d.h.isShown("digest-load-more"));
    EXPECT_FALSE(d.h.isShown("digest-empty"));
}

TEST_F(DigestInboxScreenTest, ALaterFailureKeepsTheNotesUnderTheStaleBanner) {
    answer = FakeResponse::json(200, twoNotes());
    start();
    ASSERT_TRUE(d.waitShown("note-n1"));
    answer = FakeResponse::json(503, Json::object());
    ASSERT_TRUE(d.h.click("digest-refresh"));
    ASSERT_TRUE(d.waitShown("stale-banner"));
    EXPECT_TRUE(d.h.isShown("note-n1"));
    EXPECT_TRUE(d.h.isShown("note-n2"));
    // The full error view with its own retry is for a screen that has no notes yet; here the
    // banner carries the retry.
    EXPECT_FALSE(d.h.isShown("digest-retry"));
    // The banner's retry reloads; a good answer takes the banner down.
    answer = FakeResponse::json(200, twoNotes());
    // Counted after the failed refresh, so the difference below is the banner's retry alone.
    const int before = loads();
    ASSERT_TRUE(d.h.click("stale-retry"));
    ASSERT_TRUE(d.waitGone("stale-banner"));
    EXPECT_EQ(loads(), before + 1);
}

TEST_F(DigestInboxScreenTest, OpeningTheTabAgainReloadsOnlyAMinuteOrMoreAfterTheLastLoad) {
    answer = FakeResponse::json(200, twoNotes());
    start();
    ASSERT_TRUE(d.waitShown("note-n1"));
    ASSERT_EQ(loads(), 1);
    // One millisecond short of a minute, so the reopened tab shows its notes without a request.
    // The next step of 1 ms makes exactly 60,000 ms since the only load: the reopening in between
    // does not start the minute again.
    d.clock.advance(59999);
    reopen();
    ASSERT_TRUE(d.waitShown("note-n1"));
    EXPECT_EQ(loads(), 1);
    d.clock.advance(1);
    reopen();
    ASSERT_TRUE(waitUntil([&] { return loads() == 2; }));
    // The notes already shown stay while it reloads.
    EXPECT_TRUE(d.h.isShown("note-n1"));
}

TEST_F(DigestInboxScreenTest, AnAccountThatIsNotAnActiveSalespersonSeesTheInactiveViewOnly) {
    // A 403 is not handled like the 503 of the other tests: it brings no retry, since asking again
    // would not help this account.
    answer = FakeResponse::json(403, Json::object());
    start();
    ASSERT_TRUE(d.waitShown("access-inactive"));
    EXPECT_FALSE(d.h.isShown("digest-loading"));
    EXPECT_FALSE(d.h.isShown("digest-retry"));
    EXPECT_FALSE(d.h.isShown("digest-list"));
}

TEST_F(DigestInboxScreenTest, AnEmptyInboxSaysSoAndLoadMoreAppendsOnlyNewNotes) {
    answer = FakeResponse::json(200, page(Json::array()));
    start();
    ASSERT_TRUE(d.waitShown("digest-empty"));
    EXPECT_EQ(d.h.text("digest-empty-text"), "No digests yet. New low stock in your area shows up here.");

    const qint64 now = d.clock.now();
    answer = FakeResponse::json(200, page(Json::array({note("n1", "DIGEST", "Rice", "3", "KG", now)}), "c2"));
    // The second page repeats n1 and adds n3. The list has to drop the repeat, which is why its
    // count below is 1 + 2 - 1 = 2.
    next = FakeResponse::json(200, page(Json::array({note("n1", "DIGEST", "Rice", "3", "KG", now),
                                                     note("n3", "DIGEST", "Dal", "0.5", "KG", now)})));
    // A refresh asks without a cursor, so `answer` serves it and its cursor "c2" brings up Load
    // more. The click on that button sends the cursor and is served by `next`, whose null cursor
    // takes the button away again.
    ASSERT_TRUE(d.h.click("digest-refresh"));
    ASSERT_TRUE(d.waitShown("digest-load-more"));
    EXPECT_FALSE(d.h.isShown("digest-empty"));
    ASSERT_TRUE(d.h.click("digest-load-more"));
    ASSERT_TRUE(d.waitShown("note-n3"));
    EXPECT_EQ(d.h.text("note-n3-detail"), "0.5 kg left · Staples & Grains · low just now");
    EXPECT_EQ(d.h.item("digest-list")->property("count").toInt(), 2);
    EXPECT_FALSE(d.h.isShown("digest-load-more"));

    // A card opens its shop's low items.
    ASSERT_TRUE(d.h.click("note-n1"));
    ASSERT_TRUE(d.waitShown("shop-low-stock-page"));
    EXPECT_EQ(d.h.property("green-app-bar", "title").toString(), "Lakshmi <b>Stores</b>");
}

TEST_F(DigestInboxScreenTest, TheNotesFitWideInEnglishAndNarrowInHindiAndKannada) {
    answer = FakeResponse::json(200, twoNotes());
    start();
    ASSERT_TRUE(d.waitShown("note-n2"));
    struct Case {
        AppLanguage language;
        QSize size;
        const char* name;
    };
    const Case cases[] = {{AppLanguage::En, {1366, 768}, "seller-digests-wide-en"},
                          {AppLanguage::Hi, {420, 800}, "seller-digests-narrow-hi"},
                          {AppLanguage::Kn, {420, 800}, "seller-digests-narrow-kn"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The language changes while the screen is open, so the notes already loaded have to be
        // translated in place.
        runTask(QmlTestHarness::language().choose(c.language));
        d.h.resize(c.size.width(), c.size.height());
        ASSERT_TRUE(d.h.waitForLayout());
        d.h.settle(200);
        expectTextsFit(d.h.item("digests"), c.size.width(), c.name);
        EXPECT_TRUE(d.keepScreen(c.name));
        // The age stands last in Hindi and Kannada, before the word for "low".
        const QString detail = d.h.text("note-n1-detail");
        // Only the two ends of the line are compared, since the category and the age stand between
        // them.
        if (c.language == AppLanguage::Hi) {
            EXPECT_TRUE(detail.startsWith(QString::fromUtf8("12 kg बचा · "))) << detail.toStdString();
            EXPECT_TRUE(detail.endsWith(QString::fromUtf8(" से कम"))) << detail.toStdString();
        } else if (c.language == AppLanguage::Kn) {
            EXPECT_TRUE(detail.startsWith(QString::fromUtf8("12 kg ಉಳಿದಿದೆ · "))) << detail.toStdString();
            EXPECT_TRUE(detail.endsWith(QString::fromUtf8(" ರಿಂದ ಕಡಿಮೆ"))) << detail.toStdString();
        }
    }
}

}  // namespace
}  // namespace tavelko
