/*
 * Checks a salesperson's overview, decline reasons and area demand from the stored rows through
 * the server to the app's parsed answers. The fixture signs the salesperson in, opens three
 * sharing shops and stocks two of them, then hands the salesperson's tokens to the API object
 * under test. Tests write quotes straight into the store, which lets them choose ages, replies and
 * expiry times that sending through the server would not give. They then call the API object, or
 * the raw routes where a refusal is the point, and compare the answers with figures worked out
 * from those rows. The clock belongs to the fixture, so ages are exact.
 */
#include "data/salesperson/salesperson_api.h"
#include "domain/report_range.h"
#include "server/server_fixture.h"
#include "support/fake_refresh_token_store.h"
#include "support/qstring_printer.h"

namespace tavelko::test {
namespace {

using server::SqlValue;

// Milliseconds, like the store's _at_ms columns and the fixture's clock, so ages and reply times
// are added to and subtracted from timestamps without conversion.
constexpr qint64 kHour = 3600 * 1000LL;
constexpr qint64 kDay = 24 * kHour;

// A salesperson and two shops sharing their low stock, the salesperson's quotes put straight
// into the server's store, and the app's overview calls over this server.
class SellerOverview : public ServerFixture {
protected:
    SellerOverview() {
        const Answer in = signIn(QStringLiteral("+919845012345"), QStringLiteral("install-seller"), "SELLER");
        const Answer made = post(QStringLiteral("/sellers"),
                                 Json{{"name", "Ravi Kumar"}, {"company", "Lakshmi Traders"}, {"selfieFileId", "s-1"}},
                                 str(in, "accessToken"));
        EXPECT_EQ(made.status, 200) << made.body.dump();
        // The token from creating the card replaces the sign-in token from here on. The refresh
        // token still comes from the sign-in answer.
        seller = str(made, "accessToken");
        // Seeded rows need the user's id, which is read back from the store by phone number. The
        // result is dereferenced unchecked, so the sign-in above must have stored the user.
        sellerId = server->api()
                       .store()
                       .one("SELECT id FROM users WHERE phone = ?1", {QStringLiteral("+919845012345")})
                       ->text("id");
        ganesh = sharingShop("+919000000001", "Shree Ganesh Stores", "install-1");
        lakshmi = sharingShop("+919000000002", "Lakshmi Kirana", "install-2");
        balaji = sharingShop("+919000000003", "Balaji Stores", "install-3");
        // The stock figures decide the area demand test: rice at 1.000 and 0.250 and dal at 1.500
        // come out short, sugar at 30.000 does not. Balaji gets no products, so it shares but has
        // nothing to report.
        rice = addProduct(ganesh, "Rice", 1, "60.00", "1.000");
        addProduct(ganesh, "Toor Dal", 2, "140.00", "1.500");
        addProduct(lakshmi, "Rice", 1, "60.00", "0.250");
        addProduct(lakshmi, "Sugar", 2, "45.00", "30.000");
        auto auth = std::make_shared<AuthService>(
            std::make_shared<ApiClient>(transport, ApiConfig::resolve(server->baseUrl()).config),
            std::make_shared<MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr);
        // The tokens must be kept before the first overview call, because the API object makes its
        // calls through this auth service.
        runTask(auth->keep(TokenPair{seller, str(in, "refreshToken"), 900}));
        api = std::make_shared<SalespersonApi>(auth);
    }

    // Opens a shop, places it and turns on sharing. All the shops get the same coordinates, so
    // distance plays no part in the results. Install ids differ so that each shop has its own
    // installation.
    ShopOwner sharingShop(const char* phone, const char* name, const char* install) {
        ShopOwner o = openShop(QString::fromLatin1(phone), QString::fromLatin1(name), QString::fromLatin1(install));
        EXPECT_EQ(
            put(QStringLiteral("/shops/me/location"), Json{{"location", {{"lat", 12.97}, {"lng", 77.59}}}}, o.token)
                .status,
            200);
        EXPECT_EQ(put(QStringLiteral("/shops/me/low-stock-sharing"), Json{{"shareLowStock", true}}, o.token).status,
                  200);
        return o;
    }

