/*
 * Opens the low stock sharing sheet through the catalogue flows and checks it against a fake HTTPS
 * server: loading, saving, refusals, retry, closing in mid-request, language and layout. A test
 * builds a SharingSheet, sets the answers with answerGet and answerPut, calls open() and then
 * polls for visible items or for requests reaching the server. A FakeHold keeps an answer back,
 * which makes the states between request and reply last long enough to examine. The flow runs as a
 * detached coroutine that sets `closed` when the sheet is gone, and it has to finish before the
 * fixture is destroyed.
 */
#include "core/async.h"
#include "data/api/io_http_transport.h"
#include "l10n/app_language.h"
#include "l10n/app_localizations.h"
#include "l10n/refused_event_text.h"
#include "l10n/texts/mirrors_texts.h"
#include "providers/catalogue_flows.h"
#include "providers/mirror_providers.h"
#include "providers/page_stack.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_refresh_token_store.h"
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"

#include <QCoreApplication>
#include <QFont>
#include <QMetaObject>
#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

using Json = nlohmann::ordered_json;
// Reading and changing the setting share this path, so requests are told apart and counted by
// method.
const QString kPath = QStringLiteral("/shops/me/low-stock-sharing");

const QByteArray kHost = R"(
import QtQuick
import Tavelko.App
PageHost {}
)";

// The sheet opened through the catalogue flows in a page host, asking the fake API server
// over HTTPS, on a device of the given role.
class SharingSheet : public UiFixture {
public:
    explicit SharingSheet(const char* role = "OWNER")
        : auth(std::make_shared<AuthService>(
              std::make_shared<ApiClient>(std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
                                          ApiConfig::resolve(server.baseUrl()).config),
              std::make_shared<MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr)) {
        // The tokens are kept before a sheet can open, so its requests start from a signed-in
        // state.
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
        container().overrideWithValue(authServiceProvider, auth);
        setDevice(QString::fromUtf8(role), QStringLiteral("C1"), QStringLiteral("device-1"));
        // Refreshing is refused, so a 401 on the setting itself ends as "Your sign-in ended"
        // instead of being cured by a new token.
        server.route("POST", "/auth/refresh", [](const FakeRequest&) { return FakeResponse::json(401, Json::object()); });
        // The defaults are sharing on, location known and changes accepted. A test that needs
        // something else sets its answer again before the request is made.
        answerGet(FakeResponse::json(200, sharing(true, true)));
        answerPut(std::nullopt);
    }
    // The order matters: the running coroutine writes `closed` through this object, so it must end
    // while the members still exist. Since `closed` starts as true, a sheet that was never opened
    // costs no wait. English is chosen again for the tests that follow.
    ~SharingSheet() {
        // The flow ends before the fixture does.
        closeSheet();
        waitUntil([&] { return closed; }, 5000);
        runTask(QmlTestHarness::language().choose(AppLanguage::En));
        closeViews();
    }

    static Json sharing(bool on, bool location) { return Json{{"shareLowStock", on}, {"locationSet", location}}; }
    // The answer is copied into the route, so it is given to every GET until this is called again,
    // which replaces it.
    void answerGet(FakeResponse r) {
        server.route("GET", kPath, [r](const FakeRequest&) { return r; });
    }
    // Nothing: the server takes the change and answers the new value.
    void answerPut(std::optional<FakeResponse> r) {
        // The optional is copied into the route as well, so the choice between a fixed answer and
        // an echo is made per request.
        server.route("PUT", kPath, [r](const FakeRequest& req) {
            if (r) return *r;
            const Json body = req.json();
            // The is_object() check comes first because value() throws on JSON that is not an
            // object. A body of {"shareLowStock":false} is answered with shareLowStock false and
            // locationSet true; a missing field also counts as false.
            return FakeResponse::json(200, sharing(body.is_object() && body.value("shareLowStock", false), true));
        });
    }

