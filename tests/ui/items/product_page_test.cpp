/*
 * Tests the product page from the user's side: what each role sees, how an edit is reduced to its
 * changed fields, what blocks an edit or a delete, and how refusals, lost connections and slow
 * answers are shown. The fixture stores one item and gives the fake server answers for editing and
 * deactivating it. A test opens the page, presses and types, then compares three records: the
 * bodies the server received, the local row and the messages said. Edits and deletes go straight
 * to the server, and the local row changes only after its answer, so several tests also check that
 * the outbox stayed empty or the row untouched.
 */
#include "ui/items/items_fixture.h"

#include "l10n/language_controller.h"
#include "providers/catalogue_flows.h"
#include "providers/pos_providers.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::FakeHold;
using test::FakeRequest;
using test::FakeResponse;
using test::ItemsDevice;
using test::Json;
using test::runTask;
using test::waitUntil;

// The server's answer to an edit, from the fields it was sent over the item as it stood.
Json editedAnswer(const Json& sent, int cancelled = 0) {
    // The fallbacks repeat the item the fixture stores, so a field that was not sent comes back
    // unchanged. The barcode and the other-category text are tested with contains() because null
    // is a real value for them, meaning removed, and value() with a string default throws on a
    // null.
    Json a{{"shopProductId", "p-1"},
           {"productName", sent.value("productName", "Basmati Rice")},
           {"barcodeEan", sent.contains("barcodeEan") ? sent["barcodeEan"] : Json("8901000000011")},
           {"categoryCode", sent.value("categoryCode", "staples")},
           {"categoryOtherText", sent.contains("categoryOtherText") ? sent["categoryOtherText"] : Json(nullptr)},
           {"isActive", true},
           {"changes", Json::array()},
           {"cancelledPriceSwitches", Json::array()},
           {"currentSellingPrice", sent.value("sellingPrice", "90.00")},
           {"lowStockThreshold", sent.value("lowStockThreshold", "5.000")}};
    for (int i = 0; i < cancelled; ++i) a["cancelledPriceSwitches"].push_back(Json{{"batchId", "b-1"}});
    return a;
}

// Holds one item, "p-1", with no stock, a price of 9000 paise and a threshold of five units. The
// server handler reads editAnswer and cancelled at the time of each request, so a test may set
// them after the page is open.
class ProductPageTest : public ::testing::Test {
protected:
    ProductPageTest() {
        rice = d.addProduct(1, QStringLiteral("Basmati Rice"), 0, 9000, QStringLiteral("8901000000011"));
        d.server.route("PATCH", "/inventory/products/p-1", [this](const FakeRequest& r) {
            // Recorded before the answer is chosen, so an edit that the server refuses is in the
            // list too.
            sent.push_back(r.json());
            if (editAnswer) return *editAnswer;
            return FakeResponse::json(200, editedAnswer(r.json(), cancelled));
        });
        d.server.route("POST", "/inventory/products/p-1/deactivate", [](const FakeRequest&) {
            return FakeResponse::json(200,
                                      Json{{"shopProductId", "p-1"}, {"isActive", false}, {"totalAvailableQuantity", "0.000"}});
        });
    }
    ~ProductPageTest() override { test::QmlTestHarness::language().chooseCode(QStringLiteral("en")); }

    // The usual start of a test. A failed ASSERT in a helper like this leaves only the helper, so
    // the test body would still go on to its own checks.
    void open(QSize size = {1280, 768}) {
        ASSERT_TRUE(d.loadHost(size));
        d.openPage(rice);
        ASSERT_TRUE(d.waitShown("product-details-card"));
    }
    void startEdit() {
        ASSERT_TRUE(d.press("product-edit"));
        ASSERT_TRUE(d.waitShown("product-edit-card"));
    }
    // Json keeps its keys in insertion order, so the tests compare the order of the fields as well
    // as their names.
    std::vector<QString> keysSent(const Json& body) {
        std::vector<QString> keys;
        for (const auto& [k, v] : body.items()) keys.push_back(QString::fromStdString(k));
        return keys;
    }

    ItemsDevice d;
    QString rice;
    std::vector<Json> sent;
    // While empty, the answer is built from the fields sent. Once set, it is given to every later
    // edit until the test changes it.
    std::optional<FakeResponse> editAnswer;
    int cancelled = 0;
};

