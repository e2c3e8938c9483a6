#include "l10n/app_localizations.h"

#include <QHash>

namespace tavelko {

QString appLanguageCode(AppLanguage l) {
    switch (l) {
        case AppLanguage::Hi: return QStringLiteral("hi");
        case AppLanguage::Kn: return QStringLiteral("kn");
        case AppLanguage::En: break;
    }
    return QStringLiteral("en");
}

std::optional<AppLanguage> appLanguageFromCode(const QString& code) {
    if (code == QLatin1String("en")) return AppLanguage::En;
    if (code == QLatin1String("hi")) return AppLanguage::Hi;
    if (code == QLatin1String("kn")) return AppLanguage::Kn;
    return std::nullopt;
}

QLocale appLanguageLocale(AppLanguage l) { return QLocale(appLanguageCode(l)); }

QList<QLocale> supportedAppLocales() {
    return {appLanguageLocale(AppLanguage::En), appLanguageLocale(AppLanguage::Hi),
            appLanguageLocale(AppLanguage::Kn)};
}

std::optional<AppLanguage> appLanguageForLocaleName(const QString& localeName) {
    // Locale names are case-free, unlike the stored code: "KN-in" is still Kannada.
    qsizetype end = 0;
    while (end < localeName.size() && localeName.at(end).isLetter()) ++end;
    QString code = localeName.left(end).toLower();
    static const QHash<QString, QString> kReplaced = {
        {QStringLiteral("iw"), QStringLiteral("he")}, {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")}};
    code = kReplaced.value(code, code);
    return appLanguageFromCode(code);
}

AppLanguage appLanguageGuess(const QStringList& preferredLocales) {
    for (const QString& name : preferredLocales) {
        if (const auto l = appLanguageForLocaleName(name)) return *l;
    }
    return AppLanguage::En;
}

bool pluralIsOne(AppLanguage language, qint64 count) {
    if (language == AppLanguage::En) return count == 1;
    return count == 0 || count == 1;
}

#ifndef TAVELKO_SUPPORT_CONTACT
#define TAVELKO_SUPPORT_CONTACT ""
#endif

QString buildSupportContact() { return QString::fromUtf8(TAVELKO_SUPPORT_CONTACT).trimmed(); }

QString AppLocalizations::spOvShortBanner(qint64 shops, qint64 items) const {
    return spOvShops(shops) + QStringLiteral(" short on ") + spOvItems(items) + QStringLiteral(" you supply");
}

QString AppLocalizations::rbSlowFooter(const QString& amount, qint64 count, const QString& stockValue) const {
    return amount + QStringLiteral(" tied up in ") + rbSlowItems(count) + QStringLiteral(". Stock value ") + stockValue +
           QStringLiteral(" at cost");
}

QString AppLocalizations::rfUpiLimit() const { return QStringLiteral("UPI takes up to ₹1,00,000. Take cash or split the bill"); }
QString AppLocalizations::rfSendsToCounter() const { return QStringLiteral("This device sends the bill to the cash counter"); }
QString AppLocalizations::rfMobileNumber() const { return QStringLiteral("Enter a 10-digit mobile number"); }
QString AppLocalizations::rfBillAlreadyDone() const { return QStringLiteral("This bill was already completed or cleared"); }
QString AppLocalizations::rfBillEmpty() const { return QStringLiteral("The bill has no items"); }
QString AppLocalizations::rfMethodUnavailable() const { return QStringLiteral("This payment method is not available yet"); }
QString AppLocalizations::rfConfirmUpiFirst() const { return QStringLiteral("Confirm that the UPI payment was received first"); }
QString AppLocalizations::rfCashPartRange() const { return QStringLiteral("The cash part must be more than 0 and less than the bill. If cash covers it all, take Cash"); }
QString AppLocalizations::rfUpiPartTooLarge() const { return QStringLiteral("The UPI part is more than ₹1,00,000. Take more of it in cash"); }
QString AppLocalizations::rfNothingByUpi() const { return QStringLiteral("There is nothing to pay by UPI"); }
QString AppLocalizations::rfBillChanged() const { return QStringLiteral("The bill changed. Show the QR again"); }
QString AppLocalizations::rfBillChangedSinceConfirmed() const {
    return QStringLiteral("The bill changed after you confirmed it. Check the total and complete the sale again");
}
QString AppLocalizations::rfBillTooLarge() const { return QStringLiteral("This bill is too large. Reduce the quantities"); }
QString AppLocalizations::rfDiscountNegative() const { return QStringLiteral("Discount cannot be negative"); }
QString AppLocalizations::rfDiscountOver100() const { return QStringLiteral("Discount cannot be more than 100%"); }
QString AppLocalizations::rfDiscountType() const { return QStringLiteral("Unknown discount type"); }
QString AppLocalizations::rfDiscountOverBill() const { return QStringLiteral("Discount is more than the bill"); }
QString AppLocalizations::rfEnterAmount() const { return QStringLiteral("Enter an amount like 50 or 12.50"); }
QString AppLocalizations::rfEnterPercent() const { return QStringLiteral("Enter 0 to 100, up to 2 decimals"); }
QString AppLocalizations::rfItemNumberDigits() const { return QStringLiteral("Item numbers have 1 to 4 digits"); }
QString AppLocalizations::rfQuantityAfterStar() const { return QStringLiteral("Type a quantity after *"); }
QString AppLocalizations::rfQuantityDecimals() const { return QStringLiteral("Quantity must be a number with at most 3 decimals"); }
QString AppLocalizations::rfQuantityPositive() const { return QStringLiteral("Quantity must be more than 0"); }
QString AppLocalizations::rfQuantityTooLarge() const { return QStringLiteral("Quantity is too large"); }
QString AppLocalizations::rfOwnerUpiSettings() const { return QStringLiteral("Only the owner can change the UPI settings"); }
QString AppLocalizations::rfEnterShopName() const { return QStringLiteral("Enter the shop name customers will see"); }
QString AppLocalizations::rfEnterUpiId() const { return QStringLiteral("Enter a UPI ID like name@bank"); }
QString AppLocalizations::rfShopNameChars() const { return QStringLiteral("The shop name cannot have line breaks, tabs, < or >"); }
QString AppLocalizations::rfShopNameLength() const { return QStringLiteral("Use a shop name of 120 characters or fewer"); }
QString AppLocalizations::rfOwnerDiscovery() const { return QStringLiteral("Only the owner can change who finds the shop"); }
QString AppLocalizations::rfPasteCoordinates() const { return QStringLiteral("Paste the coordinates like 28.6448, 77.2167 (latitude first, then longitude)."); }
QString AppLocalizations::rfCoordinateRange() const { return QStringLiteral("Latitude must be between -90 and 90, and longitude between -180 and 180."); }
QString AppLocalizations::rfOutsideIndia() const { return QStringLiteral("This point is outside India. Check that latitude (about 8 to 37) comes first, then longitude (about 68 to 97)."); }
QString AppLocalizations::rfEnterProductName() const { return QStringLiteral("Enter the product name"); }
QString AppLocalizations::rfNameTooLong() const { return QStringLiteral("The name is too long (255 characters at most)"); }
QString AppLocalizations::rfBarcodeDigits() const { return QStringLiteral("A barcode has 8 to 14 digits (or leave it blank)"); }
QString AppLocalizations::rfEnterItemNumber() const { return QStringLiteral("Enter the item number, for example 14"); }
QString AppLocalizations::rfItemNumberMin() const { return QStringLiteral("The item number must be 1 or more"); }
QString AppLocalizations::rfSellingPriceFormat() const { return QStringLiteral("Enter the selling price like 50 or 12.50"); }
QString AppLocalizations::rfPurchasePriceFormat() const { return QStringLiteral("Enter the purchase price like 50 or 12.50"); }
QString AppLocalizations::rfPriceTooLarge() const { return QStringLiteral("That price is too large"); }
QString AppLocalizations::rfSellingPricePositive() const { return QStringLiteral("The selling price must be more than 0"); }
QString AppLocalizations::rfEnterCounted() const { return QStringLiteral("Enter the quantity you counted"); }
QString AppLocalizations::rfNumberDecimals() const { return QStringLiteral("Enter a number with at most 3 decimals"); }
QString AppLocalizations::rfTooLarge() const { return QStringLiteral("That is too large"); }
QString AppLocalizations::rfSayWhatHappened() const { return QStringLiteral("Say what happened"); }
QString AppLocalizations::rfChooseCategory() const { return QStringLiteral("Choose a category"); }
QString AppLocalizations::rfOwnerAddsItems() const { return QStringLiteral("Only the owner can add items or stock"); }
QString AppLocalizations::rfNameOnlyForOthers() const { return QStringLiteral("A name can be typed only for the Others category"); }
QString AppLocalizations::rfChooseUnit() const { return QStringLiteral("Choose a unit"); }
QString AppLocalizations::rfEnterSellingPrice() const { return QStringLiteral("Enter the selling price"); }
QString AppLocalizations::rfLowStockNegative() const { return QStringLiteral("The low-stock level cannot be negative"); }
QString AppLocalizations::rfOpeningPositive() const { return QStringLiteral("The opening quantity must be more than 0"); }
QString AppLocalizations::rfEnterPurchasePrice() const { return QStringLiteral("Enter the purchase price"); }
QString AppLocalizations::rfItemAlreadyAdded() const { return QStringLiteral("This item was already added"); }
QString AppLocalizations::rfQuantityMoreThanZero() const { return QStringLiteral("The quantity must be more than 0"); }
QString AppLocalizations::rfProductGone() const { return QStringLiteral("This product is not in the shop any more"); }
QString AppLocalizations::rfChoosePriceDate() const { return QStringLiteral("Choose when the new selling price applies"); }
QString AppLocalizations::rfOwnerTakesStockOff() const { return QStringLiteral("Only the owner can take stock off"); }
QString AppLocalizations::rfNothingToTakeOff() const { return QStringLiteral("There is nothing in stock to take off"); }
QString AppLocalizations::rfChooseReason() const { return QStringLiteral("Choose a reason"); }
QString AppLocalizations::rfEnterDrawerCash() const { return QStringLiteral("Enter the cash in the drawer, from 0 up"); }
QString AppLocalizations::rfShiftAlreadyOpen() const { return QStringLiteral("A shift is already open on this counter"); }
QString AppLocalizations::rfEnterCountedAmounts() const { return QStringLiteral("Enter the amounts you counted, from 0 up"); }
QString AppLocalizations::rfNoShiftOpen() const { return QStringLiteral("No shift is open on this counter"); }
QString AppLocalizations::rfNoShiftOnDevice() const { return QStringLiteral("This device does not collect payment, so it has no shift"); }
QString AppLocalizations::rfOwnerKeepsShifts() const { return QStringLiteral("Only the owner device can keep the shifts and their tally"); }
QString AppLocalizations::rfHelperSendsCart() const { return QStringLiteral("Only a helper device sends a cart to the cash counter"); }
QString AppLocalizations::rfCartAlreadySent() const { return QStringLiteral("This cart was already sent or cleared"); }
QString AppLocalizations::rfCartEmpty() const { return QStringLiteral("The cart has no items"); }
QString AppLocalizations::rfHelperTakesCartBack() const { return QStringLiteral("Only a helper device takes a cart back"); }
QString AppLocalizations::rfCartNotHere() const { return QStringLiteral("That cart is not on this device"); }
QString AppLocalizations::rfCartTooLateToTakeBack() const { return QStringLiteral("That cart can no longer be taken back"); }
QString AppLocalizations::rfCounterHoldsCarts() const { return QStringLiteral("Only the cash counter holds waiting carts"); }
QString AppLocalizations::rfCartNotWaiting() const { return QStringLiteral("That cart is no longer waiting"); }
QString AppLocalizations::rfCartUnreadable() const { return QStringLiteral("That cart could not be read"); }
QString AppLocalizations::rfCounterTurnsCartDown() const { return QStringLiteral("Only the cash counter turns a cart down"); }
QString AppLocalizations::rfOwnerKeepsProfit() const { return QStringLiteral("Only the owner device can keep profit figures"); }
QString AppLocalizations::rfProfitUnreadable() const { return QStringLiteral("The profit report is not readable"); }
QString AppLocalizations::rfOwnerKeepsReports() const { return QStringLiteral("Only the owner device can keep the Reports figures"); }
QString AppLocalizations::rfReportsUnreadable() const { return QStringLiteral("The Reports answer is not readable"); }

QString AppLocalizations::rfAtMostChars(const QString& n) const {
    return QStringLiteral("At most ") + n + QStringLiteral(" characters");
}
QString AppLocalizations::rfNoteAtMostChars(const QString& n) const {
    return QStringLiteral("The note can be at most ") + n + QStringLiteral(" characters");
}
QString AppLocalizations::rfBarcodeUsedBy(const QString& name, const QString& itemNumber) const {
    return QStringLiteral("This barcode is already used by ") + name + QStringLiteral(" (#") + itemNumber + QStringLiteral(")");
}
QString AppLocalizations::rfItemNotFound(const QString& itemNumber) const {
    return QStringLiteral("Item #") + itemNumber + QStringLiteral(" not found");
}
QString AppLocalizations::rfItemNumberUsedBy(const QString& itemNumber, const QString& name) const {
    return QStringLiteral("Item number #") + itemNumber + QStringLiteral(" is already used by ") + name;
}
QString AppLocalizations::rfOnlyInStock(const QString& quantity, const QString& unit) const {
    return QStringLiteral("Only ") + quantity + QStringLiteral(" ") + unit + QStringLiteral(" in stock. You cannot take off more than that.");
}
QString AppLocalizations::rfNotOnDeviceYet(const QString& product) const {
    return product + QStringLiteral(" is not on this device yet. Try again after the next update.");
}
QString AppLocalizations::lanCartPaidBut(const QString& cart, const QString& reason) const {
    return QStringLiteral("Cart ") + cart + QStringLiteral(": this counter took payment, but ") + reason + QStringLiteral(". The server will accept only one sale for it. Check that the customer was not charged twice.");
}
QString AppLocalizations::lanMessageDropped(const QString& cart, const QString& why) const {
    return QStringLiteral("A message to the shop's Wi-Fi hub about cart ") + cart + QStringLiteral(" was dropped: ") + why + QStringLiteral(". The counters may not agree on that cart.");
}
QString AppLocalizations::lanMessageUndelivered(const QString& cart, const QString& what) const {
    return QStringLiteral("A message to the shop's Wi-Fi hub about cart ") + cart + QStringLiteral(" (") + what + QStringLiteral(") could not be delivered in 24 hours and was dropped. The counters may not agree on that cart.");
}
QString AppLocalizations::lanCartExpired(const QString& bill, const QString& counter, const QString& token, const QString& amount) const {
    return QStringLiteral("Cart ") + bill + QStringLiteral(" from ") + counter + QStringLiteral(" (Token #") + token + QStringLiteral(", ") + amount + QStringLiteral(") came over the shop's Wi-Fi and was not finished in 24 hours, so it was taken off this counter's list. Check with ") + counter + QStringLiteral(" that the customer was served.");
}
QString AppLocalizations::lanStockExpired(const QString& counter, const QString& items) const {
    return QStringLiteral("A sale at counter ") + counter + QStringLiteral(" (") + items + QStringLiteral(") that this counter heard of over the shop's Wi-Fi never reached the server in 24 hours. The stock it took off here was put back. Check that counter's sales.");
}
QString AppLocalizations::lanReasonOtherCounter() const {
    return QStringLiteral("another counter was billing it too");
}
QString AppLocalizations::lanReasonAlreadyBilled() const {
    return QStringLiteral("it was already billed or turned down elsewhere");
}
QString AppLocalizations::lanReasonHubRefused(const QString& code) const {
    return QStringLiteral("the hub refused (") + code + QStringLiteral(")");
}
QString AppLocalizations::lanWhyUnreadable() const {
    return QStringLiteral("the cart could not be read again to hand it in");
}
QString AppLocalizations::lanWhyCartRefused(const QString& code) const {
    return QStringLiteral("it refused the cart (") + code + QStringLiteral(")");
}
QString AppLocalizations::lanWhyCancelRefused(const QString& code) const {
    return QStringLiteral("the hub refused to cancel it (") + code + QStringLiteral(")");
}
QString AppLocalizations::lanWhatSubmit() const {
    return QStringLiteral("handing the cart in");
}
QString AppLocalizations::lanWhatClaim() const {
    return QStringLiteral("taking hold of the cart to bill it");
}
QString AppLocalizations::lanWhatComplete() const {
    return QStringLiteral("finishing its sale");
}
QString AppLocalizations::lanWhatCancel() const {
    return QStringLiteral("taking the cart back or turning it down");
}
QString AppLocalizations::reSaleUnknown() const {
    return QStringLiteral("A sale");
}
QString AppLocalizations::reSaleTitle(const QString& bill) const {
    return QStringLiteral("Sale ") + bill;
}
QString AppLocalizations::reSaleDetail(const QString& items, const QString& amount) const {
    return items + QStringLiteral(", total ") + amount;
}
QString AppLocalizations::reNewItem(const QString& name) const {
    return QStringLiteral("New item: ") + name;
}
QString AppLocalizations::reUnknownName() const {
    return QStringLiteral("unknown");
}
QString AppLocalizations::reStockIn(const QString& name) const {
    return QStringLiteral("Stock in: ") + name;
}
QString AppLocalizations::reAnItem() const {
    return QStringLiteral("an item");
}
QString AppLocalizations::reQuantity(const QString& quantity) const {
    return QStringLiteral("Quantity ") + quantity;
}
QString AppLocalizations::reReduceStock(const QString& name) const {
    return QStringLiteral("Reduce stock: ") + name;
}
QString AppLocalizations::reShiftOpen() const {
    return QStringLiteral("Opening a shift");
}
QString AppLocalizations::reShiftClose() const {
    return QStringLiteral("Closing a shift");
}
QString AppLocalizations::reQuoteAccept() const {
    return QStringLiteral("Accepting a restock offer");
}
QString AppLocalizations::reQuoteDecline() const {
    return QStringLiteral("Declining a restock offer");
}
QString AppLocalizations::reChange() const {
    return QStringLiteral("A change");
}
QString AppLocalizations::rePartial(const QString& quantity) const {
    return QStringLiteral("The server had less of this item than you took off, so ") + quantity + QStringLiteral(" could not be taken off its books (a sale probably reached it first). The stock on this phone goes back to the server's number after the next sync.");
}
QString AppLocalizations::reEffectSale() const {
    return QStringLiteral("This sale is not in the server's records, so its stock and profit are missing there.");
}
QString AppLocalizations::reEffectStockIn() const {
    return QStringLiteral("This stock is not in the server's records.");
}
QString AppLocalizations::reEffectStockOut() const {
    return QStringLiteral("The server did not take this stock off its books. The stock on this phone goes back to the server's number after the next sync.");
}
QString AppLocalizations::reEffectProductCreate() const {
    return QStringLiteral("The server does not have this item.");
}
QString AppLocalizations::reEffectShiftOpen() const {
    return QStringLiteral("The server does not know this shift, so its sales will not be counted in a tally.");
}
QString AppLocalizations::reEffectShiftClose() const {
    return QStringLiteral("The server did not record this count, so the shift stays open there.");
}
QString AppLocalizations::reEffectQuoteAccept() const {
    return QStringLiteral("No stock was added: the server did not record your answer. You can answer the offer again.");
}
QString AppLocalizations::reEffectQuoteDecline() const {
    return QStringLiteral("The server did not record your answer, so the offer is still open there. You can answer it again.");
}
QString AppLocalizations::reEffectOther() const {
    return QStringLiteral("The server did not take it.");
}
QString AppLocalizations::reCauseProductRefused() const {
    return QStringLiteral("The server refused the item it depends on.");
}
QString AppLocalizations::reCauseUnreadable() const {
    return QStringLiteral("It could not be read on this device.");
}
QString AppLocalizations::reCauseUnsupported() const {
    return QStringLiteral("This version of the app does not know how to send it.");
}
QString AppLocalizations::reCauseInvalid() const {
    return QStringLiteral("The server found something in it that it cannot accept.");
}
QString AppLocalizations::reCauseUnknownOffer() const {
    return QStringLiteral("The server does not know this offer.");
}
QString AppLocalizations::reCauseUnknownItem() const {
    return QStringLiteral("The server does not know an item in it.");
}
QString AppLocalizations::reCauseMaybeDeleted() const {
    return QStringLiteral("The item may have been deleted on another device.");
}
QString AppLocalizations::reCauseClash() const {
    return QStringLiteral("It clashes with something the server already has (for example the same bill number or barcode).");
}
QString AppLocalizations::reCauseRefusedWith(const QString& status) const {
    return QStringLiteral("The server refused it (") + status + QStringLiteral(").");
}
QString AppLocalizations::reCauseRefused() const {
    return QStringLiteral("The server refused it.");
}
QString AppLocalizations::tooManyTriesUnknown() const {
    return QStringLiteral("Too many tries. Please wait a little and try again.");
}
QString AppLocalizations::tooManyTriesWait(const QString& wait) const {
    return QStringLiteral("Too many tries. Please wait ") + wait + QStringLiteral(" and try again.");
}
QString AppLocalizations::adSessionEnded() const {
    return QStringLiteral("Your sign-in ended. Sign in again to manage counters.");
}
QString AppLocalizations::adNotAllowed() const {
    return QStringLiteral("This device is not allowed to do that.");
}
QString AppLocalizations::adNotFound() const {
    return QStringLiteral("That counter is no longer in the shop.");
}
QString AppLocalizations::adDeviceLimit() const {
    return QStringLiteral("The shop already has the most counters it can have. Remove one first.");
}
QString AppLocalizations::adInvalid() const {
    return QStringLiteral("That was not accepted. Check it and try again.");
}
QString AppLocalizations::adOffline() const {
    return QStringLiteral("No internet connection. Counters can only be added or removed while this device is online.");
}
QString AppLocalizations::adUnavailable() const {
    return QStringLiteral("We could not reach the service. Please try again in a moment.");
}

QString AppLocalizations::itemCount(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" item") : QString::number(n) + QStringLiteral(" items");
}
QString AppLocalizations::waitSeconds(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" second") : QString::number(n) + QStringLiteral(" seconds");
}
QString AppLocalizations::waitMinutes(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" minute") : QString::number(n) + QStringLiteral(" minutes");
}
QString AppLocalizations::spOvShops(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" shop is") : QString::number(n) + QStringLiteral(" shops are");
}
QString AppLocalizations::spOvItems(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" item") : QString::number(n) + QStringLiteral(" items");
}
QString AppLocalizations::rbSlowItems(qint64 n) const {
    return pluralIsOne(n) ? QStringLiteral("the ") + QString::number(n) + QStringLiteral(" slow item") : QStringLiteral("all ") + QString::number(n) + QStringLiteral(" slow items");
}

