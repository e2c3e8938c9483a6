#pragma once

#include "data/api/api_result.h"

#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <variant>

namespace tavelko {

// The state of background sync as the status bar shows it.
enum class SyncPhase {
    idle,           // nothing is being sent and no failure is outstanding
    sending,        // an event is being sent, or the last one of this pass was accepted
    offline,        // the server could not be reached
    serverProblem,  // the server failed, was busy, asked to come back later, or the work failed
    blocked,        // the server refused this device; sync halts until resumed
    sessionExpired, // the sign-in is over; sync halts until resumed
};

// "SyncPhase." followed by the member name.
QString syncPhaseText(SyncPhase phase);
inline std::ostream& operator<<(std::ostream& os, SyncPhase p) { return os << syncPhaseText(p).toStdString(); }

// What one server reply means for background work.
struct Accepted {
    std::optional<nlohmann::ordered_json> body;  // nothing for an empty body
    bool operator==(const Accepted&) const = default;
};
// Sending the same request again will not help.
struct Refused {
    int status = 0;
    bool operator==(const Refused&) const = default;
};
// A transient failure: try again later, showing `phase`.
struct RetryLater {
    SyncPhase phase = SyncPhase::serverProblem;
    QString reason;  // "SERVER", "OFFLINE", "BUSY", "ERROR" or "HTTP " and the status
    std::optional<qint64> retryAfterSeconds;
    bool operator==(const RetryLater&) const = default;
};
struct SessionEnded {
    bool operator==(const SessionEnded&) const = default;
};
struct DeviceBlocked {
    bool operator==(const DeviceBlocked&) const = default;
};
using ReplyVerdict = std::variant<Accepted, Refused, RetryLater, SessionEnded, DeviceBlocked>;

std::ostream& operator<<(std::ostream& os, const ReplyVerdict& v);

// Every case of ApiResult has exactly one verdict; an answer that could not be read
// arrives as ApiFailed and is never taken as accepted.
ReplyVerdict classifyReply(const ApiResult& result);

// The verdict of a call that failed with an error of its own.
inline RetryLater unexpectedFailure() { return RetryLater{SyncPhase::serverProblem, QStringLiteral("ERROR"), {}}; }

// Milliseconds to wait before the next attempt: 5 s tripled per earlier failure up to 15
// minutes, scaled by 80 % to 120 % by `jitter` (0.5 when absent, clamped to 0..1), and never
// less than the server's retry-after (itself capped at one hour).
qint64 retryDelayMs(qint64 failuresSoFar, std::optional<qint64> retryAfterSeconds = std::nullopt,
                    std::optional<double> jitter = std::nullopt);

// The longest wait `retryDelayMs` gives an outbox event after `attemptCount` failed
// attempts whose last one left `reason`, whatever the jitter; only a busy server ("BUSY")
// can have named a longer wait of its own. A stored retry time further ahead than this
// was set by a clock that has since gone back.
qint64 longestRetryWaitMs(qint64 attemptCount, const QString& reason);

// The stored reason of an event the server refused.
struct RejectReason {
    static QString http(int status);
};

// The result of one run of a background pull or poll.
struct PullComplete {
    int pages = 0;
    int items = 0;
    bool operator==(const PullComplete&) const = default;
};
struct PullSkipped {
    bool operator==(const PullSkipped&) const = default;
};
struct PullRetry {
    std::optional<qint64> retryAfterSeconds;
    bool operator==(const PullRetry&) const = default;
};
struct PullBlocked {
    bool operator==(const PullBlocked&) const = default;
};
struct PullSessionEnded {
    bool operator==(const PullSessionEnded&) const = default;
};
using PullOutcome = std::variant<PullComplete, PullSkipped, PullRetry, PullBlocked, PullSessionEnded>;

}  // namespace tavelko
