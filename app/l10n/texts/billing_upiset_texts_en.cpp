// BillingUpiSetTexts in English.
#include "l10n/texts/billing_upiset_texts.h"

namespace tavelko {
namespace {

// English wording for the sheet where the shop enters its UPI ID and name. The strings take no
// values, so each is a fixed literal. The two refusal messages differ on purpose in what they
// promise, and usPending covers the time before the server has answered at all.
class BillingUpiSetTextsEn final : public BillingUpiSetTexts {
public:
    BillingUpiSetTextsEn() : BillingUpiSetTexts(AppLanguage::En) {}

    QString usTitle() const override { return QStringLiteral("UPI payments"); }
    QString usIntro() const override {
        return QStringLiteral(
            "Customers pay straight to this UPI ID, with no fee. Check it carefully: a wrong ID sends "
            "their money to someone else.");
    }
    QString usVpaLabel() const override { return QStringLiteral("Shop UPI ID"); }
    QString usNameLabel() const override { return QStringLiteral("Shop name customers see"); }
    // The 40 is only text here. It has to agree with the limit applied where the QR is made, and
    // the Hindi and Kannada sets repeat it.
    QString usNameHelp() const override {
        return QStringLiteral(
            "This is your shop's name everywhere: on bills, in customer search and on the payment QR. "
            "The QR shows only the first 40 characters.");
    }
    // A refused ID goes on working for payments on this device, whereas usNameRefused says only
    // that the name is kept here.
    QString usUpiRefused() const override {
        return QStringLiteral(
            "The server refused this UPI ID. It still works for payments on this device. Change it "
            "and save to try again.");
    }
    QString usNameRefused() const override {
        return QStringLiteral(
            "The server refused this shop name. It is kept on this device only. Change it and save to "
            "try again.");
    }
    QString usPending() const override {
        return QStringLiteral("Not sent to the server yet. It is sent as soon as this device is online.");
    }
    QString usSave() const override { return QStringLiteral("Save"); }
    QString usOffHint() const override { return QStringLiteral("Leave the UPI ID empty to turn UPI payments off."); }
};

}  // namespace

BillingUpiSetTexts* newBillingUpiSetTextsEn() { return new BillingUpiSetTextsEn; }

}  // namespace tavelko
