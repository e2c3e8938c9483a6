// English: Texts of the server mirrors: the device list's last-seen times, the low-stock sharing
// sheet and its problems. The last-seen counts take the singular form only for 1.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::mrSeenNever() const { return QStringLiteral("never"); }
QString AppLocalizations::mrSeenJustNow() const { return QStringLiteral("just now"); }
QString AppLocalizations::mrSeenMinutesAgo(qint64 n) const {
    return n == 1 ? QStringLiteral("1 minute ago") : QString::number(n) + QStringLiteral(" minutes ago");
}
QString AppLocalizations::mrSeenHoursAgo(qint64 n) const {
    return n == 1 ? QStringLiteral("1 hour ago") : QString::number(n) + QStringLiteral(" hours ago");
}
QString AppLocalizations::mrSeenDaysAgo(qint64 n) const {
    return n == 1 ? QStringLiteral("1 day ago") : QString::number(n) + QStringLiteral(" days ago");
}
QString AppLocalizations::mrSharingTitle() const { return QStringLiteral("Share low stock with salespeople"); }
QString AppLocalizations::mrSeeIntro() const {
    return QStringLiteral("When this is on, salespeople who cover your area can see:");
}
QString AppLocalizations::mrSeeShop() const {
    return QStringLiteral("Your shop's name and exact location, and how far it is from them.");
}
QString AppLocalizations::mrSeeProducts() const {
    return QStringLiteral(
        "Which of your products are running low: the name, the category, the unit, how many are left, your alert level and since when.");
}
QString AppLocalizations::mrSharingAlerts() const {
    return QStringLiteral(
        "They may also be told when your products run low: shops they follow closely straight away, every other shop in a summary about every 15 minutes.");
}
QString AppLocalizations::mrSharingNever() const {
    return QStringLiteral("They never see your prices, costs, sales, profit or phone number.");
}
QString AppLocalizations::mrSharingOffers() const {
    return QStringLiteral("They can send you restock offers. Nothing is added to your stock until you accept one.");
}
QString AppLocalizations::mrSharingFooter() const {
    return QStringLiteral("Off by default. A change applies at once. Offers already sent stay open.");
}
QString AppLocalizations::mrSwitchTitle() const { return QStringLiteral("Share my low stock with salespeople"); }
QString AppLocalizations::mrSwitchOn() const {
    return QStringLiteral("On: salespeople in your area can see your low stock.");
}
QString AppLocalizations::mrSwitchOff() const { return QStringLiteral("Off: salespeople cannot see your shop."); }
QString AppLocalizations::mrNoLocation() const {
    return QStringLiteral(
        "Your shop has no location yet, so salespeople cannot see it. Add it in the menu under Customer search. It is the same location.");
}
QString AppLocalizations::mrSharingSaved() const { return QStringLiteral("Saved. It applies at once."); }
QString AppLocalizations::mrNothingChanged() const { return QStringLiteral("Nothing was changed."); }
QString AppLocalizations::mrSharingSessionEnded() const {
    return QStringLiteral("Your sign-in ended. Sign in again to change this.");
}
QString AppLocalizations::mrSharingNotAllowed() const { return QStringLiteral("Only the shop owner can change this."); }
QString AppLocalizations::mrSharingNotFound() const {
    return QStringLiteral("We could not find your shop on the server.");
}
QString AppLocalizations::mrSharingOffline() const {
    return QStringLiteral("No internet connection. This can only be changed while this device is online.");
}
QString AppLocalizations::mrSharingUnavailable() const {
    return QStringLiteral("We could not reach the service. Please try again in a moment.");
}

}  // namespace tavelko
