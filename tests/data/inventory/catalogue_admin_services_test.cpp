#include "data/api/io_http_transport.h"
#include "data/auth/auth_service.h"
#include "data/inventory/product_admin_service.h"
#include "data/inventory/stock_admin_service.h"
#include "domain/uuid7_generator.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::FakeRequest;
using test::FakeResponse;
using test::runTask;
using Json = nlohmann::ordered_json;

constexpr qint64 kNow = 1767225600123;  // 2026-01-01T00:00:00.123Z

db::ShopProductRow rice() {
    db::ShopProductRow r;
    r.id = QStringLiteral("p-1");
    r.shopId = QStringLiteral("shop-1");
    r.shopItemCode = 7;
    r.barcodeEan = QStringLiteral("8901234567890");
    r.productName = QStringLiteral("Rice 1kg");
    r.categoryCode = QStringLiteral("others");
    r.categoryOtherText = QStringLiteral("Grains");
    r.unitType = QStringLiteral("PCS");
    r.currentSellingPricePaise = 6000;
    r.lowStockThresholdMilli = 5000;
    r.isActive = true;
    return r;
}

Json editedAnswer() {
    return Json{{"shopProductId", "p-1"},     {"productName", "Rice 1kg"},  {"barcodeEan", nullptr},
                {"categoryCode", "others"},   {"categoryOtherText", "Grains"}, {"isActive", true},
                {"changes", Json::array()},   {"cancelledPriceSwitches", Json::array({Json::object(), Json::object()})},
                {"currentSellingPrice", "60.00"}, {"lowStockThreshold", "5.000"}};
}

Json batch(const char* id, const char* status = "ACTIVE") {
    return Json{{"batchId", id},
                {"receivedAt", "2026-01-01T10:00:00Z"},
                {"initialQuantity", "10.000"},
                {"remainingQuantity", "2.500"},
                {"purchasePricePerUnit", "40.00"},
                {"sellingPricePerUnit", "60.00"},
                {"status", status},
                {"pendingPriceSwitch", false}};
}

class AdminCalls : public ::testing::Test {
protected:
    AdminCalls()
        : auth(std::make_shared<AuthService>(
              std::make_shared<ApiClient>(std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
                                          ApiConfig::resolve(server.baseUrl()).config),
              std::make_shared<test::MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr)),
          ids(std::make_shared<Uuid7Generator>(QRandomGenerator::global(), clock.function())),
          products(auth, ids, [] { return kNow; }),
          stock(auth, ids, [] { return kNow; }) {
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
        server.route("POST", "/auth/refresh", [](const FakeRequest&) { return FakeResponse::json(401, Json::object()); });
    }
    void answer(const char* method, const QString& path, FakeResponse r) {
        server.route(method, path, [r](const FakeRequest&) { return r; });
    }
    // The body sent last, without its event id (new for every call).
    Json lastBody() {
        Json body = server.requests().back().json();
        EXPECT_TRUE(isUuidV7(QString::fromStdString(body.value("eventId", std::string()))));
        body.erase("eventId");
        return body;
    }

    test::FakeApiServer server;
    test::FakeClock clock;
    std::shared_ptr<AuthService> auth;
    std::shared_ptr<Uuid7Generator> ids;
    ProductAdminService products;
    StockAdminService stock;
    const DeviceIdentity owner{QStringLiteral("shop-1"), QStringLiteral("dev-1"), QStringLiteral("C1"),
                               QStringLiteral("OWNER")};
};

