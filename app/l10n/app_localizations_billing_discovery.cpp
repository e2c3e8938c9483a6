#include "l10n/app_localizations.h"

namespace tavelko {

// --- English ---

QString AppLocalizations::csSearchTitle() const { return QStringLiteral("Customers finding your shop"); }
QString AppLocalizations::csSearchExplainer() const {
    return QStringLiteral("When customer search is switched on, customers near you can search for a product and see "
                          "whether your shop has it in stock: yes or no only. They never see your prices or how many "
                          "you have.");
}
QString AppLocalizations::csSearchSwitchLine() const {
    return QStringLiteral("On by default. Turn it off to keep your shop out of customer search.");
}
QString AppLocalizations::csSearchNotLive() const {
    return QStringLiteral("Customer search is not switched on yet. Your choice is kept on this device and applies "
                          "when it is.");
}
QString AppLocalizations::csShopLocation() const { return QStringLiteral("Shop location"); }
QString AppLocalizations::csSearchLocationHelp() const {
    return QStringLiteral("Customers only find shops that have a location. In a map app, press and hold on your "
                          "shop, copy the numbers and paste them here, latitude first. Customers see your shop name "
                          "and how far it is from them. ") +
           QStringLiteral("Salespeople who see your low stock (Share with salespeople, in the menu) use this "
                          "location too.") +
           QStringLiteral(" Leave this empty to remove the location.");
}
QString AppLocalizations::csSavedLocationNote() const {
    return QStringLiteral("A location is already saved for your shop on the server, but this device cannot show it. "
                          "Leave the field empty to keep it, or paste new coordinates to replace it.");
}
QString AppLocalizations::csSavedLocationRemoved() const {
    return QStringLiteral("The saved location will be removed when you save.");
}
QString AppLocalizations::csRemoveSavedLocation() const { return QStringLiteral("Remove the saved location"); }
QString AppLocalizations::csKeepSavedLocation() const { return QStringLiteral("Keep the saved location"); }
QString AppLocalizations::csClearLocation() const { return QStringLiteral("Clear location"); }
QString AppLocalizations::csSearchRefused() const {
    return QStringLiteral("The server refused this choice, so it is kept on this device only and customers do not see "
                          "it. Change it and save to try again.");
}
QString AppLocalizations::csSearchPending() const {
    return QStringLiteral("Not sent to the server yet. It is sent as soon as this device is online.");
}
QString AppLocalizations::csUseCurrentLocation() const { return QStringLiteral("Use my current location"); }
QString AppLocalizations::csLocating() const { return QStringLiteral("Finding your location…"); }
QString AppLocalizations::csLocationUnavailable() const {
    return QStringLiteral("This device cannot find its location. Type or paste the coordinates instead.");
}
QString AppLocalizations::csLocationBlocked() const {
    return QStringLiteral("Location is blocked for this app. Allow it in the settings, or type the coordinates.");
}
QString AppLocalizations::csLocationOff() const {
    return QStringLiteral("Location is switched off on this device. Switch it on, or type the coordinates.");
}
QString AppLocalizations::csLocationNoFix() const {
    return QStringLiteral("No position came in time. Try again, or type the coordinates.");
}

// --- Hindi ---

QString AppLocalizationsHi::csSearchTitle() const { return QStringLiteral("ग्राहक आपकी दुकान कैसे ढूँढें"); }
QString AppLocalizationsHi::csSearchExplainer() const {
    return QStringLiteral("ग्राहक खोज चालू होने पर आपके आस-पास के ग्राहक किसी सामान को खोजकर देख सकते हैं कि वह आपकी "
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
    return QStringLiteral("ग्राहक सिर्फ़ उन्हीं दुकानों को ढूँढ पाते हैं जिनकी लोकेशन हो। मैप ऐप में अपनी दुकान पर दबाकर "
                          "रखें, नंबर कॉपी करें और यहाँ पेस्ट करें, पहले अक्षांश (latitude)। ग्राहक आपकी दुकान का नाम "
                          "और उनसे दूरी देखते हैं। ") +
           QStringLiteral("आपका कम स्टॉक देखने वाले सेल्समैन (मेन्यू में, सेल्समैन के साथ शेयर करें) भी यही "
                          "लोकेशन इस्तेमाल करते हैं।") +
           QStringLiteral(" लोकेशन हटाने के लिए इसे ख़ाली छोड़ दें।");
}
QString AppLocalizationsHi::csSavedLocationNote() const {
    return QStringLiteral("सर्वर पर आपकी दुकान की एक लोकेशन पहले से सेव है, पर यह डिवाइस उसे नहीं दिखा सकता। उसे रखने "
                          "के लिए फ़ील्ड ख़ाली छोड़ें, या बदलने के लिए नए कोऑर्डिनेट पेस्ट करें।");
}
QString AppLocalizationsHi::csSavedLocationRemoved() const {
    return QStringLiteral("सेव करने पर सेव की हुई लोकेशन हटा दी जाएगी।");
}
QString AppLocalizationsHi::csRemoveSavedLocation() const { return QStringLiteral("सेव की हुई लोकेशन हटाएँ"); }
QString AppLocalizationsHi::csKeepSavedLocation() const { return QStringLiteral("सेव की हुई लोकेशन रखें"); }
QString AppLocalizationsHi::csClearLocation() const { return QStringLiteral("लोकेशन मिटाएँ"); }
QString AppLocalizationsHi::csSearchRefused() const {
    return QStringLiteral("सर्वर ने यह पसंद नहीं मानी, इसलिए यह सिर्फ़ इस डिवाइस पर रखी है और ग्राहक इसे नहीं देखते। "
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

// --- Kannada ---

QString AppLocalizationsKn::csSearchTitle() const { return QStringLiteral("ಗ್ರಾಹಕರು ನಿಮ್ಮ ಅಂಗಡಿಯನ್ನು ಹುಡುಕುವುದು"); }
QString AppLocalizationsKn::csSearchExplainer() const {
    return QStringLiteral("ಗ್ರಾಹಕರ ಹುಡುಕಾಟ ಆನ್ ಆಗಿದ್ದಾಗ, ನಿಮ್ಮ ಹತ್ತಿರದ ಗ್ರಾಹಕರು ಒಂದು ವಸ್ತುವನ್ನು ಹುಡುಕಿ ಅದು ನಿಮ್ಮ "
                          "ಅಂಗಡಿಯಲ್ಲಿ ಸ್ಟಾಕ್‌ನಲ್ಲಿ ಇದೆಯೇ ಎಂದು ನೋಡಬಹುದು: ಹೌದು ಅಥವಾ ಇಲ್ಲ ಮಾತ್ರ. ಅವರು ನಿಮ್ಮ ಬೆಲೆಗಳನ್ನಾಗಲೀ "
                          "ನಿಮ್ಮ ಬಳಿ ಎಷ್ಟು ಇದೆ ಎಂಬುದನ್ನಾಗಲೀ ಎಂದಿಗೂ ನೋಡುವುದಿಲ್ಲ.");
}
QString AppLocalizationsKn::csSearchSwitchLine() const {
    return QStringLiteral("ಮೊದಲಿನಿಂದಲೇ ಆನ್ ಆಗಿದೆ. ನಿಮ್ಮ ಅಂಗಡಿಯನ್ನು ಗ್ರಾಹಕರ ಹುಡುಕಾಟದಿಂದ ಹೊರಗಿಡಲು ಇದನ್ನು ಆಫ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::csSearchNotLive() const {
    return QStringLiteral("ಗ್ರಾಹಕರ ಹುಡುಕಾಟ ಇನ್ನೂ ಆನ್ ಆಗಿಲ್ಲ. ನಿಮ್ಮ ಆಯ್ಕೆ ಈ ಸಾಧನದಲ್ಲಿ ಉಳಿದಿದೆ ಮತ್ತು ಅದು ಆನ್ ಆದಾಗ "
                          "ಜಾರಿಯಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::csShopLocation() const { return QStringLiteral("ಅಂಗಡಿಯ ಸ್ಥಳ"); }
QString AppLocalizationsKn::csSearchLocationHelp() const {
    return QStringLiteral("ಸ್ಥಳ ಇರುವ ಅಂಗಡಿಗಳನ್ನು ಮಾತ್ರ ಗ್ರಾಹಕರು ಹುಡುಕಬಹುದು. ಮ್ಯಾಪ್ ಆ್ಯಪ್‌ನಲ್ಲಿ ನಿಮ್ಮ ಅಂಗಡಿಯ ಮೇಲೆ ಒತ್ತಿ "
                          "ಹಿಡಿಯಿರಿ, ಸಂಖ್ಯೆಗಳನ್ನು ಕಾಪಿ ಮಾಡಿ ಇಲ್ಲಿ ಪೇಸ್ಟ್ ಮಾಡಿ, ಮೊದಲು ಅಕ್ಷಾಂಶ (latitude). ಗ್ರಾಹಕರು ನಿಮ್ಮ "
                          "ಅಂಗಡಿಯ ಹೆಸರು ಮತ್ತು ಅವರಿಂದ ಎಷ್ಟು ದೂರ ಎಂದು ನೋಡುತ್ತಾರೆ. ") +
           QStringLiteral("ನಿಮ್ಮ ಕಡಿಮೆ ಸ್ಟಾಕ್ ನೋಡುವ ಮಾರಾಟಗಾರರೂ (ಮೆನುವಿನಲ್ಲಿ, ಮಾರಾಟಗಾರರೊಂದಿಗೆ ಹಂಚಿಕೊಳ್ಳಿ) ಇದೇ ಸ್ಥಳವನ್ನು "
                          "ಬಳಸುತ್ತಾರೆ.") +
           QStringLiteral(" ಸ್ಥಳವನ್ನು ತೆಗೆದುಹಾಕಲು ಇದನ್ನು ಖಾಲಿ ಬಿಡಿ.");
}
QString AppLocalizationsKn::csSavedLocationNote() const {
    return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಗೆ ಸರ್ವರ್‌ನಲ್ಲಿ ಈಗಾಗಲೇ ಒಂದು ಸ್ಥಳ ಉಳಿಸಲಾಗಿದೆ, ಆದರೆ ಈ ಸಾಧನ ಅದನ್ನು ತೋರಿಸಲಾರದು. "
                          "ಅದನ್ನು ಉಳಿಸಿಕೊಳ್ಳಲು ಫೀಲ್ಡ್ ಖಾಲಿ ಬಿಡಿ, ಅಥವಾ ಬದಲಿಸಲು ಹೊಸ ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಪೇಸ್ಟ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::csSavedLocationRemoved() const {
    return QStringLiteral("ನೀವು ಉಳಿಸಿದಾಗ ಉಳಿಸಿದ ಸ್ಥಳವನ್ನು ತೆಗೆದುಹಾಕಲಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::csRemoveSavedLocation() const { return QStringLiteral("ಉಳಿಸಿದ ಸ್ಥಳವನ್ನು ತೆಗೆದುಹಾಕಿ"); }
QString AppLocalizationsKn::csKeepSavedLocation() const { return QStringLiteral("ಉಳಿಸಿದ ಸ್ಥಳವನ್ನು ಇಟ್ಟುಕೊಳ್ಳಿ"); }
QString AppLocalizationsKn::csClearLocation() const { return QStringLiteral("ಸ್ಥಳವನ್ನು ಅಳಿಸಿ"); }
QString AppLocalizationsKn::csSearchRefused() const {
    return QStringLiteral("ಸರ್ವರ್ ಈ ಆಯ್ಕೆಯನ್ನು ನಿರಾಕರಿಸಿದೆ, ಹಾಗಾಗಿ ಇದು ಈ ಸಾಧನದಲ್ಲಿ ಮಾತ್ರ ಉಳಿದಿದೆ ಮತ್ತು ಗ್ರಾಹಕರಿಗೆ "
                          "ಕಾಣುವುದಿಲ್ಲ. ಇದನ್ನು ಬದಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಲು ಉಳಿಸಿ.");
}
QString AppLocalizationsKn::csSearchPending() const {
    return QStringLiteral("ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ. ಈ ಸಾಧನ ಆನ್‌ಲೈನ್ ಆದ ತಕ್ಷಣ ಕಳುಹಿಸಲಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::csUseCurrentLocation() const { return QStringLiteral("ನನ್ನ ಈಗಿನ ಸ್ಥಳ ಬಳಸಿ"); }
QString AppLocalizationsKn::csLocating() const { return QStringLiteral("ನಿಮ್ಮ ಸ್ಥಳವನ್ನು ಹುಡುಕುತ್ತಿದೆ…"); }
QString AppLocalizationsKn::csLocationUnavailable() const {
    return QStringLiteral("ಈ ಸಾಧನಕ್ಕೆ ತನ್ನ ಸ್ಥಳ ಕಂಡುಹಿಡಿಯಲು ಆಗುವುದಿಲ್ಲ. ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಬರೆಯಿರಿ ಅಥವಾ ಪೇಸ್ಟ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::csLocationBlocked() const {
    return QStringLiteral("ಈ ಆ್ಯಪ್‌ಗೆ ಸ್ಥಳವನ್ನು ತಡೆಯಲಾಗಿದೆ. ಸೆಟ್ಟಿಂಗ್‌ಗಳಲ್ಲಿ ಅನುಮತಿ ನೀಡಿ, ಅಥವಾ ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಬರೆಯಿರಿ.");
}
QString AppLocalizationsKn::csLocationOff() const {
    return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಸ್ಥಳ ಆಫ್ ಆಗಿದೆ. ಅದನ್ನು ಆನ್ ಮಾಡಿ, ಅಥವಾ ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಬರೆಯಿರಿ.");
}
QString AppLocalizationsKn::csLocationNoFix() const {
    return QStringLiteral("ಸಮಯಕ್ಕೆ ಸರಿಯಾಗಿ ಸ್ಥಳ ಸಿಗಲಿಲ್ಲ. ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ, ಅಥವಾ ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಬರೆಯಿರಿ.");
}

}  // namespace tavelko
