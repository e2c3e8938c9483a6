// Hindi texts, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/app_localizations.h"

namespace tavelko {

// Joins two phrases that each choose their own plural form, so shops and items can differ in
// number. 3 shops and 5 items give "3 दुकानों में आपके 5 सामान कम हैं". The shop phrase already
// ends in "में"; adding it here would double it.
QString AppLocalizationsHi::spOvShortBanner(qint64 shops, qint64 items) const {
    return spOvShops(shops) + QStringLiteral(" आपके ") + spOvItems(items) + QStringLiteral(" कम हैं");
}

// The sentence opens with count although amount is the first parameter. Count 4, amount "₹1,200"
// and stockValue "₹9,000" give "सभी 4 धीमे बिकने वाले आइटम में ₹1,200 फँसा है। लागत पर स्टॉक की
// कीमत ₹9,000". Both money values come formatted, with their symbol.
QString AppLocalizationsHi::rbSlowFooter(const QString& amount, qint64 count, const QString& stockValue) const {
    return rbSlowItems(count) + QLatin1Char(' ') + amount + QStringLiteral(" फँसा है। लागत पर स्टॉक की कीमत ") + stockValue;
}

// The limit is part of the text, in Indian digit grouping: ₹1,00,000 is 100000 rupees.
// rfUpiPartTooLarge names the same figure, so a new limit means editing both.
QString AppLocalizationsHi::rfUpiLimit() const { return QStringLiteral("UPI से ₹1,00,000 तक ही लिया जा सकता है। नकद लें या बिल बाँट दें"); }
QString AppLocalizationsHi::rfSendsToCounter() const { return QStringLiteral("यह डिवाइस बिल कैश काउंटर पर भेजता है"); }
QString AppLocalizationsHi::rfMobileNumber() const { return QStringLiteral("10 अंकों का मोबाइल नंबर लिखें"); }
QString AppLocalizationsHi::rfBillAlreadyDone() const { return QStringLiteral("यह बिल पहले ही पूरा हो चुका है या हटा दिया गया है"); }
QString AppLocalizationsHi::rfBillEmpty() const { return QStringLiteral("बिल में कोई आइटम नहीं है"); }
QString AppLocalizationsHi::rfMethodUnavailable() const { return QStringLiteral("भुगतान का यह तरीका अभी उपलब्ध नहीं है"); }
QString AppLocalizationsHi::rfConfirmUpiFirst() const { return QStringLiteral("पहले पक्का करें कि UPI भुगतान मिल गया है"); }
// Both ends are excluded: on a ₹500 bill neither 0 nor 500 is a valid cash part. The second
// sentence sends a bill paid wholly in cash to the plain cash method.
QString AppLocalizationsHi::rfCashPartRange() const { return QStringLiteral("नकद हिस्सा 0 से ज़्यादा और बिल से कम होना चाहिए। अगर पूरा बिल नकद में है, तो नकद चुनें"); }
QString AppLocalizationsHi::rfUpiPartTooLarge() const { return QStringLiteral("UPI हिस्सा ₹1,00,000 से ज़्यादा है। इसका ज़्यादा हिस्सा नकद में लें"); }
QString AppLocalizationsHi::rfNothingByUpi() const { return QStringLiteral("UPI से देने के लिए कुछ नहीं है"); }
// Asks for the QR to be shown again, while the next text asks the user to check the total and
// complete the sale again. They belong to different moments of a payment and are not
// interchangeable.
QString AppLocalizationsHi::rfBillChanged() const { return QStringLiteral("बिल बदल गया। QR फिर से दिखाएँ"); }
QString AppLocalizationsHi::rfBillChangedSinceConfirmed() const {
    return QStringLiteral("आपके पक्का करने के बाद बिल बदल गया। कुल रकम देखें और बिक्री फिर से पूरी करें");
}
QString AppLocalizationsHi::rfBillTooLarge() const { return QStringLiteral("यह बिल बहुत बड़ा है। मात्राएँ कम करें"); }
QString AppLocalizationsHi::rfDiscountNegative() const { return QStringLiteral("छूट माइनस में नहीं हो सकती"); }
// By this wording 100% itself is still allowed. A percentage is measured against 100 here, and
// rfDiscountOverBill covers a discount larger than the bill.
QString AppLocalizationsHi::rfDiscountOver100() const { return QStringLiteral("छूट 100% से ज़्यादा नहीं हो सकती"); }
QString AppLocalizationsHi::rfDiscountType() const { return QStringLiteral("छूट का प्रकार पहचाना नहीं गया"); }
QString AppLocalizationsHi::rfDiscountOverBill() const { return QStringLiteral("छूट बिल से ज़्यादा है"); }
QString AppLocalizationsHi::rfEnterAmount() const { return QStringLiteral("50 या 12.50 जैसी रकम लिखें"); }
// Both ends count as valid, with up to 2 decimals: 12.5 and 12.50 fit, 12.505 does not. Quantities
// are allowed 3 decimals in rfQuantityDecimals, so the two texts must not be swapped.
QString AppLocalizationsHi::rfEnterPercent() const { return QStringLiteral("0 से 100 तक लिखें, दशमलव के बाद 2 अंक तक"); }
// One to four digits means 9999 is the highest number this text allows. The lower end is stated by
// rfItemNumberMin, which asks for 1 or more.
QString AppLocalizationsHi::rfItemNumberDigits() const { return QStringLiteral("आइटम नंबर में 1 से 4 अंक होते हैं"); }
QString AppLocalizationsHi::rfQuantityAfterStar() const { return QStringLiteral("* के बाद मात्रा लिखें"); }
// Three decimals allow a weight such as 0.250, while 0.2505 is too fine. rfNumberDecimals states
// the same limit without naming the quantity, so the two change together.
QString AppLocalizationsHi::rfQuantityDecimals() const { return QStringLiteral("मात्रा एक संख्या होनी चाहिए, दशमलव के बाद ज़्यादा से ज़्यादा 3 अंक"); }
// Word for word the same sentence as rfQuantityMoreThanZero further down. They are separate
// methods, so a correction here has to be repeated there.
QString AppLocalizationsHi::rfQuantityPositive() const { return QStringLiteral("मात्रा 0 से ज़्यादा होनी चाहिए"); }
QString AppLocalizationsHi::rfQuantityTooLarge() const { return QStringLiteral("मात्रा बहुत ज़्यादा है"); }
QString AppLocalizationsHi::rfOwnerUpiSettings() const { return QStringLiteral("UPI सेटिंग सिर्फ़ मालिक बदल सकते हैं"); }
QString AppLocalizationsHi::rfEnterShopName() const { return QStringLiteral("दुकान का वह नाम लिखें जो ग्राहक देखेंगे"); }
// "name@bank" shows the shape of a UPI ID and stays in Latin letters, as the ID itself is typed.
QString AppLocalizationsHi::rfEnterUpiId() const { return QStringLiteral("name@bank जैसी UPI ID लिखें"); }
QString AppLocalizationsHi::rfShopNameChars() const { return QStringLiteral("दुकान के नाम में लाइन ब्रेक, टैब, < या > नहीं हो सकते"); }
// The 120 is written into the sentence and not passed in, so it has to be edited by hand whenever
// the length check changes. The same holds for the 255 in rfNameTooLong.
QString AppLocalizationsHi::rfShopNameLength() const { return QStringLiteral("दुकान का नाम 120 अक्षरों या उससे कम का रखें"); }
QString AppLocalizationsHi::rfOwnerDiscovery() const { return QStringLiteral("दुकान को कौन ढूँढ सकता है, यह सिर्फ़ मालिक बदल सकते हैं"); }
// Fixes the order as latitude first, then longitude, with a sample pair in that order. The two
// messages after it and csLocationHelp name the values in the same order.
QString AppLocalizationsHi::rfPasteCoordinates() const { return QStringLiteral("निर्देशांक 28.6448, 77.2167 की तरह पेस्ट करें (पहले अक्षांश, फिर देशांतर)।"); }
QString AppLocalizationsHi::rfCoordinateRange() const { return QStringLiteral("अक्षांश -90 और 90 के बीच, और देशांतर -180 और 180 के बीच होना चाहिए।"); }
// Explains the likely mix-up as well as the refusal. The swapped pair 77.2167, 28.6448 is within
// the worldwide ranges of rfCoordinateRange, since 77 is below 90, but 77 is far outside the 8 to
// 37 given here for latitude. The bounds are worded as approximate.
QString AppLocalizationsHi::rfOutsideIndia() const { return QStringLiteral("यह जगह भारत से बाहर है। जाँचें कि पहले अक्षांश (लगभग 8 से 37) है, फिर देशांतर (लगभग 68 से 97)।"); }
QString AppLocalizationsHi::rfEnterProductName() const { return QStringLiteral("सामान का नाम लिखें"); }
QString AppLocalizationsHi::rfNameTooLong() const { return QStringLiteral("नाम बहुत लंबा है (ज़्यादा से ज़्यादा 255 अक्षर)"); }
// Says that the field may be left blank, so an empty barcode must not lead to this message.
QString AppLocalizationsHi::rfBarcodeDigits() const { return QStringLiteral("बारकोड में 8 से 14 अंक होते हैं (या इसे खाली छोड़ दें)"); }
QString AppLocalizationsHi::rfEnterItemNumber() const { return QStringLiteral("आइटम नंबर लिखें, जैसे 14"); }
QString AppLocalizationsHi::rfItemNumberMin() const { return QStringLiteral("आइटम नंबर 1 या उससे ज़्यादा होना चाहिए"); }
// Uses the samples 50 and 12.50, as rfEnterAmount and rfPurchasePriceFormat do, so the money
// fields show the same pattern to the user.
QString AppLocalizationsHi::rfSellingPriceFormat() const { return QStringLiteral("बेचने का दाम 50 या 12.50 की तरह लिखें"); }
QString AppLocalizationsHi::rfPurchasePriceFormat() const { return QStringLiteral("ख़रीद का दाम 50 या 12.50 की तरह लिखें"); }
QString AppLocalizationsHi::rfPriceTooLarge() const { return QStringLiteral("यह दाम बहुत ज़्यादा है"); }
QString AppLocalizationsHi::rfSellingPricePositive() const { return QStringLiteral("बेचने का दाम 0 से ज़्यादा होना चाहिए"); }
QString AppLocalizationsHi::rfEnterCounted() const { return QStringLiteral("जितनी मात्रा गिनी, वह लिखें"); }
QString AppLocalizationsHi::rfNumberDecimals() const { return QStringLiteral("दशमलव के बाद ज़्यादा से ज़्यादा 3 अंकों वाली संख्या लिखें"); }
// Names no subject, so it reads properly only next to the field it is about. rfQuantityTooLarge
// and rfPriceTooLarge name theirs and can stand alone.
QString AppLocalizationsHi::rfTooLarge() const { return QStringLiteral("यह बहुत ज़्यादा है"); }
QString AppLocalizationsHi::rfSayWhatHappened() const { return QStringLiteral("बताएँ क्या हुआ"); }
QString AppLocalizationsHi::rfChooseCategory() const { return QStringLiteral("श्रेणी चुनें"); }
QString AppLocalizationsHi::rfOwnerAddsItems() const { return QStringLiteral("आइटम या स्टॉक सिर्फ़ मालिक जोड़ सकते हैं"); }
QString AppLocalizationsHi::rfNameOnlyForOthers() const { return QStringLiteral("नाम सिर्फ़ अन्य श्रेणी के लिए लिखा जा सकता है"); }
QString AppLocalizationsHi::rfChooseUnit() const { return QStringLiteral("इकाई चुनें"); }
QString AppLocalizationsHi::rfEnterSellingPrice() const { return QStringLiteral("बेचने का दाम लिखें"); }
// Rules out values below 0 and leaves 0 itself allowed, unlike rfOpeningPositive next to it, which
// asks for more than 0.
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
// Zero is a valid answer, since a drawer may start empty; rfEnterCountedAmounts allows it for the
// counted amounts too.
QString AppLocalizationsHi::rfEnterDrawerCash() const { return QStringLiteral("गल्ले में रखा नकद लिखें, 0 या उससे ज़्यादा"); }
QString AppLocalizationsHi::rfShiftAlreadyOpen() const { return QStringLiteral("इस काउंटर पर पहले से एक शिफ्ट खुली है"); }
QString AppLocalizationsHi::rfEnterCountedAmounts() const { return QStringLiteral("गिनी हुई रकम लिखें, 0 या उससे ज़्यादा"); }
QString AppLocalizationsHi::rfNoShiftOpen() const { return QStringLiteral("इस काउंटर पर कोई शिफ्ट खुली नहीं है"); }
// Differs from rfNoShiftOpen: there a shift could be opened, while here the device takes no
// payments and so has no shift at all. Showing the wrong one would send the user looking for a
// shift to open.
QString AppLocalizationsHi::rfNoShiftOnDevice() const { return QStringLiteral("यह डिवाइस भुगतान नहीं लेता, इसलिए इसकी कोई शिफ्ट नहीं है"); }
QString AppLocalizationsHi::rfOwnerKeepsShifts() const { return QStringLiteral("शिफ्ट और उनका हिसाब सिर्फ़ मालिक का डिवाइस रख सकता है"); }
// The cart messages from here on split the work between two kinds of device. The helper device
// sends a cart and takes it back; the cash counter holds waiting carts and turns them down. Each
// refusal names the device that may do the step, so the user knows where to go.
QString AppLocalizationsHi::rfHelperSendsCart() const { return QStringLiteral("कार्ट कैश काउंटर पर सिर्फ़ हेल्पर डिवाइस भेजता है"); }
QString AppLocalizationsHi::rfCartAlreadySent() const { return QStringLiteral("यह कार्ट पहले ही भेजा जा चुका है या हटा दिया गया है"); }
QString AppLocalizationsHi::rfCartEmpty() const { return QStringLiteral("कार्ट में कोई आइटम नहीं है"); }
QString AppLocalizationsHi::rfHelperTakesCartBack() const { return QStringLiteral("कार्ट वापस सिर्फ़ हेल्पर डिवाइस लेता है"); }
QString AppLocalizationsHi::rfCartNotHere() const { return QStringLiteral("वह कार्ट इस डिवाइस पर नहीं है"); }
// The cart is known but past the point of taking back. rfCartNotHere covers a cart this device
// does not have, and rfCartNotWaiting one that has left the waiting list.
QString AppLocalizationsHi::rfCartTooLateToTakeBack() const { return QStringLiteral("वह कार्ट अब वापस नहीं लिया जा सकता"); }
QString AppLocalizationsHi::rfCounterHoldsCarts() const { return QStringLiteral("रुके हुए कार्ट सिर्फ़ कैश काउंटर पर रहते हैं"); }
QString AppLocalizationsHi::rfCartNotWaiting() const { return QStringLiteral("वह कार्ट अब इंतज़ार में नहीं है"); }
QString AppLocalizationsHi::rfCartUnreadable() const { return QStringLiteral("वह कार्ट पढ़ा नहीं जा सका"); }
QString AppLocalizationsHi::rfCounterTurnsCartDown() const { return QStringLiteral("कार्ट को सिर्फ़ कैश काउंटर ठुकरा सकता है"); }
QString AppLocalizationsHi::rfOwnerKeepsProfit() const { return QStringLiteral("मुनाफ़े के आँकड़े सिर्फ़ मालिक का डिवाइस रख सकता है"); }
QString AppLocalizationsHi::rfProfitUnreadable() const { return QStringLiteral("मुनाफ़े की रिपोर्ट पढ़ी नहीं जा सकती"); }
QString AppLocalizationsHi::rfOwnerKeepsReports() const { return QStringLiteral("रिपोर्ट के आँकड़े सिर्फ़ मालिक का डिवाइस रख सकता है"); }
QString AppLocalizationsHi::rfReportsUnreadable() const { return QStringLiteral("रिपोर्ट का जवाब पढ़ा नहीं जा सकता"); }

// The limit comes as a string, so a call must convert its number first: "40" gives "अधिकतम 40
// अक्षर". "अक्षर" is the same for one and many, which is why no plural choice is needed.
QString AppLocalizationsHi::rfAtMostChars(const QString& n) const {
    return QStringLiteral("अधिकतम ") + n + QStringLiteral(" अक्षर");
}
QString AppLocalizationsHi::rfNoteAtMostChars(const QString& n) const {
    return QStringLiteral("टिप्पणी अधिकतम ") + n + QStringLiteral(" अक्षर की हो सकती है");
}
// Name first, then the number in brackets: "Rice" and "14" give "यह बारकोड पहले से Rice (#14) में
// इस्तेमाल हो रहा है". The # is added here, so itemNumber must come without one.
QString AppLocalizationsHi::rfBarcodeUsedBy(const QString& name, const QString& itemNumber) const {
    return QStringLiteral("यह बारकोड पहले से ") + name + QStringLiteral(" (#") + itemNumber + QStringLiteral(") में इस्तेमाल हो रहा है");
}
QString AppLocalizationsHi::rfItemNotFound(const QString& itemNumber) const {
    return QStringLiteral("आइटम #") + itemNumber + QStringLiteral(" नहीं मिला");
}
// The parameters are in the opposite order to rfBarcodeUsedBy: number first, then name. Both are
// strings, so a swapped call still compiles and shows the name after the #.
QString AppLocalizationsHi::rfItemNumberUsedBy(const QString& itemNumber, const QString& name) const {
    return QStringLiteral("आइटम नंबर #") + itemNumber + QStringLiteral(" पहले से ") + name + QStringLiteral(" में इस्तेमाल हो रहा है");
}
// Quantity and unit are joined with a space, so "3" and "kg" give "स्टॉक में सिर्फ़ 3 kg है।",
// followed by the reason more cannot be taken off.
QString AppLocalizationsHi::rfOnlyInStock(const QString& quantity, const QString& unit) const {
    return QStringLiteral("स्टॉक में सिर्फ़ ") + quantity + QStringLiteral(" ") + unit + QStringLiteral(" है। इससे ज़्यादा नहीं घटा सकते।");
}
// The product name opens the sentence, so an empty name would leave it starting with a space and
// no subject.
QString AppLocalizationsHi::rfNotOnDeviceYet(const QString& product) const {
    return product + QStringLiteral(" अभी इस डिवाइस पर नहीं है। अगले अपडेट के बाद दोबारा कोशिश करें।");
}
// The reason lands in the middle of a sentence, after "लेकिन " and before the full stop added
// here. It must therefore be a bare clause without its own stop, which is the form of the
// lanReason texts below. The closing sentence asks the user to check for a double payment, so keep
// it in any rewording.
QString AppLocalizationsHi::lanCartPaidBut(const QString& cart, const QString& reason) const {
    return QStringLiteral("कार्ट ") + cart + QStringLiteral(": इस काउंटर ने भुगतान लिया, लेकिन ") + reason + QStringLiteral("। सर्वर इसके लिए सिर्फ़ एक बिक्री स्वीकार करेगा। जाँचें कि ग्राहक से दो बार पैसे तो नहीं लिए गए।");
}
// The why part follows a colon and gets its full stop here, so it must not bring one. The lanWhy
// texts below are written in that form. The last sentence warns that counters may now disagree
// about the cart.
QString AppLocalizationsHi::lanMessageDropped(const QString& cart, const QString& why) const {
    return QStringLiteral("कार्ट ") + cart + QStringLiteral(" के बारे में दुकान के वाई-फ़ाई हब को भेजा संदेश छोड़ दिया गया: ") + why + QStringLiteral("। काउंटर उस कार्ट पर एकमत न हों, ऐसा हो सकता है।");
}
// Here the inserted part names the step that did not get through, in brackets after the cart. It
// has to be a short noun phrase such as the lanWhat texts, not a full sentence. The 24 hours are
// fixed in the wording, here and in the two expiry texts that follow.
QString AppLocalizationsHi::lanMessageUndelivered(const QString& cart, const QString& what) const {
    return QStringLiteral("कार्ट ") + cart + QStringLiteral(" (") + what + QStringLiteral(") के बारे में दुकान के वाई-फ़ाई हब को भेजा संदेश 24 घंटे में नहीं पहुँचा और छोड़ दिया गया। काउंटर उस कार्ट पर एकमत न हों, ऐसा हो सकता है।");
}
// Four strings in a row, and the text does not print them in parameter order: counter comes first,
// then bill, token and amount, then counter once more as the place to ask. Counter "C2", bill
// "A-7", token "15" and amount "₹250" open with "C2 से कार्ट A-7 (टोकन #15, ₹250)". The # is added
// here.
QString AppLocalizationsHi::lanCartExpired(const QString& bill, const QString& counter, const QString& token, const QString& amount) const {
    return counter + QStringLiteral(" से कार्ट ") + bill + QStringLiteral(" (टोकन #") + token + QStringLiteral(", ") + amount + QStringLiteral(") दुकान के वाई-फ़ाई से आया और 24 घंटे में पूरा नहीं हुआ, इसलिए इसे इस काउंटर की सूची से हटा दिया गया। ") + counter + QStringLiteral(" से जाँचें कि ग्राहक को सेवा मिली।");
}
// States that the stock taken off for the other counter's sale has been put back on this one. It
// is true only after that correction is done, so it must not be shown before it. The items string
// goes into brackets as it is.
QString AppLocalizationsHi::lanStockExpired(const QString& counter, const QString& items) const {
    return QStringLiteral("काउंटर ") + counter + QStringLiteral(" की एक बिक्री (") + items + QStringLiteral("), जिसकी जानकारी इस काउंटर को दुकान के वाई-फ़ाई से मिली, 24 घंटे में सर्वर तक नहीं पहुँची। उसने यहाँ से जो स्टॉक घटाया था वह वापस जोड़ दिया गया। उस काउंटर की बिक्री जाँचें।");
}
QString AppLocalizationsHi::lanReasonOtherCounter() const {
    return QStringLiteral("एक और काउंटर भी इसका बिल बना रहा था");
}
// One clause for two outcomes, billed elsewhere or turned down there, for when the caller cannot
// or need not tell them apart.
QString AppLocalizationsHi::lanReasonAlreadyBilled() const {
    return QStringLiteral("इसका बिल पहले ही कहीं और बन चुका था या इसे वहाँ ठुकरा दिया गया था");
}
// The code is shown in brackets exactly as passed, untranslated, so the user can quote it when
// asking for help.
QString AppLocalizationsHi::lanReasonHubRefused(const QString& code) const {
    return QStringLiteral("हब ने मना कर दिया (") + code + QStringLiteral(")");
}
QString AppLocalizationsHi::lanWhyUnreadable() const {
    return QStringLiteral("कार्ट सौंपने के लिए उसे दोबारा पढ़ा नहीं जा सका");
}
// "उसने" points back to the hub named in lanMessageDropped, so this reads correctly only as the
// why part of that message. lanWhyCancelRefused names the hub itself and does not depend on the
// words before it.
QString AppLocalizationsHi::lanWhyCartRefused(const QString& code) const {
    return QStringLiteral("उसने कार्ट लेने से मना कर दिया (") + code + QStringLiteral(")");
}
QString AppLocalizationsHi::lanWhyCancelRefused(const QString& code) const {
    return QStringLiteral("हब ने इसे रद्द करने से मना कर दिया (") + code + QStringLiteral(")");
}
// This and the three lanWhat texts after it are verbal nouns: handing over, claiming, completing,
// and taking back or turning down. That form is what fits inside the brackets of
// lanMessageUndelivered; a finite verb there would break the sentence.
QString AppLocalizationsHi::lanWhatSubmit() const {
    return QStringLiteral("कार्ट सौंपना");
}
QString AppLocalizationsHi::lanWhatClaim() const {
    return QStringLiteral("बिल बनाने के लिए कार्ट पकड़ना");
}
QString AppLocalizationsHi::lanWhatComplete() const {
    return QStringLiteral("इसकी बिक्री पूरी करना");
}
// Taking a cart back and turning it down share this one text, so it does not tell the user which
// of the two was tried.
QString AppLocalizationsHi::lanWhatCancel() const {
    return QStringLiteral("कार्ट वापस लेना या ठुकराना");
}
// Says just "a sale", for when there is no bill number to show. reSaleTitle does not check its
// argument, so an empty bill there would leave the title ending in a space.
QString AppLocalizationsHi::reSaleUnknown() const {
    return QStringLiteral("एक बिक्री");
}
QString AppLocalizationsHi::reSaleTitle(const QString& bill) const {
    return QStringLiteral("बिक्री ") + bill;
}
// The items part is a finished phrase such as the one itemCount builds: "3 आइटम" and "₹250" give
// "3 आइटम, कुल ₹250".
QString AppLocalizationsHi::reSaleDetail(const QString& items, const QString& amount) const {
    return items + QStringLiteral(", कुल ") + amount;
}
QString AppLocalizationsHi::reNewItem(const QString& name) const {
    return QStringLiteral("नया आइटम: ") + name;
}
QString AppLocalizationsHi::reUnknownName() const {
    return QStringLiteral("अज्ञात");
}
QString AppLocalizationsHi::reStockIn(const QString& name) const {
    return QStringLiteral("स्टॉक जोड़ा: ") + name;
}
QString AppLocalizationsHi::reAnItem() const {
    return QStringLiteral("एक आइटम");
}
// The number has no unit of its own, so a unit must already be part of the string if it is to
// appear.
QString AppLocalizationsHi::reQuantity(const QString& quantity) const {
    return QStringLiteral("मात्रा ") + quantity;
}
QString AppLocalizationsHi::reReduceStock(const QString& name) const {
    return QStringLiteral("स्टॉक घटाया: ") + name;
}
// The shift and offer titles are verbal nouns, "opening a shift" and not "shift opened", because
// they name an action without claiming that it succeeded.
QString AppLocalizationsHi::reShiftOpen() const {
    return QStringLiteral("शिफ्ट खोलना");
}
QString AppLocalizationsHi::reShiftClose() const {
    return QStringLiteral("शिफ्ट बंद करना");
}
QString AppLocalizationsHi::reQuoteAccept() const {
    return QStringLiteral("रीस्टॉक ऑफ़र स्वीकार करना");
}
QString AppLocalizationsHi::reQuoteDecline() const {
    return QStringLiteral("रीस्टॉक ऑफ़र ठुकराना");
}
QString AppLocalizationsHi::reChange() const {
    return QStringLiteral("एक बदलाव");
}
// The quantity is the part the server could not deduct, not the amount the user took off. If 10
// were taken off and the server held 7, the caller passes 3. The text also announces that the
// phone's stock will move to the server's figure, so the change does not come as a surprise.
QString AppLocalizationsHi::rePartial(const QString& quantity) const {
    return QStringLiteral("सर्वर के पास इस आइटम का स्टॉक आपके घटाए स्टॉक से कम था, इसलिए उसकी बही से ") + quantity + QStringLiteral(" नहीं घटाया जा सका (शायद पहले कोई बिक्री वहाँ पहुँच गई)। अगली बार सर्वर से जुड़ने पर इस फ़ोन का स्टॉक सर्वर के आँकड़े पर लौट जाएगा।");
}
// The reEffect texts say what a refused change means for the shop's records, and the reCause texts
// further down say why it was refused. Both groups are full sentences with their own full stop, so
// they can stand side by side. They must not be put into the lan messages, which add a stop
// themselves.
QString AppLocalizationsHi::reEffectSale() const {
    return QStringLiteral("यह बिक्री सर्वर के रिकॉर्ड में नहीं है, इसलिए वहाँ इसका स्टॉक और मुनाफ़ा नहीं जुड़ा है।");
}
QString AppLocalizationsHi::reEffectStockIn() const {
    return QStringLiteral("यह स्टॉक सर्वर के रिकॉर्ड में नहीं है।");
}
// The last sentence is the same as the one in rePartial, because the phone's figure is corrected
// in the same way whether the server deducted part or nothing. Keep the two in step.
QString AppLocalizationsHi::reEffectStockOut() const {
    return QStringLiteral("सर्वर ने यह स्टॉक अपनी बही से नहीं घटाया। अगली बार सर्वर से जुड़ने पर इस फ़ोन का स्टॉक सर्वर के आँकड़े पर लौट जाएगा।");
}
QString AppLocalizationsHi::reEffectProductCreate() const {
    return QStringLiteral("सर्वर के पास यह आइटम नहीं है।");
}
// Spells out the consequence: sales of an unknown shift are missing from the accounts. A refused
// closing is milder, and the next text says that the shift just stays open on the server.
QString AppLocalizationsHi::reEffectShiftOpen() const {
    return QStringLiteral("सर्वर इस शिफ्ट को नहीं जानता, इसलिए इसकी बिक्री किसी हिसाब में नहीं गिनी जाएगी।");
}
QString AppLocalizationsHi::reEffectShiftClose() const {
    return QStringLiteral("सर्वर ने यह गिनती दर्ज नहीं की, इसलिए वहाँ शिफ्ट खुली रहती है।");
}
// Tells the user first that no stock was added, since accepting an offer would lead them to expect
// it. Like the decline text after it, it ends by saying the offer can be answered again.
QString AppLocalizationsHi::reEffectQuoteAccept() const {
    return QStringLiteral("कोई स्टॉक नहीं जुड़ा: सर्वर ने आपका जवाब दर्ज नहीं किया। आप ऑफ़र का फिर से जवाब दे सकते हैं।");
}
QString AppLocalizationsHi::reEffectQuoteDecline() const {
    return QStringLiteral("सर्वर ने आपका जवाब दर्ज नहीं किया, इसलिए वहाँ ऑफ़र अब भी खुला है। आप फिर से जवाब दे सकते हैं।");
}
// Names no kind of change and so fits any of them, at the price of saying nothing about the
// consequence.
QString AppLocalizationsHi::reEffectOther() const {
    return QStringLiteral("सर्वर ने इसे नहीं लिया।");
}
// Puts the refusal on the item this change depends on: the change itself may be correct, but it
// cannot stand on the server without that item.
QString AppLocalizationsHi::reCauseProductRefused() const {
    return QStringLiteral("सर्वर ने उस आइटम को अस्वीकार कर दिया जिस पर यह निर्भर है।");
}
// This cause and the next one lie on the device, while the others put the refusal on the server's
// side. Here the stored change could not be read; in the next, the app version does not know how
// to send it.
QString AppLocalizationsHi::reCauseUnreadable() const {
    return QStringLiteral("इसे इस डिवाइस पर पढ़ा नहीं जा सका।");
}
QString AppLocalizationsHi::reCauseUnsupported() const {
    return QStringLiteral("ऐप का यह संस्करण इसे भेजना नहीं जानता।");
}
QString AppLocalizationsHi::reCauseInvalid() const {
    return QStringLiteral("सर्वर को इसमें कुछ ऐसा मिला जिसे वह स्वीकार नहीं कर सकता।");
}
QString AppLocalizationsHi::reCauseUnknownOffer() const {
    return QStringLiteral("सर्वर इस ऑफ़र को नहीं जानता।");
}
QString AppLocalizationsHi::reCauseUnknownItem() const {
    return QStringLiteral("सर्वर इसमें के किसी आइटम को नहीं जानता।");
}
// Worded as a possibility, since a missing item does not prove that it was deleted. Keep the "may
// have" when rewording.
QString AppLocalizationsHi::reCauseMaybeDeleted() const {
    return QStringLiteral("हो सकता है आइटम किसी दूसरे डिवाइस पर मिटा दिया गया हो।");
}
// The bill number and barcode are examples in brackets, not the full list of things that can
// clash.
QString AppLocalizationsHi::reCauseClash() const {
    return QStringLiteral("यह सर्वर के पास पहले से मौजूद किसी चीज़ से टकराता है (जैसे वही बिल नंबर या बारकोड)।");
}
// Shows the status in brackets as passed. reCauseRefused says the same without it, and is the one
// to use when there is no status, as empty brackets would be shown here.
QString AppLocalizationsHi::reCauseRefusedWith(const QString& status) const {
    return QStringLiteral("सर्वर ने इसे अस्वीकार किया (") + status + QStringLiteral(")।");
}
QString AppLocalizationsHi::reCauseRefused() const {
    return QStringLiteral("सर्वर ने इसे अस्वीकार कर दिया।");
}
QString AppLocalizationsHi::tooManyTriesUnknown() const {
    return QStringLiteral("बहुत ज़्यादा कोशिशें हो गईं। थोड़ी देर रुककर फिर कोशिश करें।");
}
// The wait must be a finished phrase with its unit, like those of waitSeconds and waitMinutes: "30
// सेकंड" gives "कृपया 30 सेकंड रुकें". A bare number would read as a wait without a unit. When the
// time is not known, tooManyTriesUnknown fits instead.
QString AppLocalizationsHi::tooManyTriesWait(const QString& wait) const {
    return QStringLiteral("बहुत ज़्यादा कोशिशें हो गईं। कृपया ") + wait + QStringLiteral(" रुकें और फिर कोशिश करें।");
}
QString AppLocalizationsHi::adSessionEnded() const {
    return QStringLiteral("आपका साइन-इन समाप्त हो गया। काउंटर सँभालने के लिए दोबारा साइन इन करें।");
}
QString AppLocalizationsHi::adNotAllowed() const {
    return QStringLiteral("इस डिवाइस को यह करने की अनुमति नहीं है।");
}
QString AppLocalizationsHi::adNotFound() const {
    return QStringLiteral("वह काउंटर अब दुकान में नहीं है।");
}
// The maximum is not stated, so this text stays correct if the limit changes. The second sentence
// gives the way out: remove a counter first.
QString AppLocalizationsHi::adDeviceLimit() const {
    return QStringLiteral("दुकान में पहले से उतने काउंटर हैं जितने हो सकते हैं। पहले एक हटाएँ।");
}
QString AppLocalizationsHi::adInvalid() const {
    return QStringLiteral("यह स्वीकार नहीं हुआ। जाँचकर दोबारा कोशिश करें।");
}
// Says more than that the internet is missing: counters can be added or removed only while online,
// so the user does not expect the change to be saved for later.
QString AppLocalizationsHi::adOffline() const {
    return QStringLiteral("इंटरनेट नहीं है। काउंटर तभी जोड़े या हटाए जा सकते हैं जब यह डिवाइस ऑनलाइन हो।");
}
// The same sentence is used by roleUnavailable and spUnavailable. Three separate copies have to be
// edited to keep it the same throughout the app.
QString AppLocalizationsHi::adUnavailable() const {
    return QStringLiteral("सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।");
}

// "आइटम" is the same in singular and plural, so both branches read alike and 1 and 5 differ just
// in the number. The same is true of waitSeconds, waitMinutes and spOvItems below.
QString AppLocalizationsHi::itemCount(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" आइटम") : QString::number(n) + QStringLiteral(" आइटम");
}
QString AppLocalizationsHi::waitSeconds(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" सेकंड") : QString::number(n) + QStringLiteral(" सेकंड");
}
QString AppLocalizationsHi::waitMinutes(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" मिनट") : QString::number(n) + QStringLiteral(" मिनट");
}
// Here the form does change: before "में" the plural becomes "दुकानों", so 3 gives "3 दुकानों में"
// against "1 दुकान में". The phrase ends in the postposition and is meant to be continued, as
// spOvShortBanner does; alone it is incomplete.
QString AppLocalizationsHi::spOvShops(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" दुकान में") : QString::number(n) + QStringLiteral(" दुकानों में");
}
QString AppLocalizationsHi::spOvItems(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" सामान") : QString::number(n) + QStringLiteral(" सामान");
}
// The plural adds "सभी" (all) in front, so 4 reads "all 4 slow-selling items", which would sound
// wrong with a single item. The singular prints n instead of a fixed 1, so the number shown stays
// true for whatever pluralIsOne accepts. rbSlowFooter continues the phrase.
QString AppLocalizationsHi::rbSlowItems(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" धीमे बिकने वाले आइटम में") : QStringLiteral("सभी ") + QString::number(n) + QStringLiteral(" धीमे बिकने वाले आइटम में");
}

