#pragma once

#include "core/observable.h"
#include "data/auth/auth_service.h"
#include "data/auth/sign_in_outcomes.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <variant>

namespace tavelko {

// An automatic sign-in began / ended, without the user typing the code.
struct AutoSignInStarted {};
struct AutoSignInFinished {
    AuthOutcome outcome;
};
using AutoSignInEvent = std::variant<AutoSignInStarted, AutoSignInFinished>;

// Signing in with a phone number. `phone` is "+91" and the ten digits; `roleCode` is
// "SHOPKEEPER" or "SELLER".
class PhoneSignInPort {
public:
    virtual ~PhoneSignInPort() = default;
    virtual QCoro::Task<AuthOutcome> requestCode(QString phone, QString roleCode) = 0;
    // No problem means the token pair is now held.
    virtual QCoro::Task<AuthOutcome> verifyCode(QString phone, QString code, QString roleCode) = 0;
    // Listens to automatic sign-ins until the subscription goes.
    virtual Subscription autoSignIns(std::function<void(const AutoSignInEvent&)> listener) = 0;
    virtual void dispose() = 0;
};

// The server sends and checks the code. It never signs in by itself.
class ServerCodePhoneSignIn final : public PhoneSignInPort {
public:
    explicit ServerCodePhoneSignIn(std::shared_ptr<AuthService> auth) : auth_(std::move(auth)) {}

    QCoro::Task<AuthOutcome> requestCode(QString phone, QString roleCode) override;
    QCoro::Task<AuthOutcome> verifyCode(QString phone, QString code, QString roleCode) override;
    Subscription autoSignIns(std::function<void(const AutoSignInEvent&)> listener) override;
    void dispose() override {}

private:
    std::shared_ptr<AuthService> auth_;
};

// The outside identity service's phone verification. No implementation exists on this
// platform; the interface is the seam where one would plug in.
class IdentityPhoneGateway {
public:
    virtual ~IdentityPhoneGateway() = default;
};

struct IdentityGateway {
    // The identity service's gateway, or nothing; always nothing on this platform.
    static QCoro::Task<std::shared_ptr<IdentityPhoneGateway>> tryStart();
};

// The sign-in problem for an identity-service error code.
SignInProblem problemForIdentityCode(const QString& code);

}  // namespace tavelko
