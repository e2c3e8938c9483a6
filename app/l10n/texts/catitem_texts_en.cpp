// English: Texts of the item page and of the add-item sheet. Hindi and Kannada put the item's name
// first where their sentences need it.
#include "l10n/app_localizations.h"

namespace tavelko {

namespace {
const QString kSp = QStringLiteral(" ");
}  // namespace

QString AppLocalizations::ipItem() const { return QStringLiteral("Item"); }
QString AppLocalizations::ipEditItem() const { return QStringLiteral("Edit item"); }
QString AppLocalizations::ipEdit() const { return QStringLiteral("Edit"); }
QString AppLocalizations::ipGone() const { return QStringLiteral("This item is no longer on this device."); }
QString AppLocalizations::ipRemoved(const QString& name) const {
    return name + QStringLiteral(" was deleted. It is not on the bill or in search.");
}
QString AppLocalizations::ipWaiting() const {
    return QStringLiteral(
        "This item has changes waiting to be sent to the server. Try again in a moment, once they have been sent.");
}
QString AppLocalizations::ipOnBill(const QString& name) const {
    return name + QStringLiteral(" is on the current bill. Remove it from the bill first, then delete it.");
}
QString AppLocalizations::ipDeleteTitle(const QString& name) const {
    return QStringLiteral("Delete ") + name + QStringLiteral("?");
}
QString AppLocalizations::ipNothingLeft() const { return QStringLiteral("Nothing left in stock."); }
QString AppLocalizations::ipLeftInStock(const QString& qty, const QString& unit) const {
    return qty + kSp + unit + QStringLiteral(" left in stock.");
}
QString AppLocalizations::ipDeleteExplain() const {
    return QStringLiteral("It disappears from the list and from search. Its stock and its history are kept.");
}
QString AppLocalizations::ipNoBarcodeBack() const {
    return QStringLiteral("This item has no barcode, so it cannot be brought back from the app.");
}
QString AppLocalizations::ipBarcodeBack() const {
    return QStringLiteral("To bring it back, add an item with the same barcode.");
}
QString AppLocalizations::ipGoBack() const { return QStringLiteral("Go back"); }
QString AppLocalizations::ipYesDelete() const { return QStringLiteral("Yes, delete"); }
QString AppLocalizations::ipDeleted(const QString& name) const { return name + QStringLiteral(" was deleted"); }
QString AppLocalizations::ipDiscardTitle() const { return QStringLiteral("Discard changes?"); }
QString AppLocalizations::ipDiscardText(const QString& name) const {
    return QStringLiteral("Your changes to ") + name + QStringLiteral(" have not been saved.");
}
QString AppLocalizations::ipKeepEditing() const { return QStringLiteral("Keep editing"); }
QString AppLocalizations::ipDiscard() const { return QStringLiteral("Discard"); }
QString AppLocalizations::ipThisItem() const { return QStringLiteral("this item"); }
QString AppLocalizations::ipPriceCancelledTitle() const { return QStringLiteral("Waiting price cancelled"); }
QString AppLocalizations::ipPriceCancelledText(const QString& name) const {
    return name + QStringLiteral(
                      " had a new selling price waiting to start after the current stock. Because you changed the "
                      "price by hand, that waiting price was cancelled.");
}
QString AppLocalizations::ipOk() const { return QStringLiteral("OK"); }
QString AppLocalizations::ipInStockNotice(const QString& name, const QString& qty, const QString& unit) const {
    return name + QStringLiteral(": ") + qty + kSp + unit + QStringLiteral(" in stock");
}
QString AppLocalizations::ipItemNumber() const { return QStringLiteral("Item number"); }
QString AppLocalizations::ipBarcode() const { return QStringLiteral("Barcode"); }
QString AppLocalizations::ipNone() const { return QStringLiteral("None"); }
QString AppLocalizations::ipSellingPrice() const { return QStringLiteral("Selling price"); }
QString AppLocalizations::ipPricePer(const QString& price, const QString& unit) const {
    return QStringLiteral("₹") + price + QStringLiteral(" per ") + unit;
}
QString AppLocalizations::ipInStock() const { return QStringLiteral("In stock"); }
QString AppLocalizations::ipLowAlert() const { return QStringLiteral("Low-stock alert at"); }
QString AppLocalizations::ipCategory() const { return QStringLiteral("Category"); }
QString AppLocalizations::ipNamed() const { return QStringLiteral("Named"); }
QString AppLocalizations::ipUnit() const { return QStringLiteral("Unit"); }
QString AppLocalizations::ipStockIn() const { return QStringLiteral("Stock IN"); }
QString AppLocalizations::ipReduce() const { return QStringLiteral("Reduce stock"); }
QString AppLocalizations::ipCorrect() const { return QStringLiteral("Correct stock"); }
QString AppLocalizations::ipDelete() const { return QStringLiteral("Delete item"); }
QString AppLocalizations::ipProductName() const { return QStringLiteral("Product name"); }
QString AppLocalizations::ipBarcodeOptional() const { return QStringLiteral("Barcode (optional)"); }
QString AppLocalizations::ipWhatIsIt() const { return QStringLiteral("What is it? (optional)"); }
QString AppLocalizations::ipRupeePer(const QString& unit) const { return QStringLiteral("₹ per ") + unit; }
QString AppLocalizations::ipSave() const { return QStringLiteral("Save"); }
QString AppLocalizations::ipSaving() const { return QStringLiteral("Saving..."); }
QString AppLocalizations::ipCancel() const { return QStringLiteral("Cancel"); }
QString AppLocalizations::ipAddItem() const { return QStringLiteral("Add item"); }
QString AppLocalizations::ipScanHint() const { return QStringLiteral("Scan with a USB scanner or a connected phone"); }
QString AppLocalizations::ipSackLine() const { return QStringLiteral("Written on the sack"); }
QString AppLocalizations::ipOpeningStock() const { return QStringLiteral("Opening stock (optional)"); }
QString AppLocalizations::ipQuantity() const { return QStringLiteral("Quantity"); }
QString AppLocalizations::ipPurchasePrice() const { return QStringLiteral("Purchase price"); }
QString AppLocalizations::ipBelowCost() const { return QStringLiteral("Selling below the purchase price"); }
QString AppLocalizations::ipStockInInstead(const QString& name) const {
    return QStringLiteral("Stock IN ") + name + QStringLiteral(" instead");
}
QString AppLocalizations::ipBringBack(const QString& name) const { return QStringLiteral("Bring back ") + name; }
QString AppLocalizations::ipBringBackWaiting(const QString& name) const {
    return name + QStringLiteral(" has changes waiting to be sent to the server. Try again in a moment.");
}

}  // namespace tavelko
