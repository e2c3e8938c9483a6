/*
 * Checks the checkout form from both ends: what the cashier sees, and what the database holds
 * afterwards. Most tests prepare a draft through the fixture, load the form, wait for its button
 * to become active, then click and answer the confirmation. Writes finish asynchronously, so
 * results are waited for, and checks that nothing happened first let pending events run. Where the
 * order of work matters, a sleeping read holds the database worker, so that a sale or a keystroke
 * is still queued when the next action comes.
 */
#include "ui/checkout/checkout_form_model.h"

#include "ui/checkout/checkout_fixture.h"

#include "core/async.h"
#include "l10n/stock_short_text.h"
#include "l10n/texts/refusals_texts.h"
#include "support/qstring_printer.h"
#include "ui/pos/clear_bill.h"

#include <gtest/gtest.h>

#include <thread>

namespace tavelko {
namespace {

using test::CheckoutFixture;
using test::runTask;
using test::waitUntil;

// The limit is 10000000 paise, written with Indian digit grouping.
const QString kUpiLimitNote = QStringLiteral("UPI takes up to ₹1,00,000. Take cash or split the bill");

// The form model for the fixture's draft, once it has the draft and its totals.
struct FormModel {
    explicit FormModel(CheckoutFixture& f) : model(f.h.container()) {
        model.setDraftId(f.draftId);
        model.setTexts(test::QmlTestHarness::language().texts());
    }
    // The draft and its totals arrive from the database after construction, so the expected total
    // is awaited before anything else is read.
    bool settled(qint64 total) {
        return waitUntil([&] { return model.totalPaise() == total; }, 5000);
    }
    CheckoutFormModel model;
};

// The limit applies to the part paid by UPI and not to the whole bill, which is why a split can
// take a bill that plain UPI refuses.
TEST(CheckoutForm, UpiIsOfferedUpToTheLimitAndASplitTakesLargerBills) {
    struct Case {
        const char* name;
        qint64 total;
        const char* method;
        std::optional<qint64> cash;
        bool active;
        const char* label;
        QString note;
    };
    // Amounts are in paise, so 10000001 is ₹1,00,000.01. With 1 paisa of it in cash the UPI part
    // is 10000000, exactly at the limit and allowed. Without a cash part the split is incomplete:
    // the button reads ₹0 and stays inactive.
    const Case cases[] = {
        {"UPI one paisa over", 10000001, "UPI_DIRECT", std::nullopt, false, "Show UPI QR ₹1,00,000.01", kUpiLimitNote},
        {"UPI at the limit", 10000000, "UPI_DIRECT", std::nullopt, true, "Show UPI QR ₹1,00,000", QString()},
        {"split over the limit", 10000001, "SPLIT", 1, true, "Show UPI QR ₹1,00,000", QString()},
        {"split without a cash part", 10000001, "SPLIT", std::nullopt, false, "Show UPI QR ₹0", QString()},
        {"cash", 10000001, "CASH", std::nullopt, true, "Complete Sale ₹1,00,000.01", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so that no draft, payment method or cash part carries over
        // from the one before.
        CheckoutFixture f;
        f.setUpi(true);
        f.startDraft(c.total);
        runTask(f.drafts().setPaymentMethod(f.draftId, QString::fromUtf8(c.method)));
        if (c.cash) runTask(f.drafts().setCashPart(f.draftId, *c.cash));
        ASSERT_TRUE(f.loadForm()) << f.h.errors().toStdString();
        // Cash finishes through one button, UPI and split through another, so the key to look for
        // follows from the method.
        const QString key = QString::fromUtf8(c.method) == "CASH" ? "complete-sale" : "show-upi-qr";
        ASSERT_TRUE(f.waitLabel(key, QString::fromUtf8(c.label))) << f.label(key).toStdString();
        ASSERT_TRUE(waitUntil([&] { return f.h.property(key, "active").toBool() == c.active; }, 5000));
        EXPECT_EQ(f.h.isShown("upi-blocked"), !c.note.isEmpty());
        if (!c.note.isEmpty()) EXPECT_EQ(f.h.text("upi-blocked"), c.note);
        EXPECT_EQ(f.h.isShown("split-editor-" + f.draftId), QString::fromUtf8(c.method) == "SPLIT");
        // The help line stands wherever there is no note and no split.
        EXPECT_EQ(f.h.isShown("pay-help"), c.note.isEmpty() && QString::fromUtf8(c.method) != "SPLIT");
    }
}

TEST(CheckoutForm, WithoutAShopUpiIdTheOwnerIsOfferedToSetItAndACashierToAskTheOwner) {
    for (const char* role : {"OWNER", "CASHIER"}) {
        SCOPED_TRACE(role);
        CheckoutFixture f(QString::fromUtf8(role));
        // With no UPI ID the block holds whatever the amount: ₹500 is far below the limit, so the
        // limit cannot be the cause.
        f.setUpi(false);
        f.startDraft(50000);
        runTask(f.drafts().setPaymentMethod(f.draftId, QStringLiteral("UPI_DIRECT")));
        ASSERT_TRUE(f.loadForm()) << f.h.errors().toStdString();
        const bool owner = QString::fromUtf8(role) == "OWNER";
        ASSERT_TRUE(f.waitText("upi-blocked", owner ? "Set the shop's UPI ID to take UPI payments"
                                                    : "Ask the owner to set the shop's UPI ID"));
        // Both roles are blocked, but the button that opens the setting is shown to the owner
        // alone. The cashier gets a sentence instead.
        EXPECT_EQ(f.h.isShown("set-upi-id"), owner);
        EXPECT_FALSE(f.h.property("show-upi-qr", "active").toBool());
        EXPECT_FALSE(f.h.isShown("pay-help"));
    }
}

TEST(CheckoutForm, AHelperOrAnUnsetDeviceCannotFinishAndIsToldWhy) {
    struct Case {
        const char* role;
        const char* sentence;
    };
    // A helper has a role that may not finish a bill, and the empty role is a device with none
    // yet. Both keep the button inactive, each with its own reason.
    for (const Case c : {Case{"HELPER", "This device sends the bill to the cash counter"},
                         Case{"", "This device is not set up for billing yet"}}) {
        SCOPED_TRACE(c.role);
        CheckoutFixture f(QString::fromUtf8(c.role));
        f.startDraft(50000);
        ASSERT_TRUE(f.loadForm()) << f.h.errors().toStdString();
        ASSERT_TRUE(f.waitText("blocking-note", QString::fromUtf8(c.sentence)));
        EXPECT_TRUE(f.h.isShown("blocking-note"));
        EXPECT_FALSE(f.h.property("complete-sale", "active").toBool());
        EXPECT_FALSE(f.h.isShown("pay-help"));
    }
}

TEST(CheckoutForm, AWrongPhoneNumberHoldsTheSaleBackAndNeverReachesTheBill) {
    CheckoutFixture f;
    f.startDraft(50000);
    ASSERT_TRUE(f.loadForm()) << f.h.errors().toStdString();
    ASSERT_TRUE(f.waitText("bill-total", "₹500"));
    ASSERT_TRUE(waitUntil([&] { return f.h.property("complete-sale", "active").toBool(); }));

    // Ten digits with a space between them are accepted, and the bill stores them as typed, space
    // included.
    f.h.typeText("customer-phone", "98765 43210");
    ASSERT_TRUE(waitUntil([&] { return f.draft()->customerPhone == std::optional<QString>("98765 43210"); }, 5000));
    EXPECT_TRUE(f.h.property("complete-sale", "active").toBool());

    // Typing adds to the field, so this makes eleven digits and the number is no longer valid.
    f.h.typeText("customer-phone", "9");
    EXPECT_EQ(f.h.text("customer-phone-error"), "Enter a 10-digit mobile number");
    EXPECT_TRUE(f.h.isShown("customer-phone-error"));
    EXPECT_FALSE(f.h.property("complete-sale", "active").toBool());
    // Gives a mistaken write time to reach the database. Without this wait the next check could
    // pass just because it ran too early.
    test::drainEvents(200);
    EXPECT_EQ(f.draft()->customerPhone, std::optional<QString>("98765 43210"));

    // Emptied: fine again, and the bill holds no number.
    f.h.item("customer-phone")->setProperty("text", "");
    // Setting the text from code does not count as a user's edit, so the signal the form listens
    // to is raised by hand.
    QMetaObject::invokeMethod(f.h.item("customer-phone"), "textEdited");
    ASSERT_TRUE(waitUntil([&] { return !f.draft()->customerPhone.has_value(); }, 5000));
    EXPECT_FALSE(f.h.isShown("customer-phone-error"));
    EXPECT_TRUE(f.h.property("complete-sale", "active").toBool());
}

TEST(CheckoutForm, APercentDiscountIsLabelledWithoutFractionalZeros) {
    // Percentages are stored in hundredths of a percent: 1250 is 12.5 %, 1000 is 10 % and 1005 is
    // 10.05 %. Trailing zeros go, but the zero inside 10.05 has to stay.
    for (const auto& [bp, label] : {std::pair{1250, "12.5"}, std::pair{1000, "10"}, std::pair{1005, "10.05"}}) {
        EXPECT_EQ(percentLabelText(bp), QString::fromUtf8(label));
    }
    CheckoutFixture f;
    f.startDraft(100000);
    runTask(f.drafts().setDiscount(f.draftId, DraftDiscount::percent(1250)));
    ASSERT_TRUE(f.loadForm()) << f.h.errors().toStdString();
    // 12.5 % of ₹1,000 is ₹125, which leaves ₹875 to pay.
    ASSERT_TRUE(f.waitText("bill-total", "₹875"));
    EXPECT_TRUE(f.h.isShown("bill-discount"));
    EXPECT_EQ(f.h.text("bill-discount-amount"), "−₹125");
    FormModel m(f);
    ASSERT_TRUE(m.settled(87500));
    EXPECT_EQ(m.model.discountLabel(), "Discount (12.5%)");
}

TEST(CheckoutForm, WhileTheDiscountFieldDoesNotReadTheBillShowsWithoutAnyDiscount) {
    CheckoutFixture f;
    f.startDraft(30000);
    ASSERT_TRUE(f.loadForm()) << f.h.errors().toStdString();
    ASSERT_TRUE(f.h.click("discount-mode-PERCENT"));
    f.h.typeText("discount-value", "15");
    // 15 % of ₹300 is ₹45, so the total falls to ₹255.
    ASSERT_TRUE(f.waitText("bill-total", "₹255"));
    EXPECT_EQ(f.h.property("bill-discount", "label").toString(), "Discount (15%)");

    // "150 %" does not read: the 15 % stored a keystroke ago is not what the field says.
    f.h.typeText("discount-value", "0");
    // The field's own error is awaited here. The separate `discount-error`, for a discount larger
    // than the bill, must stay hidden.
    ASSERT_TRUE(waitUntil([&] { return f.h.isShown("discount-field-error"); }));
    EXPECT_TRUE(f.waitText("bill-total", "₹300"));
    EXPECT_EQ(f.h.text("bill-subtotal-amount"), "₹300");
    // The row stays, saying that no discount applies.
    EXPECT_EQ(f.h.property("bill-discount", "label").toString(), "Discount");
    EXPECT_EQ(f.h.text("bill-discount-amount"), "₹0");
    EXPECT_FALSE(f.h.isShown("discount-error"));
    EXPECT_EQ(f.label("complete-sale"), "Complete Sale ₹300");
    EXPECT_FALSE(f.h.property("complete-sale", "active").toBool());
    // Nothing was stored for it: the draft keeps its last good discount.
    EXPECT_EQ(f.draft()->discountValue, 1500);

    // Takes the field back to "15", which reads again, so the discount and the active button
    // return without anything being typed anew.
    f.h.pressKey(Qt::Key_Backspace);
    ASSERT_TRUE(f.waitText("bill-total", "₹255"));
    EXPECT_EQ(f.h.property("bill-discount", "label").toString(), "Discount (15%)");
    EXPECT_TRUE(waitUntil([&] { return f.h.property("complete-sale", "active").toBool(); }));
}

TEST(CheckoutForm, ADiscountOverTheBillShowsItsSentenceAndHoldsTheSaleBack) {
    CheckoutFixture f;
    f.startDraft(10000);
    // One paisa more than the bill. It is stored through the repository, so the form meets a
    // discount that is already saved and not one being typed.
    runTask(f.drafts().setDiscount(f.draftId, DraftDiscount::flat(10001)));
    ASSERT_TRUE(f.loadForm()) << f.h.errors().toStdString();
    ASSERT_TRUE(f.waitText("discount-error", "Discount is more than the bill"));
    // The total stays at the full ₹100 and does not go below zero, and the sale cannot be
    // completed until the discount is changed.
    EXPECT_EQ(f.h.text("bill-total"), "₹100");
    EXPECT_FALSE(f.h.property("complete-sale", "active").toBool());
}

TEST(CheckoutForm, ACompletedCashSaleWritesTheSaleAndItsEventAndSaysSo) {
    CheckoutFixture f;
    f.startDraft(125000);
    ASSERT_TRUE(f.loadForm()) << f.h.errors().toStdString();
    f.h.typeText("customer-phone", "9876543210");
    // The number is saved after the typing, so the test waits until the bill holds it. The closing
    // message quotes it.
    ASSERT_TRUE(waitUntil([&] { return f.draft()->customerPhone.has_value(); }, 5000));
    ASSERT_TRUE(waitUntil([&] { return f.h.property("complete-sale", "active").toBool(); }));

    ASSERT_TRUE(f.h.click("complete-sale"));
    ASSERT_TRUE(waitUntil([&] { return f.completePrompt().isOpen(); }));
    // A second tap while the question is open asks nothing more.
    QMetaObject::invokeMethod(f.h.item("complete-sale"), "triggered");
    ASSERT_TRUE(f.completePrompt().isOpen());
    f.completePrompt().answer(true);
    ASSERT_TRUE(waitUntil([&] { return !f.said.isEmpty(); }, 5000));
    EXPECT_EQ(f.said.last(), "Sale complete · C1-0001 · ₹1,250 · Number saved with this bill: 9876543210");
    // Exactly one finish for two taps, so the second one did not start another sale.
    EXPECT_EQ(f.h.root()->property("finishedCount").toInt(), 1);
    EXPECT_FALSE(f.draft().has_value());
    // The sale and its event belong together: one completed bill leaves exactly one row in the
    // outbox, carrying the same bill number as the message.
    const auto events = runTask(f.database().read([&f](db::Db& d) { return d.select(f.database().syncOutboxQueue()); }));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].eventType, "SALE_DELTA");
    EXPECT_TRUE(events[0].payloadJson.contains("\"billNumber\":\"C1-0001\""));
}

TEST(CheckoutForm, ARefusedSaleIsToldInTheChosenLanguageAndLeavesTheBill) {
    CheckoutFixture f;
    // Nothing on hand while the draft asks for one piece. The button is still active, as stock is
    // checked when the sale is made and not before.
    f.startDraft(125000, /*stockMilli=*/0);
    runTask(test::QmlTestHarness::language().choose(AppLanguage::Hi));
    ASSERT_TRUE(f.loadForm()) << f.h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return f.h.property("complete-sale", "active").toBool(); }));
    ASSERT_TRUE(f.h.click("complete-sale"));
    ASSERT_TRUE(waitUntil([&] { return f.completePrompt().isOpen(); }));
    f.completePrompt().answer(true);
    ASSERT_TRUE(waitUntil([&] { return !f.said.isEmpty(); }, 5000));
    // Describes the product startDraft() made first. The 1000 is the one piece the bill asks for.
    const StockShort shortfall{QStringLiteral("p-1"), QStringLiteral("Item 1"), QStringLiteral("PCS"), 0, 0, 1000};
    EXPECT_EQ(f.said.last(), stockRefusalText({shortfall}, lookupAppLocalizations(AppLanguage::Hi)));
    // Comparing with the Hindi lookup alone would also pass if that lookup gave English text, so
    // the English opening is ruled out separately.
    EXPECT_FALSE(f.said.last().startsWith("Not enough stock"));
    // The bill is as it was, and the form may try again.
    const auto draft = f.draft();
    ASSERT_TRUE(draft.has_value());
    EXPECT_EQ(runTask(f.drafts().items(f.draftId)).size(), 1u);
    EXPECT_TRUE(waitUntil([&] { return f.h.property("complete-sale", "active").toBool(); }));
    // A refusal must not count as finishing, since whatever hosts the form takes that signal to
    // mean the bill is done.
    EXPECT_EQ(f.h.root()->property("finishedCount").toInt(), 0);
}

