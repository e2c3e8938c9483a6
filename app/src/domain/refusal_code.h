#pragma once

#include "domain/stock_guard.h"

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace tavelko {

// Why a rule or a repository turned a change down. The words are in l10n
// (refusalCodeText); the English there is the sentence that is stored and exchanged.
// Values fit in one byte, so a test can walk every value a code can have.
enum class RefusalCode : std::uint8_t {
    // Completing a sale and taking payment.
    sendsToCounter,
    billAlreadyDone,
    billEmpty,
    methodUnavailable,
    billTooLarge,
    confirmUpiFirst,
    nothingByUpi,
    upiLimit,
    billChanged,
    billChangedSinceConfirmed,  // a cash sale: the bill is not the one the cashier confirmed
    cashPartRange,
    upiPartTooLarge,
    mobileNumber,
    notEnoughStock,  // the shortages
    // The bill's discount.
    discountNegative,
    discountOver100,
    discountType,
    discountOverBill,
    enterAmount,   // the discount field, flat
    enterPercent,  // the discount field, percent
    // The search bar's query grammar.
    itemNumberDigits,
    quantityAfterStar,
    quantityDecimals,
    quantityPositive,
    quantityTooLarge,
    itemNotFound,  // the item number
    // Shop settings.
    ownerUpiSettings,
    enterShopName,
    enterUpiId,
    shopNameChars,
    shopNameLength,
    ownerDiscovery,
    pasteCoordinates,
    coordinateRange,
    outsideIndia,
    // The item and stock forms' rules.
    enterProductName,
    nameTooLong,
    barcodeDigits,
    enterItemNumber,
    itemNumberMin,
    sellingPriceFormat,
    purchasePriceFormat,
    priceTooLarge,
    sellingPricePositive,
    enterCounted,
    numberDecimals,
    tooLarge,
    otherTextTooLong,
    noteTooLong,
    sayWhatHappened,
    // Items and stock.
    chooseCategory,
    ownerAddsItems,
    nameOnlyForOthers,
    chooseUnit,
    enterSellingPrice,
    lowStockNegative,
    openingPositive,
    enterPurchasePrice,
    itemAlreadyAdded,
    barcodeUsedBy,     // the product's name and item number
    itemNumberUsedBy,  // the item number and the product's name
    quantityMoreThanZero,
    productGone,
    choosePriceDate,
    ownerTakesStockOff,
    nothingToTakeOff,
    onlyInStock,  // the quantity and unit in stock
    chooseReason,
    // Shifts.
    noShiftOnDevice,
    enterDrawerCash,
    shiftAlreadyOpen,
    enterCountedAmounts,
    noShiftOpen,
    ownerKeepsShifts,
    // Handed-over carts.
    helperSendsCart,
    cartAlreadySent,
    cartEmpty,
    helperTakesCartBack,
    cartNotHere,
    cartTooLateToTakeBack,
    counterHoldsCarts,
    cartNotWaiting,
    cartUnreadable,
    productNotOnDeviceYet,  // the product's name
    counterTurnsCartDown,
    // Report caches.
    ownerKeepsProfit,
    profitUnreadable,
    ownerKeepsReports,
    reportsUnreadable,
};

// Every code, in declaration order; the l10n tests check that none is missing.
inline constexpr RefusalCode kAllRefusalCodes[] = {
    RefusalCode::sendsToCounter,
    RefusalCode::billAlreadyDone,
    RefusalCode::billEmpty,
    RefusalCode::methodUnavailable,
    RefusalCode::billTooLarge,
    RefusalCode::confirmUpiFirst,
    RefusalCode::nothingByUpi,
    RefusalCode::upiLimit,
    RefusalCode::billChanged,
    RefusalCode::billChangedSinceConfirmed,
    RefusalCode::cashPartRange,
    RefusalCode::upiPartTooLarge,
    RefusalCode::mobileNumber,
    RefusalCode::notEnoughStock,
    RefusalCode::discountNegative,
    RefusalCode::discountOver100,
    RefusalCode::discountType,
    RefusalCode::discountOverBill,
    RefusalCode::enterAmount,
    RefusalCode::enterPercent,
    RefusalCode::itemNumberDigits,
    RefusalCode::quantityAfterStar,
    RefusalCode::quantityDecimals,
    RefusalCode::quantityPositive,
    RefusalCode::quantityTooLarge,
    RefusalCode::itemNotFound,
    RefusalCode::ownerUpiSettings,
    RefusalCode::enterShopName,
    RefusalCode::enterUpiId,
    RefusalCode::shopNameChars,
    RefusalCode::shopNameLength,
    RefusalCode::ownerDiscovery,
    RefusalCode::pasteCoordinates,
    RefusalCode::coordinateRange,
    RefusalCode::outsideIndia,
    RefusalCode::enterProductName,
    RefusalCode::nameTooLong,
    RefusalCode::barcodeDigits,
    RefusalCode::enterItemNumber,
    RefusalCode::itemNumberMin,
    RefusalCode::sellingPriceFormat,
    RefusalCode::purchasePriceFormat,
    RefusalCode::priceTooLarge,
    RefusalCode::sellingPricePositive,
    RefusalCode::enterCounted,
    RefusalCode::numberDecimals,
    RefusalCode::tooLarge,
    RefusalCode::otherTextTooLong,
    RefusalCode::noteTooLong,
    RefusalCode::sayWhatHappened,
    RefusalCode::chooseCategory,
    RefusalCode::ownerAddsItems,
    RefusalCode::nameOnlyForOthers,
    RefusalCode::chooseUnit,
    RefusalCode::enterSellingPrice,
    RefusalCode::lowStockNegative,
    RefusalCode::openingPositive,
    RefusalCode::enterPurchasePrice,
    RefusalCode::itemAlreadyAdded,
    RefusalCode::barcodeUsedBy,
    RefusalCode::itemNumberUsedBy,
    RefusalCode::quantityMoreThanZero,
    RefusalCode::productGone,
    RefusalCode::choosePriceDate,
    RefusalCode::ownerTakesStockOff,
    RefusalCode::nothingToTakeOff,
    RefusalCode::onlyInStock,
    RefusalCode::chooseReason,
    RefusalCode::noShiftOnDevice,
    RefusalCode::enterDrawerCash,
    RefusalCode::shiftAlreadyOpen,
    RefusalCode::enterCountedAmounts,
    RefusalCode::noShiftOpen,
    RefusalCode::ownerKeepsShifts,
    RefusalCode::helperSendsCart,
    RefusalCode::cartAlreadySent,
    RefusalCode::cartEmpty,
    RefusalCode::helperTakesCartBack,
    RefusalCode::cartNotHere,
    RefusalCode::cartTooLateToTakeBack,
    RefusalCode::counterHoldsCarts,
    RefusalCode::cartNotWaiting,
    RefusalCode::cartUnreadable,
    RefusalCode::productNotOnDeviceYet,
    RefusalCode::counterTurnsCartDown,
    RefusalCode::ownerKeepsProfit,
    RefusalCode::profitUnreadable,
    RefusalCode::ownerKeepsReports,
    RefusalCode::reportsUnreadable,
};

// The values a refusal's words carry; each code reads only the ones it names.
struct RefusalArgs {
    QString productName;
    qint64 itemNumber = 0;
    qint64 quantityMilli = 0;
    QString unitType;
    std::vector<StockShort> shortages;
    bool operator==(const RefusalArgs&) const = default;
};

struct RefusalInfo {
    RefusalCode code{};
    RefusalArgs args;
    bool operator==(const RefusalInfo&) const = default;
};

}  // namespace tavelko
