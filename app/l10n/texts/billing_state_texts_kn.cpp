// Kannada: The billing screen's completion and short-stock dialogs. Amounts arrive already written
// and marked for bold; every language keeps them in the order cash, UPI, total.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::posActionFailed() const { return QStringLiteral("ಅದು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
QString AppLocalizationsKn::bsCompleteTitle() const { return QStringLiteral("ಈ ಬಿಲ್ ಪೂರ್ಣಗೊಳಿಸಬೇಕೇ?"); }
QString AppLocalizationsKn::bsCompleteSplit(const QString& cash, const QString& upi, const QString& total) const {
    return QStringLiteral("ನಗದು ") + cash + QStringLiteral(" ಮತ್ತು UPI ") + upi + QStringLiteral(" ಸೇರಿ ") + total +
           QStringLiteral(
               " ಆಗುತ್ತದೆ. ಎಲ್ಲಾ ಹಣ ನಿಜವಾಗಿಯೂ ಬಂದಿದೆಯೇ? ಆ್ಯಪ್‌ನಲ್ಲಿ ಮಾರಾಟವನ್ನು ರದ್ದು ಮಾಡಲು ಆಗುವುದಿಲ್ಲ.");
}
QString AppLocalizationsKn::bsCompleteUpi(const QString& total) const {
    return total +
           QStringLiteral(
               " UPI ಮೂಲಕ ಬಂದಿದೆ. ಇದನ್ನು ಆ್ಯಪ್‌ನಲ್ಲಿ ರದ್ದು ಮಾಡಲು ಆಗುವುದಿಲ್ಲ. ಹಣ ನಿಮ್ಮ ಬ್ಯಾಂಕ್ ಅಥವಾ "
               "UPI ಆ್ಯಪ್‌ನಲ್ಲಿ ಕಾಣಿಸಿದರೆ ಮಾತ್ರ ಮುಂದುವರಿಯಿರಿ.");
}
QString AppLocalizationsKn::bsCompleteCash(const QString& total) const {
    return total +
           QStringLiteral(
               " ನಗದಾಗಿ ಬಂದಿದೆ. ಇದನ್ನು ಆ್ಯಪ್‌ನಲ್ಲಿ ರದ್ದು ಮಾಡಲು ಆಗುವುದಿಲ್ಲ. ನಗದು ನಿಮ್ಮ ಕೈಯಲ್ಲಿದ್ದರೆ "
               "ಮಾತ್ರ ಮುಂದುವರಿಯಿರಿ.");
}
QString AppLocalizationsKn::bsGoBack() const { return QStringLiteral("ಹಿಂದೆ ಹೋಗಿ"); }
QString AppLocalizationsKn::bsYesComplete() const { return QStringLiteral("ಹೌದು, ಬಿಲ್ ಪೂರ್ಣಗೊಳಿಸಿ"); }
QString AppLocalizationsKn::bsNotEnoughTitle() const { return QStringLiteral("ಸಾಕಷ್ಟು ಸ್ಟಾಕ್ ಇಲ್ಲ"); }
QString AppLocalizationsKn::bsStockIn() const { return QStringLiteral("ಸ್ಟಾಕ್ ಸೇರಿಸಿ"); }
QString AppLocalizationsKn::bsOk() const { return QStringLiteral("ಸರಿ"); }

}  // namespace tavelko
