/*
 * Declares the page titles as a language-neutral interface, with one factory per language. Callers
 * pick a factory once and then work through BillingPagesTexts pointers, where virtual calls reach
 * the chosen language.
 */
#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The titles of the pages opened from the billing screen.
class BillingPagesTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // Pure virtual, like the titles below: a language class that lacks one stays abstract, and the
    // "new" in its factory fails to compile.
    Q_INVOKABLE virtual QString pgCounters() const = 0;
    Q_INVOKABLE virtual QString pgLanHub() const = 0;
    Q_INVOKABLE virtual QString pgShopWifi() const = 0;
    Q_INVOKABLE virtual QString pgSignInDevices() const = 0;
    Q_INVOKABLE virtual QString pgConnectDevices() const = 0;
    Q_INVOKABLE virtual QString pgPcSignIn() const = 0;
    Q_INVOKABLE virtual QString pgShift() const = 0;
    Q_INVOKABLE virtual QString pgTallies() const = 0;
    Q_INVOKABLE virtual QString pgSentCarts() const = 0;
    Q_INVOKABLE virtual QString pgAddItem() const = 0;
    Q_INVOKABLE virtual QString pgStockIn() const = 0;
    Q_INVOKABLE virtual QString pgLowStockSharing() const = 0;
    Q_INVOKABLE virtual QString pgItemDetails() const = 0;
    Q_INVOKABLE virtual QString pgRestockOffers() const = 0;
    Q_INVOKABLE virtual QString pgHelperCarts() const = 0;
    Q_INVOKABLE virtual QString pgReduceStock() const = 0;
    Q_INVOKABLE virtual QString pgCorrectStock() const = 0;
    Q_INVOKABLE virtual QString pgLowStock() const = 0;
    // Differs from pgRestockOffers() by one letter; this one titles a single offer.
    Q_INVOKABLE virtual QString pgRestockOffer() const = 0;
    Q_INVOKABLE virtual QString pgNotOnDeviceYet() const = 0;
};

// The set of each language, one file each.
BillingPagesTexts* newBillingPagesTextsEn();
// Adding a language needs another factory declaration here as well as its class.
BillingPagesTexts* newBillingPagesTextsHi();
BillingPagesTexts* newBillingPagesTextsKn();

}  // namespace tavelko
