// Hindi: Texts of the stock-in and reduce-stock sheets, the price question and the low-stock list
// with its days-left badge. The phone line of the list marks the stock with "**" so the view
// can draw it bold.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::ckStockIn() const { return QStringLiteral("स्टॉक जोड़ें"); }
QString AppLocalizationsHi::ckStockLine(const QString& stock, const QString& unit, const QString& alert) const {
    return QStringLiteral("स्टॉक में: ") + stock + QStringLiteral(" ") + unit + QStringLiteral(" · कम स्टॉक का अलर्ट ") +
           alert + QStringLiteral(" ") + unit + QStringLiteral(" पर");
}
QString AppLocalizationsHi::ckQtyAdded() const { return QStringLiteral("जोड़ी गई मात्रा"); }
QString AppLocalizationsHi::ckPurchasePrice() const { return QStringLiteral("खरीद का दाम"); }
QString AppLocalizationsHi::ckSellingPrice() const { return QStringLiteral("बिक्री का दाम"); }
QString AppLocalizationsHi::ckBelowCost() const { return QStringLiteral("खरीद के दाम से कम पर बिक्री"); }
QString AppLocalizationsHi::ckSave() const { return QStringLiteral("सेव करें"); }
QString AppLocalizationsHi::ckPriceTitle() const { return QStringLiteral("बिक्री का दाम बदल रहा है"); }
QString AppLocalizationsHi::ckPriceText() const {
    return QStringLiteral("नया बिक्री दाम तुरंत पूरे स्टॉक पर लगाएँ, या मौजूदा बैच खत्म होने के बाद अपने-आप बदलें?");
}
QString AppLocalizationsHi::ckPriceCancel() const { return QStringLiteral("रद्द करें"); }
QString AppLocalizationsHi::ckPriceAfter() const { return QStringLiteral("मौजूदा स्टॉक के बाद"); }
QString AppLocalizationsHi::ckPriceNow() const { return QStringLiteral("अभी लगाएँ"); }
QString AppLocalizationsHi::ckReduceTitle() const { return QStringLiteral("स्टॉक घटाएँ"); }
QString AppLocalizationsHi::ckInStock(const QString& stock, const QString& unit) const {
    return QStringLiteral("स्टॉक में: ") + stock + QStringLiteral(" ") + unit;
}
QString AppLocalizationsHi::ckQtyOff() const { return QStringLiteral("घटाने की मात्रा"); }
QString AppLocalizationsHi::ckWhy() const { return QStringLiteral("क्यों?"); }
QString AppLocalizationsHi::ckWhatHappened() const { return QStringLiteral("क्या हुआ?"); }
QString AppLocalizationsHi::ckNoteOptional() const { return QStringLiteral("नोट (ज़रूरी नहीं)"); }
QString AppLocalizationsHi::ckOfflineNote() const {
    return QStringLiteral(
        "यह इंटरनेट के बिना चलता है। डिवाइस ऑनलाइन होने पर सर्वर को बताया जाता है, और वह घटाए गए माल की लागत "
        "निकालकर उसे नुकसान के रूप में रखता है।");
}
QString AppLocalizationsHi::ckTakeOff() const { return QStringLiteral("स्टॉक घटाएँ"); }
QString AppLocalizationsHi::ckSignInToSee() const { return QStringLiteral("कम स्टॉक देखने के लिए साइन इन करें"); }
QString AppLocalizationsHi::ckNothingLow() const { return QStringLiteral("कुछ भी कम स्टॉक में नहीं है"); }
QString AppLocalizationsHi::ckColItem() const { return QStringLiteral("आइटम"); }
QString AppLocalizationsHi::ckColInStock() const { return QStringLiteral("स्टॉक में"); }
QString AppLocalizationsHi::ckColAlertAt() const { return QStringLiteral("अलर्ट"); }
QString AppLocalizationsHi::ckColDaysLeft() const { return QStringLiteral("बचे दिन"); }
QString AppLocalizationsHi::ckPhoneInStock(const QString& stock) const {
    return QStringLiteral("स्टॉक में **") + stock + QStringLiteral("**");
}
QString AppLocalizationsHi::ckPhoneAlertAt(const QString& alert) const {
    return QStringLiteral("अलर्ट ") + alert + QStringLiteral(" पर");
}
QString AppLocalizationsHi::ckNowInStock(const QString& name, const QString& qty, const QString& unit) const {
    return name + QStringLiteral(": ") + qty + QStringLiteral(" ") + unit + QStringLiteral(" स्टॉक में");
}
QString AppLocalizationsHi::ckDaysOut() const { return QStringLiteral("खत्म"); }
QString AppLocalizationsHi::ckDaysUnderOne() const { return QStringLiteral("1 दिन से कम"); }
QString AppLocalizationsHi::ckDays(qint64 days) const {
    return days == 1 ? QStringLiteral("1 दिन") : QString::number(days) + QStringLiteral(" दिन");
}

}  // namespace tavelko
