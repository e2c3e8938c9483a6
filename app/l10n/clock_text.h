#pragma once

#include "l10n/app_localizations.h"

#include <QDateTime>
#include <QString>
#include <QTime>

namespace tavelko {

// "12:05 am", "1:07 pm": a 12-hour clock with no leading zero; "am"/"pm" in every language.
QString clockText(const AppLocalizations& texts, const QTime& time);

// When a list was last brought up to date: the clock alone on the day of `now`, else the
// short date and time. Both instants are already in local time.
QString updatedText(const AppLocalizations& texts, const QDateTime& asOf, const QDateTime& now);

}  // namespace tavelko
