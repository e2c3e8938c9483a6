#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the product cards, the category filter and the billing actions row.
class BillingProductsTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // Product cards, category filter, billing actions row.
    Q_INVOKABLE virtual QString pvOutOfStock() const = 0;
    Q_INVOKABLE virtual QString pvAdd() const = 0;
    Q_INVOKABLE virtual QString pvOneLess() const = 0;
    Q_INVOKABLE virtual QString pvOneMore() const = 0;
    Q_INVOKABLE virtual QString pvDetails() const = 0;
    Q_INVOKABLE virtual QString pvQtyHint() const = 0;
    Q_INVOKABLE virtual QString pvPricePer(const QString& price, const QString& unit) const = 0;
    Q_INVOKABLE virtual QString pvAllItems() const = 0;
    Q_INVOKABLE virtual QString pvCategories() const = 0;
    Q_INVOKABLE virtual QString pvChooseCategory() const = 0;
    Q_INVOKABLE virtual QString pvAddItem() const = 0;
    Q_INVOKABLE virtual QString pvLowStock() const = 0;
    Q_INVOKABLE virtual QString pvLowStockTip() const = 0;
    Q_INVOKABLE virtual QString pvView() const = 0;
    Q_INVOKABLE virtual QString pvShowItemsAs() const = 0;
    Q_INVOKABLE virtual QString pvList() const = 0;
    Q_INVOKABLE virtual QString pvListSub() const = 0;
    Q_INVOKABLE virtual QString pvCards() const = 0;
    Q_INVOKABLE virtual QString pvCardsSub() const = 0;
};

// The set of each language, one file each.
BillingProductsTexts* newBillingProductsTextsEn();
BillingProductsTexts* newBillingProductsTextsHi();
BillingProductsTexts* newBillingProductsTextsKn();

}  // namespace tavelko
