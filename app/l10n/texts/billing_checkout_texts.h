#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The checkout form, the discount and split editors, and clearing a bill.
class BillingCheckoutTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString coNotSetUp() const = 0;
    Q_INVOKABLE virtual QString coNothingToPay() const = 0;
    Q_INVOKABLE virtual QString coSetUpiToTake() const = 0;
    Q_INVOKABLE virtual QString coAskOwnerUpi() const = 0;
    Q_INVOKABLE virtual QString coCustomerMobile() const = 0;
    Q_INVOKABLE virtual QString coPhoneHint() const = 0;
    Q_INVOKABLE virtual QString coSubtotal() const = 0;
    Q_INVOKABLE virtual QString coDiscount() const = 0;
    Q_INVOKABLE virtual QString coDiscountPercent(const QString& percent) const = 0;
    Q_INVOKABLE virtual QString coTotal() const = 0;
    Q_INVOKABLE virtual QString coCash() const = 0;
    Q_INVOKABLE virtual QString coUpi() const = 0;
    Q_INVOKABLE virtual QString coSplit() const = 0;
    Q_INVOKABLE virtual QString coShowUpiQr(const QString& amount) const = 0;
    Q_INVOKABLE virtual QString coCompleteSale(const QString& amount) const = 0;
    Q_INVOKABLE virtual QString coSetUpiId() const = 0;
    Q_INVOKABLE virtual QString coPayHelp() const = 0;
    Q_INVOKABLE virtual QString coClearBill() const = 0;
    Q_INVOKABLE virtual QString coSaleComplete(const QString& billNumber, const QString& amount) const = 0;
    Q_INVOKABLE virtual QString coClearCartTitle() const = 0;
    Q_INVOKABLE virtual QString coClearBillTitle() const = 0;
    Q_INVOKABLE virtual QString coClearText() const = 0;
    Q_INVOKABLE virtual QString coKeep() const = 0;
    Q_INVOKABLE virtual QString coClear() const = 0;
    Q_INVOKABLE virtual QString coCartFrom(const QString& counter, const QString& token,
                                           const QString& billNumber) const = 0;
    Q_INVOKABLE virtual QString coClaimedElsewhere(const QString& counter) const = 0;
    Q_INVOKABLE virtual QString coSplitCashHint() const = 0;
    Q_INVOKABLE virtual QString coSplitRest() const = 0;
    Q_INVOKABLE virtual QString coSplitLegendCash(const QString& amount, qint64 percent) const = 0;
    Q_INVOKABLE virtual QString coSplitLegendUpi(const QString& amount, qint64 percent) const = 0;
    Q_INVOKABLE virtual QString coLeftToCollect(const QString& amount) const = 0;
    Q_INVOKABLE virtual QString coSplitNoteValid() const = 0;
    Q_INVOKABLE virtual QString coSplitNoteNoCash() const = 0;
    Q_INVOKABLE virtual QString coSplitNoteCashCoversAll() const = 0;
    Q_INVOKABLE virtual QString coSplitNoteUpiTooLarge() const = 0;
};

// The set of each language, one file each.
BillingCheckoutTexts* newBillingCheckoutTextsEn();
BillingCheckoutTexts* newBillingCheckoutTextsHi();
BillingCheckoutTexts* newBillingCheckoutTextsKn();

}  // namespace tavelko
