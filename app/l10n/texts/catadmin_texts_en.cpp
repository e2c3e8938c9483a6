// English: Texts of the batches section, the buy-price dialog and the correct-stock sheet. Hindi and
// Kannada name what came in before what is left, and put the item's name first.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::btSeeBatches() const { return QStringLiteral("See batches"); }
QString AppLocalizations::btHeading() const { return QStringLiteral("Batches"); }
QString AppLocalizations::btShowFinished() const { return QStringLiteral("Show finished"); }
QString AppLocalizations::btTryAgain() const { return QStringLiteral("Try again"); }
QString AppLocalizations::btNoneYet() const { return QStringLiteral("No batches yet."); }
QString AppLocalizations::btNoneLeft() const { return QStringLiteral("No batches with stock left."); }
QString AppLocalizations::btShowMore() const { return QStringLiteral("Show more"); }
QString AppLocalizations::btLeft(const QString& remaining, const QString& initial, const QString& unit) const {
    return remaining + QStringLiteral(" of ") + initial + u' ' + unit + QStringLiteral(" left");
}
QString AppLocalizations::btBuySell(const QString& buy, const QString& sell) const {
    return QStringLiteral("Buy ") + buy + QStringLiteral(" · Sell ") + sell;
}
QString AppLocalizations::btPendingSwitch() const {
    return QStringLiteral("Selling price waiting for the older stock to run out");
}
QString AppLocalizations::btFinished() const { return QStringLiteral("Finished"); }
QString AppLocalizations::btChangeBuyPrice() const { return QStringLiteral("Change buy price"); }
QString AppLocalizations::btConnectToSee() const { return QStringLiteral("Connect to see batches."); }
QString AppLocalizations::btExplain(const QString& quantity, const QString& unit) const {
    return QStringLiteral("The new price applies to the ") + quantity + u' ' + unit +
           QStringLiteral(
               " still left in this batch. What was already sold keeps its old cost, and so do bills "
               "already made and stock losses already recorded. If the supplier changed the price for "
               "new stock, add it as a new Stock IN instead.");
}
QString AppLocalizations::btBuyPrice() const { return QStringLiteral("Buy price"); }
QString AppLocalizations::btPerUnit(const QString& unit) const { return QStringLiteral("₹ per ") + unit; }
QString AppLocalizations::btCancel() const { return QStringLiteral("Cancel"); }
QString AppLocalizations::btSave() const { return QStringLiteral("Save"); }
QString AppLocalizations::btSaving() const { return QStringLiteral("Saving..."); }
QString AppLocalizations::btConnectToChange() const {
    return QStringLiteral("Connect to the internet to change a buy price.");
}
QString AppLocalizations::btCorrectTitle() const { return QStringLiteral("Correct stock"); }
QString AppLocalizations::btOnDevice(const QString& stock, const QString& unit) const {
    return QStringLiteral("In stock on this device: ") + stock + u' ' + unit;
}
QString AppLocalizations::btCountedLabel() const { return QStringLiteral("Quantity counted on the shelf"); }
QString AppLocalizations::btCorrectExplain() const {
    return QStringLiteral(
        "Count what is really on the shelf. If it is less than the books, the difference is taken "
        "off as a \"Count correction\" and kept as a loss. If it is more, you add the difference "
        "as new stock with its buy price. This needs the internet.");
}
QString AppLocalizations::btChecking() const { return QStringLiteral("Checking..."); }
QString AppLocalizations::btUnsentWait() const {
    return QStringLiteral(
        "This item has changes waiting to be sent to the server. Try again in a moment, once they "
        "have been sent.");
}
QString AppLocalizations::btCorrectOffline() const {
    return QStringLiteral("Connect to the internet to correct stock. It is checked against the server.");
}
QString AppLocalizations::btUnchanged(const QString& name, const QString& quantity, const QString& unit) const {
    return QStringLiteral("The server already has ") + quantity + u' ' + unit + QStringLiteral(" of ") + name +
           QStringLiteral(". Nothing was changed.");
}
QString AppLocalizations::btReduced(const QString& name, const QString& total, const QString& applied,
                                    const QString& unit, const QString& loss) const {
    return name + QStringLiteral(": stock is now ") + total + u' ' + unit + QStringLiteral(". ") + applied + u' ' +
           unit + QStringLiteral(" taken off, a loss of ") + loss + u'.';
}
QString AppLocalizations::btCountedAbove(const QString& counted, const QString& server, const QString& unit) const {
    return QStringLiteral("You counted ") + counted + u' ' + unit + QStringLiteral(" and the server has ") + server +
           u' ' + unit + QStringLiteral(" on its books. Add the difference as new stock.");
}

}  // namespace tavelko
