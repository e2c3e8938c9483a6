// BillingHeaderTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_header_texts.h"

namespace tavelko {
namespace {

// Word order differs from English in places, so whole sentences are built here and not pieced
// together by callers. Swapping values inside a method is fine, but the parameters must keep the
// order of the base class.
class BillingHeaderTextsHi final : public BillingHeaderTexts {
public:
    BillingHeaderTextsHi() : BillingHeaderTexts(AppLanguage::Hi) {}

    QString hdScannerReady() const override { return QStringLiteral("स्कैनर तैयार है"); }
    QString hdClickToScan() const override { return QStringLiteral("स्कैन करने के लिए यहाँ क्लिक करें"); }
    QString hdScanBarcode() const override { return QStringLiteral("बारकोड स्कैन करें"); }
    QString hdWaitingForYou() const override { return QStringLiteral("आपके लिए इंतज़ार में"); }
    QString hdNothingWaiting() const override { return QStringLiteral("कुछ भी इंतज़ार में नहीं है"); }
    // QString::number writes plain digits 0 to 9 without grouping, whatever the language, so 12
    // gives "12 इंतज़ार में".
    QString hdCountWaiting(qint64 count) const override { return QString::number(count) + QStringLiteral(" इंतज़ार में"); }
    QString hdYourMenu() const override { return QStringLiteral("आपका मेन्यू"); }
    QString hdMore() const override { return QStringLiteral("और"); }
    // Only the words around the values are translated. "C1" and "C1-0007" give "काउंटर C1 · बिल
    // C1-0007".
    QString hdCounterBill(const QString& counterCode, const QString& billNumber) const override {
        return QStringLiteral("काउंटर ") + counterCode + QStringLiteral(" · बिल ") + billNumber;
    }
    QString hdCounterRole(const QString& counterCode, const QString& roleLabel) const override {
        return QStringLiteral("काउंटर ") + counterCode + QStringLiteral(" · ") + roleLabel;
    }
    // The sending counter comes before the token here, the reverse of the parameter order. "T5",
    // "C2" and "₹120" give "C2 से T5 · ₹120 इंतज़ार में है".
    QString hdOneCartWaiting(const QString& tokenLabel, const QString& counterCode,
                             const QString& amount) const override {
        return counterCode + QStringLiteral(" से ") + tokenLabel + QStringLiteral(" · ") + amount +
               QStringLiteral(" इंतज़ार में है");
    }
    // The count stands in the middle of the sentence, so both literals carry a space on the side
    // that touches it.
    QString hdCartsWaiting(qint64 count) const override {
        return QStringLiteral("काउंटर पर ") + QString::number(count) + QStringLiteral(" कार्ट इंतज़ार में हैं");
    }
    QString hdOpen() const override { return QStringLiteral("खोलें"); }
    QString hdDismiss() const override { return QStringLiteral("हटाएँ"); }
};

}  // namespace

BillingHeaderTexts* newBillingHeaderTextsHi() { return new BillingHeaderTextsHi; }

}  // namespace tavelko
