#include "ui/roles/session_role_switch_port.h"

#include "providers/lan_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_providers.h"
#include "providers/ui_container.h"

#include <QPointer>

namespace tavelko {

namespace {

RoleSwitchOutcome fromContinue(const ContinueOutcome& o) {
    RoleSwitchOutcome out;
    out.retryAfterSeconds = o.retryAfter;
    if (o.problem) {
        switch (*o.problem) {
            case ContinueProblem::notAllowed: out.problem = RoleSwitchProblem::notAllowed; break;
            case ContinueProblem::offline: out.problem = RoleSwitchProblem::offline; break;
            case ContinueProblem::sessionEnded: out.problem = RoleSwitchProblem::sessionEnded; break;
            case ContinueProblem::tooManyRequests: out.problem = RoleSwitchProblem::tooManyRequests; break;
            case ContinueProblem::unavailable: out.problem = RoleSwitchProblem::unavailable; break;
        }
    }
    return out;
}

QCoro::Task<RoleSwitchOutcome> mapped(QCoro::Task<ContinueOutcome> task) {
    const ContinueOutcome outcome = co_await std::move(task);
    co_return fromContinue(outcome);
}

}  // namespace

SessionRoleSwitchPort::SessionRoleSwitchPort(QObject* parent) : SessionRoleSwitchPort(uiContainer(), parent) {}

SessionRoleSwitchPort::SessionRoleSwitchPort(Container& container, QObject* parent)
    : RoleSwitchPort(parent),
      session_(container.readShared(sessionControllerProvider)),
      access_(container.readShared(roleAccessProvider)) {
    QPointer<SessionRoleSwitchPort> self(this);
    accessSub_ = access_->subscribe([self](const RoleAccess&) {
        if (self) Q_EMIT self->changed();
    });
    unsentSub_ = container.read(syncOutboxRepositoryProvider).watchUnsentCount([self](const qint64& n) {
        if (!self || self->unsent_ == n) return;
        self->unsent_ = n;
        Q_EMIT self->changed();
    });
    // Starting, running and failed all count as on: a failed hub is still switched on.
    auto& hub = container.read(lanHubControllerProvider);
    hubOn_ = hub.status().phase != LanHubPhase::off;
    hubSub_ = hub.watch([self](const LanHubStatus& status) {
        const bool on = status.phase != LanHubPhase::off;
        if (!self || self->hubOn_ == on) return;
        self->hubOn_ = on;
        Q_EMIT self->changed();
    });
}

SessionRoleSwitchPort::~SessionRoleSwitchPort() = default;

RoleAccess SessionRoleSwitchPort::roleAccess() const { return access_->get(); }

QCoro::Task<RoleSwitchOutcome> SessionRoleSwitchPort::switchToSeller() { return mapped(session_->switchToSeller()); }

QCoro::Task<RoleSwitchOutcome> SessionRoleSwitchPort::switchToShopkeeper() {
    return mapped(session_->switchToShopkeeper());
}

}  // namespace tavelko
