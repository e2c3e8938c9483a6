/*
 * Drives the quote compose page through a QML page host against a fake server, from the ticked
 * low-stock lines to the posted quote and the answer handed back to the opener. A test sets the
 * shop, the send answer or the hold first, signs in, opens the page and then acts through named
 * items. The server's handlers read those same fixture members at each request, so a test can
 * change the server's behaviour halfway. Posted quote ids are the main evidence: they show whether
 * a send repeated the same quote or made a new one.
 */
#include "ui/gate/gate_fixture.h"

#include "core/async.h"
#include "domain/iso_instant.h"
#include "domain/money.h"
#include "l10n/language_controller.h"
#include "providers/page_stack.h"
#include "providers/page_view.h"
#include "providers/quote_providers.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "ui/salesperson/compose/quote_compose_opener.h"
#include "ui/salesperson/shop/shop_low_stock_opener.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;

const QByteArray kHost = R"(
import QtQuick
import Tavelko.App
PageHost {}
)";

// The markup in the name is deliberate input: the title and the sent message are compared with
// this exact string, tags included.
const QString kShopName = QStringLiteral("Lakshmi <b>Stores</b>");
const QString kLowStockPath = QStringLiteral("/salesperson/shops/s-1/low-stock");
const QString kQuotesPath = QStringLiteral("/salesperson/quotes");

// Quantities are in thousandths, so the defaults mean 1 in stock with the alert at 5. The index
// makes both the id and the name, which lets tests find a row as item-p-0.
LowStockItem lowItem(int i, const char* unit = "PCS", qint64 availableMilli = 1000, qint64 thresholdMilli = 5000) {
    return LowStockItem{QStringLiteral("p-%1").arg(i),
                        QStringLiteral("Item %1").arg(i),
                        QStringLiteral("staples"),
                        QString::fromLatin1(unit),
                        availableMilli,
                        thresholdMilli,
                        QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC)};
}

ShopLowStock shopOf(int count) {
    ShopLowStock s{QStringLiteral("s-1"), kShopName, {}, false};
    // The first a rice sack in kilos, the rest pieces: 1 in stock, alert at 5, 9 suggested.
    s.items.push_back(lowItem(0, "KG", 3000, 5000));
    s.items.front().productName = QStringLiteral("Sona Masoori Rice 25 kg");
    for (int i = 1; i < count; ++i) s.items.push_back(lowItem(i));
    return s;
}

// The wire form carries quantities as decimal text, not thousandths, so 3000 has to pass through
// formatQuantity before it is sent.
Json itemJson(const LowStockItem& i) {
    return Json{{"shopProductId", i.shopProductId.toStdString()},
                {"productName", i.productName.toStdString()},
                {"categoryCode", i.categoryCode.toStdString()},
                {"unitType", i.unitType.toStdString()},
                {"totalAvailableQuantity", formatQuantity(i.availableMilli).toStdString()},
                {"lowStockThreshold", formatQuantity(i.thresholdMilli).toStdString()},
                {"lowStockSince", isoUtcMillis(i.lowStockSince.toMSecsSinceEpoch()).toStdString()}};
}

// The server's copy of a posted quote.
Json sentAnswer(const Json& body) {
    // Only the product id, quantity and unit price are echoed from the request. Names and totals
    // are fixed filler, so nothing may be concluded from the amounts in this answer.
    Json lines = Json::array();
    for (const Json& l : body["lines"]) {
        lines.push_back(Json{{"shopProductId", l["shopProductId"]},
                             {"productName", "Item"},
                             {"categoryCode", "staples"},
                             {"unitType", "PCS"},
                             {"quantity", l["quantity"]},
                             {"quotedUnitPrice", l["quotedUnitPrice"]},
                             {"lineTotal", "1.00"}});
    }
    return Json{{"quoteId", body["quoteId"]},
                {"shopId", "s-1"},
                {"shopName", kShopName.toStdString()},
                {"status", "SENT"},
                {"createdAt", "2026-03-01T10:00:00Z"},
                {"expiresAt", "2026-03-03T10:00:00Z"},
                {"decidedAt", nullptr},
                {"totalAmount", "1.00"},
                {"lines", lines},
                {"replayed", false}};
}

// Builds the name of a row's item: "compose-qty-" with 3 gives "compose-qty-3".
QString key(const char* prefix, int index) { return QString::fromLatin1(prefix) + QString::number(index); }

