#include "l10n/admin_problem_text.h"

#include "l10n/refused_event_text.h"

namespace tavelko {

QString adminProblemText(AdminProblemKind kind, const AppLocalizations& l10n, std::optional<qint64> retryAfter) {
    switch (kind) {
        case AdminProblemKind::sessionEnded:
            return l10n.adSessionEnded();
        case AdminProblemKind::notAllowed:
            return l10n.adNotAllowed();
        case AdminProblemKind::notFound:
            return l10n.adNotFound();
        case AdminProblemKind::deviceLimit:
            return l10n.adDeviceLimit();
        case AdminProblemKind::invalid:
            return l10n.adInvalid();
        case AdminProblemKind::tooManyRequests:
            return tooManyTriesText(retryAfter, l10n);
        case AdminProblemKind::offline:
            return l10n.adOffline();
        case AdminProblemKind::unavailable:
            break;
    }
    return l10n.adUnavailable();
}

}  // namespace tavelko
