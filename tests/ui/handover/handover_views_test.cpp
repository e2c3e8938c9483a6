/*
 * Drives the handover screens against a real database and checks both what they show and what they
 * write. Most tests put rows in a table, host the page, open a screen and wait for named items,
 * since changes reach the view asynchronously. Later writes to the same rows stand for the hub,
 * the server or another counter, and the open screen has to follow them. Button presses are
 * checked through the drafts, the outbox events and the messages gathered in the fixture. Two
 * inbox tests use the model directly, without a page.
 */
#include "data/repositories/draft_bill_repository.h"
#include "data/repositories/handover_records.h"
#include "data/repositories/handover_repository.h"
#include "domain/outbox_event_type.h"
#include "l10n/app_localizations.h"
#include "l10n/language_controller.h"
#include "l10n/rupee_format.h"
#include "l10n/sale_refusal_text.h"
#include "providers/page_view.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "support/model_checker.h"
#include "support/qstring_printer.h"
#include "ui/handover/handover_fixture.h"
#include "ui/handover/handover_inbox_model.h"
#include "ui/handover/sent_carts_model.h"

namespace tavelko::test {
namespace {

const QString kCart = QStringLiteral("0190a1b2-c3d4-7e5f-8a9b-000000000001");
const QString kOther = QStringLiteral("0190a1b2-c3d4-7e5f-8a9b-000000000002");

// Formats in the local time zone, since that is what fromMSecsSinceEpoch gives, so the expected
// text holds on a machine in any zone.
QString shortTime(qint64 ms) { return formatShortDateTime(QDateTime::fromMSecsSinceEpoch(ms), englishTexts()); }

// --- the helper's token dialog ------------------------------------------------------------

class TokenDialogTest : public HandoverViews {
protected:
    // The role and counter are set before a test body runs, so the screens find the device already
    // in place when they open.
    TokenDialogTest() { setDevice(QStringLiteral("HELPER"), QStringLiteral("C3"), QStringLiteral("dev-3")); }
};

TEST_F(TokenDialogTest, FollowsTheCartFromWaitingToTheHubTokenAndAddsTheServersDifferentNumber) {
    // Neither token is given, so the dialog has no number to show and must start with its waiting
    // text.
    putSent(kCart, QStringLiteral("C3-0007"), 3, 25000, clock.now(), QStringLiteral("WAITING"));
    ASSERT_TRUE(host());
    openTokenDialog(kCart);
    ASSERT_TRUE(waitShown("token-waiting"));
    EXPECT_EQ(text("token-title"), "Cart sent");
    EXPECT_EQ(text("token-waiting"), "Sent to the cash counter as soon as this device is online.");
    EXPECT_TRUE(h.isShown("token-waiting-number"));
    EXPECT_FALSE(h.isShown("token-number"));

    // The hub's token comes first.
    db::HandoverCartsCompanion hub;
    // Only the token changes and the state stays WAITING. The hub's number alone must be enough to
    // move the dialog from waiting to telling the cashier.
    hub.lanToken = 4;
    changeSent(kCart, hub);
    ASSERT_TRUE(waitShown("token-number"));
    EXPECT_EQ(text("token-tell"), "Tell the cashier");
    EXPECT_EQ(text("token-number"), "Wi-Fi Token #4");
    EXPECT_FALSE(h.isShown("token-server-number"));
    EXPECT_EQ(text("token-summary"), "3 items · ₹250.00 · C3-0007");
    EXPECT_FALSE(h.isShown("token-waiting"));

    // The server's differs: the label stays the hub's, the server's number is added.
    db::HandoverCartsCompanion server;
    // 9 against the hub's 4 is what brings up the extra line. With equal numbers, as in the next
    // test, that line stays hidden.
    server.token = 9;
    server.state = QStringLiteral("SENT");
    changeSent(kCart, server);
    ASSERT_TRUE(waitShown("token-server-number"));
    EXPECT_EQ(text("token-number"), "Wi-Fi Token #4");
    EXPECT_EQ(text("token-server-number"), "The server's number for it is Token #9");
    EXPECT_EQ(h.property("token-number", "textFormat").toInt(), Qt::PlainText);

    ASSERT_TRUE(press("token-done"));
    EXPECT_TRUE(waitGone("token-dialog"));
    // The count drops when the opener's coroutine ends, so this shows that closing the dialog also
    // finishes the task that opened it.
    EXPECT_TRUE(waitUntil([&] { return flows == 0; }));
}

TEST_F(TokenDialogTest, SaysWhatBecameOfTheCart) {
    struct Case {
        const char* state;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"REFUSED", "token-refused",
         "The cash counter could not take this cart. Tell the owner. Nothing was lost: it shows in the red bar."},
        {"TAKEN_BACK", "token-taken-back", "You took this cart back."},
        {"COLLECTED", "token-collected", "The cash counter has already billed this cart. Nothing more to do."},
    };
    // Both tokens are 7, which must read as one plain token with no line for the server's number.
    putSent(kCart, QStringLiteral("C3-0007"), 1, 5000, clock.now(), QStringLiteral("SENT"), 7, 7);
    ASSERT_TRUE(host());
    openTokenDialog(kCart);
    ASSERT_TRUE(waitShown("token-number"));
    EXPECT_EQ(text("token-number"), "Token #7");
    EXPECT_FALSE(h.isShown("token-server-number"));
    EXPECT_EQ(text("token-summary"), "1 item · ₹50.00 · C3-0007");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Only the state is set, so the row keeps its tokens through the whole loop. The number
        // has to vanish because of the state, not because it was cleared.
        db::HandoverCartsCompanion change;
        change.state = QString::fromLatin1(c.state);
        changeSent(kCart, change);
        ASSERT_TRUE(waitShown(c.key));
        EXPECT_EQ(text(c.key), c.text);
        EXPECT_FALSE(h.isShown("token-number"));
    }
    // The row goes while the dialog is open.
    write([](db::Tx& tx) {
        // The raw statement names the table it touches in its last argument. The dialog gets no
        // other hint that its cart is gone.
        tx.rawUpdate(QStringLiteral("DELETE FROM handover_carts"), {}, {QStringLiteral("handover_carts")});
    });
    ASSERT_TRUE(waitShown("token-gone"));
    EXPECT_EQ(text("token-gone"), "This cart is no longer on this device.");
}

