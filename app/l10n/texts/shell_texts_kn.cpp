// Kannada: The home shell: its tabs, the exit dialog, the language sheet and the role switcher.
#include "l10n/app_localizations.h"

namespace tavelko {

// Shell, dialogs, sheets and shared views.
QString AppLocalizationsKn::tabBilling() const { return QStringLiteral("ಬಿಲ್ಲಿಂಗ್"); }
QString AppLocalizationsKn::tabReports() const { return QStringLiteral("ವರದಿಗಳು"); }
QString AppLocalizationsKn::tabHistory() const { return QStringLiteral("ಹಿಸ್ಟರಿ"); }
QString AppLocalizationsKn::tabRestock() const { return QStringLiteral("ಸ್ಟಾಕ್ ಕೊಟೇಶನ್"); }
QString AppLocalizationsKn::tabSettings() const { return QStringLiteral("ಸೆಟ್ಟಿಂಗ್ಸ್"); }
QString AppLocalizationsKn::exitTitle() const { return QStringLiteral("Tavelko ಮುಚ್ಚಬೇಕೆ?"); }
QString AppLocalizationsKn::exitText() const { return QStringLiteral("ಆ್ಯಪ್ ಮುಚ್ಚುತ್ತದೆ."); }
QString AppLocalizationsKn::exitTextBillSaved() const { return QStringLiteral("ಆ್ಯಪ್ ಮುಚ್ಚುತ್ತದೆ. ನಿಮ್ಮ ಈಗಿನ ಬಿಲ್ ಸೇವ್ ಆಗಿದೆ."); }
QString AppLocalizationsKn::exitCancel() const { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
QString AppLocalizationsKn::exitYes() const { return QStringLiteral("ಮುಚ್ಚಿ"); }
QString AppLocalizationsKn::languageTitle() const { return QStringLiteral("ಭಾಷೆ"); }
QString AppLocalizationsKn::languageNote() const {
    return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಮಾತ್ರ. ಸಾಮಾನು, ಅಂಗಡಿ ಮತ್ತು ಗ್ರಾಹಕರ ಹೆಸರುಗಳು ನೀವು ಬರೆದಂತೆಯೇ ಇರುತ್ತವೆ.");
}
QString AppLocalizationsKn::roleSheetTitle() const { return QStringLiteral("ಪಾತ್ರ ಬದಲಿಸಿ"); }
QString AppLocalizationsKn::roleShopkeeper() const { return QStringLiteral("ಅಂಗಡಿಯವರು"); }
QString AppLocalizationsKn::roleSalesperson() const {
    return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್");
}
QString AppLocalizationsKn::roleCurrent() const { return QStringLiteral("ಈಗಿನ ಪಾತ್ರ"); }
QString AppLocalizationsKn::roleShopNotHere() const {
    return QStringLiteral(
        "ನಿಮ್ಮ ಅಂಗಡಿ ಇನ್ನೂ ಈ ಫೋನ್‌ನಲ್ಲಿ ಇಲ್ಲ. ಅಂಗಡಿಯವರು ಆರಿಸಿದರೆ ಅಂಗಡಿ ಇಲ್ಲಿಗೆ ಬರುತ್ತದೆ ಮತ್ತು ಈ ಫೋನ್‌ಗೆ ತನ್ನದೇ ಕೌಂಟರ್ ಸಿಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::roleHubWarning() const {
    return QStringLiteral(
        "ನೀವು ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಆಗಿರುವಾಗ ಅಂಗಡಿಯ Wi-Fi ಹಬ್ ನಿಲ್ಲುತ್ತದೆ. ಕೌಂಟರ್‌ಗಳು ತಮ್ಮ ಫೋನ್‌ಗಳಲ್ಲೇ ಬಿಲ್ಲಿಂಗ್ ಮುಂದುವರಿಸುತ್ತವೆ.");
}
QString AppLocalizationsKn::roleSwitching() const { return QStringLiteral("ಬದಲಾಯಿಸಲಾಗುತ್ತಿದೆ…"); }
QString AppLocalizationsKn::roleOfflineShopkeeper() const {
    return QStringLiteral(
        "ಅಂಗಡಿಯವರಿಗೆ ಬದಲಾಗಲು, ನಿಮ್ಮ ಅಂಗಡಿಯನ್ನು ಇಲ್ಲಿಗೆ ತರಲು ಈ ಫೋನ್‌ನಲ್ಲಿ ಇಂಟರ್ನೆಟ್ ಬೇಕು. ಫೋನ್ ಆನ್‌ಲೈನ್ ಆದಾಗ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::roleOfflineSalesperson() const {
    return QStringLiteral(
        "ಸೇಲ್ಸ್‌ಪರ್ಸನ್‌ಗೆ ಬದಲಾಗಲು ಇಂಟರ್ನೆಟ್ ಬೇಕು. ಫೋನ್ ಆನ್‌ಲೈನ್ ಆದಾಗ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::roleNotAllowed() const { return QStringLiteral("ಈ ಖಾತೆಯಿಂದ ಸೈನ್ ಇನ್ ಆಗಲು ಸಾಧ್ಯವಿಲ್ಲ."); }
QString AppLocalizationsKn::roleUnavailable() const {
    return QStringLiteral("ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::roleWaitingSales(qint64 count) const {
    return pluralIsOne(count)
               ? QString::number(count) + QStringLiteral(" ಮಾರಾಟ ಕಳುಹಿಸಲು ಬಾಕಿ ಇದೆ. ಕಳುಹಿಸಲು ಅಂಗಡಿಯವರಿಗೆ ಬದಲಾಗಿ.")
               : QString::number(count) + QStringLiteral(" ಮಾರಾಟಗಳು ಕಳುಹಿಸಲು ಬಾಕಿ ಇವೆ. ಕಳುಹಿಸಲು ಅಂಗಡಿಯವರಿಗೆ ಬದಲಾಗಿ.");
}

}  // namespace tavelko
