// Hindi: The checkout form, the discount and split editors, and clearing a bill.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::coNotSetUp() const { return QStringLiteral("यह डिवाइस अभी बिलिंग के लिए तैयार नहीं है"); }
QString AppLocalizationsHi::coNothingToPay() const { return QStringLiteral("कुछ देना नहीं है: नकद चुनें"); }
QString AppLocalizationsHi::coSetUpiToTake() const { return QStringLiteral("UPI से पैसे लेने के लिए दुकान की UPI ID सेट करें"); }
QString AppLocalizationsHi::coAskOwnerUpi() const { return QStringLiteral("मालिक से दुकान की UPI ID सेट करने को कहें"); }
QString AppLocalizationsHi::coCustomerMobile() const { return QStringLiteral("ग्राहक का मोबाइल (ज़रूरी नहीं)"); }
QString AppLocalizationsHi::coPhoneHint() const { return QStringLiteral("10 अंकों का नंबर"); }
QString AppLocalizationsHi::coSubtotal() const { return QStringLiteral("उप-योग"); }
QString AppLocalizationsHi::coDiscount() const { return QStringLiteral("छूट"); }
QString AppLocalizationsHi::coDiscountPercent(const QString& percent) const {
    return QStringLiteral("छूट (") + percent + QStringLiteral("%)");
}
QString AppLocalizationsHi::coTotal() const { return QStringLiteral("कुल"); }
QString AppLocalizationsHi::coCash() const { return QStringLiteral("नकद"); }
QString AppLocalizationsHi::coUpi() const { return QStringLiteral("यूपीआई"); }
QString AppLocalizationsHi::coSplit() const { return QStringLiteral("बाँटें"); }
QString AppLocalizationsHi::coShowUpiQr(const QString& amount) const {
    return QStringLiteral("UPI QR दिखाएँ ") + amount;
}
QString AppLocalizationsHi::coCompleteSale(const QString& amount) const {
    return QStringLiteral("बिक्री पूरी करें ") + amount;
}
QString AppLocalizationsHi::coSetUpiId() const { return QStringLiteral("UPI ID सेट करें"); }
QString AppLocalizationsHi::coPayHelp() const {
    return QStringLiteral("नकद: आप पुष्टि करते हैं कि पैसे गल्ले में हैं। UPI या बाँटने पर QR दिखाने को कहा जाएगा।");
}
QString AppLocalizationsHi::coClearBill() const { return QStringLiteral("बिल खाली करें"); }
QString AppLocalizationsHi::coSaleComplete(const QString& billNumber, const QString& amount) const {
    return QStringLiteral("बिक्री पूरी · ") + billNumber + QStringLiteral(" · ") + amount;
}
QString AppLocalizationsHi::coClearCartTitle() const { return QStringLiteral("यह कार्ट खाली करें?"); }
QString AppLocalizationsHi::coClearBillTitle() const { return QStringLiteral("यह बिल खाली करें?"); }
QString AppLocalizationsHi::coClearText() const { return QStringLiteral("सारी चीज़ें हटा दी जाएँगी।"); }
QString AppLocalizationsHi::coKeep() const { return QStringLiteral("रहने दें"); }
QString AppLocalizationsHi::coClear() const { return QStringLiteral("खाली करें"); }
QString AppLocalizationsHi::coCartFrom(const QString& counter, const QString& token, const QString& billNumber) const {
    return counter + QStringLiteral(" से कार्ट · ") + token + QStringLiteral(" · ") + billNumber;
}
QString AppLocalizationsHi::coClaimedElsewhere(const QString& counter) const {
    return QStringLiteral("दुकान के वाई-फ़ाई पर ") + counter +
           QStringLiteral(" पर बिल बन रहा है। आप फिर भी इसका बिल बना सकते हैं।");
}
QString AppLocalizationsHi::coSplitCashHint() const { return QStringLiteral("नकद हिस्सा लिखें"); }
QString AppLocalizationsHi::coSplitRest() const { return QStringLiteral("बाकी, अपने-आप गिना गया"); }
QString AppLocalizationsHi::coSplitLegendCash(const QString& amount, qint64 percent) const {
    return QStringLiteral("नकद ") + amount + QStringLiteral(", ") + QString::number(percent) + QStringLiteral("%");
}
QString AppLocalizationsHi::coSplitLegendUpi(const QString& amount, qint64 percent) const {
    return QStringLiteral("UPI ") + amount + QStringLiteral(", ") + QString::number(percent) + QStringLiteral("%");
}
QString AppLocalizationsHi::coLeftToCollect(const QString& amount) const {
    return amount + QStringLiteral(" लेना बाकी");
}
QString AppLocalizationsHi::coSplitNoteValid() const {
    return QStringLiteral("एक नकद हिस्सा और एक UPI हिस्सा। पहले नकद लें, फिर UPI हिस्से का QR दिखाएँ।");
}
QString AppLocalizationsHi::coSplitNoteNoCash() const {
    return QStringLiteral("नकद हिस्सा लिखें: ₹0 से ज़्यादा और बिल से कम।");
}
QString AppLocalizationsHi::coSplitNoteCashCoversAll() const {
    return QStringLiteral("नकद से पूरा बिल भर जाता है। नकद चुनें।");
}
QString AppLocalizationsHi::coSplitNoteUpiTooLarge() const {
    return QStringLiteral("UPI हिस्सा ₹1,00,000 से ज़्यादा है। इसका ज़्यादा हिस्सा नकद में लें।");
}

}  // namespace tavelko
