// Hindi: The home shell: its tabs, the exit dialog, the language sheet and the role switcher.
#include "l10n/app_localizations.h"

namespace tavelko {

// Shell, dialogs, sheets and shared views.
QString AppLocalizationsHi::tabBilling() const { return QStringLiteral("बिलिंग"); }
QString AppLocalizationsHi::tabReports() const { return QStringLiteral("रिपोर्ट"); }
QString AppLocalizationsHi::tabHistory() const { return QStringLiteral("हिस्ट्री"); }
QString AppLocalizationsHi::tabRestock() const { return QStringLiteral("स्टॉक कोटेशन"); }
QString AppLocalizationsHi::tabSettings() const { return QStringLiteral("सेटिंग्स"); }
QString AppLocalizationsHi::exitTitle() const { return QStringLiteral("Tavelko बंद करें?"); }
QString AppLocalizationsHi::exitText() const { return QStringLiteral("ऐप बंद हो जाएगा।"); }
QString AppLocalizationsHi::exitTextBillSaved() const { return QStringLiteral("ऐप बंद हो जाएगा। आपका चालू बिल सेव है।"); }
QString AppLocalizationsHi::exitCancel() const { return QStringLiteral("रद्द करें"); }
QString AppLocalizationsHi::exitYes() const { return QStringLiteral("बंद करें"); }
QString AppLocalizationsHi::languageTitle() const { return QStringLiteral("भाषा"); }
QString AppLocalizationsHi::languageNote() const {
    return QStringLiteral("सिर्फ़ इस डिवाइस पर लागू। सामान, दुकान और ग्राहकों के नाम वैसे ही रहेंगे जैसे आपने लिखे।");
}
QString AppLocalizationsHi::roleSheetTitle() const { return QStringLiteral("रोल बदलें"); }
QString AppLocalizationsHi::roleShopkeeper() const { return QStringLiteral("दुकानदार"); }
QString AppLocalizationsHi::roleSalesperson() const { return QStringLiteral("सेल्सपर्सन"); }
QString AppLocalizationsHi::roleCurrent() const { return QStringLiteral("अभी का रोल"); }
QString AppLocalizationsHi::roleShopNotHere() const {
    return QStringLiteral(
        "आपकी दुकान अभी इस फ़ोन पर नहीं है। दुकानदार चुनने पर दुकान यहाँ आ जाएगी और इस फ़ोन का अपना काउंटर बनेगा।");
}
QString AppLocalizationsHi::roleHubWarning() const {
    return QStringLiteral("जब तक आप सेल्सपर्सन हैं, दुकान का Wi-Fi हब बंद रहेगा। काउंटर अपने फ़ोन पर बिलिंग करते रहेंगे।");
}
QString AppLocalizationsHi::roleSwitching() const { return QStringLiteral("बदल रहे हैं…"); }
QString AppLocalizationsHi::roleOfflineShopkeeper() const {
    return QStringLiteral(
        "दुकानदार पर जाने के लिए इस फ़ोन पर इंटरनेट चाहिए, ताकि आपकी दुकान यहाँ आ सके। फ़ोन ऑनलाइन होने पर फिर कोशिश करें।");
}
QString AppLocalizationsHi::roleOfflineSalesperson() const {
    return QStringLiteral("सेल्सपर्सन पर जाने के लिए इंटरनेट चाहिए। फ़ोन ऑनलाइन होने पर फिर कोशिश करें।");
}
QString AppLocalizationsHi::roleNotAllowed() const { return QStringLiteral("यह अकाउंट साइन इन नहीं कर सकता।"); }
QString AppLocalizationsHi::roleUnavailable() const {
    return QStringLiteral("सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।");
}
QString AppLocalizationsHi::roleWaitingSales(qint64 count) const {
    return pluralIsOne(count)
               ? QString::number(count) + QStringLiteral(" बिक्री भेजनी बाकी है। भेजने के लिए दुकानदार पर जाएँ।")
               : QString::number(count) + QStringLiteral(" बिक्रियाँ भेजनी बाकी हैं। भेजने के लिए दुकानदार पर जाएँ।");
}

}  // namespace tavelko
