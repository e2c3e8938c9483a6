#include "l10n/sharing_problem_text.h"

#include "l10n/refused_event_text.h"
#include "l10n/texts/mirrors_texts.h"

namespace tavelko {

QString sharingProblemText(SharingProblemKind kind, const AppLocalizations& t, std::optional<qint64> retryAfterSeconds) {
    switch (kind) {
        case SharingProblemKind::sessionEnded: return t.mirrors().mrSharingSessionEnded();
        case SharingProblemKind::notAllowed: return t.mirrors().mrSharingNotAllowed();
        case SharingProblemKind::notFound: return t.mirrors().mrSharingNotFound();
        case SharingProblemKind::offline: return t.mirrors().mrSharingOffline();
        case SharingProblemKind::tooManyRequests: return tooManyTriesText(retryAfterSeconds, t);
        case SharingProblemKind::unavailable: return t.mirrors().mrSharingUnavailable();
    }
    return t.mirrors().mrSharingUnavailable();
}

}  // namespace tavelko
