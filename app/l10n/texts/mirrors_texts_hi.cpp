// Hindi: Texts of the server mirrors: the device list's last-seen times, the low-stock sharing
// sheet and its problems. The last-seen counts take the singular form only for 1.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::mrSeenNever() const { return QStringLiteral("कभी नहीं"); }
QString AppLocalizationsHi::mrSeenJustNow() const { return QStringLiteral("अभी-अभी"); }
QString AppLocalizationsHi::mrSeenMinutesAgo(qint64 n) const {
    return n == 1 ? QStringLiteral("1 मिनट पहले") : QString::number(n) + QStringLiteral(" मिनट पहले");
}
QString AppLocalizationsHi::mrSeenHoursAgo(qint64 n) const {
    return n == 1 ? QStringLiteral("1 घंटा पहले") : QString::number(n) + QStringLiteral(" घंटे पहले");
}
QString AppLocalizationsHi::mrSeenDaysAgo(qint64 n) const {
    return n == 1 ? QStringLiteral("1 दिन पहले") : QString::number(n) + QStringLiteral(" दिन पहले");
}
QString AppLocalizationsHi::mrSharingTitle() const { return QStringLiteral("सेल्सपर्सन के साथ कम स्टॉक साझा करें"); }
QString AppLocalizationsHi::mrSeeIntro() const {
    return QStringLiteral("यह चालू होने पर आपके इलाक़े में काम करने वाले सेल्सपर्सन ये देख सकते हैं:");
}
QString AppLocalizationsHi::mrSeeShop() const {
    return QStringLiteral("आपकी दुकान का नाम और सही लोकेशन, और वह उनसे कितनी दूर है।");
}
QString AppLocalizationsHi::mrSeeProducts() const {
    return QStringLiteral("आपके कौन-से सामान कम हो रहे हैं: नाम, कैटेगरी, यूनिट, कितने बचे हैं, आपका अलर्ट लेवल और कब से।");
}
QString AppLocalizationsHi::mrSharingAlerts() const {
    return QStringLiteral(
        "आपका सामान कम होने पर उन्हें बताया भी जा सकता है: जिन दुकानों पर वे क़रीब से नज़र रखते हैं उनके बारे में तुरंत, बाक़ी हर दुकान के बारे में लगभग हर 15 मिनट में एक सारांश में।");
}
QString AppLocalizationsHi::mrSharingNever() const {
    return QStringLiteral("वे आपके दाम, लागत, बिक्री, मुनाफ़ा या फ़ोन नंबर कभी नहीं देखते।");
}
QString AppLocalizationsHi::mrSharingOffers() const {
    return QStringLiteral("वे आपको रीस्टॉक ऑफ़र भेज सकते हैं। जब तक आप कोई ऑफ़र मंज़ूर नहीं करते, आपके स्टॉक में कुछ नहीं जुड़ता।");
}
QString AppLocalizationsHi::mrSharingFooter() const {
    return QStringLiteral("शुरू में बंद रहता है। बदलाव तुरंत लागू होता है। पहले से भेजे गए ऑफ़र खुले रहते हैं।");
}
QString AppLocalizationsHi::mrSwitchTitle() const { return QStringLiteral("मेरा कम स्टॉक सेल्सपर्सन के साथ साझा करें"); }
QString AppLocalizationsHi::mrSwitchOn() const {
    return QStringLiteral("चालू: आपके इलाक़े के सेल्सपर्सन आपका कम स्टॉक देख सकते हैं।");
}
QString AppLocalizationsHi::mrSwitchOff() const { return QStringLiteral("बंद: सेल्सपर्सन आपकी दुकान नहीं देख सकते।"); }
QString AppLocalizationsHi::mrNoLocation() const {
    return QStringLiteral(
        "आपकी दुकान की अभी कोई लोकेशन नहीं है, इसलिए सेल्सपर्सन उसे नहीं देख सकते। इसे मेन्यू में ग्राहक खोज के अंदर जोड़ें। यह वही लोकेशन है।");
}
QString AppLocalizationsHi::mrSharingSaved() const { return QStringLiteral("सेव हो गया। यह तुरंत लागू होता है।"); }
QString AppLocalizationsHi::mrNothingChanged() const { return QStringLiteral("कुछ भी नहीं बदला गया।"); }
QString AppLocalizationsHi::mrSharingSessionEnded() const {
    return QStringLiteral("आपका साइन-इन खत्म हो गया। इसे बदलने के लिए फिर से साइन इन करें।");
}
QString AppLocalizationsHi::mrSharingNotAllowed() const { return QStringLiteral("इसे सिर्फ़ दुकान का मालिक बदल सकता है।"); }
QString AppLocalizationsHi::mrSharingNotFound() const { return QStringLiteral("सर्वर पर आपकी दुकान नहीं मिली।"); }
QString AppLocalizationsHi::mrSharingOffline() const {
    return QStringLiteral("इंटरनेट कनेक्शन नहीं है। इसे सिर्फ़ तब बदला जा सकता है जब यह डिवाइस ऑनलाइन हो।");
}
QString AppLocalizationsHi::mrSharingUnavailable() const {
    return QStringLiteral("सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।");
}

}  // namespace tavelko