// --- the helper's sent carts ----------------------------------------------------------------

class SentCartsTest : public HandoverViews {
protected:
    SentCartsTest() { setDevice(QStringLiteral("HELPER"), QStringLiteral("C3"), QStringLiteral("dev-3")); }

    // A cart sent through the repository, as the send form does; its bill id.
    QString sendCart(qint64 qtyMilli) {
        addProduct(QStringLiteral("p1"), 1, QStringLiteral("Sugar"), QStringLiteral("KG"), 4500, 50000);
        const QString draft = runTask(
            container().read(draftBillRepositoryProvider).addItemToActiveDraft(qtyMilli, QStringLiteral("p1"), 4500));
        const auto identity = *container().read(deviceIdentityProvider).get();
        return runTask(container().read(handoverRepositoryProvider).sendCart(draft, identity)).billId;
    }
};

TEST_F(SentCartsTest, ListsTheCartsNewestFirstWithTitlesByStateAndTakeBackOnlyWhileNotBilled) {
    const qint64 t0 = clock.now();
    // The rows go in oldest first, one second apart, so the expected list is the exact reverse of
    // the order of insertion. Each amount is different, which ties a detail line to its own cart.
    putSent(QStringLiteral("b-refused"), QStringLiteral("C3-0001"), 1, 1000, t0 + 1000, QStringLiteral("REFUSED"), 5);
    putSent(QStringLiteral("b-back"), QStringLiteral("C3-0002"), 2, 2000, t0 + 2000, QStringLiteral("TAKEN_BACK"), 6);
    putSent(QStringLiteral("b-billed"), QStringLiteral("C3-0003"), 1, 3000, t0 + 3000, QStringLiteral("COLLECTED"), 7);
    putSent(QStringLiteral("b-wifi"), QStringLiteral("C3-0004"), 3, 4000, t0 + 4000, QStringLiteral("WAITING"), {}, 2);
    putSent(QStringLiteral("b-wait"), QStringLiteral("C3-0005"), 1, 5000, t0 + 5000, QStringLiteral("WAITING"));
    putSent(QStringLiteral("b-sent"), QStringLiteral("C3-0006"), 1, 6000, t0 + 6000, QStringLiteral("SENT"), 8);
    ASSERT_TRUE(host());
    openSentCarts();
    ASSERT_TRUE(waitShown("sent-carts-card"));
    // This is the oldest cart and so the last tile; the rows are read once it is up.
    ASSERT_TRUE(waitShown("sent-b-refused"));

    struct Row {
        const char* id;
        const char* title;
        const char* status;
        bool takeBack;
    };
    // Listed in the order expected on screen, as the loop also compares positions from one row to
    // the next.
    const Row rows[] = {
        {"b-sent", "Token #8", "Sent · 1 item · ₹60.00", true},
        {"b-wait", "C3-0005", "Waiting to be sent · 1 item · ₹50.00", true},
        {"b-wifi", "Wi-Fi Token #2", "Sent over the shop's Wi-Fi · 3 items · ₹40.00", true},
        {"b-billed", "Token #7", "Billed at the cash counter · 1 item · ₹30.00", false},
        {"b-back", "Token #6", "Taken back · 2 items · ₹20.00", false},
        {"b-refused", "C3-0001", "Refused by the server · 1 item · ₹10.00", false},
    };
    // Starts below zero so that a first row at the very top would still pass.
    qreal lastY = -1;
    for (const Row& r : rows) {
        const QString id = QString::fromLatin1(r.id);
        SCOPED_TRACE(r.id);
        EXPECT_EQ(text("sent-title-" + id), r.title);
        EXPECT_TRUE(text("sent-detail-" + id).startsWith(QString::fromUtf8(r.status) + QStringLiteral(" · ")))
            << text("sent-detail-" + id).toStdString();
        EXPECT_EQ(h.isShown("take-back-" + id), r.takeBack);
        // Scene coordinates can be compared between tiles whatever their parents are.
        const qreal y = h.item("sent-" + id)->mapToScene({0, 0}).y();
        EXPECT_GT(y, lastY);
        lastY = y;
    }
    // The time sent closes the line, in the device's own time.
    EXPECT_TRUE(text("sent-detail-b-sent").endsWith(shortTime(t0 + 6000)));
}

