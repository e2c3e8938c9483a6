#include "l10n/app_localizations.h"

namespace tavelko {

// --- English ---

QString AppLocalizations::usTitle() const { return QStringLiteral("UPI payments"); }
QString AppLocalizations::usIntro() const {
    return QStringLiteral("Customers pay straight to this UPI ID, with no fee. Check it carefully: a wrong ID sends "
                          "their money to someone else.");
}
QString AppLocalizations::usVpaLabel() const { return QStringLiteral("Shop UPI ID"); }
QString AppLocalizations::usNameLabel() const { return QStringLiteral("Shop name customers see"); }
QString AppLocalizations::usNameHelp() const {
    return QStringLiteral("This is your shop's name everywhere: on bills, in customer search and on the payment QR. "
                          "The QR shows only the first 40 characters.");
}
QString AppLocalizations::usUpiRefused() const {
    return QStringLiteral("The server refused this UPI ID. It still works for payments on this device. Change it "
                          "and save to try again.");
}
QString AppLocalizations::usNameRefused() const {
    return QStringLiteral("The server refused this shop name. It is kept on this device only. Change it and save to "
                          "try again.");
}
QString AppLocalizations::usPending() const {
    return QStringLiteral("Not sent to the server yet. It is sent as soon as this device is online.");
}
QString AppLocalizations::usSave() const { return QStringLiteral("Save"); }
QString AppLocalizations::usOffHint() const { return QStringLiteral("Leave the UPI ID empty to turn UPI payments off."); }

// --- Hindi ---

QString AppLocalizationsHi::usTitle() const { return QStringLiteral("UPI पेमेंट"); }
QString AppLocalizationsHi::usIntro() const {
    return QStringLiteral("ग्राहक बिना किसी फ़ीस के सीधे इसी UPI ID पर पैसे भेजते हैं। इसे ध्यान से जाँच लें: ग़लत ID "
                          "होने पर उनका पैसा किसी और के पास चला जाएगा।");
}
QString AppLocalizationsHi::usVpaLabel() const { return QStringLiteral("दुकान की UPI ID"); }
QString AppLocalizationsHi::usNameLabel() const { return QStringLiteral("ग्राहकों को दिखने वाला दुकान का नाम"); }
QString AppLocalizationsHi::usNameHelp() const {
    return QStringLiteral("हर जगह आपकी दुकान का यही नाम रहेगा: बिलों पर, ग्राहक खोज में और पेमेंट QR पर। QR पर सिर्फ़ "
                          "पहले 40 अक्षर दिखते हैं।");
}
QString AppLocalizationsHi::usUpiRefused() const {
    return QStringLiteral("सर्वर ने यह UPI ID नहीं मानी। इस डिवाइस पर पेमेंट लेने के लिए यह अब भी चलती है। फिर से "
                          "कोशिश करने के लिए इसे बदलकर सेव करें।");
}
QString AppLocalizationsHi::usNameRefused() const {
    return QStringLiteral("सर्वर ने दुकान का यह नाम नहीं माना। यह सिर्फ़ इसी डिवाइस पर रखा है। फिर से कोशिश करने के "
                          "लिए इसे बदलकर सेव करें।");
}
QString AppLocalizationsHi::usPending() const {
    return QStringLiteral("अभी सर्वर पर नहीं भेजा गया। यह डिवाइस ऑनलाइन होते ही भेज दिया जाएगा।");
}
QString AppLocalizationsHi::usSave() const { return QStringLiteral("सेव करें"); }
QString AppLocalizationsHi::usOffHint() const {
    return QStringLiteral("UPI पेमेंट बंद करने के लिए UPI ID ख़ाली छोड़ दें।");
}

// --- Kannada ---

QString AppLocalizationsKn::usTitle() const { return QStringLiteral("UPI ಪಾವತಿಗಳು"); }
QString AppLocalizationsKn::usIntro() const {
    return QStringLiteral("ಗ್ರಾಹಕರು ಯಾವುದೇ ಶುಲ್ಕವಿಲ್ಲದೆ ನೇರವಾಗಿ ಈ UPI ID ಗೆ ಪಾವತಿಸುತ್ತಾರೆ. ಇದನ್ನು ಎಚ್ಚರಿಕೆಯಿಂದ "
                          "ಪರಿಶೀಲಿಸಿ: ತಪ್ಪು ID ಇದ್ದರೆ ಅವರ ಹಣ ಬೇರೆಯವರಿಗೆ ಹೋಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::usVpaLabel() const { return QStringLiteral("ಅಂಗಡಿಯ UPI ID"); }
QString AppLocalizationsKn::usNameLabel() const { return QStringLiteral("ಗ್ರಾಹಕರಿಗೆ ಕಾಣುವ ಅಂಗಡಿಯ ಹೆಸರು"); }
QString AppLocalizationsKn::usNameHelp() const {
    return QStringLiteral("ಎಲ್ಲೆಡೆ ನಿಮ್ಮ ಅಂಗಡಿಯ ಹೆಸರು ಇದೇ: ಬಿಲ್‌ಗಳಲ್ಲಿ, ಗ್ರಾಹಕರ ಹುಡುಕಾಟದಲ್ಲಿ ಮತ್ತು ಪಾವತಿ QR ನಲ್ಲಿ. QR "
                          "ನಲ್ಲಿ ಮೊದಲ 40 ಅಕ್ಷರಗಳು ಮಾತ್ರ ಕಾಣುತ್ತವೆ.");
}
QString AppLocalizationsKn::usUpiRefused() const {
    return QStringLiteral("ಸರ್ವರ್ ಈ UPI ID ಯನ್ನು ತಿರಸ್ಕರಿಸಿದೆ. ಈ ಸಾಧನದಲ್ಲಿ ಪಾವತಿಗಳಿಗೆ ಇದು ಈಗಲೂ ಕೆಲಸ ಮಾಡುತ್ತದೆ. "
                          "ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಲು ಇದನ್ನು ಬದಲಾಯಿಸಿ ಸೇವ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::usNameRefused() const {
    return QStringLiteral("ಸರ್ವರ್ ಈ ಅಂಗಡಿಯ ಹೆಸರನ್ನು ತಿರಸ್ಕರಿಸಿದೆ. ಇದು ಈ ಸಾಧನದಲ್ಲಿ ಮಾತ್ರ ಉಳಿದಿದೆ. ಮತ್ತೆ "
                          "ಪ್ರಯತ್ನಿಸಲು ಇದನ್ನು ಬದಲಾಯಿಸಿ ಸೇವ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::usPending() const {
    return QStringLiteral("ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ. ಈ ಸಾಧನ ಆನ್‌ಲೈನ್ ಆದ ತಕ್ಷಣ ಕಳುಹಿಸಲಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::usSave() const { return QStringLiteral("ಸೇವ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::usOffHint() const {
    return QStringLiteral("UPI ಪಾವತಿಗಳನ್ನು ಆಫ್ ಮಾಡಲು UPI ID ಯನ್ನು ಖಾಲಿ ಬಿಡಿ.");
}

}  // namespace tavelko
