/*
 * Drives the sheet that takes stock off a product from the outside, by typing and pressing on
 * items found by name. Each test builds its own StockFixture, loads the page host, adds a product
 * and only then opens the sheet through the flows. Results are read from the texts on screen, from
 * the stored product and events, and from the answer the flow gives when the sheet closes. A save
 * finishes later than the press, so tests wait for closed() after a success and for the error text
 * after a refusal.
 */
#include "ui/stock/stock_fixture.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::StockFixture;
using test::waitUntil;

TEST(ReduceStockSheet, ShowsTheItemTheSixReasonsInOrderAndTheOfflineNote) {
    StockFixture f;
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    // Price in paise, then stock and alert in milli-units: 40.00, 2.5 kg on hand, alert at 1 kg.
    const auto flour = f.add(21, "Flour", 4000, 2500, 1000, "KG");
    ASSERT_TRUE(f.openReduce(flour));
    EXPECT_EQ(f.h.text("reduce-title"), "Reduce stock");
    EXPECT_EQ(f.h.text("reduce-item"), "#21 Flour");
    EXPECT_EQ(f.h.text("reduce-stock"), "In stock: 2.5 kg");
    EXPECT_TRUE(f.h.property("reduce-qty", "activeFocus").toBool());
    // Codes and labels pair up by index. A code names the item on screen and is also what the
    // event carries as its reason.
    const char* codes[] = {"DAMAGED", "EXPIRED", "LOST_OR_STOLEN", "RETURNED_TO_SUPPLIER", "OWN_USE", "OTHER"};
    const char* labels[] = {"Damaged", "Expired", "Lost or stolen", "Returned to supplier", "Own use", "Other"};
    for (int i = 0; i < 6; ++i) {
        const QString key = QStringLiteral("reduce-reason-") + QString::fromLatin1(codes[i]);
        ASSERT_TRUE(f.shown(key)) << codes[i];
        EXPECT_EQ(f.h.text(key), labels[i]);
    }
    EXPECT_EQ(f.h.text("reduce-offline-note"),
              "This works without internet. The server is told when this device is online, and it works out the cost "
              "of what is taken off and keeps it as a loss.");
    EXPECT_EQ(f.h.text("reduce-save"), "Take off stock");
}

TEST(ReduceStockSheet, PressingWithoutAReasonShowsTheReasonAndQuantityErrorsAtOnceAndSavesNothing) {
    StockFixture f;
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    const auto flour = f.add(21, "Flour", 4000, 2500, 1000, "KG");
    ASSERT_TRUE(f.openReduce(flour));
    // Four decimals cannot be held in milli-units, which stop at three, so this is refused as
    // malformed and not rounded.
    f.retype("reduce-qty", "1.2345");
    EXPECT_FALSE(f.shown("reduce-reason-error"));
    EXPECT_FALSE(f.shown("reduce-qty-error"));
    // One press judges the reason and the quantity together, so neither error hides the other.
    f.press("reduce-save");
    f.h.settle();
    EXPECT_EQ(f.h.text("reduce-reason-error"), "Choose a reason");
    EXPECT_EQ(f.h.text("reduce-qty-error"), "Quantity must be a number with at most 3 decimals");
    // The errors follow the typing and the choice.
    f.retype("reduce-qty", "1");
    EXPECT_FALSE(f.shown("reduce-qty-error"));
    f.press("reduce-reason-EXPIRED");
    f.h.settle();
    EXPECT_FALSE(f.shown("reduce-reason-error"));
    // Tapping the chosen reason keeps it chosen.
    f.press("reduce-reason-EXPIRED");
    f.h.settle();
    // Reasons act like radio buttons, not toggles: the second press must not clear the choice, and
    // the others stay unselected.
    EXPECT_TRUE(f.h.find("reduce-reason-EXPIRED")->property("selected").toBool());
    EXPECT_FALSE(f.h.find("reduce-reason-DAMAGED")->property("selected").toBool());
    // The one Save press was refused, and correcting the fields afterwards must not save by
    // itself.
    EXPECT_TRUE(f.events().empty());
    EXPECT_EQ(f.product(flour.id).totalAvailableMilli, 2500);
}

TEST(ReduceStockSheet, OtherNeedsANoteWhileAnyOtherReasonSavesWithoutOne) {
    StockFixture f;
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    const auto flour = f.add(21, "Flour", 4000, 2500, 1000, "KG");
    ASSERT_TRUE(f.openReduce(flour));
    // The label sits on the item that wraps the text input, hence the step to the parent.
    EXPECT_EQ(f.h.find("reduce-note")->parent()->property("label").toString(), "Note (optional)");
    f.press("reduce-reason-OTHER");
    f.h.settle();
    EXPECT_EQ(f.h.find("reduce-note")->parent()->property("label").toString(), "What happened?");
    f.retype("reduce-qty", "0.5");
    // Spaces alone count as no note, so OTHER is still refused.
    f.retype("reduce-note", "   ");
    f.press("reduce-save");
    f.h.settle();
    EXPECT_EQ(f.h.text("reduce-note-error"), "Say what happened");
    EXPECT_TRUE(f.events().empty());

    // The note is only required for OTHER, so changing the reason drops the error without another
    // Save.
    f.press("reduce-reason-OWN_USE");
    f.h.settle();
    EXPECT_FALSE(f.shown("reduce-note-error"));
    f.press("reduce-save");
    // Wait here before reading the answer: it is set when the flow's coroutine resumes, not during
    // the press.
    ASSERT_TRUE(f.closed());
    ASSERT_TRUE(f.answer.has_value());
    // 2500 on hand less 500 taken off leaves 2000.
    EXPECT_EQ(f.answer->totalAvailableMilli, 2000);
    const auto body = StockFixture::payload(f.events().at(0));
    EXPECT_EQ(f.events().at(0).eventType, "STOCK_OUT_ADJUSTMENT");
    EXPECT_EQ(body["reason"], "OWN_USE");
    // Quantities are sent with three decimals however they were typed, so "0.5" becomes "0.500".
    EXPECT_EQ(body["quantityRemoved"], "0.500");
    // The blank note still in the field is left out of the event altogether, not sent as an empty
    // string.
    EXPECT_FALSE(body.contains("note"));
}