TEST_F(ProductPageTest, TheOwnerSeesTheDetailsTheStockActionsAndTheEditButton) {
    open();
    EXPECT_EQ(d.h.text("detail-item-number"), "#1");
    EXPECT_EQ(d.h.text("detail-barcode"), "8901000000011");
    // 9000 paise and 5000 thousandths are turned into "₹90.00" and "5 pcs" for display.
    EXPECT_EQ(d.h.text("detail-price"), QString::fromUtf8("₹90.00 per pcs"));
    EXPECT_EQ(d.h.text("detail-stock"), "0 pcs");
    EXPECT_EQ(d.h.text("detail-threshold"), "5 pcs");
    EXPECT_EQ(d.h.text("detail-category"), "Staples & Grains");
    EXPECT_FALSE(d.h.isShown("detail-named"));
    for (const char* key : {"product-edit", "product-stock-card", "stock-in", "stock-reduce", "stock-correct",
                            "product-batches-card", "product-delete"})
        EXPECT_TRUE(d.h.isShown(key)) << key;
    EXPECT_FALSE(d.h.isShown("product-removed"));
}

TEST_F(ProductPageTest, ACashierSeesTheDetailsOnlyAndARemovedItemShowsItsBanner) {
    d.setRole("CASHIER");
    open({412, 760});
    EXPECT_EQ(d.h.text("detail-stock"), "0 pcs");
    for (const char* key : {"product-edit", "product-stock-card", "product-batches-card", "product-delete"})
        EXPECT_FALSE(d.h.isShown(key)) << key;

    // The owner's device, the item deleted meanwhile: the banner, the details, nothing else.
    d.setRole("OWNER");
    d.h.settle();
    EXPECT_TRUE(d.h.isShown("product-delete"));
    // Changes only the local row, as when the deletion comes from elsewhere. The open page has to
    // notice it without being loaded again.
    runTask(d.products().setActive(rice, false, d.clock.now()));
    ASSERT_TRUE(d.waitShown("product-removed"));
    EXPECT_EQ(d.h.text("product-removed-text"), "Basmati Rice was deleted. It is not on the bill or in search.");
    for (const char* key : {"product-edit", "product-stock-card", "product-delete"})
        EXPECT_FALSE(d.h.isShown(key)) << key;
}

TEST_F(ProductPageTest, APageForAnIdWithNoRowSaysOnlyThatTheItemIsGone) {
    ASSERT_TRUE(d.loadHost());
    // No product has this id, so the flow opens a page with no row behind it.
    d.openPage(QStringLiteral("p-404"));
    ASSERT_TRUE(d.waitShown("product-gone"));
    EXPECT_EQ(d.h.text("product-gone"), "This item is no longer on this device.");
    EXPECT_FALSE(d.h.isShown("product-details-card"));
    EXPECT_FALSE(d.h.isShown("product-edit"));
}

TEST_F(ProductPageTest, AnEditSendsOnlyTheChangedFieldsAndAValueTypedBackIsNoChange) {
    open();
    startEdit();
    EXPECT_EQ(d.h.text("edit-name"), "Basmati Rice");
    EXPECT_EQ(d.h.text("edit-selling"), "90.00");
    EXPECT_EQ(d.h.text("edit-threshold"), "5.000");
    // The name changed and typed back, the threshold written another way: no change.
    d.retype("edit-name", "Basmati");
    // The name is compared after trimming the ends and joining runs of spaces, which gives
    // "Basmati Rice" again.
    d.retype("edit-name", "  Basmati   Rice ");
    // Compared as an amount: "5" and "5.000" are both 5000 thousandths.
    d.retype("edit-threshold", "5");
    ASSERT_TRUE(d.press("product-save"));
    ASSERT_TRUE(d.waitGone("product-edit-card"));
    // With nothing changed, Save just closes the form and the server is not asked.
    EXPECT_TRUE(sent.empty());

    // Now only the price and the barcode's removal go to the server.
    startEdit();
    d.retype("edit-selling", "92.5");
    // Emptying the field is a change of its own. It goes out as null, while a barcode left alone
    // is not in the body at all.
    d.retype("edit-barcode", "");
    ASSERT_TRUE(d.press("product-save"));
    ASSERT_TRUE(d.waitGone("product-edit-card"));
    ASSERT_EQ(sent.size(), 1u);
    // The first four keys come with each edit. The changed fields follow, and name and threshold
    // are missing because they still match the row.
    EXPECT_EQ(keysSent(sent[0]), (std::vector<QString>{"eventId", "shopId", "deviceId", "occurredAt", "barcodeEan",
                                                        "sellingPrice"}));
    EXPECT_TRUE(sent[0]["barcodeEan"].is_null());
    EXPECT_EQ(sent[0]["sellingPrice"], "92.50");
    // The list covers the whole test, so a count of one also proves that the earlier save without
    // changes made no request.
    ASSERT_EQ(d.adminCalls().size(), 1u);
    EXPECT_EQ(d.adminCalls()[0].path, "/inventory/products/p-1");
    // The server's answer is the item now; nothing went to the outbox.
    EXPECT_TRUE(waitUntil([&] { return d.row(rice)->currentSellingPricePaise == 9250; }));
    EXPECT_EQ(d.row(rice)->barcodeEan, std::nullopt);
    EXPECT_EQ(d.h.text("detail-barcode"), "None");
    EXPECT_TRUE(d.events().empty());
}

