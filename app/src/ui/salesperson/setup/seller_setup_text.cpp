/*
 * Turns each kind of failed seller call into its localized sentence, drawn from the sign-in, setup
 * and sign-up texts.
 */
#include "ui/salesperson/setup/seller_setup_text.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/salesperson_setup_texts.h"
#include "l10n/texts/salesperson_signup_texts.h"
#include "l10n/texts/sign_in_texts.h"

namespace tavelko {

QString sellerCallProblemText(const AppLocalizations& texts, SellerCallFailure failure) {
    switch (failure) {
        case SellerCallFailure::offline: return texts.signIn().spOffline();
        case SellerCallFailure::rateLimited: return texts.salespersonSetup().ssLocationRateLimited();
        case SellerCallFailure::sessionEnded: return texts.signIn().cpSessionEnded();
        case SellerCallFailure::notSalesperson: return texts.salespersonSignup().suNotAllowed();
        // Leaves the switch for the shared return below, which also serves any value outside the
        // enum.
        case SellerCallFailure::unavailable: break;
    }
    return texts.signIn().spUnavailable();
}

}  // namespace tavelko
