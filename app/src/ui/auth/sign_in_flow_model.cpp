#include "ui/auth/sign_in_flow_model.h"

#include "core/async.h"
#include "domain/customer_phone.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/refusals_texts.h"
#include "l10n/texts/shell_texts.h"
#include "l10n/texts/sign_in_texts.h"
#include "providers/session_providers.h"
#include "providers/ui_container.h"
#include "ui/auth/sign_in_texts.h"

#include <QPointer>

namespace tavelko {

SignInFlowModel::SignInFlowModel(QObject* parent) : SignInFlowModel(uiContainer(), parent) {}

SignInFlowModel::SignInFlowModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      session_(container.readShared(sessionControllerProvider)),
      timers_(container.readShared(timerServiceProvider)) {
    QPointer<SignInFlowModel> self(this);
    autoSub_ = container.read(autoSignInProvider).subscribe([self](const AutoSignInState& s) {
        if (!self) return;
        self->autoRunning_ = s.running;
        if (s.problem) {
            self->clearProblem();
            self->problem_ = s.problem;
            self->retryAfter_ = s.retryAfter;
        }
        Q_EMIT self->changed();
    });
}

SignInFlowModel::~SignInFlowModel() = default;

void SignInFlowModel::setRole(SignInRole::Value role) {
    const WelcomeRole r = welcomeRoleOf(role);
    if (r == role_) return;
    role_ = r;
    Q_EMIT changed();
}

QString SignInFlowModel::roleLabel() const {
    if (!texts()) return {};
    return role_ == WelcomeRole::Seller ? texts()->shell().roleSalesperson() : texts()->shell().roleShopkeeper();
}

QString SignInFlowModel::title() const {
    if (!texts()) return {};
    return onCodePage_ ? texts()->signIn().signInCodeTitle() : texts()->signIn().signInPhoneTitle();
}

QString SignInFlowModel::phoneError() const {
    if (!texts() || phone_.trimmed().isEmpty() || parseSignInPhone(phone_)) return {};
    return texts()->refusals().rfMobileNumber();
}

bool SignInFlowModel::sendEnabled() const { return !busy_ && parseSignInPhone(phone_).has_value(); }

QString SignInFlowModel::sendLabel() const {
    if (!texts()) return {};
    return busy_ ? texts()->signIn().signInSending() : texts()->signIn().signInSendCode();
}

QString SignInFlowModel::sentToText() const {
    if (!texts() || !sentNumber_) return {};
    return texts()->signIn().signInCodeSentTo(sentNumber_->left(5) + QLatin1Char(' ') + sentNumber_->mid(5));
}

bool SignInFlowModel::statusShown() const { return busy_ || autoRunning_; }

QString SignInFlowModel::statusText() const {
    if (!texts()) return {};
    return signingIn_ || autoRunning_ ? texts()->signIn().signInSigningIn() : texts()->signIn().signInChecking();
}

QString SignInFlowModel::resendText() const {
    if (!texts()) return {};
    return resendLeft_ > 0 ? texts()->signIn().signInResendWait(resendLeft_) : texts()->signIn().signInResend();
}

QString SignInFlowModel::problemText() const {
    if (!texts()) return {};
    if (wrongCodeProblem_) return wrongCodeText(*texts(), wrongExpired_, wrongTriesShown_);
    if (!problem_) return {};
    return signInProblemText(*problem_, *texts(), retryAfter_);
}

void SignInFlowModel::clearProblem() {
    problem_.reset();
    retryAfter_.reset();
    wrongCodeProblem_ = false;
}

void SignInFlowModel::actionFailed() {
    busy_ = false;
    signingIn_ = false;
    clearProblem();
    problem_ = SignInProblem::unavailable;
    Q_EMIT changed();
}

void SignInFlowModel::phoneChanged(const QString& text) {
    phone_ = text;
    if (const auto number = parseSignInPhone(text); number && *number != text) {
        phone_ = *number;
        Q_EMIT phoneReplaced(phone_);
    }
    clearProblem();
    Q_EMIT changed();
}

void SignInFlowModel::codeChanged(const QString& text) {
    code_ = text;
    clearProblem();
    codeWrong_ = false;
    Q_EMIT changed();
    // Typing the sixth digit signs in.
    if (code_.size() == 6 && !busy_ && !codeSpent_) verify();
}

bool SignInFlowModel::canResume(const QString& number) const {
    return sentNumber_ && *sentNumber_ == number && !codeExpired_ && wrongTries_ < kMaxWrongTries;
}

void SignInFlowModel::sendCode(bool resend) {
    launchGuarded(sendCodeAsync(resend), [self = QPointer<SignInFlowModel>(this)] {
        if (self) self->actionFailed();
    });
}

QCoro::Task<void> SignInFlowModel::sendCodeAsync(bool resend) {
    const auto number = parseSignInPhone(phone_);
    if (!number || busy_) co_return;
    if (!resend && canResume(*number)) {
        onCodePage_ = true;
        clearProblem();
        codeWrong_ = false;
        Q_EMIT changed();
        Q_EMIT focusCode();
        co_return;
    }
    busy_ = true;
    clearProblem();
    codeWrong_ = false;
    Q_EMIT changed();
    QPointer<SignInFlowModel> self(this);
    auto session = session_;
    const AuthOutcome outcome = co_await session->requestOtp(*number, role_);
    if (!self) co_return;
    busy_ = false;
    if (!outcome.problem) {
        sentNumber_ = *number;
        wrongTries_ = 0;
        codeExpired_ = false;
        codeSpent_ = false;
        onCodePage_ = true;
        code_.clear();
        Q_EMIT codeCleared();
        startResendWait();
        expiryTimer_.cancel();
        QPointer<SignInFlowModel> guard(this);
        expiryTimer_ = timers_->singleShot(kCodeLifetimeMs, [guard] {
            if (guard) guard->codeExpired_ = true;
        });
        Q_EMIT focusCode();
    } else {
        problem_ = outcome.problem;
        retryAfter_ = outcome.retryAfter;
    }
    Q_EMIT changed();
}

void SignInFlowModel::startResendWait() {
    resendTimer_.cancel();
    resendLeft_ = kResendWaitSeconds;
    QPointer<SignInFlowModel> guard(this);
    resendTimer_ = timers_->periodic(1000, [guard] {
        if (!guard) return;
        guard->resendLeft_ = std::max(0, guard->resendLeft_ - 1);
        if (guard->resendLeft_ == 0) guard->resendTimer_.cancel();
        Q_EMIT guard->changed();
    });
}

void SignInFlowModel::verify() {
    launchGuarded(verifyAsync(), [self = QPointer<SignInFlowModel>(this)] {
        if (self) self->actionFailed();
    });
}

QCoro::Task<void> SignInFlowModel::verifyAsync() {
    if (!sentNumber_ || code_.size() != 6 || busy_ || codeSpent_) co_return;
    busy_ = true;
    signingIn_ = false;
    clearProblem();
    codeWrong_ = false;
    Q_EMIT changed();
    QPointer<SignInFlowModel> self(this);
    auto session = session_;
    const QString number = *sentNumber_;
    const QString code = code_;
    auto verifying = session->verifyOtp(
        number, code,
        [self] {
            if (!self) return;
            self->signingIn_ = true;
            Q_EMIT self->changed();
        },
        role_);
    const AuthOutcome outcome = co_await std::move(verifying);
    if (!self) co_return;
    busy_ = false;
    signingIn_ = false;
    if (outcome.problem == SignInProblem::wrongCode) {
        ++wrongTries_;
        wrongCodeProblem_ = true;
        wrongExpired_ = codeExpired_;
        wrongTriesShown_ = wrongTries_;
        codeWrong_ = true;
        // Both of these sentences ask for a new code.
        codeSpent_ = wrongTries_ >= kMaxWrongTries || codeExpired_;
    } else if (outcome.problem == SignInProblem::codeExpired) {
        codeExpired_ = true;
        problem_ = SignInProblem::codeExpired;
        codeWrong_ = true;
        codeSpent_ = true;
    } else if (outcome.problem) {
        problem_ = outcome.problem;
        retryAfter_ = outcome.retryAfter;
        // The server took the code before the keyring failed: the next try needs a new one.
        if (outcome.problem == SignInProblem::keyringClosed) codeExpired_ = true;
    }
    if (codeWrong_) {
        code_.clear();
        Q_EMIT codeCleared();
        Q_EMIT focusCode();
    }
    Q_EMIT changed();
}

void SignInFlowModel::goBack() {
    if (busy_) return;
    if (onCodePage_) {
        onCodePage_ = false;
        clearProblem();
        codeWrong_ = false;
        code_.clear();
        Q_EMIT codeCleared();
        Q_EMIT changed();
        return;
    }
    Q_EMIT backRequested();
}

}  // namespace tavelko