TEST_F(ProductPageTest, ChoosingAnotherCategoryDropsTheOthersTextAndAnEmptiedThresholdIsFiveUnits) {
    runTask(d.database().transaction([&](db::Tx& tx) {
        db::ShopProductsCompanion c;
        c.categoryCode = QStringLiteral("others");
        c.categoryOtherText = QStringLiteral("Incense");
        // Must differ from five units. With 5000 here, the emptied threshold would equal the
        // stored one and would not be sent.
        c.lowStockThresholdMilli = 2000;
        tx.update(d.database().shopProducts(), c, QStringLiteral("id = ?"), {rice});
    }));
    open();
    EXPECT_EQ(d.h.text("detail-named"), "Incense");
    startEdit();
    EXPECT_TRUE(d.h.isShown("edit-category-other"));
    ASSERT_TRUE(d.h.click("edit-category"));
    ASSERT_TRUE(d.waitShown("category-option-medical_pharmacy"));
    ASSERT_TRUE(d.h.click("category-option-medical_pharmacy"));
    ASSERT_TRUE(d.waitGone("category-sheet"));
    EXPECT_FALSE(d.h.isShown("edit-category-other"));
    d.retype("edit-threshold", "");
    ASSERT_TRUE(d.press("product-save"));
    ASSERT_TRUE(d.waitGone("product-edit-card"));
    ASSERT_EQ(sent.size(), 1u);
    // The old text "Incense" is not cleared by a field of its own: only the new category code is
    // sent.
    EXPECT_EQ(keysSent(sent[0]), (std::vector<QString>{"eventId", "shopId", "deviceId", "occurredAt", "categoryCode",
                                                        "lowStockThreshold"}));
    EXPECT_EQ(sent[0]["categoryCode"], "medical_pharmacy");
    EXPECT_EQ(sent[0]["lowStockThreshold"], "5.000");
}

TEST_F(ProductPageTest, FieldErrorsShowAfterTheFirstSaveAndNoCallIsMadeUntilTheFormReads) {
    open();
    startEdit();
    d.retype("edit-name", "");
    // Three different failures at once: an empty name, a price that reads as a number but is not
    // above 0, and a barcode of 3 digits where at least 8 are needed.
    d.retype("edit-selling", "0");
    d.retype("edit-barcode", "123");
    // Nothing is marked before the first Save, so a half-typed form is not covered in errors.
    EXPECT_FALSE(d.h.isShown("edit-name-error"));
    EXPECT_FALSE(d.h.isShown("edit-selling-error"));
    ASSERT_TRUE(d.press("product-save"));
    EXPECT_EQ(d.h.text("edit-name-error"), "Enter the product name");
    EXPECT_EQ(d.h.text("edit-selling-error"), "The selling price must be more than 0");
    EXPECT_EQ(d.h.text("edit-barcode-error"), "A barcode has 8 to 14 digits (or leave it blank)");
    // After the first Save the errors follow the typing, so this one clears without another press.
    // The other two fields are still wrong, and the form stays open.
    d.retype("edit-name", "Rice");
    EXPECT_FALSE(d.h.isShown("edit-name-error"));
    EXPECT_TRUE(d.h.isShown("product-edit-card"));
    EXPECT_TRUE(sent.empty());
}

