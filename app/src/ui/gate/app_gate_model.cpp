#include "ui/gate/app_gate_model.h"

#include "core/async.h"
#include "core/overloaded.h"
#include "l10n/app_localizations.h"
#include "providers/session_providers.h"
#include "providers/ui_container.h"
#include "ui/auth/sign_in_texts.h"

#include <QPointer>

namespace tavelko {

AppGateModel::AppGateModel(QObject* parent) : AppGateModel(uiContainer(), parent) {}

AppGateModel::AppGateModel(Container& container, QObject* parent) : QObject(parent) {
    auto& session = container.read(sessionControllerProvider);
    QPointer<AppGateModel> self(this);
    sub_ = session.states().subscribe([self](const SessionStatePtr& s) {
        if (self) self->follow(s);
    });
    follow(session.state());
}

void AppGateModel::follow(const SessionStatePtr& state) {
    if (!state) return;
    ++serial_;
    Screen screen = Screen::Loading;
    // What makes the screen start afresh within the same kind of screen.
    QString fresh, message;
    DeviceRole::Value role = DeviceRole::NoRole;
    std::visit(overloaded{
                   [&](const SessionLoading&) { screen = Screen::Loading; },
                   [&](const SessionSignedOut& s) {
                       screen = Screen::SignedOut;
                       // A message starts a fresh flow for every new state object.
                       if (s.message) {
                           message = *s.message;
                           fresh = QString::number(serial_);
                       }
                   },
                   [&](const SessionFinishing&) { screen = Screen::Finishing; },
                   [&](const SessionLanding& l) {
                       screen = Screen::Landing;
                       fresh = QString::number(static_cast<int>(l.kind));
                   },
                   [&](const SessionNeedsShop&) { screen = Screen::NeedsShop; },
                   [&](const SessionNeedsSeller&) { screen = Screen::NeedsSeller; },
                   [&](const SessionReady& r) {
                       screen = Screen::Ready;
                       role = deviceRoleFromCode(r.identity.role);
                       fresh = r.identity.shopId + QLatin1Char('/') + r.identity.deviceId;
                   },
                   [&](const SessionSalesperson&) { screen = Screen::Salesperson; },
               },
               state->value);
    QString key = QString::number(static_cast<int>(screen));
    if (!fresh.isEmpty()) key += QLatin1Char('-') + fresh;
    if (screen == screen_ && key == key_ && message == message_ && role == role_) return;
    screen_ = screen;
    key_ = key;
    message_ = message;
    role_ = role;
    Q_EMIT changed();
}

FinishingModel::FinishingModel(QObject* parent) : FinishingModel(uiContainer(), parent) {}

FinishingModel::FinishingModel(Container& container, QObject* parent)
    : ViewModel(container, parent), session_(container.readShared(sessionControllerProvider)) {
    QPointer<FinishingModel> self(this);
    auto take = [self](const SessionStatePtr& s) {
        if (!self || !s) return;
        if (const auto* f = s->as<SessionFinishing>(); f && f->problem != self->problem_) {
            self->problem_ = f->problem;
            Q_EMIT self->changed();
        }
    };
    sub_ = session_->states().subscribe(take);
    take(session_->state());
}

QString FinishingModel::problemText() const { return texts() ? signInProblemText(problem_, *texts()) : QString(); }

void FinishingModel::retry() { launchAction(retryAsync()); }

void FinishingModel::launchAction(QCoro::Task<void>&& task) {
    launchGuarded(std::move(task), [self = QPointer<FinishingModel>(this)] {
        if (!self) return;
        self->busy_ = false;
        self->problem_ = SignInProblem::unavailable;
        Q_EMIT self->changed();
    });
}

QCoro::Task<void> FinishingModel::retryAsync() {
    if (busy_) co_return;
    busy_ = true;
    Q_EMIT changed();
    QPointer<FinishingModel> self(this);
    auto session = session_;
    co_await session->finishSignIn();
    if (!self) co_return;
    busy_ = false;
    Q_EMIT changed();
}

void FinishingModel::abandon() {
    if (busy_) return;
    launchAction(session_->abandonSignIn());
}

}  // namespace tavelko
