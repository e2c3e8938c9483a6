/*
 * These tests drive the Overview tab through the real sign-in gate against a fake server whose
 * answers are built by hand, so each text, bar and tile can be checked against known numbers. The
 * fixture's routes read its members at the moment of a request, so a test changes what the app
 * gets by assigning a member before it opens the tab, refreshes or picks a period. The requests
 * are recorded too, which lets the tests check the dates asked for. A test first brings the tab
 * up, then waits for the figures if it expects them, and then acts.
 */
#include "ui/gate/gate_fixture.h"

#include "l10n/language_controller.h"
#include "providers/seller_setup_providers.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "ui/salesperson/look/sales_look.h"
#include "ui/salesperson/overview/overview_screen_model.h"

#include <QQuickItem>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

// 12:00 UTC on 7 March 2025: the shop's today is 2025-03-07.
constexpr qint64 kNoon7March = 1741348800000;
// Moves the fixed noon by whole days, which keeps the time of day and so stays clear of the shop's
// midnight.
constexpr qint64 kDayMs = 86'400'000;

// The fixed figures agree with 12 sent against 15: 5 of 12 is 42%, 9,000 over 5 orders is 1,800,
// and before that 10,000 over 4 was 2,500. Change one and the tile notes worked out from it change
// too.
Json summaryOf(qint64 sent, qint64 previousSent) {
    return {{"quotesSent", sent},
            {"previousQuotesSent", previousSent},
            {"accepted", 5},
            {"previousAccepted", 4},
            {"acceptanceRatePercent", 42},
            {"previousAcceptanceRatePercent", 45},
            {"acceptedValue", "9000"},
            {"previousAcceptedValue", "10000"},
            {"averageAcceptedQuote", "1800"},
            {"previousAverageAcceptedQuote", "2500"},
            {"averageReplyHours", 4},
            {"previousAverageReplyHours", 6},
            {"shopsOrdered", 3},
            {"previousShopsOrdered", 2},
            {"shopsQuoted", 8},
            {"shopsStopped", 2}};
}

// Expired and cancelled are fixed at 0, so `sent` must equal accepted + waiting + declined for a
// day to add up.
Json day(const char* date, int sent, int accepted, int waiting, int declined) {
    return {{"date", date},         {"sent", sent}, {"accepted", accepted}, {"waiting", waiting},
            {"declined", declined}, {"expired", 0}, {"cancelled", 0}};
}

// `lastOrder` is Json and not text, so that a shop can have null there.
Json shop(const char* id, const char* name, const char* value, const char* status, Json lastOrder) {
    return {{"shopId", id},
            {"shopName", name},
            {"quotes", 4},
            {"accepted", 2},
            {"acceptanceRatePercent", 50},
            {"orderValue", value},
            {"lastOrderAt", lastOrder},
            {"status", status}};
}

// Sent at noon on 3 March, which is 4 days before the fixture's clock and matches `daysWaiting`.
// The total has paise, to show that they are kept in the row's text.
Json followUp(const char* id, const char* name) {
    return {{"quoteId", id},      {"shopId", "s-" + std::string(id)}, {"shopName", name},
            {"total", "1250.50"}, {"sentAt", "2025-03-03T12:00:00Z"}, {"daysWaiting", 4}};
}

// A week of quotes with shops, follow-ups and products: every card has something to show.
Json fullOverview(const QString& from, const QString& to, int followUps = 2) {
    Json follow = Json::array();
    // The two lists hold three entries, so `followUps` may be 0 to 3.
    const char* ids[] = {"q-1", "q-2", "q-3"};
    const char* names[] = {"Shree Ganesh Stores", "Lakshmi Kirana", "Balaji Stores"};
    for (int i = 0; i < followUps; ++i) follow.push_back(followUp(ids[i], names[i]));
    // The range repeats the dates asked for, but its `days`, the previous range and the per-day
    // list stay those of the first week of March, whatever the period. The days add up to the
    // summary: 12 sent, of them 5 accepted, 4 waiting and 3 declined. The shops' values, 6,000 + 0
    // + 3,000, and the products' 6,000 + 3,000 both make the 9,000 accepted.
    return {{"asOf", "2025-03-07T11:30:00Z"},
            {"range", {{"from", from.toStdString()}, {"to", to.toStdString()}, {"days", 7}}},
            {"previousRange", {{"from", "2025-02-22"}, {"to", "2025-02-28"}}},
            {"summary", summaryOf(12, 15)},
            {"perDay",
             Json::array({day("2025-03-01", 2, 1, 1, 0), day("2025-03-02", 0, 0, 0, 0), day("2025-03-03", 3, 1, 1, 1),
                          day("2025-03-04", 1, 1, 0, 0), day("2025-03-05", 4, 1, 1, 2), day("2025-03-06", 1, 1, 0, 0),
                          day("2025-03-07", 1, 0, 1, 0)})},
            {"shops", Json::array({shop("s-1", "Shree Ganesh Stores", "6000", "ACTIVE", "2025-03-05T10:00:00Z"),
                                   shop("s-2", "Lakshmi Kirana", "0", "STOPPED", nullptr),
                                   shop("s-3", "Balaji Stores", "3000", "REPLY_DUE", "2025-03-06T10:00:00Z")})},
            {"shopsTruncated", false},
            {"followUp", follow},
            {"productsSold",
             {{"items", Json::array({{{"name", "Rice"}, {"unitType", "KG"}, {"quantity", "12.5"}, {"value", "6000"}}})},
              {"other", {{"value", "3000"}}}}}};
}

