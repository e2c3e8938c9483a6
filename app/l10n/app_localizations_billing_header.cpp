#include "l10n/app_localizations.h"

namespace tavelko {

// --- English ---

QString AppLocalizations::hdScannerReady() const { return QStringLiteral("Scanner ready"); }
QString AppLocalizations::hdClickToScan() const { return QStringLiteral("Click here to scan"); }
QString AppLocalizations::hdScanBarcode() const { return QStringLiteral("Scan barcode"); }
QString AppLocalizations::hdWaitingForYou() const { return QStringLiteral("Waiting for you"); }
QString AppLocalizations::hdNothingWaiting() const { return QStringLiteral("Nothing is waiting"); }
QString AppLocalizations::hdCountWaiting(qint64 count) const {
    return QString::number(count) + QStringLiteral(" waiting");
}
QString AppLocalizations::hdYourMenu() const { return QStringLiteral("Your menu"); }
QString AppLocalizations::hdMore() const { return QStringLiteral("More"); }
QString AppLocalizations::hdCounterBill(const QString& counterCode, const QString& billNumber) const {
    return QStringLiteral("Counter ") + counterCode + QStringLiteral(" · Bill ") + billNumber;
}
QString AppLocalizations::hdCounterRole(const QString& counterCode, const QString& roleLabel) const {
    return QStringLiteral("Counter ") + counterCode + QStringLiteral(" · ") + roleLabel;
}
QString AppLocalizations::hdOneCartWaiting(const QString& tokenLabel, const QString& counterCode,
                                           const QString& amount) const {
    return tokenLabel + QStringLiteral(" from ") + counterCode + QStringLiteral(" · ") + amount +
           QStringLiteral(" is waiting");
}
QString AppLocalizations::hdCartsWaiting(qint64 count) const {
    return QString::number(count) + QStringLiteral(" carts are waiting at the counter");
}
QString AppLocalizations::hdOpen() const { return QStringLiteral("Open"); }
QString AppLocalizations::hdDismiss() const { return QStringLiteral("Dismiss"); }

// --- Hindi ---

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

// --- Kannada ---

QString AppLocalizationsKn::hdScannerReady() const { return QStringLiteral("ಸ್ಕ್ಯಾನರ್ ಸಿದ್ಧವಿದೆ"); }
QString AppLocalizationsKn::hdClickToScan() const { return QStringLiteral("ಸ್ಕ್ಯಾನ್ ಮಾಡಲು ಇಲ್ಲಿ ಕ್ಲಿಕ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::hdScanBarcode() const { return QStringLiteral("ಬಾರ್‌ಕೋಡ್ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ"); }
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
    return QStringLiteral("ಕೌಂಟರ್‌ನಲ್ಲಿ ") + QString::number(count) + QStringLiteral(" ಕಾರ್ಟ್‌ಗಳು ಕಾಯುತ್ತಿವೆ");
}
QString AppLocalizationsKn::hdOpen() const { return QStringLiteral("ತೆರೆಯಿರಿ"); }
QString AppLocalizationsKn::hdDismiss() const { return QStringLiteral("ಮುಚ್ಚಿ"); }

}  // namespace tavelko
