/*
 * Checks the whole bill on a real database: its count, total and wording, its row signals, the
 * drawer's movement and the sending of a cart. The bill model follows the active draft and the
 * device's role by itself, so the tests change those and wait for the model to catch up. The
 * drawer model is tested apart from any bill data; it answers to a shared Back handler and moves
 * by animation, which must end before its resting size is judged. The send tests start from a
 * helper's device and follow a draft until it has become a cart or been refused.
 */
#include "bill_fixture.h"

#include "data/repositories/handover_repository.h"
#include "l10n/texts/billing_bill_texts.h"
#include "support/model_checker.h"
#include "ui/pos/bill_drawer_model.h"
#include "ui/pos/bill_model.h"
#include "ui/pos/bill_send_model.h"

#include <QSignalSpy>

namespace tavelko {
namespace {

using test::runTask;
using test::waitUntil;

class BillModelTest : public test::BillFixture {
protected:
    // Waits until the entries behind the model have read what the database holds now.
    bool settled(BillModel& m, int lines) {
        // The count and the row list are checked together, since a test that went on after one of
        // them could read the other too early.
        return waitUntil([&] { return m.lineCount() == lines && m.lines()->rowCount() == lines; });
    }
};

TEST_F(BillModelTest, WithoutADraftTheBillSaysSoAndOffersNothingToClear) {
    BillModel m(c());
    test::drainEvents();
    EXPECT_FALSE(m.hasDraft());
    EXPECT_FALSE(m.hasLines());
    EXPECT_EQ(m.countText(), "No items yet");
    EXPECT_EQ(m.subtitle(), "No items yet");
    EXPECT_EQ(m.totalText(), "₹0");
    EXPECT_EQ(m.slideHint(), "");
    EXPECT_EQ(m.emptyText(), "Add items to start a bill");
    EXPECT_EQ(m.title(), "Current bill");
    EXPECT_EQ(m.formKey(), "");
    EXPECT_EQ(m.lines()->rowCount(), 0);
}

TEST_F(BillModelTest, TheCountFollowsEachLanguagesPluralAndNamesThisCounter) {
    // The model is built before any draft exists, so it has to pick up the draft that the first
    // line creates.
    BillModel m(c());
    const QString rice = addProduct(1, "Rice", 5000, 10000);
    const QString draft = addLine(rice, 1000, 5000);
    ASSERT_TRUE(settled(m, 1));
    EXPECT_EQ(m.countText(), "1 item");
    EXPECT_EQ(m.subtitle(), "1 item • Counter C2");
    EXPECT_EQ(m.slideHint(), "Slide up to bill");
    EXPECT_EQ(m.totalText(), "₹50");
    addLine(addProduct(2, "Dal", 1250, 10000), 2000, 1250);
    ASSERT_TRUE(settled(m, 2));
    EXPECT_EQ(m.countText(), "2 items");
    // 1 × ₹50 plus 2 × ₹12.50: 5000 + 2500 = 7500 paise.
    EXPECT_EQ(m.totalText(), "₹75");
    EXPECT_EQ(m.draftId(), draft);

    auto& language = test::QmlTestHarness::language();
    struct Case {
        const char* code;
        const char* two;
    };
    for (const Case& k : {Case{"hi", "2 आइटम"}, Case{"kn", "2 ಐಟಂಗಳು"}}) {
        language.chooseCode(k.code);
        m.setTexts(language.texts());
        EXPECT_EQ(m.countText(), k.two) << k.code;
    }
    // Hindi and Kannada count 0 and 1 as one, English only 1.
    EXPECT_EQ(language.texts()->billingBill().blItemCount(1), "1 ಐಟಂ");
    // The loop ends on Kannada, so these texts are still Kannada until English is chosen again
    // below.
    EXPECT_EQ(language.texts()->billingBill().blItemCount(0), "0 ಐಟಂ");
    language.chooseCode("en");
    EXPECT_EQ(language.texts()->billingBill().blItemCount(0), "0 items");
}

TEST_F(BillModelTest, AHelperGetsTheSendFormAndClearCartOthersTheCheckoutAndClearBill) {
    const QString draft = addLine(addProduct(1, "Rice", 5000, 10000), 1000, 5000);
    struct Case {
        const char* role;
        bool helper;
        QString formKey;
        const char* clearKey;
        const char* clearLabel;
    };
    // The form key carries the draft's id as well as the kind of form, so it differs between
    // drafts and between roles.
    const Case cases[] = {
        {"HELPER", true, "send-" + draft, "clear-cart", "Clear cart"},
        {"CASHIER", false, "checkout-" + draft, "clear-bill", "Clear bill"},
        {"OWNER", false, "checkout-" + draft, "clear-bill", "Clear bill"},
    };
    BillModel m(c());
    ASSERT_TRUE(settled(m, 1));
    for (const auto& k : cases) {
        SCOPED_TRACE(k.role);
        // One model lives through all the roles, and the checks follow without a wait: a role
        // change must reach it at once.
        setRole(k.role);
        EXPECT_EQ(m.helper(), k.helper);
        EXPECT_EQ(m.formKey(), k.formKey);
        EXPECT_EQ(m.clearKey(), k.clearKey);
        EXPECT_EQ(m.clearLabel(), k.clearLabel);
    }
}

TEST_F(BillModelTest, LinesChangeRowByRowAndNeverReset) {
    BillModel m(c());
    // The checker watches from the empty list on, while the signal log below starts after the
    // first line and so holds just the three later steps.
    test::ModelChecker checker(m.lines());
    const QString a = addProduct(1, "Rice", 5000, 10000);
    const QString b = addProduct(2, "Dal", 1000, 10000);
    const QString draft = addLine(a, 1000, 5000);
    ASSERT_TRUE(settled(m, 1));

    test::ModelSignalLog log(m.lines());
    addLine(b, 1000, 1000);
    ASSERT_TRUE(settled(m, 2));
    runTask(drafts().setItemQty(draft, a, 4000));
    // A changed quantity leaves the count at 2, so settled could not notice it and the row's own
    // data is awaited.
    ASSERT_TRUE(waitUntil([&] { return m.lines()->index(0).data(BillLineListModel::QtyMilliRole).toLongLong() == 4000; }));
    runTask(drafts().removeItem(draft, a));
    ASSERT_TRUE(settled(m, 1));
    // Dal is appended as row 1, Rice changes in row 0, then row 0 goes and Dal moves up. The exact
    // list also rules out extra signals.
    EXPECT_EQ(log.lines, QStringList({"insert 1-1", "change 0-0", "remove 0-0"}));
    EXPECT_EQ(m.lines()->index(0).data(BillLineListModel::ProductIdRole).toString(), b);
    EXPECT_EQ(m.lines()->index(0).data(BillLineListModel::DraftIdRole).toString(), draft);
    EXPECT_TRUE(checker.faults().isEmpty()) << checker.faults().join("\n").toStdString();
}

TEST_F(BillModelTest, BackCollapsesOnlyAnOpenDrawerAndOnlyTheLatestDrawerIsAsked) {
    auto& back = c().read(billDrawerBackProvider);
    // False means that no drawer used the Back press.
    EXPECT_FALSE(back.collapseIfOpen());
    {
        BillDrawerModel first(c());
        first.setAttached(true);
        EXPECT_EQ(first.size(), BillDrawerModel::kCollapsed);
        EXPECT_FALSE(first.isOpen());
        EXPECT_FALSE(back.collapseIfOpen());

        first.toggle();
        ASSERT_TRUE(waitUntil([&] { return !first.animating(); }));
        EXPECT_DOUBLE_EQ(first.size(), BillDrawerModel::kExpanded);
        EXPECT_TRUE(first.isOpen());
        {
            // This inner scope ends the second drawer's life while the first is still open.
            BillDrawerModel second(c());
            second.setAttached(true);
            // Only the latest drawer is asked: it is collapsed, so Back passes on.
            EXPECT_FALSE(back.collapseIfOpen());
            EXPECT_TRUE(first.isOpen());
        }
        // With the second drawer gone the handler must return to the first one, not stay empty.
        EXPECT_TRUE(back.collapseIfOpen());
        ASSERT_TRUE(waitUntil([&] { return !first.animating(); }));
        EXPECT_DOUBLE_EQ(first.size(), BillDrawerModel::kCollapsed);
        EXPECT_FALSE(back.collapseIfOpen());
    }
    // A drawer that is gone is no longer asked.
    EXPECT_FALSE(back.collapseIfOpen());
}

TEST_F(BillModelTest, TheDrawerSnapsToItsTwoSizesAndIsOpenOnlyAboveTheMiddle) {
    BillDrawerModel sheet(c());
    sheet.setAttached(true);
    // The sizes in these notes put the rest positions at 0.15 and 0.9, so the middle is 0.525:
    // 0.52 is still closed and 0.53 is open.
    sheet.dragBy(0.37);  // 0.52
    EXPECT_FALSE(sheet.isOpen());
    sheet.dragBy(0.01);  // 0.53
    EXPECT_TRUE(sheet.isOpen());
    // A drag far past the end stops at the expanded size; the drag by -1 further down checks the
    // same at the collapsed end.
    sheet.dragBy(5);
    EXPECT_DOUBLE_EQ(sheet.size(), BillDrawerModel::kExpanded);
    sheet.dragBy(-0.3);  // 0.6: released slowly it goes up again
    sheet.release(0);
    ASSERT_TRUE(waitUntil([&] { return !sheet.animating(); }));
    EXPECT_DOUBLE_EQ(sheet.size(), BillDrawerModel::kExpanded);
    sheet.dragBy(-0.1);
    // At 0.8 the drawer is well above the middle, yet it goes down: a fast release outweighs the
    // position.
    sheet.release(-2);  // flung down
    ASSERT_TRUE(waitUntil([&] { return !sheet.animating(); }));
    EXPECT_DOUBLE_EQ(sheet.size(), BillDrawerModel::kCollapsed);
    sheet.dragBy(-1);
    EXPECT_DOUBLE_EQ(sheet.size(), BillDrawerModel::kCollapsed);

    // Not shown: never open, and collapse does nothing.
    sheet.toggle();
    ASSERT_TRUE(waitUntil([&] { return !sheet.animating(); }));
    // Detaching leaves the size expanded, so isOpen has to consider both the size and whether the
    // drawer is shown.
    sheet.setAttached(false);
    EXPECT_FALSE(sheet.isOpen());
    EXPECT_FALSE(sheet.collapseIfOpen());
    sheet.collapse();
    EXPECT_FALSE(sheet.animating());
    EXPECT_DOUBLE_EQ(sheet.size(), BillDrawerModel::kExpanded);
}

class BillSendTest : public BillModelTest {
protected:
    // Runs after the base fixture has set CASHIER, so HELPER is the role a test starts with.
    BillSendTest() { setRole("HELPER"); }
    std::optional<db::HandoverCartRow> cartOf(const QString& billId) {
        // The cart is looked up by the draft's id, which therefore has to stay the same through a
        // send.
        return runTask(c().read(handoverRepositoryProvider).cart(billId));
    }
};

TEST_F(BillSendTest, ACartOfFreeItemsAloneCannotBeSent) {
    const QString draft = addLine(addProduct(1, "Free sample", 0, 10000), 1000, 0);
    BillSendModel form(c());
    form.setDraftId(draft);
    test::drainEvents();
    EXPECT_EQ(form.subtotalPaise(), 0);
    EXPECT_FALSE(form.canSend());
    // Sent although canSend is false, so the form itself must hold back and leave the draft in
    // place.
    form.send();
    runTask(database().read([](db::Db&) {}));
    test::drainEvents();
    EXPECT_FALSE(cartOf(draft).has_value());
    EXPECT_TRUE(runTask(drafts().draft(draft)).has_value());
}

TEST_F(BillSendTest, ASendHandsTheCartOverOnceAndFinishes) {
    const QString draft = addLine(addProduct(1, "Rice", 5000, 10000), 2000, 5000);
    BillSendModel form(c());
    form.setDraftId(draft);
    QSignalSpy finished(&form, &BillSendModel::finished);
    ASSERT_TRUE(waitUntil([&] { return form.canSend(); }));
    EXPECT_EQ(form.subtotalText(), "₹100");
    form.send();
    // Busy is raised inside send before it returns. That is what lets the second call below find
    // the form taken.
    EXPECT_TRUE(form.busy());
    EXPECT_FALSE(form.canSend());
    form.send();  // a second tap while the first is written
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    EXPECT_FALSE(form.busy());
    const auto cart = cartOf(draft);
    ASSERT_TRUE(cart.has_value());
    EXPECT_EQ(cart->state, "WAITING");
    EXPECT_EQ(cart->grossPaise, 10000);
    // The draft is gone once its cart exists: 2 × ₹50 stands there as 10000 paise.
    EXPECT_FALSE(runTask(drafts().draft(draft)).has_value());
    // Gives a second finish time to arrive, had the repeated tap gone through as well.
    test::drainEvents();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(said.isEmpty());
}

TEST_F(BillSendTest, ARefusedSendSaysWhyKeepsTheDraftAndFreesTheForm) {
    const QString soap = addProduct(1, "Soap", 3500, 5000);
    const QString draft = addLine(soap, 3000, 3500);
    // The line of 3000 was added while 5000 were in stock. Stock falls only afterwards, so the
    // form still offers to send and the refusal comes from the send itself.
    setStock(soap, 1000);
    BillSendModel form(c());
    form.setDraftId(draft);
    QSignalSpy finished(&form, &BillSendModel::finished);
    ASSERT_TRUE(waitUntil([&] { return form.canSend(); }));
    form.send();
    ASSERT_TRUE(waitUntil([&] { return !said.isEmpty(); }));
    EXPECT_TRUE(said.first().contains("Soap")) << said.first().toStdString();
    // Read without a further wait: the form has to be free again by the time the message is out.
    EXPECT_FALSE(form.busy());
    EXPECT_TRUE(form.canSend());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(runTask(drafts().draft(draft)).has_value());
    EXPECT_FALSE(cartOf(draft).has_value());
}

TEST_F(BillSendTest, OnlyAHelperSendsTheRefusalIsSaidInTheFormsLanguage) {
    const QString draft = addLine(addProduct(1, "Rice", 5000, 10000), 1000, 5000);
    setRole("CASHIER");
    BillSendModel form(c());
    form.setDraftId(draft);
    auto& language = test::QmlTestHarness::language();
    language.chooseCode("hi");
    form.setTexts(language.texts());
    // A cashier's form also reports canSend, so the role is judged when sending and not by this
    // flag.
    ASSERT_TRUE(waitUntil([&] { return form.canSend(); }));
    form.send();
    ASSERT_TRUE(waitUntil([&] { return !said.isEmpty(); }));
    language.chooseCode("en");
    // The sentence was made while Hindi was chosen, and switching back to English does not alter
    // what was already said.
    EXPECT_NE(said.first(), "Only a helper device sends a cart to the cash counter");
    EXPECT_TRUE(runTask(drafts().draft(draft)).has_value());
    EXPECT_FALSE(form.busy());
}

}  // namespace
}  // namespace tavelko
