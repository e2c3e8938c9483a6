// BillingUpiSetTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_upiset_texts.h"

namespace tavelko {
namespace {

// Hindi wording for the UPI settings. The long texts are split over source lines in mid-sentence;
// the compiler joins the pieces with nothing between them, so each piece but the last must end in
// a space.
class BillingUpiSetTextsHi final : public BillingUpiSetTexts {
public:
    BillingUpiSetTextsHi() : BillingUpiSetTexts(AppLanguage::Hi) {}

    QString usTitle() const override { return QStringLiteral("UPI पेमेंट"); }
    QString usIntro() const override {
        return QStringLiteral(
            "ग्राहक बिना किसी फ़ीस के सीधे इसी UPI ID पर पैसे भेजते हैं। इसे ध्यान से जाँच लें: ग़लत ID "
            "होने पर उनका पैसा किसी और के पास चला जाएगा।");
    }
    QString usVpaLabel() const override { return QStringLiteral("दुकान की UPI ID"); }
    QString usNameLabel() const override { return QStringLiteral("ग्राहकों को दिखने वाला दुकान का नाम"); }
    // Carries the same limit of 40 characters as the English text, written in Western digits.
    // Change it in all three languages at once.
    QString usNameHelp() const override {
        return QStringLiteral(
            "हर जगह आपकी दुकान का यही नाम रहेगा: बिलों पर, ग्राहक खोज में और पेमेंट QR पर। QR पर सिर्फ़ "
            "पहले 40 अक्षर दिखते हैं।");
    }
    // Keeps both halves of the message: the server said no, yet payments on this device still work
    // with this ID. Dropping the second half would suggest that UPI has stopped.
    QString usUpiRefused() const override {
        return QStringLiteral(
            "सर्वर ने यह UPI ID नहीं मानी। इस डिवाइस पर पेमेंट लेने के लिए यह अब भी चलती है। फिर से "
            "कोशिश करने के लिए इसे बदलकर सेव करें।");
    }
    QString usNameRefused() const override {
        return QStringLiteral(
            "सर्वर ने दुकान का यह नाम नहीं माना। यह सिर्फ़ इसी डिवाइस पर रखा है। फिर से कोशिश करने के "
            "लिए इसे बदलकर सेव करें।");
    }
    QString usPending() const override {
        return QStringLiteral("अभी सर्वर पर नहीं भेजा गया। यह डिवाइस ऑनलाइन होते ही भेज दिया जाएगा।");
    }
    QString usSave() const override { return QStringLiteral("सेव करें"); }
    QString usOffHint() const override { return QStringLiteral("UPI पेमेंट बंद करने के लिए UPI ID ख़ाली छोड़ दें।"); }
};

}  // namespace

BillingUpiSetTexts* newBillingUpiSetTextsHi() { return new BillingUpiSetTextsHi; }

}  // namespace tavelko
