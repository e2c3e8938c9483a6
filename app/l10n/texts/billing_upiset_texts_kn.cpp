// BillingUpiSetTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_upiset_texts.h"

namespace tavelko {
namespace {

// Kannada wording for the UPI settings. Endings after "UPI ID" and "QR" are written as separate
// words following a space, while those on Kannada-script loan words such as bill and server are
// attached through an invisible zero-width non-joiner.
class BillingUpiSetTextsKn final : public BillingUpiSetTexts {
public:
    BillingUpiSetTextsKn() : BillingUpiSetTexts(AppLanguage::Kn) {}

    QString usTitle() const override { return QStringLiteral("UPI ಪಾವತಿಗಳು"); }
    QString usIntro() const override {
        return QStringLiteral(
            "ಗ್ರಾಹಕರು ಯಾವುದೇ ಶುಲ್ಕವಿಲ್ಲದೆ ನೇರವಾಗಿ ಈ UPI ID ಗೆ ಪಾವತಿಸುತ್ತಾರೆ. ಇದನ್ನು ಎಚ್ಚರಿಕೆಯಿಂದ "
            "ಪರಿಶೀಲಿಸಿ: ತಪ್ಪು ID ಇದ್ದರೆ ಅವರ ಹಣ ಬೇರೆಯವರಿಗೆ ಹೋಗುತ್ತದೆ.");
    }
    QString usVpaLabel() const override { return QStringLiteral("ಅಂಗಡಿಯ UPI ID"); }
    QString usNameLabel() const override { return QStringLiteral("ಗ್ರಾಹಕರಿಗೆ ಕಾಣುವ ಅಂಗಡಿಯ ಹೆಸರು"); }
    // "QR" ends the first literal and its case ending opens the second, so the space at the break
    // belongs to the phrase. The 40 matches the other two languages.
    QString usNameHelp() const override {
        return QStringLiteral(
            "ಎಲ್ಲೆಡೆ ನಿಮ್ಮ ಅಂಗಡಿಯ ಹೆಸರು ಇದೇ: ಬಿಲ್‌ಗಳಲ್ಲಿ, ಗ್ರಾಹಕರ ಹುಡುಕಾಟದಲ್ಲಿ ಮತ್ತು ಪಾವತಿ QR ನಲ್ಲಿ. QR "
            "ನಲ್ಲಿ ಮೊದಲ 40 ಅಕ್ಷರಗಳು ಮಾತ್ರ ಕಾಣುತ್ತವೆ.");
    }
    QString usUpiRefused() const override {
        return QStringLiteral(
            "ಸರ್ವರ್ ಈ UPI ID ಯನ್ನು ತಿರಸ್ಕರಿಸಿದೆ. ಈ ಸಾಧನದಲ್ಲಿ ಪಾವತಿಗಳಿಗೆ ಇದು ಈಗಲೂ ಕೆಲಸ ಮಾಡುತ್ತದೆ. "
            "ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಲು ಇದನ್ನು ಬದಲಾಯಿಸಿ ಸೇವ್ ಮಾಡಿ.");
    }
    QString usNameRefused() const override {
        return QStringLiteral(
            "ಸರ್ವರ್ ಈ ಅಂಗಡಿಯ ಹೆಸರನ್ನು ತಿರಸ್ಕರಿಸಿದೆ. ಇದು ಈ ಸಾಧನದಲ್ಲಿ ಮಾತ್ರ ಉಳಿದಿದೆ. ಮತ್ತೆ "
            "ಪ್ರಯತ್ನಿಸಲು ಇದನ್ನು ಬದಲಾಯಿಸಿ ಸೇವ್ ಮಾಡಿ.");
    }
    QString usPending() const override {
        return QStringLiteral(
            "ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ. ಈ ಸಾಧನ ಆನ್‌ಲೈನ್ ಆದ ತಕ್ಷಣ ಕಳುಹಿಸಲಾಗುತ್ತದೆ.");
    }
    QString usSave() const override { return QStringLiteral("ಸೇವ್ ಮಾಡಿ"); }
    // Says that an empty ID turns UPI off, so saving an empty field is a valid choice and not a
    // mistake to the user.
    QString usOffHint() const override { return QStringLiteral("UPI ಪಾವತಿಗಳನ್ನು ಆಫ್ ಮಾಡಲು UPI ID ಯನ್ನು ಖಾಲಿ ಬಿಡಿ."); }
};

}  // namespace

BillingUpiSetTexts* newBillingUpiSetTextsKn() { return new BillingUpiSetTextsKn; }

}  // namespace tavelko