    // Returns as soon as the sheet exists, which can be before its first answer has arrived; call
    // idle() for that. The flow is launched detached because it ends only when the sheet closes,
    // so waiting for it here would never let the test act. `closed` is reset before the launch so
    // that the coroutine's own write comes last.
    bool open(QSize size = {1280, 800}) {
        if (!h.loadSource(kHost, size)) return false;
        closed = false;
        launchDetachedFn([this]() -> QCoro::Task<void> {
            co_await h.container().read(catalogueFlowsProvider).showLowStockSharingSheet();
            closed = true;
        });
        return waitUntil([&] { return h.find("low-stock-sharing-sheet") != nullptr; }, 5000);
    }
    // Says only that no spinner is showing. A failed load counts as idle too, so tests of failures
    // wait for "sharing-problem" instead.
    bool idle() {
        return waitUntil([&] { return !h.isShown("sharing-loading") && !h.isShown("sharing-saving"); }, 5000);
    }
    bool shown(const char* key) { return h.isShown(QString::fromLatin1(key)); }
    // The position the user sees, which during a save can differ from the server's value.
    bool switchOn() { return h.property("sharing-switch", "checked").toBool(); }
    bool switchEnabled() { return h.property("sharing-switch", "enabled").toBool(); }
    // Closes whatever pages are open. With none open it does nothing, so the destructor can call
    // it again after a test has already closed the sheet.
    void closeSheet() {
        for (int id : pages().openPages()) pages().close(id);
    }

    // Must stay declared before `auth`: members are initialised in this order, and building `auth`
    // reads the server's TLS settings and address.
    FakeApiServer server;
    std::shared_ptr<AuthService> auth;
    // True while no flow is running: false from the launch until the coroutine returns.
    bool closed = true;
};

TEST(LowStockSharingSheet, ExplainsSharingShowsTheSpinnerThenTheSwitchAndTheMissingLocation) {
    SharingSheet s;
    auto hold = std::make_shared<FakeHold>();
    Json answer = SharingSheet::sharing(true, false);
    // A field beyond the two that sharing() builds; the load must succeed all the same.
    answer["areaKm"] = 5;
    s.answerGet(FakeResponse::json(200, answer).heldBy(hold));
    ASSERT_TRUE(s.open()) << s.h.errors().toStdString();
    // One waiting request means the GET has arrived and is being held, so the loading state cannot
    // end before the checks below.
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }, 5000));
    EXPECT_TRUE(s.shown("sharing-loading"));
    EXPECT_FALSE(s.shown("sharing-switch"));
    EXPECT_TRUE(s.shown("sheet-handle"));
    // The explanation is checked while the answer is still held, which shows that it does not
    // depend on the server.
    EXPECT_EQ(s.h.text("sharing-title"), "Share low stock with salespeople");
    EXPECT_EQ(s.h.text("sharing-see-intro"), "When this is on, salespeople who cover your area can see:");
    EXPECT_EQ(s.h.property("sharing-see-shop", "text").toString(),
              "Your shop's name and exact location, and how far it is from them.");
    EXPECT_TRUE(s.shown("sharing-see-products"));
    EXPECT_TRUE(s.shown("sharing-alerts"));
    EXPECT_EQ(s.h.text("sharing-never"), "They never see your prices, costs, sales, profit or phone number.");
    EXPECT_EQ(s.h.property("sharing-never", "font").value<QFont>().bold(), true);
    EXPECT_TRUE(s.shown("sharing-offers"));
    EXPECT_EQ(s.h.text("sharing-footer"), "Off by default. A change applies at once. Offers already sent stay open.");

    hold->release();
    ASSERT_TRUE(s.idle());
    EXPECT_FALSE(s.shown("sharing-loading"));
    ASSERT_TRUE(s.shown("sharing-switch"));
    EXPECT_TRUE(s.switchOn());
    EXPECT_TRUE(s.switchEnabled());
    EXPECT_EQ(s.h.text("sharing-switch"), "Share my low stock with salespeople");
    EXPECT_EQ(s.h.text("sharing-switch-subtitle"), "On: salespeople in your area can see your low stock.");
    // The answer said locationSet false, so the note appears although the switch itself is on and
    // can be used.
    EXPECT_TRUE(s.shown("sharing-no-location"));
    EXPECT_FALSE(s.shown("sharing-problem"));
    EXPECT_FALSE(s.shown("sharing-retry"));
    EXPECT_FALSE(s.shown("sharing-saved"));
}

