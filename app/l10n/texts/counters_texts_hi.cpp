// CountersTexts in Hindi.
#include "l10n/texts/counters_texts.h"

namespace tavelko {
namespace {

// Supplies the Hindi wording for the owner's counter screens and for pairing a new device. It
// follows the same pattern as the English set: fixed literals, or literals joined around the
// caller's text, with no state and no required order of calls. What differs is word order, since
// Hindi puts the verb and the postpositions after the name, so several methods start with the
// argument. The pairing words are shared between the ct and pd strings and should stay the same in
// both. Other files create the object through newCountersTextsHi.
class CountersTextsHi final : public CountersTexts {
public:
    CountersTextsHi() : CountersTexts(AppLanguage::Hi) {}

    // The Devanagari text stands directly in the source, so the file has to be saved and compiled
    // as UTF-8 or the labels come out garbled.
    QString ctRefresh() const override { return QStringLiteral("रीफ़्रेश करें"); }
    QString ctAddCashier() const override { return QStringLiteral("कैशियर काउंटर जोड़ें"); }
    QString ctAddHelper() const override { return QStringLiteral("हेल्पर डिवाइस जोड़ें"); }
    QString ctOwnerThisDevice() const override { return QStringLiteral("मालिक · यही डिवाइस"); }
    // The role and the time must arrive in Hindi already, because only the middle part is
    // translated here: "कैशियर" and "10:30" give "कैशियर · आख़िरी बार 10:30".
    QString ctLastSeen(const QString& role, const QString& seen) const override {
        return role + QStringLiteral(" · आख़िरी बार ") + seen;
    }
    QString ctRemovedRole(const QString& role) const override { return role + QStringLiteral(" · हटाया गया"); }
    // The name comes first because the verb ends the phrase: "Till 2" gives "Till 2 हटाएँ". The
    // literal carries the space between them.
    QString ctRemoveTip(const QString& name) const override { return name + QStringLiteral(" हटाएँ"); }
    // The added "को" marks the name as the object of the question, so "Till 2" gives "Till 2 को
    // हटाएँ?". It is a separate word and leaves the name itself unchanged.
    QString ctRemoveTitle(const QString& name) const override { return name + QStringLiteral(" को हटाएँ?"); }
    // The code stands between two literals, so "C3" opens the text with "काउंटर C3 तुरंत बंद हो
    // जाएगा". The warning to let the counter send its sales first must stay, since the text says
    // unsent ones are not accepted.
    QString ctRemoveText(const QString& counterCode) const override {
        return QStringLiteral("काउंटर ") + counterCode +
               QStringLiteral(
                   " तुरंत बंद हो जाएगा और फिर बिक्री नहीं कर पाएगा। जो बिल वह भेज चुका है, वे आपके रिकॉर्ड में रहेंगे। जो उसने अभी तक नहीं भेजा, वह स्वीकार नहीं होगा, इसलिए काउंटर तभी हटाएँ जब वह अपनी बिक्री भेज चुका हो। उसका काउंटर नंबर दोबारा इस्तेमाल नहीं होगा।");
    }
    QString ctRemove() const override { return QStringLiteral("हटाएँ"); }
    QString ctRemovedNotice(const QString& name) const override { return name + QStringLiteral(" हटा दिया गया।"); }
    QString ctCashierText() const override {
        return QStringLiteral("कैशियर काउंटर बिल बनाता है और पेमेंट लेता है। उसे आपके ख़रीद के दाम या मुनाफ़ा कभी नहीं दिखता।");
    }
    QString ctHelperText() const override {
        return QStringLiteral(
            "हेल्पर डिवाइस सामान पैक करके बिल आपके काउंटर पर भेजता है। वह पेमेंट नहीं ले सकता और उसे आपके ख़रीद के दाम या मुनाफ़ा कभी नहीं दिखता।");
    }
    QString ctNameLabel() const override { return QStringLiteral("नाम (ज़रूरी नहीं)"); }
    QString ctCashierCounter() const override { return QStringLiteral("कैशियर काउंटर"); }
    QString ctHelperDevice() const override { return QStringLiteral("हेल्पर डिवाइस"); }
    QString ctShowCode() const override { return QStringLiteral("कोड दिखाएँ"); }
    // The words in quotes repeat pdTitle letter for letter. The quotes are escaped because they
    // stand inside the literal.
    QString ctQrInstruction() const override {
        return QStringLiteral("नए डिवाइस पर Tavelko खोलें, \"इस डिवाइस को जोड़ें\" चुनें और यह कोड स्कैन करें।");
    }
    QString ctQrLabel() const override { return QStringLiteral("नए डिवाइस को दुकान से जोड़ने का QR कोड"); }
    // The sentence is split around the time left: "9:41" gives "अगले 9:41 तक चलेगा". The
    // postposition "तक" follows the value, so the clock cannot move to the end as a suffix.
    QString ctQrTimeCashier(const QString& clock) const override {
        return QStringLiteral("यह कोड एक ही बार, और अगले ") + clock +
               QStringLiteral(
                   " तक चलेगा। तब तक जो भी इसे स्कैन करे, वह आपकी दुकान में कैशियर बनकर जुड़ सकता है, इसलिए इसे सिर्फ़ उसी डिवाइस को दिखाएँ।");
    }
    // Only "हेल्पर" in place of "कैशियर" sets this apart from the method above.
    QString ctQrTimeHelper(const QString& clock) const override {
        return QStringLiteral("यह कोड एक ही बार, और अगले ") + clock +
               QStringLiteral(
                   " तक चलेगा। तब तक जो भी इसे स्कैन करे, वह आपकी दुकान में हेल्पर बनकर जुड़ सकता है, इसलिए इसे सिर्फ़ उसी डिवाइस को दिखाएँ।");
    }
    QString ctCopyCode() const override { return QStringLiteral("इसके बजाय कोड कॉपी करें"); }
    QString ctDone() const override { return QStringLiteral("हो गया"); }
    QString ctExpired() const override { return QStringLiteral("इस कोड का समय ख़त्म हो गया।"); }
    QString ctExpiredHint() const override { return QStringLiteral("डिवाइस जोड़ने के लिए नया कोड बनाएँ।"); }
    QString ctNewCode() const override { return QStringLiteral("नया कोड बनाएँ"); }
    // Uses the same verb as pdPaste, so the owner's hint and the label on the new device agree.
    QString ctCopied() const override { return QStringLiteral("कोड कॉपी हो गया। इसे नए डिवाइस पर पेस्ट करें।"); }
    QString pdTitle() const override { return QStringLiteral("इस डिवाइस को जोड़ें"); }
    // Names the same two choices as ctAddCashier and ctAddHelper. If those labels are reworded,
    // these directions need the same words.
    QString pdIntro() const override {
        return QStringLiteral(
            "मालिक के फ़ोन पर मेन्यू खोलें, काउंटर चुनें और कैशियर काउंटर या हेल्पर डिवाइस जोड़ें। फिर जो कोड दिखे, उसे स्कैन करें।");
    }
    QString pdNote() const override {
        return QStringLiteral("इस डिवाइस को सिर्फ़ इसी कदम के लिए इंटरनेट चाहिए। उसके बाद यह बिना इंटरनेट के भी चलता है।");
    }
    QString pdCodeLabel() const override { return QStringLiteral("जोड़ने का कोड"); }
    QString pdPaste() const override { return QStringLiteral("पेस्ट करें"); }
    QString pdPairing() const override { return QStringLiteral("जोड़ रहे हैं…"); }
    // The text says "शायद" (perhaps) because one message serves both a used and an expired code.
    // The 10 minutes are written into the sentence and do not follow any setting.
    QString pdInvalidCode() const override {
        return QStringLiteral(
            "यह कोड नहीं चला। शायद यह पहले ही इस्तेमाल हो चुका है, या इसका समय ख़त्म हो गया है (एक कोड एक ही बार, 10 मिनट तक चलता है)। मालिक से नया कोड दिखाने को कहें।");
    }
    QString pdDeviceLimit() const override {
        return QStringLiteral("दुकान में पहले से उतने काउंटर हैं जितने हो सकते हैं। मालिक से पहले एक हटाने को कहें।");
    }
    // Offers two ways on: sign in as the owner of the shop whose data is here, or sign out and
    // then pair.
    QString pdDeviceNotEmpty() const override {
        return QStringLiteral(
            "इस डिवाइस में अभी भी किसी दुकान का डेटा है। उस दुकान के मालिक के रूप में साइन इन करें, या पहले साइन आउट करें, फिर इसे जोड़ें।");
    }
    QString pdOffline() const override {
        return QStringLiteral("इंटरनेट नहीं है। कनेक्ट करके फिर कोशिश करें। (जोड़ने के लिए एक बार इंटरनेट चाहिए।)");
    }
};

}  // namespace

// Stands outside the unnamed namespace so that other files can link to it. The returned object has
// no parent, and deleting it is left to the receiver.
CountersTexts* newCountersTextsHi() { return new CountersTextsHi; }

}  // namespace tavelko