// No quote sent and none waiting.
Json emptyOverview(const QString& from, const QString& to) {
    Json summary = summaryOf(0, 0);
    summary["accepted"] = 0;
    // With no quotes there is nothing to divide by, so the rate and the averages are null. A zero
    // would mean a real rate of 0%, and the screen drops the rate tile for null.
    summary["acceptanceRatePercent"] = nullptr;
    summary["averageAcceptedQuote"] = nullptr;
    summary["averageReplyHours"] = nullptr;
    summary["acceptedValue"] = "0";
    summary["shopsOrdered"] = 0;
    summary["shopsQuoted"] = 0;
    summary["shopsStopped"] = 0;
    return {{"asOf", "2025-03-07T11:30:00Z"},
            {"range", {{"from", from.toStdString()}, {"to", to.toStdString()}, {"days", 7}}},
            {"previousRange", {{"from", "2025-02-22"}, {"to", "2025-02-28"}}},
            {"summary", summary},
            {"perDay", Json::array({day("2025-03-06", 0, 0, 0, 0), day("2025-03-07", 0, 0, 0, 0)})},
            {"shops", Json::array()},
            {"shopsTruncated", false},
            {"followUp", Json::array()},
            {"productsSold", {{"items", Json::array()}, {"other", nullptr}}}};
}

// The totals are separate from the list, which has one product whatever they say. The banner is
// checked against the totals, as in 4 shops and 7 items.
Json areaDemand(int shopsTotal, int productsTotal) {
    return {{"asOf", "2025-03-07T11:30:00Z"},
            {"productsTotal", productsTotal},
            {"shopsTotal", shopsTotal},
            {"truncated", false},
            {"products", Json::array({{{"name", "Rice"},
                                       {"unitType", "KG"},
                                       {"categoryCode", "grocery_kirana"},
                                       {"shopsShort", 3},
                                       {"quantityNeeded", "2.5"}}})}};
}

// The reasons add up to the total: 2 + 1 + 0 + 0 + 2 = 5.
const Json kDeclines{
    {"days", 7},
    {"available", true},
    {"total", 5},
    {"reasons", {{"priceTooHigh", 2}, {"boughtElsewhere", 1}, {"outOfBudget", 0}, {"other", 0}, {"noReason", 2}}}};

// A salesperson signed in through the real gate on the Overview tab, the overview's three
// answers from the fake server.
class OverviewScreenTest : public ::testing::Test {
protected:
    OverviewScreenTest() {
        d.me = FakeResponse::json(200, testJson("auth/me_salesperson.json"));
        d.clock.set(kNoon7March);
        d.server.route("GET", "/salesperson/overview", [this](const FakeRequest& r) {
            const QUrlQuery q(r.query);
            const QString from = q.queryItemValue(QStringLiteral("from"));
            const QString to = q.queryItemValue(QStringLiteral("to"));
            // The request is noted before its answer is held, so a test can see that the app has
            // asked while the answer is still on its way.
            overviewAsks << from + u' ' + to;
            return FakeResponse::json(200, overview(from, to)).heldBy(overviewHold);
        });
        d.server.route("GET", "/salesperson/area-demand", [this](const FakeRequest&) { return area; });
        d.server.route("GET", "/salesperson/decline-reasons", [this](const FakeRequest& r) {
            declineAsks << QUrlQuery(r.query).queryItemValue(QStringLiteral("days"));
            return declines;
        });
    }
    // A test that stopped halfway may have left an answer held, so it is let go before the device
    // closes. The language is shared with other tests and goes back to English.
    ~OverviewScreenTest() override {
        overviewHold->release();
        runTask(QmlTestHarness::language().choose(AppLanguage::En));
    }

