/*
 * Drives the list of quotes a salesperson has sent, and the page of a single quote, with real
 * clicks against a fake server and a clock the tests set. The list route answers with more when
 * the query has a cursor and with first otherwise, so assigning those members changes what the
 * next load gets. The helpers build on each other: start passes the gate, openTab shows the list,
 * openQuote needs a card on show, and askWithdraw needs the quote's page. Results are checked in
 * the shown texts, in the models behind them and in the number of requests the server counted.
 */
#include "ui/gate/gate_fixture.h"

#include "core/async.h"
#include "domain/iso_instant.h"
#include "l10n/app_localizations.h"
#include "l10n/language_controller.h"
#include "l10n/rupee_format.h"
#include "providers/quote_providers.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "ui/salesperson/orders/quote_detail_page_model.h"
#include "ui/salesperson/orders/restock_orders_model.h"
#include "ui/theme/theme.h"

#include <QColor>
#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

const QString kList = QStringLiteral("/salesperson/quotes");
QString cancelPath(const QString& id) { return kList + u'/' + id + QStringLiteral("/cancel"); }

// Quantities and amounts are text, as the JSON carries them. Nothing works out the total, so a
// test has to give one that agrees: 2.000 at 45.50 makes 91.00.
struct Line {
    std::string id;
    const char* name;
    const char* unit;
    const char* quantity;
    const char* price;
    const char* total;
};

// A quote as the server lists it, sent `agoMs` before `now` and open for `openMs` after.
Json quote(const std::string& id, const char* shop, const char* status, qint64 now, qint64 agoMs, qint64 openMs,
           const char* total, std::vector<Line> lines) {
    Json list = Json::array();
    for (const Line& l : lines) {
        list.push_back(Json{{"shopProductId", l.id},
                            {"productName", l.name},
                            {"categoryCode", "staples"},
                            {"unitType", l.unit},
                            {"quantity", l.quantity},
                            {"quotedUnitPrice", l.price},
                            {"lineTotal", l.total}});
    }
    // A negative openMs puts the expiry before now, as -kDay does for q3. decidedAt is null
    // whatever the status, and the total is taken as given, not summed from the lines.
    return Json{{"quoteId", id},
                {"shopId", "s-" + id},
                {"shopName", shop},
                {"status", status},
                {"createdAt", isoUtcMillis(now - agoMs).toStdString()},
                {"expiresAt", isoUtcMillis(now + openMs).toStdString()},
                {"decidedAt", nullptr},
                {"totalAmount", total},
                {"lines", list}};
}

// No cursor becomes a JSON null, which marks the last page: the button for loading more is then
// gone.
Json page(Json quotes, const char* cursor = nullptr) {
    return Json{{"quotes", std::move(quotes)}, {"nextCursor", cursor ? Json(cursor) : Json(nullptr)}};
}

constexpr qint64 kMinute = 60'000;
constexpr qint64 kDay = 24 * 60 * kMinute;

// A salesperson signed in through the real gate, the sent list answered by the fake server.
class RestockOrdersTest : public ::testing::Test {
protected:
    RestockOrdersTest() {
        // The members, d among them, are built before this body runs, so its clock and server can
        // be used here.
        d.me = FakeResponse::json(200, testJson("auth/me_salesperson.json"));
        d.server.route("GET", kList, [this](const FakeRequest& r) {
            return r.query.contains(QStringLiteral("cursor=")) ? more : first;
        });
        // The cursor c1 is what makes the list offer a further page; the request for it carries
        // cursor= and so gets more.
        first = FakeResponse::json(200, page(firstQuotes(), "c1"));
        more = FakeResponse::json(
            200, page(Json::array({quote("q3", "Ganesh Traders", "DECLINED", d.clock.now(), 3 * kDay, -kDay, "99.99",
                                         {{"p-9", "Salt", "PCS", "1.000", "99.99", "99.99"}})})));
    }
    // Puts English back, since the language is reached through a static call and outlasts the
    // fixture.
    ~RestockOrdersTest() override { runTask(QmlTestHarness::language().choose(AppLanguage::En)); }

