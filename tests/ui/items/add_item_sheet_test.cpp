/*
 * Fills in the add-item sheet as an owner would and checks what comes of it: the outcome the sheet
 * closes with, the product row and the events left in the outbox. Most tests load an empty host,
 * call open and fill, press Save and then ask closedWith for the kind of outcome. A refused save
 * keeps the sheet open with a message and, for a barcode in use, a button for another way on. New
 * items are saved on the device and queued for the server, while bringing back a removed item
 * needs the server's answer at once.
 */
#include "ui/items/items_fixture.h"

#include "l10n/language_controller.h"
#include "providers/pos_providers.h"
#include "providers/scanned_card_controller.h"
#include "support/fake_phone_host.h"
#include "ui/items/add_item_sheet_model.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::ItemsDevice;
using test::Json;
using test::runTask;
using test::waitUntil;

// gtest builds a new fixture for each test, so every test starts with its own device, database and
// outbox. The language is the exception, as the harness shares it.
class AddItemSheetTest : public ::testing::Test {
protected:
    // Some tests switch to Kannada. Resetting the language here and not at their end also covers a
    // test that a failed ASSERT leaves early.
    ~AddItemSheetTest() override { test::QmlTestHarness::language().chooseCode(QStringLiteral("en")); }

    // Opens the sheet in the page host and waits for it.
    void open(std::optional<QString> barcode = std::nullopt) {
        // Without a barcode the field starts empty. The ASSERT below ends only this helper, so a
        // sheet that fails to open shows up again in the checks of the calling test.
        d.openAddSheet(barcode);
        ASSERT_TRUE(d.waitShown("item-save"));
    }
    void chooseCategory(const QString& group) {
        ASSERT_TRUE(d.h.click("item-category"));
        ASSERT_TRUE(d.waitShown("category-option-" + group));
        ASSERT_TRUE(d.h.click("category-option-" + group));
        // Waits until the category list has gone, so that the next click lands on the form.
        ASSERT_TRUE(d.waitGone("category-sheet"));
    }
    // A whole valid form.
    void fill(const QString& name, const QString& price) {
        d.retype("item-name", name);
        d.retype("item-selling", price);
        // A category already shown is kept, whether it was chosen earlier or filled in from the
        // last item added.
        if (d.h.text("item-category-value").isEmpty()) chooseCategory(QStringLiteral("grocery_kirana"));
    }
    bool closedWith(AddItemOutcome::Kind kind) {
        // The order of the conditions matters: the outcome is looked at only after the sheet has
        // closed, and its kind only if there is one. A sheet closed without an answer gives false.
        return waitUntil([&] { return d.sheetClosed; }) && d.outcome && d.outcome->kind == kind;
    }
    // Searches the loaded scene for the model of the open sheet; null when there is none. The
    // pointer is good only while the sheet is open.
    AddItemSheetModel* model() {
        for (QObject* o : d.h.root()->findChildren<QObject*>()) {
            if (auto* m = qobject_cast<AddItemSheetModel*>(o)) return m;
        }
        return nullptr;
    }

    ItemsDevice d;
};