// A salesperson signed in on this device, over a page host, with a fake server that answers
// the shop's low stock, the sent list and each send as the test says.
class QuoteComposePageTest : public ::testing::Test {
protected:
    QuoteComposePageTest() {
        // The shop is read when the request arrives, not when the route is set, so a test may
        // replace it after the fixture is constructed, as long as that is before the page asks.
        d.server.route("GET", kLowStockPath, [this](const FakeRequest&) {
            Json items = Json::array();
            for (const LowStockItem& i : shop.items) items.push_back(itemJson(i));
            return FakeResponse::json(
                200,
                Json{{"shopId", "s-1"}, {"shopName", kShopName.toStdString()}, {"items", items}, {"truncated", false}});
        });
        // The list holds what the server took, newest first.
        d.server.route("GET", kQuotesPath, [this](const FakeRequest&) {
            return FakeResponse::json(200, Json{{"quotes", stored}, {"nextCursor", nullptr}});
        });
        // A set sendAnswer wins and leaves the stored list untouched, as for a refused or lost
        // send. Otherwise the quote is stored first and only its reply is held back, so during a
        // hold the server already has the quote while the page doesn't know it.
        d.server.route("POST", kQuotesPath, [this](const FakeRequest& r) {
            if (sendAnswer) return *sendAnswer;
            const Json quote = sentAnswer(r.json());
            stored.insert(stored.begin(), quote);
            auto ok = FakeResponse::json(200, quote);
            if (sendHold) return std::move(ok).heldBy(sendHold);
            return ok;
        });
    }
    // A reply still held is let go before the server stops. The language belongs to the harness
    // and is shared between tests, so it's put back to English for the next one.
    ~QuoteComposePageTest() override {
        if (sendHold) sendHold->release();
        runTask(QmlTestHarness::language().choose(AppLanguage::En));
    }

    // The stored token lets start() restore a session, and the profile answer makes it a
    // salesperson's. Both must be in place before start() runs, and the host is loaded only after
    // the session is confirmed.
    void signIn() {
        d.store->token = "r1";
        d.me = FakeResponse::json(200, testJson("auth/me_salesperson.json"));
        runTask(d.ctl().start());
        ASSERT_TRUE(d.ctl().state()->is<SessionSalesperson>());
        ASSERT_TRUE(d.h.loadSource(kHost)) << d.h.errors().toStdString();
    }
    // The compose page alone, as the shop page opens it; its answer lands in `answered`.
    void open(QSize size = {1366, 768}) {
        d.h.resize(size.width(), size.height());
        // Both results are cleared so that one test can open the page several times without seeing
        // the previous outcome.
        answered.reset();
        finished = false;
        auto pages = d.container().readShared(pageStackProvider);
        // The opener's task ends only when the page closes, so it runs detached; waiting for it
        // here would stop the test from ever touching the page.
        launchDetachedFn([this, pages]() -> QCoro::Task<void> {
            auto opening = openQuoteComposePage(pages, shop);
            answered = co_await std::move(opening);
            finished = true;
        });
        ASSERT_TRUE(d.waitShown("quote-compose-page"));
        d.h.settle();
    }
    // The shop's page first, then its "Quote restock".
    void openFromShop() {
        d.h.resize(1366, 768);
        auto pages = d.container().readShared(pageStackProvider);
        launchDetached(openShopLowStockPage(pages, QStringLiteral("s-1"), kShopName));
        ASSERT_TRUE(d.waitShown("item-p-0"));
        ASSERT_TRUE(d.h.click("quote-restock"));
        ASSERT_TRUE(d.waitShown("quote-compose-page"));
        d.h.settle();
    }

