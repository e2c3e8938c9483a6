#include "bill_fixture.h"

#include "data/repositories/handover_repository.h"
#include "data/repositories/product_repository.h"
#include "providers/checkout_providers.h"
#include "ui/pos/quantity_pad.h"

#include <QQuickItem>

namespace tavelko {
namespace {

using test::runTask;
using test::waitUntil;

// The bill views as the billing screen holds them, with the dialogs they open.
class BillViewsTest : public test::BillFixture {
protected:
    bool loadPane(int width, int height) {
        return h.loadSource(QByteArray(R"(
            import QtQuick
            import Tavelko.App
            Item {
                BillPane { x: 0; y: 0; width: )") +
                                QByteArray::number(width) + R"(; height: )" + QByteArray::number(height) + R"( }
                PageHost { anchors.fill: parent }
            })",
                            QSize(1280, 800));
    }
    bool loadDrawer() {
        return h.loadSource(R"(
            import QtQuick
            import Tavelko.App
            Item {
                Item { id: area; anchors.fill: parent; BillDrawer {} }
                PageHost { anchors.fill: parent }
            })",
                            QSize(412, 800));
    }
    // Whether `key`'s element lies inside `outer`'s.
    bool inside(const QString& key, const QString& outer) {
        QQuickItem* it = h.item(key);
        QQuickItem* container = h.item(outer);
        for (; it; it = it->parentItem()) {
            if (it == container) return true;
        }
        return false;
    }
    qreal drawerSize() { return h.property("bill-drawer", "size").toReal(); }
};

TEST_F(BillViewsTest, WithoutADraftThePaneAndTheDrawerSayThereIsNothingYet) {
    ASSERT_TRUE(loadPane(420, 700)) << h.errors().toStdString();
    h.settle();
    EXPECT_EQ(h.text("bill-pane-title"), "Current bill");
    EXPECT_EQ(h.text("bill-pane-subtitle"), "No items yet");
    EXPECT_TRUE(h.isShown("bill-pane-empty"));
    EXPECT_EQ(h.text("bill-pane-empty"), "Add items to start a bill");
    EXPECT_FALSE(h.isShown("clear-bill"));

    ASSERT_TRUE(loadDrawer()) << h.errors().toStdString();
    h.settle();
    EXPECT_EQ(h.text("drawer-count"), "No items yet");
    EXPECT_EQ(h.text("drawer-total"), "₹0");
    EXPECT_FALSE(h.isShown("drawer-hint"));
    EXPECT_DOUBLE_EQ(drawerSize(), 0.15);
    EXPECT_EQ(h.item("bill-drawer")->height(), 120);
}

TEST_F(BillViewsTest, From560HighTheFormHasItsOwnBoxBelowThatItScrollsWithTheLines) {
    QString draft;
    for (int i = 1; i <= 6; ++i) draft = addLine(addProduct(i, QStringLiteral("Item %1").arg(i), 1000, 10000), 1000, 1000);
    const QString form = "checkout-" + draft;
    struct Case {
        int height;
        bool ownBox;
    };
    for (const Case k : {Case{559, false}, Case{560, true}, Case{1000, true}}) {
        SCOPED_TRACE(k.height);
        ASSERT_TRUE(loadPane(420, k.height)) << h.errors().toStdString();
        ASSERT_TRUE(waitUntil([&] { return h.find(form) != nullptr; }));
        h.settle();
        EXPECT_EQ(h.isShown("bill-pane-form-box"), k.ownBox);
        EXPECT_EQ(inside(form, "bill-pane-form-box"), k.ownBox);
        EXPECT_EQ(inside(form, "bill-pane-lines"), !k.ownBox);
        if (k.ownBox) {
            const qreal box = h.item("bill-pane-form-box")->height();
            EXPECT_LE(box, std::min(k.height * 0.6, 480.0));
            EXPECT_GT(box, 0);
        }
    }
}

TEST_F(BillViewsTest, TheDiscountAndMobileRowStayPutAsFieldErrorsComeAndGo) {
    const QString draft = addLine(addProduct(1, "Rice", 30000, 10000), 1000, 30000);
    // Low: lines and form scroll together; tall: the form has its own box on the pane's foot.
    for (const int height : {480, 700}) {
        ASSERT_TRUE(loadPane(420, height)) << h.errors().toStdString();
        ASSERT_TRUE(waitUntil([&] { return h.isShown("discount-value"); }));
        auto rowY = [&] {
            h.settle();
            h.waitFrame();
            return std::pair(h.item("discount-value")->mapToScene({0, 0}).y(),
                             h.item("customer-phone")->mapToScene({0, 0}).y());
        };
        h.typeText("discount-value", "12.34");
        for (const AppLanguage language : {AppLanguage::En, AppLanguage::Hi, AppLanguage::Kn}) {
            SCOPED_TRACE(testing::Message() << height << " high, language " << int(language));
            runTask(test::QmlTestHarness::language().choose(language));
            const auto before = rowY();
            h.typeText("discount-value", "5");
            ASSERT_TRUE(waitUntil([&] { return h.isShown("discount-field-error"); }));
            EXPECT_EQ(rowY(), before);
            h.pressKey(Qt::Key_Backspace);
            ASSERT_TRUE(waitUntil([&] { return !h.isShown("discount-field-error"); }));
            EXPECT_EQ(rowY(), before);
            h.typeText("customer-phone", "9");
            ASSERT_TRUE(waitUntil([&] { return h.isShown("customer-phone-error"); }));
            EXPECT_EQ(rowY(), before);
            h.pressKey(Qt::Key_Backspace);
            ASSERT_TRUE(waitUntil([&] { return !h.isShown("customer-phone-error"); }));
            EXPECT_EQ(rowY(), before);
        }
        runTask(test::QmlTestHarness::language().choose(AppLanguage::En));
        runTask(drafts().setDiscount(draft, std::nullopt));
    }
}

TEST_F(BillViewsTest, AHelperSeesTheSendFormAndClearCartACashierTheCheckoutAndClearBill) {
    const QString draft = addLine(addProduct(1, "Rice", 5000, 10000), 1000, 5000);
    struct Case {
        const char* role;
        QString form;
        const char* clearKey;
        const char* clearText;
    };
    const Case cases[] = {
        {"HELPER", "send-" + draft, "clear-cart", "Clear cart"},
        {"CASHIER", "checkout-" + draft, "clear-bill", "Clear bill"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.role);
        setRole(k.role);
        ASSERT_TRUE(loadPane(420, 700)) << h.errors().toStdString();
        ASSERT_TRUE(waitUntil([&] { return h.find(k.form) != nullptr; }));
        EXPECT_EQ(h.text("bill-pane-subtitle"), "1 item • Counter C2");
        EXPECT_TRUE(h.isShown(k.clearKey));
        EXPECT_EQ(h.text(k.clearKey), k.clearText);
        // The pane's header carries the one clear button.
        EXPECT_TRUE(inside(k.clearKey, "bill-pane"));
        EXPECT_FALSE(inside(k.clearKey, k.form));

        ASSERT_TRUE(loadDrawer()) << h.errors().toStdString();
        ASSERT_TRUE(waitUntil([&] { return h.find(k.form) != nullptr; }));
        EXPECT_TRUE(inside(k.clearKey, k.form));
        EXPECT_EQ(h.text("drawer-count"), "1 item");
        EXPECT_EQ(h.text("drawer-total"), "₹50");
        EXPECT_EQ(h.text("drawer-hint"), "Slide up to bill");
    }
}

TEST_F(BillViewsTest, ClearBillAsksFirstAndKeepingLeavesTheBill) {
    const QString draft = addLine(addProduct(1, "Rice", 5000, 10000), 1000, 5000);
    ASSERT_TRUE(loadPane(420, 700)) << h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return h.isShown("clear-bill"); }));
    ASSERT_TRUE(h.click("clear-bill"));
    auto& prompt = clearPrompt();
    ASSERT_TRUE(waitUntil([&] { return prompt.isOpen(); }));
    prompt.dismiss();
    h.settle();
    EXPECT_TRUE(runTask(drafts().draft(draft)).has_value());
}

