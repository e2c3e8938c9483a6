// BillingDiscoveryTexts in English.
#include "l10n/texts/billing_discovery_texts.h"

namespace tavelko {
namespace {

// Holds the English wording and no data of its own, so a method gives the same text however often
// it is called. The override keywords make the compiler reject a name or signature that no longer
// matches the base class.
class BillingDiscoveryTextsEn final : public BillingDiscoveryTexts {
public:
    BillingDiscoveryTextsEn() : BillingDiscoveryTexts(AppLanguage::En) {}

    QString csSearchTitle() const override { return QStringLiteral("Customers finding your shop"); }
    // A promise about what shoppers can learn: yes or no for stock, never prices or quantities. If
    // the search ever shows more than that, this text has to change with it.
    QString csSearchExplainer() const override {
        return QStringLiteral(
            "When customer search is switched on, customers near you can search for a product and see "
            "whether your shop has it in stock: yes or no only. They never see your prices or how many "
            "you have.");
    }
    // States the default in words, so it must be reworded if the switch ever starts in the off
    // position.
    QString csSearchSwitchLine() const override {
        return QStringLiteral("On by default. Turn it off to keep your shop out of customer search.");
    }
    // For the time before the search itself is running. csSearchPending is different: there a
    // single choice is still on its way to the server.
    QString csSearchNotLive() const override {
        return QStringLiteral(
            "Customer search is not switched on yet. Your choice is kept on this device and applies "
            "when it is.");
    }
    QString csShopLocation() const override { return QStringLiteral("Shop location"); }
    // Tells the owner to paste latitude first, so the code that reads the field must take the pair
    // in that order: "12.5, 77.0" means latitude 12.5.
    QString csSearchLocationHelp() const override {
        // Three literals joined at run time. The first ends with a space, the second does not and
        // the third starts with one, which leaves one space at each seam.
        return QStringLiteral(
                   "Customers only find shops that have a location. In a map app, press and hold on your "
                   "shop, copy the numbers and paste them here, latitude first. Customers see your shop name "
                   "and how far it is from them. ") +
               QStringLiteral(
                   "Salespeople who see your low stock (Share with salespeople, in the menu) use this "
                   "location too.") +
               QStringLiteral(" Leave this empty to remove the location.");
    }
    // An empty field means "keep" here, while in csSearchLocationHelp it means "remove". The
    // device cannot show the stored value, so an empty field is no sign that the owner cleared it.
    QString csSavedLocationNote() const override {
        return QStringLiteral(
            "A location is already saved for your shop on the server, but this device cannot show it. "
            "Leave the field empty to keep it, or paste new coordinates to replace it.");
    }
    // Worded in the future because nothing is removed until the owner saves; csKeepSavedLocation
    // labels the way back.
    QString csSavedLocationRemoved() const override {
        return QStringLiteral("The saved location will be removed when you save.");
    }
    QString csRemoveSavedLocation() const override { return QStringLiteral("Remove the saved location"); }
    QString csKeepSavedLocation() const override { return QStringLiteral("Keep the saved location"); }
    QString csClearLocation() const override { return QStringLiteral("Clear location"); }
    QString csSearchRefused() const override {
        return QStringLiteral(
            "The server refused this choice, so it is kept on this device only and customers do not see "
            "it. Change it and save to try again.");
    }
    QString csSearchPending() const override {
        return QStringLiteral("Not sent to the server yet. It is sent as soon as this device is online.");
    }
    QString csUseCurrentLocation() const override { return QStringLiteral("Use my current location"); }
    QString csLocating() const override { return QStringLiteral("Finding your location…"); }
    // This and the next three texts cover separate failures: no means of locating, permission
    // blocked, location switched off, and no position in time. Each ends by offering typed
    // coordinates as the way round.
    QString csLocationUnavailable() const override {
        return QStringLiteral("This device cannot find its location. Type or paste the coordinates instead.");
    }
    QString csLocationBlocked() const override {
        return QStringLiteral("Location is blocked for this app. Allow it in the settings, or type the coordinates.");
    }
    QString csLocationOff() const override {
        return QStringLiteral("Location is switched off on this device. Switch it on, or type the coordinates.");
    }
    QString csLocationNoFix() const override {
        return QStringLiteral("No position came in time. Try again, or type the coordinates.");
    }
    // The csSeller texts cover the same four failures but never mention typing coordinates, so
    // they suit a place with no field to type in.
    QString csSellerLocationUnavailable() const override {
        return QStringLiteral("This device cannot find its location. Use a phone with location switched on.");
    }
    QString csSellerLocationBlocked() const override {
        return QStringLiteral("Location is blocked for this app. Allow it in the settings, then try again.");
    }
    QString csSellerLocationOff() const override {
        return QStringLiteral("Location is switched off on this device. Switch it on, then try again.");
    }
    QString csSellerLocationNoFix() const override { return QStringLiteral("No position came in time. Try again."); }
};

}  // namespace

// The class sits in an unnamed namespace, so other source files can create it only through this
// function. No parent is passed to the new object, so the caller has to arrange its deletion.
BillingDiscoveryTexts* newBillingDiscoveryTextsEn() { return new BillingDiscoveryTextsEn; }

}  // namespace tavelko
