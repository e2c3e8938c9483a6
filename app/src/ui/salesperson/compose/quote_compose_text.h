#pragma once

#include "domain/salesperson/quote_records.h"
#include "providers/quote_controllers.h"

#include <QString>

namespace tavelko {

class AppLocalizations;

// What went wrong with a send, in the current language.
QString composeProblemText(const ComposeProblem& problem, const AppLocalizations& l10n);
// What is wrong with the draft as a whole.
QString draftIssueText(const AppLocalizations& l10n, DraftIssue issue);
// The short note under a quantity field, or under a price field when `isPrice`.
QString issueText(const AppLocalizations& l10n, FieldIssue issue, bool isPrice);

}  // namespace tavelko
