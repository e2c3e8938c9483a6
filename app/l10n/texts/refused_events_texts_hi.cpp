// Hindi: Refused outbox events: their titles, details and why they matter.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::reSaleUnknown() const { return QStringLiteral("एक बिक्री"); }
QString AppLocalizationsHi::reSaleTitle(const QString& bill) const { return QStringLiteral("बिक्री ") + bill; }
QString AppLocalizationsHi::reSaleDetail(const QString& items, const QString& amount) const {
    return items + QStringLiteral(", कुल ") + amount;
}
QString AppLocalizationsHi::reNewItem(const QString& name) const { return QStringLiteral("नया आइटम: ") + name; }
QString AppLocalizationsHi::reUnknownName() const { return QStringLiteral("अज्ञात"); }
QString AppLocalizationsHi::reStockIn(const QString& name) const { return QStringLiteral("स्टॉक जोड़ा: ") + name; }
QString AppLocalizationsHi::reAnItem() const { return QStringLiteral("एक आइटम"); }
QString AppLocalizationsHi::reQuantity(const QString& quantity) const { return QStringLiteral("मात्रा ") + quantity; }
QString AppLocalizationsHi::reReduceStock(const QString& name) const { return QStringLiteral("स्टॉक घटाया: ") + name; }
QString AppLocalizationsHi::reShiftOpen() const { return QStringLiteral("शिफ्ट खोलना"); }
QString AppLocalizationsHi::reShiftClose() const { return QStringLiteral("शिफ्ट बंद करना"); }
QString AppLocalizationsHi::reQuoteAccept() const { return QStringLiteral("रीस्टॉक ऑफ़र स्वीकार करना"); }
QString AppLocalizationsHi::reQuoteDecline() const { return QStringLiteral("रीस्टॉक ऑफ़र ठुकराना"); }
QString AppLocalizationsHi::reChange() const { return QStringLiteral("एक बदलाव"); }
QString AppLocalizationsHi::rePartial(const QString& quantity) const {
    return QStringLiteral("सर्वर के पास इस आइटम का स्टॉक आपके घटाए स्टॉक से कम था, इसलिए उसकी बही से ") + quantity +
           QStringLiteral(
               " नहीं घटाया जा सका (शायद पहले कोई बिक्री वहाँ पहुँच गई)। अगली बार सर्वर से जुड़ने पर इस फ़ोन का स्टॉक सर्वर के आँकड़े पर लौट जाएगा।");
}
QString AppLocalizationsHi::reEffectSale() const {
    return QStringLiteral("यह बिक्री सर्वर के रिकॉर्ड में नहीं है, इसलिए वहाँ इसका स्टॉक और मुनाफ़ा नहीं जुड़ा है।");
}
QString AppLocalizationsHi::reEffectStockIn() const { return QStringLiteral("यह स्टॉक सर्वर के रिकॉर्ड में नहीं है।"); }
QString AppLocalizationsHi::reEffectStockOut() const {
    return QStringLiteral(
        "सर्वर ने यह स्टॉक अपनी बही से नहीं घटाया। अगली बार सर्वर से जुड़ने पर इस फ़ोन का स्टॉक सर्वर के आँकड़े पर लौट जाएगा।");
}
QString AppLocalizationsHi::reEffectProductCreate() const { return QStringLiteral("सर्वर के पास यह आइटम नहीं है।"); }
QString AppLocalizationsHi::reEffectShiftOpen() const {
    return QStringLiteral("सर्वर इस शिफ्ट को नहीं जानता, इसलिए इसकी बिक्री किसी हिसाब में नहीं गिनी जाएगी।");
}
QString AppLocalizationsHi::reEffectShiftClose() const {
    return QStringLiteral("सर्वर ने यह गिनती दर्ज नहीं की, इसलिए वहाँ शिफ्ट खुली रहती है।");
}
QString AppLocalizationsHi::reEffectQuoteAccept() const {
    return QStringLiteral("कोई स्टॉक नहीं जुड़ा: सर्वर ने आपका जवाब दर्ज नहीं किया। आप ऑफ़र का फिर से जवाब दे सकते हैं।");
}
QString AppLocalizationsHi::reEffectQuoteDecline() const {
    return QStringLiteral("सर्वर ने आपका जवाब दर्ज नहीं किया, इसलिए वहाँ ऑफ़र अब भी खुला है। आप फिर से जवाब दे सकते हैं।");
}
QString AppLocalizationsHi::reEffectOther() const { return QStringLiteral("सर्वर ने इसे नहीं लिया।"); }
QString AppLocalizationsHi::reCauseProductRefused() const {
    return QStringLiteral("सर्वर ने उस आइटम को अस्वीकार कर दिया जिस पर यह निर्भर है।");
}
QString AppLocalizationsHi::reCauseUnreadable() const { return QStringLiteral("इसे इस डिवाइस पर पढ़ा नहीं जा सका।"); }
QString AppLocalizationsHi::reCauseUnsupported() const { return QStringLiteral("ऐप का यह संस्करण इसे भेजना नहीं जानता।"); }
QString AppLocalizationsHi::reCauseInvalid() const {
    return QStringLiteral("सर्वर को इसमें कुछ ऐसा मिला जिसे वह स्वीकार नहीं कर सकता।");
}
QString AppLocalizationsHi::reCauseUnknownOffer() const { return QStringLiteral("सर्वर इस ऑफ़र को नहीं जानता।"); }
QString AppLocalizationsHi::reCauseUnknownItem() const { return QStringLiteral("सर्वर इसमें के किसी आइटम को नहीं जानता।"); }
QString AppLocalizationsHi::reCauseMaybeDeleted() const {
    return QStringLiteral("हो सकता है आइटम किसी दूसरे डिवाइस पर मिटा दिया गया हो।");
}
QString AppLocalizationsHi::reCauseClash() const {
    return QStringLiteral("यह सर्वर के पास पहले से मौजूद किसी चीज़ से टकराता है (जैसे वही बिल नंबर या बारकोड)।");
}
QString AppLocalizationsHi::reCauseRefusedWith(const QString& status) const {
    return QStringLiteral("सर्वर ने इसे अस्वीकार किया (") + status + QStringLiteral(")।");
}
QString AppLocalizationsHi::reCauseRefused() const { return QStringLiteral("सर्वर ने इसे अस्वीकार कर दिया।"); }

}  // namespace tavelko
