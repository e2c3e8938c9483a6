#include "platform/screen_lock.h"

#include "core/overloaded.h"

namespace tavelko {

QCoro::Task<ScreenLockResult> LocalAuthScreenLock::confirm(QString reason) {
    auto platform = platform_;
    if (!platform) co_return ScreenLockResult::noScreenLock;
    try {
        if (!co_await platform->isSupported()) co_return ScreenLockResult::noScreenLock;
        const auto attempt = co_await platform->authenticate(std::move(reason));
        co_return std::visit(overloaded{
                                 [](const LocalUserAuthenticator::Succeeded&) { return ScreenLockResult::confirmed; },
                                 [](const LocalUserAuthenticator::Refused&) { return ScreenLockResult::cancelled; },
                                 [](const LocalUserAuthenticator::Error& e) {
                                     const QString code = e.code.value_or(QString());
                                     if (code == QLatin1String("PasscodeNotSet") || code == QLatin1String("NotEnrolled"))
                                         return ScreenLockResult::noScreenLock;
                                     if (code == QLatin1String("LockedOut") || code == QLatin1String("PermanentlyLockedOut"))
                                         return ScreenLockResult::cancelled;
                                     return ScreenLockResult::unavailable;
                                 },
                             },
                             attempt);
    } catch (...) {
        co_return ScreenLockResult::unavailable;
    }
}

}  // namespace tavelko
