/*
 * Joins whichever of the two parts are non-empty, with the localized texts wording the counter
 * part.
 */
#include "ui/theme/header_shop_line.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_texts.h"

namespace tavelko {

std::optional<QString> headerShopLine(const QString& shopName, const QString& counterCode,
                                      const AppLocalizations& texts) {
    // A name of only spaces trims to empty and so counts as missing.
    const QString shop = shopName.trimmed();
    const QString counter = counterCode.isEmpty() ? QString() : texts.common().hdrCounter(counterCode);
    if (!shop.isEmpty() && !counter.isEmpty()) return shop + QStringLiteral(", ") + counter;
    if (!shop.isEmpty()) return shop;
    if (!counter.isEmpty()) return counter;
    return std::nullopt;
}

}  // namespace tavelko
