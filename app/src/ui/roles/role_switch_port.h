#pragma once

#include "domain/device_identity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavelko {

// The build-time switch of the role chip in headers; off, so the chip never shows and the
// role sheet is reached through the waiting-sales banner.
inline constexpr bool kRoleChipEnabled = false;

enum class RoleSwitchProblem { notAllowed, offline, sessionEnded, tooManyRequests, unavailable };

// A switch's answer: no problem when done; a retry time only for too many requests.
struct RoleSwitchOutcome {
    std::optional<RoleSwitchProblem> problem;
    std::optional<qint64> retryAfterSeconds;
};

// What the role switcher needs of the session: the role flags, whether this device's shop
// hub is running (anything but off), the unsent sales, and the two switches. On success the
// session has already moved, so the gate shows the other home.
class RoleSwitchPort : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The session gives the role switch port")
    Q_PROPERTY(bool ownerDevice READ ownerDevice NOTIFY changed)
    Q_PROPERTY(bool hubOn READ hubOn NOTIFY changed)
    Q_PROPERTY(int unsentCount READ unsentCount NOTIFY changed)
    Q_PROPERTY(bool chipVisible READ chipVisible NOTIFY changed)
public:
    using QObject::QObject;

    virtual RoleAccess roleAccess() const = 0;
    virtual bool hubOn() const = 0;
    virtual int unsentCount() const = 0;
    virtual QCoro::Task<RoleSwitchOutcome> switchToSeller() = 0;
    virtual QCoro::Task<RoleSwitchOutcome> switchToShopkeeper() = 0;

    bool ownerDevice() const { return roleAccess().ownerDevice; }
    bool chipVisible() const { return roleChipVisible(roleAccess(), kRoleChipEnabled); }

Q_SIGNALS:
    void changed();
};

}  // namespace tavelko
