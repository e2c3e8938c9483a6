// English: The UPI settings sheet.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::usTitle() const { return QStringLiteral("UPI payments"); }
QString AppLocalizations::usIntro() const {
    return QStringLiteral(
        "Customers pay straight to this UPI ID, with no fee. Check it carefully: a wrong ID sends "
        "their money to someone else.");
}
QString AppLocalizations::usVpaLabel() const { return QStringLiteral("Shop UPI ID"); }
QString AppLocalizations::usNameLabel() const { return QStringLiteral("Shop name customers see"); }
QString AppLocalizations::usNameHelp() const {
    return QStringLiteral(
        "This is your shop's name everywhere: on bills, in customer search and on the payment QR. "
        "The QR shows only the first 40 characters.");
}
QString AppLocalizations::usUpiRefused() const {
    return QStringLiteral(
        "The server refused this UPI ID. It still works for payments on this device. Change it "
        "and save to try again.");
}
QString AppLocalizations::usNameRefused() const {
    return QStringLiteral(
        "The server refused this shop name. It is kept on this device only. Change it and save to "
        "try again.");
}
QString AppLocalizations::usPending() const {
    return QStringLiteral("Not sent to the server yet. It is sent as soon as this device is online.");
}
QString AppLocalizations::usSave() const { return QStringLiteral("Save"); }
QString AppLocalizations::usOffHint() const {
    return QStringLiteral("Leave the UPI ID empty to turn UPI payments off.");
}

}  // namespace tavelko
