// Kannada: The billing screen's empty states and search hint.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::psSignInToBill() const { return QStringLiteral("ಬಿಲ್ಲಿಂಗ್ ಶುರು ಮಾಡಲು ಸೈನ್ ಇನ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::psNoProductsMatch(const QString& query) const {
    return QStringLiteral("\"") + query + QStringLiteral("\" ಗೆ ಹೊಂದುವ ಯಾವುದೇ ವಸ್ತು ಇಲ್ಲ");
}
QString AppLocalizationsKn::psNoLowStock() const { return QStringLiteral("ಯಾವುದೇ ವಸ್ತುವಿನ ಸ್ಟಾಕ್ ಕಡಿಮೆ ಇಲ್ಲ."); }
QString AppLocalizationsKn::psNoProductsYet() const { return QStringLiteral("ಇನ್ನೂ ಯಾವುದೇ ವಸ್ತುಗಳಿಲ್ಲ"); }
QString AppLocalizationsKn::psSearchHint() const {
    return QStringLiteral(
        "ಬಾರ್‌ಕೋಡ್ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ ಅಥವಾ ವಸ್ತು ಹುಡುಕಿ...");
}

}  // namespace tavelko
