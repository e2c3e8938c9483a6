// SignInTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/sign_in_texts.h"

namespace tavelko {
namespace {

// Overrides only the wording; the choice between the two other-shop sentences comes from the base
// class. The Devanagari is written straight into the literals, so the compiler has to read this
// source in the encoding it was saved in, or the text comes out garbled with no error in the
// logic.
class SignInTextsHi final : public SignInTexts {
public:
    // The tag tells TextArea that this set is Hindi. Copying the class for another language means
    // changing the tag together with the sentences.
    SignInTextsHi() : SignInTexts(AppLanguage::Hi) {}

    // Session gate, sign-in screens and creating a shop.
    QString finishHeading() const override { return QStringLiteral("आप साइन इन हो गए हैं, पर सेटअप पूरा नहीं हो पाया।"); }
    // This label itself begins with फिर, which also means "then". That matters where it is quoted
    // after "then", as in pcsOfflineApproved().
    QString tryAgain() const override { return QStringLiteral("फिर कोशिश करें"); }
    // cpSessionEnded() ends with these exact words, so the user can recognise the button. Keep the
    // two equal.
    QString useDifferentNumber() const override { return QStringLiteral("दूसरा नंबर इस्तेमाल करें"); }
    QString spInvalidPhone() const override { return QStringLiteral("यह नंबर स्वीकार नहीं हुआ। जाँचकर फिर कोशिश करें।"); }
    QString spWrongCode() const override { return QStringLiteral("यह कोड सही नहीं है। जाँचकर फिर कोशिश करें।"); }
    // Uses मँगाएँ, to ask for a code, where the button in signInSendCode() says भेजें, to send.
    // The user requests the code and the service sends it, so the two verbs differ on purpose of
    // meaning and need not be made equal.
    QString spCodeExpired() const override { return QStringLiteral("इस कोड का समय खत्म हो गया। नया कोड मँगाएँ।"); }
    QString spOffline() const override { return QStringLiteral("इंटरनेट नहीं है। कनेक्ट करके फिर कोशिश करें।"); }
    QString spUnavailable() const override { return QStringLiteral("सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।"); }
    // Names the काउंटर screen on the other phone. If that screen gets another Hindi name, this
    // text and pcsDeviceLimit() both have to follow.
    QString spDeviceLimit() const override {
        return QStringLiteral(
            "इस दुकान में पहले से ही जितने डिवाइस हो सकते हैं उतने हैं, इसलिए यह फ़ोन नहीं जुड़ सकता। अपने दूसरे फ़ोन पर काउंटर खोलें, जो कैशियर या हेल्पर काउंटर अब काम में नहीं है उसे हटाएँ, फिर नया कोड मँगाकर यहाँ दोबारा साइन इन करें।");
    }
    QString spTooManyWrong() const override { return QStringLiteral("बहुत बार गलत कोड डाला गया। नया कोड मँगाएँ।"); }
    // Keyring is kept as a transliterated word, so that it can be matched with what the computer's
    // own dialog calls it.
    QString spKeyringClosed() const override {
        return QStringLiteral(
            "साइन इन बनाए रखने के लिए कंप्यूटर का कीरिंग खुला होना चाहिए। उसे खोलें, या कंप्यूटर पूछे तो नया बनाएँ, फिर नया कोड मँगाकर दोबारा साइन इन करें।");
    }
    QString soSignInAgain() const override { return QStringLiteral("कृपया दोबारा साइन इन करें।"); }
    QString soCannotSignIn() const override { return QStringLiteral("यह खाता इस डिवाइस पर साइन इन नहीं कर सकता।"); }
    QString soPairAgain() const override { return QStringLiteral("दुकान के मालिक से नया पेयरिंग कोड माँगें।"); }
    // The second sentence says that everything is kept on the device. It must stay true wherever
    // this text appears, because the user may decide by it whether to sign in again.
    QString soKeepData() const override {
        return QStringLiteral("जो इंतज़ार में है उसे भेजने के लिए दोबारा साइन इन करें। इस डिवाइस पर सब कुछ रखा गया है।");
    }
    QString soOtherShop() const override {
        return QStringLiteral("इस डिवाइस में किसी दूसरी दुकान का डेटा है। उस दुकान के मालिक के फ़ोन नंबर से साइन इन करें।");
    }
    // The app's name stays in Latin letters inside the Hindi sentence, here and in the two
    // pcsStep1 texts.
    QString welcomeHeading() const override { return QStringLiteral("आप Tavelko का इस्तेमाल कैसे करेंगे?"); }
    QString welcomeShopkeeperTitle() const override { return QStringLiteral("दुकानदार"); }
    QString welcomeShopkeeperBody() const override { return QStringLiteral("आपकी दुकान का बिल, स्टॉक और मुनाफ़ा"); }
    QString welcomeSellerTitle() const override { return QStringLiteral("सेल्सपर्सन / थोक विक्रेता"); }
    QString welcomeSellerBody() const override { return QStringLiteral("जिन दुकानों में माल कम है उन्हें ढूँढें और कोटेशन भेजें"); }
    // Says "last time" and not a literal "last used", which keeps it short enough for a small mark
    // beside a choice.
    QString welcomeLastUsed() const override { return QStringLiteral("पिछली बार"); }
    QString welcomePairDevice() const override { return QStringLiteral("कैशियर या हेल्पर हैं? इस डिवाइस को दुकान से जोड़ें"); }
    QString back() const override { return QStringLiteral("वापस"); }
    QString signInPhoneTitle() const override { return QStringLiteral("अपना मोबाइल नंबर डालें"); }
    // The length appears as the digit 6 in this title, in signInHelp() and in signInCodeLabel(),
    // so a search for the number finds all three.
    QString signInCodeTitle() const override { return QStringLiteral("6 अंकों का कोड डालें"); }
    QString signInHelp() const override { return QStringLiteral("हम SMS से 6 अंकों का कोड भेजेंगे।"); }
    QString signInPhoneLabel() const override { return QStringLiteral("मोबाइल नंबर"); }
    QString signInSendCode() const override { return QStringLiteral("कोड भेजें"); }
    QString signInSending() const override { return QStringLiteral("भेज रहे हैं…"); }
    // The number stands near the front because Hindi puts "on" after it: 12345 gives "+91 12345 पर
    // SMS से भेजा गया". The space that opens the last part keeps पर from sticking to the digits.
    QString signInCodeSentTo(const QString& number) const override {
        return QStringLiteral("+91 ") + number + QStringLiteral(" पर SMS से भेजा गया");
    }
    QString signInChange() const override { return QStringLiteral("बदलें"); }
    QString signInCodeLabel() const override { return QStringLiteral("6 अंकों का कोड"); }
    QString signInSigningIn() const override { return QStringLiteral("साइन इन हो रहा है…"); }
    QString signInChecking() const override { return QStringLiteral("कोड जाँच रहे हैं…"); }
    QString signInVerify() const override { return QStringLiteral("साइन इन करें"); }
    // Here the count opens the sentence: 30 gives "30 s में कोड फिर से भेजें". The digits stay 0
    // to 9, because QString::number() does not produce Devanagari ones.
    QString signInResendWait(qint64 seconds) const override {
        return QString(QString::number(seconds)) + QStringLiteral(" s में कोड फिर से भेजें");
    }
    QString signInResend() const override { return QStringLiteral("कोड फिर से भेजें"); }
    QString landSellerOnlyTitle() const override { return QStringLiteral("इस नंबर पर अभी कोई दुकान नहीं है"); }
    QString landSellerOnlyBody() const override {
        return QStringLiteral("इस नंबर पर सेल्सपर्सन अकाउंट है, पर दुकान नहीं। आप सेल्सपर्सन के रूप में आगे बढ़ सकते हैं।");
    }
    QString landContinueSeller() const override { return QStringLiteral("सेल्सपर्सन के रूप में आगे बढ़ें"); }
    QString landCreateShop() const override { return QStringLiteral("मेरी दुकान बनाएँ"); }
    QString landNoSellerTitle() const override { return QStringLiteral("इस नंबर पर अभी कोई सेल्सपर्सन अकाउंट नहीं है"); }
    QString landShopOnlyBody() const override {
        // Says that the shop will stay as it is, so it suits a step that adds an account beside
        // the shop and does not replace it.
        return QStringLiteral("इस नंबर पर एक दुकान है। आपकी दुकान जैसी है वैसी ही रहेगी।");
    }
    QString landContinueShop() const override { return QStringLiteral("मेरी दुकान पर चलें"); }
    QString landAddSeller() const override { return QStringLiteral("सेल्सपर्सन अकाउंट जोड़ें"); }
    // The number of steps is the word पाँच, not a digit, so a search for 5 does not find it when
    // the sign-up grows or shrinks.
    QString landNoSellerBody() const override { return QStringLiteral("आप अभी बना सकते हैं। इसमें पाँच छोटे कदम हैं।"); }
    QString landCreateSeller() const override { return QStringLiteral("सेल्सपर्सन अकाउंट बनाएँ"); }
    QString landCannotTitle() const override { return QStringLiteral("यह अकाउंट साइन इन नहीं कर सकता"); }
    QString landCannotBody() const override { return QStringLiteral("यह दुकान या सेल्सपर्सन अकाउंट अभी चालू नहीं है।"); }
    QString pcsTitle() const override { return QStringLiteral("अपने फ़ोन से साइन इन करें"); }
    QString pcsQrLabel() const override { return QStringLiteral("इस कंप्यूटर का साइन-इन कोड"); }
    // The time sits in the middle, so both fixed parts carry a space on the side facing it: "2:30"
    // gives "यह कोड 2:30 तक चलेगा".
    QString pcsCountdown(const QString& time) const override {
        return QStringLiteral("यह कोड ") + time + QStringLiteral(" तक चलेगा");
    }
    QString pcsWaiting() const override { return QStringLiteral("आपके फ़ोन की मंज़ूरी का इंतज़ार है…"); }
    QString pcsFinishing() const override { return QStringLiteral("मंज़ूरी मिल गई। साइन इन हो रहा है…"); }
    QString pcsDenied() const override { return QStringLiteral("आपके फ़ोन पर साइन इन मना कर दिया गया।"); }
    // Three later sentences tell the user to tap these words and add पर टैप करें after them. The
    // label has to stay a phrase that still reads well in that position.
    QString pcsNewCode() const override { return QStringLiteral("नया कोड दिखाएँ"); }
    QString pcsUseCode() const override { return QStringLiteral("इसके बजाय फ़ोन नंबर और कोड इस्तेमाल करें"); }
    QString pcsStep1Seller() const override {
        return QStringLiteral("अपने फ़ोन पर Tavelko खोलें और सेल्सपर्सन के रूप में साइन इन करें।");
    }
    QString pcsStep1Owner() const override {
        return QStringLiteral("अपने फ़ोन पर Tavelko खोलें और दुकान मालिक के रूप में साइन इन करें।");
    }
    // The words कंप्यूटर पर साइन इन are the menu entry and चुनें is the instruction to choose it.
    // Only the first part has to match the phone's menu.
    QString pcsStep2() const override { return QStringLiteral("मेन्यू पर टैप करें और कंप्यूटर पर साइन इन चुनें।"); }
    // मंज़ूर करें is the button on the phone, followed by the instruction to tap it, so it has to
    // equal the label shown there.
    QString pcsStep3() const override { return QStringLiteral("कैमरा इस कोड की तरफ़ करें, फिर मंज़ूर करें पर टैप करें।"); }
    QString pcsRememberDevice() const override { return QStringLiteral("मेरा PC: 30 दिन तक साइन इन रहें"); }
    // Keeps 12 as a digit, like the 30 above it, so the two terms can be compared at a glance and
    // found by number.
    QString pcsRememberShared() const override { return QStringLiteral("साझा PC: 12 घंटे बाद साइन आउट"); }
    // Tells the user to remove a counter and try again, without the request for a new SMS code
    // that spDeviceLimit() ends with, since this sign-in runs through the phone's approval.
    QString pcsDeviceLimit() const override {
        return QStringLiteral(
            "इस दुकान में पहले से ही जितने डिवाइस हो सकते हैं उतने हैं, इसलिए यह कंप्यूटर नहीं जुड़ सकता। अपने फ़ोन पर काउंटर खोलें, जो काउंटर अब काम में नहीं है उसे हटाएँ, फिर कोशिश करें।");
    }
    // Speaks of the role and not of a missing account: the approving account may still exist and
    // only have lost its rights in the shop.
    QString pcsApproverGone() const override {
        return QStringLiteral(
            "जिस अकाउंट ने मंज़ूरी दी थी उसके पास अब वह रोल नहीं है। नया कोड दिखाएँ पर टैप करें, फिर उस फ़ोन से मंज़ूरी दें जिसके पास यह रोल है।");
    }
    QString pcsOtherShopAsk(const QString& contact) const override {
        // The request for help is split around the contact, because से पूछें has to follow the one
        // who is asked: "help desk" gives "मदद के लिए help desk से पूछें।" The verb would be lost
        // if the contact were simply added at the end.
        return QStringLiteral(
                   "इस कंप्यूटर पर पहले से किसी दूसरी दुकान का डेटा है, इसलिए यह दुकान नहीं खुल सकती। कुछ भी डिलीट नहीं हुआ। मदद के लिए ") +
               contact + QStringLiteral(" से पूछें।");
    }
    // Chosen by pcsOtherShopFor() when the contact is blank. Its first three sentences equal those
    // in pcsOtherShopAsk(), so edit them as a pair.
    QString pcsOtherShopAskSupportTeam() const override {
        return QStringLiteral(
            "इस कंप्यूटर पर पहले से किसी दूसरी दुकान का डेटा है, इसलिए यह दुकान नहीं खुल सकती। कुछ भी डिलीट नहीं हुआ। मदद के लिए अपने ऐप की सहायता टीम से पूछें।");
    }
    // The cause is the phone's own session, so showing a new code alone is not enough and the text
    // also asks for a fresh approval.
    QString pcsSessionEnded() const override {
        return QStringLiteral(
            "यह कंप्यूटर साइन इन पूरा करे उससे पहले फ़ोन का साइन इन खत्म हो गया। नया कोड दिखाएँ पर टैप करें और फिर से मंज़ूरी दें।");
    }
    // Sends the user to check the role on the phone before asking for a new code, because a new
    // code approved in the same role would be turned down again.
    QString pcsCannotOpen() const override {
        return QStringLiteral(
            "यह अकाउंट इस रोल में इस कंप्यूटर पर साइन इन नहीं कर सकता। अपने फ़ोन पर रोल जाँचें, फिर नया कोड दिखाएँ पर टैप करें।");
    }
    QString pcsOfflineApproved() const override {
        // The doubled फिर is intended: the first means "then" and the second begins the quoted
        // label from tryAgain(). Removing one would break either the sentence or the match with
        // the button.
        return QStringLiteral("मंज़ूरी मिल गई, पर यह कंप्यूटर ऑनलाइन नहीं है। इसे इंटरनेट से जोड़ें, फिर फिर कोशिश करें पर टैप करें।");
    }
    QString pcsUnavailableApproved() const override {
        // Has the same doubled फिर as the sentence above, for the same reason.
        return QStringLiteral("मंज़ूरी मिल गई, पर सेवा से जवाब नहीं आया। थोड़ा रुकें, फिर फिर कोशिश करें पर टैप करें।");
    }
    QString csTitle() const override { return QStringLiteral("अपनी दुकान बनाएँ"); }
    // Uses a slash in place of "of", so no word has to change form with the number: step 2 gives
    // "कदम 2 / 4". The 4 is text and has to be edited when the number of steps changes.
    QString csProgress(qint64 step) const override {
        return QStringLiteral("कदम ") + QString::number(step) + QStringLiteral(" / 4");
    }
    QString csHeadingAbout() const override { return QStringLiteral("आपकी दुकान के बारे में"); }
    QString csHeadingWhere() const override { return QStringLiteral("आपकी दुकान कहाँ है?"); }
    QString csHeadingPhotos() const override { return QStringLiteral("दो फ़ोटो"); }
    QString csHeadingWho() const override { return QStringLiteral("आपकी दुकान कौन देख सकता है?"); }
    QString csNext() const override { return QStringLiteral("आगे"); }
    QString csCreate() const override { return QStringLiteral("दुकान बनाएँ"); }
    QString csCreating() const override { return QStringLiteral("बना रहे हैं…"); }
    QString csShopName() const override { return QStringLiteral("दुकान का नाम"); }
    // ज़रूरी नहीं marks each optional field in the same way here and in the location, area and
    // address labels. A field that becomes required has to lose it.
    QString csUpi() const override { return QStringLiteral("दुकान की UPI ID (ज़रूरी नहीं)"); }
    QString csUpiHelp() const override {
        return QStringLiteral("ग्राहक सीधे इसी UPI ID पर पेमेंट करेंगे। आप इसे बाद में जोड़ या बदल सकते हैं।");
    }
    QString csLocation() const override { return QStringLiteral("दुकान की लोकेशन (ज़रूरी नहीं)"); }
    // Gives latitude in Latin letters beside the Hindi word, since map apps often show the English
    // term and the order of the two numbers matters.
    QString csLocationHelp() const override {
        return QStringLiteral(
            "GPS नहीं चल रहा? यहाँ कोऑर्डिनेट लिखें या पेस्ट करें, पहले अक्षांश (latitude)। मैप ऐप में अपनी दुकान पर दबाकर रखें और नंबर कॉपी करें। ये जैसे लिखे हैं वैसे ही सेव होंगे।");
    }
    QString csArea() const override { return QStringLiteral("इलाका (ज़रूरी नहीं)"); }
    QString csAreaHelp() const override {
        return QStringLiteral("आपके फ़ोन की मैप सेवा जगह जानती है तो यह अपने आप भर जाता है। आप इसे बदल सकते हैं।");
    }
    QString csAddress() const override { return QStringLiteral("पता (ज़रूरी नहीं)"); }
    // Uses कोटेशन for a quote, as welcomeSellerBody() and csSellersNotice() do. One word for it
    // throughout lets the owner see that they speak of the same step.
    QString csAddressHelp() const override { return QStringLiteral("विक्रेता पता तभी देखेंगे जब आप उनका कोटेशन मान लेंगे।"); }
    QString csNoCamera() const override {
        return QStringLiteral("इस डिवाइस में कैमरा नहीं है। आप अभी दुकान बना सकते हैं और फ़ोटो बाद में अपने फ़ोन से जोड़ सकते हैं।");
    }
    // Calls the feature ग्राहक खोज both for the search and for its menu entry, and
    // csVisibleSwitch() uses the same name. Renaming it means changing all of these, or the
    // directions at the end lead nowhere.
    QString csVisibilityNotice() const override {
        return QStringLiteral(
            "आपकी दुकान पहले दिन से ग्राहक खोज में दिखेगी। आस-पास के ग्राहक कोई सामान खोजकर देख सकते हैं कि वह आपकी दुकान में स्टॉक में है या नहीं: सिर्फ़ हाँ या ना। वे आपके दाम या आपके पास कितना माल है, कभी नहीं देखते। आप इसे अभी बंद कर सकते हैं, या बाद में कभी भी मेन्यू में ग्राहक खोज में जाकर।");
    }
    QString csVisibleSwitch() const override { return QStringLiteral("मेरी दुकान ग्राहक खोज में दिखाएँ"); }
    // The short second sentence ties the photo, address and phone number to an accepted quote.
    // Keep "only then" in any rewording, because without it the list would read as visible to
    // every seller.
    QString csSellersNotice() const override {
        return QStringLiteral(
            "विक्रेता आपकी दुकान का नाम, इलाका, मैप पर जगह और कौन सा माल कम है, देखते हैं। आपकी फ़ोटो, पता और फ़ोन नंबर सिर्फ़ तब, जब आप उनका कोटेशन मान लें। आप इसे कभी भी मेन्यू में बदल सकते हैं।");
    }
    QString csSellersSwitch() const override {
        return QStringLiteral("आस-पास के विक्रेताओं को मेरा कम स्टॉक वाला माल देखने दें");
    }
    QString csNameEmpty() const override { return QStringLiteral("अपनी दुकान का नाम लिखें"); }
    // The number comes first and the wording includes the limit itself: 40 gives "40 अक्षर या उससे
    // कम लिखें", which means 40 characters or fewer.
    QString csTooLong(qint64 limit) const override {
        return QString(QString::number(limit)) + QStringLiteral(" अक्षर या उससे कम लिखें");
    }
    QString csPlainChars() const override { return QStringLiteral("सिर्फ़ अक्षर, अंक और आम विराम चिह्न इस्तेमाल करें"); }
    QString cpInvalid() const override { return QStringLiteral("कुछ जानकारी स्वीकार नहीं हुई। जाँचकर फिर कोशिश करें।"); }
    QString cpNotAllowed() const override { return QStringLiteral("यह अकाउंट दुकान नहीं बना सकता।"); }
    QString cpSessionEnded() const override {
        return QStringLiteral("आपका साइन इन खत्म हो गया है। फिर से साइन इन करने के लिए दूसरा नंबर इस्तेमाल करें।");
    }
    // One refused photo leads to taking the photos again, in the plural, because the message does
    // not say which of them was refused.
    QString cpPhotoRejected() const override { return QStringLiteral("सर्वर ने एक फ़ोटो स्वीकार नहीं की। फ़ोटो फिर से लें।"); }
    // Quotes the switch to the shopkeeper side as दुकानदार पर जाएँ. दुकानदार is also the word in
    // welcomeShopkeeperTitle(), so the role keeps one name across the screens.
    QString cpAlreadyHasShop() const override {
        return QStringLiteral("इस नंबर पर पहले से एक दुकान है। दुकानदार पर जाएँ का इस्तेमाल करें।");
    }
    QString sellerSignupTitle() const override { return QStringLiteral("सेल्सपर्सन साइन-अप"); }
};

}  // namespace

// The only way to create this set from other source files. Nothing is cached, so two calls give
// two separate objects with the same texts.
SignInTexts* newSignInTextsHi() { return new SignInTextsHi; }

}  // namespace tavelko
