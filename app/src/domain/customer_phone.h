#pragma once

#include "l10n/app_localizations.h"

#include <QString>

#include <optional>

namespace tavelko {

// Ten digits starting 6-9, after dropping spaces, hyphens and a "+91".
std::optional<QString> parseCustomerPhone(const QString& text);
// As parseCustomerPhone, also accepting "91" before twelve digits and "0" before eleven.
std::optional<QString> parseSignInPhone(const QString& text);
// The line under the optional customer-number field; nothing when blank or valid.
std::optional<QString> customerPhoneError(const QString& text, const AppLocalizations& l10n);
// Shown after a sale that carries a customer number.
std::optional<QString> billLinkNotice(const std::optional<QString>& phone, const AppLocalizations& l10n);

}  // namespace tavelko
