#pragma once

#include "domain/lan_hub_address.h"
#include "domain/lan_problem.h"
#include "l10n/app_localizations.h"

#include <QString>

namespace tavelko {

QString lanHubProblemText(LanHubProblem problem, const AppLocalizations& t);
QString lanKeyProblemText(LanKeyProblem problem, const AppLocalizations& t);
QString lanReachText(LanReach reach, const AppLocalizations& t);
QString lanAddressProblemText(LanAddressProblem problem, const AppLocalizations& t);

}  // namespace tavelko
