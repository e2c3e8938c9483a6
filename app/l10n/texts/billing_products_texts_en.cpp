// BillingProductsTexts in English.
#include "l10n/texts/billing_products_texts.h"

#include "l10n/pos_text.h"

namespace tavelko {
namespace {

// Supplies the English wording for product cards, the category filter and the view choices.
// Callers get the object from the factory and use it through BillingProductsTexts. Apart from the
// unit price, which is assembled from its arguments, the texts are constants, so no call depends
// on an earlier one.
class BillingProductsTextsEn final : public BillingProductsTexts {
public:
    BillingProductsTextsEn() : BillingProductsTexts(AppLanguage::En) {}

    QString pvOutOfStock() const override { return QStringLiteral("Out of stock"); }
    QString pvAdd() const override { return QStringLiteral("Add"); }
    QString pvOneLess() const override { return QStringLiteral("One less"); }
    QString pvOneMore() const override { return QStringLiteral("One more"); }
    QString pvDetails() const override { return QStringLiteral("Details"); }
    // Promises both a right-click and a press-and-hold; if the card's gestures change, this hint
    // has to change in each language.
    QString pvQtyHint() const override {
        return QStringLiteral("Right-click (or press and hold) to type an exact quantity, such as 56.4 kg");
    }
    // The price is marked bold (markBold); the per-unit words stay plain.
    QString pvPricePer(const QString& price, const QString& unit) const override {
        // The spaces around "per" belong to the literal, so pass the unit bare: "₹45" and "kg"
        // give a bold "₹45" followed by " per kg".
        return markBold(price) + QStringLiteral(" per ") + unit;
    }
    QString pvAllItems() const override { return QStringLiteral("All Items"); }
    QString pvCategories() const override { return QStringLiteral("Categories"); }
    QString pvChooseCategory() const override { return QStringLiteral("Choose a category"); }
    // Names the item in full, while pvAdd() is the bare verb.
    QString pvAddItem() const override { return QStringLiteral("Add Item"); }
    QString pvLowStock() const override { return QStringLiteral("Low stock"); }
    QString pvLowStockTip() const override { return QStringLiteral("Show only low-stock items"); }
    QString pvView() const override { return QStringLiteral("View"); }
    QString pvShowItemsAs() const override { return QStringLiteral("Show items as"); }
    QString pvList() const override { return QStringLiteral("List"); }
    QString pvListSub() const override { return QStringLiteral("One item per row"); }
    QString pvCards() const override { return QStringLiteral("Cards"); }
    // The count is part of the words here and in pvListSub(), so a different number of cards per
    // row needs new text in each language.
    QString pvCardsSub() const override { return QStringLiteral("Two items per row"); }
};

}  // namespace

// Hands over a newly allocated object as the base type; the caller decides how long it lives.
BillingProductsTexts* newBillingProductsTextsEn() { return new BillingProductsTextsEn; }

}  // namespace tavelko
