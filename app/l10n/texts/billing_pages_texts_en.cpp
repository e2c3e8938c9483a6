// English: The titles of the pages opened from the billing screen.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::pgCounters() const { return QStringLiteral("Counters"); }
QString AppLocalizations::pgLanHub() const { return QStringLiteral("Local hub"); }
QString AppLocalizations::pgShopWifi() const { return QStringLiteral("Shop Wi-Fi"); }
QString AppLocalizations::pgSignInDevices() const { return QStringLiteral("Sign-in and devices"); }
QString AppLocalizations::pgConnectDevices() const { return QStringLiteral("Connect devices"); }
QString AppLocalizations::pgPcSignIn() const { return QStringLiteral("Sign in on a computer"); }
QString AppLocalizations::pgShift() const { return QStringLiteral("Counter shift"); }
QString AppLocalizations::pgTallies() const { return QStringLiteral("Shift tallies"); }
QString AppLocalizations::pgSentCarts() const { return QStringLiteral("Sent carts"); }
QString AppLocalizations::pgAddItem() const { return QStringLiteral("Add item"); }
QString AppLocalizations::pgStockIn() const { return QStringLiteral("Stock in"); }
QString AppLocalizations::pgLowStockSharing() const { return QStringLiteral("Share with salespeople"); }
QString AppLocalizations::pgItemDetails() const { return QStringLiteral("Item details"); }
QString AppLocalizations::pgRestockOffers() const { return QStringLiteral("Restock offers"); }
QString AppLocalizations::pgHelperCarts() const { return QStringLiteral("Carts from helper devices"); }
QString AppLocalizations::pgReduceStock() const { return QStringLiteral("Reduce stock"); }
QString AppLocalizations::pgCorrectStock() const { return QStringLiteral("Correct stock"); }
QString AppLocalizations::pgLowStock() const { return QStringLiteral("Low stock"); }
QString AppLocalizations::pgRestockOffer() const { return QStringLiteral("Restock offer"); }
QString AppLocalizations::pgNotOnDeviceYet() const { return QStringLiteral("This screen is not on this device yet."); }

}  // namespace tavelko
