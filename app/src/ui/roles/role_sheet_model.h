#pragma once

#include "ui/common/sign_in_role.h"
#include "ui/common/view_model.h"
#include "ui/roles/role_switch_port.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavelko {

class AppLocalizations;

// The role sheet: the two roles, the notes that fit the starting role, one switch at a time,
// and a failed switch told in the current language.
class RoleSheetModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavelko::RoleSwitchPort* port READ port WRITE setPort NOTIFY changed)
    // No role counts as the shopkeeper.
    Q_PROPERTY(tavelko::SignInRole::Value startRole READ startRole WRITE setStartRole NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool shopNotHereShown READ shopNotHereShown NOTIFY changed)
    Q_PROPERTY(bool hubWarningShown READ hubWarningShown NOTIFY changed)
    // Empty while there is no problem.
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)

public:
    explicit RoleSheetModel(QObject* parent = nullptr) : ViewModel(parent) {}

    RoleSwitchPort* port() const { return port_; }
    void setPort(RoleSwitchPort* port);
    SignInRole::Value startRole() const { return signInRoleOf(start_); }
    void setStartRole(SignInRole::Value role);
    bool busy() const { return busy_; }
    bool shopNotHereShown() const;
    bool hubWarningShown() const;
    QString problemText() const;

    // Picking the starting role only closes the sheet; taps while busy are ignored.
    Q_INVOKABLE void pick(tavelko::SignInRole::Value role);
    QCoro::Task<void> pickAsync(WelcomeRole role, quint64 generation);
    // The sheet closed: a switch still running may finish, but its answer is dropped.
    Q_INVOKABLE void closed();

Q_SIGNALS:
    void closeRequested();

private:
    QPointer<RoleSwitchPort> port_;
    QMetaObject::Connection portChanged_;
    WelcomeRole start_ = WelcomeRole::Shopkeeper;
    bool busy_ = false;
    quint64 generation_ = 0;
    // Kept as the problem, so the sentence follows a change of language.
    std::optional<RoleSwitchProblem> problem_;
    std::optional<qint64> retryAfter_;
    WelcomeRole problemTarget_ = WelcomeRole::Shopkeeper;
};

// The waiting-sales banner at the foot of the salesperson's home.
class WaitingSalesBannerModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavelko::RoleSwitchPort* port READ port WRITE setPort NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
public:
    explicit WaitingSalesBannerModel(QObject* parent = nullptr) : ViewModel(parent) {}
    RoleSwitchPort* port() const { return port_; }
    void setPort(RoleSwitchPort* port);
    // Only while this device holds an owner identity and sales wait.
    int count() const;
    bool shown() const { return count() >= 1; }
    QString text() const;

private:
    QPointer<RoleSwitchPort> port_;
    QMetaObject::Connection portChanged_;
};

}  // namespace tavelko
