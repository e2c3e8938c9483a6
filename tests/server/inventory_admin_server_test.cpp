/*
 * Drives the app's item and stock services against the local server and checks the typed results
 * they return. Each test starts with a fresh shop whose owner's tokens are kept in one auth
 * service, shared by both services under test. Sales, deliveries and some reads are posted
 * directly with an explicit token, while the calls being tested go through the services and that
 * kept session. Refusals are checked twice, by the problem kind returned and by a server snapshot
 * that must equal the one taken before the call.
 */
#include "data/auth/auth_service.h"
#include "data/inventory/product_admin_service.h"
#include "data/inventory/stock_admin_service.h"
#include "server/server_fixture.h"
#include "support/fake_refresh_token_store.h"

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

// The app's own item and stock calls against the local server: what the server answers is
// what the app reads.
class InventoryAdminServer : public ServerFixture {
protected:
    // The order matters: the shop must exist before its tokens can be kept, and the auth service
    // must exist before the two services that share it. No sign-in runs through the app here; the
    // tokens of the opened shop are put straight into the auth service.
    void SetUp() override {
        o = openShop(QStringLiteral("+919812345670"));
        auth = std::make_shared<AuthService>(std::make_shared<ApiClient>(transport, ApiConfig::resolve(server->baseUrl()).config),
                                             std::make_shared<MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr);
        runTask(auth->keep(TokenPair{o.token, o.refresh, 900}));
        ids7 = std::make_shared<Uuid7Generator>(QRandomGenerator::system(), clock.function());
        products = std::make_unique<ProductAdminService>(auth, ids7, clock.function());
        stock = std::make_unique<StockAdminService>(auth, ids7, clock.function());
        owner = DeviceIdentity{o.shopId, o.deviceId, o.counterCode, QStringLiteral("OWNER")};
    }

    // Posts a delivery as the owner, with quantity and prices as decimal strings. A fatal
    // assertion here ends this helper only, so the calling test goes on after a refused delivery,
    // already marked as failed.
    void stockIn(const QString& productId, const char* qty, const char* buy, const char* sell = "10.00",
                 const char* mode = "IMMEDIATE") {
        // Moves the shop's clock on one second, so that deliveries made in a row do not carry the
        // same time from it; the tests read batches in newest-first order.
        clock.advance(1000);
        const Answer in = post(QStringLiteral("/inventory/stock-in"),
                               event(o.shopId, o.deviceId,
                                     Json{{"shopProductId", productId.toStdString()}, {"quantityAdded", qty},
                                          {"purchasePricePerUnit", buy}, {"sellingPricePerUnit", sell},
                                          {"sellingPriceApplyMode", mode}}),
                               o.token);
        ASSERT_EQ(in.status, 200) << in.body.dump();
    }
    // With `finished` set, batches with nothing left are listed too. A refused call records a
    // failure and gives an empty list instead of throwing from std::get.
    BatchList batches(const QString& productId, bool finished, int limit = 10) {
        const auto r = runTask(stock->batches(productId, finished, limit));
        EXPECT_TRUE(std::holds_alternative<StockCallOk<BatchList>>(r));
        return std::holds_alternative<StockCallOk<BatchList>>(r) ? std::get<StockCallOk<BatchList>>(r).value : BatchList{};
    }
    static std::vector<qint64> remaining(const BatchList& l) {
        std::vector<qint64> out;
        for (const auto& b : l.batches) out.push_back(b.remainingQuantity);
        return out;
    }
    // Gives no value for a successful call, so comparing the result with an expected problem kind
    // also fails when the server accepted what it should refuse.
    template <class T>
    static std::optional<ProductProblemKind> problemOf(const StockCallResult<T>& r) {
        if (const auto* p = std::get_if<StockCallProblem>(&r)) return p->kind;
        return std::nullopt;
    }

    ShopOwner o;
    // Both services hold this same object, so keeping other tokens in it changes who they act as
    // from the next call on.
    std::shared_ptr<AuthService> auth;
    std::shared_ptr<Uuid7Generator> ids7;
    std::unique_ptr<ProductAdminService> products;
    std::unique_ptr<StockAdminService> stock;
    DeviceIdentity owner;
};