// Shell, dialogs, sheets and shared views.
QString AppLocalizationsHi::tabBilling() const { return QStringLiteral("बिलिंग"); }
QString AppLocalizationsHi::tabReports() const { return QStringLiteral("रिपोर्ट"); }
QString AppLocalizationsHi::tabHistory() const { return QStringLiteral("हिस्ट्री"); }
QString AppLocalizationsHi::tabRestock() const { return QStringLiteral("स्टॉक कोटेशन"); }
QString AppLocalizationsHi::tabSettings() const { return QStringLiteral("सेटिंग्स"); }
QString AppLocalizationsHi::exitTitle() const { return QStringLiteral("Tavelko बंद करें?"); }
QString AppLocalizationsHi::exitText() const { return QStringLiteral("ऐप बंद हो जाएगा।"); }
// Adds to exitText the promise that the current bill is saved. Use it only when that is true, and
// exitText when there is no such bill.
QString AppLocalizationsHi::exitTextBillSaved() const { return QStringLiteral("ऐप बंद हो जाएगा। आपका चालू बिल सेव है।"); }
QString AppLocalizationsHi::exitCancel() const { return QStringLiteral("रद्द करें"); }
// Repeats the verb of the title, so the button says what it does and is clear without reading the
// question again.
QString AppLocalizationsHi::exitYes() const { return QStringLiteral("बंद करें"); }
QString AppLocalizationsHi::languageTitle() const { return QStringLiteral("भाषा"); }
// Sets two expectations: the choice does not reach the shop's other devices, and names typed by
// the user are not translated.
QString AppLocalizationsHi::languageNote() const { return QStringLiteral("सिर्फ़ इस डिवाइस पर लागू। सामान, दुकान और ग्राहकों के नाम वैसे ही रहेंगे जैसे आपने लिखे।"); }
QString AppLocalizationsHi::qrTooLong() const { return QStringLiteral("यह QR कोड बनाने के लिए बहुत लंबा है"); }
QString AppLocalizationsHi::qrPayLabel() const { return QStringLiteral("UPI से पेमेंट के लिए QR कोड"); }
QString AppLocalizationsHi::roleSheetTitle() const { return QStringLiteral("रोल बदलें"); }
QString AppLocalizationsHi::roleShopkeeper() const { return QStringLiteral("दुकानदार"); }
QString AppLocalizationsHi::roleSalesperson() const { return QStringLiteral("सेल्सपर्सन"); }
QString AppLocalizationsHi::roleCurrent() const { return QStringLiteral("अभी का रोल"); }
// Announces two effects of choosing shopkeeper: the shop is brought to this phone, and the phone
// gets a counter of its own. It is for a phone that does not hold the shop yet.
QString AppLocalizationsHi::roleShopNotHere() const { return QStringLiteral("आपकी दुकान अभी इस फ़ोन पर नहीं है। दुकानदार चुनने पर दुकान यहाँ आ जाएगी और इस फ़ोन का अपना काउंटर बनेगा।"); }
// Warns that the shop's Wi-Fi hub stops while the phone is in the salesperson role, and adds that
// billing on the counters goes on, so the warning is not taken for a full stop of work.
QString AppLocalizationsHi::roleHubWarning() const { return QStringLiteral("जब तक आप सेल्सपर्सन हैं, दुकान का Wi-Fi हब बंद रहेगा। काउंटर अपने फ़ोन पर बिलिंग करते रहेंगे।"); }
QString AppLocalizationsHi::roleSwitching() const { return QStringLiteral("बदल रहे हैं…"); }
// Gives the reason internet is needed, namely to bring the shop over. The salesperson version
// after it has no such reason to give and is shorter.
QString AppLocalizationsHi::roleOfflineShopkeeper() const { return QStringLiteral("दुकानदार पर जाने के लिए इस फ़ोन पर इंटरनेट चाहिए, ताकि आपकी दुकान यहाँ आ सके। फ़ोन ऑनलाइन होने पर फिर कोशिश करें।"); }
QString AppLocalizationsHi::roleOfflineSalesperson() const { return QStringLiteral("सेल्सपर्सन पर जाने के लिए इंटरनेट चाहिए। फ़ोन ऑनलाइन होने पर फिर कोशिश करें।"); }
QString AppLocalizationsHi::roleNotAllowed() const { return QStringLiteral("यह अकाउंट साइन इन नहीं कर सकता।"); }
QString AppLocalizationsHi::roleUnavailable() const { return QStringLiteral("सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।"); }
QString AppLocalizationsHi::ownerOnly() const { return QStringLiteral("सिर्फ़ मालिक"); }
QString AppLocalizationsHi::roleWaitingSales(qint64 count) const {
    // Both the noun and the verb follow the number: "1 बिक्री भेजनी बाकी है", but "3 बिक्रियाँ
    // भेजनी बाकी हैं". That is why each branch holds the whole sentence instead of just a changing
    // word.
    return pluralIsOne(count) ? QString::number(count) + QStringLiteral(" बिक्री भेजनी बाकी है। भेजने के लिए दुकानदार पर जाएँ।") : QString::number(count) + QStringLiteral(" बिक्रियाँ भेजनी बाकी हैं। भेजने के लिए दुकानदार पर जाएँ।");
}
QString AppLocalizationsHi::hdrCounter(const QString& code) const { return QStringLiteral("काउंटर ") + code; }

