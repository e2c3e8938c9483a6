#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The customer search settings: whether and where customers find the shop.
class BillingDiscoveryTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString csSearchTitle() const = 0;
    Q_INVOKABLE virtual QString csSearchExplainer() const = 0;
    Q_INVOKABLE virtual QString csSearchSwitchLine() const = 0;
    Q_INVOKABLE virtual QString csSearchNotLive() const = 0;
    Q_INVOKABLE virtual QString csShopLocation() const = 0;
    Q_INVOKABLE virtual QString csSearchLocationHelp() const = 0;
    Q_INVOKABLE virtual QString csSavedLocationNote() const = 0;
    Q_INVOKABLE virtual QString csSavedLocationRemoved() const = 0;
    Q_INVOKABLE virtual QString csRemoveSavedLocation() const = 0;
    Q_INVOKABLE virtual QString csKeepSavedLocation() const = 0;
    Q_INVOKABLE virtual QString csClearLocation() const = 0;
    Q_INVOKABLE virtual QString csSearchRefused() const = 0;
    Q_INVOKABLE virtual QString csSearchPending() const = 0;
    Q_INVOKABLE virtual QString csUseCurrentLocation() const = 0;
    Q_INVOKABLE virtual QString csLocating() const = 0;
    Q_INVOKABLE virtual QString csLocationUnavailable() const = 0;
    Q_INVOKABLE virtual QString csLocationBlocked() const = 0;
    Q_INVOKABLE virtual QString csLocationOff() const = 0;
    Q_INVOKABLE virtual QString csLocationNoFix() const = 0;
    // The same, where no coordinates can be typed instead (the salesperson's own location).
    Q_INVOKABLE virtual QString csSellerLocationUnavailable() const = 0;
    Q_INVOKABLE virtual QString csSellerLocationBlocked() const = 0;
    Q_INVOKABLE virtual QString csSellerLocationOff() const = 0;
    Q_INVOKABLE virtual QString csSellerLocationNoFix() const = 0;
};

// The set of each language, one file each.
BillingDiscoveryTexts* newBillingDiscoveryTextsEn();
BillingDiscoveryTexts* newBillingDiscoveryTextsHi();
BillingDiscoveryTexts* newBillingDiscoveryTextsKn();

}  // namespace tavelko