TEST_F(ProductPageTest, UnsentChangesAndAnOpenBillBlockTheServerCallsWithTheirNotices) {
    // Queued before the page opens. An edit or a delete made now would overtake a change to the
    // same item that the server has not seen.
    d.enqueueFor(rice);
    open();
    ASSERT_TRUE(d.press("product-edit"));
    EXPECT_TRUE(waitUntil([&] {
        return d.h.text("product-notice-text") ==
               "This item has changes waiting to be sent to the server. Try again in a moment, once they have been sent.";
    }));
    EXPECT_FALSE(d.h.isShown("product-edit-card"));
    ASSERT_TRUE(d.press("product-delete"));
    // Gives a dialog time to appear, so that the check below does not pass merely because it ran
    // too early.
    d.h.settle(100);
    EXPECT_FALSE(d.h.isShown("delete-dialog"));
    // Without this the unsent change would still block the delete, and the bill would not be what
    // is tested.
    d.clearOutbox();

    // On a draft bill: the item cannot be deleted, and the server is not asked.
    runTask(d.h.container().read(draftBillRepositoryProvider).addItemToActiveDraft(1000, rice, 9000));
    ASSERT_TRUE(d.press("product-delete"));
    // Waits for the exact sentence, because the notice about unsent changes may still be on
    // screen.
    EXPECT_TRUE(waitUntil([&] {
        return d.h.text("product-notice-text") ==
               "Basmati Rice is on the current bill. Remove it from the bill first, then delete it.";
    }));
    EXPECT_FALSE(d.h.isShown("delete-dialog"));
    EXPECT_TRUE(d.adminCalls().empty());
    EXPECT_TRUE(d.row(rice)->isActive);
}

TEST_F(ProductPageTest, DeletingAsksFirstThenClosesThePageAndSaysSo) {
    open();
    ASSERT_TRUE(d.press("product-delete"));
    ASSERT_TRUE(d.waitShown("delete-dialog"));
    EXPECT_EQ(d.h.text("delete-dialog-title"), "Delete Basmati Rice?");
    // The opening words fit the fixture's stock of 0.
    EXPECT_EQ(d.h.text("delete-dialog-text"),
              "Nothing left in stock. It disappears from the list and from search. Its stock and its history are "
              "kept. To bring it back, add an item with the same barcode.");
    ASSERT_TRUE(d.press("delete-back"));
    ASSERT_TRUE(d.waitGone("delete-dialog"));
    // Going back from the question must leave no trace on the server, so the single call counted
    // at the end belongs to the second attempt.
    EXPECT_TRUE(d.adminCalls().empty());

    ASSERT_TRUE(d.press("product-delete"));
    ASSERT_TRUE(d.waitShown("delete-yes"));
    ASSERT_TRUE(d.press("delete-yes"));
    // The flag is set when the page flow returns, which is how the test learns that the page
    // closed itself after the delete.
    ASSERT_TRUE(waitUntil([&] { return d.pageClosed; }));
    EXPECT_FALSE(d.row(rice)->isActive);
    EXPECT_TRUE(d.said.contains(QStringLiteral("Basmati Rice was deleted")));
    ASSERT_EQ(d.adminCalls().size(), 1u);
    EXPECT_EQ(d.adminCalls()[0].path, "/inventory/products/p-1/deactivate");
    EXPECT_TRUE(d.events().empty());
}

