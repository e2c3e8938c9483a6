// BillingStateTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_state_texts.h"

namespace tavelko {
namespace {

// Kannada wording of the same dialogs. Several words, such as the one for "in the app", contain an
// invisible zero-width non-joiner that stops two consonants from merging; an editor that strips
// such characters would change how they are drawn.
class BillingStateTextsKn final : public BillingStateTexts {
public:
    BillingStateTextsKn() : BillingStateTexts(AppLanguage::Kn) {}

    QString posActionFailed() const override { return QStringLiteral("ಅದು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
    QString bsCompleteTitle() const override { return QStringLiteral("ಈ ಬಿಲ್ ಪೂರ್ಣಗೊಳಿಸಬೇಕೇ?"); }
    // Cash ₹200, UPI ₹300 and total ₹500 give "ನಗದು ₹200 ಮತ್ತು UPI ₹300 ಸೇರಿ ₹500 ಆಗುತ್ತದೆ." and
    // then the question. All three parameters have the same type, so swapped arguments would
    // compile and show wrong amounts.
    QString bsCompleteSplit(const QString& cash, const QString& upi, const QString& total) const override {
        return QStringLiteral("ನಗದು ") + cash + QStringLiteral(" ಮತ್ತು UPI ") + upi + QStringLiteral(" ಸೇರಿ ") + total +
               QStringLiteral(
                   " ಆಗುತ್ತದೆ. ಎಲ್ಲಾ ಹಣ ನಿಜವಾಗಿಯೂ ಬಂದಿದೆಯೇ? ಆ್ಯಪ್‌ನಲ್ಲಿ ಮಾರಾಟವನ್ನು ರದ್ದು ಮಾಡಲು ಆಗುವುದಿಲ್ಲ.");
    }
    QString bsCompleteUpi(const QString& total) const override {
        return total +
               QStringLiteral(
                   " UPI ಮೂಲಕ ಬಂದಿದೆ. ಇದನ್ನು ಆ್ಯಪ್‌ನಲ್ಲಿ ರದ್ದು ಮಾಡಲು ಆಗುವುದಿಲ್ಲ. ಹಣ ನಿಮ್ಮ ಬ್ಯಾಂಕ್ ಅಥವಾ "
                   "UPI ಆ್ಯಪ್‌ನಲ್ಲಿ ಕಾಣಿಸಿದರೆ ಮಾತ್ರ ಮುಂದುವರಿಯಿರಿ.");
    }
    QString bsCompleteCash(const QString& total) const override {
        // The "only if" condition runs across the break between the two literals: the first ends
        // in "if" and the second opens with "only". Edit them together and keep the space between
        // them.
        return total +
               QStringLiteral(
                   " ನಗದಾಗಿ ಬಂದಿದೆ. ಇದನ್ನು ಆ್ಯಪ್‌ನಲ್ಲಿ ರದ್ದು ಮಾಡಲು ಆಗುವುದಿಲ್ಲ. ನಗದು ನಿಮ್ಮ ಕೈಯಲ್ಲಿದ್ದರೆ "
                   "ಮಾತ್ರ ಮುಂದುವರಿಯಿರಿ.");
    }
    QString bsGoBack() const override { return QStringLiteral("ಹಿಂದೆ ಹೋಗಿ"); }
    QString bsYesComplete() const override { return QStringLiteral("ಹೌದು, ಬಿಲ್ ಪೂರ್ಣಗೊಳಿಸಿ"); }
    QString bsNotEnoughTitle() const override { return QStringLiteral("ಸಾಕಷ್ಟು ಸ್ಟಾಕ್ ಇಲ್ಲ"); }
    QString bsStockIn() const override { return QStringLiteral("ಸ್ಟಾಕ್ ಸೇರಿಸಿ"); }
    QString bsOk() const override { return QStringLiteral("ಸರಿ"); }
};

}  // namespace

BillingStateTexts* newBillingStateTextsKn() { return new BillingStateTextsKn; }

}  // namespace tavelko
