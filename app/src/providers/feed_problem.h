#pragma once

#include <QtGlobal>

#include <optional>

namespace tavelko {

enum class FeedProblemKind { offline, rateLimited, unavailable };

// Why a salesperson list could not load; the seconds only with rateLimited, when the server
// named a wait.
struct FeedProblem {
    FeedProblemKind kind = FeedProblemKind::unavailable;
    std::optional<qint64> retryAfterSeconds;
    bool operator==(const FeedProblem&) const = default;
};

}  // namespace tavelko
