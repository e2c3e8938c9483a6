#include "l10n/refusal_code_text.h"

#include "domain/inventory_form.h"
#include "domain/money.h"
#include "domain/stock_adjust.h"
#include "l10n/stock_short_text.h"
#include "l10n/texts/refusals_texts.h"

namespace tavelko {

// No default: a new code without words does not compile.
QString refusalCodeText(const RefusalInfo& refusal, const AppLocalizations& l) {
    const RefusalArgs& a = refusal.args;
    switch (refusal.code) {
        case RefusalCode::sendsToCounter: return l.refusals().rfSendsToCounter();
        case RefusalCode::billAlreadyDone: return l.refusals().rfBillAlreadyDone();
        case RefusalCode::billEmpty: return l.refusals().rfBillEmpty();
        case RefusalCode::methodUnavailable: return l.refusals().rfMethodUnavailable();
        case RefusalCode::billTooLarge: return l.refusals().rfBillTooLarge();
        case RefusalCode::confirmUpiFirst: return l.refusals().rfConfirmUpiFirst();
        case RefusalCode::nothingByUpi: return l.refusals().rfNothingByUpi();
        case RefusalCode::upiLimit: return l.refusals().rfUpiLimit();
        case RefusalCode::billChanged: return l.refusals().rfBillChanged();
        case RefusalCode::billChangedSinceConfirmed: return l.refusals().rfBillChangedSinceConfirmed();
        case RefusalCode::cashPartRange: return l.refusals().rfCashPartRange();
        case RefusalCode::upiPartTooLarge: return l.refusals().rfUpiPartTooLarge();
        case RefusalCode::mobileNumber: return l.refusals().rfMobileNumber();
        case RefusalCode::notEnoughStock: return stockRefusalText(a.shortages, l);
        case RefusalCode::discountNegative: return l.refusals().rfDiscountNegative();
        case RefusalCode::discountOver100: return l.refusals().rfDiscountOver100();
        case RefusalCode::discountType: return l.refusals().rfDiscountType();
        case RefusalCode::discountOverBill: return l.refusals().rfDiscountOverBill();
        case RefusalCode::itemNumberDigits: return l.refusals().rfItemNumberDigits();
        case RefusalCode::quantityAfterStar: return l.refusals().rfQuantityAfterStar();
        case RefusalCode::quantityDecimals: return l.refusals().rfQuantityDecimals();
        case RefusalCode::quantityPositive: return l.refusals().rfQuantityPositive();
        case RefusalCode::quantityTooLarge: return l.refusals().rfQuantityTooLarge();
        case RefusalCode::itemNotFound: return l.refusals().rfItemNotFound(QString::number(a.itemNumber));
        case RefusalCode::ownerUpiSettings: return l.refusals().rfOwnerUpiSettings();
        case RefusalCode::enterShopName: return l.refusals().rfEnterShopName();
        case RefusalCode::enterUpiId: return l.refusals().rfEnterUpiId();
        case RefusalCode::shopNameChars: return l.refusals().rfShopNameChars();
        case RefusalCode::shopNameLength: return l.refusals().rfShopNameLength();
        case RefusalCode::ownerDiscovery: return l.refusals().rfOwnerDiscovery();
        case RefusalCode::pasteCoordinates: return l.refusals().rfPasteCoordinates();
        case RefusalCode::coordinateRange: return l.refusals().rfCoordinateRange();
        case RefusalCode::outsideIndia: return l.refusals().rfOutsideIndia();
        case RefusalCode::enterProductName: return l.refusals().rfEnterProductName();
        case RefusalCode::nameTooLong: return l.refusals().rfNameTooLong();
        case RefusalCode::barcodeDigits: return l.refusals().rfBarcodeDigits();
        case RefusalCode::enterItemNumber: return l.refusals().rfEnterItemNumber();
        case RefusalCode::itemNumberMin: return l.refusals().rfItemNumberMin();
        case RefusalCode::sellingPriceFormat: return l.refusals().rfSellingPriceFormat();
        case RefusalCode::purchasePriceFormat: return l.refusals().rfPurchasePriceFormat();
        case RefusalCode::priceTooLarge: return l.refusals().rfPriceTooLarge();
        case RefusalCode::sellingPricePositive: return l.refusals().rfSellingPricePositive();
        case RefusalCode::enterCounted: return l.refusals().rfEnterCounted();
        case RefusalCode::numberDecimals: return l.refusals().rfNumberDecimals();
        case RefusalCode::tooLarge: return l.refusals().rfTooLarge();
        case RefusalCode::otherTextTooLong:
            return l.refusals().rfAtMostChars(QString::number(kMaxCategoryOtherTextLength));
        case RefusalCode::noteTooLong: return l.refusals().rfNoteAtMostChars(QString::number(kMaxStockNoteLength));
        case RefusalCode::sayWhatHappened: return l.refusals().rfSayWhatHappened();
        case RefusalCode::chooseCategory: return l.refusals().rfChooseCategory();
        case RefusalCode::ownerAddsItems: return l.refusals().rfOwnerAddsItems();
        case RefusalCode::nameOnlyForOthers: return l.refusals().rfNameOnlyForOthers();
        case RefusalCode::chooseUnit: return l.refusals().rfChooseUnit();
        case RefusalCode::enterSellingPrice: return l.refusals().rfEnterSellingPrice();
        case RefusalCode::lowStockNegative: return l.refusals().rfLowStockNegative();
        case RefusalCode::openingPositive: return l.refusals().rfOpeningPositive();
        case RefusalCode::enterPurchasePrice: return l.refusals().rfEnterPurchasePrice();
        case RefusalCode::itemAlreadyAdded: return l.refusals().rfItemAlreadyAdded();
        case RefusalCode::barcodeUsedBy:
            return l.refusals().rfBarcodeUsedBy(a.productName, QString::number(a.itemNumber));
        case RefusalCode::itemNumberUsedBy:
            return l.refusals().rfItemNumberUsedBy(QString::number(a.itemNumber), a.productName);
        case RefusalCode::quantityMoreThanZero: return l.refusals().rfQuantityMoreThanZero();
        case RefusalCode::productGone: return l.refusals().rfProductGone();
        case RefusalCode::choosePriceDate: return l.refusals().rfChoosePriceDate();
        case RefusalCode::ownerTakesStockOff: return l.refusals().rfOwnerTakesStockOff();
        case RefusalCode::nothingToTakeOff: return l.refusals().rfNothingToTakeOff();
        case RefusalCode::onlyInStock:
            return l.refusals().rfOnlyInStock(formatQuantity(a.quantityMilli), unitShortLabel(a.unitType));
        case RefusalCode::chooseReason: return l.refusals().rfChooseReason();
        case RefusalCode::noShiftOnDevice: return l.refusals().rfNoShiftOnDevice();
        case RefusalCode::enterDrawerCash: return l.refusals().rfEnterDrawerCash();
        case RefusalCode::shiftAlreadyOpen: return l.refusals().rfShiftAlreadyOpen();
        case RefusalCode::enterCountedAmounts: return l.refusals().rfEnterCountedAmounts();
        case RefusalCode::noShiftOpen: return l.refusals().rfNoShiftOpen();
        case RefusalCode::ownerKeepsShifts: return l.refusals().rfOwnerKeepsShifts();
        case RefusalCode::helperSendsCart: return l.refusals().rfHelperSendsCart();
        case RefusalCode::cartAlreadySent: return l.refusals().rfCartAlreadySent();
        case RefusalCode::cartEmpty: return l.refusals().rfCartEmpty();
        case RefusalCode::helperTakesCartBack: return l.refusals().rfHelperTakesCartBack();
        case RefusalCode::cartNotHere: return l.refusals().rfCartNotHere();
        case RefusalCode::cartTooLateToTakeBack: return l.refusals().rfCartTooLateToTakeBack();
        case RefusalCode::counterHoldsCarts: return l.refusals().rfCounterHoldsCarts();
        case RefusalCode::cartNotWaiting: return l.refusals().rfCartNotWaiting();
        case RefusalCode::cartUnreadable: return l.refusals().rfCartUnreadable();
        case RefusalCode::productNotOnDeviceYet: return l.refusals().rfNotOnDeviceYet(a.productName);
        case RefusalCode::counterTurnsCartDown: return l.refusals().rfCounterTurnsCartDown();
        case RefusalCode::enterAmount: return l.refusals().rfEnterAmount();
        case RefusalCode::enterPercent: return l.refusals().rfEnterPercent();
        case RefusalCode::ownerKeepsProfit: return l.refusals().rfOwnerKeepsProfit();
        case RefusalCode::profitUnreadable: return l.refusals().rfProfitUnreadable();
        case RefusalCode::ownerKeepsReports: return l.refusals().rfOwnerKeepsReports();
        case RefusalCode::reportsUnreadable: return l.refusals().rfReportsUnreadable();
    }
    // Only a value outside the enumeration gets here.
    return QString();
}

QString refusalCodeText(RefusalCode code, const AppLocalizations& l10n) {
    return refusalCodeText(RefusalInfo{code, {}}, l10n);
}

}  // namespace tavelko
