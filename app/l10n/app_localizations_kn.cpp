// Kannada texts, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/app_localizations.h"

namespace tavelko {

// Joins four pieces with no separator of its own: the two middle texts carry the spaces. Each
// count picks its own singular or plural through spOvShops and spOvItems. With shops 2 and items 5
// it reads "2", the plural shop word, the words for "that you supply", "5", the plural item word,
// then "are low". The shop part leads because its ending already means "in", so swapping the
// pieces would break the sentence.
QString AppLocalizationsKn::spOvShortBanner(qint64 shops, qint64 items) const {
    return spOvShops(shops) + QStringLiteral(" ನೀವು ಪೂರೈಸುವ ") + spOvItems(items) + QStringLiteral(" ಕಡಿಮೆ ಇವೆ");
}

// rbSlowItems returns a phrase ending in "in the items" and no trailing space, so the space
// character before the amount is needed. Both money strings are inserted as they come, so the
// caller must have put the rupee sign and grouping in them. With count 4, amount ₹1,200 and
// stockValue ₹9,000 the footer says that ₹1,200 is stuck in all 4 slow items, then that the stock
// is worth ₹9,000 at purchase price.
QString AppLocalizationsKn::rbSlowFooter(const QString& amount, qint64 count, const QString& stockValue) const {
    return rbSlowItems(count) + QLatin1Char(' ') + amount + QStringLiteral(" ಸಿಲುಕಿದೆ. ಖರೀದಿ ಬೆಲೆಯಲ್ಲಿ ಸ್ಟಾಕ್ ಮೌಲ್ಯ ") + stockValue;
}

// The limit is written into the text with Indian grouping, so ₹1,00,000 is one hundred thousand.
// "Up to" includes the limit itself. rfUpiPartTooLarge repeats the same figure, so a new limit
// means editing both.
QString AppLocalizationsKn::rfUpiLimit() const { return QStringLiteral("UPI ಮೂಲಕ ₹1,00,000 ವರೆಗೆ ಮಾತ್ರ ತೆಗೆದುಕೊಳ್ಳಬಹುದು. ನಗದು ತೆಗೆದುಕೊಳ್ಳಿ ಅಥವಾ ಬಿಲ್ ಭಾಗ ಮಾಡಿ"); }
QString AppLocalizationsKn::rfSendsToCounter() const { return QStringLiteral("ಈ ಸಾಧನ ಬಿಲ್ ಅನ್ನು ಕ್ಯಾಶ್ ಕೌಂಟರ್ಗೆ ಕಳುಹಿಸುತ್ತದೆ"); }
// Ten digits is an Indian mobile number without its country code, so a number typed with +91 in
// front does not match what this asks for.
QString AppLocalizationsKn::rfMobileNumber() const { return QStringLiteral("10 ಅಂಕಿಗಳ ಮೊಬೈಲ್ ಸಂಖ್ಯೆ ಬರೆಯಿರಿ"); }
// One text stands for two outcomes, a bill already completed and a bill removed, so the reader
// can't tell from it which one happened.
QString AppLocalizationsKn::rfBillAlreadyDone() const { return QStringLiteral("ಈ ಬಿಲ್ ಈಗಾಗಲೇ ಪೂರ್ಣಗೊಂಡಿದೆ ಅಥವಾ ತೆಗೆದುಹಾಕಲಾಗಿದೆ"); }
QString AppLocalizationsKn::rfBillEmpty() const { return QStringLiteral("ಬಿಲ್ನಲ್ಲಿ ಯಾವುದೇ ಐಟಂ ಇಲ್ಲ"); }
QString AppLocalizationsKn::rfMethodUnavailable() const { return QStringLiteral("ಈ ಪಾವತಿ ವಿಧಾನ ಇನ್ನೂ ಲಭ್ಯವಿಲ್ಲ"); }
QString AppLocalizationsKn::rfConfirmUpiFirst() const { return QStringLiteral("ಮೊದಲು UPI ಪಾವತಿ ಬಂದಿದೆ ಎಂದು ಖಚಿತಪಡಿಸಿ"); }
// Both ends are shut out. For a bill of ₹500, cash parts of 0 and 500 are refused while 1 or 499
// fit. A cash part equal to the whole bill is no split at all, which is why the second sentence
// sends the user to the plain cash choice.
QString AppLocalizationsKn::rfCashPartRange() const { return QStringLiteral("ನಗದು ಭಾಗ 0 ಕ್ಕಿಂತ ಹೆಚ್ಚು ಮತ್ತು ಬಿಲ್ಗಿಂತ ಕಡಿಮೆ ಇರಬೇಕು. ಪೂರ್ತಿ ಬಿಲ್ ನಗದಿನಲ್ಲಿದ್ದರೆ, ನಗದು ಆಯ್ಕೆಮಾಡಿ"); }
// Speaks of the UPI share of a split bill, not the whole bill. With a bill of ₹1,20,000 and
// ₹10,000 in cash the UPI part is ₹1,10,000, and the text asks to move the excess of ₹10,000 or
// more to cash. Exactly ₹1,00,000 is not "more than" the limit.
QString AppLocalizationsKn::rfUpiPartTooLarge() const { return QStringLiteral("UPI ಭಾಗ ₹1,00,000 ಕ್ಕಿಂತ ಹೆಚ್ಚಿದೆ. ಅದರಲ್ಲಿ ಹೆಚ್ಚಿನದನ್ನು ನಗದಿನಲ್ಲಿ ತೆಗೆದುಕೊಳ್ಳಿ"); }
QString AppLocalizationsKn::rfNothingByUpi() const { return QStringLiteral("UPI ಮೂಲಕ ಪಾವತಿಸಲು ಏನೂ ಇಲ್ಲ"); }
// Asks for the QR to be shown again. rfBillChangedSinceConfirmed covers a change after the user's
// confirmation and asks for another step, so the two can't be exchanged.
QString AppLocalizationsKn::rfBillChanged() const { return QStringLiteral("ಬಿಲ್ ಬದಲಾಗಿದೆ. QR ಅನ್ನು ಮತ್ತೆ ತೋರಿಸಿ"); }
// Sends the user back to the total before completing the sale again, because what was confirmed no
// longer matches the bill.
QString AppLocalizationsKn::rfBillChangedSinceConfirmed() const {
    return QStringLiteral("ನೀವು ಖಚಿತಪಡಿಸಿದ ನಂತರ ಬಿಲ್ ಬದಲಾಗಿದೆ. ಒಟ್ಟು ಮೊತ್ತ ನೋಡಿ, ಮಾರಾಟವನ್ನು ಮತ್ತೆ ಪೂರ್ಣಗೊಳಿಸಿ");
}
// The way out it offers is to lower the quantities, so it suits a total that grew too big, not a
// bill with too many letters in a name or note.
QString AppLocalizationsKn::rfBillTooLarge() const { return QStringLiteral("ಈ ಬಿಲ್ ತುಂಬಾ ದೊಡ್ಡದಾಗಿದೆ. ಪ್ರಮಾಣಗಳನ್ನು ಕಡಿಮೆ ಮಾಡಿ"); }
// Rules out minus values only. Zero is allowed by this wording, and rfDiscountOver100 gives the
// upper end for percentages.
QString AppLocalizationsKn::rfDiscountNegative() const { return QStringLiteral("ರಿಯಾಯಿತಿ ಮೈನಸ್ ಆಗಿರಬಾರದು"); }
// "More than" leaves exactly 100% allowed, which agrees with the 0 to 100 range in rfEnterPercent.
QString AppLocalizationsKn::rfDiscountOver100() const { return QStringLiteral("ರಿಯಾಯಿತಿ 100% ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬಾರದು"); }
QString AppLocalizationsKn::rfDiscountType() const { return QStringLiteral("ರಿಯಾಯಿತಿಯ ಪ್ರಕಾರ ಗೊತ್ತಿಲ್ಲ"); }
// Compares the discount with the bill amount, where rfDiscountOver100 compares a percentage with
// 100. By the wording a discount equal to the bill is still accepted: ₹200 off a ₹200 bill is not
// more than the bill.
QString AppLocalizationsKn::rfDiscountOverBill() const { return QStringLiteral("ರಿಯಾಯಿತಿ ಬಿಲ್ಗಿಂತ ಹೆಚ್ಚಿದೆ"); }
// Shows the two accepted shapes by example, whole rupees and two decimals, without a currency
// sign. rfSellingPriceFormat and rfPurchasePriceFormat use the same pair, so a change of format
// touches all three.
QString AppLocalizationsKn::rfEnterAmount() const { return QStringLiteral("50 ಅಥವಾ 12.50 ರಂತೆ ಮೊತ್ತ ಬರೆಯಿರಿ"); }
// Both ends count as valid and at most two decimals are allowed: 12.25 fits, 12.255 does not.
QString AppLocalizationsKn::rfEnterPercent() const { return QStringLiteral("0 ರಿಂದ 100 ರವರೆಗೆ ಬರೆಯಿರಿ, ದಶಮಾಂಶದ ನಂತರ 2 ಅಂಕಿಗಳವರೆಗೆ"); }
// One to four digits puts the highest number at 9999. rfItemNumberMin adds the lower end, since
// "0" has one digit but is still refused.
QString AppLocalizationsKn::rfItemNumberDigits() const { return QStringLiteral("ಐಟಂ ಸಂಖ್ಯೆಯಲ್ಲಿ 1 ರಿಂದ 4 ಅಂಕಿಗಳಿರುತ್ತವೆ"); }
// The star is the character the user has typed, so it must stay exactly as it is here and not
// become a word or another symbol.
QString AppLocalizationsKn::rfQuantityAfterStar() const { return QStringLiteral("* ನಂತರ ಪ್ರಮಾಣ ಬರೆಯಿರಿ"); }
// Three decimals let a weight be given to the gram: 1.250 kg fits, 1.2505 does not.
// rfNumberDecimals states the same cap without naming the field.
QString AppLocalizationsKn::rfQuantityDecimals() const { return QStringLiteral("ಪ್ರಮಾಣ ಒಂದು ಸಂಖ್ಯೆಯಾಗಿರಬೇಕು, ದಶಮಾಂಶದ ನಂತರ ಗರಿಷ್ಠ 3 ಅಂಕಿಗಳು"); }
// Word for word the same as rfQuantityMoreThanZero, though they are separate entries. Reword both,
// or the same mistake will read differently from one place to another.
QString AppLocalizationsKn::rfQuantityPositive() const { return QStringLiteral("ಪ್ರಮಾಣ 0 ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬೇಕು"); }
QString AppLocalizationsKn::rfQuantityTooLarge() const { return QStringLiteral("ಪ್ರಮಾಣ ತುಂಬಾ ದೊಡ್ಡದಾಗಿದೆ"); }
QString AppLocalizationsKn::rfOwnerUpiSettings() const { return QStringLiteral("UPI ಸೆಟ್ಟಿಂಗ್ಗಳನ್ನು ಮಾಲೀಕರು ಮಾತ್ರ ಬದಲಾಯಿಸಬಹುದು"); }
QString AppLocalizationsKn::rfEnterShopName() const { return QStringLiteral("ಗ್ರಾಹಕರು ನೋಡುವ ಅಂಗಡಿಯ ಹೆಸರನ್ನು ಬರೆಯಿರಿ"); }
// name@bank is a pattern to imitate, so it stays in Latin letters as a real UPI ID would be typed.
QString AppLocalizationsKn::rfEnterUpiId() const { return QStringLiteral("name@bank ನಂತಹ UPI ID ಬರೆಯಿರಿ"); }
// Names the refused characters one by one: line break, tab, < and >. If the set of refused
// characters changes, this list has to change with it, or the user can't tell what to remove.
QString AppLocalizationsKn::rfShopNameChars() const { return QStringLiteral("ಅಂಗಡಿಯ ಹೆಸರಿನಲ್ಲಿ ಲೈನ್ ಬ್ರೇಕ್, ಟ್ಯಾಬ್, < ಅಥವಾ > ಇರಬಾರದು"); }
// The cap of 120 is part of the text and is itself allowed. Compare csTooLong, which is given its
// limit by the caller.
QString AppLocalizationsKn::rfShopNameLength() const { return QStringLiteral("ಅಂಗಡಿಯ ಹೆಸರು 120 ಅಕ್ಷರಗಳು ಅಥವಾ ಅದಕ್ಕಿಂತ ಕಡಿಮೆ ಇರಲಿ"); }
QString AppLocalizationsKn::rfOwnerDiscovery() const { return QStringLiteral("ಅಂಗಡಿಯನ್ನು ಯಾರು ಹುಡುಕಬಹುದು ಎಂಬುದನ್ನು ಮಾಲೀಕರು ಮಾತ್ರ ಬದಲಾಯಿಸಬಹುದು"); }
// The order matters more than the format: latitude first, then longitude. The sample pair keeps to
// its own rule, as 28.6448 lies within 90 and the pair also lies in the ranges that rfOutsideIndia
// gives.
QString AppLocalizationsKn::rfPasteCoordinates() const { return QStringLiteral("ನಿರ್ದೇಶಾಂಕಗಳನ್ನು 28.6448, 77.2167 ರಂತೆ ಅಂಟಿಸಿ (ಮೊದಲು ಅಕ್ಷಾಂಶ, ನಂತರ ರೇಖಾಂಶ)."); }
// These are the bounds of the whole globe, so a swapped Indian pair can still pass them: 77.2167,
// 28.6448 has a first number below 90. rfOutsideIndia is worded for that case.
QString AppLocalizationsKn::rfCoordinateRange() const { return QStringLiteral("ಅಕ್ಷಾಂಶ -90 ಮತ್ತು 90 ರ ನಡುವೆ, ಮತ್ತು ರೇಖಾಂಶ -180 ಮತ್ತು 180 ರ ನಡುವೆ ಇರಬೇಕು."); }
// The rough ranges, 8 to 37 and 68 to 97, do not overlap, so they show up a swapped pair. With
// 77.2167, 28.6448 the first number is above 37 and the second below 68. That is why the text asks
// the user to check the order instead of just calling the place wrong.
QString AppLocalizationsKn::rfOutsideIndia() const { return QStringLiteral("ಈ ಸ್ಥಳ ಭಾರತದ ಹೊರಗಿದೆ. ಮೊದಲು ಅಕ್ಷಾಂಶ (ಸುಮಾರು 8 ರಿಂದ 37), ನಂತರ ರೇಖಾಂಶ (ಸುಮಾರು 68 ರಿಂದ 97) ಇದೆಯೇ ಎಂದು ಪರಿಶೀಲಿಸಿ."); }
QString AppLocalizationsKn::rfEnterProductName() const { return QStringLiteral("ಉತ್ಪನ್ನದ ಹೆಸರು ಬರೆಯಿರಿ"); }
// The cap of 255 is fixed in the text, while rfAtMostChars and rfNoteAtMostChars take theirs as an
// argument. A changed cap for names has to be edited here.
QString AppLocalizationsKn::rfNameTooLong() const { return QStringLiteral("ಹೆಸರು ತುಂಬಾ ಉದ್ದವಾಗಿದೆ (ಗರಿಷ್ಠ 255 ಅಕ್ಷರಗಳು)"); }
// Eight to fourteen digits covers the common retail codes, from EAN-8 to GTIN-14. The part in
// brackets tells the user that an empty field is valid too, so a product without a barcode needs
// no invented one.
QString AppLocalizationsKn::rfBarcodeDigits() const { return QStringLiteral("ಬಾರ್ಕೋಡ್ನಲ್ಲಿ 8 ರಿಂದ 14 ಅಂಕಿಗಳಿರುತ್ತವೆ (ಅಥವಾ ಖಾಲಿ ಬಿಡಿ)"); }
QString AppLocalizationsKn::rfEnterItemNumber() const { return QStringLiteral("ಐಟಂ ಸಂಖ್ಯೆ ಬರೆಯಿರಿ, ಉದಾಹರಣೆಗೆ 14"); }
// Sets the lower end that the digit count in rfItemNumberDigits leaves open: 0 is refused, 1 is
// the first valid number.
QString AppLocalizationsKn::rfItemNumberMin() const { return QStringLiteral("ಐಟಂ ಸಂಖ್ಯೆ 1 ಅಥವಾ ಅದಕ್ಕಿಂತ ಹೆಚ್ಚು ಇರಬೇಕು"); }
QString AppLocalizationsKn::rfSellingPriceFormat() const { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆಯನ್ನು 50 ಅಥವಾ 12.50 ರಂತೆ ಬರೆಯಿರಿ"); }
QString AppLocalizationsKn::rfPurchasePriceFormat() const { return QStringLiteral("ಖರೀದಿ ಬೆಲೆಯನ್ನು 50 ಅಥವಾ 12.50 ರಂತೆ ಬರೆಯಿರಿ"); }
QString AppLocalizationsKn::rfPriceTooLarge() const { return QStringLiteral("ಈ ಬೆಲೆ ತುಂಬಾ ಹೆಚ್ಚಾಗಿದೆ"); }
QString AppLocalizationsKn::rfSellingPricePositive() const { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆ 0 ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬೇಕು"); }
QString AppLocalizationsKn::rfEnterCounted() const { return QStringLiteral("ನೀವು ಎಣಿಸಿದ ಪ್ರಮಾಣವನ್ನು ಬರೆಯಿರಿ"); }
QString AppLocalizationsKn::rfNumberDecimals() const { return QStringLiteral("ದಶಮಾಂಶದ ನಂತರ ಗರಿಷ್ಠ 3 ಅಂಕಿಗಳಿರುವ ಸಂಖ್ಯೆ ಬರೆಯಿರಿ"); }
// Names no field, so it makes sense only where the user can see which value it belongs to.
// rfPriceTooLarge and rfQuantityTooLarge say what is too large.
QString AppLocalizationsKn::rfTooLarge() const { return QStringLiteral("ಇದು ತುಂಬಾ ದೊಡ್ಡದಾಗಿದೆ"); }
QString AppLocalizationsKn::rfSayWhatHappened() const { return QStringLiteral("ಏನಾಯಿತು ಎಂದು ತಿಳಿಸಿ"); }
QString AppLocalizationsKn::rfChooseCategory() const { return QStringLiteral("ವರ್ಗವನ್ನು ಆರಿಸಿ"); }
QString AppLocalizationsKn::rfOwnerAddsItems() const { return QStringLiteral("ಐಟಂ ಅಥವಾ ಸ್ಟಾಕ್ ಅನ್ನು ಮಾಲೀಕರು ಮಾತ್ರ ಸೇರಿಸಬಹುದು"); }
// A typed name goes with the "other" category alone. With a listed category chosen, the name has
// to be left out.
QString AppLocalizationsKn::rfNameOnlyForOthers() const { return QStringLiteral("ಇತರೆ ವರ್ಗಕ್ಕೆ ಮಾತ್ರ ಹೆಸರು ಬರೆಯಬಹುದು"); }
QString AppLocalizationsKn::rfChooseUnit() const { return QStringLiteral("ಘಟಕವನ್ನು ಆಯ್ಕೆಮಾಡಿ"); }
QString AppLocalizationsKn::rfEnterSellingPrice() const { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆ ಬರೆಯಿರಿ"); }
// Zero is a valid level by this wording. Only a minus value is refused, unlike rfOpeningPositive,
// where zero is refused as well.
QString AppLocalizationsKn::rfLowStockNegative() const { return QStringLiteral("ಕಡಿಮೆ-ಸ್ಟಾಕ್ ಮಟ್ಟ ಮೈನಸ್ ಆಗಿರಬಾರದು"); }
QString AppLocalizationsKn::rfOpeningPositive() const { return QStringLiteral("ಆರಂಭಿಕ ಪ್ರಮಾಣ 0 ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬೇಕು"); }
QString AppLocalizationsKn::rfEnterPurchasePrice() const { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ ಬರೆಯಿರಿ"); }
QString AppLocalizationsKn::rfItemAlreadyAdded() const { return QStringLiteral("ಈ ಐಟಂ ಅನ್ನು ಈಗಾಗಲೇ ಸೇರಿಸಲಾಗಿದೆ"); }
QString AppLocalizationsKn::rfQuantityMoreThanZero() const { return QStringLiteral("ಪ್ರಮಾಣ 0 ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬೇಕು"); }
// Says that the product is no longer in the shop, so trying again won't help. rfNotOnDeviceYet is
// the opposite case, a product still on its way to this device.
QString AppLocalizationsKn::rfProductGone() const { return QStringLiteral("ಈ ಉತ್ಪನ್ನ ಈಗ ಅಂಗಡಿಯಲ್ಲಿ ಇಲ್ಲ"); }
// A new selling price needs a starting point, and this asks for it. It doesn't complain about the
// price itself.
QString AppLocalizationsKn::rfChoosePriceDate() const { return QStringLiteral("ಹೊಸ ಮಾರಾಟ ಬೆಲೆ ಯಾವಾಗಿನಿಂದ ಅನ್ವಯಿಸಬೇಕು ಎಂದು ಆಯ್ಕೆಮಾಡಿ"); }
QString AppLocalizationsKn::rfOwnerTakesStockOff() const { return QStringLiteral("ಸ್ಟಾಕ್ ಅನ್ನು ಮಾಲೀಕರು ಮಾತ್ರ ಕಡಿಮೆ ಮಾಡಬಹುದು"); }
QString AppLocalizationsKn::rfNothingToTakeOff() const { return QStringLiteral("ಕಡಿಮೆ ಮಾಡಲು ಸ್ಟಾಕ್ನಲ್ಲಿ ಏನೂ ಇಲ್ಲ"); }
QString AppLocalizationsKn::rfChooseReason() const { return QStringLiteral("ಕಾರಣವನ್ನು ಆರಿಸಿ"); }
// Zero is a proper answer for an empty drawer, so an empty field and a typed 0 must not be treated
// alike. rfEnterCountedAmounts follows the same rule for several amounts.
QString AppLocalizationsKn::rfEnterDrawerCash() const { return QStringLiteral("ಡ್ರಾಯರ್ನಲ್ಲಿರುವ ನಗದು ಬರೆಯಿರಿ, 0 ಅಥವಾ ಅದಕ್ಕಿಂತ ಹೆಚ್ಚು"); }
// Pairs with rfNoShiftOpen: this one answers an opening when a shift is already running at the
// counter, the other a step that needs a running shift.
QString AppLocalizationsKn::rfShiftAlreadyOpen() const { return QStringLiteral("ಈ ಕೌಂಟರ್ನಲ್ಲಿ ಈಗಾಗಲೇ ಒಂದು ಶಿಫ್ಟ್ ತೆರೆದಿದೆ"); }
QString AppLocalizationsKn::rfEnterCountedAmounts() const { return QStringLiteral("ನೀವು ಎಣಿಸಿದ ಮೊತ್ತಗಳನ್ನು ಬರೆಯಿರಿ, 0 ಅಥವಾ ಅದಕ್ಕಿಂತ ಹೆಚ್ಚು"); }
QString AppLocalizationsKn::rfNoShiftOpen() const { return QStringLiteral("ಈ ಕೌಂಟರ್ನಲ್ಲಿ ಯಾವುದೇ ಶಿಫ್ಟ್ ತೆರೆದಿಲ್ಲ"); }
// Gives the reason together with the refusal: a device that takes no payments has no cash to
// count. Opening a shift is therefore no way out here, as it would be after rfNoShiftOpen.
QString AppLocalizationsKn::rfNoShiftOnDevice() const { return QStringLiteral("ಈ ಸಾಧನ ಪಾವತಿ ತೆಗೆದುಕೊಳ್ಳುವುದಿಲ್ಲ, ಆದ್ದರಿಂದ ಇದಕ್ಕೆ ಶಿಫ್ಟ್ ಇಲ್ಲ"); }
QString AppLocalizationsKn::rfOwnerKeepsShifts() const { return QStringLiteral("ಶಿಫ್ಟ್ಗಳು ಮತ್ತು ಅವುಗಳ ಲೆಕ್ಕವನ್ನು ಮಾಲೀಕರ ಸಾಧನ ಮಾತ್ರ ಇಡಬಹುದು"); }
// The cart texts split the work between two kinds of device. The helper device sends a cart and
// takes it back, while the cash counter holds waiting carts and turns them down, as
// rfCounterHoldsCarts and rfCounterTurnsCartDown say.
QString AppLocalizationsKn::rfHelperSendsCart() const { return QStringLiteral("ಕಾರ್ಟ್ ಅನ್ನು ಕ್ಯಾಶ್ ಕೌಂಟರ್ಗೆ ಸಹಾಯಕ ಸಾಧನ ಮಾತ್ರ ಕಳುಹಿಸುತ್ತದೆ"); }
// Covers a cart already sent and a cart removed in one sentence, in the same way as
// rfBillAlreadyDone does for bills.
QString AppLocalizationsKn::rfCartAlreadySent() const { return QStringLiteral("ಈ ಕಾರ್ಟ್ ಅನ್ನು ಈಗಾಗಲೇ ಕಳುಹಿಸಲಾಗಿದೆ ಅಥವಾ ತೆಗೆದುಹಾಕಲಾಗಿದೆ"); }
QString AppLocalizationsKn::rfCartEmpty() const { return QStringLiteral("ಕಾರ್ಟ್ನಲ್ಲಿ ಯಾವುದೇ ಐಟಂ ಇಲ್ಲ"); }
QString AppLocalizationsKn::rfHelperTakesCartBack() const { return QStringLiteral("ಕಾರ್ಟ್ ಅನ್ನು ಸಹಾಯಕ ಸಾಧನ ಮಾತ್ರ ವಾಪಸ್ ತೆಗೆದುಕೊಳ್ಳುತ್ತದೆ"); }
// The cart is not on this device at all. rfCartNotWaiting is for a cart that is known but no
// longer waiting, and rfCartUnreadable for one whose contents can't be read.
QString AppLocalizationsKn::rfCartNotHere() const { return QStringLiteral("ಆ ಕಾರ್ಟ್ ಈ ಸಾಧನದಲ್ಲಿ ಇಲ್ಲ"); }
// Speaks about time, not permission: the cart can no longer be taken back. rfHelperTakesCartBack
// is the text for the wrong kind of device.
QString AppLocalizationsKn::rfCartTooLateToTakeBack() const { return QStringLiteral("ಆ ಕಾರ್ಟ್ ಅನ್ನು ಈಗ ವಾಪಸ್ ತೆಗೆದುಕೊಳ್ಳಲು ಆಗುವುದಿಲ್ಲ"); }
QString AppLocalizationsKn::rfCounterHoldsCarts() const { return QStringLiteral("ಕಾಯುತ್ತಿರುವ ಕಾರ್ಟ್ಗಳು ಕ್ಯಾಶ್ ಕೌಂಟರ್ನಲ್ಲಿ ಮಾತ್ರ ಇರುತ್ತವೆ"); }
QString AppLocalizationsKn::rfCartNotWaiting() const { return QStringLiteral("ಆ ಕಾರ್ಟ್ ಈಗ ಕಾಯುತ್ತಿಲ್ಲ"); }
QString AppLocalizationsKn::rfCartUnreadable() const { return QStringLiteral("ಆ ಕಾರ್ಟ್ ಅನ್ನು ಓದಲಾಗಲಿಲ್ಲ"); }
QString AppLocalizationsKn::rfCounterTurnsCartDown() const { return QStringLiteral("ಕಾರ್ಟ್ ಅನ್ನು ಕ್ಯಾಶ್ ಕೌಂಟರ್ ಮಾತ್ರ ತಿರಸ್ಕರಿಸಬಹುದು"); }
// Restricts the figures to the owner's device, while rfProfitUnreadable means that the report came
// but could not be read. The reports have the same pair in rfOwnerKeepsReports and
// rfReportsUnreadable.
QString AppLocalizationsKn::rfOwnerKeepsProfit() const { return QStringLiteral("ಲಾಭದ ಅಂಕಿಅಂಶಗಳನ್ನು ಮಾಲೀಕರ ಸಾಧನ ಮಾತ್ರ ಇಡಬಹುದು"); }
QString AppLocalizationsKn::rfProfitUnreadable() const { return QStringLiteral("ಲಾಭದ ವರದಿಯನ್ನು ಓದಲಾಗುತ್ತಿಲ್ಲ"); }
QString AppLocalizationsKn::rfOwnerKeepsReports() const { return QStringLiteral("ವರದಿಗಳ ಅಂಕಿಅಂಶಗಳನ್ನು ಮಾಲೀಕರ ಸಾಧನ ಮಾತ್ರ ಇಡಬಹುದು"); }
QString AppLocalizationsKn::rfReportsUnreadable() const { return QStringLiteral("ವರದಿಗಳ ಉತ್ತರವನ್ನು ಓದಲಾಗುತ್ತಿಲ್ಲ"); }

// The limit comes as text and is shown unchanged, so its digits are the caller's choice. The
// spaces around it belong to the two literals: "80" gives "at most 80 characters" with one space
// on each side.
QString AppLocalizationsKn::rfAtMostChars(const QString& n) const {
    return QStringLiteral("ಗರಿಷ್ಠ ") + n + QStringLiteral(" ಅಕ್ಷರಗಳು");
}
QString AppLocalizationsKn::rfNoteAtMostChars(const QString& n) const {
    return QStringLiteral("ಟಿಪ್ಪಣಿ ಗರಿಷ್ಠ ") + n + QStringLiteral(" ಅಕ್ಷರಗಳಷ್ಟು ಇರಬಹುದು");
}
// Takes the name first and the number second, the reverse of rfItemNumberUsedBy. Both are QString,
// so the compiler accepts a swapped call and the text comes out wrong. Joining with + also means
// that a name containing %1 is shown as typed, which chained arg() calls would not promise.
QString AppLocalizationsKn::rfBarcodeUsedBy(const QString& name, const QString& itemNumber) const {
    return QStringLiteral("ಈ ಬಾರ್ಕೋಡ್ ಈಗಾಗಲೇ ") + name + QStringLiteral(" (#") + itemNumber + QStringLiteral(") ನಲ್ಲಿ ಬಳಕೆಯಲ್ಲಿದೆ");
}
// Adds the # itself, so the number has to come bare: "27" is shown as #27, while "#27" would be
// shown with two signs.
QString AppLocalizationsKn::rfItemNotFound(const QString& itemNumber) const {
    return QStringLiteral("ಐಟಂ #") + itemNumber + QStringLiteral(" ಸಿಗಲಿಲ್ಲ");
}
// The number comes first here because the sentence is about the number, and the name tells who
// holds it. See rfBarcodeUsedBy for the other order.
QString AppLocalizationsKn::rfItemNumberUsedBy(const QString& itemNumber, const QString& name) const {
    return QStringLiteral("ಐಟಂ ಸಂಖ್ಯೆ #") + itemNumber + QStringLiteral(" ಈಗಾಗಲೇ ") + name + QStringLiteral(" ನಲ್ಲಿ ಬಳಕೆಯಲ್ಲಿದೆ");
}
// The quantity and the unit arrive as two strings and get a single space between them: "2.5" and
// "kg" read as 2.5 kg. The unit is inserted as given, so it has to be in the user's language
// already.
QString AppLocalizationsKn::rfOnlyInStock(const QString& quantity, const QString& unit) const {
    return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ ಕೇವಲ ") + quantity + QStringLiteral(" ") + unit + QStringLiteral(" ಇದೆ. ಅದಕ್ಕಿಂತ ಹೆಚ್ಚು ತೆಗೆಯಲು ಸಾಧ್ಯವಿಲ್ಲ.");
}
// The product name opens the sentence and the literal begins with a space, so an empty name would
// leave a sentence starting with a blank and no subject. The text asks for another try after the
// next update, so the state is meant to pass.
QString AppLocalizationsKn::rfNotOnDeviceYet(const QString& product) const {
    return product + QStringLiteral(" ಇನ್ನೂ ಈ ಸಾಧನದಲ್ಲಿ ಇಲ್ಲ. ಮುಂದಿನ ನವೀಕರಣದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
// The reason is placed after "but" and followed by a full stop from this text, so it must be a
// clause without one. lanReasonOtherCounter, lanReasonAlreadyBilled and lanReasonHubRefused have
// that shape. The last sentence is the important one for the shop: payment was taken here, the
// server accepts one sale for the cart, and the user must check that the customer did not pay
// twice.
QString AppLocalizationsKn::lanCartPaidBut(const QString& cart, const QString& reason) const {
    return QStringLiteral("ಕಾರ್ಟ್ ") + cart + QStringLiteral(": ಈ ಕೌಂಟರ್ ಪಾವತಿ ತೆಗೆದುಕೊಂಡಿತು, ಆದರೆ ") + reason + QStringLiteral(". ಸರ್ವರ್ ಇದಕ್ಕೆ ಒಂದು ಮಾರಾಟವನ್ನು ಮಾತ್ರ ಸ್ವೀಕರಿಸುತ್ತದೆ. ಗ್ರಾಹಕರಿಂದ ಎರಡು ಬಾರಿ ಹಣ ತೆಗೆದುಕೊಂಡಿಲ್ಲ ಎಂದು ಪರಿಶೀಲಿಸಿ.");
}
// The cause follows a colon and gets its full stop here, so it must not end with one. The lanWhy
// texts fit. The closing sentence warns that the counters may now disagree about the cart, since
// the hub did not get this message.
QString AppLocalizationsKn::lanMessageDropped(const QString& cart, const QString& why) const {
    return QStringLiteral("ಕಾರ್ಟ್ ") + cart + QStringLiteral(" ಬಗ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಹಬ್ಗೆ ಕಳುಹಿಸಿದ ಸಂದೇಶವನ್ನು ಕೈಬಿಡಲಾಯಿತು: ") + why + QStringLiteral(". ಆ ಕಾರ್ಟ್ ಬಗ್ಗೆ ಕೌಂಟರ್ಗಳ ನಡುವೆ ಒಮ್ಮತ ಇಲ್ಲದಿರಬಹುದು.");
}
// The second argument goes in brackets after the cart and names the action that was lost. It has
// to be a short phrase such as those in the lanWhat texts, not a sentence. The 24 hours are
// written out here, and again in lanCartExpired and lanStockExpired.
QString AppLocalizationsKn::lanMessageUndelivered(const QString& cart, const QString& what) const {
    return QStringLiteral("ಕಾರ್ಟ್ ") + cart + QStringLiteral(" (") + what + QStringLiteral(") ಬಗ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಹಬ್ಗೆ ಕಳುಹಿಸಿದ ಸಂದೇಶ 24 ಗಂಟೆಗಳಲ್ಲಿ ತಲುಪಲಿಲ್ಲ ಮತ್ತು ಕೈಬಿಡಲಾಯಿತು. ಆ ಕಾರ್ಟ್ ಬಗ್ಗೆ ಕೌಂಟರ್ಗಳ ನಡುವೆ ಒಮ್ಮತ ಇಲ್ಲದಿರಬಹುದು.");
}
// The order of arguments differs from the order on screen: the counter comes first in the text,
// then the bill, then the token and amount in brackets, then the counter once more. With bill B12,
// counter C2, token 7 and amount ₹340 it begins with C2 and shows B12 (token #7, ₹340). All four
// are QString, so a mixed-up call still compiles. The # is added here.
QString AppLocalizationsKn::lanCartExpired(const QString& bill, const QString& counter, const QString& token, const QString& amount) const {
    return counter + QStringLiteral(" ನಿಂದ ಕಾರ್ಟ್ ") + bill + QStringLiteral(" (ಟೋಕನ್ #") + token + QStringLiteral(", ") + amount + QStringLiteral(") ಅಂಗಡಿಯ ವೈ-ಫೈ ಮೂಲಕ ಬಂದಿತು ಮತ್ತು 24 ಗಂಟೆಗಳಲ್ಲಿ ಪೂರ್ಣಗೊಳ್ಳಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಅದನ್ನು ಈ ಕೌಂಟರ್ನ ಪಟ್ಟಿಯಿಂದ ತೆಗೆಯಲಾಯಿತು. ಗ್ರಾಹಕರಿಗೆ ಸೇವೆ ಸಿಕ್ಕಿದೆಯೇ ಎಂದು ") + counter + QStringLiteral(" ಜೊತೆ ಪರಿಶೀಲಿಸಿ.");
}
// Puts the word for "counter" before the value, so it needs the bare code. Passing the result of
// hdrCounter would show the word twice. The text tells the user that stock taken off here for
// another counter's sale was added back because the sale did not reach the server within 24 hours.
// The figure on screen can therefore rise without a delivery.
QString AppLocalizationsKn::lanStockExpired(const QString& counter, const QString& items) const {
    return QStringLiteral("ಕೌಂಟರ್ ") + counter + QStringLiteral(" ನ ಒಂದು ಮಾರಾಟ (") + items + QStringLiteral(") ಈ ಕೌಂಟರ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಮೂಲಕ ತಿಳಿಯಿತು, ಆದರೆ 24 ಗಂಟೆಗಳಲ್ಲಿ ಸರ್ವರ್ಗೆ ತಲುಪಲಿಲ್ಲ. ಅದು ಇಲ್ಲಿ ಕಡಿಮೆ ಮಾಡಿದ್ದ ಸ್ಟಾಕ್ ಅನ್ನು ಮರಳಿ ಸೇರಿಸಲಾಯಿತು. ಆ ಕೌಂಟರ್ನ ಮಾರಾಟವನ್ನು ಪರಿಶೀಲಿಸಿ.");
}
QString AppLocalizationsKn::lanReasonOtherCounter() const {
    return QStringLiteral("ಇನ್ನೊಂದು ಕೌಂಟರ್ ಕೂಡ ಅದಕ್ಕೆ ಬಿಲ್ ಮಾಡುತ್ತಿತ್ತು");
}
// Joins two outcomes, billed elsewhere and turned down, so the user has to look up which one it
// was.
QString AppLocalizationsKn::lanReasonAlreadyBilled() const {
    return QStringLiteral("ಅದಕ್ಕೆ ಈಗಾಗಲೇ ಬೇರೆಡೆ ಬಿಲ್ ಆಗಿತ್ತು ಅಥವಾ ತಿರಸ್ಕರಿಸಲಾಗಿತ್ತು");
}
// The code is shown unchanged in brackets and is not translated. The clause has no full stop
// because the surrounding sentence adds it.
QString AppLocalizationsKn::lanReasonHubRefused(const QString& code) const {
    return QStringLiteral("ಹಬ್ ನಿರಾಕರಿಸಿತು (") + code + QStringLiteral(")");
}
// The cause lies on this side: the stored cart could not be read again for handing over. The hub
// did not refuse anything, unlike in lanWhyCartRefused and lanWhyCancelRefused.
QString AppLocalizationsKn::lanWhyUnreadable() const {
    return QStringLiteral("ಕಾರ್ಟ್ ಒಪ್ಪಿಸಲು ಅದನ್ನು ಮತ್ತೆ ಓದಲಾಗಲಿಲ್ಲ");
}
// Starts with "it" and leans on lanMessageDropped, which has just named the hub. Used alone, the
// sentence would not say who refused the cart.
QString AppLocalizationsKn::lanWhyCartRefused(const QString& code) const {
    return QStringLiteral("ಅದು ಕಾರ್ಟ್ ಅನ್ನು ನಿರಾಕರಿಸಿತು (") + code + QStringLiteral(")");
}
// Names the hub again, because here "it" already stands for the thing to be cancelled.
QString AppLocalizationsKn::lanWhyCancelRefused(const QString& code) const {
    return QStringLiteral("ಹಬ್ ಅದನ್ನು ರದ್ದುಮಾಡಲು ನಿರಾಕರಿಸಿತು (") + code + QStringLiteral(")");
}
// This and the next three texts are names of actions, without a full stop, made to stand inside
// the brackets of lanMessageUndelivered. A full sentence would not fit there.
QString AppLocalizationsKn::lanWhatSubmit() const {
    return QStringLiteral("ಕಾರ್ಟ್ ಒಪ್ಪಿಸುವುದು");
}
QString AppLocalizationsKn::lanWhatClaim() const {
    return QStringLiteral("ಬಿಲ್ ಮಾಡಲು ಕಾರ್ಟ್ ಹಿಡಿಯುವುದು");
}
QString AppLocalizationsKn::lanWhatComplete() const {
    return QStringLiteral("ಅದರ ಮಾರಾಟ ಪೂರ್ಣಗೊಳಿಸುವುದು");
}
// One name for two actions, a helper taking a cart back and a counter turning it down.
QString AppLocalizationsKn::lanWhatCancel() const {
    return QStringLiteral("ಕಾರ್ಟ್ ವಾಪಸ್ ತೆಗೆದುಕೊಳ್ಳುವುದು ಅಥವಾ ತಿರಸ್ಕರಿಸುವುದು");
}
// Stands on its own as "a sale" when there is no bill number to show. reSaleTitle with an empty
// number would end in a dangling space.
QString AppLocalizationsKn::reSaleUnknown() const {
    return QStringLiteral("ಒಂದು ಮಾರಾಟ");
}
QString AppLocalizationsKn::reSaleTitle(const QString& bill) const {
    return QStringLiteral("ಮಾರಾಟ ") + bill;
}
// The items part comes as finished text, so the count and its plural must be settled before the
// call, as itemCount does: "3 items" and ₹250 give "3 items, total ₹250".
QString AppLocalizationsKn::reSaleDetail(const QString& items, const QString& amount) const {
    return items + QStringLiteral(", ಒಟ್ಟು ") + amount;
}
QString AppLocalizationsKn::reNewItem(const QString& name) const {
    return QStringLiteral("ಹೊಸ ಐಟಂ: ") + name;
}
// Reads as a value after a colon, so it fits where reNewItem would otherwise show an empty name.
QString AppLocalizationsKn::reUnknownName() const {
    return QStringLiteral("ಗೊತ್ತಿಲ್ಲ");
}
QString AppLocalizationsKn::reStockIn(const QString& name) const {
    return QStringLiteral("ಸ್ಟಾಕ್ ಸೇರಿಸಲಾಗಿದೆ: ") + name;
}
// Means "an item" and fits after the colon in reStockIn and reReduceStock when no name is known.
// It differs from reUnknownName, which says that the name is not known.
QString AppLocalizationsKn::reAnItem() const {
    return QStringLiteral("ಒಂದು ಐಟಂ");
}
// Adds no unit. If the unit should be seen, it has to be in the string already.
QString AppLocalizationsKn::reQuantity(const QString& quantity) const {
    return QStringLiteral("ಪ್ರಮಾಣ ") + quantity;
}
QString AppLocalizationsKn::reReduceStock(const QString& name) const {
    return QStringLiteral("ಸ್ಟಾಕ್ ಕಡಿಮೆ ಮಾಡಲಾಗಿದೆ: ") + name;
}
// Worded as the name of an action, "opening the shift", and not as something done. reShiftClose,
// reQuoteAccept and reQuoteDecline do the same, so they stay true when the server has refused the
// action.
QString AppLocalizationsKn::reShiftOpen() const {
    return QStringLiteral("ಶಿಫ್ಟ್ ತೆರೆಯುವುದು");
}
QString AppLocalizationsKn::reShiftClose() const {
    return QStringLiteral("ಶಿಫ್ಟ್ ಮುಚ್ಚುವುದು");
}
QString AppLocalizationsKn::reQuoteAccept() const {
    return QStringLiteral("ರೀಸ್ಟಾಕ್ ಆಫರ್ ಸ್ವೀಕರಿಸುವುದು");
}
QString AppLocalizationsKn::reQuoteDecline() const {
    return QStringLiteral("ರೀಸ್ಟಾಕ್ ಆಫರ್ ತಿರಸ್ಕರಿಸುವುದು");
}
// The most general name, used for no particular kind of change. It pairs with reEffectOther, which
// is just as general about the result.
QString AppLocalizationsKn::reChange() const {
    return QStringLiteral("ಒಂದು ಬದಲಾವಣೆ");
}
// The quantity is the part that could not be taken off, not the part that was. If the user took
// off 5 and the server held 3, the value to pass is 2. The text offers an earlier sale as a
// possible reason, not a certain one, and prepares the user for the phone's stock moving to the
// server's number after the next contact.
QString AppLocalizationsKn::rePartial(const QString& quantity) const {
    return QStringLiteral("ಸರ್ವರ್ನಲ್ಲಿ ಈ ಐಟಂ ನೀವು ಕಡಿಮೆ ಮಾಡಿದ್ದಕ್ಕಿಂತ ಕಡಿಮೆ ಇತ್ತು, ಆದ್ದರಿಂದ ಅದರ ಲೆಕ್ಕದಿಂದ ") + quantity + QStringLiteral(" ಕಡಿಮೆ ಮಾಡಲಾಗಲಿಲ್ಲ (ಬಹುಶಃ ಮೊದಲು ಒಂದು ಮಾರಾಟ ಅಲ್ಲಿಗೆ ತಲುಪಿರಬಹುದು). ಮುಂದಿನ ಬಾರಿ ಸರ್ವರ್ನೊಂದಿಗೆ ಸಂಪರ್ಕಿಸಿದ ನಂತರ ಈ ಫೋನ್ನ ಸ್ಟಾಕ್ ಸರ್ವರ್ನ ಸಂಖ್ಯೆಗೆ ಮರಳುತ್ತದೆ.");
}
// The reEffect texts say what is now true on the server, while the reCause texts say why. Here the
// sale is missing there, so its stock and profit are missing too, although the sale was made on
// the device.
QString AppLocalizationsKn::reEffectSale() const {
    return QStringLiteral("ಈ ಮಾರಾಟ ಸರ್ವರ್ನ ದಾಖಲೆಗಳಲ್ಲಿ ಇಲ್ಲ, ಆದ್ದರಿಂದ ಅಲ್ಲಿ ಅದರ ಸ್ಟಾಕ್ ಮತ್ತು ಲಾಭ ಸೇರಿಲ್ಲ.");
}
QString AppLocalizationsKn::reEffectStockIn() const {
    return QStringLiteral("ಈ ಸ್ಟಾಕ್ ಸರ್ವರ್ನ ದಾಖಲೆಗಳಲ್ಲಿ ಇಲ್ಲ.");
}
// The device has already lowered its stock and the server has not, so the phone's number will go
// back up after the next contact. The text says so in advance, or the rise would look like a
// mistake in counting.
QString AppLocalizationsKn::reEffectStockOut() const {
    return QStringLiteral("ಸರ್ವರ್ ಈ ಸ್ಟಾಕ್ ಅನ್ನು ತನ್ನ ಲೆಕ್ಕದಿಂದ ಕಡಿಮೆ ಮಾಡಲಿಲ್ಲ. ಮುಂದಿನ ಬಾರಿ ಸರ್ವರ್ನೊಂದಿಗೆ ಸಂಪರ್ಕಿಸಿದ ನಂತರ ಈ ಫೋನ್ನ ಸ್ಟಾಕ್ ಸರ್ವರ್ನ ಸಂಖ್ಯೆಗೆ ಮರಳುತ್ತದೆ.");
}
QString AppLocalizationsKn::reEffectProductCreate() const {
    return QStringLiteral("ಸರ್ವರ್ನಲ್ಲಿ ಈ ಐಟಂ ಇಲ್ಲ.");
}
// The effect goes beyond the shift: since the server does not know it, the sales made in it are
// not counted in any shift's tally there.
QString AppLocalizationsKn::reEffectShiftOpen() const {
    return QStringLiteral("ಸರ್ವರ್ಗೆ ಈ ಶಿಫ್ಟ್ ಗೊತ್ತಿಲ್ಲ, ಆದ್ದರಿಂದ ಅದರ ಮಾರಾಟ ಯಾವುದೇ ಲೆಕ್ಕದಲ್ಲಿ ಸೇರುವುದಿಲ್ಲ.");
}
// The count was not recorded, so the two sides differ: closed for the user, still open on the
// server.
QString AppLocalizationsKn::reEffectShiftClose() const {
    return QStringLiteral("ಸರ್ವರ್ ಈ ಎಣಿಕೆಯನ್ನು ದಾಖಲಿಸಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಅಲ್ಲಿ ಶಿಫ್ಟ್ ತೆರೆದೇ ಇರುತ್ತದೆ.");
}
// Says first that no stock was added, because accepting an offer would lead the user to expect it.
// Answering again is possible, which reEffectQuoteDecline promises as well.
QString AppLocalizationsKn::reEffectQuoteAccept() const {
    return QStringLiteral("ಯಾವುದೇ ಸ್ಟಾಕ್ ಸೇರಿಲ್ಲ: ಸರ್ವರ್ ನಿಮ್ಮ ಉತ್ತರವನ್ನು ದಾಖಲಿಸಲಿಲ್ಲ. ನೀವು ಆಫರ್ಗೆ ಮತ್ತೆ ಉತ್ತರಿಸಬಹುದು.");
}
// No word about stock is needed after a declined offer. What matters is that the offer is still
// open on the server.
QString AppLocalizationsKn::reEffectQuoteDecline() const {
    return QStringLiteral("ಸರ್ವರ್ ನಿಮ್ಮ ಉತ್ತರವನ್ನು ದಾಖಲಿಸಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಅಲ್ಲಿ ಆಫರ್ ಇನ್ನೂ ತೆರೆದಿದೆ. ನೀವು ಮತ್ತೆ ಉತ್ತರಿಸಬಹುದು.");
}
QString AppLocalizationsKn::reEffectOther() const {
    return QStringLiteral("ಸರ್ವರ್ ಇದನ್ನು ತೆಗೆದುಕೊಳ್ಳಲಿಲ್ಲ.");
}
// The refusal is passed on from another entry: the item this one depends on was refused first.
// Looking for a mistake in this entry would lead nowhere.
QString AppLocalizationsKn::reCauseProductRefused() const {
    return QStringLiteral("ಇದು ಅವಲಂಬಿಸಿರುವ ಐಟಂ ಅನ್ನು ಸರ್ವರ್ ತಿರಸ್ಕರಿಸಿತು.");
}
// A local cause: the entry could not be read on this device. The server is not blamed, unlike in
// reCauseInvalid.
QString AppLocalizationsKn::reCauseUnreadable() const {
    return QStringLiteral("ಇದನ್ನು ಈ ಸಾಧನದಲ್ಲಿ ಓದಲಾಗಲಿಲ್ಲ.");
}
// Blames the version of the app, so sending again from the same version gives the same result.
QString AppLocalizationsKn::reCauseUnsupported() const {
    return QStringLiteral("ಆ್ಯಪ್ನ ಈ ಆವೃತ್ತಿಗೆ ಇದನ್ನು ಕಳುಹಿಸುವುದು ಗೊತ್ತಿಲ್ಲ.");
}
QString AppLocalizationsKn::reCauseInvalid() const {
    return QStringLiteral("ಇದರಲ್ಲಿ ಸರ್ವರ್ಗೆ ಸ್ವೀಕರಿಸಲಾಗದ ಏನೋ ಸಿಕ್ಕಿತು.");
}
QString AppLocalizationsKn::reCauseUnknownOffer() const {
    return QStringLiteral("ಸರ್ವರ್ಗೆ ಈ ಆಫರ್ ಗೊತ್ತಿಲ್ಲ.");
}
QString AppLocalizationsKn::reCauseUnknownItem() const {
    return QStringLiteral("ಇದರಲ್ಲಿರುವ ಒಂದು ಐಟಂ ಸರ್ವರ್ಗೆ ಗೊತ್ತಿಲ್ಲ.");
}
// Worded as a possibility. Use it where deletion on another device is likely but not known, and
// reCauseUnknownItem where the server has said that it doesn't know the item.
QString AppLocalizationsKn::reCauseMaybeDeleted() const {
    return QStringLiteral("ಐಟಂ ಬೇರೊಂದು ಸಾಧನದಲ್ಲಿ ಅಳಿಸಲ್ಪಟ್ಟಿರಬಹುದು.");
}
// The bill number and the barcode are examples in brackets, not the full list of things that can
// clash.
QString AppLocalizationsKn::reCauseClash() const {
    return QStringLiteral("ಇದು ಸರ್ವರ್ನಲ್ಲಿ ಈಗಾಗಲೇ ಇರುವ ಯಾವುದೋ ಒಂದರೊಂದಿಗೆ ಸಂಘರ್ಷಿಸುತ್ತದೆ (ಉದಾಹರಣೆಗೆ ಅದೇ ಬಿಲ್ ಸಂಖ್ಯೆ ಅಥವಾ ಬಾರ್ಕೋಡ್).");
}
// Shows the status as given, inside brackets: "422" ends the sentence as (422). Without a status
// use reCauseRefused, since an empty string here would leave a pair of empty brackets.
QString AppLocalizationsKn::reCauseRefusedWith(const QString& status) const {
    return QStringLiteral("ಸರ್ವರ್ ಇದನ್ನು ತಿರಸ್ಕರಿಸಿತು (") + status + QStringLiteral(").");
}
QString AppLocalizationsKn::reCauseRefused() const {
    return QStringLiteral("ಸರ್ವರ್ ಇದನ್ನು ತಿರಸ್ಕರಿಸಿತು.");
}
QString AppLocalizationsKn::tooManyTriesUnknown() const {
    return QStringLiteral("ತುಂಬಾ ಪ್ರಯತ್ನಗಳಾಗಿವೆ. ಸ್ವಲ್ಪ ಕಾಯಿರಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
// The waiting time is inserted as a ready phrase with its unit, in the form that waitSeconds and
// waitMinutes return: 30 seconds becomes "30", the plural word, then "wait". A bare number would
// have no unit. With no known time, tooManyTriesUnknown says "a little" instead.
QString AppLocalizationsKn::tooManyTriesWait(const QString& wait) const {
    return QStringLiteral("ತುಂಬಾ ಪ್ರಯತ್ನಗಳಾಗಿವೆ. ದಯವಿಟ್ಟು ") + wait + QStringLiteral(" ಕಾಯಿರಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::adSessionEnded() const {
    return QStringLiteral("ನಿಮ್ಮ ಸೈನ್-ಇನ್ ಮುಗಿದಿದೆ. ಕೌಂಟರ್ಗಳನ್ನು ನಿರ್ವಹಿಸಲು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::adNotAllowed() const {
    return QStringLiteral("ಈ ಸಾಧನಕ್ಕೆ ಇದನ್ನು ಮಾಡಲು ಅನುಮತಿ ಇಲ್ಲ.");
}
QString AppLocalizationsKn::adNotFound() const {
    return QStringLiteral("ಆ ಕೌಂಟರ್ ಈಗ ಅಂಗಡಿಯಲ್ಲಿ ಇಲ್ಲ.");
}
// Names the order of work: a counter has to be removed before another can be added.
QString AppLocalizationsKn::adDeviceLimit() const {
    return QStringLiteral("ಅಂಗಡಿಯಲ್ಲಿ ಈಗಾಗಲೇ ಇರಬಹುದಾದ ಗರಿಷ್ಠ ಕೌಂಟರ್ಗಳಿವೆ. ಮೊದಲು ಒಂದನ್ನು ತೆಗೆದುಹಾಕಿ.");
}
QString AppLocalizationsKn::adInvalid() const {
    return QStringLiteral("ಇದನ್ನು ಸ್ವೀಕರಿಸಲಿಲ್ಲ. ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
// Explains that adding and removing counters needs the internet. It says nothing about billing, so
// it should not be shown for work that goes on offline.
QString AppLocalizationsKn::adOffline() const {
    return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕವಿಲ್ಲ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಇದ್ದಾಗ ಮಾತ್ರ ಕೌಂಟರ್ಗಳನ್ನು ಸೇರಿಸಬಹುದು ಅಥವಾ ತೆಗೆಯಬಹುದು.");
}
// The same sentence stands in roleUnavailable and spUnavailable. A new wording belongs in all
// three.
QString AppLocalizationsKn::adUnavailable() const {
    return QStringLiteral("ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}

// pluralIsOne decides the form for this language, including for 0, so no caller should test for 1
// itself. QString::number writes plain digits without grouping: 1234 stays 1234. The other
// counting methods below work in the same way.
QString AppLocalizationsKn::itemCount(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" ಐಟಂ") : QString::number(n) + QStringLiteral(" ಐಟಂಗಳು");
}
QString AppLocalizationsKn::waitSeconds(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" ಸೆಕೆಂಡ್") : QString::number(n) + QStringLiteral(" ಸೆಕೆಂಡ್ಗಳು");
}
QString AppLocalizationsKn::waitMinutes(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" ನಿಮಿಷ") : QString::number(n) + QStringLiteral(" ನಿಮಿಷಗಳು");
}
// The ending means "in", singular or plural, because spOvShortBanner puts this phrase before the
// goods. It would read oddly as a bare count of shops.
QString AppLocalizationsKn::spOvShops(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" ಅಂಗಡಿಯಲ್ಲಿ") : QString::number(n) + QStringLiteral(" ಅಂಗಡಿಗಳಲ್ಲಿ");
}
// Uses another word for goods than itemCount does, so the two methods are not interchangeable even
// though both count items.
QString AppLocalizationsKn::spOvItems(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" ಸಾಮಗ್ರಿ") : QString::number(n) + QStringLiteral(" ಸಾಮಗ್ರಿಗಳು");
}
// The plural branch differs by more than the ending: it also puts the word for "all" before the
// number. For 4 it reads "in all 4 slow-selling items", and in the singular branch "in 1
// slow-selling item". rbSlowFooter continues the sentence from here.
QString AppLocalizationsKn::rbSlowItems(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" ನಿಧಾನವಾಗಿ ಮಾರಾಟವಾಗುವ ಐಟಂನಲ್ಲಿ") : QStringLiteral("ಎಲ್ಲಾ ") + QString::number(n) + QStringLiteral(" ನಿಧಾನವಾಗಿ ಮಾರಾಟವಾಗುವ ಐಟಂಗಳಲ್ಲಿ");
}

// Shell, dialogs, sheets and shared views.
QString AppLocalizationsKn::tabBilling() const { return QStringLiteral("ಬಿಲ್ಲಿಂಗ್"); }
QString AppLocalizationsKn::tabReports() const { return QStringLiteral("ವರದಿಗಳು"); }
QString AppLocalizationsKn::tabHistory() const { return QStringLiteral("ಹಿಸ್ಟರಿ"); }
QString AppLocalizationsKn::tabRestock() const { return QStringLiteral("ಸ್ಟಾಕ್ ಕೊಟೇಶನ್"); }
QString AppLocalizationsKn::tabSettings() const { return QStringLiteral("ಸೆಟ್ಟಿಂಗ್ಸ್"); }
QString AppLocalizationsKn::exitTitle() const { return QStringLiteral("Tavelko ಮುಚ್ಚಬೇಕೆ?"); }
QString AppLocalizationsKn::exitText() const { return QStringLiteral("ಆ್ಯಪ್ ಮುಚ್ಚುತ್ತದೆ."); }
// Begins with the same sentence as exitText and adds that the current bill is saved. It belongs
// only where a bill really has been kept, because users will close the app relying on it.
QString AppLocalizationsKn::exitTextBillSaved() const { return QStringLiteral("ಆ್ಯಪ್ ಮುಚ್ಚುತ್ತದೆ. ನಿಮ್ಮ ಈಗಿನ ಬಿಲ್ ಸೇವ್ ಆಗಿದೆ."); }
QString AppLocalizationsKn::exitCancel() const { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
// Repeats the verb of exitTitle instead of saying "yes", so the button can be understood without
// reading the question. If one changes its verb, so should the other.
QString AppLocalizationsKn::exitYes() const { return QStringLiteral("ಮುಚ್ಚಿ"); }
QString AppLocalizationsKn::languageTitle() const { return QStringLiteral("ಭಾಷೆ"); }
// Sets two limits to the choice: it applies to this device alone, and names of goods, shops and
// customers stay as they were typed.
QString AppLocalizationsKn::languageNote() const { return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಮಾತ್ರ. ಸಾಮಾನು, ಅಂಗಡಿ ಮತ್ತು ಗ್ರಾಹಕರ ಹೆಸರುಗಳು ನೀವು ಬರೆದಂತೆಯೇ ಇರುತ್ತವೆ."); }
QString AppLocalizationsKn::qrTooLong() const { return QStringLiteral("ಈ QR ಕೋಡ್ ತೋರಿಸಲು ತುಂಬಾ ಉದ್ದವಿದೆ"); }
QString AppLocalizationsKn::qrPayLabel() const { return QStringLiteral("UPI ಮೂಲಕ ಪಾವತಿಸಲು QR ಕೋಡ್"); }
QString AppLocalizationsKn::roleSheetTitle() const { return QStringLiteral("ಪಾತ್ರ ಬದಲಿಸಿ"); }
QString AppLocalizationsKn::roleShopkeeper() const { return QStringLiteral("ಅಂಗಡಿಯವರು"); }
QString AppLocalizationsKn::roleSalesperson() const { return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್"); }
QString AppLocalizationsKn::roleCurrent() const { return QStringLiteral("ಈಗಿನ ಪಾತ್ರ"); }
// Prepares the user for two results of the switch: the shop's data comes to this phone, and the
// phone gets a counter of its own.
QString AppLocalizationsKn::roleShopNotHere() const { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿ ಇನ್ನೂ ಈ ಫೋನ್‌ನಲ್ಲಿ ಇಲ್ಲ. ಅಂಗಡಿಯವರು ಆರಿಸಿದರೆ ಅಂಗಡಿ ಇಲ್ಲಿಗೆ ಬರುತ್ತದೆ ಮತ್ತು ಈ ಫೋನ್‌ಗೆ ತನ್ನದೇ ಕೌಂಟರ್ ಸಿಗುತ್ತದೆ."); }
// A warning about other people's devices: the hub stops for as long as the role lasts, yet the
// counters go on billing on their own phones.
QString AppLocalizationsKn::roleHubWarning() const { return QStringLiteral("ನೀವು ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಆಗಿರುವಾಗ ಅಂಗಡಿಯ Wi-Fi ಹಬ್ ನಿಲ್ಲುತ್ತದೆ. ಕೌಂಟರ್‌ಗಳು ತಮ್ಮ ಫೋನ್‌ಗಳಲ್ಲೇ ಬಿಲ್ಲಿಂಗ್ ಮುಂದುವರಿಸುತ್ತವೆ."); }
QString AppLocalizationsKn::roleSwitching() const { return QStringLiteral("ಬದಲಾಯಿಸಲಾಗುತ್ತಿದೆ…"); }
// Needs the internet for a stated reason, fetching the shop to this phone. roleOfflineSalesperson
// has no such reason to give, which is why the two texts are separate.
QString AppLocalizationsKn::roleOfflineShopkeeper() const { return QStringLiteral("ಅಂಗಡಿಯವರಿಗೆ ಬದಲಾಗಲು, ನಿಮ್ಮ ಅಂಗಡಿಯನ್ನು ಇಲ್ಲಿಗೆ ತರಲು ಈ ಫೋನ್‌ನಲ್ಲಿ ಇಂಟರ್ನೆಟ್ ಬೇಕು. ಫೋನ್ ಆನ್‌ಲೈನ್ ಆದಾಗ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
QString AppLocalizationsKn::roleOfflineSalesperson() const { return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್‌ಗೆ ಬದಲಾಗಲು ಇಂಟರ್ನೆಟ್ ಬೇಕು. ಫೋನ್ ಆನ್‌ಲೈನ್ ಆದಾಗ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
QString AppLocalizationsKn::roleNotAllowed() const { return QStringLiteral("ಈ ಖಾತೆಯಿಂದ ಸೈನ್ ಇನ್ ಆಗಲು ಸಾಧ್ಯವಿಲ್ಲ."); }
QString AppLocalizationsKn::roleUnavailable() const { return QStringLiteral("ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
QString AppLocalizationsKn::ownerOnly() const { return QStringLiteral("ಮಾಲೀಕರಿಗೆ ಮಾತ್ರ"); }
// Both the noun and the verb change with the number, so whole sentences are kept for each form
// instead of swapping one word. The sentence also tells the user how to get the sales sent, by
// switching to the shopkeeper role.
QString AppLocalizationsKn::roleWaitingSales(qint64 count) const {
    return pluralIsOne(count) ? QString::number(count) + QStringLiteral(" ಮಾರಾಟ ಕಳುಹಿಸಲು ಬಾಕಿ ಇದೆ. ಕಳುಹಿಸಲು ಅಂಗಡಿಯವರಿಗೆ ಬದಲಾಗಿ.") : QString::number(count) + QStringLiteral(" ಮಾರಾಟಗಳು ಕಳುಹಿಸಲು ಬಾಕಿ ಇವೆ. ಕಳುಹಿಸಲು ಅಂಗಡಿಯವರಿಗೆ ಬದಲಾಗಿ.");
}
// Adds the word for "counter" before a bare code: "C2" becomes "counter C2". Texts that add the
// word themselves, such as lanStockExpired, need the code and not this result.
QString AppLocalizationsKn::hdrCounter(const QString& code) const { return QStringLiteral("ಕೌಂಟರ್ ") + code; }

// Session gate, sign-in screens and creating a shop.
QString AppLocalizationsKn::finishHeading() const { return QStringLiteral("ನೀವು ಸೈನ್ ಇನ್ ಆಗಿದ್ದೀರಿ, ಆದರೆ ಸೆಟಪ್ ಪೂರ್ಣಗೊಳಿಸಲು ಆಗಲಿಲ್ಲ."); }
// pcsOfflineApproved and pcsUnavailableApproved tell the user to tap a button by these very words,
// so a new label here has to be copied into both.
QString AppLocalizationsKn::tryAgain() const { return QStringLiteral("ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ"); }
// cpSessionEnded points to this label by its wording. Changing it here alone would send users
// looking for a button that is no longer called that.
QString AppLocalizationsKn::useDifferentNumber() const { return QStringLiteral("ಬೇರೆ ಸಂಖ್ಯೆ ಬಳಸಿ"); }
QString AppLocalizationsKn::spInvalidPhone() const { return QStringLiteral("ಈ ಸಂಖ್ಯೆ ಸ್ವೀಕಾರವಾಗಲಿಲ್ಲ. ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
// The user may type the code again. spCodeExpired and spTooManyWrong ask for a new code instead,
// because there the old one is of no more use.
QString AppLocalizationsKn::spWrongCode() const { return QStringLiteral("ಈ ಕೋಡ್ ಸರಿಯಿಲ್ಲ. ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
QString AppLocalizationsKn::spCodeExpired() const { return QStringLiteral("ಈ ಕೋಡ್‌ನ ಅವಧಿ ಮುಗಿದಿದೆ. ಹೊಸ ಕೋಡ್ ಕಳುಹಿಸಿ."); }
QString AppLocalizationsKn::spOffline() const { return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕವಿಲ್ಲ. ಸಂಪರ್ಕಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
QString AppLocalizationsKn::spUnavailable() const { return QStringLiteral("ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
// Gives the steps in the order they must be done: remove an unused counter on another phone, ask
// for a new code, then sign in here. Without the new code the last step would fail on a used or
// old one.
QString AppLocalizationsKn::spDeviceLimit() const { return QStringLiteral("ಈ ಅಂಗಡಿಯಲ್ಲಿ ಈಗಾಗಲೇ ಗರಿಷ್ಠ ಸಾಧನಗಳಿವೆ, ಆದ್ದರಿಂದ ಈ ಫೋನ್ ಸೇರಿಸಲು ಆಗುವುದಿಲ್ಲ. ನಿಮ್ಮ ಇನ್ನೊಂದು ಫೋನ್‌ನಲ್ಲಿ ಕೌಂಟರ್‌ಗಳನ್ನು ತೆರೆಯಿರಿ, ಈಗ ಬಳಸದ ಕ್ಯಾಷಿಯರ್ ಅಥವಾ ಸಹಾಯಕ ಕೌಂಟರ್ ತೆಗೆದುಹಾಕಿ, ನಂತರ ಹೊಸ ಕೋಡ್ ಕೇಳಿ ಇಲ್ಲಿ ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ."); }
QString AppLocalizationsKn::spTooManyWrong() const { return QStringLiteral("ತುಂಬಾ ಸಲ ತಪ್ಪು ಕೋಡ್ ಹಾಕಲಾಗಿದೆ. ಹೊಸ ಕೋಡ್ ಕಳುಹಿಸಿ."); }
// Concerns a computer, where the sign-in is kept in the system keyring. The keyring has to be open
// before a new code is asked for, or the next sign-in could not be kept either.
QString AppLocalizationsKn::spKeyringClosed() const { return QStringLiteral("ಸೈನ್ ಇನ್ ಉಳಿಸಿಕೊಳ್ಳಲು ಕಂಪ್ಯೂಟರ್‌ನ ಕೀರಿಂಗ್ ತೆರೆದಿರಬೇಕು. ಅದನ್ನು ತೆರೆಯಿರಿ, ಅಥವಾ ಕಂಪ್ಯೂಟರ್ ಕೇಳಿದಾಗ ಹೊಸದನ್ನು ರಚಿಸಿ, ನಂತರ ಹೊಸ ಕೋಡ್ ಕೇಳಿ ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ."); }
QString AppLocalizationsKn::soSignInAgain() const { return QStringLiteral("ದಯವಿಟ್ಟು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಆಗಿ."); }
QString AppLocalizationsKn::soCannotSignIn() const { return QStringLiteral("ಈ ಖಾತೆ ಈ ಸಾಧನದಲ್ಲಿ ಸೈನ್ ಇನ್ ಆಗಲು ಸಾಧ್ಯವಿಲ್ಲ."); }
QString AppLocalizationsKn::soPairAgain() const { return QStringLiteral("ಅಂಗಡಿ ಮಾಲೀಕರಿಂದ ಹೊಸ ಜೋಡಣೆ ಕೋಡ್ ಕೇಳಿ."); }
// Says both why to sign in again, to send what is waiting, and that what is on this device is
// kept. The second part is a promise, so it must not be shown after data has been cleared.
QString AppLocalizationsKn::soKeepData() const { return QStringLiteral("ಕಾಯುತ್ತಿರುವುದನ್ನು ಕಳುಹಿಸಲು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಆಗಿ. ಈ ಸಾಧನದಲ್ಲಿರುವ ಎಲ್ಲವನ್ನೂ ಉಳಿಸಲಾಗಿದೆ."); }
// The way out is the number of the owner whose shop is already on this device, not the number just
// tried.
QString AppLocalizationsKn::soOtherShop() const { return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಬೇರೆ ಅಂಗಡಿಯ ಡೇಟಾ ಇದೆ. ಆ ಅಂಗಡಿಯ ಮಾಲೀಕರ ಫೋನ್ ಸಂಖ್ಯೆಯೊಂದಿಗೆ ಸೈನ್ ಇನ್ ಆಗಿ."); }
QString AppLocalizationsKn::welcomeHeading() const { return QStringLiteral("ನೀವು Tavelko ಅನ್ನು ಹೇಗೆ ಬಳಸುತ್ತೀರಿ?"); }
QString AppLocalizationsKn::welcomeShopkeeperTitle() const { return QStringLiteral("ಅಂಗಡಿಯವರು"); }
QString AppLocalizationsKn::welcomeShopkeeperBody() const { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಯ ಬಿಲ್, ಸ್ಟಾಕ್ ಮತ್ತು ಲಾಭ"); }
QString AppLocalizationsKn::welcomeSellerTitle() const { return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ / ಸಗಟು ಮಾರಾಟಗಾರ"); }
QString AppLocalizationsKn::welcomeSellerBody() const { return QStringLiteral("ಸ್ಟಾಕ್ ಕಡಿಮೆ ಇರುವ ಅಂಗಡಿಗಳನ್ನು ಹುಡುಕಿ, ಕೊಟೇಶನ್ ಕಳುಹಿಸಿ"); }
QString AppLocalizationsKn::welcomeLastUsed() const { return QStringLiteral("ಕಳೆದ ಬಾರಿ"); }
QString AppLocalizationsKn::welcomePairDevice() const { return QStringLiteral("ಕ್ಯಾಷಿಯರ್ ಅಥವಾ ಸಹಾಯಕರೇ? ಈ ಸಾಧನವನ್ನು ಅಂಗಡಿಗೆ ಜೋಡಿಸಿ"); }
QString AppLocalizationsKn::pairLaterTitle() const { return QStringLiteral("ಈ ಸಾಧನವನ್ನು ಜೋಡಿಸಿ"); }
QString AppLocalizationsKn::pairLaterText() const {
    return QStringLiteral("ಈ ಸಾಧನವನ್ನು ಅಂಗಡಿಗೆ ಜೋಡಿಸುವ ಸೌಲಭ್ಯ ಆ್ಯಪ್‌ನ ಮುಂದಿನ ಆವೃತ್ತಿಯೊಂದರಲ್ಲಿ ಬರಲಿದೆ.");
}
QString AppLocalizationsKn::back() const { return QStringLiteral("ಹಿಂದೆ"); }
QString AppLocalizationsKn::signInPhoneTitle() const { return QStringLiteral("ನಿಮ್ಮ ಮೊಬೈಲ್ ಸಂಖ್ಯೆ ನಮೂದಿಸಿ"); }
// The length of six is also written in signInHelp and signInCodeLabel. A different code length
// means changing all three.
QString AppLocalizationsKn::signInCodeTitle() const { return QStringLiteral("6 ಅಂಕಿಯ ಕೋಡ್ ನಮೂದಿಸಿ"); }
QString AppLocalizationsKn::signInHelp() const { return QStringLiteral("ನಾವು SMS ಮೂಲಕ 6 ಅಂಕಿಯ ಕೋಡ್ ಕಳುಹಿಸುತ್ತೇವೆ."); }
QString AppLocalizationsKn::signInPhoneLabel() const { return QStringLiteral("ಮೊಬೈಲ್ ಸಂಖ್ಯೆ"); }
QString AppLocalizationsKn::signInSendCode() const { return QStringLiteral("ಕೋಡ್ ಕಳುಹಿಸಿ"); }
QString AppLocalizationsKn::signInSending() const { return QStringLiteral("ಕಳುಹಿಸಲಾಗುತ್ತಿದೆ…"); }
// The prefix +91 and its space are added here, so the number must come without a country code, or
// it would be shown twice.
QString AppLocalizationsKn::signInCodeSentTo(const QString& number) const { return QStringLiteral("+91 ") + number + QStringLiteral(" ಗೆ SMS ಮೂಲಕ ಕಳುಹಿಸಲಾಗಿದೆ"); }
QString AppLocalizationsKn::signInChange() const { return QStringLiteral("ಬದಲಾಯಿಸಿ"); }
QString AppLocalizationsKn::signInCodeLabel() const { return QStringLiteral("6 ಅಂಕಿಯ ಕೋಡ್"); }
QString AppLocalizationsKn::signInSigningIn() const { return QStringLiteral("ಸೈನ್ ಇನ್ ಆಗುತ್ತಿದೆ…"); }
QString AppLocalizationsKn::signInChecking() const { return QStringLiteral("ಕೋಡ್ ಪರಿಶೀಲಿಸಲಾಗುತ್ತಿದೆ…"); }
QString AppLocalizationsKn::signInVerify() const { return QStringLiteral("ಸೈನ್ ಇನ್ ಮಾಡಿ"); }
// The unit is the symbol s, which has no plural, so this needs no choice through pluralIsOne: 30
// and 1 read the same way. After the waiting time the wording goes on as in signInResend, and the
// label stays alike when the countdown ends.
QString AppLocalizationsKn::signInResendWait(qint64 seconds) const { return QString(QString::number(seconds)) + QStringLiteral(" s ನಂತರ ಕೋಡ್ ಮತ್ತೆ ಕಳುಹಿಸಿ"); }
QString AppLocalizationsKn::signInResend() const { return QStringLiteral("ಕೋಡ್ ಮತ್ತೆ ಕಳುಹಿಸಿ"); }
QString AppLocalizationsKn::landSellerOnlyTitle() const { return QStringLiteral("ಈ ಸಂಖ್ಯೆಯಲ್ಲಿ ಇನ್ನೂ ಅಂಗಡಿ ಇಲ್ಲ"); }
// For a number that has a salesperson account and no shop. It offers to go on with the account
// that exists, and landCreateShop names the other way.
QString AppLocalizationsKn::landSellerOnlyBody() const { return QStringLiteral("ಈ ಸಂಖ್ಯೆಗೆ ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ಇದೆ, ಆದರೆ ಅಂಗಡಿ ಇಲ್ಲ. ನೀವು ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಆಗಿ ಮುಂದುವರಿಯಬಹುದು."); }
QString AppLocalizationsKn::landContinueSeller() const { return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಆಗಿ ಮುಂದುವರಿಯಿರಿ"); }
QString AppLocalizationsKn::landCreateShop() const { return QStringLiteral("ನನ್ನ ಅಂಗಡಿ ರಚಿಸಿ"); }
// This title suits two cases that differ in the text below it: landShopOnlyBody when the number
// has a shop, landNoSellerBody when the user can create the account right away.
QString AppLocalizationsKn::landNoSellerTitle() const { return QStringLiteral("ಈ ಸಂಖ್ಯೆಯಲ್ಲಿ ಇನ್ನೂ ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ಇಲ್ಲ"); }
// Assures an owner that the shop stays as it is, since adding a second account to the same number
// could look like replacing the first.
QString AppLocalizationsKn::landShopOnlyBody() const { return QStringLiteral("ಈ ಸಂಖ್ಯೆಗೆ ಒಂದು ಅಂಗಡಿ ಇದೆ. ನಿಮ್ಮ ಅಂಗಡಿ ಈಗ ಇರುವಂತೆಯೇ ಇರುತ್ತದೆ."); }
QString AppLocalizationsKn::landContinueShop() const { return QStringLiteral("ನನ್ನ ಅಂಗಡಿಗೆ ಮುಂದುವರಿಯಿರಿ"); }
QString AppLocalizationsKn::landAddSeller() const { return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ಸೇರಿಸಿ"); }
// The number of steps is written as a word, "five", so a search for the digit won't find it when
// the sign-up gets longer or shorter.
QString AppLocalizationsKn::landNoSellerBody() const { return QStringLiteral("ನೀವು ಈಗಲೇ ರಚಿಸಬಹುದು. ಇದಕ್ಕೆ ಐದು ಚಿಕ್ಕ ಹಂತಗಳಿವೆ."); }
QString AppLocalizationsKn::landCreateSeller() const { return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ರಚಿಸಿ"); }
QString AppLocalizationsKn::landCannotTitle() const { return QStringLiteral("ಈ ಖಾತೆ ಸೈನ್ ಇನ್ ಆಗಲು ಸಾಧ್ಯವಿಲ್ಲ"); }
QString AppLocalizationsKn::landCannotBody() const { return QStringLiteral("ಈ ಅಂಗಡಿ ಅಥವಾ ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ಈಗ ಸಕ್ರಿಯವಾಗಿಲ್ಲ."); }
QString AppLocalizationsKn::pcsTitle() const { return QStringLiteral("ನಿಮ್ಮ ಫೋನ್ ಮೂಲಕ ಸೈನ್ ಇನ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::pcsQrLabel() const { return QStringLiteral("ಈ ಕಂಪ್ಯೂಟರ್‌ನ ಸೈನ್-ಇನ್ ಕೋಡ್"); }
// The time is set in the middle of the sentence, "this code works for another ... ", so it has to
// be the time left and not the clock time of its end.
QString AppLocalizationsKn::pcsCountdown(const QString& time) const { return QStringLiteral("ಈ ಕೋಡ್ ಇನ್ನೂ ") + time + QStringLiteral(" ಕೆಲಸ ಮಾಡುತ್ತದೆ"); }
QString AppLocalizationsKn::pcsWaiting() const { return QStringLiteral("ನಿಮ್ಮ ಫೋನ್‌ನ ಅನುಮೋದನೆಗಾಗಿ ಕಾಯಲಾಗುತ್ತಿದೆ…"); }
QString AppLocalizationsKn::pcsFinishing() const { return QStringLiteral("ಅನುಮೋದಿಸಲಾಗಿದೆ. ಸೈನ್ ಇನ್ ಆಗುತ್ತಿದೆ…"); }
QString AppLocalizationsKn::pcsDenied() const { return QStringLiteral("ನಿಮ್ಮ ಫೋನ್‌ನಲ್ಲಿ ಸೈನ್ ಇನ್ ನಿರಾಕರಿಸಲಾಗಿದೆ."); }
// This label is quoted in pcsApproverGone, pcsSessionEnded and pcsCannotOpen, which tell the user
// to tap it. Rename it in all four places together.
QString AppLocalizationsKn::pcsNewCode() const { return QStringLiteral("ಹೊಸ ಕೋಡ್ ತೋರಿಸಿ"); }
QString AppLocalizationsKn::pcsUseCode() const { return QStringLiteral("ಬದಲಾಗಿ ಫೋನ್ ಸಂಖ್ಯೆ ಮತ್ತು ಕೋಡ್ ಬಳಸಿ"); }
// The first step has one text per role, because the phone must be signed in with the role that the
// computer is to open. Steps two and three are the same for both.
QString AppLocalizationsKn::pcsStep1Seller() const { return QStringLiteral("ನಿಮ್ಮ ಫೋನ್‌ನಲ್ಲಿ Tavelko ತೆರೆಯಿರಿ ಮತ್ತು ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಆಗಿ ಸೈನ್ ಇನ್ ಮಾಡಿ."); }
QString AppLocalizationsKn::pcsStep1Owner() const { return QStringLiteral("ನಿಮ್ಮ ಫೋನ್‌ನಲ್ಲಿ Tavelko ತೆರೆಯಿರಿ ಮತ್ತು ಅಂಗಡಿ ಮಾಲೀಕರಾಗಿ ಸೈನ್ ಇನ್ ಮಾಡಿ."); }
QString AppLocalizationsKn::pcsStep2() const { return QStringLiteral("ಮೆನು ಟ್ಯಾಪ್ ಮಾಡಿ ಮತ್ತು ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಸೈನ್ ಇನ್ ಆಯ್ಕೆಮಾಡಿ."); }
QString AppLocalizationsKn::pcsStep3() const { return QStringLiteral("ಕ್ಯಾಮೆರಾವನ್ನು ಈ ಕೋಡ್ ಕಡೆ ಹಿಡಿಯಿರಿ, ನಂತರ ಅನುಮೋದಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ."); }
// The 30 days here and the 12 hours in pcsRememberShared are promises written into the labels.
// They must match how long a sign-in really lasts.
QString AppLocalizationsKn::pcsRememberDevice() const { return QStringLiteral("ನನ್ನ PC: 30 ದಿನ ಸೈನ್ ಇನ್ ಆಗಿರಲಿ"); }
QString AppLocalizationsKn::pcsRememberShared() const { return QStringLiteral("ಹಂಚಿಕೊಂಡ PC: 12 ಗಂಟೆಗಳ ನಂತರ ಸೈನ್ ಔಟ್"); }
// Unlike spDeviceLimit it asks for no new code, because this sign-in goes through approval on a
// phone and not through a typed code.
QString AppLocalizationsKn::pcsDeviceLimit() const { return QStringLiteral("ಈ ಅಂಗಡಿಯಲ್ಲಿ ಈಗಾಗಲೇ ಗರಿಷ್ಠ ಸಾಧನಗಳಿವೆ, ಆದ್ದರಿಂದ ಈ ಕಂಪ್ಯೂಟರ್ ಸೇರಿಸಲು ಆಗುವುದಿಲ್ಲ. ನಿಮ್ಮ ಫೋನ್‌ನಲ್ಲಿ ಕೌಂಟರ್‌ಗಳನ್ನು ತೆರೆಯಿರಿ, ಈಗ ಬಳಸದ ಕೌಂಟರ್ ತೆಗೆದುಹಾಕಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
// Trying again with the same approval can't help here, as the approving account no longer has the
// role. Hence the new code and a phone that does have it.
QString AppLocalizationsKn::pcsApproverGone() const { return QStringLiteral("ಅನುಮೋದಿಸಿದ ಖಾತೆಗೆ ಈಗ ಆ ಪಾತ್ರ ಇಲ್ಲ. ಹೊಸ ಕೋಡ್ ತೋರಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ, ನಂತರ ಆ ಪಾತ್ರ ಇರುವ ಫೋನ್‌ನಿಂದ ಅನುಮೋದಿಸಿ."); }
// The contact is put before a Kannada object ending that stands apart as its own word, so it can
// be a number or a name without changing shape. When there is no contact,
// pcsOtherShopAskSupportTeam gives the same message with the app's help team in that place. Both
// say that nothing has been deleted.
QString AppLocalizationsKn::pcsOtherShopAsk(const QString& contact) const { return QStringLiteral("ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಈಗಾಗಲೇ ಬೇರೆ ಅಂಗಡಿಯ ಡೇಟಾ ಇದೆ, ಆದ್ದರಿಂದ ಈ ಅಂಗಡಿ ತೆರೆಯಲು ಆಗುವುದಿಲ್ಲ. ಏನನ್ನೂ ಅಳಿಸಿಲ್ಲ. ಸಹಾಯಕ್ಕಾಗಿ ") + contact + QStringLiteral(" ಅನ್ನು ಕೇಳಿ."); }
QString AppLocalizationsKn::pcsOtherShopAskSupportTeam() const { return QStringLiteral("ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಈಗಾಗಲೇ ಬೇರೆ ಅಂಗಡಿಯ ಡೇಟಾ ಇದೆ, ಆದ್ದರಿಂದ ಈ ಅಂಗಡಿ ತೆರೆಯಲು ಆಗುವುದಿಲ್ಲ. ಏನನ್ನೂ ಅಳಿಸಿಲ್ಲ. ಸಹಾಯಕ್ಕಾಗಿ ನಿಮ್ಮ ಆ್ಯಪ್‌ನ ಸಹಾಯ ತಂಡವನ್ನು ಕೇಳಿ."); }
QString AppLocalizationsKn::pcsSessionEnded() const { return QStringLiteral("ಈ ಕಂಪ್ಯೂಟರ್ ಮುಗಿಸುವ ಮೊದಲೇ ಫೋನ್‌ನ ಸೈನ್ ಇನ್ ಮುಗಿಯಿತು. ಹೊಸ ಕೋಡ್ ತೋರಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ ಮತ್ತೆ ಅನುಮೋದಿಸಿ."); }
QString AppLocalizationsKn::pcsCannotOpen() const { return QStringLiteral("ಈ ಖಾತೆ ಆ ಪಾತ್ರದಲ್ಲಿ ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಸೈನ್ ಇನ್ ಆಗಲು ಸಾಧ್ಯವಿಲ್ಲ. ನಿಮ್ಮ ಫೋನ್‌ನಲ್ಲಿ ಪಾತ್ರ ಪರಿಶೀಲಿಸಿ, ನಂತರ ಹೊಸ ಕೋಡ್ ತೋರಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ."); }
// The approval has been given, so the user is asked to connect and try again, not to scan a new
// code. pcsUnavailableApproved follows the same idea when the service did not answer.
// pcsSessionEnded is different: there a new approval is needed.
QString AppLocalizationsKn::pcsOfflineApproved() const { return QStringLiteral("ಅನುಮೋದಿಸಲಾಗಿದೆ, ಆದರೆ ಈ ಕಂಪ್ಯೂಟರ್ ಆನ್‌ಲೈನ್‌ನಲ್ಲಿಲ್ಲ. ಇದನ್ನು ಇಂಟರ್ನೆಟ್‌ಗೆ ಸಂಪರ್ಕಿಸಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ."); }
QString AppLocalizationsKn::pcsUnavailableApproved() const { return QStringLiteral("ಅನುಮೋದಿಸಲಾಗಿದೆ, ಆದರೆ ಸೇವೆ ಉತ್ತರಿಸಲಿಲ್ಲ. ಸ್ವಲ್ಪ ಕಾಯಿರಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ ಟ್ಯಾಪ್ ಮಾಡಿ."); }
QString AppLocalizationsKn::csTitle() const { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿ ರಚಿಸಿ"); }
// The step is shown as passed, so it must count from 1: step 1 reads "1 / 4". The total is fixed
// in the text and agrees with the four csHeading texts, so adding a page means changing it here.
QString AppLocalizationsKn::csProgress(qint64 step) const { return QStringLiteral("ಹಂತ ") + QString::number(step) + QStringLiteral(" / 4"); }
QString AppLocalizationsKn::csHeadingAbout() const { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಯ ಬಗ್ಗೆ"); }
QString AppLocalizationsKn::csHeadingWhere() const { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿ ಎಲ್ಲಿದೆ?"); }
QString AppLocalizationsKn::csHeadingPhotos() const { return QStringLiteral("ಎರಡು ಫೋಟೋಗಳು"); }
QString AppLocalizationsKn::csHeadingWho() const { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಯನ್ನು ಯಾರು ನೋಡಬಹುದು?"); }
QString AppLocalizationsKn::csNext() const { return QStringLiteral("ಮುಂದೆ"); }
QString AppLocalizationsKn::csCreate() const { return QStringLiteral("ಅಂಗಡಿ ರಚಿಸಿ"); }
QString AppLocalizationsKn::csCreating() const { return QStringLiteral("ರಚಿಸಲಾಗುತ್ತಿದೆ…"); }
QString AppLocalizationsKn::csShopName() const { return QStringLiteral("ಅಂಗಡಿಯ ಹೆಸರು"); }
QString AppLocalizationsKn::csUpi() const { return QStringLiteral("ಅಂಗಡಿಯ UPI ID (ಐಚ್ಛಿಕ)"); }
QString AppLocalizationsKn::csUpiHelp() const { return QStringLiteral("ಗ್ರಾಹಕರು ನೇರವಾಗಿ ಈ UPI ID ಗೆ ಪಾವತಿಸುತ್ತಾರೆ. ನೀವು ಇದನ್ನು ನಂತರ ಸೇರಿಸಬಹುದು ಅಥವಾ ಬದಲಾಯಿಸಬಹುದು."); }
QString AppLocalizationsKn::csLocation() const { return QStringLiteral("ಅಂಗಡಿಯ ಸ್ಥಳ (ಐಚ್ಛಿಕ)"); }
// Says twice over what decides the result: latitude comes first, and the numbers are stored as
// written. The English word in brackets helps users whose map app shows it that way.
QString AppLocalizationsKn::csLocationHelp() const { return QStringLiteral("GPS ಕೆಲಸ ಮಾಡುತ್ತಿಲ್ಲವೇ? ಇಲ್ಲಿ ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಬರೆಯಿರಿ ಅಥವಾ ಪೇಸ್ಟ್ ಮಾಡಿ, ಮೊದಲು ಅಕ್ಷಾಂಶ (latitude). ಮ್ಯಾಪ್ ಆ್ಯಪ್‌ನಲ್ಲಿ ನಿಮ್ಮ ಅಂಗಡಿಯ ಮೇಲೆ ಒತ್ತಿ ಹಿಡಿದು ಸಂಖ್ಯೆಗಳನ್ನು ನಕಲಿಸಿ. ಬರೆದಂತೆಯೇ ಉಳಿಸಲಾಗುತ್ತದೆ."); }
QString AppLocalizationsKn::csArea() const { return QStringLiteral("ಪ್ರದೇಶ (ಐಚ್ಛಿಕ)"); }
// The area is filled in only if the phone's map service knows the place, so an empty field is
// normal and not an error. What was filled in can still be changed.
QString AppLocalizationsKn::csAreaHelp() const { return QStringLiteral("ನಿಮ್ಮ ಫೋನ್‌ನ ಮ್ಯಾಪ್ ಸೇವೆಗೆ ಸ್ಥಳ ಗೊತ್ತಿದ್ದರೆ ಇದು ತಾನಾಗಿ ತುಂಬುತ್ತದೆ. ನೀವು ಇದನ್ನು ಬದಲಾಯಿಸಬಹುದು."); }
QString AppLocalizationsKn::csAddress() const { return QStringLiteral("ವಿಳಾಸ (ಐಚ್ಛಿಕ)"); }
// Promises that sellers see the address only after a quotation is accepted. csSellersNotice makes
// the same promise for photo, address and phone number, so the two must stay in agreement.
QString AppLocalizationsKn::csAddressHelp() const { return QStringLiteral("ನೀವು ಅವರ ಕೊಟೇಶನ್ ಒಪ್ಪಿದ ನಂತರವೇ ಮಾರಾಟಗಾರರು ವಿಳಾಸ ನೋಡುತ್ತಾರೆ."); }
QString AppLocalizationsKn::csNoCamera() const { return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಕ್ಯಾಮೆರಾ ಇಲ್ಲ. ನೀವು ಈಗ ಅಂಗಡಿ ರಚಿಸಿ, ಫೋಟೋಗಳನ್ನು ನಂತರ ನಿಮ್ಮ ಫೋನ್‌ನಿಂದ ಸೇರಿಸಬಹುದು."); }
// Tells the owner what customers can learn, a plain yes or no on whether an item is in stock, and
// that prices and quantities are not shown. This is the text people decide by, so if search begins
// to show more, it has to be reworded first. It also says that the shop is visible from the first
// day unless switched off.
QString AppLocalizationsKn::csVisibilityNotice() const { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿ ಮೊದಲ ದಿನದಿಂದಲೇ ಗ್ರಾಹಕರ ಹುಡುಕಾಟದಲ್ಲಿ ಕಾಣುತ್ತದೆ. ಹತ್ತಿರದ ಗ್ರಾಹಕರು ಒಂದು ವಸ್ತುವನ್ನು ಹುಡುಕಿ ಅದು ನಿಮ್ಮ ಅಂಗಡಿಯಲ್ಲಿ ಸ್ಟಾಕ್‌ನಲ್ಲಿದೆಯೇ ಎಂದು ನೋಡಬಹುದು: ಹೌದು ಅಥವಾ ಇಲ್ಲ ಮಾತ್ರ. ಅವರು ನಿಮ್ಮ ಬೆಲೆಗಳನ್ನಾಗಲಿ ನಿಮ್ಮಲ್ಲಿ ಎಷ್ಟು ಇದೆ ಎಂಬುದನ್ನಾಗಲಿ ಎಂದೂ ನೋಡುವುದಿಲ್ಲ. ನೀವು ಇದನ್ನು ಈಗಲೇ ಅಥವಾ ನಂತರ ಯಾವಾಗ ಬೇಕಾದರೂ ಮೆನುವಿನ ಗ್ರಾಹಕರ ಹುಡುಕಾಟದಲ್ಲಿ ಆಫ್ ಮಾಡಬಹುದು."); }
QString AppLocalizationsKn::csVisibleSwitch() const { return QStringLiteral("ನನ್ನ ಅಂಗಡಿಯನ್ನು ಗ್ರಾಹಕರ ಹುಡುಕಾಟದಲ್ಲಿ ತೋರಿಸಿ"); }
// Splits the details in two: name, area, map position and what is running low are visible to
// sellers at once, while photo, address and phone number wait for an accepted quotation. Moving a
// detail from one group to the other means changing this text.
QString AppLocalizationsKn::csSellersNotice() const { return QStringLiteral("ಮಾರಾಟಗಾರರು ನಿಮ್ಮ ಅಂಗಡಿಯ ಹೆಸರು, ಪ್ರದೇಶ, ಮ್ಯಾಪ್ ಸ್ಥಳ ಮತ್ತು ಯಾವುದು ಕಡಿಮೆ ಇದೆ ಎಂಬುದನ್ನು ನೋಡುತ್ತಾರೆ. ನಿಮ್ಮ ಫೋಟೋ, ವಿಳಾಸ ಮತ್ತು ಫೋನ್ ಸಂಖ್ಯೆ ನೀವು ಅವರ ಕೊಟೇಶನ್ ಒಪ್ಪಿದ ನಂತರ ಮಾತ್ರ. ನೀವು ಇದನ್ನು ಯಾವಾಗ ಬೇಕಾದರೂ ಮೆನುವಿನಲ್ಲಿ ಬದಲಾಯಿಸಬಹುದು."); }
QString AppLocalizationsKn::csSellersSwitch() const { return QStringLiteral("ಹತ್ತಿರದ ಮಾರಾಟಗಾರರಿಗೆ ನನ್ನ ಕಡಿಮೆ ಸ್ಟಾಕ್ ವಸ್ತುಗಳನ್ನು ನೋಡಲು ಬಿಡಿ"); }
QString AppLocalizationsKn::csNameEmpty() const { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಯ ಹೆಸರು ಬರೆಯಿರಿ"); }
// The limit is passed in, so one text serves fields of different lengths, and the limit itself is
// allowed: 120 reads "use 120 characters or fewer".
QString AppLocalizationsKn::csTooLong(qint64 limit) const { return QString(QString::number(limit)) + QStringLiteral(" ಅಕ್ಷರ ಅಥವಾ ಕಡಿಮೆ ಬಳಸಿ"); }
QString AppLocalizationsKn::csPlainChars() const { return QStringLiteral("ಅಕ್ಷರಗಳು, ಅಂಕಿಗಳು ಮತ್ತು ಸಾಮಾನ್ಯ ವಿರಾಮ ಚಿಹ್ನೆಗಳನ್ನು ಮಾತ್ರ ಬಳಸಿ"); }
QString AppLocalizationsKn::cpInvalid() const { return QStringLiteral("ಕೆಲವು ವಿವರಗಳು ಸ್ವೀಕಾರವಾಗಲಿಲ್ಲ. ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
QString AppLocalizationsKn::cpNotAllowed() const { return QStringLiteral("ಈ ಖಾತೆ ಅಂಗಡಿ ರಚಿಸಲು ಸಾಧ್ಯವಿಲ್ಲ."); }
// Signing in again goes through the button named by useDifferentNumber, even when the user means
// to enter the same number.
QString AppLocalizationsKn::cpSessionEnded() const { return QStringLiteral("ನಿಮ್ಮ ಸೈನ್ ಇನ್ ಮುಗಿದಿದೆ. ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಲು ಬೇರೆ ಸಂಖ್ಯೆ ಬಳಸಿ."); }
QString AppLocalizationsKn::cpPhotoRejected() const { return QStringLiteral("ಸರ್ವರ್ ಒಂದು ಫೋಟೋವನ್ನು ಸ್ವೀಕರಿಸಲಿಲ್ಲ. ಫೋಟೋಗಳನ್ನು ಮತ್ತೆ ತೆಗೆಯಿರಿ."); }
// Not a failure to create: the number already has a shop, so the user is sent to the switch to
// shopkeeper instead of another try.
QString AppLocalizationsKn::cpAlreadyHasShop() const { return QStringLiteral("ಈ ಸಂಖ್ಯೆಗೆ ಈಗಾಗಲೇ ಅಂಗಡಿ ಇದೆ. ಅಂಗಡಿಯವರಿಗೆ ಬದಲಿಸಿ ಬಳಸಿ."); }
QString AppLocalizationsKn::sellerSignupTitle() const { return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ನೋಂದಣಿ"); }

}  // namespace tavelko
