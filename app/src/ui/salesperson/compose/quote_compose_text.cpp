/*
 * Turns the problems and issues of a quote being composed into sentences in the language of the
 * given texts. The three functions keep no state: each picks its sentence by a switch over the
 * named values, and the return after the switch answers for a value outside them.
 */
#include "ui/salesperson/compose/quote_compose_text.h"

#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/salesperson_compose_texts.h"

namespace tavelko {

QString composeProblemText(const ComposeProblem& problem, const AppLocalizations& l10n) {
    const SalespersonComposeTexts& t = l10n.salespersonCompose();
    switch (problem.kind) {
        case ComposeProblemKind::rateLimited:
            // The test is whether a wait was given, not how long it is, so a wait of 0 seconds
            // still gets the sentence with a number.
            return problem.retryAfterSeconds ? t.qcRateLimitedIn(*problem.retryAfterSeconds) : t.qcRateLimited();
        case ComposeProblemKind::notVisible: return t.qcNotVisible();
        case ComposeProblemKind::tooManyOpen: return t.qcTooManyOpen();
        case ComposeProblemKind::offline: return t.qcOffline();
        case ComposeProblemKind::unavailable: return t.qcUnavailable();
        case ComposeProblemKind::notSalesperson: return t.qcNotSalesperson();
    }
    return t.qcUnavailable();
}

QString draftIssueText(const AppLocalizations& l10n, DraftIssue issue) {
    const SalespersonComposeTexts& t = l10n.salespersonCompose();
    switch (issue) {
        case DraftIssue::nothingSelected: return t.qcNothingSelected();
        case DraftIssue::tooManyLines: return t.qcTooManyLines();
        // The limit in the sentence comes from the constant itself, so the two cannot drift apart.
        case DraftIssue::totalTooBig: return t.qcTotalTooBig(formatRupees(kMaxQuoteTotalPaise));
    }
    return {};
}

QString issueText(const AppLocalizations& l10n, FieldIssue issue, bool isPrice) {
    const SalespersonComposeTexts& t = l10n.salespersonCompose();
    switch (issue) {
        case FieldIssue::empty: return isPrice ? t.qcPriceEmpty() : t.qcQuantityEmpty();
        case FieldIssue::invalid: return isPrice ? t.qcPriceInvalid() : t.qcQuantityInvalid();
        case FieldIssue::tooBig: return isPrice ? t.qcPriceTooBig() : t.qcQuantityTooBig();
    }
    return {};
}

}  // namespace tavelko