TEST_F(AdminCalls, AnEditSendsOnlyTheChangedFieldsInTheirOrderWithNullsForWhatIsRemoved) {
    answer("PATCH", "/inventory/products/p-1", FakeResponse::json(200, editedAnswer()));
    const Json fixed = Json::parse(R"({"shopId":"shop-1","deviceId":"dev-1","occurredAt":"2026-01-01T00:00:00.123Z"})");
    const auto with = [&](Json extra) {
        Json out = fixed;
        for (auto& [k, v] : extra.items()) out[k] = v;
        return out;
    };
    struct Case {
        const char* what;
        std::function<void(ProductFields&)> change;
        Json sent;
    };
    const std::vector<Case> cases = {
        {"barcode cleared", [](ProductFields& f) { f.barcodeEan.reset(); }, with(Json{{"barcodeEan", nullptr}})},
        {"price only", [](ProductFields& f) { f.currentSellingPrice = 1250; }, with(Json{{"sellingPrice", "12.50"}})},
        {"others to another code", [](ProductFields& f) { f.categoryCode = QStringLiteral("snacks"); },
         with(Json{{"categoryCode", "snacks"}})},
        {"others text only", [](ProductFields& f) { f.categoryOtherText = QStringLiteral("Pulses"); },
         with(Json{{"categoryCode", "others"}, {"categoryOtherText", "Pulses"}})},
        {"others text emptied", [](ProductFields& f) { f.categoryOtherText = QString(); },
         with(Json{{"categoryCode", "others"}, {"categoryOtherText", nullptr}})},
        {"everything, in order",
         [](ProductFields& f) {
             f.lowStockThreshold = 2500;
             f.currentSellingPrice = 6500;
             f.categoryCode = QStringLiteral("staples");
             f.barcodeEan = QStringLiteral("12345678");
             f.productName = QStringLiteral("Rice 5kg");
         },
         with(Json{{"productName", "Rice 5kg"},
                   {"barcodeEan", "12345678"},
                   {"categoryCode", "staples"},
                   {"sellingPrice", "65.00"},
                   {"lowStockThreshold", "2.500"}})},
    };
    for (const Case& c : cases) {
        ProductFields wanted = productFieldsOf(rice());
        c.change(wanted);
        const auto result = runTask(products.edit(owner, rice(), wanted));
        ASSERT_TRUE(std::holds_alternative<ProductEditedOk>(result)) << c.what;
        EXPECT_EQ(lastBody().dump(), c.sent.dump()) << c.what;
    }
    ProductFields renamed = productFieldsOf(rice());
    renamed.productName = QStringLiteral("Rice");
    const ProductAdminResult result = runTask(products.edit(owner, rice(), renamed));
    ASSERT_TRUE(std::holds_alternative<ProductEditedOk>(result));
    const EditedProduct& edited = std::get<ProductEditedOk>(result).product;
    EXPECT_EQ(edited.cancelledPriceSwitches, 2);
    EXPECT_EQ(edited.fields.barcodeEan, std::nullopt);
}

