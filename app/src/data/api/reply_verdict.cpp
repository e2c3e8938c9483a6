#include "data/api/reply_verdict.h"

#include "core/overloaded.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace tavelko {

QString syncPhaseText(SyncPhase phase) {
    switch (phase) {
        case SyncPhase::idle: return QStringLiteral("SyncPhase.idle");
        case SyncPhase::sending: return QStringLiteral("SyncPhase.sending");
        case SyncPhase::offline: return QStringLiteral("SyncPhase.offline");
        case SyncPhase::serverProblem: return QStringLiteral("SyncPhase.serverProblem");
        case SyncPhase::blocked: return QStringLiteral("SyncPhase.blocked");
        case SyncPhase::sessionExpired: return QStringLiteral("SyncPhase.sessionExpired");
    }
    return QStringLiteral("SyncPhase.idle");
}

std::ostream& operator<<(std::ostream& os, const ReplyVerdict& v) {
    std::visit(overloaded{
                   [&](const Accepted& a) { os << "Accepted(" << (a.body ? a.body->dump() : std::string("none")) << ')'; },
                   [&](const Refused& r) { os << "Refused(" << r.status << ')'; },
                   [&](const RetryLater& r) {
                       os << "RetryLater(" << r.phase << ", " << r.reason.toStdString() << ", ";
                       if (r.retryAfterSeconds) os << *r.retryAfterSeconds;
                       else os << "none";
                       os << ')';
                   },
                   [&](const SessionEnded&) { os << "SessionEnded"; },
                   [&](const DeviceBlocked&) { os << "DeviceBlocked"; },
               },
               v);
    return os;
}

ReplyVerdict classifyReply(const ApiResult& result) {
    return std::visit(
        overloaded{
            [](const ApiOk& ok) -> ReplyVerdict { return Accepted{ok.value}; },
            [](const ApiFailed&) -> ReplyVerdict {
                return RetryLater{SyncPhase::serverProblem, QStringLiteral("SERVER"), std::nullopt};
            },
            [](const ApiOffline&) -> ReplyVerdict {
                return RetryLater{SyncPhase::offline, QStringLiteral("OFFLINE"), std::nullopt};
            },
            [](const ApiRateLimited& r) -> ReplyVerdict {
                return RetryLater{SyncPhase::serverProblem, QStringLiteral("BUSY"), r.retryAfter};
            },
            [](const ApiUnauthorized&) -> ReplyVerdict { return SessionEnded{}; },
            [](const ApiRejected& r) -> ReplyVerdict {
                if (r.status == 403) return DeviceBlocked{};
                if (r.status == 408 || r.status == 425) {
                    return RetryLater{SyncPhase::serverProblem, RejectReason::http(r.status), std::nullopt};
                }
                return Refused{r.status};
            },
        },
        result);
}

qint64 retryDelayMs(qint64 failuresSoFar, std::optional<qint64> retryAfterSeconds, std::optional<double> jitter) {
    if (failuresSoFar < 0) throw std::invalid_argument("failuresSoFar: must not be negative");
    constexpr qint64 kFirst = 5000;
    constexpr qint64 kCap = 900000;
    constexpr qint64 kMaxRetryAfter = 3600000;
    qint64 base = kFirst;
    for (qint64 i = 0; i < failuresSoFar && base < kCap; ++i) base *= 3;
    base = std::min(base, kCap);
    double j = jitter.value_or(0.5);
    // NaN compares false everywhere: it counts as the middle.
    if (std::isnan(j)) j = 0.5;
    j = std::clamp(j, 0.0, 1.0);
    const qint64 delay = static_cast<qint64>(std::llround(static_cast<double>(base) * (0.8 + 0.4 * j)));
    if (retryAfterSeconds && *retryAfterSeconds > 0) {
        // Seconds beyond an hour are capped before multiplying, so no product overflows.
        const qint64 floor = std::min(*retryAfterSeconds, kMaxRetryAfter / 1000) * 1000;
        if (floor > delay) return floor;
    }
    return delay;
}

qint64 longestRetryWaitMs(qint64 attemptCount, const QString& reason) {
    const qint64 failuresBefore = std::max<qint64>(attemptCount - 1, 0);
    // retryDelayMs caps whatever wait a server names, so the largest one stands for all.
    const bool named = reason == QLatin1String("BUSY");
    const auto namedWait = named ? std::optional<qint64>(std::numeric_limits<qint64>::max()) : std::nullopt;
    return retryDelayMs(failuresBefore, namedWait, 1.0);
}

QString RejectReason::http(int status) { return QStringLiteral("HTTP ") + QString::number(status); }

}  // namespace tavelko
