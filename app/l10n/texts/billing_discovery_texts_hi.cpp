// Hindi: The customer search settings: whether and where customers find the shop.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::csSearchTitle() const { return QStringLiteral("ग्राहक आपकी दुकान कैसे ढूँढें"); }
QString AppLocalizationsHi::csSearchExplainer() const {
    return QStringLiteral(
        "ग्राहक खोज चालू होने पर आपके आस-पास के ग्राहक किसी सामान को खोजकर देख सकते हैं कि वह आपकी "
        "दुकान में स्टॉक में है या नहीं: सिर्फ़ हाँ या ना। वे आपके दाम या आपके पास कितना है, यह "
        "कभी नहीं देखते।");
}
QString AppLocalizationsHi::csSearchSwitchLine() const {
    return QStringLiteral("पहले से चालू है। अपनी दुकान को ग्राहक खोज से बाहर रखने के लिए इसे बंद करें।");
}
QString AppLocalizationsHi::csSearchNotLive() const {
    return QStringLiteral("ग्राहक खोज अभी चालू नहीं हुई है। आपकी पसंद इस डिवाइस पर रखी है और चालू होने पर लागू होगी।");
}
QString AppLocalizationsHi::csShopLocation() const { return QStringLiteral("दुकान की लोकेशन"); }
QString AppLocalizationsHi::csSearchLocationHelp() const {
    return QStringLiteral(
               "ग्राहक सिर्फ़ उन्हीं दुकानों को ढूँढ पाते हैं जिनकी लोकेशन हो। मैप ऐप में अपनी दुकान पर दबाकर "
               "रखें, नंबर कॉपी करें और यहाँ पेस्ट करें, पहले अक्षांश (latitude)। ग्राहक आपकी दुकान का नाम "
               "और उनसे दूरी देखते हैं। ") +
           QStringLiteral(
               "आपका कम स्टॉक देखने वाले सेल्समैन (मेन्यू में, सेल्समैन के साथ शेयर करें) भी यही "
               "लोकेशन इस्तेमाल करते हैं।") +
           QStringLiteral(" लोकेशन हटाने के लिए इसे ख़ाली छोड़ दें।");
}
QString AppLocalizationsHi::csSavedLocationNote() const {
    return QStringLiteral(
        "सर्वर पर आपकी दुकान की एक लोकेशन पहले से सेव है, पर यह डिवाइस उसे नहीं दिखा सकता। उसे रखने "
        "के लिए फ़ील्ड ख़ाली छोड़ें, या बदलने के लिए नए कोऑर्डिनेट पेस्ट करें।");
}
QString AppLocalizationsHi::csSavedLocationRemoved() const {
    return QStringLiteral("सेव करने पर सेव की हुई लोकेशन हटा दी जाएगी।");
}
QString AppLocalizationsHi::csRemoveSavedLocation() const { return QStringLiteral("सेव की हुई लोकेशन हटाएँ"); }
QString AppLocalizationsHi::csKeepSavedLocation() const { return QStringLiteral("सेव की हुई लोकेशन रखें"); }
QString AppLocalizationsHi::csClearLocation() const { return QStringLiteral("लोकेशन मिटाएँ"); }
QString AppLocalizationsHi::csSearchRefused() const {
    return QStringLiteral(
        "सर्वर ने यह पसंद नहीं मानी, इसलिए यह सिर्फ़ इस डिवाइस पर रखी है और ग्राहक इसे नहीं देखते। "
        "इसे बदलें और दोबारा कोशिश करने के लिए सेव करें।");
}
QString AppLocalizationsHi::csSearchPending() const {
    return QStringLiteral("अभी सर्वर पर नहीं भेजा गया। यह डिवाइस ऑनलाइन होते ही भेज दिया जाएगा।");
}
QString AppLocalizationsHi::csUseCurrentLocation() const { return QStringLiteral("मेरी मौजूदा लोकेशन उपयोग करें"); }
QString AppLocalizationsHi::csLocating() const { return QStringLiteral("आपकी लोकेशन ढूँढ रहे हैं…"); }
QString AppLocalizationsHi::csLocationUnavailable() const {
    return QStringLiteral("यह डिवाइस अपनी लोकेशन नहीं ढूँढ सकता। कोऑर्डिनेट लिखें या पेस्ट करें।");
}
QString AppLocalizationsHi::csLocationBlocked() const {
    return QStringLiteral("इस ऐप के लिए लोकेशन बंद की गई है। सेटिंग में इसकी अनुमति दें, या कोऑर्डिनेट लिखें।");
}
QString AppLocalizationsHi::csLocationOff() const {
    return QStringLiteral("इस डिवाइस पर लोकेशन बंद है। इसे चालू करें, या कोऑर्डिनेट लिखें।");
}
QString AppLocalizationsHi::csLocationNoFix() const {
    return QStringLiteral("समय पर लोकेशन नहीं मिली। दोबारा कोशिश करें, या कोऑर्डिनेट लिखें।");
}

}  // namespace tavelko
