// BillingHeaderTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_header_texts.h"

namespace tavelko {
namespace {

// Keeps the same contract as the other two languages: values go in unchanged and only the words
// and their order differ. Both types of string hold Kannada letters, so the source has to be saved
// as UTF-8.
class BillingHeaderTextsKn final : public BillingHeaderTexts {
public:
    BillingHeaderTextsKn() : BillingHeaderTexts(AppLanguage::Kn) {}

    QString hdScannerReady() const override { return QStringLiteral("ಸ್ಕ್ಯಾನರ್ ಸಿದ್ಧವಿದೆ"); }
    QString hdClickToScan() const override { return QStringLiteral("ಸ್ಕ್ಯಾನ್ ಮಾಡಲು ಇಲ್ಲಿ ಕ್ಲಿಕ್ ಮಾಡಿ"); }
    QString hdScanBarcode() const override {
        // A zero-width non-joiner sits between the two halves of the word for barcode. It cannot
        // be seen in most editors, and retyping the word may lose it.
        return QStringLiteral("ಬಾರ್‌ಕೋಡ್ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ");
    }
    QString hdWaitingForYou() const override { return QStringLiteral("ನಿಮಗಾಗಿ ಕಾಯುತ್ತಿವೆ"); }
    QString hdNothingWaiting() const override { return QStringLiteral("ಯಾವುದೂ ಕಾಯುತ್ತಿಲ್ಲ"); }
    QString hdCountWaiting(qint64 count) const override { return QString::number(count) + QStringLiteral(" ಕಾಯುತ್ತಿವೆ"); }
    QString hdYourMenu() const override { return QStringLiteral("ನಿಮ್ಮ ಮೆನು"); }
    QString hdMore() const override { return QStringLiteral("ಇನ್ನಷ್ಟು"); }
    QString hdCounterBill(const QString& counterCode, const QString& billNumber) const override {
        return QStringLiteral("ಕೌಂಟರ್ ") + counterCode + QStringLiteral(" · ಬಿಲ್ ") + billNumber;
    }
    // The role label is inserted as given, so it should already be in Kannada when it gets here.
    QString hdCounterRole(const QString& counterCode, const QString& roleLabel) const override {
        return QStringLiteral("ಕೌಂಟರ್ ") + counterCode + QStringLiteral(" · ") + roleLabel;
    }
    // Counter first, then token and amount, as Kannada puts "from" after the name: "T5", "C2" and
    // "₹120" give "C2 ನಿಂದ T5 · ₹120 ಕಾಯುತ್ತಿದೆ".
    QString hdOneCartWaiting(const QString& tokenLabel, const QString& counterCode,
                             const QString& amount) const override {
        return counterCode + QStringLiteral(" ನಿಂದ ") + tokenLabel + QStringLiteral(" · ") + amount +
               QStringLiteral(" ಕಾಯುತ್ತಿದೆ");
    }
    QString hdCartsWaiting(qint64 count) const override {
        return QStringLiteral("ಕೌಂಟರ್‌ನಲ್ಲಿ ") + QString::number(count) +
               QStringLiteral(" ಕಾರ್ಟ್‌ಗಳು ಕಾಯುತ್ತಿವೆ");
    }
    QString hdOpen() const override { return QStringLiteral("ತೆರೆಯಿರಿ"); }
    QString hdDismiss() const override { return QStringLiteral("ಮುಚ್ಚಿ"); }
};

}  // namespace

// Makes a new object on each call, so a caller that switches languages has the old set to dispose
// of as well.
BillingHeaderTexts* newBillingHeaderTextsKn() { return new BillingHeaderTextsKn; }

}  // namespace tavelko
