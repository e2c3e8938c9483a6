#pragma once

#include "l10n/app_language.h"

#include <QObject>
#include <QString>

namespace tavelko {

// CLDR "one" category: English only for 1, Hindi and Kannada for 0 and 1.
bool pluralIsOne(AppLanguage language, qint64 count);

// The support contact the build names (the SUPPORT_CONTACT setting), trimmed; empty when
// the build names none.
QString buildSupportContact();

// One language's set of user texts. Screens and rules ask the set in scope; the current
// set is one property, so a change of language re-evaluates every binding.
// The base class speaks English; the Hindi and Kannada sets override every text.
// Values (names, numbers, codes, amounts) are inserted as given, never translated.
class AppLocalizations : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString localeName READ localeName CONSTANT)
public:
    using QObject::QObject;
    virtual AppLanguage language() const = 0;
    QString localeName() const { return appLanguageCode(language()); }
    Q_INVOKABLE bool pluralIsOne(qint64 count) const { return tavelko::pluralIsOne(language(), count); }

    // Counts.
    Q_INVOKABLE virtual QString itemCount(qint64 n) const;
    Q_INVOKABLE virtual QString waitSeconds(qint64 n) const;
    Q_INVOKABLE virtual QString waitMinutes(qint64 n) const;

    // Salesperson overview: how many shops are short on how many of the user's items.
    Q_INVOKABLE virtual QString spOvShortBanner(qint64 shops, qint64 items) const;
    // Reports, slow-stock card: money tied up in slow items and the stock value at cost.
    Q_INVOKABLE virtual QString rbSlowFooter(const QString& amount, qint64 count, const QString& stockValue) const;

    // Completing a sale and taking payment.
    Q_INVOKABLE virtual QString rfUpiLimit() const;
    Q_INVOKABLE virtual QString rfSendsToCounter() const;
    Q_INVOKABLE virtual QString rfMobileNumber() const;
    Q_INVOKABLE virtual QString rfBillAlreadyDone() const;
    Q_INVOKABLE virtual QString rfBillEmpty() const;
    Q_INVOKABLE virtual QString rfMethodUnavailable() const;
    Q_INVOKABLE virtual QString rfConfirmUpiFirst() const;
    Q_INVOKABLE virtual QString rfCashPartRange() const;
    Q_INVOKABLE virtual QString rfUpiPartTooLarge() const;
    Q_INVOKABLE virtual QString rfNothingByUpi() const;
    Q_INVOKABLE virtual QString rfBillChanged() const;
    Q_INVOKABLE virtual QString rfBillChangedSinceConfirmed() const;
    Q_INVOKABLE virtual QString rfBillTooLarge() const;
    // The bill's discount.
    Q_INVOKABLE virtual QString rfDiscountNegative() const;
    Q_INVOKABLE virtual QString rfDiscountOver100() const;
    Q_INVOKABLE virtual QString rfDiscountType() const;
    Q_INVOKABLE virtual QString rfDiscountOverBill() const;
    Q_INVOKABLE virtual QString rfEnterAmount() const;
    Q_INVOKABLE virtual QString rfEnterPercent() const;
    // The search bar's query grammar.
    Q_INVOKABLE virtual QString rfItemNumberDigits() const;
    Q_INVOKABLE virtual QString rfQuantityAfterStar() const;
    Q_INVOKABLE virtual QString rfQuantityDecimals() const;
    Q_INVOKABLE virtual QString rfQuantityPositive() const;
    Q_INVOKABLE virtual QString rfQuantityTooLarge() const;
    // Shop settings.
    Q_INVOKABLE virtual QString rfOwnerUpiSettings() const;
    Q_INVOKABLE virtual QString rfEnterShopName() const;
    Q_INVOKABLE virtual QString rfEnterUpiId() const;
    Q_INVOKABLE virtual QString rfShopNameChars() const;
    Q_INVOKABLE virtual QString rfShopNameLength() const;
    Q_INVOKABLE virtual QString rfOwnerDiscovery() const;
    Q_INVOKABLE virtual QString rfPasteCoordinates() const;
    Q_INVOKABLE virtual QString rfCoordinateRange() const;
    Q_INVOKABLE virtual QString rfOutsideIndia() const;
    // The item form's rules.
    Q_INVOKABLE virtual QString rfEnterProductName() const;
    Q_INVOKABLE virtual QString rfNameTooLong() const;
    Q_INVOKABLE virtual QString rfBarcodeDigits() const;
    Q_INVOKABLE virtual QString rfEnterItemNumber() const;
    Q_INVOKABLE virtual QString rfItemNumberMin() const;
    Q_INVOKABLE virtual QString rfSellingPriceFormat() const;
    Q_INVOKABLE virtual QString rfPurchasePriceFormat() const;
    Q_INVOKABLE virtual QString rfPriceTooLarge() const;
    Q_INVOKABLE virtual QString rfSellingPricePositive() const;
    Q_INVOKABLE virtual QString rfEnterCounted() const;
    Q_INVOKABLE virtual QString rfNumberDecimals() const;
    Q_INVOKABLE virtual QString rfTooLarge() const;
    Q_INVOKABLE virtual QString rfSayWhatHappened() const;
    // Items and stock.
    Q_INVOKABLE virtual QString rfChooseCategory() const;
    Q_INVOKABLE virtual QString rfOwnerAddsItems() const;
    Q_INVOKABLE virtual QString rfNameOnlyForOthers() const;
    Q_INVOKABLE virtual QString rfChooseUnit() const;
    Q_INVOKABLE virtual QString rfEnterSellingPrice() const;
    Q_INVOKABLE virtual QString rfLowStockNegative() const;
    Q_INVOKABLE virtual QString rfOpeningPositive() const;
    Q_INVOKABLE virtual QString rfEnterPurchasePrice() const;
    Q_INVOKABLE virtual QString rfItemAlreadyAdded() const;
    Q_INVOKABLE virtual QString rfQuantityMoreThanZero() const;
    Q_INVOKABLE virtual QString rfProductGone() const;
    Q_INVOKABLE virtual QString rfChoosePriceDate() const;
    Q_INVOKABLE virtual QString rfOwnerTakesStockOff() const;
    Q_INVOKABLE virtual QString rfNothingToTakeOff() const;
    Q_INVOKABLE virtual QString rfChooseReason() const;
    // Shifts.
    Q_INVOKABLE virtual QString rfEnterDrawerCash() const;
    Q_INVOKABLE virtual QString rfShiftAlreadyOpen() const;
    Q_INVOKABLE virtual QString rfEnterCountedAmounts() const;
    Q_INVOKABLE virtual QString rfNoShiftOpen() const;
    Q_INVOKABLE virtual QString rfNoShiftOnDevice() const;
    Q_INVOKABLE virtual QString rfOwnerKeepsShifts() const;
    // Handed-over carts.
    Q_INVOKABLE virtual QString rfHelperSendsCart() const;
    Q_INVOKABLE virtual QString rfCartAlreadySent() const;
    Q_INVOKABLE virtual QString rfCartEmpty() const;
    Q_INVOKABLE virtual QString rfHelperTakesCartBack() const;
    Q_INVOKABLE virtual QString rfCartNotHere() const;
    Q_INVOKABLE virtual QString rfCartTooLateToTakeBack() const;
    Q_INVOKABLE virtual QString rfCounterHoldsCarts() const;
    Q_INVOKABLE virtual QString rfCartNotWaiting() const;
    Q_INVOKABLE virtual QString rfCartUnreadable() const;
    Q_INVOKABLE virtual QString rfCounterTurnsCartDown() const;
    // Profit figures.
    Q_INVOKABLE virtual QString rfOwnerKeepsProfit() const;
    Q_INVOKABLE virtual QString rfProfitUnreadable() const;
    Q_INVOKABLE virtual QString rfOwnerKeepsReports() const;
    Q_INVOKABLE virtual QString rfReportsUnreadable() const;
    // Refusal sentences with values (names, numbers and codes are kept as given).
    Q_INVOKABLE virtual QString rfAtMostChars(const QString& n) const;
    Q_INVOKABLE virtual QString rfNoteAtMostChars(const QString& n) const;
    Q_INVOKABLE virtual QString rfBarcodeUsedBy(const QString& name, const QString& itemNumber) const;
    Q_INVOKABLE virtual QString rfItemNotFound(const QString& itemNumber) const;
    Q_INVOKABLE virtual QString rfItemNumberUsedBy(const QString& itemNumber, const QString& name) const;
    Q_INVOKABLE virtual QString rfOnlyInStock(const QString& quantity, const QString& unit) const;
    Q_INVOKABLE virtual QString rfNotOnDeviceYet(const QString& product) const;
    // Shop-network notes; the phrase arguments are already in the language of the set.
    Q_INVOKABLE virtual QString lanCartPaidBut(const QString& cart, const QString& reason) const;
    Q_INVOKABLE virtual QString lanMessageDropped(const QString& cart, const QString& why) const;
    Q_INVOKABLE virtual QString lanMessageUndelivered(const QString& cart, const QString& what) const;
    Q_INVOKABLE virtual QString lanCartExpired(const QString& bill, const QString& counter, const QString& token, const QString& amount) const;
    Q_INVOKABLE virtual QString lanStockExpired(const QString& counter, const QString& items) const;
    Q_INVOKABLE virtual QString lanReasonOtherCounter() const;
    Q_INVOKABLE virtual QString lanReasonAlreadyBilled() const;
    Q_INVOKABLE virtual QString lanReasonHubRefused(const QString& code) const;
    Q_INVOKABLE virtual QString lanWhyUnreadable() const;
    Q_INVOKABLE virtual QString lanWhyCartRefused(const QString& code) const;
    Q_INVOKABLE virtual QString lanWhyCancelRefused(const QString& code) const;
    Q_INVOKABLE virtual QString lanWhatSubmit() const;
    Q_INVOKABLE virtual QString lanWhatClaim() const;
    Q_INVOKABLE virtual QString lanWhatComplete() const;
    Q_INVOKABLE virtual QString lanWhatCancel() const;
    // Refused outbox events: titles and details.
    Q_INVOKABLE virtual QString reSaleUnknown() const;
    Q_INVOKABLE virtual QString reSaleTitle(const QString& bill) const;
    Q_INVOKABLE virtual QString reSaleDetail(const QString& items, const QString& amount) const;
    Q_INVOKABLE virtual QString reNewItem(const QString& name) const;
    Q_INVOKABLE virtual QString reUnknownName() const;
    Q_INVOKABLE virtual QString reStockIn(const QString& name) const;
    Q_INVOKABLE virtual QString reAnItem() const;
    Q_INVOKABLE virtual QString reQuantity(const QString& quantity) const;
    Q_INVOKABLE virtual QString reReduceStock(const QString& name) const;
    Q_INVOKABLE virtual QString reShiftOpen() const;
    Q_INVOKABLE virtual QString reShiftClose() const;
    Q_INVOKABLE virtual QString reQuoteAccept() const;
    Q_INVOKABLE virtual QString reQuoteDecline() const;
    Q_INVOKABLE virtual QString reChange() const;
    // Refused outbox events: why it matters.
    Q_INVOKABLE virtual QString rePartial(const QString& quantity) const;
    Q_INVOKABLE virtual QString reEffectSale() const;
    Q_INVOKABLE virtual QString reEffectStockIn() const;
    Q_INVOKABLE virtual QString reEffectStockOut() const;
    Q_INVOKABLE virtual QString reEffectProductCreate() const;
    Q_INVOKABLE virtual QString reEffectShiftOpen() const;
    Q_INVOKABLE virtual QString reEffectShiftClose() const;
    Q_INVOKABLE virtual QString reEffectQuoteAccept() const;
    Q_INVOKABLE virtual QString reEffectQuoteDecline() const;
    Q_INVOKABLE virtual QString reEffectOther() const;
    Q_INVOKABLE virtual QString reCauseProductRefused() const;
    Q_INVOKABLE virtual QString reCauseUnreadable() const;
    Q_INVOKABLE virtual QString reCauseUnsupported() const;
    Q_INVOKABLE virtual QString reCauseInvalid() const;
    Q_INVOKABLE virtual QString reCauseUnknownOffer() const;
    Q_INVOKABLE virtual QString reCauseUnknownItem() const;
    Q_INVOKABLE virtual QString reCauseMaybeDeleted() const;
    Q_INVOKABLE virtual QString reCauseClash() const;
    Q_INVOKABLE virtual QString reCauseRefusedWith(const QString& status) const;
    Q_INVOKABLE virtual QString reCauseRefused() const;
    // Waiting after too many tries.
    Q_INVOKABLE virtual QString tooManyTriesUnknown() const;
    Q_INVOKABLE virtual QString tooManyTriesWait(const QString& wait) const;
    // Problems of device administration.
    Q_INVOKABLE virtual QString adSessionEnded() const;
    Q_INVOKABLE virtual QString adNotAllowed() const;
    Q_INVOKABLE virtual QString adNotFound() const;
    Q_INVOKABLE virtual QString adDeviceLimit() const;
    Q_INVOKABLE virtual QString adInvalid() const;
    Q_INVOKABLE virtual QString adOffline() const;
    Q_INVOKABLE virtual QString adUnavailable() const;

    // Home shell tabs.
    Q_INVOKABLE virtual QString tabBilling() const;
    Q_INVOKABLE virtual QString tabReports() const;
    Q_INVOKABLE virtual QString tabHistory() const;
    Q_INVOKABLE virtual QString tabRestock() const;
    Q_INVOKABLE virtual QString tabSettings() const;
    // Exit dialog.
    Q_INVOKABLE virtual QString exitTitle() const;
    Q_INVOKABLE virtual QString exitText() const;
    Q_INVOKABLE virtual QString exitTextBillSaved() const;
    Q_INVOKABLE virtual QString exitCancel() const;
    Q_INVOKABLE virtual QString exitYes() const;
    // Language sheet.
    Q_INVOKABLE virtual QString languageTitle() const;
    Q_INVOKABLE virtual QString languageNote() const;
    // QR codes.
    Q_INVOKABLE virtual QString qrTooLong() const;
    Q_INVOKABLE virtual QString qrPayLabel() const;
    // Role switcher.
    Q_INVOKABLE virtual QString roleSheetTitle() const;
    Q_INVOKABLE virtual QString roleShopkeeper() const;
    Q_INVOKABLE virtual QString roleSalesperson() const;
    Q_INVOKABLE virtual QString roleCurrent() const;
    Q_INVOKABLE virtual QString roleShopNotHere() const;
    Q_INVOKABLE virtual QString roleHubWarning() const;
    Q_INVOKABLE virtual QString roleSwitching() const;
    Q_INVOKABLE virtual QString roleOfflineShopkeeper() const;
    Q_INVOKABLE virtual QString roleOfflineSalesperson() const;
    Q_INVOKABLE virtual QString roleNotAllowed() const;
    Q_INVOKABLE virtual QString roleUnavailable() const;
    Q_INVOKABLE virtual QString roleWaitingSales(qint64 count) const;
    // Shared views and headers.
    Q_INVOKABLE virtual QString ownerOnly() const;
    Q_INVOKABLE virtual QString hdrCounter(const QString& code) const;

    // Session gate, sign-in screens and creating a shop.
    Q_INVOKABLE virtual QString finishHeading() const;
    Q_INVOKABLE virtual QString tryAgain() const;
    Q_INVOKABLE virtual QString useDifferentNumber() const;
    Q_INVOKABLE virtual QString spInvalidPhone() const;
    Q_INVOKABLE virtual QString spWrongCode() const;
    Q_INVOKABLE virtual QString spCodeExpired() const;
    Q_INVOKABLE virtual QString spOffline() const;
    Q_INVOKABLE virtual QString spUnavailable() const;
    Q_INVOKABLE virtual QString spDeviceLimit() const;
    Q_INVOKABLE virtual QString spTooManyWrong() const;
    // The desktop's keyring did not take the session in time.
    Q_INVOKABLE virtual QString spKeyringClosed() const;
    Q_INVOKABLE virtual QString soSignInAgain() const;
    Q_INVOKABLE virtual QString soCannotSignIn() const;
    Q_INVOKABLE virtual QString soPairAgain() const;
    Q_INVOKABLE virtual QString soKeepData() const;
    Q_INVOKABLE virtual QString soOtherShop() const;
    Q_INVOKABLE virtual QString welcomeHeading() const;
    Q_INVOKABLE virtual QString welcomeShopkeeperTitle() const;
    Q_INVOKABLE virtual QString welcomeShopkeeperBody() const;
    Q_INVOKABLE virtual QString welcomeSellerTitle() const;
    Q_INVOKABLE virtual QString welcomeSellerBody() const;
    Q_INVOKABLE virtual QString welcomeLastUsed() const;
    Q_INVOKABLE virtual QString welcomePairDevice() const;
    // The page the pairing link opens until pairing is part of the app.
    Q_INVOKABLE virtual QString pairLaterTitle() const;
    Q_INVOKABLE virtual QString pairLaterText() const;
    Q_INVOKABLE virtual QString back() const;
    Q_INVOKABLE virtual QString signInPhoneTitle() const;
    Q_INVOKABLE virtual QString signInCodeTitle() const;
    Q_INVOKABLE virtual QString signInHelp() const;
    Q_INVOKABLE virtual QString signInPhoneLabel() const;
    Q_INVOKABLE virtual QString signInSendCode() const;
    Q_INVOKABLE virtual QString signInSending() const;
    Q_INVOKABLE virtual QString signInCodeSentTo(const QString& number) const;
    Q_INVOKABLE virtual QString signInChange() const;
    Q_INVOKABLE virtual QString signInCodeLabel() const;
    Q_INVOKABLE virtual QString signInSigningIn() const;
    Q_INVOKABLE virtual QString signInChecking() const;
    Q_INVOKABLE virtual QString signInVerify() const;
    Q_INVOKABLE virtual QString signInResendWait(qint64 seconds) const;
    Q_INVOKABLE virtual QString signInResend() const;
    Q_INVOKABLE virtual QString landSellerOnlyTitle() const;
    Q_INVOKABLE virtual QString landSellerOnlyBody() const;
    Q_INVOKABLE virtual QString landContinueSeller() const;
    Q_INVOKABLE virtual QString landCreateShop() const;
    Q_INVOKABLE virtual QString landNoSellerTitle() const;
    Q_INVOKABLE virtual QString landShopOnlyBody() const;
    Q_INVOKABLE virtual QString landContinueShop() const;
    Q_INVOKABLE virtual QString landAddSeller() const;
    Q_INVOKABLE virtual QString landNoSellerBody() const;
    Q_INVOKABLE virtual QString landCreateSeller() const;
    Q_INVOKABLE virtual QString landCannotTitle() const;
    Q_INVOKABLE virtual QString landCannotBody() const;
    Q_INVOKABLE virtual QString pcsTitle() const;
    Q_INVOKABLE virtual QString pcsQrLabel() const;
    Q_INVOKABLE virtual QString pcsCountdown(const QString& time) const;
    Q_INVOKABLE virtual QString pcsWaiting() const;
    Q_INVOKABLE virtual QString pcsFinishing() const;
    Q_INVOKABLE virtual QString pcsDenied() const;
    Q_INVOKABLE virtual QString pcsNewCode() const;
    Q_INVOKABLE virtual QString pcsUseCode() const;
    Q_INVOKABLE virtual QString pcsStep1Seller() const;
    Q_INVOKABLE virtual QString pcsStep1Owner() const;
    Q_INVOKABLE virtual QString pcsStep2() const;
    Q_INVOKABLE virtual QString pcsStep3() const;
    Q_INVOKABLE virtual QString pcsRememberDevice() const;
    Q_INVOKABLE virtual QString pcsRememberShared() const;
    Q_INVOKABLE virtual QString pcsDeviceLimit() const;
    Q_INVOKABLE virtual QString pcsApproverGone() const;
    // The other-shop sentence names the build's support contact, or the app's support team
    // when the build names none.
    Q_INVOKABLE QString pcsOtherShop() const { return pcsOtherShopFor(buildSupportContact()); }
    QString pcsOtherShopFor(const QString& supportContact) const;
    Q_INVOKABLE virtual QString pcsOtherShopAsk(const QString& contact) const;
    Q_INVOKABLE virtual QString pcsOtherShopAskSupportTeam() const;
    Q_INVOKABLE virtual QString pcsSessionEnded() const;
    Q_INVOKABLE virtual QString pcsCannotOpen() const;
    Q_INVOKABLE virtual QString pcsOfflineApproved() const;
    Q_INVOKABLE virtual QString pcsUnavailableApproved() const;
    Q_INVOKABLE virtual QString csTitle() const;
    Q_INVOKABLE virtual QString csProgress(qint64 step) const;
    Q_INVOKABLE virtual QString csHeadingAbout() const;
    Q_INVOKABLE virtual QString csHeadingWhere() const;
    Q_INVOKABLE virtual QString csHeadingPhotos() const;
    Q_INVOKABLE virtual QString csHeadingWho() const;
    Q_INVOKABLE virtual QString csNext() const;
    Q_INVOKABLE virtual QString csCreate() const;
    Q_INVOKABLE virtual QString csCreating() const;
    Q_INVOKABLE virtual QString csShopName() const;
    Q_INVOKABLE virtual QString csUpi() const;
    Q_INVOKABLE virtual QString csUpiHelp() const;
    Q_INVOKABLE virtual QString csLocation() const;
    Q_INVOKABLE virtual QString csLocationHelp() const;
    Q_INVOKABLE virtual QString csArea() const;
    Q_INVOKABLE virtual QString csAreaHelp() const;
    Q_INVOKABLE virtual QString csAddress() const;
    Q_INVOKABLE virtual QString csAddressHelp() const;
    Q_INVOKABLE virtual QString csNoCamera() const;
    Q_INVOKABLE virtual QString csVisibilityNotice() const;
    Q_INVOKABLE virtual QString csVisibleSwitch() const;
    Q_INVOKABLE virtual QString csSellersNotice() const;
    Q_INVOKABLE virtual QString csSellersSwitch() const;
    Q_INVOKABLE virtual QString csNameEmpty() const;
    Q_INVOKABLE virtual QString csTooLong(qint64 limit) const;
    Q_INVOKABLE virtual QString csPlainChars() const;
    Q_INVOKABLE virtual QString cpInvalid() const;
    Q_INVOKABLE virtual QString cpNotAllowed() const;
    Q_INVOKABLE virtual QString cpSessionEnded() const;
    Q_INVOKABLE virtual QString cpPhotoRejected() const;
    Q_INVOKABLE virtual QString cpAlreadyHasShop() const;
    Q_INVOKABLE virtual QString sellerSignupTitle() const;

    // -- billing state --
    // The short message after a billing action failed for a reason it cannot name.
    Q_INVOKABLE virtual QString posActionFailed() const;
    Q_INVOKABLE virtual QString bsCompleteTitle() const;
    Q_INVOKABLE virtual QString bsCompleteSplit(const QString& cash, const QString& upi, const QString& total) const;
    Q_INVOKABLE virtual QString bsCompleteUpi(const QString& total) const;
    Q_INVOKABLE virtual QString bsCompleteCash(const QString& total) const;
    Q_INVOKABLE virtual QString bsGoBack() const;
    Q_INVOKABLE virtual QString bsYesComplete() const;
    Q_INVOKABLE virtual QString bsNotEnoughTitle() const;
    Q_INVOKABLE virtual QString bsStockIn() const;
    Q_INVOKABLE virtual QString bsOk() const;

    // -- billing search --
    Q_INVOKABLE virtual QString srHint() const;
    Q_INVOKABLE virtual QString srAddPreview(const QString& qty, const QString& name, const QString& itemNumber) const;
    Q_INVOKABLE virtual QString srBarcodeNotInShop(const QString& code) const;
    Q_INVOKABLE virtual QString srAdded(const QString& qty, const QString& name) const;
    Q_INVOKABLE virtual QString srClear() const;

    // -- billing products --
    // Product cards, category filter, billing actions row.
    Q_INVOKABLE virtual QString pvOutOfStock() const;
    Q_INVOKABLE virtual QString pvAdd() const;
    Q_INVOKABLE virtual QString pvOneLess() const;
    Q_INVOKABLE virtual QString pvOneMore() const;
    Q_INVOKABLE virtual QString pvDetails() const;
    Q_INVOKABLE virtual QString pvQtyHint() const;
    Q_INVOKABLE virtual QString pvPricePer(const QString& price, const QString& unit) const;
    Q_INVOKABLE virtual QString pvAllItems() const;
    Q_INVOKABLE virtual QString pvCategories() const;
    Q_INVOKABLE virtual QString pvChooseCategory() const;
    Q_INVOKABLE virtual QString pvAddItem() const;
    Q_INVOKABLE virtual QString pvLowStock() const;
    Q_INVOKABLE virtual QString pvLowStockTip() const;
    Q_INVOKABLE virtual QString pvView() const;
    Q_INVOKABLE virtual QString pvShowItemsAs() const;
    Q_INVOKABLE virtual QString pvList() const;
    Q_INVOKABLE virtual QString pvListSub() const;
    Q_INVOKABLE virtual QString pvCards() const;
    Q_INVOKABLE virtual QString pvCardsSub() const;

    // -- billing bill --
    Q_INVOKABLE virtual QString blCurrentBill() const;
    Q_INVOKABLE virtual QString blItemCount(qint64 n) const;
    Q_INVOKABLE virtual QString blCounter(const QString& counterCode) const;
    Q_INVOKABLE virtual QString blNoItemsYet() const;
    Q_INVOKABLE virtual QString blClearBill() const;
    Q_INVOKABLE virtual QString blClearCart() const;
    Q_INVOKABLE virtual QString blEmpty() const;
    Q_INVOKABLE virtual QString blSlideUp() const;
    Q_INVOKABLE virtual QString blTotal() const;
    Q_INVOKABLE virtual QString blSendToCounter() const;
    Q_INVOKABLE virtual QString blItemGone() const;
    Q_INVOKABLE virtual QString blOneLess() const;
    Q_INVOKABLE virtual QString blOneMore() const;
    Q_INVOKABLE virtual QString blQtyTooltip() const;
    Q_INVOKABLE virtual QString blRemove() const;
    Q_INVOKABLE virtual QString blQuantity() const;
    Q_INVOKABLE virtual QString blAdd() const;
    Q_INVOKABLE virtual QString blCancel() const;

    // -- billing checkout --
    Q_INVOKABLE virtual QString coNotSetUp() const;
    Q_INVOKABLE virtual QString coNothingToPay() const;
    Q_INVOKABLE virtual QString coSetUpiToTake() const;
    Q_INVOKABLE virtual QString coAskOwnerUpi() const;
    Q_INVOKABLE virtual QString coCustomerMobile() const;
    Q_INVOKABLE virtual QString coPhoneHint() const;
    Q_INVOKABLE virtual QString coSubtotal() const;
    Q_INVOKABLE virtual QString coDiscount() const;
    Q_INVOKABLE virtual QString coDiscountPercent(const QString& percent) const;
    Q_INVOKABLE virtual QString coTotal() const;
    Q_INVOKABLE virtual QString coCash() const;
    Q_INVOKABLE virtual QString coUpi() const;
    Q_INVOKABLE virtual QString coSplit() const;
    Q_INVOKABLE virtual QString coShowUpiQr(const QString& amount) const;
    Q_INVOKABLE virtual QString coCompleteSale(const QString& amount) const;
    Q_INVOKABLE virtual QString coSetUpiId() const;
    Q_INVOKABLE virtual QString coPayHelp() const;
    Q_INVOKABLE virtual QString coClearBill() const;
    Q_INVOKABLE virtual QString coSaleComplete(const QString& billNumber, const QString& amount) const;
    Q_INVOKABLE virtual QString coClearCartTitle() const;
    Q_INVOKABLE virtual QString coClearBillTitle() const;
    Q_INVOKABLE virtual QString coClearText() const;
    Q_INVOKABLE virtual QString coKeep() const;
    Q_INVOKABLE virtual QString coClear() const;
    Q_INVOKABLE virtual QString coCartFrom(const QString& counter, const QString& token, const QString& billNumber) const;
    Q_INVOKABLE virtual QString coClaimedElsewhere(const QString& counter) const;
    Q_INVOKABLE virtual QString coSplitCashHint() const;
    Q_INVOKABLE virtual QString coSplitRest() const;
    Q_INVOKABLE virtual QString coSplitLegendCash(const QString& amount, qint64 percent) const;
    Q_INVOKABLE virtual QString coSplitLegendUpi(const QString& amount, qint64 percent) const;
    Q_INVOKABLE virtual QString coLeftToCollect(const QString& amount) const;
    Q_INVOKABLE virtual QString coSplitNoteValid() const;
    Q_INVOKABLE virtual QString coSplitNoteNoCash() const;
    Q_INVOKABLE virtual QString coSplitNoteCashCoversAll() const;
    Q_INVOKABLE virtual QString coSplitNoteUpiTooLarge() const;

    // -- billing screen --
    Q_INVOKABLE virtual QString psSignInToBill() const;
    Q_INVOKABLE virtual QString psNoProductsMatch(const QString& query) const;
    Q_INVOKABLE virtual QString psNoLowStock() const;
    Q_INVOKABLE virtual QString psNoProductsYet() const;
    Q_INVOKABLE virtual QString psSearchHint() const;

    // -- billing pages --
    Q_INVOKABLE virtual QString pgCounters() const;
    Q_INVOKABLE virtual QString pgLanHub() const;
    Q_INVOKABLE virtual QString pgShopWifi() const;
    Q_INVOKABLE virtual QString pgSignInDevices() const;
    Q_INVOKABLE virtual QString pgConnectDevices() const;
    Q_INVOKABLE virtual QString pgPcSignIn() const;
    Q_INVOKABLE virtual QString pgShift() const;
    Q_INVOKABLE virtual QString pgTallies() const;
    Q_INVOKABLE virtual QString pgSentCarts() const;
    Q_INVOKABLE virtual QString pgAddItem() const;
    Q_INVOKABLE virtual QString pgStockIn() const;
    Q_INVOKABLE virtual QString pgLowStockSharing() const;
    Q_INVOKABLE virtual QString pgItemDetails() const;
    Q_INVOKABLE virtual QString pgRestockOffers() const;
    Q_INVOKABLE virtual QString pgHelperCarts() const;
    Q_INVOKABLE virtual QString pgReduceStock() const;
    Q_INVOKABLE virtual QString pgCorrectStock() const;
    Q_INVOKABLE virtual QString pgLowStock() const;
    Q_INVOKABLE virtual QString pgRestockOffer() const;
    Q_INVOKABLE virtual QString pgNotOnDeviceYet() const;

    // -- billing upi --
    Q_INVOKABLE virtual QString upTitle() const;
    Q_INVOKABLE virtual QString upWaiting() const;
    Q_INVOKABLE virtual QString upSplitNote(const QString& total, const QString& cash) const;
    Q_INVOKABLE virtual QString upNoUpiId() const;
    Q_INVOKABLE virtual QString upAmountCannot() const;
    Q_INVOKABLE virtual QString upCannotMake() const;
    Q_INVOKABLE virtual QString upCannotCollect() const;
    Q_INVOKABLE virtual QString upAskScan() const;
    Q_INVOKABLE virtual QString upVpaLine(const QString& vpa) const;
    Q_INVOKABLE virtual QString upOnDisplay() const;
    Q_INVOKABLE virtual QString upConfirm(const QString& amount) const;
    Q_INVOKABLE virtual QString upNothingTells() const;
    Q_INVOKABLE virtual QString upReceived() const;

    // -- billing upiset --
    // The UPI settings sheet.
    Q_INVOKABLE virtual QString usTitle() const;
    Q_INVOKABLE virtual QString usIntro() const;
    Q_INVOKABLE virtual QString usVpaLabel() const;
    Q_INVOKABLE virtual QString usNameLabel() const;
    Q_INVOKABLE virtual QString usNameHelp() const;
    Q_INVOKABLE virtual QString usUpiRefused() const;
    Q_INVOKABLE virtual QString usNameRefused() const;
    Q_INVOKABLE virtual QString usPending() const;
    Q_INVOKABLE virtual QString usSave() const;
    Q_INVOKABLE virtual QString usOffHint() const;

    // -- billing discovery --
    Q_INVOKABLE virtual QString csSearchTitle() const;
    Q_INVOKABLE virtual QString csSearchExplainer() const;
    Q_INVOKABLE virtual QString csSearchSwitchLine() const;
    Q_INVOKABLE virtual QString csSearchNotLive() const;
    Q_INVOKABLE virtual QString csShopLocation() const;
    Q_INVOKABLE virtual QString csSearchLocationHelp() const;
    Q_INVOKABLE virtual QString csSavedLocationNote() const;
    Q_INVOKABLE virtual QString csSavedLocationRemoved() const;
    Q_INVOKABLE virtual QString csRemoveSavedLocation() const;
    Q_INVOKABLE virtual QString csKeepSavedLocation() const;
    Q_INVOKABLE virtual QString csClearLocation() const;
    Q_INVOKABLE virtual QString csSearchRefused() const;
    Q_INVOKABLE virtual QString csSearchPending() const;
    Q_INVOKABLE virtual QString csUseCurrentLocation() const;
    Q_INVOKABLE virtual QString csLocating() const;
    Q_INVOKABLE virtual QString csLocationUnavailable() const;
    Q_INVOKABLE virtual QString csLocationBlocked() const;
    Q_INVOKABLE virtual QString csLocationOff() const;
    Q_INVOKABLE virtual QString csLocationNoFix() const;

    // -- billing owner --
    Q_INVOKABLE virtual QString oaUpiSettings() const;
    Q_INVOKABLE virtual QString oaCustomerSearch() const;
    Q_INVOKABLE virtual QString oaSignOut() const;
    Q_INVOKABLE virtual QString oaUnpairDevice() const;
    Q_INVOKABLE virtual QString oaRoleOwner() const;
    Q_INVOKABLE virtual QString oaRoleCashier() const;
    Q_INVOKABLE virtual QString oaRoleHelper() const;
    Q_INVOKABLE virtual QString oaDeviceInfo(const QString& counterCode, const QString& role) const;
    Q_INVOKABLE virtual QString oaAdded(const QString& name, const QString& itemNumber) const;
    Q_INVOKABLE virtual QString oaBroughtBack(const QString& name, const QString& itemNumber) const;
    Q_INVOKABLE virtual QString oaInStock(const QString& name, const QString& qty, const QString& unit) const;
    Q_INVOKABLE virtual QString oaSavedSending() const;
    Q_INVOKABLE virtual QString oaSavedSent() const;
    Q_INVOKABLE virtual QString oaSavedRefused() const;
    Q_INVOKABLE virtual QString oaSavedNotYet() const;
    Q_INVOKABLE virtual QString oaUnpairTitle() const;
    Q_INVOKABLE virtual QString oaSignOutTitle() const;
    Q_INVOKABLE virtual QString oaUnpairText() const;
    Q_INVOKABLE virtual QString oaSignOutText() const;
    Q_INVOKABLE virtual QString oaUnpair() const;
    Q_INVOKABLE virtual QString oaUnsentChanges(qint64 n) const;
    Q_INVOKABLE virtual QString oaNeedsAttention(qint64 n) const;
    Q_INVOKABLE virtual QString oaSettingsLine() const;

    // -- billing header --
    Q_INVOKABLE virtual QString hdScannerReady() const;
    Q_INVOKABLE virtual QString hdClickToScan() const;
    Q_INVOKABLE virtual QString hdScanBarcode() const;
    Q_INVOKABLE virtual QString hdWaitingForYou() const;
    Q_INVOKABLE virtual QString hdNothingWaiting() const;
    // The count of a bell row: "2 waiting".
    Q_INVOKABLE virtual QString hdCountWaiting(qint64 count) const;
    Q_INVOKABLE virtual QString hdYourMenu() const;
    Q_INVOKABLE virtual QString hdMore() const;
    // The band's subtitle: the counter and the next bill's number ("C1-0007").
    Q_INVOKABLE virtual QString hdCounterBill(const QString& counterCode, const QString& billNumber) const;
    Q_INVOKABLE virtual QString hdCounterRole(const QString& counterCode, const QString& roleLabel) const;
    // The popup of one waiting cart: its token label, the sending counter and its gross amount.
    Q_INVOKABLE virtual QString hdOneCartWaiting(const QString& tokenLabel, const QString& counterCode,
                                                 const QString& amount) const;
    Q_INVOKABLE virtual QString hdCartsWaiting(qint64 count) const;
    Q_INVOKABLE virtual QString hdOpen() const;
    Q_INVOKABLE virtual QString hdDismiss() const;

    // -- billing scanned --
    // The scanned card from a phone and the lost-scanner banner.
    Q_INVOKABLE virtual QString scLost(const QString& names) const;
    Q_INVOKABLE virtual QString scJustNow() const;
    Q_INVOKABLE virtual QString scFromPhone(const QString& phone) const;
    Q_INVOKABLE virtual QString scUnknownTitle() const;
    Q_INVOKABLE virtual QString scBarcode(const QString& code) const;
    Q_INVOKABLE virtual QString scDismiss() const;

    // -- pull --
    // product pull and merge.


    // -- mirrors --
    // server mirrors and devices.
    Q_INVOKABLE virtual QString mrSeenNever() const;
    Q_INVOKABLE virtual QString mrSeenJustNow() const;
    Q_INVOKABLE virtual QString mrSeenMinutesAgo(qint64 n) const;
    Q_INVOKABLE virtual QString mrSeenHoursAgo(qint64 n) const;
    Q_INVOKABLE virtual QString mrSeenDaysAgo(qint64 n) const;
    Q_INVOKABLE virtual QString mrSharingTitle() const;
    Q_INVOKABLE virtual QString mrSeeIntro() const;
    Q_INVOKABLE virtual QString mrSeeShop() const;
    Q_INVOKABLE virtual QString mrSeeProducts() const;
    Q_INVOKABLE virtual QString mrSharingAlerts() const;
    Q_INVOKABLE virtual QString mrSharingNever() const;
    Q_INVOKABLE virtual QString mrSharingOffers() const;
    Q_INVOKABLE virtual QString mrSharingFooter() const;
    Q_INVOKABLE virtual QString mrSwitchTitle() const;
    Q_INVOKABLE virtual QString mrSwitchOn() const;
    Q_INVOKABLE virtual QString mrSwitchOff() const;
    Q_INVOKABLE virtual QString mrNoLocation() const;
    Q_INVOKABLE virtual QString mrSharingSaved() const;
    Q_INVOKABLE virtual QString mrNothingChanged() const;
    Q_INVOKABLE virtual QString mrSharingSessionEnded() const;
    Q_INVOKABLE virtual QString mrSharingNotAllowed() const;
    Q_INVOKABLE virtual QString mrSharingNotFound() const;
    Q_INVOKABLE virtual QString mrSharingOffline() const;
    Q_INVOKABLE virtual QString mrSharingUnavailable() const;


    // -- reports --
    // reports and report caches.
    // The report periods' names as shown, and the custom range's limit.
    Q_INVOKABLE virtual QString rgToday() const;
    Q_INVOKABLE virtual QString rgYesterday() const;
    Q_INVOKABLE virtual QString rgLast7Days() const;
    Q_INVOKABLE virtual QString rgLast30Days() const;
    Q_INVOKABLE virtual QString rgThisMonth() const;
    Q_INVOKABLE virtual QString rgCustom() const;
    Q_INVOKABLE virtual QString rgPickUpTo366Days() const;


    // -- realtime --
    // realtime and sync status.


    // -- catadmin --
    // item admin, batches and stock count.
    // The batches section of the item page.
    Q_INVOKABLE virtual QString btSeeBatches() const;
    Q_INVOKABLE virtual QString btHeading() const;
    Q_INVOKABLE virtual QString btShowFinished() const;
    Q_INVOKABLE virtual QString btTryAgain() const;
    Q_INVOKABLE virtual QString btNoneYet() const;
    Q_INVOKABLE virtual QString btNoneLeft() const;
    Q_INVOKABLE virtual QString btShowMore() const;
    // A batch's quantities: what is left of what came in, with the unit label.
    Q_INVOKABLE virtual QString btLeft(const QString& remaining, const QString& initial, const QString& unit) const;
    Q_INVOKABLE virtual QString btBuySell(const QString& buy, const QString& sell) const;
    Q_INVOKABLE virtual QString btPendingSwitch() const;
    Q_INVOKABLE virtual QString btFinished() const;
    Q_INVOKABLE virtual QString btChangeBuyPrice() const;
    Q_INVOKABLE virtual QString btConnectToSee() const;
    // The buy-price dialog.
    Q_INVOKABLE virtual QString btExplain(const QString& quantity, const QString& unit) const;
    Q_INVOKABLE virtual QString btBuyPrice() const;
    Q_INVOKABLE virtual QString btPerUnit(const QString& unit) const;
    Q_INVOKABLE virtual QString btCancel() const;
    Q_INVOKABLE virtual QString btSave() const;
    Q_INVOKABLE virtual QString btSaving() const;
    Q_INVOKABLE virtual QString btConnectToChange() const;
    // The correct-stock sheet; its title is also its button.
    Q_INVOKABLE virtual QString btCorrectTitle() const;
    Q_INVOKABLE virtual QString btOnDevice(const QString& stock, const QString& unit) const;
    Q_INVOKABLE virtual QString btCountedLabel() const;
    Q_INVOKABLE virtual QString btCorrectExplain() const;
    Q_INVOKABLE virtual QString btChecking() const;
    Q_INVOKABLE virtual QString btUnsentWait() const;
    Q_INVOKABLE virtual QString btCorrectOffline() const;
    // The sheet's outcomes: quantities already written, `unit` the short unit label.
    Q_INVOKABLE virtual QString btUnchanged(const QString& name, const QString& quantity, const QString& unit) const;
    Q_INVOKABLE virtual QString btReduced(const QString& name, const QString& total, const QString& applied,
                                          const QString& unit, const QString& loss) const;
    Q_INVOKABLE virtual QString btCountedAbove(const QString& counted, const QString& server,
                                               const QString& unit) const;


    // -- catitem --
    // item page and add item.
    Q_INVOKABLE virtual QString ipItem() const;
    Q_INVOKABLE virtual QString ipEditItem() const;
    Q_INVOKABLE virtual QString ipEdit() const;
    Q_INVOKABLE virtual QString ipGone() const;
    Q_INVOKABLE virtual QString ipRemoved(const QString& name) const;
    Q_INVOKABLE virtual QString ipWaiting() const;
    Q_INVOKABLE virtual QString ipOnBill(const QString& name) const;
    Q_INVOKABLE virtual QString ipDeleteTitle(const QString& name) const;
    Q_INVOKABLE virtual QString ipNothingLeft() const;
    Q_INVOKABLE virtual QString ipLeftInStock(const QString& qty, const QString& unit) const;
    Q_INVOKABLE virtual QString ipDeleteExplain() const;
    Q_INVOKABLE virtual QString ipNoBarcodeBack() const;
    Q_INVOKABLE virtual QString ipBarcodeBack() const;
    Q_INVOKABLE virtual QString ipGoBack() const;
    Q_INVOKABLE virtual QString ipYesDelete() const;
    Q_INVOKABLE virtual QString ipDeleted(const QString& name) const;
    Q_INVOKABLE virtual QString ipDiscardTitle() const;
    Q_INVOKABLE virtual QString ipDiscardText(const QString& name) const;
    Q_INVOKABLE virtual QString ipKeepEditing() const;
    Q_INVOKABLE virtual QString ipDiscard() const;
    Q_INVOKABLE virtual QString ipThisItem() const;
    Q_INVOKABLE virtual QString ipPriceCancelledTitle() const;
    Q_INVOKABLE virtual QString ipPriceCancelledText(const QString& name) const;
    Q_INVOKABLE virtual QString ipOk() const;
    Q_INVOKABLE virtual QString ipInStockNotice(const QString& name, const QString& qty, const QString& unit) const;
    Q_INVOKABLE virtual QString ipItemNumber() const;
    Q_INVOKABLE virtual QString ipBarcode() const;
    Q_INVOKABLE virtual QString ipNone() const;
    Q_INVOKABLE virtual QString ipSellingPrice() const;
    Q_INVOKABLE virtual QString ipPricePer(const QString& price, const QString& unit) const;
    Q_INVOKABLE virtual QString ipInStock() const;
    Q_INVOKABLE virtual QString ipLowAlert() const;
    Q_INVOKABLE virtual QString ipCategory() const;
    Q_INVOKABLE virtual QString ipNamed() const;
    Q_INVOKABLE virtual QString ipUnit() const;
    Q_INVOKABLE virtual QString ipStockIn() const;
    Q_INVOKABLE virtual QString ipReduce() const;
    Q_INVOKABLE virtual QString ipCorrect() const;
    Q_INVOKABLE virtual QString ipDelete() const;
    Q_INVOKABLE virtual QString ipProductName() const;
    Q_INVOKABLE virtual QString ipBarcodeOptional() const;
    Q_INVOKABLE virtual QString ipWhatIsIt() const;
    Q_INVOKABLE virtual QString ipRupeePer(const QString& unit) const;
    Q_INVOKABLE virtual QString ipSave() const;
    Q_INVOKABLE virtual QString ipSaving() const;
    Q_INVOKABLE virtual QString ipCancel() const;
    Q_INVOKABLE virtual QString ipAddItem() const;
    Q_INVOKABLE virtual QString ipScanHint() const;
    Q_INVOKABLE virtual QString ipSackLine() const;
    Q_INVOKABLE virtual QString ipOpeningStock() const;
    Q_INVOKABLE virtual QString ipQuantity() const;
    Q_INVOKABLE virtual QString ipPurchasePrice() const;
    Q_INVOKABLE virtual QString ipBelowCost() const;
    Q_INVOKABLE virtual QString ipStockInInstead(const QString& name) const;
    Q_INVOKABLE virtual QString ipBringBack(const QString& name) const;
    Q_INVOKABLE virtual QString ipBringBackWaiting(const QString& name) const;


    // -- catstock --
    // stock in, reduce stock and low stock.
    // The stock-in sheet and its price question.
    Q_INVOKABLE virtual QString ckStockIn() const;
    Q_INVOKABLE virtual QString ckStockLine(const QString& stock, const QString& unit, const QString& alert) const;
    Q_INVOKABLE virtual QString ckQtyAdded() const;
    Q_INVOKABLE virtual QString ckPurchasePrice() const;
    Q_INVOKABLE virtual QString ckSellingPrice() const;
    Q_INVOKABLE virtual QString ckBelowCost() const;
    Q_INVOKABLE virtual QString ckSave() const;
    Q_INVOKABLE virtual QString ckPriceTitle() const;
    Q_INVOKABLE virtual QString ckPriceText() const;
    Q_INVOKABLE virtual QString ckPriceCancel() const;
    Q_INVOKABLE virtual QString ckPriceAfter() const;
    Q_INVOKABLE virtual QString ckPriceNow() const;
    // The reduce-stock sheet.
    Q_INVOKABLE virtual QString ckReduceTitle() const;
    Q_INVOKABLE virtual QString ckInStock(const QString& stock, const QString& unit) const;
    Q_INVOKABLE virtual QString ckQtyOff() const;
    Q_INVOKABLE virtual QString ckWhy() const;
    Q_INVOKABLE virtual QString ckWhatHappened() const;
    Q_INVOKABLE virtual QString ckNoteOptional() const;
    Q_INVOKABLE virtual QString ckOfflineNote() const;
    Q_INVOKABLE virtual QString ckTakeOff() const;
    // The low-stock list; the phone line marks the stock bold ("**").
    Q_INVOKABLE virtual QString ckSignInToSee() const;
    Q_INVOKABLE virtual QString ckNothingLow() const;
    Q_INVOKABLE virtual QString ckColItem() const;
    Q_INVOKABLE virtual QString ckColInStock() const;
    Q_INVOKABLE virtual QString ckColAlertAt() const;
    Q_INVOKABLE virtual QString ckColDaysLeft() const;
    Q_INVOKABLE virtual QString ckPhoneInStock(const QString& stock) const;
    Q_INVOKABLE virtual QString ckPhoneAlertAt(const QString& alert) const;
    Q_INVOKABLE virtual QString ckNowInStock(const QString& name, const QString& qty, const QString& unit) const;
    // The days-left badge.
    Q_INVOKABLE virtual QString ckDaysOut() const;
    Q_INVOKABLE virtual QString ckDaysUnderOne() const;
    Q_INVOKABLE virtual QString ckDays(qint64 days) const;


    // -- lan --
    // The shop network: hub switch, LAN keys, finding a hub, a typed hub address.
    Q_INVOKABLE virtual QString lnHubNotOwner() const;
    Q_INVOKABLE virtual QString lnHubOffline() const;
    Q_INVOKABLE virtual QString lnSessionEnded() const;
    Q_INVOKABLE virtual QString lnHubNotAllowed() const;
    Q_INVOKABLE virtual QString lnUnavailable() const;
    Q_INVOKABLE virtual QString lnHubNoKey() const;
    Q_INVOKABLE virtual QString lnHubCannotListen() const;
    Q_INVOKABLE virtual QString lnHubStoreFailed() const;
    Q_INVOKABLE virtual QString lnKeyOffline() const;
    Q_INVOKABLE virtual QString lnKeyNotAllowed() const;
    Q_INVOKABLE virtual QString lnKeyWrongDevice() const;
    Q_INVOKABLE virtual QString lnKeyStoreFailed() const;
    Q_INVOKABLE virtual QString lnReachNoKey() const;
    Q_INVOKABLE virtual QString lnReachUnreachable() const;
    Q_INVOKABLE virtual QString lnReachUnauthorized() const;
    Q_INVOKABLE virtual QString lnReachKeyOutOfDate() const;
    Q_INVOKABLE virtual QString lnReachClockOff() const;
    Q_INVOKABLE virtual QString lnReachUntrusted() const;
    Q_INVOKABLE virtual QString lnReachNoneFound() const;
    Q_INVOKABLE virtual QString lnAddressEmpty() const;
    Q_INVOKABLE virtual QString lnAddressUnreadable() const;
    Q_INVOKABLE virtual QString lnAddressBadPort() const;
    Q_INVOKABLE virtual QString lnAddressNotLocal() const;
    // -- phone --
    // Why the PC cannot be offered to phones.
    Q_INVOKABLE virtual QString phProblemNoNetwork() const;
    Q_INVOKABLE virtual QString phProblemCannotListen() const;
    // -- restock --
    // restock offers.
    Q_INVOKABLE virtual QString rsRefusedAccept() const;
    Q_INVOKABLE virtual QString rsRefusedDecline() const;
    Q_INVOKABLE virtual QString rsPendingAccept() const;
    Q_INVOKABLE virtual QString rsPendingDecline() const;
    Q_INVOKABLE virtual QString rsSettledAccepted() const;
    Q_INVOKABLE virtual QString rsSettledDeclined() const;
    Q_INVOKABLE virtual QString rsNotAcceptedExpired() const;
    Q_INVOKABLE virtual QString rsNotAcceptedCancelled() const;
    Q_INVOKABLE virtual QString rsNotAcceptedDeclined() const;
    Q_INVOKABLE virtual QString rsNotAcceptedUnavailable() const;
    Q_INVOKABLE virtual QString rsNotAcceptedNothingToAdd() const;
    Q_INVOKABLE virtual QString rsNotDeclinedAccepted() const;
    Q_INVOKABLE virtual QString rsNotDeclinedCancelled() const;
    Q_INVOKABLE virtual QString rsNotDeclinedExpired() const;
    Q_INVOKABLE virtual QString rsServerHasAnswer() const;
    Q_INVOKABLE virtual QString rsChipPending() const;
    Q_INVOKABLE virtual QString rsChipRefused() const;
    Q_INVOKABLE virtual QString rsChipNew() const;
    Q_INVOKABLE virtual QString rsChipAccepted() const;
    Q_INVOKABLE virtual QString rsChipDeclined() const;
    Q_INVOKABLE virtual QString rsChipWithdrawn() const;
    Q_INVOKABLE virtual QString rsChipExpired() const;
    Q_INVOKABLE virtual QString rsInboxTitle() const;
    Q_INVOKABLE virtual QString rsEmpty() const;
    Q_INVOKABLE virtual QString rsASalesperson() const;
    Q_INVOKABLE virtual QString rsBannerWaiting(qint64 count) const;
    Q_INVOKABLE virtual QString rsBannerWaitingSubtitle() const;
    Q_INVOKABLE virtual QString rsBannerPastSubtitle() const;
    Q_INVOKABLE virtual QString rsBannerOpen() const;
    Q_INVOKABLE virtual QString rsOfferedBy() const;
    Q_INVOKABLE virtual QString rsPhone() const;
    Q_INVOKABLE virtual QString rsPhotoLabel() const;
    Q_INVOKABLE virtual QString rsPhotoUnavailable() const;
    Q_INVOKABLE virtual QString rsPhotoNote() const;
    Q_INVOKABLE virtual QString rsHidePhoto() const;
    Q_INVOKABLE virtual QString rsLoadingPhoto() const;
    Q_INVOKABLE virtual QString rsPhotoOffline() const;
    Q_INVOKABLE virtual QString rsShowPhoto() const;
    Q_INVOKABLE virtual QString rsOfferTitle() const;
    Q_INVOKABLE virtual QString rsOfferMissing() const;
    Q_INVOKABLE virtual QString rsOpenUntil(const QString& day) const;
    Q_INVOKABLE virtual QString rsOfferedAgo(const QString& age) const;
    Q_INVOKABLE virtual QString rsOfferExpired() const;
    Q_INVOKABLE virtual QString rsLineAdded() const;
    Q_INVOKABLE virtual QString rsLineSkipped() const;
    Q_INVOKABLE virtual QString rsAcceptStock() const;
    Q_INVOKABLE virtual QString rsDecline() const;
    Q_INVOKABLE virtual QString rsAcceptTitle() const;
    Q_INVOKABLE virtual QString rsAcceptText(const QString& items, const QString& amount) const;
    Q_INVOKABLE virtual QString rsCancel() const;
    Q_INVOKABLE virtual QString rsProceed() const;
    Q_INVOKABLE virtual QString rsDeclineSummary(const QString& amount, const QString& from) const;
    Q_INVOKABLE virtual QString rsDeclineTitle() const;
    Q_INVOKABLE virtual QString rsDeclineWhy() const;
    Q_INVOKABLE virtual QString rsReasonPriceTooHigh() const;
    Q_INVOKABLE virtual QString rsReasonBoughtElsewhere() const;
    Q_INVOKABLE virtual QString rsReasonOutOfBudget() const;
    Q_INVOKABLE virtual QString rsReasonOther() const;
    Q_INVOKABLE virtual QString rsDeclinePrivacy() const;
    Q_INVOKABLE virtual QString rsNotNow() const;
    Q_INVOKABLE virtual QString rsOnlyOwner() const;
    Q_INVOKABLE virtual QString rsQueued() const;
    Q_INVOKABLE virtual QString rsAlreadyPending() const;
    Q_INVOKABLE virtual QString rsNotAllowed() const;
    Q_INVOKABLE virtual QString rsJustNow() const;
    Q_INVOKABLE virtual QString rsMinutesAgo(qint64 n) const;
    Q_INVOKABLE virtual QString rsHoursAgo(qint64 n) const;
    Q_INVOKABLE virtual QString rsDaysAgo(qint64 n) const;


