// English: The search field of the billing screen.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::srHint() const { return QStringLiteral("Item #, barcode, name, or 14*2.5"); }
QString AppLocalizations::srAddPreview(const QString& qty, const QString& name, const QString& itemNumber) const {
    return QStringLiteral("Add ") + qty + QStringLiteral(" × ") + name + QStringLiteral(" (#") + itemNumber +
           QStringLiteral(")  ↵");
}
QString AppLocalizations::srBarcodeNotInShop(const QString& code) const {
    return QStringLiteral("Barcode ") + code + QStringLiteral(" is not in this shop");
}
QString AppLocalizations::srAdded(const QString& qty, const QString& name) const {
    return QStringLiteral("Added ") + qty + QStringLiteral(" × ") + name;
}
QString AppLocalizations::srClear() const { return QStringLiteral("Clear"); }

}  // namespace tavelko
