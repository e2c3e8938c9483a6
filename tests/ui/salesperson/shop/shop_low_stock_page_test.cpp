/*
 * Opens one shop's low-stock page over a bare page host and checks what it shows for each kind of
 * server answer. A test sets `answer`, calls signIn() and then open(); the route set up in the
 * constructor reads `answer` at each request, so a new value counts from the next fetch on. A
 * FakeHold keeps an answer back while the waiting state is looked at. Tests that visit the page
 * more than once call closePage() in between, so that each visit fetches for itself. The session
 * tests end the session on the device or on the server and expect the page to close with it.
 */
#include "ui/gate/gate_fixture.h"

#include "core/async.h"
#include "data/repositories/device_identity_repository.h"
#include "domain/iso_instant.h"
#include "l10n/language_controller.h"
#include "providers/page_stack.h"
#include "providers/page_view.h"
#include "providers/session_repository_providers.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "ui/salesperson/shop/shop_low_stock_opener.h"
#include "ui/theme/theme.h"

#include <QColor>
#include <QCoreApplication>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;

// Only a page host, with no shell or gate screen around it, so what a test finds belongs to the
// pages it opened.
const QByteArray kHost = R"(
import QtQuick
import Tavelko.App
PageHost {}
)";

const QString kPath = QStringLiteral("/salesperson/shops/s-1/low-stock");

// Quantities are passed as text, as the JSON carries them, and `sinceMs` is turned into an ISO
// time for lowStockSince.
Json item(const std::string& id, const char* name, const char* available, const char* threshold, const char* unit,
          qint64 sinceMs, const char* category = "staples") {
    return Json{{"shopProductId", id},
                {"productName", name},
                {"categoryCode", category},
                {"unitType", unit},
                {"totalAvailableQuantity", available},
                {"lowStockThreshold", threshold},
                {"lowStockSince", isoUtcMillis(sinceMs).toStdString()}};
}

// A salesperson signed in on this device, with a shop's low-stock page open over a page host.
class ShopLowStockPageTest : public ::testing::Test {
protected:
    ShopLowStockPageTest() {
        // The lambda captures the fixture and copies `answer` when a request comes in, not when
        // the route is made.
        d.server.route("GET", kPath, [this](const FakeRequest&) { return answer; });
    }
    ~ShopLowStockPageTest() override {
        // A test that stops at a failed ASSERT may leave its answer held, so it is let go here.
        // This body runs before the members are destroyed, so the device still exists.
        if (hold) hold->release();
        // Puts English back even when a test ended early in Kannada.
        runTask(QmlTestHarness::language().choose(AppLanguage::En));
    }

    // The tags in the shop's name are there on purpose: the first test expects them unchanged in
    // the title, so a name is not taken for markup.
    Json record(Json items, bool truncated = false) {
        return Json{{"shopId", "s-1"},
                    {"shopName", "Lakshmi <b>Stores</b>"},
                    {"items", std::move(items)},
                    {"truncated", truncated}};
    }
    Json twoItems() {
        // Times count back from the device's clock, so the ages are fixed: 2 * 3600000 ms reads as
        // "2 h ago", and 90000 ms, a minute and a half, as "1 min ago", rounded down.
        const qint64 now = d.clock.now();
        return record(Json::array({item("p-1", "Sona Masoori Rice 25 kg", "3", "5", "KG", now - 2 * 3600000),
                                   item("p-2", "Sunflower Oil", "0", "4", "PCS", now - 90000, "oils_spices")}));
    }