    // Times are relative to the clock at the call, so a list built after the clock has moved has
    // new send and expiry times. The totals match the lines: 91.00 + 159.00 is 250, and 0.250 at
    // 1002.00 is 250.50.
    Json firstQuotes() {
        const qint64 now = d.clock.now();
        return Json::array({quote("q1", "Lakshmi <b>Stores</b>", "SENT", now, 5 * kMinute, 2 * kDay, "250",
                                  {{"p-1", "Sona Masoori Rice 25 kg", "KG", "2.000", "45.50", "91.00"},
                                   {"p-2", "Sunflower Oil", "PCS", "1.000", "159.00", "159.00"}}),
                            quote("q2", "Sri Balaji Kirana", "ACCEPTED", now, 3 * 3600'000, kDay, "250.50",
                                  {{"p-3", "Toor Dal", "KG", "0.250", "1002.00", "250.50"}})});
    }

    bool start(QSize size = {1366, 768}) {
        // The token has to be stored before the gate starts, so that it finds a session to
        // restore.
        d.store->token = "r1";
        if (!d.startGate()) return false;
        d.h.resize(size.width(), size.height());
        return d.waitShown("salesperson-shell") && d.h.waitForLayout();
    }
    // Waits for the tab's body only. The list may still be loading, so tests wait for a card such
    // as quote-q1 before using it.
    bool openTab() { return d.h.click("sp-tab-restock") && d.waitShown("salesperson-body-restock"); }
    // Leaves the tab and lets its screen go.
    void leaveTab() {
        ASSERT_TRUE(d.h.click("sp-tab-live"));
        ASSERT_TRUE(d.waitGone("salesperson-body-restock"));
        // Objects given to deleteLater go only when this event is delivered. Forcing it here keeps
        // a later lookup by name from finding the old screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        d.h.settle(50);
    }
    // Looked up at each call because the screen goes when the tab is left; do not keep the pointer
    // across leaveTab. The tab must be open, as the result of find is used unchecked.
    RestockOrdersModel* orders() {
        return d.h.find("salesperson-body-restock")->property("model").value<RestockOrdersModel*>();
    }
    // The page must be open. Like orders(), this is fetched anew for each use, because closePage
    // lets the page and its children go.
    QuoteDetailPageModel* detail() { return d.h.find("quote-detail-page")->findChild<QuoteDetailPageModel*>(); }
    // Comes from the container, not from a screen, so a test can refresh or withdraw without going
    // through the page.
    SentQuotesController& controller() { return d.container().read(sentQuotesProvider).get(); }
    // Further pages count too, as they use the same path and differ only in the query.
    int listRequests() { return d.server.count("GET", kList); }
    int cancelRequests(const QString& id) { return d.server.count("POST", cancelPath(id)); }
    bool openQuote(const QString& id) {
        return d.h.click("quote-" + id) && d.waitShown("quote-detail-page") && d.h.waitForLayout();
    }
    void closePage() {
        d.closePages();
        ASSERT_TRUE(d.waitGone("quote-detail-page"));
        // As in leaveTab, the old page is really deleted here, so the next openQuote cannot meet
        // it under the same name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        d.h.settle(50);
    }
    // Taps "Withdraw quote" and waits for the question.
    bool askWithdraw() { return d.h.click("quote-cancel") && d.waitShown("quote-withdraw-dialog"); }
    QString message() { return d.h.text("quote-message-text"); }

    FakeResponse first;
    FakeResponse more;
    // What the cancel route answers in the test of withdrawal outcomes, which registers that route
    // itself; the constructor does not.
    FakeResponse answer = FakeResponse::json(503, Json::object());
    // Last, so it goes first: its server answers from the members above until it stops.
    GateDevice d;
};