    // Scrolls the lines so that `k` is in view.
    void reveal(const QString& k) {
        QQuickItem* item = d.h.item(k);
        auto* list = d.h.item("compose-lines");
        ASSERT_TRUE(item && list) << k.toStdString();
        auto* content = list->property("contentItem").value<QQuickItem*>();
        // The position is taken relative to the scrolled content, so it doesn't depend on the
        // current scroll. The target is 40 above the item, kept within the scroll range: with
        // content 1200 high in a list of 500 the limit is 700, so an item at 1000 scrolls to 700
        // and not 960, and one at 10 scrolls to 0.
        const qreal y = item->mapToItem(content, QPointF(0, 0)).y();
        // A list shorter than its view would give a negative limit, and std::clamp needs its upper
        // bound to be no lower than its lower one.
        const qreal most = std::max(0.0, list->property("contentHeight").toReal() - list->height());
        list->setProperty("contentY", std::clamp(y - 40, 0.0, most));
        d.h.settle();
    }
    // A click toggles, so calling this on a ticked line clears it.
    void tick(int index) {
        reveal(key("compose-line-", index));
        ASSERT_TRUE(d.h.click(key("compose-select-", index)));
    }
    // Replaces what the field holds: 5 typed over the suggested 7 reads 5, not 75.
    void type(const QString& field, const QString& text) {
        reveal(field);
        d.retype(field, text);
    }
    // One key event carrying a whole text, as a paste brings it.
    void paste(const QString& field, const QString& text) {
        reveal(field);
        // The key event is sent to the window, which passes it to whichever item has focus, so the
        // field must take focus first.
        d.h.item(field)->forceActiveFocus();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QGuiApplication::sendEvent(d.h.root()->window(), &press);
        d.h.settle();
    }
    bool checked(int index) { return d.h.property(key("compose-select-", index), "checked").toBool(); }
    bool enabled(const QString& k) { return d.h.property(k, "enabled").toBool(); }
    // The quote ids of every send the server received, in order.
    std::vector<QString> postedIds() {
        // Refused and dropped sends count as well, and so does each repeat made by the client
        // itself, so one press can add more than one id.
        std::vector<QString> ids;
        for (const FakeRequest& r : d.server.requests()) {
            if (r.method == "POST" && r.path == kQuotesPath)
                ids.push_back(QString::fromStdString(r.json().value("quoteId", std::string())));
        }
        return ids;
    }
    bool pressSend() { return d.press("compose-send"); }
    // Everything under the page bar, whose one-line title is cut on purpose.
    void expectBodyFits(int width, const std::string& where) {
        for (const char* k : {"compose-problem", "compose-lines", "compose-footer"})
            expectTextsFit(d.h.item(QString::fromLatin1(k)), width, where + " " + k);
    }
    // Quantities come prefilled, so a price on every ticked line is all that a valid quote still
    // needs.
    void typePrices(int count) {
        for (int i = 0; i < count; ++i) type(key("compose-price-", i), QStringLiteral("42"));
    }

    ShopLowStock shop = shopOf(2);
    // While set, it answers every send, repeats included. Reset it to let the server accept again.
    std::optional<FakeResponse> sendAnswer;
    Json stored = Json::array();
    // Null means replies go out at once; the test and the server share the hold, so that the test
    // can release it.
    std::shared_ptr<FakeHold> sendHold;
    // Stays empty when the page is left without a completed send. `finished` tells that case from
    // a page that is still open.
    std::optional<SentQuote> answered;
    bool finished = false;
    // Last, so it goes first: its server answers from the members above until it stops.
    GateDevice d;
};