TEST(CheckoutForm, ADiscountKeystrokeStillQueuedWhenCompleteWasPressedIsRefusedNotSold) {
    CheckoutFixture f;
    f.startDraft(125000);
    ASSERT_TRUE(f.loadForm()) << f.h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return f.h.property("complete-sale", "active").toBool(); }));

    // Holds the database worker: the discount typed now waits in the form's write queue.
    auto hold = f.database().read([](db::Db&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        return 0;
    });
    // Plain digits mean a flat discount in rupees, so "100" is stored as 10000 paise. Each of the
    // three keystrokes changes the bill, and their writes are still waiting when the button is
    // clicked.
    f.h.typeText("discount-value", "100");
    ASSERT_TRUE(f.h.click("complete-sale"));
    ASSERT_TRUE(waitUntil([&] { return f.completePrompt().isOpen(); }));
    // The cashier confirms the bill as it showed: ₹1,250.
    EXPECT_EQ(f.completePrompt().payload().value("total").toLongLong(), 125000);
    // Answered while the worker is still held, so the sale is confirmed for ₹1,250 before the
    // discount has been written. Waiting for the hold first would let the writes land and remove
    // the race being tested.
    f.completePrompt().answer(true);
    runTask(std::move(hold));

    ASSERT_TRUE(waitUntil([&] { return !f.said.isEmpty(); }, 5000));
    EXPECT_EQ(f.said.last(), "The bill changed after you confirmed it. Check the total and complete the sale again");
    // The keystrokes still behind it land after the refusal; nothing was sold.
    EXPECT_TRUE(waitUntil([&] { return f.draft() && f.draft()->discountValue == 10000; }, 5000));
    // An empty outbox proves that no sale was recorded, whatever the message says.
    EXPECT_TRUE(
        runTask(f.database().read([&f](db::Db& d) { return d.select(f.database().syncOutboxQueue()); })).empty());
    // The form shows the bill as it now stands and may complete it.
    EXPECT_TRUE(f.waitText("bill-total", "₹1,150"));
    EXPECT_TRUE(waitUntil([&] { return f.h.property("complete-sale", "active").toBool(); }));
    EXPECT_EQ(f.h.root()->property("finishedCount").toInt(), 0);
}