TEST_F(AddItemSheetTest, TheOwnerAddsAnUnknownScannedItemOfflineAndSellsIt) {
    d.faults.offline = true;
    // Item number 6 is taken here, which is why the sheet must propose 7.
    d.addProduct(6, QStringLiteral("Sugar"), 10000);
    ASSERT_TRUE(d.loadBillingScreen());
    ASSERT_TRUE(d.waitShown("omni-search-field"));
    // A USB scanner reads a code the shop does not have.
    d.retype("omni-search-field", "8901234567897");
    d.h.pressKey(Qt::Key_Return);
    ASSERT_TRUE(d.waitShown("add-item-sheet"));
    EXPECT_EQ(d.h.text("item-barcode"), "8901234567897");
    // The barcode is already known, so the cursor waits in the name. A sheet opened without a
    // barcode starts in the barcode field instead.
    EXPECT_TRUE(waitUntil([&] { return d.h.item("item-name")->hasActiveFocus(); }));
    // The next free item number and the default alert level are filled in.
    EXPECT_TRUE(waitUntil([&] { return d.h.text("item-plu") == "7"; }));
    EXPECT_EQ(d.h.text("item-threshold"), "5");

    fill(QStringLiteral("Moong   Dal  1kg"), QStringLiteral("120"));
    d.retype("item-qty", "10");
    d.retype("item-purchase", "95.50");
    ASSERT_TRUE(d.press("item-save"));
    ASSERT_TRUE(d.waitGone("add-item-sheet"));

    // The new item is on the bill, with its name made tidy.
    const auto id = waitUntil([&] {
        // The new product's id is not known yet, so the cart is searched for one unit (1000
        // thousandths) of anything but the sugar. The result is only a yes or no; the product
        // itself is read by its barcode afterwards.
        for (const auto& [pid, milli] : watchLive(d.h.container(), cartQuantitiesProvider)->valueOr({}))
            if (milli == 1000 && pid != QStringLiteral("p-6")) return true;
        return false;
    });
    ASSERT_TRUE(id);
    const auto added = runTask(d.products().anyByBarcode(test::kItemsShop, QStringLiteral("8901234567897")));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->productName, "Moong Dal 1kg");
    EXPECT_EQ(added->shopItemCode, 7);
    EXPECT_EQ(added->categoryCode, "grocery_kirana");
    EXPECT_EQ(added->currentSellingPricePaise, 12000);
    EXPECT_EQ(added->lowStockThresholdMilli, 5000);
    EXPECT_EQ(added->totalAvailableMilli, 10000);
    EXPECT_TRUE(waitUntil([&] { return d.said.contains(QStringLiteral("Added Moong Dal 1kg (#7)")); }));

    // And it sells.
    ASSERT_TRUE(d.waitShown("complete-sale"));
    ASSERT_TRUE(d.h.click("complete-sale"));
    ASSERT_TRUE(d.waitShown("complete-bill-yes"));
    ASSERT_TRUE(d.h.click("complete-bill-yes"));
    // Opening stock of 10 less the one sold leaves 9, kept as 9000 thousandths. The device counts
    // this down without waiting for the server.
    EXPECT_TRUE(waitUntil([&] { return d.row(added->id)->totalAvailableMilli == 9000; }));
    const auto events = d.events();
    // Size first, as the lines below index into the list. The order is part of the check: the
    // product is created before its stock arrives, and both come before the sale that uses them.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].eventType, "PRODUCT_CREATE");
    EXPECT_EQ(events[1].eventType, "STOCK_IN_BATCH");
    EXPECT_EQ(events[2].eventType, "SALE_DELTA");
    // Nothing of this needed the server.
    EXPECT_TRUE(d.adminCalls().empty());
}

TEST_F(AddItemSheetTest, FieldErrorsShowOnlyAfterTheFirstSaveAndThenFollowTheTyping) {
    ASSERT_TRUE(d.loadHost());
    open();
    EXPECT_TRUE(waitUntil([&] { return d.h.item("item-barcode")->hasActiveFocus(); }));
    // Each value is wrong in its own way: too few digits, a point with nothing after it, four
    // decimals, a quantity below a thousandth, and a lone point. Name and category are simply left
    // empty.
    d.retype("item-barcode", "1234");
    d.retype("item-selling", "12.");
    d.retype("item-threshold", "1.2345");
    d.retype("item-qty", "0.0001");
    d.retype("item-purchase", ".");
    // Wrong, but nothing is said before Save is pressed.
    for (const char* key : {"item-barcode-error", "item-name-error", "item-selling-error", "item-threshold-error",
                            "item-qty-error", "item-purchase-error", "item-category-error"})
        EXPECT_FALSE(d.h.isShown(key)) << key;

    ASSERT_TRUE(d.press("item-save"));
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"item-barcode-error", "A barcode has 8 to 14 digits (or leave it blank)"},
        {"item-name-error", "Enter the product name"},
        {"item-category-error", "Choose a category"},
        {"item-selling-error", "Enter the selling price like 50 or 12.50"},
        {"item-threshold-error", "Enter a number with at most 3 decimals"},
        {"item-qty-error", "Quantity must be a number with at most 3 decimals"},
        {"item-purchase-error", "Enter the purchase price like 50 or 12.50"},
    };
    // The item number is not among the cases because the sheet's own proposal is valid.
    for (const Case& c : cases) EXPECT_EQ(d.h.text(c.key), c.text) << c.key;
    EXPECT_TRUE(d.events().empty());

    // From now on the messages follow the typing.
    d.retype("item-barcode", "");
    // An empty barcode is allowed, so clearing the field removes the message without another Save.
    EXPECT_FALSE(d.h.isShown("item-barcode-error"));
    d.retype("item-selling", ".5");
    // A missing zero before the point is accepted, though "12." above was not. Zero itself is a
    // readable price and gets its own message instead of the one about the format.
    EXPECT_FALSE(d.h.isShown("item-selling-error"));
    d.retype("item-selling", "0");
    EXPECT_EQ(d.h.text("item-selling-error"), "The selling price must be more than 0");
    d.retype("item-plu", "");
    EXPECT_EQ(d.h.text("item-plu-error"), "Enter the item number, for example 14");
    d.retype("item-plu", "0");
    EXPECT_EQ(d.h.text("item-plu-error"), "The item number must be 1 or more");

    // In Kannada the same rule speaks Kannada.
    runTask(test::QmlTestHarness::language().choose(AppLanguage::Kn));
    d.h.settle();
    // The message already on screen changes with the language, so it is made from the rule that
    // failed and not kept as a finished sentence.
    EXPECT_EQ(d.h.text("item-category-error"), QString::fromUtf8("ವರ್ಗವನ್ನು ಆರಿಸಿ"));
    EXPECT_TRUE(d.h.isShown("add-item-sheet"));
    EXPECT_TRUE(d.events().empty());
}

