#include "l10n/admin_problem_text.h"

#include "l10n/refused_event_text.h"
#include "l10n/texts/common_texts.h"

namespace tavelko {

QString adminProblemText(AdminProblemKind kind, const AppLocalizations& l10n, std::optional<qint64> retryAfter) {
    switch (kind) {
        case AdminProblemKind::sessionEnded: return l10n.common().adSessionEnded();
        case AdminProblemKind::notAllowed: return l10n.common().adNotAllowed();
        case AdminProblemKind::notFound: return l10n.common().adNotFound();
        case AdminProblemKind::deviceLimit: return l10n.common().adDeviceLimit();
        case AdminProblemKind::invalid: return l10n.common().adInvalid();
        case AdminProblemKind::tooManyRequests:
            return tooManyTriesText(retryAfter, l10n);
        case AdminProblemKind::offline: return l10n.common().adOffline();
        case AdminProblemKind::unavailable:
            break;
    }
    return l10n.common().adUnavailable();
}

}  // namespace tavelko
