// BillingSearchTexts in English.
#include "l10n/texts/billing_search_texts.h"

namespace tavelko {
namespace {

// Fixed English phrases for the billing search, with any quantity, name or code dropped in exactly
// as received. It adds no state of its own, and other files can reach it only through the factory
// below.
class BillingSearchTextsEn final : public BillingSearchTexts {
public:
    BillingSearchTextsEn() : BillingSearchTexts(AppLanguage::En) {}

    QString srHint() const override { return QStringLiteral("Item #, barcode, name, or 14*2.5"); }
    // Quantity 2, name Soap and number 14 give "Add 2 × Soap (#14)  ↵". Nothing is trimmed or
    // formatted here, so the caller passes finished text.
    QString srAddPreview(const QString& qty, const QString& name, const QString& itemNumber) const override {
        return QStringLiteral("Add ") + qty + QStringLiteral(" × ") + name + QStringLiteral(" (#") + itemNumber +
               QStringLiteral(")  ↵");
    }
    QString srBarcodeNotInShop(const QString& code) const override {
        return QStringLiteral("Barcode ") + code + QStringLiteral(" is not in this shop");
    }
    QString srAdded(const QString& qty, const QString& name) const override {
        return QStringLiteral("Added ") + qty + QStringLiteral(" × ") + name;
    }
    QString srClear() const override { return QStringLiteral("Clear"); }
};

}  // namespace

BillingSearchTexts* newBillingSearchTextsEn() { return new BillingSearchTextsEn; }

}  // namespace tavelko