TEST_F(AdminCalls, AnEditThatChangesNothingIsInvalidWithoutARequest) {
    const auto before = server.requests().size();
    ProductFields same = productFieldsOf(rice());
    // A left-over Others text under another code is no change either.
    db::ShopProductRow snacks = rice();
    snacks.categoryCode = QStringLiteral("snacks");
    ProductFields typedBack = productFieldsOf(snacks);
    typedBack.categoryOtherText = QStringLiteral("anything");
    EXPECT_EQ(runTask(products.edit(owner, rice(), same)), ProductAdminResult(ProductProblem{ProductProblemKind::invalid}));
    EXPECT_EQ(runTask(products.edit(owner, snacks, typedBack)),
              ProductAdminResult(ProductProblem{ProductProblemKind::invalid}));
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(AdminCalls, BodiesOfTheStateBatchPriceAndCountCalls) {
    const Json state{{"shopProductId", "p-1"}, {"isActive", false}, {"totalAvailableQuantity", "-1.500"}};
    answer("POST", "/inventory/products/p-1/deactivate", FakeResponse::json(200, state));
    answer("POST", "/inventory/products/p-1/reactivate", FakeResponse::json(200, state));
    EXPECT_EQ(runTask(products.deactivate(owner, "p-1")), ProductAdminResult(ProductStateOk{}));
    EXPECT_EQ(lastBody().dump(), R"({"shopId":"shop-1","deviceId":"dev-1","occurredAt":"2026-01-01T00:00:00.123Z"})");
    EXPECT_EQ(runTask(products.reactivate(owner, "p-1")), ProductAdminResult(ProductStateOk{}));
    const QString firstId = QString::fromStdString(server.requests().at(server.requests().size() - 2).json()["eventId"]);
    EXPECT_NE(QString::fromStdString(server.requests().back().json()["eventId"]), firstId) << "a new event id per call";

    answer("PATCH", "/inventory/batches/b-1/purchase-price",
           FakeResponse::json(200, {{"changed", true}, {"purchasePricePerUnit", "0.00"}, {"remainingQuantity", "2.000"}}));
    EXPECT_TRUE(std::holds_alternative<StockCallOk<BatchPriceAnswer>>(runTask(stock.editBatchPrice(owner, "b-1", 0))));
    EXPECT_EQ(lastBody().dump(),
              R"({"shopId":"shop-1","deviceId":"dev-1","purchasePricePerUnit":"0.00","occurredAt":"2026-01-01T00:00:00.123Z"})");

    answer("POST", "/inventory/products/p-1/stock-count",
           FakeResponse::json(200, {{"outcome", "UNCHANGED"}, {"previousQuantity", "-2.000"}, {"countedQuantity", "0.000"}}));
    EXPECT_EQ(runTask(stock.countStock(owner, "p-1", 0)),
              (StockCallResult<StockCountAnswer>(StockCallOk<StockCountAnswer>{StockCountUnchanged{-2000}})));
    EXPECT_EQ(lastBody().dump(),
              R"({"shopId":"shop-1","deviceId":"dev-1","countedQuantity":"0.000","occurredAt":"2026-01-01T00:00:00.123Z"})");

    // Negative figures are the caller's fault: an argument error, and nothing is sent.
    const auto before = server.requests().size();
    EXPECT_THROW(runTask(stock.countStock(owner, "p-1", -1)), std::invalid_argument);
    EXPECT_THROW(runTask(stock.editBatchPrice(owner, "b-1", -1)), std::invalid_argument);
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(AdminCalls, BatchesAskWithTheSwitchAndTheLimitAndAreReadWholeOrNotAtAll) {
    answer("GET", "/inventory/products/p-1/batches",
           FakeResponse::json(200, {{"batches", {batch("b-1"), batch("b-2", "EXHAUSTED")}}, {"hasMore", true}}));
    const auto listed = runTask(stock.batches("p-1", true, 10));
    ASSERT_TRUE(std::holds_alternative<StockCallOk<BatchList>>(listed));
    const BatchList& list = std::get<StockCallOk<BatchList>>(listed).value;
    EXPECT_TRUE(list.hasMore);
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].remainingQuantity, 2500);
    EXPECT_TRUE(list.batches[1].exhausted);
    EXPECT_EQ(server.requests().back().query, QStringLiteral("finished=true&limit=10"));
    runTask(stock.batches("p-1", false, 50));
    EXPECT_EQ(server.requests().back().query, QStringLiteral("finished=false&limit=50"));

    answer("GET", "/inventory/products/p-1/batches",
           FakeResponse::json(200, {{"batches", {batch("b-1"), batch("b-2", "RETURNED")}}, {"hasMore", false}}));
    EXPECT_EQ(runTask(stock.batches("p-1", false, 10)),
              StockCallResult<BatchList>(StockCallProblem{ProductProblemKind::unavailable}));
    answer("GET", "/inventory/products/p-1/batches", FakeResponse::json(200, {{"batches", Json::array()}}));
    EXPECT_EQ(runTask(stock.batches("p-1", false, 10)),
              StockCallResult<BatchList>(StockCallProblem{ProductProblemKind::unavailable}));
}

