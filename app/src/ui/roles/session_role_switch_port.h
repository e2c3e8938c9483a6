#pragma once

#include "core/observable.h"
#include "ui/roles/role_switch_port.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavelko {

class SessionController;

// The role switcher over the session: the role flags of `roleAccessProvider`, the unsent
// sales of the outbox, and the session's two switches. The shop hub does not run on this
// device yet, so it is always off.
class SessionRoleSwitchPort : public RoleSwitchPort {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SessionRoleSwitchPort(QObject* parent = nullptr);
    ~SessionRoleSwitchPort() override;

    RoleAccess roleAccess() const override;
    bool hubOn() const override { return false; }
    int unsentCount() const override { return static_cast<int>(unsent_); }
    QCoro::Task<RoleSwitchOutcome> switchToSeller() override;
    QCoro::Task<RoleSwitchOutcome> switchToShopkeeper() override;

private:
    std::shared_ptr<SessionController> session_;
    std::shared_ptr<Observable<RoleAccess>> access_;
    Subscription accessSub_;
    Subscription unsentSub_;
    qint64 unsent_ = 0;
};

}  // namespace tavelko