TEST(LowStockSharingSheet, TurningTheSwitchSavesItOnceAndSaysSo) {
    SharingSheet s;
    ASSERT_TRUE(s.open());
    ASSERT_TRUE(s.idle());
    EXPECT_FALSE(s.shown("sharing-no-location"));
    auto hold = std::make_shared<FakeHold>();
    // Set after the first load, so it is the save that is held.
    s.answerPut(FakeResponse::json(200, SharingSheet::sharing(false, true)).heldBy(hold));
    ASSERT_TRUE(s.h.click("sharing-switch"));
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }, 5000));
    EXPECT_TRUE(s.shown("sharing-saving"));
    EXPECT_FALSE(s.switchEnabled());
    // The switch already shows the new position while the save runs, but it is disabled until the
    // answer comes.
    EXPECT_FALSE(s.switchOn());
    // A turn while the change runs does nothing.
    s.h.click("sharing-switch");
    // Calls the switch's toggle directly, without going through the mouse, so a disabled switch
    // alone would not stop it. The PUT count must still be one.
    QMetaObject::invokeMethod(s.h.find("sharing-switch"), "toggle");
    EXPECT_EQ(s.server.count("PUT", kPath), 1);
    // The body is compared as text, so it must hold this one field and nothing else.
    EXPECT_EQ(s.server.requests().back().body, R"({"shareLowStock":false})");

    hold->release();
    ASSERT_TRUE(s.idle());
    EXPECT_FALSE(s.switchOn());
    EXPECT_TRUE(s.switchEnabled());
    EXPECT_EQ(s.h.text("sharing-switch-subtitle"), "Off: salespeople cannot see your shop.");
    EXPECT_TRUE(s.shown("sharing-saved"));
    EXPECT_EQ(s.h.text("sharing-saved"), "Saved. It applies at once.");
    // Counted again after the release, in case one of the ignored turns had been put off rather
    // than dropped.
    EXPECT_EQ(s.server.count("PUT", kPath), 1);
}

TEST(LowStockSharingSheet, ARefusedChangeKeepsTheServersValueWithoutARetry) {
    SharingSheet s;
    // Only the change is refused; the GET still answers with sharing on, which is the value the
    // switch has to return to.
    s.answerPut(FakeResponse::json(403, Json{{"code", "ROLE_NOT_ALLOWED"}}));
    ASSERT_TRUE(s.open());
    ASSERT_TRUE(s.idle());
    ASSERT_TRUE(s.h.click("sharing-switch"));
    ASSERT_TRUE(waitUntil([&] { return s.shown("sharing-problem"); }, 5000));
    EXPECT_EQ(s.h.text("sharing-problem"), "Only the shop owner can change this. Nothing was changed.");
    EXPECT_TRUE(s.switchOn());
    EXPECT_TRUE(s.switchEnabled());
    // Asking again would not change the device's role, so no retry is offered.
    EXPECT_FALSE(s.shown("sharing-retry"));
    EXPECT_FALSE(s.shown("sharing-saved"));
}

// Each row pairs a first answer with the text and the retry it must lead to. Ended sign-ins and
// forbidden roles get no retry, because the same request would fail again; the other failures do.
TEST(LowStockSharingSheet, AFirstLoadThatFailsTellsWhyAndOffersARetryWhereOneCanHelp) {
    struct Case {
        const char* name;
        FakeResponse response;
        QString text;
        bool retry;
    };
    // Used to build the expected text for a wait of 30 seconds, so that row follows the app's own
    // wording.
    AppLocalizationsEn en;
    // An answer with status 200 can still fail: the text "true" is not taken for a boolean, nor a
    // list for an object. The two 429 rows differ only in the Retry-After header, which decides
    // whether the text names the wait.
    const std::vector<Case> cases = {
        {"sign-in ended", FakeResponse::json(401, Json::object()), "Your sign-in ended. Sign in again to change this.", false},
        {"not found", FakeResponse::json(404, Json::object()), "We could not find your shop on the server.", true},
        {"not allowed", FakeResponse::json(403, Json::object()), "Only the shop owner can change this.", false},
        {"a text for the boolean", FakeResponse::json(200, Json{{"shareLowStock", "true"}, {"locationSet", true}}),
         "We could not reach the service. Please try again in a moment.", true},
        {"a list", FakeResponse::json(200, Json::array({true, true})),
         "We could not reach the service. Please try again in a moment.", true},
        {"busy for 30 seconds", FakeResponse::json(429, Json::object()).with("Retry-After", "30"), tooManyTriesText(30, en),
         true},
        {"busy", FakeResponse::json(429, Json::object()), "Too many tries. Please wait a little and try again.", true},
        {"offline", FakeResponse::dropped(),
         "No internet connection. This can only be changed while this device is online.", true},
    };
    for (const Case& c : cases) {
        // A new sheet and server for each row, so that no answer or page carries over from the row
        // before.
        SharingSheet s;
        s.answerGet(c.response);
        ASSERT_TRUE(s.open()) << c.name;
        ASSERT_TRUE(waitUntil([&] { return s.shown("sharing-problem"); }, 5000)) << c.name;
        EXPECT_EQ(s.h.text("sharing-problem"), c.text) << c.name;
        EXPECT_FALSE(s.shown("sharing-switch")) << c.name;
        EXPECT_FALSE(s.shown("sharing-loading")) << c.name;
        EXPECT_EQ(s.shown("sharing-retry"), c.retry) << c.name;
        s.closeSheet();
        // The destructor waits too but ignores the result; asserting here makes a flow that does
        // not end fail under its case name.
        ASSERT_TRUE(waitUntil([&] { return s.closed; }, 5000)) << c.name;
    }
}

