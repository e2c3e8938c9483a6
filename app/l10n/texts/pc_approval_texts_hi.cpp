// PcApprovalTexts in Hindi.
#include "l10n/texts/pc_approval_texts.h"

namespace tavelko {
namespace {

// Holds the Hindi wording for approving a computer's sign-in from a phone, from the camera prompts
// through the request and its answer to the error sentences. Text without values is returned as a
// fixed literal, while pcaComputer, pcaAskedAt and pcaTimeOfDay join their arguments to Hindi
// words. Nothing is stored between calls, so their order does not matter. The literals are
// Devanagari, so the compiler has to read the source as UTF-8 for them to come out intact.
class PcApprovalTextsHi final : public PcApprovalTexts {
public:
    PcApprovalTextsHi() : PcApprovalTexts(AppLanguage::Hi) {}

    QString qrsClose() const override { return QStringLiteral("स्कैनर बंद करें"); }
    QString qrsPcHint() const override { return QStringLiteral("कैमरा कंप्यूटर की स्क्रीन पर दिख रहे कोड की तरफ़ करें।"); }
    QString qrsNotPcCode() const override { return QStringLiteral("यह Tavelko का साइन-इन कोड नहीं है।"); }
    QString qrsPermissionOff() const override {
        return QStringLiteral("कैमरा की अनुमति बंद है। फ़ोन की सेटिंग में इस ऐप के लिए कैमरा चालू करें, या कोड पेस्ट करें।");
    }
    QString qrsCannotStart() const override { return QStringLiteral("कैमरा चालू नहीं हो सका। कोड पेस्ट करें।"); }