TEST(CheckoutForm, ABillMadeUpiBehindTheOpenCashConfirmationIsRefusedInTheChosenLanguage) {
    CheckoutFixture f;
    f.setUpi(true);
    f.startDraft(125000);
    runTask(test::QmlTestHarness::language().choose(AppLanguage::Kn));
    ASSERT_TRUE(f.loadForm()) << f.h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return f.h.property("complete-sale", "active").toBool(); }));
    ASSERT_TRUE(f.h.click("complete-sale"));
    ASSERT_TRUE(waitUntil([&] { return f.completePrompt().isOpen(); }));
    // Another screen of this device, or a queued choice, made the bill a UPI one of the same total.
    runTask(f.drafts().setPaymentMethod(f.draftId, QStringLiteral("UPI_DIRECT")));
    f.completePrompt().answer(true);
    ASSERT_TRUE(waitUntil([&] { return !f.said.isEmpty(); }, 5000));
    EXPECT_EQ(f.said.last(), lookupAppLocalizations(AppLanguage::Kn).refusals().rfBillChangedSinceConfirmed());
    // The bill is still there and the outbox is empty, so the refusal came before anything was
    // written.
    EXPECT_TRUE(f.draft().has_value());
    EXPECT_TRUE(
        runTask(f.database().read([&f](db::Db& d) { return d.select(f.database().syncOutboxQueue()); })).empty());
    runTask(test::QmlTestHarness::language().choose(AppLanguage::En));
}

