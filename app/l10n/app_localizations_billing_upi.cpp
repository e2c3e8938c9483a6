#include "l10n/app_localizations.h"

// The UPI payment page.
namespace tavelko {

QString AppLocalizations::upTitle() const { return QStringLiteral("Pay by UPI"); }
QString AppLocalizations::upWaiting() const { return QStringLiteral("Waiting for UPI payment"); }
QString AppLocalizations::upSplitNote(const QString& total, const QString& cash) const { return QStringLiteral("UPI part of the ") + total + QStringLiteral(" bill. Cash ") + cash + QStringLiteral(" already taken."); }
QString AppLocalizations::upNoUpiId() const { return QStringLiteral("The shop's UPI ID is not set"); }
QString AppLocalizations::upAmountCannot() const { return QStringLiteral("This amount cannot be paid by UPI"); }
QString AppLocalizations::upCannotMake() const { return QStringLiteral("A QR code cannot be made for this bill"); }
QString AppLocalizations::upCannotCollect() const { return QStringLiteral("This device cannot collect payment"); }
QString AppLocalizations::upAskScan() const { return QStringLiteral("Ask the customer to scan with any UPI app"); }
QString AppLocalizations::upVpaLine(const QString& vpa) const { return vpa + QStringLiteral(" · a new code is made for every bill"); }
QString AppLocalizations::upOnDisplay() const { return QStringLiteral("This code is also showing on the customer display"); }
QString AppLocalizations::upConfirm(const QString& amount) const { return QStringLiteral("I received ") + amount + QStringLiteral(" on UPI"); }
QString AppLocalizations::upNothingTells() const { return QStringLiteral("Nothing tells the app a UPI payment arrived. Check your UPI app, then tap once."); }
QString AppLocalizations::upReceived() const { return QStringLiteral("Payment Received"); }

QString AppLocalizationsHi::upTitle() const { return QStringLiteral("UPI से भुगतान"); }
QString AppLocalizationsHi::upWaiting() const { return QStringLiteral("UPI भुगतान का इंतज़ार है"); }
QString AppLocalizationsHi::upSplitNote(const QString& total, const QString& cash) const { return total + QStringLiteral(" के बिल का UPI हिस्सा। नकद ") + cash + QStringLiteral(" पहले ही ले लिया है।"); }
QString AppLocalizationsHi::upNoUpiId() const { return QStringLiteral("दुकान की UPI ID सेट नहीं है"); }
QString AppLocalizationsHi::upAmountCannot() const { return QStringLiteral("यह रकम UPI से नहीं ली जा सकती"); }
QString AppLocalizationsHi::upCannotMake() const { return QStringLiteral("इस बिल के लिए QR कोड नहीं बन सकता"); }
QString AppLocalizationsHi::upCannotCollect() const { return QStringLiteral("यह डिवाइस भुगतान नहीं ले सकता"); }
QString AppLocalizationsHi::upAskScan() const { return QStringLiteral("ग्राहक से किसी भी UPI ऐप से स्कैन करने को कहें"); }
QString AppLocalizationsHi::upVpaLine(const QString& vpa) const { return vpa + QStringLiteral(" · हर बिल के लिए नया कोड बनता है"); }
QString AppLocalizationsHi::upOnDisplay() const { return QStringLiteral("यह कोड ग्राहक डिस्प्ले पर भी दिख रहा है"); }
QString AppLocalizationsHi::upConfirm(const QString& amount) const { return QStringLiteral("मुझे UPI पर ") + amount + QStringLiteral(" मिल गए"); }
QString AppLocalizationsHi::upNothingTells() const { return QStringLiteral("UPI भुगतान आने की खबर ऐप को नहीं मिलती। अपना UPI ऐप देखें, फिर एक बार टैप करें।"); }
QString AppLocalizationsHi::upReceived() const { return QStringLiteral("भुगतान मिल गया"); }

QString AppLocalizationsKn::upTitle() const { return QStringLiteral("UPI ಮೂಲಕ ಪಾವತಿ"); }
QString AppLocalizationsKn::upWaiting() const { return QStringLiteral("UPI ಪಾವತಿಗಾಗಿ ಕಾಯಲಾಗುತ್ತಿದೆ"); }
QString AppLocalizationsKn::upSplitNote(const QString& total, const QString& cash) const { return total + QStringLiteral(" ಬಿಲ್‌ನ UPI ಭಾಗ. ನಗದು ") + cash + QStringLiteral(" ಈಗಾಗಲೇ ಪಡೆಯಲಾಗಿದೆ."); }
QString AppLocalizationsKn::upNoUpiId() const { return QStringLiteral("ಅಂಗಡಿಯ UPI ID ಹೊಂದಿಸಿಲ್ಲ"); }
QString AppLocalizationsKn::upAmountCannot() const { return QStringLiteral("ಈ ಮೊತ್ತವನ್ನು UPI ಮೂಲಕ ಪಡೆಯಲು ಆಗುವುದಿಲ್ಲ"); }
QString AppLocalizationsKn::upCannotMake() const { return QStringLiteral("ಈ ಬಿಲ್‌ಗೆ QR ಕೋಡ್ ಮಾಡಲು ಆಗುವುದಿಲ್ಲ"); }
QString AppLocalizationsKn::upCannotCollect() const { return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಪಾವತಿ ಪಡೆಯಲು ಆಗುವುದಿಲ್ಲ"); }
QString AppLocalizationsKn::upAskScan() const { return QStringLiteral("ಯಾವುದೇ UPI ಆ್ಯಪ್‌ನಿಂದ ಸ್ಕ್ಯಾನ್ ಮಾಡಲು ಗ್ರಾಹಕರಿಗೆ ಹೇಳಿ"); }
QString AppLocalizationsKn::upVpaLine(const QString& vpa) const { return vpa + QStringLiteral(" · ಪ್ರತಿ ಬಿಲ್‌ಗೆ ಹೊಸ ಕೋಡ್ ಮಾಡಲಾಗುತ್ತದೆ"); }
QString AppLocalizationsKn::upOnDisplay() const { return QStringLiteral("ಈ ಕೋಡ್ ಗ್ರಾಹಕರ ಡಿಸ್‌ಪ್ಲೇಯಲ್ಲೂ ಕಾಣುತ್ತಿದೆ"); }
QString AppLocalizationsKn::upConfirm(const QString& amount) const { return QStringLiteral("UPI ಮೂಲಕ ") + amount + QStringLiteral(" ಬಂದಿದೆ"); }
QString AppLocalizationsKn::upNothingTells() const { return QStringLiteral("UPI ಪಾವತಿ ಬಂದಿರುವುದು ಆ್ಯಪ್‌ಗೆ ತಿಳಿಯುವುದಿಲ್ಲ. ನಿಮ್ಮ UPI ಆ್ಯಪ್ ನೋಡಿ, ನಂತರ ಒಮ್ಮೆ ಟ್ಯಾಪ್ ಮಾಡಿ."); }
QString AppLocalizationsKn::upReceived() const { return QStringLiteral("ಪಾವತಿ ಸಿಕ್ಕಿದೆ"); }

}  // namespace tavelko