TEST_F(SentCartsTest, KeepChangesNothingAndTakeBackMarksTheCartTakenBack) {
    const QString billId = sendCart(1500);
    ASSERT_TRUE(host());
    openSentCarts();
    ASSERT_TRUE(waitShown("take-back-" + billId));
    // Counted after sending, which may have written events of its own. Keep must leave the number
    // as it is.
    const auto before = events().size();

    ASSERT_TRUE(press("take-back-" + billId));
    ASSERT_TRUE(waitShown("handover-question-dialog"));
    EXPECT_EQ(text("handover-question-title"), "Take back " + text("sent-title-" + billId) + "?");
    EXPECT_EQ(text("handover-question-text"),
              "The cash counter will no longer see this cart. If it was already billed it cannot be taken back.");
    ASSERT_TRUE(press("handover-question-keep"));
    ASSERT_TRUE(waitGone("handover-question-dialog"));
    // A take-back started by mistake would run on after the dialog closes, so it gets time to show
    // up before the checks.
    h.settle(100);
    EXPECT_TRUE(text("sent-detail-" + billId).startsWith("Waiting to be sent"));
    EXPECT_EQ(events().size(), before);

    ASSERT_TRUE(press("take-back-" + billId));
    ASSERT_TRUE(waitShown("take-back-confirm"));
    ASSERT_TRUE(press("take-back-confirm"));
    ASSERT_TRUE(waitUntil([&] { return text("sent-detail-" + billId).startsWith("Taken back"); }));
    // A cart that was taken back can't be taken back again, so its button has to go along with the
    // change of status.
    EXPECT_TRUE(waitGone("take-back-" + billId));
    EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
}

TEST_F(SentCartsTest, ACartBilledWhileTheQuestionIsUpIsRefusedInTheUsersLanguage) {
    const QString billId = sendCart(2000);
    runTask(h.language().choose(AppLanguage::Hi));
    ASSERT_TRUE(host());
    openSentCarts();
    ASSERT_TRUE(waitShown("take-back-" + billId));
    ASSERT_TRUE(press("take-back-" + billId));
    ASSERT_TRUE(waitShown("take-back-confirm"));

    // The counter bills it meanwhile.
    db::HandoverCartsCompanion billed;
    // The row changes under the open question, which was asked while taking back was still
    // possible.
    billed.state = QStringLiteral("COLLECTED");
    changeSent(billId, billed);
    // Waiting for the button to go proves that the list has seen the new state before the answer
    // is given. The question stays up, and confirming it must be judged by the cart's present
    // state.
    ASSERT_TRUE(waitGone("take-back-" + billId));
    ASSERT_TRUE(press("take-back-confirm"));
    ASSERT_TRUE(waitUntil([&] { return !said.isEmpty(); }));
    const auto& refusal = lookupAppLocalizations(AppLanguage::Hi);
    // The refusal is compared with the Hindi text for its code, so an English message would fail
    // here.
    EXPECT_EQ(said.front(), saleRefusalText(refusal, RefusalInfo{RefusalCode::cartTooLateToTakeBack, {}}));
    EXPECT_TRUE(waitShown("sent-notice"));
    runTask(h.language().choose(AppLanguage::En));
}

