// BillingUpiTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_upi_texts.h"

namespace tavelko {
namespace {

// Kannada wording for the UPI page. Case endings are attached to loan words such as those for
// bill, app and display through an invisible zero-width non-joiner, which keeps the last consonant
// of the word from merging with the ending. Copy these words whole when editing.
class BillingUpiTextsKn final : public BillingUpiTexts {
public:
    BillingUpiTextsKn() : BillingUpiTexts(AppLanguage::Kn) {}

    QString upTitle() const override { return QStringLiteral("UPI ಮೂಲಕ ಪಾವತಿ"); }
    QString upWaiting() const override { return QStringLiteral("UPI ಪಾವತಿಗಾಗಿ ಕಾಯಲಾಗುತ್ತಿದೆ"); }
    QString upSplitNote(const QString& total, const QString& cash) const override {
        return total + QStringLiteral(" ಬಿಲ್‌ನ UPI ಭಾಗ. ನಗದು ") + cash +
               QStringLiteral(" ಈಗಾಗಲೇ ಪಡೆಯಲಾಗಿದೆ.");
    }
    QString upNoUpiId() const override { return QStringLiteral("ಅಂಗಡಿಯ UPI ID ಹೊಂದಿಸಿಲ್ಲ"); }
    QString upAmountCannot() const override { return QStringLiteral("ಈ ಮೊತ್ತವನ್ನು UPI ಮೂಲಕ ಪಡೆಯಲು ಆಗುವುದಿಲ್ಲ"); }
    QString upCannotMake() const override {
        return QStringLiteral(
            "ಈ ಬಿಲ್‌ಗೆ QR ಕೋಡ್ ಮಾಡಲು ಆಗುವುದಿಲ್ಲ");
    }
    QString upCannotCollect() const override { return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಪಾವತಿ ಪಡೆಯಲು ಆಗುವುದಿಲ್ಲ"); }
    QString upAskScan() const override {
        return QStringLiteral(
            "ಯಾವುದೇ UPI ಆ್ಯಪ್‌ನಿಂದ ಸ್ಕ್ಯಾನ್ ಮಾಡಲು ಗ್ರಾಹಕರಿಗೆ ಹೇಳಿ");
    }
    QString upVpaLine(const QString& vpa) const override {
        return vpa +
               QStringLiteral(
                   " · ಪ್ರತಿ ಬಿಲ್‌ಗೆ ಹೊಸ ಕೋಡ್ ಮಾಡಲಾಗುತ್ತದೆ");
    }
    QString upOnDisplay() const override {
        return QStringLiteral(
            "ಈ ಕೋಡ್ ಗ್ರಾಹಕರ ಡಿಸ್‌ಪ್ಲೇಯಲ್ಲೂ ಕಾಣುತ್ತಿದೆ");
    }
    // Amount ₹300 gives "UPI ಮೂಲಕ ₹300 ಬಂದಿದೆ". This says that the money has come by UPI, without
    // the "I" of the English and Hindi texts.
    QString upConfirm(const QString& amount) const override {
        return QStringLiteral("UPI ಮೂಲಕ ") + amount + QStringLiteral(" ಬಂದಿದೆ");
    }
    QString upNothingTells() const override {
        return QStringLiteral(
            "UPI ಪಾವತಿ ಬಂದಿರುವುದು ಆ್ಯಪ್‌ಗೆ ತಿಳಿಯುವುದಿಲ್ಲ. ನಿಮ್ಮ UPI ಆ್ಯಪ್ ನೋಡಿ, ನಂತರ ಒಮ್ಮೆ ಟ್ಯಾಪ್ ಮಾಡಿ.");
    }
    QString upReceived() const override { return QStringLiteral("ಪಾವತಿ ಸಿಕ್ಕಿದೆ"); }
};

}  // namespace

BillingUpiTexts* newBillingUpiTextsKn() { return new BillingUpiTextsKn; }

}  // namespace tavelko
