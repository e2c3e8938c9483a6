#include "l10n/app_localizations.h"

// Texts of the batches section, the buy-price dialog and the correct-stock sheet. Hindi and
// Kannada name what came in before what is left, and put the item's name first.

namespace tavelko {

// --- English ---

QString AppLocalizations::btSeeBatches() const { return QStringLiteral("See batches"); }
QString AppLocalizations::btHeading() const { return QStringLiteral("Batches"); }
QString AppLocalizations::btShowFinished() const { return QStringLiteral("Show finished"); }
QString AppLocalizations::btTryAgain() const { return QStringLiteral("Try again"); }
QString AppLocalizations::btNoneYet() const { return QStringLiteral("No batches yet."); }
QString AppLocalizations::btNoneLeft() const { return QStringLiteral("No batches with stock left."); }
QString AppLocalizations::btShowMore() const { return QStringLiteral("Show more"); }
QString AppLocalizations::btLeft(const QString& remaining, const QString& initial, const QString& unit) const {
    return remaining + QStringLiteral(" of ") + initial + u' ' + unit + QStringLiteral(" left");
}
QString AppLocalizations::btBuySell(const QString& buy, const QString& sell) const {
    return QStringLiteral("Buy ") + buy + QStringLiteral(" · Sell ") + sell;
}
QString AppLocalizations::btPendingSwitch() const {
    return QStringLiteral("Selling price waiting for the older stock to run out");
}
QString AppLocalizations::btFinished() const { return QStringLiteral("Finished"); }
QString AppLocalizations::btChangeBuyPrice() const { return QStringLiteral("Change buy price"); }
QString AppLocalizations::btConnectToSee() const { return QStringLiteral("Connect to see batches."); }
QString AppLocalizations::btExplain(const QString& quantity, const QString& unit) const {
    return QStringLiteral("The new price applies to the ") + quantity + u' ' + unit +
           QStringLiteral(" still left in this batch. What was already sold keeps its old cost, and so do bills "
                          "already made and stock losses already recorded. If the supplier changed the price for "
                          "new stock, add it as a new Stock IN instead.");
}
QString AppLocalizations::btBuyPrice() const { return QStringLiteral("Buy price"); }
QString AppLocalizations::btPerUnit(const QString& unit) const { return QStringLiteral("₹ per ") + unit; }
QString AppLocalizations::btCancel() const { return QStringLiteral("Cancel"); }
QString AppLocalizations::btSave() const { return QStringLiteral("Save"); }
QString AppLocalizations::btSaving() const { return QStringLiteral("Saving..."); }
QString AppLocalizations::btConnectToChange() const {
    return QStringLiteral("Connect to the internet to change a buy price.");
}
QString AppLocalizations::btCorrectTitle() const { return QStringLiteral("Correct stock"); }
QString AppLocalizations::btOnDevice(const QString& stock, const QString& unit) const {
    return QStringLiteral("In stock on this device: ") + stock + u' ' + unit;
}
QString AppLocalizations::btCountedLabel() const { return QStringLiteral("Quantity counted on the shelf"); }
QString AppLocalizations::btCorrectExplain() const {
    return QStringLiteral("Count what is really on the shelf. If it is less than the books, the difference is taken "
                          "off as a \"Count correction\" and kept as a loss. If it is more, you add the difference "
                          "as new stock with its buy price. This needs the internet.");
}
QString AppLocalizations::btChecking() const { return QStringLiteral("Checking..."); }
QString AppLocalizations::btUnsentWait() const {
    return QStringLiteral("This item has changes waiting to be sent to the server. Try again in a moment, once they "
                          "have been sent.");
}
QString AppLocalizations::btCorrectOffline() const {
    return QStringLiteral("Connect to the internet to correct stock. It is checked against the server.");
}
QString AppLocalizations::btUnchanged(const QString& name, const QString& quantity, const QString& unit) const {
    return QStringLiteral("The server already has ") + quantity + u' ' + unit + QStringLiteral(" of ") + name +
           QStringLiteral(". Nothing was changed.");
}
QString AppLocalizations::btReduced(const QString& name, const QString& total, const QString& applied,
                                    const QString& unit, const QString& loss) const {
    return name + QStringLiteral(": stock is now ") + total + u' ' + unit + QStringLiteral(". ") + applied + u' ' +
           unit + QStringLiteral(" taken off, a loss of ") + loss + u'.';
}
QString AppLocalizations::btCountedAbove(const QString& counted, const QString& server, const QString& unit) const {
    return QStringLiteral("You counted ") + counted + u' ' + unit + QStringLiteral(" and the server has ") + server +
           u' ' + unit + QStringLiteral(" on its books. Add the difference as new stock.");
}

// --- Hindi ---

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
           QStringLiteral(" पर लागू होता है। जो पहले बिक चुका है उसकी पुरानी लागत ही रहती है, और बन चुके बिलों और "
                          "दर्ज हो चुके स्टॉक नुकसान की भी। अगर सप्लायर ने नए स्टॉक का दाम बदला है, तो उसे नए "
                          "स्टॉक जोड़ें के रूप में जोड़ें।");
}
QString AppLocalizationsHi::btBuyPrice() const { return QStringLiteral("ख़रीद का दाम"); }
QString AppLocalizationsHi::btPerUnit(const QString& unit) const { return QStringLiteral("₹ प्रति ") + unit; }
QString AppLocalizationsHi::btCancel() const { return QStringLiteral("रद्द करें"); }
QString AppLocalizationsHi::btSave() const { return QStringLiteral("सेव करें"); }
QString AppLocalizationsHi::btSaving() const { return QStringLiteral("सेव हो रहा है..."); }
QString AppLocalizationsHi::btConnectToChange() const {
    return QStringLiteral("ख़रीद का दाम बदलने के लिए इंटरनेट से जुड़ें।");
}
QString AppLocalizationsHi::btCorrectTitle() const { return QStringLiteral("स्टॉक सुधारें"); }
QString AppLocalizationsHi::btOnDevice(const QString& stock, const QString& unit) const {
    return QStringLiteral("इस डिवाइस पर स्टॉक में: ") + stock + u' ' + unit;
}
QString AppLocalizationsHi::btCountedLabel() const { return QStringLiteral("शेल्फ़ पर गिनी गई मात्रा"); }
QString AppLocalizationsHi::btCorrectExplain() const {
    return QStringLiteral("शेल्फ़ पर जो सच में है, उसे गिनें। अगर वह हिसाब से कम है, तो फ़र्क \"गिनती सुधार\" के रूप "
                          "में घटा दिया जाता है और नुकसान माना जाता है। अगर ज़्यादा है, तो फ़र्क को ख़रीद के दाम के "
                          "साथ नए स्टॉक के रूप में जोड़ें। इसके लिए इंटरनेट चाहिए।");
}
QString AppLocalizationsHi::btChecking() const { return QStringLiteral("जाँच हो रही है..."); }
QString AppLocalizationsHi::btUnsentWait() const {
    return QStringLiteral("इस आइटम के बदलाव सर्वर को भेजे जाने का इंतज़ार कर रहे हैं। भेजे जाने के बाद थोड़ी देर में "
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
    return name + QStringLiteral(": स्टॉक अब ") + total + u' ' + unit + QStringLiteral(" है। ") + applied + u' ' +
           unit + QStringLiteral(" घटाया गया, ") + loss + QStringLiteral(" का नुकसान।");
}
QString AppLocalizationsHi::btCountedAbove(const QString& counted, const QString& server,
                                           const QString& unit) const {
    return QStringLiteral("आपने ") + counted + u' ' + unit + QStringLiteral(" गिना और सर्वर के हिसाब में ") + server +
           u' ' + unit + QStringLiteral(" है। फ़र्क को नए स्टॉक के रूप में जोड़ें।");
}

// --- Kannada ---

QString AppLocalizationsKn::btSeeBatches() const { return QStringLiteral("ಬ್ಯಾಚ್ಗಳನ್ನು ನೋಡಿ"); }
QString AppLocalizationsKn::btHeading() const { return QStringLiteral("ಬ್ಯಾಚ್ಗಳು"); }
QString AppLocalizationsKn::btShowFinished() const { return QStringLiteral("ಮುಗಿದ ಬ್ಯಾಚ್ಗಳನ್ನೂ ತೋರಿಸಿ"); }
QString AppLocalizationsKn::btTryAgain() const { return QStringLiteral("ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ"); }
QString AppLocalizationsKn::btNoneYet() const { return QStringLiteral("ಇನ್ನೂ ಬ್ಯಾಚ್ಗಳಿಲ್ಲ."); }
QString AppLocalizationsKn::btNoneLeft() const { return QStringLiteral("ಸ್ಟಾಕ್ ಉಳಿದಿರುವ ಬ್ಯಾಚ್ಗಳಿಲ್ಲ."); }
QString AppLocalizationsKn::btShowMore() const { return QStringLiteral("ಇನ್ನಷ್ಟು ತೋರಿಸಿ"); }
QString AppLocalizationsKn::btLeft(const QString& remaining, const QString& initial, const QString& unit) const {
    return initial + u' ' + unit + QStringLiteral(" ರಲ್ಲಿ ") + remaining + QStringLiteral(" ಉಳಿದಿದೆ");
}
QString AppLocalizationsKn::btBuySell(const QString& buy, const QString& sell) const {
    return QStringLiteral("ಖರೀದಿ ") + buy + QStringLiteral(" · ಮಾರಾಟ ") + sell;
}
QString AppLocalizationsKn::btPendingSwitch() const { return QStringLiteral("ಹಳೆಯ ಸ್ಟಾಕ್ ಮುಗಿಯಲು ಮಾರಾಟ ಬೆಲೆ ಕಾಯುತ್ತಿದೆ"); }
QString AppLocalizationsKn::btFinished() const { return QStringLiteral("ಮುಗಿದಿದೆ"); }
QString AppLocalizationsKn::btChangeBuyPrice() const { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ ಬದಲಿಸಿ"); }
QString AppLocalizationsKn::btConnectToSee() const { return QStringLiteral("ಬ್ಯಾಚ್ಗಳನ್ನು ನೋಡಲು ಇಂಟರ್ನೆಟ್ಗೆ ಸಂಪರ್ಕಿಸಿ."); }
QString AppLocalizationsKn::btExplain(const QString& quantity, const QString& unit) const {
    return QStringLiteral("ಹೊಸ ಬೆಲೆ ಈ ಬ್ಯಾಚ್ನಲ್ಲಿ ಇನ್ನೂ ಉಳಿದಿರುವ ") + quantity + u' ' + unit +
           QStringLiteral(" ಗೆ ಅನ್ವಯಿಸುತ್ತದೆ. ಈಗಾಗಲೇ ಮಾರಾಟವಾದದ್ದು ತನ್ನ ಹಳೆಯ ವೆಚ್ಚವನ್ನೇ ಇಟ್ಟುಕೊಳ್ಳುತ್ತದೆ, ಮಾಡಿದ "
                          "ಬಿಲ್ಗಳು ಮತ್ತು ದಾಖಲಿಸಿದ ಸ್ಟಾಕ್ ನಷ್ಟಗಳೂ ಹಾಗೆಯೇ. ಪೂರೈಕೆದಾರರು ಹೊಸ ಸ್ಟಾಕ್ನ ಬೆಲೆ "
                          "ಬದಲಿಸಿದ್ದರೆ, ಅದನ್ನು ಹೊಸ ಸ್ಟಾಕ್ ಸೇರಿಸಿ ಆಗಿ ಸೇರಿಸಿ.");
}
QString AppLocalizationsKn::btBuyPrice() const { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ"); }
QString AppLocalizationsKn::btPerUnit(const QString& unit) const { return QStringLiteral("₹ ಪ್ರತಿ ") + unit; }
QString AppLocalizationsKn::btCancel() const { return QStringLiteral("ರದ್ದು ಮಾಡಿ"); }
QString AppLocalizationsKn::btSave() const { return QStringLiteral("ಉಳಿಸಿ"); }
QString AppLocalizationsKn::btSaving() const { return QStringLiteral("ಉಳಿಸಲಾಗುತ್ತಿದೆ..."); }
QString AppLocalizationsKn::btConnectToChange() const {
    return QStringLiteral("ಖರೀದಿ ಬೆಲೆ ಬದಲಿಸಲು ಇಂಟರ್ನೆಟ್ಗೆ ಸಂಪರ್ಕಿಸಿ.");
}
QString AppLocalizationsKn::btCorrectTitle() const { return QStringLiteral("ಸ್ಟಾಕ್ ತಿದ್ದಿ"); }
QString AppLocalizationsKn::btOnDevice(const QString& stock, const QString& unit) const {
    return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಸ್ಟಾಕ್ನಲ್ಲಿ: ") + stock + u' ' + unit;
}
QString AppLocalizationsKn::btCountedLabel() const { return QStringLiteral("ಶೆಲ್ಫ್ನಲ್ಲಿ ಎಣಿಸಿದ ಪ್ರಮಾಣ"); }
QString AppLocalizationsKn::btCorrectExplain() const {
    return QStringLiteral("ಶೆಲ್ಫ್ನಲ್ಲಿ ನಿಜವಾಗಿ ಇರುವುದನ್ನು ಎಣಿಸಿ. ಅದು ಲೆಕ್ಕಕ್ಕಿಂತ ಕಡಿಮೆ ಇದ್ದರೆ, ವ್ಯತ್ಯಾಸವನ್ನು \"ಎಣಿಕೆ "
                          "ತಿದ್ದುಪಡಿ\" ಆಗಿ ತೆಗೆದು ನಷ್ಟವೆಂದು ಇಡಲಾಗುತ್ತದೆ. ಹೆಚ್ಚು ಇದ್ದರೆ, ವ್ಯತ್ಯಾಸವನ್ನು ಖರೀದಿ "
                          "ಬೆಲೆಯೊಂದಿಗೆ ಹೊಸ ಸ್ಟಾಕ್ ಆಗಿ ಸೇರಿಸಿ. ಇದಕ್ಕೆ ಇಂಟರ್ನೆಟ್ ಬೇಕು.");
}
QString AppLocalizationsKn::btChecking() const { return QStringLiteral("ಪರಿಶೀಲಿಸಲಾಗುತ್ತಿದೆ..."); }
QString AppLocalizationsKn::btUnsentWait() const {
    return QStringLiteral("ಈ ಐಟಂನ ಬದಲಾವಣೆಗಳು ಸರ್ವರ್ಗೆ ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿವೆ. ಅವು ಕಳುಹಿಸಲ್ಪಟ್ಟ ನಂತರ ಸ್ವಲ್ಪ "
                          "ಸಮಯದಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::btCorrectOffline() const {
    return QStringLiteral("ಸ್ಟಾಕ್ ತಿದ್ದಲು ಇಂಟರ್ನೆಟ್ಗೆ ಸಂಪರ್ಕಿಸಿ. ಇದನ್ನು ಸರ್ವರ್ನೊಂದಿಗೆ ಹೋಲಿಸಿ ಪರಿಶೀಲಿಸಲಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::btUnchanged(const QString& name, const QString& quantity, const QString& unit) const {
    return QStringLiteral("ಸರ್ವರ್ನಲ್ಲಿ ") + name + QStringLiteral(" ನ ") + quantity + u' ' + unit +
           QStringLiteral(" ಈಗಾಗಲೇ ಇದೆ. ಏನೂ ಬದಲಾಗಿಲ್ಲ.");
}
QString AppLocalizationsKn::btReduced(const QString& name, const QString& total, const QString& applied,
                                      const QString& unit, const QString& loss) const {
    return name + QStringLiteral(": ಸ್ಟಾಕ್ ಈಗ ") + total + u' ' + unit + QStringLiteral(". ") + applied + u' ' + unit +
           QStringLiteral(" ತೆಗೆಯಲಾಗಿದೆ, ") + loss + QStringLiteral(" ನಷ್ಟ.");
}
QString AppLocalizationsKn::btCountedAbove(const QString& counted, const QString& server,
                                           const QString& unit) const {
    return QStringLiteral("ನೀವು ") + counted + u' ' + unit + QStringLiteral(" ಎಣಿಸಿದ್ದೀರಿ ಮತ್ತು ಸರ್ವರ್ನ ಲೆಕ್ಕದಲ್ಲಿ ") +
           server + u' ' + unit + QStringLiteral(" ಇದೆ. ವ್ಯತ್ಯಾಸವನ್ನು ಹೊಸ ಸ್ಟಾಕ್ ಆಗಿ ಸೇರಿಸಿ.");
}

}  // namespace tavelko
