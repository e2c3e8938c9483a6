#include "l10n/phone_text.h"

namespace tavelko {

QString phoneHostProblemText(PhoneHostProblem problem, const AppLocalizations& t) {
    switch (problem) {
    case PhoneHostProblem::noNetwork: return t.phProblemNoNetwork();
    case PhoneHostProblem::cannotListen: return t.phProblemCannotListen();
    }
    return t.phProblemCannotListen();
}

}  // namespace tavelko
