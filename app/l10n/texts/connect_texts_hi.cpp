// ConnectTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/connect_texts.h"

namespace tavelko {
namespace {

// Returns the Hindi wording for the same set of ConnectTexts methods, so a caller holding the base
// pointer can use it without knowing the language. Fixed phrases come straight from literals,
// while the lines with an age, a product or a countdown are joined in Hindi word order, which
// sometimes puts the value first. The class adds no fields, so methods may be called in any order.
// Button and screen names are typed again inside the guide sentences and must stay identical to
// the labels.
class ConnectTextsHi final : public ConnectTexts {
public:
    // Hi is the tag handed to the base class, and it is the one thing set at construction; the
    // texts themselves are produced on each call.
    ConnectTextsHi() : ConnectTexts(AppLanguage::Hi) {}

    // cgWay1Step2 and cgWay2Step3 repeat this title between ** marks. The Devanagari letters stand
    // directly in the literals, so the file must stay in UTF-8 and be compiled as such, or the
    // text comes out garbled.
    QString cnTitle() const override { return QStringLiteral("डिवाइस जोड़ें"); }
    QString cnIntro() const override {
        return QStringLiteral(
            "अपने पास का कोई भी फ़ोन या टैबलेट बारकोड स्कैनर या ग्राहक की स्क्रीन बना लें। दोनों इसी PC वाले वाई-फ़ाई "
            "पर होने चाहिए। कुछ खरीदना नहीं है।");
    }
    QString cnClose() const override { return QStringLiteral("बंद करें"); }
    QString cnAddTitle() const override { return QStringLiteral("फ़ोन या टैबलेट जोड़ें"); }
    QString cnStep1() const override { return QStringLiteral("फ़ोन पर Tavelko खोलें।"); }
    // The stressed button name returns in cgWay1Step3 and cgWay2Step4. All three have to agree
    // with each other, as the reader follows them to the same button.
    QString cnStep2() const override {
        return QStringLiteral("**PC से जोड़ें** दबाएँ (पहली स्क्रीन पर ही, लॉगिन की ज़रूरत नहीं)।");
    }
    QString cnStep3() const override { return QStringLiteral("यह कोड स्कैन करें, फिर चुनें कि फ़ोन क्या काम करेगा।"); }
    // The address still comes before the code, as in the other languages, so a caller can fill the
    // two null characters in a fixed order. The Hindi verb stands last, which makes the third part
    // " टाइप करें।" rather than a lone full stop; code that fills the places must not drop what
    // follows the second one.
    QString cnTypeAddress() const override {
        return QStringLiteral("कैमरा नहीं है? पता ") + QChar(u'\0') + QStringLiteral(" और कोड ") + QChar(u'\0') +
               QStringLiteral(" टाइप करें।");
    }
    // The lifetime of 5 minutes is written into the sentence and has to be kept equal to the
    // figure in the other language classes.
    QString cnCodeLasts() const override { return QStringLiteral("यह कोड 5 मिनट चलता है, फिर नया कोड आ जाता है।"); }
    // Here the value leads, since Hindi puts the postposition after it: "4:59" gives "4:59 में नया
    // कोड". The space at the start of the literal keeps the two apart.
    QString cnNewCodeIn(const QString& countdown) const override { return countdown + QStringLiteral(" में नया कोड"); }
    QString cnConnectedNow() const override { return QStringLiteral("अभी जुड़े हुए"); }
    QString cnNone() const override { return QStringLiteral("अभी कोई फ़ोन नहीं जुड़ा है"); }
    // This label and cnJobDisplay are quoted word for word in cgWay1Step4, where the reader is
    // told to pick one of them.
    QString cnJobScanner() const override { return QStringLiteral("बारकोड स्कैनर"); }
    QString cnJobDisplay() const override { return QStringLiteral("ग्राहक स्क्रीन"); }
    QString cnJobChoosing() const override { return QStringLiteral("काम चुन रहा है"); }
    QString cnDisconnect() const override { return QStringLiteral("डिस्कनेक्ट करें"); }
    QString cnUsbTitle() const override { return QStringLiteral("USB स्कैनर"); }
    QString cnUsbChip() const override { return QStringLiteral("कीबोर्ड मोड"); }
    QString cnUsbDetail() const override {
        return QStringLiteral("तैयार है, कुछ जोड़ना नहीं · यह सीधे खोज बॉक्स में टाइप करता है");
    }
    QString cnMonitorTitle() const override { return QStringLiteral("दूसरा मॉनिटर या TV"); }
    QString cnMonitorChip() const override { return QStringLiteral("वेब पेज"); }
    QString cnMonitorDetail() const override { return QStringLiteral("बाद में · ग्राहक स्क्रीन ब्राउज़र की विंडो में खोलें"); }
    QString cnOpen() const override { return QStringLiteral("खोलें"); }
    // cgFix6Text tells the reader to press exactly these words, so a shorter or different label
    // here needs the same change there.
    QString cnDisconnectAll() const override { return QStringLiteral("सब डिस्कनेक्ट करें"); }
    QString cnTest() const override { return QStringLiteral("टेस्ट: स्क्रीन पर नमूना बिल भेजें"); }
    // The 5 seconds are fixed text, separate from whatever times the sample bill, and need to be
    // changed by hand if that time changes.
    QString cnTestSent() const override {
        return QStringLiteral("टेस्ट भेज दिया। स्कैनर वाला फ़ोन वाइब्रेट करेगा। ग्राहक स्क्रीन 5 सेकंड तक नमूना बिल दिखाएगी।");
    }
    // The text promises that a scan is not held back and sent later. Anyone who adds such a queue
    // must rewrite this sentence too, in each language.
    QString cnNote() const override {
        return QStringLiteral(
            "यह ऐप बंद होते ही कनेक्शन खत्म हो जाते हैं। वाई-फ़ाई कटने पर फ़ोन पर लाल पट्टी दिखती है, और कोई स्कैन "
            "रुककर बाद में नहीं जाता, इसलिए देर से आया स्कैन गलत बिल में नहीं जुड़ सकता।");
    }
    QString cnGuideLink() const override { return QStringLiteral("नहीं जुड़ रहा? तरीका देखें"); }
    QString cnSampleItem() const override { return QStringLiteral("नमूना सामान"); }
    QString cnLost() const override { return QStringLiteral("जवाब नहीं दे रहा"); }
    QString cnChoosing() const override { return QStringLiteral("जुड़ा है · फ़ोन अपना काम चुन रहा है"); }
    QString cnNoScanYet() const override { return QStringLiteral("जुड़ा है · अभी कोई स्कैन नहीं"); }
    // Hindi keeps the same order as English here, age first and product last. An empty product
    // would leave the line ending in ": ", so the case without a known product has its own method,
    // cnLastScanUnknown.
    QString cnLastScan(const QString& age, const QString& product) const override {
        return QStringLiteral("जुड़ा है · आखिरी स्कैन ") + age + QStringLiteral(": ") + product;
    }
    // Takes no product, because the scanned barcode matched none. With the result of
    // cnMinutesAgo(2) it gives "जुड़ा है · आखिरी स्कैन 2 मिनट पहले: ऐसा बारकोड जो इस दुकान में
    // नहीं है".
    QString cnLastScanUnknown(const QString& age) const override {
        return QStringLiteral("जुड़ा है · आखिरी स्कैन ") + age + QStringLiteral(": ऐसा बारकोड जो इस दुकान में नहीं है");
    }
    // The noun has the same form for one and for many, so both branches follow one pattern: 1
    // gives "1 सेकंड पहले" and 5 gives "5 सेकंड पहले". QString::number writes the digits 0 to 9
    // whatever the locale, which matches the typed "1".
    QString cnSecondsAgo(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 सेकंड पहले") : QString::number(n) + QStringLiteral(" सेकंड पहले");
    }
    // The minute is also unchanged in the plural: 1 gives "1 मिनट पहले" and 12 gives "12 मिनट
    // पहले". The number is used as given, without a check for zero or negative values.
    QString cnMinutesAgo(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 मिनट पहले") : QString::number(n) + QStringLiteral(" मिनट पहले");
    }
    QString cnShowingWelcome() const override { return QStringLiteral("जुड़ा है · स्वागत स्क्रीन दिखा रहा है"); }
    QString cnShowingBill() const override { return QStringLiteral("जुड़ा है · अभी का बिल दिखा रहा है"); }
    QString cnShowingUpi() const override { return QStringLiteral("जुड़ा है · UPI QR दिखा रहा है"); }
    QString cnShowingPaid() const override { return QStringLiteral("जुड़ा है · भुगतान मिला दिखा रहा है"); }

