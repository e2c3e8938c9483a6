// BillingCheckoutTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_checkout_texts.h"

namespace tavelko {
namespace {

class BillingCheckoutTextsKn final : public BillingCheckoutTexts {
public:
    BillingCheckoutTextsKn() : BillingCheckoutTexts(AppLanguage::Kn) {}

    QString coNotSetUp() const override {
        return QStringLiteral(
            "ಈ ಸಾಧನ ಇನ್ನೂ ಬಿಲ್ಲಿಂಗ್‌ಗೆ ಸಿದ್ಧವಾಗಿಲ್ಲ");
    }
    QString coNothingToPay() const override { return QStringLiteral("ಪಾವತಿಸಲು ಏನೂ ಇಲ್ಲ: ನಗದು ಆಯ್ಕೆಮಾಡಿ"); }
    QString coSetUpiToTake() const override { return QStringLiteral("UPI ಪಾವತಿ ಪಡೆಯಲು ಅಂಗಡಿಯ UPI ID ಹೊಂದಿಸಿ"); }
    QString coAskOwnerUpi() const override { return QStringLiteral("ಅಂಗಡಿಯ UPI ID ಹೊಂದಿಸಲು ಮಾಲೀಕರನ್ನು ಕೇಳಿ"); }
    QString coCustomerMobile() const override { return QStringLiteral("ಗ್ರಾಹಕರ ಮೊಬೈಲ್ (ಐಚ್ಛಿಕ)"); }
    QString coPhoneHint() const override { return QStringLiteral("10 ಅಂಕಿಯ ಸಂಖ್ಯೆ"); }
    QString coSubtotal() const override { return QStringLiteral("ಉಪ ಮೊತ್ತ"); }
    QString coDiscount() const override { return QStringLiteral("ರಿಯಾಯಿತಿ"); }
    QString coDiscountPercent(const QString& percent) const override {
        return QStringLiteral("ರಿಯಾಯಿತಿ (") + percent + QStringLiteral("%)");
    }
    QString coTotal() const override { return QStringLiteral("ಒಟ್ಟು"); }
    QString coCash() const override { return QStringLiteral("ನಗದು"); }
    QString coUpi() const override { return QStringLiteral("ಯುಪಿಐ"); }
    QString coSplit() const override { return QStringLiteral("ಹಂಚಿಕೆ"); }
    QString coShowUpiQr(const QString& amount) const override { return QStringLiteral("UPI QR ತೋರಿಸಿ ") + amount; }
    QString coCompleteSale(const QString& amount) const override { return QStringLiteral("ಮಾರಾಟ ಪೂರ್ಣಗೊಳಿಸಿ ") + amount; }
    QString coSetUpiId() const override { return QStringLiteral("UPI ID ಹೊಂದಿಸಿ"); }
    QString coPayHelp() const override {
        return QStringLiteral(
            "ನಗದು: ಹಣ ಡ್ರಾಯರ್‌ನಲ್ಲಿದೆ ಎಂದು ನೀವು ಖಚಿತಪಡಿಸುತ್ತೀರಿ. UPI ಅಥವಾ ಹಂಚಿಕೆಗೆ QR ತೋರಿಸಲು ಕೇಳಲಾಗುತ್ತದೆ.");
    }
    QString coClearBill() const override { return QStringLiteral("ಬಿಲ್ ತೆರವುಗೊಳಿಸಿ"); }
    QString coSaleComplete(const QString& billNumber, const QString& amount) const override {
        return QStringLiteral("ಮಾರಾಟ ಪೂರ್ಣ · ") + billNumber + QStringLiteral(" · ") + amount;
    }
    QString coClearCartTitle() const override { return QStringLiteral("ಈ ಕಾರ್ಟ್ ತೆರವುಗೊಳಿಸುವುದೇ?"); }
    QString coClearBillTitle() const override { return QStringLiteral("ಈ ಬಿಲ್ ತೆರವುಗೊಳಿಸುವುದೇ?"); }
    QString coClearText() const override { return QStringLiteral("ಎಲ್ಲಾ ವಸ್ತುಗಳನ್ನು ತೆಗೆದುಹಾಕಲಾಗುತ್ತದೆ."); }
    QString coKeep() const override { return QStringLiteral("ಇರಲಿ"); }
    QString coClear() const override { return QStringLiteral("ತೆರವುಗೊಳಿಸಿ"); }
    QString coCartFrom(const QString& counter, const QString& token, const QString& billNumber) const override {
        return counter + QStringLiteral(" ಇಂದ ಕಾರ್ಟ್ · ") + token + QStringLiteral(" · ") + billNumber;
    }
    QString coClaimedElsewhere(const QString& counter) const override {
        return QStringLiteral("ಅಂಗಡಿಯ ವೈ-ಫೈನಲ್ಲಿ ") + counter + QStringLiteral(" ನಲ್ಲಿ ಬಿಲ್ ಆಗುತ್ತಿದೆ. ನೀವೂ ಇದರ ಬಿಲ್ ಮಾಡಬಹುದು.");
    }
    QString coSplitCashHint() const override { return QStringLiteral("ನಗದು ಭಾಗ ಬರೆಯಿರಿ"); }
    QString coSplitRest() const override { return QStringLiteral("ಉಳಿದದ್ದು, ಲೆಕ್ಕ ಹಾಕಲಾಗಿದೆ"); }
    QString coSplitLegendCash(const QString& amount, qint64 percent) const override {
        return QStringLiteral("ನಗದು ") + amount + QStringLiteral(", ") + QString::number(percent) + QStringLiteral("%");
    }
    QString coSplitLegendUpi(const QString& amount, qint64 percent) const override {
        return QStringLiteral("UPI ") + amount + QStringLiteral(", ") + QString::number(percent) + QStringLiteral("%");
    }
    QString coLeftToCollect(const QString& amount) const override {
        return QStringLiteral("ಇನ್ನು ") + amount + QStringLiteral(" ಪಡೆಯಲು ಬಾಕಿ");
    }
    QString coSplitNoteValid() const override {
        return QStringLiteral("ಒಂದು ನಗದು ಭಾಗ ಮತ್ತು ಒಂದು UPI ಭಾಗ. ಮೊದಲು ನಗದು ಪಡೆಯಿರಿ, ನಂತರ UPI ಭಾಗದ QR ತೋರಿಸಿ.");
    }
    QString coSplitNoteNoCash() const override {
        return QStringLiteral(
            "ನಗದು ಭಾಗ ಬರೆಯಿರಿ: ₹0 ಕ್ಕಿಂತ ಹೆಚ್ಚು ಮತ್ತು ಬಿಲ್‌ಗಿಂತ ಕಡಿಮೆ.");
    }
    QString coSplitNoteCashCoversAll() const override {
        return QStringLiteral("ನಗದಿನಿಂದಲೇ ಪೂರ್ತಿ ಬಿಲ್ ಆಗುತ್ತದೆ. ನಗದು ಆಯ್ಕೆಮಾಡಿ.");
    }
    QString coSplitNoteUpiTooLarge() const override {
        return QStringLiteral("UPI ಭಾಗ ₹1,00,000 ಕ್ಕಿಂತ ಹೆಚ್ಚಿದೆ. ಇನ್ನಷ್ಟು ನಗದಿನಲ್ಲಿ ಪಡೆಯಿರಿ.");
    }
};

}  // namespace

BillingCheckoutTexts* newBillingCheckoutTextsKn() { return new BillingCheckoutTextsKn; }

}  // namespace tavelko
