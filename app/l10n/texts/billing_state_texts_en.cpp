// English: The billing screen's completion and short-stock dialogs. Amounts arrive already written
// and marked for bold; every language keeps them in the order cash, UPI, total.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::posActionFailed() const { return QStringLiteral("That did not work. Please try again."); }
QString AppLocalizations::bsCompleteTitle() const { return QStringLiteral("Complete this bill?"); }
QString AppLocalizations::bsCompleteSplit(const QString& cash, const QString& upi, const QString& total) const {
    return QStringLiteral("Cash ") + cash + QStringLiteral(" and UPI ") + upi + QStringLiteral(" make ") + total +
           QStringLiteral(". Is all of the money really there? A sale cannot be undone in the app.");
}
QString AppLocalizations::bsCompleteUpi(const QString& total) const {
    return total + QStringLiteral(
                       " received by UPI. This cannot be undone in the app. Continue only if the money shows "
                       "in your bank or UPI app.");
}
QString AppLocalizations::bsCompleteCash(const QString& total) const {
    return total +
           QStringLiteral(" received in cash. This cannot be undone in the app. Continue only if you have the cash.");
}
QString AppLocalizations::bsGoBack() const { return QStringLiteral("Go back"); }
QString AppLocalizations::bsYesComplete() const { return QStringLiteral("Yes, complete bill"); }
QString AppLocalizations::bsNotEnoughTitle() const { return QStringLiteral("Not enough stock"); }
QString AppLocalizations::bsStockIn() const { return QStringLiteral("Stock IN"); }
QString AppLocalizations::bsOk() const { return QStringLiteral("OK"); }

}  // namespace tavelko
