// Kannada: Counts, waiting after too many tries, device administration problems, QR codes and
// texts shared by several views.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::itemCount(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" ಐಟಂ")
                          : QString::number(n) + QStringLiteral(" ಐಟಂಗಳು");
}
QString AppLocalizationsKn::waitSeconds(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" ಸೆಕೆಂಡ್")
                          : QString::number(n) + QStringLiteral(" ಸೆಕೆಂಡ್ಗಳು");
}
QString AppLocalizationsKn::waitMinutes(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" ನಿಮಿಷ")
                          : QString::number(n) + QStringLiteral(" ನಿಮಿಷಗಳು");
}
QString AppLocalizationsKn::spOvShortBanner(qint64 shops, qint64 items) const {
    return spOvShops(shops) + QStringLiteral(" ನೀವು ಪೂರೈಸುವ ") + spOvItems(items) + QStringLiteral(" ಕಡಿಮೆ ಇವೆ");
}
QString AppLocalizationsKn::tooManyTriesUnknown() const {
    return QStringLiteral("ತುಂಬಾ ಪ್ರಯತ್ನಗಳಾಗಿವೆ. ಸ್ವಲ್ಪ ಕಾಯಿರಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::tooManyTriesWait(const QString& wait) const {
    return QStringLiteral("ತುಂಬಾ ಪ್ರಯತ್ನಗಳಾಗಿವೆ. ದಯವಿಟ್ಟು ") + wait + QStringLiteral(" ಕಾಯಿರಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::adSessionEnded() const {
    return QStringLiteral("ನಿಮ್ಮ ಸೈನ್-ಇನ್ ಮುಗಿದಿದೆ. ಕೌಂಟರ್ಗಳನ್ನು ನಿರ್ವಹಿಸಲು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::adNotAllowed() const { return QStringLiteral("ಈ ಸಾಧನಕ್ಕೆ ಇದನ್ನು ಮಾಡಲು ಅನುಮತಿ ಇಲ್ಲ."); }
QString AppLocalizationsKn::adNotFound() const { return QStringLiteral("ಆ ಕೌಂಟರ್ ಈಗ ಅಂಗಡಿಯಲ್ಲಿ ಇಲ್ಲ."); }
QString AppLocalizationsKn::adDeviceLimit() const {
    return QStringLiteral("ಅಂಗಡಿಯಲ್ಲಿ ಈಗಾಗಲೇ ಇರಬಹುದಾದ ಗರಿಷ್ಠ ಕೌಂಟರ್ಗಳಿವೆ. ಮೊದಲು ಒಂದನ್ನು ತೆಗೆದುಹಾಕಿ.");
}
QString AppLocalizationsKn::adInvalid() const { return QStringLiteral("ಇದನ್ನು ಸ್ವೀಕರಿಸಲಿಲ್ಲ. ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
QString AppLocalizationsKn::adOffline() const {
    return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕವಿಲ್ಲ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಇದ್ದಾಗ ಮಾತ್ರ ಕೌಂಟರ್ಗಳನ್ನು ಸೇರಿಸಬಹುದು ಅಥವಾ ತೆಗೆಯಬಹುದು.");
}
QString AppLocalizationsKn::adUnavailable() const {
    return QStringLiteral("ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::qrTooLong() const { return QStringLiteral("ಈ QR ಕೋಡ್ ತೋರಿಸಲು ತುಂಬಾ ಉದ್ದವಿದೆ"); }
QString AppLocalizationsKn::qrPayLabel() const { return QStringLiteral("UPI ಮೂಲಕ ಪಾವತಿಸಲು QR ಕೋಡ್"); }
QString AppLocalizationsKn::ownerOnly() const { return QStringLiteral("ಮಾಲೀಕರಿಗೆ ಮಾತ್ರ"); }
QString AppLocalizationsKn::hdrCounter(const QString& code) const { return QStringLiteral("ಕೌಂಟರ್ ") + code; }
QString AppLocalizationsKn::spOvShops(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" ಅಂಗಡಿಯಲ್ಲಿ")
                          : QString::number(n) + QStringLiteral(" ಅಂಗಡಿಗಳಲ್ಲಿ");
}
QString AppLocalizationsKn::spOvItems(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" ಸಾಮಗ್ರಿ")
                          : QString::number(n) + QStringLiteral(" ಸಾಮಗ್ರಿಗಳು");
}

}  // namespace tavelko
