// Hindi: Texts of the batches section, the buy-price dialog and the correct-stock sheet. Hindi and
// Kannada name what came in before what is left, and put the item's name first.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::btSeeBatches() const { return QStringLiteral("बैच देखें"); }
QString AppLocalizationsHi::btHeading() const { return QStringLiteral("बैच"); }
QString AppLocalizationsHi::btShowFinished() const { return QStringLiteral("खत्म हुए बैच भी दिखाएँ"); }
QString AppLocalizationsHi::btTryAgain() const { return QStringLiteral("फिर कोशिश करें"); }
QString AppLocalizationsHi::btNoneYet() const { return QStringLiteral("अभी कोई बैच नहीं।"); }
QString AppLocalizationsHi::btNoneLeft() const { return QStringLiteral("स्टॉक वाला कोई बैच नहीं बचा।"); }
QString AppLocalizationsHi::btShowMore() const { return QStringLiteral("और दिखाएँ"); }
QString AppLocalizationsHi::btLeft(const QString& remaining, const QString& initial, const QString& unit) const {
    return initial + u' ' + unit + QStringLiteral(" में से ") + remaining + QStringLiteral(" बचा");
}
QString AppLocalizationsHi::btBuySell(const QString& buy, const QString& sell) const {
    return QStringLiteral("ख़रीद ") + buy + QStringLiteral(" · बिक्री ") + sell;
}
QString AppLocalizationsHi::btPendingSwitch() const {
    return QStringLiteral("बिक्री का दाम पुराने स्टॉक के खत्म होने का इंतज़ार कर रहा है");
}
QString AppLocalizationsHi::btFinished() const { return QStringLiteral("खत्म"); }
QString AppLocalizationsHi::btChangeBuyPrice() const { return QStringLiteral("ख़रीद का दाम बदलें"); }
QString AppLocalizationsHi::btConnectToSee() const { return QStringLiteral("बैच देखने के लिए इंटरनेट से जुड़ें।"); }
QString AppLocalizationsHi::btExplain(const QString& quantity, const QString& unit) const {
    return QStringLiteral("नया दाम इस बैच में बचे ") + quantity + u' ' + unit +
           QStringLiteral(
               " पर लागू होता है। जो पहले बिक चुका है उसकी पुरानी लागत ही रहती है, और बन चुके बिलों और "
               "दर्ज हो चुके स्टॉक नुकसान की भी। अगर सप्लायर ने नए स्टॉक का दाम बदला है, तो उसे नए "
               "स्टॉक जोड़ें के रूप में जोड़ें।");
}
QString AppLocalizationsHi::btBuyPrice() const { return QStringLiteral("ख़रीद का दाम"); }
QString AppLocalizationsHi::btPerUnit(const QString& unit) const { return QStringLiteral("₹ प्रति ") + unit; }
QString AppLocalizationsHi::btCancel() const { return QStringLiteral("रद्द करें"); }
QString AppLocalizationsHi::btSave() const { return QStringLiteral("सेव करें"); }
QString AppLocalizationsHi::btSaving() const { return QStringLiteral("सेव हो रहा है..."); }
QString AppLocalizationsHi::btConnectToChange() const { return QStringLiteral("ख़रीद का दाम बदलने के लिए इंटरनेट से जुड़ें।"); }
QString AppLocalizationsHi::btCorrectTitle() const { return QStringLiteral("स्टॉक सुधारें"); }
QString AppLocalizationsHi::btOnDevice(const QString& stock, const QString& unit) const {
    return QStringLiteral("इस डिवाइस पर स्टॉक में: ") + stock + u' ' + unit;
}
QString AppLocalizationsHi::btCountedLabel() const { return QStringLiteral("शेल्फ़ पर गिनी गई मात्रा"); }
QString AppLocalizationsHi::btCorrectExplain() const {
    return QStringLiteral(
        "शेल्फ़ पर जो सच में है, उसे गिनें। अगर वह हिसाब से कम है, तो फ़र्क \"गिनती सुधार\" के रूप "
        "में घटा दिया जाता है और नुकसान माना जाता है। अगर ज़्यादा है, तो फ़र्क को ख़रीद के दाम के "
        "साथ नए स्टॉक के रूप में जोड़ें। इसके लिए इंटरनेट चाहिए।");
}
QString AppLocalizationsHi::btChecking() const { return QStringLiteral("जाँच हो रही है..."); }
QString AppLocalizationsHi::btUnsentWait() const {
    return QStringLiteral(
        "इस आइटम के बदलाव सर्वर को भेजे जाने का इंतज़ार कर रहे हैं। भेजे जाने के बाद थोड़ी देर में "
        "फिर कोशिश करें।");
}
QString AppLocalizationsHi::btCorrectOffline() const {
    return QStringLiteral("स्टॉक सुधारने के लिए इंटरनेट से जुड़ें। इसे सर्वर से मिलाकर जाँचा जाता है।");
}
QString AppLocalizationsHi::btUnchanged(const QString& name, const QString& quantity, const QString& unit) const {
    return QStringLiteral("सर्वर पर ") + name + QStringLiteral(" का ") + quantity + u' ' + unit +
           QStringLiteral(" पहले से है। कुछ नहीं बदला गया।");
}
QString AppLocalizationsHi::btReduced(const QString& name, const QString& total, const QString& applied,
                                      const QString& unit, const QString& loss) const {
    return name + QStringLiteral(": स्टॉक अब ") + total + u' ' + unit + QStringLiteral(" है। ") + applied + u' ' + unit +
           QStringLiteral(" घटाया गया, ") + loss + QStringLiteral(" का नुकसान।");
}
QString AppLocalizationsHi::btCountedAbove(const QString& counted, const QString& server, const QString& unit) const {
    return QStringLiteral("आपने ") + counted + u' ' + unit + QStringLiteral(" गिना और सर्वर के हिसाब में ") + server + u' ' +
           unit + QStringLiteral(" है। फ़र्क को नए स्टॉक के रूप में जोड़ें।");
}

}  // namespace tavelko
