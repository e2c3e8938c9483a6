// Kannada: The customer search settings: whether and where customers find the shop.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::csSearchTitle() const { return QStringLiteral("ಗ್ರಾಹಕರು ನಿಮ್ಮ ಅಂಗಡಿಯನ್ನು ಹುಡುಕುವುದು"); }
QString AppLocalizationsKn::csSearchExplainer() const {
    return QStringLiteral(
        "ಗ್ರಾಹಕರ ಹುಡುಕಾಟ ಆನ್ ಆಗಿದ್ದಾಗ, ನಿಮ್ಮ ಹತ್ತಿರದ ಗ್ರಾಹಕರು ಒಂದು ವಸ್ತುವನ್ನು ಹುಡುಕಿ ಅದು ನಿಮ್ಮ "
        "ಅಂಗಡಿಯಲ್ಲಿ ಸ್ಟಾಕ್‌ನಲ್ಲಿ ಇದೆಯೇ ಎಂದು ನೋಡಬಹುದು: ಹೌದು ಅಥವಾ ಇಲ್ಲ ಮಾತ್ರ. ಅವರು ನಿಮ್ಮ ಬೆಲೆಗಳನ್ನಾಗಲೀ "
        "ನಿಮ್ಮ ಬಳಿ ಎಷ್ಟು ಇದೆ ಎಂಬುದನ್ನಾಗಲೀ ಎಂದಿಗೂ ನೋಡುವುದಿಲ್ಲ.");
}
QString AppLocalizationsKn::csSearchSwitchLine() const {
    return QStringLiteral("ಮೊದಲಿನಿಂದಲೇ ಆನ್ ಆಗಿದೆ. ನಿಮ್ಮ ಅಂಗಡಿಯನ್ನು ಗ್ರಾಹಕರ ಹುಡುಕಾಟದಿಂದ ಹೊರಗಿಡಲು ಇದನ್ನು ಆಫ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::csSearchNotLive() const {
    return QStringLiteral(
        "ಗ್ರಾಹಕರ ಹುಡುಕಾಟ ಇನ್ನೂ ಆನ್ ಆಗಿಲ್ಲ. ನಿಮ್ಮ ಆಯ್ಕೆ ಈ ಸಾಧನದಲ್ಲಿ ಉಳಿದಿದೆ ಮತ್ತು ಅದು ಆನ್ ಆದಾಗ "
        "ಜಾರಿಯಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::csShopLocation() const { return QStringLiteral("ಅಂಗಡಿಯ ಸ್ಥಳ"); }
QString AppLocalizationsKn::csSearchLocationHelp() const {
    return QStringLiteral(
               "ಸ್ಥಳ ಇರುವ ಅಂಗಡಿಗಳನ್ನು ಮಾತ್ರ ಗ್ರಾಹಕರು ಹುಡುಕಬಹುದು. ಮ್ಯಾಪ್ ಆ್ಯಪ್‌ನಲ್ಲಿ ನಿಮ್ಮ ಅಂಗಡಿಯ ಮೇಲೆ ಒತ್ತಿ "
               "ಹಿಡಿಯಿರಿ, ಸಂಖ್ಯೆಗಳನ್ನು ಕಾಪಿ ಮಾಡಿ ಇಲ್ಲಿ ಪೇಸ್ಟ್ ಮಾಡಿ, ಮೊದಲು ಅಕ್ಷಾಂಶ (latitude). ಗ್ರಾಹಕರು ನಿಮ್ಮ "
               "ಅಂಗಡಿಯ ಹೆಸರು ಮತ್ತು ಅವರಿಂದ ಎಷ್ಟು ದೂರ ಎಂದು ನೋಡುತ್ತಾರೆ. ") +
           QStringLiteral(
               "ನಿಮ್ಮ ಕಡಿಮೆ ಸ್ಟಾಕ್ ನೋಡುವ ಮಾರಾಟಗಾರರೂ (ಮೆನುವಿನಲ್ಲಿ, ಮಾರಾಟಗಾರರೊಂದಿಗೆ ಹಂಚಿಕೊಳ್ಳಿ) ಇದೇ ಸ್ಥಳವನ್ನು "
               "ಬಳಸುತ್ತಾರೆ.") +
           QStringLiteral(" ಸ್ಥಳವನ್ನು ತೆಗೆದುಹಾಕಲು ಇದನ್ನು ಖಾಲಿ ಬಿಡಿ.");
}
QString AppLocalizationsKn::csSavedLocationNote() const {
    return QStringLiteral(
        "ನಿಮ್ಮ ಅಂಗಡಿಗೆ ಸರ್ವರ್‌ನಲ್ಲಿ ಈಗಾಗಲೇ ಒಂದು ಸ್ಥಳ ಉಳಿಸಲಾಗಿದೆ, ಆದರೆ ಈ ಸಾಧನ ಅದನ್ನು ತೋರಿಸಲಾರದು. "
        "ಅದನ್ನು ಉಳಿಸಿಕೊಳ್ಳಲು ಫೀಲ್ಡ್ ಖಾಲಿ ಬಿಡಿ, ಅಥವಾ ಬದಲಿಸಲು ಹೊಸ ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಪೇಸ್ಟ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::csSavedLocationRemoved() const {
    return QStringLiteral("ನೀವು ಉಳಿಸಿದಾಗ ಉಳಿಸಿದ ಸ್ಥಳವನ್ನು ತೆಗೆದುಹಾಕಲಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::csRemoveSavedLocation() const { return QStringLiteral("ಉಳಿಸಿದ ಸ್ಥಳವನ್ನು ತೆಗೆದುಹಾಕಿ"); }
QString AppLocalizationsKn::csKeepSavedLocation() const { return QStringLiteral("ಉಳಿಸಿದ ಸ್ಥಳವನ್ನು ಇಟ್ಟುಕೊಳ್ಳಿ"); }
QString AppLocalizationsKn::csClearLocation() const { return QStringLiteral("ಸ್ಥಳವನ್ನು ಅಳಿಸಿ"); }
QString AppLocalizationsKn::csSearchRefused() const {
    return QStringLiteral(
        "ಸರ್ವರ್ ಈ ಆಯ್ಕೆಯನ್ನು ನಿರಾಕರಿಸಿದೆ, ಹಾಗಾಗಿ ಇದು ಈ ಸಾಧನದಲ್ಲಿ ಮಾತ್ರ ಉಳಿದಿದೆ ಮತ್ತು ಗ್ರಾಹಕರಿಗೆ "
        "ಕಾಣುವುದಿಲ್ಲ. ಇದನ್ನು ಬದಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಲು ಉಳಿಸಿ.");
}
QString AppLocalizationsKn::csSearchPending() const {
    return QStringLiteral(
        "ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ. ಈ ಸಾಧನ ಆನ್‌ಲೈನ್ ಆದ ತಕ್ಷಣ ಕಳುಹಿಸಲಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::csUseCurrentLocation() const { return QStringLiteral("ನನ್ನ ಈಗಿನ ಸ್ಥಳ ಬಳಸಿ"); }
QString AppLocalizationsKn::csLocating() const { return QStringLiteral("ನಿಮ್ಮ ಸ್ಥಳವನ್ನು ಹುಡುಕುತ್ತಿದೆ…"); }
QString AppLocalizationsKn::csLocationUnavailable() const {
    return QStringLiteral("ಈ ಸಾಧನಕ್ಕೆ ತನ್ನ ಸ್ಥಳ ಕಂಡುಹಿಡಿಯಲು ಆಗುವುದಿಲ್ಲ. ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಬರೆಯಿರಿ ಅಥವಾ ಪೇಸ್ಟ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::csLocationBlocked() const {
    return QStringLiteral(
        "ಈ ಆ್ಯಪ್‌ಗೆ ಸ್ಥಳವನ್ನು ತಡೆಯಲಾಗಿದೆ. ಸೆಟ್ಟಿಂಗ್‌ಗಳಲ್ಲಿ ಅನುಮತಿ ನೀಡಿ, ಅಥವಾ ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಬರೆಯಿರಿ.");
}
QString AppLocalizationsKn::csLocationOff() const {
    return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಸ್ಥಳ ಆಫ್ ಆಗಿದೆ. ಅದನ್ನು ಆನ್ ಮಾಡಿ, ಅಥವಾ ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಬರೆಯಿರಿ.");
}
QString AppLocalizationsKn::csLocationNoFix() const {
    return QStringLiteral("ಸಮಯಕ್ಕೆ ಸರಿಯಾಗಿ ಸ್ಥಳ ಸಿಗಲಿಲ್ಲ. ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ, ಅಥವಾ ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಬರೆಯಿರಿ.");
}

}  // namespace tavelko
