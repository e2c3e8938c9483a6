// Kannada: Texts of the batches section, the buy-price dialog and the correct-stock sheet. Hindi and
// Kannada name what came in before what is left, and put the item's name first.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::btSeeBatches() const { return QStringLiteral("ಬ್ಯಾಚ್ಗಳನ್ನು ನೋಡಿ"); }
QString AppLocalizationsKn::btHeading() const { return QStringLiteral("ಬ್ಯಾಚ್ಗಳು"); }
QString AppLocalizationsKn::btShowFinished() const { return QStringLiteral("ಮುಗಿದ ಬ್ಯಾಚ್ಗಳನ್ನೂ ತೋರಿಸಿ"); }
QString AppLocalizationsKn::btTryAgain() const { return QStringLiteral("ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ"); }
QString AppLocalizationsKn::btNoneYet() const { return QStringLiteral("ಇನ್ನೂ ಬ್ಯಾಚ್ಗಳಿಲ್ಲ."); }
QString AppLocalizationsKn::btNoneLeft() const { return QStringLiteral("ಸ್ಟಾಕ್ ಉಳಿದಿರುವ ಬ್ಯಾಚ್ಗಳಿಲ್ಲ."); }
QString AppLocalizationsKn::btShowMore() const { return QStringLiteral("ಇನ್ನಷ್ಟು ತೋರಿಸಿ"); }
QString AppLocalizationsKn::btLeft(const QString& remaining, const QString& initial, const QString& unit) const {
    return initial + u' ' + unit + QStringLiteral(" ರಲ್ಲಿ ") + remaining + QStringLiteral(" ಉಳಿದಿದೆ");
}
QString AppLocalizationsKn::btBuySell(const QString& buy, const QString& sell) const {
    return QStringLiteral("ಖರೀದಿ ") + buy + QStringLiteral(" · ಮಾರಾಟ ") + sell;
}
QString AppLocalizationsKn::btPendingSwitch() const { return QStringLiteral("ಹಳೆಯ ಸ್ಟಾಕ್ ಮುಗಿಯಲು ಮಾರಾಟ ಬೆಲೆ ಕಾಯುತ್ತಿದೆ"); }
QString AppLocalizationsKn::btFinished() const { return QStringLiteral("ಮುಗಿದಿದೆ"); }
QString AppLocalizationsKn::btChangeBuyPrice() const { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ ಬದಲಿಸಿ"); }
QString AppLocalizationsKn::btConnectToSee() const { return QStringLiteral("ಬ್ಯಾಚ್ಗಳನ್ನು ನೋಡಲು ಇಂಟರ್ನೆಟ್ಗೆ ಸಂಪರ್ಕಿಸಿ."); }
QString AppLocalizationsKn::btExplain(const QString& quantity, const QString& unit) const {
    return QStringLiteral("ಹೊಸ ಬೆಲೆ ಈ ಬ್ಯಾಚ್ನಲ್ಲಿ ಇನ್ನೂ ಉಳಿದಿರುವ ") + quantity + u' ' + unit +
           QStringLiteral(
               " ಗೆ ಅನ್ವಯಿಸುತ್ತದೆ. ಈಗಾಗಲೇ ಮಾರಾಟವಾದದ್ದು ತನ್ನ ಹಳೆಯ ವೆಚ್ಚವನ್ನೇ ಇಟ್ಟುಕೊಳ್ಳುತ್ತದೆ, ಮಾಡಿದ "
               "ಬಿಲ್ಗಳು ಮತ್ತು ದಾಖಲಿಸಿದ ಸ್ಟಾಕ್ ನಷ್ಟಗಳೂ ಹಾಗೆಯೇ. ಪೂರೈಕೆದಾರರು ಹೊಸ ಸ್ಟಾಕ್ನ ಬೆಲೆ "
               "ಬದಲಿಸಿದ್ದರೆ, ಅದನ್ನು ಹೊಸ ಸ್ಟಾಕ್ ಸೇರಿಸಿ ಆಗಿ ಸೇರಿಸಿ.");
}
QString AppLocalizationsKn::btBuyPrice() const { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ"); }
QString AppLocalizationsKn::btPerUnit(const QString& unit) const { return QStringLiteral("₹ ಪ್ರತಿ ") + unit; }
QString AppLocalizationsKn::btCancel() const { return QStringLiteral("ರದ್ದು ಮಾಡಿ"); }
QString AppLocalizationsKn::btSave() const { return QStringLiteral("ಉಳಿಸಿ"); }
QString AppLocalizationsKn::btSaving() const { return QStringLiteral("ಉಳಿಸಲಾಗುತ್ತಿದೆ..."); }
QString AppLocalizationsKn::btConnectToChange() const { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ ಬದಲಿಸಲು ಇಂಟರ್ನೆಟ್ಗೆ ಸಂಪರ್ಕಿಸಿ."); }
QString AppLocalizationsKn::btCorrectTitle() const { return QStringLiteral("ಸ್ಟಾಕ್ ತಿದ್ದಿ"); }
QString AppLocalizationsKn::btOnDevice(const QString& stock, const QString& unit) const {
    return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಸ್ಟಾಕ್ನಲ್ಲಿ: ") + stock + u' ' + unit;
}
QString AppLocalizationsKn::btCountedLabel() const { return QStringLiteral("ಶೆಲ್ಫ್ನಲ್ಲಿ ಎಣಿಸಿದ ಪ್ರಮಾಣ"); }
QString AppLocalizationsKn::btCorrectExplain() const {
    return QStringLiteral(
        "ಶೆಲ್ಫ್ನಲ್ಲಿ ನಿಜವಾಗಿ ಇರುವುದನ್ನು ಎಣಿಸಿ. ಅದು ಲೆಕ್ಕಕ್ಕಿಂತ ಕಡಿಮೆ ಇದ್ದರೆ, ವ್ಯತ್ಯಾಸವನ್ನು \"ಎಣಿಕೆ "
        "ತಿದ್ದುಪಡಿ\" ಆಗಿ ತೆಗೆದು ನಷ್ಟವೆಂದು ಇಡಲಾಗುತ್ತದೆ. ಹೆಚ್ಚು ಇದ್ದರೆ, ವ್ಯತ್ಯಾಸವನ್ನು ಖರೀದಿ "
        "ಬೆಲೆಯೊಂದಿಗೆ ಹೊಸ ಸ್ಟಾಕ್ ಆಗಿ ಸೇರಿಸಿ. ಇದಕ್ಕೆ ಇಂಟರ್ನೆಟ್ ಬೇಕು.");
}
QString AppLocalizationsKn::btChecking() const { return QStringLiteral("ಪರಿಶೀಲಿಸಲಾಗುತ್ತಿದೆ..."); }
QString AppLocalizationsKn::btUnsentWait() const {
    return QStringLiteral(
        "ಈ ಐಟಂನ ಬದಲಾವಣೆಗಳು ಸರ್ವರ್ಗೆ ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿವೆ. ಅವು ಕಳುಹಿಸಲ್ಪಟ್ಟ ನಂತರ ಸ್ವಲ್ಪ "
        "ಸಮಯದಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::btCorrectOffline() const {
    return QStringLiteral("ಸ್ಟಾಕ್ ತಿದ್ದಲು ಇಂಟರ್ನೆಟ್ಗೆ ಸಂಪರ್ಕಿಸಿ. ಇದನ್ನು ಸರ್ವರ್ನೊಂದಿಗೆ ಹೋಲಿಸಿ ಪರಿಶೀಲಿಸಲಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::btUnchanged(const QString& name, const QString& quantity, const QString& unit) const {
    return QStringLiteral("ಸರ್ವರ್ನಲ್ಲಿ ") + name + QStringLiteral(" ನ ") + quantity + u' ' + unit +
           QStringLiteral(" ಈಗಾಗಲೇ ಇದೆ. ಏನೂ ಬದಲಾಗಿಲ್ಲ.");
}
QString AppLocalizationsKn::btReduced(const QString& name, const QString& total, const QString& applied,
                                      const QString& unit, const QString& loss) const {
    return name + QStringLiteral(": ಸ್ಟಾಕ್ ಈಗ ") + total + u' ' + unit + QStringLiteral(". ") + applied + u' ' + unit +
           QStringLiteral(" ತೆಗೆಯಲಾಗಿದೆ, ") + loss + QStringLiteral(" ನಷ್ಟ.");
}
QString AppLocalizationsKn::btCountedAbove(const QString& counted, const QString& server, const QString& unit) const {
    return QStringLiteral("ನೀವು ") + counted + u' ' + unit + QStringLiteral(" ಎಣಿಸಿದ್ದೀರಿ ಮತ್ತು ಸರ್ವರ್ನ ಲೆಕ್ಕದಲ್ಲಿ ") + server +
           u' ' + unit + QStringLiteral(" ಇದೆ. ವ್ಯತ್ಯಾಸವನ್ನು ಹೊಸ ಸ್ಟಾಕ್ ಆಗಿ ಸೇರಿಸಿ.");
}

}  // namespace tavelko