TEST_F(InventoryAdminServer, BatchesComeFromStockInsAndSalesTakeFromTheOldestFirst) {
    const QString rice = addProduct(o, "Rice", 1, "10.00", "20.000");
    // Takes 5 of the opening 20 units, which leaves 15000 thousandths in the first batch before
    // the delivery adds a second one.
    ASSERT_EQ(post(QStringLiteral("/bills/settle"), sale(o, rice, "5.000", QStringLiteral("C1-0001")), o.token).status, 200);
    stockIn(rice, "10.000", "8.00", "12.00", "AFTER_EXISTING_BATCH");
    BatchList now = batches(rice, false);
    EXPECT_EQ(remaining(now), (std::vector<qint64>{10000, 15000})) << "newest first";
    EXPECT_EQ(now.batches[0].purchasePricePerUnit, 800);
    EXPECT_EQ(now.batches[1].purchasePricePerUnit, 700);
    // The new selling price waits for the older stock.
    EXPECT_FALSE(now.batches[0].pendingPriceSwitch);
    EXPECT_TRUE(now.batches[1].pendingPriceSwitch);

    // 17 units are more than the older batch holds: its 15 go first and the other 2 come from the
    // newer batch, leaving 10 - 2 = 8 there and nothing in the older one.
    ASSERT_EQ(post(QStringLiteral("/bills/settle"), sale(o, rice, "17.000", QStringLiteral("C1-0002")), o.token).status, 200);
    now = batches(rice, false);
    EXPECT_EQ(remaining(now), (std::vector<qint64>{8000}));
    const BatchList all = batches(rice, true);
    EXPECT_EQ(remaining(all), (std::vector<qint64>{8000, 0}));
    EXPECT_TRUE(all.batches[1].exhausted);
    EXPECT_FALSE(all.hasMore);
    // With two batches in all, a limit of 1 must report that more follow, while the default limit
    // of 10 above does not.
    EXPECT_TRUE(batches(rice, true, 1).hasMore);
    EXPECT_EQ(get(QStringLiteral("/inventory/products/") + rice + QStringLiteral("/batches?limit=51"), o.token).status, 400);
}

