// Kannada: The owner's menu on the billing screen and its notes.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::oaUpiSettings() const {
    return QStringLiteral("UPI ಸೆಟ್ಟಿಂಗ್‌ಗಳು");
}
QString AppLocalizationsKn::oaCustomerSearch() const { return QStringLiteral("ಗ್ರಾಹಕರ ಹುಡುಕಾಟ"); }
QString AppLocalizationsKn::oaSignOut() const { return QStringLiteral("ಸೈನ್ ಔಟ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::oaUnpairDevice() const {
    return QStringLiteral("ಈ ಸಾಧನವನ್ನು ಅನ್‌ಪೇರ್ ಮಾಡಿ");
}
QString AppLocalizationsKn::oaRoleOwner() const { return QStringLiteral("ಮಾಲೀಕ"); }
QString AppLocalizationsKn::oaRoleCashier() const { return QStringLiteral("ಕ್ಯಾಷಿಯರ್"); }
QString AppLocalizationsKn::oaRoleHelper() const { return QStringLiteral("ಹೆಲ್ಪರ್"); }
QString AppLocalizationsKn::oaDeviceInfo(const QString& counterCode, const QString& role) const {
    return QStringLiteral("ಕೌಂಟರ್ ") + counterCode + QStringLiteral(" · ") + role;
}
QString AppLocalizationsKn::oaAdded(const QString& name, const QString& itemNumber) const {
    return name + QStringLiteral(" (#") + itemNumber + QStringLiteral(") ಸೇರಿಸಲಾಗಿದೆ");
}
QString AppLocalizationsKn::oaBroughtBack(const QString& name, const QString& itemNumber) const {
    return name + QStringLiteral(" (#") + itemNumber + QStringLiteral(") ಮತ್ತೆ ತರಲಾಗಿದೆ");
}
QString AppLocalizationsKn::oaInStock(const QString& name, const QString& qty, const QString& unit) const {
    return name + QStringLiteral(": ಸ್ಟಾಕ್ ") + qty + QStringLiteral(" ") + unit;
}
QString AppLocalizationsKn::oaSavedSending() const {
    return QStringLiteral(
        "ಉಳಿಸಲಾಗಿದೆ. ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಲಾಗುತ್ತಿದೆ…");
}
QString AppLocalizationsKn::oaSavedSent() const {
    return QStringLiteral(
        "ಉಳಿಸಲಾಗಿದೆ ಮತ್ತು ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಲಾಗಿದೆ.");
}
QString AppLocalizationsKn::oaSavedRefused() const {
    return QStringLiteral(
        "ಈ ಸಾಧನದಲ್ಲಿ ಮಾತ್ರ ಉಳಿಸಲಾಗಿದೆ: ಸರ್ವರ್ ಈ ಆಯ್ಕೆಯನ್ನು ಒಪ್ಪಲಿಲ್ಲ, ಹಾಗಾಗಿ ಗ್ರಾಹಕರಿಗೆ ಇದು ಕಾಣುವುದಿಲ್ಲ. ಇದನ್ನು "
        "ಬದಲಿಸಲು ಗ್ರಾಹಕರ ಹುಡುಕಾಟ ತೆರೆಯಿರಿ.");
}
QString AppLocalizationsKn::oaSavedNotYet() const {
    return QStringLiteral(
        "ಈ ಸಾಧನದಲ್ಲಿ ಉಳಿಸಲಾಗಿದೆ. ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ; ಈ ಸಾಧನ ಸರ್ವರ್ ತಲುಪಿದ ಕೂಡಲೇ ಅದು ಹೋಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::oaUnpairTitle() const {
    return QStringLiteral("ಈ ಸಾಧನವನ್ನು ಅನ್‌ಪೇರ್ ಮಾಡಬೇಕೆ?");
}
QString AppLocalizationsKn::oaSignOutTitle() const { return QStringLiteral("ಸೈನ್ ಔಟ್ ಮಾಡಬೇಕೆ?"); }
QString AppLocalizationsKn::oaUnpairText() const {
    return QStringLiteral(
        "ಈ ಸಾಧನ ಇನ್ನು ಅಂಗಡಿಯ ಕೌಂಟರ್ ಆಗಿರುವುದಿಲ್ಲ ಮತ್ತು ಇದರ ಡೇಟಾವನ್ನು ಇದರಿಂದ ತೆಗೆದುಹಾಕಲಾಗುತ್ತದೆ. ಈಗಾಗಲೇ ಸರ್ವರ್‌ಗೆ "
        "ಕಳುಹಿಸಿದ್ದು ಅಲ್ಲೇ ಉಳಿಯುತ್ತದೆ. ಮಾಲೀಕರು ತೆಗೆದುಹಾಕುವವರೆಗೆ ಇದು ಅವರ ಕೌಂಟರ್‌ಗಳ ಪಟ್ಟಿಯಲ್ಲಿ ಇರುತ್ತದೆ. ಇದನ್ನು "
        "ಮತ್ತೆ ಬಳಸಲು ಮಾಲೀಕರು ಹೊಸ ಪೇರಿಂಗ್ ಕೋಡ್ ತೋರಿಸಬೇಕು.");
}
QString AppLocalizationsKn::oaSignOutText() const {
    return QStringLiteral(
        "ಇದು ಅಂಗಡಿಯ ಡೇಟಾವನ್ನು ಈ ಸಾಧನದಿಂದ ತೆಗೆದುಹಾಕುತ್ತದೆ. ಈಗಾಗಲೇ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿದ್ದು ಅಲ್ಲೇ ಉಳಿಯುತ್ತದೆ.");
}
QString AppLocalizationsKn::oaUnpair() const { return QStringLiteral("ಅನ್‌ಪೇರ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::oaUnsentChanges(qint64 n) const {
    if (pluralIsOne(n)) {
        return QString::number(n) +
               QStringLiteral(
                   " ಬದಲಾವಣೆಯನ್ನು ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ. ಈಗ ಸೈನ್ ಔಟ್ ಮಾಡಿದರೆ ಅದು "
                   "ಕಳೆದುಹೋಗುತ್ತದೆ. ಅದು ಕಳುಹಿಸಲ್ಪಟ್ಟ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    return QString::number(n) +
           QStringLiteral(
               " ಬದಲಾವಣೆಗಳನ್ನು ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ. ಈಗ ಸೈನ್ ಔಟ್ ಮಾಡಿದರೆ ಅವು ಕಳೆದುಹೋಗುತ್ತವೆ. ಅವು "
               "ಕಳುಹಿಸಲ್ಪಟ್ಟ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::oaNeedsAttention(qint64 n) const {
    if (pluralIsOne(n)) {
        return QString::number(n) + QStringLiteral(
                                        " ವಿಷಯಕ್ಕೆ ನಿಮ್ಮ ಗಮನ ಬೇಕು (ಸರ್ವರ್ ಒಪ್ಪದ ಬದಲಾವಣೆ, ಅಥವಾ ಅಂಗಡಿಯ ವೈ-ಫೈ ಬಿಟ್ಟುಹೋದ ಏನೋ) "
                                        "ಮತ್ತು ಅದನ್ನು ಇನ್ನೂ ನೋಡಿಲ್ಲ. ಮೊದಲು ಅದನ್ನು ನೋಡಿ (ಕೆಳಗಿನ ಕೆಂಪು ಪಟ್ಟಿ), ನಂತರ ಸೈನ್ "
                                        "ಔಟ್ ಮಾಡಿ.");
    }
    return QString::number(n) + QStringLiteral(
                                    " ವಿಷಯಗಳಿಗೆ ನಿಮ್ಮ ಗಮನ ಬೇಕು (ಸರ್ವರ್ ಒಪ್ಪದ ಬದಲಾವಣೆ, ಅಥವಾ ಅಂಗಡಿಯ ವೈ-ಫೈ ಬಿಟ್ಟುಹೋದ ಏನೋ) "
                                    "ಮತ್ತು ಅವನ್ನು ಇನ್ನೂ ನೋಡಿಲ್ಲ. ಮೊದಲು ಅವನ್ನು ನೋಡಿ (ಕೆಳಗಿನ ಕೆಂಪು ಪಟ್ಟಿ), ನಂತರ ಸೈನ್ ಔಟ್ "
                                    "ಮಾಡಿ.");
}
QString AppLocalizationsKn::oaSettingsLine() const {
    return QStringLiteral(
        "ಅಂಗಡಿಯ ಸೆಟ್ಟಿಂಗ್‌ಗಳು, ಸಾಧನಗಳು ಮತ್ತು ನಿಮ್ಮ ಖಾತೆ");
}

}  // namespace tavelko
