// English: Texts of the stock-in and reduce-stock sheets, the price question and the low-stock list
// with its days-left badge. The phone line of the list marks the stock with "**" so the view
// can draw it bold.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::ckStockIn() const { return QStringLiteral("Stock IN"); }
QString AppLocalizations::ckStockLine(const QString& stock, const QString& unit, const QString& alert) const {
    return QStringLiteral("In stock: ") + stock + QStringLiteral(" ") + unit +
           QStringLiteral(" · low-stock alert at ") + alert + QStringLiteral(" ") + unit;
}
QString AppLocalizations::ckQtyAdded() const { return QStringLiteral("Quantity added"); }
QString AppLocalizations::ckPurchasePrice() const { return QStringLiteral("Purchase price"); }
QString AppLocalizations::ckSellingPrice() const { return QStringLiteral("Selling price"); }
QString AppLocalizations::ckBelowCost() const { return QStringLiteral("Selling below the purchase price"); }
QString AppLocalizations::ckSave() const { return QStringLiteral("Save"); }
QString AppLocalizations::ckPriceTitle() const { return QStringLiteral("The selling price is changing"); }
QString AppLocalizations::ckPriceText() const {
    return QStringLiteral(
        "Apply the new selling price immediately to all stock, or auto-switch after the existing batch finishes?");
}
QString AppLocalizations::ckPriceCancel() const { return QStringLiteral("Cancel"); }
QString AppLocalizations::ckPriceAfter() const { return QStringLiteral("After existing stock"); }
QString AppLocalizations::ckPriceNow() const { return QStringLiteral("Apply now"); }
QString AppLocalizations::ckReduceTitle() const { return QStringLiteral("Reduce stock"); }
QString AppLocalizations::ckInStock(const QString& stock, const QString& unit) const {
    return QStringLiteral("In stock: ") + stock + QStringLiteral(" ") + unit;
}
QString AppLocalizations::ckQtyOff() const { return QStringLiteral("Quantity to take off"); }
QString AppLocalizations::ckWhy() const { return QStringLiteral("Why?"); }
QString AppLocalizations::ckWhatHappened() const { return QStringLiteral("What happened?"); }
QString AppLocalizations::ckNoteOptional() const { return QStringLiteral("Note (optional)"); }
QString AppLocalizations::ckOfflineNote() const {
    return QStringLiteral(
        "This works without internet. The server is told when this device is online, and it works out the cost of "
        "what is taken off and keeps it as a loss.");
}
QString AppLocalizations::ckTakeOff() const { return QStringLiteral("Take off stock"); }
QString AppLocalizations::ckSignInToSee() const { return QStringLiteral("Sign in to see low stock"); }
QString AppLocalizations::ckNothingLow() const { return QStringLiteral("Nothing is low on stock"); }
QString AppLocalizations::ckColItem() const { return QStringLiteral("Item"); }
QString AppLocalizations::ckColInStock() const { return QStringLiteral("In stock"); }
QString AppLocalizations::ckColAlertAt() const { return QStringLiteral("Alert at"); }
QString AppLocalizations::ckColDaysLeft() const { return QStringLiteral("Days left"); }
QString AppLocalizations::ckPhoneInStock(const QString& stock) const {
    return QStringLiteral("In stock **") + stock + QStringLiteral("**");
}
QString AppLocalizations::ckPhoneAlertAt(const QString& alert) const { return QStringLiteral("Alert at ") + alert; }
QString AppLocalizations::ckNowInStock(const QString& name, const QString& qty, const QString& unit) const {
    return name + QStringLiteral(": ") + qty + QStringLiteral(" ") + unit + QStringLiteral(" in stock");
}
QString AppLocalizations::ckDaysOut() const { return QStringLiteral("Out"); }
QString AppLocalizations::ckDaysUnderOne() const { return QStringLiteral("under 1 day"); }
QString AppLocalizations::ckDays(qint64 days) const {
    return days == 1 ? QStringLiteral("1 day") : QString::number(days) + QStringLiteral(" days");
}

}  // namespace tavelko
