// Hindi: Texts of the scanned card from a phone and of the lost-scanner banner. Hindi and Kannada
// name the phone first and put the postposition after it.
#include "l10n/app_localizations.h"

#include "l10n/pos_text.h"

namespace tavelko {

QString AppLocalizationsHi::scLost(const QString& names) const {
    return markBold(QStringLiteral("फ़ोन स्कैनर जवाब नहीं दे रहा: ")) + names;
}
QString AppLocalizationsHi::scJustNow() const { return QStringLiteral("अभी स्कैन हुआ"); }
QString AppLocalizationsHi::scFromPhone(const QString& phone) const { return phone + QStringLiteral(" से"); }
QString AppLocalizationsHi::scUnknownTitle() const { return QStringLiteral("इस दुकान में यह बारकोड नहीं है"); }
QString AppLocalizationsHi::scBarcode(const QString& code) const { return QStringLiteral("बारकोड ") + code; }
QString AppLocalizationsHi::scDismiss() const { return QStringLiteral("हटाएँ"); }

}  // namespace tavelko
