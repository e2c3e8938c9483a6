#pragma once

#include "domain/phone_host_problem.h"
#include "l10n/app_localizations.h"

#include <QString>

namespace tavelko {

QString phoneHostProblemText(PhoneHostProblem problem, const AppLocalizations& t);

}  // namespace tavelko