TEST_F(AddItemSheetTest, AZeroOpeningQuantityIsNoneAndAPriceBelowCostIsOnlyAWarning) {
    ASSERT_TRUE(d.loadHost());
    open();
    fill(QStringLiteral("Salt"), QStringLiteral("20"));
    // Five pieces bought at 25 and sold at 20 bring up the warning. It needs an opening quantity,
    // as without one there is no purchase to compare with.
    d.retype("item-qty", "5");
    d.retype("item-purchase", "25");
    EXPECT_TRUE(d.h.isShown("below-cost"));
    // A quantity of zero is no opening stock: no warning, no price needed, none sent.
    d.retype("item-qty", "0.000");
    EXPECT_FALSE(d.h.isShown("below-cost"));
    d.retype("item-purchase", "");
    d.retype("item-threshold", "");
    ASSERT_TRUE(d.press("item-save"));
    ASSERT_TRUE(closedWith(AddItemOutcome::Kind::added));
    // The alert level was cleared, and a blank one means the default of 5, not zero.
    EXPECT_EQ(d.outcome->product.lowStockThresholdMilli, 5000);
    EXPECT_EQ(d.outcome->product.totalAvailableMilli, 0);
    const auto events = d.events();
    // A single event: with no opening stock there is no STOCK_IN_BATCH, only the new product.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].eventType, "PRODUCT_CREATE");
}

TEST_F(AddItemSheetTest, TheProposalAndTheLastCategoryNeverOverwriteWhatTheOwnerDid) {
    // The last argument makes the item inactive. Its number still counts, so the proposal is 42
    // and the removed item's 41 is not given out again.
    d.addProduct(41, QStringLiteral("Old removed item"), 0, 1000, std::nullopt, false);
    // The first item added on this device leaves its category's group behind.
    ASSERT_TRUE(d.loadHost());
    open();
    EXPECT_TRUE(waitUntil([&] { return d.h.text("item-plu") == "42"; }));
    EXPECT_EQ(d.h.text("item-category-value"), "");
    fill(QStringLiteral("Chana Dal"), QStringLiteral("90"));
    ASSERT_TRUE(d.press("item-save"));
    ASSERT_TRUE(closedWith(AddItemOutcome::Kind::added));
    d.h.settle(100);

    open();
    EXPECT_TRUE(waitUntil([&] { return d.h.text("item-category-value") == "Grocery & Kirana"; }));
    EXPECT_TRUE(waitUntil([&] { return d.h.text("item-plu") == "43"; }));
    // Closes the sheet from outside, without Save. The outcome must then be empty, with nothing
    // left over from the item added before.
    d.h.container().read(pageStackProvider).close(d.h.container().read(pageStackProvider).openPages().back());
    ASSERT_TRUE(waitUntil([&] { return d.sheetClosed; }));
    EXPECT_FALSE(d.outcome);

    // Typed (or cleared) before the answers arrive: the owner's values stay.
    AddItemSheetModel sheet(d.h.container());
    // Clearing the field before start counts as an edit, just like typing a number.
    sheet.editPlu(QString());
    sheet.start();
    // The arrival of the category shows that start has fetched its answers, and the short settle
    // leaves time for the number as well. The number must stay blank instead of becoming 43, while
    // the untouched category is still filled in.
    ASSERT_TRUE(waitUntil([&] { return sheet.categoryCode().has_value(); }));
    d.h.settle(100);
    EXPECT_EQ(sheet.plu(), "");
}