TEST_F(RestockOrdersTest, TheListGoesFromProgressToItsCardsAndPagesOn) {
    // Held answers keep each load unfinished until release, so the progress views can be checked
    // without racing the server.
    auto hold = std::make_shared<FakeHold>();
    first = std::move(FakeResponse::json(200, page(firstQuotes(), "c1"))).heldBy(hold);
    auto moreHold = std::make_shared<FakeHold>();
    more = std::move(more).heldBy(moreHold);
    ASSERT_TRUE(start());
    ASSERT_TRUE(openTab());
    EXPECT_TRUE(d.h.isShown("quotes-loading"));
    EXPECT_FALSE(d.h.isShown("quotes-list"));
    EXPECT_EQ(d.h.text("header-title"), "Restock Orders");
    hold->release();
    ASSERT_TRUE(d.waitShown("quote-q2"));
    EXPECT_FALSE(d.h.isShown("quotes-loading"));
    // The markup in the shop's name must come through as plain characters, not be taken as
    // formatting.
    EXPECT_EQ(d.h.text("quote-shop-q1"), "Lakshmi <b>Stores</b>");
    // A whole-rupee total drops its paise in the list; one with paise keeps them.
    EXPECT_EQ(d.h.text("quote-size-q1"), QString::fromUtf8("2 items · ₹250"));
    EXPECT_EQ(d.h.text("quote-size-q2"), QString::fromUtf8("1 item · ₹250.50"));
    EXPECT_EQ(d.h.text("quote-sent-q1"), "Sent 5 min ago");
    EXPECT_EQ(d.h.text("quote-sent-q2"), "Sent 3 h ago");
    EXPECT_EQ(d.h.text("quote-status-q1"), "Sent");
    EXPECT_EQ(d.h.property("quote-status-q1", "tone").toString(), "amber");
    EXPECT_EQ(d.h.text("quote-status-q2"), "Accepted");
    EXPECT_EQ(d.h.property("quote-status-q2", "tone").toString(), "green");
    EXPECT_FALSE(d.h.isShown("quotes-empty"));

    // The next page: progress while it comes, then its quotes after the first ones.
    ASSERT_TRUE(d.h.click("quotes-load-more"));
    ASSERT_TRUE(d.waitShown("quotes-loading-more"));
    EXPECT_FALSE(d.h.isShown("quotes-load-more"));
    moreHold->release();
    // Two quotes from the first page and one from the second.
    ASSERT_TRUE(waitUntil([&] { return orders()->quotes()->rowCount() == 3; }));
    d.h.settle();
    EXPECT_FALSE(d.h.isShown("quotes-loading-more"));
    EXPECT_FALSE(d.h.isShown("quotes-load-more"));
    // The third quote is read from the model, so the check does not depend on its card having been
    // created by the view.
    EXPECT_EQ(orders()->quotes()->rows()[2].quoteId, "q3");
    EXPECT_EQ(orders()->quotes()->rows()[2].statusText, "Declined");
    EXPECT_EQ(orders()->quotes()->rows()[2].statusTone, "red");
    EXPECT_EQ(orders()->quotes()->rows()[2].sizeText, QString::fromUtf8("1 item · ₹99.99"));
    // One request for the first page and one with the cursor.
    EXPECT_EQ(listRequests(), 2);
}

