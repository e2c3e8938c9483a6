// Kannada: The billing screen's header band: the scanner, the waiting carts and the menu.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::hdScannerReady() const { return QStringLiteral("ಸ್ಕ್ಯಾನರ್ ಸಿದ್ಧವಿದೆ"); }
QString AppLocalizationsKn::hdClickToScan() const { return QStringLiteral("ಸ್ಕ್ಯಾನ್ ಮಾಡಲು ಇಲ್ಲಿ ಕ್ಲಿಕ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::hdScanBarcode() const {
    return QStringLiteral("ಬಾರ್‌ಕೋಡ್ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ");
}
QString AppLocalizationsKn::hdWaitingForYou() const { return QStringLiteral("ನಿಮಗಾಗಿ ಕಾಯುತ್ತಿವೆ"); }
QString AppLocalizationsKn::hdNothingWaiting() const { return QStringLiteral("ಯಾವುದೂ ಕಾಯುತ್ತಿಲ್ಲ"); }
QString AppLocalizationsKn::hdCountWaiting(qint64 count) const {
    return QString::number(count) + QStringLiteral(" ಕಾಯುತ್ತಿವೆ");
}
QString AppLocalizationsKn::hdYourMenu() const { return QStringLiteral("ನಿಮ್ಮ ಮೆನು"); }
QString AppLocalizationsKn::hdMore() const { return QStringLiteral("ಇನ್ನಷ್ಟು"); }
QString AppLocalizationsKn::hdCounterBill(const QString& counterCode, const QString& billNumber) const {
    return QStringLiteral("ಕೌಂಟರ್ ") + counterCode + QStringLiteral(" · ಬಿಲ್ ") + billNumber;
}
QString AppLocalizationsKn::hdCounterRole(const QString& counterCode, const QString& roleLabel) const {
    return QStringLiteral("ಕೌಂಟರ್ ") + counterCode + QStringLiteral(" · ") + roleLabel;
}
QString AppLocalizationsKn::hdOneCartWaiting(const QString& tokenLabel, const QString& counterCode,
                                             const QString& amount) const {
    return counterCode + QStringLiteral(" ನಿಂದ ") + tokenLabel + QStringLiteral(" · ") + amount +
           QStringLiteral(" ಕಾಯುತ್ತಿದೆ");
}
QString AppLocalizationsKn::hdCartsWaiting(qint64 count) const {
    return QStringLiteral("ಕೌಂಟರ್‌ನಲ್ಲಿ ") + QString::number(count) +
           QStringLiteral(" ಕಾರ್ಟ್‌ಗಳು ಕಾಯುತ್ತಿವೆ");
}
QString AppLocalizationsKn::hdOpen() const { return QStringLiteral("ತೆರೆಯಿರಿ"); }
QString AppLocalizationsKn::hdDismiss() const { return QStringLiteral("ಮುಚ್ಚಿ"); }

}  // namespace tavelko