TEST_F(QuoteComposePageTest, AFreshPageOfThirtyFiveTicksThirtyAndASendWithoutPricesShowsEachMissingPrice) {
    shop = shopOf(35);
    signIn();
    open();
    EXPECT_EQ(d.h.property("green-app-bar", "title").toString(), "Quote restock · " + kShopName);
    EXPECT_EQ(d.h.text("compose-guidance"),
              "Type your price for each item. The shop sees this as an offer and can accept it in one tap.");
    // The last row must exist although it is far below the visible part of the list, since the
    // loop below reads every row without scrolling.
    ASSERT_NE(d.h.find("compose-line-34"), nullptr);
    EXPECT_EQ(d.h.find("compose-line-35"), nullptr);
    EXPECT_EQ(d.h.text("compose-line-0-name"), "Sona Masoori Rice 25 kg");
    EXPECT_EQ(d.h.text("compose-line-0-stock"), "In stock 3 kg · alert at 5 kg");
    EXPECT_EQ(d.h.text("compose-line-1-stock"), "In stock 1 pcs · alert at 5 pcs");
    // The suggestion matches twice the alert level less the stock: 2 × 5 − 3 = 7 for the rice, and
    // 2 × 5 − 1 = 9 for the pieces.
    EXPECT_EQ(d.h.text("compose-qty-0"), "7");
    for (int i = 0; i < 35; ++i) {
        SCOPED_TRACE(i);
        // Rows 0 to 29 start ticked, which is exactly the limit for one quote. Rows 30 to 34 start
        // clear and show no quantity field.
        EXPECT_EQ(checked(i), i < 30);
        EXPECT_EQ(d.h.isShown(key("compose-qty-", i)), i < 30);
        if (i >= 1 && i < 30) EXPECT_EQ(d.h.text(key("compose-qty-", i)), "9");
        if (i < 30) EXPECT_EQ(d.h.text(key("compose-price-", i)), "");
        EXPECT_FALSE(d.h.isShown(key("compose-line-total-", i)));
    }
    EXPECT_EQ(d.h.text("compose-total"), "30 items · ₹0.00");
    EXPECT_FALSE(d.h.isShown("compose-issue"));
    EXPECT_FALSE(d.h.isShown("compose-problem"));
    EXPECT_EQ(d.h.text("compose-send"), "Send quote");

    ASSERT_TRUE(pressSend());
    // Missing prices are reported per line and only after a send is tried. The quantities are
    // already valid, so they get no error, and the issue shown for the quote as a whole stays
    // hidden.
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(d.h.isShown(key("compose-price-", i) + "-error"));
        EXPECT_EQ(d.h.text(key("compose-price-", i) + "-error"), "Enter a price");
        EXPECT_FALSE(d.h.isShown(key("compose-qty-", i) + "-error"));
    }
    EXPECT_FALSE(d.h.isShown("compose-issue"));
    // Leaves time for a request that shouldn't have been made to reach the server before its
    // absence is checked.
    d.h.settle(100);
    EXPECT_TRUE(postedIds().empty());
}

TEST_F(QuoteComposePageTest, NothingTickedWaitsForASendWhileThe30ItemLimitShowsAtOnce) {
    shop = shopOf(35);
    signIn();
    open();
    // A 31st tick: the limit shows at once.
    tick(30);
    EXPECT_TRUE(checked(30));
    EXPECT_EQ(d.h.text("compose-total"), "31 items · ₹0.00");
    EXPECT_TRUE(d.h.isShown("compose-issue"));
    EXPECT_EQ(d.h.text("compose-issue"), "A quote can have at most 30 items.");
    // Every box cleared: no issue until a send is tried.
    for (int i = 0; i <= 30; ++i) tick(i);
    for (int i = 0; i < 35; ++i) EXPECT_FALSE(checked(i)) << i;
    EXPECT_EQ(d.h.text("compose-total"), "0 items · ₹0.00");
    EXPECT_FALSE(d.h.isShown("compose-issue"));
    ASSERT_TRUE(pressSend());
    EXPECT_TRUE(d.h.isShown("compose-issue"));
    EXPECT_EQ(d.h.text("compose-issue"), "Tick at least one item.");
    d.h.settle(100);
    EXPECT_TRUE(postedIds().empty());
}

