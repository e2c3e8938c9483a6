// English: The owner's menu on the billing screen and its notes.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::oaUpiSettings() const { return QStringLiteral("UPI settings"); }
QString AppLocalizations::oaCustomerSearch() const { return QStringLiteral("Customer search"); }
QString AppLocalizations::oaSignOut() const { return QStringLiteral("Sign out"); }
QString AppLocalizations::oaUnpairDevice() const { return QStringLiteral("Unpair this device"); }
QString AppLocalizations::oaRoleOwner() const { return QStringLiteral("Owner"); }
QString AppLocalizations::oaRoleCashier() const { return QStringLiteral("Cashier"); }
QString AppLocalizations::oaRoleHelper() const { return QStringLiteral("Helper"); }
QString AppLocalizations::oaDeviceInfo(const QString& counterCode, const QString& role) const {
    return QStringLiteral("Counter ") + counterCode + QStringLiteral(" · ") + role;
}
QString AppLocalizations::oaAdded(const QString& name, const QString& itemNumber) const {
    return QStringLiteral("Added ") + name + QStringLiteral(" (#") + itemNumber + QStringLiteral(")");
}
QString AppLocalizations::oaBroughtBack(const QString& name, const QString& itemNumber) const {
    return QStringLiteral("Brought back ") + name + QStringLiteral(" (#") + itemNumber + QStringLiteral(")");
}
QString AppLocalizations::oaInStock(const QString& name, const QString& qty, const QString& unit) const {
    return name + QStringLiteral(": ") + qty + QStringLiteral(" ") + unit + QStringLiteral(" in stock");
}
QString AppLocalizations::oaSavedSending() const { return QStringLiteral("Saved. Sending to the server…"); }
QString AppLocalizations::oaSavedSent() const { return QStringLiteral("Saved and sent to the server."); }
QString AppLocalizations::oaSavedRefused() const {
    return QStringLiteral(
        "Saved on this device only: the server refused this choice, so customers do not see it. Open Customer "
        "search to change it.");
}
QString AppLocalizations::oaSavedNotYet() const {
    return QStringLiteral(
        "Saved on this device. Not sent to the server yet; it goes out as soon as this device can reach the "
        "server.");
}
QString AppLocalizations::oaUnpairTitle() const { return QStringLiteral("Unpair this device?"); }
QString AppLocalizations::oaSignOutTitle() const { return QStringLiteral("Sign out?"); }
QString AppLocalizations::oaUnpairText() const {
    return QStringLiteral(
        "This device stops being a counter of the shop and its data is removed from it. Whatever was already "
        "sent to the server stays there. The owner still lists it under Counters until they remove it. To use it "
        "again, the owner must show a new pairing code.");
}
QString AppLocalizations::oaSignOutText() const {
    return QStringLiteral(
        "This removes the shop's data from this device. Whatever was already sent to the server stays there.");
}
QString AppLocalizations::oaUnpair() const { return QStringLiteral("Unpair"); }
QString AppLocalizations::oaUnsentChanges(qint64 n) const {
    if (pluralIsOne(n)) {
        return QString::number(n) +
               QStringLiteral(
                   " change has not been sent to the server yet. Signing out now would lose it. Try "
                   "again once it has been sent.");
    }
    return QString::number(n) +
           QStringLiteral(
               " changes have not been sent to the server yet. Signing out now would lose them. Try "
               "again once they have been sent.");
}
QString AppLocalizations::oaNeedsAttention(qint64 n) const {
    if (pluralIsOne(n)) {
        return QString::number(n) +
               QStringLiteral(
                   " item needs your attention (a change the server refused, or something the shop's "
                   "Wi-Fi dropped) and has not been looked at. Review it first (the red bar at the "
                   "bottom), then sign out.");
    }
    return QString::number(n) +
           QStringLiteral(
               " items need your attention (a change the server refused, or something the shop's Wi-Fi "
               "dropped) and have not been looked at. Review them first (the red bar at the bottom), "
               "then sign out.");
}
QString AppLocalizations::oaSettingsLine() const { return QStringLiteral("Shop settings, devices and your account"); }

}  // namespace tavelko
