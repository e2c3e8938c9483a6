// RefusalsTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/refusals_texts.h"

namespace tavelko {
namespace {

// Kannada counterpart of the Hindi set, with the same methods, parameters and figures, so a new
// message or a changed limit has to reach both. Kannada marks case with endings on the noun, and a
// number or a name put in at run time cannot be inflected. The sentences therefore write the
// ending as a piece of its own after the value, as in "0 ಕ್ಕಿಂತ" or "(#14) ನಲ್ಲಿ". The object
// keeps no state of its own, and repeated calls with the same arguments give the same text.
class RefusalsTextsKn final : public RefusalsTexts {
public:
    // The language is settled at construction and nothing in this class changes it, so another
    // language means another object, not a setting on this one.
    RefusalsTextsKn() : RefusalsTexts(AppLanguage::Kn) {}

    // ವರೆಗೆ means "up to", so ₹1,00,000 itself is still accepted by the wording. The figure is
    // typed into the sentence and stands again in rfUpiPartTooLarge().
    QString rfUpiLimit() const override {
        return QStringLiteral("UPI ಮೂಲಕ ₹1,00,000 ವರೆಗೆ ಮಾತ್ರ ತೆಗೆದುಕೊಳ್ಳಬಹುದು. ನಗದು ತೆಗೆದುಕೊಳ್ಳಿ ಅಥವಾ ಬಿಲ್ ಭಾಗ ಮಾಡಿ");
    }
    QString rfSendsToCounter() const override { return QStringLiteral("ಈ ಸಾಧನ ಬಿಲ್ ಅನ್ನು ಕ್ಯಾಶ್ ಕೌಂಟರ್ಗೆ ಕಳುಹಿಸುತ್ತದೆ"); }
    QString rfMobileNumber() const override { return QStringLiteral("10 ಅಂಕಿಗಳ ಮೊಬೈಲ್ ಸಂಖ್ಯೆ ಬರೆಯಿರಿ"); }
    QString rfBillAlreadyDone() const override { return QStringLiteral("ಈ ಬಿಲ್ ಈಗಾಗಲೇ ಪೂರ್ಣಗೊಂಡಿದೆ ಅಥವಾ ತೆಗೆದುಹಾಕಲಾಗಿದೆ"); }
    QString rfBillEmpty() const override { return QStringLiteral("ಬಿಲ್ನಲ್ಲಿ ಯಾವುದೇ ಐಟಂ ಇಲ್ಲ"); }
    QString rfMethodUnavailable() const override { return QStringLiteral("ಈ ಪಾವತಿ ವಿಧಾನ ಇನ್ನೂ ಲಭ್ಯವಿಲ್ಲ"); }
    QString rfConfirmUpiFirst() const override { return QStringLiteral("ಮೊದಲು UPI ಪಾವತಿ ಬಂದಿದೆ ಎಂದು ಖಚಿತಪಡಿಸಿ"); }
    // States an open range: for a bill of ₹300, ₹1 and ₹299 fit, ₹0 and ₹300 do not. The closing
    // sentence deals with the upper end, where the whole bill is cash and the user should choose
    // cash.
    QString rfCashPartRange() const override {
        return QStringLiteral("ನಗದು ಭಾಗ 0 ಕ್ಕಿಂತ ಹೆಚ್ಚು ಮತ್ತು ಬಿಲ್ಗಿಂತ ಕಡಿಮೆ ಇರಬೇಕು. ಪೂರ್ತಿ ಬಿಲ್ ನಗದಿನಲ್ಲಿದ್ದರೆ, ನಗದು ಆಯ್ಕೆಮಾಡಿ");
    }
    // Says "more than" the limit, so a UPI part of exactly ₹1,00,000 does not call for it. With
    // ₹1,50,000 to pay, at least ₹50,000 has to be cash.
    QString rfUpiPartTooLarge() const override {
        return QStringLiteral("UPI ಭಾಗ ₹1,00,000 ಕ್ಕಿಂತ ಹೆಚ್ಚಿದೆ. ಅದರಲ್ಲಿ ಹೆಚ್ಚಿನದನ್ನು ನಗದಿನಲ್ಲಿ ತೆಗೆದುಕೊಳ್ಳಿ");
    }
    QString rfNothingByUpi() const override { return QStringLiteral("UPI ಮೂಲಕ ಪಾವತಿಸಲು ಏನೂ ಇಲ್ಲ"); }
    QString rfBillChanged() const override { return QStringLiteral("ಬಿಲ್ ಬದಲಾಗಿದೆ. QR ಅನ್ನು ಮತ್ತೆ ತೋರಿಸಿ"); }
    // The earlier confirmation was given for a bill that has since changed, which is why the text
    // sends the user back to the total before completing the sale again.
    QString rfBillChangedSinceConfirmed() const override {
        return QStringLiteral("ನೀವು ಖಚಿತಪಡಿಸಿದ ನಂತರ ಬಿಲ್ ಬದಲಾಗಿದೆ. ಒಟ್ಟು ಮೊತ್ತ ನೋಡಿ, ಮಾರಾಟವನ್ನು ಮತ್ತೆ ಪೂರ್ಣಗೊಳಿಸಿ");
    }
    QString rfBillTooLarge() const override { return QStringLiteral("ಈ ಬಿಲ್ ತುಂಬಾ ದೊಡ್ಡದಾಗಿದೆ. ಪ್ರಮಾಣಗಳನ್ನು ಕಡಿಮೆ ಮಾಡಿ"); }
    // Forbids values below zero only, so a discount of 0 agrees with the sentence.
    QString rfDiscountNegative() const override { return QStringLiteral("ರಿಯಾಯಿತಿ ಮೈನಸ್ ಆಗಿರಬಾರದು"); }
    QString rfDiscountOver100() const override { return QStringLiteral("ರಿಯಾಯಿತಿ 100% ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬಾರದು"); }
    QString rfDiscountType() const override { return QStringLiteral("ರಿಯಾಯಿತಿಯ ಪ್ರಕಾರ ಗೊತ್ತಿಲ್ಲ"); }
    QString rfDiscountOverBill() const override { return QStringLiteral("ರಿಯಾಯಿತಿ ಬಿಲ್ಗಿಂತ ಹೆಚ್ಚಿದೆ"); }
    QString rfEnterAmount() const override { return QStringLiteral("50 ಅಥವಾ 12.50 ರಂತೆ ಮೊತ್ತ ಬರೆಯಿರಿ"); }
    // Limits both the value and its precision: 99.99 fits, 100.5 is too high and 7.125 has too
    // many decimals.
    QString rfEnterPercent() const override { return QStringLiteral("0 ರಿಂದ 100 ರವರೆಗೆ ಬರೆಯಿರಿ, ದಶಮಾಂಶದ ನಂತರ 2 ಅಂಕಿಗಳವರೆಗೆ"); }
    // Counts digits, not value: 7 and 9999 fit, 10000 has five digits. The lower bound is left to
    // rfItemNumberMin().
    QString rfItemNumberDigits() const override { return QStringLiteral("ಐಟಂ ಸಂಖ್ಯೆಯಲ್ಲಿ 1 ರಿಂದ 4 ಅಂಕಿಗಳಿರುತ್ತವೆ"); }
    QString rfQuantityAfterStar() const override { return QStringLiteral("* ನಂತರ ಪ್ರಮಾಣ ಬರೆಯಿರಿ"); }
    // The limit covers only the digits after the point, so 0.125 fits and 0.1255 does not.
    // rfNumberDecimals() gives the same limit of 3.
    QString rfQuantityDecimals() const override {
        return QStringLiteral("ಪ್ರಮಾಣ ಒಂದು ಸಂಖ್ಯೆಯಾಗಿರಬೇಕು, ದಶಮಾಂಶದ ನಂತರ ಗರಿಷ್ಠ 3 ಅಂಕಿಗಳು");
    }
    // rfQuantityMoreThanZero() returns the same sentence. Change both if the wording changes, or
    // the user will meet two versions of one rule.
    QString rfQuantityPositive() const override { return QStringLiteral("ಪ್ರಮಾಣ 0 ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬೇಕು"); }
    QString rfQuantityTooLarge() const override { return QStringLiteral("ಪ್ರಮಾಣ ತುಂಬಾ ದೊಡ್ಡದಾಗಿದೆ"); }
    QString rfOwnerUpiSettings() const override { return QStringLiteral("UPI ಸೆಟ್ಟಿಂಗ್ಗಳನ್ನು ಮಾಲೀಕರು ಮಾತ್ರ ಬದಲಾಯಿಸಬಹುದು"); }
    QString rfEnterShopName() const override { return QStringLiteral("ಗ್ರಾಹಕರು ನೋಡುವ ಅಂಗಡಿಯ ಹೆಸರನ್ನು ಬರೆಯಿರಿ"); }
    QString rfEnterUpiId() const override { return QStringLiteral("name@bank ನಂತಹ UPI ID ಬರೆಯಿರಿ"); }
    // Names two visible characters and two invisible ones. Line breaks and tabs are spelled out in
    // words because they could not be seen if they were put in the sentence themselves.
    QString rfShopNameChars() const override { return QStringLiteral("ಅಂಗಡಿಯ ಹೆಸರಿನಲ್ಲಿ ಲೈನ್ ಬ್ರೇಕ್, ಟ್ಯಾಬ್, < ಅಥವಾ > ಇರಬಾರದು"); }
    // A name of exactly 120 characters is accepted. Product names have a separate limit, 255, in
    // rfNameTooLong().
    QString rfShopNameLength() const override { return QStringLiteral("ಅಂಗಡಿಯ ಹೆಸರು 120 ಅಕ್ಷರಗಳು ಅಥವಾ ಅದಕ್ಕಿಂತ ಕಡಿಮೆ ಇರಲಿ"); }
    QString rfOwnerDiscovery() const override {
        return QStringLiteral("ಅಂಗಡಿಯನ್ನು ಯಾರು ಹುಡುಕಬಹುದು ಎಂಬುದನ್ನು ಮಾಲೀಕರು ಮಾತ್ರ ಬದಲಾಯಿಸಬಹುದು");
    }
    // The comma between the two numbers is part of the format shown, and the bracket fixes the
    // order, latitude before longitude.
    QString rfPasteCoordinates() const override {
        return QStringLiteral("ನಿರ್ದೇಶಾಂಕಗಳನ್ನು 28.6448, 77.2167 ರಂತೆ ಅಂಟಿಸಿ (ಮೊದಲು ಅಕ್ಷಾಂಶ, ನಂತರ ರೇಖಾಂಶ).");
    }
    // The limits of any point on earth, wider than those in rfOutsideIndia(): 51.5, 0.1 meets this
    // range but falls outside the Indian one.
    QString rfCoordinateRange() const override {
        return QStringLiteral("ಅಕ್ಷಾಂಶ -90 ಮತ್ತು 90 ರ ನಡುವೆ, ಮತ್ತು ರೇಖಾಂಶ -180 ಮತ್ತು 180 ರ ನಡುವೆ ಇರಬೇಕು.");
    }
    // Suggests a likely cause, not just the failure: with 77.2167 typed first, the latitude is far
    // beyond the 37 given here, and the user can see that the numbers were swapped.
    QString rfOutsideIndia() const override {
        return QStringLiteral(
            "ಈ ಸ್ಥಳ ಭಾರತದ ಹೊರಗಿದೆ. ಮೊದಲು ಅಕ್ಷಾಂಶ (ಸುಮಾರು 8 ರಿಂದ 37), ನಂತರ ರೇಖಾಂಶ (ಸುಮಾರು 68 ರಿಂದ 97) ಇದೆಯೇ ಎಂದು ಪರಿಶೀಲಿಸಿ.");
    }
    QString rfEnterProductName() const override { return QStringLiteral("ಉತ್ಪನ್ನದ ಹೆಸರು ಬರೆಯಿರಿ"); }
    QString rfNameTooLong() const override { return QStringLiteral("ಹೆಸರು ತುಂಬಾ ಉದ್ದವಾಗಿದೆ (ಗರಿಷ್ಠ 255 ಅಕ್ಷರಗಳು)"); }
    // The bracket makes the barcode optional: an empty field is fine, but one that is filled in
    // needs 8 to 14 digits, so 7 digits are too few.
    QString rfBarcodeDigits() const override { return QStringLiteral("ಬಾರ್ಕೋಡ್ನಲ್ಲಿ 8 ರಿಂದ 14 ಅಂಕಿಗಳಿರುತ್ತವೆ (ಅಥವಾ ಖಾಲಿ ಬಿಡಿ)"); }
    QString rfEnterItemNumber() const override { return QStringLiteral("ಐಟಂ ಸಂಖ್ಯೆ ಬರೆಯಿರಿ, ಉದಾಹರಣೆಗೆ 14"); }
    QString rfItemNumberMin() const override { return QStringLiteral("ಐಟಂ ಸಂಖ್ಯೆ 1 ಅಥವಾ ಅದಕ್ಕಿಂತ ಹೆಚ್ಚು ಇರಬೇಕು"); }
    QString rfSellingPriceFormat() const override { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆಯನ್ನು 50 ಅಥವಾ 12.50 ರಂತೆ ಬರೆಯಿರಿ"); }
    QString rfPurchasePriceFormat() const override { return QStringLiteral("ಖರೀದಿ ಬೆಲೆಯನ್ನು 50 ಅಥವಾ 12.50 ರಂತೆ ಬರೆಯಿರಿ"); }
    QString rfPriceTooLarge() const override { return QStringLiteral("ಈ ಬೆಲೆ ತುಂಬಾ ಹೆಚ್ಚಾಗಿದೆ"); }
    QString rfSellingPricePositive() const override { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆ 0 ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬೇಕು"); }
    QString rfEnterCounted() const override { return QStringLiteral("ನೀವು ಎಣಿಸಿದ ಪ್ರಮಾಣವನ್ನು ಬರೆಯಿರಿ"); }
    QString rfNumberDecimals() const override { return QStringLiteral("ದಶಮಾಂಶದ ನಂತರ ಗರಿಷ್ಠ 3 ಅಂಕಿಗಳಿರುವ ಸಂಖ್ಯೆ ಬರೆಯಿರಿ"); }
    QString rfTooLarge() const override { return QStringLiteral("ಇದು ತುಂಬಾ ದೊಡ್ಡದಾಗಿದೆ"); }
    QString rfSayWhatHappened() const override { return QStringLiteral("ಏನಾಯಿತು ಎಂದು ತಿಳಿಸಿ"); }
    QString rfChooseCategory() const override { return QStringLiteral("ವರ್ಗವನ್ನು ಆರಿಸಿ"); }
    QString rfOwnerAddsItems() const override { return QStringLiteral("ಐಟಂ ಅಥವಾ ಸ್ಟಾಕ್ ಅನ್ನು ಮಾಲೀಕರು ಮಾತ್ರ ಸೇರಿಸಬಹುದು"); }
    // ಇತರೆ names a single category; the sentence says that a typed name goes with that category
    // alone.
    QString rfNameOnlyForOthers() const override { return QStringLiteral("ಇತರೆ ವರ್ಗಕ್ಕೆ ಮಾತ್ರ ಹೆಸರು ಬರೆಯಬಹುದು"); }
    QString rfChooseUnit() const override { return QStringLiteral("ಘಟಕವನ್ನು ಆಯ್ಕೆಮಾಡಿ"); }
    QString rfEnterSellingPrice() const override { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆ ಬರೆಯಿರಿ"); }
    // A level of 0 is allowed by this wording, while rfOpeningPositive() asks for more than 0. The
    // two rules differ, so their sentences should not be merged.
    QString rfLowStockNegative() const override { return QStringLiteral("ಕಡಿಮೆ-ಸ್ಟಾಕ್ ಮಟ್ಟ ಮೈನಸ್ ಆಗಿರಬಾರದು"); }
    QString rfOpeningPositive() const override { return QStringLiteral("ಆರಂಭಿಕ ಪ್ರಮಾಣ 0 ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬೇಕು"); }
    QString rfEnterPurchasePrice() const override { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ ಬರೆಯಿರಿ"); }
    QString rfItemAlreadyAdded() const override { return QStringLiteral("ಈ ಐಟಂ ಅನ್ನು ಈಗಾಗಲೇ ಸೇರಿಸಲಾಗಿದೆ"); }
    QString rfQuantityMoreThanZero() const override { return QStringLiteral("ಪ್ರಮಾಣ 0 ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬೇಕು"); }
    QString rfProductGone() const override { return QStringLiteral("ಈ ಉತ್ಪನ್ನ ಈಗ ಅಂಗಡಿಯಲ್ಲಿ ಇಲ್ಲ"); }
    QString rfChoosePriceDate() const override { return QStringLiteral("ಹೊಸ ಮಾರಾಟ ಬೆಲೆ ಯಾವಾಗಿನಿಂದ ಅನ್ವಯಿಸಬೇಕು ಎಂದು ಆಯ್ಕೆಮಾಡಿ"); }
    QString rfOwnerTakesStockOff() const override { return QStringLiteral("ಸ್ಟಾಕ್ ಅನ್ನು ಮಾಲೀಕರು ಮಾತ್ರ ಕಡಿಮೆ ಮಾಡಬಹುದು"); }
    QString rfNothingToTakeOff() const override { return QStringLiteral("ಕಡಿಮೆ ಮಾಡಲು ಸ್ಟಾಕ್ನಲ್ಲಿ ಏನೂ ಇಲ್ಲ"); }
    QString rfChooseReason() const override { return QStringLiteral("ಕಾರಣವನ್ನು ಆರಿಸಿ"); }
    QString rfEnterDrawerCash() const override { return QStringLiteral("ಡ್ರಾಯರ್ನಲ್ಲಿರುವ ನಗದು ಬರೆಯಿರಿ, 0 ಅಥವಾ ಅದಕ್ಕಿಂತ ಹೆಚ್ಚು"); }
    QString rfShiftAlreadyOpen() const override { return QStringLiteral("ಈ ಕೌಂಟರ್ನಲ್ಲಿ ಈಗಾಗಲೇ ಒಂದು ಶಿಫ್ಟ್ ತೆರೆದಿದೆ"); }
    // In the plural because several amounts are asked for. As with rfEnterDrawerCash(), 0 counts
    // as an answer.
    QString rfEnterCountedAmounts() const override {
        return QStringLiteral("ನೀವು ಎಣಿಸಿದ ಮೊತ್ತಗಳನ್ನು ಬರೆಯಿರಿ, 0 ಅಥವಾ ಅದಕ್ಕಿಂತ ಹೆಚ್ಚು");
    }
    QString rfNoShiftOpen() const override { return QStringLiteral("ಈ ಕೌಂಟರ್ನಲ್ಲಿ ಯಾವುದೇ ಶಿಫ್ಟ್ ತೆರೆದಿಲ್ಲ"); }
    // Gives the reason along with the refusal: a device that takes no payments has nothing to keep
    // a shift for, so opening one is not the remedy.
    QString rfNoShiftOnDevice() const override {
        return QStringLiteral("ಈ ಸಾಧನ ಪಾವತಿ ತೆಗೆದುಕೊಳ್ಳುವುದಿಲ್ಲ, ಆದ್ದರಿಂದ ಇದಕ್ಕೆ ಶಿಫ್ಟ್ ಇಲ್ಲ");
    }
    QString rfOwnerKeepsShifts() const override {
        return QStringLiteral("ಶಿಫ್ಟ್ಗಳು ಮತ್ತು ಅವುಗಳ ಲೆಕ್ಕವನ್ನು ಮಾಲೀಕರ ಸಾಧನ ಮಾತ್ರ ಇಡಬಹುದು");
    }
    QString rfHelperSendsCart() const override {
        return QStringLiteral("ಕಾರ್ಟ್ ಅನ್ನು ಕ್ಯಾಶ್ ಕೌಂಟರ್ಗೆ ಸಹಾಯಕ ಸಾಧನ ಮಾತ್ರ ಕಳುಹಿಸುತ್ತದೆ");
    }
    // Joins "sent" and "removed" in one message, so it does not tell the user which of the two
    // happened.
    QString rfCartAlreadySent() const override {
        return QStringLiteral("ಈ ಕಾರ್ಟ್ ಅನ್ನು ಈಗಾಗಲೇ ಕಳುಹಿಸಲಾಗಿದೆ ಅಥವಾ ತೆಗೆದುಹಾಕಲಾಗಿದೆ");
    }
    QString rfCartEmpty() const override { return QStringLiteral("ಕಾರ್ಟ್ನಲ್ಲಿ ಯಾವುದೇ ಐಟಂ ಇಲ್ಲ"); }
    QString rfHelperTakesCartBack() const override {
        return QStringLiteral("ಕಾರ್ಟ್ ಅನ್ನು ಸಹಾಯಕ ಸಾಧನ ಮಾತ್ರ ವಾಪಸ್ ತೆಗೆದುಕೊಳ್ಳುತ್ತದೆ");
    }
    QString rfCartNotHere() const override { return QStringLiteral("ಆ ಕಾರ್ಟ್ ಈ ಸಾಧನದಲ್ಲಿ ಇಲ್ಲ"); }
    QString rfCartTooLateToTakeBack() const override {
        return QStringLiteral("ಆ ಕಾರ್ಟ್ ಅನ್ನು ಈಗ ವಾಪಸ್ ತೆಗೆದುಕೊಳ್ಳಲು ಆಗುವುದಿಲ್ಲ");
    }
    QString rfCounterHoldsCarts() const override {
        return QStringLiteral("ಕಾಯುತ್ತಿರುವ ಕಾರ್ಟ್ಗಳು ಕ್ಯಾಶ್ ಕೌಂಟರ್ನಲ್ಲಿ ಮಾತ್ರ ಇರುತ್ತವೆ");
    }
    QString rfCartNotWaiting() const override { return QStringLiteral("ಆ ಕಾರ್ಟ್ ಈಗ ಕಾಯುತ್ತಿಲ್ಲ"); }
    QString rfCartUnreadable() const override { return QStringLiteral("ಆ ಕಾರ್ಟ್ ಅನ್ನು ಓದಲಾಗಲಿಲ್ಲ"); }
    QString rfCounterTurnsCartDown() const override { return QStringLiteral("ಕಾರ್ಟ್ ಅನ್ನು ಕ್ಯಾಶ್ ಕೌಂಟರ್ ಮಾತ್ರ ತಿರಸ್ಕರಿಸಬಹುದು"); }
    QString rfOwnerKeepsProfit() const override { return QStringLiteral("ಲಾಭದ ಅಂಕಿಅಂಶಗಳನ್ನು ಮಾಲೀಕರ ಸಾಧನ ಮಾತ್ರ ಇಡಬಹುದು"); }
    QString rfProfitUnreadable() const override { return QStringLiteral("ಲಾಭದ ವರದಿಯನ್ನು ಓದಲಾಗುತ್ತಿಲ್ಲ"); }
    QString rfOwnerKeepsReports() const override { return QStringLiteral("ವರದಿಗಳ ಅಂಕಿಅಂಶಗಳನ್ನು ಮಾಲೀಕರ ಸಾಧನ ಮಾತ್ರ ಇಡಬಹುದು"); }
    QString rfReportsUnreadable() const override { return QStringLiteral("ವರದಿಗಳ ಉತ್ತರವನ್ನು ಓದಲಾಗುತ್ತಿಲ್ಲ"); }
    // The noun is plural, ಅಕ್ಷರಗಳು, which suits an n above 1. "60" gives "ಗರಿಷ್ಠ 60 ಅಕ್ಷರಗಳು".
    QString rfAtMostChars(const QString& n) const override {
        return QStringLiteral("ಗರಿಷ್ಠ ") + n + QStringLiteral(" ಅಕ್ಷರಗಳು");
    }
    QString rfNoteAtMostChars(const QString& n) const override {
        return QStringLiteral("ಟಿಪ್ಪಣಿ ಗರಿಷ್ಠ ") + n + QStringLiteral(" ಅಕ್ಷರಗಳಷ್ಟು ಇರಬಹುದು");
    }
    // The closing bracket and the detached ending ನಲ್ಲಿ share the last literal. The ending follows
    // the bracket, so it reads the same whatever the product is called.
    QString rfBarcodeUsedBy(const QString& name, const QString& itemNumber) const override {
        return QStringLiteral("ಈ ಬಾರ್ಕೋಡ್ ಈಗಾಗಲೇ ") + name + QStringLiteral(" (#") + itemNumber +
               QStringLiteral(") ನಲ್ಲಿ ಬಳಕೆಯಲ್ಲಿದೆ");
    }
    QString rfItemNotFound(const QString& itemNumber) const override {
        return QStringLiteral("ಐಟಂ #") + itemNumber + QStringLiteral(" ಸಿಗಲಿಲ್ಲ");
    }
    // Here the name comes last and ನಲ್ಲಿ stands right after it, with a space from the literal.
    // Mind the argument order, number then name: rfBarcodeUsedBy() takes them the other way round.
    QString rfItemNumberUsedBy(const QString& itemNumber, const QString& name) const override {
        return QStringLiteral("ಐಟಂ ಸಂಖ್ಯೆ #") + itemNumber + QStringLiteral(" ಈಗಾಗಲೇ ") + name +
               QStringLiteral(" ನಲ್ಲಿ ಬಳಕೆಯಲ್ಲಿದೆ");
    }
    // Neither value is parsed or rounded: "3" and "kg" appear as "3 kg". The second sentence turns
    // the stock figure into the limit, so the quantity passed has to be what can still be taken
    // off.
    QString rfOnlyInStock(const QString& quantity, const QString& unit) const override {
        return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ ಕೇವಲ ") + quantity + QStringLiteral(" ") + unit +
               QStringLiteral(" ಇದೆ. ಅದಕ್ಕಿಂತ ಹೆಚ್ಚು ತೆಗೆಯಲು ಸಾಧ್ಯವಿಲ್ಲ.");
    }
    // No literal stands before the product name, so whatever is passed becomes the start of the
    // message.
    QString rfNotOnDeviceYet(const QString& product) const override {
        return product + QStringLiteral(" ಇನ್ನೂ ಈ ಸಾಧನದಲ್ಲಿ ಇಲ್ಲ. ಮುಂದಿನ ನವೀಕರಣದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
};

}  // namespace

// The only function here that can be reached from outside. Each call builds a separate object, and
// the caller is left holding a raw pointer to it.
RefusalsTexts* newRefusalsTextsKn() { return new RefusalsTextsKn; }

}  // namespace tavelko
