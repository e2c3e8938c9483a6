#include "data/repositories/product_repository.h"
#include "platform/scan_feedback.h"
#include "providers/feature_ports.h"
#include "providers/omni_search_providers.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"

#include "ui/pos/pos_screen_fixture.h"

#include <nlohmann/json.hpp>

#include <QQuickItem>

namespace tavelko {
namespace {

using test::runTask;
using test::waitUntil;

// What the cashier hears, counted.
class CountingFeedback final : public ScanFeedback {
public:
    QCoro::Task<void> read() override {
        ++reads;
        co_return;
    }
    QCoro::Task<void> unknown() override {
        ++unknowns;
        co_return;
    }
    int reads = 0;
    int unknowns = 0;
};

// A cashier at the counter of a shop with a small catalogue, on the real billing screen
// over a real database file.
class BillingFlowTest : public test::PosScreenTest {
protected:
    BillingFlowTest() {
        h.container().overrideWithValue<ScanFeedback>(scanFeedbackProvider, feedback);
        // The owner's add-item sheet for an unknown code stays shut: the sheet has tests of its own.
        h.container().overrideWithValue<CatalogueFlows>(catalogueFlowsProvider,
                                                         std::make_shared<CatalogueFlows>(nullptr));
        signIn("OWNER");
        rice = addProduct(1, "Basmati Rice", 10000, 9000, QStringLiteral("8901000000011"));
        dal = addProduct(2, "Toor Dal", 10000, 12000, QStringLiteral("8901000000028"));
        sugar = addProduct(3, "Sugar", 0, 4500, QStringLiteral("8901000000035"));
    }

    void typeInto(const QString& key, const QString& text) {
        h.item(key)->forceActiveFocus();
        h.pressKey(Qt::Key_A, Qt::ControlModifier);
        h.pressKey(Qt::Key_Backspace);
        h.typeText(key, text);
        h.settle(100);
    }
    // A USB scanner: the code's digits into the focused field, then Enter.
    void scan(const QString& code) {
        typeInto(QStringLiteral("omni-search-field"), code);
        h.pressKey(Qt::Key_Return);
        h.settle(100);
    }
    bool waitInBill(const QString& productId, qint64 milli) {
        return waitUntil([&] {
            auto q = watchLive(h.container(), cartQuantitiesProvider)->valueOr({});
            return q[productId] == milli;
        });
    }
    qint64 stockOf(const QString& productId) {
        return runTask(h.container().read(productRepositoryProvider).byId(productId))->totalAvailableMilli;
    }
    std::vector<db::OutboxEvent> events() {
        auto& database = this->database();
        return runTask(database.read([&database](db::Db& d) {
            return d.select(database.syncOutboxQueue(), QStringLiteral("ORDER BY device_seq"));
        }));
    }

    // The common part of a cash sale: search and pick, two scans, the pad, a discount and a
    // phone number. The bill ends with 2 rice (₹180) and 3 dal (₹360).
    void buildTheBill() {
        typeInto(QStringLiteral("omni-search-field"), QStringLiteral("basmati"));
        ASSERT_TRUE(waitShown("product-card-" + rice));
        EXPECT_FALSE(h.isShown("product-card-" + dal));
        ASSERT_TRUE(h.click("add-" + rice));
        ASSERT_TRUE(waitInBill(rice, 1000));

        scan(QStringLiteral("8901000000028"));
        ASSERT_TRUE(waitInBill(dal, 1000));
        scan(QStringLiteral("8901000000011"));
        ASSERT_TRUE(waitInBill(rice, 2000));
        EXPECT_EQ(feedback->reads, 2);
        EXPECT_EQ(feedback->unknowns, 0);

        ASSERT_TRUE(waitShown("qty-" + dal));
        ASSERT_TRUE(h.click("qty-" + dal));
        ASSERT_TRUE(waitShown("quantity-pad-field"));
        typeInto(QStringLiteral("quantity-pad-field"), QStringLiteral("3"));
        ASSERT_TRUE(h.click("quantity-pad-add"));
        ASSERT_TRUE(waitInBill(dal, 3000));
        EXPECT_TRUE(waitUntil([&] { return !h.isShown("quantity-pad-field"); }));

        ASSERT_TRUE(h.click("discount-mode-PERCENT"));
        typeInto(QStringLiteral("discount-value"), QStringLiteral("10"));
        typeInto(QStringLiteral("customer-phone"), QStringLiteral("9876543210"));
        ASSERT_TRUE(waitUntil([&] { return h.text("bill-total") == QStringLiteral("₹486"); }))
            << h.text("bill-total").toStdString();
    }

    void completeByCashAndCheck() {
        ASSERT_TRUE(h.click("complete-sale"));
        ASSERT_TRUE(waitShown("complete-bill-yes"));
        ASSERT_TRUE(h.click("complete-bill-yes"));
        ASSERT_TRUE(waitShown("pos-message"));
        EXPECT_EQ(h.text("pos-message-text"),
                  QStringLiteral("Sale complete · C1-0001 · ₹486 · Number saved with this bill: 9876543210"));

        // The stock and the outbox hold the sale.
        EXPECT_TRUE(waitUntil([&] { return stockOf(rice) == 8000 && stockOf(dal) == 7000; }));
        const auto all = events();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].eventType, QStringLiteral("SALE_DELTA"));
        const auto body = nlohmann::ordered_json::parse(all[0].payloadJson.toStdString());
        EXPECT_EQ(body["billNumber"], "C1-0001");
        EXPECT_EQ(body["customerPhone"], "9876543210");
        EXPECT_EQ(body["items"].size(), 2u);
        EXPECT_TRUE(waitUntil([&] { return watchLive(h.container(), cartQuantitiesProvider)->valueOr({}).empty(); }));
    }

