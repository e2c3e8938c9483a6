#include "ui/auth/pc_sign_in_model.h"

#include "core/async.h"
#include "core/overloaded.h"
#include "l10n/app_localizations.h"
#include "l10n/refused_event_text.h"
#include "l10n/texts/sign_in_texts.h"
#include "providers/session_providers.h"
#include "providers/ui_container.h"

#include <QDateTime>
#include <QPointer>

namespace tavelko {

PcSignInModel::PcSignInModel(QObject* parent) : PcSignInModel(uiContainer(), parent) {}

PcSignInModel::PcSignInModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      session_(container.readShared(sessionControllerProvider)),
      auth_(container.readShared(authServiceProvider)),
      timers_(container.readShared(timerServiceProvider)),
      now_(container.readShared(nowMillisProvider)) {}

PcSignInModel::~PcSignInModel() { close(); }

void PcSignInModel::setRole(SignInRole::Value role) {
    const WelcomeRole r = welcomeRoleOf(role);
    if (r == role_) return;
    role_ = r;
    Q_EMIT changed();
}

bool PcSignInModel::qrShown() const {
    if (!request_ || finishFailed_) return false;
    if (phase_ == Phase::Waiting) return true;
    return phase_ == Phase::Problem && problem_ != PcSignInProblem::deviceLimit &&
           problem_ != PcSignInProblem::approverGone;
}

QString PcSignInModel::qrData() const { return request_ ? pcSignInQrData(request_->requestId) : QString(); }

QString PcSignInModel::countdown() const {
    if (!request_) return {};
    const qint64 leftMs = request_->expiresAt.toMSecsSinceEpoch() - (*now_)();
    const qint64 seconds = std::max<qint64>(0, leftMs / 1000);
    return QString::number(seconds / 60) + QLatin1Char(':') + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

bool PcSignInModel::needsNewCode() const {
    const bool passing = problem_ == PcSignInProblem::offline || problem_ == PcSignInProblem::unavailable;
    return (finishFailed_ && !passing) || problem_ == PcSignInProblem::approverGone;
}

QString PcSignInModel::problemText() const {
    if (!texts() || !problem_) return {};
    switch (*problem_) {
        case PcSignInProblem::deviceLimit: return texts()->signIn().pcsDeviceLimit();
        case PcSignInProblem::tooManyRequests: return tooManyTriesText(retryAfter_, *texts());
        case PcSignInProblem::approverGone: return texts()->signIn().pcsApproverGone();
        case PcSignInProblem::otherShopData: return texts()->signIn().pcsOtherShop();
        case PcSignInProblem::sessionEnded: return texts()->signIn().pcsSessionEnded();
        case PcSignInProblem::cannotOpen: return texts()->signIn().pcsCannotOpen();
        case PcSignInProblem::offline:
            return finishFailed_ ? texts()->signIn().pcsOfflineApproved() : texts()->signIn().spOffline();
        default: break;
    }
    return finishFailed_ ? texts()->signIn().pcsUnavailableApproved() : texts()->signIn().spUnavailable();
}

QString PcSignInModel::retryText() const {
    if (!texts()) return {};
    return needsNewCode() ? texts()->signIn().pcsNewCode() : texts()->signIn().tryAgain();
}

QString PcSignInModel::stepOne() const {
    if (!texts()) return {};
    return role_ == WelcomeRole::Seller ? texts()->signIn().pcsStep1Seller() : texts()->signIn().pcsStep1Owner();
}

void PcSignInModel::stopTimers() {
    pollTimer_.cancel();
    tickTimer_.cancel();
}

void PcSignInModel::startTimers() {
    QPointer<PcSignInModel> self(this);
    pollTimer_ = timers_->periodic(kPollMs, [self] {
        if (self) self->launchPoll();
    });
    if (!tickTimer_.active()) {
        tickTimer_ = timers_->periodic(kTickMs, [self] {
            if (self) self->onTick();
        });
    }
}

void PcSignInModel::onTick() {
    if (closed_) return;
    if (phase_ == Phase::Waiting && request_ && request_->expiresAt.toMSecsSinceEpoch() <= (*now_)()) {
        start();
        return;
    }
    Q_EMIT changed();  // the countdown
}

void PcSignInModel::launchPoll() {
    const quint64 generation = generation_;
    launchGuarded(pollOnce(), [self = QPointer<PcSignInModel>(this), generation] {
        if (self) self->pollFailed(generation);
    });
}

void PcSignInModel::startFailed() {
    starting_ = false;
    restartPending_ = false;
    if (closed_) return;
    phase_ = Phase::Problem;
    problem_ = PcSignInProblem::unavailable;
    retryAfter_.reset();
    startUnavailable_ = true;
    Q_EMIT changed();
}

void PcSignInModel::pollFailed(quint64 generation) {
    // Polls run one at a time, so the one that failed is the one that ran.
    polling_ = false;
    if (closed_ || generation != generation_) return;
    if (phase_ == Phase::Finishing) {
        finishFailed(generation);
        return;
    }
    // Like a poll the service did not answer: the code stays and polling goes on.
    phase_ = Phase::Problem;
    problem_ = PcSignInProblem::unavailable;
    retryAfter_.reset();
    Q_EMIT changed();
}

void PcSignInModel::finishFailed(quint64 generation) {
    if (closed_ || generation != generation_) return;
    phase_ = Phase::Problem;
    problem_ = PcSignInProblem::unavailable;
    retryAfter_.reset();
    finishFailed_ = true;
    Q_EMIT changed();
}

void PcSignInModel::start() {
    launchGuarded(startAsync(), [self = QPointer<PcSignInModel>(this)] {
        if (self) self->startFailed();
    });
}

QCoro::Task<void> PcSignInModel::startAsync() {
    if (closed_) co_return;
    if (starting_) {
        restartPending_ = true;
        co_return;
    }
    starting_ = true;
    const quint64 generation = ++generation_;
    stopTimers();
    phase_ = Phase::Starting;
    request_.reset();
    problem_.reset();
    retryAfter_.reset();
    finishFailed_ = false;
    pollNotBefore_.reset();
    Q_EMIT changed();
    QPointer<PcSignInModel> self(this);
    auto auth = auth_;
    const PcRequestOutcome outcome = co_await auth->startPcSignIn(remember_, role_);
    if (!self) co_return;
    starting_ = false;
    if (generation != generation_ || closed_) co_return;
    if (std::exchange(restartPending_, false)) {
        // The answer is for a choice the user has since changed.
        start();
        co_return;
    }
    if (outcome.request) {
        phase_ = Phase::Waiting;
        request_ = outcome.request;
        startUnavailable_ = false;
        startTimers();
    } else {
        phase_ = Phase::Problem;
        problem_ = outcome.problem.value_or(PcSignInProblem::unavailable);
        retryAfter_ = outcome.retryAfter;
        startUnavailable_ = problem_ == PcSignInProblem::unavailable;
    }
    Q_EMIT changed();
}

QCoro::Task<void> PcSignInModel::pollOnce() {
    if (!request_ || polling_ || phase_ == Phase::Finishing || closed_) co_return;
    if (pollNotBefore_ && (*now_)() < *pollNotBefore_) co_return;
    polling_ = true;
    const quint64 generation = generation_;
    QPointer<PcSignInModel> self(this);
    auto auth = auth_;
    const PcPollOutcome answer = co_await auth->pollPcSignIn(*request_);
    if (!self) co_return;
    polling_ = false;
    if (generation != generation_ || closed_) co_return;
    bool finishNow = false;
    std::visit(overloaded{
                   [&](const PcPollPending&) {
                       if (phase_ == Phase::Problem) {
                           phase_ = Phase::Waiting;
                           problem_.reset();
                           retryAfter_.reset();
                       }
                   },
                   [&](const PcPollDenied&) {
                       stopTimers();
                       phase_ = Phase::Denied;
                   },
                   [&](const PcPollExpired&) { start(); },
                   [&](const PcPollSignedIn&) {
                       stopTimers();
                       phase_ = Phase::Finishing;
                       finishNow = true;
                   },
                   [&](const PcPollProblem& p) {
                       switch (p.problem) {
                           case PcSignInProblem::notFound: start(); break;
                           case PcSignInProblem::deviceLimit:
                           case PcSignInProblem::approverGone:
                               stopTimers();
                               phase_ = Phase::Problem;
                               problem_ = p.problem;
                               retryAfter_.reset();
                               break;
                           case PcSignInProblem::tooManyRequests:
                               pollNotBefore_ = (*now_)() + (p.retryAfter ? *p.retryAfter * 1000 : kBackOffMs);
                               break;
                           default:
                               phase_ = Phase::Problem;
                               problem_ = p.problem;
                               retryAfter_ = p.retryAfter;
                               break;
                       }
                   },
               },
               answer);
    Q_EMIT changed();
    if (finishNow) co_await finish();
}

QCoro::Task<void> PcSignInModel::finish() {
    QPointer<PcSignInModel> self(this);
    auto session = session_;
    const auto problem = co_await session->finishPcSignIn(role_);
    if (!self || closed_ || !problem) co_return;
    phase_ = Phase::Problem;
    problem_ = problem;
    retryAfter_.reset();
    finishFailed_ = true;
    Q_EMIT changed();
}

void PcSignInModel::retry() {
    const bool passing = problem_ == PcSignInProblem::offline || problem_ == PcSignInProblem::unavailable;
    if (finishFailed_ && passing) {
        const quint64 generation = generation_;
        launchGuarded(retryFinish(), [self = QPointer<PcSignInModel>(this), generation] {
            if (self) self->finishFailed(generation);
        });
    } else if (problem_ == PcSignInProblem::deviceLimit) {
        retryCollect();
    } else {
        start();
    }
}

void PcSignInModel::retryCollect() {
    phase_ = Phase::Waiting;
    problem_.reset();
    retryAfter_.reset();
    Q_EMIT changed();
    if (!request_) {
        start();
        return;
    }
    pollTimer_.cancel();
    startTimers();
    launchPoll();
}

QCoro::Task<void> PcSignInModel::retryFinish() {
    phase_ = Phase::Finishing;
    problem_.reset();
    retryAfter_.reset();
    Q_EMIT changed();
    co_await finish();
}

void PcSignInModel::chooseRemember(Remember choice) {
    const PcRemember next = choice == Remember::Shared ? PcRemember::shared : PcRemember::device;
    if (next == remember_) return;
    remember_ = next;
    Q_EMIT changed();
    start();
}

void PcSignInModel::close() {
    if (closed_) return;
    closed_ = true;
    ++generation_;
    stopTimers();
}

}  // namespace tavelko
