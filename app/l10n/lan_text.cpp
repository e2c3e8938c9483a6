#include "l10n/lan_text.h"

#include "l10n/texts/lan_texts.h"

namespace tavelko {

QString lanHubProblemText(LanHubProblem problem, const AppLocalizations& t) {
    switch (problem) {
        case LanHubProblem::notOwner: return t.lan().lnHubNotOwner();
        case LanHubProblem::offline: return t.lan().lnHubOffline();
        case LanHubProblem::sessionEnded: return t.lan().lnSessionEnded();
        case LanHubProblem::notAllowed: return t.lan().lnHubNotAllowed();
        case LanHubProblem::unavailable: return t.lan().lnUnavailable();
        case LanHubProblem::noKey: return t.lan().lnHubNoKey();
        case LanHubProblem::cannotListen: return t.lan().lnHubCannotListen();
        case LanHubProblem::storeFailed: return t.lan().lnHubStoreFailed();
    }
    return t.lan().lnUnavailable();
}

QString lanKeyProblemText(LanKeyProblem problem, const AppLocalizations& t) {
    switch (problem) {
        case LanKeyProblem::offline: return t.lan().lnKeyOffline();
        case LanKeyProblem::sessionEnded: return t.lan().lnSessionEnded();
        case LanKeyProblem::notAllowed: return t.lan().lnKeyNotAllowed();
        case LanKeyProblem::unavailable: return t.lan().lnUnavailable();
        case LanKeyProblem::wrongDevice: return t.lan().lnKeyWrongDevice();
        case LanKeyProblem::storeFailed: return t.lan().lnKeyStoreFailed();
    }
    return t.lan().lnUnavailable();
}

QString lanReachText(LanReach reach, const AppLocalizations& t) {
    switch (reach) {
        case LanReach::noKey: return t.lan().lnReachNoKey();
        case LanReach::unreachable: return t.lan().lnReachUnreachable();
        case LanReach::unauthorized: return t.lan().lnReachUnauthorized();
        case LanReach::keyOutOfDate: return t.lan().lnReachKeyOutOfDate();
        case LanReach::clockOff: return t.lan().lnReachClockOff();
        case LanReach::untrusted: return t.lan().lnReachUntrusted();
        case LanReach::noneFound: return t.lan().lnReachNoneFound();
    }
    return t.lan().lnReachUntrusted();
}

QString lanAddressProblemText(LanAddressProblem problem, const AppLocalizations& t) {
    switch (problem) {
        case LanAddressProblem::empty: return t.lan().lnAddressEmpty();
        case LanAddressProblem::unreadable: return t.lan().lnAddressUnreadable();
        case LanAddressProblem::badPort: return t.lan().lnAddressBadPort();
        case LanAddressProblem::notLocal: return t.lan().lnAddressNotLocal();
    }
    return t.lan().lnAddressUnreadable();
}

}  // namespace tavelko