    // Prepares the device, starts the session and only then loads the host. A failed ASSERT in
    // here ends this helper, not the calling test.
    void signIn(bool shop = false) {
        d.store->token = "r1";
        if (shop) {
            auto& ids = d.container().read(deviceIdentityRepositoryProvider);
            runTask(ids.save(DeviceIdentity{"shop-1", "dev-1", "C1", "OWNER"}));
            runTask(ids.setHasSellerProfile(true));
            runTask(ids.setSalespersonMode(true));
            d.me = FakeResponse::json(503, Json::object());
        } else {
            d.me = FakeResponse::json(200, testJson("auth/me_salesperson.json"));
        }
        // Starts the session controller directly instead of the whole gate, so no gate screen is
        // needed; the next check makes sure that the session is a salesperson's before anything is
        // opened.
        runTask(d.ctl().start());
        ASSERT_TRUE(d.ctl().state()->is<SessionSalesperson>());
        ASSERT_TRUE(d.h.loadSource(kHost)) << d.h.errors().toStdString();
    }
    void open(QSize size = {1366, 768}) {
        // Resized before opening, so the page gets its first layout at the size under test.
        d.h.resize(size.width(), size.height());
        auto pages = d.container().readShared(pageStackProvider);
        // The opening task runs detached and nobody waits for its end; the page being shown is the
        // sign that it worked.
        launchDetached(openShopLowStockPage(pages, QStringLiteral("s-1"), QStringLiteral("Lakshmi <b>Stores</b>")));
        ASSERT_TRUE(d.waitShown("shop-low-stock-page"));
    }
    // Counts from the start of the device and not per visit, so a test that compares it has to add
    // up its earlier fetches.
    int requests() { return d.server.count("GET", kPath); }
    // Closes the page and lets it go, so the next visit fetches anew.
    void closePage() {
        d.closePages();
        ASSERT_TRUE(d.waitGone("shop-low-stock-page"));
        // deleteLater() only posts an event. Sending the DeferredDelete events with a null
        // receiver destroys every object waiting for it now, so the closed page cannot live on
        // into the next visit.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        d.h.settle(50);
    }
    bool quoteShown() { return d.h.isShown("quote-restock"); }

    // A test that sets no answer of its own gets a server failure.
    FakeResponse answer = FakeResponse::json(503, Json::object());
    // Shared with the held response. Null in tests that hold nothing, hence the check in the
    // destructor.
    std::shared_ptr<FakeHold> hold;
    // Last, so it goes first: its server answers from the members above until it stops.
    GateDevice d;
};

TEST_F(ShopLowStockPageTest, TheItemsShowUnderTheShopsNameWithTheQuoteButton) {
    // With the answer held back, the loading state stands still and can be checked without a race.
    hold = std::make_shared<FakeHold>();
    answer = std::move(FakeResponse::json(200, twoItems())).heldBy(hold);
    signIn();
    open();
    // Until the first answer: the progress indicator, and no button.
    EXPECT_TRUE(d.h.isShown("shop-loading"));
    EXPECT_FALSE(quoteShown());
    EXPECT_FALSE(d.h.isShown("shop-bottom-bar"));
    EXPECT_EQ(d.h.property("green-app-bar", "title").toString(), "Lakshmi <b>Stores</b>");
    hold->release();
    ASSERT_TRUE(d.waitShown("item-p-2"));
    EXPECT_FALSE(d.h.isShown("shop-loading"));
    EXPECT_EQ(d.h.text("item-p-1-name"), "Sona Masoori Rice 25 kg");
    EXPECT_EQ(d.h.text("item-p-1-stock"), "3 kg in stock");
    EXPECT_EQ(d.h.text("item-p-1-alert"), " · alert at 5 kg");
    EXPECT_EQ(d.h.text("item-p-1-low"), "Staples & Grains · low 2 h ago");
    EXPECT_EQ(d.h.text("item-p-2-stock"), "0 pcs in stock");
    EXPECT_EQ(d.h.text("item-p-2-low"), "Oils, Ghee & Spices · low 1 min ago");
    // Nothing left is drawn in the error colour, some left in the normal one.
    EXPECT_EQ(d.h.property("item-p-2-stock", "color").value<QColor>(), QColor(Theme::error()));
    EXPECT_NE(d.h.property("item-p-1-stock", "color").value<QColor>(), QColor(Theme::error()));
    EXPECT_FALSE(d.h.isShown("shop-truncated"));
    EXPECT_TRUE(quoteShown());
    EXPECT_EQ(d.h.text("quote-restock"), "Quote restock");
    // One visit makes one request, even though the answer was kept waiting.
    EXPECT_EQ(requests(), 1);

    // The compose page opens with the items shown, and back on this page the same answer
    // shows without a new request.
    ASSERT_TRUE(d.h.click("quote-restock"));
    ASSERT_TRUE(d.waitShown("quote-compose-page"));
    EXPECT_TRUE(d.waitShown("compose-line-1"));
    EXPECT_EQ(d.h.text("compose-line-1-name"), "Sunflower Oil");
    ASSERT_TRUE(d.h.click("app-bar-back"));
    ASSERT_TRUE(d.waitGone("quote-compose-page"));
    EXPECT_TRUE(d.h.isShown("item-p-1"));
    EXPECT_EQ(requests(), 1);
}

