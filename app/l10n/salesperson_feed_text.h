#pragma once

#include "l10n/app_localizations.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace tavelko {

// "850 m", "1.2 km", "12 km": the same in every language, for any whole number of metres.
QString formatDistance(qint64 meters);

// How long before `now` the instant `at` was: "just now", minutes, hours, days, and from a
// week on the day and month of `at` in local time. An instant after `now` is "just now".
QString formatAge(const QDateTime& now, const QDateTime& at, const AppLocalizations& l10n);

}  // namespace tavelko
