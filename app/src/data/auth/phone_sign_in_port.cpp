#include "data/auth/phone_sign_in_port.h"

namespace tavelko {

QCoro::Task<AuthOutcome> ServerCodePhoneSignIn::requestCode(QString phone, QString /*roleCode*/) {
    auto auth = auth_;
    co_return co_await auth->requestOtp(std::move(phone));
}

QCoro::Task<AuthOutcome> ServerCodePhoneSignIn::verifyCode(QString phone, QString code, QString roleCode) {
    auto auth = auth_;
    co_return co_await auth->verifyOtp(std::move(phone), std::move(code), std::move(roleCode));
}

Subscription ServerCodePhoneSignIn::autoSignIns(std::function<void(const AutoSignInEvent&)>) {
    return Subscription([] {});
}

QCoro::Task<std::shared_ptr<IdentityPhoneGateway>> IdentityGateway::tryStart() {
    co_return std::shared_ptr<IdentityPhoneGateway>();
}

SignInProblem problemForIdentityCode(const QString& code) {
    if (code == QLatin1String("invalid-phone-number") || code == QLatin1String("missing-phone-number"))
        return SignInProblem::invalidPhone;
    if (code == QLatin1String("invalid-verification-code")) return SignInProblem::wrongCode;
    if (code == QLatin1String("session-expired") || code == QLatin1String("invalid-verification-id") ||
        code == QLatin1String("code-expired"))
        return SignInProblem::codeExpired;
    if (code == QLatin1String("too-many-requests") || code == QLatin1String("quota-exceeded"))
        return SignInProblem::tooManyRequests;
    if (code == QLatin1String("network-request-failed")) return SignInProblem::offline;
    return SignInProblem::unavailable;
}

}  // namespace tavelko