TEST(CheckoutForm, WhileASaleIsBeingWrittenThePaymentChoiceAndClearBillDoNothing) {
    CheckoutFixture f;
    // Out of stock: the sale is refused at the end, so the bill stays to be looked at.
    f.startDraft(50000, /*stockMilli=*/0);
    ASSERT_TRUE(f.loadForm(/*inDrawer=*/true)) << f.h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return f.h.property("complete-sale", "active").toBool(); }));
    ASSERT_TRUE(f.h.click("complete-sale"));
    ASSERT_TRUE(waitUntil([&] { return f.completePrompt().isOpen(); }));

    // Holds the database worker, so the sale waits behind it.
    auto hold = f.database().read([](db::Db&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        return 0;
    });
    f.completePrompt().answer(true);
    ASSERT_TRUE(waitUntil([&] { return !f.h.property("payment-method", "interactive").toBool(); }, 1000));
    EXPECT_FALSE(f.h.property("clear-bill", "enabled").toBool());
    EXPECT_FALSE(f.h.property("complete-sale", "active").toBool());
    // The results of these two clicks are not checked, as the controls are disabled and a click
    // may fail to land. What matters is that the method stays unset and no dialog opens.
    f.h.click("payment-method-UPI_DIRECT");
    f.h.click("clear-bill");
    EXPECT_FALSE(f.clearPrompt().isOpen());

    runTask(std::move(hold));
    ASSERT_TRUE(waitUntil([&] { return !f.said.isEmpty(); }, 5000));
    // The controls unlock again after the refusal. The draft is read after that, when a stray
    // payment choice would have had time to be stored.
    ASSERT_TRUE(waitUntil([&] { return f.h.property("payment-method", "interactive").toBool(); }));
    test::drainEvents(200);
    const auto draft = f.draft();
    ASSERT_TRUE(draft.has_value());
    // No method was ever chosen, so none is stored, and the form shows cash for a draft without
    // one.
    EXPECT_EQ(draft->paymentMethod, std::nullopt);
    EXPECT_EQ(f.h.property("payment-method", "selected").toString(), "CASH");
}