TEST_F(BillViewsTest, AfterASendTheOpenDrawerCollapses) {
    setRole("HELPER");
    const QString draft = addLine(addProduct(1, "Rice", 5000, 10000), 1000, 5000);
    ASSERT_TRUE(loadDrawer()) << h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return h.find("send-" + draft) != nullptr; }));
    ASSERT_TRUE(h.click("drawer-header"));
    ASSERT_TRUE(waitUntil([&] { return drawerSize() == 0.9; }));
    EXPECT_TRUE(h.property("bill-drawer", "open").toBool());
    // Back collapses it, and only then passes on.
    EXPECT_TRUE(c().read(billDrawerBackProvider).collapseIfOpen());
    ASSERT_TRUE(waitUntil([&] { return drawerSize() == 0.15; })) << drawerSize();
    EXPECT_FALSE(c().read(billDrawerBackProvider).collapseIfOpen());

    ASSERT_TRUE(h.click("drawer-header"));
    ASSERT_TRUE(waitUntil([&] { return drawerSize() == 0.9; }));
    ASSERT_TRUE(waitUntil([&] { return h.property("send-to-counter", "active").toBool(); }));
    ASSERT_TRUE(h.click("send-to-counter"));
    ASSERT_TRUE(waitUntil([&] { return drawerSize() == 0.15; }));
    EXPECT_TRUE(runTask(c().read(handoverRepositoryProvider).cart(draft)).has_value());
    ASSERT_TRUE(waitUntil([&] { return h.isShown("drawer-empty"); }));
    EXPECT_EQ(h.text("drawer-count"), "No items yet");
}

