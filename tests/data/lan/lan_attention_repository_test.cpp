/*
 * Checks the notes that tell a counter about trouble with the shop's Wi-Fi hub, from their wording
 * to their life in the database. The first two tests need no database: one pins the English
 * sentences that are stored, the other shows that refusalText can recognise each of them and put
 * it into the screen's language. The fixture tests then add notes through the repository, mark
 * them reviewed and watch the unreviewed list. The wording and the translation depend on each
 * other, so a changed sentence has to be changed on both sides.
 */
#include "lan_fixture.h"

#include "l10n/refusal_text.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/common_texts.h"
#include "l10n/texts/lan_texts.h"

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

using LanAttention = LanFixture;

// The notes are a stored format: their words are fixed, and the screens' translation knows them.
TEST(LanAttentionNotes, EverySentenceIsWordForWordTheStoredFormat) {
    // Amounts are given in paise and grouped the Indian way: 12345 becomes 123.45 and 12345678
    // becomes 1,23,456.78. The stock notes appear with 1 and 3 to cover both "item" and "items".
    // Codes such as different_cart or not_holder stay inside the sentence untouched.
    const struct {
        QString note;
        const char* expected;
    } cases[] = {
        {lanActionDroppedNote("B7-0042", lanWhyUnreadablePhrase()),
         "A message to the shop's Wi-Fi hub about cart B7-0042 was dropped: the cart could not be read again to hand "
         "it in. The counters may not agree on that cart."},
        {lanActionDroppedNote("B7-0042", lanWhyCartRefusedPhrase("different_cart")),
         "A message to the shop's Wi-Fi hub about cart B7-0042 was dropped: it refused the cart (different_cart). The "
         "counters may not agree on that cart."},
        {lanActionDroppedNote("B7-0042", lanWhyCancelRefusedPhrase("held")),
         "A message to the shop's Wi-Fi hub about cart B7-0042 was dropped: the hub refused to cancel it (held). The "
         "counters may not agree on that cart."},
        {lanCartPaidNote("B7-0042", lanCauseOtherCounterPhrase()),
         "Cart B7-0042: this counter took payment, but another counter was billing it too. The server will accept "
         "only one sale for it. Check that the customer was not charged twice."},
        {lanCartPaidNote("B7-0042", lanCauseAlreadyBilledPhrase()),
         "Cart B7-0042: this counter took payment, but it was already billed or turned down elsewhere. The server "
         "will accept only one sale for it. Check that the customer was not charged twice."},
        {lanCartPaidNote("B7-0042", lanCauseHubRefusedPhrase("not_holder")),
         "Cart B7-0042: this counter took payment, but the hub refused (not_holder). The server will accept only one "
         "sale for it. Check that the customer was not charged twice."},
        {lanActionUndeliveredNote("B7-0042", lanActionWhat("SUBMIT")),
         "A message to the shop's Wi-Fi hub about cart B7-0042 (handing the cart in) could not be delivered in 24 "
         "hours and was dropped. The counters may not agree on that cart."},
        {lanActionUndeliveredNote("B7-0042", lanActionWhat("CLAIM")),
         "A message to the shop's Wi-Fi hub about cart B7-0042 (taking hold of the cart to bill it) could not be "
         "delivered in 24 hours and was dropped. The counters may not agree on that cart."},
        {lanActionUndeliveredNote("B7-0042", lanActionWhat("COMPLETE")),
         "A message to the shop's Wi-Fi hub about cart B7-0042 (finishing its sale) could not be delivered in 24 "
         "hours and was dropped. The counters may not agree on that cart."},
        {lanActionUndeliveredNote("B7-0042", lanActionWhat("CANCEL")),
         "A message to the shop's Wi-Fi hub about cart B7-0042 (taking the cart back or turning it down) could not be "
         "delivered in 24 hours and was dropped. The counters may not agree on that cart."},
        {lanCartExpiredNote("B7-0042", "C2", 7, 12345),
         "Cart B7-0042 from C2 (Token #7, \u20B9123.45) came over the shop's Wi-Fi and was not finished in 24 hours, "
         "so it was taken off this counter's list. Check with C2 that the customer was served."},
        {lanCartExpiredNote("C3-9", "C3", 12, 12345678),
         "Cart C3-9 from C3 (Token #12, \u20B91,23,456.78) came over the shop's Wi-Fi and was not finished in 24 "
         "hours, so it was taken off this counter's list. Check with C3 that the customer was served."},
        {lanStockExpiredNote("C2", 1),
         "A sale at counter C2 (1 item) that this counter heard of over the shop's Wi-Fi never reached the server in "
         "24 hours. The stock it took off here was put back. Check that counter's sales."},
        {lanStockExpiredNote("C2", 3),
         "A sale at counter C2 (3 items) that this counter heard of over the shop's Wi-Fi never reached the server in "
         "24 hours. The stock it took off here was put back. Check that counter's sales."},
    };
    // The expected text holds the rupee sign, so it is decoded as UTF-8 before the comparison.
    for (const auto& c : cases) EXPECT_EQ(c.note, QString::fromUtf8(c.expected));
    // A kind without a phrase is named as it is.
    EXPECT_EQ(lanActionWhat("REFUND"), "REFUND");
    // These names are what a row's kind column holds, as the repository test below reads them
    // back, so renaming one would part new rows from those already stored.
    EXPECT_EQ(wireName(LanAttentionKind::cartExpired), "CART_EXPIRED");
    EXPECT_EQ(wireName(LanAttentionKind::actionExpired), "ACTION_EXPIRED");
    EXPECT_EQ(wireName(LanAttentionKind::stockExpired), "STOCK_EXPIRED");
}

