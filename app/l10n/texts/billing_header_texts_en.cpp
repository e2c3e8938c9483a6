// English: The billing screen's header band: the scanner, the waiting carts and the menu.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::hdScannerReady() const { return QStringLiteral("Scanner ready"); }
QString AppLocalizations::hdClickToScan() const { return QStringLiteral("Click here to scan"); }
QString AppLocalizations::hdScanBarcode() const { return QStringLiteral("Scan barcode"); }
QString AppLocalizations::hdWaitingForYou() const { return QStringLiteral("Waiting for you"); }
QString AppLocalizations::hdNothingWaiting() const { return QStringLiteral("Nothing is waiting"); }
QString AppLocalizations::hdCountWaiting(qint64 count) const {
    return QString::number(count) + QStringLiteral(" waiting");
}
QString AppLocalizations::hdYourMenu() const { return QStringLiteral("Your menu"); }
QString AppLocalizations::hdMore() const { return QStringLiteral("More"); }
QString AppLocalizations::hdCounterBill(const QString& counterCode, const QString& billNumber) const {
    return QStringLiteral("Counter ") + counterCode + QStringLiteral(" · Bill ") + billNumber;
}
QString AppLocalizations::hdCounterRole(const QString& counterCode, const QString& roleLabel) const {
    return QStringLiteral("Counter ") + counterCode + QStringLiteral(" · ") + roleLabel;
}
QString AppLocalizations::hdOneCartWaiting(const QString& tokenLabel, const QString& counterCode,
                                           const QString& amount) const {
    return tokenLabel + QStringLiteral(" from ") + counterCode + QStringLiteral(" · ") + amount +
           QStringLiteral(" is waiting");
}
QString AppLocalizations::hdCartsWaiting(qint64 count) const {
    return QString::number(count) + QStringLiteral(" carts are waiting at the counter");
}
QString AppLocalizations::hdOpen() const { return QStringLiteral("Open"); }
QString AppLocalizations::hdDismiss() const { return QStringLiteral("Dismiss"); }

}  // namespace tavelko