    QString pcaTitle() const override { return QStringLiteral("कंप्यूटर पर साइन इन करें?"); }
    QString pcaLoading() const override { return QStringLiteral("अनुरोध देखा जा रहा है…"); }
    QString pcaComputer(const QString& label) const override { return QStringLiteral("कंप्यूटर: ") + label; }
    // A phrase that stands on its own when there is no label to show; pcaComputer with an empty
    // label would end in a bare colon and space.
    QString pcaAComputer() const override { return QStringLiteral("एक कंप्यूटर"); }
    // Hindi puts the time before the words, so the argument comes first and the literal starts
    // with the space that separates them.
    QString pcaAskedAt(const QString& time) const override { return time + QStringLiteral(" पर माँगा गया"); }
    // Midnight and noon both leave a remainder of 0 and are shown as 12: hour 0 with minute 30
    // gives "12:30 am", hour 12 gives "12:30 pm", hour 18 gives "6:30 pm".
    QString pcaTimeOfDay(int hour, int minute) const override {
        const int h = hour % 12 == 0 ? 12 : hour % 12;
        // QString::number and a plain %1 ignore the locale, so the digits stay 0 to 9 and do not
        // turn into Devanagari ones. The suffix is in lower case here.
        return QString::number(h) + u':' + QStringLiteral("%1").arg(minute, 2, 10, QChar(u'0')) +
               (hour >= 12 ? QStringLiteral(" pm") : QStringLiteral(" am"));
    }
    QString pcaRoleSeller() const override { return QStringLiteral("सेल्सपर्सन साइन-इन"); }
    QString pcaRoleOwner() const override { return QStringLiteral("दुकान मालिक साइन-इन"); }
    QString pcaSignsOutIn12Hours() const override { return QStringLiteral("यह 12 घंटे बाद साइन आउट हो जाएगा।"); }
    QString pcaStaysFor30Days() const override { return QStringLiteral("यह 30 दिन तक साइन इन रहेगा।"); }
    QString pcaWarning() const override { return QStringLiteral("तभी मंज़ूर करें जब आप इसी कंप्यूटर के सामने बैठे हों।"); }
    QString pcaApprove() const override { return QStringLiteral("मंज़ूर करें"); }
    QString pcaDeny() const override { return QStringLiteral("मना करें"); }
    QString pcaApproved() const override { return QStringLiteral("मंज़ूर हो गया। कंप्यूटर साइन इन हो रहा है।"); }
    QString pcaRefused() const override { return QStringLiteral("मना कर दिया। कंप्यूटर साइन इन नहीं हुआ।"); }
    QString pcaClose() const override { return QStringLiteral("बंद करें"); }
    QString pcaLockReason() const override { return QStringLiteral("कंप्यूटर पर साइन इन के लिए पुष्टि करें कि यह आप ही हैं।"); }
    QString pcaLockCancelled() const override {
        return QStringLiteral("स्क्रीन लॉक की पुष्टि नहीं हुई, इसलिए कुछ भी मंज़ूर नहीं हुआ।");
    }
    QString pcaNoScreenLock() const override {
        return QStringLiteral(
            "मंज़ूर करने के लिए इस फ़ोन में स्क्रीन लॉक होना ज़रूरी है। फ़ोन की सेटिंग में फ़िंगरप्रिंट, पिन या पैटर्न "
            "लगाएँ, फिर दोबारा कोशिश करें।");
    }
    QString pcaNotFound() const override { return QStringLiteral("यह साइन-इन कोड सही नहीं है। कंप्यूटर से नया कोड लें।"); }
    QString pcaExpired() const override { return QStringLiteral("इस कोड का समय खत्म हो गया। कंप्यूटर से नया कोड लें।"); }
    QString pcaDecided() const override {
        return QStringLiteral("इस साइन-इन का जवाब पहले ही दिया जा चुका है। अगर कंप्यूटर साइन इन नहीं हुआ, तो उससे नया कोड लें।");
    }
    // Despite the name, a salesperson's phone is accepted too; the sentence turns away counter and
    // helper phones.
    QString pcaNotOwner() const override {
        return QStringLiteral("काउंटर या हेल्पर फ़ोन से मंज़ूरी नहीं दी जा सकती। दुकान मालिक या सेल्सपर्सन का फ़ोन इस्तेमाल करें।");
    }
    // Refers to the counters screen by its Hindi label, so a change to that label has to be
    // repeated here.
    QString pcaDeviceLimit() const override {
        return QStringLiteral(
            "इस दुकान में पहले से ही जितने डिवाइस हो सकते हैं उतने हैं, इसलिए यह कंप्यूटर नहीं जुड़ सकता। अपने फ़ोन पर "
            "काउंटर खोलें, जो काउंटर अब काम में नहीं है उसे हटाएँ, फिर दोबारा कोशिश करें।");
    }
    QString pcaSessionEnded() const override {
        return QStringLiteral("आपका साइन-इन खत्म हो गया है। दोबारा साइन इन करें, फिर एक बार और कोशिश करें।");
    }
    QString pcaOffline() const override { return QStringLiteral("इंटरनेट नहीं है। कनेक्ट करके फिर कोशिश करें।"); }
    QString pcaWrongRoleAsOwner() const override {
        return QStringLiteral(
            "इस कंप्यूटर ने सेल्सपर्सन साइन-इन माँगा है, लेकिन यह फ़ोन दुकानदार मोड में है। इस फ़ोन पर सेल्सपर्सन "
            "पर जाएँ, फिर दोबारा स्कैन करें।");
    }
    QString pcaWrongRoleAsSeller() const override {
        return QStringLiteral(
            "इस कंप्यूटर ने दुकान मालिक का साइन-इन माँगा है, लेकिन यह फ़ोन सेल्सपर्सन मोड में है। इस फ़ोन पर "
            "दुकानदार पर जाएँ, फिर दोबारा स्कैन करें।");
    }
    // Concerns an account that has lost the role, whereas pcaNotOwner is about the kind of phone
    // and pcaSessionEnded is cured by signing in again.
    QString pcaApproverGone() const override {
        return QStringLiteral(
            "आपके खाते में अब यह भूमिका नहीं है, इसलिए आप मंज़ूरी नहीं दे सकते। अपना खाता देखें, फिर कंप्यूटर से "
            "नया कोड लें।");
    }
};

}  // namespace

// The caller receives a fresh object with no parent set and is responsible for its lifetime.
PcApprovalTexts* newPcApprovalTextsHi() { return new PcApprovalTextsHi; }

}  // namespace tavelko
