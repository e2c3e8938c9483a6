// Kannada: The checkout form, the discount and split editors, and clearing a bill.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::coNotSetUp() const {
    return QStringLiteral(
        "ಈ ಸಾಧನ ಇನ್ನೂ ಬಿಲ್ಲಿಂಗ್‌ಗೆ ಸಿದ್ಧವಾಗಿಲ್ಲ");
}
QString AppLocalizationsKn::coNothingToPay() const { return QStringLiteral("ಪಾವತಿಸಲು ಏನೂ ಇಲ್ಲ: ನಗದು ಆಯ್ಕೆಮಾಡಿ"); }
QString AppLocalizationsKn::coSetUpiToTake() const { return QStringLiteral("UPI ಪಾವತಿ ಪಡೆಯಲು ಅಂಗಡಿಯ UPI ID ಹೊಂದಿಸಿ"); }
QString AppLocalizationsKn::coAskOwnerUpi() const { return QStringLiteral("ಅಂಗಡಿಯ UPI ID ಹೊಂದಿಸಲು ಮಾಲೀಕರನ್ನು ಕೇಳಿ"); }
QString AppLocalizationsKn::coCustomerMobile() const { return QStringLiteral("ಗ್ರಾಹಕರ ಮೊಬೈಲ್ (ಐಚ್ಛಿಕ)"); }
QString AppLocalizationsKn::coPhoneHint() const { return QStringLiteral("10 ಅಂಕಿಯ ಸಂಖ್ಯೆ"); }
QString AppLocalizationsKn::coSubtotal() const { return QStringLiteral("ಉಪ ಮೊತ್ತ"); }
QString AppLocalizationsKn::coDiscount() const { return QStringLiteral("ರಿಯಾಯಿತಿ"); }
QString AppLocalizationsKn::coDiscountPercent(const QString& percent) const {
    return QStringLiteral("ರಿಯಾಯಿತಿ (") + percent + QStringLiteral("%)");
}
QString AppLocalizationsKn::coTotal() const { return QStringLiteral("ಒಟ್ಟು"); }
QString AppLocalizationsKn::coCash() const { return QStringLiteral("ನಗದು"); }
QString AppLocalizationsKn::coUpi() const { return QStringLiteral("ಯುಪಿಐ"); }
QString AppLocalizationsKn::coSplit() const { return QStringLiteral("ಹಂಚಿಕೆ"); }
QString AppLocalizationsKn::coShowUpiQr(const QString& amount) const { return QStringLiteral("UPI QR ತೋರಿಸಿ ") + amount; }
QString AppLocalizationsKn::coCompleteSale(const QString& amount) const {
    return QStringLiteral("ಮಾರಾಟ ಪೂರ್ಣಗೊಳಿಸಿ ") + amount;
}
QString AppLocalizationsKn::coSetUpiId() const { return QStringLiteral("UPI ID ಹೊಂದಿಸಿ"); }
QString AppLocalizationsKn::coPayHelp() const {
    return QStringLiteral(
        "ನಗದು: ಹಣ ಡ್ರಾಯರ್‌ನಲ್ಲಿದೆ ಎಂದು ನೀವು ಖಚಿತಪಡಿಸುತ್ತೀರಿ. UPI ಅಥವಾ ಹಂಚಿಕೆಗೆ QR ತೋರಿಸಲು ಕೇಳಲಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::coClearBill() const { return QStringLiteral("ಬಿಲ್ ತೆರವುಗೊಳಿಸಿ"); }
QString AppLocalizationsKn::coSaleComplete(const QString& billNumber, const QString& amount) const {
    return QStringLiteral("ಮಾರಾಟ ಪೂರ್ಣ · ") + billNumber + QStringLiteral(" · ") + amount;
}
QString AppLocalizationsKn::coClearCartTitle() const { return QStringLiteral("ಈ ಕಾರ್ಟ್ ತೆರವುಗೊಳಿಸುವುದೇ?"); }
QString AppLocalizationsKn::coClearBillTitle() const { return QStringLiteral("ಈ ಬಿಲ್ ತೆರವುಗೊಳಿಸುವುದೇ?"); }
QString AppLocalizationsKn::coClearText() const { return QStringLiteral("ಎಲ್ಲಾ ವಸ್ತುಗಳನ್ನು ತೆಗೆದುಹಾಕಲಾಗುತ್ತದೆ."); }
QString AppLocalizationsKn::coKeep() const { return QStringLiteral("ಇರಲಿ"); }
QString AppLocalizationsKn::coClear() const { return QStringLiteral("ತೆರವುಗೊಳಿಸಿ"); }
QString AppLocalizationsKn::coCartFrom(const QString& counter, const QString& token, const QString& billNumber) const {
    return counter + QStringLiteral(" ಇಂದ ಕಾರ್ಟ್ · ") + token + QStringLiteral(" · ") + billNumber;
}
QString AppLocalizationsKn::coClaimedElsewhere(const QString& counter) const {
    return QStringLiteral("ಅಂಗಡಿಯ ವೈ-ಫೈನಲ್ಲಿ ") + counter + QStringLiteral(" ನಲ್ಲಿ ಬಿಲ್ ಆಗುತ್ತಿದೆ. ನೀವೂ ಇದರ ಬಿಲ್ ಮಾಡಬಹುದು.");
}
QString AppLocalizationsKn::coSplitCashHint() const { return QStringLiteral("ನಗದು ಭಾಗ ಬರೆಯಿರಿ"); }
QString AppLocalizationsKn::coSplitRest() const { return QStringLiteral("ಉಳಿದದ್ದು, ಲೆಕ್ಕ ಹಾಕಲಾಗಿದೆ"); }
QString AppLocalizationsKn::coSplitLegendCash(const QString& amount, qint64 percent) const {
    return QStringLiteral("ನಗದು ") + amount + QStringLiteral(", ") + QString::number(percent) + QStringLiteral("%");
}
QString AppLocalizationsKn::coSplitLegendUpi(const QString& amount, qint64 percent) const {
    return QStringLiteral("UPI ") + amount + QStringLiteral(", ") + QString::number(percent) + QStringLiteral("%");
}
QString AppLocalizationsKn::coLeftToCollect(const QString& amount) const {
    return QStringLiteral("ಇನ್ನು ") + amount + QStringLiteral(" ಪಡೆಯಲು ಬಾಕಿ");
}
QString AppLocalizationsKn::coSplitNoteValid() const {
    return QStringLiteral("ಒಂದು ನಗದು ಭಾಗ ಮತ್ತು ಒಂದು UPI ಭಾಗ. ಮೊದಲು ನಗದು ಪಡೆಯಿರಿ, ನಂತರ UPI ಭಾಗದ QR ತೋರಿಸಿ.");
}
QString AppLocalizationsKn::coSplitNoteNoCash() const {
    return QStringLiteral(
        "ನಗದು ಭಾಗ ಬರೆಯಿರಿ: ₹0 ಕ್ಕಿಂತ ಹೆಚ್ಚು ಮತ್ತು ಬಿಲ್‌ಗಿಂತ ಕಡಿಮೆ.");
}
QString AppLocalizationsKn::coSplitNoteCashCoversAll() const {
    return QStringLiteral("ನಗದಿನಿಂದಲೇ ಪೂರ್ತಿ ಬಿಲ್ ಆಗುತ್ತದೆ. ನಗದು ಆಯ್ಕೆಮಾಡಿ.");
}
QString AppLocalizationsKn::coSplitNoteUpiTooLarge() const {
    return QStringLiteral("UPI ಭಾಗ ₹1,00,000 ಕ್ಕಿಂತ ಹೆಚ್ಚಿದೆ. ಇನ್ನಷ್ಟು ನಗದಿನಲ್ಲಿ ಪಡೆಯಿರಿ.");
}

}  // namespace tavelko
