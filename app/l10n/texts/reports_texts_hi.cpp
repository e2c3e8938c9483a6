// Hindi: The report periods and the slow-stock card.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::rbSlowFooter(const QString& amount, qint64 count, const QString& stockValue) const {
    return rbSlowItems(count) + QLatin1Char(' ') + amount + QStringLiteral(" फँसा है। लागत पर स्टॉक की कीमत ") +
           stockValue;
}
QString AppLocalizationsHi::rgToday() const { return QStringLiteral("आज"); }
QString AppLocalizationsHi::rgYesterday() const { return QStringLiteral("कल"); }
QString AppLocalizationsHi::rgLast7Days() const { return QStringLiteral("7 दिन"); }
QString AppLocalizationsHi::rgLast30Days() const { return QStringLiteral("30 दिन"); }
QString AppLocalizationsHi::rgThisMonth() const { return QStringLiteral("इस महीने"); }
QString AppLocalizationsHi::rgCustom() const { return QStringLiteral("अपनी तारीखें"); }
QString AppLocalizationsHi::rgPickUpTo366Days() const { return QStringLiteral("ज़्यादा से ज़्यादा 366 दिन चुनें।"); }
QString AppLocalizationsHi::rbSlowItems(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" धीमे बिकने वाले आइटम में")
                          : QStringLiteral("सभी ") + QString::number(n) + QStringLiteral(" धीमे बिकने वाले आइटम में");
}

}  // namespace tavelko
