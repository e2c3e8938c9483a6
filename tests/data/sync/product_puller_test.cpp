#include "data/sync/pull_fixture.h"

#include <functional>

namespace tavelko::test {
namespace {

using ProductPull = PullFixture;

TEST_F(ProductPull, AFirstFullPullPagesThroughTheCatalogueAndStoresTheCursorAfterEachPage) {
    fillCatalogue(1200);
    serveCatalogue();
    EXPECT_EQ(pull(), PullOutcome(PullComplete{3, 1200}));
    EXPECT_EQ(sinces(), (std::vector<qint64>{0, 500, 1000}));
    for (const auto& r : server.requests()) EXPECT_EQ(QUrlQuery(r.query).queryItemValue(QStringLiteral("limit")), "500");
    EXPECT_EQ(meta(kPullCursorKey), "1200");
    EXPECT_EQ(productCount(), 1200);
    EXPECT_EQ(stockOf(QStringLiteral("p777")), 10000);
    EXPECT_EQ(row(QStringLiteral("p777"))->currentSellingPricePaise, 1250);
    // The running count after each page with more to come, then nothing once the run ends.
    EXPECT_EQ(progress, (std::vector<std::optional<qint64>>{500, 1000, std::nullopt}));

    // Nothing changed on the server: one request from the stored cursor, no progress.
    progress.clear();
    EXPECT_EQ(pull(), PullOutcome(PullComplete{1, 0}));
    EXPECT_EQ(sinces().back(), 1200);
    EXPECT_TRUE(progress.empty());
}

TEST_F(ProductPull, ARunThatFailsHalfWayKeepsTheAppliedPagesAndResumesAfterThem) {
    fillCatalogue(1200);
    serveCatalogue();
    int asked = 0;
    const FakeHandler pages = [&](const FakeRequest& r) {
        ++asked;
        if (asked == 2) return FakeResponse::json(500, Json::object());
        const QUrlQuery q(r.query);
        const qint64 since = q.queryItemValue(QStringLiteral("since")).toLongLong();
        Json products = Json::array();
        for (const Json& p : catalogue)
            if (p["changeSeq"].get<qint64>() > since && products.size() < 500) products.push_back(p);
        const qint64 last = products.empty() ? since : products.back()["changeSeq"].get<qint64>();
        return FakeResponse::json(200, Json{{"products", products}, {"nextCursor", last}, {"hasMore", last < 1200}});
    };
    server.route("GET", kPullPath, pages);
    EXPECT_EQ(pull(), PullOutcome(PullRetry{}));
    EXPECT_EQ(meta(kPullCursorKey), "500");
    EXPECT_EQ(productCount(), 500);
    EXPECT_EQ(progress, (std::vector<std::optional<qint64>>{500, std::nullopt}));

    EXPECT_EQ(pull(), PullOutcome(PullComplete{2, 700}));
    EXPECT_EQ(sinces(), (std::vector<qint64>{0, 500, 500, 1000}));
    EXPECT_EQ(productCount(), 1200);
    EXPECT_EQ(meta(kPullCursorKey), "1200");
}

TEST_F(ProductPull, AnEmptyFirstPageCompletesAndLeavesTheNextRunAFirstFullPull) {
    serveCatalogue();
    EXPECT_EQ(pull(), PullOutcome(PullComplete{1, 0}));
    EXPECT_EQ(meta(kPullCursorKey), "0");
    EXPECT_EQ(progress, (std::vector<std::optional<qint64>>{std::nullopt}));
    fillCatalogue(2);
    EXPECT_EQ(pull(), PullOutcome(PullComplete{1, 2}));
    EXPECT_EQ(sinces(), (std::vector<qint64>{0, 0}));
}

TEST_F(ProductPull, NothingIsAskedWithoutAnIdentityOrWhileEventsWaitToBeSent) {
    fillCatalogue(3);
    serveCatalogue();
    identity.reset();
    EXPECT_EQ(pull(), PullOutcome(PullSkipped{}));
    identity = pullIdentity("OWNER");
    enqueue("SALE_DELTA", Json{{"items", Json::array()}});
    EXPECT_EQ(pull(), PullOutcome(PullSkipped{}));
    EXPECT_EQ(server.count("GET", kPullPath), 0);
    EXPECT_EQ(productCount(), 0);
}

TEST_F(ProductPull, TheCallerStoppingBeforeTheSecondPageSkipsAndKeepsTheFirst) {
    fillCatalogue(600);
    serveCatalogue();
    int asked = 0;
    EXPECT_EQ(pull([&] { return ++asked < 2; }), PullOutcome(PullSkipped{}));
    EXPECT_EQ(server.count("GET", kPullPath), 1);
    EXPECT_EQ(meta(kPullCursorKey), "500");
    EXPECT_EQ(productCount(), 500);
    EXPECT_EQ(progress.back(), std::nullopt);
}

TEST_F(ProductPull, ARunAppliesAtMostFourHundredPagesAndTheNextRunGoesOn) {
    pageSize = 1;
    fillCatalogue(401);
    serveCatalogue();
    EXPECT_EQ(pull(), PullOutcome(PullRetry{}));
    EXPECT_EQ(server.count("GET", kPullPath), 400);
    EXPECT_EQ(meta(kPullCursorKey), "400");
    EXPECT_EQ(pull(), PullOutcome(PullComplete{1, 1}));
    EXPECT_EQ(sinces().back(), 400);
    EXPECT_EQ(productCount(), 401);
}

TEST_F(ProductPull, EachReplyEndsTheRunAsTheReplyRulesSayAndChangesNothing) {
    fillCatalogue(2);
    serveCatalogue();
    ASSERT_EQ(pull(), PullOutcome(PullComplete{1, 2}));
    catalogue.push_back(pulledJson("p9", 9, 9));
    const std::string before = snapshot();
    server.route("POST", "/auth/refresh", [](const FakeRequest&) { return FakeResponse::json(401, Json::object()); });
    struct Case {
        const char* what;
        FakeResponse answer;
        PullOutcome expected;
    };
    const std::vector<Case> cases{
        {"server error", FakeResponse::json(500, Json::object()), PullRetry{}},
        {"busy, with a wait", FakeResponse::json(429, Json::object()).with("Retry-After", "7"), PullRetry{7}},
        {"busy, no wait", FakeResponse::json(429, Json::object()), PullRetry{}},
        {"refused", FakeResponse::json(400, Json{{"code", "INVALID_REQUEST"}}), PullRetry{}},
        {"not found", FakeResponse::json(404, Json::object()), PullRetry{}},
        {"time-out status", FakeResponse::json(408, Json::object()), PullRetry{}},
        {"device blocked", FakeResponse::json(403, Json::object()), PullBlocked{}},
        {"session over", FakeResponse::json(401, Json::object()), PullSessionEnded{}},
        {"connection cut", FakeResponse::dropped(), PullRetry{}},
        {"not JSON", FakeResponse::text(200, "<html>", "text/html"), PullRetry{}},
        {"empty body", FakeResponse::text(200, "", "application/json"), PullRetry{}},
    };
    for (const Case& c : cases) {
        serve(c.answer);
        EXPECT_EQ(pull(), c.expected) << c.what;
        EXPECT_EQ(snapshot(), before) << c.what;
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
    }
    // A call that fails by itself.
    ProductPuller::Deps deps;
    deps.pulls = &pulls;
    deps.outbox = &outbox;
    deps.readIdentity = [this] { return readIdentity(identity); };
    deps.get = [](QString, ApiQuery) -> QCoro::Task<ApiResult> {
        throw std::runtime_error("socket gone");
        co_return ApiOffline{};
    };
    deps.settings = std::make_shared<PullSettingsApplier>(&payments, &discovery);
    deps.timers = &timers;
    ProductPuller throwing(std::move(deps));
    EXPECT_EQ(runTask(throwing.pull({})), PullOutcome(PullRetry{}));
    EXPECT_EQ(snapshot(), before);
}

// Each malformed page is refused whole: no product, no cursor, no setting changes, and the
// run ends for a later retry.
TEST_F(ProductPull, AMalformedPageIsRefusedWholeAndLeavesTheDatabaseAsItWas) {
    catalogue = {pulledJson("p1", 1, 4), pulledJson("p2", 2, 5)};
    serveCatalogue();
    ASSERT_EQ(pull(), PullOutcome(PullComplete{1, 2}));  // the cursor is now 5
    const std::string before = snapshot();

    const auto good = [](qint64 seq) { return pulledJson("p3", 3, seq, "4.000"); };
    const auto with = [&](const char* key, Json value) {
        Json p = good(6);
        p[key] = std::move(value);
        return p;
    };
    const auto without = [&](const char* key) {
        Json p = good(6);
        p.erase(key);
        return p;
    };
    const auto page = [](Json products, Json next, Json more = false) {
        return Json{{"products", std::move(products)}, {"nextCursor", std::move(next)}, {"hasMore", std::move(more)}};
    };
    const Json settings{{"shopName", "New Name"}, {"upiVpa", "new@okaxis"}};
    struct Case {
        const char* what;
        Json body;
    };
    const std::vector<Case> cases{
        {"an array", Json::array()},
        {"no products", Json{{"nextCursor", 6}, {"hasMore", false}}},
        {"products not an array", page(Json::object(), 6)},
        {"no cursor", Json{{"products", Json::array({good(6)})}, {"hasMore", false}}},
        {"cursor as text", page(Json::array({good(6)}), "6")},
        {"cursor below the one sent", page(Json::array(), 4)},
        {"no more flag", Json{{"products", Json::array({good(6)})}, {"nextCursor", 6}}},
        {"more flag as text", page(Json::array({good(6)}), 6, "false")},
        {"more to come on the same cursor", page(Json::array(), 5, true)},
        {"empty page moving the cursor", page(Json::array(), 7)},
        {"cursor past the last product", page(Json::array({good(6)}), 7)},
        {"first change number equal to the cursor", page(Json::array({good(5)}), 5)},
        {"two products with one change number", page(Json::array({good(6), pulledJson("p4", 4, 6)}), 6)},
        {"change numbers going down", page(Json::array({good(7), pulledJson("p4", 4, 6)}), 6)},
        {"change number 0", page(Json::array({with("changeSeq", 0)}), 5)},
        {"a product that is not an object", page(Json::array({good(6), "p4"}), 6)},
        {"item number 0", page(Json::array({with("shopItemCode", 0)}), 6)},
        {"item number 2147483648", page(Json::array({with("shopItemCode", 2147483648LL)}), 6)},
        {"item number as a fraction", page(Json::array({with("shopItemCode", 3.5)}), 6)},
        {"empty product id", page(Json::array({with("shopProductId", "")}), 6)},
        {"no product id", page(Json::array({without("shopProductId")}), 6)},
        {"blank name", page(Json::array({with("productName", "   ")}), 6)},
        {"empty barcode", page(Json::array({with("barcodeEan", "")}), 6)},
        {"barcode as a number", page(Json::array({with("barcodeEan", 8901234567890LL)}), 6)},
        {"empty category", page(Json::array({with("categoryCode", "")}), 6)},
        {"empty other text", page(Json::array({with("categoryOtherText", "")}), 6)},
        {"empty unit", page(Json::array({with("unitType", "")}), 6)},
        {"image as a number", page(Json::array({with("imageUrl", 1)}), 6)},
        {"price with three decimals", page(Json::array({with("currentSellingPrice", "12.505")}), 6)},
        {"negative price", page(Json::array({with("currentSellingPrice", "-1.00")}), 6)},
        {"price as a number", page(Json::array({with("currentSellingPrice", 12.5)}), 6)},
        {"negative alert level", page(Json::array({with("lowStockThreshold", "-1.000")}), 6)},
        {"stock with four decimals", page(Json::array({with("totalAvailableQuantity", "1.0000")}), 6)},
        {"stock as a number", page(Json::array({with("totalAvailableQuantity", 4)}), 6)},
        {"no stock", page(Json::array({without("totalAvailableQuantity")}), 6)},
        {"active flag as text", page(Json::array({with("isActive", "true")}), 6)},
    };
    for (const Case& c : cases) {
        Json body = c.body;
        if (body.is_object()) body["settings"] = settings;
        serve(FakeResponse::json(200, body));
        const int asked = server.count("GET", kPullPath);
        EXPECT_EQ(pull(), PullOutcome(PullRetry{})) << c.what;
        EXPECT_EQ(server.count("GET", kPullPath), asked + 1) << c.what;
        EXPECT_EQ(snapshot(), before) << c.what;
    }
    EXPECT_EQ(runTask(payments.read()).upiVpa, std::nullopt);
}

TEST_F(ProductPull, TheEdgesOfTheProductRulesAreAccepted) {
    Json p = pulledJson("p1", 2147483647, 1, "-1.500", "0.5");
    p["barcodeEan"] = "8901234567890";
    p["productName"] = "  Tea  ";
    p["categoryCode"] = "others";
    p["categoryOtherText"] = "Loose tea";
    p["imageUrl"] = "";
    p["lowStockThreshold"] = "0";
    p["isActive"] = false;
    Json q = pulledJson("p2", 1, 2);
    q.erase("barcodeEan");
    q.erase("categoryOtherText");
    q.erase("imageUrl");
    catalogue = {p, q};
    serveCatalogue();
    ASSERT_EQ(pull(), PullOutcome(PullComplete{1, 2}));
    const auto a = *row(QStringLiteral("p1"));
    EXPECT_EQ(a.shopItemCode, 2147483647);
    EXPECT_EQ(a.totalAvailableMilli, -1500);
    EXPECT_EQ(a.currentSellingPricePaise, 50);
    EXPECT_EQ(a.productName, "  Tea  ");
    EXPECT_EQ(a.barcodeEan, "8901234567890");
    EXPECT_EQ(a.categoryOtherText, "Loose tea");
    EXPECT_EQ(a.imageUrl, "");
    EXPECT_EQ(a.lowStockThresholdMilli, 0);
    EXPECT_FALSE(a.isActive);
    EXPECT_EQ(a.shopId, kPullShop);
    EXPECT_EQ(a.updatedAtMs, clock.now());
    const auto b = *row(QStringLiteral("p2"));
    EXPECT_EQ(b.barcodeEan, std::nullopt);
    EXPECT_EQ(b.imageUrl, std::nullopt);
}

TEST_F(ProductPull, HeldStockForOtherCountersStaysOnTopOfTheServersFigure) {
    catalogue = {pulledJson("p1", 1, 1, "10.000")};
    serveCatalogue();
    hold(QStringLiteral("p1"), -1000);
    ASSERT_EQ(pull(), PullOutcome(PullComplete{1, 1}));
    EXPECT_EQ(stockOf(QStringLiteral("p1")), 9000);
}

// --- the settings that travel with the pages ---

const Json kSettings{{"shopName", "Ganesh  Stores"},
                     {"upiVpa", " Ganesh@OKAXIS "},
                     {"discoverable", false},
                     {"locationSet", true},
                     {"location", Json{{"lat", 12.9716}, {"lng", 77.5946}}}};

TEST_F(ProductPull, SettingsAreAdoptedAsTheDevicesRoleHoldsThem) {
    struct Case {
        const char* role;
        bool payments;
        bool discovery;
    };
    for (const Case& c : {Case{"OWNER", true, true}, Case{"CASHIER", true, false}, Case{"HELPER", false, false}}) {
        setMeta(kPullCursorKey, "0");
        runTask(database.transaction([](db::Tx& tx) {
            for (const char* key : {"shop_upi_vpa", "shop_payee_name", "shop_discoverable", "shop_location"})
                deleteMeta(tx, QString::fromLatin1(key));
        }));
        identity = pullIdentity(c.role);
        catalogue = {pulledJson("p1", 1, 1)};
        serveCatalogue(kSettings);
        ASSERT_EQ(pull(), PullOutcome(PullComplete{1, 1})) << c.role;
        const auto pay = runTask(payments.read());
        EXPECT_EQ(pay.upiVpa, c.payments ? std::optional<QString>(QStringLiteral("ganesh@okaxis")) : std::nullopt) << c.role;
        EXPECT_EQ(pay.payeeName, c.payments ? QStringLiteral("Ganesh Stores") : QString()) << c.role;
        const auto disc = runTask(discovery.read());
        EXPECT_EQ(disc.discoverable, !c.discovery) << c.role;
        EXPECT_EQ(disc.location.has_value(), c.discovery) << c.role;
        if (c.discovery) EXPECT_EQ(disc.location->display(), "12.971600, 77.594600");
        EXPECT_EQ(productCount(), 1) << c.role;
    }
}

TEST_F(ProductPull, ABadSettingsBlockIsDroppedAloneAndTheProductsStillApply) {
    struct Case {
        const char* what;
        Json settings;
    };
    Json badUpi = kSettings;
    badUpi["upiVpa"] = "not an id";
    Json nullPlace = kSettings;
    nullPlace["location"] = nullptr;
    Json noUpi = kSettings;
    noUpi.erase("upiVpa");
    noUpi.erase("discoverable");
    const std::vector<Case> cases{{"invalid UPI id", badUpi}, {"location null while set", nullPlace}, {"no UPI key", noUpi}};
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        catalogue.push_back(pulledJson("p" + std::to_string(n), n, n));
        serveCatalogue(c.settings);
        ASSERT_EQ(pull(), PullOutcome(PullComplete{1, 1})) << c.what;
        EXPECT_EQ(productCount(), n) << c.what;
        const auto pay = runTask(payments.read());
        EXPECT_EQ(pay.upiVpa, std::nullopt) << c.what;
        EXPECT_EQ(pay.payeeName, QString()) << c.what;
        EXPECT_EQ(runTask(discovery.read()).location, std::nullopt) << c.what;
    }
}

TEST_F(ProductPull, PulledSettingsNeverOverwriteAnUnsentOrRefusedLocalChange) {
    const DeviceIdentity owner = pullIdentity("OWNER");
    runTask(payments.save(owner, QStringLiteral("My Shop"), QStringLiteral("mine@okaxis")));
    runTask(discovery.save(owner, true, QStringLiteral("28.6448, 77.2167"), false));
    catalogue = {pulledJson("p1", 1, 1)};
    serveCatalogue(kSettings);
    ASSERT_EQ(pull(), PullOutcome(PullComplete{1, 1}));
    const auto pay = runTask(payments.read());
    EXPECT_EQ(pay.upiVpa, "mine@okaxis");
    EXPECT_EQ(pay.payeeName, "My Shop");
    const auto disc = runTask(discovery.read());
    EXPECT_TRUE(disc.discoverable);
    EXPECT_EQ(disc.location->display(), "28.644800, 77.216700");

    runTask(payments.markRefused(QStringLiteral("mine@okaxis")));
    runTask(discovery.markRefused(true, disc.location));
    catalogue.push_back(pulledJson("p2", 2, 2));
    ASSERT_EQ(pull(), PullOutcome(PullComplete{1, 1}));
    EXPECT_EQ(runTask(payments.read()).upiVpa, "mine@okaxis");
    EXPECT_TRUE(runTask(discovery.read()).discoverable);
}

}  // namespace
}  // namespace tavelko::test