    std::shared_ptr<CountingFeedback> feedback = std::make_shared<CountingFeedback>();
    QString rice, dal, sugar;
};

TEST_F(BillingFlowTest, ACashierBillsByNameScansPadDiscountAndPhoneAndCompletesByCash) {
    ASSERT_TRUE(load({1280, 800}));
    ASSERT_TRUE(waitShown("omni-search-field"));
    EXPECT_TRUE(waitUntil([&] { return h.item("omni-search-field")->hasActiveFocus(); }));
    buildTheBill();
    if (HasFatalFailure()) return;
    completeByCashAndCheck();
}

TEST_F(BillingFlowTest, TheSameSaleOnAPhoneGoesThroughTheBillDrawer) {
    ASSERT_TRUE(load({400, 860}));
    ASSERT_TRUE(waitShown("bill-drawer"));
    typeInto(QStringLiteral("omni-search-field"), QStringLiteral("basmati"));
    ASSERT_TRUE(waitShown("product-card-" + rice));
    ASSERT_TRUE(h.click("add-" + rice));
    ASSERT_TRUE(waitInBill(rice, 1000));
    scan(QStringLiteral("8901000000028"));
    ASSERT_TRUE(waitInBill(dal, 1000));
    scan(QStringLiteral("8901000000011"));
    ASSERT_TRUE(waitInBill(rice, 2000));

    // The drawer slides up to show the lines and the form.
    ASSERT_TRUE(h.click("drawer-header"));
    ASSERT_TRUE(waitUntil([&] { return h.property("bill-drawer", "open").toBool(); }));
    h.settle(400);
    ASSERT_TRUE(waitShown("qty-" + dal));
    ASSERT_TRUE(h.click("qty-" + dal));
    ASSERT_TRUE(waitShown("quantity-pad-field"));
    typeInto(QStringLiteral("quantity-pad-field"), QStringLiteral("3"));
    ASSERT_TRUE(h.click("quantity-pad-add"));
    ASSERT_TRUE(waitInBill(dal, 3000));
    ASSERT_TRUE(h.click("discount-mode-PERCENT"));
    typeInto(QStringLiteral("discount-value"), QStringLiteral("10"));
    typeInto(QStringLiteral("customer-phone"), QStringLiteral("9876543210"));
    ASSERT_TRUE(waitUntil([&] { return h.text("drawer-total") == QStringLiteral("₹486"); }))
        << h.text("drawer-total").toStdString();
    completeByCashAndCheck();
    // A sold bill collapses the drawer.
    EXPECT_TRUE(waitUntil([&] { return !h.property("bill-drawer", "open").toBool(); }));
}

TEST_F(BillingFlowTest, ASplitSaleShowsItsPartsBarAndNotes) {
    ASSERT_TRUE(load({1280, 800}));
    scan(QStringLiteral("8901000000028"));
    ASSERT_TRUE(waitInBill(dal, 1000));
    ASSERT_TRUE(waitShown("payment-method-SPLIT"));
    ASSERT_TRUE(h.click("payment-method-SPLIT"));
    ASSERT_TRUE(waitShown("split-cash"));
    EXPECT_TRUE(h.isShown("split-note"));
    typeInto(QStringLiteral("split-cash"), QStringLiteral("20"));
    ASSERT_TRUE(waitShown("split-bar"));
    EXPECT_TRUE(waitUntil([&] { return h.text("split-legend-cash").contains(QStringLiteral("₹20")); }));
    EXPECT_TRUE(h.text("split-legend-upi").contains(QStringLiteral("₹100")));
    EXPECT_EQ(
        h.text("split-note"),
        QStringLiteral("One cash part and one UPI part. Take the cash first, then show the QR for the UPI part."));
    EXPECT_TRUE(h.isShown("show-upi-qr"));
}

TEST_F(BillingFlowTest, AnUnknownCodeSaysSoWithItsSoundAndAShortStockAddOpensTheDialog) {
    ASSERT_TRUE(load({1280, 800}));
    scan(QStringLiteral("8909999999999"));
    ASSERT_TRUE(waitShown("omni-search-error"));
    EXPECT_TRUE(h.text("omni-search-error").contains(QStringLiteral("8909999999999")));
    EXPECT_EQ(feedback->unknowns, 1);
    EXPECT_TRUE(watchLive(h.container(), cartQuantitiesProvider)->valueOr({}).empty());

    typeInto(QStringLiteral("omni-search-field"), QStringLiteral("sugar"));
    ASSERT_TRUE(waitShown("add-" + sugar));
    ASSERT_TRUE(h.click("add-" + sugar));
    ASSERT_TRUE(waitShown("not-enough-stock-ok"));
    ASSERT_TRUE(h.click("not-enough-stock-ok"));
    EXPECT_TRUE(waitUntil([&] { return !h.isShown("not-enough-stock-ok"); }));
    // The dialog gone, the counter is ready to scan again.
    EXPECT_TRUE(waitUntil([&] { return h.item("omni-search-field")->hasActiveFocus(); }));
    EXPECT_EQ(stockOf(sugar), 0);
}

}  // namespace
}  // namespace tavelko
