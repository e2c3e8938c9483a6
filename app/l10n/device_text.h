#pragma once

#include "domain/shop_device.h"
#include "l10n/app_localizations.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tavelko {

// "Owner", "Cashier" or "Helper" in the language of `texts`; any other role text comes
// back unchanged.
QString roleLabel(const QString& role, const AppLocalizations& texts);

// How long ago a device was last seen ("never" without a time), by seenAgo.
QString lastSeenText(const std::optional<QDateTime>& lastSeenAt, qint64 nowMs, const AppLocalizations& texts);

}  // namespace tavelko