TEST_F(AdminCalls, RefusalsMapByTheServersCodeFirstThenByTheStatus) {
    struct Case {
        int status;
        Json body;
        ProductProblemKind kind;
    };
    const std::vector<Case> cases = {
        {409, {{"code", "DUPLICATE_BARCODE"}}, ProductProblemKind::barcodeTaken},
        {409, {{"code", "PLU_TAKEN"}}, ProductProblemKind::pluTaken},
        {409, {{"code", "UNIT_LOCKED"}}, ProductProblemKind::unitLocked},
        {409, {{"code", "PRODUCT_INACTIVE"}}, ProductProblemKind::inactive},
        {409, {{"code", "PRODUCT_ACTIVE"}}, ProductProblemKind::alreadyActive},
        {422, {{"code", "PRODUCT_NOT_FOUND"}}, ProductProblemKind::notFound},
        {404, {{"code", "BATCH_NOT_FOUND"}}, ProductProblemKind::batchNotFound},
        {409, {{"code", "BATCH_EXHAUSTED"}}, ProductProblemKind::batchExhausted},
        {400, {{"code", "SOMETHING_ELSE"}}, ProductProblemKind::unavailable},
        {400, Json::object(), ProductProblemKind::unavailable},
        {403, Json::object(), ProductProblemKind::notAllowed},
        {404, Json::object(), ProductProblemKind::notFound},
        {401, Json::object(), ProductProblemKind::sessionEnded},
        {500, {{"code", "DUPLICATE_BARCODE"}}, ProductProblemKind::unavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.dump() + " " + std::to_string(c.status));
        // A 401 ends the session (its refresh is refused too): each call starts signed in.
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
        const FakeResponse r = FakeResponse::json(c.status, c.body);
        answer("POST", "/inventory/products/p-1/deactivate", r);
        answer("GET", "/inventory/products/p-1/batches", r);
        EXPECT_EQ(runTask(products.deactivate(owner, "p-1")), ProductAdminResult(ProductProblem{c.kind}));
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
        EXPECT_EQ(runTask(stock.batches("p-1", false, 10)), StockCallResult<BatchList>(StockCallProblem{c.kind}));
    }
}

TEST_F(AdminCalls, WaitsOfflineAndUnreadableAnswers) {
    answer("POST", "/inventory/products/p-1/reactivate", FakeResponse::json(429, Json::object()));
    EXPECT_EQ(runTask(products.reactivate(owner, "p-1")),
              ProductAdminResult(ProductProblem{ProductProblemKind::tooManyRequests, std::nullopt}));
    answer("POST", "/inventory/products/p-1/reactivate",
           FakeResponse::json(429, Json::object()).with("Retry-After", "30"));
    EXPECT_EQ(runTask(products.reactivate(owner, "p-1")),
              ProductAdminResult(ProductProblem{ProductProblemKind::tooManyRequests, 30}));
    answer("POST", "/inventory/products/p-1/reactivate", FakeResponse::dropped());
    EXPECT_EQ(runTask(products.reactivate(owner, "p-1")), ProductAdminResult(ProductProblem{ProductProblemKind::offline}));
    answer("POST", "/inventory/products/p-1/reactivate",
           FakeResponse::json(200, {{"shopProductId", "p-1"}, {"isActive", "yes"}, {"totalAvailableQuantity", "1.000"}}));
    EXPECT_EQ(runTask(products.reactivate(owner, "p-1")),
              ProductAdminResult(ProductProblem{ProductProblemKind::unavailable}));
    answer("POST", "/inventory/products/p-1/reactivate", FakeResponse::text(200, "not json"));
    EXPECT_EQ(runTask(products.reactivate(owner, "p-1")),
              ProductAdminResult(ProductProblem{ProductProblemKind::unavailable}));
    answer("PATCH", "/inventory/products/p-1", FakeResponse::json(200, {{"shopProductId", "p-1"}}));
    auto renamed = productFieldsOf(rice());
    renamed.productName = QStringLiteral("Rice 2kg");
    EXPECT_EQ(runTask(products.edit(owner, rice(), renamed)),
              ProductAdminResult(ProductProblem{ProductProblemKind::unavailable}));
}