TEST_F(ShopLowStockPageTest, ACutListEndsWithItsNoteAndAnEmptyOneHasNoButton) {
    // Fifty rows are far more than an 800 high window can show, so the note at the end starts out
    // of view.
    Json fifty = Json::array();
    for (int i = 0; i < 50; ++i)
        fifty.push_back(item("p-" + std::to_string(i), "Item", "1", "2", "PCS", d.clock.now() - 60000));
    struct Case {
        Json items;
        bool truncated;
        // Null means that no note is expected.
        const char* note;
        bool button;
    };
    // The two signs are independent: the note follows `truncated` and counts the items received,
    // while the button follows the items. So an empty list marked as cut says "first 0 items" and
    // still has no button.
    const Case cases[] = {
        {fifty, true, "Showing the first 50 items. This shop has more.", true},
        {Json::array(), false, nullptr, false},
        {Json::array(), true, "Showing the first 0 items. This shop has more.", false},
    };
    signIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note ? c.note : "empty");
        // Set before open(), because the page fetches as it opens.
        answer = FakeResponse::json(200, record(c.items, c.truncated));
        open({420, 800});
        ASSERT_TRUE(d.waitShown("shop-items"));
        d.h.settle();
        EXPECT_EQ(quoteShown(), c.button);
        if (c.note) {
            // The note follows the last row.
            auto* list = d.h.item("shop-items");
            // A QML list builds only the rows near its view, so it is moved to its end before the
            // note is looked for. The function belongs to the QML type and is called by name.
            QMetaObject::invokeMethod(list, "positionViewAtEnd");
            d.h.settle();
            EXPECT_TRUE(d.h.isShown("shop-truncated"));
            EXPECT_EQ(d.h.text("shop-truncated"), QString::fromUtf8(c.note));
        } else {
            EXPECT_FALSE(d.h.isShown("shop-truncated"));
        }
        closePage();
    }
}

TEST_F(ShopLowStockPageTest, EachFailureShowsItsOwnBody) {
    struct Case {
        FakeResponse response;
        const char* shown;
        // Null for the two answers that have a body of their own, shop-gone and access-inactive;
        // the others share feed-error and differ in this text.
        const char* problem;
        // True only for the dropped connection, where no answer came at all. Any answer that did
        // come, even an unreadable one, shows the plain error symbol.
        bool cloud;
    };
    std::vector<Case> cases;
    cases.push_back({FakeResponse::json(404, Json::object()), "shop-gone", nullptr, false});
    cases.push_back({FakeResponse::json(403, Json::object()), "access-inactive", nullptr, false});
    cases.push_back(
        {FakeResponse::json(503, Json::object()), "feed-error", "Something went wrong on our side. Try again.", false});
    // An answer that does not read is the same as the server failing.
    cases.push_back({FakeResponse::json(200, Json{{"shopId", "s-1"}}), "feed-error",
                     "Something went wrong on our side. Try again.", false});
    // The wait in the text comes from the header: Retry-After 30 gives "30 s".
    cases.push_back({std::move(FakeResponse::json(429, Json::object())).with("Retry-After", "30"), "feed-error",
                     "Too many requests. Try again in 30 s.", false});
    cases.push_back(
        {FakeResponse::dropped(), "feed-error", "Can't reach the server. This screen needs the internet.", true});
    signIn();
    for (auto& c : cases) {
        SCOPED_TRACE(c.shown + std::string(" ") + (c.problem ? c.problem : ""));
        answer = c.response;
        open();
        ASSERT_TRUE(d.waitShown(c.shown));
        EXPECT_FALSE(d.h.isShown("shop-loading"));
        EXPECT_FALSE(quoteShown());
        if (c.problem) {
            EXPECT_EQ(d.h.text("feed-problem"), QString::fromUtf8(c.problem));
            EXPECT_EQ(d.h.property("feed-problem-symbol", "name").toString(), c.cloud ? "cloud_off" : "error");
            EXPECT_TRUE(d.h.isShown("shop-retry"));
            // The page brings its own retry button, so the one named feed-retry must not exist at
            // all; being hidden would not be enough.
            EXPECT_EQ(d.h.find("feed-retry"), nullptr);
        }
        // Turned into a QString first, since == on two char pointers would compare addresses and
        // not text.
        if (QString::fromUtf8(c.shown) == "shop-gone")
            EXPECT_EQ(d.h.text("shop-gone"), "This shop no longer has low stock in your area.");
        if (QString::fromUtf8(c.shown) == "access-inactive") {
            EXPECT_EQ(d.h.text("inactive-text"), "Your salesperson access is not active.");
            EXPECT_TRUE(d.waitShown("inactive-sign-out"));
        }
        // The next case must start from a new page, or it would still show this answer.
        closePage();
    }
}

