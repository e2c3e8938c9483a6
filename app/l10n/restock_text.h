#pragma once

#include "domain/restock_offer.h"
#include "l10n/app_localizations.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tavelko {

// The sentence under an answered offer; in a settled answer the outcome decides.
QString decisionMessage(bool isAccept, const AppLocalizations& l10n, const std::optional<QString>& decisionOutcome,
                        const std::optional<QString>& decisionReason, DecisionState state);

// The salesperson's name, or "A salesperson".
QString offerFrom(const std::optional<QString>& salespersonName, const AppLocalizations& l10n);
// "1 item", "3 items" in the language's plural rules.
QString offerItemsText(qint64 count, const AppLocalizations& l10n);

// The chip of an offer: an answer on its way or refused first, then the effective status.
QString offerChipText(const QString& statusCode, qint64 expiresAtMs, const std::optional<QString>& decisionState,
                      qint64 nowMs, const AppLocalizations& l10n);

// How long ago `thenMs` was: "just now", minutes, hours, days, then the day and month in
// the device's time zone from seven days on.
QString formatAge(qint64 nowMs, qint64 thenMs, const AppLocalizations& l10n);

// The day and short month of an instant in the device's time zone.
QString formatShortDay(qint64 atMs, const AppLocalizations& l10n);

// The text of a decline reason as the decline dialog lists it.
QString declineReasonText(DeclineReason reason, const AppLocalizations& l10n);

}  // namespace tavelko
