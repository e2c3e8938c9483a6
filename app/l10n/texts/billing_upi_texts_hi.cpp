// Hindi: The UPI payment page.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::upTitle() const { return QStringLiteral("UPI से भुगतान"); }
QString AppLocalizationsHi::upWaiting() const { return QStringLiteral("UPI भुगतान का इंतज़ार है"); }
QString AppLocalizationsHi::upSplitNote(const QString& total, const QString& cash) const {
    return total + QStringLiteral(" के बिल का UPI हिस्सा। नकद ") + cash + QStringLiteral(" पहले ही ले लिया है।");
}
QString AppLocalizationsHi::upNoUpiId() const { return QStringLiteral("दुकान की UPI ID सेट नहीं है"); }
QString AppLocalizationsHi::upAmountCannot() const { return QStringLiteral("यह रकम UPI से नहीं ली जा सकती"); }
QString AppLocalizationsHi::upCannotMake() const { return QStringLiteral("इस बिल के लिए QR कोड नहीं बन सकता"); }
QString AppLocalizationsHi::upCannotCollect() const { return QStringLiteral("यह डिवाइस भुगतान नहीं ले सकता"); }
QString AppLocalizationsHi::upAskScan() const { return QStringLiteral("ग्राहक से किसी भी UPI ऐप से स्कैन करने को कहें"); }
QString AppLocalizationsHi::upVpaLine(const QString& vpa) const {
    return vpa + QStringLiteral(" · हर बिल के लिए नया कोड बनता है");
}
QString AppLocalizationsHi::upOnDisplay() const { return QStringLiteral("यह कोड ग्राहक डिस्प्ले पर भी दिख रहा है"); }
QString AppLocalizationsHi::upConfirm(const QString& amount) const {
    return QStringLiteral("मुझे UPI पर ") + amount + QStringLiteral(" मिल गए");
}
QString AppLocalizationsHi::upNothingTells() const {
    return QStringLiteral("UPI भुगतान आने की खबर ऐप को नहीं मिलती। अपना UPI ऐप देखें, फिर एक बार टैप करें।");
}
QString AppLocalizationsHi::upReceived() const { return QStringLiteral("भुगतान मिल गया"); }

}  // namespace tavelko
