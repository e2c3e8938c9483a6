// BillingDiscoveryTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_discovery_texts.h"

namespace tavelko {
namespace {

// The Hindi counterpart of the English set, with the same methods and no fields. The literals hold
// Devanagari text, so the file must stay in UTF-8 or the words on screen turn to garbage.
class BillingDiscoveryTextsHi final : public BillingDiscoveryTexts {
public:
    BillingDiscoveryTextsHi() : BillingDiscoveryTexts(AppLanguage::Hi) {}

    QString csSearchTitle() const override { return QStringLiteral("ग्राहक आपकी दुकान कैसे ढूँढें"); }
    QString csSearchExplainer() const override {
        // The compiler glues the quoted pieces into one literal with nothing between them. The
        // space at the end of a piece is therefore the only gap between two words, as after "आपकी"
        // before "दुकान".
        return QStringLiteral(
            "ग्राहक खोज चालू होने पर आपके आस-पास के ग्राहक किसी सामान को खोजकर देख सकते हैं कि वह आपकी "
            "दुकान में स्टॉक में है या नहीं: सिर्फ़ हाँ या ना। वे आपके दाम या आपके पास कितना है, यह "
            "कभी नहीं देखते।");
    }
    // Says the search is already on, so it depends on the default in the same way as the English
    // line and has to change along with it.
    QString csSearchSwitchLine() const override {
        return QStringLiteral("पहले से चालू है। अपनी दुकान को ग्राहक खोज से बाहर रखने के लिए इसे बंद करें।");
    }
    // Says two things that must both hold: the choice is kept on this device, and it takes effect
    // once the search is switched on.
    QString csSearchNotLive() const override {
        return QStringLiteral("ग्राहक खोज अभी चालू नहीं हुई है। आपकी पसंद इस डिवाइस पर रखी है और चालू होने पर लागू होगी।");
    }
    QString csShopLocation() const override { return QStringLiteral("दुकान की लोकेशन"); }
    // The Latin word "latitude" stands in brackets after the Hindi term, so an owner can match it
    // with what a map app shows. The order it asks for, latitude before longitude, must agree with
    // how the field is read.
    QString csSearchLocationHelp() const override {
        // The middle sentence quotes a menu entry in Hindi, so it should read the same as the
        // label in the menu. The spaces at the two seams sit at the end of the first literal and
        // the start of the third.
        return QStringLiteral(
                   "ग्राहक सिर्फ़ उन्हीं दुकानों को ढूँढ पाते हैं जिनकी लोकेशन हो। मैप ऐप में अपनी दुकान पर दबाकर "
                   "रखें, नंबर कॉपी करें और यहाँ पेस्ट करें, पहले अक्षांश (latitude)। ग्राहक आपकी दुकान का नाम "
                   "और उनसे दूरी देखते हैं। ") +
               QStringLiteral(
                   "आपका कम स्टॉक देखने वाले सेल्समैन (मेन्यू में, सेल्समैन के साथ शेयर करें) भी यही "
                   "लोकेशन इस्तेमाल करते हैं।") +
               QStringLiteral(" लोकेशन हटाने के लिए इसे ख़ाली छोड़ दें।");
    }
    // Gives two ways to act: leave the field empty to keep the stored location, or paste new
    // coordinates to replace it. Removal is not offered here, as it has its own label in
    // csRemoveSavedLocation.
    QString csSavedLocationNote() const override {
        return QStringLiteral(
            "सर्वर पर आपकी दुकान की एक लोकेशन पहले से सेव है, पर यह डिवाइस उसे नहीं दिखा सकता। उसे रखने "
            "के लिए फ़ील्ड ख़ाली छोड़ें, या बदलने के लिए नए कोऑर्डिनेट पेस्ट करें।");
    }
    QString csSavedLocationRemoved() const override { return QStringLiteral("सेव करने पर सेव की हुई लोकेशन हटा दी जाएगी।"); }
    QString csRemoveSavedLocation() const override { return QStringLiteral("सेव की हुई लोकेशन हटाएँ"); }
    QString csKeepSavedLocation() const override { return QStringLiteral("सेव की हुई लोकेशन रखें"); }
    QString csClearLocation() const override { return QStringLiteral("लोकेशन मिटाएँ"); }
    // A refused choice stays on the device and is not described as waiting to be sent; the owner
    // has to change it and save again. csSearchPending, by contrast, asks for no action.
    QString csSearchRefused() const override {
        return QStringLiteral(
            "सर्वर ने यह पसंद नहीं मानी, इसलिए यह सिर्फ़ इस डिवाइस पर रखी है और ग्राहक इसे नहीं देखते। "
            "इसे बदलें और दोबारा कोशिश करने के लिए सेव करें।");
    }
    QString csSearchPending() const override {
        return QStringLiteral("अभी सर्वर पर नहीं भेजा गया। यह डिवाइस ऑनलाइन होते ही भेज दिया जाएगा।");
    }
    QString csUseCurrentLocation() const override { return QStringLiteral("मेरी मौजूदा लोकेशन उपयोग करें"); }
    QString csLocating() const override { return QStringLiteral("आपकी लोकेशन ढूँढ रहे हैं…"); }
    // The replies for the shop's own location go on to typed coordinates in all four failure
    // cases, so a failed lookup need not stop the owner.
    QString csLocationUnavailable() const override {
        return QStringLiteral("यह डिवाइस अपनी लोकेशन नहीं ढूँढ सकता। कोऑर्डिनेट लिखें या पेस्ट करें।");
    }
    QString csLocationBlocked() const override {
        return QStringLiteral("इस ऐप के लिए लोकेशन बंद की गई है। सेटिंग में इसकी अनुमति दें, या कोऑर्डिनेट लिखें।");
    }
    QString csLocationOff() const override {
        return QStringLiteral("इस डिवाइस पर लोकेशन बंद है। इसे चालू करें, या कोऑर्डिनेट लिखें।");
    }
    QString csLocationNoFix() const override {
        return QStringLiteral("समय पर लोकेशन नहीं मिली। दोबारा कोशिश करें, या कोऑर्डिनेट लिखें।");
    }
    // Advises trying a phone with location switched on, where csLocationUnavailable suggests
    // typing. The other csSeller texts end with "try again".
    QString csSellerLocationUnavailable() const override {
        return QStringLiteral("यह डिवाइस अपनी लोकेशन नहीं ढूँढ सकता। लोकेशन चालू वाले फ़ोन से कोशिश करें।");
    }
    QString csSellerLocationBlocked() const override {
        return QStringLiteral("इस ऐप के लिए लोकेशन बंद की गई है। सेटिंग में इसकी अनुमति दें, फिर दोबारा कोशिश करें।");
    }
    QString csSellerLocationOff() const override {
        return QStringLiteral("इस डिवाइस पर लोकेशन बंद है। इसे चालू करें, फिर दोबारा कोशिश करें।");
    }
    QString csSellerLocationNoFix() const override { return QStringLiteral("समय पर लोकेशन नहीं मिली। दोबारा कोशिश करें।"); }
};

}  // namespace

// Returns the set as its base type, so callers work with any language in the same way. The caller
// receives a plain pointer to a new object on each call and must see that it is deleted.
BillingDiscoveryTexts* newBillingDiscoveryTextsHi() { return new BillingDiscoveryTextsHi; }

}  // namespace tavelko