TEST_F(SentCartsTest, SaysSoWhenNoCartWasSent) {
    ASSERT_TRUE(host());
    openSentCarts();
    ASSERT_TRUE(waitShown("sent-empty"));
    EXPECT_EQ(text("sent-empty"), "No carts sent yet.");
    EXPECT_FALSE(h.isShown("sent-carts-card"));
}

// --- the counter's inbox ----------------------------------------------------------------------

class InboxTest : public HandoverViews {
protected:
    InboxTest() {
        setDevice(QStringLiteral("CASHIER"), QStringLiteral("C1"), QStringLiteral("dev-1"));
        addProduct(QStringLiteral("p-rice"), 1, QStringLiteral("Sona <b>Masoori</b> Rice"), QStringLiteral("KG"), 6000,
                   50000);
        addProduct(QStringLiteral("p-egg"), 2, QStringLiteral("Eggs"), QStringLiteral("PCS"), 700, 30000);
        // One piece of soap is in stock, while soaps() asks for two and the refused billing for
        // three. Such a cart can still wait in the inbox; stock matters when it is billed.
        addProduct(QStringLiteral("p-soap"), 3, QStringLiteral("Bath Soap"), QStringLiteral("PCS"), 3000, 1000);
    }
    static QString lines(std::vector<CartLine> l) { return cartLinesJson(l); }
    // The markup in the name is there to show that the cards print it as typed. The total is 1.5
    // kg at 6000 paise, which makes 9000.
    static CartLine rice() {
        return {QStringLiteral("p-rice"),
                QStringLiteral("Sona <b>Masoori</b> Rice"),
                QStringLiteral("KG"),
                1500,
                6000,
                9000};
    }
    static CartLine egg() {
        return {QStringLiteral("p-egg"), QStringLiteral("Eggs"), QStringLiteral("PCS"), 1000, 700, 700};
    }
    static CartLine soaps() {
        return {QStringLiteral("p-soap"), QStringLiteral("Bath Soap"), QStringLiteral("PCS"), 2000, 3000, 6000};
    }
    // A billed cart becomes a draft under its own bill id, so tests pass the cart's id here. An
    // empty result means that nothing was billed.
    std::vector<db::DraftBillItemRow> draftItems(const QString& draftId) {
        return runTask(container().read(draftBillRepositoryProvider).items(draftId));
    }
};

