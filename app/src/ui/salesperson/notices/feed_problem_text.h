#pragma once

#include "providers/salesperson_home_controller.h"

#include <QString>

namespace tavelko {

class AppLocalizations;

// The one sentence for a salesperson screen's problem, in the language of `texts`.
QString problemText(const AppLocalizations& texts, const FeedProblem& problem);

}  // namespace tavelko
