// HandoverTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/handover_texts.h"

namespace tavelko {
namespace {

// Supplies the Hindi wording for the cart handover, for both the helper who sends a cart and the
// counter that bills or rejects it. Numbers pass through n, which writes them in the digits 0 to 9
// and not in Devanagari ones, so 12 stays "12". Labels and codes from the caller usually open the
// phrase, with the Hindi words following. No method stores anything or relies on an earlier call.
QString n(qint64 v) { return QString::number(v); }

// Each text is pure virtual in HandoverTexts. A new one added there must be added here too, or
// this class stays abstract and the factory at the end no longer compiles.
class HandoverTextsHi final : public HandoverTexts {
public:
    HandoverTextsHi() : HandoverTexts(AppLanguage::Hi) {}

    // The noun has the same form in both branches: 1 gives "1 सामान" and 5 gives "5 सामान".
    QString itemCount(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 सामान") : n(count) + QStringLiteral(" सामान");
    }
    QString keep() const override { return QStringLiteral("रहने दें"); }

    QString tdTitle() const override { return QStringLiteral("कार्ट भेज दिया"); }
    QString tdDone() const override { return QStringLiteral("हो गया"); }
    QString tdGone() const override { return QStringLiteral("यह कार्ट अब इस डिवाइस पर नहीं है।"); }
    QString tdRefused() const override {
        return QStringLiteral("कैश काउंटर यह कार्ट नहीं ले पाया। मालिक को बताएँ। कुछ खोया नहीं है: यह लाल पट्टी में दिख रहा है।");
    }
    QString tdTakenBack() const override { return QStringLiteral("आपने यह कार्ट वापस ले लिया।"); }
    QString tdCollected() const override {
        return QStringLiteral("कैश काउंटर ने इस कार्ट का बिल बना दिया है। अब कुछ करना नहीं है।");
    }
    QString tdWaitingSend() const override {
        return QStringLiteral("यह डिवाइस ऑनलाइन होते ही कार्ट कैश काउंटर को चला जाएगा।");
    }
    QString tdWaitingToken() const override { return QStringLiteral("टोकन नंबर यहाँ दिखेगा।"); }
    QString tdTellCashier() const override { return QStringLiteral("कैशियर को बताएँ"); }
    // The closing "है" has to follow the number, so the sentence is built from three parts: 12
    // gives "सर्वर पर इसका नंबर टोकन #12 है".
    QString tdServerNumber(qint64 token) const override {
        return QStringLiteral("सर्वर पर इसका नंबर टोकन #") + n(token) + QStringLiteral(" है");
    }

    QString scTitle() const override { return QStringLiteral("भेजे गए कार्ट"); }
    QString scEmpty() const override { return QStringLiteral("अभी तक कोई कार्ट नहीं भेजा।"); }
    QString scSent() const override { return QStringLiteral("भेज दिया"); }
    QString scTakenBack() const override { return QStringLiteral("वापस ले लिया"); }
    QString scCollected() const override { return QStringLiteral("कैश काउंटर पर बिल बन गया"); }
    QString scRefused() const override { return QStringLiteral("सर्वर ने मना कर दिया"); }
    QString scWaiting() const override { return QStringLiteral("भेजना बाकी है"); }
    QString scOverWifi() const override { return QStringLiteral("दुकान के वाई-फ़ाई से भेजा"); }
    QString scTakeBack() const override { return QStringLiteral("वापस लें"); }
    // The label leads and the literal brings its own space and question mark, so "टोकन #12" gives
    // "टोकन #12 वापस लें?".
    QString tbTitle(const QString& label) const override { return label + QStringLiteral(" वापस लें?"); }
    QString tbText() const override {
        return QStringLiteral("कैश काउंटर को यह कार्ट अब नहीं दिखेगा। अगर इसका बिल बन चुका है तो इसे वापस नहीं लिया जा सकता।");
    }

    QString ibEmpty() const override { return QStringLiteral("कोई कार्ट इंतज़ार में नहीं है।"); }
    QString ibHeading() const override { return QStringLiteral("काउंटर पर इंतज़ार में"); }
    // "से" means "from" and follows the code, so "C2" gives "C2 से", the reverse of the English
    // order.
    QString ibFrom(const QString& code) const override { return code + QStringLiteral(" से"); }
    QString ibBillIt() const override { return QStringLiteral("बिल बनाएँ"); }
    QString ibReject() const override { return QStringLiteral("मना करें"); }
    QString rjTitle(const QString& label) const override { return label + QStringLiteral(" मना करें?"); }
    // Tells the cashier that the helper gets no further word, so this text must change if a
    // rejection is ever reported back. The two adjacent literals are joined at compile time, and
    // the space before the break is part of the sentence.
    QString rjText() const override {
        return QStringLiteral(
            "कार्ट काउंटर से हट जाएगा और हेल्पर को आगे कुछ नहीं बताया जाएगा। यह उस कार्ट के लिए है जिसका बिल नहीं "
            "बनना चाहिए।");
    }
};

}  // namespace

// The only function here visible to other files. It returns the base type, so callers never name
// the Hindi class.
HandoverTexts* newHandoverTextsHi() { return new HandoverTextsHi; }

}  // namespace tavelko
