// LanTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/lan_texts.h"

namespace tavelko {
namespace {

// Must override each pure virtual text of LanTexts, or it cannot be created below. The override
// keyword also turns a changed signature into a compile error.
class LanTextsHi final : public LanTexts {
public:
    // The tag says Hindi to the base class; a set copied for a new language needs a new tag here.
    LanTextsHi() : LanTexts(AppLanguage::Hi) {}

    // reason is placed after "लेकिन " and closed by a danda from the next piece, so it must bring
    // no end mark: "कार्ट 17: इस काउंटर ने भुगतान लिया, लेकिन एक और काउंटर भी इसका बिल बना रहा था।
    // सर्वर…".
    QString lanCartPaidBut(const QString& cart, const QString& reason) const override {
        return QStringLiteral("कार्ट ") + cart + QStringLiteral(": इस काउंटर ने भुगतान लिया, लेकिन ") + reason +
               QStringLiteral("। सर्वर इसके लिए सिर्फ़ एक बिक्री स्वीकार करेगा। जाँचें कि ग्राहक से दो बार पैसे तो नहीं लिए गए।");
    }
    // Hindi puts the cart first and the hub after it, so the pieces cannot be lined up one by one
    // with the English ones.
    QString lanMessageDropped(const QString& cart, const QString& why) const override {
        return QStringLiteral("कार्ट ") + cart + QStringLiteral(" के बारे में दुकान के वाई-फ़ाई हब को भेजा संदेश छोड़ दिया गया: ") +
               why + QStringLiteral("। काउंटर उस कार्ट पर एकमत न हों, ऐसा हो सकता है।");
    }
    // The bracket opened after the cart is closed at the start of the last literal: "कार्ट 17
    // (कार्ट सौंपना) के बारे में…". Keep the two in step when editing.
    QString lanMessageUndelivered(const QString& cart, const QString& what) const override {
        return QStringLiteral("कार्ट ") + cart + QStringLiteral(" (") + what +
               QStringLiteral(
                   ") के बारे में दुकान के वाई-फ़ाई हब को भेजा संदेश 24 घंटे में नहीं पहुँचा और छोड़ दिया गया। काउंटर उस कार्ट पर एकमत न हों, ऐसा हो सकता है।");
    }
    // The parameter order is the same as in the other languages, but the sentence starts with the
    // counter and puts the bill second.
    QString lanCartExpired(const QString& bill, const QString& counter, const QString& token,
                           const QString& amount) const override {
        // With B12, "काउंटर 2", 5 and 80 it begins "काउंटर 2 से कार्ट B12 (टोकन #5, 80)". The
        // counter returns near the end, where the reader is told whom to ask.
        return counter + QStringLiteral(" से कार्ट ") + bill + QStringLiteral(" (टोकन #") + token + QStringLiteral(", ") +
               amount +
               QStringLiteral(
                   ") दुकान के वाई-फ़ाई से आया और 24 घंटे में पूरा नहीं हुआ, इसलिए इसे इस काउंटर की सूची से हटा दिया गया। ") +
               counter + QStringLiteral(" से जाँचें कि ग्राहक को सेवा मिली।");
    }
    // Adds "काउंटर " itself, so C2 gives "काउंटर C2 की एक बिक्री (…)"; items are put in the
    // brackets as given.
    QString lanStockExpired(const QString& counter, const QString& items) const override {
        return QStringLiteral("काउंटर ") + counter + QStringLiteral(" की एक बिक्री (") + items +
               QStringLiteral(
                   "), जिसकी जानकारी इस काउंटर को दुकान के वाई-फ़ाई से मिली, 24 घंटे में सर्वर तक नहीं पहुँची। उसने यहाँ से जो स्टॉक घटाया था वह वापस जोड़ दिया गया। उस काउंटर की बिक्री जाँचें।");
    }
    QString lanReasonOtherCounter() const override { return QStringLiteral("एक और काउंटर भी इसका बिल बना रहा था"); }
    // A whole clause that can follow "लेकिन "; it names both outcomes, billed or turned down
    // elsewhere.
    QString lanReasonAlreadyBilled() const override {
        return QStringLiteral("इसका बिल पहले ही कहीं और बन चुका था या इसे वहाँ ठुकरा दिया गया था");
    }
    // The bracket pieces surround the raw code, so X1 gives "हब ने मना कर दिया (X1)".
    QString lanReasonHubRefused(const QString& code) const override {
        return QStringLiteral("हब ने मना कर दिया (") + code + QStringLiteral(")");
    }
    QString lanWhyUnreadable() const override { return QStringLiteral("कार्ट सौंपने के लिए उसे दोबारा पढ़ा नहीं जा सका"); }
    // "उसने" points back to the hub named earlier in lanMessageDropped, so the phrase does not
    // stand well alone.
    QString lanWhyCartRefused(const QString& code) const override {
        return QStringLiteral("उसने कार्ट लेने से मना कर दिया (") + code + QStringLiteral(")");
    }
    // Names the hub again because "इसे" already stands for the cart.
    QString lanWhyCancelRefused(const QString& code) const override {
        return QStringLiteral("हब ने इसे रद्द करने से मना कर दिया (") + code + QStringLiteral(")");
    }
    // The four what phrases use the verb form in "-ना", which works as a noun inside the brackets
    // of lanMessageUndelivered.
    QString lanWhatSubmit() const override { return QStringLiteral("कार्ट सौंपना"); }
    QString lanWhatClaim() const override { return QStringLiteral("बिल बनाने के लिए कार्ट पकड़ना"); }
    QString lanWhatComplete() const override { return QStringLiteral("इसकी बिक्री पूरी करना"); }
    QString lanWhatCancel() const override { return QStringLiteral("कार्ट वापस लेना या ठुकराना"); }
    QString lnHubNotOwner() const override { return QStringLiteral("सिर्फ़ मालिक का डिवाइस ही दुकान का हब बन सकता है।"); }
    // Has to keep both halves, no connection now and internet needed once, or the owner may think
    // the hub depends on the internet all the time.
    QString lnHubOffline() const override {
        return QStringLiteral("इंटरनेट कनेक्शन नहीं है। हब चालू करने के लिए एक बार इंटरनेट चाहिए।");
    }
    QString lnSessionEnded() const override {
        return QStringLiteral("आपका साइन-इन खत्म हो गया। फिर से साइन इन करें, फिर एक बार और कोशिश करें।");
    }
    QString lnHubNotAllowed() const override { return QStringLiteral("इस डिवाइस को हब बनने की अनुमति नहीं है।"); }
    QString lnUnavailable() const override { return QStringLiteral("सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।"); }
    // "चाबी" is the word for the Wi-Fi key throughout this set; use the same word in new texts so
    // users see one thing and not two.
    QString lnHubNoKey() const override {
        return QStringLiteral("इस डिवाइस से हब की चाबी खो गई। ऑनलाइन रहते हुए हब फिर से चालू करें।");
    }
    QString lnHubCannotListen() const override {
        return QStringLiteral("यह डिवाइस वाई-फ़ाई पर सुनना शुरू नहीं कर पाया। देखें कि यह दुकान के वाई-फ़ाई से जुड़ा है।");
    }
    QString lnHubStoreFailed() const override {
        return QStringLiteral("यह डिवाइस हब की चाबी सुरक्षित रूप से सेव नहीं कर पाया। बाद में फिर कोशिश करें।");
    }
    // Says the key is taken once while online, so the user knows that later use does not need the
    // internet.
    QString lnKeyOffline() const override {
        return QStringLiteral("इंटरनेट कनेक्शन नहीं है। वाई-फ़ाई की चाबी एक बार तब ली जाती है जब यह डिवाइस ऑनलाइन हो।");
    }
    QString lnKeyNotAllowed() const override {
        return QStringLiteral("यह डिवाइस अब दुकान का हिस्सा नहीं है, इसलिए यह दुकान के वाई-फ़ाई हब का इस्तेमाल नहीं कर सकता।");
    }
    // Says that nothing was saved, so it fits just the case where the key in the answer was not
    // kept.
    QString lnKeyWrongDevice() const override {
        return QStringLiteral("सेवा ने किसी दूसरे डिवाइस के लिए जवाब दिया। कुछ भी सेव नहीं हुआ।");
    }
    // Unlike lnHubStoreFailed above, it tells the user that the hub goes on working until the app
    // is closed.
    QString lnKeyStoreFailed() const override {
        return QStringLiteral(
            "यह डिवाइस चाबी सुरक्षित रूप से सेव नहीं कर पाया। ऐप बंद होने तक हब चलता रहेगा; बाद में फिर कोशिश करें।");
    }
    QString lnReachNoKey() const override {
        return QStringLiteral("इस डिवाइस के पास अभी वाई-फ़ाई की चाबी नहीं है। एक बार इंटरनेट से जुड़ें, फिर कोशिश करें।");
    }
    // Asks for two checks, the same Wi-Fi and the hub being on, since silence does not tell which
    // one is missing.
    QString lnReachUnreachable() const override {
        return QStringLiteral("उस पते पर किसी ने जवाब नहीं दिया। देखें कि मालिक का फ़ोन उसी वाई-फ़ाई पर है और हब चालू है।");
    }
    // Something did answer here, so the advice differs from the text above: another shop's hub or
    // a wrong address.
    QString lnReachUnauthorized() const override {
        return QStringLiteral(
            "किसी ने जवाब दिया, पर इस डिवाइस को स्वीकार नहीं किया। हो सकता है यह किसी दूसरी दुकान का हब हो, या पता गलत हो।");
    }
    QString lnReachKeyOutOfDate() const override {
        return QStringLiteral("हब नई चाबी इस्तेमाल करता है। एक बार इंटरनेट से जुड़ें ताकि यह डिवाइस उसे ले सके।");
    }
    // Asks for automatic time on both devices, because correcting one alone may leave the gap.
    QString lnReachClockOff() const override {
        return QStringLiteral("इस डिवाइस की घड़ी हब की घड़ी से बहुत अलग है। दोनों में समय ऑटोमैटिक पर सेट करें।");
    }
    // States that the answer was ignored, so the user need not undo anything.
    QString lnReachUntrusted() const override {
        return QStringLiteral("किसी ने जवाब दिया, पर वह दुकान का हब नहीं है, इसलिए उसे अनदेखा किया गया।");
    }
    // Offers two ways on, turning the hub on or typing its address, as the second can work where
    // the search does not.
    QString lnReachNoneFound() const override {
        return QStringLiteral("वाई-फ़ाई पर इस दुकान का कोई हब नहीं मिला। मालिक से हब चालू करने को कहें, या उसका पता टाइप करें।");
    }
    // The danda follows the port with no space, so the sample must stay readable right up to it.
    QString lnAddressEmpty() const override { return QStringLiteral("हब का पता टाइप करें, जैसे 192.168.1.20:47831।"); }
    // Both sample forms are the same as in English, because addresses are typed in the same digits
    // in each language.
    QString lnAddressUnreadable() const override {
        return QStringLiteral("यह पता नहीं है। 192.168.1.20 या 192.168.1.20:47831 जैसा लिखें।");
    }
    // The limits are written into the text, so they must stay equal to the ones the address check
    // uses.
    QString lnAddressBadPort() const override { return QStringLiteral("पोर्ट 1 से 65535 तक की कोई संख्या होनी चाहिए।"); }
    // Names the screen as "लोकल हब", the same words as in lcTypeIntro; the title of that screen
    // has to match them.
    QString lnAddressNotLocal() const override {
        return QStringLiteral("यह पता दुकान के अपने नेटवर्क पर नहीं है। मालिक की लोकल हब स्क्रीन पर दिखा पता इस्तेमाल करें।");
    }
    // Its last sentence says that billing does not wait for the hub, which holds only as long as
    // no sale blocks on a hub call.
    QString lhIntro() const override {
        return QStringLiteral(
            "इंटरनेट बंद होने पर भी आपकी दुकान के काउंटर दुकान के वाई-फ़ाई से इस फ़ोन को कार्ट दे सकते हैं और एक-दूसरे को स्टॉक के बारे में बता सकते हैं। बिलिंग कभी इसका इंतज़ार नहीं करती।");
    }
    QString lhSwitchTitle() const override { return QStringLiteral("इस डिवाइस को दुकान का हब बनाएँ"); }
    QString lhStatusOff() const override { return QStringLiteral("हब बंद है।"); }
    // Describes a state between off and on, so it should give way to lhStatusOn or to an error
    // text.
    QString lhStatusStarting() const override { return QStringLiteral("चालू हो रहा है…"); }
    QString lhStatusOn() const override { return QStringLiteral("हब चालू है।"); }
    QString lhKeyChecked() const override { return QStringLiteral("दुकान की वाई-फ़ाई चाबी सेवा से जाँच ली गई।"); }
    // Warns that closing the app or the phone going to sleep turns the hub off, then adds that the
    // counters' work still reaches the cloud later.
    QString lhFootnote() const override {
        return QStringLiteral(
            "दुकान के वाई-फ़ाई पर यह ऐप खुला रखें। ऐप बंद करने या फ़ोन के सो जाने से हब बंद हो जाता है। इंटरनेट लौटने पर काउंटरों का सारा काम हमेशा की तरह क्लाउड तक पहुँच जाता है।");
    }
    QString lhAnnounced() const override { return QStringLiteral("उसी वाई-फ़ाई पर काउंटर हब को अपने-आप ढूँढ लेते हैं।"); }
    // Follows a failed announcement, not a failed start, so it sends the counters to the typed
    // address.
    QString lhNotAnnounced() const override {
        return QStringLiteral("हब इस वाई-फ़ाई पर अपनी जानकारी नहीं दे पाया। काउंटरों को इसका पता टाइप करना होगा।");
    }
    // Matters to counters that typed the old address, as the port is part of what they typed.
    QString lhPortChanged() const override {
        return QStringLiteral(
            "सामान्य पोर्ट पहले से इस्तेमाल में था, इसलिए दूसरा चुना गया। जिन काउंटरों ने पुराना पता टाइप किया था, उन्हें नया पता चाहिए।");
    }
    // Leads into a list of addresses and asks for one of them, so it also suits a device that has
    // several.
    QString lhAddressesIntro() const override {
        return QStringLiteral("अगर किसी काउंटर को हब न मिले, तो वहाँ इनमें से कोई एक पता टाइप करें:");
    }
    QString lhNoAddress() const override { return QStringLiteral("यह डिवाइस अभी किसी वाई-फ़ाई नेटवर्क पर नहीं है।"); }
    QString lhCopy() const override { return QStringLiteral("कॉपी करें"); }
    QString lhCheckKey() const override { return QStringLiteral("वाई-फ़ाई चाबी सेवा से जाँचें"); }
    // Speaks of the owner's phone as the link between counters, where lhIntro says "this phone" to
    // the owner.
    QString lcIntro() const override {
        return QStringLiteral(
            "इंटरनेट बंद होने पर यह डिवाइस दुकान के वाई-फ़ाई पर मालिक के फ़ोन के ज़रिए दूसरे काउंटरों को कार्ट दे सकता है और स्टॉक की जानकारी बाँट सकता है। बिलिंग कभी इसका इंतज़ार नहीं करती।");
    }
    QString lcHasKey() const override { return QStringLiteral("इस डिवाइस के पास वाई-फ़ाई की चाबी है।"); }
    QString lcNoKey() const override { return QStringLiteral("इस डिवाइस के पास अभी वाई-फ़ाई की चाबी नहीं है।"); }
    QString lcGetKey() const override { return QStringLiteral("चाबी लें"); }
    QString lcFind() const override { return QStringLiteral("हब ढूँढें"); }
    // The address comes last after a colon, so no Hindi ending has to be joined to it.
    QString lcLastHub(const QString& address) const override { return QStringLiteral("पिछला हब: ") + address; }
    QString lcForget() const override { return QStringLiteral("भूल जाएँ"); }
    // The colon at the end leads to the address field, whose own label is lcAddressLabel.
    QString lcTypeIntro() const override {
        return QStringLiteral("अगर हब न मिले, तो मालिक की लोकल हब स्क्रीन पर दिखा पता टाइप करें:");
    }
    QString lcAddressLabel() const override { return QStringLiteral("हब का पता"); }
    QString lcTry() const override { return QStringLiteral("यह पता आज़माएँ"); }
    QString lcFound(const QString& address) const override {
        return QStringLiteral("दुकान का हब ") + address + QStringLiteral(" पर मिल गया।");
    }
};

}  // namespace

// Creates a fresh set on each call and keeps no pointer to it, so the caller has to hold it and
// end its life.
LanTexts* newLanTextsHi() { return new LanTextsHi; }

}  // namespace tavelko
