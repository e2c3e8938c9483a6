#pragma once

#include "domain/salesperson/overview_records.h"
#include "l10n/app_localizations.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tavelko {

// The words under and beside each overview figure, in the current language.

// "2.0 days" from 48 hours on, else "47.5 hours"; one decimal, halves away from zero.
QString durationText(const AppLocalizations& texts, double hours);

// A count against the period before: "Same as before", "3 fewer than before", "2 more than before".
QString countMovementNote(const AppLocalizations& texts, qint64 current, qint64 previous);
// The same against a window of `days` days ("3 fewer than last 7 days"); without days as above.
QString countMovementNoteFor(const AppLocalizations& texts, qint64 current, qint64 previous,
                             std::optional<qint64> days);
// Money against the period before, in whole percent: "10% down", "Nothing in the period before".
QString valueMovementNote(const AppLocalizations& texts, qint64 current, qint64 previous);
// Two percentages: "5 points down"; no note when either is missing.
std::optional<QString> pointsMovementNote(const AppLocalizations& texts, std::optional<qint64> current,
                                          std::optional<qint64> previous);
// Average reply hours, shorter being better: "2.0 hours faster"; no note when either is missing.
std::optional<QString> replyMovementNote(const AppLocalizations& texts, std::optional<double> current,
                                         std::optional<double> previous);

// Whole rupees when there are no paise ("₹1,250"), else with them ("₹1,250.50").
QString moneyText(qint64 paise);

// How long before `now` the instant `then` was: "just now", "5 min ago", "3 h ago", "2 days ago";
// no upper cut-off. A `then` after `now` is "just now".
QString agoText(const AppLocalizations& texts, const QDateTime& now, const QDateTime& then);

// A quantity with its unit's short label asked without a quantity, so the label never depends
// on the amount: 12,500 milli of "KG" is "12.5 kg", 1,000 milli of "PCS" "1 pcs".
QString quantityText(qint64 quantityMilli, const QString& unitType);

// The short name of a period shown in card headers: "last 7 days", "1 Jan 2025 to 30 Apr 2025".
QString periodNote(const AppLocalizations& texts, const OverviewPeriod& period);

// The short weekday name of a shop date; empty when the text is not a date.
QString weekdayText(const AppLocalizations& texts, const QString& shopDate);

}  // namespace tavelko
