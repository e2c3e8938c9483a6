#include "l10n/app_localizations.h"

namespace tavelko {

// --- English ---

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

// --- Hindi ---

QString AppLocalizationsHi::pgCounters() const { return QStringLiteral("काउंटर"); }
QString AppLocalizationsHi::pgLanHub() const { return QStringLiteral("लोकल हब"); }
QString AppLocalizationsHi::pgShopWifi() const { return QStringLiteral("दुकान का वाई-फ़ाई"); }
QString AppLocalizationsHi::pgSignInDevices() const { return QStringLiteral("साइन इन और डिवाइस"); }
QString AppLocalizationsHi::pgConnectDevices() const { return QStringLiteral("डिवाइस जोड़ें"); }
QString AppLocalizationsHi::pgPcSignIn() const { return QStringLiteral("कंप्यूटर पर साइन इन करें"); }
QString AppLocalizationsHi::pgShift() const { return QStringLiteral("काउंटर शिफ़्ट"); }
QString AppLocalizationsHi::pgTallies() const { return QStringLiteral("शिफ़्ट का हिसाब"); }
QString AppLocalizationsHi::pgSentCarts() const { return QStringLiteral("भेजे गए कार्ट"); }
QString AppLocalizationsHi::pgAddItem() const { return QStringLiteral("सामान जोड़ें"); }
QString AppLocalizationsHi::pgStockIn() const { return QStringLiteral("स्टॉक इन"); }
QString AppLocalizationsHi::pgLowStockSharing() const { return QStringLiteral("सेल्सपर्सन के साथ साझा करें"); }
QString AppLocalizationsHi::pgItemDetails() const { return QStringLiteral("सामान का विवरण"); }
QString AppLocalizationsHi::pgRestockOffers() const { return QStringLiteral("रीस्टॉक ऑफ़र"); }
QString AppLocalizationsHi::pgHelperCarts() const { return QStringLiteral("हेल्पर डिवाइस से आए कार्ट"); }
QString AppLocalizationsHi::pgReduceStock() const { return QStringLiteral("स्टॉक घटाएँ"); }
QString AppLocalizationsHi::pgCorrectStock() const { return QStringLiteral("स्टॉक सुधारें"); }
QString AppLocalizationsHi::pgLowStock() const { return QStringLiteral("कम स्टॉक"); }
QString AppLocalizationsHi::pgRestockOffer() const { return QStringLiteral("रीस्टॉक ऑफ़र विवरण"); }
QString AppLocalizationsHi::pgNotOnDeviceYet() const { return QStringLiteral("यह स्क्रीन अभी इस डिवाइस पर नहीं है।"); }

// --- Kannada ---

QString AppLocalizationsKn::pgCounters() const { return QStringLiteral("ಕೌಂಟರ್‌ಗಳು"); }
QString AppLocalizationsKn::pgLanHub() const { return QStringLiteral("ಲೋಕಲ್ ಹಬ್"); }
QString AppLocalizationsKn::pgShopWifi() const { return QStringLiteral("ಅಂಗಡಿಯ ವೈ-ಫೈ"); }
QString AppLocalizationsKn::pgSignInDevices() const { return QStringLiteral("ಸೈನ್ ಇನ್ ಮತ್ತು ಸಾಧನಗಳು"); }
QString AppLocalizationsKn::pgConnectDevices() const { return QStringLiteral("ಸಾಧನಗಳನ್ನು ಜೋಡಿಸಿ"); }
QString AppLocalizationsKn::pgPcSignIn() const { return QStringLiteral("ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಸೈನ್ ಇನ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::pgShift() const { return QStringLiteral("ಕೌಂಟರ್ ಶಿಫ್ಟ್"); }
QString AppLocalizationsKn::pgTallies() const { return QStringLiteral("ಶಿಫ್ಟ್ ಲೆಕ್ಕಗಳು"); }
QString AppLocalizationsKn::pgSentCarts() const { return QStringLiteral("ಕಳುಹಿಸಿದ ಕಾರ್ಟ್‌ಗಳು"); }
QString AppLocalizationsKn::pgAddItem() const { return QStringLiteral("ವಸ್ತು ಸೇರಿಸಿ"); }
QString AppLocalizationsKn::pgStockIn() const { return QStringLiteral("ಸ್ಟಾಕ್ ಇನ್"); }
QString AppLocalizationsKn::pgLowStockSharing() const { return QStringLiteral("ಮಾರಾಟ ಪ್ರತಿನಿಧಿಗಳ ಜೊತೆ ಹಂಚಿಕೊಳ್ಳಿ"); }
QString AppLocalizationsKn::pgItemDetails() const { return QStringLiteral("ವಸ್ತುವಿನ ವಿವರ"); }
QString AppLocalizationsKn::pgRestockOffers() const { return QStringLiteral("ಮರುಸ್ಟಾಕ್ ಆಫರ್‌ಗಳು"); }
QString AppLocalizationsKn::pgHelperCarts() const { return QStringLiteral("ಸಹಾಯಕ ಸಾಧನಗಳಿಂದ ಬಂದ ಕಾರ್ಟ್‌ಗಳು"); }
QString AppLocalizationsKn::pgReduceStock() const { return QStringLiteral("ಸ್ಟಾಕ್ ಕಡಿಮೆ ಮಾಡಿ"); }
QString AppLocalizationsKn::pgCorrectStock() const { return QStringLiteral("ಸ್ಟಾಕ್ ಸರಿಪಡಿಸಿ"); }
QString AppLocalizationsKn::pgLowStock() const { return QStringLiteral("ಕಡಿಮೆ ಸ್ಟಾಕ್"); }
QString AppLocalizationsKn::pgRestockOffer() const { return QStringLiteral("ಮರುಸ್ಟಾಕ್ ಆಫರ್ ವಿವರ"); }
QString AppLocalizationsKn::pgNotOnDeviceYet() const { return QStringLiteral("ಈ ಪರದೆ ಇನ್ನೂ ಈ ಸಾಧನದಲ್ಲಿ ಇಲ್ಲ."); }

}  // namespace tavelko
