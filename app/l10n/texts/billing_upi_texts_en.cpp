// BillingUpiTexts in English.
#include "l10n/texts/billing_upi_texts.h"

namespace tavelko {
namespace {

// English wording for the UPI page. Besides the normal path of waiting, scanning and confirming,
// it has separate messages for a missing UPI ID, an amount UPI cannot take, a QR code that cannot
// be made and a device that cannot collect. Choosing between them is the caller's task; nothing
// here tests a condition.
class BillingUpiTextsEn final : public BillingUpiTexts {
public:
    BillingUpiTextsEn() : BillingUpiTexts(AppLanguage::En) {}

    QString upTitle() const override { return QStringLiteral("Pay by UPI"); }
    QString upWaiting() const override { return QStringLiteral("Waiting for UPI payment"); }
    // Total ₹500 and cash ₹200 give "UPI part of the ₹500 bill. Cash ₹200 already taken." The UPI
    // share itself is not named.
    QString upSplitNote(const QString& total, const QString& cash) const override {
        return QStringLiteral("UPI part of the ") + total + QStringLiteral(" bill. Cash ") + cash +
               QStringLiteral(" already taken.");
    }
    QString upNoUpiId() const override { return QStringLiteral("The shop's UPI ID is not set"); }
    QString upAmountCannot() const override { return QStringLiteral("This amount cannot be paid by UPI"); }
    QString upCannotMake() const override { return QStringLiteral("A QR code cannot be made for this bill"); }
    QString upCannotCollect() const override { return QStringLiteral("This device cannot collect payment"); }
    QString upAskScan() const override { return QStringLiteral("Ask the customer to scan with any UPI app"); }
    QString upVpaLine(const QString& vpa) const override {
        return vpa + QStringLiteral(" · a new code is made for every bill");
    }
    QString upOnDisplay() const override { return QStringLiteral("This code is also showing on the customer display"); }
    QString upConfirm(const QString& amount) const override {
        return QStringLiteral("I received ") + amount + QStringLiteral(" on UPI");
    }
    // Tells the user that the app gets no word of an arriving payment, which is why upConfirm is
    // phrased as the user's own statement.
    QString upNothingTells() const override {
        return QStringLiteral("Nothing tells the app a UPI payment arrived. Check your UPI app, then tap once.");
    }
    QString upReceived() const override { return QStringLiteral("Payment Received"); }
};

}  // namespace

BillingUpiTexts* newBillingUpiTextsEn() { return new BillingUpiTextsEn; }

}  // namespace tavelko