TEST_F(BillViewsTest, OnTheOwnersDevicePlusOverTheStockLeadsToTheCataloguesStockInSheet) {
    setRole("OWNER");
    const QString p = addProduct(7, "Soap", 3500, 1000);
    const QString draft = addLine(p, 1000, 3500);
    // The pane as the billing screen holds it, under the host that puts up the app's sheets.
    ASSERT_TRUE(h.loadSource(R"(
        import QtQuick
        import Tavelko.App
        PageHost {
            anchors.fill: parent
            BillPane { x: 0; y: 0; width: 420; height: 700 }
        })",
                             QSize(1280, 800)))
        << h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return h.isShown("plus-" + p); }));
    ASSERT_TRUE(h.click("plus-" + p));
    ASSERT_TRUE(waitUntil([&] { return h.isShown("not-enough-stock-in"); }));
    ASSERT_TRUE(h.click("not-enough-stock-in"));
    ASSERT_TRUE(waitUntil([&] { return h.isShown("stock-in-sheet"); }));
    EXPECT_EQ(h.text("stockin-item"), "#7 Soap");

    h.typeText("stockin-qty", "4");
    h.typeText("stockin-purchase", "20");
    ASSERT_TRUE(h.click("stockin-save"));
    ASSERT_TRUE(waitUntil([&] { return !h.isShown("stock-in-sheet"); }));
    EXPECT_EQ(runTask(c().read(productRepositoryProvider).byId(p))->totalAvailableMilli, 5000);
    // The bill is as it was; the next "+" now finds the stock.
    EXPECT_EQ(qtyOf(draft, p), 1000);
    ASSERT_TRUE(h.click("plus-" + p));
    EXPECT_TRUE(waitUntil([&] { return qtyOf(draft, p) == 2000; }));
}

TEST_F(BillViewsTest, ANarrowTileMovesTheStepperUnderItsFirstRow) {
    const QString p = addProduct(1, "Rice", 5000, 10000);
    addLine(p, 1500, 5000);
    for (const int width : {399 + 28, 400 + 28}) {
        SCOPED_TRACE(width);
        ASSERT_TRUE(loadPane(width, 700)) << h.errors().toStdString();
        ASSERT_TRUE(waitUntil([&] { return h.isShown("plus-" + p); }));
        h.settle();
        EXPECT_EQ(h.item("line-" + p)->width(), width - 28);
        const qreal plusY = h.item("plus-" + p)->mapToScene({0, 0}).y();
        const qreal totalY = h.item("line-total-" + p)->mapToScene({0, 0}).y();
        const bool below = plusY > totalY + h.item("line-total-" + p)->height();
        EXPECT_EQ(below, width - 28 < 400);
        EXPECT_EQ(h.text("line-sub-" + p), "1.500 × ₹50");
        EXPECT_EQ(h.text("line-total-" + p), "₹75");
        EXPECT_TRUE(h.property("minus-" + p, "enabled").toBool());
    }
}

TEST_F(BillViewsTest, ThePadTakesOnlyDigitsAndThePointAndItsErrorGoesWithTheNextKey) {
    const QString p = addProduct(4, "Sugar", 4500, 10000, "KG");
    const QString draft = addLine(p, 1000, 4500);
    ASSERT_TRUE(loadPane(420, 700)) << h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return h.isShown("qty-" + p); }));
    ASSERT_TRUE(h.click("qty-" + p));
    ASSERT_TRUE(waitUntil([&] { return h.isShown("quantity-pad-field"); }));
    EXPECT_EQ(h.text("quantity-pad-title"), "#4 Sugar");
    EXPECT_EQ(h.text("quantity-pad-unit"), "kg");

    h.typeText("quantity-pad-field", "0");
    ASSERT_TRUE(h.click("quantity-pad-add"));
    EXPECT_TRUE(h.isShown("quantity-pad-error"));
    EXPECT_EQ(h.text("quantity-pad-error"), "Quantity must be more than 0");
    h.typeText("quantity-pad-field", "x");
    EXPECT_TRUE(h.isShown("quantity-pad-error"));  // a refused key is no edit
    h.pressKey(Qt::Key_Backspace);
    EXPECT_FALSE(h.isShown("quantity-pad-error"));

    h.typeText("quantity-pad-field", "a2b.5-c");
    EXPECT_EQ(h.text("quantity-pad-field"), "2.5");
    ASSERT_TRUE(h.click("quantity-pad-add"));
    EXPECT_TRUE(waitUntil([&] { return qtyOf(draft, p) == 2500; }));
    EXPECT_FALSE(padPrompt().isOpen());
}

}  // namespace
}  // namespace tavelko
