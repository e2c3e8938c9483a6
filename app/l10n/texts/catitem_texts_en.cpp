// CatItemTexts in English.
#include "l10n/texts/catitem_texts.h"

namespace tavelko {
namespace {

// Gives the item page and the add-item sheet their English wording, from field labels and buttons
// to the questions asked before deleting or discarding. Texts without values are plain literals;
// the others join literals with the name, quantity, unit or price that the caller passes in. This
// one-space string separates a quantity from its unit in those joins. The class stays private to
// this source file, and newCatItemTextsEn hands it out as a CatItemTexts.
const QString kSp = QStringLiteral(" ");

class CatItemTextsEn final : public CatItemTexts {
public:
    // Marks the set as English for the base class; the wording has to agree with this tag by hand.
    CatItemTextsEn() : CatItemTexts(AppLanguage::En) {}

    QString ipItem() const override { return QStringLiteral("Item"); }
    QString ipEditItem() const override { return QStringLiteral("Edit item"); }
    QString ipEdit() const override { return QStringLiteral("Edit"); }
    QString ipGone() const override { return QStringLiteral("This item is no longer on this device."); }
    // The literal begins with a space because the name is joined directly in front of it: "Sugar"
    // gives "Sugar was deleted. It is not on the bill or in search."
    QString ipRemoved(const QString& name) const override {
        return name + QStringLiteral(" was deleted. It is not on the bill or in search.");
    }
    QString ipWaiting() const override {
        return QStringLiteral(
            "This item has changes waiting to be sent to the server. Try again in a moment, once they have been sent.");
    }
    // States an order the user has to follow: the item leaves the current bill first and is
    // deleted afterwards.
    QString ipOnBill(const QString& name) const override {
        return name + QStringLiteral(" is on the current bill. Remove it from the bill first, then delete it.");
    }
    // The name goes between two literals with +, not through a numbered placeholder, so a name
    // that contains text such as "%1" is shown unchanged.
    QString ipDeleteTitle(const QString& name) const override {
        return QStringLiteral("Delete ") + name + QStringLiteral("?");
    }
    QString ipNothingLeft() const override { return QStringLiteral("Nothing left in stock."); }
    // qty and unit are printed as they come, with no plural handling: "5" and "kg" give "5 kg left
    // in stock.", and the unit has to be in the display language already.
    QString ipLeftInStock(const QString& qty, const QString& unit) const override {
        return qty + kSp + unit + QStringLiteral(" left in stock.");
    }
    QString ipDeleteExplain() const override {
        return QStringLiteral("It disappears from the list and from search. Its stock and its history are kept.");
    }
    // Goes with ipBarcodeBack as an either-or pair: a deleted item returns by adding one with the
    // same barcode, so an item without a barcode needs this warning instead.
    QString ipNoBarcodeBack() const override {
        return QStringLiteral("This item has no barcode, so it cannot be brought back from the app.");
    }
    QString ipBarcodeBack() const override {
        return QStringLiteral("To bring it back, add an item with the same barcode.");
    }
    QString ipGoBack() const override { return QStringLiteral("Go back"); }
    QString ipYesDelete() const override { return QStringLiteral("Yes, delete"); }
    QString ipDeleted(const QString& name) const override { return name + QStringLiteral(" was deleted"); }
    QString ipDiscardTitle() const override { return QStringLiteral("Discard changes?"); }
    // The name lands in the middle of the sentence, so both neighbouring literals carry a space on
    // the inner side.
    QString ipDiscardText(const QString& name) const override {
        return QStringLiteral("Your changes to ") + name + QStringLiteral(" have not been saved.");
    }
    QString ipKeepEditing() const override { return QStringLiteral("Keep editing"); }
    QString ipDiscard() const override { return QStringLiteral("Discard"); }
    // Starts in lower case, unlike the labels around it, so it can stand where a name would inside
    // a sentence: ipDeleteTitle would then read "Delete this item?".
    QString ipThisItem() const override { return QStringLiteral("this item"); }
    QString ipPriceCancelledTitle() const override { return QStringLiteral("Waiting price cancelled"); }
    // Explains a side effect of editing the price by hand: a new price that was due to start after
    // the current stock is dropped. The literal pieces are joined by the compiler, so the space at
    // the end of each piece is part of the sentence.
    QString ipPriceCancelledText(const QString& name) const override {
        return name + QStringLiteral(
                          " had a new selling price waiting to start after the current stock. Because you changed the "
                          "price by hand, that waiting price was cancelled.");
    }
    QString ipOk() const override { return QStringLiteral("OK"); }
    // The name leads and a colon follows, so no grammar depends on it: "Sugar", "5", "kg" give
    // "Sugar: 5 kg in stock". The order of the three strings matters, as they share one type.
    QString ipInStockNotice(const QString& name, const QString& qty, const QString& unit) const override {
        return name + QStringLiteral(": ") + qty + kSp + unit + QStringLiteral(" in stock");
    }
    QString ipItemNumber() const override { return QStringLiteral("Item number"); }
    QString ipBarcode() const override { return QStringLiteral("Barcode"); }
    QString ipNone() const override { return QStringLiteral("None"); }
    QString ipSellingPrice() const override { return QStringLiteral("Selling price"); }
    // Adds the rupee sign directly before the amount: price "40" and unit "kg" give "₹40 per kg".
    // The amount is not rounded or grouped here.
    QString ipPricePer(const QString& price, const QString& unit) const override {
        return QStringLiteral("₹") + price + QStringLiteral(" per ") + unit;
    }
    QString ipInStock() const override { return QStringLiteral("In stock"); }
    QString ipLowAlert() const override { return QStringLiteral("Low-stock alert at"); }
    QString ipCategory() const override { return QStringLiteral("Category"); }
    QString ipNamed() const override { return QStringLiteral("Named"); }
    QString ipUnit() const override { return QStringLiteral("Unit"); }
    QString ipStockIn() const override { return QStringLiteral("Stock IN"); }
    QString ipReduce() const override { return QStringLiteral("Reduce stock"); }
    QString ipCorrect() const override { return QStringLiteral("Correct stock"); }
    QString ipDelete() const override { return QStringLiteral("Delete item"); }
    QString ipProductName() const override { return QStringLiteral("Product name"); }
    QString ipBarcodeOptional() const override { return QStringLiteral("Barcode (optional)"); }
    QString ipWhatIsIt() const override { return QStringLiteral("What is it? (optional)"); }
    // Ends with the unit and holds no amount, so "kg" gives "₹ per kg".
    QString ipRupeePer(const QString& unit) const override { return QStringLiteral("₹ per ") + unit; }
    QString ipSave() const override { return QStringLiteral("Save"); }
    QString ipSaving() const override { return QStringLiteral("Saving..."); }
    QString ipCancel() const override { return QStringLiteral("Cancel"); }
    QString ipAddItem() const override { return QStringLiteral("Add item"); }
    QString ipScanHint() const override { return QStringLiteral("Scan with a USB scanner or a connected phone"); }
    QString ipSackLine() const override { return QStringLiteral("Written on the sack"); }
    QString ipOpeningStock() const override { return QStringLiteral("Opening stock (optional)"); }
    QString ipQuantity() const override { return QStringLiteral("Quantity"); }
    QString ipPurchasePrice() const override { return QStringLiteral("Purchase price"); }
    QString ipBelowCost() const override { return QStringLiteral("Selling below the purchase price"); }
    // Begins with the same words as ipStockIn, so the two should be renamed together.
    QString ipStockInInstead(const QString& name) const override {
        return QStringLiteral("Stock IN ") + name + QStringLiteral(" instead");
    }
    QString ipBringBack(const QString& name) const override { return QStringLiteral("Bring back ") + name; }
    // Leaves out the "once they have been sent" of ipWaiting and puts the item's name where that
    // text says "This item".
    QString ipBringBackWaiting(const QString& name) const override {
        return name + QStringLiteral(" has changes waiting to be sent to the server. Try again in a moment.");
    }
};

}  // namespace

// Creates a new object on each call and keeps no pointer to it; a caller that asks twice owns two.
CatItemTexts* newCatItemTextsEn() { return new CatItemTextsEn; }

}  // namespace tavelko
