#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace tavelko {

enum class ScreenLockResult {
    confirmed,     // the user proved it is them
    cancelled,     // the user gave up, failed, or the check is locked out
    noScreenLock,  // no user check is set up (or none can be run here)
    unavailable,   // the check could not run
};

// Asks the user to prove it is them before something sensitive happens.
class ScreenLockPort {
public:
    virtual ~ScreenLockPort() = default;
    virtual QCoro::Task<ScreenLockResult> confirm(QString reason) = 0;
};

// The platform's local user authentication, as LocalAuthScreenLock needs it.
class LocalUserAuthenticator {
public:
    struct Succeeded {};
    struct Refused {};
    // A platform error, with its code when it has one.
    struct Error {
        std::optional<QString> code;
    };
    using Attempt = std::variant<Succeeded, Refused, Error>;

    virtual ~LocalUserAuthenticator() = default;
    virtual QCoro::Task<bool> isSupported() = 0;
    // Shows `reason`; allows PIN, password or pattern as well as biometrics.
    virtual QCoro::Task<Attempt> authenticate(QString reason) = 0;
};

// Linux: no check of the user is wired in (no authentication agent is used), so it never
// claims support and the lock answers noScreenLock. It never answers confirmed.
class LinuxLocalUserAuthenticator final : public LocalUserAuthenticator {
public:
    QCoro::Task<bool> isSupported() override { co_return false; }
    QCoro::Task<Attempt> authenticate(QString) override { co_return Error{}; }
};

class LocalAuthScreenLock final : public ScreenLockPort {
public:
    explicit LocalAuthScreenLock(std::shared_ptr<LocalUserAuthenticator> platform) : platform_(std::move(platform)) {}
    QCoro::Task<ScreenLockResult> confirm(QString reason) override;

private:
    std::shared_ptr<LocalUserAuthenticator> platform_;
};

}  // namespace tavelko
