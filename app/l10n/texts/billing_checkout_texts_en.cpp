// English: The checkout form, the discount and split editors, and clearing a bill.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::coNotSetUp() const { return QStringLiteral("This device is not set up for billing yet"); }
QString AppLocalizations::coNothingToPay() const { return QStringLiteral("Nothing to pay: use Cash"); }
QString AppLocalizations::coSetUpiToTake() const {
    return QStringLiteral("Set the shop's UPI ID to take UPI payments");
}
QString AppLocalizations::coAskOwnerUpi() const { return QStringLiteral("Ask the owner to set the shop's UPI ID"); }
QString AppLocalizations::coCustomerMobile() const { return QStringLiteral("Customer mobile (optional)"); }
QString AppLocalizations::coPhoneHint() const { return QStringLiteral("10-digit number"); }
QString AppLocalizations::coSubtotal() const { return QStringLiteral("Subtotal"); }
QString AppLocalizations::coDiscount() const { return QStringLiteral("Discount"); }
QString AppLocalizations::coDiscountPercent(const QString& percent) const {
    return QStringLiteral("Discount (") + percent + QStringLiteral("%)");
}
QString AppLocalizations::coTotal() const { return QStringLiteral("Total"); }
QString AppLocalizations::coCash() const { return QStringLiteral("Cash"); }
QString AppLocalizations::coUpi() const { return QStringLiteral("UPI"); }
QString AppLocalizations::coSplit() const { return QStringLiteral("Split"); }
QString AppLocalizations::coShowUpiQr(const QString& amount) const { return QStringLiteral("Show UPI QR ") + amount; }
QString AppLocalizations::coCompleteSale(const QString& amount) const {
    return QStringLiteral("Complete Sale ") + amount;
}
QString AppLocalizations::coSetUpiId() const { return QStringLiteral("Set UPI ID"); }
QString AppLocalizations::coPayHelp() const {
    return QStringLiteral(
        "Cash: you confirm the money is in the drawer. For UPI or Split you will be asked to show the QR.");
}
QString AppLocalizations::coClearBill() const { return QStringLiteral("Clear bill"); }
QString AppLocalizations::coSaleComplete(const QString& billNumber, const QString& amount) const {
    return QStringLiteral("Sale complete · ") + billNumber + QStringLiteral(" · ") + amount;
}
QString AppLocalizations::coClearCartTitle() const { return QStringLiteral("Clear this cart?"); }
QString AppLocalizations::coClearBillTitle() const { return QStringLiteral("Clear this bill?"); }
QString AppLocalizations::coClearText() const { return QStringLiteral("All items will be removed."); }
QString AppLocalizations::coKeep() const { return QStringLiteral("Keep"); }
QString AppLocalizations::coClear() const { return QStringLiteral("Clear"); }
QString AppLocalizations::coCartFrom(const QString& counter, const QString& token, const QString& billNumber) const {
    return QStringLiteral("Cart from ") + counter + QStringLiteral(" · ") + token + QStringLiteral(" · ") + billNumber;
}
QString AppLocalizations::coClaimedElsewhere(const QString& counter) const {
    return QStringLiteral("Being billed at ") + counter +
           QStringLiteral(" on the shop's Wi-Fi. You can still bill it.");
}
QString AppLocalizations::coSplitCashHint() const { return QStringLiteral("type the cash part"); }
QString AppLocalizations::coSplitRest() const { return QStringLiteral("the rest, worked out"); }
QString AppLocalizations::coSplitLegendCash(const QString& amount, qint64 percent) const {
    return QStringLiteral("Cash ") + amount + QStringLiteral(", ") + QString::number(percent) + QStringLiteral("%");
}
QString AppLocalizations::coSplitLegendUpi(const QString& amount, qint64 percent) const {
    return QStringLiteral("UPI ") + amount + QStringLiteral(", ") + QString::number(percent) + QStringLiteral("%");
}
QString AppLocalizations::coLeftToCollect(const QString& amount) const {
    return amount + QStringLiteral(" left to collect");
}
QString AppLocalizations::coSplitNoteValid() const {
    return QStringLiteral("One cash part and one UPI part. Take the cash first, then show the QR for the UPI part.");
}
QString AppLocalizations::coSplitNoteNoCash() const {
    return QStringLiteral("Type the cash part: more than ₹0 and less than the bill.");
}
QString AppLocalizations::coSplitNoteCashCoversAll() const {
    return QStringLiteral("Cash covers the whole bill. Use Cash.");
}
QString AppLocalizations::coSplitNoteUpiTooLarge() const {
    return QStringLiteral("The UPI part is more than ₹1,00,000. Take more of it in cash.");
}

}  // namespace tavelko
