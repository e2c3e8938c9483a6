#pragma once

#include "data/session/session_outcomes.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tavelko {

class AppLocalizations;

// The error line under a seller's name or company field; empty when there is none (also for
// an empty text: an untouched required field shows nothing, its step is just not ready).
QString sellerTextErrorText(const AppLocalizations& texts, const QString& text, int limit, bool required);

// Why uploading the selfie or creating the salesperson account failed.
QString sellerProblemText(const AppLocalizations& texts, CreateShopProblem problem,
                          std::optional<qint64> retryAfterSeconds = std::nullopt);

}  // namespace tavelko
