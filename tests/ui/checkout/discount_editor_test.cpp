/*
 * Checks that discount text typed into a DiscountEditorModel reaches the stored draft, and that
 * changes made to the draft elsewhere come back to the field. Each test starts a draft in a fresh
 * CheckoutFixture, attaches the editor with setDraftId and waits for the draft before typing.
 * Writes finish later, so the stored result is polled with storedBecomes, while the editor's own
 * text, mode and error are read straight after an edit. Flat values are in paise and percentages
 * in hundredths of a percent, so 700 is ₹7.00 or 7.00%.
 */
#include "ui/checkout/discount_editor_model.h"

#include "ui/checkout/checkout_fixture.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::CheckoutFixture;
using test::runTask;
using test::waitUntil;

using Pair = DiscountEditorModel::Pair;

Pair storedPair(CheckoutFixture& f) {
    // A draft that is gone gives -1, which equals none of the expected pairs, so it cannot pass
    // for a draft without a discount, which is {nullopt, 0}.
    const auto d = f.draft();
    return d ? Pair{d->discountType, d->discountValue} : Pair{std::nullopt, -1};
}

// Lets the editor's writes reach the database and come back.
bool storedBecomes(CheckoutFixture& f, const Pair& expected) {
    return waitUntil([&] { return storedPair(f) == expected; }, 5000);
}

struct TypedCase {
    const char* name;
    const char* mode;
    const char* typed;
    Pair stored;           // what the draft holds afterwards
    const char* error;     // the sentence under the field, "" for none
};

