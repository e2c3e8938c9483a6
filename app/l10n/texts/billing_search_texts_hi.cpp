// Hindi: The search field of the billing screen.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::srHint() const { return QStringLiteral("आइटम #, बारकोड, नाम, या 14*2.5"); }
QString AppLocalizationsHi::srAddPreview(const QString& qty, const QString& name, const QString& itemNumber) const {
    return qty + QStringLiteral(" × ") + name + QStringLiteral(" (#") + itemNumber + QStringLiteral(") जोड़ें  ↵");
}
QString AppLocalizationsHi::srBarcodeNotInShop(const QString& code) const {
    return QStringLiteral("बारकोड ") + code + QStringLiteral(" इस दुकान में नहीं है");
}
QString AppLocalizationsHi::srAdded(const QString& qty, const QString& name) const {
    return qty + QStringLiteral(" × ") + name + QStringLiteral(" जोड़ा गया");
}
QString AppLocalizationsHi::srClear() const { return QStringLiteral("साफ़ करें"); }

}  // namespace tavelko