TEST_F(ShopLowStockPageTest, TryAgainKeepsTheErrorUntilTheNewAnswerComes) {
    answer = FakeResponse::json(503, Json::object());
    signIn();
    open();
    ASSERT_TRUE(d.waitShown("shop-retry"));
    hold = std::make_shared<FakeHold>();
    // Held before the click, so the retry is the request that waits.
    answer = std::move(FakeResponse::json(200, twoItems())).heldBy(hold);
    ASSERT_TRUE(d.h.click("shop-retry"));
    // Two requests are the failed first one and the retry. Only when the second has arrived does a
    // still visible error prove that it is kept during the wait.
    ASSERT_TRUE(waitUntil([&] { return requests() == 2; }));
    // Gives a wrong change to the progress indicator time to appear before the two checks below.
    d.h.settle(100);
    EXPECT_TRUE(d.h.isShown("feed-error"));
    EXPECT_FALSE(d.h.isShown("shop-loading"));
    hold->release();
    ASSERT_TRUE(d.waitShown("item-p-1"));
    EXPECT_FALSE(d.h.isShown("feed-error"));
    EXPECT_TRUE(quoteShown());

    // And an offline retry after a list shows the new error in its place.
    closePage();
    answer = FakeResponse::json(503, Json::object());
    open();
    ASSERT_TRUE(d.waitShown("shop-retry"));
    answer = FakeResponse::dropped();
    ASSERT_TRUE(d.h.click("shop-retry"));
    // This visit began with a 503, whose text is "Something went wrong", so the new beginning
    // shows that the second failure replaced the first.
    ASSERT_TRUE(waitUntil([&] { return d.h.text("feed-problem").startsWith("Can't reach"); }));
}

TEST_F(ShopLowStockPageTest, ThePageAndWhatItOpenedCloseWhenTheSessionIsNoLongerTheSalespersons) {
    answer = FakeResponse::json(200, twoItems());
    signIn();
    open();
    ASSERT_TRUE(d.waitShown("item-p-1"));
    ASSERT_TRUE(d.h.click("quote-restock"));
    ASSERT_TRUE(d.waitShown("quote-compose-page"));
    // Signed out through the controller, with no click on either page, so the change of session
    // alone has to close both.
    runTask(d.ctl().signOutSalesperson());
    ASSERT_FALSE(d.ctl().state()->is<SessionSalesperson>());
    EXPECT_TRUE(d.waitGone("quote-compose-page"));
    EXPECT_TRUE(d.waitGone("shop-low-stock-page"));
    // Being out of sight is not enough: the stack itself must hold no page.
    EXPECT_EQ(d.pages().openCount(), 0);
}

TEST_F(ShopLowStockPageTest, AnEndedSessionShowsProgressAndClosesThePage) {
    answer = FakeResponse::json(401, Json::object());
    // The sign-in is complete before the refresh route is changed, so the refusal meets only the
    // open page.
    signIn();
    // 401 even after a refresh: the session is gone on the server.
    d.server.route("POST", "/auth/refresh", [](const FakeRequest&) { return FakeResponse::json(401, Json::object()); });
    open();
    EXPECT_TRUE(d.waitGone("shop-low-stock-page"));
    // The refused refresh must end the session on the device as well, not just close the page.
    EXPECT_FALSE(d.ctl().state()->is<SessionSalesperson>());
}

