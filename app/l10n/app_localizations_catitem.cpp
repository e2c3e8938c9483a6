#include "l10n/app_localizations.h"

// Texts of the item page and of the add-item sheet. Hindi and Kannada put the item's name
// first where their sentences need it.

namespace tavelko {

namespace {
const QString kSp = QStringLiteral(" ");
}

// --- English ---

QString AppLocalizations::ipItem() const { return QStringLiteral("Item"); }
QString AppLocalizations::ipEditItem() const { return QStringLiteral("Edit item"); }
QString AppLocalizations::ipEdit() const { return QStringLiteral("Edit"); }
QString AppLocalizations::ipGone() const { return QStringLiteral("This item is no longer on this device."); }
QString AppLocalizations::ipRemoved(const QString& name) const {
    return name + QStringLiteral(" was deleted. It is not on the bill or in search.");
}
QString AppLocalizations::ipWaiting() const {
    return QStringLiteral(
        "This item has changes waiting to be sent to the server. Try again in a moment, once they have been sent.");
}
QString AppLocalizations::ipOnBill(const QString& name) const {
    return name + QStringLiteral(" is on the current bill. Remove it from the bill first, then delete it.");
}
QString AppLocalizations::ipDeleteTitle(const QString& name) const {
    return QStringLiteral("Delete ") + name + QStringLiteral("?");
}
QString AppLocalizations::ipNothingLeft() const { return QStringLiteral("Nothing left in stock."); }
QString AppLocalizations::ipLeftInStock(const QString& qty, const QString& unit) const {
    return qty + kSp + unit + QStringLiteral(" left in stock.");
}
QString AppLocalizations::ipDeleteExplain() const {
    return QStringLiteral("It disappears from the list and from search. Its stock and its history are kept.");
}
QString AppLocalizations::ipNoBarcodeBack() const {
    return QStringLiteral("This item has no barcode, so it cannot be brought back from the app.");
}
QString AppLocalizations::ipBarcodeBack() const {
    return QStringLiteral("To bring it back, add an item with the same barcode.");
}
QString AppLocalizations::ipGoBack() const { return QStringLiteral("Go back"); }
QString AppLocalizations::ipYesDelete() const { return QStringLiteral("Yes, delete"); }
QString AppLocalizations::ipDeleted(const QString& name) const { return name + QStringLiteral(" was deleted"); }
QString AppLocalizations::ipDiscardTitle() const { return QStringLiteral("Discard changes?"); }
QString AppLocalizations::ipDiscardText(const QString& name) const {
    return QStringLiteral("Your changes to ") + name + QStringLiteral(" have not been saved.");
}
QString AppLocalizations::ipKeepEditing() const { return QStringLiteral("Keep editing"); }
QString AppLocalizations::ipDiscard() const { return QStringLiteral("Discard"); }
QString AppLocalizations::ipThisItem() const { return QStringLiteral("this item"); }
QString AppLocalizations::ipPriceCancelledTitle() const { return QStringLiteral("Waiting price cancelled"); }
QString AppLocalizations::ipPriceCancelledText(const QString& name) const {
    return name + QStringLiteral(
                      " had a new selling price waiting to start after the current stock. Because you changed the "
                      "price by hand, that waiting price was cancelled.");
}
QString AppLocalizations::ipOk() const { return QStringLiteral("OK"); }
QString AppLocalizations::ipInStockNotice(const QString& name, const QString& qty, const QString& unit) const {
    return name + QStringLiteral(": ") + qty + kSp + unit + QStringLiteral(" in stock");
}
QString AppLocalizations::ipItemNumber() const { return QStringLiteral("Item number"); }
QString AppLocalizations::ipBarcode() const { return QStringLiteral("Barcode"); }
QString AppLocalizations::ipNone() const { return QStringLiteral("None"); }
QString AppLocalizations::ipSellingPrice() const { return QStringLiteral("Selling price"); }
QString AppLocalizations::ipPricePer(const QString& price, const QString& unit) const {
    return QStringLiteral("₹") + price + QStringLiteral(" per ") + unit;
}
QString AppLocalizations::ipInStock() const { return QStringLiteral("In stock"); }
QString AppLocalizations::ipLowAlert() const { return QStringLiteral("Low-stock alert at"); }
QString AppLocalizations::ipCategory() const { return QStringLiteral("Category"); }
QString AppLocalizations::ipNamed() const { return QStringLiteral("Named"); }
QString AppLocalizations::ipUnit() const { return QStringLiteral("Unit"); }
QString AppLocalizations::ipStockIn() const { return QStringLiteral("Stock IN"); }
QString AppLocalizations::ipReduce() const { return QStringLiteral("Reduce stock"); }
QString AppLocalizations::ipCorrect() const { return QStringLiteral("Correct stock"); }
QString AppLocalizations::ipDelete() const { return QStringLiteral("Delete item"); }
QString AppLocalizations::ipProductName() const { return QStringLiteral("Product name"); }
QString AppLocalizations::ipBarcodeOptional() const { return QStringLiteral("Barcode (optional)"); }
QString AppLocalizations::ipWhatIsIt() const { return QStringLiteral("What is it? (optional)"); }
QString AppLocalizations::ipRupeePer(const QString& unit) const { return QStringLiteral("₹ per ") + unit; }
QString AppLocalizations::ipSave() const { return QStringLiteral("Save"); }
QString AppLocalizations::ipSaving() const { return QStringLiteral("Saving..."); }
QString AppLocalizations::ipCancel() const { return QStringLiteral("Cancel"); }
QString AppLocalizations::ipAddItem() const { return QStringLiteral("Add item"); }
QString AppLocalizations::ipScanHint() const { return QStringLiteral("Scan with a USB scanner or a connected phone"); }
QString AppLocalizations::ipSackLine() const { return QStringLiteral("Written on the sack"); }
QString AppLocalizations::ipOpeningStock() const { return QStringLiteral("Opening stock (optional)"); }
QString AppLocalizations::ipQuantity() const { return QStringLiteral("Quantity"); }
QString AppLocalizations::ipPurchasePrice() const { return QStringLiteral("Purchase price"); }
QString AppLocalizations::ipBelowCost() const { return QStringLiteral("Selling below the purchase price"); }
QString AppLocalizations::ipStockInInstead(const QString& name) const {
    return QStringLiteral("Stock IN ") + name + QStringLiteral(" instead");
}
QString AppLocalizations::ipBringBack(const QString& name) const { return QStringLiteral("Bring back ") + name; }
QString AppLocalizations::ipBringBackWaiting(const QString& name) const {
    return name + QStringLiteral(" has changes waiting to be sent to the server. Try again in a moment.");
}

// --- Hindi ---

QString AppLocalizationsHi::ipItem() const { return QStringLiteral("आइटम"); }
QString AppLocalizationsHi::ipEditItem() const { return QStringLiteral("आइटम बदलें"); }
QString AppLocalizationsHi::ipEdit() const { return QStringLiteral("बदलें"); }
QString AppLocalizationsHi::ipGone() const { return QStringLiteral("यह आइटम अब इस डिवाइस पर नहीं है।"); }
QString AppLocalizationsHi::ipRemoved(const QString& name) const {
    return name + QStringLiteral(" मिटा दिया गया। यह बिल या खोज में नहीं है।");
}
QString AppLocalizationsHi::ipWaiting() const {
    return QStringLiteral(
        "इस आइटम के बदलाव सर्वर को भेजे जाने का इंतज़ार कर रहे हैं। भेजे जाने के बाद थोड़ी देर में फिर कोशिश करें।");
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
QString AppLocalizationsHi::ipScanHint() const {
    return QStringLiteral("USB स्कैनर या जुड़े हुए फ़ोन से स्कैन करें");
}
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

// --- Kannada ---

QString AppLocalizationsKn::ipItem() const { return QStringLiteral("ಐಟಂ"); }
QString AppLocalizationsKn::ipEditItem() const { return QStringLiteral("ಐಟಂ ಬದಲಿಸಿ"); }
QString AppLocalizationsKn::ipEdit() const { return QStringLiteral("ಬದಲಿಸಿ"); }
QString AppLocalizationsKn::ipGone() const { return QStringLiteral("ಈ ಐಟಂ ಈಗ ಈ ಸಾಧನದಲ್ಲಿ ಇಲ್ಲ."); }
QString AppLocalizationsKn::ipRemoved(const QString& name) const {
    return name + QStringLiteral(" ಅಳಿಸಲಾಗಿದೆ. ಇದು ಬಿಲ್ ಅಥವಾ ಹುಡುಕಾಟದಲ್ಲಿ ಇಲ್ಲ.");
}
QString AppLocalizationsKn::ipWaiting() const {
    return QStringLiteral(
        "ಈ ಐಟಂನ ಬದಲಾವಣೆಗಳು ಸರ್ವರ್ಗೆ ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿವೆ. ಅವು ಕಳುಹಿಸಲ್ಪಟ್ಟ ನಂತರ ಸ್ವಲ್ಪ ಸಮಯದಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::ipOnBill(const QString& name) const {
    return name + QStringLiteral(" ಈಗಿನ ಬಿಲ್ನಲ್ಲಿ ಇದೆ. ಮೊದಲು ಅದನ್ನು ಬಿಲ್ನಿಂದ ತೆಗೆಯಿರಿ, ನಂತರ ಅಳಿಸಿ.");
}
QString AppLocalizationsKn::ipDeleteTitle(const QString& name) const {
    return name + QStringLiteral(" ಅನ್ನು ಅಳಿಸಬೇಕೇ?");
}
QString AppLocalizationsKn::ipNothingLeft() const { return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ ಏನೂ ಉಳಿದಿಲ್ಲ."); }
QString AppLocalizationsKn::ipLeftInStock(const QString& qty, const QString& unit) const {
    return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ ") + qty + kSp + unit + QStringLiteral(" ಉಳಿದಿದೆ.");
}
QString AppLocalizationsKn::ipDeleteExplain() const {
    return QStringLiteral(
        "ಇದು ಪಟ್ಟಿಯಿಂದ ಮತ್ತು ಹುಡುಕಾಟದಿಂದ ಮಾಯವಾಗುತ್ತದೆ. ಇದರ ಸ್ಟಾಕ್ ಮತ್ತು ಇತಿಹಾಸವನ್ನು ಉಳಿಸಿಕೊಳ್ಳಲಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::ipNoBarcodeBack() const {
    return QStringLiteral("ಈ ಐಟಂಗೆ ಬಾರ್ಕೋಡ್ ಇಲ್ಲ, ಆದ್ದರಿಂದ ಅದನ್ನು ಆ್ಯಪ್ನಿಂದ ಮರಳಿ ತರಲು ಸಾಧ್ಯವಿಲ್ಲ.");
}
QString AppLocalizationsKn::ipBarcodeBack() const {
    return QStringLiteral("ಅದನ್ನು ಮರಳಿ ತರಲು ಅದೇ ಬಾರ್ಕೋಡ್ ಇರುವ ಐಟಂ ಸೇರಿಸಿ.");
}
QString AppLocalizationsKn::ipGoBack() const { return QStringLiteral("ಹಿಂದೆ ಹೋಗಿ"); }
QString AppLocalizationsKn::ipYesDelete() const { return QStringLiteral("ಹೌದು, ಅಳಿಸಿ"); }
QString AppLocalizationsKn::ipDeleted(const QString& name) const { return name + QStringLiteral(" ಅಳಿಸಲಾಗಿದೆ"); }
QString AppLocalizationsKn::ipDiscardTitle() const { return QStringLiteral("ಬದಲಾವಣೆಗಳನ್ನು ತ್ಯಜಿಸಬೇಕೇ?"); }
QString AppLocalizationsKn::ipDiscardText(const QString& name) const {
    return name + QStringLiteral(" ಗೆ ಮಾಡಿದ ನಿಮ್ಮ ಬದಲಾವಣೆಗಳನ್ನು ಉಳಿಸಲಾಗಿಲ್ಲ.");
}
QString AppLocalizationsKn::ipKeepEditing() const { return QStringLiteral("ಬದಲಿಸುವುದನ್ನು ಮುಂದುವರಿಸಿ"); }
QString AppLocalizationsKn::ipDiscard() const { return QStringLiteral("ತ್ಯಜಿಸಿ"); }
QString AppLocalizationsKn::ipThisItem() const { return QStringLiteral("ಈ ಐಟಂ"); }
QString AppLocalizationsKn::ipPriceCancelledTitle() const { return QStringLiteral("ಕಾಯುತ್ತಿದ್ದ ಬೆಲೆ ರದ್ದಾಗಿದೆ"); }
QString AppLocalizationsKn::ipPriceCancelledText(const QString& name) const {
    return name + QStringLiteral(
                      " ನ ಹೊಸ ಮಾರಾಟ ಬೆಲೆ ಈಗಿನ ಸ್ಟಾಕ್ ನಂತರ ಪ್ರಾರಂಭವಾಗಲು ಕಾಯುತ್ತಿತ್ತು. ನೀವು ಬೆಲೆಯನ್ನು ಕೈಯಾರೆ "
                      "ಬದಲಿಸಿದ್ದರಿಂದ ಆ ಕಾಯುತ್ತಿದ್ದ ಬೆಲೆ ರದ್ದಾಯಿತು.");
}
QString AppLocalizationsKn::ipOk() const { return QStringLiteral("ಸರಿ"); }
QString AppLocalizationsKn::ipInStockNotice(const QString& name, const QString& qty, const QString& unit) const {
    return name + QStringLiteral(": ಸ್ಟಾಕ್ನಲ್ಲಿ ") + qty + kSp + unit;
}
QString AppLocalizationsKn::ipItemNumber() const { return QStringLiteral("ಐಟಂ ಸಂಖ್ಯೆ"); }
QString AppLocalizationsKn::ipBarcode() const { return QStringLiteral("ಬಾರ್‌ಕೋಡ್"); }
QString AppLocalizationsKn::ipNone() const { return QStringLiteral("ಇಲ್ಲ"); }
QString AppLocalizationsKn::ipSellingPrice() const { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆ"); }
QString AppLocalizationsKn::ipPricePer(const QString& price, const QString& unit) const {
    return QStringLiteral("₹") + price + QStringLiteral(" ಪ್ರತಿ ") + unit;
}
QString AppLocalizationsKn::ipInStock() const { return QStringLiteral("ಸ್ಟಾಕ್‌ನಲ್ಲಿ"); }
QString AppLocalizationsKn::ipLowAlert() const { return QStringLiteral("ಕಡಿಮೆ ಸ್ಟಾಕ್ ಎಚ್ಚರಿಕೆ"); }
QString AppLocalizationsKn::ipCategory() const { return QStringLiteral("ವರ್ಗ"); }
QString AppLocalizationsKn::ipNamed() const { return QStringLiteral("ಹೆಸರು"); }
QString AppLocalizationsKn::ipUnit() const { return QStringLiteral("ಘಟಕ"); }
QString AppLocalizationsKn::ipStockIn() const { return QStringLiteral("ಸ್ಟಾಕ್ ಸೇರಿಸಿ"); }
QString AppLocalizationsKn::ipReduce() const { return QStringLiteral("ಸ್ಟಾಕ್ ಕಡಿಮೆ ಮಾಡಿ"); }
QString AppLocalizationsKn::ipCorrect() const { return QStringLiteral("ಸ್ಟಾಕ್ ಸರಿಪಡಿಸಿ"); }
QString AppLocalizationsKn::ipDelete() const { return QStringLiteral("ಐಟಂ ಅಳಿಸಿ"); }
QString AppLocalizationsKn::ipProductName() const { return QStringLiteral("ವಸ್ತುವಿನ ಹೆಸರು"); }
QString AppLocalizationsKn::ipBarcodeOptional() const { return QStringLiteral("ಬಾರ್‌ಕೋಡ್ (ಬೇಕಿದ್ದರೆ)"); }
QString AppLocalizationsKn::ipWhatIsIt() const { return QStringLiteral("ಇದು ಏನು? (ಬೇಕಿದ್ದರೆ)"); }
QString AppLocalizationsKn::ipRupeePer(const QString& unit) const {
    return QStringLiteral("₹ ಪ್ರತಿ ") + unit;
}
QString AppLocalizationsKn::ipSave() const { return QStringLiteral("ಉಳಿಸಿ"); }
QString AppLocalizationsKn::ipSaving() const { return QStringLiteral("ಉಳಿಸಲಾಗುತ್ತಿದೆ..."); }
QString AppLocalizationsKn::ipCancel() const { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
QString AppLocalizationsKn::ipAddItem() const { return QStringLiteral("ವಸ್ತು ಸೇರಿಸಿ"); }
QString AppLocalizationsKn::ipScanHint() const {
    return QStringLiteral("USB ಸ್ಕ್ಯಾನರ್ ಅಥವಾ ಸಂಪರ್ಕಿತ ಫೋನ್‌ನಿಂದ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ");
}
QString AppLocalizationsKn::ipSackLine() const { return QStringLiteral("ಚೀಲದ ಮೇಲೆ ಬರೆದಿರುವುದು"); }
QString AppLocalizationsKn::ipOpeningStock() const { return QStringLiteral("ಆರಂಭಿಕ ಸ್ಟಾಕ್ (ಬೇಕಿದ್ದರೆ)"); }
QString AppLocalizationsKn::ipQuantity() const { return QStringLiteral("ಪ್ರಮಾಣ"); }
QString AppLocalizationsKn::ipPurchasePrice() const { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ"); }
QString AppLocalizationsKn::ipBelowCost() const { return QStringLiteral("ಖರೀದಿ ಬೆಲೆಗಿಂತ ಕಡಿಮೆಗೆ ಮಾರಲಾಗುತ್ತಿದೆ"); }
QString AppLocalizationsKn::ipStockInInstead(const QString& name) const {
    return QStringLiteral("ಬದಲಿಗೆ ") + name + QStringLiteral(" ಗೆ ಸ್ಟಾಕ್ ಸೇರಿಸಿ");
}
QString AppLocalizationsKn::ipBringBack(const QString& name) const {
    return name + QStringLiteral(" ಅನ್ನು ಮರಳಿ ತನ್ನಿ");
}
QString AppLocalizationsKn::ipBringBackWaiting(const QString& name) const {
    return name + QStringLiteral(" ನ ಬದಲಾವಣೆಗಳು ಸರ್ವರ್ಗೆ ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿವೆ. ಸ್ವಲ್ಪ ಸಮಯದಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}

}  // namespace tavelko
