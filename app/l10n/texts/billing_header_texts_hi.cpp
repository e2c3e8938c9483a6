// Hindi: The billing screen's header band: the scanner, the waiting carts and the menu.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::hdScannerReady() const { return QStringLiteral("स्कैनर तैयार है"); }
QString AppLocalizationsHi::hdClickToScan() const { return QStringLiteral("स्कैन करने के लिए यहाँ क्लिक करें"); }
QString AppLocalizationsHi::hdScanBarcode() const { return QStringLiteral("बारकोड स्कैन करें"); }
QString AppLocalizationsHi::hdWaitingForYou() const { return QStringLiteral("आपके लिए इंतज़ार में"); }
QString AppLocalizationsHi::hdNothingWaiting() const { return QStringLiteral("कुछ भी इंतज़ार में नहीं है"); }
QString AppLocalizationsHi::hdCountWaiting(qint64 count) const {
    return QString::number(count) + QStringLiteral(" इंतज़ार में");
}
QString AppLocalizationsHi::hdYourMenu() const { return QStringLiteral("आपका मेन्यू"); }
QString AppLocalizationsHi::hdMore() const { return QStringLiteral("और"); }
QString AppLocalizationsHi::hdCounterBill(const QString& counterCode, const QString& billNumber) const {
    return QStringLiteral("काउंटर ") + counterCode + QStringLiteral(" · बिल ") + billNumber;
}
QString AppLocalizationsHi::hdCounterRole(const QString& counterCode, const QString& roleLabel) const {
    return QStringLiteral("काउंटर ") + counterCode + QStringLiteral(" · ") + roleLabel;
}
QString AppLocalizationsHi::hdOneCartWaiting(const QString& tokenLabel, const QString& counterCode,
                                             const QString& amount) const {
    return counterCode + QStringLiteral(" से ") + tokenLabel + QStringLiteral(" · ") + amount +
           QStringLiteral(" इंतज़ार में है");
}
QString AppLocalizationsHi::hdCartsWaiting(qint64 count) const {
    return QStringLiteral("काउंटर पर ") + QString::number(count) + QStringLiteral(" कार्ट इंतज़ार में हैं");
}
QString AppLocalizationsHi::hdOpen() const { return QStringLiteral("खोलें"); }
QString AppLocalizationsHi::hdDismiss() const { return QStringLiteral("हटाएँ"); }

}  // namespace tavelko
