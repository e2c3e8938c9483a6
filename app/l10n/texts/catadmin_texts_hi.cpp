// CatAdminTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/catadmin_texts.h"

namespace tavelko {
namespace {

// Supplies the Hindi wording for looking through an item's batches, changing a batch's buying
// price and correcting stock after a shelf count. Callers reach it as a CatAdminTexts through
// newCatAdminTextsHi, since the class itself is visible only in this source file. It adds no
// state: fixed labels come straight from literals, and sentences with values are joined from the
// strings passed in, in Hindi word order. Numbers, units and money therefore have to arrive
// already formatted.
class CatAdminTextsHi final : public CatAdminTexts {
public:
    // Nothing ties this language tag to the wording below, so a copy made for another language
    // must change both.
    CatAdminTextsHi() : CatAdminTexts(AppLanguage::Hi) {}

    QString btSeeBatches() const override { return QStringLiteral("बैच देखें"); }
    QString btHeading() const override { return QStringLiteral("बैच"); }
    QString btShowFinished() const override { return QStringLiteral("खत्म हुए बैच भी दिखाएँ"); }
    QString btTryAgain() const override { return QStringLiteral("फिर कोशिश करें"); }
    QString btNoneYet() const override { return QStringLiteral("अभी कोई बैच नहीं।"); }
    // Unlike btNoneYet, this leaves room for batches that are finished, the ones btShowFinished
    // offers to show.
    QString btNoneLeft() const override { return QStringLiteral("स्टॉक वाला कोई बैच नहीं बचा।"); }
    QString btShowMore() const override { return QStringLiteral("और दिखाएँ"); }
    // Hindi names the whole before the part, so the values appear in another order than they are
    // passed: remaining "4", initial "10" and unit "kg" give "10 kg में से 4 बचा".
    QString btLeft(const QString& remaining, const QString& initial, const QString& unit) const override {
        return initial + u' ' + unit + QStringLiteral(" में से ") + remaining + QStringLiteral(" बचा");
    }
    // No rupee sign is added here, unlike in btPerUnit, so it shows only if buy and sell carry it:
    // "₹40" and "₹45" give "ख़रीद ₹40 · बिक्री ₹45".
    QString btBuySell(const QString& buy, const QString& sell) const override {
        return QStringLiteral("ख़रीद ") + buy + QStringLiteral(" · बिक्री ") + sell;
    }
    QString btPendingSwitch() const override {
        return QStringLiteral("बिक्री का दाम पुराने स्टॉक के खत्म होने का इंतज़ार कर रहा है");
    }
    QString btFinished() const override { return QStringLiteral("खत्म"); }
    QString btChangeBuyPrice() const override { return QStringLiteral("ख़रीद का दाम बदलें"); }
    QString btConnectToSee() const override { return QStringLiteral("बैच देखने के लिए इंटरनेट से जुड़ें।"); }
    // The quantity is what is still left in the batch, not what it started with, because the text
    // goes on to say that goods already sold keep their old cost.
    QString btExplain(const QString& quantity, const QString& unit) const override {
        return QStringLiteral("नया दाम इस बैच में बचे ") + quantity + u' ' + unit +
               QStringLiteral(
                   " पर लागू होता है। जो पहले बिक चुका है उसकी पुरानी लागत ही रहती है, और बन चुके बिलों और "
                   "दर्ज हो चुके स्टॉक नुकसान की भी। अगर सप्लायर ने नए स्टॉक का दाम बदला है, तो उसे नए "
                   "स्टॉक जोड़ें के रूप में जोड़ें।");
    }
    QString btBuyPrice() const override { return QStringLiteral("ख़रीद का दाम"); }
    QString btPerUnit(const QString& unit) const override { return QStringLiteral("₹ प्रति ") + unit; }
    QString btCancel() const override { return QStringLiteral("रद्द करें"); }
    QString btSave() const override { return QStringLiteral("सेव करें"); }
    QString btSaving() const override { return QStringLiteral("सेव हो रहा है..."); }
    QString btConnectToChange() const override { return QStringLiteral("ख़रीद का दाम बदलने के लिए इंटरनेट से जुड़ें।"); }
    QString btCorrectTitle() const override { return QStringLiteral("स्टॉक सुधारें"); }
    QString btOnDevice(const QString& stock, const QString& unit) const override {
        return QStringLiteral("इस डिवाइस पर स्टॉक में: ") + stock + u' ' + unit;
    }
    QString btCountedLabel() const override { return QStringLiteral("शेल्फ़ पर गिनी गई मात्रा"); }
    QString btCorrectExplain() const override {
        return QStringLiteral(
            "शेल्फ़ पर जो सच में है, उसे गिनें। अगर वह हिसाब से कम है, तो फ़र्क \"गिनती सुधार\" के रूप "
            "में घटा दिया जाता है और नुकसान माना जाता है। अगर ज़्यादा है, तो फ़र्क को ख़रीद के दाम के "
            "साथ नए स्टॉक के रूप में जोड़ें। इसके लिए इंटरनेट चाहिए।");
    }
    QString btChecking() const override { return QStringLiteral("जाँच हो रही है..."); }
    // Matches ipWaiting of the Hindi CatItemTexts word for word, so a change to one belongs in the
    // other too.
    QString btUnsentWait() const override {
        return QStringLiteral(
            "इस आइटम के बदलाव सर्वर को भेजे जाने का इंतज़ार कर रहे हैं। भेजे जाने के बाद थोड़ी देर में "
            "फिर कोशिश करें।");
    }
    QString btCorrectOffline() const override {
        return QStringLiteral("स्टॉक सुधारने के लिए इंटरनेट से जुड़ें। इसे सर्वर से मिलाकर जाँचा जाता है।");
    }
    QString btUnchanged(const QString& name, const QString& quantity, const QString& unit) const override {
        return QStringLiteral("सर्वर पर ") + name + QStringLiteral(" का ") + quantity + u' ' + unit +
               QStringLiteral(" पहले से है। कुछ नहीं बदला गया।");
    }
    // total is the stock after the cut and applied is the amount taken off: "चीनी", "8", "2",
    // "kg", "₹90" read as "चीनी: स्टॉक अब 8 kg है। 2 kg घटाया गया, ₹90 का नुकसान।" All five are
    // plain strings, so the compiler cannot catch a swapped pair.
    QString btReduced(const QString& name, const QString& total, const QString& applied, const QString& unit,
                      const QString& loss) const override {
        return name + QStringLiteral(": स्टॉक अब ") + total + u' ' + unit + QStringLiteral(" है। ") + applied + u' ' +
               unit + QStringLiteral(" घटाया गया, ") + loss + QStringLiteral(" का नुकसान।");
    }
    // Both figures are shown but the difference is not worked out: with counted "12" and server
    // "10" the owner sees both and has to add the 2 as new stock.
    QString btCountedAbove(const QString& counted, const QString& server, const QString& unit) const override {
        return QStringLiteral("आपने ") + counted + u' ' + unit + QStringLiteral(" गिना और सर्वर के हिसाब में ") + server +
               u' ' + unit + QStringLiteral(" है। फ़र्क को नए स्टॉक के रूप में जोड़ें।");
    }
};

}  // namespace

// No parent is passed and no pointer is kept here, so the caller takes over the new object.
CatAdminTexts* newCatAdminTextsHi() { return new CatAdminTextsHi; }

}  // namespace tavelko
