#pragma once

#include "l10n/app_localizations.h"

#include <QString>

namespace tavelko {

// The text of the argument-free text function `name` in any area of `texts`, so that a view
// handed a text by its name follows a change of language; empty for a name no area has.
QString textByName(const AppLocalizations& texts, const QString& name);

}  // namespace tavelko