TEST_F(InboxTest, ShowsTheCartsOldestFirstWithTokensClaimsAndLinesAsPlainText) {
    // The newer cart is inserted first, so the order on screen can only pass if it comes from the
    // carts' times or tokens and not from insertion.
    putWaiting(kOther, 2, QStringLiteral("C4"), 6000, lines({soaps()}), 2000, QStringLiteral("LAN"),
               QStringLiteral("C2"));
    putWaiting(kCart, 1, QStringLiteral("C3"), 9700, lines({rice(), egg()}), 1000, QStringLiteral("CLOUD"),
               QStringLiteral("C1"));
    ASSERT_TRUE(host());
    openInbox();
    ASSERT_TRUE(waitShown("cart-" + kCart));
    ASSERT_TRUE(waitShown("cart-" + kOther));
    EXPECT_EQ(text("inbox-heading"), "Waiting at the counter");
    EXPECT_LT(h.item("cart-" + kCart)->mapToScene({0, 0}).y(), h.item("cart-" + kOther)->mapToScene({0, 0}).y());

    EXPECT_EQ(text("cart-token-" + kCart), "Token #1");
    EXPECT_EQ(text("cart-from-" + kCart), "from C3");
    EXPECT_EQ(text("cart-gross-" + kCart), "₹97.00");
    EXPECT_FALSE(h.isShown("cart-claimed-" + kCart)) << "held by this counter itself";
    // The tags appear as characters in the line, and the format check after it makes sure Qt
    // doesn't render them as bold.
    EXPECT_EQ(text("cart-line-" + kCart + "-0"), "1.5 kg Sona <b>Masoori</b> Rice · ₹90.00");
    EXPECT_EQ(h.property("cart-line-" + kCart + "-0", "textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(text("cart-line-" + kCart + "-1"), "1 pc Eggs · ₹7.00");

    EXPECT_EQ(text("cart-token-" + kOther), "Wi-Fi Token #2");
    EXPECT_TRUE(h.isShown("cart-claimed-" + kOther));
    EXPECT_EQ(text("cart-claimed-" + kOther), "Being billed at C2");
    EXPECT_EQ(text("cart-line-" + kOther + "-0"), "2 pcs Bath Soap · ₹60.00");
}

TEST_F(InboxTest, BillItTwiceQuicklyBillsOnceIntoTheDraftAndClosesTheSheet) {
    putWaiting(kCart, 1, QStringLiteral("C3"), 9700, lines({rice(), egg()}), 1000);
    ASSERT_TRUE(host());
    openInbox();
    ASSERT_TRUE(waitShown("bill-it-" + kCart));
    // Two taps before anything is redrawn: the first turns the buttons off at once.
    QPointer<QObject> button = h.find("bill-it-" + kCart);
    ASSERT_TRUE(button);
    clickedNow(button);
    // No event has been handled since the click, so the buttons must be turned off within the
    // click itself, before any waiting on the database.
    EXPECT_FALSE(button->property("enabled").toBool());
    EXPECT_FALSE(h.property("reject-" + kCart, "enabled").toBool());
    // This signal is emitted even though the button is off, so the disabled look can't stop it.
    // The billing code has to ignore the second call by itself.
    clickedNow(button);
    ASSERT_TRUE(waitGone("handover-inbox"));
    ASSERT_TRUE(waitUntil([&] { return flows == 0; }));
    EXPECT_EQ(billedCalls, 1);

    const auto items = draftItems(kCart);
    ASSERT_EQ(items.size(), 2u);
    // 1500 of rice and 1000 of eggs, added up so that the order of the items doesn't matter.
    // Quantities billed twice would give 5000.
    EXPECT_EQ(items[0].qtyMilli + items[1].qtyMilli, 2500);
    const auto active = runTask(container().read(draftBillRepositoryProvider).activeDraft());
    ASSERT_TRUE(active);
    // The cart is now the draft being worked on at this counter, not just one stored beside it.
    EXPECT_EQ(active->id, kCart);
    EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
}

TEST_F(InboxTest, RejectAsksFirstKeepLeavesTheCartAndRejectTakesItOff) {
    putWaiting(kCart, 1, QStringLiteral("C3"), 700, lines({egg()}), 1000);
    putWaiting(kOther, 2, QStringLiteral("C4"), 6000, lines({soaps()}), 2000);
    ASSERT_TRUE(host());
    openInbox();
    ASSERT_TRUE(waitShown("reject-" + kOther));

    ASSERT_TRUE(press("reject-" + kOther));
    ASSERT_TRUE(waitShown("handover-question-dialog"));
    EXPECT_EQ(text("handover-question-title"), "Reject Token #2?");
    EXPECT_EQ(text("handover-question-text"),
              "The cart is taken off the counter and the helper is told nothing more. Use this for a cart that should "
              "not be billed.");
    ASSERT_TRUE(press("handover-question-keep"));
    ASSERT_TRUE(waitGone("handover-question-dialog"));
    // Leaves time for a rejection that should not have started, before the card is checked.
    h.settle(100);
    EXPECT_TRUE(h.isShown("cart-" + kOther));
    // Keep has to give the buttons back, or the cart could be neither billed nor rejected
    // afterwards.
    EXPECT_TRUE(h.property("reject-" + kOther, "enabled").toBool());

    ASSERT_TRUE(press("reject-" + kOther));
    ASSERT_TRUE(waitShown("reject-confirm"));
    ASSERT_TRUE(press("reject-confirm"));
    ASSERT_TRUE(waitGone("cart-" + kOther));
    EXPECT_TRUE(h.isShown("cart-" + kCart));
    EXPECT_TRUE(h.isShown("handover-inbox")) << "rejecting leaves the sheet up";
    // Rejecting must also leave a cancel event in the outbox. It is the last one written and
    // carries the id of the rejected cart, not of the one still waiting.
    const auto sent = events();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().eventType, wireName(OutboxEventType::billHandoverCancel));
    EXPECT_EQ(payload(sent.back())["billId"], kOther.toStdString());
    EXPECT_EQ(billedCalls, 0);
}

TEST_F(InboxTest, ARefusedBillingIsSaidTranslatedAndLeavesTheCardAsItWas) {
    // Three soaps asked for, one in stock.
    putWaiting(
        kCart, 1, QStringLiteral("C3"), 9000,
        lines({{QStringLiteral("p-soap"), QStringLiteral("Bath Soap"), QStringLiteral("PCS"), 3000, 3000, 9000}}),
        1000);
    runTask(h.language().choose(AppLanguage::Hi));
    ASSERT_TRUE(host());
    openInbox();
    ASSERT_TRUE(waitShown("bill-it-" + kCart));
    ASSERT_TRUE(press("bill-it-" + kCart));
    ASSERT_TRUE(waitUntil([&] { return !said.isEmpty(); }));
    // The message is in Hindi but the product's name is data and stays as it was entered.
    EXPECT_TRUE(said.front().contains(QStringLiteral("Bath Soap"))) << said.front().toStdString();
    EXPECT_TRUE(waitShown("inbox-notice"));
    // The tap turned the buttons off. After a refusal they must come back on so that the cashier
    // can try again or reject the cart.
    EXPECT_TRUE(waitUntil([&] { return h.property("bill-it-" + kCart, "enabled").toBool(); }));
    EXPECT_TRUE(h.isShown("handover-inbox"));
    // A refused cart must leave no items behind in a draft, not even those that were in stock.
    EXPECT_TRUE(draftItems(kCart).empty());
    EXPECT_EQ(billedCalls, 0);
    runTask(h.language().choose(AppLanguage::En));
}

TEST_F(InboxTest, ACartRemovedBeforeBillItIsRefusedAsNoLongerWaiting) {
    putWaiting(kCart, 1, QStringLiteral("C3"), 700, lines({egg()}), 1000);
    HandoverInboxModel inbox(container());
    // The model has to hold the card first; otherwise the call below would be about a cart it
    // never showed.
    ASSERT_TRUE(waitUntil([&] { return !inbox.empty(); }));
    // Another counter took it: the row goes before the card does.
    write([](db::Tx& tx) {
        tx.rawUpdate(QStringLiteral("DELETE FROM incoming_handovers"), {}, {QStringLiteral("incoming_handovers")});
    });
    // Called right after the delete, with no wait for the list to catch up, so the answer has to
    // come from the table and not from the card.
    runTask(inbox.billAsync(kCart));
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said.front(), "That cart is no longer waiting");
    EXPECT_TRUE(draftItems(kCart).empty());
}