TEST_F(QuoteComposePageTest, FieldsKeepOnlyDigitsAndPointsAndAValidLineShowsItsTotalAtOnce) {
    signIn();
    open();
    // A letter typed changes nothing.
    reveal("compose-qty-1");
    d.h.typeText("compose-qty-1", QStringLiteral("x"));
    EXPECT_EQ(d.h.text("compose-qty-1"), "9");
    struct Case {
        const char* field;
        const char* pasted;
        const char* kept;
    };
    // Disallowed characters are dropped one by one and the rest is joined: "1,0x0.50" loses the
    // comma and the x and becomes 100.50. A paste with no digit or point leaves the field empty.
    const Case cases[] = {
        {"compose-price-1", "1,0x0.50", "100.50"},
        {"compose-qty-1", " 2.5 kg", "2.5"},
        {"compose-price-0", "₹ abc", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        // The field is emptied first, so that what it holds afterwards comes from the paste alone.
        d.clear(QString::fromLatin1(c.field));
        paste(QString::fromLatin1(c.field), QString::fromUtf8(c.pasted));
        EXPECT_EQ(d.h.text(QString::fromLatin1(c.field)), QString::fromUtf8(c.kept));
    }
    // 2.5 pieces at ₹100.50: the line's total shows without a send.
    EXPECT_TRUE(d.h.isShown("compose-line-total-1"));
    EXPECT_EQ(d.h.text("compose-line-total-1"), "Line total ₹251.25");
    EXPECT_FALSE(d.h.isShown("compose-line-total-0"));
    // Both lines are still ticked and counted, but the one without a price adds nothing to the
    // sum.
    EXPECT_EQ(d.h.text("compose-total"), "2 items · ₹251.25");
    // Typed one key at a time, letters drop out as they come.
    type(QStringLiteral("compose-qty-1"), QStringLiteral("3a"));
    EXPECT_EQ(d.h.text("compose-qty-1"), "3");
    // 3 × 100.50 = 301.50; the total follows the edit without a send.
    EXPECT_EQ(d.h.text("compose-line-total-1"), "Line total ₹301.50");
}

TEST_F(QuoteComposePageTest, EachSendProblemShowsItsSentenceAndOnlyAnUnknownOutcomeLocksTheLines) {
    // `locked` marks the answers after which the quote may or may not have reached the server.
    // Those freeze the lines, so that a repeat can't differ from what was already sent.
    struct Case {
        const char* name;
        FakeResponse answer;
        const char* sentence;
        bool locked;
    };
    std::vector<Case> cases;
    cases.push_back({"conflict", FakeResponse::json(409, Json::object()),
                     "You already have 3 open quotes for this shop. Withdraw one first.", false});
    cases.push_back({"offline", FakeResponse::dropped(),
                     "Can't reach the server, so the quote may not have been sent. Try again sends this same quote; "
                     "Start over makes a new one (check Restock Orders first).",
                     true});
    cases.push_back({"server failed", FakeResponse::json(503, Json::object()),
                     "Something went wrong on our side, so the quote may not have been sent. Try again sends this "
                     "same quote; Start over makes a new one (check Restock Orders first).",
                     true});
    cases.push_back({"waits", std::move(FakeResponse::json(429, Json::object())).with("Retry-After", "30"),
                     "You have sent a lot of quotes. Try again in 30 s.", false});
    cases.push_back({"not visible", FakeResponse::json(404, Json::object()),
                     "This shop or one of its items is no longer in your area. Nothing was sent.", false});
    cases.push_back(
        {"inactive", FakeResponse::json(403, Json::object()), "Your salesperson access is not active.", false});
    signIn();
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        sendAnswer = c.answer;
        open();
        typePrices(2);
        // The server's request log keeps growing over the cases, so each one looks only at the ids
        // added after this count.
        const size_t before = postedIds().size();
        ASSERT_TRUE(pressSend());
        ASSERT_TRUE(d.waitShown("compose-problem"));
        EXPECT_EQ(d.h.text("compose-problem-text"), QString::fromUtf8(c.sentence));
        EXPECT_EQ(d.h.isShown("compose-retry"), c.locked);
        EXPECT_EQ(d.h.isShown("compose-start-over"), c.locked);
        for (const char* k : {"compose-select-0", "compose-qty-0", "compose-price-0", "compose-price-1"})
            EXPECT_EQ(enabled(QString::fromLatin1(k)), !c.locked) << k;
        // Sending stays possible even when the lines are locked, because the button then repeats
        // the same quote.
        EXPECT_TRUE(enabled("compose-send"));
        EXPECT_EQ(d.h.text("compose-send"), "Send quote");
        // A cut connection is tried again by the client: every try carries the one id.
        const std::vector<QString> ids = postedIds();
        ASSERT_GT(ids.size(), before);
        for (size_t i = before; i < ids.size(); ++i) EXPECT_EQ(ids[i], ids[before]);
        if (!c.locked) {
            // A refused send stays until the next change of a line.
            type(QStringLiteral("compose-price-0"), QStringLiteral("43"));
            EXPECT_FALSE(d.h.isShown("compose-problem"));
        }
        // The page must be gone before the next round, or waiting for it to show would be
        // satisfied by the old one.
        d.closePages();
        ASSERT_TRUE(d.waitGone("quote-compose-page"));
    }
}