    // Waits for the screen but not for its figures, because a refused or failed overview has none.
    // Tests that need figures call `loaded` next.
    bool start(QSize size = {1366, 768}) {
        d.store->token = "r1";
        if (!d.startGate()) return false;
        d.h.resize(size.width(), size.height());
        if (!d.waitShown("salesperson-shell") || !d.h.waitForLayout()) return false;
        if (!d.h.click("sp-tab-overview")) return false;
        return d.waitShown("overview-screen") && d.h.waitForLayout();
    }
    // Every text of the header and the page fits; the chips' row scrolls sideways, and the area
    // section's texts are read by its own test.
    void expectFits(int width, const std::string& where) {
        // The wide and the narrow layout do not show the same parts, so a key that is not on
        // screen is passed over.
        for (const char* key : {"green-header", "header-title", "overview-scroll", "overview-sections"})
            if (d.h.isShown(key)) expectTextsFit(d.h.item(key), width, where + " " + key, {"area-section"});
    }
    // A finger's pull down from the middle of the view with this key.
    void pullDown(const QString& key) {
        const QPoint from = rectOf(key).center().toPoint();
        QWindow* window = d.h.window();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        // The drag goes down 240 pixels in steps of 10, about a frame apart, so the view sees a
        // moving finger and not one jump.
        for (int dy = 10; dy <= 240; dy += 10) QTest::mouseMove(window, from + QPoint(0, dy), 16);
        QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(0, 240), 16);
        d.h.settle(300);
    }
    // The screen must be open, since the item found is used without a check.
    OverviewScreenModel* model() {
        return d.h.find("overview-screen")->property("model").value<OverviewScreenModel*>();
    }
    // The footer line comes with the figures. During a refresh the old one may still be there, so
    // tests that refresh also wait for the request or for the new texts.
    bool loaded() { return d.waitShown("overview-updated") && d.h.waitForLayout(); }
    // Scene coordinates make items under different parents comparable. An item that is not found
    // gives an empty rectangle at 0, 0.
    QRectF rectOf(const QString& key) {
        QQuickItem* item = d.h.item(key);
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    }
    // Picks a custom range in the reports' picker, moving month by month to each day.
    bool pickRange(const QString& from, const QString& to) {
        if (!d.h.click("ov-chip-custom") || !d.waitShown("range-picker")) return false;
        for (const QString& date : {from, to}) {
            const QDate target = QDate::fromString(date, Qt::ISODate);
            // The limit of 24 steps ends the loop if the month never arrives; the click on the day
            // then fails and the pick returns false. The second date starts from whatever month
            // the first one left on show.
            for (int i = 0; i < 24; ++i) {
                const QDate shown = shownMonth();
                if (!shown.isValid()) return false;
                // The signed distance in months, across years too: from April 2025 to January 2025
                // it is 0 * 12 + 1 - 4 = -3, so three clicks on the earlier button.
                const int months = (target.year() - shown.year()) * 12 + target.month() - shown.month();
                if (months == 0) break;
                if (!d.h.click(months < 0 ? "range-picker-earlier" : "range-picker-later")) return false;
                d.h.settle();
            }
            if (!d.h.click("day-" + date)) return false;
            d.h.settle();
        }
        return d.h.click("range-picker-show") && d.waitGone("range-picker");
    }
    // The title may have the month in full or shortened, so both forms are tried. A text with no
    // day in it gives the first of the month, and an unreadable title gives an invalid date, on
    // which the pick gives up.
    QDate shownMonth() {
        const QString title = d.h.text("range-picker-month");
        const QDate full = QDate::fromString(title, QStringLiteral("MMMM yyyy"));
        return full.isValid() ? full : QDate::fromString(title, QStringLiteral("MMM yyyy"));
    }

    // A function and not a fixed answer, because the answer repeats the dates it was asked for.
    std::function<Json(const QString&, const QString&)> overview = [](const QString& from, const QString& to) {
        return fullOverview(from, to);
    };
    FakeResponse area = FakeResponse::json(200, areaDemand(4, 7));
    FakeResponse declines = FakeResponse::json(200, kDeclines);
    // Already released, so answers go out at once. A test that wants to look at the screen while
    // an answer is pending puts a new hold here before it triggers the request.
    std::shared_ptr<FakeHold> overviewHold = [] {
        auto hold = std::make_shared<FakeHold>();
        hold->release();
        return hold;
    }();
    // One entry for each request in order of arrival, as "from to", so the last entry is the
    // newest period asked for.
    QStringList overviewAsks;
    QStringList declineAsks;
    // Last, so it goes first: its server answers from the members above until it stops.
    GateDevice d;
};