    // One row to seed. Times are relative, in milliseconds: createdAgo counts back from the clock,
    // while decidedAfter and expiresAfter count on from the creation time. An empty decidedAfter
    // leaves the quote unanswered.
    struct Seeded {
        const ShopOwner* shop;
        const char* status;
        qint64 createdAgo;
        qint64 totalPaise;
        std::optional<qint64> decidedAfter;  // after it was sent
        const char* reason = nullptr;
        qint64 riceMilli = 1000;
        // Two days by default. A quote meant to be still open must be younger than this or set its
        // own value.
        qint64 expiresAfter = 48 * kHour;
    };

    // One quote of this salesperson, as the shop's inbox stores it.
    QString seed(const Seeded& q) {
        server::Store& store = server->api().store();
        const QString id = newId();
        const qint64 created = clock.function()() - q.createdAgo;
        // The single line carries the whole total as its value, and its unit price stays at 100
        // whatever the total. Tests on product value therefore rest on linePaise, not on quantity
        // times unit price. The product is Ganesh's rice whichever shop the quote goes to.
        const Json lines = Json::array({Json{{"shopProductId", rice.toStdString()},
                                             {"productName", "Rice"},
                                             {"categoryCode", "snacks"},
                                             {"unitType", "PCS"},
                                             {"quantityMilli", q.riceMilli},
                                             {"unitPaise", 100},
                                             {"linePaise", q.totalPaise}}});
        store.run(
            "INSERT INTO restock_quotes (id, shop_id, salesperson_name, seller_name, seller_company, seller_phone, "
            "status, created_at_ms, expires_at_ms, decided_at_ms, total_paise, lines_json, decline_reason) "
            "VALUES (?1, ?2, 'Lakshmi Traders', 'Ravi Kumar', 'Lakshmi Traders', '+919845012345', ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
            {id, q.shop->shopId, QString::fromLatin1(q.status), created, created + q.expiresAfter,
             q.decidedAfter ? SqlValue(created + *q.decidedAfter) : SqlValue(nullptr), q.totalPaise,
             QString::fromStdString(lines.dump()),
             q.reason ? SqlValue(QString::fromLatin1(q.reason)) : SqlValue(nullptr)});
        // This second row ties the quote to the salesperson. Without it the quote sits in the
        // shop's inbox but counts in none of the salesperson's figures. The quote's own id serves
        // as the request key, which keeps it unique.
        store.run("INSERT INTO seller_quotes (quote_id, seller_user_id, request_key) VALUES (?1, ?2, ?3)",
                  {id, sellerId, id});
        return id;
    }

    // Unwraps a successful answer. A failed call is recorded as a test failure and gives a default
    // value, so the caller goes on without dereferencing null.
    template <class T>
    T ok(const QuoteCall<T>& call) {
        const auto* value = std::get_if<QuoteOk<T>>(&call);
        EXPECT_TRUE(value);
        return value ? value->value : T{};
    }

