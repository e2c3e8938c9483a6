// Kannada: The UPI settings sheet.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::usTitle() const { return QStringLiteral("UPI ಪಾವತಿಗಳು"); }
QString AppLocalizationsKn::usIntro() const {
    return QStringLiteral(
        "ಗ್ರಾಹಕರು ಯಾವುದೇ ಶುಲ್ಕವಿಲ್ಲದೆ ನೇರವಾಗಿ ಈ UPI ID ಗೆ ಪಾವತಿಸುತ್ತಾರೆ. ಇದನ್ನು ಎಚ್ಚರಿಕೆಯಿಂದ "
        "ಪರಿಶೀಲಿಸಿ: ತಪ್ಪು ID ಇದ್ದರೆ ಅವರ ಹಣ ಬೇರೆಯವರಿಗೆ ಹೋಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::usVpaLabel() const { return QStringLiteral("ಅಂಗಡಿಯ UPI ID"); }
QString AppLocalizationsKn::usNameLabel() const { return QStringLiteral("ಗ್ರಾಹಕರಿಗೆ ಕಾಣುವ ಅಂಗಡಿಯ ಹೆಸರು"); }
QString AppLocalizationsKn::usNameHelp() const {
    return QStringLiteral(
        "ಎಲ್ಲೆಡೆ ನಿಮ್ಮ ಅಂಗಡಿಯ ಹೆಸರು ಇದೇ: ಬಿಲ್‌ಗಳಲ್ಲಿ, ಗ್ರಾಹಕರ ಹುಡುಕಾಟದಲ್ಲಿ ಮತ್ತು ಪಾವತಿ QR ನಲ್ಲಿ. QR "
        "ನಲ್ಲಿ ಮೊದಲ 40 ಅಕ್ಷರಗಳು ಮಾತ್ರ ಕಾಣುತ್ತವೆ.");
}
QString AppLocalizationsKn::usUpiRefused() const {
    return QStringLiteral(
        "ಸರ್ವರ್ ಈ UPI ID ಯನ್ನು ತಿರಸ್ಕರಿಸಿದೆ. ಈ ಸಾಧನದಲ್ಲಿ ಪಾವತಿಗಳಿಗೆ ಇದು ಈಗಲೂ ಕೆಲಸ ಮಾಡುತ್ತದೆ. "
        "ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಲು ಇದನ್ನು ಬದಲಾಯಿಸಿ ಸೇವ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::usNameRefused() const {
    return QStringLiteral(
        "ಸರ್ವರ್ ಈ ಅಂಗಡಿಯ ಹೆಸರನ್ನು ತಿರಸ್ಕರಿಸಿದೆ. ಇದು ಈ ಸಾಧನದಲ್ಲಿ ಮಾತ್ರ ಉಳಿದಿದೆ. ಮತ್ತೆ "
        "ಪ್ರಯತ್ನಿಸಲು ಇದನ್ನು ಬದಲಾಯಿಸಿ ಸೇವ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::usPending() const {
    return QStringLiteral(
        "ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ. ಈ ಸಾಧನ ಆನ್‌ಲೈನ್ ಆದ ತಕ್ಷಣ ಕಳುಹಿಸಲಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::usSave() const { return QStringLiteral("ಸೇವ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::usOffHint() const { return QStringLiteral("UPI ಪಾವತಿಗಳನ್ನು ಆಫ್ ಮಾಡಲು UPI ID ಯನ್ನು ಖಾಲಿ ಬಿಡಿ."); }

}  // namespace tavelko
