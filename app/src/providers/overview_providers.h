#pragma once

#include "data/salesperson/quote_call.h"
#include "domain/salesperson/overview_records.h"
#include "providers/container.h"
#include "providers/feed_problem.h"
#include "providers/live_entry.h"

#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace tavelko {

// One load of an overview answer, as the screen shows it: a value, a problem, or the account
// is not an active salesperson.
template <class T>
struct OverviewLoad {
    std::optional<T> value;
    std::optional<FeedProblem> problem;
    bool notSalesperson = false;
};

// A finished call as a load: 403 is notSalesperson, offline and 429 keep their kinds, and
// every other failure (a malformed answer, 404, 409, a refused sign-in) is unavailable.
template <class T>
OverviewLoad<T> load(const QuoteCall<T>& call) {
    OverviewLoad<T> out;
    if (const auto* ok = std::get_if<QuoteOk<T>>(&call)) {
        out.value = ok->value;
    } else if (std::holds_alternative<QuoteNotSalesperson>(call)) {
        out.notSalesperson = true;
    } else if (std::holds_alternative<QuoteOffline>(call)) {
        out.problem = FeedProblem{FeedProblemKind::offline, std::nullopt};
    } else if (const auto* limited = std::get_if<QuoteRateLimited>(&call)) {
        out.problem = FeedProblem{FeedProblemKind::rateLimited, limited->retryAfterSeconds};
    } else {
        out.problem = FeedProblem{FeedProblemKind::unavailable, std::nullopt};
    }
    return out;
}

// The overview's entries. Each is built when a view first watches it and dropped, with what
// it loaded, after its last watcher leaves; a key watched again loads afresh. While an entry
// that holds a result loads again after `markOverviewStale`, it keeps offering that result;
// an answer that is no longer the latest load's is dropped. An exception inside a load marks
// the entry failed.

// The chosen period; starts at the last 7 days ending on the shop's today (the clock read
// once, when the entry is built). Set it with `emit` on the watched entry.
extern const LiveProvider<OverviewPeriod> overviewPeriodProvider;

// The overview of one period, keyed by `OverviewPeriod::key()`.
extern const LiveFamily<OverviewLoad<SalespersonOverview>> salespersonOverviewProvider;
std::shared_ptr<Live<OverviewLoad<SalespersonOverview>>> watchOverview(Container& c, const OverviewPeriod& period);

extern const LiveProvider<OverviewLoad<AreaDemand>> areaDemandProvider;

// The decline reasons of a window of days, keyed by the day count; none for any failure.
extern const LiveFamily<std::optional<DeclineReasonsAnswer>> declineReasonsForProvider;
std::shared_ptr<Live<std::optional<DeclineReasonsAnswer>>> watchDeclineReasons(Container& c, qint64 days);

// Loads again what the screen shows for `period`: its overview, the area demand and the
// decline reasons of declineDaysFor(period). Returns at once; unwatched entries are untouched.
void markOverviewStale(Container& c, const OverviewPeriod& period);
// Loads the area demand again (its section's retry).
void markAreaDemandStale(Container& c);

}  // namespace tavelko
