// English: The customer search settings: whether and where customers find the shop.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::csSearchTitle() const { return QStringLiteral("Customers finding your shop"); }
QString AppLocalizations::csSearchExplainer() const {
    return QStringLiteral(
        "When customer search is switched on, customers near you can search for a product and see "
        "whether your shop has it in stock: yes or no only. They never see your prices or how many "
        "you have.");
}
QString AppLocalizations::csSearchSwitchLine() const {
    return QStringLiteral("On by default. Turn it off to keep your shop out of customer search.");
}
QString AppLocalizations::csSearchNotLive() const {
    return QStringLiteral(
        "Customer search is not switched on yet. Your choice is kept on this device and applies "
        "when it is.");
}
QString AppLocalizations::csShopLocation() const { return QStringLiteral("Shop location"); }
QString AppLocalizations::csSearchLocationHelp() const {
    return QStringLiteral(
               "Customers only find shops that have a location. In a map app, press and hold on your "
               "shop, copy the numbers and paste them here, latitude first. Customers see your shop name "
               "and how far it is from them. ") +
           QStringLiteral(
               "Salespeople who see your low stock (Share with salespeople, in the menu) use this "
               "location too.") +
           QStringLiteral(" Leave this empty to remove the location.");
}
QString AppLocalizations::csSavedLocationNote() const {
    return QStringLiteral(
        "A location is already saved for your shop on the server, but this device cannot show it. "
        "Leave the field empty to keep it, or paste new coordinates to replace it.");
}
QString AppLocalizations::csSavedLocationRemoved() const {
    return QStringLiteral("The saved location will be removed when you save.");
}
QString AppLocalizations::csRemoveSavedLocation() const { return QStringLiteral("Remove the saved location"); }
QString AppLocalizations::csKeepSavedLocation() const { return QStringLiteral("Keep the saved location"); }
QString AppLocalizations::csClearLocation() const { return QStringLiteral("Clear location"); }
QString AppLocalizations::csSearchRefused() const {
    return QStringLiteral(
        "The server refused this choice, so it is kept on this device only and customers do not see "
        "it. Change it and save to try again.");
}
QString AppLocalizations::csSearchPending() const {
    return QStringLiteral("Not sent to the server yet. It is sent as soon as this device is online.");
}
QString AppLocalizations::csUseCurrentLocation() const { return QStringLiteral("Use my current location"); }
QString AppLocalizations::csLocating() const { return QStringLiteral("Finding your location…"); }
QString AppLocalizations::csLocationUnavailable() const {
    return QStringLiteral("This device cannot find its location. Type or paste the coordinates instead.");
}
QString AppLocalizations::csLocationBlocked() const {
    return QStringLiteral("Location is blocked for this app. Allow it in the settings, or type the coordinates.");
}
QString AppLocalizations::csLocationOff() const {
    return QStringLiteral("Location is switched off on this device. Switch it on, or type the coordinates.");
}
QString AppLocalizations::csLocationNoFix() const {
    return QStringLiteral("No position came in time. Try again, or type the coordinates.");
}

}  // namespace tavelko
