// English: The billing screen's empty states and search hint.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::psSignInToBill() const { return QStringLiteral("Sign in to start billing"); }
QString AppLocalizations::psNoProductsMatch(const QString& query) const {
    return QStringLiteral("No products match \"") + query + QStringLiteral("\"");
}
QString AppLocalizations::psNoLowStock() const { return QStringLiteral("No item is low on stock."); }
QString AppLocalizations::psNoProductsYet() const { return QStringLiteral("No products yet"); }
QString AppLocalizations::psSearchHint() const { return QStringLiteral("Scan barcode or search product..."); }

}  // namespace tavelko
