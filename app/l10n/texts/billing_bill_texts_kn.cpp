// Kannada: Texts of the bill pane and drawer, the bill lines and the quantity pad.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::blCurrentBill() const { return QStringLiteral("ಈಗಿನ ಬಿಲ್"); }
QString AppLocalizationsKn::blItemCount(qint64 n) const {
    return QString::number(n) + (pluralIsOne(n) ? QStringLiteral(" ಐಟಂ") : QStringLiteral(" ಐಟಂಗಳು"));
}
QString AppLocalizationsKn::blCounter(const QString& counterCode) const {
    return QStringLiteral("ಕೌಂಟರ್ ") + counterCode;
}
QString AppLocalizationsKn::blNoItemsYet() const { return QStringLiteral("ಇನ್ನೂ ಯಾವುದೇ ಐಟಂ ಇಲ್ಲ"); }
QString AppLocalizationsKn::blClearBill() const { return QStringLiteral("ಬಿಲ್ ತೆರವುಗೊಳಿಸಿ"); }
QString AppLocalizationsKn::blClearCart() const { return QStringLiteral("ಕಾರ್ಟ್ ತೆರವುಗೊಳಿಸಿ"); }
QString AppLocalizationsKn::blEmpty() const { return QStringLiteral("ಬಿಲ್ ಆರಂಭಿಸಲು ಐಟಂಗಳನ್ನು ಸೇರಿಸಿ"); }
QString AppLocalizationsKn::blSlideUp() const { return QStringLiteral("ಬಿಲ್ ಮಾಡಲು ಮೇಲಕ್ಕೆ ಸರಿಸಿ"); }
QString AppLocalizationsKn::blTotal() const { return QStringLiteral("ಒಟ್ಟು"); }
QString AppLocalizationsKn::blSendToCounter() const {
    return QStringLiteral("ಕ್ಯಾಶ್ ಕೌಂಟರ್‌ಗೆ ಕಳುಹಿಸಿ");
}
QString AppLocalizationsKn::blItemGone() const { return QStringLiteral("ಈ ಐಟಂ ಈಗ ಪಟ್ಟಿಯಲ್ಲಿ ಇಲ್ಲ"); }
QString AppLocalizationsKn::blOneLess() const { return QStringLiteral("ಒಂದು ಕಡಿಮೆ"); }
QString AppLocalizationsKn::blOneMore() const { return QStringLiteral("ಇನ್ನೊಂದು"); }
QString AppLocalizationsKn::blQtyTooltip() const { return QStringLiteral("ನಿಖರ ಪ್ರಮಾಣ ಟೈಪ್ ಮಾಡಲು ಸಂಖ್ಯೆಯ ಮೇಲೆ ಕ್ಲಿಕ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::blRemove() const { return QStringLiteral("ತೆಗೆದುಹಾಕಿ"); }
QString AppLocalizationsKn::blQuantity() const { return QStringLiteral("ಪ್ರಮಾಣ"); }
QString AppLocalizationsKn::blAdd() const { return QStringLiteral("ಸೇರಿಸಿ"); }
QString AppLocalizationsKn::blCancel() const { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }

}  // namespace tavelko
