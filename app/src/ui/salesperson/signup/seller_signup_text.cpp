/*
 * Turns salesperson signup problems into localized sentences, borrowing the sign-in and
 * shop-creation texts where those fit.
 */
#include "ui/salesperson/signup/seller_signup_text.h"

#include "domain/salesperson/seller_rules.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/salesperson_signup_texts.h"
#include "l10n/texts/sign_in_texts.h"
#include "ui/auth/sign_in_texts.h"

namespace tavelko {

QString sellerTextErrorText(const AppLocalizations& texts, const QString& text, int limit, bool required) {
    // Returning before the check keeps a required field without text silent, so `empty` below can
    // only mean a text that has characters yet still counts as empty.
    if (text.isEmpty()) return {};
    const auto problem = sellerTextProblem(text, limit, required);
    if (!problem) return {};
    switch (*problem) {
        case SellerTextProblem::badCharacters: return texts.signIn().csPlainChars();
        case SellerTextProblem::tooLong: return texts.signIn().csTooLong(limit);
        // Leaves the switch for the shared return below, which also gives the function a result
        // after the last case.
        case SellerTextProblem::empty: break;
    }
    return texts.salespersonSignup().suNameEmpty();
}

QString sellerProblemText(const AppLocalizations& texts, CreateShopProblem problem,
                          std::optional<qint64> retryAfterSeconds) {
    // The shop's sentences for a rejected photo and refused details fit a salesperson too.
    if (problem == CreateShopProblem::notAllowed) return texts.salespersonSignup().suNotAllowed();
    return createShopProblemText(problem, texts, retryAfterSeconds);
}

}  // namespace tavelko