    QString cgTitle() const override { return QStringLiteral("फ़ोन को अपने PC से जोड़ें"); }
    QString cgIntro() const override {
        return QStringLiteral(
            "फ़ोन या टैबलेट PC के लिए सामान के बारकोड पढ़ सकता है, या ग्राहक को बिल और UPI QR दिखा सकता है। दोनों "
            "डिवाइस **एक ही नेटवर्क** पर होने चाहिए। अपनी दुकान के हिसाब से तरीका चुनें।");
    }
    // Only the opening words lie between the ** marks. The marks work in pairs, so an edit that
    // removes one of them would leave the rest of the paragraph wrongly marked.
    QString cgBefore() const override {
        return QStringLiteral(
            "**शुरू करने से पहले:** फ़ोन में Tavelko (नया वर्ज़न) हो और PC पर खुला हो। फ़ोन को चार्जिंग पर लगा दें, "
            "क्योंकि कैमरा और स्क्रीन बहुत बैटरी खाते हैं। सिर्फ़ मोबाइल डेटा से काम नहीं चलेगा: फ़ोन उसी वाई-फ़ाई या "
            "हॉटस्पॉट पर हो जिस पर PC है।");
    }
    QString cgWay1Title() const override { return QStringLiteral("दुकान का वाई-फ़ाई"); }
    QString cgWay1Tag() const override { return QStringLiteral("सबसे आसान। राउटर है तो यही करें"); }
    QString cgWay1Step1() const override {
        return QStringLiteral("फ़ोन और PC को **एक ही वाई-फ़ाई नाम** से जोड़ें। उसी राउटर से LAN केबल से जुड़ा PC भी चलेगा।");
    }
    QString cgWay1Step2() const override { return QStringLiteral("PC पर: मेन्यू, **डिवाइस जोड़ें**।"); }
    QString cgWay1Step3() const override {
        return QStringLiteral("फ़ोन पर: Tavelko खोलें, **PC से जोड़ें** दबाएँ, PC पर दिखा कोड स्कैन करें।");
    }
    QString cgWay1Step4() const override { return QStringLiteral("**बारकोड स्कैनर** या **ग्राहक स्क्रीन** चुनें।"); }
    QString cgWay1Foot() const override {
        return QStringLiteral("राउटर का **गेस्ट वाई-फ़ाई** इस्तेमाल न करें: उसमें अक्सर डिवाइस एक-दूसरे को देख नहीं पाते।");
    }
    QString cgWay2Title() const override { return QStringLiteral("फ़ोन का हॉटस्पॉट"); }
    QString cgWay2Tag() const override { return QStringLiteral("दुकान में वाई-फ़ाई नहीं, या वाई-फ़ाई डिवाइस रोकता है"); }
    QString cgWay2Step1() const override {
        return QStringLiteral("फ़ोन पर: सेटिंग्स, **हॉटस्पॉट**, चालू करें। उसका नाम और पासवर्ड लिख लें।");
    }
    // "That Wi-Fi name" refers back to the hotspot name noted in cgWay2Step1, so these steps make
    // sense only when shown in their numbered order.
    QString cgWay2Step2() const override { return QStringLiteral("PC पर: उसी वाई-फ़ाई नाम से जुड़ें।"); }
    QString cgWay2Step3() const override { return QStringLiteral("PC पर: मेन्यू, **डिवाइस जोड़ें**। पता दिखने तक रुकें।"); }
    QString cgWay2Step4() const override {
        return QStringLiteral("फ़ोन पर (जिसका हॉटस्पॉट है): Tavelko खोलें, **PC से जोड़ें** दबाएँ, कोड स्कैन करें।");
    }
    QString cgWay2Foot() const override {
        return QStringLiteral(
            "तब PC सिंक के लिए इसी फ़ोन का मोबाइल डेटा लेगा। बिल फिर भी पहले PC पर ही सेव होते हैं। फ़ोन चार्जिंग पर "
            "लगा रहने दें। दूसरा फ़ोन भी उसी हॉटस्पॉट से जुड़ सकता है, पर कुछ फ़ोन हॉटस्पॉट वालों को एक-दूसरे को "
            "देखने नहीं देते।");
    }
    QString cgFixesTitle() const override { return QStringLiteral("अगर न जुड़े"); }
    QString cgFix1Title() const override { return QStringLiteral("नाम एक ही है?"); }
    QString cgFix1Text() const override {
        return QStringLiteral("दोनों पर वाई-फ़ाई सेटिंग्स खोलें। नाम बिल्कुल एक जैसा होना चाहिए।");
    }
    QString cgFix2Title() const override { return QStringLiteral("VPN बंद करें"); }
    QString cgFix2Text() const override { return QStringLiteral("फ़ोन का VPN ट्रैफ़िक को दुकान के नेटवर्क से बाहर भेज देता है।"); }
    QString cgFix5Title() const override { return QStringLiteral("गेस्ट या ऑफ़िस वाई-फ़ाई?"); }
    // The 2 refers to the hotspot way, whose title in cgWay2Title carries no number. It stays
    // right only while that way is presented second.
    QString cgFix5Text() const override { return QStringLiteral("तरीका 2 (फ़ोन का हॉटस्पॉट) अपनाएँ। यह अक्सर चल जाता है।"); }
    QString cgFix6Title() const override { return QStringLiteral("फिर भी नहीं हुआ?"); }
    // The order in the sentence matters: old connections are dropped first, then the test is sent,
    // and a fresh code is scanned last. The two stressed names come from cnDisconnectAll and from
    // the start of cnTest.
    QString cgFix6Text() const override {
        return QStringLiteral("PC पर **सब डिस्कनेक्ट करें** दबाएँ, फिर **टेस्ट**, और नया कोड स्कैन करें।");
    }
    QString cgLast() const override {
        return QStringLiteral(
            "QR स्कैन करने के बजाय कोड टाइप करना थोड़ा कम सुरक्षित है: उसी समय आपके वाई-फ़ाई पर नज़र रखने वाला "
            "कनेक्शन कॉपी कर सकता है। QR ही बेहतर है।");
    }
};

}  // namespace

// Returns the base type, so callers never depend on the Hindi class, which cannot be named outside
// this file. The object is made with new on every call and is not remembered here, so the caller
// must keep the pointer and arrange its deletion.
ConnectTexts* newConnectTextsHi() { return new ConnectTextsHi; }

}  // namespace tavelko