TEST_F(ShopLowStockPageTest, InactiveAccessSignsOutAtOnceWhenTheDeviceHoldsNoShop) {
    for (const bool shop : {false}) {  // the stored-shop case asks first: see the shell tests
        SCOPED_TRACE(shop ? "a shop is stored" : "no shop");
        if (shop) d.restart();
        answer = FakeResponse::json(403, Json::object());
        signIn(shop);
        open();
        ASSERT_TRUE(d.waitShown("inactive-sign-out"));
        ASSERT_TRUE(d.h.click("inactive-sign-out"));
        if (!shop) {
            // One click is enough, but the sign-out runs on after it, so the state is waited for.
            EXPECT_TRUE(waitUntil([&] { return !d.ctl().state()->is<SessionSalesperson>(); }));
            EXPECT_FALSE(d.h.isShown("salesperson-sign-out-dialog"));
        } else {
            // That sign-out wipes the shop's data: asked first, and Cancel keeps the session.
            ASSERT_TRUE(waitUntil([&] { return d.pages().openPageOf(views::salespersonSignOutDialog) != 0; }));
            d.pages().close(d.pages().openPageOf(views::salespersonSignOutDialog));
            d.h.settle(100);
            EXPECT_TRUE(d.ctl().state()->is<SessionSalesperson>());
            EXPECT_TRUE(d.h.isShown("inactive-sign-out"));
            EXPECT_TRUE(d.h.property("inactive-sign-out", "enabled").toBool());
        }
    }
}

TEST_F(ShopLowStockPageTest, TheRowsSpeakKannadaAndFitANarrowWindow) {
    answer = FakeResponse::json(200, twoItems());
    signIn();
    // Chosen before the page opens, so the rows are built in Kannada from the start. The
    // destructor sets English again.
    runTask(QmlTestHarness::language().choose(AppLanguage::Kn));
    open({420, 800});
    ASSERT_TRUE(d.waitShown("item-p-1"));
    d.h.settle();
    // The quantity and its unit stay in Latin letters; only the words around them are translated.
    EXPECT_EQ(d.h.text("item-p-1-stock"), QString::fromUtf8("3 kg ಸ್ಟಾಕ್ನಲ್ಲಿ"));
    EXPECT_EQ(d.h.text("item-p-1-alert"), QString::fromUtf8(" · 5 kg ನಲ್ಲಿ ಎಚ್ಚರಿಕೆ"));
    // Only the closing words are compared, which leaves the category and the age in front of them
    // open.
    EXPECT_TRUE(d.h.text("item-p-1-low").endsWith(QString::fromUtf8(" ರಿಂದ ಕಡಿಮೆ")));
    EXPECT_NE(d.h.text("quote-restock"), "Quote restock");
    // The limit is the window's own width, so a Kannada text that runs wider than the page fails.
    expectTextsFit(d.h.root(), 420, "shop page in Kannada");
    // The pictures are extra: with no screens directory set, the test ends after the checks above.
    if (!UiFixture::screensDir().isEmpty()) {
        EXPECT_TRUE(d.keepScreen("salesperson-shop-narrow-kn"));
        runTask(QmlTestHarness::language().choose(AppLanguage::En));
        d.h.resize(1366, 768);
        ASSERT_TRUE(d.h.waitForLayout());
        d.h.settle(200);
        EXPECT_TRUE(d.keepScreen("salesperson-shop-wide-en"));
        // Only the language changes here, so settling is enough; after a resize the layout is
        // waited for first.
        runTask(QmlTestHarness::language().choose(AppLanguage::Kn));
        d.h.settle(200);
        EXPECT_TRUE(d.keepScreen("salesperson-shop-wide-kn"));
        runTask(QmlTestHarness::language().choose(AppLanguage::En));
        d.h.resize(420, 800);
        ASSERT_TRUE(d.h.waitForLayout());
        d.h.settle(200);
        EXPECT_TRUE(d.keepScreen("salesperson-shop-narrow-en"));
    }
}

}  // namespace
}  // namespace tavelko