TEST_F(OverviewScreenTest, TheWideDashboardShowsTheSixTilesTheDayBarsAndTheLongFooter) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(loaded());
    // The last 7 days ending on the shop's today, with the decline window of 7.
    EXPECT_EQ(overviewAsks.value(0), "2025-03-01 2025-03-07");
    // The decline reasons are a request of their own and may come after the overview is already on
    // screen.
    EXPECT_TRUE(waitUntil([&] { return declineAsks.contains("7"); }));
    EXPECT_EQ(d.h.text("header-title"), "Overview");
    EXPECT_EQ(d.h.text("overview-range"), "1 Mar 2025 to 7 Mar 2025");
    EXPECT_TRUE(d.h.property("ov-chip-days7", "selected").toBool());
    EXPECT_FALSE(d.h.property("ov-chip-today", "selected").toBool());

    struct Tile {
        const char* key;
        const char* value;
        const char* note;
    };
    // The notes follow from the current and previous figures: 12 against 15 is 3 fewer, 9,000
    // against 10,000 is 10% down, and 1,800 against 2,500 is 700 / 2,500 = 28% down. A change in
    // the rate is given in points, not in percent of the old rate.
    const Tile tiles[] = {
        {"ov-sent", "12", "3 fewer than last 7 days"},
        {"ov-rate", "42%", "3 points down, 5 of 12"},
        {"ov-value", "₹9,000", "10% down"},
        {"ov-average", "₹1,800", "28% down"},
        {"ov-reply", "4.0 hours", "2.0 hours faster"},
        {"ov-ordered", "3 of 8", "2 stopped ordering"},
    };
    for (const Tile& t : tiles) {
        EXPECT_EQ(d.h.text(t.key), QString::fromUtf8(t.value)) << t.key;
        // Cutting the first three characters turns "ov-sent" into "ov-tile-sent", whose note is
        // "ov-tile-sent-note".
        const QString tileKey = QStringLiteral("ov-tile-") + QString::fromLatin1(t.key).mid(3);
        EXPECT_EQ(d.h.text(tileKey + "-note"), QString::fromUtf8(t.note)) << t.key;
    }
    // The stopped shops' note is a warning, whatever the count of shops did.
    EXPECT_EQ(d.h.property("ov-tile-ordered", "way").toInt(), int(SalesLook::TrendWay::Warn));
    // For the reply time less is better: 4 hours after 6 is a good change although the number
    // fell.
    EXPECT_EQ(d.h.property("ov-tile-reply", "way").toInt(), int(SalesLook::TrendWay::Good));
    // 1,366 wide: six tiles on one line.
    EXPECT_EQ(rectOf("ov-tile-sent").top(), rectOf("ov-tile-ordered").top());

    // A day was sent on: the per-day chart stands where the quote-status card would, its
    // bars as high as each day's quotes sent; a day with none keeps its empty slot.
    ASSERT_TRUE(d.h.isShown("ov-days-card"));
    EXPECT_FALSE(d.h.isShown("ov-quotes-card"));
    EXPECT_EQ(d.h.text("ov-days-note"), "whole bar = quotes sent");
    // The busiest day, with 4 sent, takes the full 230, and the others scale to it: 2 of 4 is 115.
    EXPECT_NEAR(rectOf("qday-bar-2025-03-05").height(), 230, 0.5);
    EXPECT_NEAR(rectOf("qday-bar-2025-03-01").height(), 115, 0.5);
    EXPECT_FALSE(d.h.isShown("qday-bar-2025-03-02"));
    EXPECT_TRUE(d.h.isShown("qday-2025-03-02"));
    // Each slot's tooltip and accessible name, an empty day's too.
    const QVariantList days = model()->days();
    ASSERT_EQ(days.size(), 7);
    // The list starts at 1 March, so index 4 is 5 March. Its two declined quotes appear as not
    // accepted.
    EXPECT_EQ(days[4].toMap().value("tip").toString(), "5 Mar 2025: sent 4, accepted 1, waiting 1, not accepted 2");
    EXPECT_EQ(days[1].toMap().value("tip").toString(), "2 Mar 2025: sent 0, accepted 0, waiting 0, not accepted 0");
    EXPECT_EQ(d.h.text("qday-label-2025-03-07"), "Fri");
    // The label of the shop's today is bold, which marks the end of the week.
    EXPECT_TRUE(d.h.property("qday-label-2025-03-07", "font").value<QFont>().bold());
    EXPECT_FALSE(d.h.property("qday-label-2025-03-06", "font").value<QFont>().bold());

    // The follow-ups sit in the right half beside the decline card.
    ASSERT_TRUE(d.h.isShown("ov-follow-card"));
    EXPECT_EQ(d.h.text("follow-text-q-1"), "Quote ₹1,250.50, sent 4 days ago");
    // The card's left edge may lie up to 16 pixels left of the middle and still count as the right
    // half.
    EXPECT_GT(rectOf("ov-follow-card").left(), rectOf("overview-scroll").center().x() - 16);
    EXPECT_FALSE(d.h.isShown("ov-banner-short"));
    EXPECT_FALSE(d.h.isShown("ov-banner-waiting"));
    EXPECT_FALSE(d.h.isShown("ov-empty"));
    EXPECT_TRUE(d.h.text("overview-updated").startsWith("Updated "));
    EXPECT_TRUE(
        d.h.text("overview-updated").endsWith(" from shop stock data. Order value counts accepted quotes only."))
        << d.h.text("overview-updated").toStdString();
    expectFits(1366, "wide");
}

