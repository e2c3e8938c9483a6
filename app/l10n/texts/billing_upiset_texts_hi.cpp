// Hindi: The UPI settings sheet.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::usTitle() const { return QStringLiteral("UPI पेमेंट"); }
QString AppLocalizationsHi::usIntro() const {
    return QStringLiteral(
        "ग्राहक बिना किसी फ़ीस के सीधे इसी UPI ID पर पैसे भेजते हैं। इसे ध्यान से जाँच लें: ग़लत ID "
        "होने पर उनका पैसा किसी और के पास चला जाएगा।");
}
QString AppLocalizationsHi::usVpaLabel() const { return QStringLiteral("दुकान की UPI ID"); }
QString AppLocalizationsHi::usNameLabel() const { return QStringLiteral("ग्राहकों को दिखने वाला दुकान का नाम"); }
QString AppLocalizationsHi::usNameHelp() const {
    return QStringLiteral(
        "हर जगह आपकी दुकान का यही नाम रहेगा: बिलों पर, ग्राहक खोज में और पेमेंट QR पर। QR पर सिर्फ़ "
        "पहले 40 अक्षर दिखते हैं।");
}
QString AppLocalizationsHi::usUpiRefused() const {
    return QStringLiteral(
        "सर्वर ने यह UPI ID नहीं मानी। इस डिवाइस पर पेमेंट लेने के लिए यह अब भी चलती है। फिर से "
        "कोशिश करने के लिए इसे बदलकर सेव करें।");
}
QString AppLocalizationsHi::usNameRefused() const {
    return QStringLiteral(
        "सर्वर ने दुकान का यह नाम नहीं माना। यह सिर्फ़ इसी डिवाइस पर रखा है। फिर से कोशिश करने के "
        "लिए इसे बदलकर सेव करें।");
}
QString AppLocalizationsHi::usPending() const {
    return QStringLiteral("अभी सर्वर पर नहीं भेजा गया। यह डिवाइस ऑनलाइन होते ही भेज दिया जाएगा।");
}
QString AppLocalizationsHi::usSave() const { return QStringLiteral("सेव करें"); }
QString AppLocalizationsHi::usOffHint() const { return QStringLiteral("UPI पेमेंट बंद करने के लिए UPI ID ख़ाली छोड़ दें।"); }

}  // namespace tavelko