TEST_F(AdminCalls, ACountAboveTheBooksCarriesTheServersFigureOrIsUnavailable) {
    const QString path = QStringLiteral("/inventory/products/p-1/stock-count");
    struct Case {
        Json body;
        StockCallProblem expected;
    };
    const std::vector<Case> cases = {
        {{{"code", "COUNT_ABOVE_STOCK"}, {"serverQuantity", "-2.5"}},
         {ProductProblemKind::countAboveStock, std::nullopt, -2500}},
        {{{"code", "COUNT_ABOVE_STOCK"}, {"serverQuantity", "12.000"}},
         {ProductProblemKind::countAboveStock, std::nullopt, 12000}},
        {{{"code", "COUNT_ABOVE_STOCK"}}, {ProductProblemKind::unavailable}},
        {{{"code", "COUNT_ABOVE_STOCK"}, {"serverQuantity", "1.2345"}}, {ProductProblemKind::unavailable}},
        {{{"code", "COUNT_ABOVE_STOCK"}, {"serverQuantity", "lots"}}, {ProductProblemKind::unavailable}},
    };
    for (const Case& c : cases) {
        answer("POST", path, FakeResponse::json(409, c.body));
        EXPECT_EQ(runTask(stock.countStock(owner, "p-1", 20000)), StockCallResult<StockCountAnswer>(c.expected))
            << c.body.dump();
    }
    // The item calls keep no quantity.
    answer("POST", "/inventory/products/p-1/deactivate",
           FakeResponse::json(409, {{"code", "COUNT_ABOVE_STOCK"}, {"serverQuantity", "1.000"}}));
    EXPECT_EQ(runTask(products.deactivate(owner, "p-1")),
              ProductAdminResult(ProductProblem{ProductProblemKind::countAboveStock}));
}

// Ids come from the database and from answers: whatever they hold, each is one segment.
TEST_F(AdminCalls, EveryIdReachesTheServerAsOneEncodedSegment) {
    const QString id = QStringLiteral("a/b c?%");
    const QString enc = QStringLiteral("a%2Fb%20c%3F%25");
    db::ShopProductRow row = rice();
    row.id = id;
    auto renamed = productFieldsOf(row);
    renamed.productName = QStringLiteral("Other");
    runTask(products.edit(owner, row, renamed));
    EXPECT_EQ(QString::fromLatin1(server.requests().back().target), "/inventory/products/" + enc);
    runTask(products.deactivate(owner, id));
    EXPECT_EQ(QString::fromLatin1(server.requests().back().target), "/inventory/products/" + enc + "/deactivate");
    runTask(products.reactivate(owner, id));
    EXPECT_EQ(QString::fromLatin1(server.requests().back().target), "/inventory/products/" + enc + "/reactivate");
    runTask(stock.batches(id, false, 10));
    EXPECT_EQ(QString::fromLatin1(server.requests().back().target),
              "/inventory/products/" + enc + "/batches?finished=false&limit=10");
    runTask(stock.editBatchPrice(owner, id, 100));
    EXPECT_EQ(QString::fromLatin1(server.requests().back().target), "/inventory/batches/" + enc + "/purchase-price");
    runTask(stock.countStock(owner, id, 100));
    EXPECT_EQ(QString::fromLatin1(server.requests().back().target), "/inventory/products/" + enc + "/stock-count");

    const auto before = server.requests().size();
    for (const QString& bad : {QString(), QStringLiteral("."), QStringLiteral("..")}) {
        EXPECT_EQ(runTask(products.deactivate(owner, bad)), ProductAdminResult(ProductProblem{ProductProblemKind::invalid}));
        EXPECT_EQ(runTask(stock.batches(bad, false, 10)),
                  StockCallResult<BatchList>(StockCallProblem{ProductProblemKind::invalid}));
        EXPECT_EQ(runTask(stock.countStock(owner, bad, 0)),
                  StockCallResult<StockCountAnswer>(StockCallProblem{ProductProblemKind::invalid}));
    }
    EXPECT_EQ(server.requests().size(), before);
}

}  // namespace
}  // namespace tavelko
