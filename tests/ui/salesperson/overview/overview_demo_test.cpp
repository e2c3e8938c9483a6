/*
 * These tests show a seller's week on the Overview tab with answers worked out by the real local
 * server instead of hand-written ones. Quotes aged against the server's clock go into its store,
 * the three overview answers are fetched once, and a fake server inside the device replays them to
 * the app. The seeding must be finished before the answers are fetched, and both before the app
 * starts. One test then compares the texts on screen with counts read straight from the same
 * store, and the other checks that the texts fit in two widths and two languages.
 */
#include "ui/gate/gate_fixture.h"

#include "l10n/language_controller.h"
#include "server/server_fixture.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "ui/salesperson/overview/overview_screen_model.h"

#include <QQuickItem>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

using server::SqlValue;

constexpr qint64 kHour = 3'600'000;
constexpr qint64 kDay = 24 * kHour;

// The local server with the demo shop and its area, and a week and more of quotes of the
// demo area's salesperson put into the server's store, to the six shops of the longest names.
class DemoSellerServer : public ServerFixture {
public:
    // The seller signs in before the quotes go in, because the links to them need the user's id.
    // The join leaves out shops without a product, so each pair has a product id for the quote's
    // line, and ordering equal lengths by name keeps the indices stable between runs.
    DemoSellerServer() {
        demo = server::seedDemoShop(server->api());
        const Answer in = signIn(demo.sellerPhone, QStringLiteral("install-seller"), "SELLER");
        token = str(in, "accessToken");
        server::Store& store = server->api().store();
        sellerId = store.one("SELECT id FROM users WHERE phone = ?1", {demo.sellerPhone})->text("id");
        for (const auto& row : store.all("SELECT s.id AS id, p.id AS product FROM shops s JOIN products p "
                                         "ON p.shop_id = s.id WHERE s.share_low_stock = 1 GROUP BY s.id "
                                         "ORDER BY length(s.name) DESC, s.name LIMIT 6"))
            shops.push_back({row.text("id"), row.text("product")});
        // `shop` is an index into `shops`, so it stays within 0 to 5. `ago` counts back from now,
        // while `decided` counts forward from the quote's creation: 1 day and 2 hours means sent
        // 24 hours ago and answered 22 hours ago.
        struct Quote {
            int shop;
            const char* status;
            qint64 ago;
            qint64 paise;
            std::optional<qint64> decided;
            const char* reason;
        };
        const Quote quotes[] = {
            {0, "ACCEPTED", 1 * kDay, 450'000, 2 * kHour, nullptr},
            {0, "ACCEPTED", 3 * kDay, 128'050, 5 * kHour, nullptr},
            {1, "ACCEPTED", 2 * kDay, 96'000, 1 * kHour, nullptr},
            {1, "DECLINED", 4 * kDay, 70'000, 3 * kHour, "PRICE_TOO_HIGH"},
            {2, "DECLINED", 5 * kDay, 52'000, 8 * kHour, "BOUGHT_ELSEWHERE"},
            {3, "DECLINED", 2 * kDay, 30'000, 4 * kHour, nullptr},
            {2, "SENT", 4 * kDay, 84'500, std::nullopt, nullptr},
            {4, "SENT", 5 * kDay, 61'000, std::nullopt, nullptr},
            {3, "SENT", 6 * kHour, 22'000, std::nullopt, nullptr},
            {4, "EXPIRED", 6 * kDay, 41'000, std::nullopt, nullptr},
            // The week before, for the comparisons.
            {0, "ACCEPTED", 9 * kDay, 300'000, 6 * kHour, nullptr},
            {5, "ACCEPTED", 10 * kDay, 150'000, 2 * kHour, nullptr},
            {5, "DECLINED", 12 * kDay, 40'000, 9 * kHour, "OUT_OF_BUDGET"},
        };
        for (const Quote& q : quotes) seed(q.shop, q.status, q.ago, q.paise, q.decided, q.reason);
    }

    // One quote takes two rows under the same id: the quote itself, and the link that makes it
    // this seller's. `stored` joins the two, so a quote without its link would not be counted.
    void seed(int shop, const char* status, qint64 ago, qint64 paise, std::optional<qint64> decided,
              const char* reason) {
        server::Store& store = server->api().store();
        const QString id = newId();
        const qint64 created = clock.function()() - ago;
        // The single line has to add up to the quote's total. At 10,000 paise a KG, the quantity
        // in thousandths is paise / 10: 450,000 paise gives 45,000, which is 45 KG at ₹100, or
        // ₹4,500.
        const Json lines = Json::array({Json{{"shopProductId", shops[size_t(shop)].second.toStdString()},
                                             {"productName", "Toor Dal"},
                                             {"categoryCode", "grocery_kirana"},
                                             {"unitType", "KG"},
                                             {"quantityMilli", paise / 10},
                                             {"unitPaise", 10'000},
                                             {"linePaise", paise}}});
        // Expiry is set 7 days after creation. The oldest quote still SENT is 5 days old, so the
        // open ones have at least 2 days left. A missing decision or reason is stored as NULL, not
        // as zero or an empty text.
        store.run(
            "INSERT INTO restock_quotes (id, shop_id, salesperson_name, seller_name, seller_company, seller_phone, "
            "status, created_at_ms, expires_at_ms, decided_at_ms, total_paise, lines_json, decline_reason) "
            "VALUES (?1, ?2, 'Lakshmi Traders', 'Ravi Kumar', 'Lakshmi Traders', ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
            {id, shops[size_t(shop)].first, demo.sellerPhone, QString::fromLatin1(status), created, created + 7 * kDay,
             decided ? SqlValue(created + *decided) : SqlValue(nullptr), paise, QString::fromStdString(lines.dump()),
             reason ? SqlValue(QString::fromLatin1(reason)) : SqlValue(nullptr)});
        store.run("INSERT INTO seller_quotes (quote_id, seller_user_id, request_key) VALUES (?1, ?2, ?3)",
                  {id, sellerId, id});
    }

    // The stored quotes of this salesperson sent from `fromMs` on, with one status if given.
    qint64 stored(qint64 fromMs, const char* status = nullptr) {
        return server->api()
            .store()
            .one(
                "SELECT COUNT(*) AS n FROM seller_quotes o JOIN restock_quotes q ON q.id = o.quote_id "
                "WHERE o.seller_user_id = ?1 AND q.created_at_ms >= ?2 AND (?3 IS NULL OR q.status = ?3)",
                {sellerId, fromMs, status ? SqlValue(QString::fromLatin1(status)) : SqlValue(nullptr)})
            ->integer("n");
    }

    // What the server answers to one of the overview's calls, fetched ahead.
    FakeResponse answer(const QString& pathAndQuery) {
        const Answer a = get(pathAndQuery, token);
        return FakeResponse::json(a.status, a.body);
    }
    // GoogleTest leaves this method pure virtual. The empty body lets the fixture be created as a
    // plain object inside a test.
    void TestBody() override {}

    server::DemoShop demo;
    QString token;
    QString sellerId;
    std::vector<std::pair<QString, QString>> shops;  // shop id, one of its products
};

// The demo salesperson's Overview tab, answered with what the local server answers.
class DemoOverview {
public:
    // The device's clock is set to the server's, so both agree on which day is today. The route
    // handlers keep `this`, so the object must stay where it was built.
    explicit DemoOverview(DemoSellerServer& s) : server(s) {
        d.me = FakeResponse::json(200, testJson("auth/me_salesperson.json"));
        d.clock.set(server.clock.now());
        const QString today = shopLocalDate(server.clock.now());
        // Adding the shop's offset and then reading the time as UTC gives the shop's calendar
        // date. Six days back makes seven dates with today: 1 to 7 March when today is 7 March.
        const QString from = QDateTime::fromMSecsSinceEpoch(server.clock.now() - 6 * kDay + kShopOffsetMs, Qt::UTC)
                                 .date()
                                 .toString(Qt::ISODate);
        week = server.answer(QStringLiteral("/salesperson/overview?from=%1&to=%2").arg(from, today));
        area = server.answer(QStringLiteral("/salesperson/area-demand?limit=50"));
        declines = server.answer(QStringLiteral("/salesperson/decline-reasons?days=7"));
        d.server.route("GET", "/salesperson/overview", [this, from, today](const FakeRequest& r) {
            const QUrlQuery q(r.query);
            // The stored answer is right for one period alone. Another period gets a 503, so an
            // app that asks for the wrong dates shows no figures instead of passing with these.
            if (q.queryItemValue(QStringLiteral("from")) != from || q.queryItemValue(QStringLiteral("to")) != today)
                return FakeResponse::json(503, Json::object());
            return week;
        });
        d.server.route("GET", "/salesperson/area-demand", [this](const FakeRequest&) { return area; });
        d.server.route("GET", "/salesperson/decline-reasons", [this](const FakeRequest&) { return declines; });
    }

    // The session token must be in the store before the gate starts. The last wait is for the
    // footer line and not just for the tab, since the tests read figures as soon as this returns.
    bool start(QSize size) {
        d.store->token = "r1";
        if (!d.startGate()) return false;
        d.h.resize(size.width(), size.height());
        if (!d.waitShown("salesperson-shell") || !d.h.waitForLayout()) {
            ADD_FAILURE() << "no shell";
            return false;
        }
        if (!d.h.click("sp-tab-overview")) {
            ADD_FAILURE() << "no overview tab";
            return false;
        }
        return d.waitShown("overview-updated") && d.h.waitForLayout();
    }

    DemoSellerServer& server;
    FakeResponse week = FakeResponse::json(503, Json::object());
    FakeResponse area = FakeResponse::json(503, Json::object());
    FakeResponse declines = FakeResponse::json(503, Json::object());
    // Declared last and so destroyed first, while the three answers that its routes read still
    // exist.
    GateDevice d;
};

TEST(OverviewDemo, TheFiguresAreTheLocalServersStoredQuotesOfTheWeek) {
    DemoSellerServer server;
    ASSERT_FALSE(server.token.isEmpty());
    ASSERT_EQ(server.shops.size(), 6u);
    DemoOverview f(server);
    ASSERT_EQ(f.week.status, 200);
    ASSERT_TRUE(f.start({1366, 768}));
    // Start of the shop's day six days ago, in UTC milliseconds. The time is moved to shop time,
    // cut to midnight, taken back six days and moved back again: 17:30 on 7 March gives 00:00 on 1
    // March, shop time. A quote six days old is inside at any hour, and one nine days old is
    // outside.
    const qint64 weekStart = [&] {
        const qint64 local = server.clock.now() + kShopOffsetMs;
        return local - local % kDayMs - 6 * kDayMs - kShopOffsetMs;
    }();
    EXPECT_EQ(f.d.h.text("ov-sent"), QString::number(server.stored(weekStart)));
    const qint64 accepted = server.stored(weekStart, "ACCEPTED");
    // The rate is over all quotes sent, open ones included, and integer division drops the
    // fraction. The seeded rows alone give 3 accepted of 10, so 30%.
    EXPECT_EQ(f.d.h.text("ov-rate"), QString::number(accepted * 100 / server.stored(weekStart)) + u'%');
    // ₹4,500 + ₹1,280.50 + ₹960, whole rupees.
    EXPECT_EQ(f.d.h.text("ov-value"), QString::fromUtf8("₹6,741"));
    // The two quotes of four days and more still open wait for a follow-up.
    ASSERT_TRUE(f.d.h.isShown("ov-follow-card"));
    const QVariantList followUps =
        f.d.h.find("overview-screen")->property("model").value<OverviewScreenModel*>()->followUps();
    // The third open quote is six hours old, too young to need a follow-up.
    ASSERT_EQ(followUps.size(), 2);
    // The ids are made anew in each run, so the row keys are built from the model's list.
    for (const QVariant& entry : followUps)
        EXPECT_TRUE(f.d.h.isShown("follow-open-" + entry.toMap().value(QStringLiteral("quoteId")).toString()));

    // Narrow: the quote-status legend counts the stored outcomes of the week.
    f.d.h.resize(420, 800);
    ASSERT_TRUE(f.d.h.waitForLayout());
    ASSERT_TRUE(f.d.waitShown("ov-status-bar"));
    EXPECT_EQ(f.d.h.text("ov-legend-accepted"), "Accepted " + QString::number(accepted));
    EXPECT_EQ(f.d.h.text("ov-legend-waiting"), "Waiting " + QString::number(server.stored(weekStart, "SENT")));
    // Expired quotes count as not accepted. The seeded week splits into 3 accepted, 3 waiting and
    // 3 + 1 not accepted, which makes up the 10 sent.
    EXPECT_EQ(f.d.h.text("ov-legend-not"), "Not accepted " + QString::number(server.stored(weekStart, "DECLINED") +
                                                                             server.stored(weekStart, "EXPIRED")));
}

// `layout` and `code` go into the trace and the picture's name, as in "narrow-hi"; `size` and
// `language` are what change the screen.
struct Look {
    const char* layout;
    QSize size;
    AppLanguage language;
    const char* code;
};

// TAVELKO_SCREENS_DIR keeps the pictures.
TEST(OverviewDemo, TheDemoSellersWeekWideAndNarrowInEnglishAndHindi) {
    DemoSellerServer server;
    const Look looks[] = {
        {"wide", {1366, 768}, AppLanguage::En, "en"},
        {"narrow", {420, 800}, AppLanguage::En, "en"},
        {"wide", {1366, 768}, AppLanguage::Hi, "hi"},
        {"narrow", {420, 800}, AppLanguage::Hi, "hi"},
    };
    for (const Look& look : looks) {
        const QString suffix = QString::fromLatin1(look.layout) + u'-' + QString::fromLatin1(look.code);
        SCOPED_TRACE(suffix.toStdString());
        // The seeded server is shared by the four looks, but each gets a new device, so no layout
        // or scroll position carries over.
        DemoOverview f(server);
        runTask(QmlTestHarness::language().choose(look.language));
        ASSERT_TRUE(f.start(look.size));
        f.d.h.settle(300);
        // The cards below the tiles lay out once their answers are in; a busy machine needs longer.
        ASSERT_TRUE(f.d.h.waitForLayout());
        f.d.h.settle(300);
        // The chips' row scrolls sideways; the area section's and the follow-up card's own tests
        // read their texts (the demo's shop names there may take their two lines); everything
        // else fits.
        EXPECT_EQ(f.d.h.window()->width(), look.size.width());
        const QStringList checkedApart = {"area-section", "ov-follow-card"};
        for (const char* key : {"green-header", "header-title", "overview-scroll"})
            if (f.d.h.isShown(key)) {
                // The wait gives late layout its time, and the check after it reports what still
                // does not fit.
                waitForTextsToFit(f.d.h.item(key), look.size.width(), checkedApart);
                expectTextsFit(f.d.h.item(key), look.size.width(), suffix.toStdString(), checkedApart);
            }
        EXPECT_TRUE(f.d.keepScreen("seller-overview-" + suffix));
        // The language belongs to the harness and outlives this device, so it goes back to English
        // for whatever runs next.
        runTask(QmlTestHarness::language().choose(AppLanguage::En));
    }
}

}  // namespace
}  // namespace tavelko::test
