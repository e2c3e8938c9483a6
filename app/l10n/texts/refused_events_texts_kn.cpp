// Kannada: Refused outbox events: their titles, details and why they matter.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::reSaleUnknown() const { return QStringLiteral("ಒಂದು ಮಾರಾಟ"); }
QString AppLocalizationsKn::reSaleTitle(const QString& bill) const { return QStringLiteral("ಮಾರಾಟ ") + bill; }
QString AppLocalizationsKn::reSaleDetail(const QString& items, const QString& amount) const {
    return items + QStringLiteral(", ಒಟ್ಟು ") + amount;
}
QString AppLocalizationsKn::reNewItem(const QString& name) const { return QStringLiteral("ಹೊಸ ಐಟಂ: ") + name; }
QString AppLocalizationsKn::reUnknownName() const { return QStringLiteral("ಗೊತ್ತಿಲ್ಲ"); }
QString AppLocalizationsKn::reStockIn(const QString& name) const { return QStringLiteral("ಸ್ಟಾಕ್ ಸೇರಿಸಲಾಗಿದೆ: ") + name; }
QString AppLocalizationsKn::reAnItem() const { return QStringLiteral("ಒಂದು ಐಟಂ"); }
QString AppLocalizationsKn::reQuantity(const QString& quantity) const { return QStringLiteral("ಪ್ರಮಾಣ ") + quantity; }
QString AppLocalizationsKn::reReduceStock(const QString& name) const {
    return QStringLiteral("ಸ್ಟಾಕ್ ಕಡಿಮೆ ಮಾಡಲಾಗಿದೆ: ") + name;
}
QString AppLocalizationsKn::reShiftOpen() const { return QStringLiteral("ಶಿಫ್ಟ್ ತೆರೆಯುವುದು"); }
QString AppLocalizationsKn::reShiftClose() const { return QStringLiteral("ಶಿಫ್ಟ್ ಮುಚ್ಚುವುದು"); }
QString AppLocalizationsKn::reQuoteAccept() const { return QStringLiteral("ರೀಸ್ಟಾಕ್ ಆಫರ್ ಸ್ವೀಕರಿಸುವುದು"); }
QString AppLocalizationsKn::reQuoteDecline() const { return QStringLiteral("ರೀಸ್ಟಾಕ್ ಆಫರ್ ತಿರಸ್ಕರಿಸುವುದು"); }
QString AppLocalizationsKn::reChange() const { return QStringLiteral("ಒಂದು ಬದಲಾವಣೆ"); }
QString AppLocalizationsKn::rePartial(const QString& quantity) const {
    return QStringLiteral("ಸರ್ವರ್ನಲ್ಲಿ ಈ ಐಟಂ ನೀವು ಕಡಿಮೆ ಮಾಡಿದ್ದಕ್ಕಿಂತ ಕಡಿಮೆ ಇತ್ತು, ಆದ್ದರಿಂದ ಅದರ ಲೆಕ್ಕದಿಂದ ") + quantity +
           QStringLiteral(
               " ಕಡಿಮೆ ಮಾಡಲಾಗಲಿಲ್ಲ (ಬಹುಶಃ ಮೊದಲು ಒಂದು ಮಾರಾಟ ಅಲ್ಲಿಗೆ ತಲುಪಿರಬಹುದು). ಮುಂದಿನ ಬಾರಿ ಸರ್ವರ್ನೊಂದಿಗೆ ಸಂಪರ್ಕಿಸಿದ ನಂತರ ಈ ಫೋನ್ನ ಸ್ಟಾಕ್ ಸರ್ವರ್ನ ಸಂಖ್ಯೆಗೆ ಮರಳುತ್ತದೆ.");
}
QString AppLocalizationsKn::reEffectSale() const {
    return QStringLiteral("ಈ ಮಾರಾಟ ಸರ್ವರ್ನ ದಾಖಲೆಗಳಲ್ಲಿ ಇಲ್ಲ, ಆದ್ದರಿಂದ ಅಲ್ಲಿ ಅದರ ಸ್ಟಾಕ್ ಮತ್ತು ಲಾಭ ಸೇರಿಲ್ಲ.");
}
QString AppLocalizationsKn::reEffectStockIn() const { return QStringLiteral("ಈ ಸ್ಟಾಕ್ ಸರ್ವರ್ನ ದಾಖಲೆಗಳಲ್ಲಿ ಇಲ್ಲ."); }
QString AppLocalizationsKn::reEffectStockOut() const {
    return QStringLiteral(
        "ಸರ್ವರ್ ಈ ಸ್ಟಾಕ್ ಅನ್ನು ತನ್ನ ಲೆಕ್ಕದಿಂದ ಕಡಿಮೆ ಮಾಡಲಿಲ್ಲ. ಮುಂದಿನ ಬಾರಿ ಸರ್ವರ್ನೊಂದಿಗೆ ಸಂಪರ್ಕಿಸಿದ ನಂತರ ಈ ಫೋನ್ನ ಸ್ಟಾಕ್ ಸರ್ವರ್ನ ಸಂಖ್ಯೆಗೆ ಮರಳುತ್ತದೆ.");
}
QString AppLocalizationsKn::reEffectProductCreate() const { return QStringLiteral("ಸರ್ವರ್ನಲ್ಲಿ ಈ ಐಟಂ ಇಲ್ಲ."); }
QString AppLocalizationsKn::reEffectShiftOpen() const {
    return QStringLiteral("ಸರ್ವರ್ಗೆ ಈ ಶಿಫ್ಟ್ ಗೊತ್ತಿಲ್ಲ, ಆದ್ದರಿಂದ ಅದರ ಮಾರಾಟ ಯಾವುದೇ ಲೆಕ್ಕದಲ್ಲಿ ಸೇರುವುದಿಲ್ಲ.");
}
QString AppLocalizationsKn::reEffectShiftClose() const {
    return QStringLiteral("ಸರ್ವರ್ ಈ ಎಣಿಕೆಯನ್ನು ದಾಖಲಿಸಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಅಲ್ಲಿ ಶಿಫ್ಟ್ ತೆರೆದೇ ಇರುತ್ತದೆ.");
}
QString AppLocalizationsKn::reEffectQuoteAccept() const {
    return QStringLiteral("ಯಾವುದೇ ಸ್ಟಾಕ್ ಸೇರಿಲ್ಲ: ಸರ್ವರ್ ನಿಮ್ಮ ಉತ್ತರವನ್ನು ದಾಖಲಿಸಲಿಲ್ಲ. ನೀವು ಆಫರ್ಗೆ ಮತ್ತೆ ಉತ್ತರಿಸಬಹುದು.");
}
QString AppLocalizationsKn::reEffectQuoteDecline() const {
    return QStringLiteral("ಸರ್ವರ್ ನಿಮ್ಮ ಉತ್ತರವನ್ನು ದಾಖಲಿಸಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಅಲ್ಲಿ ಆಫರ್ ಇನ್ನೂ ತೆರೆದಿದೆ. ನೀವು ಮತ್ತೆ ಉತ್ತರಿಸಬಹುದು.");
}
QString AppLocalizationsKn::reEffectOther() const { return QStringLiteral("ಸರ್ವರ್ ಇದನ್ನು ತೆಗೆದುಕೊಳ್ಳಲಿಲ್ಲ."); }
QString AppLocalizationsKn::reCauseProductRefused() const {
    return QStringLiteral("ಇದು ಅವಲಂಬಿಸಿರುವ ಐಟಂ ಅನ್ನು ಸರ್ವರ್ ತಿರಸ್ಕರಿಸಿತು.");
}
QString AppLocalizationsKn::reCauseUnreadable() const { return QStringLiteral("ಇದನ್ನು ಈ ಸಾಧನದಲ್ಲಿ ಓದಲಾಗಲಿಲ್ಲ."); }
QString AppLocalizationsKn::reCauseUnsupported() const {
    return QStringLiteral("ಆ್ಯಪ್ನ ಈ ಆವೃತ್ತಿಗೆ ಇದನ್ನು ಕಳುಹಿಸುವುದು ಗೊತ್ತಿಲ್ಲ.");
}
QString AppLocalizationsKn::reCauseInvalid() const { return QStringLiteral("ಇದರಲ್ಲಿ ಸರ್ವರ್ಗೆ ಸ್ವೀಕರಿಸಲಾಗದ ಏನೋ ಸಿಕ್ಕಿತು."); }
QString AppLocalizationsKn::reCauseUnknownOffer() const { return QStringLiteral("ಸರ್ವರ್ಗೆ ಈ ಆಫರ್ ಗೊತ್ತಿಲ್ಲ."); }
QString AppLocalizationsKn::reCauseUnknownItem() const { return QStringLiteral("ಇದರಲ್ಲಿರುವ ಒಂದು ಐಟಂ ಸರ್ವರ್ಗೆ ಗೊತ್ತಿಲ್ಲ."); }
QString AppLocalizationsKn::reCauseMaybeDeleted() const { return QStringLiteral("ಐಟಂ ಬೇರೊಂದು ಸಾಧನದಲ್ಲಿ ಅಳಿಸಲ್ಪಟ್ಟಿರಬಹುದು."); }
QString AppLocalizationsKn::reCauseClash() const {
    return QStringLiteral("ಇದು ಸರ್ವರ್ನಲ್ಲಿ ಈಗಾಗಲೇ ಇರುವ ಯಾವುದೋ ಒಂದರೊಂದಿಗೆ ಸಂಘರ್ಷಿಸುತ್ತದೆ (ಉದಾಹರಣೆಗೆ ಅದೇ ಬಿಲ್ ಸಂಖ್ಯೆ ಅಥವಾ ಬಾರ್ಕೋಡ್).");
}
QString AppLocalizationsKn::reCauseRefusedWith(const QString& status) const {
    return QStringLiteral("ಸರ್ವರ್ ಇದನ್ನು ತಿರಸ್ಕರಿಸಿತು (") + status + QStringLiteral(").");
}
QString AppLocalizationsKn::reCauseRefused() const { return QStringLiteral("ಸರ್ವರ್ ಇದನ್ನು ತಿರಸ್ಕರಿಸಿತು."); }

}  // namespace tavelko
