// CatItemTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/catitem_texts.h"

namespace tavelko {
namespace {

// Gives the item page and the add-item sheet their Hindi wording behind the CatItemTexts
// interface. Fixed texts are returned as they stand, while sentences about a certain item are put
// together on each call from the values passed in. Hindi puts the verb last, so the name often
// opens a sentence here where English has it in the middle or at the end. This string is the space
// between a quantity and its unit. newCatItemTextsHi is how other code obtains the set.
const QString kSp = QStringLiteral(" ");

class CatItemTextsHi final : public CatItemTexts {
public:
    // Must stay in step with the literals below and with the factory's name, since none of the
    // three is checked against the others.
    CatItemTextsHi() : CatItemTexts(AppLanguage::Hi) {}

    QString ipItem() const override { return QStringLiteral("आइटम"); }
    QString ipEditItem() const override { return QStringLiteral("आइटम बदलें"); }
    QString ipEdit() const override { return QStringLiteral("बदलें"); }
    QString ipGone() const override { return QStringLiteral("यह आइटम अब इस डिवाइस पर नहीं है।"); }
    // The name opens the sentence and the literal supplies the space after it; "चीनी" gives "चीनी
    // मिटा दिया गया।" followed by the note about bill and search.
    QString ipRemoved(const QString& name) const override {
        return name + QStringLiteral(" मिटा दिया गया। यह बिल या खोज में नहीं है।");
    }
    // The same sentence is shown by btUnsentWait of the Hindi CatAdminTexts, so both need the same
    // edit.
    QString ipWaiting() const override {
        return QStringLiteral("इस आइटम के बदलाव सर्वर को भेजे जाने का इंतज़ार कर रहे हैं। भेजे जाने के बाद थोड़ी देर में फिर कोशिश करें।");
    }
    QString ipOnBill(const QString& name) const override {
        return name + QStringLiteral(" अभी के बिल में है। पहले इसे बिल से हटाएँ, फिर मिटाएँ।");
    }
    // English has the verb before the name; here the name comes first and one literal after it is
    // enough: "चीनी" gives "चीनी मिटाएँ?".
    QString ipDeleteTitle(const QString& name) const override { return name + QStringLiteral(" मिटाएँ?"); }
    QString ipNothingLeft() const override { return QStringLiteral("स्टॉक में कुछ नहीं बचा।"); }
    // The stock phrase comes before the amount, so literals surround it on both sides: "5" and
    // "kg" give "स्टॉक में 5 kg बचा है।"
    QString ipLeftInStock(const QString& qty, const QString& unit) const override {
        return QStringLiteral("स्टॉक में ") + qty + kSp + unit + QStringLiteral(" बचा है।");
    }
    // Tells the user that deleting only hides the item from list and search while stock and
    // history stay. If deletion ever removed those as well, this promise would have to change in
    // every language.
    QString ipDeleteExplain() const override {
        return QStringLiteral("यह सूची और खोज से हट जाएगा। इसका स्टॉक और इसका इतिहास रखा जाता है।");
    }
    QString ipNoBarcodeBack() const override {
        return QStringLiteral("इस आइटम का बारकोड नहीं है, इसलिए इसे ऐप से वापस नहीं लाया जा सकता।");
    }
    // The instruction only makes sense for an item that has a barcode; ipNoBarcodeBack covers the
    // other case.
    QString ipBarcodeBack() const override { return QStringLiteral("इसे वापस लाने के लिए उसी बारकोड वाला आइटम जोड़ें।"); }
    QString ipGoBack() const override { return QStringLiteral("वापस जाएँ"); }
    QString ipYesDelete() const override { return QStringLiteral("हाँ, मिटाएँ"); }
    QString ipDeleted(const QString& name) const override { return name + QStringLiteral(" मिटा दिया गया"); }
    QString ipDiscardTitle() const override { return QStringLiteral("बदलाव छोड़ें?"); }
    // The postposition after the name is part of the literal, so the caller passes the bare name
    // without any ending.
    QString ipDiscardText(const QString& name) const override {
        return name + QStringLiteral(" में किए गए आपके बदलाव सेव नहीं हुए हैं।");
    }
    QString ipKeepEditing() const override { return QStringLiteral("बदलना जारी रखें"); }
    QString ipDiscard() const override { return QStringLiteral("छोड़ दें"); }
    QString ipThisItem() const override { return QStringLiteral("यह आइटम"); }
    QString ipPriceCancelledTitle() const override { return QStringLiteral("इंतज़ार वाला दाम रद्द हुआ"); }
    // The name is followed by a possessive, so the sentence speaks of the item's new selling
    // price. Both literal pieces become one string; the space that closes the first piece keeps
    // the two clauses apart.
    QString ipPriceCancelledText(const QString& name) const override {
        return name + QStringLiteral(
                          " का नया बिक्री दाम मौजूदा स्टॉक के बाद शुरू होने के इंतज़ार में था। आपने दाम हाथ से बदला, "
                          "इसलिए वह इंतज़ार वाला दाम रद्द हो गया।");
    }
    QString ipOk() const override { return QStringLiteral("ठीक है"); }
    // The amount ends the notice, while the English one ends in words: "चीनी", "5", "kg" give
    // "चीनी: स्टॉक में 5 kg". An empty unit would leave a trailing space.
    QString ipInStockNotice(const QString& name, const QString& qty, const QString& unit) const override {
        return name + QStringLiteral(": स्टॉक में ") + qty + kSp + unit;
    }
    QString ipItemNumber() const override { return QStringLiteral("आइटम नंबर"); }
    QString ipBarcode() const override { return QStringLiteral("बारकोड"); }
    QString ipNone() const override { return QStringLiteral("कोई नहीं"); }
    QString ipSellingPrice() const override { return QStringLiteral("बिक्री का दाम"); }
    // The rupee sign is supplied here, so price is the bare amount: "40" and "kg" give "₹40 प्रति
    // kg".
    QString ipPricePer(const QString& price, const QString& unit) const override {
        return QStringLiteral("₹") + price + QStringLiteral(" प्रति ") + unit;
    }
    QString ipInStock() const override { return QStringLiteral("स्टॉक में"); }
    QString ipLowAlert() const override { return QStringLiteral("कम स्टॉक की चेतावनी"); }
    QString ipCategory() const override { return QStringLiteral("श्रेणी"); }
    QString ipNamed() const override { return QStringLiteral("नाम"); }
    QString ipUnit() const override { return QStringLiteral("इकाई"); }
    QString ipStockIn() const override { return QStringLiteral("स्टॉक जोड़ें"); }
    QString ipReduce() const override { return QStringLiteral("स्टॉक घटाएँ"); }
    QString ipCorrect() const override { return QStringLiteral("स्टॉक ठीक करें"); }
    QString ipDelete() const override { return QStringLiteral("आइटम मिटाएँ"); }
    QString ipProductName() const override { return QStringLiteral("सामान का नाम"); }
    QString ipBarcodeOptional() const override { return QStringLiteral("बारकोड (ज़रूरी नहीं)"); }
    QString ipWhatIsIt() const override { return QStringLiteral("यह क्या है? (ज़रूरी नहीं)"); }
    // Same wording as btPerUnit of the Hindi CatAdminTexts, which keeps price fields alike on both
    // screens.
    QString ipRupeePer(const QString& unit) const override { return QStringLiteral("₹ प्रति ") + unit; }
    QString ipSave() const override { return QStringLiteral("सेव करें"); }
    QString ipSaving() const override { return QStringLiteral("सेव हो रहा है..."); }
    QString ipCancel() const override { return QStringLiteral("रद्द करें"); }
    QString ipAddItem() const override { return QStringLiteral("सामान जोड़ें"); }
    QString ipScanHint() const override { return QStringLiteral("USB स्कैनर या जुड़े हुए फ़ोन से स्कैन करें"); }
    QString ipSackLine() const override { return QStringLiteral("बोरी पर लिखा हुआ"); }
    QString ipOpeningStock() const override { return QStringLiteral("शुरुआती स्टॉक (ज़रूरी नहीं)"); }
    QString ipQuantity() const override { return QStringLiteral("मात्रा"); }
    QString ipPurchasePrice() const override { return QStringLiteral("ख़रीद का दाम"); }
    QString ipBelowCost() const override { return QStringLiteral("ख़रीद के दाम से कम पर बेच रहे हैं"); }
    // The sentence opens with "instead" and closes with the words of ipStockIn, so a new name for
    // that action has to be carried over here.
    QString ipStockInInstead(const QString& name) const override {
        return QStringLiteral("इसके बजाय ") + name + QStringLiteral(" में स्टॉक जोड़ें");
    }
    // The object marker after the name is in the literal: "चीनी" gives "चीनी को वापस लाएँ".
    QString ipBringBack(const QString& name) const override { return name + QStringLiteral(" को वापस लाएँ"); }
    // Names the item, where ipWaiting says "this item", and asks for another try in a little
    // while.
    QString ipBringBackWaiting(const QString& name) const override {
        return name + QStringLiteral(" के बदलाव सर्वर को भेजे जाने का इंतज़ार कर रहे हैं। थोड़ी देर में फिर कोशिश करें।");
    }
};

}  // namespace

// Returns the base type because the concrete class has no name outside this source file; the
// caller becomes responsible for the object.
CatItemTexts* newCatItemTextsHi() { return new CatItemTextsHi; }

}  // namespace tavelko