const AppLocalizations& lookupAppLocalizations(AppLanguage language) {
    // Made once and never destroyed: the sets are shown to QML, which may still hold them
    // while the process winds down.
    static auto* const en = new AppLocalizationsEn;
    static auto* const hi = new AppLocalizationsHi;
    static auto* const kn = new AppLocalizationsKn;
    switch (language) {
        case AppLanguage::Hi: return *hi;
        case AppLanguage::Kn: return *kn;
        case AppLanguage::En: break;
    }
    return *en;
}

const AppLocalizations& englishTexts() { return lookupAppLocalizations(AppLanguage::En); }

// Shell, dialogs, sheets and shared views.
QString AppLocalizations::tabBilling() const { return QStringLiteral("Billing"); }
QString AppLocalizations::tabReports() const { return QStringLiteral("Reports"); }
QString AppLocalizations::tabHistory() const { return QStringLiteral("History"); }
QString AppLocalizations::tabRestock() const { return QStringLiteral("Restock quotes"); }
QString AppLocalizations::tabSettings() const { return QStringLiteral("Settings"); }
QString AppLocalizations::exitTitle() const { return QStringLiteral("Exit Tavelko?"); }
QString AppLocalizations::exitText() const { return QStringLiteral("The app will close."); }
QString AppLocalizations::exitTextBillSaved() const { return QStringLiteral("The app will close. Your current bill is saved."); }
QString AppLocalizations::exitCancel() const { return QStringLiteral("Cancel"); }
QString AppLocalizations::exitYes() const { return QStringLiteral("Exit"); }
QString AppLocalizations::languageTitle() const { return QStringLiteral("Language"); }
QString AppLocalizations::languageNote() const { return QStringLiteral("Used on this device only. Names of items, shops and customers stay as you typed them."); }
QString AppLocalizations::qrTooLong() const { return QStringLiteral("This QR code is too long to draw"); }
QString AppLocalizations::qrPayLabel() const { return QStringLiteral("QR code to pay by UPI"); }
QString AppLocalizations::roleSheetTitle() const { return QStringLiteral("Switch role"); }
QString AppLocalizations::roleShopkeeper() const { return QStringLiteral("Shopkeeper"); }
QString AppLocalizations::roleSalesperson() const { return QStringLiteral("Salesperson"); }
QString AppLocalizations::roleCurrent() const { return QStringLiteral("Current role"); }
QString AppLocalizations::roleShopNotHere() const { return QStringLiteral("Your shop is not on this phone yet. Choosing Shopkeeper brings it here and gives this phone its own counter."); }
QString AppLocalizations::roleHubWarning() const { return QStringLiteral("Your shop's Wi-Fi hub stops while you are a salesperson. Counters keep billing on their own phones."); }
QString AppLocalizations::roleSwitching() const { return QStringLiteral("Switching…"); }
QString AppLocalizations::roleOfflineShopkeeper() const { return QStringLiteral("Switching to Shopkeeper needs internet on this phone to bring your shop here. Try again when this phone is online."); }
QString AppLocalizations::roleOfflineSalesperson() const { return QStringLiteral("Switching to Salesperson needs internet. Try again when this phone is online."); }
QString AppLocalizations::roleNotAllowed() const { return QStringLiteral("This account cannot sign in."); }
QString AppLocalizations::roleUnavailable() const { return QStringLiteral("We could not reach the service. Please try again in a moment."); }
QString AppLocalizations::ownerOnly() const { return QStringLiteral("owner only"); }
QString AppLocalizations::roleWaitingSales(qint64 count) const {
    return pluralIsOne(count) ? QStringLiteral("1 sale is waiting to be sent. Switch to Shopkeeper to send it.") : QString::number(count) + QStringLiteral(" sales are waiting to be sent. Switch to Shopkeeper to send them.");
}
QString AppLocalizations::hdrCounter(const QString& code) const { return QStringLiteral("Counter ") + code; }

