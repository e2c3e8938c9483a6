// Hindi: The billing screen's empty states and search hint.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::psSignInToBill() const { return QStringLiteral("बिलिंग शुरू करने के लिए साइन इन करें"); }
QString AppLocalizationsHi::psNoProductsMatch(const QString& query) const {
    return QStringLiteral("\"") + query + QStringLiteral("\" से मेल खाता कोई सामान नहीं");
}
QString AppLocalizationsHi::psNoLowStock() const { return QStringLiteral("किसी सामान का स्टॉक कम नहीं है।"); }
QString AppLocalizationsHi::psNoProductsYet() const { return QStringLiteral("अभी कोई सामान नहीं है"); }
QString AppLocalizationsHi::psSearchHint() const { return QStringLiteral("बारकोड स्कैन करें या सामान खोजें..."); }

}  // namespace tavelko
