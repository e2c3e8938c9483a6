// BillingProductsTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_products_texts.h"

#include "l10n/pos_text.h"

namespace tavelko {
namespace {

// Supplies the Kannada wording for product cards, the category filter and the view choices through
// the BillingProductsTexts interface. The factory creates the object and its constructor reports
// AppLanguage::Kn to the base. The unit price is the one text built from arguments, and its parts
// run in a different order from the English and Hindi sets.
class BillingProductsTextsKn final : public BillingProductsTexts {
public:
    BillingProductsTextsKn() : BillingProductsTexts(AppLanguage::Kn) {}

    QString pvOutOfStock() const override { return QStringLiteral("ಸ್ಟಾಕ್ ಇಲ್ಲ"); }
    QString pvAdd() const override { return QStringLiteral("ಸೇರಿಸಿ"); }
    QString pvOneLess() const override { return QStringLiteral("ಒಂದು ಕಡಿಮೆ"); }
    QString pvOneMore() const override { return QStringLiteral("ಇನ್ನೊಂದು"); }
    QString pvDetails() const override { return QStringLiteral("ವಿವರಗಳು"); }
    // The dot in "ಉದಾ." marks an abbreviation for "example", not the end of the sentence.
    QString pvQtyHint() const override {
        return QStringLiteral("ನಿಖರ ಪ್ರಮಾಣ ಟೈಪ್ ಮಾಡಲು ರೈಟ್-ಕ್ಲಿಕ್ ಮಾಡಿ (ಅಥವಾ ಒತ್ತಿ ಹಿಡಿಯಿರಿ), ಉದಾ. 56.4 kg");
    }
    // Kannada names the unit first: "per kg ₹45".
    QString pvPricePer(const QString& price, const QString& unit) const override {
        // The bold part comes last here, so callers must not assume that the text starts with the
        // price. The single-space literal keeps unit and price apart; without it "kg" and "₹45"
        // would touch.
        return QStringLiteral("ಪ್ರತಿ ") + unit + QStringLiteral(" ") + markBold(price);
    }
    QString pvAllItems() const override { return QStringLiteral("ಎಲ್ಲಾ ಐಟಂಗಳು"); }
    QString pvCategories() const override { return QStringLiteral("ವರ್ಗಗಳು"); }
    QString pvChooseCategory() const override { return QStringLiteral("ವರ್ಗ ಆಯ್ಕೆಮಾಡಿ"); }
    QString pvAddItem() const override { return QStringLiteral("ಐಟಂ ಸೇರಿಸಿ"); }
    QString pvLowStock() const override { return QStringLiteral("ಕಡಿಮೆ ಸ್ಟಾಕ್"); }
    QString pvLowStockTip() const override { return QStringLiteral("ಕಡಿಮೆ ಸ್ಟಾಕ್ ಇರುವ ಐಟಂಗಳನ್ನು ಮಾತ್ರ ತೋರಿಸಿ"); }
    QString pvView() const override { return QStringLiteral("ವೀಕ್ಷಣೆ"); }
    QString pvShowItemsAs() const override { return QStringLiteral("ಐಟಂಗಳನ್ನು ಹೀಗೆ ತೋರಿಸಿ"); }
    QString pvList() const override { return QStringLiteral("ಪಟ್ಟಿ"); }
    QString pvListSub() const override { return QStringLiteral("ಪ್ರತಿ ಸಾಲಿನಲ್ಲಿ ಒಂದು ಐಟಂ"); }
    // A zero-width non-joiner precedes the plural ಗಳು to keep ಡ್ and ಗ from merging.
    QString pvCards() const override { return QStringLiteral("ಕಾರ್ಡ್‌ಗಳು"); }
    // ಐಟಂ stays singular after the number two, whereas pvAllItems() uses the plural ಐಟಂಗಳು.
    QString pvCardsSub() const override { return QStringLiteral("ಪ್ರತಿ ಸಾಲಿನಲ್ಲಿ ಎರಡು ಐಟಂ"); }
};

}  // namespace

// Transfers a fresh object to the caller, with no parent set.
BillingProductsTexts* newBillingProductsTextsKn() { return new BillingProductsTextsKn; }

}  // namespace tavelko
