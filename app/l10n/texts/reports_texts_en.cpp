// English: The report periods and the slow-stock card.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::rbSlowFooter(const QString& amount, qint64 count, const QString& stockValue) const {
    return amount + QStringLiteral(" tied up in ") + rbSlowItems(count) + QStringLiteral(". Stock value ") +
           stockValue + QStringLiteral(" at cost");
}
QString AppLocalizations::rgToday() const { return QStringLiteral("Today"); }
QString AppLocalizations::rgYesterday() const { return QStringLiteral("Yesterday"); }
QString AppLocalizations::rgLast7Days() const { return QStringLiteral("7 days"); }
QString AppLocalizations::rgLast30Days() const { return QStringLiteral("30 days"); }
QString AppLocalizations::rgThisMonth() const { return QStringLiteral("This month"); }
QString AppLocalizations::rgCustom() const { return QStringLiteral("Custom"); }
QString AppLocalizations::rgPickUpTo366Days() const { return QStringLiteral("Pick up to 366 days."); }
QString AppLocalizations::rbSlowItems(qint64 n) const {
    return pluralIsOne(n) ? QStringLiteral("the ") + QString::number(n) + QStringLiteral(" slow item")
                          : QStringLiteral("all ") + QString::number(n) + QStringLiteral(" slow items");
}

}  // namespace tavelko
