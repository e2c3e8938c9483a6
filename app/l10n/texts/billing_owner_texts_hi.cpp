// Hindi: The owner's menu on the billing screen and its notes.
#include "l10n/app_localizations.h"

namespace tavelko {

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
    return QStringLiteral("इससे दुकान का डेटा इस डिवाइस से हट जाएगा। जो पहले ही सर्वर को भेजा जा चुका है, वह वहीं रहेगा।");
}
QString AppLocalizationsHi::oaUnpair() const { return QStringLiteral("अनपेयर करें"); }
QString AppLocalizationsHi::oaUnsentChanges(qint64 n) const {
    if (pluralIsOne(n)) {
        return QString::number(n) + QStringLiteral(
                                        " बदलाव अभी सर्वर को नहीं भेजा गया है। अभी साइन आउट करने पर यह खो जाएगा। इसके भेजे "
                                        "जाने के बाद फिर से कोशिश करें।");
    }
    return QString::number(n) + QStringLiteral(
                                    " बदलाव अभी सर्वर को नहीं भेजे गए हैं। अभी साइन आउट करने पर ये खो जाएँगे। इनके भेजे जाने "
                                    "के बाद फिर से कोशिश करें।");
}
QString AppLocalizationsHi::oaNeedsAttention(qint64 n) const {
    if (pluralIsOne(n)) {
        return QString::number(n) + QStringLiteral(
                                        " चीज़ पर आपका ध्यान चाहिए (सर्वर ने कोई बदलाव नहीं माना, या दुकान के वाई-फ़ाई से कुछ "
                                        "छूट गया) और उसे अभी देखा नहीं गया है। पहले उसे देखें (नीचे की लाल पट्टी), फिर साइन "
                                        "आउट करें।");
    }
    return QString::number(n) + QStringLiteral(
                                    " चीज़ों पर आपका ध्यान चाहिए (सर्वर ने कोई बदलाव नहीं माना, या दुकान के वाई-फ़ाई से कुछ छूट "
                                    "गया) और उन्हें अभी देखा नहीं गया है। पहले उन्हें देखें (नीचे की लाल पट्टी), फिर साइन आउट "
                                    "करें।");
}
QString AppLocalizationsHi::oaSettingsLine() const { return QStringLiteral("दुकान की सेटिंग, डिवाइस और आपका अकाउंट"); }

}  // namespace tavelko
