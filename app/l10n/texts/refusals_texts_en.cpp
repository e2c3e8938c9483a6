// RefusalsTexts in English.
#include "l10n/texts/refusals_texts.h"

namespace tavelko {
namespace {

// Words the refusals in English, saying what is wrong and often what to do next. Fixed sentences
// are returned as literals; the last seven methods join literals around the caller's strings.
// Joining them, instead of chaining arg calls, lets a product name that contains %1 or %2 come
// through unchanged. The limits quoted are plain text with no link to the checks behind them, so a
// changed limit needs a changed sentence too. The class adds no data of its own, and outside code
// obtains it through newRefusalsTextsEn.
class RefusalsTextsEn final : public RefusalsTexts {
public:
    // The class needs no Q_OBJECT of its own: RefusalsTexts registers the invokable methods, and a
    // call by name reaches these overrides because they are virtual.
    RefusalsTextsEn() : RefusalsTexts(AppLanguage::En) {}

    QString rfUpiLimit() const override {
        // The amount uses Indian digit grouping: 1,00,000 is one hundred thousand. "Up to" leaves
        // exactly that sum allowed, in line with rfUpiPartTooLarge, which speaks only of more than
        // that.
        return QStringLiteral("UPI takes up to ₹1,00,000. Take cash or split the bill");
    }
    QString rfSendsToCounter() const override {
        return QStringLiteral("This device sends the bill to the cash counter");
    }
    QString rfMobileNumber() const override { return QStringLiteral("Enter a 10-digit mobile number"); }
    QString rfBillAlreadyDone() const override { return QStringLiteral("This bill was already completed or cleared"); }
    QString rfBillEmpty() const override { return QStringLiteral("The bill has no items"); }
    QString rfMethodUnavailable() const override { return QStringLiteral("This payment method is not available yet"); }
    QString rfConfirmUpiFirst() const override {
        return QStringLiteral("Confirm that the UPI payment was received first");
    }
    QString rfCashPartRange() const override {
        // With a bill of 500, a cash part of 499 leaves 1 for UPI, but 500 leaves nothing to
        // split. That is why the second sentence points to plain Cash.
        return QStringLiteral(
            "The cash part must be more than 0 and less than the bill. If cash covers it all, take Cash");
    }
    QString rfUpiPartTooLarge() const override {
        return QStringLiteral("The UPI part is more than ₹1,00,000. Take more of it in cash");
    }
    QString rfNothingByUpi() const override { return QStringLiteral("There is nothing to pay by UPI"); }
    // A QR shown before the change belongs to the earlier bill, so the user is asked to show a new
    // one.
    QString rfBillChanged() const override { return QStringLiteral("The bill changed. Show the QR again"); }
    QString rfBillChangedSinceConfirmed() const override {
        return QStringLiteral("The bill changed after you confirmed it. Check the total and complete the sale again");
    }
    QString rfBillTooLarge() const override { return QStringLiteral("This bill is too large. Reduce the quantities"); }
    QString rfDiscountNegative() const override { return QStringLiteral("Discount cannot be negative"); }
    QString rfDiscountOver100() const override { return QStringLiteral("Discount cannot be more than 100%"); }
    QString rfDiscountType() const override { return QStringLiteral("Unknown discount type"); }
    QString rfDiscountOverBill() const override { return QStringLiteral("Discount is more than the bill"); }
    QString rfEnterAmount() const override { return QStringLiteral("Enter an amount like 50 or 12.50"); }
    // Both ends count, so 0 and 100 are acceptable; 12.25 fits the limit and 12.255 has one
    // decimal too many.
    QString rfEnterPercent() const override { return QStringLiteral("Enter 0 to 100, up to 2 decimals"); }
    QString rfItemNumberDigits() const override { return QStringLiteral("Item numbers have 1 to 4 digits"); }
    QString rfQuantityAfterStar() const override { return QStringLiteral("Type a quantity after *"); }
    QString rfQuantityDecimals() const override {
        // With kilograms, three decimals reach down to the gram: 1.250 is within the limit, 1.2505
        // is not.
        return QStringLiteral("Quantity must be a number with at most 3 decimals");
    }
    QString rfQuantityPositive() const override { return QStringLiteral("Quantity must be more than 0"); }
    QString rfQuantityTooLarge() const override { return QStringLiteral("Quantity is too large"); }
    QString rfOwnerUpiSettings() const override { return QStringLiteral("Only the owner can change the UPI settings"); }
    QString rfEnterShopName() const override { return QStringLiteral("Enter the shop name customers will see"); }
    QString rfEnterUpiId() const override { return QStringLiteral("Enter a UPI ID like name@bank"); }
    QString rfShopNameChars() const override {
        return QStringLiteral("The shop name cannot have line breaks, tabs, < or >");
    }
    QString rfShopNameLength() const override { return QStringLiteral("Use a shop name of 120 characters or fewer"); }
    QString rfOwnerDiscovery() const override { return QStringLiteral("Only the owner can change who finds the shop"); }
    QString rfPasteCoordinates() const override {
        return QStringLiteral("Paste the coordinates like 28.6448, 77.2167 (latitude first, then longitude).");
    }
    QString rfCoordinateRange() const override {
        // These bounds hold for any point on Earth, so a pair in the wrong order can still satisfy
        // them: 77.2167, 28.6448 does. rfOutsideIndia has the wording for that case.
        return QStringLiteral("Latitude must be between -90 and 90, and longitude between -180 and 180.");
    }
    QString rfOutsideIndia() const override {
        // Fits the sample pair of rfPasteCoordinates entered the wrong way round: 77.2167 as a
        // latitude is far above 37, and 28.6448 as a longitude is below 68. The sentence therefore
        // gives the order together with both ranges.
        return QStringLiteral(
            "This point is outside India. Check that latitude (about 8 to 37) comes first, then longitude (about 68 to 97).");
    }
    QString rfEnterProductName() const override { return QStringLiteral("Enter the product name"); }
    // The limit is 255 here against 120 for the shop name, so the two length sentences cannot
    // stand in for each other.
    QString rfNameTooLong() const override { return QStringLiteral("The name is too long (255 characters at most)"); }
    QString rfBarcodeDigits() const override {
        // Blank is a valid choice, so this is for a barcode that was typed but has the wrong
        // length or form.
        return QStringLiteral("A barcode has 8 to 14 digits (or leave it blank)");
    }
    QString rfEnterItemNumber() const override { return QStringLiteral("Enter the item number, for example 14"); }
    QString rfItemNumberMin() const override { return QStringLiteral("The item number must be 1 or more"); }
    QString rfSellingPriceFormat() const override { return QStringLiteral("Enter the selling price like 50 or 12.50"); }
    QString rfPurchasePriceFormat() const override {
        return QStringLiteral("Enter the purchase price like 50 or 12.50");
    }
    QString rfPriceTooLarge() const override { return QStringLiteral("That price is too large"); }
    QString rfSellingPricePositive() const override { return QStringLiteral("The selling price must be more than 0"); }
    QString rfEnterCounted() const override { return QStringLiteral("Enter the quantity you counted"); }
    QString rfNumberDecimals() const override { return QStringLiteral("Enter a number with at most 3 decimals"); }
    QString rfTooLarge() const override { return QStringLiteral("That is too large"); }
    QString rfSayWhatHappened() const override { return QStringLiteral("Say what happened"); }
    QString rfChooseCategory() const override { return QStringLiteral("Choose a category"); }
    QString rfOwnerAddsItems() const override { return QStringLiteral("Only the owner can add items or stock"); }
    QString rfNameOnlyForOthers() const override {
        return QStringLiteral("A name can be typed only for the Others category");
    }
    QString rfChooseUnit() const override { return QStringLiteral("Choose a unit"); }
    QString rfEnterSellingPrice() const override { return QStringLiteral("Enter the selling price"); }
    // Only a negative level is ruled out, so 0 is allowed, unlike the opening quantity below,
    // which has to be above 0.
    QString rfLowStockNegative() const override { return QStringLiteral("The low-stock level cannot be negative"); }
    QString rfOpeningPositive() const override { return QStringLiteral("The opening quantity must be more than 0"); }
    QString rfEnterPurchasePrice() const override { return QStringLiteral("Enter the purchase price"); }
    QString rfItemAlreadyAdded() const override { return QStringLiteral("This item was already added"); }
    QString rfQuantityMoreThanZero() const override { return QStringLiteral("The quantity must be more than 0"); }
    QString rfProductGone() const override { return QStringLiteral("This product is not in the shop any more"); }
    QString rfChoosePriceDate() const override { return QStringLiteral("Choose when the new selling price applies"); }
    QString rfOwnerTakesStockOff() const override { return QStringLiteral("Only the owner can take stock off"); }
    QString rfNothingToTakeOff() const override { return QStringLiteral("There is nothing in stock to take off"); }
    QString rfChooseReason() const override { return QStringLiteral("Choose a reason"); }
    // "From 0 up" tells the user that an empty drawer is entered as 0.
    QString rfEnterDrawerCash() const override { return QStringLiteral("Enter the cash in the drawer, from 0 up"); }
    QString rfShiftAlreadyOpen() const override { return QStringLiteral("A shift is already open on this counter"); }
    QString rfEnterCountedAmounts() const override {
        return QStringLiteral("Enter the amounts you counted, from 0 up");
    }
    QString rfNoShiftOpen() const override { return QStringLiteral("No shift is open on this counter"); }
    QString rfNoShiftOnDevice() const override {
        return QStringLiteral("This device does not collect payment, so it has no shift");
    }
    QString rfOwnerKeepsShifts() const override {
        return QStringLiteral("Only the owner device can keep the shifts and their tally");
    }
    QString rfHelperSendsCart() const override {
        return QStringLiteral("Only a helper device sends a cart to the cash counter");
    }
    QString rfCartAlreadySent() const override { return QStringLiteral("This cart was already sent or cleared"); }
    QString rfCartEmpty() const override { return QStringLiteral("The cart has no items"); }
    QString rfHelperTakesCartBack() const override { return QStringLiteral("Only a helper device takes a cart back"); }
    QString rfCartNotHere() const override { return QStringLiteral("That cart is not on this device"); }
    // Three cart sentences are easy to mix up: rfCartNotHere is for a cart this device does not
    // have, this one for a cart past the point of being taken back, and rfCartNotWaiting for one
    // that has stopped waiting.
    QString rfCartTooLateToTakeBack() const override { return QStringLiteral("That cart can no longer be taken back"); }
    QString rfCounterHoldsCarts() const override { return QStringLiteral("Only the cash counter holds waiting carts"); }
    QString rfCartNotWaiting() const override { return QStringLiteral("That cart is no longer waiting"); }
    QString rfCartUnreadable() const override { return QStringLiteral("That cart could not be read"); }
    QString rfCounterTurnsCartDown() const override {
        return QStringLiteral("Only the cash counter turns a cart down");
    }
    QString rfOwnerKeepsProfit() const override {
        return QStringLiteral("Only the owner device can keep profit figures");
    }
    QString rfProfitUnreadable() const override { return QStringLiteral("The profit report is not readable"); }
    QString rfOwnerKeepsReports() const override { return QStringLiteral("Only the owner device can keep the Reports figures"); }
    QString rfReportsUnreadable() const override { return QStringLiteral("The Reports answer is not readable"); }
    QString rfAtMostChars(const QString& n) const override {
        // The spaces around the number are part of the literals: "200" gives "At most 200
        // characters".
        return QStringLiteral("At most ") + n + QStringLiteral(" characters");
    }
    QString rfNoteAtMostChars(const QString& n) const override {
        return QStringLiteral("The note can be at most ") + n + QStringLiteral(" characters");
    }
    QString rfBarcodeUsedBy(const QString& name, const QString& itemNumber) const override {
        // With name "Sugar" and itemNumber "14" this reads "This barcode is already used by Sugar
        // (#14)".
        return QStringLiteral("This barcode is already used by ") + name + QStringLiteral(" (#") + itemNumber +
               QStringLiteral(")");
    }
    QString rfItemNotFound(const QString& itemNumber) const override {
        // The # is added here, so an argument of "#14" would show as "Item ##14 not found".
        return QStringLiteral("Item #") + itemNumber + QStringLiteral(" not found");
    }
    QString rfItemNumberUsedBy(const QString& itemNumber, const QString& name) const override {
        // The number leads because it is the entry being refused: "14" and "Sugar" give "Item
        // number #14 is already used by Sugar".
        return QStringLiteral("Item number #") + itemNumber + QStringLiteral(" is already used by ") + name;
    }
    QString rfOnlyInStock(const QString& quantity, const QString& unit) const override {
        // From "2.5" and "kg" this starts "Only 2.5 kg in stock." An empty unit would leave two
        // spaces before "in".
        return QStringLiteral("Only ") + quantity + QStringLiteral(" ") + unit +
               QStringLiteral(" in stock. You cannot take off more than that.");
    }
    QString rfNotOnDeviceYet(const QString& product) const override {
        // The product opens the sentence, so an empty argument would make it start with a space.
        return product + QStringLiteral(" is not on this device yet. Try again after the next update.");
    }
};

}  // namespace

// Allocates without a parent, so the caller must delete the object or give it a QObject parent.
// Calling again makes a second, independent object.
RefusalsTexts* newRefusalsTextsEn() { return new RefusalsTextsEn; }

}  // namespace tavelko
