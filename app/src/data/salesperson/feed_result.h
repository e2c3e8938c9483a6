#pragma once

#include "data/api/api_result.h"

#include <QtGlobal>

#include <optional>
#include <variant>

namespace tavelko {

// The outcome of one salesperson call.
template <class T>
struct FeedData {
    T value;
};
struct FeedOffline {};
// HTTP 429; the server's Retry-After in whole seconds when it was a number of at least 1.
struct FeedRateLimited {
    std::optional<qint64> retryAfterSeconds;
};
// The server session is gone: 401 even after a refresh, or no token could be had.
struct FeedSessionEnded {};
// HTTP 403: this account is not an active salesperson.
struct FeedNotSalesperson {};
struct FeedNotFound {};
// Every other failure (409 included), and an answer that does not read.
struct FeedUnavailable {};

template <class T>
using FeedResult = std::variant<FeedData<T>, FeedOffline, FeedRateLimited, FeedSessionEnded, FeedNotSalesperson,
                                FeedNotFound, FeedUnavailable>;

// An answer as a feed result: its decoded value read by `parse` when it is a success.
template <class T, class Parse>
FeedResult<T> feedResultOf(const ApiResult& r, Parse parse) {
    if (const auto* ok = std::get_if<ApiOk>(&r)) {
        auto value = parse(ok->value);
        if (!value) return FeedUnavailable{};
        return FeedData<T>{std::move(*value)};
    }
    if (std::holds_alternative<ApiOffline>(r)) return FeedOffline{};
    if (const auto* limited = std::get_if<ApiRateLimited>(&r)) return FeedRateLimited{limited->retryAfter};
    if (std::holds_alternative<ApiUnauthorized>(r)) return FeedSessionEnded{};
    if (const auto* rejected = std::get_if<ApiRejected>(&r)) {
        if (rejected->status == 403) return FeedNotSalesperson{};
        if (rejected->status == 404) return FeedNotFound{};
    }
    return FeedUnavailable{};
}

}  // namespace tavelko
