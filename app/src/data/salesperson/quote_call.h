#pragma once

#include "data/api/api_result.h"

#include <QtGlobal>

#include <optional>
#include <variant>

namespace tavelko {

// The outcome of one call about the salesperson's quotes. As FeedResult, except that 409
// has a case of its own: a quote that can no longer be withdrawn, or a shop that holds too
// many open quotes from this salesperson.
template <class T>
struct QuoteOk {
    T value;
};
struct QuoteOffline {};
// HTTP 429; the server's Retry-After in whole seconds when it was a number of at least 1.
struct QuoteRateLimited {
    std::optional<qint64> retryAfterSeconds;
};
// The server session is gone: 401 even after a refresh, or no token could be had.
struct QuoteSessionEnded {};
// HTTP 403: this account is not an active salesperson.
struct QuoteNotSalesperson {};
struct QuoteNotFound {};
struct QuoteConflict {};
// Every other failure, and an answer that does not read.
struct QuoteUnavailable {};

template <class T>
using QuoteCall = std::variant<QuoteOk<T>, QuoteOffline, QuoteRateLimited, QuoteSessionEnded, QuoteNotSalesperson,
                               QuoteNotFound, QuoteConflict, QuoteUnavailable>;

// An answer as a quote call: its decoded value read by `parse` when it is a success.
template <class T, class Parse>
QuoteCall<T> quoteCallOf(const ApiResult& r, Parse parse) {
    if (const auto* ok = std::get_if<ApiOk>(&r)) {
        auto value = parse(ok->value);
        if (!value) return QuoteUnavailable{};
        return QuoteOk<T>{std::move(*value)};
    }
    if (std::holds_alternative<ApiOffline>(r)) return QuoteOffline{};
    if (const auto* limited = std::get_if<ApiRateLimited>(&r)) return QuoteRateLimited{limited->retryAfter};
    if (std::holds_alternative<ApiUnauthorized>(r)) return QuoteSessionEnded{};
    if (const auto* rejected = std::get_if<ApiRejected>(&r)) {
        if (rejected->status == 403) return QuoteNotSalesperson{};
        if (rejected->status == 404) return QuoteNotFound{};
        if (rejected->status == 409) return QuoteConflict{};
    }
    return QuoteUnavailable{};
}

}  // namespace tavelko
