// Hindi: The session gate, the sign-in screens, pairing a computer and creating a shop.
#include "l10n/app_localizations.h"

namespace tavelko {

// Session gate, sign-in screens and creating a shop.
QString AppLocalizationsHi::finishHeading() const {
    return QStringLiteral("आप साइन इन हो गए हैं, पर सेटअप पूरा नहीं हो पाया।");
}
QString AppLocalizationsHi::tryAgain() const { return QStringLiteral("फिर कोशिश करें"); }
QString AppLocalizationsHi::useDifferentNumber() const { return QStringLiteral("दूसरा नंबर इस्तेमाल करें"); }
QString AppLocalizationsHi::spInvalidPhone() const {
    return QStringLiteral("यह नंबर स्वीकार नहीं हुआ। जाँचकर फिर कोशिश करें।");
}
QString AppLocalizationsHi::spWrongCode() const { return QStringLiteral("यह कोड सही नहीं है। जाँचकर फिर कोशिश करें।"); }
QString AppLocalizationsHi::spCodeExpired() const { return QStringLiteral("इस कोड का समय खत्म हो गया। नया कोड मँगाएँ।"); }
QString AppLocalizationsHi::spOffline() const { return QStringLiteral("इंटरनेट नहीं है। कनेक्ट करके फिर कोशिश करें।"); }
QString AppLocalizationsHi::spUnavailable() const {
    return QStringLiteral("सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।");
}
QString AppLocalizationsHi::spDeviceLimit() const {
    return QStringLiteral(
        "इस दुकान में पहले से ही जितने डिवाइस हो सकते हैं उतने हैं, इसलिए यह फ़ोन नहीं जुड़ सकता। अपने दूसरे फ़ोन पर काउंटर खोलें, जो कैशियर या हेल्पर काउंटर अब काम में नहीं है उसे हटाएँ, फिर नया कोड मँगाकर यहाँ दोबारा साइन इन करें।");
}
QString AppLocalizationsHi::spTooManyWrong() const { return QStringLiteral("बहुत बार गलत कोड डाला गया। नया कोड मँगाएँ।"); }
QString AppLocalizationsHi::spKeyringClosed() const {
    return QStringLiteral(
        "साइन इन बनाए रखने के लिए कंप्यूटर का कीरिंग खुला होना चाहिए। उसे खोलें, या कंप्यूटर पूछे तो नया बनाएँ, फिर नया कोड मँगाकर दोबारा साइन इन करें।");
}
QString AppLocalizationsHi::soSignInAgain() const { return QStringLiteral("कृपया दोबारा साइन इन करें।"); }
QString AppLocalizationsHi::soCannotSignIn() const {
    return QStringLiteral("यह खाता इस डिवाइस पर साइन इन नहीं कर सकता।");
}
QString AppLocalizationsHi::soPairAgain() const { return QStringLiteral("दुकान के मालिक से नया पेयरिंग कोड माँगें।"); }
QString AppLocalizationsHi::soKeepData() const {
    return QStringLiteral("जो इंतज़ार में है उसे भेजने के लिए दोबारा साइन इन करें। इस डिवाइस पर सब कुछ रखा गया है।");
}
QString AppLocalizationsHi::soOtherShop() const {
    return QStringLiteral("इस डिवाइस में किसी दूसरी दुकान का डेटा है। उस दुकान के मालिक के फ़ोन नंबर से साइन इन करें।");
}
QString AppLocalizationsHi::welcomeHeading() const { return QStringLiteral("आप Tavelko का इस्तेमाल कैसे करेंगे?"); }
QString AppLocalizationsHi::welcomeShopkeeperTitle() const { return QStringLiteral("दुकानदार"); }
QString AppLocalizationsHi::welcomeShopkeeperBody() const { return QStringLiteral("आपकी दुकान का बिल, स्टॉक और मुनाफ़ा"); }
QString AppLocalizationsHi::welcomeSellerTitle() const { return QStringLiteral("सेल्सपर्सन / थोक विक्रेता"); }
QString AppLocalizationsHi::welcomeSellerBody() const {
    return QStringLiteral("जिन दुकानों में माल कम है उन्हें ढूँढें और कोटेशन भेजें");
}
QString AppLocalizationsHi::welcomeLastUsed() const { return QStringLiteral("पिछली बार"); }
QString AppLocalizationsHi::welcomePairDevice() const {
    return QStringLiteral("कैशियर या हेल्पर हैं? इस डिवाइस को दुकान से जोड़ें");
}
QString AppLocalizationsHi::pairLaterTitle() const { return QStringLiteral("इस डिवाइस को जोड़ें"); }
QString AppLocalizationsHi::pairLaterText() const {
    return QStringLiteral("इस डिवाइस को दुकान से जोड़ने की सुविधा ऐप के आने वाले किसी संस्करण में मिलेगी।");
}
QString AppLocalizationsHi::back() const { return QStringLiteral("वापस"); }
QString AppLocalizationsHi::signInPhoneTitle() const { return QStringLiteral("अपना मोबाइल नंबर डालें"); }
QString AppLocalizationsHi::signInCodeTitle() const { return QStringLiteral("6 अंकों का कोड डालें"); }
QString AppLocalizationsHi::signInHelp() const { return QStringLiteral("हम SMS से 6 अंकों का कोड भेजेंगे।"); }
QString AppLocalizationsHi::signInPhoneLabel() const { return QStringLiteral("मोबाइल नंबर"); }
QString AppLocalizationsHi::signInSendCode() const { return QStringLiteral("कोड भेजें"); }
QString AppLocalizationsHi::signInSending() const { return QStringLiteral("भेज रहे हैं…"); }
QString AppLocalizationsHi::signInCodeSentTo(const QString& number) const {
    return QStringLiteral("+91 ") + number + QStringLiteral(" पर SMS से भेजा गया");
}
QString AppLocalizationsHi::signInChange() const { return QStringLiteral("बदलें"); }
QString AppLocalizationsHi::signInCodeLabel() const { return QStringLiteral("6 अंकों का कोड"); }
QString AppLocalizationsHi::signInSigningIn() const { return QStringLiteral("साइन इन हो रहा है…"); }
QString AppLocalizationsHi::signInChecking() const { return QStringLiteral("कोड जाँच रहे हैं…"); }
QString AppLocalizationsHi::signInVerify() const { return QStringLiteral("साइन इन करें"); }
QString AppLocalizationsHi::signInResendWait(qint64 seconds) const {
    return QString(QString::number(seconds)) + QStringLiteral(" s में कोड फिर से भेजें");
}
QString AppLocalizationsHi::signInResend() const { return QStringLiteral("कोड फिर से भेजें"); }
QString AppLocalizationsHi::landSellerOnlyTitle() const { return QStringLiteral("इस नंबर पर अभी कोई दुकान नहीं है"); }
QString AppLocalizationsHi::landSellerOnlyBody() const {
    return QStringLiteral("इस नंबर पर सेल्सपर्सन अकाउंट है, पर दुकान नहीं। आप सेल्सपर्सन के रूप में आगे बढ़ सकते हैं।");
}
QString AppLocalizationsHi::landContinueSeller() const { return QStringLiteral("सेल्सपर्सन के रूप में आगे बढ़ें"); }
QString AppLocalizationsHi::landCreateShop() const { return QStringLiteral("मेरी दुकान बनाएँ"); }
QString AppLocalizationsHi::landNoSellerTitle() const {
    return QStringLiteral("इस नंबर पर अभी कोई सेल्सपर्सन अकाउंट नहीं है");
}
QString AppLocalizationsHi::landShopOnlyBody() const {
    return QStringLiteral("इस नंबर पर एक दुकान है। आपकी दुकान जैसी है वैसी ही रहेगी।");
}
QString AppLocalizationsHi::landContinueShop() const { return QStringLiteral("मेरी दुकान पर चलें"); }
QString AppLocalizationsHi::landAddSeller() const { return QStringLiteral("सेल्सपर्सन अकाउंट जोड़ें"); }
QString AppLocalizationsHi::landNoSellerBody() const { return QStringLiteral("आप अभी बना सकते हैं। इसमें पाँच छोटे कदम हैं।"); }
QString AppLocalizationsHi::landCreateSeller() const { return QStringLiteral("सेल्सपर्सन अकाउंट बनाएँ"); }
QString AppLocalizationsHi::landCannotTitle() const { return QStringLiteral("यह अकाउंट साइन इन नहीं कर सकता"); }
QString AppLocalizationsHi::landCannotBody() const { return QStringLiteral("यह दुकान या सेल्सपर्सन अकाउंट अभी चालू नहीं है।"); }
QString AppLocalizationsHi::pcsTitle() const { return QStringLiteral("अपने फ़ोन से साइन इन करें"); }
QString AppLocalizationsHi::pcsQrLabel() const { return QStringLiteral("इस कंप्यूटर का साइन-इन कोड"); }
QString AppLocalizationsHi::pcsCountdown(const QString& time) const {
    return QStringLiteral("यह कोड ") + time + QStringLiteral(" तक चलेगा");
}
QString AppLocalizationsHi::pcsWaiting() const { return QStringLiteral("आपके फ़ोन की मंज़ूरी का इंतज़ार है…"); }
QString AppLocalizationsHi::pcsFinishing() const { return QStringLiteral("मंज़ूरी मिल गई। साइन इन हो रहा है…"); }
QString AppLocalizationsHi::pcsDenied() const { return QStringLiteral("आपके फ़ोन पर साइन इन मना कर दिया गया।"); }
QString AppLocalizationsHi::pcsNewCode() const { return QStringLiteral("नया कोड दिखाएँ"); }
QString AppLocalizationsHi::pcsUseCode() const { return QStringLiteral("इसके बजाय फ़ोन नंबर और कोड इस्तेमाल करें"); }
QString AppLocalizationsHi::pcsStep1Seller() const {
    return QStringLiteral("अपने फ़ोन पर Tavelko खोलें और सेल्सपर्सन के रूप में साइन इन करें।");
}
QString AppLocalizationsHi::pcsStep1Owner() const {
    return QStringLiteral("अपने फ़ोन पर Tavelko खोलें और दुकान मालिक के रूप में साइन इन करें।");
}
QString AppLocalizationsHi::pcsStep2() const { return QStringLiteral("मेन्यू पर टैप करें और कंप्यूटर पर साइन इन चुनें।"); }
QString AppLocalizationsHi::pcsStep3() const { return QStringLiteral("कैमरा इस कोड की तरफ़ करें, फिर मंज़ूर करें पर टैप करें।"); }
QString AppLocalizationsHi::pcsRememberDevice() const { return QStringLiteral("मेरा PC: 30 दिन तक साइन इन रहें"); }
QString AppLocalizationsHi::pcsRememberShared() const { return QStringLiteral("साझा PC: 12 घंटे बाद साइन आउट"); }
QString AppLocalizationsHi::pcsDeviceLimit() const {
    return QStringLiteral(
        "इस दुकान में पहले से ही जितने डिवाइस हो सकते हैं उतने हैं, इसलिए यह कंप्यूटर नहीं जुड़ सकता। अपने फ़ोन पर काउंटर खोलें, जो काउंटर अब काम में नहीं है उसे हटाएँ, फिर कोशिश करें।");
}
QString AppLocalizationsHi::pcsApproverGone() const {
    return QStringLiteral(
        "जिस अकाउंट ने मंज़ूरी दी थी उसके पास अब वह रोल नहीं है। नया कोड दिखाएँ पर टैप करें, फिर उस फ़ोन से मंज़ूरी दें जिसके पास यह रोल है।");
}
QString AppLocalizationsHi::pcsOtherShopAsk(const QString& contact) const {
    return QStringLiteral(
               "इस कंप्यूटर पर पहले से किसी दूसरी दुकान का डेटा है, इसलिए यह दुकान नहीं खुल सकती। कुछ भी डिलीट नहीं हुआ। मदद के लिए ") +
           contact + QStringLiteral(" से पूछें।");
}
QString AppLocalizationsHi::pcsOtherShopAskSupportTeam() const {
    return QStringLiteral(
        "इस कंप्यूटर पर पहले से किसी दूसरी दुकान का डेटा है, इसलिए यह दुकान नहीं खुल सकती। कुछ भी डिलीट नहीं हुआ। मदद के लिए अपने ऐप की सहायता टीम से पूछें।");
}
QString AppLocalizationsHi::pcsSessionEnded() const {
    return QStringLiteral(
        "यह कंप्यूटर साइन इन पूरा करे उससे पहले फ़ोन का साइन इन खत्म हो गया। नया कोड दिखाएँ पर टैप करें और फिर से मंज़ूरी दें।");
}
QString AppLocalizationsHi::pcsCannotOpen() const {
    return QStringLiteral(
        "यह अकाउंट इस रोल में इस कंप्यूटर पर साइन इन नहीं कर सकता। अपने फ़ोन पर रोल जाँचें, फिर नया कोड दिखाएँ पर टैप करें।");
}
QString AppLocalizationsHi::pcsOfflineApproved() const {
    return QStringLiteral("मंज़ूरी मिल गई, पर यह कंप्यूटर ऑनलाइन नहीं है। इसे इंटरनेट से जोड़ें, फिर फिर कोशिश करें पर टैप करें।");
}
QString AppLocalizationsHi::pcsUnavailableApproved() const {
    return QStringLiteral("मंज़ूरी मिल गई, पर सेवा से जवाब नहीं आया। थोड़ा रुकें, फिर फिर कोशिश करें पर टैप करें।");
}
QString AppLocalizationsHi::csTitle() const { return QStringLiteral("अपनी दुकान बनाएँ"); }
QString AppLocalizationsHi::csProgress(qint64 step) const {
    return QStringLiteral("कदम ") + QString::number(step) + QStringLiteral(" / 4");
}
QString AppLocalizationsHi::csHeadingAbout() const { return QStringLiteral("आपकी दुकान के बारे में"); }
QString AppLocalizationsHi::csHeadingWhere() const { return QStringLiteral("आपकी दुकान कहाँ है?"); }
QString AppLocalizationsHi::csHeadingPhotos() const { return QStringLiteral("दो फ़ोटो"); }
QString AppLocalizationsHi::csHeadingWho() const { return QStringLiteral("आपकी दुकान कौन देख सकता है?"); }
QString AppLocalizationsHi::csNext() const { return QStringLiteral("आगे"); }
QString AppLocalizationsHi::csCreate() const { return QStringLiteral("दुकान बनाएँ"); }
QString AppLocalizationsHi::csCreating() const { return QStringLiteral("बना रहे हैं…"); }
QString AppLocalizationsHi::csShopName() const { return QStringLiteral("दुकान का नाम"); }
QString AppLocalizationsHi::csUpi() const { return QStringLiteral("दुकान की UPI ID (ज़रूरी नहीं)"); }
QString AppLocalizationsHi::csUpiHelp() const {
    return QStringLiteral("ग्राहक सीधे इसी UPI ID पर पेमेंट करेंगे। आप इसे बाद में जोड़ या बदल सकते हैं।");
}
QString AppLocalizationsHi::csLocation() const { return QStringLiteral("दुकान की लोकेशन (ज़रूरी नहीं)"); }
QString AppLocalizationsHi::csLocationHelp() const {
    return QStringLiteral(
        "GPS नहीं चल रहा? यहाँ कोऑर्डिनेट लिखें या पेस्ट करें, पहले अक्षांश (latitude)। मैप ऐप में अपनी दुकान पर दबाकर रखें और नंबर कॉपी करें। ये जैसे लिखे हैं वैसे ही सेव होंगे।");
}
QString AppLocalizationsHi::csArea() const { return QStringLiteral("इलाका (ज़रूरी नहीं)"); }
QString AppLocalizationsHi::csAreaHelp() const {
    return QStringLiteral("आपके फ़ोन की मैप सेवा जगह जानती है तो यह अपने आप भर जाता है। आप इसे बदल सकते हैं।");
}
QString AppLocalizationsHi::csAddress() const { return QStringLiteral("पता (ज़रूरी नहीं)"); }
QString AppLocalizationsHi::csAddressHelp() const {
    return QStringLiteral("विक्रेता पता तभी देखेंगे जब आप उनका कोटेशन मान लेंगे।");
}
QString AppLocalizationsHi::csNoCamera() const {
    return QStringLiteral("इस डिवाइस में कैमरा नहीं है। आप अभी दुकान बना सकते हैं और फ़ोटो बाद में अपने फ़ोन से जोड़ सकते हैं।");
}
QString AppLocalizationsHi::csVisibilityNotice() const {
    return QStringLiteral(
        "आपकी दुकान पहले दिन से ग्राहक खोज में दिखेगी। आस-पास के ग्राहक कोई सामान खोजकर देख सकते हैं कि वह आपकी दुकान में स्टॉक में है या नहीं: सिर्फ़ हाँ या ना। वे आपके दाम या आपके पास कितना माल है, कभी नहीं देखते। आप इसे अभी बंद कर सकते हैं, या बाद में कभी भी मेन्यू में ग्राहक खोज में जाकर।");
}
QString AppLocalizationsHi::csVisibleSwitch() const { return QStringLiteral("मेरी दुकान ग्राहक खोज में दिखाएँ"); }
QString AppLocalizationsHi::csSellersNotice() const {
    return QStringLiteral(
        "विक्रेता आपकी दुकान का नाम, इलाका, मैप पर जगह और कौन सा माल कम है, देखते हैं। आपकी फ़ोटो, पता और फ़ोन नंबर सिर्फ़ तब, जब आप उनका कोटेशन मान लें। आप इसे कभी भी मेन्यू में बदल सकते हैं।");
}
QString AppLocalizationsHi::csSellersSwitch() const {
    return QStringLiteral("आस-पास के विक्रेताओं को मेरा कम स्टॉक वाला माल देखने दें");
}
QString AppLocalizationsHi::csNameEmpty() const { return QStringLiteral("अपनी दुकान का नाम लिखें"); }
QString AppLocalizationsHi::csTooLong(qint64 limit) const {
    return QString(QString::number(limit)) + QStringLiteral(" अक्षर या उससे कम लिखें");
}
QString AppLocalizationsHi::csPlainChars() const { return QStringLiteral("सिर्फ़ अक्षर, अंक और आम विराम चिह्न इस्तेमाल करें"); }
QString AppLocalizationsHi::cpInvalid() const {
    return QStringLiteral("कुछ जानकारी स्वीकार नहीं हुई। जाँचकर फिर कोशिश करें।");
}
QString AppLocalizationsHi::cpNotAllowed() const { return QStringLiteral("यह अकाउंट दुकान नहीं बना सकता।"); }
QString AppLocalizationsHi::cpSessionEnded() const {
    return QStringLiteral("आपका साइन इन खत्म हो गया है। फिर से साइन इन करने के लिए दूसरा नंबर इस्तेमाल करें।");
}
QString AppLocalizationsHi::cpPhotoRejected() const {
    return QStringLiteral("सर्वर ने एक फ़ोटो स्वीकार नहीं की। फ़ोटो फिर से लें।");
}
QString AppLocalizationsHi::cpAlreadyHasShop() const {
    return QStringLiteral("इस नंबर पर पहले से एक दुकान है। दुकानदार पर जाएँ का इस्तेमाल करें।");
}
QString AppLocalizationsHi::sellerSignupTitle() const { return QStringLiteral("सेल्सपर्सन साइन-अप"); }

}  // namespace tavelko
