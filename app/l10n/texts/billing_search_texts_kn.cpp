// Kannada: The search field of the billing screen.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::srHint() const {
    return QStringLiteral("ಐಟಂ #, ಬಾರ್‌ಕೋಡ್, ಹೆಸರು, ಅಥವಾ 14*2.5");
}
QString AppLocalizationsKn::srAddPreview(const QString& qty, const QString& name, const QString& itemNumber) const {
    return qty + QStringLiteral(" × ") + name + QStringLiteral(" (#") + itemNumber + QStringLiteral(") ಸೇರಿಸಿ  ↵");
}
QString AppLocalizationsKn::srBarcodeNotInShop(const QString& code) const {
    return QStringLiteral("ಬಾರ್‌ಕೋಡ್ ") + code + QStringLiteral(" ಈ ಅಂಗಡಿಯಲ್ಲಿ ಇಲ್ಲ");
}
QString AppLocalizationsKn::srAdded(const QString& qty, const QString& name) const {
    return qty + QStringLiteral(" × ") + name + QStringLiteral(" ಸೇರಿಸಲಾಗಿದೆ");
}
QString AppLocalizationsKn::srClear() const { return QStringLiteral("ತೆರವುಗೊಳಿಸಿ"); }

}  // namespace tavelko
