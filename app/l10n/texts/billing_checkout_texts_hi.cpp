// BillingCheckoutTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_checkout_texts.h"

namespace tavelko {
namespace {

class BillingCheckoutTextsHi final : public BillingCheckoutTexts {
public:
    BillingCheckoutTextsHi() : BillingCheckoutTexts(AppLanguage::Hi) {}

    QString coNotSetUp() const override { return QStringLiteral("यह डिवाइस अभी बिलिंग के लिए तैयार नहीं है"); }
    QString coNothingToPay() const override { return QStringLiteral("कुछ देना नहीं है: नकद चुनें"); }
    QString coSetUpiToTake() const override { return QStringLiteral("UPI से पैसे लेने के लिए दुकान की UPI ID सेट करें"); }
    QString coAskOwnerUpi() const override { return QStringLiteral("मालिक से दुकान की UPI ID सेट करने को कहें"); }
    QString coCustomerMobile() const override { return QStringLiteral("ग्राहक का मोबाइल (ज़रूरी नहीं)"); }
    QString coPhoneHint() const override { return QStringLiteral("10 अंकों का नंबर"); }
    QString coSubtotal() const override { return QStringLiteral("उप-योग"); }
    QString coDiscount() const override { return QStringLiteral("छूट"); }
    QString coDiscountPercent(const QString& percent) const override {
        return QStringLiteral("छूट (") + percent + QStringLiteral("%)");
    }
    QString coTotal() const override { return QStringLiteral("कुल"); }
    QString coCash() const override { return QStringLiteral("नकद"); }
    QString coUpi() const override { return QStringLiteral("यूपीआई"); }
    QString coSplit() const override { return QStringLiteral("बाँटें"); }
    QString coShowUpiQr(const QString& amount) const override { return QStringLiteral("UPI QR दिखाएँ ") + amount; }
    QString coCompleteSale(const QString& amount) const override { return QStringLiteral("बिक्री पूरी करें ") + amount; }
    QString coSetUpiId() const override { return QStringLiteral("UPI ID सेट करें"); }
    QString coPayHelp() const override {
        return QStringLiteral("नकद: आप पुष्टि करते हैं कि पैसे गल्ले में हैं। UPI या बाँटने पर QR दिखाने को कहा जाएगा।");
    }
    QString coClearBill() const override { return QStringLiteral("बिल खाली करें"); }
    QString coSaleComplete(const QString& billNumber, const QString& amount) const override {
        return QStringLiteral("बिक्री पूरी · ") + billNumber + QStringLiteral(" · ") + amount;
    }
    QString coClearCartTitle() const override { return QStringLiteral("यह कार्ट खाली करें?"); }
    QString coClearBillTitle() const override { return QStringLiteral("यह बिल खाली करें?"); }
    QString coClearText() const override { return QStringLiteral("सारी चीज़ें हटा दी जाएँगी।"); }
    QString coKeep() const override { return QStringLiteral("रहने दें"); }
    QString coClear() const override { return QStringLiteral("खाली करें"); }
    QString coCartFrom(const QString& counter, const QString& token, const QString& billNumber) const override {
        return counter + QStringLiteral(" से कार्ट · ") + token + QStringLiteral(" · ") + billNumber;
    }
    QString coClaimedElsewhere(const QString& counter) const override {
        return QStringLiteral("दुकान के वाई-फ़ाई पर ") + counter +
               QStringLiteral(" पर बिल बन रहा है। आप फिर भी इसका बिल बना सकते हैं।");
    }
    QString coSplitCashHint() const override { return QStringLiteral("नकद हिस्सा लिखें"); }
    QString coSplitRest() const override { return QStringLiteral("बाकी, अपने-आप गिना गया"); }
    QString coSplitLegendCash(const QString& amount, qint64 percent) const override {
        return QStringLiteral("नकद ") + amount + QStringLiteral(", ") + QString::number(percent) + QStringLiteral("%");
    }
    QString coSplitLegendUpi(const QString& amount, qint64 percent) const override {
        return QStringLiteral("UPI ") + amount + QStringLiteral(", ") + QString::number(percent) + QStringLiteral("%");
    }
    QString coLeftToCollect(const QString& amount) const override { return amount + QStringLiteral(" लेना बाकी"); }
    QString coSplitNoteValid() const override {
        return QStringLiteral("एक नकद हिस्सा और एक UPI हिस्सा। पहले नकद लें, फिर UPI हिस्से का QR दिखाएँ।");
    }
    QString coSplitNoteNoCash() const override { return QStringLiteral("नकद हिस्सा लिखें: ₹0 से ज़्यादा और बिल से कम।"); }
    QString coSplitNoteCashCoversAll() const override { return QStringLiteral("नकद से पूरा बिल भर जाता है। नकद चुनें।"); }
    QString coSplitNoteUpiTooLarge() const override {
        return QStringLiteral("UPI हिस्सा ₹1,00,000 से ज़्यादा है। इसका ज़्यादा हिस्सा नकद में लें।");
    }
};

}  // namespace

BillingCheckoutTexts* newBillingCheckoutTextsHi() { return new BillingCheckoutTextsHi; }

}  // namespace tavelko