protected:
    // Fragments of the sentences above; each language orders them its own way.
    virtual QString spOvShops(qint64 n) const;
    virtual QString spOvItems(qint64 n) const;
    virtual QString rbSlowItems(qint64 n) const;
};

class AppLocalizationsEn : public AppLocalizations {
    Q_OBJECT
public:
    using AppLocalizations::AppLocalizations;
    AppLanguage language() const override { return AppLanguage::En; }
};

// Every text that a translated set gives in its own language; both translations declare
// the whole list through this one macro.
#define TAVELKO_TRANSLATED_TEXTS \
    QString spOvShortBanner(qint64 shops, qint64 items) const override; \
    QString rbSlowFooter(const QString& amount, qint64 count, const QString& stockValue) const override; \
    QString rfUpiLimit() const override; \
    QString rfSendsToCounter() const override; \
    QString rfMobileNumber() const override; \
    QString rfBillAlreadyDone() const override; \
    QString rfBillEmpty() const override; \
    QString rfMethodUnavailable() const override; \
    QString rfConfirmUpiFirst() const override; \
    QString rfCashPartRange() const override; \
    QString rfUpiPartTooLarge() const override; \
    QString rfNothingByUpi() const override; \
    QString rfBillChanged() const override; \
    QString rfBillChangedSinceConfirmed() const override; \
    QString rfBillTooLarge() const override; \
    QString rfDiscountNegative() const override; \
    QString rfDiscountOver100() const override; \
    QString rfDiscountType() const override; \
    QString rfDiscountOverBill() const override; \
    QString rfEnterAmount() const override; \
    QString rfEnterPercent() const override; \
    QString rfItemNumberDigits() const override; \
    QString rfQuantityAfterStar() const override; \
    QString rfQuantityDecimals() const override; \
    QString rfQuantityPositive() const override; \
    QString rfQuantityTooLarge() const override; \
    QString rfOwnerUpiSettings() const override; \
    QString rfEnterShopName() const override; \
    QString rfEnterUpiId() const override; \
    QString rfShopNameChars() const override; \
    QString rfShopNameLength() const override; \
    QString rfOwnerDiscovery() const override; \
    QString rfPasteCoordinates() const override; \
    QString rfCoordinateRange() const override; \
    QString rfOutsideIndia() const override; \
    QString rfEnterProductName() const override; \
    QString rfNameTooLong() const override; \
    QString rfBarcodeDigits() const override; \
    QString rfEnterItemNumber() const override; \
    QString rfItemNumberMin() const override; \
    QString rfSellingPriceFormat() const override; \
    QString rfPurchasePriceFormat() const override; \
    QString rfPriceTooLarge() const override; \
    QString rfSellingPricePositive() const override; \
    QString rfEnterCounted() const override; \
    QString rfNumberDecimals() const override; \
    QString rfTooLarge() const override; \
    QString rfSayWhatHappened() const override; \
    QString rfChooseCategory() const override; \
    QString rfOwnerAddsItems() const override; \
    QString rfNameOnlyForOthers() const override; \
    QString rfChooseUnit() const override; \
    QString rfEnterSellingPrice() const override; \
    QString rfLowStockNegative() const override; \
    QString rfOpeningPositive() const override; \
    QString rfEnterPurchasePrice() const override; \
    QString rfItemAlreadyAdded() const override; \
    QString rfQuantityMoreThanZero() const override; \
    QString rfProductGone() const override; \
    QString rfChoosePriceDate() const override; \
    QString rfOwnerTakesStockOff() const override; \
    QString rfNothingToTakeOff() const override; \
    QString rfChooseReason() const override; \
    QString rfEnterDrawerCash() const override; \
    QString rfShiftAlreadyOpen() const override; \
    QString rfEnterCountedAmounts() const override; \
    QString rfNoShiftOpen() const override; \
    QString rfNoShiftOnDevice() const override; \
    QString rfOwnerKeepsShifts() const override; \
    QString rfHelperSendsCart() const override; \
    QString rfCartAlreadySent() const override; \
    QString rfCartEmpty() const override; \
    QString rfHelperTakesCartBack() const override; \
    QString rfCartNotHere() const override; \
    QString rfCartTooLateToTakeBack() const override; \
    QString rfCounterHoldsCarts() const override; \
    QString rfCartNotWaiting() const override; \
    QString rfCartUnreadable() const override; \
    QString rfCounterTurnsCartDown() const override; \
    QString rfOwnerKeepsProfit() const override; \
    QString rfProfitUnreadable() const override; \
    QString rfOwnerKeepsReports() const override; \
    QString rfReportsUnreadable() const override; \
    QString rfAtMostChars(const QString& n) const override; \
    QString rfNoteAtMostChars(const QString& n) const override; \
    QString rfBarcodeUsedBy(const QString& name, const QString& itemNumber) const override; \
    QString rfItemNotFound(const QString& itemNumber) const override; \
    QString rfItemNumberUsedBy(const QString& itemNumber, const QString& name) const override; \
    QString rfOnlyInStock(const QString& quantity, const QString& unit) const override; \
    QString rfNotOnDeviceYet(const QString& product) const override; \
    QString lanCartPaidBut(const QString& cart, const QString& reason) const override; \
    QString lanMessageDropped(const QString& cart, const QString& why) const override; \
    QString lanMessageUndelivered(const QString& cart, const QString& what) const override; \
    QString lanCartExpired(const QString& bill, const QString& counter, const QString& token, const QString& amount) const override; \
    QString lanStockExpired(const QString& counter, const QString& items) const override; \
    QString lanReasonOtherCounter() const override; \
    QString lanReasonAlreadyBilled() const override; \
    QString lanReasonHubRefused(const QString& code) const override; \
    QString lanWhyUnreadable() const override; \
    QString lanWhyCartRefused(const QString& code) const override; \
    QString lanWhyCancelRefused(const QString& code) const override; \
    QString lanWhatSubmit() const override; \
    QString lanWhatClaim() const override; \
    QString lanWhatComplete() const override; \
    QString lanWhatCancel() const override; \
    QString reSaleUnknown() const override; \
    QString reSaleTitle(const QString& bill) const override; \
    QString reSaleDetail(const QString& items, const QString& amount) const override; \
    QString reNewItem(const QString& name) const override; \
    QString reUnknownName() const override; \
    QString reStockIn(const QString& name) const override; \
    QString reAnItem() const override; \
    QString reQuantity(const QString& quantity) const override; \
    QString reReduceStock(const QString& name) const override; \
    QString reShiftOpen() const override; \
    QString reShiftClose() const override; \
    QString reQuoteAccept() const override; \
    QString reQuoteDecline() const override; \
    QString reChange() const override; \
    QString rePartial(const QString& quantity) const override; \
    QString reEffectSale() const override; \
    QString reEffectStockIn() const override; \
    QString reEffectStockOut() const override; \
    QString reEffectProductCreate() const override; \
    QString reEffectShiftOpen() const override; \
    QString reEffectShiftClose() const override; \
    QString reEffectQuoteAccept() const override; \
    QString reEffectQuoteDecline() const override; \
    QString reEffectOther() const override; \
    QString reCauseProductRefused() const override; \
    QString reCauseUnreadable() const override; \
    QString reCauseUnsupported() const override; \
    QString reCauseInvalid() const override; \
    QString reCauseUnknownOffer() const override; \
    QString reCauseUnknownItem() const override; \
    QString reCauseMaybeDeleted() const override; \
    QString reCauseClash() const override; \
    QString reCauseRefusedWith(const QString& status) const override; \
    QString reCauseRefused() const override; \
    QString tooManyTriesUnknown() const override; \
    QString tooManyTriesWait(const QString& wait) const override; \
    QString adSessionEnded() const override; \
    QString adNotAllowed() const override; \
    QString adNotFound() const override; \
    QString adDeviceLimit() const override; \
    QString adInvalid() const override; \
    QString adOffline() const override; \
    QString adUnavailable() const override; \
    QString tabBilling() const override; \
    QString tabReports() const override; \
    QString tabHistory() const override; \
    QString tabRestock() const override; \
    QString tabSettings() const override; \
    QString exitTitle() const override; \
    QString exitText() const override; \
    QString exitTextBillSaved() const override; \
    QString exitCancel() const override; \
    QString exitYes() const override; \
    QString languageTitle() const override; \
    QString languageNote() const override; \
    QString qrTooLong() const override; \
    QString qrPayLabel() const override; \
    QString roleSheetTitle() const override; \
    QString roleShopkeeper() const override; \
    QString roleSalesperson() const override; \
    QString roleCurrent() const override; \
    QString roleShopNotHere() const override; \
    QString roleHubWarning() const override; \
    QString roleSwitching() const override; \
    QString roleOfflineShopkeeper() const override; \
    QString roleOfflineSalesperson() const override; \
    QString roleNotAllowed() const override; \
    QString roleUnavailable() const override; \
    QString roleWaitingSales(qint64 count) const override; \
    QString ownerOnly() const override; \
    QString hdrCounter(const QString& code) const override; \
    QString itemCount(qint64 n) const override; \
    QString waitSeconds(qint64 n) const override; \
    QString waitMinutes(qint64 n) const override; \
    QString spOvShops(qint64 n) const override; \
    QString spOvItems(qint64 n) const override; \
    QString rbSlowItems(qint64 n) const override; \
    QString finishHeading() const override; \
    QString tryAgain() const override; \
    QString useDifferentNumber() const override; \
    QString spInvalidPhone() const override; \
    QString spWrongCode() const override; \
    QString spCodeExpired() const override; \
    QString spOffline() const override; \
    QString spUnavailable() const override; \
    QString spDeviceLimit() const override; \
    QString spTooManyWrong() const override; \
    QString spKeyringClosed() const override; \
    QString soSignInAgain() const override; \
    QString soCannotSignIn() const override; \
    QString soPairAgain() const override; \
    QString soKeepData() const override; \
    QString soOtherShop() const override; \
    QString welcomeHeading() const override; \
    QString welcomeShopkeeperTitle() const override; \
    QString welcomeShopkeeperBody() const override; \
    QString welcomeSellerTitle() const override; \
    QString welcomeSellerBody() const override; \
    QString welcomeLastUsed() const override; \
    QString welcomePairDevice() const override; \
    QString pairLaterTitle() const override; \
    QString pairLaterText() const override; \
    QString back() const override; \
    QString signInPhoneTitle() const override; \
    QString signInCodeTitle() const override; \
    QString signInHelp() const override; \
    QString signInPhoneLabel() const override; \
    QString signInSendCode() const override; \
    QString signInSending() const override; \
    QString signInCodeSentTo(const QString& number) const override; \
    QString signInChange() const override; \
    QString signInCodeLabel() const override; \
    QString signInSigningIn() const override; \
    QString signInChecking() const override; \
    QString signInVerify() const override; \
    QString signInResendWait(qint64 seconds) const override; \
    QString signInResend() const override; \
    QString landSellerOnlyTitle() const override; \
    QString landSellerOnlyBody() const override; \
    QString landContinueSeller() const override; \
    QString landCreateShop() const override; \
    QString landNoSellerTitle() const override; \
    QString landShopOnlyBody() const override; \
    QString landContinueShop() const override; \
    QString landAddSeller() const override; \
    QString landNoSellerBody() const override; \
    QString landCreateSeller() const override; \
    QString landCannotTitle() const override; \
    QString landCannotBody() const override; \
    QString pcsTitle() const override; \
    QString pcsQrLabel() const override; \
    QString pcsCountdown(const QString& time) const override; \
    QString pcsWaiting() const override; \
    QString pcsFinishing() const override; \
    QString pcsDenied() const override; \
    QString pcsNewCode() const override; \
    QString pcsUseCode() const override; \
    QString pcsStep1Seller() const override; \
    QString pcsStep1Owner() const override; \
    QString pcsStep2() const override; \
    QString pcsStep3() const override; \
    QString pcsRememberDevice() const override; \
    QString pcsRememberShared() const override; \
    QString pcsDeviceLimit() const override; \
    QString pcsApproverGone() const override; \
    QString pcsOtherShopAsk(const QString& contact) const override; \
    QString pcsOtherShopAskSupportTeam() const override; \
    QString pcsSessionEnded() const override; \
    QString pcsCannotOpen() const override; \
    QString pcsOfflineApproved() const override; \
    QString pcsUnavailableApproved() const override; \
    QString csTitle() const override; \
    QString csProgress(qint64 step) const override; \
    QString csHeadingAbout() const override; \
    QString csHeadingWhere() const override; \
    QString csHeadingPhotos() const override; \
    QString csHeadingWho() const override; \
    QString csNext() const override; \
    QString csCreate() const override; \
    QString csCreating() const override; \
    QString csShopName() const override; \
    QString csUpi() const override; \
    QString csUpiHelp() const override; \
    QString csLocation() const override; \
    QString csLocationHelp() const override; \
    QString csArea() const override; \
    QString csAreaHelp() const override; \
    QString csAddress() const override; \
    QString csAddressHelp() const override; \
    QString csNoCamera() const override; \
    QString csVisibilityNotice() const override; \
    QString csVisibleSwitch() const override; \
    QString csSellersNotice() const override; \
    QString csSellersSwitch() const override; \
    QString csNameEmpty() const override; \
    QString csTooLong(qint64 limit) const override; \
    QString csPlainChars() const override; \
    QString cpInvalid() const override; \
    QString cpNotAllowed() const override; \
    QString cpSessionEnded() const override; \
    QString cpPhotoRejected() const override; \
    QString cpAlreadyHasShop() const override; \
    /* -- billing state -- */ \
    QString posActionFailed() const override; \
    QString bsCompleteTitle() const override; \
    QString bsCompleteSplit(const QString& cash, const QString& upi, const QString& total) const override; \
    QString bsCompleteUpi(const QString& total) const override; \
    QString bsCompleteCash(const QString& total) const override; \
    QString bsGoBack() const override; \
    QString bsYesComplete() const override; \
    QString bsNotEnoughTitle() const override; \
    QString bsStockIn() const override; \
    QString bsOk() const override; \
    \
    /* -- billing search -- */ \
    QString srHint() const override; \
    QString srAddPreview(const QString& qty, const QString& name, const QString& itemNumber) const override; \
    QString srBarcodeNotInShop(const QString& code) const override; \
    QString srAdded(const QString& qty, const QString& name) const override; \
    QString srClear() const override; \
    \
    /* -- billing products -- */ \
    QString pvOutOfStock() const override; \
    QString pvAdd() const override; \
    QString pvOneLess() const override; \
    QString pvOneMore() const override; \
    QString pvDetails() const override; \
    QString pvQtyHint() const override; \
    QString pvPricePer(const QString& price, const QString& unit) const override; \
    QString pvAllItems() const override; \
    QString pvCategories() const override; \
    QString pvChooseCategory() const override; \
    QString pvAddItem() const override; \
    QString pvLowStock() const override; \
    QString pvLowStockTip() const override; \
    QString pvView() const override; \
    QString pvShowItemsAs() const override; \
    QString pvList() const override; \
    QString pvListSub() const override; \
    QString pvCards() const override; \
    QString pvCardsSub() const override; \
    \
    /* -- billing bill -- */ \
    QString blCurrentBill() const override; \
    QString blItemCount(qint64 n) const override; \
    QString blCounter(const QString& counterCode) const override; \
    QString blNoItemsYet() const override; \
    QString blClearBill() const override; \
    QString blClearCart() const override; \
    QString blEmpty() const override; \
    QString blSlideUp() const override; \
    QString blTotal() const override; \
    QString blSendToCounter() const override; \
    QString blItemGone() const override; \
    QString blOneLess() const override; \
    QString blOneMore() const override; \
    QString blQtyTooltip() const override; \
    QString blRemove() const override; \
    QString blQuantity() const override; \
    QString blAdd() const override; \
    QString blCancel() const override; \
    \
    /* -- billing checkout -- */ \
    QString coNotSetUp() const override; \
    QString coNothingToPay() const override; \
    QString coSetUpiToTake() const override; \
    QString coAskOwnerUpi() const override; \
    QString coCustomerMobile() const override; \
    QString coPhoneHint() const override; \
    QString coSubtotal() const override; \
    QString coDiscount() const override; \
    QString coDiscountPercent(const QString& percent) const override; \
    QString coTotal() const override; \
    QString coCash() const override; \
    QString coUpi() const override; \
    QString coSplit() const override; \
    QString coShowUpiQr(const QString& amount) const override; \
    QString coCompleteSale(const QString& amount) const override; \
    QString coSetUpiId() const override; \
    QString coPayHelp() const override; \
    QString coClearBill() const override; \
    QString coSaleComplete(const QString& billNumber, const QString& amount) const override; \
    QString coClearCartTitle() const override; \
    QString coClearBillTitle() const override; \
    QString coClearText() const override; \
    QString coKeep() const override; \
    QString coClear() const override; \
    QString coCartFrom(const QString& counter, const QString& token, const QString& billNumber) const override; \
    QString coClaimedElsewhere(const QString& counter) const override; \
    QString coSplitCashHint() const override; \
    QString coSplitRest() const override; \
    QString coSplitLegendCash(const QString& amount, qint64 percent) const override; \
    QString coSplitLegendUpi(const QString& amount, qint64 percent) const override; \
    QString coLeftToCollect(const QString& amount) const override; \
    QString coSplitNoteValid() const override; \
    QString coSplitNoteNoCash() const override; \
    QString coSplitNoteCashCoversAll() const override; \
    QString coSplitNoteUpiTooLarge() const override; \
    \
    /* -- billing screen -- */ \
    QString psSignInToBill() const override; \
    QString psNoProductsMatch(const QString& query) const override; \
    QString psNoLowStock() const override; \
    QString psNoProductsYet() const override; \
    QString psSearchHint() const override; \
    /* -- billing pages -- */ \
    QString pgCounters() const override; \
    QString pgLanHub() const override; \
    QString pgShopWifi() const override; \
    QString pgSignInDevices() const override; \
    QString pgConnectDevices() const override; \
    QString pgPcSignIn() const override; \
    QString pgShift() const override; \
    QString pgTallies() const override; \
    QString pgSentCarts() const override; \
    QString pgAddItem() const override; \
    QString pgStockIn() const override; \
    QString pgLowStockSharing() const override; \
    QString pgItemDetails() const override; \
    QString pgRestockOffers() const override; \
    QString pgHelperCarts() const override; \
    QString pgReduceStock() const override; \
    QString pgCorrectStock() const override; \
    QString pgLowStock() const override; \
    QString pgRestockOffer() const override; \
    QString pgNotOnDeviceYet() const override; \
    /* -- billing upi -- */ \
    QString upTitle() const override; \
    QString upWaiting() const override; \
    QString upSplitNote(const QString& total, const QString& cash) const override; \
    QString upNoUpiId() const override; \
    QString upAmountCannot() const override; \
    QString upCannotMake() const override; \
    QString upCannotCollect() const override; \
    QString upAskScan() const override; \
    QString upVpaLine(const QString& vpa) const override; \
    QString upOnDisplay() const override; \
    QString upConfirm(const QString& amount) const override; \
    QString upNothingTells() const override; \
    QString upReceived() const override; \
    /* -- billing upiset -- */ \
    QString usTitle() const override; \
    QString usIntro() const override; \
    QString usVpaLabel() const override; \
    QString usNameLabel() const override; \
    QString usNameHelp() const override; \
    QString usUpiRefused() const override; \
    QString usNameRefused() const override; \
    QString usPending() const override; \
    QString usSave() const override; \
    QString usOffHint() const override; \
    /* -- billing discovery -- */ \
    QString csSearchTitle() const override; \
    QString csSearchExplainer() const override; \
    QString csSearchSwitchLine() const override; \
    QString csSearchNotLive() const override; \
    QString csShopLocation() const override; \
    QString csSearchLocationHelp() const override; \
    QString csSavedLocationNote() const override; \
    QString csSavedLocationRemoved() const override; \
    QString csRemoveSavedLocation() const override; \
    QString csKeepSavedLocation() const override; \
    QString csClearLocation() const override; \
    QString csSearchRefused() const override; \
    QString csSearchPending() const override; \
    QString csUseCurrentLocation() const override; \
    QString csLocating() const override; \
    QString csLocationUnavailable() const override; \
    QString csLocationBlocked() const override; \
    QString csLocationOff() const override; \
    QString csLocationNoFix() const override; \
    /* -- billing owner -- */ \
    QString oaUpiSettings() const override; \
    QString oaCustomerSearch() const override; \
    QString oaSignOut() const override; \
    QString oaUnpairDevice() const override; \
    QString oaRoleOwner() const override; \
    QString oaRoleCashier() const override; \
    QString oaRoleHelper() const override; \
    QString oaDeviceInfo(const QString& counterCode, const QString& role) const override; \
    QString oaAdded(const QString& name, const QString& itemNumber) const override; \
    QString oaBroughtBack(const QString& name, const QString& itemNumber) const override; \
    QString oaInStock(const QString& name, const QString& qty, const QString& unit) const override; \
    QString oaSavedSending() const override; \
    QString oaSavedSent() const override; \
    QString oaSavedRefused() const override; \
    QString oaSavedNotYet() const override; \
    QString oaUnpairTitle() const override; \
    QString oaSignOutTitle() const override; \
    QString oaUnpairText() const override; \
    QString oaSignOutText() const override; \
    QString oaUnpair() const override; \
    QString oaUnsentChanges(qint64 n) const override; \
    QString oaNeedsAttention(qint64 n) const override; \
    QString oaSettingsLine() const override; \
    /* -- billing header -- */ \
    QString hdScannerReady() const override; \
    QString hdClickToScan() const override; \
    QString hdScanBarcode() const override; \
    QString hdWaitingForYou() const override; \
    QString hdNothingWaiting() const override; \
    QString hdCountWaiting(qint64 count) const override; \
    QString hdYourMenu() const override; \
    QString hdMore() const override; \
    QString hdCounterBill(const QString& counterCode, const QString& billNumber) const override; \
    QString hdCounterRole(const QString& counterCode, const QString& roleLabel) const override; \
    QString hdOneCartWaiting(const QString& tokenLabel, const QString& counterCode, const QString& amount) const override; \
    QString hdCartsWaiting(qint64 count) const override; \
    QString hdOpen() const override; \
    QString hdDismiss() const override; \
    /* -- billing scanned -- */ \
    QString scLost(const QString& names) const override; \
    QString scJustNow() const override; \
    QString scFromPhone(const QString& phone) const override; \
    QString scUnknownTitle() const override; \
    QString scBarcode(const QString& code) const override; \
    QString scDismiss() const override; \
    \
    /* -- pull -- */ \
    \
    \
    /* -- mirrors -- */ \
    QString mrSeenNever() const override; \
    QString mrSeenJustNow() const override; \
    QString mrSeenMinutesAgo(qint64 n) const override; \
    QString mrSeenHoursAgo(qint64 n) const override; \
    QString mrSeenDaysAgo(qint64 n) const override; \
    QString mrSharingTitle() const override; \
    QString mrSeeIntro() const override; \
    QString mrSeeShop() const override; \
    QString mrSeeProducts() const override; \
    QString mrSharingAlerts() const override; \
    QString mrSharingNever() const override; \
    QString mrSharingOffers() const override; \
    QString mrSharingFooter() const override; \
    QString mrSwitchTitle() const override; \
    QString mrSwitchOn() const override; \
    QString mrSwitchOff() const override; \
    QString mrNoLocation() const override; \
    QString mrSharingSaved() const override; \
    QString mrNothingChanged() const override; \
    QString mrSharingSessionEnded() const override; \
    QString mrSharingNotAllowed() const override; \
    QString mrSharingNotFound() const override; \
    QString mrSharingOffline() const override; \
    QString mrSharingUnavailable() const override; \
    \
    \
    /* -- reports -- */ \
    QString rgToday() const override; \
    QString rgYesterday() const override; \
    QString rgLast7Days() const override; \
    QString rgLast30Days() const override; \
    QString rgThisMonth() const override; \
    QString rgCustom() const override; \
    QString rgPickUpTo366Days() const override; \
    \
    \
    /* -- realtime -- */ \
    \
    \
    /* -- catadmin -- */ \
    QString btSeeBatches() const override; \
    QString btHeading() const override; \
    QString btShowFinished() const override; \
    QString btTryAgain() const override; \
    QString btNoneYet() const override; \
    QString btNoneLeft() const override; \
    QString btShowMore() const override; \
    QString btLeft(const QString& remaining, const QString& initial, const QString& unit) const override; \
    QString btBuySell(const QString& buy, const QString& sell) const override; \
    QString btPendingSwitch() const override; \
    QString btFinished() const override; \
    QString btChangeBuyPrice() const override; \
    QString btConnectToSee() const override; \
    QString btExplain(const QString& quantity, const QString& unit) const override; \
    QString btBuyPrice() const override; \
    QString btPerUnit(const QString& unit) const override; \
    QString btCancel() const override; \
    QString btSave() const override; \
    QString btSaving() const override; \
    QString btConnectToChange() const override; \
    QString btCorrectTitle() const override; \
    QString btOnDevice(const QString& stock, const QString& unit) const override; \
    QString btCountedLabel() const override; \
    QString btCorrectExplain() const override; \
    QString btChecking() const override; \
    QString btUnsentWait() const override; \
    QString btCorrectOffline() const override; \
    QString btUnchanged(const QString& name, const QString& quantity, const QString& unit) const override; \
    QString btReduced(const QString& name, const QString& total, const QString& applied, const QString& unit, \
                      const QString& loss) const override; \
    QString btCountedAbove(const QString& counted, const QString& server, const QString& unit) const override; \
    \
    \
    /* -- catitem -- */ \
    QString ipItem() const override; \
    QString ipEditItem() const override; \
    QString ipEdit() const override; \
    QString ipGone() const override; \
    QString ipRemoved(const QString& name) const override; \
    QString ipWaiting() const override; \
    QString ipOnBill(const QString& name) const override; \
    QString ipDeleteTitle(const QString& name) const override; \
    QString ipNothingLeft() const override; \
    QString ipLeftInStock(const QString& qty, const QString& unit) const override; \
    QString ipDeleteExplain() const override; \
    QString ipNoBarcodeBack() const override; \
    QString ipBarcodeBack() const override; \
    QString ipGoBack() const override; \
    QString ipYesDelete() const override; \
    QString ipDeleted(const QString& name) const override; \
    QString ipDiscardTitle() const override; \
    QString ipDiscardText(const QString& name) const override; \
    QString ipKeepEditing() const override; \
    QString ipDiscard() const override; \
    QString ipThisItem() const override; \
    QString ipPriceCancelledTitle() const override; \
    QString ipPriceCancelledText(const QString& name) const override; \
    QString ipOk() const override; \
    QString ipInStockNotice(const QString& name, const QString& qty, const QString& unit) const override; \
    QString ipItemNumber() const override; \
    QString ipBarcode() const override; \
    QString ipNone() const override; \
    QString ipSellingPrice() const override; \
    QString ipPricePer(const QString& price, const QString& unit) const override; \
    QString ipInStock() const override; \
    QString ipLowAlert() const override; \
    QString ipCategory() const override; \
    QString ipNamed() const override; \
    QString ipUnit() const override; \
    QString ipStockIn() const override; \
    QString ipReduce() const override; \
    QString ipCorrect() const override; \
    QString ipDelete() const override; \
    QString ipProductName() const override; \
    QString ipBarcodeOptional() const override; \
    QString ipWhatIsIt() const override; \
    QString ipRupeePer(const QString& unit) const override; \
    QString ipSave() const override; \
    QString ipSaving() const override; \
    QString ipCancel() const override; \
    QString ipAddItem() const override; \
    QString ipScanHint() const override; \
    QString ipSackLine() const override; \
    QString ipOpeningStock() const override; \
    QString ipQuantity() const override; \
    QString ipPurchasePrice() const override; \
    QString ipBelowCost() const override; \
    QString ipStockInInstead(const QString& name) const override; \
    QString ipBringBack(const QString& name) const override; \
    QString ipBringBackWaiting(const QString& name) const override; \
    \
    \
    /* -- catstock -- */ \
    QString ckStockIn() const override; \
    QString ckStockLine(const QString& stock, const QString& unit, const QString& alert) const override; \
    QString ckQtyAdded() const override; \
    QString ckPurchasePrice() const override; \
    QString ckSellingPrice() const override; \
    QString ckBelowCost() const override; \
    QString ckSave() const override; \
    QString ckPriceTitle() const override; \
    QString ckPriceText() const override; \
    QString ckPriceCancel() const override; \
    QString ckPriceAfter() const override; \
    QString ckPriceNow() const override; \
    QString ckReduceTitle() const override; \
    QString ckInStock(const QString& stock, const QString& unit) const override; \
    QString ckQtyOff() const override; \
    QString ckWhy() const override; \
    QString ckWhatHappened() const override; \
    QString ckNoteOptional() const override; \
    QString ckOfflineNote() const override; \
    QString ckTakeOff() const override; \
    QString ckSignInToSee() const override; \
    QString ckNothingLow() const override; \
    QString ckColItem() const override; \
    QString ckColInStock() const override; \
    QString ckColAlertAt() const override; \
    QString ckColDaysLeft() const override; \
    QString ckPhoneInStock(const QString& stock) const override; \
    QString ckPhoneAlertAt(const QString& alert) const override; \
    QString ckNowInStock(const QString& name, const QString& qty, const QString& unit) const override; \
    QString ckDaysOut() const override; \
    QString ckDaysUnderOne() const override; \
    QString ckDays(qint64 days) const override; \
    \
    \
    /* -- lan -- */ \
    QString lnHubNotOwner() const override; \
    QString lnHubOffline() const override; \
    QString lnSessionEnded() const override; \
    QString lnHubNotAllowed() const override; \
    QString lnUnavailable() const override; \
    QString lnHubNoKey() const override; \
    QString lnHubCannotListen() const override; \
    QString lnHubStoreFailed() const override; \
    QString lnKeyOffline() const override; \
    QString lnKeyNotAllowed() const override; \
    QString lnKeyWrongDevice() const override; \
    QString lnKeyStoreFailed() const override; \
    QString lnReachNoKey() const override; \
    QString lnReachUnreachable() const override; \
    QString lnReachUnauthorized() const override; \
    QString lnReachKeyOutOfDate() const override; \
    QString lnReachClockOff() const override; \
    QString lnReachUntrusted() const override; \
    QString lnReachNoneFound() const override; \
    QString lnAddressEmpty() const override; \
    QString lnAddressUnreadable() const override; \
    QString lnAddressBadPort() const override; \
    QString lnAddressNotLocal() const override; \
    /* -- phone -- */ \
    QString phProblemNoNetwork() const override; \
    QString phProblemCannotListen() const override; \
    /* -- restock -- */ \
    QString rsRefusedAccept() const override; \
    QString rsRefusedDecline() const override; \
    QString rsPendingAccept() const override; \
    QString rsPendingDecline() const override; \
    QString rsSettledAccepted() const override; \
    QString rsSettledDeclined() const override; \
    QString rsNotAcceptedExpired() const override; \
    QString rsNotAcceptedCancelled() const override; \
    QString rsNotAcceptedDeclined() const override; \
    QString rsNotAcceptedUnavailable() const override; \
    QString rsNotAcceptedNothingToAdd() const override; \
    QString rsNotDeclinedAccepted() const override; \
    QString rsNotDeclinedCancelled() const override; \
    QString rsNotDeclinedExpired() const override; \
    QString rsServerHasAnswer() const override; \
    QString rsChipPending() const override; \
    QString rsChipRefused() const override; \
    QString rsChipNew() const override; \
    QString rsChipAccepted() const override; \
    QString rsChipDeclined() const override; \
    QString rsChipWithdrawn() const override; \
    QString rsChipExpired() const override; \
    QString rsInboxTitle() const override; \
    QString rsEmpty() const override; \
    QString rsASalesperson() const override; \
    QString rsBannerWaiting(qint64 count) const override; \
    QString rsBannerWaitingSubtitle() const override; \
    QString rsBannerPastSubtitle() const override; \
    QString rsBannerOpen() const override; \
    QString rsOfferedBy() const override; \
    QString rsPhone() const override; \
    QString rsPhotoLabel() const override; \
    QString rsPhotoUnavailable() const override; \
    QString rsPhotoNote() const override; \
    QString rsHidePhoto() const override; \
    QString rsLoadingPhoto() const override; \
    QString rsPhotoOffline() const override; \
    QString rsShowPhoto() const override; \
    QString rsOfferTitle() const override; \
    QString rsOfferMissing() const override; \
    QString rsOpenUntil(const QString& day) const override; \
    QString rsOfferedAgo(const QString& age) const override; \
    QString rsOfferExpired() const override; \
    QString rsLineAdded() const override; \
    QString rsLineSkipped() const override; \
    QString rsAcceptStock() const override; \
    QString rsDecline() const override; \
    QString rsAcceptTitle() const override; \
    QString rsAcceptText(const QString& items, const QString& amount) const override; \
    QString rsCancel() const override; \
    QString rsProceed() const override; \
    QString rsDeclineSummary(const QString& amount, const QString& from) const override; \
    QString rsDeclineTitle() const override; \
    QString rsDeclineWhy() const override; \
    QString rsReasonPriceTooHigh() const override; \
    QString rsReasonBoughtElsewhere() const override; \
    QString rsReasonOutOfBudget() const override; \
    QString rsReasonOther() const override; \
    QString rsDeclinePrivacy() const override; \
    QString rsNotNow() const override; \
    QString rsOnlyOwner() const override; \
    QString rsQueued() const override; \
    QString rsAlreadyPending() const override; \
    QString rsNotAllowed() const override; \
    QString rsJustNow() const override; \
    QString rsMinutesAgo(qint64 n) const override; \
    QString rsHoursAgo(qint64 n) const override; \
    QString rsDaysAgo(qint64 n) const override; \
    \
    \
    QString sellerSignupTitle() const override;

class AppLocalizationsHi : public AppLocalizations {
    Q_OBJECT
public:
    using AppLocalizations::AppLocalizations;
    AppLanguage language() const override { return AppLanguage::Hi; }
    TAVELKO_TRANSLATED_TEXTS
};

class AppLocalizationsKn : public AppLocalizations {
    Q_OBJECT
public:
    using AppLocalizations::AppLocalizations;
    AppLanguage language() const override { return AppLanguage::Kn; }
    TAVELKO_TRANSLATED_TEXTS
};

// The one text set of each language, for the life of the process.
const AppLocalizations& lookupAppLocalizations(AppLanguage language);
// The English set, for code that has no language in scope.
const AppLocalizations& englishTexts();

}  // namespace tavelko
