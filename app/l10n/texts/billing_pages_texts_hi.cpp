// Hindi: The titles of the pages opened from the billing screen.
#include "l10n/app_localizations.h"

namespace tavelko {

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

}  // namespace tavelko
