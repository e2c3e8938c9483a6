#include "l10n/sale_refusal_text.h"

#include "l10n/refusal_text.h"

namespace tavelko {

QString saleRefusalText(const AppLocalizations& l10n, const QString& message, const std::vector<StockShort>& shortages) {
    if (shortages.empty()) return refusalText(message, l10n);
    return stockRefusalText(shortages, l10n);
}

}  // namespace tavelko
