// SalespersonComposeTexts in Hindi, as a shop owner would say them.
#include "l10n/texts/salesperson_compose_texts.h"

namespace tavelko {
namespace {

// Supplies the Hindi wording for composing a quote, covering the fields, the input errors and the
// outcome of the send. Values are often placed in the middle or at the start of a sentence,
// because Hindi puts words such as "पर" and "को" after the thing they refer to. The two messages
// for a send with an unknown outcome share one ending, built by the private helper from the button
// labels themselves. Everything else is fixed text or a simple join, with no state kept between
// calls.
class SalespersonComposeTextsHi final : public SalespersonComposeTexts {
public:
    SalespersonComposeTextsHi() : SalespersonComposeTexts(AppLanguage::Hi) {}

    QString qcTitle(const QString& shopName) const override { return QStringLiteral("रीस्टॉक कोटेशन · ") + shopName; }
    QString qcGuidance() const override {
        return QStringLiteral("हर आइटम का अपना दाम लिखें। दुकान इसे ऑफ़र की तरह देखेगी और एक टैप में मान सकती है।");
    }
    // The threshold stands before its words, not after them: "3 kg" and "5 kg" give "स्टॉक में 3
    // kg · 5 kg पर अलर्ट".
    QString qcStockLine(const QString& available, const QString& threshold) const override {
        return QStringLiteral("स्टॉक में ") + available + QStringLiteral(" · ") + threshold + QStringLiteral(" पर अलर्ट");
    }
    QString qcQuantity() const override { return QStringLiteral("मात्रा"); }
    // The unit sits between "प्रति" and "दाम", so it must be a bare unit such as "kg", giving
    // "प्रति kg दाम".
    QString qcPricePer(const QString& unit) const override {
        return QStringLiteral("प्रति ") + unit + QStringLiteral(" दाम");
    }
    QString qcLineTotal(const QString& amount) const override { return QStringLiteral("इस आइटम का कुल ") + amount; }
    QString qcQuantityEmpty() const override { return QStringLiteral("मात्रा लिखें"); }
    QString qcQuantityInvalid() const override { return QStringLiteral("मात्रा सही नहीं है"); }
    QString qcQuantityTooBig() const override { return QStringLiteral("बहुत अधिक"); }
    QString qcPriceEmpty() const override { return QStringLiteral("दाम लिखें"); }
    QString qcPriceInvalid() const override { return QStringLiteral("दाम सही नहीं है"); }
    QString qcPriceTooBig() const override { return QStringLiteral("बहुत ज़्यादा"); }
    QString qcNothingSelected() const override { return QStringLiteral("कम से कम एक आइटम पर टिक करें।"); }
    // The 30 is typed into the sentence and has to follow the real limit by hand.
    QString qcTooManyLines() const override { return QStringLiteral("एक कोटेशन में ज़्यादा से ज़्यादा 30 आइटम हो सकते हैं।"); }
    QString qcTotalTooBig(const QString& amount) const override {
        return QStringLiteral("एक कोटेशन का कुल ज़्यादा से ज़्यादा ") + amount + QStringLiteral(" हो सकता है।");
    }
    QString qcRateLimited() const override {
        return QStringLiteral("आपने बहुत सारे कोटेशन भेज दिए हैं। थोड़ी देर में दोबारा कोशिश करें।");
    }
    // The number falls mid-sentence and the unit stays a Latin "s", with no plural form: 12 gives
    // "12 s में दोबारा कोशिश करें।" after the first sentence.
    QString qcRateLimitedIn(qint64 seconds) const override {
        return QStringLiteral("आपने बहुत सारे कोटेशन भेज दिए हैं। ") + QString::number(seconds) +
               QStringLiteral(" s में दोबारा कोशिश करें।");
    }
    QString qcNotVisible() const override {
        return QStringLiteral("यह दुकान या इसका कोई आइटम अब आपके इलाके में नहीं है। कुछ भी नहीं भेजा गया।");
    }
    // The 3 is fixed text as well, so a different limit on open quotes means editing this
    // sentence.
    QString qcTooManyOpen() const override {
        return QStringLiteral("इस दुकान के लिए आपके 3 कोटेशन पहले से खुले हैं। पहले कोई एक वापस लें।");
    }
    QString qcOffline() const override {
        // The literal ends with a space because buttons() starts directly with a quotation mark.
        return QStringLiteral("सर्वर से जुड़ नहीं पा रहे, इसलिए हो सकता है कोटेशन न गया हो। ") + buttons();
    }
    QString qcUnavailable() const override {
        return QStringLiteral("हमारी तरफ़ से कुछ गड़बड़ हो गई, इसलिए हो सकता है कोटेशन न गया हो। ") + buttons();
    }
    QString qcNotSalesperson() const override { return QStringLiteral("आपका सेल्समैन एक्सेस चालू नहीं है।"); }
    // This label is also quoted by buttons(), so rewording it here updates both unknown-outcome
    // messages too. The same goes for qcStartOver.
    QString qcTryAgain() const override { return QStringLiteral("दोबारा कोशिश करें"); }
    QString qcStartOver() const override { return QStringLiteral("नए सिरे से शुरू करें"); }
    QString qcSend() const override { return QStringLiteral("कोटेशन भेजें"); }
    QString qcSending() const override { return QStringLiteral("भेज रहे हैं..."); }
    // The shop name opens the sentence, since "को" must follow it.
    QString qcSent(const QString& shopName) const override {
        return shopName + QStringLiteral(" को कोटेशन भेज दिया गया।");
    }

private:
    // Names the buttons by exactly the labels they show.
    QString buttons() const {
        // Each label is wrapped in quotation marks whose closing mark begins the next literal, so
        // the pieces must stay in this order. The result says that "दोबारा कोशिश करें" sends this
        // same quote again, while "नए सिरे से शुरू करें" makes a new one, after a look at the
        // restock orders.
        return u'"' + qcTryAgain() + QStringLiteral("\" यही कोटेशन फिर से भेजेगा; \"") + qcStartOver() +
               QStringLiteral("\" नया कोटेशन बनाएगा (पहले रीस्टॉक ऑर्डर देख लें)।");
    }
};

}  // namespace

// The caller gets a fresh object from each call; nothing here stores it or gives it a parent.
SalespersonComposeTexts* newSalespersonComposeTextsHi() { return new SalespersonComposeTextsHi(); }

}  // namespace tavelko
