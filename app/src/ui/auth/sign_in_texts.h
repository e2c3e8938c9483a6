#pragma once

#include "data/auth/sign_in_outcomes.h"
#include "data/session/session_outcomes.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tavelko {

class AppLocalizations;

// The sentence of a sign-in problem; the retry time is read only for too many requests.
QString signInProblemText(SignInProblem problem, const AppLocalizations& texts,
                          std::optional<qint64> retryAfterSeconds = std::nullopt);
// A wrong code's sentence: a new code is needed after five tries or once the code expired.
QString wrongCodeText(const AppLocalizations& texts, bool expired, int tries);
// The message of a signed-out state in the user's language; any other message stays as given.
QString signedOutNoticeText(const AppLocalizations& texts, const QString& message);
// Why creating a shop (or a seller profile) failed.
QString createShopProblemText(CreateShopProblem problem, const AppLocalizations& texts,
                              std::optional<qint64> retryAfterSeconds = std::nullopt);

}  // namespace tavelko
