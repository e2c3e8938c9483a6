// English: Counts, waiting after too many tries, device administration problems, QR codes and
// texts shared by several views.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::itemCount(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" item")
                          : QString::number(n) + QStringLiteral(" items");
}
QString AppLocalizations::waitSeconds(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" second")
                          : QString::number(n) + QStringLiteral(" seconds");
}
QString AppLocalizations::waitMinutes(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" minute")
                          : QString::number(n) + QStringLiteral(" minutes");
}
QString AppLocalizations::spOvShortBanner(qint64 shops, qint64 items) const {
    return spOvShops(shops) + QStringLiteral(" short on ") + spOvItems(items) + QStringLiteral(" you supply");
}
QString AppLocalizations::tooManyTriesUnknown() const {
    return QStringLiteral("Too many tries. Please wait a little and try again.");
}
QString AppLocalizations::tooManyTriesWait(const QString& wait) const {
    return QStringLiteral("Too many tries. Please wait ") + wait + QStringLiteral(" and try again.");
}
QString AppLocalizations::adSessionEnded() const {
    return QStringLiteral("Your sign-in ended. Sign in again to manage counters.");
}
QString AppLocalizations::adNotAllowed() const { return QStringLiteral("This device is not allowed to do that."); }
QString AppLocalizations::adNotFound() const { return QStringLiteral("That counter is no longer in the shop."); }
QString AppLocalizations::adDeviceLimit() const {
    return QStringLiteral("The shop already has the most counters it can have. Remove one first.");
}
QString AppLocalizations::adInvalid() const { return QStringLiteral("That was not accepted. Check it and try again."); }
QString AppLocalizations::adOffline() const {
    return QStringLiteral("No internet connection. Counters can only be added or removed while this device is online.");
}
QString AppLocalizations::adUnavailable() const {
    return QStringLiteral("We could not reach the service. Please try again in a moment.");
}
QString AppLocalizations::qrTooLong() const { return QStringLiteral("This QR code is too long to draw"); }
QString AppLocalizations::qrPayLabel() const { return QStringLiteral("QR code to pay by UPI"); }
QString AppLocalizations::ownerOnly() const { return QStringLiteral("owner only"); }
QString AppLocalizations::hdrCounter(const QString& code) const { return QStringLiteral("Counter ") + code; }
QString AppLocalizations::spOvShops(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" shop is")
                          : QString::number(n) + QStringLiteral(" shops are");
}
QString AppLocalizations::spOvItems(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" item")
                          : QString::number(n) + QStringLiteral(" items");
}

}  // namespace tavelko