TEST_F(ProductPageTest, ARefusalOrNoConnectionShowsTheTranslatedSentenceAndChangesNothingLocally) {
    // Holds the barcode that is typed below. The server's refusal carries only a code, so the name
    // and number in the message have to come from this row on the device.
    d.addProduct(2, QStringLiteral("Toor Dal"), 1000, 12000, QStringLiteral("8901000000028"));
    editAnswer = FakeResponse::json(409, Json{{"code", "DUPLICATE_BARCODE"}});
    open();
    startEdit();
    d.retype("edit-barcode", "8901000000028");
    ASSERT_TRUE(d.press("product-save"));
    EXPECT_TRUE(waitUntil([&] {
        return d.h.text("edit-error") == "This barcode is already used by Toor Dal (#2).";
    }));
    // The form keeps what was typed after a refusal, so the user can correct it or press Save
    // again, as the next step does.
    EXPECT_EQ(d.h.text("edit-barcode"), "8901000000028");
    EXPECT_EQ(d.row(rice)->barcodeEan, std::optional<QString>("8901000000011"));

    // Offline, in Kannada.
    d.faults.offline = true;
    // Changed while the form is open, so the next refusal has to appear in the new language in
    // place of the old English one.
    runTask(test::QmlTestHarness::language().choose(AppLanguage::Kn));
    ASSERT_TRUE(d.press("product-save"));
    EXPECT_TRUE(waitUntil([&] {
        return d.h.text("edit-error") ==
               QString::fromUtf8("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಇಲ್ಲ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಇದ್ದಾಗ ಮಾತ್ರ ಐಟಂಗಳನ್ನು ಬದಲಾಯಿಸಬಹುದು.");
    }));
    EXPECT_TRUE(d.h.isShown("product-edit-card"));
    EXPECT_EQ(d.row(rice)->barcodeEan, std::optional<QString>("8901000000011"));

    // A delete refused while offline says it in the notice; the item stays.
    ASSERT_TRUE(d.press("product-cancel"));
    ASSERT_TRUE(d.waitShown("discard-yes"));
    ASSERT_TRUE(d.press("discard-yes"));
    ASSERT_TRUE(d.waitGone("product-edit-card"));
    ASSERT_TRUE(d.press("product-delete"));
    ASSERT_TRUE(d.waitShown("delete-yes"));
    ASSERT_TRUE(d.press("delete-yes"));
    EXPECT_TRUE(waitUntil([&] {
        return d.h.text("product-notice-text") ==
               QString::fromUtf8("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಇಲ್ಲ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಇದ್ದಾಗ ಮಾತ್ರ ಐಟಂಗಳನ್ನು ಬದಲಾಯಿಸಬಹುದು.");
    }));
    EXPECT_TRUE(d.row(rice)->isActive);
    // A delete that could not reach the server leaves the page open, for the notice to be read and
    // the delete tried again.
    EXPECT_FALSE(d.pageClosed);
}

TEST_F(ProductPageTest, BackWaitsWhileTheServerIsAskedAndAsksBeforeDroppingChanges) {
    // Keeps an answer back until release() is called, which lets the test look at the page in the
    // middle of a save.
    auto hold = std::make_shared<FakeHold>();
    open();
    startEdit();
    d.retype("edit-selling", "95");
    // Dirty: Back asks, and "Keep editing" keeps the form.
    d.h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(d.waitShown("discard-dialog"));
    EXPECT_EQ(d.h.text("discard-dialog-text"), "Your changes to Basmati Rice have not been saved.");
    ASSERT_TRUE(d.press("discard-keep"));
    ASSERT_TRUE(d.waitGone("discard-dialog"));
    EXPECT_TRUE(d.h.isShown("product-edit-card"));

    // While the save runs, Back does nothing and every action waits.
    editAnswer = FakeResponse::json(200, editedAnswer(Json{{"sellingPrice", "95.00"}}, 1)).heldBy(hold);
    ASSERT_TRUE(d.press("product-save"));
    // Once a request is waiting, the save is certainly under way, so the checks on the button text
    // and the disabled buttons cannot run too early.
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    EXPECT_EQ(d.h.text("product-save"), "Saving...");
    EXPECT_FALSE(d.h.property("product-save", "enabled").toBool());
    EXPECT_FALSE(d.h.property("product-cancel", "enabled").toBool());
    d.h.pressKey(Qt::Key_Escape);
    // Leaves time for a wrong reaction to Back before the two checks that nothing happened.
    d.h.settle(100);
    EXPECT_FALSE(d.h.isShown("discard-dialog"));
    EXPECT_FALSE(d.pageClosed);
    hold->release();

    // The edit cancelled a waiting price: the owner is told once.
    ASSERT_TRUE(d.waitShown("price-switch-cancelled"));
    EXPECT_EQ(d.h.text("price-switch-cancelled-text"),
              "Basmati Rice had a new selling price waiting to start after the current stock. Because you changed the "
              "price by hand, that waiting price was cancelled.");
    ASSERT_TRUE(d.press("price-switch-ok"));
    ASSERT_TRUE(d.waitGone("price-switch-cancelled"));
    EXPECT_EQ(d.row(rice)->currentSellingPricePaise, 9500);

    // Not dirty: Back closes the page at once.
    d.h.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return d.pageClosed; }));
}

