// Kannada: The report periods and the slow-stock card.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsKn::rbSlowFooter(const QString& amount, qint64 count, const QString& stockValue) const {
    return rbSlowItems(count) + QLatin1Char(' ') + amount + QStringLiteral(" ಸಿಲುಕಿದೆ. ಖರೀದಿ ಬೆಲೆಯಲ್ಲಿ ಸ್ಟಾಕ್ ಮೌಲ್ಯ ") + stockValue;
}
QString AppLocalizationsKn::rgToday() const { return QStringLiteral("ಇಂದು"); }
QString AppLocalizationsKn::rgYesterday() const { return QStringLiteral("ನಿನ್ನೆ"); }
QString AppLocalizationsKn::rgLast7Days() const { return QStringLiteral("7 ದಿನ"); }
QString AppLocalizationsKn::rgLast30Days() const { return QStringLiteral("30 ದಿನ"); }
QString AppLocalizationsKn::rgThisMonth() const { return QStringLiteral("ಈ ತಿಂಗಳು"); }
QString AppLocalizationsKn::rgCustom() const { return QStringLiteral("ನಿಮ್ಮ ದಿನಾಂಕಗಳು"); }
QString AppLocalizationsKn::rgPickUpTo366Days() const { return QStringLiteral("ಗರಿಷ್ಠ 366 ದಿನಗಳನ್ನು ಆರಿಸಿ."); }
QString AppLocalizationsKn::rbSlowItems(qint64 n) const {
    return pluralIsOne(n)
               ? QString::number(n) + QStringLiteral(" ನಿಧಾನವಾಗಿ ಮಾರಾಟವಾಗುವ ಐಟಂನಲ್ಲಿ")
               : QStringLiteral("ಎಲ್ಲಾ ") + QString::number(n) + QStringLiteral(" ನಿಧಾನವಾಗಿ ಮಾರಾಟವಾಗುವ ಐಟಂಗಳಲ್ಲಿ");
}

}  // namespace tavelko
