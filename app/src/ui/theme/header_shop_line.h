#pragma once

#include <QString>

#include <optional>

namespace tavelko {

class AppLocalizations;

// The line under page titles: "<shop>, Counter <code>", either part alone, or nothing.
// The shop name is trimmed; an empty counter code leaves the counter part out.
std::optional<QString> headerShopLine(const QString& shopName, const QString& counterCode,
                                      const AppLocalizations& texts);

}  // namespace tavelko
