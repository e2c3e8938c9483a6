// Kannada: Texts of the server mirrors: the device list's last-seen times, the low-stock sharing
// sheet and its problems. The last-seen counts take the singular form only for 1.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::mrSeenNever() const { return QStringLiteral("ಎಂದಿಗೂ ಇಲ್ಲ"); }
QString AppLocalizationsKn::mrSeenJustNow() const { return QStringLiteral("ಇದೀಗ"); }
QString AppLocalizationsKn::mrSeenMinutesAgo(qint64 n) const {
    return n == 1 ? QStringLiteral("1 ನಿಮಿಷ ಹಿಂದೆ") : QString::number(n) + QStringLiteral(" ನಿಮಿಷಗಳ ಹಿಂದೆ");
}
QString AppLocalizationsKn::mrSeenHoursAgo(qint64 n) const {
    return n == 1 ? QStringLiteral("1 ಗಂಟೆ ಹಿಂದೆ") : QString::number(n) + QStringLiteral(" ಗಂಟೆಗಳ ಹಿಂದೆ");
}
QString AppLocalizationsKn::mrSeenDaysAgo(qint64 n) const {
    return n == 1 ? QStringLiteral("1 ದಿನ ಹಿಂದೆ") : QString::number(n) + QStringLiteral(" ದಿನಗಳ ಹಿಂದೆ");
}
QString AppLocalizationsKn::mrSharingTitle() const { return QStringLiteral("ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳೊಂದಿಗೆ ಕಡಿಮೆ ಸ್ಟಾಕ್ ಹಂಚಿಕೊಳ್ಳಿ"); }
QString AppLocalizationsKn::mrSeeIntro() const {
    return QStringLiteral("ಇದು ಆನ್ ಆಗಿದ್ದಾಗ, ನಿಮ್ಮ ಪ್ರದೇಶವನ್ನು ನೋಡಿಕೊಳ್ಳುವ ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ಇವುಗಳನ್ನು ನೋಡಬಹುದು:");
}
QString AppLocalizationsKn::mrSeeShop() const {
    return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಯ ಹೆಸರು ಮತ್ತು ನಿಖರವಾದ ಸ್ಥಳ, ಮತ್ತು ಅದು ಅವರಿಂದ ಎಷ್ಟು ದೂರದಲ್ಲಿದೆ.");
}
QString AppLocalizationsKn::mrSeeProducts() const {
    return QStringLiteral("ನಿಮ್ಮ ಯಾವ ಸಾಮಾನುಗಳು ಕಡಿಮೆಯಾಗುತ್ತಿವೆ: ಹೆಸರು, ವರ್ಗ, ಘಟಕ, ಎಷ್ಟು ಉಳಿದಿವೆ, ನಿಮ್ಮ ಎಚ್ಚರಿಕೆ ಮಟ್ಟ ಮತ್ತು ಯಾವಾಗಿನಿಂದ.");
}
QString AppLocalizationsKn::mrSharingAlerts() const {
    return QStringLiteral(
        "ನಿಮ್ಮ ಸಾಮಾನುಗಳು ಕಡಿಮೆಯಾದಾಗ ಅವರಿಗೆ ತಿಳಿಸಲೂಬಹುದು: ಅವರು ಹತ್ತಿರದಿಂದ ಗಮನಿಸುವ ಅಂಗಡಿಗಳ ಬಗ್ಗೆ ತಕ್ಷಣ, ಉಳಿದ ಪ್ರತಿಯೊಂದು ಅಂಗಡಿಯ ಬಗ್ಗೆ ಸುಮಾರು ಪ್ರತಿ 15 ನಿಮಿಷಕ್ಕೊಮ್ಮೆ ಒಂದು ಸಾರಾಂಶದಲ್ಲಿ.");
}
QString AppLocalizationsKn::mrSharingNever() const {
    return QStringLiteral("ಅವರು ನಿಮ್ಮ ಬೆಲೆಗಳು, ವೆಚ್ಚಗಳು, ಮಾರಾಟ, ಲಾಭ ಅಥವಾ ಫೋನ್ ನಂಬರ್ ಅನ್ನು ಎಂದಿಗೂ ನೋಡುವುದಿಲ್ಲ.");
}
QString AppLocalizationsKn::mrSharingOffers() const {
    return QStringLiteral("ಅವರು ನಿಮಗೆ ರೀಸ್ಟಾಕ್ ಆಫರ್ಗಳನ್ನು ಕಳುಹಿಸಬಹುದು. ನೀವು ಒಂದನ್ನು ಒಪ್ಪುವವರೆಗೆ ನಿಮ್ಮ ಸ್ಟಾಕ್ಗೆ ಏನೂ ಸೇರುವುದಿಲ್ಲ.");
}
QString AppLocalizationsKn::mrSharingFooter() const {
    return QStringLiteral("ಮೊದಲಿಗೆ ಆಫ್ ಇರುತ್ತದೆ. ಬದಲಾವಣೆ ತಕ್ಷಣ ಅನ್ವಯವಾಗುತ್ತದೆ. ಈಗಾಗಲೇ ಕಳುಹಿಸಿದ ಆಫರ್ಗಳು ತೆರೆದೇ ಇರುತ್ತವೆ.");
}
QString AppLocalizationsKn::mrSwitchTitle() const { return QStringLiteral("ನನ್ನ ಕಡಿಮೆ ಸ್ಟಾಕ್ ಅನ್ನು ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳೊಂದಿಗೆ ಹಂಚಿಕೊಳ್ಳಿ"); }
QString AppLocalizationsKn::mrSwitchOn() const {
    return QStringLiteral("ಆನ್: ನಿಮ್ಮ ಪ್ರದೇಶದ ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ನಿಮ್ಮ ಕಡಿಮೆ ಸ್ಟಾಕ್ ನೋಡಬಹುದು.");
}
QString AppLocalizationsKn::mrSwitchOff() const {
    return QStringLiteral("ಆಫ್: ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ನಿಮ್ಮ ಅಂಗಡಿಯನ್ನು ನೋಡಲು ಸಾಧ್ಯವಿಲ್ಲ.");
}
QString AppLocalizationsKn::mrNoLocation() const {
    return QStringLiteral(
        "ನಿಮ್ಮ ಅಂಗಡಿಗೆ ಇನ್ನೂ ಸ್ಥಳ ಇಲ್ಲ, ಆದ್ದರಿಂದ ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ಅದನ್ನು ನೋಡಲು ಸಾಧ್ಯವಿಲ್ಲ. ಮೆನುವಿನಲ್ಲಿ ಗ್ರಾಹಕ ಹುಡುಕಾಟದ ಅಡಿಯಲ್ಲಿ ಅದನ್ನು ಸೇರಿಸಿ. ಇದು ಅದೇ ಸ್ಥಳ.");
}
QString AppLocalizationsKn::mrSharingSaved() const { return QStringLiteral("ಉಳಿಸಲಾಗಿದೆ. ಇದು ತಕ್ಷಣ ಅನ್ವಯವಾಗುತ್ತದೆ."); }
QString AppLocalizationsKn::mrNothingChanged() const { return QStringLiteral("ಏನೂ ಬದಲಾಗಿಲ್ಲ."); }
QString AppLocalizationsKn::mrSharingSessionEnded() const {
    return QStringLiteral("ನಿಮ್ಮ ಸೈನ್-ಇನ್ ಮುಗಿದಿದೆ. ಇದನ್ನು ಬದಲಾಯಿಸಲು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::mrSharingNotAllowed() const {
    return QStringLiteral("ಇದನ್ನು ಅಂಗಡಿಯ ಮಾಲೀಕರು ಮಾತ್ರ ಬದಲಾಯಿಸಬಹುದು.");
}
QString AppLocalizationsKn::mrSharingNotFound() const { return QStringLiteral("ಸರ್ವರ್ನಲ್ಲಿ ನಿಮ್ಮ ಅಂಗಡಿ ಸಿಗಲಿಲ್ಲ."); }
QString AppLocalizationsKn::mrSharingOffline() const {
    return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಇಲ್ಲ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಇದ್ದಾಗ ಮಾತ್ರ ಇದನ್ನು ಬದಲಾಯಿಸಬಹುದು.");
}
QString AppLocalizationsKn::mrSharingUnavailable() const {
    return QStringLiteral("ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}

}  // namespace tavelko
