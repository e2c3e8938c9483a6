/*
 * Checks how SplitPaymentEditorModel divides a bill into a typed cash part and a UPI remainder,
 * and how the cash part travels to and from the stored draft. The first test needs no draft: it
 * sets a total, types, and reads the derived texts at once. The other two attach a draft already
 * set to SPLIT and poll for the stored value or the field text. Amounts are in paise, while the
 * typed text is in rupees.
 */
#include "ui/checkout/split_payment_editor_model.h"

#include "ui/checkout/checkout_fixture.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::CheckoutFixture;
using test::runTask;
using test::waitUntil;

struct SplitCase {
    const char* name;
    qint64 total;
    const char* typed;
    const char* upi;
    // A note is either guidance or an error; noteIsError tells them apart. An empty or unreadable
    // text gives guidance, while cash that covers the bill or a UPI part over the limit gives an
    // error.
    const char* note;  // "" for none
    bool noteIsError;
    const char* legendCash;  // "" without a valid split
    const char* legendUpi;
};

TEST(SplitPaymentEditor, TheBoxShowsTheRestAsUpiAndTheNoteOfTheSplitsState) {
    const SplitCase cases[] = {
        {"nothing to pay", 0, "", "—", "", false, "", ""},
        {"nothing typed", 30000, "", "—", "Type the cash part: more than ₹0 and less than the bill.", false, "", ""},
        {"the whole total", 30000, "300", "—", "Cash covers the whole bill. Use Cash.", true, "", ""},
        {"a third in cash", 30000, "100", "₹200",
         "One cash part and one UPI part. Take the cash first, then show the QR for the UPI part.", false,
         "Cash ₹100, 33%", "UPI ₹200, 67%"},
        {"UPI over the limit", 25000000, "100000", "—",
         "The UPI part is more than ₹1,00,000. Take more of it in cash.", true, "", ""},
        {"UPI at the limit", 25000000, "150000", "₹1,00,000",
         "One cash part and one UPI part. Take the cash first, then show the QR for the UPI part.", false,
         "Cash ₹1,50,000, 60%", "UPI ₹1,00,000, 40%"},
        {"three decimals", 30000, "12.345", "—", "Type the cash part: more than ₹0 and less than the bill.", false, "",
         ""},
        {"a leading point", 30000, ".5", "₹299.50",
         "One cash part and one UPI part. Take the cash first, then show the QR for the UPI part.", false,
         "Cash ₹0.50, 0%", "UPI ₹299.50, 100%"},
    };
    // One editor serves all the cases, so each case also checks that nothing is left over from the
    // one before. For example, "three decimals" must remove the legends that "UPI at the limit"
    // has just produced.
    CheckoutFixture f;
    SplitPaymentEditorModel editor(f.h.container());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor.setTotalPaise(c.total);
        editor.edit(QString::fromUtf8(c.typed));
        // The remainder is total less cash: 25000000 - 15000000 = 10000000 paise, exactly the
        // limit and accepted, while cash of 10000000 leaves 15000000 and is refused.
        EXPECT_EQ(editor.upiText(), QString::fromUtf8(c.upi));
        EXPECT_EQ(editor.noteText(), QString::fromUtf8(c.note));
        EXPECT_EQ(editor.noteIsError(), c.noteIsError);
        const bool valid = *c.legendCash != '\0';
        EXPECT_EQ(editor.splitValid(), valid);
        // Shares are rounded to whole percents: 50 of 30000 paise is about 0.17%, shown as 0%
        // beside 100%, and the split still counts as valid.
        EXPECT_EQ(editor.legendCash(), QString::fromUtf8(c.legendCash));
        EXPECT_EQ(editor.legendUpi(), QString::fromUtf8(c.legendUpi));
        EXPECT_EQ(editor.leftText(), "₹0 left to collect");
    }
}

TEST(SplitPaymentEditor, EveryKeystrokeStoresTheCashPartInOrderAndAnUnreadableOneStoresNone) {
    CheckoutFixture f;
    f.startDraft(25000000);
    runTask(f.drafts().setPaymentMethod(f.draftId, QStringLiteral("SPLIT")));
    SplitPaymentEditorModel editor(f.h.container());
    editor.setDraftId(f.draftId);
    editor.setTotalPaise(25000000);
    // The polls below dereference f.draft() without a check, so the draft must be there before
    // they run.
    ASSERT_TRUE(waitUntil([&] { return f.draft().has_value(); }));
    editor.setFieldFocused(true);
    QString typed;
    for (const QChar ch : QStringLiteral("150000")) {
        typed += ch;
        editor.edit(typed);
    }
    // "150000" rupees are 15000000 paise; the prefix "15000" would leave 1500000, so the poll ends
    // on the full text.
    EXPECT_TRUE(waitUntil([&] { return f.draft()->cashPartPaise == std::optional<qint64>(15000000); }, 5000));

    // Three decimals cannot be read as an amount. The stored part is removed and not left at the
    // last good value, yet the field keeps what was typed.
    editor.edit("12.345");
    EXPECT_TRUE(waitUntil([&] { return !f.draft()->cashPartPaise.has_value(); }, 5000));
    EXPECT_EQ(editor.cashText(), "12.345");
}

TEST(SplitPaymentEditor, TheFieldShowsTheStoredCashPartAndFollowsItOnlyWhenNotFocused) {
    CheckoutFixture f;
    f.startDraft(30000);
    runTask(f.drafts().setPaymentMethod(f.draftId, QStringLiteral("SPLIT")));
    runTask(f.drafts().setCashPart(f.draftId, 15000));
    SplitPaymentEditorModel editor(f.h.container());
    editor.setDraftId(f.draftId);
    editor.setTotalPaise(30000);
    // Whole rupees are shown without decimals, so 15000 becomes "150", while 15050 below becomes
    // "150.50".
    ASSERT_TRUE(waitUntil([&] { return editor.cashText() == "150"; }));

    runTask(f.drafts().setCashPart(f.draftId, 15050));
    ASSERT_TRUE(waitUntil([&] { return editor.cashText() == "150.50"; }));

    editor.setFieldFocused(true);
    editor.edit("12");
    runTask(f.drafts().setCashPart(f.draftId, 20000));
    // The expected outcome is that nothing changes, so there is no condition to wait for; the
    // event loop runs for a while and the text is compared afterwards.
    test::drainEvents(200);
    EXPECT_EQ(editor.cashText(), "12");
}

}  // namespace
}  // namespace tavelko