TEST(DiscountEditor, EachTypedTextIsStoredOrShowsItsSentenceAndKeepsTheStoredDiscount) {
    // Every draft starts with a discount of 7.00 in the case's mode.
    const TypedCase cases[] = {
        {"half a rupee", "FLAT", ".5", {QStringLiteral("FLAT"), 50}, ""},
        {"zero is no discount", "FLAT", "0", {std::nullopt, 0}, ""},
        {"three decimals", "FLAT", "12.345", {QStringLiteral("FLAT"), 700}, "Enter an amount like 50 or 12.50"},
        {"a whole hundred percent", "PERCENT", "100", {QStringLiteral("PERCENT"), 10000}, ""},
        {"over a hundred percent", "PERCENT", "100.5", {QStringLiteral("PERCENT"), 700},
         "Enter 0 to 100, up to 2 decimals"},
        {"a cleared field", "FLAT", "", {std::nullopt, 0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CheckoutFixture f;
        f.startDraft(100000);
        const bool flat = QString::fromUtf8(c.mode) == "FLAT";
        runTask(f.drafts().setDiscount(f.draftId, flat ? DraftDiscount::flat(700) : DraftDiscount::percent(700)));
        DiscountEditorModel editor(f.h.container());
        editor.setDraftId(f.draftId);
        // The stored 7.00 has to arrive first; otherwise the edit below would race with the first
        // load of the field.
        ASSERT_TRUE(waitUntil([&] { return editor.text() == "7.00"; }));
        EXPECT_EQ(editor.mode(), QString::fromUtf8(c.mode));
        editor.setFieldFocused(true);
        editor.edit(QString::fromUtf8(c.typed));
        const bool expectError = *c.error != '\0';
        EXPECT_EQ(editor.valid(), !expectError);
        EXPECT_EQ(editor.errorText(), QString::fromUtf8(c.error));
        // On an error the expected pair is the one stored at the start, so the poll below would
        // pass at once. Running the event loop first gives a wrong write time to show up.
        if (expectError) test::drainEvents(200);
        EXPECT_TRUE(storedBecomes(f, c.stored)) << storedPair(f).second;
    }
}

TEST(DiscountEditor, SwitchingTheModeAppliesTheTypedTextUnderTheNewMode) {
    CheckoutFixture f;
    f.startDraft(100000);
    DiscountEditorModel editor(f.h.container());
    editor.setDraftId(f.draftId);
    ASSERT_TRUE(waitUntil([&] { return f.draft().has_value(); }));
    editor.setFieldFocused(true);
    editor.edit("10");
    ASSERT_TRUE(storedBecomes(f, {QStringLiteral("FLAT"), 1000}));
    // The text stays "10" and its stored number stays 1000, but the meaning goes from ₹10.00 to
    // 10.00%. The pair compares the type too, so a switch that is not stored fails.
    editor.chooseMode("PERCENT");
    EXPECT_EQ(editor.text(), "10");
    EXPECT_TRUE(storedBecomes(f, {QStringLiteral("PERCENT"), 1000}));
    // Letters pasted in are dropped.
    editor.edit("12a.5");
    EXPECT_EQ(editor.text(), "12.5");
    EXPECT_TRUE(storedBecomes(f, {QStringLiteral("PERCENT"), 1250}));
}

TEST(DiscountEditor, ADiscountClearedElsewhereEmptiesTheFieldUnlessTheCashierIsTyping) {
    CheckoutFixture f;
    f.startDraft(100000);
    runTask(f.drafts().setDiscount(f.draftId, DraftDiscount::flat(2500)));
    DiscountEditorModel editor(f.h.container());
    QSignalSpy validity(&editor, &DiscountEditorModel::validChanged);
    editor.setDraftId(f.draftId);
    ASSERT_TRUE(waitUntil([&] { return editor.text() == "25.00"; }));

    // Focused: an outside change leaves the cashier's text alone.
    editor.setFieldFocused(true);
    // The second point makes the text invalid, so the field now holds both unsaved text and an
    // error that the outside write of 900 must not disturb.
    editor.edit("25.5.");
    ASSERT_FALSE(editor.valid());
    runTask(f.drafts().setDiscount(f.draftId, DraftDiscount::flat(900)));
    test::drainEvents(200);
    EXPECT_EQ(editor.text(), "25.5.");
    EXPECT_TRUE(editor.hasError());

    // Not focused: the draft's discount shows and the error goes.
    editor.setFieldFocused(false);
    runTask(f.drafts().setDiscount(f.draftId, std::nullopt));
    ASSERT_TRUE(waitUntil([&] { return editor.text().isEmpty(); }));
    EXPECT_FALSE(editor.hasError());
    EXPECT_TRUE(editor.valid());
    EXPECT_EQ(editor.mode(), "FLAT");
    // One change to invalid at "25.5." and one back to valid when the cleared discount arrives;
    // the loads and the outside write in between add none.
    EXPECT_EQ(validity.count(), 2);

    // A percentage set elsewhere brings its mode along.
    runTask(f.drafts().setDiscount(f.draftId, DraftDiscount::percent(1250)));
    ASSERT_TRUE(waitUntil([&] { return editor.text() == "12.50"; }));
    EXPECT_EQ(editor.mode(), "PERCENT");
}

TEST(DiscountEditor, KeystrokesLandInTheOrderTypedAndAWriteAfterTheBillIsGoneIsDroppedQuietly) {
    CheckoutFixture f;
    f.startDraft(10000000);
    DiscountEditorModel editor(f.h.container());
    editor.setDraftId(f.draftId);
    ASSERT_TRUE(waitUntil([&] { return f.draft().has_value(); }));
    editor.setFieldFocused(true);
    QString typed;
    for (const QChar ch : QStringLiteral("12345.67")) {
        typed += ch;
        editor.edit(typed);
    }
    // Four chops take "12345.67" through "12345.6", "12345." and "12345" to "1234", which is
    // 123400 paise. No wait separates the edits, so their writes queue up behind each other.
    for (int i = 0; i < 4; ++i) {
        typed.chop(1);
        editor.edit(typed);
    }
    // "1234" typed last.
    EXPECT_TRUE(storedBecomes(f, {QStringLiteral("FLAT"), 123400}));

    runTask(f.drafts().discard(f.draftId));
    // The editor still holds the discarded draft's id, so both edits aim at a bill that no longer
    // exists, and the cashier must get no message about it.
    editor.edit("5");
    editor.edit("50");
    test::drainEvents(300);
    EXPECT_TRUE(f.said.isEmpty()) << f.said.join(" | ").toStdString();
}

}  // namespace
}  // namespace tavelko
