// RefusalsTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/refusals_texts.h"

namespace tavelko {
namespace {

// Holds Hindi wording and no data of its own: each override hands back a fixed sentence or joins
// the caller's values to fixed pieces. Nothing here checks a rule. The limits inside the sentences
// are plain text, so when a limit changes it has to be edited by hand, here and in the Kannada
// set. The unnamed namespace hides the class from other files, which leaves newRefusalsTextsHi()
// as the way to get one. With override, the compiler rejects a method whose name or signature no
// longer matches the base.
class RefusalsTextsHi final : public RefusalsTexts {
public:
    // Tells the base which language this set is for. Nothing here compares the tag with the
    // sentences, so the two have to be kept in agreement by hand.
    RefusalsTextsHi() : RefusalsTexts(AppLanguage::Hi) {}

    // ₹1,00,000 is one lakh in Indian digit grouping, 100000 rupees, and the wording still allows
    // that exact amount. rfUpiPartTooLarge() repeats the figure, so both change together.
    QString rfUpiLimit() const override {
        return QStringLiteral("UPI से ₹1,00,000 तक ही लिया जा सकता है। नकद लें या बिल बाँट दें");
    }
    QString rfSendsToCounter() const override { return QStringLiteral("यह डिवाइस बिल कैश काउंटर पर भेजता है"); }
    QString rfMobileNumber() const override { return QStringLiteral("10 अंकों का मोबाइल नंबर लिखें"); }
    // One sentence covers two states, finished or removed, so it stays true whichever of them
    // stopped the bill.
    QString rfBillAlreadyDone() const override {
        return QStringLiteral("यह बिल पहले ही पूरा हो चुका है या हटा दिया गया है");
    }
    QString rfBillEmpty() const override { return QStringLiteral("बिल में कोई आइटम नहीं है"); }
    QString rfMethodUnavailable() const override { return QStringLiteral("भुगतान का यह तरीका अभी उपलब्ध नहीं है"); }
    QString rfConfirmUpiFirst() const override { return QStringLiteral("पहले पक्का करें कि UPI भुगतान मिल गया है"); }
    // Both ends are excluded: on a bill of ₹500 a cash part of ₹0 or ₹500 breaks the rule and ₹200
    // meets it. A cash part equal to the bill is no split at all, so the second sentence points to
    // plain cash instead.
    QString rfCashPartRange() const override {
        return QStringLiteral("नकद हिस्सा 0 से ज़्यादा और बिल से कम होना चाहिए। अगर पूरा बिल नकद में है, तो नकद चुनें");
    }
    // Asks for more cash, not a smaller bill. A bill of ₹1,20,000 with ₹10,000 in cash leaves
    // ₹1,10,000 for UPI, which is over; ₹20,000 in cash brings the UPI part down to the limit.
    QString rfUpiPartTooLarge() const override {
        return QStringLiteral("UPI हिस्सा ₹1,00,000 से ज़्यादा है। इसका ज़्यादा हिस्सा नकद में लें");
    }
    QString rfNothingByUpi() const override { return QStringLiteral("UPI से देने के लिए कुछ नहीं है"); }
    // Here it is enough to show the QR again. rfBillChangedSinceConfirmed() is for a change after
    // the user's confirmation, so it also asks for a look at the total and for the sale to be
    // completed again.
    QString rfBillChanged() const override { return QStringLiteral("बिल बदल गया। QR फिर से दिखाएँ"); }
    QString rfBillChangedSinceConfirmed() const override {
        return QStringLiteral("आपके पक्का करने के बाद बिल बदल गया। कुल रकम देखें और बिक्री फिर से पूरी करें");
    }
    QString rfBillTooLarge() const override { return QStringLiteral("यह बिल बहुत बड़ा है। मात्राएँ कम करें"); }
    QString rfDiscountNegative() const override { return QStringLiteral("छूट माइनस में नहीं हो सकती"); }
    // About a percentage, where exactly 100% still fits the wording. rfDiscountOverBill() compares
    // with the bill instead, as with ₹60 off a bill of ₹50.
    QString rfDiscountOver100() const override { return QStringLiteral("छूट 100% से ज़्यादा नहीं हो सकती"); }
    QString rfDiscountType() const override { return QStringLiteral("छूट का प्रकार पहचाना नहीं गया"); }
    QString rfDiscountOverBill() const override { return QStringLiteral("छूट बिल से ज़्यादा है"); }
    QString rfEnterAmount() const override { return QStringLiteral("50 या 12.50 जैसी रकम लिखें"); }
    // Both ends are included: 0, 12.5, 12.25 and 100 fit, while 12.255 has a third decimal and
    // does not.
    QString rfEnterPercent() const override { return QStringLiteral("0 से 100 तक लिखें, दशमलव के बाद 2 अंक तक"); }
    // Four digits cap the number at 9999. The digit count alone would let 0 through, and
    // rfItemNumberMin() rules that out, so together they give 1 to 9999.
    QString rfItemNumberDigits() const override { return QStringLiteral("आइटम नंबर में 1 से 4 अंक होते हैं"); }
    QString rfQuantityAfterStar() const override { return QStringLiteral("* के बाद मात्रा लिखें"); }
    // 1.25 and 1.250 fit, 1.2505 does not. rfNumberDecimals() states the same limit without naming
    // a quantity, so a new limit belongs in both.
    QString rfQuantityDecimals() const override {
        return QStringLiteral("मात्रा एक संख्या होनी चाहिए, दशमलव के बाद ज़्यादा से ज़्यादा 3 अंक");
    }
    // Word for word the same as rfQuantityMoreThanZero(). They are separate methods, so an edit to
    // one leaves the old wording in the other.
    QString rfQuantityPositive() const override { return QStringLiteral("मात्रा 0 से ज़्यादा होनी चाहिए"); }
    QString rfQuantityTooLarge() const override { return QStringLiteral("मात्रा बहुत ज़्यादा है"); }
    QString rfOwnerUpiSettings() const override { return QStringLiteral("UPI सेटिंग सिर्फ़ मालिक बदल सकते हैं"); }
    QString rfEnterShopName() const override { return QStringLiteral("दुकान का वह नाम लिखें जो ग्राहक देखेंगे"); }
    QString rfEnterUpiId() const override { return QStringLiteral("name@bank जैसी UPI ID लिखें"); }
    // The < and > are characters the sentence names, not markup, so they must reach the screen as
    // they stand.
    QString rfShopNameChars() const override { return QStringLiteral("दुकान के नाम में लाइन ब्रेक, टैब, < या > नहीं हो सकते"); }
    QString rfShopNameLength() const override { return QStringLiteral("दुकान का नाम 120 अक्षरों या उससे कम का रखें"); }
    QString rfOwnerDiscovery() const override {
        return QStringLiteral("दुकान को कौन ढूँढ सकता है, यह सिर्फ़ मालिक बदल सकते हैं");
    }
    // The sample point satisfies the two messages below: 28.6448 lies between 8 and 37, and
    // 77.2167 between 68 and 97. A replacement should do the same and keep latitude first.
    QString rfPasteCoordinates() const override {
        return QStringLiteral("निर्देशांक 28.6448, 77.2167 की तरह पेस्ट करें (पहले अक्षांश, फिर देशांतर)।");
    }
    QString rfCoordinateRange() const override {
        return QStringLiteral("अक्षांश -90 और 90 के बीच, और देशांतर -180 और 180 के बीच होना चाहिए।");
    }
    // Asks about the order because a swapped pair can pass the world range: 77.2167, 28.6448 is a
    // valid latitude and longitude under rfCoordinateRange(), yet 77 is far above 37. The bounds
    // are worded as approximate.
    QString rfOutsideIndia() const override {
        return QStringLiteral("यह जगह भारत से बाहर है। जाँचें कि पहले अक्षांश (लगभग 8 से 37) है, फिर देशांतर (लगभग 68 से 97)।");
    }
    QString rfEnterProductName() const override { return QStringLiteral("सामान का नाम लिखें"); }
    QString rfNameTooLong() const override { return QStringLiteral("नाम बहुत लंबा है (ज़्यादा से ज़्यादा 255 अक्षर)"); }
    QString rfBarcodeDigits() const override { return QStringLiteral("बारकोड में 8 से 14 अंक होते हैं (या इसे खाली छोड़ दें)"); }
    QString rfEnterItemNumber() const override { return QStringLiteral("आइटम नंबर लिखें, जैसे 14"); }
    QString rfItemNumberMin() const override { return QStringLiteral("आइटम नंबर 1 या उससे ज़्यादा होना चाहिए"); }
    QString rfSellingPriceFormat() const override { return QStringLiteral("बेचने का दाम 50 या 12.50 की तरह लिखें"); }
    QString rfPurchasePriceFormat() const override { return QStringLiteral("ख़रीद का दाम 50 या 12.50 की तरह लिखें"); }
    QString rfPriceTooLarge() const override { return QStringLiteral("यह दाम बहुत ज़्यादा है"); }
    QString rfSellingPricePositive() const override { return QStringLiteral("बेचने का दाम 0 से ज़्यादा होना चाहिए"); }
    QString rfEnterCounted() const override { return QStringLiteral("जितनी मात्रा गिनी, वह लिखें"); }
    QString rfNumberDecimals() const override {
        return QStringLiteral("दशमलव के बाद ज़्यादा से ज़्यादा 3 अंकों वाली संख्या लिखें");
    }
    QString rfTooLarge() const override { return QStringLiteral("यह बहुत ज़्यादा है"); }
    QString rfSayWhatHappened() const override { return QStringLiteral("बताएँ क्या हुआ"); }
    QString rfChooseCategory() const override { return QStringLiteral("श्रेणी चुनें"); }
    QString rfOwnerAddsItems() const override { return QStringLiteral("आइटम या स्टॉक सिर्फ़ मालिक जोड़ सकते हैं"); }
    // अन्य is the name of one category here, not "other categories" in general.
    QString rfNameOnlyForOthers() const override { return QStringLiteral("नाम सिर्फ़ अन्य श्रेणी के लिए लिखा जा सकता है"); }
    QString rfChooseUnit() const override { return QStringLiteral("इकाई चुनें"); }
    QString rfEnterSellingPrice() const override { return QStringLiteral("बेचने का दाम लिखें"); }
    QString rfLowStockNegative() const override { return QStringLiteral("कम-स्टॉक की सीमा माइनस में नहीं हो सकती"); }
    QString rfOpeningPositive() const override { return QStringLiteral("शुरुआती मात्रा 0 से ज़्यादा होनी चाहिए"); }
    QString rfEnterPurchasePrice() const override { return QStringLiteral("ख़रीद का दाम लिखें"); }
    QString rfItemAlreadyAdded() const override { return QStringLiteral("यह आइटम पहले ही जोड़ा जा चुका है"); }
    QString rfQuantityMoreThanZero() const override { return QStringLiteral("मात्रा 0 से ज़्यादा होनी चाहिए"); }
    QString rfProductGone() const override { return QStringLiteral("यह सामान अब दुकान में नहीं है"); }
    QString rfChoosePriceDate() const override { return QStringLiteral("चुनें कि नया बेचने का दाम कब से लागू हो"); }
    QString rfOwnerTakesStockOff() const override { return QStringLiteral("स्टॉक सिर्फ़ मालिक घटा सकते हैं"); }
    QString rfNothingToTakeOff() const override { return QStringLiteral("घटाने के लिए स्टॉक में कुछ नहीं है"); }
    QString rfChooseReason() const override { return QStringLiteral("कारण चुनें"); }
    // Zero is a valid answer, unlike in the quantity messages, because a drawer can be empty.
    QString rfEnterDrawerCash() const override { return QStringLiteral("गल्ले में रखा नकद लिखें, 0 या उससे ज़्यादा"); }
    QString rfShiftAlreadyOpen() const override { return QStringLiteral("इस काउंटर पर पहले से एक शिफ्ट खुली है"); }
    QString rfEnterCountedAmounts() const override { return QStringLiteral("गिनी हुई रकम लिखें, 0 या उससे ज़्यादा"); }
    QString rfNoShiftOpen() const override { return QStringLiteral("इस काउंटर पर कोई शिफ्ट खुली नहीं है"); }
    // Differs from rfNoShiftOpen(): there a shift could be opened, here the device takes no
    // payments and so has none to open.
    QString rfNoShiftOnDevice() const override {
        return QStringLiteral("यह डिवाइस भुगतान नहीं लेता, इसलिए इसकी कोई शिफ्ट नहीं है");
    }
    QString rfOwnerKeepsShifts() const override {
        return QStringLiteral("शिफ्ट और उनका हिसाब सिर्फ़ मालिक का डिवाइस रख सकता है");
    }
    QString rfHelperSendsCart() const override { return QStringLiteral("कार्ट कैश काउंटर पर सिर्फ़ हेल्पर डिवाइस भेजता है"); }
    QString rfCartAlreadySent() const override {
        return QStringLiteral("यह कार्ट पहले ही भेजा जा चुका है या हटा दिया गया है");
    }
    QString rfCartEmpty() const override { return QStringLiteral("कार्ट में कोई आइटम नहीं है"); }
    QString rfHelperTakesCartBack() const override { return QStringLiteral("कार्ट वापस सिर्फ़ हेल्पर डिवाइस लेता है"); }
    QString rfCartNotHere() const override { return QStringLiteral("वह कार्ट इस डिवाइस पर नहीं है"); }
    QString rfCartTooLateToTakeBack() const override { return QStringLiteral("वह कार्ट अब वापस नहीं लिया जा सकता"); }
    QString rfCounterHoldsCarts() const override { return QStringLiteral("रुके हुए कार्ट सिर्फ़ कैश काउंटर पर रहते हैं"); }
    QString rfCartNotWaiting() const override { return QStringLiteral("वह कार्ट अब इंतज़ार में नहीं है"); }
    QString rfCartUnreadable() const override { return QStringLiteral("वह कार्ट पढ़ा नहीं जा सका"); }
    QString rfCounterTurnsCartDown() const override { return QStringLiteral("कार्ट को सिर्फ़ कैश काउंटर ठुकरा सकता है"); }
    QString rfOwnerKeepsProfit() const override { return QStringLiteral("मुनाफ़े के आँकड़े सिर्फ़ मालिक का डिवाइस रख सकता है"); }
    QString rfProfitUnreadable() const override { return QStringLiteral("मुनाफ़े की रिपोर्ट पढ़ी नहीं जा सकती"); }
    QString rfOwnerKeepsReports() const override { return QStringLiteral("रिपोर्ट के आँकड़े सिर्फ़ मालिक का डिवाइस रख सकता है"); }
    QString rfReportsUnreadable() const override { return QStringLiteral("रिपोर्ट का जवाब पढ़ा नहीं जा सकता"); }
    // The number arrives as text and is inserted unchanged, so the caller decides its digits. The
    // spaces around it belong to the literals: "60" gives "अधिकतम 60 अक्षर".
    QString rfAtMostChars(const QString& n) const override {
        return QStringLiteral("अधिकतम ") + n + QStringLiteral(" अक्षर");
    }
    QString rfNoteAtMostChars(const QString& n) const override {
        return QStringLiteral("टिप्पणी अधिकतम ") + n + QStringLiteral(" अक्षर की हो सकती है");
    }
    // "Soap" and "14" put "Soap (#14)" in the middle of the sentence. The # comes from the
    // literal, so the caller passes the bare number. Joining with + also means that a % sign in a
    // product name is never taken for a placeholder.
    QString rfBarcodeUsedBy(const QString& name, const QString& itemNumber) const override {
        return QStringLiteral("यह बारकोड पहले से ") + name + QStringLiteral(" (#") + itemNumber +
               QStringLiteral(") में इस्तेमाल हो रहा है");
    }
    QString rfItemNotFound(const QString& itemNumber) const override {
        return QStringLiteral("आइटम #") + itemNumber + QStringLiteral(" नहीं मिला");
    }
    // Takes the number first and the name second, the reverse of rfBarcodeUsedBy(). Both are
    // strings, so swapped arguments would compile and show the wrong sentence.
    QString rfItemNumberUsedBy(const QString& itemNumber, const QString& name) const override {
        return QStringLiteral("आइटम नंबर #") + itemNumber + QStringLiteral(" पहले से ") + name +
               QStringLiteral(" में इस्तेमाल हो रहा है");
    }
    // The unit follows the quantity after a single space: "2.5" and "kg" read "2.5 kg". The verb
    // after them is fixed and does not change with the amount.
    QString rfOnlyInStock(const QString& quantity, const QString& unit) const override {
        return QStringLiteral("स्टॉक में सिर्फ़ ") + quantity + QStringLiteral(" ") + unit +
               QStringLiteral(" है। इससे ज़्यादा नहीं घटा सकते।");
    }
    // The product name opens the sentence, so an empty name would leave it starting with a space.
    QString rfNotOnDeviceYet(const QString& product) const override {
        return product + QStringLiteral(" अभी इस डिवाइस पर नहीं है। अगले अपडेट के बाद दोबारा कोशिश करें।");
    }
};

}  // namespace

// Returns a new heap object and passes it no parent here, so the caller has to see to its
// lifetime. The return type is the base, as the class itself cannot be named outside this file.
RefusalsTexts* newRefusalsTextsHi() { return new RefusalsTextsHi; }

}  // namespace tavelko
