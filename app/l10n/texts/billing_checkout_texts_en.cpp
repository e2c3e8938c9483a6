// BillingCheckoutTexts in English.
#include "l10n/texts/billing_checkout_texts.h"

namespace tavelko {
namespace {

class BillingCheckoutTextsEn final : public BillingCheckoutTexts {
public:
    BillingCheckoutTextsEn() : BillingCheckoutTexts(AppLanguage::En) {}

    QString coNotSetUp() const override { return QStringLiteral("This device is not set up for billing yet"); }
    QString coNothingToPay() const override { return QStringLiteral("Nothing to pay: use Cash"); }
    QString coSetUpiToTake() const override { return QStringLiteral("Set the shop's UPI ID to take UPI payments"); }
    QString coAskOwnerUpi() const override { return QStringLiteral("Ask the owner to set the shop's UPI ID"); }
    QString coCustomerMobile() const override { return QStringLiteral("Customer mobile (optional)"); }
    QString coPhoneHint() const override { return QStringLiteral("10-digit number"); }
    QString coSubtotal() const override { return QStringLiteral("Subtotal"); }
    QString coDiscount() const override { return QStringLiteral("Discount"); }
    QString coDiscountPercent(const QString& percent) const override {
        return QStringLiteral("Discount (") + percent + QStringLiteral("%)");
    }
    QString coTotal() const override { return QStringLiteral("Total"); }
    QString coCash() const override { return QStringLiteral("Cash"); }
    QString coUpi() const override { return QStringLiteral("UPI"); }
    QString coSplit() const override { return QStringLiteral("Split"); }
    QString coShowUpiQr(const QString& amount) const override { return QStringLiteral("Show UPI QR ") + amount; }
    QString coCompleteSale(const QString& amount) const override { return QStringLiteral("Complete Sale ") + amount; }
    QString coSetUpiId() const override { return QStringLiteral("Set UPI ID"); }
    QString coPayHelp() const override {
        return QStringLiteral(
            "Cash: you confirm the money is in the drawer. For UPI or Split you will be asked to show the QR.");
    }
    QString coClearBill() const override { return QStringLiteral("Clear bill"); }
    QString coSaleComplete(const QString& billNumber, const QString& amount) const override {
        return QStringLiteral("Sale complete · ") + billNumber + QStringLiteral(" · ") + amount;
    }
    QString coClearCartTitle() const override { return QStringLiteral("Clear this cart?"); }
    QString coClearBillTitle() const override { return QStringLiteral("Clear this bill?"); }
    QString coClearText() const override { return QStringLiteral("All items will be removed."); }
    QString coKeep() const override { return QStringLiteral("Keep"); }
    QString coClear() const override { return QStringLiteral("Clear"); }
    QString coCartFrom(const QString& counter, const QString& token, const QString& billNumber) const override {
        return QStringLiteral("Cart from ") + counter + QStringLiteral(" · ") + token + QStringLiteral(" · ") +
               billNumber;
    }
    QString coClaimedElsewhere(const QString& counter) const override {
        return QStringLiteral("Being billed at ") + counter +
               QStringLiteral(" on the shop's Wi-Fi. You can still bill it.");
    }
    QString coSplitCashHint() const override { return QStringLiteral("type the cash part"); }
    QString coSplitRest() const override { return QStringLiteral("the rest, worked out"); }
    QString coSplitLegendCash(const QString& amount, qint64 percent) const override {
        return QStringLiteral("Cash ") + amount + QStringLiteral(", ") + QString::number(percent) + QStringLiteral("%");
    }
    QString coSplitLegendUpi(const QString& amount, qint64 percent) const override {
        return QStringLiteral("UPI ") + amount + QStringLiteral(", ") + QString::number(percent) + QStringLiteral("%");
    }
    QString coLeftToCollect(const QString& amount) const override {
        return amount + QStringLiteral(" left to collect");
    }
    QString coSplitNoteValid() const override {
        return QStringLiteral(
            "One cash part and one UPI part. Take the cash first, then show the QR for the UPI part.");
    }
    QString coSplitNoteNoCash() const override {
        return QStringLiteral("Type the cash part: more than ₹0 and less than the bill.");
    }
    QString coSplitNoteCashCoversAll() const override {
        return QStringLiteral("Cash covers the whole bill. Use Cash.");
    }
    QString coSplitNoteUpiTooLarge() const override {
        return QStringLiteral("The UPI part is more than ₹1,00,000. Take more of it in cash.");
    }
};

}  // namespace

BillingCheckoutTexts* newBillingCheckoutTextsEn() { return new BillingCheckoutTextsEn; }

}  // namespace tavelko