// The stock sheets as their own screens answer them: stock in adds two units.
class StockAnsweringFlows final : public AppCatalogueFlows {
public:
    using AppCatalogueFlows::AppCatalogueFlows;
    // The product is a copy, and only that copy gains the two units; the database row keeps its
    // stock. A message that names the new stock must therefore come from the returned row. The
    // call and its prefill are recorded before `answers` is looked at, so a sheet closed without a
    // stock-in counts as well.
    QCoro::Task<std::optional<db::ShopProductRow>> showStockInSheet(db::ShopProductRow product,
                                                                    StockInPrefill prefill) override {
        ++stockIns;
        prefills.push_back(prefill);
        if (!answers) co_return std::nullopt;
        product.totalAvailableMilli += 2000;
        co_return product;
    }
    // Answers as a sheet closed without a change, so the page has nothing to say afterwards.
    QCoro::Task<std::optional<db::ShopProductRow>> showReduceStockSheet(db::ShopProductRow) override {
        ++reduces;
        co_return std::nullopt;
    }
    int stockIns = 0;
    int reduces = 0;
    std::vector<StockInPrefill> prefills;
    bool answers = true;  // false: the stock-in sheet is closed without a stock-in
};

TEST_F(ProductPageTest, StockInAndReduceOpenTheirSheetsAndTheNewStockIsSaid) {
    auto flows = std::make_shared<StockAnsweringFlows>(d.h.container(), d.h.container().readShared(pageStackProvider));
    // Done before open(), because openPage reads the provider when it starts the flow. The
    // replacement is built on the same container and page stack, so the page itself opens as usual
    // and only the two stock sheets differ.
    d.h.container().overrideWithValue<CatalogueFlows>(catalogueFlowsProvider, flows);
    open();
    ASSERT_TRUE(d.press("stock-in"));
    EXPECT_TRUE(waitUntil([&] { return d.h.isShown("product-message"); }));
    // The row starts at 0 and the answer holds 2000 thousandths, shown as 2 pcs.
    EXPECT_EQ(d.h.text("product-message-text"), "Basmati Rice: 2 pcs in stock");
    ASSERT_TRUE(d.press("stock-reduce"));
    EXPECT_EQ(flows->stockIns, 1);
    EXPECT_EQ(flows->reduces, 1);
    // One message for two sheets: the stock-in was said, and the reduce without an answer was not.
    EXPECT_EQ(d.said.size(), 1);
}

TEST_F(ProductPageTest, ACountAboveTheBooksGoesOnToStockInAndItsAnswerIsSaidAsAfterStockIn) {
    d.server.route("POST", "/inventory/products/p-1/stock-count", [](const FakeRequest&) {
        // The server refuses the count and reports its own stock as 0, below the 2 counted. Units
        // above the books have to arrive through a stock-in, so the page goes on to that sheet.
        return FakeResponse::json(409, Json{{"code", "COUNT_ABOVE_STOCK"}, {"serverQuantity", "0.000"}});
    });
    auto flows = std::make_shared<StockAnsweringFlows>(d.h.container(), d.h.container().readShared(pageStackProvider));
    d.h.container().overrideWithValue<CatalogueFlows>(catalogueFlowsProvider, flows);
    open();
    // Both passes use the same open page. The first sheet answers with new stock, the second is
    // closed without any.
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers);
        flows->answers = answers;
        // Removes the first pass's message, which would otherwise fail the empty check in the
        // second.
        d.said.clear();
        ASSERT_TRUE(d.press("stock-correct"));
        ASSERT_TRUE(d.waitShown("correct-stock-sheet"));
        d.retype("correct-qty", QStringLiteral("2"));
        ASSERT_TRUE(d.press("correct-save"));
        ASSERT_TRUE(d.waitGone("correct-stock-sheet"));
        // The prefills pile up over both passes, so one is expected after the first and two after
        // the second.
        ASSERT_TRUE(waitUntil([&] { return flows->prefills.size() == (answers ? 1u : 2u); }));
        // With 0 on the server, the 2 units counted are all surplus, so the stock-in sheet starts
        // at 2000 thousandths.
        EXPECT_EQ(flows->prefills.back().quantityMilli, 2000);
        d.h.settle(100);
        if (answers) {
            ASSERT_TRUE(waitUntil([&] { return d.h.isShown("product-message"); }));
            EXPECT_EQ(d.h.text("product-message-text"), "Basmati Rice: 2 pcs in stock");
            EXPECT_EQ(d.said, QStringList{QStringLiteral("Basmati Rice: 2 pcs in stock")});
        } else {
            // Checks the recorded messages and not the screen, where the first pass's message may
            // still be showing.
            EXPECT_TRUE(d.said.isEmpty()) << "a stock-in that did not happen is not said";
        }
    }
}

}  // namespace
}  // namespace tavelko
