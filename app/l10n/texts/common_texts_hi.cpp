// CommonTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/common_texts.h"

namespace tavelko {
namespace {

// Supplies the Hindi wording behind the CommonTexts interface. Counted nouns go through the same
// pluralIsOne choice as in the other languages, though here only the word for shops changes its
// form. The shortage banner joins two protected fragments in Hindi order, with the shops as the
// place and the items as what is short. The other texts are literals, two of them with a caller's
// value inserted.
class CommonTextsHi final : public CommonTexts {
public:
    // Ties this set to Hindi in the TextArea base.
    CommonTextsHi() : CommonTexts(AppLanguage::Hi) {}

    // Both branches give the same text, since "आइटम" doesn't change: "1 आइटम" and "5 आइटम". The
    // result here therefore doesn't depend on how pluralIsOne treats 0.
    QString itemCount(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" आइटम")
                              : QString::number(n) + QStringLiteral(" आइटम");
    }
    QString waitSeconds(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" सेकंड")
                              : QString::number(n) + QStringLiteral(" सेकंड");
    }
    QString waitMinutes(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" मिनट")
                              : QString::number(n) + QStringLiteral(" मिनट");
    }
    // With 2 shops and 3 items the pieces join to "2 दुकानों में आपके 3 सामान कम हैं"; the spaces
    // come from the literals here, not from the fragments.
    QString spOvShortBanner(qint64 shops, qint64 items) const override {
        return spOvShops(shops) + QStringLiteral(" आपके ") + spOvItems(items) + QStringLiteral(" कम हैं");
    }
    QString tooManyTriesUnknown() const override {
        return QStringLiteral("बहुत ज़्यादा कोशिशें हो गईं। थोड़ी देर रुककर फिर कोशिश करें।");
    }
    // The wait phrase stands before its verb, so "30 सेकंड" gives "कृपया 30 सेकंड रुकें" in the
    // middle of the sentence.
    QString tooManyTriesWait(const QString& wait) const override {
        return QStringLiteral("बहुत ज़्यादा कोशिशें हो गईं। कृपया ") + wait + QStringLiteral(" रुकें और फिर कोशिश करें।");
    }
    QString adSessionEnded() const override {
        return QStringLiteral("आपका साइन-इन समाप्त हो गया। काउंटर सँभालने के लिए दोबारा साइन इन करें।");
    }
    QString adNotAllowed() const override { return QStringLiteral("इस डिवाइस को यह करने की अनुमति नहीं है।"); }
    QString adNotFound() const override { return QStringLiteral("वह काउंटर अब दुकान में नहीं है।"); }
    QString adDeviceLimit() const override {
        return QStringLiteral("दुकान में पहले से उतने काउंटर हैं जितने हो सकते हैं। पहले एक हटाएँ।");
    }
    QString adInvalid() const override { return QStringLiteral("यह स्वीकार नहीं हुआ। जाँचकर दोबारा कोशिश करें।"); }
    QString adOffline() const override {
        return QStringLiteral("इंटरनेट नहीं है। काउंटर तभी जोड़े या हटाए जा सकते हैं जब यह डिवाइस ऑनलाइन हो।");
    }
    QString adUnavailable() const override { return QStringLiteral("सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।"); }
    QString qrTooLong() const override { return QStringLiteral("यह QR कोड बनाने के लिए बहुत लंबा है"); }
    QString qrPayLabel() const override { return QStringLiteral("UPI से पेमेंट के लिए QR कोड"); }
    QString ownerOnly() const override { return QStringLiteral("सिर्फ़ मालिक"); }
    QString hdrCounter(const QString& code) const override { return QStringLiteral("काउंटर ") + code; }

protected:
    // The noun changes before "में": "1 दुकान में" but "2 दुकानों में". The postposition is part
    // of the fragment, so the banner must not add it again.
    QString spOvShops(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" दुकान में")
                              : QString::number(n) + QStringLiteral(" दुकानों में");
    }
    // Uses "सामान" where itemCount says "आइटम", so the two can't replace each other.
    QString spOvItems(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" सामान")
                              : QString::number(n) + QStringLiteral(" सामान");
    }
};

}  // namespace

// The caller receives a parentless object and decides how long it lives.
CommonTexts* newCommonTextsHi() { return new CommonTextsHi; }

}  // namespace tavelko