TEST_F(QuoteComposePageTest, AnOfflineSendIsSentAgainUnderItsIdUntilStartOverMakesANewOne) {
    signIn();
    sendAnswer = FakeResponse::dropped();
    open();
    typePrices(2);
    ASSERT_TRUE(pressSend());
    ASSERT_TRUE(d.waitShown("compose-retry"));
    ASSERT_FALSE(postedIds().empty());
    const QString first = postedIds().front();
    // The id is a lower-case version 7 UUID: the third group starts with 7 and the fourth with 8,
    // 9, a or b.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
            .match(first)
            .hasMatch())
        << first.toStdString();
    // Locked: typing changes nothing.
    d.h.typeText("compose-qty-0", QStringLiteral("5"));
    EXPECT_EQ(d.h.text("compose-qty-0"), "7");

    // "Try again" and "Send quote" send the same quote again.
    for (const char* button : {"compose-retry", "compose-send"}) {
        SCOPED_TRACE(button);
        const size_t before = postedIds().size();
        ASSERT_TRUE(d.press(QString::fromLatin1(button)));
        // Waits for both a new post and the return of the retry button; the post alone would let
        // the next press come while this send is still under way.
        ASSERT_TRUE(waitUntil([&] { return postedIds().size() > before && d.h.isShown("compose-retry"); }));
    }
    const size_t tries = postedIds().size();
    // Every send so far, whichever button or automatic repeat caused it, has to carry the first
    // id.
    EXPECT_EQ(postedIds(), std::vector<QString>(tries, first));

    // "Start over": editable again, and the next send is a new quote.
    ASSERT_TRUE(d.press("compose-start-over"));
    EXPECT_FALSE(d.h.isShown("compose-problem"));
    EXPECT_TRUE(enabled("compose-qty-0"));
    EXPECT_TRUE(enabled("compose-select-0"));
    EXPECT_EQ(d.h.text("compose-price-0"), "42");
    // From here the server accepts, so a single post is expected and the page closes with its
    // answer.
    sendAnswer.reset();
    ASSERT_TRUE(pressSend());
    ASSERT_TRUE(waitUntil([&] { return finished; }));
    ASSERT_EQ(postedIds().size(), tries + 1);
    EXPECT_NE(postedIds().back(), first);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->quoteId, postedIds().back());
}

TEST_F(QuoteComposePageTest, AConflictKeepsTheLinesEditableAndTheNextSendKeepsTheId) {
    signIn();
    sendAnswer = FakeResponse::json(409, Json::object());
    open();
    typePrices(2);
    ASSERT_TRUE(pressSend());
    ASSERT_TRUE(d.waitShown("compose-problem"));
    EXPECT_FALSE(d.h.isShown("compose-retry"));
    type(QStringLiteral("compose-qty-0"), QStringLiteral("5"));
    EXPECT_EQ(d.h.text("compose-qty-0"), "5");
    ASSERT_TRUE(pressSend());
    // The second send is refused as well, since sendAnswer is still set. Only the ids matter: a
    // changed quantity after a definite refusal doesn't make a new quote.
    ASSERT_TRUE(waitUntil([&] { return postedIds().size() == 2; }));
    EXPECT_EQ(postedIds()[0], postedIds()[1]);
}

TEST_F(QuoteComposePageTest, ASentQuoteClosesThePageWithTheShopsNameOnTheShopPage) {
    signIn();
    openFromShop();
    typePrices(2);
    ASSERT_TRUE(pressSend());
    ASSERT_TRUE(d.waitGone("quote-compose-page"));
    ASSERT_TRUE(d.waitShown("shop-message"));
    EXPECT_EQ(d.h.text("shop-message-text"), "Quote sent to " + kShopName + ".");
    // Back on the shop's page, which shows the same answer without asking again.
    EXPECT_TRUE(d.h.isShown("item-p-0"));
    EXPECT_EQ(d.server.count("GET", kLowStockPath), 1);
    // The sent list holds the new quote at its top.
    ASSERT_EQ(postedIds().size(), 1u);
    // Read from the app's own provider and not from the server's list, to show that the sent quote
    // has reached the state that other pages use.
    const auto& quotes = d.container().read(sentQuotesProvider).get().state().quotes;
    ASSERT_FALSE(quotes.empty());
    EXPECT_EQ(quotes.front().quoteId, postedIds().front());
}

