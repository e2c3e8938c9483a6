#include "ui/roles/role_sheet_model.h"

#include "core/async.h"
#include "l10n/app_localizations.h"
#include "l10n/refused_event_text.h"
#include "l10n/texts/shell_texts.h"

namespace tavelko {

namespace {
const AppLocalizations& textsOr(const AppLocalizations* t) { return t ? *t : englishTexts(); }
}  // namespace

void RoleSheetModel::setPort(RoleSwitchPort* port) {
    if (port == port_) return;
    QObject::disconnect(portChanged_);
    port_ = port;
    if (port_) portChanged_ = connect(port_, &RoleSwitchPort::changed, this, &RoleSheetModel::changed);
    Q_EMIT changed();
}

void RoleSheetModel::setStartRole(SignInRole::Value role) {
    start_ = welcomeRoleOf(role);
    Q_EMIT changed();
}

bool RoleSheetModel::shopNotHereShown() const {
    return start_ == WelcomeRole::Seller && port_ && !port_->ownerDevice();
}

bool RoleSheetModel::hubWarningShown() const { return start_ == WelcomeRole::Shopkeeper && port_ && port_->hubOn(); }

QString RoleSheetModel::problemText() const {
    if (!problem_) return {};
    const AppLocalizations& t = textsOr(texts());
    switch (*problem_) {
        case RoleSwitchProblem::offline:
            return problemTarget_ == WelcomeRole::Shopkeeper ? t.shell().roleOfflineShopkeeper()
                                                             : t.shell().roleOfflineSalesperson();
        case RoleSwitchProblem::tooManyRequests: return tooManyTriesText(retryAfter_, t);
        case RoleSwitchProblem::unavailable: return t.shell().roleUnavailable();
        case RoleSwitchProblem::notAllowed: return t.shell().roleNotAllowed();
        case RoleSwitchProblem::sessionEnded: break;
    }
    return {};
}

void RoleSheetModel::pick(SignInRole::Value role) {
    if (busy_) return;
    const WelcomeRole picked = welcomeRoleOf(role);
    if (picked == start_ || !port_) {
        Q_EMIT closeRequested();
        return;
    }
    busy_ = true;
    problem_.reset();
    Q_EMIT changed();
    const quint64 generation = ++generation_;
    launchGuarded(pickAsync(picked, generation), [self = QPointer<RoleSheetModel>(this), generation, picked] {
        // As a switch the service did not answer; a sheet closed meanwhile is left alone.
        if (!self || generation != self->generation_) return;
        self->busy_ = false;
        self->problem_ = RoleSwitchProblem::unavailable;
        self->retryAfter_.reset();
        self->problemTarget_ = picked;
        Q_EMIT self->changed();
    });
}

QCoro::Task<void> RoleSheetModel::pickAsync(WelcomeRole role, quint64 generation) {
    QPointer<RoleSheetModel> self(this);
    QPointer<RoleSwitchPort> port(port_);
    const RoleSwitchOutcome outcome =
        co_await (role == WelcomeRole::Seller ? port->switchToSeller() : port->switchToShopkeeper());
    if (!self || generation != generation_) co_return;
    if (!outcome.problem || *outcome.problem == RoleSwitchProblem::sessionEnded) {
        Q_EMIT closeRequested();
        co_return;
    }
    busy_ = false;
    problem_ = outcome.problem;
    retryAfter_ = outcome.retryAfterSeconds;
    problemTarget_ = role;
    Q_EMIT changed();
}

void RoleSheetModel::closed() {
    ++generation_;
    busy_ = false;
    problem_.reset();
    Q_EMIT changed();
}

void WaitingSalesBannerModel::setPort(RoleSwitchPort* port) {
    if (port == port_) return;
    QObject::disconnect(portChanged_);
    port_ = port;
    if (port_) portChanged_ = connect(port_, &RoleSwitchPort::changed, this, &WaitingSalesBannerModel::changed);
    Q_EMIT changed();
}

int WaitingSalesBannerModel::count() const {
    if (!port_ || !port_->ownerDevice()) return 0;
    return port_->unsentCount();
}

QString WaitingSalesBannerModel::text() const {
    return shown() ? textsOr(texts()).shell().roleWaitingSales(count()) : QString();
}

}  // namespace tavelko
