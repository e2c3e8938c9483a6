// SalespersonPagesTexts in Hindi, as a shop owner would say them.
#include "l10n/texts/salesperson_pages_texts.h"

namespace tavelko {
namespace {

// Hindi puts several values at the start or in the middle of a sentence where English has them at
// the end. That is why each language joins its own pieces instead of filling a shared pattern.
class SalespersonPagesTextsHi final : public SalespersonPagesTexts {
public:
    // This tag is set apart from the texts themselves, so a class copied for another language must
    // change both.
    SalespersonPagesTextsHi() : SalespersonPagesTexts(AppLanguage::Hi) {}

    QString spgProblemOffline() const override {
        return QStringLiteral("सर्वर से जुड़ नहीं पा रहे। इस स्क्रीन के लिए इंटरनेट चाहिए।");
    }
    QString spgProblemRateLimited() const override {
        return QStringLiteral("बहुत ज़्यादा अनुरोध। थोड़ी देर में दोबारा कोशिश करें।");
    }
    QString spgProblemUnavailable() const override {
        return QStringLiteral("हमारी तरफ़ से कुछ गड़बड़ हो गई। दोबारा कोशिश करें।");
    }
    QString spgTryAgain() const override { return QStringLiteral("दोबारा कोशिश करें"); }
    // A shorter wording than spgTryAgain(), so the two can't be swapped without changing how wide
    // the label is.
    QString spgRetry() const override { return QStringLiteral("फिर से"); }
    QString spgInactive() const override { return QStringLiteral("आपका सेल्समैन एक्सेस चालू नहीं है।"); }
    QString spgInactiveHint() const override {
        return QStringLiteral("अगर आपको लगता है कि यह गलती है, तो Tavelko से संपर्क करें।");
    }
    QString spgSetupLocationTitle() const override { return QStringLiteral("दुकानें देखने के लिए अपनी लोकेशन सेट करें"); }
    QString spgSetupLocationBody() const override {
        return QStringLiteral("आपके आस-पास की वे दुकानें दिखेंगी जिनमें आपका सप्लाई किया सामान कम हो रहा है।");
    }
    QString spgSetupLocationButton() const override { return QStringLiteral("लोकेशन सेट करें"); }
    QString spgSetupProfileTitle() const override { return QStringLiteral("अपना नाम और फ़ोटो जोड़ें"); }
    QString spgSetupProfileBody() const override {
        return QStringLiteral("दुकानदार आपका नाम, सेल्फ़ी और फ़ोन नंबर देखेंगे। Tavelko पहचान की जाँच नहीं करता।");
    }
    QString spgSetupProfileButton() const override { return QStringLiteral("जानकारी जोड़ें"); }
    QString spgShopGone() const override { return QStringLiteral("आपके इलाके में इस दुकान का स्टॉक अब कम नहीं है।"); }
    QString spgQuoteRestock() const override { return QStringLiteral("रीस्टॉक का रेट भेजें"); }
    // The number opens the second sentence: 30 gives "30 s में दोबारा कोशिश करें।" after the first
    // one. The unit stays a Latin "s", as in English.
    QString spgProblemRateLimitedIn(qint64 seconds) const override {
        return QStringLiteral("बहुत ज़्यादा अनुरोध। ") + QString::number(seconds) + QStringLiteral(" s में दोबारा कोशिश करें।");
    }
    // The single space parts the problem's closing danda from the age. The age must read well
    // before "की सूची": "2 घंटे पहले" gives "2 घंटे पहले की सूची दिखाई जा रही है।"
    QString spgStaleSentence(const QString& problem, const QString& age) const override {
        return problem + u' ' + age + QStringLiteral(" की सूची दिखाई जा रही है।");
    }
    // The space after the colon belongs to the literal, so the coordinates should come without a
    // leading one.
    QString spgRouteCopied(const QString& coordinates) const override {
        return QStringLiteral("कोई मैप ऐप नहीं खुला। दुकान की लोकेशन कॉपी हो गई है: ") + coordinates;
    }
    QString spgInStock(const QString& quantity) const override { return quantity + QStringLiteral(" स्टॉक में"); }
    // The value leads here, while English puts it last: "10" gives "10 पर अलर्ट".
    QString spgAlertAt(const QString& threshold) const override { return threshold + QStringLiteral(" पर अलर्ट"); }
    // The age stands between the dot and "से कम", so both literals carry their own spaces;
    // dropping one would run the words together.
    QString spgLowSince(const QString& category, const QString& age) const override {
        return category + QStringLiteral(" · ") + age + QStringLiteral(" से कम");
    }
    // 50 gives "पहले 50 आइटम दिखाए जा रहे हैं।", followed by the fixed sentence that the shop has
    // more.
    QString spgShownFirst(qint64 count) const override {
        return QStringLiteral("पहले ") + QString::number(count) + QStringLiteral(" आइटम दिखाए जा रहे हैं। इस दुकान में और हैं।");
    }
};

}  // namespace

// Stands outside the unnamed namespace so that other files can link to it. The caller gets a plain
// pointer to a new object on each call, not a shared one.
SalespersonPagesTexts* newSalespersonPagesTextsHi() { return new SalespersonPagesTextsHi(); }

}  // namespace tavelko
