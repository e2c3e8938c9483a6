#include "l10n/sharing_problem_text.h"

#include "l10n/refused_event_text.h"

namespace tavelko {

QString sharingProblemText(SharingProblemKind kind, const AppLocalizations& t, std::optional<qint64> retryAfterSeconds) {
    switch (kind) {
        case SharingProblemKind::sessionEnded: return t.mrSharingSessionEnded();
        case SharingProblemKind::notAllowed: return t.mrSharingNotAllowed();
        case SharingProblemKind::notFound: return t.mrSharingNotFound();
        case SharingProblemKind::offline: return t.mrSharingOffline();
        case SharingProblemKind::tooManyRequests: return tooManyTriesText(retryAfterSeconds, t);
        case SharingProblemKind::unavailable: return t.mrSharingUnavailable();
    }
    return t.mrSharingUnavailable();
}

}  // namespace tavelko
