// Kannada: The UPI payment page.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::upTitle() const { return QStringLiteral("UPI ಮೂಲಕ ಪಾವತಿ"); }
QString AppLocalizationsKn::upWaiting() const { return QStringLiteral("UPI ಪಾವತಿಗಾಗಿ ಕಾಯಲಾಗುತ್ತಿದೆ"); }
QString AppLocalizationsKn::upSplitNote(const QString& total, const QString& cash) const {
    return total + QStringLiteral(" ಬಿಲ್‌ನ UPI ಭಾಗ. ನಗದು ") + cash +
           QStringLiteral(" ಈಗಾಗಲೇ ಪಡೆಯಲಾಗಿದೆ.");
}
QString AppLocalizationsKn::upNoUpiId() const { return QStringLiteral("ಅಂಗಡಿಯ UPI ID ಹೊಂದಿಸಿಲ್ಲ"); }
QString AppLocalizationsKn::upAmountCannot() const { return QStringLiteral("ಈ ಮೊತ್ತವನ್ನು UPI ಮೂಲಕ ಪಡೆಯಲು ಆಗುವುದಿಲ್ಲ"); }
QString AppLocalizationsKn::upCannotMake() const {
    return QStringLiteral("ಈ ಬಿಲ್‌ಗೆ QR ಕೋಡ್ ಮಾಡಲು ಆಗುವುದಿಲ್ಲ");
}
QString AppLocalizationsKn::upCannotCollect() const { return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಪಾವತಿ ಪಡೆಯಲು ಆಗುವುದಿಲ್ಲ"); }
QString AppLocalizationsKn::upAskScan() const {
    return QStringLiteral(
        "ಯಾವುದೇ UPI ಆ್ಯಪ್‌ನಿಂದ ಸ್ಕ್ಯಾನ್ ಮಾಡಲು ಗ್ರಾಹಕರಿಗೆ ಹೇಳಿ");
}
QString AppLocalizationsKn::upVpaLine(const QString& vpa) const {
    return vpa +
           QStringLiteral(
               " · ಪ್ರತಿ ಬಿಲ್‌ಗೆ ಹೊಸ ಕೋಡ್ ಮಾಡಲಾಗುತ್ತದೆ");
}
QString AppLocalizationsKn::upOnDisplay() const {
    return QStringLiteral(
        "ಈ ಕೋಡ್ ಗ್ರಾಹಕರ ಡಿಸ್‌ಪ್ಲೇಯಲ್ಲೂ ಕಾಣುತ್ತಿದೆ");
}
QString AppLocalizationsKn::upConfirm(const QString& amount) const {
    return QStringLiteral("UPI ಮೂಲಕ ") + amount + QStringLiteral(" ಬಂದಿದೆ");
}
QString AppLocalizationsKn::upNothingTells() const {
    return QStringLiteral(
        "UPI ಪಾವತಿ ಬಂದಿರುವುದು ಆ್ಯಪ್‌ಗೆ ತಿಳಿಯುವುದಿಲ್ಲ. ನಿಮ್ಮ UPI ಆ್ಯಪ್ ನೋಡಿ, ನಂತರ ಒಮ್ಮೆ ಟ್ಯಾಪ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::upReceived() const { return QStringLiteral("ಪಾವತಿ ಸಿಕ್ಕಿದೆ"); }

}  // namespace tavelko
