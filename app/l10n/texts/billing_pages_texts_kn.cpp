// Kannada: The titles of the pages opened from the billing screen.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::pgCounters() const { return QStringLiteral("ಕೌಂಟರ್‌ಗಳು"); }
QString AppLocalizationsKn::pgLanHub() const { return QStringLiteral("ಲೋಕಲ್ ಹಬ್"); }
QString AppLocalizationsKn::pgShopWifi() const { return QStringLiteral("ಅಂಗಡಿಯ ವೈ-ಫೈ"); }
QString AppLocalizationsKn::pgSignInDevices() const { return QStringLiteral("ಸೈನ್ ಇನ್ ಮತ್ತು ಸಾಧನಗಳು"); }
QString AppLocalizationsKn::pgConnectDevices() const { return QStringLiteral("ಸಾಧನಗಳನ್ನು ಜೋಡಿಸಿ"); }
QString AppLocalizationsKn::pgPcSignIn() const {
    return QStringLiteral("ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಸೈನ್ ಇನ್ ಮಾಡಿ");
}
QString AppLocalizationsKn::pgShift() const { return QStringLiteral("ಕೌಂಟರ್ ಶಿಫ್ಟ್"); }
QString AppLocalizationsKn::pgTallies() const { return QStringLiteral("ಶಿಫ್ಟ್ ಲೆಕ್ಕಗಳು"); }
QString AppLocalizationsKn::pgSentCarts() const {
    return QStringLiteral("ಕಳುಹಿಸಿದ ಕಾರ್ಟ್‌ಗಳು");
}
QString AppLocalizationsKn::pgAddItem() const { return QStringLiteral("ವಸ್ತು ಸೇರಿಸಿ"); }
QString AppLocalizationsKn::pgStockIn() const { return QStringLiteral("ಸ್ಟಾಕ್ ಇನ್"); }
QString AppLocalizationsKn::pgLowStockSharing() const { return QStringLiteral("ಮಾರಾಟ ಪ್ರತಿನಿಧಿಗಳ ಜೊತೆ ಹಂಚಿಕೊಳ್ಳಿ"); }
QString AppLocalizationsKn::pgItemDetails() const { return QStringLiteral("ವಸ್ತುವಿನ ವಿವರ"); }
QString AppLocalizationsKn::pgRestockOffers() const {
    return QStringLiteral("ಮರುಸ್ಟಾಕ್ ಆಫರ್‌ಗಳು");
}
QString AppLocalizationsKn::pgHelperCarts() const {
    return QStringLiteral("ಸಹಾಯಕ ಸಾಧನಗಳಿಂದ ಬಂದ ಕಾರ್ಟ್‌ಗಳು");
}
QString AppLocalizationsKn::pgReduceStock() const { return QStringLiteral("ಸ್ಟಾಕ್ ಕಡಿಮೆ ಮಾಡಿ"); }
QString AppLocalizationsKn::pgCorrectStock() const { return QStringLiteral("ಸ್ಟಾಕ್ ಸರಿಪಡಿಸಿ"); }
QString AppLocalizationsKn::pgLowStock() const { return QStringLiteral("ಕಡಿಮೆ ಸ್ಟಾಕ್"); }
QString AppLocalizationsKn::pgRestockOffer() const { return QStringLiteral("ಮರುಸ್ಟಾಕ್ ಆಫರ್ ವಿವರ"); }
QString AppLocalizationsKn::pgNotOnDeviceYet() const { return QStringLiteral("ಈ ಪರದೆ ಇನ್ನೂ ಈ ಸಾಧನದಲ್ಲಿ ಇಲ್ಲ."); }

}  // namespace tavelko
