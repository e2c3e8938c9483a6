// Hindi: The billing screen's completion and short-stock dialogs. Amounts arrive already written
// and marked for bold; every language keeps them in the order cash, UPI, total.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::posActionFailed() const { return QStringLiteral("यह नहीं हो पाया। कृपया फिर से कोशिश करें।"); }
QString AppLocalizationsHi::bsCompleteTitle() const { return QStringLiteral("यह बिल पूरा करें?"); }
QString AppLocalizationsHi::bsCompleteSplit(const QString& cash, const QString& upi, const QString& total) const {
    return QStringLiteral("नकद ") + cash + QStringLiteral(" और UPI ") + upi + QStringLiteral(" मिलाकर ") + total +
           QStringLiteral(" हुए। क्या सारे पैसे सच में आ गए हैं? ऐप में बिक्री वापस नहीं हो सकती।");
}
QString AppLocalizationsHi::bsCompleteUpi(const QString& total) const {
    return total + QStringLiteral(
                       " UPI से मिले। ऐप में इसे वापस नहीं किया जा सकता। आगे तभी बढ़ें जब पैसे आपके बैंक या "
                       "UPI ऐप में दिख रहे हों।");
}
QString AppLocalizationsHi::bsCompleteCash(const QString& total) const {
    return total + QStringLiteral(" नकद मिले। ऐप में इसे वापस नहीं किया जा सकता। आगे तभी बढ़ें जब नकद आपके हाथ में हो।");
}
QString AppLocalizationsHi::bsGoBack() const { return QStringLiteral("वापस जाएँ"); }
QString AppLocalizationsHi::bsYesComplete() const { return QStringLiteral("हाँ, बिल पूरा करें"); }
QString AppLocalizationsHi::bsNotEnoughTitle() const { return QStringLiteral("स्टॉक कम है"); }
QString AppLocalizationsHi::bsStockIn() const { return QStringLiteral("स्टॉक जोड़ें"); }
QString AppLocalizationsHi::bsOk() const { return QStringLiteral("ठीक है"); }

}  // namespace tavelko
