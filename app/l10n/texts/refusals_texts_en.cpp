// English: Refusal sentences: completing a sale and taking payment, discounts, the search grammar,
// shop settings, the item form, items and stock, shifts, handed-over carts and profit.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::rfUpiLimit() const {
    return QStringLiteral("UPI takes up to ₹1,00,000. Take cash or split the bill");
}
QString AppLocalizations::rfSendsToCounter() const {
    return QStringLiteral("This device sends the bill to the cash counter");
}
QString AppLocalizations::rfMobileNumber() const { return QStringLiteral("Enter a 10-digit mobile number"); }
QString AppLocalizations::rfBillAlreadyDone() const {
    return QStringLiteral("This bill was already completed or cleared");
}
QString AppLocalizations::rfBillEmpty() const { return QStringLiteral("The bill has no items"); }
QString AppLocalizations::rfMethodUnavailable() const {
    return QStringLiteral("This payment method is not available yet");
}
QString AppLocalizations::rfConfirmUpiFirst() const {
    return QStringLiteral("Confirm that the UPI payment was received first");
}
QString AppLocalizations::rfCashPartRange() const {
    return QStringLiteral("The cash part must be more than 0 and less than the bill. If cash covers it all, take Cash");
}
QString AppLocalizations::rfUpiPartTooLarge() const {
    return QStringLiteral("The UPI part is more than ₹1,00,000. Take more of it in cash");
}
QString AppLocalizations::rfNothingByUpi() const { return QStringLiteral("There is nothing to pay by UPI"); }
QString AppLocalizations::rfBillChanged() const { return QStringLiteral("The bill changed. Show the QR again"); }
QString AppLocalizations::rfBillChangedSinceConfirmed() const {
    return QStringLiteral("The bill changed after you confirmed it. Check the total and complete the sale again");
}
QString AppLocalizations::rfBillTooLarge() const {
    return QStringLiteral("This bill is too large. Reduce the quantities");
}
QString AppLocalizations::rfDiscountNegative() const { return QStringLiteral("Discount cannot be negative"); }
QString AppLocalizations::rfDiscountOver100() const { return QStringLiteral("Discount cannot be more than 100%"); }
QString AppLocalizations::rfDiscountType() const { return QStringLiteral("Unknown discount type"); }
QString AppLocalizations::rfDiscountOverBill() const { return QStringLiteral("Discount is more than the bill"); }
QString AppLocalizations::rfEnterAmount() const { return QStringLiteral("Enter an amount like 50 or 12.50"); }
QString AppLocalizations::rfEnterPercent() const { return QStringLiteral("Enter 0 to 100, up to 2 decimals"); }
QString AppLocalizations::rfItemNumberDigits() const { return QStringLiteral("Item numbers have 1 to 4 digits"); }
QString AppLocalizations::rfQuantityAfterStar() const { return QStringLiteral("Type a quantity after *"); }
QString AppLocalizations::rfQuantityDecimals() const {
    return QStringLiteral("Quantity must be a number with at most 3 decimals");
}
QString AppLocalizations::rfQuantityPositive() const { return QStringLiteral("Quantity must be more than 0"); }
QString AppLocalizations::rfQuantityTooLarge() const { return QStringLiteral("Quantity is too large"); }
QString AppLocalizations::rfOwnerUpiSettings() const {
    return QStringLiteral("Only the owner can change the UPI settings");
}
QString AppLocalizations::rfEnterShopName() const { return QStringLiteral("Enter the shop name customers will see"); }
QString AppLocalizations::rfEnterUpiId() const { return QStringLiteral("Enter a UPI ID like name@bank"); }
QString AppLocalizations::rfShopNameChars() const {
    return QStringLiteral("The shop name cannot have line breaks, tabs, < or >");
}
QString AppLocalizations::rfShopNameLength() const {
    return QStringLiteral("Use a shop name of 120 characters or fewer");
}
QString AppLocalizations::rfOwnerDiscovery() const {
    return QStringLiteral("Only the owner can change who finds the shop");
}
QString AppLocalizations::rfPasteCoordinates() const {
    return QStringLiteral("Paste the coordinates like 28.6448, 77.2167 (latitude first, then longitude).");
}
QString AppLocalizations::rfCoordinateRange() const {
    return QStringLiteral("Latitude must be between -90 and 90, and longitude between -180 and 180.");
}
QString AppLocalizations::rfOutsideIndia() const {
    return QStringLiteral(
        "This point is outside India. Check that latitude (about 8 to 37) comes first, then longitude (about 68 to 97).");
}
QString AppLocalizations::rfEnterProductName() const { return QStringLiteral("Enter the product name"); }
QString AppLocalizations::rfNameTooLong() const {
    return QStringLiteral("The name is too long (255 characters at most)");
}
QString AppLocalizations::rfBarcodeDigits() const {
    return QStringLiteral("A barcode has 8 to 14 digits (or leave it blank)");
}
QString AppLocalizations::rfEnterItemNumber() const { return QStringLiteral("Enter the item number, for example 14"); }
QString AppLocalizations::rfItemNumberMin() const { return QStringLiteral("The item number must be 1 or more"); }
QString AppLocalizations::rfSellingPriceFormat() const {
    return QStringLiteral("Enter the selling price like 50 or 12.50");
}
QString AppLocalizations::rfPurchasePriceFormat() const {
    return QStringLiteral("Enter the purchase price like 50 or 12.50");
}
QString AppLocalizations::rfPriceTooLarge() const { return QStringLiteral("That price is too large"); }
QString AppLocalizations::rfSellingPricePositive() const {
    return QStringLiteral("The selling price must be more than 0");
}
QString AppLocalizations::rfEnterCounted() const { return QStringLiteral("Enter the quantity you counted"); }
QString AppLocalizations::rfNumberDecimals() const { return QStringLiteral("Enter a number with at most 3 decimals"); }
QString AppLocalizations::rfTooLarge() const { return QStringLiteral("That is too large"); }
QString AppLocalizations::rfSayWhatHappened() const { return QStringLiteral("Say what happened"); }
QString AppLocalizations::rfChooseCategory() const { return QStringLiteral("Choose a category"); }
QString AppLocalizations::rfOwnerAddsItems() const { return QStringLiteral("Only the owner can add items or stock"); }
QString AppLocalizations::rfNameOnlyForOthers() const {
    return QStringLiteral("A name can be typed only for the Others category");
}
QString AppLocalizations::rfChooseUnit() const { return QStringLiteral("Choose a unit"); }
QString AppLocalizations::rfEnterSellingPrice() const { return QStringLiteral("Enter the selling price"); }
QString AppLocalizations::rfLowStockNegative() const {
    return QStringLiteral("The low-stock level cannot be negative");
}
QString AppLocalizations::rfOpeningPositive() const {
    return QStringLiteral("The opening quantity must be more than 0");
}
QString AppLocalizations::rfEnterPurchasePrice() const { return QStringLiteral("Enter the purchase price"); }
QString AppLocalizations::rfItemAlreadyAdded() const { return QStringLiteral("This item was already added"); }
QString AppLocalizations::rfQuantityMoreThanZero() const { return QStringLiteral("The quantity must be more than 0"); }
QString AppLocalizations::rfProductGone() const { return QStringLiteral("This product is not in the shop any more"); }
QString AppLocalizations::rfChoosePriceDate() const {
    return QStringLiteral("Choose when the new selling price applies");
}
QString AppLocalizations::rfOwnerTakesStockOff() const { return QStringLiteral("Only the owner can take stock off"); }
QString AppLocalizations::rfNothingToTakeOff() const { return QStringLiteral("There is nothing in stock to take off"); }
QString AppLocalizations::rfChooseReason() const { return QStringLiteral("Choose a reason"); }
QString AppLocalizations::rfEnterDrawerCash() const {
    return QStringLiteral("Enter the cash in the drawer, from 0 up");
}
QString AppLocalizations::rfShiftAlreadyOpen() const {
    return QStringLiteral("A shift is already open on this counter");
}
QString AppLocalizations::rfEnterCountedAmounts() const {
    return QStringLiteral("Enter the amounts you counted, from 0 up");
}
QString AppLocalizations::rfNoShiftOpen() const { return QStringLiteral("No shift is open on this counter"); }
QString AppLocalizations::rfNoShiftOnDevice() const {
    return QStringLiteral("This device does not collect payment, so it has no shift");
}
QString AppLocalizations::rfOwnerKeepsShifts() const {
    return QStringLiteral("Only the owner device can keep the shifts and their tally");
}
QString AppLocalizations::rfHelperSendsCart() const {
    return QStringLiteral("Only a helper device sends a cart to the cash counter");
}
QString AppLocalizations::rfCartAlreadySent() const { return QStringLiteral("This cart was already sent or cleared"); }
QString AppLocalizations::rfCartEmpty() const { return QStringLiteral("The cart has no items"); }
QString AppLocalizations::rfHelperTakesCartBack() const {
    return QStringLiteral("Only a helper device takes a cart back");
}
QString AppLocalizations::rfCartNotHere() const { return QStringLiteral("That cart is not on this device"); }
QString AppLocalizations::rfCartTooLateToTakeBack() const {
    return QStringLiteral("That cart can no longer be taken back");
}
QString AppLocalizations::rfCounterHoldsCarts() const {
    return QStringLiteral("Only the cash counter holds waiting carts");
}
QString AppLocalizations::rfCartNotWaiting() const { return QStringLiteral("That cart is no longer waiting"); }
QString AppLocalizations::rfCartUnreadable() const { return QStringLiteral("That cart could not be read"); }
QString AppLocalizations::rfCounterTurnsCartDown() const {
    return QStringLiteral("Only the cash counter turns a cart down");
}
QString AppLocalizations::rfOwnerKeepsProfit() const {
    return QStringLiteral("Only the owner device can keep profit figures");
}
QString AppLocalizations::rfProfitUnreadable() const { return QStringLiteral("The profit report is not readable"); }
QString AppLocalizations::rfAtMostChars(const QString& n) const {
    return QStringLiteral("At most ") + n + QStringLiteral(" characters");
}
QString AppLocalizations::rfNoteAtMostChars(const QString& n) const {
    return QStringLiteral("The note can be at most ") + n + QStringLiteral(" characters");
}
QString AppLocalizations::rfBarcodeUsedBy(const QString& name, const QString& itemNumber) const {
    return QStringLiteral("This barcode is already used by ") + name + QStringLiteral(" (#") + itemNumber +
           QStringLiteral(")");
}
QString AppLocalizations::rfItemNotFound(const QString& itemNumber) const {
    return QStringLiteral("Item #") + itemNumber + QStringLiteral(" not found");
}
QString AppLocalizations::rfItemNumberUsedBy(const QString& itemNumber, const QString& name) const {
    return QStringLiteral("Item number #") + itemNumber + QStringLiteral(" is already used by ") + name;
}
QString AppLocalizations::rfOnlyInStock(const QString& quantity, const QString& unit) const {
    return QStringLiteral("Only ") + quantity + QStringLiteral(" ") + unit +
           QStringLiteral(" in stock. You cannot take off more than that.");
}
QString AppLocalizations::rfNotOnDeviceYet(const QString& product) const {
    return product + QStringLiteral(" is not on this device yet. Try again after the next update.");
}

}  // namespace tavelko
