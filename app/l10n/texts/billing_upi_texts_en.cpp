// English: The UPI payment page.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::upTitle() const { return QStringLiteral("Pay by UPI"); }
QString AppLocalizations::upWaiting() const { return QStringLiteral("Waiting for UPI payment"); }
QString AppLocalizations::upSplitNote(const QString& total, const QString& cash) const {
    return QStringLiteral("UPI part of the ") + total + QStringLiteral(" bill. Cash ") + cash +
           QStringLiteral(" already taken.");
}
QString AppLocalizations::upNoUpiId() const { return QStringLiteral("The shop's UPI ID is not set"); }
QString AppLocalizations::upAmountCannot() const { return QStringLiteral("This amount cannot be paid by UPI"); }
QString AppLocalizations::upCannotMake() const { return QStringLiteral("A QR code cannot be made for this bill"); }
QString AppLocalizations::upCannotCollect() const { return QStringLiteral("This device cannot collect payment"); }
QString AppLocalizations::upAskScan() const { return QStringLiteral("Ask the customer to scan with any UPI app"); }
QString AppLocalizations::upVpaLine(const QString& vpa) const {
    return vpa + QStringLiteral(" · a new code is made for every bill");
}
QString AppLocalizations::upOnDisplay() const {
    return QStringLiteral("This code is also showing on the customer display");
}
QString AppLocalizations::upConfirm(const QString& amount) const {
    return QStringLiteral("I received ") + amount + QStringLiteral(" on UPI");
}
QString AppLocalizations::upNothingTells() const {
    return QStringLiteral("Nothing tells the app a UPI payment arrived. Check your UPI app, then tap once.");
}
QString AppLocalizations::upReceived() const { return QStringLiteral("Payment Received"); }

}  // namespace tavelko
