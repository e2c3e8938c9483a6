#include "l10n/phone_text.h"

#include "l10n/texts/phone_texts.h"

namespace tavelko {

QString phoneHostProblemText(PhoneHostProblem problem, const AppLocalizations& t) {
    switch (problem) {
        case PhoneHostProblem::noNetwork: return t.phone().phProblemNoNetwork();
        case PhoneHostProblem::cannotListen: return t.phone().phProblemCannotListen();
    }
    return t.phone().phProblemCannotListen();
}

}  // namespace tavelko
