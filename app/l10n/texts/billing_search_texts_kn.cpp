// BillingSearchTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_search_texts.h"

namespace tavelko {
namespace {

// Kannada wording with the verb at the end, as in Hindi: the values lead and the fixed phrase
// closes the line.
class BillingSearchTextsKn final : public BillingSearchTexts {
public:
    BillingSearchTextsKn() : BillingSearchTexts(AppLanguage::Kn) {}

    QString srHint() const override {
        // The word for barcode holds an invisible zero-width non-joiner, here and in
        // srBarcodeNotInShop. Without it the letters on either side would merge into one conjunct,
        // so keep it when retyping.
        return QStringLiteral("ಐಟಂ #, ಬಾರ್‌ಕೋಡ್, ಹೆಸರು, ಅಥವಾ 14*2.5");
    }
    QString srAddPreview(const QString& qty, const QString& name, const QString& itemNumber) const override {
        return qty + QStringLiteral(" × ") + name + QStringLiteral(" (#") + itemNumber + QStringLiteral(") ಸೇರಿಸಿ  ↵");
    }
    QString srBarcodeNotInShop(const QString& code) const override {
        return QStringLiteral("ಬಾರ್‌ಕೋಡ್ ") + code + QStringLiteral(" ಈ ಅಂಗಡಿಯಲ್ಲಿ ಇಲ್ಲ");
    }
    // Quantity 2 and name Soap give "2 × Soap ಸೇರಿಸಲಾಗಿದೆ"; the literal's leading space keeps the
    // name apart from the verb.
    QString srAdded(const QString& qty, const QString& name) const override {
        return qty + QStringLiteral(" × ") + name + QStringLiteral(" ಸೇರಿಸಲಾಗಿದೆ");
    }
    QString srClear() const override { return QStringLiteral("ತೆರವುಗೊಳಿಸಿ"); }
};

}  // namespace

BillingSearchTexts* newBillingSearchTextsKn() { return new BillingSearchTextsKn; }

}  // namespace tavelko