TEST(CheckoutForm, ClearBillAsksFirstAndOnlyClearDiscardsTheBill) {
    CheckoutFixture f;
    f.startDraft(50000);
    // The tests that use Clear bill load the form in its drawer arrangement.
    ASSERT_TRUE(f.loadForm(/*inDrawer=*/true)) << f.h.errors().toStdString();
    ASSERT_TRUE(f.h.click("clear-bill"));
    ASSERT_TRUE(waitUntil([&] { return f.h.isShown("clear-bill-title"); }));
    EXPECT_EQ(f.h.text("clear-bill-title"), "Clear this bill?");
    EXPECT_EQ(f.h.text("clear-bill-text"), "All items will be removed.");
    ASSERT_TRUE(f.h.click("clear-bill-keep"));
    ASSERT_TRUE(waitUntil([&] { return !f.h.isShown("clear-bill-title"); }));
    // Gives a wrongly started deletion time to run before the bill is checked.
    test::drainEvents(100);
    EXPECT_TRUE(f.draft().has_value());

    // A cart asks in its own words; dismissing keeps it.
    launchDetached(confirmClearBill(f.h.container(), f.draftId, true));
    ASSERT_TRUE(waitUntil([&] { return f.h.isShown("clear-bill-title"); }));
    EXPECT_EQ(f.h.text("clear-bill-title"), "Clear this cart?");
    // Closes the dialog without choosing either button, which must count as keeping the bill.
    f.clearPrompt().dismiss();
    ASSERT_TRUE(waitUntil([&] { return !f.h.isShown("clear-bill-title"); }));
    test::drainEvents(100);
    EXPECT_TRUE(f.draft().has_value());

    ASSERT_TRUE(f.h.click("clear-bill"));
    ASSERT_TRUE(waitUntil([&] { return f.h.isShown("clear-bill-yes"); }));
    ASSERT_TRUE(f.h.click("clear-bill-yes"));
    ASSERT_TRUE(waitUntil([&] { return !f.draft().has_value(); }, 5000));
    // The items go together with the draft, so no lines are left behind without a bill.
    EXPECT_TRUE(runTask(f.drafts().items(f.draftId)).empty());
    EXPECT_TRUE(f.said.isEmpty());
}

