// Kannada: Refusal sentences: completing a sale and taking payment, discounts, the search grammar,
// shop settings, the item form, items and stock, shifts, handed-over carts and profit.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::rfUpiLimit() const {
    return QStringLiteral("UPI ಮೂಲಕ ₹1,00,000 ವರೆಗೆ ಮಾತ್ರ ತೆಗೆದುಕೊಳ್ಳಬಹುದು. ನಗದು ತೆಗೆದುಕೊಳ್ಳಿ ಅಥವಾ ಬಿಲ್ ಭಾಗ ಮಾಡಿ");
}
QString AppLocalizationsKn::rfSendsToCounter() const { return QStringLiteral("ಈ ಸಾಧನ ಬಿಲ್ ಅನ್ನು ಕ್ಯಾಶ್ ಕೌಂಟರ್ಗೆ ಕಳುಹಿಸುತ್ತದೆ"); }
QString AppLocalizationsKn::rfMobileNumber() const { return QStringLiteral("10 ಅಂಕಿಗಳ ಮೊಬೈಲ್ ಸಂಖ್ಯೆ ಬರೆಯಿರಿ"); }
QString AppLocalizationsKn::rfBillAlreadyDone() const {
    return QStringLiteral("ಈ ಬಿಲ್ ಈಗಾಗಲೇ ಪೂರ್ಣಗೊಂಡಿದೆ ಅಥವಾ ತೆಗೆದುಹಾಕಲಾಗಿದೆ");
}
QString AppLocalizationsKn::rfBillEmpty() const { return QStringLiteral("ಬಿಲ್ನಲ್ಲಿ ಯಾವುದೇ ಐಟಂ ಇಲ್ಲ"); }
QString AppLocalizationsKn::rfMethodUnavailable() const { return QStringLiteral("ಈ ಪಾವತಿ ವಿಧಾನ ಇನ್ನೂ ಲಭ್ಯವಿಲ್ಲ"); }
QString AppLocalizationsKn::rfConfirmUpiFirst() const { return QStringLiteral("ಮೊದಲು UPI ಪಾವತಿ ಬಂದಿದೆ ಎಂದು ಖಚಿತಪಡಿಸಿ"); }
QString AppLocalizationsKn::rfCashPartRange() const {
    return QStringLiteral("ನಗದು ಭಾಗ 0 ಕ್ಕಿಂತ ಹೆಚ್ಚು ಮತ್ತು ಬಿಲ್ಗಿಂತ ಕಡಿಮೆ ಇರಬೇಕು. ಪೂರ್ತಿ ಬಿಲ್ ನಗದಿನಲ್ಲಿದ್ದರೆ, ನಗದು ಆಯ್ಕೆಮಾಡಿ");
}
QString AppLocalizationsKn::rfUpiPartTooLarge() const {
    return QStringLiteral("UPI ಭಾಗ ₹1,00,000 ಕ್ಕಿಂತ ಹೆಚ್ಚಿದೆ. ಅದರಲ್ಲಿ ಹೆಚ್ಚಿನದನ್ನು ನಗದಿನಲ್ಲಿ ತೆಗೆದುಕೊಳ್ಳಿ");
}
QString AppLocalizationsKn::rfNothingByUpi() const { return QStringLiteral("UPI ಮೂಲಕ ಪಾವತಿಸಲು ಏನೂ ಇಲ್ಲ"); }
QString AppLocalizationsKn::rfBillChanged() const { return QStringLiteral("ಬಿಲ್ ಬದಲಾಗಿದೆ. QR ಅನ್ನು ಮತ್ತೆ ತೋರಿಸಿ"); }
QString AppLocalizationsKn::rfBillChangedSinceConfirmed() const {
    return QStringLiteral("ನೀವು ಖಚಿತಪಡಿಸಿದ ನಂತರ ಬಿಲ್ ಬದಲಾಗಿದೆ. ಒಟ್ಟು ಮೊತ್ತ ನೋಡಿ, ಮಾರಾಟವನ್ನು ಮತ್ತೆ ಪೂರ್ಣಗೊಳಿಸಿ");
}
QString AppLocalizationsKn::rfBillTooLarge() const { return QStringLiteral("ಈ ಬಿಲ್ ತುಂಬಾ ದೊಡ್ಡದಾಗಿದೆ. ಪ್ರಮಾಣಗಳನ್ನು ಕಡಿಮೆ ಮಾಡಿ"); }
QString AppLocalizationsKn::rfDiscountNegative() const { return QStringLiteral("ರಿಯಾಯಿತಿ ಮೈನಸ್ ಆಗಿರಬಾರದು"); }
QString AppLocalizationsKn::rfDiscountOver100() const { return QStringLiteral("ರಿಯಾಯಿತಿ 100% ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬಾರದು"); }
QString AppLocalizationsKn::rfDiscountType() const { return QStringLiteral("ರಿಯಾಯಿತಿಯ ಪ್ರಕಾರ ಗೊತ್ತಿಲ್ಲ"); }
QString AppLocalizationsKn::rfDiscountOverBill() const { return QStringLiteral("ರಿಯಾಯಿತಿ ಬಿಲ್ಗಿಂತ ಹೆಚ್ಚಿದೆ"); }
QString AppLocalizationsKn::rfEnterAmount() const { return QStringLiteral("50 ಅಥವಾ 12.50 ರಂತೆ ಮೊತ್ತ ಬರೆಯಿರಿ"); }
QString AppLocalizationsKn::rfEnterPercent() const {
    return QStringLiteral("0 ರಿಂದ 100 ರವರೆಗೆ ಬರೆಯಿರಿ, ದಶಮಾಂಶದ ನಂತರ 2 ಅಂಕಿಗಳವರೆಗೆ");
}
QString AppLocalizationsKn::rfItemNumberDigits() const { return QStringLiteral("ಐಟಂ ಸಂಖ್ಯೆಯಲ್ಲಿ 1 ರಿಂದ 4 ಅಂಕಿಗಳಿರುತ್ತವೆ"); }
QString AppLocalizationsKn::rfQuantityAfterStar() const { return QStringLiteral("* ನಂತರ ಪ್ರಮಾಣ ಬರೆಯಿರಿ"); }
QString AppLocalizationsKn::rfQuantityDecimals() const {
    return QStringLiteral("ಪ್ರಮಾಣ ಒಂದು ಸಂಖ್ಯೆಯಾಗಿರಬೇಕು, ದಶಮಾಂಶದ ನಂತರ ಗರಿಷ್ಠ 3 ಅಂಕಿಗಳು");
}
QString AppLocalizationsKn::rfQuantityPositive() const { return QStringLiteral("ಪ್ರಮಾಣ 0 ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬೇಕು"); }
QString AppLocalizationsKn::rfQuantityTooLarge() const { return QStringLiteral("ಪ್ರಮಾಣ ತುಂಬಾ ದೊಡ್ಡದಾಗಿದೆ"); }
QString AppLocalizationsKn::rfOwnerUpiSettings() const {
    return QStringLiteral("UPI ಸೆಟ್ಟಿಂಗ್ಗಳನ್ನು ಮಾಲೀಕರು ಮಾತ್ರ ಬದಲಾಯಿಸಬಹುದು");
}
QString AppLocalizationsKn::rfEnterShopName() const { return QStringLiteral("ಗ್ರಾಹಕರು ನೋಡುವ ಅಂಗಡಿಯ ಹೆಸರನ್ನು ಬರೆಯಿರಿ"); }
QString AppLocalizationsKn::rfEnterUpiId() const { return QStringLiteral("name@bank ನಂತಹ UPI ID ಬರೆಯಿರಿ"); }
QString AppLocalizationsKn::rfShopNameChars() const {
    return QStringLiteral("ಅಂಗಡಿಯ ಹೆಸರಿನಲ್ಲಿ ಲೈನ್ ಬ್ರೇಕ್, ಟ್ಯಾಬ್, < ಅಥವಾ > ಇರಬಾರದು");
}
QString AppLocalizationsKn::rfShopNameLength() const {
    return QStringLiteral("ಅಂಗಡಿಯ ಹೆಸರು 120 ಅಕ್ಷರಗಳು ಅಥವಾ ಅದಕ್ಕಿಂತ ಕಡಿಮೆ ಇರಲಿ");
}
QString AppLocalizationsKn::rfOwnerDiscovery() const {
    return QStringLiteral("ಅಂಗಡಿಯನ್ನು ಯಾರು ಹುಡುಕಬಹುದು ಎಂಬುದನ್ನು ಮಾಲೀಕರು ಮಾತ್ರ ಬದಲಾಯಿಸಬಹುದು");
}
QString AppLocalizationsKn::rfPasteCoordinates() const {
    return QStringLiteral("ನಿರ್ದೇಶಾಂಕಗಳನ್ನು 28.6448, 77.2167 ರಂತೆ ಅಂಟಿಸಿ (ಮೊದಲು ಅಕ್ಷಾಂಶ, ನಂತರ ರೇಖಾಂಶ).");
}
QString AppLocalizationsKn::rfCoordinateRange() const {
    return QStringLiteral("ಅಕ್ಷಾಂಶ -90 ಮತ್ತು 90 ರ ನಡುವೆ, ಮತ್ತು ರೇಖಾಂಶ -180 ಮತ್ತು 180 ರ ನಡುವೆ ಇರಬೇಕು.");
}
QString AppLocalizationsKn::rfOutsideIndia() const {
    return QStringLiteral(
        "ಈ ಸ್ಥಳ ಭಾರತದ ಹೊರಗಿದೆ. ಮೊದಲು ಅಕ್ಷಾಂಶ (ಸುಮಾರು 8 ರಿಂದ 37), ನಂತರ ರೇಖಾಂಶ (ಸುಮಾರು 68 ರಿಂದ 97) ಇದೆಯೇ ಎಂದು ಪರಿಶೀಲಿಸಿ.");
}
QString AppLocalizationsKn::rfEnterProductName() const { return QStringLiteral("ಉತ್ಪನ್ನದ ಹೆಸರು ಬರೆಯಿರಿ"); }
QString AppLocalizationsKn::rfNameTooLong() const { return QStringLiteral("ಹೆಸರು ತುಂಬಾ ಉದ್ದವಾಗಿದೆ (ಗರಿಷ್ಠ 255 ಅಕ್ಷರಗಳು)"); }
QString AppLocalizationsKn::rfBarcodeDigits() const {
    return QStringLiteral("ಬಾರ್ಕೋಡ್ನಲ್ಲಿ 8 ರಿಂದ 14 ಅಂಕಿಗಳಿರುತ್ತವೆ (ಅಥವಾ ಖಾಲಿ ಬಿಡಿ)");
}
QString AppLocalizationsKn::rfEnterItemNumber() const { return QStringLiteral("ಐಟಂ ಸಂಖ್ಯೆ ಬರೆಯಿರಿ, ಉದಾಹರಣೆಗೆ 14"); }
QString AppLocalizationsKn::rfItemNumberMin() const { return QStringLiteral("ಐಟಂ ಸಂಖ್ಯೆ 1 ಅಥವಾ ಅದಕ್ಕಿಂತ ಹೆಚ್ಚು ಇರಬೇಕು"); }
QString AppLocalizationsKn::rfSellingPriceFormat() const {
    return QStringLiteral("ಮಾರಾಟ ಬೆಲೆಯನ್ನು 50 ಅಥವಾ 12.50 ರಂತೆ ಬರೆಯಿರಿ");
}
QString AppLocalizationsKn::rfPurchasePriceFormat() const {
    return QStringLiteral("ಖರೀದಿ ಬೆಲೆಯನ್ನು 50 ಅಥವಾ 12.50 ರಂತೆ ಬರೆಯಿರಿ");
}
QString AppLocalizationsKn::rfPriceTooLarge() const { return QStringLiteral("ಈ ಬೆಲೆ ತುಂಬಾ ಹೆಚ್ಚಾಗಿದೆ"); }
QString AppLocalizationsKn::rfSellingPricePositive() const { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆ 0 ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬೇಕು"); }
QString AppLocalizationsKn::rfEnterCounted() const { return QStringLiteral("ನೀವು ಎಣಿಸಿದ ಪ್ರಮಾಣವನ್ನು ಬರೆಯಿರಿ"); }
QString AppLocalizationsKn::rfNumberDecimals() const {
    return QStringLiteral("ದಶಮಾಂಶದ ನಂತರ ಗರಿಷ್ಠ 3 ಅಂಕಿಗಳಿರುವ ಸಂಖ್ಯೆ ಬರೆಯಿರಿ");
}
QString AppLocalizationsKn::rfTooLarge() const { return QStringLiteral("ಇದು ತುಂಬಾ ದೊಡ್ಡದಾಗಿದೆ"); }
QString AppLocalizationsKn::rfSayWhatHappened() const { return QStringLiteral("ಏನಾಯಿತು ಎಂದು ತಿಳಿಸಿ"); }
QString AppLocalizationsKn::rfChooseCategory() const { return QStringLiteral("ವರ್ಗವನ್ನು ಆರಿಸಿ"); }
QString AppLocalizationsKn::rfOwnerAddsItems() const {
    return QStringLiteral("ಐಟಂ ಅಥವಾ ಸ್ಟಾಕ್ ಅನ್ನು ಮಾಲೀಕರು ಮಾತ್ರ ಸೇರಿಸಬಹುದು");
}
QString AppLocalizationsKn::rfNameOnlyForOthers() const { return QStringLiteral("ಇತರೆ ವರ್ಗಕ್ಕೆ ಮಾತ್ರ ಹೆಸರು ಬರೆಯಬಹುದು"); }
QString AppLocalizationsKn::rfChooseUnit() const { return QStringLiteral("ಘಟಕವನ್ನು ಆಯ್ಕೆಮಾಡಿ"); }
QString AppLocalizationsKn::rfEnterSellingPrice() const { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆ ಬರೆಯಿರಿ"); }
QString AppLocalizationsKn::rfLowStockNegative() const { return QStringLiteral("ಕಡಿಮೆ-ಸ್ಟಾಕ್ ಮಟ್ಟ ಮೈನಸ್ ಆಗಿರಬಾರದು"); }
QString AppLocalizationsKn::rfOpeningPositive() const { return QStringLiteral("ಆರಂಭಿಕ ಪ್ರಮಾಣ 0 ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬೇಕು"); }
QString AppLocalizationsKn::rfEnterPurchasePrice() const { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ ಬರೆಯಿರಿ"); }
QString AppLocalizationsKn::rfItemAlreadyAdded() const { return QStringLiteral("ಈ ಐಟಂ ಅನ್ನು ಈಗಾಗಲೇ ಸೇರಿಸಲಾಗಿದೆ"); }
QString AppLocalizationsKn::rfQuantityMoreThanZero() const { return QStringLiteral("ಪ್ರಮಾಣ 0 ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬೇಕು"); }
QString AppLocalizationsKn::rfProductGone() const { return QStringLiteral("ಈ ಉತ್ಪನ್ನ ಈಗ ಅಂಗಡಿಯಲ್ಲಿ ಇಲ್ಲ"); }
QString AppLocalizationsKn::rfChoosePriceDate() const {
    return QStringLiteral("ಹೊಸ ಮಾರಾಟ ಬೆಲೆ ಯಾವಾಗಿನಿಂದ ಅನ್ವಯಿಸಬೇಕು ಎಂದು ಆಯ್ಕೆಮಾಡಿ");
}
QString AppLocalizationsKn::rfOwnerTakesStockOff() const {
    return QStringLiteral("ಸ್ಟಾಕ್ ಅನ್ನು ಮಾಲೀಕರು ಮಾತ್ರ ಕಡಿಮೆ ಮಾಡಬಹುದು");
}
QString AppLocalizationsKn::rfNothingToTakeOff() const { return QStringLiteral("ಕಡಿಮೆ ಮಾಡಲು ಸ್ಟಾಕ್ನಲ್ಲಿ ಏನೂ ಇಲ್ಲ"); }
QString AppLocalizationsKn::rfChooseReason() const { return QStringLiteral("ಕಾರಣವನ್ನು ಆರಿಸಿ"); }
QString AppLocalizationsKn::rfEnterDrawerCash() const {
    return QStringLiteral("ಡ್ರಾಯರ್ನಲ್ಲಿರುವ ನಗದು ಬರೆಯಿರಿ, 0 ಅಥವಾ ಅದಕ್ಕಿಂತ ಹೆಚ್ಚು");
}
QString AppLocalizationsKn::rfShiftAlreadyOpen() const { return QStringLiteral("ಈ ಕೌಂಟರ್ನಲ್ಲಿ ಈಗಾಗಲೇ ಒಂದು ಶಿಫ್ಟ್ ತೆರೆದಿದೆ"); }
QString AppLocalizationsKn::rfEnterCountedAmounts() const {
    return QStringLiteral("ನೀವು ಎಣಿಸಿದ ಮೊತ್ತಗಳನ್ನು ಬರೆಯಿರಿ, 0 ಅಥವಾ ಅದಕ್ಕಿಂತ ಹೆಚ್ಚು");
}
QString AppLocalizationsKn::rfNoShiftOpen() const { return QStringLiteral("ಈ ಕೌಂಟರ್ನಲ್ಲಿ ಯಾವುದೇ ಶಿಫ್ಟ್ ತೆರೆದಿಲ್ಲ"); }
QString AppLocalizationsKn::rfNoShiftOnDevice() const {
    return QStringLiteral("ಈ ಸಾಧನ ಪಾವತಿ ತೆಗೆದುಕೊಳ್ಳುವುದಿಲ್ಲ, ಆದ್ದರಿಂದ ಇದಕ್ಕೆ ಶಿಫ್ಟ್ ಇಲ್ಲ");
}
QString AppLocalizationsKn::rfOwnerKeepsShifts() const {
    return QStringLiteral("ಶಿಫ್ಟ್ಗಳು ಮತ್ತು ಅವುಗಳ ಲೆಕ್ಕವನ್ನು ಮಾಲೀಕರ ಸಾಧನ ಮಾತ್ರ ಇಡಬಹುದು");
}
QString AppLocalizationsKn::rfHelperSendsCart() const {
    return QStringLiteral("ಕಾರ್ಟ್ ಅನ್ನು ಕ್ಯಾಶ್ ಕೌಂಟರ್ಗೆ ಸಹಾಯಕ ಸಾಧನ ಮಾತ್ರ ಕಳುಹಿಸುತ್ತದೆ");
}
QString AppLocalizationsKn::rfCartAlreadySent() const {
    return QStringLiteral("ಈ ಕಾರ್ಟ್ ಅನ್ನು ಈಗಾಗಲೇ ಕಳುಹಿಸಲಾಗಿದೆ ಅಥವಾ ತೆಗೆದುಹಾಕಲಾಗಿದೆ");
}
QString AppLocalizationsKn::rfCartEmpty() const { return QStringLiteral("ಕಾರ್ಟ್ನಲ್ಲಿ ಯಾವುದೇ ಐಟಂ ಇಲ್ಲ"); }
QString AppLocalizationsKn::rfHelperTakesCartBack() const {
    return QStringLiteral("ಕಾರ್ಟ್ ಅನ್ನು ಸಹಾಯಕ ಸಾಧನ ಮಾತ್ರ ವಾಪಸ್ ತೆಗೆದುಕೊಳ್ಳುತ್ತದೆ");
}
QString AppLocalizationsKn::rfCartNotHere() const { return QStringLiteral("ಆ ಕಾರ್ಟ್ ಈ ಸಾಧನದಲ್ಲಿ ಇಲ್ಲ"); }
QString AppLocalizationsKn::rfCartTooLateToTakeBack() const {
    return QStringLiteral("ಆ ಕಾರ್ಟ್ ಅನ್ನು ಈಗ ವಾಪಸ್ ತೆಗೆದುಕೊಳ್ಳಲು ಆಗುವುದಿಲ್ಲ");
}
QString AppLocalizationsKn::rfCounterHoldsCarts() const {
    return QStringLiteral("ಕಾಯುತ್ತಿರುವ ಕಾರ್ಟ್ಗಳು ಕ್ಯಾಶ್ ಕೌಂಟರ್ನಲ್ಲಿ ಮಾತ್ರ ಇರುತ್ತವೆ");
}
QString AppLocalizationsKn::rfCartNotWaiting() const { return QStringLiteral("ಆ ಕಾರ್ಟ್ ಈಗ ಕಾಯುತ್ತಿಲ್ಲ"); }
QString AppLocalizationsKn::rfCartUnreadable() const { return QStringLiteral("ಆ ಕಾರ್ಟ್ ಅನ್ನು ಓದಲಾಗಲಿಲ್ಲ"); }
QString AppLocalizationsKn::rfCounterTurnsCartDown() const {
    return QStringLiteral("ಕಾರ್ಟ್ ಅನ್ನು ಕ್ಯಾಶ್ ಕೌಂಟರ್ ಮಾತ್ರ ತಿರಸ್ಕರಿಸಬಹುದು");
}
QString AppLocalizationsKn::rfOwnerKeepsProfit() const {
    return QStringLiteral("ಲಾಭದ ಅಂಕಿಅಂಶಗಳನ್ನು ಮಾಲೀಕರ ಸಾಧನ ಮಾತ್ರ ಇಡಬಹುದು");
}
QString AppLocalizationsKn::rfProfitUnreadable() const { return QStringLiteral("ಲಾಭದ ವರದಿಯನ್ನು ಓದಲಾಗುತ್ತಿಲ್ಲ"); }
QString AppLocalizationsKn::rfAtMostChars(const QString& n) const {
    return QStringLiteral("ಗರಿಷ್ಠ ") + n + QStringLiteral(" ಅಕ್ಷರಗಳು");
}
QString AppLocalizationsKn::rfNoteAtMostChars(const QString& n) const {
    return QStringLiteral("ಟಿಪ್ಪಣಿ ಗರಿಷ್ಠ ") + n + QStringLiteral(" ಅಕ್ಷರಗಳಷ್ಟು ಇರಬಹುದು");
}
QString AppLocalizationsKn::rfBarcodeUsedBy(const QString& name, const QString& itemNumber) const {
    return QStringLiteral("ಈ ಬಾರ್ಕೋಡ್ ಈಗಾಗಲೇ ") + name + QStringLiteral(" (#") + itemNumber +
           QStringLiteral(") ನಲ್ಲಿ ಬಳಕೆಯಲ್ಲಿದೆ");
}
QString AppLocalizationsKn::rfItemNotFound(const QString& itemNumber) const {
    return QStringLiteral("ಐಟಂ #") + itemNumber + QStringLiteral(" ಸಿಗಲಿಲ್ಲ");
}
QString AppLocalizationsKn::rfItemNumberUsedBy(const QString& itemNumber, const QString& name) const {
    return QStringLiteral("ಐಟಂ ಸಂಖ್ಯೆ #") + itemNumber + QStringLiteral(" ಈಗಾಗಲೇ ") + name +
           QStringLiteral(" ನಲ್ಲಿ ಬಳಕೆಯಲ್ಲಿದೆ");
}
QString AppLocalizationsKn::rfOnlyInStock(const QString& quantity, const QString& unit) const {
    return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ ಕೇವಲ ") + quantity + QStringLiteral(" ") + unit +
           QStringLiteral(" ಇದೆ. ಅದಕ್ಕಿಂತ ಹೆಚ್ಚು ತೆಗೆಯಲು ಸಾಧ್ಯವಿಲ್ಲ.");
}
QString AppLocalizationsKn::rfNotOnDeviceYet(const QString& product) const {
    return product + QStringLiteral(" ಇನ್ನೂ ಈ ಸಾಧನದಲ್ಲಿ ಇಲ್ಲ. ಮುಂದಿನ ನವೀಕರಣದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}

}  // namespace tavelko