TEST_F(RestockOrdersTest, FailuresShowTheirViewBeforeALoadAndABannerOverAListAfterIt) {
    // A null problem means the view has no problem text to compare, as for the inactive view and
    // the empty list.
    struct Case {
        FakeResponse response;
        const char* shown;
        const char* problem;
    };
    std::vector<Case> cases;
    cases.push_back(
        {FakeResponse::json(503, Json::object()), "quotes-retry", "Something went wrong on our side. Try again."});
    cases.push_back(
        {FakeResponse::dropped(), "quotes-retry", "Can't reach the server. This screen needs the internet."});
    // The seconds in the message come from the header: 30 there gives "30 s" in the text.
    cases.push_back({std::move(FakeResponse::json(429, Json::object())).with("Retry-After", "30"), "quotes-retry",
                     "Too many requests. Try again in 30 s."});
    cases.push_back({FakeResponse::json(403, Json::object()), "access-inactive", nullptr});
    // A good answer ends the inactive view too.
    cases.push_back({FakeResponse::json(200, page(Json::array())), "quotes-empty", nullptr});
    // Set before the tab opens, because opening it makes the first load; that load serves the
    // first case and only the later ones click Refresh.
    first = cases[0].response;
    ASSERT_TRUE(start());
    ASSERT_TRUE(openTab());
    bool firstCase = true;
    for (auto& c : cases) {
        SCOPED_TRACE(c.shown + std::string(" ") + (c.problem ? c.problem : ""));
        first = c.response;
        // Nothing ever loaded: each answer decides the whole body.
        if (!firstCase) ASSERT_TRUE(d.h.click("quotes-refresh"));
        firstCase = false;
        // The first three cases share quotes-retry, so the view alone could be left from the
        // answer before; the load must be over as well.
        ASSERT_TRUE(waitUntil([&] { return d.h.isShown(c.shown) && !orders()->loading(); }));
        d.h.settle(50);
        EXPECT_FALSE(d.h.isShown("quotes-loading"));
        // The inactive view has a null problem too, so the name is needed to single out the good
        // answer, the only one with a list.
        EXPECT_EQ(d.h.isShown("quotes-list"), c.problem == nullptr && QString::fromUtf8(c.shown) == "quotes-empty");
        if (c.problem) {
            EXPECT_EQ(d.h.text("feed-problem"), QString::fromUtf8(c.problem));
            EXPECT_EQ(d.h.find("feed-retry"), nullptr);
        }
    }
    EXPECT_EQ(d.h.text("quotes-empty-text"),
              "No quotes yet. Open a shop on Live Low Stocks and tap \"Quote restock\" to send one.");

    // A reload that fails keeps the list under the banner; Retry there loads it again.
    first = FakeResponse::json(200, page(firstQuotes()));
    ASSERT_TRUE(d.h.click("quotes-refresh"));
    ASSERT_TRUE(d.waitShown("quote-q1"));
    first = FakeResponse::json(503, Json::object());
    // The two requests expected at the end are the reload that fails and the one from the banner's
    // Retry.
    const int before = listRequests();
    ASSERT_TRUE(d.h.click("quotes-refresh"));
    ASSERT_TRUE(d.waitShown("stale-banner"));
    EXPECT_TRUE(d.h.isShown("quote-q1"));
    // Only the beginning is compared; the time that follows is left open.
    EXPECT_TRUE(
        d.h.text("stale-text").startsWith("Something went wrong on our side. Try again. Showing the list from"));
    first = FakeResponse::json(200, page(firstQuotes()));
    ASSERT_TRUE(d.h.click("stale-retry"));
    ASSERT_TRUE(d.waitGone("stale-banner"));
    EXPECT_EQ(listRequests(), before + 2);
}

TEST_F(RestockOrdersTest, OpeningTheTabReloadsOnlyAListAMinuteOldAndRefreshWaitsForTheLoad) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(openTab());
    ASSERT_TRUE(d.waitShown("quote-q1"));
    EXPECT_EQ(listRequests(), 1);
    // Each pair is the wait and the total of requests after it. At 59,999 ms the list is still
    // fresh; 1 ms more makes 60,000 and reloads it. The age then starts over, so another 59,999 ms
    // adds no request.
    const std::pair<qint64, int> visits[] = {{kMinute - 1, 1}, {1, 2}, {kMinute - 1, 2}};
    for (const auto& [wait, requests] : visits) {
        SCOPED_TRACE(wait);
        leaveTab();
        // The clock moves while the tab is closed, so it is the opening that finds the list's new
        // age.
        d.clock.advance(wait);
        ASSERT_TRUE(openTab());
        // Gives an unwanted reload time to begin; without it the wait below could pass before one
        // had started.
        d.h.settle(100);
        ASSERT_TRUE(waitUntil([&] { return !orders()->loading(); }));
        EXPECT_EQ(listRequests(), requests);
    }
    // While a reload runs, Refresh is disabled.
    auto hold = std::make_shared<FakeHold>();
    first = std::move(FakeResponse::json(200, page(firstQuotes()))).heldBy(hold);
    ASSERT_TRUE(d.h.click("quotes-refresh"));
    ASSERT_TRUE(waitUntil([&] { return orders()->loading(); }));
    d.h.settle();
    EXPECT_FALSE(d.h.property("quotes-refresh", "enabled").toBool());
    // A click on it starts nothing: only the one reload is asked for.
    d.h.click("quotes-refresh");
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return d.h.property("quotes-refresh", "enabled").toBool(); }));
    // Two from the visits and one from the held reload; the click on the disabled button added
    // none.
    EXPECT_EQ(listRequests(), 3);
}

