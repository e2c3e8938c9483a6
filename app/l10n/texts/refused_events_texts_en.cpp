// English: Refused outbox events: their titles, details and why they matter.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::reSaleUnknown() const { return QStringLiteral("A sale"); }
QString AppLocalizations::reSaleTitle(const QString& bill) const { return QStringLiteral("Sale ") + bill; }
QString AppLocalizations::reSaleDetail(const QString& items, const QString& amount) const {
    return items + QStringLiteral(", total ") + amount;
}
QString AppLocalizations::reNewItem(const QString& name) const { return QStringLiteral("New item: ") + name; }
QString AppLocalizations::reUnknownName() const { return QStringLiteral("unknown"); }
QString AppLocalizations::reStockIn(const QString& name) const { return QStringLiteral("Stock in: ") + name; }
QString AppLocalizations::reAnItem() const { return QStringLiteral("an item"); }
QString AppLocalizations::reQuantity(const QString& quantity) const { return QStringLiteral("Quantity ") + quantity; }
QString AppLocalizations::reReduceStock(const QString& name) const { return QStringLiteral("Reduce stock: ") + name; }
QString AppLocalizations::reShiftOpen() const { return QStringLiteral("Opening a shift"); }
QString AppLocalizations::reShiftClose() const { return QStringLiteral("Closing a shift"); }
QString AppLocalizations::reQuoteAccept() const { return QStringLiteral("Accepting a restock offer"); }
QString AppLocalizations::reQuoteDecline() const { return QStringLiteral("Declining a restock offer"); }
QString AppLocalizations::reChange() const { return QStringLiteral("A change"); }
QString AppLocalizations::rePartial(const QString& quantity) const {
    return QStringLiteral("The server had less of this item than you took off, so ") + quantity +
           QStringLiteral(
               " could not be taken off its books (a sale probably reached it first). The stock on this phone goes back to the server's number after the next sync.");
}
QString AppLocalizations::reEffectSale() const {
    return QStringLiteral("This sale is not in the server's records, so its stock and profit are missing there.");
}
QString AppLocalizations::reEffectStockIn() const {
    return QStringLiteral("This stock is not in the server's records.");
}
QString AppLocalizations::reEffectStockOut() const {
    return QStringLiteral(
        "The server did not take this stock off its books. The stock on this phone goes back to the server's number after the next sync.");
}
QString AppLocalizations::reEffectProductCreate() const {
    return QStringLiteral("The server does not have this item.");
}
QString AppLocalizations::reEffectShiftOpen() const {
    return QStringLiteral("The server does not know this shift, so its sales will not be counted in a tally.");
}
QString AppLocalizations::reEffectShiftClose() const {
    return QStringLiteral("The server did not record this count, so the shift stays open there.");
}
QString AppLocalizations::reEffectQuoteAccept() const {
    return QStringLiteral("No stock was added: the server did not record your answer. You can answer the offer again.");
}
QString AppLocalizations::reEffectQuoteDecline() const {
    return QStringLiteral(
        "The server did not record your answer, so the offer is still open there. You can answer it again.");
}
QString AppLocalizations::reEffectOther() const { return QStringLiteral("The server did not take it."); }
QString AppLocalizations::reCauseProductRefused() const {
    return QStringLiteral("The server refused the item it depends on.");
}
QString AppLocalizations::reCauseUnreadable() const { return QStringLiteral("It could not be read on this device."); }
QString AppLocalizations::reCauseUnsupported() const {
    return QStringLiteral("This version of the app does not know how to send it.");
}
QString AppLocalizations::reCauseInvalid() const {
    return QStringLiteral("The server found something in it that it cannot accept.");
}
QString AppLocalizations::reCauseUnknownOffer() const { return QStringLiteral("The server does not know this offer."); }
QString AppLocalizations::reCauseUnknownItem() const {
    return QStringLiteral("The server does not know an item in it.");
}
QString AppLocalizations::reCauseMaybeDeleted() const {
    return QStringLiteral("The item may have been deleted on another device.");
}
QString AppLocalizations::reCauseClash() const {
    return QStringLiteral(
        "It clashes with something the server already has (for example the same bill number or barcode).");
}
QString AppLocalizations::reCauseRefusedWith(const QString& status) const {
    return QStringLiteral("The server refused it (") + status + QStringLiteral(").");
}
QString AppLocalizations::reCauseRefused() const { return QStringLiteral("The server refused it."); }

}  // namespace tavelko
