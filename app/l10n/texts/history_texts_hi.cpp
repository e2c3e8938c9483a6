// HistoryTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/history_texts.h"

namespace tavelko {
namespace {

// Gives the digits 0 to 9 in Hindi too: 42 becomes "42", not Devanagari digits.
QString n(qint64 v) { return QString::number(v); }

// Has no Q_OBJECT of its own: the invokable methods are declared in HistoryTexts, and a call by
// name reaches these overrides through the virtual functions.
class HistoryTextsHi final : public HistoryTexts {
public:
    HistoryTextsHi() : HistoryTexts(AppLanguage::Hi) {}

    QString hsSyncWaiting() const override { return QStringLiteral("भेजने के इंतज़ार में"); }
    QString hsSyncSentToHub() const override { return QStringLiteral("हब को भेजा गया"); }
    // Says that the sale reached the server, which keeps it apart from the text above that speaks
    // of the hub.
    QString hsSyncSynced() const override { return QStringLiteral("सर्वर तक पहुँचा"); }
    QString hsSyncRejected() const override { return QStringLiteral("अस्वीकार हुआ"); }

    QString hsPayCash() const override { return QStringLiteral("नकद"); }
    QString hsPayPending() const override { return QStringLiteral("भुगतान बाकी"); }
    QString hsPaySplit() const override { return QStringLiteral("बाँटकर भुगतान"); }
    QString hsPayUnknown() const override { return QStringLiteral("अज्ञात"); }
    // Keeps the trailing space because the amount is put right after it: "नकद 250".
    QString hsPartCash() const override { return QStringLiteral("नकद "); }

    QString hsTitle() const override { return QStringLiteral("हिस्ट्री"); }
    QString hsSignIn() const override { return QStringLiteral("बिक्री देखने के लिए साइन इन करें"); }
    QString hsCaptionRecent() const override { return QStringLiteral("हाल की बिक्री"); }
    QString hsCaptionDevice() const override { return QStringLiteral("इस डिवाइस पर हुई बिक्री"); }
    QString hsEmpty() const override { return QStringLiteral("इस डिवाइस पर अभी तक कोई बिक्री नहीं हुई"); }
    QString hsCancelled() const override { return QStringLiteral("रद्द"); }
    QString hsUnreadableTitle() const override { return QStringLiteral("बिल पढ़ा नहीं जा सका"); }
    // The device comes before the number here, so the pieces split differently from English: 7
    // gives "इस डिवाइस की बिक्री #7 पढ़ी नहीं जा सकी".
    QString hsUnreadableLine(qint64 seq) const override {
        return QStringLiteral("इस डिवाइस की बिक्री #") + n(seq) + QStringLiteral(" पढ़ी नहीं जा सकी");
    }
    // The noun is the same for one and many, so 1 gives "1 आइटम" and 3 gives "3 आइटम".
    QString hsItems(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 आइटम") : n(count) + QStringLiteral(" आइटम");
    }

    QString hsBillTitle() const override { return QStringLiteral("बिल"); }
    QString hsBillMissing() const override { return QStringLiteral("यह बिल अब उपलब्ध नहीं है"); }
    QString hsItemsCard() const override { return QStringLiteral("आइटम"); }
    QString hsItemsTotal() const override { return QStringLiteral("आइटम का जोड़"); }
    QString hsDiscount() const override { return QStringLiteral("छूट"); }
    QString hsTotal() const override { return QStringLiteral("कुल"); }
    // The leading space and dot join it to the payment text: C2 after "नकद" reads "नकद · काउंटर
    // C2".
    QString hsAtCounter(const QString& code) const override { return QStringLiteral(" · काउंटर ") + code; }
    // The danda that closes the count stands at the start of the second piece, so hsItems must not
    // end in punctuation: 3 gives "3 आइटम। इस बिल के…".
    QString hsNoLines(qint64 count) const override {
        return hsItems(count) + QStringLiteral("। इस बिल के आइटम इस डिवाइस पर नहीं रखे जाते।");
    }
    QString hsUnknownItem() const override { return QStringLiteral("अनजान आइटम"); }
};

}  // namespace

// The class is visible only inside this file, so other code gets the Hindi set through this
// function.
HistoryTexts* newHistoryTextsHi() { return new HistoryTextsHi; }

}  // namespace tavelko