// Works backwards from the stored sentence: refusalText gets only the finished English text and
// has to find the note's pattern, take out its values and translate the phrase nested inside it.
TEST(LanAttentionNotes, TheScreensTranslateEveryStoredNoteWithItsInnerPhrase) {
    for (const AppLanguage language : {AppLanguage::Hi, AppLanguage::Kn}) {
        const AppLocalizations& l = lookupAppLocalizations(language);
        // Each row pairs a stored note with the text built directly from the localisation. Cart
        // numbers, counter codes and hub codes such as hub_full pass through as they are, while
        // inner phrases and item counts must come out in the target language. The token is handed
        // over as the text "7", because it is read from a sentence and is no longer a number.
        const struct {
            QString note;
            QString translated;
        } cases[] = {
            {lanActionDroppedNote("B7-0042", lanWhyUnreadablePhrase()),
             l.lan().lanMessageDropped("B7-0042", l.lan().lanWhyUnreadable())},
            {lanActionDroppedNote("B7-0042", lanWhyCartRefusedPhrase("hub_full")),
             l.lan().lanMessageDropped("B7-0042", l.lan().lanWhyCartRefused("hub_full"))},
            {lanActionDroppedNote("B7-0042", lanWhyCancelRefusedPhrase("held")),
             l.lan().lanMessageDropped("B7-0042", l.lan().lanWhyCancelRefused("held"))},
            {lanCartPaidNote("B7-0042", lanCauseOtherCounterPhrase()),
             l.lan().lanCartPaidBut("B7-0042", l.lan().lanReasonOtherCounter())},
            {lanCartPaidNote("B7-0042", lanCauseAlreadyBilledPhrase()),
             l.lan().lanCartPaidBut("B7-0042", l.lan().lanReasonAlreadyBilled())},
            {lanCartPaidNote("B7-0042", lanCauseHubRefusedPhrase("closed")),
             l.lan().lanCartPaidBut("B7-0042", l.lan().lanReasonHubRefused("closed"))},
            {lanActionUndeliveredNote("B7-0042", lanActionWhat("SUBMIT")),
             l.lan().lanMessageUndelivered("B7-0042", l.lan().lanWhatSubmit())},
            {lanActionUndeliveredNote("B7-0042", lanActionWhat("CLAIM")),
             l.lan().lanMessageUndelivered("B7-0042", l.lan().lanWhatClaim())},
            {lanActionUndeliveredNote("B7-0042", lanActionWhat("COMPLETE")),
             l.lan().lanMessageUndelivered("B7-0042", l.lan().lanWhatComplete())},
            {lanActionUndeliveredNote("B7-0042", lanActionWhat("CANCEL")),
             l.lan().lanMessageUndelivered("B7-0042", l.lan().lanWhatCancel())},
            {lanCartExpiredNote("B7-0042", "C2", 7, 12345678),
             l.lan().lanCartExpired("B7-0042", "C2", "7", formatRupees(12345678))},
            {lanStockExpiredNote("C2", 1), l.lan().lanStockExpired("C2", l.common().itemCount(1))},
            {lanStockExpiredNote("C2", 3), l.lan().lanStockExpired("C2", l.common().itemCount(3))},
        };
        for (const auto& c : cases) {
            // Guards the next check: if a translation were still the English sentence, a
            // refusalText that returned its input unchanged would pass unnoticed.
            EXPECT_NE(c.translated, c.note);
            EXPECT_EQ(refusalText(c.note, l), c.translated) << c.note.toStdString();
        }
    }
}

