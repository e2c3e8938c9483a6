// Hindi: Texts of the item page and of the add-item sheet. Hindi and Kannada put the item's name
// first where their sentences need it.
#include "l10n/app_localizations.h"

namespace tavelko {

namespace {
const QString kSp = QStringLiteral(" ");
}  // namespace

QString AppLocalizationsHi::ipItem() const { return QStringLiteral("आइटम"); }
QString AppLocalizationsHi::ipEditItem() const { return QStringLiteral("आइटम बदलें"); }
QString AppLocalizationsHi::ipEdit() const { return QStringLiteral("बदलें"); }
QString AppLocalizationsHi::ipGone() const { return QStringLiteral("यह आइटम अब इस डिवाइस पर नहीं है।"); }
QString AppLocalizationsHi::ipRemoved(const QString& name) const {
    return name + QStringLiteral(" मिटा दिया गया। यह बिल या खोज में नहीं है।");
}
QString AppLocalizationsHi::ipWaiting() const {
    return QStringLiteral("इस आइटम के बदलाव सर्वर को भेजे जाने का इंतज़ार कर रहे हैं। भेजे जाने के बाद थोड़ी देर में फिर कोशिश करें।");
}
QString AppLocalizationsHi::ipOnBill(const QString& name) const {
    return name + QStringLiteral(" अभी के बिल में है। पहले इसे बिल से हटाएँ, फिर मिटाएँ।");
}
QString AppLocalizationsHi::ipDeleteTitle(const QString& name) const { return name + QStringLiteral(" मिटाएँ?"); }
QString AppLocalizationsHi::ipNothingLeft() const { return QStringLiteral("स्टॉक में कुछ नहीं बचा।"); }
QString AppLocalizationsHi::ipLeftInStock(const QString& qty, const QString& unit) const {
    return QStringLiteral("स्टॉक में ") + qty + kSp + unit + QStringLiteral(" बचा है।");
}
QString AppLocalizationsHi::ipDeleteExplain() const {
    return QStringLiteral("यह सूची और खोज से हट जाएगा। इसका स्टॉक और इसका इतिहास रखा जाता है।");
}
QString AppLocalizationsHi::ipNoBarcodeBack() const {
    return QStringLiteral("इस आइटम का बारकोड नहीं है, इसलिए इसे ऐप से वापस नहीं लाया जा सकता।");
}
QString AppLocalizationsHi::ipBarcodeBack() const {
    return QStringLiteral("इसे वापस लाने के लिए उसी बारकोड वाला आइटम जोड़ें।");
}
QString AppLocalizationsHi::ipGoBack() const { return QStringLiteral("वापस जाएँ"); }
QString AppLocalizationsHi::ipYesDelete() const { return QStringLiteral("हाँ, मिटाएँ"); }
QString AppLocalizationsHi::ipDeleted(const QString& name) const { return name + QStringLiteral(" मिटा दिया गया"); }
QString AppLocalizationsHi::ipDiscardTitle() const { return QStringLiteral("बदलाव छोड़ें?"); }
QString AppLocalizationsHi::ipDiscardText(const QString& name) const {
    return name + QStringLiteral(" में किए गए आपके बदलाव सेव नहीं हुए हैं।");
}
QString AppLocalizationsHi::ipKeepEditing() const { return QStringLiteral("बदलना जारी रखें"); }
QString AppLocalizationsHi::ipDiscard() const { return QStringLiteral("छोड़ दें"); }
QString AppLocalizationsHi::ipThisItem() const { return QStringLiteral("यह आइटम"); }
QString AppLocalizationsHi::ipPriceCancelledTitle() const { return QStringLiteral("इंतज़ार वाला दाम रद्द हुआ"); }
QString AppLocalizationsHi::ipPriceCancelledText(const QString& name) const {
    return name + QStringLiteral(
                      " का नया बिक्री दाम मौजूदा स्टॉक के बाद शुरू होने के इंतज़ार में था। आपने दाम हाथ से बदला, "
                      "इसलिए वह इंतज़ार वाला दाम रद्द हो गया।");
}
QString AppLocalizationsHi::ipOk() const { return QStringLiteral("ठीक है"); }
QString AppLocalizationsHi::ipInStockNotice(const QString& name, const QString& qty, const QString& unit) const {
    return name + QStringLiteral(": स्टॉक में ") + qty + kSp + unit;
}
QString AppLocalizationsHi::ipItemNumber() const { return QStringLiteral("आइटम नंबर"); }
QString AppLocalizationsHi::ipBarcode() const { return QStringLiteral("बारकोड"); }
QString AppLocalizationsHi::ipNone() const { return QStringLiteral("कोई नहीं"); }
QString AppLocalizationsHi::ipSellingPrice() const { return QStringLiteral("बिक्री का दाम"); }
QString AppLocalizationsHi::ipPricePer(const QString& price, const QString& unit) const {
    return QStringLiteral("₹") + price + QStringLiteral(" प्रति ") + unit;
}
QString AppLocalizationsHi::ipInStock() const { return QStringLiteral("स्टॉक में"); }
QString AppLocalizationsHi::ipLowAlert() const { return QStringLiteral("कम स्टॉक की चेतावनी"); }
QString AppLocalizationsHi::ipCategory() const { return QStringLiteral("श्रेणी"); }
QString AppLocalizationsHi::ipNamed() const { return QStringLiteral("नाम"); }
QString AppLocalizationsHi::ipUnit() const { return QStringLiteral("इकाई"); }
QString AppLocalizationsHi::ipStockIn() const { return QStringLiteral("स्टॉक जोड़ें"); }
QString AppLocalizationsHi::ipReduce() const { return QStringLiteral("स्टॉक घटाएँ"); }
QString AppLocalizationsHi::ipCorrect() const { return QStringLiteral("स्टॉक ठीक करें"); }
QString AppLocalizationsHi::ipDelete() const { return QStringLiteral("आइटम मिटाएँ"); }
QString AppLocalizationsHi::ipProductName() const { return QStringLiteral("सामान का नाम"); }
QString AppLocalizationsHi::ipBarcodeOptional() const { return QStringLiteral("बारकोड (ज़रूरी नहीं)"); }
QString AppLocalizationsHi::ipWhatIsIt() const { return QStringLiteral("यह क्या है? (ज़रूरी नहीं)"); }
QString AppLocalizationsHi::ipRupeePer(const QString& unit) const { return QStringLiteral("₹ प्रति ") + unit; }
QString AppLocalizationsHi::ipSave() const { return QStringLiteral("सेव करें"); }
QString AppLocalizationsHi::ipSaving() const { return QStringLiteral("सेव हो रहा है..."); }
QString AppLocalizationsHi::ipCancel() const { return QStringLiteral("रद्द करें"); }
QString AppLocalizationsHi::ipAddItem() const { return QStringLiteral("सामान जोड़ें"); }
QString AppLocalizationsHi::ipScanHint() const { return QStringLiteral("USB स्कैनर या जुड़े हुए फ़ोन से स्कैन करें"); }
QString AppLocalizationsHi::ipSackLine() const { return QStringLiteral("बोरी पर लिखा हुआ"); }
QString AppLocalizationsHi::ipOpeningStock() const { return QStringLiteral("शुरुआती स्टॉक (ज़रूरी नहीं)"); }
QString AppLocalizationsHi::ipQuantity() const { return QStringLiteral("मात्रा"); }
QString AppLocalizationsHi::ipPurchasePrice() const { return QStringLiteral("ख़रीद का दाम"); }
QString AppLocalizationsHi::ipBelowCost() const { return QStringLiteral("ख़रीद के दाम से कम पर बेच रहे हैं"); }
QString AppLocalizationsHi::ipStockInInstead(const QString& name) const {
    return QStringLiteral("इसके बजाय ") + name + QStringLiteral(" में स्टॉक जोड़ें");
}
QString AppLocalizationsHi::ipBringBack(const QString& name) const { return name + QStringLiteral(" को वापस लाएँ"); }
QString AppLocalizationsHi::ipBringBackWaiting(const QString& name) const {
    return name + QStringLiteral(" के बदलाव सर्वर को भेजे जाने का इंतज़ार कर रहे हैं। थोड़ी देर में फिर कोशिश करें।");
}

}  // namespace tavelko