TEST_F(InboxTest, TheEmptyInboxSaysNoCartsAreWaiting) {
    ASSERT_TRUE(host());
    openInbox();
    ASSERT_TRUE(waitShown("inbox-empty"));
    EXPECT_EQ(text("inbox-empty"), "No carts are waiting.");
    // With no carts the heading gives way to the empty text, so the two never stand together here.
    EXPECT_FALSE(h.isShown("inbox-heading"));
}

TEST_F(InboxTest, TheCardListFollowsTheWaitingCartsByKey) {
    HandoverInboxModel inbox(container());
    // Attached while the list is still empty, so it watches both arrivals and the removal that
    // follows.
    ModelChecker checker(inbox.carts());
    putWaiting(kCart, 1, QStringLiteral("C3"), 700, lines({egg()}), 1000);
    putWaiting(kOther, 2, QStringLiteral("C4"), 6000, lines({soaps()}), 2000);
    ASSERT_TRUE(waitUntil([&] { return inbox.carts()->rowCount() == 2; }));
    write([](db::Tx& tx) {
        // Token 1 belongs to kCart, so the first of the two cards leaves and the other must remain
        // under its own id.
        tx.rawUpdate(QStringLiteral("DELETE FROM incoming_handovers WHERE token = 1"), {},
                     {QStringLiteral("incoming_handovers")});
    });
    ASSERT_TRUE(waitUntil([&] { return inbox.carts()->rowCount() == 1; }));
    EXPECT_EQ(inbox.carts()->rows().front().billId, kOther);
    // Right rows at the end aren't enough: the steps the model announced on the way there must be
    // free of faults too.
    EXPECT_TRUE(checker.faults().isEmpty()) << checker.faults().join(u'|').toStdString();
}

}  // namespace
}  // namespace tavelko::test