TEST(LowStockSharingSheet, TryAgainReadsTheSwitchOnceMore) {
    SharingSheet s;
    s.answerGet(FakeResponse::json(404, Json::object()));
    ASSERT_TRUE(s.open());
    ASSERT_TRUE(waitUntil([&] { return s.shown("sharing-retry"); }, 5000));
    EXPECT_TRUE(s.h.property("sharing-retry", "enabled").toBool());
    EXPECT_EQ(s.h.text("sharing-retry"), "Try again");
    // Replaced before the click, since the retry sends its request straight away.
    s.answerGet(FakeResponse::json(200, SharingSheet::sharing(false, true)));
    ASSERT_TRUE(s.h.click("sharing-retry"));
    ASSERT_TRUE(waitUntil([&] { return s.shown("sharing-switch"); }, 5000));
    EXPECT_FALSE(s.switchOn());
    EXPECT_FALSE(s.shown("sharing-problem"));
    EXPECT_FALSE(s.shown("sharing-retry"));
    // One GET for the failed load and one for the retry.
    EXPECT_EQ(s.server.count("GET", kPath), 2);
}

TEST(LowStockSharingSheet, ACashierIsToldOnlyTheOwnerMayAndTheServerIsNotAsked) {
    SharingSheet s("CASHIER");
    ASSERT_TRUE(s.open());
    ASSERT_TRUE(waitUntil([&] { return s.shown("sharing-problem"); }, 5000));
    // The refused change adds "Nothing was changed." to this sentence; here there was no change to
    // speak of.
    EXPECT_EQ(s.h.text("sharing-problem"), "Only the shop owner can change this.");
    EXPECT_FALSE(s.shown("sharing-retry"));
    EXPECT_FALSE(s.shown("sharing-switch"));
    // The role is judged on the device, so not even the GET is sent.
    EXPECT_EQ(s.server.requests().size(), 0u);
}

TEST(LowStockSharingSheet, ClosingWhileTheServerThinksDropsItsAnswerAndTheNextOpeningAsksAgain) {
    SharingSheet s;
    auto hold = std::make_shared<FakeHold>();
    s.answerGet(FakeResponse::json(200, SharingSheet::sharing(true, true)).heldBy(hold));
    ASSERT_TRUE(s.open());
    // Closing only after the request has arrived makes sure there is an answer still to come.
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }, 5000));
    s.closeSheet();
    ASSERT_TRUE(waitUntil([&] { return s.closed; }, 5000));
    // The sheet's frame goes at the next turn of the event loop, its controller with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(s.h.find("low-stock-sharing-sheet"), nullptr);
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 0; }, 5000));
    // Gives the late answer time to arrive and do whatever it would do to a closed sheet.
    drainEvents(100);

    // Both values differ from the held answer, so an old result showing up in the new sheet would
    // be noticed.
    s.answerGet(FakeResponse::json(200, SharingSheet::sharing(false, false)));
    s.closed = false;
    // Launches the flow directly instead of calling open(), which would load the host page anew.
    // The second sheet must open in the same host, so `closed` is reset by hand first.
    launchDetachedFn([&s]() -> QCoro::Task<void> {
        co_await s.h.container().read(catalogueFlowsProvider).showLowStockSharingSheet();
        s.closed = true;
    });
    ASSERT_TRUE(waitUntil([&] { return s.shown("sharing-switch"); }, 5000));
    EXPECT_FALSE(s.switchOn());
    EXPECT_TRUE(s.shown("sharing-no-location"));
    EXPECT_EQ(s.server.count("GET", kPath), 2);
    s.closeSheet();
    ASSERT_TRUE(waitUntil([&] { return s.closed; }, 5000));
}

