/*
 * Declares one method for each refusal sentence, so the language follows from the object in use
 * and not from the code that refuses. The methods only return text; deciding that something is
 * refused is up to the caller. They are pure virtual, so a language class that lacks one stays
 * abstract and cannot be created with new. Q_INVOKABLE also makes them callable by name from QML,
 * where a renamed method is noticed only at run time. Adding a sentence therefore means adding it
 * here and in each language class.
 */
#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Refusal sentences: completing a sale and taking payment, discounts, the search grammar,
// shop settings, the item form, items and stock, shifts, handed-over carts and profit.
class RefusalsTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // Completing a sale and taking payment.
    Q_INVOKABLE virtual QString rfUpiLimit() const = 0;
    Q_INVOKABLE virtual QString rfSendsToCounter() const = 0;
    Q_INVOKABLE virtual QString rfMobileNumber() const = 0;
    // For a bill that was completed or cleared before; a bill that merely has no items gets
    // rfBillEmpty.
    Q_INVOKABLE virtual QString rfBillAlreadyDone() const = 0;
    Q_INVOKABLE virtual QString rfBillEmpty() const = 0;
    Q_INVOKABLE virtual QString rfMethodUnavailable() const = 0;
    Q_INVOKABLE virtual QString rfConfirmUpiFirst() const = 0;
    // The cash part lies strictly between 0 and the bill: for a bill of 500, neither 0 nor 500 is
    // a split.
    Q_INVOKABLE virtual QString rfCashPartRange() const = 0;
    Q_INVOKABLE virtual QString rfUpiPartTooLarge() const = 0;
    Q_INVOKABLE virtual QString rfNothingByUpi() const = 0;
    Q_INVOKABLE virtual QString rfBillChanged() const = 0;
    // Unlike rfBillChanged, which asks for the QR to be shown again, this one sends the user back
    // to check the total and complete the sale again.
    Q_INVOKABLE virtual QString rfBillChangedSinceConfirmed() const = 0;
    Q_INVOKABLE virtual QString rfBillTooLarge() const = 0;
    // The bill's discount.
    Q_INVOKABLE virtual QString rfDiscountNegative() const = 0;
    Q_INVOKABLE virtual QString rfDiscountOver100() const = 0;
    Q_INVOKABLE virtual QString rfDiscountType() const = 0;
    // Limits the discount as an amount, where rfDiscountOver100 limits a percentage: 60 off a bill
    // of 50 belongs here.
    Q_INVOKABLE virtual QString rfDiscountOverBill() const = 0;
    Q_INVOKABLE virtual QString rfEnterAmount() const = 0;
    Q_INVOKABLE virtual QString rfEnterPercent() const = 0;
    // The search bar's query grammar.
    Q_INVOKABLE virtual QString rfItemNumberDigits() const = 0;
    Q_INVOKABLE virtual QString rfQuantityAfterStar() const = 0;
    Q_INVOKABLE virtual QString rfQuantityDecimals() const = 0;
    // Belongs to a typed query; items and stock have rfQuantityMoreThanZero for the same rule.
    Q_INVOKABLE virtual QString rfQuantityPositive() const = 0;
    Q_INVOKABLE virtual QString rfQuantityTooLarge() const = 0;
    // Shop settings.
    Q_INVOKABLE virtual QString rfOwnerUpiSettings() const = 0;
    Q_INVOKABLE virtual QString rfEnterShopName() const = 0;
    Q_INVOKABLE virtual QString rfEnterUpiId() const = 0;
    Q_INVOKABLE virtual QString rfShopNameChars() const = 0;
    Q_INVOKABLE virtual QString rfShopNameLength() const = 0;
    Q_INVOKABLE virtual QString rfOwnerDiscovery() const = 0;
    Q_INVOKABLE virtual QString rfPasteCoordinates() const = 0;
    Q_INVOKABLE virtual QString rfCoordinateRange() const = 0;
    Q_INVOKABLE virtual QString rfOutsideIndia() const = 0;
    // The item form's rules.
    Q_INVOKABLE virtual QString rfEnterProductName() const = 0;
    Q_INVOKABLE virtual QString rfNameTooLong() const = 0;
    Q_INVOKABLE virtual QString rfBarcodeDigits() const = 0;
    Q_INVOKABLE virtual QString rfEnterItemNumber() const = 0;
    // Covers 0, which has an acceptable number of digits under rfItemNumberDigits but is below the
    // lowest item number.
    Q_INVOKABLE virtual QString rfItemNumberMin() const = 0;
    Q_INVOKABLE virtual QString rfSellingPriceFormat() const = 0;
    Q_INVOKABLE virtual QString rfPurchasePriceFormat() const = 0;
    Q_INVOKABLE virtual QString rfPriceTooLarge() const = 0;
    Q_INVOKABLE virtual QString rfSellingPricePositive() const = 0;
    Q_INVOKABLE virtual QString rfEnterCounted() const = 0;
    Q_INVOKABLE virtual QString rfNumberDecimals() const = 0;
    Q_INVOKABLE virtual QString rfTooLarge() const = 0;
    Q_INVOKABLE virtual QString rfSayWhatHappened() const = 0;
    // Items and stock.
    Q_INVOKABLE virtual QString rfChooseCategory() const = 0;
    Q_INVOKABLE virtual QString rfOwnerAddsItems() const = 0;
    Q_INVOKABLE virtual QString rfNameOnlyForOthers() const = 0;
    Q_INVOKABLE virtual QString rfChooseUnit() const = 0;
    Q_INVOKABLE virtual QString rfEnterSellingPrice() const = 0;
    Q_INVOKABLE virtual QString rfLowStockNegative() const = 0;
    Q_INVOKABLE virtual QString rfOpeningPositive() const = 0;
    Q_INVOKABLE virtual QString rfEnterPurchasePrice() const = 0;
    Q_INVOKABLE virtual QString rfItemAlreadyAdded() const = 0;
    Q_INVOKABLE virtual QString rfQuantityMoreThanZero() const = 0;
    Q_INVOKABLE virtual QString rfProductGone() const = 0;
    Q_INVOKABLE virtual QString rfChoosePriceDate() const = 0;
    Q_INVOKABLE virtual QString rfOwnerTakesStockOff() const = 0;
    Q_INVOKABLE virtual QString rfNothingToTakeOff() const = 0;
    Q_INVOKABLE virtual QString rfChooseReason() const = 0;
    // Shifts.
    Q_INVOKABLE virtual QString rfEnterDrawerCash() const = 0;
    Q_INVOKABLE virtual QString rfShiftAlreadyOpen() const = 0;
    Q_INVOKABLE virtual QString rfEnterCountedAmounts() const = 0;
    Q_INVOKABLE virtual QString rfNoShiftOpen() const = 0;
    // This device takes no payment and so has no shift at all, while rfNoShiftOpen is for a
    // counter where none is open at the moment.
    Q_INVOKABLE virtual QString rfNoShiftOnDevice() const = 0;
    Q_INVOKABLE virtual QString rfOwnerKeepsShifts() const = 0;
    // Handed-over carts.
    Q_INVOKABLE virtual QString rfHelperSendsCart() const = 0;
    Q_INVOKABLE virtual QString rfCartAlreadySent() const = 0;
    Q_INVOKABLE virtual QString rfCartEmpty() const = 0;
    Q_INVOKABLE virtual QString rfHelperTakesCartBack() const = 0;
    Q_INVOKABLE virtual QString rfCartNotHere() const = 0;
    Q_INVOKABLE virtual QString rfCartTooLateToTakeBack() const = 0;
    Q_INVOKABLE virtual QString rfCounterHoldsCarts() const = 0;
    Q_INVOKABLE virtual QString rfCartNotWaiting() const = 0;
    Q_INVOKABLE virtual QString rfCartUnreadable() const = 0;
    Q_INVOKABLE virtual QString rfCounterTurnsCartDown() const = 0;
    // Profit figures.
    Q_INVOKABLE virtual QString rfOwnerKeepsProfit() const = 0;
    Q_INVOKABLE virtual QString rfProfitUnreadable() const = 0;
    Q_INVOKABLE virtual QString rfOwnerKeepsReports() const = 0;
    Q_INVOKABLE virtual QString rfReportsUnreadable() const = 0;
    // Refusal sentences with values (names, numbers and codes are kept as given).
    Q_INVOKABLE virtual QString rfAtMostChars(const QString& n) const = 0;
    Q_INVOKABLE virtual QString rfNoteAtMostChars(const QString& n) const = 0;
    // Name first, then number; rfItemNumberUsedBy takes the same two in the opposite order. Both
    // are strings, so a swapped call compiles and shows a wrong sentence.
    Q_INVOKABLE virtual QString rfBarcodeUsedBy(const QString& name, const QString& itemNumber) const = 0;
    // Pass the bare number, as the sentence supplies the # itself.
    Q_INVOKABLE virtual QString rfItemNotFound(const QString& itemNumber) const = 0;
    Q_INVOKABLE virtual QString rfItemNumberUsedBy(const QString& itemNumber, const QString& name) const = 0;
    // The quantity is formatted text without its unit, which is passed separately.
    Q_INVOKABLE virtual QString rfOnlyInStock(const QString& quantity, const QString& unit) const = 0;
    Q_INVOKABLE virtual QString rfNotOnDeviceYet(const QString& product) const = 0;
};

// The set of each language, one file each.
RefusalsTexts* newRefusalsTextsEn();
RefusalsTexts* newRefusalsTextsHi();
RefusalsTexts* newRefusalsTextsKn();

}  // namespace tavelko