TEST(CheckoutForm, AHandedOverCartNamesItsCounterAndWarnsWhenAnotherCounterBillsIt) {
    struct Case {
        const char* name;
        std::optional<QString> claimedBy;
        QString claimedText;
    };
    // The device is counter C1, so a claim by C3 gives a warning, while its own claim or none at
    // all gives no text.
    const Case cases[] = {
        {"claimed elsewhere", QStringLiteral("C3"), "Being billed at C3 on the shop's Wi-Fi. You can still bill it."},
        {"claimed here", QStringLiteral("C1"), QString()},
        {"not claimed", std::nullopt, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CheckoutFixture f;
        f.startDraft(50000);
        ASSERT_TRUE(f.loadForm()) << f.h.errors().toStdString();
        ASSERT_TRUE(f.waitText("bill-total", "₹500"));
        // Checked before the handover row exists. The row is added with the form already open, so
        // the form has to pick up the change from the database without being loaded again.
        EXPECT_FALSE(f.h.isShown("cart-from-helper"));
        auto row = db::IncomingHandoversCompanion::insert(QStringLiteral("shop-1"), f.draftId, QStringLiteral("C2-0003"),
                                                          7, QStringLiteral("C2"), 0, 50000, QStringLiteral("[]"), 0);
        row.source = QStringLiteral("LAN");
        row.claimedBy = c.claimedBy;
        f.write([&f, row](db::Tx& tx) { tx.insert(f.database().incomingHandovers(), row); });
        // The line is put together from the row: counter C2, token 7, its number C2-0003, and
        // Wi-Fi because the source is LAN.
        ASSERT_TRUE(f.waitText("cart-from-helper", "Cart from C2 · Wi-Fi Token #7 · C2-0003"));
        EXPECT_TRUE(f.h.isShown("cart-from-helper"));
        EXPECT_EQ(f.h.isShown("cart-claimed-elsewhere"), !c.claimedText.isEmpty());
        if (!c.claimedText.isEmpty()) EXPECT_EQ(f.h.text("cart-claimed-elsewhere"), c.claimedText);
    }
}

TEST(CheckoutForm, ChoosingSplitShowsTheSplitEditorForThisDraft) {
    CheckoutFixture f;
    f.setUpi(true);
    f.startDraft(30000);
    ASSERT_TRUE(f.loadForm()) << f.h.errors().toStdString();
    // A draft with no chosen method starts on cash, so the cash button stands there before the
    // split is picked.
    ASSERT_TRUE(f.waitLabel("complete-sale", "Complete Sale ₹300"));
    EXPECT_FALSE(f.h.isShown("split-editor-" + f.draftId));
    ASSERT_TRUE(f.h.click("payment-method-SPLIT"));
    ASSERT_TRUE(waitUntil([&] { return f.h.isShown("split-editor-" + f.draftId); }, 5000));
    EXPECT_EQ(f.draft()->paymentMethod, std::optional<QString>("SPLIT"));
    // Until a cash part is typed there is no UPI part to name, so a dash is shown and not an
    // amount.
    EXPECT_EQ(f.h.text("split-upi"), "—");
    f.h.typeText("split-cash", "100");
    ASSERT_TRUE(f.waitLabel("show-upi-qr", "Show UPI QR ₹200"));
    EXPECT_TRUE(waitUntil([&] { return f.h.property("show-upi-qr", "active").toBool(); }));
    // ₹100 of ₹300 is 33.3 % and ₹200 is 66.7 %. Rounded to whole numbers they still add up to
    // 100.
    EXPECT_EQ(f.h.text("split-legend-cash"), "Cash ₹100, 33%");
    EXPECT_EQ(f.h.text("split-legend-upi"), "UPI ₹200, 67%");
    EXPECT_TRUE(f.h.isShown("split-bar"));
    EXPECT_FALSE(f.h.isShown("pay-help"));
}

TEST(CheckoutForm, ShowUpiQrStopsOnAShortLineAndOtherwiseOpensThePageWithTheAmounts) {
    // Takes the place of the payment page. It records what it was asked to open and answers true
    // at once, which lets the form finish without a real page.
    struct Page : UpiPaymentPagePort {
        QCoro::Task<bool> open(QString draftId, qint64 totalPaise, std::optional<qint64> cashPaise,
                               bool asDialog) override {
            opened.push_back({draftId, totalPaise, cashPaise, asDialog});
            co_return true;
        }
        struct Call {
            QString draftId;
            qint64 total;
            std::optional<qint64> cash;
            bool asDialog;
        };
        std::vector<Call> opened;
    };
    for (const bool inStock : {false, true}) {
        SCOPED_TRACE(inStock);
        CheckoutFixture f;
        auto page = std::make_shared<Page>();
        // Replaced before the form is loaded, so that a click on the button reaches this recorder.
        f.h.container().overrideWithValue<UpiPaymentPagePort>(upiPaymentPagePortProvider, page);
        f.setUpi(true);
        // Either a thousand pieces on hand or none, for a bill of one piece. Everything else is
        // the same in both passes, so stock alone decides the outcome.
        f.startDraft(30000, inStock ? 1'000'000 : 0);
        runTask(f.drafts().setPaymentMethod(f.draftId, QStringLiteral("SPLIT")));
        runTask(f.drafts().setCashPart(f.draftId, 10000));
        ASSERT_TRUE(f.loadForm()) << f.h.errors().toStdString();
        ASSERT_TRUE(waitUntil([&] { return f.h.property("show-upi-qr", "active").toBool(); }, 5000));
        ASSERT_TRUE(f.h.click("show-upi-qr"));
        if (inStock) {
            ASSERT_TRUE(waitUntil([&] { return f.h.root()->property("finishedCount").toInt() == 1; }, 5000));
            ASSERT_EQ(page->opened.size(), 1u);
            EXPECT_EQ(page->opened[0].draftId, f.draftId);
            // The page gets the whole ₹300 together with the ₹100 cash part, not the ₹200 left for
            // UPI.
            EXPECT_EQ(page->opened[0].total, 30000);
            EXPECT_EQ(page->opened[0].cash, std::optional<qint64>(10000));
            // A phone-sized window: the page opens as a full page, not a dialog.
            EXPECT_FALSE(page->opened[0].asDialog);
            EXPECT_TRUE(f.said.isEmpty());
        } else {
            ASSERT_TRUE(waitUntil([&] { return !f.said.isEmpty(); }, 5000));
            EXPECT_TRUE(f.said.last().startsWith("Not enough stock: Item 1 (out of stock)"));
            // The stock check comes before the page opens, so a customer is not shown a code for
            // goods that cannot be sold.
            EXPECT_TRUE(page->opened.empty());
        }
    }
}

TEST(CheckoutForm, ACompletionThatFailsOutrightLeavesTheBillAndTheFormReadyWithTheGeneralMessage) {
    CheckoutFixture f;
    f.startDraft(50000);
    // The sale cannot write its event: a failure that is not a refusal.
    f.write([](db::Tx& tx) { tx.rawExecute(QStringLiteral("DROP TABLE sync_outbox_queue")); });
    ASSERT_TRUE(f.loadForm()) << f.h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return f.h.property("complete-sale", "active").toBool(); }));
    ASSERT_TRUE(f.h.click("complete-sale"));
    ASSERT_TRUE(waitUntil([&] { return f.completePrompt().isOpen(); }));
    f.completePrompt().answer(true);
    ASSERT_TRUE(waitUntil([&] { return !f.said.isEmpty(); }, 5000));
    // The general sentence is used because the failure has no refusal text of its own.
    EXPECT_EQ(f.said.last(), "That did not work. Please try again.");
    // The form has to unlock after a failure as well as after a refusal, or the cashier could not
    // try again.
    EXPECT_TRUE(waitUntil([&] { return f.h.property("complete-sale", "active").toBool(); }));
    EXPECT_TRUE(f.h.property("payment-method", "interactive").toBool());
    // The draft outlives the failed write of the event, so the sale is not left half done with its
    // bill gone.
    EXPECT_TRUE(f.draft().has_value());
    EXPECT_EQ(f.h.root()->property("finishedCount").toInt(), 0);
}

}  // namespace
}  // namespace tavelko
