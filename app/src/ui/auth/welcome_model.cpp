#include "ui/auth/welcome_model.h"

#include "core/async.h"
#include "l10n/app_localizations.h"
#include "providers/session_providers.h"
#include "providers/ui_container.h"
#include "ui/auth/sign_in_texts.h"

#include <QPointer>

namespace tavelko {

SignedOutFlowModel::Page SignedOutFlowModel::page() const {
    if (role_ == SignInRole::NoRole) return Page::Welcome;
    return usePhone_ ? Page::Phone : Page::Pc;
}

void SignedOutFlowModel::choose(SignInRole::Value role) {
    if (role != SignInRole::Shopkeeper && role != SignInRole::Seller) return;
    role_ = role;
    usePhone_ = false;
    Q_EMIT changed();
}

void SignedOutFlowModel::back() {
    role_ = SignInRole::NoRole;
    usePhone_ = false;
    Q_EMIT changed();
}

void SignedOutFlowModel::usePhone() {
    if (role_ == SignInRole::NoRole || usePhone_) return;
    usePhone_ = true;
    Q_EMIT changed();
}

WelcomeModel::WelcomeModel(QObject* parent) : WelcomeModel(uiContainer(), parent) {}

WelcomeModel::WelcomeModel(Container& container, QObject* parent) : ViewModel(container, parent) {
    Container& c = container;
    // Both are read afresh each time the screen is shown.
    auto lastUsed = c.readShared(lastUsedRoleProvider);
    auto holds = c.readShared(deviceHoldsShopProvider);
    QPointer<WelcomeModel> self(this);
    launchDetachedFn([self, lastUsed]() -> QCoro::Task<void> {
        const auto role = co_await lastUsed->read();
        if (!self || !role) co_return;
        self->lastUsed_ = signInRoleOf(*role);
        Q_EMIT self->changed();
    });
    launchDetachedFn([self, holds]() -> QCoro::Task<void> {
        const bool held = co_await holds->read();
        if (!self) co_return;
        self->holdsShop_ = held ? 1 : 0;
        Q_EMIT self->changed();
    });
}

void WelcomeModel::setMessage(const QString& message) {
    if (message_ == message) return;
    message_ = message;
    Q_EMIT changed();
}

QString WelcomeModel::noticeText() const {
    if (message_.isEmpty() || !texts()) return {};
    return signedOutNoticeText(*texts(), message_);
}

}  // namespace tavelko
