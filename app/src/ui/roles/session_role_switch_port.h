#pragma once

#include "core/observable.h"
#include "ui/roles/role_switch_port.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavelko {

class Container;
class SessionController;

// The role switcher over the session: the role flags of `roleAccessProvider`, the status of
// this device's shop hub, the unsent sales of the outbox, and the session's two switches.
class SessionRoleSwitchPort : public RoleSwitchPort {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SessionRoleSwitchPort(QObject* parent = nullptr);
    SessionRoleSwitchPort(Container& container, QObject* parent = nullptr);
    ~SessionRoleSwitchPort() override;

    RoleAccess roleAccess() const override;
    bool hubOn() const override { return hubOn_; }
    int unsentCount() const override { return static_cast<int>(unsent_); }
    QCoro::Task<RoleSwitchOutcome> switchToSeller() override;
    QCoro::Task<RoleSwitchOutcome> switchToShopkeeper() override;

private:
    std::shared_ptr<SessionController> session_;
    std::shared_ptr<Observable<RoleAccess>> access_;
    Subscription accessSub_;
    Subscription unsentSub_;
    Subscription hubSub_;
    qint64 unsent_ = 0;
    bool hubOn_ = false;
};

}  // namespace tavelko