TEST_F(InventoryAdminServer, ABuyPriceChangesOnlyABatchWithStockLeft) {
    const QString rice = addProduct(o, "Rice", 1, "10.00", "2.000");
    stockIn(rice, "3.000", "9.00");
    // The sale equals the opening stock of 2 units, so it empties the older batch exactly and
    // leaves the delivery of 3 untouched. That gives one finished and one live batch.
    ASSERT_EQ(post(QStringLiteral("/bills/settle"), sale(o, rice, "2.000", QStringLiteral("C1-0001")), o.token).status, 200);
    const BatchList all = batches(rice, true);
    ASSERT_EQ(all.batches.size(), 2u);
    const QString live = all.batches[0].batchId;
    const QString finished = all.batches[1].batchId;
    ASSERT_TRUE(finished != live && all.batches[1].exhausted);

    // Zero is an accepted buy price, and the read after it shows that it was stored as a price and
    // not taken as a missing value.
    EXPECT_TRUE(std::holds_alternative<StockCallOk<BatchPriceAnswer>>(runTask(stock->editBatchPrice(owner, live, 0))));
    EXPECT_EQ(batches(rice, false).batches.at(0).purchasePricePerUnit, 0);
    // Taken after the accepted edit, so that the comparison covers just the two refused ones.
    const std::string before = snapshot();
    EXPECT_EQ(problemOf(runTask(stock->editBatchPrice(owner, finished, 500))), ProductProblemKind::batchExhausted);
    EXPECT_EQ(problemOf(runTask(stock->editBatchPrice(owner, QStringLiteral("no-such-batch"), 500))),
              ProductProblemKind::batchNotFound);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(InventoryAdminServer, AStockCountKeepsBooksOffTheDifferenceOrRefusesACountAboveThem) {
    const QString rice = addProduct(o, "Rice", 1, "10.00", "20.000");
    const auto same = runTask(stock->countStock(owner, rice, 20000));
    // Counting exactly what the books hold is a result of its own, not a reduction by zero.
    ASSERT_TRUE(std::holds_alternative<StockCallOk<StockCountAnswer>>(same));
    EXPECT_EQ(std::get<StockCallOk<StockCountAnswer>>(same).value, StockCountAnswer(StockCountUnchanged{20000}));

    const auto lower = runTask(stock->countStock(owner, rice, 17500));
    ASSERT_TRUE(std::holds_alternative<StockCallOk<StockCountAnswer>>(lower));
    // 2.5 units at the buy price of 7.00 are the loss.
    EXPECT_EQ(std::get<StockCallOk<StockCountAnswer>>(lower).value,
              StockCountAnswer(StockCountReduced{StockOutAnswer{2500, 0, 1750, 17500}}));
    EXPECT_EQ(stockOf(rice), 17500);
    EXPECT_EQ(remaining(batches(rice, false)), (std::vector<qint64>{17500}));

    // A count of 30 against 17.5 on the books is refused, and the problem carries the current
    // 17500 so that the caller can show it.
    const std::string before = snapshot();
    const auto higher = runTask(stock->countStock(owner, rice, 30000));
    EXPECT_EQ(higher, (StockCallResult<StockCountAnswer>(
                          StockCallProblem{ProductProblemKind::countAboveStock, std::nullopt, 17500})));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(InventoryAdminServer, AnEditChangesTheSentFieldsAndCancelsAWaitingPrice) {
    const QString rice = addProduct(o, "Rice", 1, "10.00", "4.000");
    const QString dal = addProduct(o, "Dal", 2);
    // Leaves a selling price of 12.00 waiting behind the older stock; this is the one switch that
    // the edit below has to cancel.
    stockIn(rice, "1.000", "8.00", "12.00", "AFTER_EXISTING_BATCH");
    // The row is built by hand because this fixture has no device database. `wanted` starts as the
    // same fields, so just the name, price and barcode set below differ from it.
    db::ShopProductRow row;
    row.id = rice;
    row.productName = QStringLiteral("Rice");
    row.categoryCode = QStringLiteral("snacks");
    row.currentSellingPricePaise = 1000;
    row.lowStockThresholdMilli = 2000;
    ProductFields wanted = productFieldsOf(row);
    wanted.productName = QStringLiteral("Rice   Basmati");
    wanted.currentSellingPrice = 1500;
    wanted.barcodeEan = QStringLiteral("12345670");
    const auto edited = runTask(products->edit(owner, row, wanted));
    ASSERT_TRUE(std::holds_alternative<ProductEditedOk>(edited));
    const EditedProduct& e = std::get<ProductEditedOk>(edited).product;
    // The run of three spaces comes back as one, so the caller has to use the answered name rather
    // than the typed one.
    EXPECT_EQ(e.fields.productName, "Rice Basmati");
    EXPECT_EQ(e.fields.currentSellingPrice, 1500);
    EXPECT_EQ(e.fields.barcodeEan, std::optional<QString>("12345670"));
    EXPECT_EQ(e.fields.lowStockThreshold, 2000);
    EXPECT_EQ(e.cancelledPriceSwitches, 1);
    EXPECT_TRUE(e.isActive);

    // Another item cannot take the barcode; the refusal writes nothing.
    db::ShopProductRow dalRow = row;
    dalRow.id = dal;
    ProductFields taken = productFieldsOf(dalRow);
    taken.barcodeEan = QStringLiteral("12345670");
    const std::string before = snapshot();
    EXPECT_EQ(runTask(products->edit(owner, dalRow, taken)), ProductAdminResult(ProductProblem{ProductProblemKind::barcodeTaken}));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(InventoryAdminServer, DeactivateAndReactivateEachWorkOnceAndOnlyForTheOwnersOwnItems) {
    const QString rice = addProduct(o, "Rice", 1);
    EXPECT_EQ(runTask(products->deactivate(owner, rice)), ProductAdminResult(ProductStateOk{}));
    EXPECT_EQ(runTask(products->deactivate(owner, rice)), ProductAdminResult(ProductProblem{ProductProblemKind::inactive}));
    // Even a count of zero is refused while the item is inactive.
    EXPECT_EQ(problemOf(runTask(stock->countStock(owner, rice, 0))), ProductProblemKind::inactive);
    EXPECT_EQ(runTask(products->reactivate(owner, rice)), ProductAdminResult(ProductStateOk{}));
    EXPECT_EQ(runTask(products->reactivate(owner, rice)),
              ProductAdminResult(ProductProblem{ProductProblemKind::alreadyActive}));
    // An id that no shop has gives the same answer as another shop's item further down, so the
    // caller cannot tell the two apart.
    EXPECT_EQ(runTask(products->deactivate(owner, newId())), ProductAdminResult(ProductProblem{ProductProblemKind::notFound}));

    // Another shop's item is unknown here, and a counter may not change items.
    const ShopOwner other = openShop(QStringLiteral("+919812345671"), QStringLiteral("Other"), QStringLiteral("install-2"));
    const QString theirs = addProduct(other, "Tea", 1);
    EXPECT_EQ(runTask(products->deactivate(owner, theirs)), ProductAdminResult(ProductProblem{ProductProblemKind::notFound}));
    const Counter cashier = pairCounter(o);
    // From here both services act as the cashier, although `owner` is still passed as the
    // identity: the refusals follow the kept tokens.
    runTask(auth->keep(TokenPair{cashier.token, cashier.refresh, 900}));
    const std::string before = snapshot();
    EXPECT_EQ(runTask(products->deactivate(owner, rice)), ProductAdminResult(ProductProblem{ProductProblemKind::notAllowed}));
    EXPECT_EQ(problemOf(runTask(stock->batches(rice, false, 10))), ProductProblemKind::notAllowed);
    EXPECT_EQ(snapshot(), before);
}

// If the path were decoded before being split, %2F would turn into a separator and the first
// request would reach the batches route with 200. Kept inside the segment, it is part of an
// unknown address and gives 404, while the plain slash gives 200.
TEST_F(InventoryAdminServer, AnEncodedSlashStaysInsideItsSegment) {
    const QString rice = addProduct(o, "Rice", 1);
    EXPECT_EQ(get(QStringLiteral("/inventory/products/") + rice + QStringLiteral("%2Fbatches"), o.token).status, 404);
    EXPECT_EQ(get(QStringLiteral("/inventory/products/") + rice + QStringLiteral("/batches"), o.token).status, 200);
}

}  // namespace
}  // namespace tavelko::test
