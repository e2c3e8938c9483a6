// Kannada: Why the computer cannot be offered to phones.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::phProblemNoNetwork() const {
    return QStringLiteral(
        "ಈ PC ಫೋನ್ ಸೇರಬಹುದಾದ ಯಾವುದೇ ನೆಟ್‌ವರ್ಕ್‌ನಲ್ಲಿ ಇಲ್ಲ. ಇದನ್ನು Wi-Fi ಗೆ ಸಂಪರ್ಕಿಸಿ ಅಥವಾ ಹಾಟ್‌ಸ್ಪಾಟ್ ಆನ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::phProblemCannotListen() const {
    return QStringLiteral("ಈ PC Tavelko ಗೆ ಸಂಪರ್ಕ ತೆರೆಯಲು ಬಿಡಲಿಲ್ಲ. ಆ್ಯಪ್ ಮುಚ್ಚಿ ಮತ್ತೆ ತೆರೆಯಿರಿ.");
}

}  // namespace tavelko
