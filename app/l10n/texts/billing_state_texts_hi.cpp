// BillingStateTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_state_texts.h"

namespace tavelko {
namespace {

// Hindi wording of the same dialogs. Amounts are joined in as they come, so the bold marks they
// carry pass through untouched and must not be added again here.
class BillingStateTextsHi final : public BillingStateTexts {
public:
    BillingStateTextsHi() : BillingStateTexts(AppLanguage::Hi) {}

    QString posActionFailed() const override { return QStringLiteral("यह नहीं हो पाया। कृपया फिर से कोशिश करें।"); }
    QString bsCompleteTitle() const override { return QStringLiteral("यह बिल पूरा करें?"); }
    QString bsCompleteSplit(const QString& cash, const QString& upi, const QString& total) const override {
        // Cash ₹200, UPI ₹300 and total ₹500 give "नकद ₹200 और UPI ₹300 मिलाकर ₹500 हुए।" and then
        // the question. The order of the amounts stays as in English; only the words between them
        // change.
        return QStringLiteral("नकद ") + cash + QStringLiteral(" और UPI ") + upi + QStringLiteral(" मिलाकर ") + total +
               QStringLiteral(" हुए। क्या सारे पैसे सच में आ गए हैं? ऐप में बिक्री वापस नहीं हो सकती।");
    }
    QString bsCompleteUpi(const QString& total) const override {
        // The two literals are joined at compile time, so the space ending the first one is what
        // separates the two words at the break.
        return total + QStringLiteral(
                           " UPI से मिले। ऐप में इसे वापस नहीं किया जा सकता। आगे तभी बढ़ें जब पैसे आपके बैंक या "
                           "UPI ऐप में दिख रहे हों।");
    }
    QString bsCompleteCash(const QString& total) const override {
        return total + QStringLiteral(" नकद मिले। ऐप में इसे वापस नहीं किया जा सकता। आगे तभी बढ़ें जब नकद आपके हाथ में हो।");
    }
    QString bsGoBack() const override { return QStringLiteral("वापस जाएँ"); }
    QString bsYesComplete() const override { return QStringLiteral("हाँ, बिल पूरा करें"); }
    QString bsNotEnoughTitle() const override { return QStringLiteral("स्टॉक कम है"); }
    // Worded as "add stock", not as a transliteration of the English label.
    QString bsStockIn() const override { return QStringLiteral("स्टॉक जोड़ें"); }
    QString bsOk() const override { return QStringLiteral("ठीक है"); }
};

}  // namespace

BillingStateTexts* newBillingStateTextsHi() { return new BillingStateTextsHi; }

}  // namespace tavelko
