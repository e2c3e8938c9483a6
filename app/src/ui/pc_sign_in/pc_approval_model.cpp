#include "ui/pc_sign_in/pc_approval_model.h"

#include "core/async.h"
#include "data/auth/auth_service.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/pc_approval_texts.h"
#include "providers/auth_providers.h"
#include "providers/page_stack.h"
#include "providers/session_providers.h"
#include "providers/ui_container.h"
#include "ui/pc_sign_in/pc_approval_text.h"

#include <QPointer>

#include <algorithm>

namespace tavelko {

PcApprovalModel::PcApprovalModel(QObject* parent) : PcApprovalModel(uiContainer(), parent) {}

PcApprovalModel::PcApprovalModel(Container& container, QObject* parent) : ViewModel(container, parent) {}

void PcApprovalModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
}

void PcApprovalModel::setRequestId(const QString& id) {
    // The request never changes while the screen lives.
    if (started_ || id == requestId_) return;
    requestId_ = id;
    Q_EMIT changed();
}

void PcApprovalModel::setApproverCode(const QString& code) {
    if (started_) return;
    const WelcomeRole role = welcomeRoleFromCode(code).value_or(WelcomeRole::Shopkeeper);
    if (role == approver_) return;
    approver_ = role;
    Q_EMIT changed();
}

void PcApprovalModel::componentComplete() {
    started_ = true;
    load();
}

bool PcApprovalModel::isOpen() const {
    // A screen shown on no page stack (pageId below 1) stands as long as its model.
    if (pageId_ < 1) return true;
    const std::vector<int> open = container().read(pageStackProvider).openPages();
    return std::find(open.begin(), open.end(), pageId_) != open.end();
}

void PcApprovalModel::setStep(Step step) {
    step_ = step;
    Q_EMIT changed();
}

void PcApprovalModel::setProblem(std::optional<PcSignInProblem> problem, std::optional<qint64> retryAfter) {
    problem_ = problem;
    retryAfter_ = retryAfter;
    step_ = Step::Problem;
    Q_EMIT changed();
}

void PcApprovalModel::failed() {
    if (isOpen()) setProblem(PcSignInProblem::unavailable, std::nullopt);
}

QString PcApprovalModel::computerText() const {
    if (!view_) return {};
    const auto& label = view_->deviceLabel;
    return t().pcApproval().pcaComputer(label && !label->isEmpty() ? *label : t().pcApproval().pcaAComputer());
}

QString PcApprovalModel::askedText() const {
    if (!view_) return {};
    const QTime time = view_->createdAt.time();
    return t().pcApproval().pcaAskedAt(t().pcApproval().pcaTimeOfDay(time.hour(), time.minute()));
}

QString PcApprovalModel::roleText() const {
    if (!view_) return {};
    return view_->role == WelcomeRole::Seller ? t().pcApproval().pcaRoleSeller() : t().pcApproval().pcaRoleOwner();
}

QString PcApprovalModel::choiceText() const {
    if (!view_) return {};
    return view_->remember == PcRemember::shared ? t().pcApproval().pcaSignsOutIn12Hours()
                                                 : t().pcApproval().pcaStaysFor30Days();
}

QString PcApprovalModel::lockText() const { return lockResult_ ? pcApprovalLockText(*lockResult_, t()) : QString(); }

QString PcApprovalModel::problemText() const {
    if (step_ != Step::Problem) return {};
    return pcApprovalProblemText(problem_.value_or(PcSignInProblem::unavailable), approver_, t(), retryAfter_);
}

bool PcApprovalModel::canRetry() const {
    if (step_ != Step::Problem) return false;
    const PcSignInProblem p = problem_.value_or(PcSignInProblem::unavailable);
    return p == PcSignInProblem::offline || p == PcSignInProblem::unavailable || p == PcSignInProblem::tooManyRequests;
}

void PcApprovalModel::load() {
    step_ = Step::Loading;
    problem_.reset();
    retryAfter_.reset();
    lockResult_.reset();
    Q_EMIT changed();
    QPointer<PcApprovalModel> self(this);
    launchGuarded(loadAsync(), [self] {
        if (self) self->failed();
    });
}

QCoro::Task<void> PcApprovalModel::loadAsync() {
    QPointer<PcApprovalModel> self(this);
    auto auth = container().readShared(authServiceProvider);
    const PcViewOutcome outcome = co_await auth->lookPcSignIn(requestId_);
    if (!self || !self->isOpen()) co_return;
    if (outcome.view && !outcome.problem) {
        self->view_ = outcome.view;
        self->setStep(Step::Ready);
        co_return;
    }
    self->setProblem(outcome.problem, outcome.retryAfter);
}

void PcApprovalModel::approve() {
    if (step_ != Step::Ready) return;
    lockResult_.reset();
    problem_.reset();
    setStep(Step::Approving);
    QPointer<PcApprovalModel> self(this);
    launchGuarded(approveAsync(), [self] {
        if (self) self->failed();
    });
}

QCoro::Task<void> PcApprovalModel::approveAsync() {
    QPointer<PcApprovalModel> self(this);
    auto lock = container().readShared(screenLockPortProvider);
    const ScreenLockResult result = co_await lock->confirm(t().pcApproval().pcaLockReason());
    if (!self || !self->isOpen()) co_return;
    // Only a confirmed user check lets the approval go out; every other answer sends nothing.
    if (result != ScreenLockResult::confirmed) {
        self->lockResult_ = result;
        self->setStep(Step::Ready);
        co_return;
    }
    co_await self->send(true);
}

void PcApprovalModel::deny() {
    if (step_ != Step::Ready) return;
    lockResult_.reset();
    problem_.reset();
    setStep(Step::Denying);
    QPointer<PcApprovalModel> self(this);
    launchGuarded(send(false), [self] {
        if (self) self->failed();
    });
}

QCoro::Task<void> PcApprovalModel::send(bool approve) {
    QPointer<PcApprovalModel> self(this);
    auto auth = container().readShared(authServiceProvider);
    const PcDecideOutcome outcome = co_await auth->decidePcSignIn(requestId_, approve);
    if (!self || !self->isOpen()) co_return;
    if (!outcome.problem) {
        self->setStep(approve ? Step::Approved : Step::Refused);
        co_return;
    }
    self->setProblem(outcome.problem, outcome.retryAfter);
}

void PcApprovalModel::retry() {
    if (!canRetry()) return;
    load();
}

void PcApprovalModel::close() { container().read(pageStackProvider).close(pageId_); }

}  // namespace tavelko
