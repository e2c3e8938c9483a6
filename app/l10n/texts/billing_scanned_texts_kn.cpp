// Kannada: Texts of the scanned card from a phone and of the lost-scanner banner. Hindi and Kannada
// name the phone first and put the postposition after it.
#include "l10n/app_localizations.h"

#include "l10n/pos_text.h"

namespace tavelko {

QString AppLocalizationsKn::scLost(const QString& names) const {
    return markBold(QStringLiteral("ಫೋನ್ ಸ್ಕ್ಯಾನರ್ ಉತ್ತರಿಸುತ್ತಿಲ್ಲ: ")) + names;
}
QString AppLocalizationsKn::scJustNow() const { return QStringLiteral("ಈಗಷ್ಟೇ ಸ್ಕ್ಯಾನ್ ಆಯಿತು"); }
QString AppLocalizationsKn::scFromPhone(const QString& phone) const { return phone + QStringLiteral(" ನಿಂದ"); }
QString AppLocalizationsKn::scUnknownTitle() const {
    return QStringLiteral("ಈ ಅಂಗಡಿಯಲ್ಲಿ ಈ ಬಾರ್‌ಕೋಡ್ ಇಲ್ಲ");
}
QString AppLocalizationsKn::scBarcode(const QString& code) const {
    return QStringLiteral("ಬಾರ್‌ಕೋಡ್ ") + code;
}
QString AppLocalizationsKn::scDismiss() const { return QStringLiteral("ಮುಚ್ಚಿ"); }

}  // namespace tavelko
