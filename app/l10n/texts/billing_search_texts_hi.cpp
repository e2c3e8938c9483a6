// BillingSearchTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_search_texts.h"

namespace tavelko {
namespace {

// Follows the same methods as the English set, but Hindi puts the verb last, so the preview and
// the confirmation open with the quantity instead of a word for "add".
class BillingSearchTextsHi final : public BillingSearchTexts {
public:
    BillingSearchTextsHi() : BillingSearchTexts(AppLanguage::Hi) {}

    QString srHint() const override { return QStringLiteral("आइटम #, बारकोड, नाम, या 14*2.5"); }
    // Quantity 2, name Soap and number 14 give "2 × Soap (#14) जोड़ें  ↵". The verb sits between
    // the bracket and the key sign, so it shares a literal with both.
    QString srAddPreview(const QString& qty, const QString& name, const QString& itemNumber) const override {
        return qty + QStringLiteral(" × ") + name + QStringLiteral(" (#") + itemNumber + QStringLiteral(") जोड़ें  ↵");
    }
    QString srBarcodeNotInShop(const QString& code) const override {
        return QStringLiteral("बारकोड ") + code + QStringLiteral(" इस दुकान में नहीं है");
    }
    QString srAdded(const QString& qty, const QString& name) const override {
        return qty + QStringLiteral(" × ") + name + QStringLiteral(" जोड़ा गया");
    }
    QString srClear() const override { return QStringLiteral("साफ़ करें"); }
};

}  // namespace

// Hands out a new object on each call and keeps no pointer to it.
BillingSearchTexts* newBillingSearchTextsHi() { return new BillingSearchTextsHi; }

}  // namespace tavelko
