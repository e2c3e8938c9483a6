// Hindi: Refusal sentences: completing a sale and taking payment, discounts, the search grammar,
// shop settings, the item form, items and stock, shifts, handed-over carts and profit.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::rfUpiLimit() const {
    return QStringLiteral("UPI से ₹1,00,000 तक ही लिया जा सकता है। नकद लें या बिल बाँट दें");
}
QString AppLocalizationsHi::rfSendsToCounter() const { return QStringLiteral("यह डिवाइस बिल कैश काउंटर पर भेजता है"); }
QString AppLocalizationsHi::rfMobileNumber() const { return QStringLiteral("10 अंकों का मोबाइल नंबर लिखें"); }
QString AppLocalizationsHi::rfBillAlreadyDone() const {
    return QStringLiteral("यह बिल पहले ही पूरा हो चुका है या हटा दिया गया है");
}
QString AppLocalizationsHi::rfBillEmpty() const { return QStringLiteral("बिल में कोई आइटम नहीं है"); }
QString AppLocalizationsHi::rfMethodUnavailable() const { return QStringLiteral("भुगतान का यह तरीका अभी उपलब्ध नहीं है"); }
QString AppLocalizationsHi::rfConfirmUpiFirst() const { return QStringLiteral("पहले पक्का करें कि UPI भुगतान मिल गया है"); }
QString AppLocalizationsHi::rfCashPartRange() const {
    return QStringLiteral("नकद हिस्सा 0 से ज़्यादा और बिल से कम होना चाहिए। अगर पूरा बिल नकद में है, तो नकद चुनें");
}
QString AppLocalizationsHi::rfUpiPartTooLarge() const {
    return QStringLiteral("UPI हिस्सा ₹1,00,000 से ज़्यादा है। इसका ज़्यादा हिस्सा नकद में लें");
}
QString AppLocalizationsHi::rfNothingByUpi() const { return QStringLiteral("UPI से देने के लिए कुछ नहीं है"); }
QString AppLocalizationsHi::rfBillChanged() const { return QStringLiteral("बिल बदल गया। QR फिर से दिखाएँ"); }
QString AppLocalizationsHi::rfBillChangedSinceConfirmed() const {
    return QStringLiteral("आपके पक्का करने के बाद बिल बदल गया। कुल रकम देखें और बिक्री फिर से पूरी करें");
}
QString AppLocalizationsHi::rfBillTooLarge() const { return QStringLiteral("यह बिल बहुत बड़ा है। मात्राएँ कम करें"); }
QString AppLocalizationsHi::rfDiscountNegative() const { return QStringLiteral("छूट माइनस में नहीं हो सकती"); }
QString AppLocalizationsHi::rfDiscountOver100() const { return QStringLiteral("छूट 100% से ज़्यादा नहीं हो सकती"); }
QString AppLocalizationsHi::rfDiscountType() const { return QStringLiteral("छूट का प्रकार पहचाना नहीं गया"); }
QString AppLocalizationsHi::rfDiscountOverBill() const { return QStringLiteral("छूट बिल से ज़्यादा है"); }
QString AppLocalizationsHi::rfEnterAmount() const { return QStringLiteral("50 या 12.50 जैसी रकम लिखें"); }
QString AppLocalizationsHi::rfEnterPercent() const { return QStringLiteral("0 से 100 तक लिखें, दशमलव के बाद 2 अंक तक"); }
QString AppLocalizationsHi::rfItemNumberDigits() const { return QStringLiteral("आइटम नंबर में 1 से 4 अंक होते हैं"); }
QString AppLocalizationsHi::rfQuantityAfterStar() const { return QStringLiteral("* के बाद मात्रा लिखें"); }
QString AppLocalizationsHi::rfQuantityDecimals() const {
    return QStringLiteral("मात्रा एक संख्या होनी चाहिए, दशमलव के बाद ज़्यादा से ज़्यादा 3 अंक");
}
QString AppLocalizationsHi::rfQuantityPositive() const { return QStringLiteral("मात्रा 0 से ज़्यादा होनी चाहिए"); }
QString AppLocalizationsHi::rfQuantityTooLarge() const { return QStringLiteral("मात्रा बहुत ज़्यादा है"); }
QString AppLocalizationsHi::rfOwnerUpiSettings() const { return QStringLiteral("UPI सेटिंग सिर्फ़ मालिक बदल सकते हैं"); }
QString AppLocalizationsHi::rfEnterShopName() const { return QStringLiteral("दुकान का वह नाम लिखें जो ग्राहक देखेंगे"); }
QString AppLocalizationsHi::rfEnterUpiId() const { return QStringLiteral("name@bank जैसी UPI ID लिखें"); }
QString AppLocalizationsHi::rfShopNameChars() const {
    return QStringLiteral("दुकान के नाम में लाइन ब्रेक, टैब, < या > नहीं हो सकते");
}
QString AppLocalizationsHi::rfShopNameLength() const { return QStringLiteral("दुकान का नाम 120 अक्षरों या उससे कम का रखें"); }
QString AppLocalizationsHi::rfOwnerDiscovery() const {
    return QStringLiteral("दुकान को कौन ढूँढ सकता है, यह सिर्फ़ मालिक बदल सकते हैं");
}
QString AppLocalizationsHi::rfPasteCoordinates() const {
    return QStringLiteral("निर्देशांक 28.6448, 77.2167 की तरह पेस्ट करें (पहले अक्षांश, फिर देशांतर)।");
}
QString AppLocalizationsHi::rfCoordinateRange() const {
    return QStringLiteral("अक्षांश -90 और 90 के बीच, और देशांतर -180 और 180 के बीच होना चाहिए।");
}
QString AppLocalizationsHi::rfOutsideIndia() const {
    return QStringLiteral("यह जगह भारत से बाहर है। जाँचें कि पहले अक्षांश (लगभग 8 से 37) है, फिर देशांतर (लगभग 68 से 97)।");
}
QString AppLocalizationsHi::rfEnterProductName() const { return QStringLiteral("सामान का नाम लिखें"); }
QString AppLocalizationsHi::rfNameTooLong() const { return QStringLiteral("नाम बहुत लंबा है (ज़्यादा से ज़्यादा 255 अक्षर)"); }
QString AppLocalizationsHi::rfBarcodeDigits() const {
    return QStringLiteral("बारकोड में 8 से 14 अंक होते हैं (या इसे खाली छोड़ दें)");
}
QString AppLocalizationsHi::rfEnterItemNumber() const { return QStringLiteral("आइटम नंबर लिखें, जैसे 14"); }
QString AppLocalizationsHi::rfItemNumberMin() const { return QStringLiteral("आइटम नंबर 1 या उससे ज़्यादा होना चाहिए"); }
QString AppLocalizationsHi::rfSellingPriceFormat() const { return QStringLiteral("बेचने का दाम 50 या 12.50 की तरह लिखें"); }
QString AppLocalizationsHi::rfPurchasePriceFormat() const {
    return QStringLiteral("ख़रीद का दाम 50 या 12.50 की तरह लिखें");
}
QString AppLocalizationsHi::rfPriceTooLarge() const { return QStringLiteral("यह दाम बहुत ज़्यादा है"); }
QString AppLocalizationsHi::rfSellingPricePositive() const { return QStringLiteral("बेचने का दाम 0 से ज़्यादा होना चाहिए"); }
QString AppLocalizationsHi::rfEnterCounted() const { return QStringLiteral("जितनी मात्रा गिनी, वह लिखें"); }
QString AppLocalizationsHi::rfNumberDecimals() const {
    return QStringLiteral("दशमलव के बाद ज़्यादा से ज़्यादा 3 अंकों वाली संख्या लिखें");
}
QString AppLocalizationsHi::rfTooLarge() const { return QStringLiteral("यह बहुत ज़्यादा है"); }
QString AppLocalizationsHi::rfSayWhatHappened() const { return QStringLiteral("बताएँ क्या हुआ"); }
QString AppLocalizationsHi::rfChooseCategory() const { return QStringLiteral("श्रेणी चुनें"); }
QString AppLocalizationsHi::rfOwnerAddsItems() const { return QStringLiteral("आइटम या स्टॉक सिर्फ़ मालिक जोड़ सकते हैं"); }
QString AppLocalizationsHi::rfNameOnlyForOthers() const {
    return QStringLiteral("नाम सिर्फ़ अन्य श्रेणी के लिए लिखा जा सकता है");
}
QString AppLocalizationsHi::rfChooseUnit() const { return QStringLiteral("इकाई चुनें"); }
QString AppLocalizationsHi::rfEnterSellingPrice() const { return QStringLiteral("बेचने का दाम लिखें"); }
QString AppLocalizationsHi::rfLowStockNegative() const { return QStringLiteral("कम-स्टॉक की सीमा माइनस में नहीं हो सकती"); }
QString AppLocalizationsHi::rfOpeningPositive() const { return QStringLiteral("शुरुआती मात्रा 0 से ज़्यादा होनी चाहिए"); }
QString AppLocalizationsHi::rfEnterPurchasePrice() const { return QStringLiteral("ख़रीद का दाम लिखें"); }
QString AppLocalizationsHi::rfItemAlreadyAdded() const { return QStringLiteral("यह आइटम पहले ही जोड़ा जा चुका है"); }
QString AppLocalizationsHi::rfQuantityMoreThanZero() const { return QStringLiteral("मात्रा 0 से ज़्यादा होनी चाहिए"); }
QString AppLocalizationsHi::rfProductGone() const { return QStringLiteral("यह सामान अब दुकान में नहीं है"); }
QString AppLocalizationsHi::rfChoosePriceDate() const { return QStringLiteral("चुनें कि नया बेचने का दाम कब से लागू हो"); }
QString AppLocalizationsHi::rfOwnerTakesStockOff() const { return QStringLiteral("स्टॉक सिर्फ़ मालिक घटा सकते हैं"); }
QString AppLocalizationsHi::rfNothingToTakeOff() const { return QStringLiteral("घटाने के लिए स्टॉक में कुछ नहीं है"); }
QString AppLocalizationsHi::rfChooseReason() const { return QStringLiteral("कारण चुनें"); }
QString AppLocalizationsHi::rfEnterDrawerCash() const { return QStringLiteral("गल्ले में रखा नकद लिखें, 0 या उससे ज़्यादा"); }
QString AppLocalizationsHi::rfShiftAlreadyOpen() const { return QStringLiteral("इस काउंटर पर पहले से एक शिफ्ट खुली है"); }
QString AppLocalizationsHi::rfEnterCountedAmounts() const { return QStringLiteral("गिनी हुई रकम लिखें, 0 या उससे ज़्यादा"); }
QString AppLocalizationsHi::rfNoShiftOpen() const { return QStringLiteral("इस काउंटर पर कोई शिफ्ट खुली नहीं है"); }
QString AppLocalizationsHi::rfNoShiftOnDevice() const {
    return QStringLiteral("यह डिवाइस भुगतान नहीं लेता, इसलिए इसकी कोई शिफ्ट नहीं है");
}
QString AppLocalizationsHi::rfOwnerKeepsShifts() const {
    return QStringLiteral("शिफ्ट और उनका हिसाब सिर्फ़ मालिक का डिवाइस रख सकता है");
}
QString AppLocalizationsHi::rfHelperSendsCart() const {
    return QStringLiteral("कार्ट कैश काउंटर पर सिर्फ़ हेल्पर डिवाइस भेजता है");
}
QString AppLocalizationsHi::rfCartAlreadySent() const {
    return QStringLiteral("यह कार्ट पहले ही भेजा जा चुका है या हटा दिया गया है");
}
QString AppLocalizationsHi::rfCartEmpty() const { return QStringLiteral("कार्ट में कोई आइटम नहीं है"); }
QString AppLocalizationsHi::rfHelperTakesCartBack() const { return QStringLiteral("कार्ट वापस सिर्फ़ हेल्पर डिवाइस लेता है"); }
QString AppLocalizationsHi::rfCartNotHere() const { return QStringLiteral("वह कार्ट इस डिवाइस पर नहीं है"); }
QString AppLocalizationsHi::rfCartTooLateToTakeBack() const {
    return QStringLiteral("वह कार्ट अब वापस नहीं लिया जा सकता");
}
QString AppLocalizationsHi::rfCounterHoldsCarts() const { return QStringLiteral("रुके हुए कार्ट सिर्फ़ कैश काउंटर पर रहते हैं"); }
QString AppLocalizationsHi::rfCartNotWaiting() const { return QStringLiteral("वह कार्ट अब इंतज़ार में नहीं है"); }
QString AppLocalizationsHi::rfCartUnreadable() const { return QStringLiteral("वह कार्ट पढ़ा नहीं जा सका"); }
QString AppLocalizationsHi::rfCounterTurnsCartDown() const {
    return QStringLiteral("कार्ट को सिर्फ़ कैश काउंटर ठुकरा सकता है");
}
QString AppLocalizationsHi::rfOwnerKeepsProfit() const {
    return QStringLiteral("मुनाफ़े के आँकड़े सिर्फ़ मालिक का डिवाइस रख सकता है");
}
QString AppLocalizationsHi::rfProfitUnreadable() const { return QStringLiteral("मुनाफ़े की रिपोर्ट पढ़ी नहीं जा सकती"); }
QString AppLocalizationsHi::rfAtMostChars(const QString& n) const {
    return QStringLiteral("अधिकतम ") + n + QStringLiteral(" अक्षर");
}
QString AppLocalizationsHi::rfNoteAtMostChars(const QString& n) const {
    return QStringLiteral("टिप्पणी अधिकतम ") + n + QStringLiteral(" अक्षर की हो सकती है");
}
QString AppLocalizationsHi::rfBarcodeUsedBy(const QString& name, const QString& itemNumber) const {
    return QStringLiteral("यह बारकोड पहले से ") + name + QStringLiteral(" (#") + itemNumber +
           QStringLiteral(") में इस्तेमाल हो रहा है");
}
QString AppLocalizationsHi::rfItemNotFound(const QString& itemNumber) const {
    return QStringLiteral("आइटम #") + itemNumber + QStringLiteral(" नहीं मिला");
}
QString AppLocalizationsHi::rfItemNumberUsedBy(const QString& itemNumber, const QString& name) const {
    return QStringLiteral("आइटम नंबर #") + itemNumber + QStringLiteral(" पहले से ") + name +
           QStringLiteral(" में इस्तेमाल हो रहा है");
}
QString AppLocalizationsHi::rfOnlyInStock(const QString& quantity, const QString& unit) const {
    return QStringLiteral("स्टॉक में सिर्फ़ ") + quantity + QStringLiteral(" ") + unit +
           QStringLiteral(" है। इससे ज़्यादा नहीं घटा सकते।");
}
QString AppLocalizationsHi::rfNotOnDeviceYet(const QString& product) const {
    return product + QStringLiteral(" अभी इस डिवाइस पर नहीं है। अगले अपडेट के बाद दोबारा कोशिश करें।");
}

}  // namespace tavelko
