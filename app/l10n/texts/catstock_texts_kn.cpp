// Kannada: Texts of the stock-in and reduce-stock sheets, the price question and the low-stock list
// with its days-left badge. The phone line of the list marks the stock with "**" so the view
// can draw it bold.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::ckStockIn() const { return QStringLiteral("ಸ್ಟಾಕ್ ಸೇರಿಸಿ"); }
QString AppLocalizationsKn::ckStockLine(const QString& stock, const QString& unit, const QString& alert) const {
    return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ: ") + stock + QStringLiteral(" ") + unit + QStringLiteral(" · ಕಡಿಮೆ ಸ್ಟಾಕ್ ಎಚ್ಚರಿಕೆ ") +
           alert + QStringLiteral(" ") + unit + QStringLiteral(" ನಲ್ಲಿ");
}
QString AppLocalizationsKn::ckQtyAdded() const { return QStringLiteral("ಸೇರಿಸಿದ ಪ್ರಮಾಣ"); }
QString AppLocalizationsKn::ckPurchasePrice() const { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ"); }
QString AppLocalizationsKn::ckSellingPrice() const { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆ"); }
QString AppLocalizationsKn::ckBelowCost() const { return QStringLiteral("ಖರೀದಿ ಬೆಲೆಗಿಂತ ಕಡಿಮೆಗೆ ಮಾರಾಟ"); }
QString AppLocalizationsKn::ckSave() const { return QStringLiteral("ಉಳಿಸಿ"); }
QString AppLocalizationsKn::ckPriceTitle() const { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆ ಬದಲಾಗುತ್ತಿದೆ"); }
QString AppLocalizationsKn::ckPriceText() const {
    return QStringLiteral("ಹೊಸ ಮಾರಾಟ ಬೆಲೆಯನ್ನು ತಕ್ಷಣ ಎಲ್ಲಾ ಸ್ಟಾಕ್ಗೆ ಅನ್ವಯಿಸಬೇಕೇ, ಅಥವಾ ಈಗಿನ ಬ್ಯಾಚ್ ಮುಗಿದ ನಂತರ ತಾನಾಗಿ ಬದಲಾಯಿಸಬೇಕೇ?");
}
QString AppLocalizationsKn::ckPriceCancel() const { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
QString AppLocalizationsKn::ckPriceAfter() const { return QStringLiteral("ಈಗಿನ ಸ್ಟಾಕ್ ನಂತರ"); }
QString AppLocalizationsKn::ckPriceNow() const { return QStringLiteral("ಈಗ ಅನ್ವಯಿಸಿ"); }
QString AppLocalizationsKn::ckReduceTitle() const { return QStringLiteral("ಸ್ಟಾಕ್ ಕಡಿಮೆ ಮಾಡಿ"); }
QString AppLocalizationsKn::ckInStock(const QString& stock, const QString& unit) const {
    return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ: ") + stock + QStringLiteral(" ") + unit;
}
QString AppLocalizationsKn::ckQtyOff() const { return QStringLiteral("ತೆಗೆಯುವ ಪ್ರಮಾಣ"); }
QString AppLocalizationsKn::ckWhy() const { return QStringLiteral("ಯಾಕೆ?"); }
QString AppLocalizationsKn::ckWhatHappened() const { return QStringLiteral("ಏನಾಯಿತು?"); }
QString AppLocalizationsKn::ckNoteOptional() const { return QStringLiteral("ಟಿಪ್ಪಣಿ (ಬೇಕಾದರೆ)"); }
QString AppLocalizationsKn::ckOfflineNote() const {
    return QStringLiteral(
        "ಇದು ಇಂಟರ್ನೆಟ್ ಇಲ್ಲದೆ ಕೆಲಸ ಮಾಡುತ್ತದೆ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಆದಾಗ ಸರ್ವರ್ಗೆ ತಿಳಿಸಲಾಗುತ್ತದೆ, ಮತ್ತು ಅದು ತೆಗೆದ "
        "ಸರಕಿನ ವೆಚ್ಚವನ್ನು ಲೆಕ್ಕ ಹಾಕಿ ನಷ್ಟವಾಗಿ ಇಡುತ್ತದೆ.");
}
QString AppLocalizationsKn::ckTakeOff() const { return QStringLiteral("ಸ್ಟಾಕ್ ತೆಗೆಯಿರಿ"); }
QString AppLocalizationsKn::ckSignInToSee() const { return QStringLiteral("ಕಡಿಮೆ ಸ್ಟಾಕ್ ನೋಡಲು ಸೈನ್ ಇನ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::ckNothingLow() const { return QStringLiteral("ಯಾವುದೂ ಕಡಿಮೆ ಸ್ಟಾಕ್ನಲ್ಲಿ ಇಲ್ಲ"); }
QString AppLocalizationsKn::ckColItem() const { return QStringLiteral("ಐಟಂ"); }
QString AppLocalizationsKn::ckColInStock() const { return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ"); }
QString AppLocalizationsKn::ckColAlertAt() const { return QStringLiteral("ಎಚ್ಚರಿಕೆ"); }
QString AppLocalizationsKn::ckColDaysLeft() const { return QStringLiteral("ಉಳಿದ ದಿನಗಳು"); }
QString AppLocalizationsKn::ckPhoneInStock(const QString& stock) const {
    return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ **") + stock + QStringLiteral("**");
}
QString AppLocalizationsKn::ckPhoneAlertAt(const QString& alert) const { return QStringLiteral("ಎಚ್ಚರಿಕೆ ") + alert; }
QString AppLocalizationsKn::ckNowInStock(const QString& name, const QString& qty, const QString& unit) const {
    return name + QStringLiteral(": ") + qty + QStringLiteral(" ") + unit + QStringLiteral(" ಸ್ಟಾಕ್ನಲ್ಲಿ");
}
QString AppLocalizationsKn::ckDaysOut() const { return QStringLiteral("ಮುಗಿದಿದೆ"); }
QString AppLocalizationsKn::ckDaysUnderOne() const { return QStringLiteral("1 ದಿನಕ್ಕಿಂತ ಕಡಿಮೆ"); }
QString AppLocalizationsKn::ckDays(qint64 days) const {
    return days == 1 ? QStringLiteral("1 ದಿನ") : QString::number(days) + QStringLiteral(" ದಿನಗಳು");
}

}  // namespace tavelko
