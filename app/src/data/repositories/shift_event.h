#pragma once

#include "l10n/app_localizations.h"

#include <QString>

#include <nlohmann/json.hpp>

namespace tavelko {

nlohmann::ordered_json buildShiftOpenEvent(const QString& eventId, const QString& shopId, const QString& deviceId,
                                           const QString& shiftId, qint64 openingCashPaise, qint64 occurredAt);
nlohmann::ordered_json buildShiftCloseEvent(const QString& eventId, const QString& shopId, const QString& deviceId,
                                            const QString& shiftId, qint64 declaredCashPaise,
                                            qint64 declaredUpiPaise, qint64 occurredAt);

// The tally's wording of a variance: "matches", "short ₹…" or "over ₹…".
QString varianceText(qint64 variancePaise, const AppLocalizations& l10n);

}  // namespace tavelko
