#include "ui/pc_sign_in/pc_approval_text.h"

#include "l10n/app_localizations.h"
#include "l10n/refused_event_text.h"
#include "l10n/texts/common_texts.h"
#include "l10n/texts/pc_approval_texts.h"

namespace tavelko {

QString pcApprovalProblemText(PcSignInProblem problem, WelcomeRole approver, const AppLocalizations& texts,
                              std::optional<qint64> retryAfter) {
    const PcApprovalTexts& t = texts.pcApproval();
    switch (problem) {
        case PcSignInProblem::notFound: return t.pcaNotFound();
        case PcSignInProblem::expired: return t.pcaExpired();
        case PcSignInProblem::decided: return t.pcaDecided();
        case PcSignInProblem::notOwner: return t.pcaNotOwner();
        case PcSignInProblem::deviceLimit: return t.pcaDeviceLimit();
        case PcSignInProblem::sessionEnded: return t.pcaSessionEnded();
        case PcSignInProblem::tooManyRequests: return tooManyTriesText(retryAfter, texts);
        case PcSignInProblem::offline: return t.pcaOffline();
        case PcSignInProblem::wrongRole:
            return approver == WelcomeRole::Seller ? t.pcaWrongRoleAsSeller() : t.pcaWrongRoleAsOwner();
        case PcSignInProblem::approverGone: return t.pcaApproverGone();
        case PcSignInProblem::unavailable:
        case PcSignInProblem::otherShopData:
        case PcSignInProblem::cannotOpen: break;
    }
    return texts.common().adUnavailable();
}

QString pcApprovalLockText(ScreenLockResult result, const AppLocalizations& texts) {
    switch (result) {
        case ScreenLockResult::confirmed: return {};
        case ScreenLockResult::cancelled: return texts.pcApproval().pcaLockCancelled();
        case ScreenLockResult::noScreenLock: return texts.pcApproval().pcaNoScreenLock();
        case ScreenLockResult::unavailable: break;
    }
    return texts.common().adUnavailable();
}

}  // namespace tavelko