TEST_F(AddItemSheetTest, APhoneScanFillsTheBarcodeOnlyWhileTheSheetIsOpen) {
    test::FakePhoneHost phones(d.h.container());
    phones.connectPhone(QStringLiteral("Ravi's phone"));
    ASSERT_TRUE(d.loadHost());
    open();
    // The sheet registers itself as the target of scans a little after it appears. A scan sent
    // before that would go to the billing screen's card and make the test depend on timing.
    ASSERT_TRUE(waitUntil([&] { return static_cast<bool>(d.h.container().read(barcodeEntryTargetProvider).get()); }));
    runTask(phones.scan(QStringLiteral("Ravi's phone"), QStringLiteral("8900000000017")));
    d.h.settle();
    EXPECT_EQ(d.h.text("item-barcode"), "8900000000017");
    EXPECT_FALSE(d.h.container().read(scannedCardProvider).card());

    // Closed without saving: later scans go to the billing screen's card again.
    d.h.container().read(pageStackProvider).close(d.h.container().read(pageStackProvider).openPages().back());
    ASSERT_TRUE(waitUntil([&] { return d.sheetClosed; }));
    // Closing must also withdraw the target. The test waits for that before the second scan, which
    // then has to end up on the card.
    EXPECT_TRUE(waitUntil([&] { return !d.h.container().read(barcodeEntryTargetProvider).get(); }));
    runTask(phones.scan(QStringLiteral("Ravi's phone"), QStringLiteral("8900000000024")));
    EXPECT_TRUE(waitUntil([&] { return d.h.container().read(scannedCardProvider).card().has_value(); }));
}

TEST_F(AddItemSheetTest, ABarcodeOfAnActiveItemOffersItsStockInInstead) {
    d.addProduct(3, QStringLiteral("Toor Dal"), 4000, 12000, QStringLiteral("8901000000028"));
    ASSERT_TRUE(d.loadHost());
    open(QStringLiteral("8901000000028"));
    fill(QStringLiteral("Toor Dal 1kg"), QStringLiteral("125"));
    ASSERT_TRUE(d.press("item-save"));
    ASSERT_TRUE(d.waitShown("form-error"));
    EXPECT_EQ(d.h.text("form-error"), "This barcode is already used by Toor Dal (#3)");
    // Only one way on is offered at a time: stock for an item still in use, bringing back for a
    // removed one.
    EXPECT_FALSE(d.h.isShown("bring-back-existing"));
    ASSERT_TRUE(d.waitShown("stock-in-existing"));
    EXPECT_EQ(d.h.text("stock-in-existing"), "Stock IN Toor Dal instead");
    // Every typed value is kept.
    EXPECT_EQ(d.h.text("item-name"), "Toor Dal 1kg");
    EXPECT_TRUE(d.events().empty());

    ASSERT_TRUE(d.press("stock-in-existing"));
    ASSERT_TRUE(closedWith(AddItemOutcome::Kind::stockInInstead));
    // The outcome carries the product that already exists, so the caller can go on with its stock
    // and not with what was typed in the form.
    EXPECT_EQ(d.outcome->product.id, "p-3");
}