TEST_F(RestockOrdersTest, TheQuotesPageShowsItsLinesAndExpiresExactlyAtItsExpiry) {
    // The same moment as q1's expiry in firstQuotes, since the clock has not moved since the
    // constructor ran.
    const qint64 expiry = d.clock.now() + 2 * kDay;
    ASSERT_TRUE(start());
    ASSERT_TRUE(openTab());
    ASSERT_TRUE(d.waitShown("quote-q1"));
    ASSERT_TRUE(openQuote("q1"));
    EXPECT_EQ(d.h.property("green-app-bar", "title").toString(), "Lakshmi <b>Stores</b>");
    // Here the total always carries its paise.
    EXPECT_EQ(d.h.text("quote-summary"), QString::fromUtf8("2 items · ₹250.00"));
    EXPECT_EQ(d.h.text("quote-sent"), "Sent 5 min ago");
    EXPECT_EQ(d.h.text("quote-status"), "Sent");
    // The expected day is worked out in the machine's local time, so the check holds in other time
    // zones too.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(expiry, Qt::UTC).toLocalTime();
    EXPECT_EQ(d.h.text("quote-open-until"),
              "Open until " + formatDayMonth(local, lookupAppLocalizations(AppLanguage::En)) + ".");
    EXPECT_EQ(d.h.text("quote-line-name-p-1"), "Sona Masoori Rice 25 kg");
    // The quantity "2.000" loses its empty decimals, while the price keeps its paise.
    EXPECT_EQ(d.h.text("quote-line-detail-p-1"), QString::fromUtf8("2 kg × ₹45.50\nStaples & Grains"));
    EXPECT_EQ(d.h.text("quote-line-total-p-1"), QString::fromUtf8("₹91.00"));
    // One piece still reads "pcs".
    EXPECT_EQ(d.h.text("quote-line-detail-p-2"), QString::fromUtf8("1 pcs × ₹159.00\nStaples & Grains"));
    EXPECT_TRUE(d.h.isShown("quote-cancel"));
    EXPECT_EQ(d.h.text("quote-cancel"), "Withdraw quote");
    closePage();

    // One millisecond before the expiry it is still open; at the expiry it has expired.
    const std::pair<qint64, bool> times[] = {{expiry - 1, true}, {expiry, false}};
    for (const auto& [at, open] : times) {
        SCOPED_TRACE(at - expiry);
        // The server goes on answering with the list made in the constructor, where q1 is SENT
        // with a fixed expiry. The change to "Expired" therefore comes from the clock, not from a
        // new status.
        d.clock.set(at);
        // The tab is left and opened again so that its cards are built at the new time.
        leaveTab();
        ASSERT_TRUE(openTab());
        ASSERT_TRUE(d.waitShown("quote-q1"));
        EXPECT_EQ(d.h.text("quote-status-q1"), open ? "Sent" : "Expired");
        EXPECT_EQ(d.h.property("quote-status-q1", "tone").toString(), open ? "amber" : "grey");
        ASSERT_TRUE(openQuote("q1"));
        EXPECT_EQ(d.h.text("quote-status"), open ? "Sent" : "Expired");
        EXPECT_EQ(d.h.isShown("quote-open-until"), open);
        EXPECT_EQ(d.h.isShown("quote-cancel"), open);
        closePage();
    }
    // The accepted quote has nothing to withdraw.
    ASSERT_TRUE(openQuote("q2"));
    // By now q2's own expiry, one day after the start, has passed as well, yet an accepted quote
    // does not turn into an expired one.
    EXPECT_EQ(d.h.text("quote-status"), "Accepted");
    EXPECT_FALSE(d.h.isShown("quote-cancel"));
    EXPECT_FALSE(d.h.isShown("quote-open-until"));
}