// Session gate, sign-in screens and creating a shop.
QString AppLocalizationsHi::finishHeading() const { return QStringLiteral("आप साइन इन हो गए हैं, पर सेटअप पूरा नहीं हो पाया।"); }
// pcsOfflineApproved and pcsUnavailableApproved quote this label when they tell the user what to
// tap. Rename it there as well, or they will point to a button that is not on the screen.
QString AppLocalizationsHi::tryAgain() const { return QStringLiteral("फिर कोशिश करें"); }
// cpSessionEnded names this action as the way to sign in again, so the two wordings belong
// together.
QString AppLocalizationsHi::useDifferentNumber() const { return QStringLiteral("दूसरा नंबर इस्तेमाल करें"); }
QString AppLocalizationsHi::spInvalidPhone() const { return QStringLiteral("यह नंबर स्वीकार नहीं हुआ। जाँचकर फिर कोशिश करें।"); }
QString AppLocalizationsHi::spWrongCode() const { return QStringLiteral("यह कोड सही नहीं है। जाँचकर फिर कोशिश करें।"); }
QString AppLocalizationsHi::spCodeExpired() const { return QStringLiteral("इस कोड का समय खत्म हो गया। नया कोड मँगाएँ।"); }
QString AppLocalizationsHi::spOffline() const { return QStringLiteral("इंटरनेट नहीं है। कनेक्ट करके फिर कोशिश करें।"); }
QString AppLocalizationsHi::spUnavailable() const { return QStringLiteral("सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।"); }
// The steps are in working order: free a place by removing an unused counter on another phone,
// then ask for a new code, then sign in here. Signing in first would meet the same limit again.
QString AppLocalizationsHi::spDeviceLimit() const { return QStringLiteral("इस दुकान में पहले से ही जितने डिवाइस हो सकते हैं उतने हैं, इसलिए यह फ़ोन नहीं जुड़ सकता। अपने दूसरे फ़ोन पर काउंटर खोलें, जो कैशियर या हेल्पर काउंटर अब काम में नहीं है उसे हटाएँ, फिर नया कोड मँगाकर यहाँ दोबारा साइन इन करें।"); }
QString AppLocalizationsHi::spTooManyWrong() const { return QStringLiteral("बहुत बार गलत कोड डाला गया। नया कोड मँगाएँ।"); }
// On a computer the sign-in is kept with the help of the system keyring, so a locked one stops it.
// The text covers both cases, unlocking an existing keyring and creating one when the computer
// asks.
QString AppLocalizationsHi::spKeyringClosed() const { return QStringLiteral("साइन इन बनाए रखने के लिए कंप्यूटर का कीरिंग खुला होना चाहिए। उसे खोलें, या कंप्यूटर पूछे तो नया बनाएँ, फिर नया कोड मँगाकर दोबारा साइन इन करें।"); }
QString AppLocalizationsHi::soSignInAgain() const { return QStringLiteral("कृपया दोबारा साइन इन करें।"); }
QString AppLocalizationsHi::soCannotSignIn() const { return QStringLiteral("यह खाता इस डिवाइस पर साइन इन नहीं कर सकता।"); }
QString AppLocalizationsHi::soPairAgain() const { return QStringLiteral("दुकान के मालिक से नया पेयरिंग कोड माँगें।"); }
// Assures the user that waiting work is kept on this device and will go out after signing in
// again. It should be shown only where the data has really been kept.
QString AppLocalizationsHi::soKeepData() const { return QStringLiteral("जो इंतज़ार में है उसे भेजने के लिए दोबारा साइन इन करें। इस डिवाइस पर सब कुछ रखा गया है।"); }
// The way out named here is the phone number of the owner whose shop is already on the device, not
// the number just used.
QString AppLocalizationsHi::soOtherShop() const { return QStringLiteral("इस डिवाइस में किसी दूसरी दुकान का डेटा है। उस दुकान के मालिक के फ़ोन नंबर से साइन इन करें।"); }
QString AppLocalizationsHi::welcomeHeading() const { return QStringLiteral("आप Tavelko का इस्तेमाल कैसे करेंगे?"); }
QString AppLocalizationsHi::welcomeShopkeeperTitle() const { return QStringLiteral("दुकानदार"); }
QString AppLocalizationsHi::welcomeShopkeeperBody() const { return QStringLiteral("आपकी दुकान का बिल, स्टॉक और मुनाफ़ा"); }
QString AppLocalizationsHi::welcomeSellerTitle() const { return QStringLiteral("सेल्सपर्सन / थोक विक्रेता"); }
QString AppLocalizationsHi::welcomeSellerBody() const { return QStringLiteral("जिन दुकानों में माल कम है उन्हें ढूँढें और कोटेशन भेजें"); }
QString AppLocalizationsHi::welcomeLastUsed() const { return QStringLiteral("पिछली बार"); }
QString AppLocalizationsHi::welcomePairDevice() const { return QStringLiteral("कैशियर या हेल्पर हैं? इस डिवाइस को दुकान से जोड़ें"); }
QString AppLocalizationsHi::pairLaterTitle() const { return QStringLiteral("इस डिवाइस को जोड़ें"); }
QString AppLocalizationsHi::pairLaterText() const {
    return QStringLiteral("इस डिवाइस को दुकान से जोड़ने की सुविधा ऐप के आने वाले किसी संस्करण में मिलेगी।");
}
QString AppLocalizationsHi::back() const { return QStringLiteral("वापस"); }
QString AppLocalizationsHi::signInPhoneTitle() const { return QStringLiteral("अपना मोबाइल नंबर डालें"); }
// The code length of 6 digits is written into this title, signInHelp and signInCodeLabel. All
// three need editing if the length ever changes.
QString AppLocalizationsHi::signInCodeTitle() const { return QStringLiteral("6 अंकों का कोड डालें"); }
QString AppLocalizationsHi::signInHelp() const { return QStringLiteral("हम SMS से 6 अंकों का कोड भेजेंगे।"); }
QString AppLocalizationsHi::signInPhoneLabel() const { return QStringLiteral("मोबाइल नंबर"); }
QString AppLocalizationsHi::signInSendCode() const { return QStringLiteral("कोड भेजें"); }
QString AppLocalizationsHi::signInSending() const { return QStringLiteral("भेज रहे हैं…"); }
// The country code +91 is added here, so number must come without it, or it would be shown twice.
QString AppLocalizationsHi::signInCodeSentTo(const QString& number) const { return QStringLiteral("+91 ") + number + QStringLiteral(" पर SMS से भेजा गया"); }
QString AppLocalizationsHi::signInChange() const { return QStringLiteral("बदलें"); }
QString AppLocalizationsHi::signInCodeLabel() const { return QStringLiteral("6 अंकों का कोड"); }
QString AppLocalizationsHi::signInSigningIn() const { return QStringLiteral("साइन इन हो रहा है…"); }
QString AppLocalizationsHi::signInChecking() const { return QStringLiteral("कोड जाँच रहे हैं…"); }
QString AppLocalizationsHi::signInVerify() const { return QStringLiteral("साइन इन करें"); }
// The number opens the sentence, with the unit as a plain "s" that needs no plural: 30 gives "30 s
// में कोड फिर से भेजें". After the countdown signInResend shows the same words without the wait,
// so the label changes little.
QString AppLocalizationsHi::signInResendWait(qint64 seconds) const { return QString(QString::number(seconds)) + QStringLiteral(" s में कोड फिर से भेजें"); }
QString AppLocalizationsHi::signInResend() const { return QStringLiteral("कोड फिर से भेजें"); }
QString AppLocalizationsHi::landSellerOnlyTitle() const { return QStringLiteral("इस नंबर पर अभी कोई दुकान नहीं है"); }
// This text and landShopOnlyBody mirror each other: the number has one kind of account but not the
// one asked for. Each tells the user what does exist before offering to go on with it or to add
// the other.
QString AppLocalizationsHi::landSellerOnlyBody() const { return QStringLiteral("इस नंबर पर सेल्सपर्सन अकाउंट है, पर दुकान नहीं। आप सेल्सपर्सन के रूप में आगे बढ़ सकते हैं।"); }
QString AppLocalizationsHi::landContinueSeller() const { return QStringLiteral("सेल्सपर्सन के रूप में आगे बढ़ें"); }
QString AppLocalizationsHi::landCreateShop() const { return QStringLiteral("मेरी दुकान बनाएँ"); }
QString AppLocalizationsHi::landNoSellerTitle() const { return QStringLiteral("इस नंबर पर अभी कोई सेल्सपर्सन अकाउंट नहीं है"); }
QString AppLocalizationsHi::landShopOnlyBody() const { return QStringLiteral("इस नंबर पर एक दुकान है। आपकी दुकान जैसी है वैसी ही रहेगी।"); }
QString AppLocalizationsHi::landContinueShop() const { return QStringLiteral("मेरी दुकान पर चलें"); }
QString AppLocalizationsHi::landAddSeller() const { return QStringLiteral("सेल्सपर्सन अकाउंट जोड़ें"); }
// The five steps are a fixed word in the sentence and refer to the salesperson sign-up. Creating a
// shop has its own count of 4 in csProgress.
QString AppLocalizationsHi::landNoSellerBody() const { return QStringLiteral("आप अभी बना सकते हैं। इसमें पाँच छोटे कदम हैं।"); }
QString AppLocalizationsHi::landCreateSeller() const { return QStringLiteral("सेल्सपर्सन अकाउंट बनाएँ"); }
QString AppLocalizationsHi::landCannotTitle() const { return QStringLiteral("यह अकाउंट साइन इन नहीं कर सकता"); }
QString AppLocalizationsHi::landCannotBody() const { return QStringLiteral("यह दुकान या सेल्सपर्सन अकाउंट अभी चालू नहीं है।"); }
QString AppLocalizationsHi::pcsTitle() const { return QStringLiteral("अपने फ़ोन से साइन इन करें"); }
QString AppLocalizationsHi::pcsQrLabel() const { return QStringLiteral("इस कंप्यूटर का साइन-इन कोड"); }
// Time is a ready string, already formatted by the caller, and is placed inside the sentence. The
// caller must ask for the text again each time the remaining time changes.
QString AppLocalizationsHi::pcsCountdown(const QString& time) const { return QStringLiteral("यह कोड ") + time + QStringLiteral(" तक चलेगा"); }
QString AppLocalizationsHi::pcsWaiting() const { return QStringLiteral("आपके फ़ोन की मंज़ूरी का इंतज़ार है…"); }
QString AppLocalizationsHi::pcsFinishing() const { return QStringLiteral("मंज़ूरी मिल गई। साइन इन हो रहा है…"); }
QString AppLocalizationsHi::pcsDenied() const { return QStringLiteral("आपके फ़ोन पर साइन इन मना कर दिया गया।"); }
// pcsApproverGone, pcsSessionEnded and pcsCannotOpen all quote this label as the thing to tap
// next, so renaming it means changing those three too.
QString AppLocalizationsHi::pcsNewCode() const { return QStringLiteral("नया कोड दिखाएँ"); }
QString AppLocalizationsHi::pcsUseCode() const { return QStringLiteral("इसके बजाय फ़ोन नंबर और कोड इस्तेमाल करें"); }
// Just the first step depends on the role to be signed in; steps 2 and 3 are shared by both.
// Showing the wrong first step would have the user approve from the wrong kind of account.
QString AppLocalizationsHi::pcsStep1Seller() const { return QStringLiteral("अपने फ़ोन पर Tavelko खोलें और सेल्सपर्सन के रूप में साइन इन करें।"); }
QString AppLocalizationsHi::pcsStep1Owner() const { return QStringLiteral("अपने फ़ोन पर Tavelko खोलें और दुकान मालिक के रूप में साइन इन करें।"); }
QString AppLocalizationsHi::pcsStep2() const { return QStringLiteral("मेन्यू पर टैप करें और कंप्यूटर पर साइन इन चुनें।"); }
QString AppLocalizationsHi::pcsStep3() const { return QStringLiteral("कैमरा इस कोड की तरफ़ करें, फिर मंज़ूर करें पर टैप करें।"); }
// The two choices state how long the sign-in lasts: 30 days on an own PC and 12 hours on a shared
// one. Both periods are fixed in the texts, so they have to be changed by hand along with the real
// session lengths.
QString AppLocalizationsHi::pcsRememberDevice() const { return QStringLiteral("मेरा PC: 30 दिन तक साइन इन रहें"); }
QString AppLocalizationsHi::pcsRememberShared() const { return QStringLiteral("साझा PC: 12 घंटे बाद साइन आउट"); }
// The counterpart of spDeviceLimit for a computer. It sends the user to the phone to remove a
// counter and then simply to try again, without asking for an SMS code.
QString AppLocalizationsHi::pcsDeviceLimit() const { return QStringLiteral("इस दुकान में पहले से ही जितने डिवाइस हो सकते हैं उतने हैं, इसलिए यह कंप्यूटर नहीं जुड़ सकता। अपने फ़ोन पर काउंटर खोलें, जो काउंटर अब काम में नहीं है उसे हटाएँ, फिर कोशिश करें।"); }
QString AppLocalizationsHi::pcsApproverGone() const { return QStringLiteral("जिस अकाउंट ने मंज़ूरी दी थी उसके पास अब वह रोल नहीं है। नया कोड दिखाएँ पर टैप करें, फिर उस फ़ोन से मंज़ूरी दें जिसके पास यह रोल है।"); }
// The contact goes straight into the request for help, so an empty one would leave a gap in it.
// pcsOtherShopAskSupportTeam has the same sentences with a general wording and needs no contact.
QString AppLocalizationsHi::pcsOtherShopAsk(const QString& contact) const { return QStringLiteral("इस कंप्यूटर पर पहले से किसी दूसरी दुकान का डेटा है, इसलिए यह दुकान नहीं खुल सकती। कुछ भी डिलीट नहीं हुआ। मदद के लिए ") + contact + QStringLiteral(" से पूछें।"); }
QString AppLocalizationsHi::pcsOtherShopAskSupportTeam() const { return QStringLiteral("इस कंप्यूटर पर पहले से किसी दूसरी दुकान का डेटा है, इसलिए यह दुकान नहीं खुल सकती। कुछ भी डिलीट नहीं हुआ। मदद के लिए अपने ऐप की सहायता टीम से पूछें।"); }
QString AppLocalizationsHi::pcsSessionEnded() const { return QStringLiteral("यह कंप्यूटर साइन इन पूरा करे उससे पहले फ़ोन का साइन इन खत्म हो गया। नया कोड दिखाएँ पर टैप करें और फिर से मंज़ूरी दें।"); }
QString AppLocalizationsHi::pcsCannotOpen() const { return QStringLiteral("यह अकाउंट इस रोल में इस कंप्यूटर पर साइन इन नहीं कर सकता। अपने फ़ोन पर रोल जाँचें, फिर नया कोड दिखाएँ पर टैप करें।"); }
// The doubled "फिर" is correct: the first means "then", and the second begins the label from
// tryAgain that the user should tap. Removing one breaks either the sentence or the label. The
// next text is built the same way.
QString AppLocalizationsHi::pcsOfflineApproved() const { return QStringLiteral("मंज़ूरी मिल गई, पर यह कंप्यूटर ऑनलाइन नहीं है। इसे इंटरनेट से जोड़ें, फिर फिर कोशिश करें पर टैप करें।"); }
QString AppLocalizationsHi::pcsUnavailableApproved() const { return QStringLiteral("मंज़ूरी मिल गई, पर सेवा से जवाब नहीं आया। थोड़ा रुकें, फिर फिर कोशिश करें पर टैप करें।"); }
QString AppLocalizationsHi::csTitle() const { return QStringLiteral("अपनी दुकान बनाएँ"); }
// The total is fixed at 4, one for each of the four headings that follow, so step 2 gives "कदम 2 /
// 4". A step added or removed needs a new total here.
QString AppLocalizationsHi::csProgress(qint64 step) const { return QStringLiteral("कदम ") + QString::number(step) + QStringLiteral(" / 4"); }
QString AppLocalizationsHi::csHeadingAbout() const { return QStringLiteral("आपकी दुकान के बारे में"); }
QString AppLocalizationsHi::csHeadingWhere() const { return QStringLiteral("आपकी दुकान कहाँ है?"); }
QString AppLocalizationsHi::csHeadingPhotos() const { return QStringLiteral("दो फ़ोटो"); }
QString AppLocalizationsHi::csHeadingWho() const { return QStringLiteral("आपकी दुकान कौन देख सकता है?"); }
QString AppLocalizationsHi::csNext() const { return QStringLiteral("आगे"); }
QString AppLocalizationsHi::csCreate() const { return QStringLiteral("दुकान बनाएँ"); }
QString AppLocalizationsHi::csCreating() const { return QStringLiteral("बना रहे हैं…"); }
QString AppLocalizationsHi::csShopName() const { return QStringLiteral("दुकान का नाम"); }
QString AppLocalizationsHi::csUpi() const { return QStringLiteral("दुकान की UPI ID (ज़रूरी नहीं)"); }
QString AppLocalizationsHi::csUpiHelp() const { return QStringLiteral("ग्राहक सीधे इसी UPI ID पर पेमेंट करेंगे। आप इसे बाद में जोड़ या बदल सकते हैं।"); }
QString AppLocalizationsHi::csLocation() const { return QStringLiteral("दुकान की लोकेशन (ज़रूरी नहीं)"); }
// Offers typing the position by hand when GPS fails, latitude first as in rfPasteCoordinates. It
// also promises that the numbers are saved as typed, so they must not be rounded or corrected on
// the way.
QString AppLocalizationsHi::csLocationHelp() const { return QStringLiteral("GPS नहीं चल रहा? यहाँ कोऑर्डिनेट लिखें या पेस्ट करें, पहले अक्षांश (latitude)। मैप ऐप में अपनी दुकान पर दबाकर रखें और नंबर कॉपी करें। ये जैसे लिखे हैं वैसे ही सेव होंगे।"); }
QString AppLocalizationsHi::csArea() const { return QStringLiteral("इलाका (ज़रूरी नहीं)"); }
QString AppLocalizationsHi::csAreaHelp() const { return QStringLiteral("आपके फ़ोन की मैप सेवा जगह जानती है तो यह अपने आप भर जाता है। आप इसे बदल सकते हैं।"); }
QString AppLocalizationsHi::csAddress() const { return QStringLiteral("पता (ज़रूरी नहीं)"); }
// Says when sellers get to see the address, namely after their quote is accepted. csSellersNotice
// repeats the rule and extends it to photos and phone number, so both must change with it.
QString AppLocalizationsHi::csAddressHelp() const { return QStringLiteral("विक्रेता पता तभी देखेंगे जब आप उनका कोटेशन मान लेंगे।"); }
// Photos can be added later from a phone, so a device without a camera must still be able to
// finish creating the shop.
QString AppLocalizationsHi::csNoCamera() const { return QStringLiteral("इस डिवाइस में कैमरा नहीं है। आप अभी दुकान बना सकते हैं और फ़ोटो बाद में अपने फ़ोन से जोड़ सकते हैं।"); }
// Tells the owner what customers can learn: yes or no for an item in stock, never the price or the
// amount. It also says that the shop is visible from the first day, so the switch below must start
// in the on position for the text to hold.
QString AppLocalizationsHi::csVisibilityNotice() const { return QStringLiteral("आपकी दुकान पहले दिन से ग्राहक खोज में दिखेगी। आस-पास के ग्राहक कोई सामान खोजकर देख सकते हैं कि वह आपकी दुकान में स्टॉक में है या नहीं: सिर्फ़ हाँ या ना। वे आपके दाम या आपके पास कितना माल है, कभी नहीं देखते। आप इसे अभी बंद कर सकते हैं, या बाद में कभी भी मेन्यू में ग्राहक खोज में जाकर।"); }
QString AppLocalizationsHi::csVisibleSwitch() const { return QStringLiteral("मेरी दुकान ग्राहक खोज में दिखाएँ"); }
// Separates what sellers see at once, which is name, area, map position and low stock, from what
// they see after a quote is accepted. This is a promise to the owner; change it only together with
// what is really shown.
QString AppLocalizationsHi::csSellersNotice() const { return QStringLiteral("विक्रेता आपकी दुकान का नाम, इलाका, मैप पर जगह और कौन सा माल कम है, देखते हैं। आपकी फ़ोटो, पता और फ़ोन नंबर सिर्फ़ तब, जब आप उनका कोटेशन मान लें। आप इसे कभी भी मेन्यू में बदल सकते हैं।"); }
QString AppLocalizationsHi::csSellersSwitch() const { return QStringLiteral("आस-पास के विक्रेताओं को मेरा कम स्टॉक वाला माल देखने दें"); }
QString AppLocalizationsHi::csNameEmpty() const { return QStringLiteral("अपनी दुकान का नाम लिखें"); }
// Takes the limit as a number, so one text serves fields of different lengths: 120 gives "120
// अक्षर या उससे कम लिखें". The limit itself is still allowed.
QString AppLocalizationsHi::csTooLong(qint64 limit) const { return QString(QString::number(limit)) + QStringLiteral(" अक्षर या उससे कम लिखें"); }
QString AppLocalizationsHi::csPlainChars() const { return QStringLiteral("सिर्फ़ अक्षर, अंक और आम विराम चिह्न इस्तेमाल करें"); }
QString AppLocalizationsHi::cpInvalid() const { return QStringLiteral("कुछ जानकारी स्वीकार नहीं हुई। जाँचकर फिर कोशिश करें।"); }
QString AppLocalizationsHi::cpNotAllowed() const { return QStringLiteral("यह अकाउंट दुकान नहीं बना सकता।"); }
// Sends the user to the action labelled by useDifferentNumber, since going on here needs a fresh
// sign-in.
QString AppLocalizationsHi::cpSessionEnded() const { return QStringLiteral("आपका साइन इन खत्म हो गया है। फिर से साइन इन करने के लिए दूसरा नंबर इस्तेमाल करें।"); }
QString AppLocalizationsHi::cpPhotoRejected() const { return QStringLiteral("सर्वर ने एक फ़ोटो स्वीकार नहीं की। फ़ोटो फिर से लें।"); }
// Explains that the number already has a shop and points to switching to the shopkeeper role
// instead of creating a second one.
QString AppLocalizationsHi::cpAlreadyHasShop() const { return QStringLiteral("इस नंबर पर पहले से एक दुकान है। दुकानदार पर जाएँ का इस्तेमाल करें।"); }
QString AppLocalizationsHi::sellerSignupTitle() const { return QStringLiteral("सेल्सपर्सन साइन-अप"); }

}  // namespace tavelko