TEST_F(QuoteComposePageTest, LeavingWhileASendWaitsDropsItsAnswer) {
    signIn();
    d.hearMessages();
    sendHold = std::make_shared<FakeHold>();
    open();
    typePrices(2);
    ASSERT_TRUE(pressSend());
    EXPECT_EQ(d.h.text("compose-send"), "Sending...");
    EXPECT_FALSE(enabled("compose-send"));
    EXPECT_FALSE(enabled("compose-price-0"));
    // Leaving before the request has arrived would test something else, so the test first makes
    // sure the server is holding exactly one reply.
    ASSERT_TRUE(waitUntil([&] { return sendHold->waiting() == 1; }));
    ASSERT_TRUE(d.h.click("app-bar-back"));
    ASSERT_TRUE(waitUntil([&] { return finished; }));
    EXPECT_FALSE(answered);
    // The reply is let go only after the page has closed and its opener has returned empty, so it
    // arrives with no page left to take it.
    sendHold->release();
    d.h.settle(300);
    EXPECT_TRUE(d.said.isEmpty());
    // The server did store this quote; the loop checks that the late reply didn't put it in the
    // app's list.
    for (const SentQuote& q : d.container().read(sentQuotesProvider).get().state().quotes)
        EXPECT_NE(q.quoteId, postedIds().front());
}

TEST_F(QuoteComposePageTest, LeavingTheSalespersonSessionClosesTheShopAndComposePages) {
    signIn();
    openFromShop();
    runTask(d.ctl().signOutSalesperson());
    ASSERT_FALSE(d.ctl().state()->is<SessionSalesperson>());
    EXPECT_TRUE(d.waitGone("quote-compose-page"));
    EXPECT_TRUE(d.waitGone("shop-low-stock-page"));
    // An empty stack shows that signing out closed both pages, not just the one on top.
    EXPECT_EQ(d.pages().openCount(), 0);
}

TEST_F(QuoteComposePageTest, ThePageSpeaksHindiAndFitsANarrowWindow) {
    shop = shopOf(6);
    signIn();
    runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    open({420, 800});
    EXPECT_EQ(d.h.text("compose-line-0-stock"), QString::fromUtf8("स्टॉक में 3 kg · 5 kg पर अलर्ट"));
    EXPECT_EQ(d.h.text("compose-total"), QString::fromUtf8("6 आइटम · ₹0.00"));
    type(QStringLiteral("compose-price-0"), QStringLiteral("45.50"));
    reveal("compose-line-0");
    // Only the first line has a price, so the send stops at the second and adds error text, which
    // the fit check below then has to cover.
    ASSERT_TRUE(pressSend());
    EXPECT_EQ(d.h.text("compose-price-1-error"), QString::fromUtf8("दाम लिखें"));
    d.h.item("compose-lines")->setProperty("contentY", 0);
    d.h.settle();
    expectBodyFits(420, "compose page in Hindi");
    // The wide English layout is checked only when a folder for pictures is set; the narrow Hindi
    // check above runs regardless.
    if (!UiFixture::screensDir().isEmpty()) {
        EXPECT_TRUE(d.keepScreen("seller-compose-narrow-hi"));
        runTask(QmlTestHarness::language().choose(AppLanguage::En));
        d.h.resize(1366, 768);
        ASSERT_TRUE(d.h.waitForLayout());
        d.h.settle(200);
        expectBodyFits(1366, "compose page in English");
        EXPECT_TRUE(d.keepScreen("seller-compose-wide-en"));
    }
}

TEST_F(QuoteComposePageTest, TheLockedPageFitsAndKeepsItsPicture) {
    signIn();
    sendAnswer = FakeResponse::dropped();
    open();
    type(QStringLiteral("compose-qty-0"), QStringLiteral("2.5"));
    typePrices(2);
    ASSERT_TRUE(pressSend());
    ASSERT_TRUE(d.waitShown("compose-retry"));
    d.h.settle(200);
    expectBodyFits(1366, "locked compose page");
    if (!UiFixture::screensDir().isEmpty()) EXPECT_TRUE(d.keepScreen("seller-compose-offline-en"));
    // The language changes under a page that is already open and locked, so the sentence has to be
    // made again from the kind of problem and not kept as finished text.
    for (const AppLanguage language : {AppLanguage::Hi, AppLanguage::Kn}) {
        runTask(QmlTestHarness::language().choose(language));
        d.h.resize(420, 800);
        d.h.settle(200);
        expectBodyFits(420, "locked compose page, narrow");
        // The sentence names the buttons by the labels they show.
        const QString sentence = d.h.text("compose-problem-text");
        EXPECT_TRUE(sentence.contains(u'"' + d.h.text("compose-retry") + u'"')) << sentence.toStdString();
        EXPECT_TRUE(sentence.contains(u'"' + d.h.text("compose-start-over") + u'"')) << sentence.toStdString();
    }
}

}  // namespace
}  // namespace tavelko
