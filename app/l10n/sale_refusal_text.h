#pragma once

#include "domain/stock_guard.h"
#include "l10n/app_localizations.h"

#include <QString>

#include <vector>

namespace tavelko {

// A refused sale or handover in the user's language: the shortage text when stock stopped
// it, otherwise the translated sentence.
QString saleRefusalText(const AppLocalizations& l10n, const QString& message, const std::vector<StockShort>& shortages);

}  // namespace tavelko