    QString seller, sellerId;
    ShopOwner ganesh, lakshmi, balaji;
    QString rice;
    std::shared_ptr<SalespersonApi> api;
};

TEST_F(SellerOverview, TheFiguresAreTheStoredQuotesOfThePeriodAndThePeriodBefore) {
    // This week: two accepted at Ganesh; one declined, one just sent and one open for four
    // days at Lakshmi. The week before: one accepted at Balaji, which then stopped.
    seed({&ganesh, "ACCEPTED", 1 * kDay, 50'000, 2 * kHour, nullptr, 5000});
    seed({&ganesh, "ACCEPTED", 2 * kDay, 30'050, 4 * kHour, nullptr, 3000});
    seed({&lakshmi, "DECLINED", 1 * kDay, 20'000, 6 * kHour, "PRICE_TOO_HIGH"});
    // Needs the longer expiry: with the default 48 hours, a quote sent four days ago would have
    // expired two days ago and would not be waiting.
    const QString waiting = seed({&lakshmi, "SENT", 4 * kDay, 12'000, std::nullopt, nullptr, 1000, 7 * kDay});
    seed({&lakshmi, "SENT", 3 * kHour, 8'000, std::nullopt});
    // Nine days back is outside the last seven days but inside the seven before them, so this row
    // feeds the previous figures alone.
    seed({&balaji, "ACCEPTED", 9 * kDay, 40'000, 1 * kHour});
    // Another salesperson's quote is none of these figures.
    server->api().store().run(
        "INSERT INTO restock_quotes (id, shop_id, status, created_at_ms, expires_at_ms, total_paise, lines_json) "
        "VALUES ('other-1', ?1, 'ACCEPTED', ?2, ?3, 99900, '[]')",
        {ganesh.shopId, clock.function()() - kDay, clock.function()() + kDay});

    // The period is built from the shop's local date rather than the raw timestamp, since its
    // bounds are whole calendar days.
    const QString today = shopLocalDate(clock.function()());
    const auto period = OverviewPeriod::of(OverviewPeriodKind::days7, today);
    const SalespersonOverview o = ok(runTask(api->overview(period.from, period.to)));
    const OverviewSummary& s = o.summary;
    EXPECT_EQ(s.quotesSent, 5);
    EXPECT_EQ(s.previousQuotesSent, 1);
    EXPECT_EQ(s.accepted, 2);
    // Two accepted of five sent, with the open quotes counted in the divisor: 2 / 5 = 40%. The
    // period before has 1 of 1, hence 100.
    EXPECT_EQ(s.acceptanceRatePercent, 40);
    EXPECT_EQ(s.previousAcceptanceRatePercent, 100);
    // 50,000 + 30,050 paise. The other salesperson's 99,900 would show here at once if it leaked
    // in. The average below is 80,050 / 2 = 40,025.
    EXPECT_EQ(s.acceptedValue, 80'050);
    EXPECT_EQ(s.previousAcceptedValue, 40'000);
    EXPECT_EQ(s.averageAcceptedQuote, 40'025);
    // The declined quote's reply counts as well as the accepted ones: (2 + 4 + 6) / 3 = 4. The two
    // open quotes have no reply time and stay out.
    EXPECT_EQ(s.averageReplyHours, 4.0);  // 2, 4 and 6 hours
    EXPECT_EQ(s.previousAverageReplyHours, 1.0);
    EXPECT_EQ(s.shopsOrdered, 1);
    EXPECT_EQ(s.previousShopsOrdered, 1);
    EXPECT_EQ(s.shopsQuoted, 2);
    EXPECT_EQ(s.shopsStopped, 1);

    // Both ends of the period are included, and days without quotes still have an entry: five
    // quotes cannot fill seven days.
    ASSERT_EQ(o.perDay.size(), 7u);
    EXPECT_EQ(o.perDay.front().date, period.from);
    EXPECT_EQ(o.perDay.back().date, period.to);
    qint64 sent = 0;
    for (const auto& d : o.perDay) sent += d.sent;
    EXPECT_EQ(sent, 5);
    // The three totals split the five sent quotes without overlap: 2 accepted, 2 waiting, 1 not
    // accepted.
    EXPECT_EQ(o.acceptedTotal(), 2);
    EXPECT_EQ(o.waitingTotal(), 2);
    EXPECT_EQ(o.notAcceptedTotal(), 1);

    ASSERT_EQ(o.shops.size(), 3u);
    EXPECT_EQ(o.shops[0].shopName, QStringLiteral("Shree Ganesh Stores"));
    EXPECT_EQ(o.shops[0].orderValue, 80'050);
    EXPECT_EQ(o.shops[0].acceptanceRatePercent, 100);
    EXPECT_EQ(o.shops[0].status, ShopOrderStatus::active);
    EXPECT_TRUE(o.shops[0].lastOrderAt);
    EXPECT_EQ(o.shops[1].shopName, QStringLiteral("Lakshmi Kirana"));
    EXPECT_EQ(o.shops[1].quotes, 3);
    EXPECT_EQ(o.shops[1].status, ShopOrderStatus::replyDue);
    EXPECT_EQ(o.shops[2].shopName, QStringLiteral("Balaji Stores"));
    // Balaji is listed with no quotes in the period because it ordered in the one before. Its last
    // order time therefore has to reach back past the period's start.
    EXPECT_EQ(o.shops[2].quotes, 0);
    EXPECT_EQ(o.shops[2].status, ShopOrderStatus::stopped);
    EXPECT_TRUE(o.shops[2].lastOrderAt);
    ASSERT_EQ(o.stoppedShops().size(), 1u);

    // Both open quotes are waiting, but the one sent three hours ago is too fresh to be followed
    // up.
    ASSERT_EQ(o.followUp.size(), 1u);
    EXPECT_EQ(o.followUp[0].quoteId, waiting);
    EXPECT_EQ(o.followUp[0].total, 12'000);

    ASSERT_EQ(o.productsSold.size(), 1u);
    EXPECT_EQ(o.productsSold[0].name, QStringLiteral("Rice"));
    // Thousandths of a unit, from accepted quotes alone: 5000 + 3000. The declined and open quotes
    // at Lakshmi each hold 1000 more that must not appear.
    EXPECT_EQ(o.productsSold[0].quantity, 8000);
    EXPECT_EQ(o.productsSold[0].value, 80'050);
    EXPECT_FALSE(o.otherItemsValue);
}

TEST_F(SellerOverview, DeclineReasonsAreHeldBackUnderThreeAndAddUpFromThree) {
    seed({&ganesh, "DECLINED", 2 * kDay, 1000, kHour, "PRICE_TOO_HIGH"});
    // A decline without a reason still counts towards the three. It lands in the last figure of
    // the counts below.
    seed({&lakshmi, "DECLINED", 3 * kDay, 1000, kHour, nullptr});
    // Outside the 7 days.
    seed({&lakshmi, "DECLINED", 20 * kDay, 1000, kHour, "OTHER"});
    // Two declines fall within the seven days, one short of three, so the answer is empty and
    // gives not even the total.
    EXPECT_EQ(ok(runTask(api->declineReasons(7))), DeclineReasonsAnswer{});

    seed({&lakshmi, "DECLINED", 1 * kDay, 1000, kHour, "BOUGHT_ELSEWHERE"});
    // The period, the total, then the split: 1 + 1 + 0 + 0 + 1 = 3. Over 30 days the older OTHER
    // joins, giving 1 + 1 + 0 + 1 + 1 = 4.
    EXPECT_EQ(ok(runTask(api->declineReasons(7))), (DeclineReasonsAnswer{DeclineReasonCounts{7, 3, 1, 1, 0, 0, 1}}));
    EXPECT_EQ(ok(runTask(api->declineReasons(30))), (DeclineReasonsAnswer{DeclineReasonCounts{30, 4, 1, 1, 0, 1, 1}}));
}

TEST_F(SellerOverview, AreaDemandIsTheLowStockOfTheCoveredShops) {
    const AreaDemand a = ok(runTask(api->areaDemand()));
    // Balaji has nothing short and is not among the two.
    EXPECT_EQ(a.shopsTotal, 2);
    EXPECT_EQ(a.productsTotal, 2);
    EXPECT_FALSE(a.truncated);
    ASSERT_EQ(a.products.size(), 2u);
    EXPECT_EQ(a.products[0].name, QStringLiteral("Rice"));
    EXPECT_EQ(a.products[0].shopsShort, 2);
    // Rice of two shops is merged into one product and its shortfalls are added, both measured
    // from a level of 2.000: 2000 - 1000 and 2000 - 250.
    EXPECT_EQ(a.products[0].quantityNeeded, 1000 + 1750);
    EXPECT_EQ(a.products[1].name, QStringLiteral("Toor Dal"));
    EXPECT_EQ(a.products[1].quantityNeeded, 500);
}

TEST_F(SellerOverview, RefusesAPeriodThatCannotBeOne) {
    // The longest period allowed is 92 days with both ends counted: January 31, February 28, March
    // 31 and two of April. One day more is refused, as are reversed dates, a date that does not
    // exist and a missing start.
    const struct {
        const char* query;
        int status;
    } cases[] = {
        {"?from=2025-03-01&to=2025-03-05", 200}, {"?from=2025-01-01&to=2025-04-02", 200},
        {"?from=2025-01-01&to=2025-04-03", 400}, {"?from=2025-03-05&to=2025-03-01", 400},
        {"?from=2025-02-30&to=2025-03-01", 400}, {"?to=2025-03-01", 400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(get(QStringLiteral("/salesperson/overview") + QString::fromLatin1(c.query), seller).status, c.status)
            << c.query;
    // The period is a valid one, so the refusal comes from the shop owner's token alone.
    EXPECT_EQ(get(QStringLiteral("/salesperson/overview?from=2025-03-01&to=2025-03-05"), ganesh.token).status, 403);
    EXPECT_EQ(get(QStringLiteral("/salesperson/decline-reasons?days=0"), seller).status, 400);
    EXPECT_EQ(get(QStringLiteral("/salesperson/area-demand?limit=51"), seller).status, 400);
}

}  // namespace
}  // namespace tavelko::test
