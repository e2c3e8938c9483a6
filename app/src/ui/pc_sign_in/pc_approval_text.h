#pragma once

#include "data/auth/sign_in_outcomes.h"
#include "domain/device_identity.h"
#include "platform/screen_lock.h"

#include <QString>

#include <optional>

namespace tavelko {

class AppLocalizations;

// The user text of a problem of a computer's sign-in request, as the approving phone of
// `approver` says it.
QString pcApprovalProblemText(PcSignInProblem problem, WelcomeRole approver, const AppLocalizations& texts,
                              std::optional<qint64> retryAfter);
// What a screen lock that did not confirm leaves under the buttons; empty for confirmed.
QString pcApprovalLockText(ScreenLockResult result, const AppLocalizations& texts);

}  // namespace tavelko
