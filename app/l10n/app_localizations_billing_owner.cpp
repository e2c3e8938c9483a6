#include "l10n/app_localizations.h"

namespace tavelko {

// --- English ---

QString AppLocalizations::oaUpiSettings() const { return QStringLiteral("UPI settings"); }
QString AppLocalizations::oaCustomerSearch() const { return QStringLiteral("Customer search"); }
QString AppLocalizations::oaSignOut() const { return QStringLiteral("Sign out"); }
QString AppLocalizations::oaUnpairDevice() const { return QStringLiteral("Unpair this device"); }
QString AppLocalizations::oaRoleOwner() const { return QStringLiteral("Owner"); }
QString AppLocalizations::oaRoleCashier() const { return QStringLiteral("Cashier"); }
QString AppLocalizations::oaRoleHelper() const { return QStringLiteral("Helper"); }
QString AppLocalizations::oaDeviceInfo(const QString& counterCode, const QString& role) const {
    return QStringLiteral("Counter ") + counterCode + QStringLiteral(" · ") + role;
}
QString AppLocalizations::oaAdded(const QString& name, const QString& itemNumber) const {
    return QStringLiteral("Added ") + name + QStringLiteral(" (#") + itemNumber + QStringLiteral(")");
}
QString AppLocalizations::oaBroughtBack(const QString& name, const QString& itemNumber) const {
    return QStringLiteral("Brought back ") + name + QStringLiteral(" (#") + itemNumber + QStringLiteral(")");
}
QString AppLocalizations::oaInStock(const QString& name, const QString& qty, const QString& unit) const {
    return name + QStringLiteral(": ") + qty + QStringLiteral(" ") + unit + QStringLiteral(" in stock");
}
QString AppLocalizations::oaSavedSending() const { return QStringLiteral("Saved. Sending to the server…"); }
QString AppLocalizations::oaSavedSent() const { return QStringLiteral("Saved and sent to the server."); }
QString AppLocalizations::oaSavedRefused() const {
    return QStringLiteral(
        "Saved on this device only: the server refused this choice, so customers do not see it. Open Customer "
        "search to change it.");
}
QString AppLocalizations::oaSavedNotYet() const {
    return QStringLiteral(
        "Saved on this device. Not sent to the server yet; it goes out as soon as this device can reach the "
        "server.");
}
QString AppLocalizations::oaUnpairTitle() const { return QStringLiteral("Unpair this device?"); }
QString AppLocalizations::oaSignOutTitle() const { return QStringLiteral("Sign out?"); }
QString AppLocalizations::oaUnpairText() const {
    return QStringLiteral(
        "This device stops being a counter of the shop and its data is removed from it. Whatever was already "
        "sent to the server stays there. The owner still lists it under Counters until they remove it. To use it "
        "again, the owner must show a new pairing code.");
}
QString AppLocalizations::oaSignOutText() const {
    return QStringLiteral(
        "This removes the shop's data from this device. Whatever was already sent to the server stays there.");
}
QString AppLocalizations::oaUnpair() const { return QStringLiteral("Unpair"); }
QString AppLocalizations::oaUnsentChanges(qint64 n) const {
    if (pluralIsOne(n)) {
        return QString::number(n) +
               QStringLiteral(" change has not been sent to the server yet. Signing out now would lose it. Try "
                              "again once it has been sent.");
    }
    return QString::number(n) +
           QStringLiteral(" changes have not been sent to the server yet. Signing out now would lose them. Try "
                          "again once they have been sent.");
}
QString AppLocalizations::oaNeedsAttention(qint64 n) const {
    if (pluralIsOne(n)) {
        return QString::number(n) +
               QStringLiteral(" item needs your attention (a change the server refused, or something the shop's "
                              "Wi-Fi dropped) and has not been looked at. Review it first (the red bar at the "
                              "bottom), then sign out.");
    }
    return QString::number(n) +
           QStringLiteral(" items need your attention (a change the server refused, or something the shop's Wi-Fi "
                          "dropped) and have not been looked at. Review them first (the red bar at the bottom), "
                          "then sign out.");
}
QString AppLocalizations::oaSettingsLine() const { return QStringLiteral("Shop settings, devices and your account"); }

// --- Hindi ---

QString AppLocalizationsHi::oaUpiSettings() const { return QStringLiteral("UPI सेटिंग"); }
QString AppLocalizationsHi::oaCustomerSearch() const { return QStringLiteral("ग्राहक खोज"); }
QString AppLocalizationsHi::oaSignOut() const { return QStringLiteral("साइन आउट करें"); }
QString AppLocalizationsHi::oaUnpairDevice() const { return QStringLiteral("इस डिवाइस को अनपेयर करें"); }
QString AppLocalizationsHi::oaRoleOwner() const { return QStringLiteral("मालिक"); }
QString AppLocalizationsHi::oaRoleCashier() const { return QStringLiteral("कैशियर"); }
QString AppLocalizationsHi::oaRoleHelper() const { return QStringLiteral("हेल्पर"); }
QString AppLocalizationsHi::oaDeviceInfo(const QString& counterCode, const QString& role) const {
    return QStringLiteral("काउंटर ") + counterCode + QStringLiteral(" · ") + role;
}
QString AppLocalizationsHi::oaAdded(const QString& name, const QString& itemNumber) const {
    return name + QStringLiteral(" (#") + itemNumber + QStringLiteral(") जोड़ा गया");
}
QString AppLocalizationsHi::oaBroughtBack(const QString& name, const QString& itemNumber) const {
    return name + QStringLiteral(" (#") + itemNumber + QStringLiteral(") वापस लाया गया");
}
QString AppLocalizationsHi::oaInStock(const QString& name, const QString& qty, const QString& unit) const {
    return name + QStringLiteral(": स्टॉक ") + qty + QStringLiteral(" ") + unit;
}
QString AppLocalizationsHi::oaSavedSending() const { return QStringLiteral("सेव हो गया। सर्वर को भेजा जा रहा है…"); }
QString AppLocalizationsHi::oaSavedSent() const { return QStringLiteral("सेव हो गया और सर्वर को भेज दिया गया।"); }
QString AppLocalizationsHi::oaSavedRefused() const {
    return QStringLiteral(
        "सिर्फ़ इस डिवाइस पर सेव हुआ: सर्वर ने यह चुनाव नहीं माना, इसलिए ग्राहकों को यह नहीं दिखता। इसे बदलने के लिए "
        "ग्राहक खोज खोलें।");
}
QString AppLocalizationsHi::oaSavedNotYet() const {
    return QStringLiteral(
        "इस डिवाइस पर सेव हो गया। अभी सर्वर को नहीं भेजा गया; जैसे ही यह डिवाइस सर्वर तक पहुँचेगा, यह भेज दिया "
        "जाएगा।");
}
QString AppLocalizationsHi::oaUnpairTitle() const { return QStringLiteral("इस डिवाइस को अनपेयर करें?"); }
QString AppLocalizationsHi::oaSignOutTitle() const { return QStringLiteral("साइन आउट करें?"); }
QString AppLocalizationsHi::oaUnpairText() const {
    return QStringLiteral(
        "यह डिवाइस दुकान का काउंटर नहीं रहेगा और इसका डेटा इससे हटा दिया जाएगा। जो पहले ही सर्वर को भेजा जा चुका है, "
        "वह वहीं रहेगा। मालिक जब तक इसे हटाते नहीं, यह उनके काउंटर में दिखता रहेगा। इसे फिर से इस्तेमाल करने के लिए "
        "मालिक को नया पेयरिंग कोड दिखाना होगा।");
}
QString AppLocalizationsHi::oaSignOutText() const {
    return QStringLiteral(
        "इससे दुकान का डेटा इस डिवाइस से हट जाएगा। जो पहले ही सर्वर को भेजा जा चुका है, वह वहीं रहेगा।");
}
QString AppLocalizationsHi::oaUnpair() const { return QStringLiteral("अनपेयर करें"); }
QString AppLocalizationsHi::oaUnsentChanges(qint64 n) const {
    if (pluralIsOne(n)) {
        return QString::number(n) +
               QStringLiteral(" बदलाव अभी सर्वर को नहीं भेजा गया है। अभी साइन आउट करने पर यह खो जाएगा। इसके भेजे "
                              "जाने के बाद फिर से कोशिश करें।");
    }
    return QString::number(n) +
           QStringLiteral(" बदलाव अभी सर्वर को नहीं भेजे गए हैं। अभी साइन आउट करने पर ये खो जाएँगे। इनके भेजे जाने "
                          "के बाद फिर से कोशिश करें।");
}
QString AppLocalizationsHi::oaNeedsAttention(qint64 n) const {
    if (pluralIsOne(n)) {
        return QString::number(n) +
               QStringLiteral(" चीज़ पर आपका ध्यान चाहिए (सर्वर ने कोई बदलाव नहीं माना, या दुकान के वाई-फ़ाई से कुछ "
                              "छूट गया) और उसे अभी देखा नहीं गया है। पहले उसे देखें (नीचे की लाल पट्टी), फिर साइन "
                              "आउट करें।");
    }
    return QString::number(n) +
           QStringLiteral(" चीज़ों पर आपका ध्यान चाहिए (सर्वर ने कोई बदलाव नहीं माना, या दुकान के वाई-फ़ाई से कुछ छूट "
                          "गया) और उन्हें अभी देखा नहीं गया है। पहले उन्हें देखें (नीचे की लाल पट्टी), फिर साइन आउट "
                          "करें।");
}
QString AppLocalizationsHi::oaSettingsLine() const { return QStringLiteral("दुकान की सेटिंग, डिवाइस और आपका अकाउंट"); }

// --- Kannada ---

QString AppLocalizationsKn::oaUpiSettings() const { return QStringLiteral("UPI ಸೆಟ್ಟಿಂಗ್‌ಗಳು"); }
QString AppLocalizationsKn::oaCustomerSearch() const { return QStringLiteral("ಗ್ರಾಹಕರ ಹುಡುಕಾಟ"); }
QString AppLocalizationsKn::oaSignOut() const { return QStringLiteral("ಸೈನ್ ಔಟ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::oaUnpairDevice() const { return QStringLiteral("ಈ ಸಾಧನವನ್ನು ಅನ್‌ಪೇರ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::oaRoleOwner() const { return QStringLiteral("ಮಾಲೀಕ"); }
QString AppLocalizationsKn::oaRoleCashier() const { return QStringLiteral("ಕ್ಯಾಷಿಯರ್"); }
QString AppLocalizationsKn::oaRoleHelper() const { return QStringLiteral("ಹೆಲ್ಪರ್"); }
QString AppLocalizationsKn::oaDeviceInfo(const QString& counterCode, const QString& role) const {
    return QStringLiteral("ಕೌಂಟರ್ ") + counterCode + QStringLiteral(" · ") + role;
}
QString AppLocalizationsKn::oaAdded(const QString& name, const QString& itemNumber) const {
    return name + QStringLiteral(" (#") + itemNumber + QStringLiteral(") ಸೇರಿಸಲಾಗಿದೆ");
}
QString AppLocalizationsKn::oaBroughtBack(const QString& name, const QString& itemNumber) const {
    return name + QStringLiteral(" (#") + itemNumber + QStringLiteral(") ಮತ್ತೆ ತರಲಾಗಿದೆ");
}
QString AppLocalizationsKn::oaInStock(const QString& name, const QString& qty, const QString& unit) const {
    return name + QStringLiteral(": ಸ್ಟಾಕ್ ") + qty + QStringLiteral(" ") + unit;
}
QString AppLocalizationsKn::oaSavedSending() const { return QStringLiteral("ಉಳಿಸಲಾಗಿದೆ. ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಲಾಗುತ್ತಿದೆ…"); }
QString AppLocalizationsKn::oaSavedSent() const { return QStringLiteral("ಉಳಿಸಲಾಗಿದೆ ಮತ್ತು ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಲಾಗಿದೆ."); }
QString AppLocalizationsKn::oaSavedRefused() const {
    return QStringLiteral(
        "ಈ ಸಾಧನದಲ್ಲಿ ಮಾತ್ರ ಉಳಿಸಲಾಗಿದೆ: ಸರ್ವರ್ ಈ ಆಯ್ಕೆಯನ್ನು ಒಪ್ಪಲಿಲ್ಲ, ಹಾಗಾಗಿ ಗ್ರಾಹಕರಿಗೆ ಇದು ಕಾಣುವುದಿಲ್ಲ. ಇದನ್ನು "
        "ಬದಲಿಸಲು ಗ್ರಾಹಕರ ಹುಡುಕಾಟ ತೆರೆಯಿರಿ.");
}
QString AppLocalizationsKn::oaSavedNotYet() const {
    return QStringLiteral(
        "ಈ ಸಾಧನದಲ್ಲಿ ಉಳಿಸಲಾಗಿದೆ. ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ; ಈ ಸಾಧನ ಸರ್ವರ್ ತಲುಪಿದ ಕೂಡಲೇ ಅದು ಹೋಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::oaUnpairTitle() const { return QStringLiteral("ಈ ಸಾಧನವನ್ನು ಅನ್‌ಪೇರ್ ಮಾಡಬೇಕೆ?"); }
QString AppLocalizationsKn::oaSignOutTitle() const { return QStringLiteral("ಸೈನ್ ಔಟ್ ಮಾಡಬೇಕೆ?"); }
QString AppLocalizationsKn::oaUnpairText() const {
    return QStringLiteral(
        "ಈ ಸಾಧನ ಇನ್ನು ಅಂಗಡಿಯ ಕೌಂಟರ್ ಆಗಿರುವುದಿಲ್ಲ ಮತ್ತು ಇದರ ಡೇಟಾವನ್ನು ಇದರಿಂದ ತೆಗೆದುಹಾಕಲಾಗುತ್ತದೆ. ಈಗಾಗಲೇ ಸರ್ವರ್‌ಗೆ "
        "ಕಳುಹಿಸಿದ್ದು ಅಲ್ಲೇ ಉಳಿಯುತ್ತದೆ. ಮಾಲೀಕರು ತೆಗೆದುಹಾಕುವವರೆಗೆ ಇದು ಅವರ ಕೌಂಟರ್‌ಗಳ ಪಟ್ಟಿಯಲ್ಲಿ ಇರುತ್ತದೆ. ಇದನ್ನು "
        "ಮತ್ತೆ ಬಳಸಲು ಮಾಲೀಕರು ಹೊಸ ಪೇರಿಂಗ್ ಕೋಡ್ ತೋರಿಸಬೇಕು.");
}
QString AppLocalizationsKn::oaSignOutText() const {
    return QStringLiteral(
        "ಇದು ಅಂಗಡಿಯ ಡೇಟಾವನ್ನು ಈ ಸಾಧನದಿಂದ ತೆಗೆದುಹಾಕುತ್ತದೆ. ಈಗಾಗಲೇ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿದ್ದು ಅಲ್ಲೇ ಉಳಿಯುತ್ತದೆ.");
}
QString AppLocalizationsKn::oaUnpair() const { return QStringLiteral("ಅನ್‌ಪೇರ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::oaUnsentChanges(qint64 n) const {
    if (pluralIsOne(n)) {
        return QString::number(n) +
               QStringLiteral(" ಬದಲಾವಣೆಯನ್ನು ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ. ಈಗ ಸೈನ್ ಔಟ್ ಮಾಡಿದರೆ ಅದು "
                              "ಕಳೆದುಹೋಗುತ್ತದೆ. ಅದು ಕಳುಹಿಸಲ್ಪಟ್ಟ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    return QString::number(n) +
           QStringLiteral(" ಬದಲಾವಣೆಗಳನ್ನು ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ. ಈಗ ಸೈನ್ ಔಟ್ ಮಾಡಿದರೆ ಅವು ಕಳೆದುಹೋಗುತ್ತವೆ. ಅವು "
                          "ಕಳುಹಿಸಲ್ಪಟ್ಟ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::oaNeedsAttention(qint64 n) const {
    if (pluralIsOne(n)) {
        return QString::number(n) +
               QStringLiteral(" ವಿಷಯಕ್ಕೆ ನಿಮ್ಮ ಗಮನ ಬೇಕು (ಸರ್ವರ್ ಒಪ್ಪದ ಬದಲಾವಣೆ, ಅಥವಾ ಅಂಗಡಿಯ ವೈ-ಫೈ ಬಿಟ್ಟುಹೋದ ಏನೋ) "
                              "ಮತ್ತು ಅದನ್ನು ಇನ್ನೂ ನೋಡಿಲ್ಲ. ಮೊದಲು ಅದನ್ನು ನೋಡಿ (ಕೆಳಗಿನ ಕೆಂಪು ಪಟ್ಟಿ), ನಂತರ ಸೈನ್ "
                              "ಔಟ್ ಮಾಡಿ.");
    }
    return QString::number(n) +
           QStringLiteral(" ವಿಷಯಗಳಿಗೆ ನಿಮ್ಮ ಗಮನ ಬೇಕು (ಸರ್ವರ್ ಒಪ್ಪದ ಬದಲಾವಣೆ, ಅಥವಾ ಅಂಗಡಿಯ ವೈ-ಫೈ ಬಿಟ್ಟುಹೋದ ಏನೋ) "
                          "ಮತ್ತು ಅವನ್ನು ಇನ್ನೂ ನೋಡಿಲ್ಲ. ಮೊದಲು ಅವನ್ನು ನೋಡಿ (ಕೆಳಗಿನ ಕೆಂಪು ಪಟ್ಟಿ), ನಂತರ ಸೈನ್ ಔಟ್ "
                          "ಮಾಡಿ.");
}
QString AppLocalizationsKn::oaSettingsLine() const {
    return QStringLiteral("ಅಂಗಡಿಯ ಸೆಟ್ಟಿಂಗ್‌ಗಳು, ಸಾಧನಗಳು ಮತ್ತು ನಿಮ್ಮ ಖಾತೆ");
}

}  // namespace tavelko
