#include "l10n/lan_text.h"

namespace tavelko {

QString lanHubProblemText(LanHubProblem problem, const AppLocalizations& t) {
    switch (problem) {
        case LanHubProblem::notOwner: return t.lnHubNotOwner();
        case LanHubProblem::offline: return t.lnHubOffline();
        case LanHubProblem::sessionEnded: return t.lnSessionEnded();
        case LanHubProblem::notAllowed: return t.lnHubNotAllowed();
        case LanHubProblem::unavailable: return t.lnUnavailable();
        case LanHubProblem::noKey: return t.lnHubNoKey();
        case LanHubProblem::cannotListen: return t.lnHubCannotListen();
        case LanHubProblem::storeFailed: return t.lnHubStoreFailed();
    }
    return t.lnUnavailable();
}

QString lanKeyProblemText(LanKeyProblem problem, const AppLocalizations& t) {
    switch (problem) {
        case LanKeyProblem::offline: return t.lnKeyOffline();
        case LanKeyProblem::sessionEnded: return t.lnSessionEnded();
        case LanKeyProblem::notAllowed: return t.lnKeyNotAllowed();
        case LanKeyProblem::unavailable: return t.lnUnavailable();
        case LanKeyProblem::wrongDevice: return t.lnKeyWrongDevice();
        case LanKeyProblem::storeFailed: return t.lnKeyStoreFailed();
    }
    return t.lnUnavailable();
}

QString lanReachText(LanReach reach, const AppLocalizations& t) {
    switch (reach) {
        case LanReach::noKey: return t.lnReachNoKey();
        case LanReach::unreachable: return t.lnReachUnreachable();
        case LanReach::unauthorized: return t.lnReachUnauthorized();
        case LanReach::keyOutOfDate: return t.lnReachKeyOutOfDate();
        case LanReach::clockOff: return t.lnReachClockOff();
        case LanReach::untrusted: return t.lnReachUntrusted();
        case LanReach::noneFound: return t.lnReachNoneFound();
    }
    return t.lnReachUntrusted();
}

QString lanAddressProblemText(LanAddressProblem problem, const AppLocalizations& t) {
    switch (problem) {
        case LanAddressProblem::empty: return t.lnAddressEmpty();
        case LanAddressProblem::unreadable: return t.lnAddressUnreadable();
        case LanAddressProblem::badPort: return t.lnAddressBadPort();
        case LanAddressProblem::notLocal: return t.lnAddressNotLocal();
    }
    return t.lnAddressUnreadable();
}

}  // namespace tavelko
