// SalespersonSignupTexts in Hindi, as a shop owner would say them.
#include "l10n/texts/salesperson_signup_texts.h"

namespace tavelko {
namespace {

// Local to this file, so changing how numbers look here affects Hindi alone. The digits stay 0 to
// 9 rather than Devanagari: 24 gives "24", which matches the digits typed in the literals.
QString n(qint64 v) { return QString::number(v); }

// The literals are Devanagari text, so the file must be saved and compiled as UTF-8 or the strings
// will come out garbled.
class SalespersonSignupTextsHi final : public SalespersonSignupTexts {
public:
    // Tells the base that this set is Hindi; the texts themselves never look at the tag.
    SalespersonSignupTextsHi() : SalespersonSignupTexts(AppLanguage::Hi) {}

    QString suTitle() const override { return QStringLiteral("सेल्सपर्सन अकाउंट बनाएँ"); }
    // A slash takes the place of the English "of", so no word has to agree with the numbers: 2 and
    // 5 give "चरण 2 / 5".
    QString suProgress(qint64 step, qint64 count) const override {
        return QStringLiteral("चरण ") + n(step) + QStringLiteral(" / ") + n(count);
    }
    QString suHeadingAbout() const override { return QStringLiteral("आपके बारे में"); }
    QString suHeadingPhoto() const override { return QStringLiteral("आपकी फ़ोटो"); }
    QString suHeadingWhere() const override { return QStringLiteral("आप कहाँ काम करते हैं"); }
    QString suHeadingSupply() const override { return QStringLiteral("आप क्या सप्लाई करते हैं"); }
    QString suHeadingCheck() const override { return QStringLiteral("जाँचें और बनाएँ"); }
    // Repeats the wording of suTitle(). Keep them alike if the button is meant to echo the title.
    QString suCreate() const override { return QStringLiteral("सेल्सपर्सन अकाउंट बनाएँ"); }
    QString suCreating() const override { return QStringLiteral("बना रहे हैं…"); }
    QString suUploading() const override { return QStringLiteral("फ़ोटो भेज रहे हैं…"); }

    QString suName() const override { return QStringLiteral("आपका नाम"); }
    QString suNameEmpty() const override { return QStringLiteral("अपना नाम लिखें"); }
    QString suCompany() const override { return QStringLiteral("कंपनी या फ़र्म (ज़रूरी नहीं)"); }
    QString suCompanyNote() const override { return QStringLiteral("इसे आप खुद लिखते हैं। Tavelko इसकी जाँच नहीं करता।"); }
    QString suPhone() const override { return QStringLiteral("आपका मोबाइल नंबर"); }
    QString suPhoneNote() const override { return QStringLiteral("इसी नंबर से आपने साइन इन किया है। दुकानदार इसे देखेंगे।"); }

    QString suNoCamera() const override {
        return QStringLiteral("इस डिवाइस में कैमरा नहीं है। सेल्सपर्सन अकाउंट के लिए सेल्फ़ी चाहिए, इसलिए फ़ोन से करें।");
    }
    QString suTakeSelfie() const override { return QStringLiteral("सेल्फ़ी लें"); }
    QString suRetakeSelfie() const override { return QStringLiteral("दोबारा लें"); }
    QString suSelfieHint() const override { return QStringLiteral("अच्छी रोशनी में कैमरे की तरफ़ देखें। दुकानदार यह फ़ोटो देखेंगे।"); }
    QString suSelfieTaken() const override { return QStringLiteral("आपकी सेल्फ़ी तैयार है।"); }
    QString suSelfieFailed() const override { return QStringLiteral("फ़ोटो नहीं आई। फिर से कोशिश करें।"); }

    QString suLocationIntro() const override {
        return QStringLiteral("आपकी लोकेशन से तय होता है कि आपको कौन-सी दुकानें दिखेंगी।");
    }
    // The figures 24 and 3 are typed into the sentence, so they do not follow a changed limit by
    // themselves.
    QString suLocationChanges() const override { return QStringLiteral("24 घंटे में आप अपनी लोकेशन 3 बार तक बदल सकते हैं।"); }
    QString suLocationSet() const override { return QStringLiteral("आपकी लोकेशन GPS से सेव हो गई है।"); }
    // Names the current-location button by its Hindi label inside escaped quotes. When that label
    // is reworded, this copy has to be reworded too.
    QString suLocationNeeded() const override {
        return QStringLiteral("आगे बढ़ने के लिए \"मेरी मौजूदा लोकेशन उपयोग करें\" दबाएँ। सेल्सपर्सन लोकेशन टाइप नहीं कर सकते।");
    }
    // Uses the word for coverage rather than for distance: 3 gives "आपका कवरेज: 3 किमी".
    QString suRadius(qint64 km) const override {
        return QStringLiteral("आपका कवरेज: ") + n(km) + QStringLiteral(" किमी");
    }

    QString suSupplyIntro() const override {
        return QStringLiteral("चुनें कि आप क्या सप्लाई करते हैं। जिन दुकानों में ये कम हो रहे हैं, वे आपको दिखेंगी।");
    }
    QString suChooseOne() const override { return QStringLiteral("कम से कम एक चुनें।"); }

    QString suSummaryName(const QString& name) const override { return QStringLiteral("नाम: ") + name; }
    // Joined without a check, so leaving out the line for an empty company is up to the caller.
    QString suSummaryCompany(const QString& company) const override { return QStringLiteral("कंपनी: ") + company; }
    // The place comes before the number, the reverse of the English order: 3 gives "कवरेज: आपकी
    // लोकेशन के आसपास 3 किमी".
    QString suSummaryCoverage(qint64 km) const override {
        return QStringLiteral("कवरेज: आपकी लोकेशन के आसपास ") + n(km) + QStringLiteral(" किमी");
    }
    // The count is followed by a noun kept in one form for every number: 4 gives "आप जो सप्लाई
    // करते हैं: 4 श्रेणी".
    QString suSummaryGroups(qint64 count) const override {
        return QStringLiteral("आप जो सप्लाई करते हैं: ") + n(count) + QStringLiteral(" श्रेणी");
    }
    // Word for word the same as the Hindi spgSetupProfileBody(), yet stored twice, so both need
    // the same edit.
    QString suNotice() const override {
        return QStringLiteral("दुकानदार आपका नाम, सेल्फ़ी और फ़ोन नंबर देखेंगे। Tavelko पहचान की जाँच नहीं करता।");
    }

    QString suNotAllowed() const override { return QStringLiteral("इस अकाउंट से सेल्सपर्सन अकाउंट नहीं बन सकता।"); }
};

}  // namespace

// Other files can call this by name, while the class it creates stays hidden. Deleting the object
// falls to the caller.
SalespersonSignupTexts* newSalespersonSignupTextsHi() { return new SalespersonSignupTextsHi(); }

}  // namespace tavelko