// Follows three notes from writing to review, with the clock moved between steps so that each
// stored time shows which call set it.
TEST_F(LanAttention, NotesAreWrittenNowAndCountUntilReviewed) {
    clock.set(5000);
    // A stock note belongs to a sale at another counter, not to a cart here, so it is stored
    // without a bill id.
    runTask(attention.add(lanStockExpiredNote("C2", 2), LanAttentionKind::stockExpired, std::nullopt));
    clock.set(6000);
    runTask(attention.add(lanActionUndeliveredNote("B7-1", lanActionWhat("CLAIM")), LanAttentionKind::actionExpired,
                          QStringLiteral("bill-1")));
    runTask(attention.add(lanCartExpiredNote("B7-2", "C3", 4, 500), LanAttentionKind::cartExpired,
                          QStringLiteral("bill-2")));
    // The notes come back in the order they were added. The two written at 6000 share a time, so
    // the checks by index below also rely on a steady order among equal times.
    const auto notes = runTask(attention.unreviewed());
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].kind, "STOCK_EXPIRED");
    EXPECT_EQ(notes[0].billId, std::nullopt);
    EXPECT_EQ(notes[0].createdAtMs, 5000);
    EXPECT_EQ(notes[0].reviewedAtMs, std::nullopt);
    EXPECT_EQ(notes[1].kind, "ACTION_EXPIRED");
    EXPECT_EQ(notes[1].billId, "bill-1");
    EXPECT_EQ(notes[1].createdAtMs, 6000);
    EXPECT_EQ(notes[2].kind, "CART_EXPIRED");
    EXPECT_EQ(runTask(attention.countUnreviewed()), 3);

    clock.set(9000);
    // Reviews the first and third note in one call. The id 999 matches no row and must neither
    // fail the call nor keep the other two from being marked.
    runTask(attention.markReviewed({notes[0].id, notes[2].id, 999}));
    clock.set(9500);
    runTask(attention.markReviewed({notes[0].id}));  // already reviewed: its time stays
    // Reads all notes, reviewed ones included, since unreviewed() would no longer return the two
    // marked rows. Review sets a time and deletes nothing.
    const auto all = allNotes();
    EXPECT_EQ(all[0].reviewedAtMs, 9000);
    EXPECT_EQ(all[1].reviewedAtMs, std::nullopt);
    EXPECT_EQ(all[2].reviewedAtMs, 9000);
    // Three notes less two reviewed leaves one, and the count has to agree with the list read
    // next.
    EXPECT_EQ(runTask(attention.countUnreviewed()), 1);
    const auto left = runTask(attention.unreviewed());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].id, notes[1].id);
}

// Checks that the watcher reports the list at the start and again after both adding and reviewing.
TEST_F(LanAttention, TheUnreviewedListIsWatched) {
    // Declared before the subscription, so it is destroyed after it; the callback writes to this
    // vector by reference.
    std::vector<size_t> sizes;
    auto sub = attention.watchUnreviewed([&](const std::vector<db::LanAttentionRow>& rows) { sizes.push_back(rows.size()); });
    // The first report arrives through the event loop, so the test waits for it. This also makes
    // sizes non-empty, which the later calls to back() need.
    ASSERT_TRUE(waitUntil([&] { return sizes.size() == 1; }));
    EXPECT_EQ(sizes.front(), 0u);  // an empty list at once
    EXPECT_EQ(runTask(attention.countUnreviewed()), 0);
    runTask(attention.add(lanStockExpiredNote("C2", 1), LanAttentionKind::stockExpired, std::nullopt));
    runTask(attention.add(lanStockExpiredNote("C3", 1), LanAttentionKind::stockExpired, std::nullopt));
    runTask(attention.add(lanStockExpiredNote("C4", 1), LanAttentionKind::stockExpired, std::nullopt));
    // Only the latest size is compared, because three quick additions may be reported one by one
    // or together.
    ASSERT_TRUE(waitUntil([&] { return sizes.back() == 3; }));
    const auto notes = allNotes();
    // One of three is reviewed, so the watcher has to come down to 2 by itself, without a new
    // query from the test.
    runTask(attention.markReviewed({notes[0].id}));
    ASSERT_TRUE(waitUntil([&] { return sizes.back() == 2; }));
    // Two unreviewed and one reviewed: only the two change; the list is left with none.
    runTask(attention.markReviewed({notes[0].id, notes[1].id, notes[2].id}));
    ASSERT_TRUE(waitUntil([&] { return sizes.back() == 0; }));
}

}  // namespace
}  // namespace tavelko::test
