// English: Texts of the bill pane and drawer, the bill lines and the quantity pad.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::blCurrentBill() const { return QStringLiteral("Current bill"); }
QString AppLocalizations::blItemCount(qint64 n) const {
    return QString::number(n) + (pluralIsOne(n) ? QStringLiteral(" item") : QStringLiteral(" items"));
}
QString AppLocalizations::blCounter(const QString& counterCode) const {
    return QStringLiteral("Counter ") + counterCode;
}
QString AppLocalizations::blNoItemsYet() const { return QStringLiteral("No items yet"); }
QString AppLocalizations::blClearBill() const { return QStringLiteral("Clear bill"); }
QString AppLocalizations::blClearCart() const { return QStringLiteral("Clear cart"); }
QString AppLocalizations::blEmpty() const { return QStringLiteral("Add items to start a bill"); }
QString AppLocalizations::blSlideUp() const { return QStringLiteral("Slide up to bill"); }
QString AppLocalizations::blTotal() const { return QStringLiteral("Total"); }
QString AppLocalizations::blSendToCounter() const { return QStringLiteral("Send to cash counter"); }
QString AppLocalizations::blItemGone() const { return QStringLiteral("Item no longer in the list"); }
QString AppLocalizations::blOneLess() const { return QStringLiteral("One less"); }
QString AppLocalizations::blOneMore() const { return QStringLiteral("One more"); }
QString AppLocalizations::blQtyTooltip() const { return QStringLiteral("Click the number to type an exact quantity"); }
QString AppLocalizations::blRemove() const { return QStringLiteral("Remove"); }
QString AppLocalizations::blQuantity() const { return QStringLiteral("Quantity"); }
QString AppLocalizations::blAdd() const { return QStringLiteral("Add"); }
QString AppLocalizations::blCancel() const { return QStringLiteral("Cancel"); }

}  // namespace tavelko
