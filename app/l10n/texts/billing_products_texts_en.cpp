// English: Texts of the product cards, the category filter and the billing actions row.
#include "l10n/app_localizations.h"

#include "l10n/pos_text.h"

namespace tavelko {

QString AppLocalizations::pvOutOfStock() const { return QStringLiteral("Out of stock"); }
QString AppLocalizations::pvAdd() const { return QStringLiteral("Add"); }
QString AppLocalizations::pvOneLess() const { return QStringLiteral("One less"); }
QString AppLocalizations::pvOneMore() const { return QStringLiteral("One more"); }
QString AppLocalizations::pvDetails() const { return QStringLiteral("Details"); }
QString AppLocalizations::pvQtyHint() const {
    return QStringLiteral("Right-click (or press and hold) to type an exact quantity, such as 56.4 kg");
}
// The price is marked bold (markBold); the per-unit words stay plain.
QString AppLocalizations::pvPricePer(const QString& price, const QString& unit) const {
    return markBold(price) + QStringLiteral(" per ") + unit;
}
QString AppLocalizations::pvAllItems() const { return QStringLiteral("All Items"); }
QString AppLocalizations::pvCategories() const { return QStringLiteral("Categories"); }
QString AppLocalizations::pvChooseCategory() const { return QStringLiteral("Choose a category"); }
QString AppLocalizations::pvAddItem() const { return QStringLiteral("Add Item"); }
QString AppLocalizations::pvLowStock() const { return QStringLiteral("Low stock"); }
QString AppLocalizations::pvLowStockTip() const { return QStringLiteral("Show only low-stock items"); }
QString AppLocalizations::pvView() const { return QStringLiteral("View"); }
QString AppLocalizations::pvShowItemsAs() const { return QStringLiteral("Show items as"); }
QString AppLocalizations::pvList() const { return QStringLiteral("List"); }
QString AppLocalizations::pvListSub() const { return QStringLiteral("One item per row"); }
QString AppLocalizations::pvCards() const { return QStringLiteral("Cards"); }
QString AppLocalizations::pvCardsSub() const { return QStringLiteral("Two items per row"); }

}  // namespace tavelko
