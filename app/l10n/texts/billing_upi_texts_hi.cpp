// BillingUpiTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_upi_texts.h"

namespace tavelko {
namespace {

// Hindi wording for the UPI page. "UPI", "ID" and "QR" stay in Latin letters inside the Hindi
// sentences, while values are placed where Hindi grammar wants them.
class BillingUpiTextsHi final : public BillingUpiTexts {
public:
    BillingUpiTextsHi() : BillingUpiTexts(AppLanguage::Hi) {}

    QString upTitle() const override { return QStringLiteral("UPI से भुगतान"); }
    QString upWaiting() const override { return QStringLiteral("UPI भुगतान का इंतज़ार है"); }
    // Total ₹500 and cash ₹200 give "₹500 के बिल का UPI हिस्सा। नकद ₹200 पहले ही ले लिया है।" The
    // total opens the sentence here, so this text has one literal fewer than the English one.
    QString upSplitNote(const QString& total, const QString& cash) const override {
        return total + QStringLiteral(" के बिल का UPI हिस्सा। नकद ") + cash + QStringLiteral(" पहले ही ले लिया है।");
    }
    QString upNoUpiId() const override { return QStringLiteral("दुकान की UPI ID सेट नहीं है"); }
    QString upAmountCannot() const override { return QStringLiteral("यह रकम UPI से नहीं ली जा सकती"); }
    QString upCannotMake() const override { return QStringLiteral("इस बिल के लिए QR कोड नहीं बन सकता"); }
    QString upCannotCollect() const override { return QStringLiteral("यह डिवाइस भुगतान नहीं ले सकता"); }
    QString upAskScan() const override { return QStringLiteral("ग्राहक से किसी भी UPI ऐप से स्कैन करने को कहें"); }
    QString upVpaLine(const QString& vpa) const override {
        return vpa + QStringLiteral(" · हर बिल के लिए नया कोड बनता है");
    }
    QString upOnDisplay() const override { return QStringLiteral("यह कोड ग्राहक डिस्प्ले पर भी दिख रहा है"); }
    // Amount ₹300 gives "मुझे UPI पर ₹300 मिल गए". It speaks in the first person, as in English,
    // because the user vouches for the money; upNothingTells gives the reason.
    QString upConfirm(const QString& amount) const override {
        return QStringLiteral("मुझे UPI पर ") + amount + QStringLiteral(" मिल गए");
    }
    QString upNothingTells() const override {
        return QStringLiteral("UPI भुगतान आने की खबर ऐप को नहीं मिलती। अपना UPI ऐप देखें, फिर एक बार टैप करें।");
    }
    QString upReceived() const override { return QStringLiteral("भुगतान मिल गया"); }
};

}  // namespace

BillingUpiTexts* newBillingUpiTextsHi() { return new BillingUpiTextsHi; }

}  // namespace tavelko
