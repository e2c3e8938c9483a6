#include "l10n/refusal_code_text.h"

#include "domain/inventory_form.h"
#include "domain/money.h"
#include "domain/stock_adjust.h"
#include "l10n/stock_short_text.h"

namespace tavelko {

// No default: a new code without words does not compile.
QString refusalCodeText(const RefusalInfo& refusal, const AppLocalizations& l) {
    const RefusalArgs& a = refusal.args;
    switch (refusal.code) {
        case RefusalCode::sendsToCounter: return l.rfSendsToCounter();
        case RefusalCode::billAlreadyDone: return l.rfBillAlreadyDone();
        case RefusalCode::billEmpty: return l.rfBillEmpty();
        case RefusalCode::methodUnavailable: return l.rfMethodUnavailable();
        case RefusalCode::billTooLarge: return l.rfBillTooLarge();
        case RefusalCode::confirmUpiFirst: return l.rfConfirmUpiFirst();
        case RefusalCode::nothingByUpi: return l.rfNothingByUpi();
        case RefusalCode::upiLimit: return l.rfUpiLimit();
        case RefusalCode::billChanged: return l.rfBillChanged();
        case RefusalCode::billChangedSinceConfirmed: return l.rfBillChangedSinceConfirmed();
        case RefusalCode::cashPartRange: return l.rfCashPartRange();
        case RefusalCode::upiPartTooLarge: return l.rfUpiPartTooLarge();
        case RefusalCode::mobileNumber: return l.rfMobileNumber();
        case RefusalCode::notEnoughStock: return stockRefusalText(a.shortages, l);
        case RefusalCode::discountNegative: return l.rfDiscountNegative();
        case RefusalCode::discountOver100: return l.rfDiscountOver100();
        case RefusalCode::discountType: return l.rfDiscountType();
        case RefusalCode::discountOverBill: return l.rfDiscountOverBill();
        case RefusalCode::enterAmount: return l.rfEnterAmount();
        case RefusalCode::enterPercent: return l.rfEnterPercent();
        case RefusalCode::itemNumberDigits: return l.rfItemNumberDigits();
        case RefusalCode::quantityAfterStar: return l.rfQuantityAfterStar();
        case RefusalCode::quantityDecimals: return l.rfQuantityDecimals();
        case RefusalCode::quantityPositive: return l.rfQuantityPositive();
        case RefusalCode::quantityTooLarge: return l.rfQuantityTooLarge();
        case RefusalCode::itemNotFound: return l.rfItemNotFound(QString::number(a.itemNumber));
        case RefusalCode::ownerUpiSettings: return l.rfOwnerUpiSettings();
        case RefusalCode::enterShopName: return l.rfEnterShopName();
        case RefusalCode::enterUpiId: return l.rfEnterUpiId();
        case RefusalCode::shopNameChars: return l.rfShopNameChars();
        case RefusalCode::shopNameLength: return l.rfShopNameLength();
        case RefusalCode::ownerDiscovery: return l.rfOwnerDiscovery();
        case RefusalCode::pasteCoordinates: return l.rfPasteCoordinates();
        case RefusalCode::coordinateRange: return l.rfCoordinateRange();
        case RefusalCode::outsideIndia: return l.rfOutsideIndia();
        case RefusalCode::enterProductName: return l.rfEnterProductName();
        case RefusalCode::nameTooLong: return l.rfNameTooLong();
        case RefusalCode::barcodeDigits: return l.rfBarcodeDigits();
        case RefusalCode::enterItemNumber: return l.rfEnterItemNumber();
        case RefusalCode::itemNumberMin: return l.rfItemNumberMin();
        case RefusalCode::sellingPriceFormat: return l.rfSellingPriceFormat();
        case RefusalCode::purchasePriceFormat: return l.rfPurchasePriceFormat();
        case RefusalCode::priceTooLarge: return l.rfPriceTooLarge();
        case RefusalCode::sellingPricePositive: return l.rfSellingPricePositive();
        case RefusalCode::enterCounted: return l.rfEnterCounted();
        case RefusalCode::numberDecimals: return l.rfNumberDecimals();
        case RefusalCode::tooLarge: return l.rfTooLarge();
        case RefusalCode::otherTextTooLong: return l.rfAtMostChars(QString::number(kMaxCategoryOtherTextLength));
        case RefusalCode::noteTooLong: return l.rfNoteAtMostChars(QString::number(kMaxStockNoteLength));
        case RefusalCode::sayWhatHappened: return l.rfSayWhatHappened();
        case RefusalCode::chooseCategory: return l.rfChooseCategory();
        case RefusalCode::ownerAddsItems: return l.rfOwnerAddsItems();
        case RefusalCode::nameOnlyForOthers: return l.rfNameOnlyForOthers();
        case RefusalCode::chooseUnit: return l.rfChooseUnit();
        case RefusalCode::enterSellingPrice: return l.rfEnterSellingPrice();
        case RefusalCode::lowStockNegative: return l.rfLowStockNegative();
        case RefusalCode::openingPositive: return l.rfOpeningPositive();
        case RefusalCode::enterPurchasePrice: return l.rfEnterPurchasePrice();
        case RefusalCode::itemAlreadyAdded: return l.rfItemAlreadyAdded();
        case RefusalCode::barcodeUsedBy: return l.rfBarcodeUsedBy(a.productName, QString::number(a.itemNumber));
        case RefusalCode::itemNumberUsedBy: return l.rfItemNumberUsedBy(QString::number(a.itemNumber), a.productName);
        case RefusalCode::quantityMoreThanZero: return l.rfQuantityMoreThanZero();
        case RefusalCode::productGone: return l.rfProductGone();
        case RefusalCode::choosePriceDate: return l.rfChoosePriceDate();
        case RefusalCode::ownerTakesStockOff: return l.rfOwnerTakesStockOff();
        case RefusalCode::nothingToTakeOff: return l.rfNothingToTakeOff();
        case RefusalCode::onlyInStock:
            return l.rfOnlyInStock(formatQuantity(a.quantityMilli), unitShortLabel(a.unitType));
        case RefusalCode::chooseReason: return l.rfChooseReason();
        case RefusalCode::noShiftOnDevice: return l.rfNoShiftOnDevice();
        case RefusalCode::enterDrawerCash: return l.rfEnterDrawerCash();
        case RefusalCode::shiftAlreadyOpen: return l.rfShiftAlreadyOpen();
        case RefusalCode::enterCountedAmounts: return l.rfEnterCountedAmounts();
        case RefusalCode::noShiftOpen: return l.rfNoShiftOpen();
        case RefusalCode::ownerKeepsShifts: return l.rfOwnerKeepsShifts();
        case RefusalCode::helperSendsCart: return l.rfHelperSendsCart();
        case RefusalCode::cartAlreadySent: return l.rfCartAlreadySent();
        case RefusalCode::cartEmpty: return l.rfCartEmpty();
        case RefusalCode::helperTakesCartBack: return l.rfHelperTakesCartBack();
        case RefusalCode::cartNotHere: return l.rfCartNotHere();
        case RefusalCode::cartTooLateToTakeBack: return l.rfCartTooLateToTakeBack();
        case RefusalCode::counterHoldsCarts: return l.rfCounterHoldsCarts();
        case RefusalCode::cartNotWaiting: return l.rfCartNotWaiting();
        case RefusalCode::cartUnreadable: return l.rfCartUnreadable();
        case RefusalCode::productNotOnDeviceYet: return l.rfNotOnDeviceYet(a.productName);
        case RefusalCode::counterTurnsCartDown: return l.rfCounterTurnsCartDown();
        case RefusalCode::ownerKeepsProfit: return l.rfOwnerKeepsProfit();
        case RefusalCode::profitUnreadable: return l.rfProfitUnreadable();
        case RefusalCode::ownerKeepsReports: return l.rfOwnerKeepsReports();
        case RefusalCode::reportsUnreadable: return l.rfReportsUnreadable();
    }
    // Only a value outside the enumeration gets here.
    return QString();
}

QString refusalCodeText(RefusalCode code, const AppLocalizations& l10n) {
    return refusalCodeText(RefusalInfo{code, {}}, l10n);
}

}  // namespace tavelko
