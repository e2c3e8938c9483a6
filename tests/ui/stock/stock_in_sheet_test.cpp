/*
 * Exercises the sheet that adds stock to a product, from opening values through field checks to
 * the stored result. The usual path is to seed a product, open the sheet, fill in quantity,
 * purchase price and selling price, and save. A save may stop at a field error, pause on a
 * question about the new selling price, or be refused with a sentence in the form. When it goes
 * through, the sheet closes, the flow answers with the updated product and one event is recorded.
 * Stock is in milli-units and prices are in paise, while the fields take plain decimals.
 */
#include "ui/stock/stock_fixture.h"

#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace tavelko {
namespace {

using test::StockFixture;
using test::waitUntil;

// Fills the three fields as typed and presses Save.
void fillAndSave(StockFixture& f, const QString& qty, const QString& purchase, const QString& selling) {
    // The selling field opens already filled with the current price, so typing has to replace what
    // is there.
    f.retype("stockin-qty", qty);
    f.retype("stockin-purchase", purchase);
    f.retype("stockin-selling", selling);
    f.press("stockin-save");
    // This lets the view settle but does not wait for the save to finish. Callers still wait for
    // closed(), the question or an error.
    f.h.settle();
}

TEST(StockInSheet, AnUnchangedPriceAsksNothingAddsTheStockAndSendsImmediate) {
    StockFixture f;
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    // The tags in the name are deliberate: they must appear on screen as typed and not turn the
    // text bold. No alert is given, so the fixture's 5000 applies, shown as 5 pcs.
    const auto rice = f.add(12, "Rice <b>1kg</b>", 6000, 5000);
    ASSERT_TRUE(f.openStockIn(rice));
    EXPECT_EQ(f.h.text("stockin-title"), "Stock IN");
    EXPECT_EQ(f.h.text("stockin-item"), "#12 Rice <b>1kg</b>");
    EXPECT_EQ(f.h.property("stockin-item", "textFormat").toInt(), 0);  // Text.PlainText
    EXPECT_EQ(f.h.text("stockin-stock"), "In stock: 5 pcs · low-stock alert at 5 pcs");
    EXPECT_FALSE(f.shown("stockin-notice"));
    // The field starts from the stored price, 6000 paise written as 60.00.
    EXPECT_EQ(f.h.text("stockin-selling"), "60.00");
    EXPECT_TRUE(f.h.property("stockin-qty", "activeFocus").toBool());
    EXPECT_TRUE(f.shown("sheet-handle"));

    // 60.00 is the same 6000 paise as stored, so there is no price change to ask about even though
    // 5 pieces are on hand.
    fillAndSave(f, "2.5", "45", "60.00");
    EXPECT_FALSE(f.shown("price-apply-dialog"));
    ASSERT_TRUE(f.closed());
    ASSERT_TRUE(f.answer.has_value());
    // 5000 on hand plus 2500 added makes 7500, and the answer must agree with the stored row.
    EXPECT_EQ(f.answer->totalAvailableMilli, 7500);
    EXPECT_EQ(f.product(rice.id).totalAvailableMilli, 7500);
    EXPECT_EQ(f.pages().openCount(), 0);
    const auto events = f.events();
    // Stops the test here if the count is wrong, since the lines below index the first event.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].eventType, "STOCK_IN_BATCH");
    const auto body = StockFixture::payload(events[0]);
    EXPECT_EQ(body["shopProductId"], "p12");
    // Quantities are sent with three decimals and prices with two, so "45" goes out as "45.00".
    EXPECT_EQ(body["quantityAdded"], "2.500");
    EXPECT_EQ(body["purchasePricePerUnit"], "45.00");
    EXPECT_EQ(body["sellingPricePerUnit"], "60.00");
    EXPECT_EQ(body["sellingPriceApplyMode"], "IMMEDIATE");
}

// A new selling price with stock on hand asks once per Save; the answer decides the event's
// mode and whether the device sells at the new price now.
TEST(StockInSheet, ANewPriceWithStockOnHandAsksAndTheAnswerDecidesTheModeAndTheLocalPrice) {
    struct Case {
        const char* button;
        const char* mode;
        qint64 localPriceAfter;
    };
    // Both answers save the stock. They differ in the mode sent and in the local price, which
    // becomes 7000 at once or stays at 6000 until the old batch is gone.
    for (const Case c : {Case{"price-now", "IMMEDIATE", 7000}, Case{"price-after", "AFTER_EXISTING_BATCH", 6000}}) {
        SCOPED_TRACE(c.button);
        StockFixture f;
        ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
        const auto oil = f.add(3, "Oil", 6000, 2000);
        ASSERT_TRUE(f.openStockIn(oil));
        // 70 is 7000 paise against the stored 6000, and 2 pieces are on hand. Both conditions are
        // needed for the question.
        fillAndSave(f, "4", "50", "70");
        ASSERT_TRUE(waitUntil([&] { return f.shown("price-apply-dialog"); }, 5000));
        EXPECT_EQ(f.h.text("price-title"), "The selling price is changing");
        EXPECT_EQ(f.h.text("price-text"),
                  "Apply the new selling price immediately to all stock, or auto-switch after the existing batch "
                  "finishes?");
        // Nothing is written while the question is open.
        EXPECT_TRUE(f.events().empty());
        // Save stays disabled while the question is open, so a second press cannot start another
        // save.
        EXPECT_FALSE(f.h.property("stockin-save", "enabled").toBool());
        f.press(c.button);
        ASSERT_TRUE(f.closed());
        ASSERT_TRUE(f.answer.has_value());
        EXPECT_EQ(f.answer->currentSellingPricePaise, c.localPriceAfter);
        // The quantity does not depend on the answer: 2000 plus 4000 is 6000 either way.
        EXPECT_EQ(f.answer->totalAvailableMilli, 6000);
        const auto events = f.events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(StockFixture::payload(events[0])["sellingPriceApplyMode"], c.mode);
        // The new price is sent in both modes, even when this device keeps selling at the old one.
        EXPECT_EQ(StockFixture::payload(events[0])["sellingPricePerUnit"], "70.00");
    }
}

TEST(StockInSheet, CancelOrATapBesideTheQuestionSavesNothingAndKeepsTheFormAsTyped) {
    // Only the first entry names a button. The other two select the branches below for a click
    // outside the dialog and for the Escape key.
    for (const char* way : {"price-cancel", "price-outside", "escape"}) {
        SCOPED_TRACE(way);
        StockFixture f;
        ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
        const auto oil = f.add(3, "Oil", 6000, 2000);
        ASSERT_TRUE(f.openStockIn(oil));
        fillAndSave(f, "4", "50", "70");
        ASSERT_TRUE(waitUntil([&] { return f.shown("price-apply-dialog"); }, 5000));
        // The point (6, 6) is in the window's top left corner, away from the dialog.
        if (std::string(way) == "escape") f.h.pressKey(Qt::Key_Escape);
        else if (std::string(way) == "price-outside") QTest::mouseClick(f.h.window(), Qt::LeftButton, {}, QPoint(6, 6));
        else f.press(way);
        // The question counts as an open page of its own. A count of 1 means it has gone and the
        // sheet beneath it is still there.
        ASSERT_TRUE(waitUntil([&] { return f.pages().openCount() == 1; }, 5000));
        f.h.settle();

        EXPECT_FALSE(f.answered);
        EXPECT_TRUE(f.events().empty());
        EXPECT_EQ(f.product(oil.id).totalAvailableMilli, 2000);
        EXPECT_EQ(f.product(oil.id).currentSellingPricePaise, 6000);
        // The fields keep the text as typed, "4" and "50", and are not rewritten as "4.000" or
        // "50.00".
        EXPECT_EQ(f.h.text("stockin-qty"), "4");
        EXPECT_EQ(f.h.text("stockin-purchase"), "50");
        EXPECT_EQ(f.h.text("stockin-selling"), "70");
        EXPECT_TRUE(f.h.property("stockin-save", "enabled").toBool());

        // Saving again asks again.
        f.press("stockin-save");
        ASSERT_TRUE(waitUntil([&] { return f.shown("price-apply-dialog"); }, 5000));
        f.press("price-now");
        ASSERT_TRUE(f.closed());
        // Save was pressed twice but only the confirmed one recorded an event, so the cancelled
        // attempt left nothing behind.
        EXPECT_EQ(f.events().size(), 1u);
    }
}

TEST(StockInSheet, ANewPriceForAnItemWithNoStockAsksNothingAndAppliesAtOnce) {
    // Negative stock counts as none on hand, just like zero: there is no earlier batch to sell out
    // at the old price.
    for (const qint64 stock : {qint64(0), qint64(-500)}) {
        SCOPED_TRACE(stock);
        StockFixture f;
        ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
        const auto salt = f.add(7, "Salt", 2000, stock);
        ASSERT_TRUE(f.openStockIn(salt));
        fillAndSave(f, "10", "15", "25");
        ASSERT_TRUE(f.closed());
        EXPECT_FALSE(f.shown("price-apply-dialog"));
        ASSERT_TRUE(f.answer.has_value());
        EXPECT_EQ(f.answer->currentSellingPricePaise, 2500);
        // The quantity is added to the stock as it stands, so a negative balance is made up first:
        // -500 plus 10000 gives 9500.
        EXPECT_EQ(f.answer->totalAvailableMilli, stock + 10000);
        EXPECT_EQ(StockFixture::payload(f.events().at(0))["sellingPriceApplyMode"], "IMMEDIATE");
    }
}

TEST(StockInSheet, TheOpenersQuantityAndNoticeStartTheForm) {
    struct Case {
        std::optional<qint64> milli;
        const char* shown;
    };
    // A positive quantity is written without trailing zeros, 2500 as "2.5" and 3000 as "3". Zero,
    // a negative amount and no amount at all leave the field empty for the user to fill.
    for (const Case c : {Case{2500, "2.5"}, Case{3000, "3"}, Case{0, ""}, Case{-1000, ""}, Case{std::nullopt, ""}}) {
        SCOPED_TRACE(c.shown);
        StockFixture f;
        ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
        const auto sugar = f.add(4, "Sugar", 4500, 1000, 2000, "KG");
        ASSERT_TRUE(f.openStockIn(sugar, {c.milli, QStringLiteral("You counted 2.5 kg more than the books.")}));
        EXPECT_EQ(f.h.text("stockin-qty"), c.shown);
        EXPECT_EQ(f.h.text("stockin-stock"), "In stock: 1 kg · low-stock alert at 2 kg");
        ASSERT_TRUE(f.shown("stockin-notice"));
        EXPECT_EQ(f.h.text("stockin-notice"), "You counted 2.5 kg more than the books.");
        // Under the stock line, above the fields.
        EXPECT_GT(f.h.item("stockin-notice")->y(), f.h.item("stockin-stock")->y());
        // The quantity input lies inside a wrapping item, so the wrapper's position is the one to
        // compare with the notice.
        EXPECT_LT(f.h.item("stockin-notice")->y(), f.h.item("stockin-qty")->parentItem()->y());
    }
}

TEST(StockInSheet, FieldErrorsWaitForTheFirstSaveThenFollowTheTypingAndNothingReachesTheDatabase) {
    StockFixture f;
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    const auto tea = f.add(9, "Tea", 12000, 1000);
    ASSERT_TRUE(f.openStockIn(tea));
    f.retype("stockin-qty", "1.2345");
    // The purchase price is left empty on purpose, so that each of the three fields is wrong in
    // its own way.
    f.retype("stockin-selling", "0");
    EXPECT_FALSE(f.shown("stockin-qty-error"));
    EXPECT_FALSE(f.shown("stockin-purchase-error"));
    EXPECT_FALSE(f.shown("stockin-selling-error"));

    // The first Save judges every field at once and turns on checking while typing.
    f.press("stockin-save");
    f.h.settle();
    EXPECT_EQ(f.h.text("stockin-qty-error"), "Quantity must be a number with at most 3 decimals");
    EXPECT_EQ(f.h.text("stockin-purchase-error"), "Enter the purchase price like 50 or 12.50");
    EXPECT_EQ(f.h.text("stockin-selling-error"), "The selling price must be more than 0");

    // From now on each edit is judged as it is typed.
    f.retype("stockin-qty", "0");
    EXPECT_EQ(f.h.text("stockin-qty-error"), "Quantity must be more than 0");
    f.retype("stockin-qty", "1000000000");
    EXPECT_EQ(f.h.text("stockin-qty-error"), "Quantity is too large");
    // A missing leading zero is accepted: ".5" is 500 milli-units.
    f.retype("stockin-qty", ".5");
    EXPECT_FALSE(f.shown("stockin-qty-error"));
    f.retype("stockin-selling", "10000000000");
    EXPECT_EQ(f.h.text("stockin-selling-error"), "That price is too large");
    // Paise allow two decimals, so a third is refused and not rounded.
    f.retype("stockin-selling", "12.505");
    EXPECT_EQ(f.h.text("stockin-selling-error"), "Enter the selling price like 50 or 12.50");
    f.retype("stockin-purchase", "1..2");
    EXPECT_EQ(f.h.text("stockin-purchase-error"), "Enter the purchase price like 50 or 12.50");
    // The quantity is good by now, but "12.505" and "1..2" are not, and one bad field is enough to
    // stop the save.
    f.press("stockin-save");
    f.h.settle();
    EXPECT_FALSE(f.answered);
    EXPECT_TRUE(f.events().empty());
    EXPECT_EQ(f.product(tea.id).totalAvailableMilli, 1000);

    // Letters and signs never enter the fields.
    f.retype("stockin-purchase", "-4a0");
    // The minus sign and the letter are dropped one by one while the digits around them stay, so
    // "-4a0" leaves "40".
    EXPECT_EQ(f.h.text("stockin-purchase"), "40");

    // A buy price of 0 is a price.
    f.retype("stockin-purchase", "0");
    // 120 is the stored 12000 paise again, so the save goes straight through although a piece is
    // in stock.
    f.retype("stockin-selling", "120");
    EXPECT_FALSE(f.shown("stockin-purchase-error"));
    f.press("stockin-save");
    ASSERT_TRUE(f.closed());
    // The ".5" typed earlier is still in the field: 1000 plus 500 makes 1500.
    EXPECT_EQ(f.product(tea.id).totalAvailableMilli, 1500);
    EXPECT_EQ(StockFixture::payload(f.events().at(0))["purchasePricePerUnit"], "0.00");
}

TEST(StockInSheet, SellingBelowThePurchasePriceWarnsAndStillSaves) {
    StockFixture f;
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    // With no stock on hand the price changes below raise no question, and the save can close the
    // sheet directly.
    const auto soap = f.add(5, "Soap", 3000, 0);
    ASSERT_TRUE(f.openStockIn(soap));
    // The selling field still holds the stored 30.00, so a purchase price of 35 is enough to bring
    // up the warning, before any Save.
    f.retype("stockin-purchase", "35");
    EXPECT_TRUE(f.shown("below-cost"));
    // Equal prices do not warn; the selling price has to be lower, as 34.99 is below.
    f.retype("stockin-selling", "35");
    EXPECT_FALSE(f.shown("below-cost"));
    f.retype("stockin-selling", "34.99");
    EXPECT_TRUE(f.shown("below-cost"));
    f.retype("stockin-qty", "3");
    f.press("stockin-save");
    ASSERT_TRUE(f.closed());
    // The warning only informs: the price below cost is stored as 3499 paise.
    EXPECT_EQ(f.product(soap.id).currentSellingPricePaise, 3499);
}

TEST(StockInSheet, ARefusalShowsItsSentenceKeepsTheValuesAndClearsBusy) {
    struct Case {
        const char* role;
        bool removed;
        const char* sentence;
    };
    // Neither refusal can be seen from the fields, which are all valid. Both come back from the
    // save and show in the form's own error line, not under a field.
    for (const Case c : {Case{"CASHIER", false, "Only the owner can add items or stock"},
                         Case{"OWNER", true, "This product is not in the shop any more"}}) {
        SCOPED_TRACE(c.sentence);
        StockFixture f(QString::fromLatin1(c.role));
        ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
        const auto dal = f.add(6, "Dal", 9000, 0);
        ASSERT_TRUE(f.openStockIn(dal));
        // The product goes away after the sheet has opened with it, so the save must look at the
        // stored product and not trust the row it was given.
        if (c.removed) f.remove(dal.id);
        // 90 matches the stored 9000 paise and nothing is in stock, so no price question comes
        // before the refusal.
        fillAndSave(f, "2", "80", "90");
        ASSERT_TRUE(waitUntil([&] { return f.shown("form-error"); }, 5000));
        EXPECT_EQ(f.h.text("form-error"), c.sentence);
        EXPECT_FALSE(f.answered);
        EXPECT_TRUE(f.h.property("stockin-save", "enabled").toBool());
        // The typed values survive and Save is enabled again, so the user loses nothing by the
        // refusal.
        EXPECT_EQ(f.h.text("stockin-qty"), "2");
        EXPECT_TRUE(f.events().empty());
    }
}

TEST(StockInSheet, AFailingSaveClearsBusySaysSoAndLeavesTheRecordsAsTheyWere) {
    StockFixture f;
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    const auto dal = f.add(6, "Dal", 9000, 0);
    ASSERT_TRUE(f.openStockIn(dal));
    // Put in place after the product is added and the sheet is open, so the only thing left to
    // fail is the save's own update.
    f.breakProductWrites();
    fillAndSave(f, "2", "80", "90");
    ASSERT_TRUE(waitUntil([&] { return f.shown("form-error"); }, 5000));
    EXPECT_EQ(f.h.text("form-error"), "That did not work. Please try again.");
    EXPECT_TRUE(f.h.property("stockin-save", "enabled").toBool());
    // The fields are checked as well as the button, since a form left busy after a failure could
    // not be corrected or retried.
    EXPECT_TRUE(f.h.property("stockin-qty", "enabled").toBool());
    EXPECT_FALSE(f.answered);
    // The failed stock update must take the event with it, or the server would hear of stock that
    // was never added here.
    EXPECT_TRUE(f.events().empty());
    EXPECT_EQ(f.product(dal.id).totalAvailableMilli, 0);
}

TEST(StockInSheet, ARefusalIsShownInTheChosenLanguage) {
    StockFixture f(QStringLiteral("CASHIER"));
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    // Chosen before the sheet opens, so its title already appears in Kannada.
    test::runTask(test::QmlTestHarness::language().choose(AppLanguage::Kn));
    const auto dal = f.add(6, "Dal", 9000, 0);
    ASSERT_TRUE(f.openStockIn(dal));
    EXPECT_EQ(f.h.text("stockin-title"), "ಸ್ಟಾಕ್ ಸೇರಿಸಿ");
    fillAndSave(f, "2", "80", "90");
    ASSERT_TRUE(waitUntil([&] { return f.shown("form-error"); }, 5000));
    // Only asks that the sentence is neither the English one nor empty, which leaves the
    // translation free to be reworded.
    EXPECT_NE(f.h.text("form-error"), "Only the owner can add items or stock");
    EXPECT_FALSE(f.h.text("form-error").isEmpty());
    // The language is reached through a static call, not through this fixture, so it is set back
    // to English for the tests that follow.
    test::runTask(test::QmlTestHarness::language().choose(AppLanguage::En));
}

TEST(StockInSheet, DismissingTheSheetAnswersNothingAndWritesNothing) {
    StockFixture f;
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    const auto dal = f.add(6, "Dal", 9000, 0);
    ASSERT_TRUE(f.openStockIn(dal));
    f.retype("stockin-qty", "2");
    f.h.pressKey(Qt::Key_Escape);
    // Dismissal also completes the flow. closed() turns true with an empty answer, which is how a
    // caller tells it from a save.
    ASSERT_TRUE(f.closed());
    EXPECT_FALSE(f.answer.has_value());
    EXPECT_TRUE(f.events().empty());
}

}  // namespace
}  // namespace tavelko