TEST_F(RestockOrdersTest, WithdrawingAsksFirstAndNoOrATapOutsideSendsNothing) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(openTab());
    ASSERT_TRUE(d.waitShown("quote-q1"));
    ASSERT_TRUE(openQuote("q1"));
    ASSERT_TRUE(askWithdraw());
    EXPECT_EQ(d.h.text("quote-withdraw-title"), "Withdraw this quote?");
    EXPECT_EQ(d.h.text("quote-withdraw-text"), "Lakshmi <b>Stores</b> will no longer be able to accept it.");
    ASSERT_TRUE(d.h.click("quote-cancel-keep"));
    ASSERT_TRUE(d.waitGone("quote-withdraw-dialog"));
    // A tap on the dim ground outside the dialog.
    ASSERT_TRUE(askWithdraw());
    // The dialog's parent is the area around it, so a point 5 pixels in from its corner misses the
    // dialog. The click takes window coordinates, hence the mapping.
    QQuickItem* frame = d.h.item("quote-withdraw-dialog")->parentItem();
    ASSERT_NE(frame, nullptr);
    QTest::mouseClick(d.h.window(), Qt::LeftButton, Qt::NoModifier, frame->mapToScene({5, 5}).toPoint());
    ASSERT_TRUE(d.waitGone("quote-withdraw-dialog"));
    // Leaves time for a wrongly sent request to arrive before the count is read.
    d.h.settle(100);
    EXPECT_EQ(cancelRequests("q1"), 0);
    EXPECT_TRUE(d.h.isShown("quote-cancel"));
    EXPECT_FALSE(d.h.isShown("quote-message"));
}

TEST_F(RestockOrdersTest, EveryOutcomeOfAWithdrawalHasItsMessage) {
    const qint64 now = d.clock.now();
    // The same quote as q1 in firstQuotes but for its status, as the server returns it after a
    // withdrawal.
    Json cancelled = quote("q1", "Lakshmi <b>Stores</b>", "CANCELLED", now, 5 * kMinute, 2 * kDay, "250",
                           {{"p-1", "Sona Masoori Rice 25 kg", "KG", "2.000", "45.50", "91.00"},
                            {"p-2", "Sunflower Oil", "PCS", "1.000", "159.00", "159.00"}});
    struct Case {
        FakeResponse response;
        const char* message;
        // After it: the status shown (empty: the quote is gone from the page), whether the
        // button is there, whether the list was asked again.
        const char* status;
        // An enabled button again after a failure means that the withdrawal can be tried once
        // more.
        bool button;
        bool reloaded;
    };
    std::vector<Case> cases;
    cases.push_back({FakeResponse::dropped(), "Can't reach the server. Try again.", "Sent", true, false});
    cases.push_back({std::move(FakeResponse::json(429, Json::object())).with("Retry-After", "5"),
                     "Too many requests. Try again in a moment.", "Sent", true, false});
    cases.push_back(
        {FakeResponse::json(503, Json::object()), "Something went wrong on our side. Try again.", "Sent", true, false});
    // For 409 and 404 the list is asked again. It still has q1 as SENT, because first is
    // unchanged, so the page stays at "Sent" with its button.
    cases.push_back({FakeResponse::json(409, Json::object()),
                     "This quote was already answered or has expired, so it cannot be withdrawn.", "Sent", true, true});
    cases.push_back({FakeResponse::json(404, Json::object()), "This quote no longer exists.", "Sent", true, true});
    // The new status is taken from the answer itself, so no list request is needed.
    cases.push_back({FakeResponse::json(200, cancelled), "Quote withdrawn.", "Cancelled", false, false});
    // Without access the quote leaves the page altogether. This case comes last in the table.
    cases.push_back(
        {FakeResponse::json(403, Json::object()), "Your salesperson access is not active.", "", false, false});
    d.server.route("POST", cancelPath("q1"), [this](const FakeRequest&) { return answer; });
    ASSERT_TRUE(start());
    ASSERT_TRUE(openTab());
    ASSERT_TRUE(d.waitShown("quote-q1"));
    for (auto& c : cases) {
        SCOPED_TRACE(c.message);
        answer = c.response;
        first = FakeResponse::json(200, page(firstQuotes()));
        // Brings q1 back as SENT whatever the round before did to it. The count is read after
        // this, so only a reload caused by the withdrawal shows up in it.
        runTask(controller().refresh());
        d.h.settle(50);
        const int lists = listRequests();
        ASSERT_TRUE(openQuote("q1"));
        ASSERT_TRUE(askWithdraw());
        ASSERT_TRUE(d.h.click("quote-cancel-confirm"));
        ASSERT_TRUE(waitUntil([&] { return d.h.isShown("quote-message"); }));
        EXPECT_EQ(message(), QString::fromUtf8(c.message));
        // The message can be up while the reload after a 409 or 404 is still running, so counting
        // requests has to wait for both to end.
        ASSERT_TRUE(
            waitUntil([&] { return controller().state().cancelling.empty() && !controller().state().loading; }));
        d.h.settle(50);
        if (*c.status) {
            EXPECT_EQ(d.h.text("quote-status"), c.status);
        } else {
            EXPECT_TRUE(d.h.isShown("quote-missing"));
            // With the quote gone there is no shop name to show, so the title falls back to a
            // general one.
            EXPECT_EQ(d.h.property("green-app-bar", "title").toString(), "Quote");
        }
        EXPECT_EQ(d.h.isShown("quote-cancel"), c.button);
        if (c.button) {
            EXPECT_TRUE(d.h.property("quote-cancel", "enabled").toBool());
            EXPECT_EQ(d.h.text("quote-cancel"), "Withdraw quote");
        }
        EXPECT_EQ(listRequests(), lists + (c.reloaded ? 1 : 0));
        // The next round waits for a message to be shown, and one left over from this round would
        // end that wait too early.
        d.h.click("quote-message");
        closePage();
    }
    // A withdrawal the server answers as gone, and a reload that no longer lists the quote:
    // the page says the quote is not on the list.
    first = FakeResponse::json(200, page(firstQuotes()));
    runTask(controller().refresh());
    ASSERT_TRUE(openQuote("q1"));
    answer = FakeResponse::json(404, Json::object());
    // Emptied only after the page has opened from the full list, so it is the reload after the 404
    // that no longer finds q1.
    first = FakeResponse::json(200, page(Json::array()));
    ASSERT_TRUE(askWithdraw());
    ASSERT_TRUE(d.h.click("quote-cancel-confirm"));
    ASSERT_TRUE(d.waitShown("quote-missing"));
    EXPECT_EQ(d.h.text("quote-missing"), "This quote is not on the list any more.");
    EXPECT_FALSE(d.h.isShown("quote-cancel"));
}

