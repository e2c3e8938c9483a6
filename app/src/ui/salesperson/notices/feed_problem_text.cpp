/*
 * Turns a feed problem into its sentence in the given language, with an empty string for no
 * problem, and tells the offline kind apart.
 */
#include "ui/salesperson/notices/feed_problem_text.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/salesperson_pages_texts.h"

namespace tavelko {

QString problemText(const AppLocalizations& texts, const FeedProblem& problem) {
    const SalespersonPagesTexts& t = texts.salespersonPages();
    switch (problem.kind) {
        case FeedProblemKind::offline: return t.spgProblemOffline();
        case FeedProblemKind::rateLimited:
            // A given wait is named in seconds, even if it is zero; without one the general
            // sentence is used.
            return problem.retryAfterSeconds ? t.spgProblemRateLimitedIn(*problem.retryAfterSeconds)
                                             : t.spgProblemRateLimited();
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enum.
        case FeedProblemKind::unavailable: break;
    }
    return t.spgProblemUnavailable();
}

QString problemText(const AppLocalizations& texts, const std::optional<FeedProblem>& problem) {
    return problem ? problemText(texts, *problem) : QString();
}

bool isOfflineProblem(const std::optional<FeedProblem>& problem) {
    return problem && problem->kind == FeedProblemKind::offline;
}

}  // namespace tavelko
