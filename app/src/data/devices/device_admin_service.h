#pragma once

#include "core/clock.h"
#include "data/auth/auth_service.h"
#include "data/devices/admin_result.h"
#include "domain/shop_device.h"

#include <QCoro/QCoroTask>
#include <QDateTime>

#include <memory>
#include <variant>
#include <vector>

namespace tavelko {

// The owner's management of the shop's counter devices.
class DeviceAdminService {
public:
    DeviceAdminService(std::shared_ptr<AuthService> auth, NowMillis clock)
        : auth_(std::move(auth)), clock_(std::move(clock)) {}

    QCoro::Task<AdminResult<std::vector<ShopDevice>>> listDevices();
    // `role` is "CASHIER" or "HELPER"; the name is sent trimmed, and only when not empty.
    QCoro::Task<AdminResult<PairingOffer>> createPairingOffer(QString role, QString deviceName);
    QCoro::Task<AdminResult<std::monostate>> removeDevice(QString deviceId);

private:
    std::shared_ptr<AuthService> auth_;
    NowMillis clock_;
};

enum class SessionRole { none, seller, shopkeeper };

// One session in which the signed-in person is signed in.
struct SignedInSession {
    QString id;
    bool isThisDevice = false;
    std::optional<QString> deviceLabel;
    std::optional<QString> counterCode;
    SessionRole role = SessionRole::none;
    QDateTime lastSeen;  // UTC
    bool shared = false;

    // The sessions of a {"sessions": [...]} answer, or nothing when any item fails.
    static std::optional<std::vector<SignedInSession>> parseList(const nlohmann::ordered_json& body);
};

// A person's own signed-in sessions.
class SessionAdminService {
public:
    explicit SessionAdminService(std::shared_ptr<AuthService> auth) : auth_(std::move(auth)) {}

    QCoro::Task<AdminResult<std::vector<SignedInSession>>> list();
    // True when ended now, false when the server no longer knew it.
    QCoro::Task<AdminResult<bool>> revoke(QString sessionId);
    // The number of sessions the server ended.
    QCoro::Task<AdminResult<qint64>> revokeAll();

private:
    std::shared_ptr<AuthService> auth_;
};

// Whether a session's device is a computer.
bool deviceLabelIsComputer(const std::optional<QString>& label, bool shared);

}  // namespace tavelko