TEST_F(RestockOrdersTest, AWithdrawalWhileOneRunsIsBusyAndSendsNothing) {
    auto hold = std::make_shared<FakeHold>();
    const qint64 now = d.clock.now();
    Json cancelled = quote("q1", "Lakshmi <b>Stores</b>", "CANCELLED", now, 5 * kMinute, 2 * kDay, "250",
                           {{"p-1", "Rice", "KG", "2.000", "45.50", "91.00"}});
    // The handler holds its own copies of the pointer and the JSON, so it does not depend on the
    // test's locals.
    d.server.route("POST", cancelPath("q1"),
                   [hold, cancelled](const FakeRequest&) { return FakeResponse::json(200, cancelled).heldBy(hold); });
    ASSERT_TRUE(start());
    ASSERT_TRUE(openTab());
    ASSERT_TRUE(d.waitShown("quote-q1"));
    ASSERT_TRUE(openQuote("q1"));
    ASSERT_TRUE(askWithdraw());
    // Another view withdraws the same quote while the question is up.
    auto other = [](SentQuotesController& c) -> QCoro::Task<void> { co_await c.cancel(QStringLiteral("q1")); };
    // The lambda captures nothing and gets the controller as a parameter, so the coroutine can
    // outlast the call that started it.
    launchDetached(other(controller()));
    // One waiting answer proves that the first withdrawal has reached the server before the second
    // is confirmed.
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    d.h.settle();
    ASSERT_TRUE(d.h.click("quote-cancel-confirm"));
    ASSERT_TRUE(waitUntil([&] { return d.h.isShown("quote-message"); }));
    EXPECT_EQ(message(), "Withdrawing this quote...");
    // The page's button waits too, and a repeat there asks nothing.
    EXPECT_EQ(d.h.text("quote-cancel"), "Withdrawing...");
    EXPECT_FALSE(d.h.property("quote-cancel", "enabled").toBool());
    // Called on the model directly, since the disabled button would not pass a click on.
    detail()->cancel();
    d.h.settle(100);
    EXPECT_FALSE(d.h.isShown("quote-withdraw-dialog"));
    EXPECT_EQ(cancelRequests("q1"), 1);
    hold->release();
    // The other caller's withdrawal updates this page too, because both go through the same
    // controller.
    ASSERT_TRUE(waitUntil([&] { return d.h.text("quote-status") == "Cancelled"; }));
    EXPECT_FALSE(d.h.isShown("quote-cancel"));
    EXPECT_EQ(cancelRequests("q1"), 1);
}