TEST_F(AddItemSheetTest, ABarcodeOfARemovedItemBringsItBackOnlineAndNeverWhileItHasUnsentChanges) {
    const QString removed = d.addProduct(3, QStringLiteral("Toor Dal"), 2000, 12000, QStringLiteral("8901000000028"), false);
    int reactivations = 0;
    // The fake server counts the requests that reach it. The test uses the number to tell a
    // refusal made on the device from one made by the server.
    d.server.route("POST", "/inventory/products/p-3/reactivate", [&](const test::FakeRequest&) {
        ++reactivations;
        return test::FakeResponse::json(
            200, Json{{"shopProductId", "p-3"}, {"isActive", true}, {"totalAvailableQuantity", "2.000"}});
    });
    ASSERT_TRUE(d.loadHost());
    open(QStringLiteral("8901000000028"));
    fill(QStringLiteral("Toor Dal"), QStringLiteral("125"));
    ASSERT_TRUE(d.press("item-save"));
    ASSERT_TRUE(d.waitShown("bring-back-existing"));
    EXPECT_EQ(d.h.text("bring-back-existing"), "Bring back Toor Dal");
    EXPECT_FALSE(d.h.isShown("stock-in-existing"));

    // An unsent change of the item: nothing is asked of the server.
    d.enqueueFor(QStringLiteral("p-3"));
    // The outbox is checked before the network, so the message is about the waiting changes and
    // the count stays at zero.
    ASSERT_TRUE(d.press("bring-back-existing"));
    EXPECT_TRUE(waitUntil([&] {
        return d.h.text("form-error") ==
               "Toor Dal has changes waiting to be sent to the server. Try again in a moment.";
    }));
    EXPECT_EQ(reactivations, 0);
    d.clearOutbox();

    // Offline: the sentence in Kannada, the item still removed, the button back.
    d.faults.offline = true;
    runTask(test::QmlTestHarness::language().choose(AppLanguage::Kn));
    ASSERT_TRUE(d.press("bring-back-existing"));
    EXPECT_TRUE(waitUntil([&] {
        return d.h.text("form-error") ==
               QString::fromUtf8("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಇಲ್ಲ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಇದ್ದಾಗ ಮಾತ್ರ ಐಟಂಗಳನ್ನು ಬದಲಾಯಿಸಬಹುದು.");
    }));
    EXPECT_FALSE(d.row(removed)->isActive);
    EXPECT_TRUE(d.waitShown("bring-back-existing"));

    d.faults.offline = false;
    ASSERT_TRUE(d.press("bring-back-existing"));
    ASSERT_TRUE(closedWith(AddItemOutcome::Kind::broughtBack));
    // Three presses but one request: the first was stopped by the unsent change and the second by
    // the missing connection.
    EXPECT_EQ(reactivations, 1);
    EXPECT_TRUE(d.outcome->product.isActive);
    EXPECT_TRUE(d.row(removed)->isActive);
    // Bringing back is an online call, never an outbox event.
    EXPECT_TRUE(d.events().empty());
}

TEST_F(AddItemSheetTest, ASecondSaveOfTheSameSheetUsesTheSameProductId) {
    d.addProduct(8, QStringLiteral("Rice"), 1000);
    ASSERT_TRUE(d.loadHost());
    open();
    fill(QStringLiteral("Jeera"), QStringLiteral("40"));
    // Replaces the proposed number with the one Rice already has, so the first save is refused
    // after the form itself has passed its checks.
    d.retype("item-plu", "8");
    ASSERT_TRUE(d.press("item-save"));
    EXPECT_TRUE(waitUntil([&] { return d.h.text("form-error") == "Item number #8 is already used by Rice"; }));
    AddItemSheetModel* sheet = model();
    ASSERT_NE(sheet, nullptr);
    // Copied out now, because the model belongs to the sheet and must not be used once the second
    // save has closed it.
    const std::optional<QString> first = sheet->productId();
    ASSERT_TRUE(first);

    d.retype("item-plu", "9");
    ASSERT_TRUE(d.press("item-save"));
    ASSERT_TRUE(closedWith(AddItemOutcome::Kind::added));
    // The id is kept from the first attempt, so saving again after a refusal continues the same
    // product and does not start another.
    EXPECT_EQ(d.outcome->product.id, *first);
}

TEST_F(AddItemSheetTest, ADeviceWithoutAnIdentityShowsTheErrorsAndSavesNothing) {
    ASSERT_TRUE(d.loadHost());
    open();
    // The identity goes away while the sheet is open. The form is still checked first, so the
    // empty name is reported as usual.
    d.h.container().read(deviceIdentityProvider).set(std::nullopt);
    ASSERT_TRUE(d.press("item-save"));
    EXPECT_EQ(d.h.text("item-name-error"), "Enter the product name");
    fill(QStringLiteral("Jeera"), QStringLiteral("40"));
    ASSERT_TRUE(d.press("item-save"));
    // The form is now valid and still nothing may be saved. The wait gives a wrong save time to
    // close the sheet or to write an event.
    d.h.settle(100);
    EXPECT_TRUE(d.h.isShown("add-item-sheet"));
    EXPECT_TRUE(d.events().empty());
}

}  // namespace
}  // namespace tavelko
