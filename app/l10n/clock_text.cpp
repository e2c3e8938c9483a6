#include "l10n/clock_text.h"

#include "l10n/rupee_format.h"

namespace tavelko {

QString clockText(const AppLocalizations&, const QTime& time) {
    const int hour = time.hour();
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return QString::number(hour12) + u':' + QStringLiteral("%1").arg(time.minute(), 2, 10, QChar(u'0')) +
           (hour < 12 ? QStringLiteral(" am") : QStringLiteral(" pm"));
}

QString updatedText(const AppLocalizations& texts, const QDateTime& asOf, const QDateTime& now) {
    if (asOf.date() == now.date()) return clockText(texts, asOf.time());
    return formatShortDateTime(asOf, texts);
}

}  // namespace tavelko