TEST_F(OverviewScreenTest, TheWideGridHasSixColumnsFrom1200AndThreeBelow) {
    struct Case {
        int width;
        bool oneLine;
    };
    // One pixel on each side of the limit, so a change of the limit or of its comparison is
    // noticed.
    const Case cases[] = {{1199, false}, {1200, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The first width opens the app and the second resizes it, so the grid must also follow a
        // window that changes while it is open.
        if (!d.h.find("overview-screen")) {
            ASSERT_TRUE(start({c.width, 768}));
        } else {
            d.h.resize(c.width, 768);
            ASSERT_TRUE(d.h.waitForLayout());
        }
        ASSERT_TRUE(loaded());
        d.h.settle();
        EXPECT_EQ(model()->gridColumns(), c.oneLine ? 6 : 3);
        // The ordered tile is the last of the six, so it shares the first tile's top edge when all
        // fit on one line.
        EXPECT_EQ(rectOf("ov-tile-sent").top() == rectOf("ov-tile-ordered").top(), c.oneLine);
        // Three a line below 1,200: the fourth tile starts the second line.
        EXPECT_EQ(rectOf("ov-tile-average").left() == rectOf("ov-tile-sent").left(), !c.oneLine);
    }
}

TEST_F(OverviewScreenTest, TheNarrowSummaryShowsFourTilesTheBannersAndTheStatusCard) {
    ASSERT_TRUE(start({420, 800}));
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(d.h.isShown("overview-sections"));
    EXPECT_TRUE(d.h.isShown("overview-chips"));
    EXPECT_EQ(d.h.text("ov-value"), "₹9,000");
    EXPECT_EQ(d.h.property("ov-tile-value-label", "text").toString(), "Order value");
    // The narrow tile puts the accepted count before the rate, since it has no room for the wide
    // note's "5 of 12".
    EXPECT_EQ(d.h.text("ov-rate"), "5, 42%");
    EXPECT_EQ(d.h.text("ov-tile-rate-note"), "3 points down");
    EXPECT_EQ(d.h.text("ov-ordered"), "3 of 8");
    // The narrow shops tile counts the movement, not the stopped shops.
    EXPECT_EQ(d.h.text("ov-tile-ordered-note"), "1 more than before");
    // A null result means that the tile was not created at all, which is stricter than being
    // hidden.
    EXPECT_EQ(d.h.find("ov-tile-average"), nullptr);
    EXPECT_EQ(d.h.find("ov-tile-reply"), nullptr);

    // The area's answer comes apart from the overview's.
    EXPECT_TRUE(waitUntil([&] { return d.h.text("ov-banner-short") == "4 shops are short on 7 items you supply"; }))
        << d.h.text("ov-banner-short").toStdString();
    EXPECT_EQ(d.h.text("ov-banner-waiting"), "2 quotes waiting 3 or more days");
    // Accepted 5, waiting 4, not accepted 3 of the week's days.
    ASSERT_TRUE(d.h.isShown("ov-status-bar"));
    EXPECT_EQ(d.h.text("ov-legend-accepted"), "Accepted 5");
    EXPECT_EQ(d.h.text("ov-legend-waiting"), "Waiting 4");
    EXPECT_EQ(d.h.text("ov-legend-not"), "Not accepted 3");
    const qreal barWidth = rectOf("ov-status-bar").width();
    // Each part takes its share of the 12 quotes: 5/12 accepted and 3/12 not accepted, with half a
    // pixel left for rounding.
    EXPECT_NEAR(rectOf("ov-status-accepted").width(), barWidth * 5 / 12, 0.5);
    EXPECT_NEAR(rectOf("ov-status-not").width(), barWidth * 3 / 12, 0.5);
    EXPECT_EQ(d.h.text("ov-quotes-note"), "last 7 days");
    EXPECT_TRUE(d.h.isShown("ov-days-card"));
    EXPECT_EQ(d.h.text("ov-days-note"), "whole bar = sent");
    // The busiest day is 110 high here against 230 on the wide dashboard.
    EXPECT_NEAR(rectOf("qday-bar-2025-03-05").height(), 110, 0.5);
    EXPECT_TRUE(d.h.text("overview-updated").endsWith(" from shop stock data"));
    expectFits(420, "narrow summary");

    // The amber banner leads to the shops, the green one to the area's demand.
    ASSERT_TRUE(d.h.click("ov-banner-waiting"));
    ASSERT_TRUE(d.waitShown("ov-follow-card"));
    EXPECT_EQ(model()->section(), int(SalesLook::OverviewSection::Shops));
    ASSERT_TRUE(d.h.click("ov-section-summary"));
    ASSERT_TRUE(d.waitShown("ov-banner-short"));
    ASSERT_TRUE(d.h.click("ov-banner-short"));
    EXPECT_TRUE(waitUntil([&] { return model()->section() == int(SalesLook::OverviewSection::Area); }));
}

TEST_F(OverviewScreenTest, TheBannersCountInTheirPluralsAndAnAreaWithoutShortShopsHasNone) {
    // The cases mix one and many for quotes, shops and items, because the shop's and the item's
    // plural in one sentence are chosen apart. A count of 0 follow-ups or 0 shops takes the banner
    // away.
    struct Case {
        int followUps;
        int shopsTotal;
        int productsTotal;
        const char* waiting;  // nullptr: no banner
        const char* shortText;
    };
    const Case cases[] = {
        {1, 1, 1, "1 quote waiting 3 or more days", "1 shop is short on 1 item you supply"},
        {2, 0, 5, "2 quotes waiting 3 or more days", nullptr},
        {0, 2, 1, nullptr, "2 shops are short on 1 item you supply"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.followUps);
        // The count is copied into the function, which stays in the fixture after this round of
        // the loop.
        overview = [n = c.followUps](const QString& from, const QString& to) { return fullOverview(from, to, n); };
        area = FakeResponse::json(200, areaDemand(c.shopsTotal, c.productsTotal));
        if (!d.h.find("overview-screen")) {
            ASSERT_TRUE(start({420, 800}));
        } else {
            model()->refresh();
        }
        ASSERT_TRUE(loaded());
        // After a refresh the last case's banners can still be on screen, and the area's answer
        // comes separately, so both must reach the expected state before their texts are read.
        ASSERT_TRUE(waitUntil([&] {
            return d.h.isShown("ov-banner-waiting") == (c.waiting != nullptr) &&
                   d.h.isShown("ov-banner-short") == (c.shortText != nullptr);
        }));
        if (c.waiting) EXPECT_EQ(d.h.text("ov-banner-waiting"), QString::fromUtf8(c.waiting));
        if (c.shortText) EXPECT_EQ(d.h.text("ov-banner-short"), QString::fromUtf8(c.shortText));
    }
    // Hindi puts the count before its noun's own plural.
    runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    d.h.settle();
    // The figures are still the last case's, 2 shops and 1 item, so the language alone has
    // changed.
    EXPECT_EQ(d.h.text("ov-banner-short"), QString::fromUtf8("2 दुकानों में आपके 1 सामान कम हैं"));
}

TEST_F(OverviewScreenTest, APeriodWithoutQuotesShowsTheEmptyNoteAndNoDayChart) {
    // Set before the start, because opening the tab already sends the first request.
    overview = [](const QString& from, const QString& to) { return emptyOverview(from, to); };
    area = FakeResponse::json(200, areaDemand(0, 0));
    ASSERT_TRUE(start({420, 800}));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(d.h.text("ov-no-quotes"), "No quotes were sent in this period.");
    EXPECT_FALSE(d.h.isShown("ov-status-bar"));
    EXPECT_FALSE(d.h.isShown("ov-days-card"));
    EXPECT_FALSE(d.h.isShown("ov-banner-short"));
    EXPECT_FALSE(d.h.isShown("ov-banner-waiting"));
    // Without a rate, a narrow summary has three tiles.
    EXPECT_EQ(d.h.find("ov-tile-rate"), nullptr);
    // The shops section has an empty note of its own, under another key than the summary's.
    ASSERT_TRUE(d.h.click("ov-section-shops"));
    ASSERT_TRUE(d.waitShown("ov-empty"));
    EXPECT_EQ(d.h.text("ov-empty"), "No quotes were sent in this period.");
    EXPECT_FALSE(d.h.isShown("ov-follow-card"));
    EXPECT_TRUE(d.h.isShown("overview-updated"));
}

TEST_F(OverviewScreenTest, TheSubtitleNamesTheSellerUnlessTheNameIsBlankAndTheAreaSectionHasItsOwn) {
    ASSERT_TRUE(start({420, 800}));
    ASSERT_TRUE(loaded());
    auto& name = d.container().read(sellerOwnNameProvider);
    // The spaces around the name must not reach the subtitle, and a name of nothing but spaces
    // must not leave a comma before the dates.
    name.set(QStringLiteral("  Ravi Kumar "));
    d.h.settle();
    EXPECT_EQ(d.h.text("overview-range"), "Ravi Kumar, 1 Mar 2025 to 7 Mar 2025");
    name.set(QStringLiteral("   "));
    d.h.settle();
    EXPECT_EQ(d.h.text("overview-range"), "1 Mar 2025 to 7 Mar 2025");

    // The area's demand is not of the period: its sentence, and no chips.
    ASSERT_TRUE(d.h.click("ov-section-area"));
    ASSERT_TRUE(waitUntil([&] { return !d.h.isShown("overview-chips"); }));
    EXPECT_EQ(d.h.text("overview-range"), "Demand in my area, from shop stock levels, updated live");
    EXPECT_FALSE(d.h.isShown("overview-updated"));
    ASSERT_TRUE(d.h.click("ov-section-summary"));
    ASSERT_TRUE(d.waitShown("overview-chips"));
}

TEST_F(OverviewScreenTest, APickPast92DaysIsCutAndSaidAnd90DaysAskDeclinesOver90) {
    // Today is 30 April 2025.
    d.clock.set(kNoon7March + 54 * kDayMs);
    ASSERT_TRUE(start());
    ASSERT_TRUE(loaded());
    // Both end dates count. 1 January to 30 April is 120 days, so it is cut to the last 92, which
    // start on 29 January. 2 April closes a period of exactly 92 days, which stays whole. The
    // decline window is 90 for the period of exactly 90 days, and 30 for those of 91 and 92.
    struct Case {
        const char* from;
        const char* to;
        const char* asked;
        const char* message;      // nullptr: none
        const char* declineDays;  // nullptr: no new window
    };
    // Each pick moves the decline window, but the last: its 30 days are already loaded.
    const Case cases[] = {
        {"2025-01-01", "2025-04-30", "2025-01-29 2025-04-30",
         "The longest period is 92 days. Showing the 92 days up to 30 Apr 2025.", "30"},
        {"2025-01-31", "2025-04-30", "2025-01-31 2025-04-30", nullptr, "90"},
        {"2025-01-30", "2025-04-30", "2025-01-30 2025-04-30", nullptr, "30"},
        {"2025-01-01", "2025-04-02", "2025-01-01 2025-04-02", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // Cleared so that an earlier pick's window cannot satisfy the check below. The overview's
        // list is kept, because its last entry is read at once and the list must not be empty.
        declineAsks.clear();
        ASSERT_TRUE(pickRange(QString::fromLatin1(c.from), QString::fromLatin1(c.to)));
        ASSERT_TRUE(waitUntil([&] { return overviewAsks.last() == QString::fromLatin1(c.asked); }))
            << overviewAsks.last().toStdString();
        EXPECT_TRUE(d.h.property("ov-chip-custom", "selected").toBool());
        if (c.message) {
            ASSERT_TRUE(d.waitShown("salesperson-message-text"));
            EXPECT_EQ(d.h.text("salesperson-message-text"), QString::fromUtf8(c.message));
            // The message is dismissed so that the next case, which expects none, does not find
            // this one.
            ASSERT_TRUE(d.h.click("salesperson-message"));
        } else {
            // A moment for an unwanted message to appear; without it the check could pass too
            // early.
            d.h.settle(100);
            EXPECT_FALSE(d.h.isShown("salesperson-message-text"));
        }
        if (!c.declineDays) continue;
        ASSERT_TRUE(waitUntil([&] { return declineAsks.contains(QString::fromLatin1(c.declineDays)); }))
            << declineAsks.join(u',').toStdString() << " " << model()->period().key().toStdString();
    }
}

TEST_F(OverviewScreenTest, PickingTheChosenSevenDaysAgainAfterTheDateChangedEndsTheWeekOnTheNewDay) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(loaded());
    ASSERT_EQ(overviewAsks.value(0), "2025-03-01 2025-03-07");
    // 18:30 UTC: the shop's 8 March has begun.
    d.clock.set(kNoon7March + 6 * 3'600'000 + 30 * 60'000);
    // The chip is already selected, but its dates were fixed on 7 March. The click has to work
    // them out again from the clock, or the week would go on ending yesterday.
    ASSERT_TRUE(d.h.click("ov-chip-days7"));
    ASSERT_TRUE(waitUntil([&] { return overviewAsks.last() == "2025-03-02 2025-03-08"; }))
        << overviewAsks.last().toStdString();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(d.h.text("overview-range"), "2 Mar 2025 to 8 Mar 2025");
    EXPECT_TRUE(d.h.property("ov-chip-days7", "selected").toBool());
    // Another chip: its own period, loading first.
    ASSERT_TRUE(d.h.click("ov-chip-today"));
    ASSERT_TRUE(waitUntil([&] { return overviewAsks.last() == "2025-03-08 2025-03-08"; }));
    // A period of one day asks for the decline reasons over 30 days, not over one.
    EXPECT_TRUE(waitUntil([&] { return declineAsks.contains("30"); }));
}

TEST_F(OverviewScreenTest, ARefreshKeepsTheFiguresUntilTheNewAnswerAndAFailureShowsItsRetry) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(loaded());
    const qsizetype asked = overviewAsks.size();
    // The new hold must be in place before the click, because the route takes the hold that is
    // current when the request arrives.
    overviewHold = std::make_shared<FakeHold>();
    ASSERT_TRUE(d.h.click("overview-refresh"));
    ASSERT_TRUE(waitUntil([&] { return overviewAsks.size() == asked + 1; }));
    // Time for a loading view to show up if the refresh wrongly cleared the figures.
    d.h.settle(100);
    EXPECT_TRUE(d.h.isShown("ov-sent"));
    EXPECT_FALSE(d.h.isShown("overview-loading"));
    overviewHold->release();

    // A failed first load: the error view with the screen's retry.
    overview = [](const QString&, const QString&) { return Json::object(); };
    // The 30 days have not been loaded before, so there are no older figures to keep and the
    // failure takes the whole view. The answer is a 200 without its fields, which the app treats
    // as a server error.
    ASSERT_TRUE(d.h.click("ov-chip-days30"));
    ASSERT_TRUE(d.waitShown("overview-retry"));
    EXPECT_EQ(d.h.text("feed-problem"), "Something went wrong on our side. Try again.");
    overview = [](const QString& from, const QString& to) { return fullOverview(from, to); };
    ASSERT_TRUE(d.h.click("overview-retry"));
    ASSERT_TRUE(loaded());
    // The answer is the same 12 against 15 with its `days` still 7, so "30 days" in the note comes
    // from the chosen period.
    EXPECT_EQ(d.h.text("ov-tile-sent-note"), "3 fewer than last 30 days");
}

TEST_F(OverviewScreenTest, APullRefreshesTheFiguresAndTheErrorViewAlike) {
    ASSERT_TRUE(start({420, 800}));
    ASSERT_TRUE(loaded());
    qsizetype asked = overviewAsks.size();
    pullDown("overview-scroll");
    ASSERT_TRUE(waitUntil([&] { return overviewAsks.size() == asked + 1; })) << overviewAsks.size();

    // An answer without its fields brings up the error view, which scrolls under a key of its own
    // and needs its own pull.
    overview = [](const QString&, const QString&) { return Json::object(); };
    ASSERT_TRUE(d.h.click("ov-chip-today"));
    ASSERT_TRUE(d.waitShown("overview-retry"));
    // Counted again, since picking the chip has sent a request in between.
    asked = overviewAsks.size();
    overview = [](const QString& from, const QString& to) { return fullOverview(from, to); };
    pullDown("overview-problem-scroll");
    ASSERT_TRUE(waitUntil([&] { return overviewAsks.size() == asked + 1; })) << overviewAsks.size();
    EXPECT_TRUE(loaded());
}

TEST_F(OverviewScreenTest, AnInactiveSellerSeesTheInactiveView) {
    overview = [](const QString&, const QString&) { return Json::object(); };
    // Routed before the start, so the first request already gets the 403. That status leads to the
    // inactive view, where other failures lead to the retry.
    d.server.route("GET", "/salesperson/overview",
                   [](const FakeRequest&) { return FakeResponse::json(403, Json::object()); });
    ASSERT_TRUE(start());
    ASSERT_TRUE(d.waitShown("access-inactive"));
    EXPECT_FALSE(d.h.isShown("overview-loading"));
    EXPECT_FALSE(d.h.isShown("ov-sent"));
}

TEST_F(OverviewScreenTest, EveryTextFitsInHindiAndKannadaBothWide) {
    for (const AppLanguage language : {AppLanguage::Hi, AppLanguage::Kn}) {
        // The language is chosen before the first start, and the second one while the app is open,
        // so texts already laid out must fit again in new words.
        runTask(QmlTestHarness::language().choose(language));
        for (const QSize size : {QSize{1366, 768}, QSize{420, 800}}) {
            SCOPED_TRACE(size.width());
            if (!d.h.find("overview-screen")) {
                ASSERT_TRUE(start(size));
            } else {
                d.h.resize(size.width(), size.height());
                ASSERT_TRUE(d.h.waitForLayout());
            }
            ASSERT_TRUE(loaded());
            // The subtitle names the seller before the period, as signed in.
            d.container().read(sellerOwnNameProvider).set(QStringLiteral("Ravi Kumar"));
            d.h.settle(100);
            // Makes sure that the language has really changed; otherwise the fit would be measured
            // on the English texts.
            EXPECT_NE(d.h.text("header-title"), "Overview");
            expectFits(size.width(), std::to_string(size.width()));
        }
    }
}

}  // namespace
}  // namespace tavelko::test
