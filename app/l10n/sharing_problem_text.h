#pragma once

#include "domain/low_stock_sharing.h"
#include "l10n/app_localizations.h"

#include <QString>

#include <optional>

namespace tavelko {

// The owner's sentence for a failed read or change of low-stock sharing; a rate limit
// names the wait when the server gave one.
QString sharingProblemText(SharingProblemKind kind, const AppLocalizations& texts,
                           std::optional<qint64> retryAfterSeconds = std::nullopt);

}  // namespace tavelko