TEST(LowStockSharingSheet, SpeaksKannada) {
    SharingSheet s;
    s.answerGet(FakeResponse::json(200, SharingSheet::sharing(true, false)));
    // Loading succeeds and the change fails, which puts the problem text, the switch and the
    // location note on screen together.
    s.answerPut(FakeResponse::json(404, Json::object()));
    runTask(QmlTestHarness::language().choose(AppLanguage::Kn));
    ASSERT_TRUE(s.open(QSize(412, 760)));
    ASSERT_TRUE(s.idle());
    ASSERT_TRUE(s.h.click("sharing-switch"));
    ASSERT_TRUE(waitUntil([&] { return s.shown("sharing-problem"); }, 5000));
    EXPECT_EQ(s.h.text("sharing-problem"), QString::fromUtf8("ಸರ್ವರ್ನಲ್ಲಿ ನಿಮ್ಮ ಅಂಗಡಿ ಸಿಗಲಿಲ್ಲ. ಏನೂ ಬದಲಾಗಿಲ್ಲ."));
    // The "on" wording is expected after the click, because the failed change returns the switch
    // to the server's value.
    EXPECT_EQ(s.h.text("sharing-switch-subtitle"),
              QString::fromUtf8("ಆನ್: ನಿಮ್ಮ ಪ್ರದೇಶದ ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ನಿಮ್ಮ ಕಡಿಮೆ ಸ್ಟಾಕ್ ನೋಡಬಹುದು."));
    EXPECT_TRUE(s.shown("sharing-no-location"));
    EXPECT_EQ(s.h.text("sharing-title"), AppLocalizationsKn().mirrors().mrSharingTitle());
}

}  // namespace
}  // namespace tavelko::test

namespace tavelko::test {
namespace {

// Every part of the sheet lies inside it across, in both layouts and in English and Kannada;
// the column scrolls to its last part. With TAVELKO_SCREENS_DIR set, each case is saved
// as a picture there.
TEST(LowStockSharingSheet, FitsTheWideAndTheNarrowWindowInEnglishAndKannada) {
    struct Case {
        AppLanguage language;
        QSize size;
        const char* name;
    };
    for (const Case& c : {Case{AppLanguage::En, {1280, 768}, "wide-en"}, Case{AppLanguage::Kn, {1280, 768}, "wide-kn"},
                          Case{AppLanguage::En, {412, 760}, "narrow-en"}, Case{AppLanguage::Kn, {412, 760}, "narrow-kn"}}) {
        SharingSheet s;
        s.answerGet(FakeResponse::json(200, SharingSheet::sharing(true, false)));
        // The change is made to fail on purpose: together with the missing location it brings up
        // both optional lines, so they can be measured as well.
        s.answerPut(FakeResponse::json(404, Json::object()));
        runTask(QmlTestHarness::language().choose(c.language));
        ASSERT_TRUE(s.open(c.size)) << c.name;
        ASSERT_TRUE(s.idle()) << c.name;
        ASSERT_TRUE(s.h.click("sharing-switch")) << c.name;
        ASSERT_TRUE(waitUntil([&] { return s.shown("sharing-problem"); }, 5000)) << c.name;
        // Lets the layout come to rest before positions are measured.
        s.h.settle(300);

        QQuickItem* sheet = s.h.item("low-stock-sharing-sheet");
        ASSERT_TRUE(sheet);
        // The sheet and its parts are both mapped to the scene, because the parts have different
        // parents.
        const QRectF bounds = sheet->mapRectToScene(QRectF(0, 0, sheet->width(), sheet->height()));
        EXPECT_LE(bounds.height(), c.size.height()) << c.name;
        for (const char* key : {"sharing-title", "sharing-see-intro", "sharing-see-shop", "sharing-see-products",
                                "sharing-alerts", "sharing-never", "sharing-offers", "sharing-footer", "sharing-switch",
                                "sharing-switch-subtitle", "sharing-no-location", "sharing-problem"}) {
            QQuickItem* part = s.h.item(QString::fromLatin1(key));
            ASSERT_TRUE(part) << c.name << ' ' << key;
            const QRectF r = part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
            // Half a pixel is allowed for rounding: in a sheet spanning 0 to 412, a part may reach
            // from -0.5 to 412.5. Vertical position is not compared, as the column scrolls.
            EXPECT_GE(r.left(), bounds.left() - 0.5) << c.name << ' ' << key;
            EXPECT_LE(r.right(), bounds.right() + 0.5) << c.name << ' ' << key;
            // A part with no height would pass the checks across and still be invisible.
            EXPECT_GT(r.height(), 0) << c.name << ' ' << key;
        }
        auto* scroll = s.h.item("sharing-scroll");
        ASSERT_TRUE(scroll);
        // The whole column can be reached.
        EXPECT_GE(scroll->property("contentHeight").toReal(), s.h.item("sharing-problem")->y()) << c.name;
        // Taken before closing, while the sheet is still on screen.
        s.keepScreen(QStringLiteral("low-stock-sharing-%1").arg(QString::fromLatin1(c.name)));
        s.closeSheet();
        ASSERT_TRUE(waitUntil([&] { return s.closed; }, 5000)) << c.name;
    }
}

}  // namespace
}  // namespace tavelko::test
