#pragma once

#include "data/auth/sign_in_outcomes.h"
#include "domain/device_identity.h"

#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace tavelko {

enum class LandingKind { sellerOnly, shopOnly, noSeller, cannotSignIn };

struct SessionLoading {};
// Nobody is signed in; the message is one of the English sentences below, or nothing.
struct SessionSignedOut {
    std::optional<QString> message;
};
// A sign-in could not be finished; the screen offers a retry.
struct SessionFinishing {
    SignInProblem problem = SignInProblem::unavailable;
};
struct SessionLanding {
    LandingKind kind = LandingKind::noSeller;
};
struct SessionNeedsShop {};
struct SessionNeedsSeller {};
struct SessionReady {
    DeviceIdentity identity;
};
struct SessionSalesperson {};

// What this device is at one moment. States are shared and never change; publishing the
// object that is already current tells nobody.
struct SessionState {
    std::variant<SessionLoading, SessionSignedOut, SessionFinishing, SessionLanding, SessionNeedsShop,
                 SessionNeedsSeller, SessionReady, SessionSalesperson>
        value;

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(value);
    }
    template <class T>
    const T* as() const {
        return std::get_if<T>(&value);
    }
};
using SessionStatePtr = std::shared_ptr<const SessionState>;

// The payload-free states, the finishing states and each landing are single objects.
SessionStatePtr sessionLoading();
SessionStatePtr sessionSignedOut(std::optional<QString> message = std::nullopt);
SessionStatePtr sessionFinishing(SignInProblem problem);
SessionStatePtr sessionLanding(LandingKind kind);
SessionStatePtr sessionNeedsShop();
SessionStatePtr sessionNeedsSeller();
SessionStatePtr sessionReady(DeviceIdentity identity);
SessionStatePtr sessionSalesperson();

// The sentences a signed-out state may carry.
namespace signedOutMessage {
inline const QString signInAgain = QStringLiteral("Please sign in again.");
inline const QString otherShop =
    QStringLiteral("This device holds another shop's data. Sign in with the phone number that owns that shop.");
inline const QString cannotSignIn = QStringLiteral("This account cannot sign in on this device.");
inline const QString pairAgain = QStringLiteral("Ask the shop owner for a new pairing code.");
inline const QString keepData = QStringLiteral("Sign in again to send what is waiting. Everything on this device is kept.");
}  // namespace signedOutMessage

}  // namespace tavelko
