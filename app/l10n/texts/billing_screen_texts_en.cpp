// BillingScreenTexts in English.
#include "l10n/texts/billing_screen_texts.h"

namespace tavelko {
namespace {

// Supplies the English empty-state messages and search hint; only the no-match message depends on
// an argument.
class BillingScreenTextsEn final : public BillingScreenTexts {
public:
    BillingScreenTextsEn() : BillingScreenTexts(AppLanguage::En) {}

    QString psSignInToBill() const override { return QStringLiteral("Sign in to start billing"); }
    // The query is quoted exactly as passed: "tea" gives No products match "tea". An empty query
    // would show an empty pair of quotes.
    QString psNoProductsMatch(const QString& query) const override {
        return QStringLiteral("No products match \"") + query + QStringLiteral("\"");
    }
    QString psNoLowStock() const override { return QStringLiteral("No item is low on stock."); }
    QString psNoProductsYet() const override { return QStringLiteral("No products yet"); }
    QString psSearchHint() const override { return QStringLiteral("Scan barcode or search product..."); }
};

}  // namespace

// Gives the caller a new object to manage.
BillingScreenTexts* newBillingScreenTextsEn() { return new BillingScreenTextsEn; }

}  // namespace tavelko