TEST_F(RestockOrdersTest, ThePageGoesWhenTheSessionIsNoLongerTheSalespersons) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(openTab());
    ASSERT_TRUE(d.waitShown("quote-q1"));
    ASSERT_TRUE(openQuote("q1"));
    ASSERT_TRUE(askWithdraw());
    // Signing out happens with both the page and its question open, so the two have to go
    // together.
    runTask(d.ctl().signOutSalesperson());
    EXPECT_TRUE(d.waitGone("quote-withdraw-dialog"));
    EXPECT_TRUE(d.waitGone("quote-detail-page"));
    // Closed in the stack too, so the flows that opened them end.
    EXPECT_TRUE(waitUntil([&] { return d.pages().openCount() == 0; }));
    // The open question must not count as a yes when it is closed by the sign-out.
    EXPECT_EQ(cancelRequests("q1"), 0);
}

TEST_F(RestockOrdersTest, TheScreensSpeakKannadaAndFitANarrowWindow) {
    ASSERT_TRUE(start({420, 800}));
    runTask(QmlTestHarness::language().choose(AppLanguage::Kn));
    ASSERT_TRUE(openTab());
    ASSERT_TRUE(d.waitShown("quote-q1"));
    d.h.settle();
    EXPECT_EQ(d.h.text("quote-size-q1"), QString::fromUtf8("2 ಐಟಂಗಳು · ₹250"));
    // Only the ending is fixed, leaving the age in front of it free.
    EXPECT_TRUE(d.h.text("quote-sent-q1").endsWith(QString::fromUtf8(" ಕಳುಹಿಸಲಾಗಿದೆ")));
    EXPECT_NE(d.h.text("quote-status-q1"), "Sent");
    expectTextsFit(d.h.root(), 420, "restock orders in Kannada");
    // Pictures are kept only when a folder for them is set; without one the test still makes its
    // text checks.
    if (!UiFixture::screensDir().isEmpty()) EXPECT_TRUE(d.keepScreen("seller-orders-narrow-kn"));
    ASSERT_TRUE(openQuote("q1"));
    d.h.settle(200);
    // The second line is taken from the shown text itself, so this pins only the first: quantity,
    // unit and price.
    EXPECT_EQ(d.h.text("quote-line-detail-p-2"),
              QString::fromUtf8("1 pcs × ₹159.00\n") + d.h.text("quote-line-detail-p-2").section(u'\n', 1));
    EXPECT_NE(d.h.text("quote-cancel"), "Withdraw quote");
    expectTextsFit(d.h.root(), 420, "quote page in Kannada");
    if (!UiFixture::screensDir().isEmpty()) {
        EXPECT_TRUE(d.keepScreen("seller-quote-detail-narrow-kn"));
        ASSERT_TRUE(askWithdraw());
        d.h.settle(200);
        EXPECT_TRUE(d.keepScreen("seller-quote-detail-dialog-narrow-kn"));
        // The dialog and the page under it are both closed before the language and size change, so
        // the wide picture shows the list.
        d.closePages();
        runTask(QmlTestHarness::language().choose(AppLanguage::En));
        d.h.resize(1366, 768);
        ASSERT_TRUE(d.h.waitForLayout());
        d.h.settle(200);
        EXPECT_TRUE(d.keepScreen("seller-orders-wide-en"));
        // Opened afresh, so the last picture has the page laid out for the wide window in English.
        ASSERT_TRUE(openQuote("q1"));
        d.h.settle(200);
        EXPECT_TRUE(d.keepScreen("seller-quote-detail-wide-en"));
    }
}

}  // namespace
}  // namespace tavelko::test