TEST(ReduceStockSheet, ReducesWithAReasonAndSendsTheNoteTrimmed) {
    StockFixture f;
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    const auto jam = f.add(8, "Jam", 15000, 6000, 2000);
    ASSERT_TRUE(f.openReduce(jam));
    f.press("reduce-reason-DAMAGED");
    f.retype("reduce-qty", "2");
    f.retype("reduce-note", "  jar fell  ");
    // The counter counts the text as typed: 2 spaces, 8 characters and 2 spaces make 12. Trimming
    // only shows in what is sent.
    EXPECT_EQ(f.h.text("reduce-note-counter"), "12/200");
    f.press("reduce-save");
    ASSERT_TRUE(f.closed());
    EXPECT_EQ(f.product(jam.id).totalAvailableMilli, 4000);
    const auto body = StockFixture::payload(f.events().at(0));
    EXPECT_EQ(body["shopProductId"], "p8");
    EXPECT_EQ(body["reason"], "DAMAGED");
    EXPECT_EQ(body["note"], "jar fell");
}

// The limit is inclusive and exact to one milli-unit. With 2500 in stock, 2.501 is 2501 and is
// refused, while 2.5 is 2500 and leaves 0. Zero and negative stock share a sentence of their own,
// since there is no amount worth naming.
TEST(ReduceStockSheet, TheWholeStockCanGoButNotOneMilliMore) {
    struct Case {
        qint64 stock;
        const char* qty;
        const char* refusal;  // nullptr: saved
    };
    for (const Case c : {Case{2500, "2.501", "Only 2.5 kg in stock. You cannot take off more than that."},
                         Case{2500, "2.5", nullptr},
                         Case{0, "1", "There is nothing in stock to take off"},
                         Case{-300, "1", "There is nothing in stock to take off"}}) {
        SCOPED_TRACE(c.qty);
        StockFixture f;
        ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
        const auto flour = f.add(21, "Flour", 4000, c.stock, 1000, "KG");
        ASSERT_TRUE(f.openReduce(flour));
        // With a reason chosen and a well-formed quantity, the amount in stock is all that is left
        // to refuse.
        f.press("reduce-reason-EXPIRED");
        f.retype("reduce-qty", QString::fromLatin1(c.qty));
        f.press("reduce-save");
        if (!c.refusal) {
            ASSERT_TRUE(f.closed());
            EXPECT_EQ(f.product(flour.id).totalAvailableMilli, 0);
            continue;
        }
        ASSERT_TRUE(waitUntil([&] { return f.shown("reduce-error"); }, 5000));
        EXPECT_EQ(f.h.text("reduce-error"), c.refusal);
        // A refusal leaves the sheet open with its controls enabled and the quantity as typed, so
        // the user can correct it and save again.
        EXPECT_FALSE(f.answered);
        EXPECT_TRUE(f.h.property("reduce-save", "enabled").toBool());
        EXPECT_TRUE(f.h.property("reduce-reason-OTHER", "enabled").toBool());
        EXPECT_EQ(f.h.text("reduce-qty"), c.qty);
        EXPECT_TRUE(f.events().empty());
        EXPECT_EQ(f.product(flour.id).totalAvailableMilli, c.stock);
    }
}

TEST(ReduceStockSheet, AFailingSaveClearsBusySaysSoAndLeavesTheRecordsAsTheyWere) {
    StockFixture f;
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    const auto jam = f.add(8, "Jam", 15000, 6000, 2000);
    ASSERT_TRUE(f.openReduce(jam));
    // The trigger fires on updates only, so the product can still be read, and the save fails at
    // the point where it changes the stock.
    f.breakProductWrites();
    f.press("reduce-reason-DAMAGED");
    f.retype("reduce-qty", "1");
    f.press("reduce-save");
    ASSERT_TRUE(waitUntil([&] { return f.shown("reduce-error"); }, 5000));
    EXPECT_EQ(f.h.text("reduce-error"), "That did not work. Please try again.");
    EXPECT_TRUE(f.h.property("reduce-save", "enabled").toBool());
    EXPECT_TRUE(f.h.property("reduce-reason-OTHER", "enabled").toBool());
    EXPECT_FALSE(f.answered);
    // The event and the stock change must stand or fall together. An event left behind here would
    // report a reduction this device never made.
    EXPECT_TRUE(f.events().empty());
    EXPECT_EQ(f.product(jam.id).totalAvailableMilli, 6000);
}

TEST(ReduceStockSheet, ACashierDeviceIsRefusedAndNothingChanges) {
    StockFixture f(QStringLiteral("CASHIER"));
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    const auto jam = f.add(8, "Jam", 15000, 6000, 2000);
    // The sheet opens for a cashier too; the role is judged on Save.
    ASSERT_TRUE(f.openReduce(jam));
    f.press("reduce-reason-LOST_OR_STOLEN");
    f.retype("reduce-qty", "1");
    f.press("reduce-save");
    ASSERT_TRUE(waitUntil([&] { return f.shown("reduce-error"); }, 5000));
    EXPECT_EQ(f.h.text("reduce-error"), "Only the owner can take stock off");
    EXPECT_EQ(f.product(jam.id).totalAvailableMilli, 6000);
}

}  // namespace
}  // namespace tavelko