// Session gate, sign-in screens and creating a shop.
QString AppLocalizations::finishHeading() const { return QStringLiteral("You are signed in, but we could not finish setting up."); }
QString AppLocalizations::tryAgain() const { return QStringLiteral("Try again"); }
QString AppLocalizations::useDifferentNumber() const { return QStringLiteral("Use a different number"); }
QString AppLocalizations::spInvalidPhone() const { return QStringLiteral("That number was not accepted. Check it and try again."); }
QString AppLocalizations::spWrongCode() const { return QStringLiteral("That code is not right. Check it and try again."); }
QString AppLocalizations::spCodeExpired() const { return QStringLiteral("This code has expired. Send a new code."); }
QString AppLocalizations::spOffline() const { return QStringLiteral("No internet connection. Connect and try again."); }
QString AppLocalizations::spUnavailable() const { return QStringLiteral("We could not reach the service. Please try again in a moment."); }
QString AppLocalizations::spDeviceLimit() const { return QStringLiteral("This shop already has the most devices it can have, so this phone cannot be added. On your other phone open Counters, remove a cashier or helper counter you no longer use, then ask for a new code and sign in here again."); }
QString AppLocalizations::spTooManyWrong() const { return QStringLiteral("Too many wrong tries. Send a new code."); }
QString AppLocalizations::spKeyringClosed() const { return QStringLiteral("Your computer's keyring must be open to keep you signed in. Open it, or create it when the computer asks, then send a new code and sign in again."); }
QString AppLocalizations::soSignInAgain() const { return QStringLiteral("Please sign in again."); }
QString AppLocalizations::soCannotSignIn() const { return QStringLiteral("This account cannot sign in on this device."); }
QString AppLocalizations::soPairAgain() const { return QStringLiteral("Ask the shop owner for a new pairing code."); }
QString AppLocalizations::soKeepData() const { return QStringLiteral("Sign in again to send what is waiting. Everything on this device is kept."); }
QString AppLocalizations::soOtherShop() const { return QStringLiteral("This device holds another shop's data. Sign in with the phone number that owns that shop."); }
QString AppLocalizations::welcomeHeading() const { return QStringLiteral("How will you use Tavelko?"); }
QString AppLocalizations::welcomeShopkeeperTitle() const { return QStringLiteral("Shopkeeper"); }
QString AppLocalizations::welcomeShopkeeperBody() const { return QStringLiteral("Bill, stock and profit for your shop"); }
QString AppLocalizations::welcomeSellerTitle() const { return QStringLiteral("Salesperson / Bulk seller"); }
QString AppLocalizations::welcomeSellerBody() const { return QStringLiteral("Find shops running low and send quotes"); }
QString AppLocalizations::welcomeLastUsed() const { return QStringLiteral("Last used"); }
QString AppLocalizations::welcomePairDevice() const { return QStringLiteral("Cashier or helper? Pair this device with a shop"); }
QString AppLocalizations::pairLaterTitle() const { return QStringLiteral("Pair this device"); }
QString AppLocalizations::pairLaterText() const {
    return QStringLiteral("Pairing this device with a shop comes with a later version of the app.");
}
QString AppLocalizations::back() const { return QStringLiteral("Back"); }
QString AppLocalizations::signInPhoneTitle() const { return QStringLiteral("Enter your mobile number"); }
QString AppLocalizations::signInCodeTitle() const { return QStringLiteral("Enter the 6-digit code"); }
QString AppLocalizations::signInHelp() const { return QStringLiteral("We will send a 6-digit code by SMS."); }
QString AppLocalizations::signInPhoneLabel() const { return QStringLiteral("Mobile number"); }
QString AppLocalizations::signInSendCode() const { return QStringLiteral("Send code"); }
QString AppLocalizations::signInSending() const { return QStringLiteral("Sending…"); }
QString AppLocalizations::signInCodeSentTo(const QString& number) const { return QStringLiteral("Sent by SMS to +91 ") + number; }
QString AppLocalizations::signInChange() const { return QStringLiteral("Change"); }
QString AppLocalizations::signInCodeLabel() const { return QStringLiteral("6-digit code"); }
QString AppLocalizations::signInSigningIn() const { return QStringLiteral("Signing you in…"); }
QString AppLocalizations::signInChecking() const { return QStringLiteral("Checking the code…"); }
QString AppLocalizations::signInVerify() const { return QStringLiteral("Sign in"); }
QString AppLocalizations::signInResendWait(qint64 seconds) const { return QStringLiteral("Send the code again in ") + QString::number(seconds) + QStringLiteral(" s"); }
QString AppLocalizations::signInResend() const { return QStringLiteral("Send the code again"); }
QString AppLocalizations::landSellerOnlyTitle() const { return QStringLiteral("No shop on this number yet"); }
QString AppLocalizations::landSellerOnlyBody() const { return QStringLiteral("This number has a salesperson account, but no shop. You can continue as a salesperson."); }
QString AppLocalizations::landContinueSeller() const { return QStringLiteral("Continue as salesperson"); }
QString AppLocalizations::landCreateShop() const { return QStringLiteral("Create my shop"); }
QString AppLocalizations::landNoSellerTitle() const { return QStringLiteral("No salesperson account on this number yet"); }
QString AppLocalizations::landShopOnlyBody() const { return QStringLiteral("This number has a shop. Your shop stays exactly as it is."); }
QString AppLocalizations::landContinueShop() const { return QStringLiteral("Continue to my shop"); }
QString AppLocalizations::landAddSeller() const { return QStringLiteral("Add salesperson account"); }
QString AppLocalizations::landNoSellerBody() const { return QStringLiteral("You can create one now. It takes five short steps."); }
QString AppLocalizations::landCreateSeller() const { return QStringLiteral("Create salesperson account"); }
QString AppLocalizations::landCannotTitle() const { return QStringLiteral("This account cannot sign in"); }
QString AppLocalizations::landCannotBody() const { return QStringLiteral("This shop or salesperson account is not active right now."); }
QString AppLocalizations::pcsTitle() const { return QStringLiteral("Sign in with your phone"); }
QString AppLocalizations::pcsQrLabel() const { return QStringLiteral("Sign-in code for this computer"); }
QString AppLocalizations::pcsCountdown(const QString& time) const { return QStringLiteral("This code works for ") + time; }
QString AppLocalizations::pcsWaiting() const { return QStringLiteral("Waiting for your phone to approve…"); }
QString AppLocalizations::pcsFinishing() const { return QStringLiteral("Approved. Signing in…"); }
QString AppLocalizations::pcsDenied() const { return QStringLiteral("The sign-in was refused on your phone."); }
QString AppLocalizations::pcsNewCode() const { return QStringLiteral("Show a new code"); }
QString AppLocalizations::pcsUseCode() const { return QStringLiteral("Use a phone number and code instead"); }
QString AppLocalizations::pcsStep1Seller() const { return QStringLiteral("Open Tavelko on your phone and sign in as a salesperson."); }
QString AppLocalizations::pcsStep1Owner() const { return QStringLiteral("Open Tavelko on your phone and sign in as the shop owner."); }
QString AppLocalizations::pcsStep2() const { return QStringLiteral("Tap the menu and choose Sign in on a computer."); }
QString AppLocalizations::pcsStep3() const { return QStringLiteral("Point the camera at this code, then tap Approve."); }
QString AppLocalizations::pcsRememberDevice() const { return QStringLiteral("My PC: stay signed in for 30 days"); }
QString AppLocalizations::pcsRememberShared() const { return QStringLiteral("Shared PC: sign out after 12 hours"); }
QString AppLocalizations::pcsDeviceLimit() const { return QStringLiteral("This shop already has the most devices it can have, so this computer cannot be added. On your phone open Counters, remove a counter you no longer use, then try again."); }
QString AppLocalizations::pcsApproverGone() const { return QStringLiteral("The account that approved this no longer has that role. Tap Show a new code, then approve from a phone that does."); }
QString AppLocalizations::pcsOtherShopFor(const QString& supportContact) const {
    const QString contact = supportContact.trimmed();
    return contact.isEmpty() ? pcsOtherShopAskSupportTeam() : pcsOtherShopAsk(contact);
}
QString AppLocalizations::pcsOtherShopAsk(const QString& contact) const { return QStringLiteral("This computer already holds another shop's data, so it cannot open this one. Nothing was deleted. Ask ") + contact + QStringLiteral(" for help."); }
QString AppLocalizations::pcsOtherShopAskSupportTeam() const { return QStringLiteral("This computer already holds another shop's data, so it cannot open this one. Nothing was deleted. Ask your app's support team for help."); }
QString AppLocalizations::pcsSessionEnded() const { return QStringLiteral("The phone's sign-in ended before this computer could finish. Tap Show a new code and approve again."); }
QString AppLocalizations::pcsCannotOpen() const { return QStringLiteral("This account cannot sign in on this computer in that role. Check the role on your phone, then tap Show a new code."); }
QString AppLocalizations::pcsOfflineApproved() const { return QStringLiteral("Approved, but this computer is not online. Connect it to the internet, then tap Try again."); }
QString AppLocalizations::pcsUnavailableApproved() const { return QStringLiteral("Approved, but the service did not answer. Wait a moment, then tap Try again."); }
QString AppLocalizations::csTitle() const { return QStringLiteral("Create your shop"); }
QString AppLocalizations::csProgress(qint64 step) const { return QStringLiteral("Step ") + QString::number(step) + QStringLiteral(" of 4"); }
QString AppLocalizations::csHeadingAbout() const { return QStringLiteral("About your shop"); }
QString AppLocalizations::csHeadingWhere() const { return QStringLiteral("Where is your shop?"); }
QString AppLocalizations::csHeadingPhotos() const { return QStringLiteral("Two photos"); }
QString AppLocalizations::csHeadingWho() const { return QStringLiteral("Who can see your shop?"); }
QString AppLocalizations::csNext() const { return QStringLiteral("Next"); }
QString AppLocalizations::csCreate() const { return QStringLiteral("Create shop"); }
QString AppLocalizations::csCreating() const { return QStringLiteral("Creating…"); }
QString AppLocalizations::csShopName() const { return QStringLiteral("Shop name"); }
QString AppLocalizations::csUpi() const { return QStringLiteral("Shop UPI ID (optional)"); }
QString AppLocalizations::csUpiHelp() const { return QStringLiteral("Customers pay straight to this UPI ID. You can add or change it later."); }
QString AppLocalizations::csLocation() const { return QStringLiteral("Shop location (optional)"); }
QString AppLocalizations::csLocationHelp() const { return QStringLiteral("GPS not working? Type or paste the coordinates here, latitude first. In a map app, press and hold on your shop and copy the numbers. They are saved as typed."); }
QString AppLocalizations::csArea() const { return QStringLiteral("Area (optional)"); }
QString AppLocalizations::csAreaHelp() const { return QStringLiteral("Filled in from your phone's map service when it knows the place. You can change it."); }
QString AppLocalizations::csAddress() const { return QStringLiteral("Address (optional)"); }
QString AppLocalizations::csAddressHelp() const { return QStringLiteral("Sellers see the address only after you accept their quote."); }
QString AppLocalizations::csNoCamera() const { return QStringLiteral("This device has no camera. You can create the shop now and add the photos later from your phone."); }
QString AppLocalizations::csVisibilityNotice() const { return QStringLiteral("Your shop will be shown in customer search from its first day. Customers near you can search for a product and see whether your shop has it in stock: yes or no only. They never see your prices or how many you have. You can turn this off now, or at any time later in the menu under Customer search."); }
QString AppLocalizations::csVisibleSwitch() const { return QStringLiteral("Show my shop in customer search"); }
QString AppLocalizations::csSellersNotice() const { return QStringLiteral("Sellers see your shop name, area, map point and what is low. Your photo, address and phone number only after you accept their quote. You can change this any time in the menu."); }
QString AppLocalizations::csSellersSwitch() const { return QStringLiteral("Let nearby sellers see my low-stock items"); }
QString AppLocalizations::csNameEmpty() const { return QStringLiteral("Enter the name of your shop"); }
QString AppLocalizations::csTooLong(qint64 limit) const { return QStringLiteral("Use ") + QString::number(limit) + QStringLiteral(" characters or fewer"); }
QString AppLocalizations::csPlainChars() const { return QStringLiteral("Use letters, numbers and common punctuation only"); }
QString AppLocalizations::cpInvalid() const { return QStringLiteral("Some details were not accepted. Check them and try again."); }
QString AppLocalizations::cpNotAllowed() const { return QStringLiteral("This account cannot create a shop."); }
QString AppLocalizations::cpSessionEnded() const { return QStringLiteral("Your sign-in has ended. Use a different number to sign in again."); }
QString AppLocalizations::cpPhotoRejected() const { return QStringLiteral("The server did not accept a photo. Take the photos again."); }
QString AppLocalizations::cpAlreadyHasShop() const { return QStringLiteral("This number already has a shop. Use Switch to Shopkeeper."); }
QString AppLocalizations::sellerSignupTitle() const { return QStringLiteral("Salesperson sign-up"); }

}  // namespace tavelko
