// BillingScannedTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_scanned_texts.h"

#include "l10n/pos_text.h"

namespace tavelko {
namespace {

// Supplies the Kannada wording for phone scans and lost scanners through the BillingScannedTexts
// base, without keeping any state.
class BillingScannedTextsKn final : public BillingScannedTexts {
public:
    BillingScannedTextsKn() : BillingScannedTexts(AppLanguage::Kn) {}

    QString scLost(const QString& names) const override {
        return markBold(QStringLiteral("ಫೋನ್ ಸ್ಕ್ಯಾನರ್ ಉತ್ತರಿಸುತ್ತಿಲ್ಲ: ")) + names;
    }
    QString scJustNow() const override { return QStringLiteral("ಈಗಷ್ಟೇ ಸ್ಕ್ಯಾನ್ ಆಯಿತು"); }
    // ನಿಂದ is set off by a space instead of being fused to the name, so the phone's name appears
    // unchanged: "Phone 2 ನಿಂದ".
    QString scFromPhone(const QString& phone) const override { return phone + QStringLiteral(" ನಿಂದ"); }
    QString scUnknownTitle() const override {
        return QStringLiteral("ಈ ಅಂಗಡಿಯಲ್ಲಿ ಈ ಬಾರ್‌ಕೋಡ್ ಇಲ್ಲ");
    }
    QString scBarcode(const QString& code) const override {
        // The word for barcode holds a zero-width non-joiner between ರ್ and ಕ; keep it here and in
        // scUnknownTitle().
        return QStringLiteral("ಬಾರ್‌ಕೋಡ್ ") + code;
    }
    QString scDismiss() const override { return QStringLiteral("ಮುಚ್ಚಿ"); }
};

}  // namespace

BillingScannedTexts* newBillingScannedTextsKn() { return new BillingScannedTextsKn; }

}  // namespace tavelko
