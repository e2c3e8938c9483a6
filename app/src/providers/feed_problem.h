#pragma once

#include "data/salesperson/feed_result.h"

#include <QtGlobal>

#include <optional>
#include <variant>

namespace tavelko {

// The failure a salesperson feed screen shows.
enum class FeedProblemKind { offline, rateLimited, unavailable };

struct FeedProblem {
    FeedProblemKind kind = FeedProblemKind::unavailable;
    // Only for rateLimited, when the server said how long to wait.
    std::optional<qint64> retryAfterSeconds;
    bool operator==(const FeedProblem&) const = default;
};

// The problem a feed result stands for; nothing for data, the session's end and the
// account that is not an active salesperson.
template <class T>
std::optional<FeedProblem> problemOf(const FeedResult<T>& result) {
    if (std::holds_alternative<FeedOffline>(result)) return FeedProblem{FeedProblemKind::offline, std::nullopt};
    if (const auto* limited = std::get_if<FeedRateLimited>(&result)) {
        return FeedProblem{FeedProblemKind::rateLimited, limited->retryAfterSeconds};
    }
    if (std::holds_alternative<FeedUnavailable>(result) || std::holds_alternative<FeedNotFound>(result)) {
        return FeedProblem{FeedProblemKind::unavailable, std::nullopt};
    }
    return std::nullopt;
}

}  // namespace tavelko
