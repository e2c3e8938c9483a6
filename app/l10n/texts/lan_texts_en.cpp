// English: Texts of the shop network: the hub switch, the LAN key set, finding a hub and a typed
// hub address.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::lanCartPaidBut(const QString& cart, const QString& reason) const {
    return QStringLiteral("Cart ") + cart + QStringLiteral(": this counter took payment, but ") + reason +
           QStringLiteral(
               ". The server will accept only one sale for it. Check that the customer was not charged twice.");
}
QString AppLocalizations::lanMessageDropped(const QString& cart, const QString& why) const {
    return QStringLiteral("A message to the shop's Wi-Fi hub about cart ") + cart + QStringLiteral(" was dropped: ") +
           why + QStringLiteral(". The counters may not agree on that cart.");
}
QString AppLocalizations::lanMessageUndelivered(const QString& cart, const QString& what) const {
    return QStringLiteral("A message to the shop's Wi-Fi hub about cart ") + cart + QStringLiteral(" (") + what +
           QStringLiteral(
               ") could not be delivered in 24 hours and was dropped. The counters may not agree on that cart.");
}
QString AppLocalizations::lanCartExpired(const QString& bill, const QString& counter, const QString& token,
                                         const QString& amount) const {
    return QStringLiteral("Cart ") + bill + QStringLiteral(" from ") + counter + QStringLiteral(" (Token #") + token +
           QStringLiteral(", ") + amount +
           QStringLiteral(
               ") came over the shop's Wi-Fi and was not finished in 24 hours, so it was taken off this counter's list. Check with ") +
           counter + QStringLiteral(" that the customer was served.");
}
QString AppLocalizations::lanStockExpired(const QString& counter, const QString& items) const {
    return QStringLiteral("A sale at counter ") + counter + QStringLiteral(" (") + items +
           QStringLiteral(
               ") that this counter heard of over the shop's Wi-Fi never reached the server in 24 hours. The stock it took off here was put back. Check that counter's sales.");
}
QString AppLocalizations::lanReasonOtherCounter() const { return QStringLiteral("another counter was billing it too"); }
QString AppLocalizations::lanReasonAlreadyBilled() const {
    return QStringLiteral("it was already billed or turned down elsewhere");
}
QString AppLocalizations::lanReasonHubRefused(const QString& code) const {
    return QStringLiteral("the hub refused (") + code + QStringLiteral(")");
}
QString AppLocalizations::lanWhyUnreadable() const {
    return QStringLiteral("the cart could not be read again to hand it in");
}
QString AppLocalizations::lanWhyCartRefused(const QString& code) const {
    return QStringLiteral("it refused the cart (") + code + QStringLiteral(")");
}
QString AppLocalizations::lanWhyCancelRefused(const QString& code) const {
    return QStringLiteral("the hub refused to cancel it (") + code + QStringLiteral(")");
}
QString AppLocalizations::lanWhatSubmit() const { return QStringLiteral("handing the cart in"); }
QString AppLocalizations::lanWhatClaim() const { return QStringLiteral("taking hold of the cart to bill it"); }
QString AppLocalizations::lanWhatComplete() const { return QStringLiteral("finishing its sale"); }
QString AppLocalizations::lanWhatCancel() const { return QStringLiteral("taking the cart back or turning it down"); }
QString AppLocalizations::lnHubNotOwner() const {
    return QStringLiteral("Only the owner's device can be the shop's hub.");
}
QString AppLocalizations::lnHubOffline() const {
    return QStringLiteral("No internet connection. Turning the hub on needs the internet once.");
}
QString AppLocalizations::lnSessionEnded() const {
    return QStringLiteral("Your sign-in ended. Sign in again, then try once more.");
}
QString AppLocalizations::lnHubNotAllowed() const {
    return QStringLiteral("This device is not allowed to be the hub.");
}
QString AppLocalizations::lnUnavailable() const {
    return QStringLiteral("We could not reach the service. Please try again in a moment.");
}
QString AppLocalizations::lnHubNoKey() const {
    return QStringLiteral("This device lost the hub's key. Turn the hub on again while it is online.");
}
QString AppLocalizations::lnHubCannotListen() const {
    return QStringLiteral(
        "This device could not start listening on the Wi-Fi. Check that it is connected to the shop's Wi-Fi.");
}
QString AppLocalizations::lnHubStoreFailed() const {
    return QStringLiteral("This device could not save the hub's key safely. Try again later.");
}
QString AppLocalizations::lnKeyOffline() const {
    return QStringLiteral("No internet connection. The Wi-Fi key is fetched once while this device is online.");
}
QString AppLocalizations::lnKeyNotAllowed() const {
    return QStringLiteral("This device is no longer part of the shop, so it cannot use the shop's Wi-Fi hub.");
}
QString AppLocalizations::lnKeyWrongDevice() const {
    return QStringLiteral("The service answered for a different device. Nothing was saved.");
}
QString AppLocalizations::lnKeyStoreFailed() const {
    return QStringLiteral(
        "This device could not save the key safely. The hub works until the app closes; try again later.");
}
QString AppLocalizations::lnReachNoKey() const {
    return QStringLiteral("This device has no Wi-Fi key yet. Connect to the internet once, then try again.");
}
QString AppLocalizations::lnReachUnreachable() const {
    return QStringLiteral(
        "Nothing answered at that address. Check that the owner's phone is on the same Wi-Fi and the hub is on.");
}
QString AppLocalizations::lnReachUnauthorized() const {
    return QStringLiteral(
        "Something answered but did not accept this device. It may be another shop's hub, or the address is wrong.");
}
QString AppLocalizations::lnReachKeyOutOfDate() const {
    return QStringLiteral("The hub uses a newer key. Connect to the internet once so this device can fetch it.");
}
QString AppLocalizations::lnReachClockOff() const {
    return QStringLiteral("This device's clock is too far from the hub's. Set both to automatic time.");
}
QString AppLocalizations::lnReachUntrusted() const {
    return QStringLiteral("Something answered but it is not the shop's hub, so it was ignored.");
}
QString AppLocalizations::lnReachNoneFound() const {
    return QStringLiteral(
        "No hub of this shop was found on the Wi-Fi. Ask the owner to turn the hub on, or type its address.");
}
QString AppLocalizations::lnAddressEmpty() const {
    return QStringLiteral("Type the hub's address, for example 192.168.1.20:47831.");
}
QString AppLocalizations::lnAddressUnreadable() const {
    return QStringLiteral("That is not an address. Use the form 192.168.1.20 or 192.168.1.20:47831.");
}
QString AppLocalizations::lnAddressBadPort() const {
    return QStringLiteral("The port must be a number from 1 to 65535.");
}
QString AppLocalizations::lnAddressNotLocal() const {
    return QStringLiteral(
        "That address is not on the shop's own network. Use the address shown on the owner's Local hub screen.");
}

}  // namespace tavelko
