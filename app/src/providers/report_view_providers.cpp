/*
 * Works out which report period is shown and feeds the cached reports for it to live entries. The
 * presets come from the clock, the user's choice selects one of them or the custom range, and the
 * period-bound entries watch the cache for that period and the signed-in identity. A change of
 * either ends the old watch and starts another, while the outlook follows the identity alone.
 * Entries that follow other values subscribe first and then run once by hand, so they need no
 * change to get going.
 */
#include "providers/report_view_providers.h"

#include "providers/core_providers.h"
#include "providers/report_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

namespace tavelko {

namespace {

// Given to a cache watch whose failed query must not mark the entry failed.
void ignoreError(std::exception_ptr) {}

using Identity = std::optional<DeviceIdentity>;

using OnError = std::function<void(std::exception_ptr)>;

// Feeds `live` from a cache watch of the signed-in identity and the shown period, and marks
// it failed when the cache's query fails. When either input changes the old watch ends and a
// new one starts; until the period is known the entry stays loading.
template <class T>
void watchPerRange(
    Container& c, Live<T>& live,
    std::function<Subscription(const Identity&, const ReportRange&, std::function<void(T)>, OnError)> watch) {
    auto range = watchLive(c, selectedRangeValueProvider);
    auto current = std::make_shared<Subscription>();
    live.keepAlive(range);
    live.keepAlive(current);
    Observable<Identity>* identity = &c.read(deviceIdentityProvider);
    Live<T>* out = &live;
    // Raw pointers are enough here because live holds both objects through keepAlive. A shared
    // range captured in this lambda would make one of range's own subscribers an owner of range.
    auto resubscribe = [out, current = current.get(), identity, range = range.get(), watch] {
        // Ended before the check below, so a missing period leaves no watch running for the former
        // identity or dates. It also keeps the old and new watch from overlapping, since the
        // assignment alone would start the new one first.
        current->reset();
        // Two checks: the entry may have no value yet, and the value it has may be a null pointer.
        const auto& shown = range->value();
        if (!shown || !*shown) return;
        *current = watch(
            identity->get(), **shown, [out](T v) { out->emit(std::move(v)); },
            [out](std::exception_ptr) { out->fail(); });
    };
    live.keep(identity->subscribe([resubscribe](const auto&) { resubscribe(); }));
    live.keep(range->subscribe([resubscribe](const auto&) { resubscribe(); }));
    resubscribe();
}

// Each call makes new shared objects, so two lists with equal dates still differ by pointer.
std::vector<RangeRef> rangesNow(qint64 nowMs) {
    std::vector<RangeRef> ranges;
    for (auto& r : reportRanges(nowMs)) ranges.push_back(std::make_shared<const ReportRange>(std::move(r)));
    return ranges;
}

template <class Board>
using Snapshot = std::optional<BoardSnapshot<Board>>;

}  // namespace

QString reportsTabName(ReportsTab tab) {
    switch (tab) {
        case ReportsTab::overview: return QStringLiteral("overview");
        case ReportsTab::products: return QStringLiteral("products");
        case ReportsTab::stock: return QStringLiteral("stock");
    }
    // Reached only by a value outside the enum.
    return {};
}

// With the custom key and a null custom range, wanted becomes last30Days and that preset is
// returned; with the last30Days key, a custom range that is still set is passed over.
RangeRef rangeFor(ReportRangeKey key, const RangeRef& custom, const std::vector<RangeRef>& presets) {
    if (key == ReportRangeKey::custom && custom) return custom;
    const ReportRangeKey wanted = key == ReportRangeKey::custom ? ReportRangeKey::last30Days : key;
    for (const auto& r : presets) {
        if (r && r->key == wanted) return r;
    }
    // No preset has the wanted key, for example because the list is empty. Callers must check for
    // null.
    return nullptr;
}

const LiveProvider<std::vector<RangeRef>> reportRangesProvider{
    "reportRangesProvider",
    [](Container& c, Live<std::vector<RangeRef>>& live) { live.emit(rangesNow(c.read(nowMillisProvider)())); }};

void renewReportRanges(Container& c) {
    const auto live = watchLive(c, reportRangesProvider);
    std::vector<RangeRef> fresh = rangesNow(c.read(nowMillisProvider)());
    const std::vector<RangeRef> shown = live->valueOr({});
    // Compared by key and dates, as the fresh pointers never equal the shown ones. Lists of
    // different lengths count as different, so an empty shown list is replaced by any presets.
    // When all match, the old pointers stay and the watches built on them are not restarted.
    const bool same =
        std::equal(shown.begin(), shown.end(), fresh.begin(), fresh.end(), [](const RangeRef& a, const RangeRef& b) {
            return a && b && a->key == b->key && a->from == b->from && a->to == b->to;
        });
    if (!same) live->emit(std::move(fresh));
}

const LiveProvider<RangeRef> selectedRangeValueProvider{
    "selectedRangeValueProvider", [](Container& c, Live<RangeRef>& live) {
        auto presets = watchLive(c, reportRangesProvider);
        live.keepAlive(presets);
        Observable<ReportRangeKey>* key = &c.read(selectedRangeProvider);
        Observable<RangeRef>* custom = &c.read(customRangeProvider);
        Live<RangeRef>* out = &live;
        auto run = [out, key, custom, presets = presets.get()] {
            // Without a matching range nothing is emitted, so the entry keeps the period it had or
            // goes on waiting for its first one.
            if (auto r = rangeFor(key->get(), custom->get(), presets->valueOr({}))) out->emit(std::move(r));
        };
        live.keep(key->subscribe([run](const auto&) { run(); }));
        live.keep(custom->subscribe([run](const auto&) { run(); }));
        live.keep(presets->subscribe([run](const auto&) { run(); }));
        run();
    }};

const LiveProvider<std::optional<ProfitSnapshot>> profitSnapshotProvider{
    "profitSnapshotProvider", [](Container& c, Live<std::optional<ProfitSnapshot>>& live) {
        ProfitCacheRepository* profits = &c.read(profitCacheRepositoryProvider);
        // The one period-bound entry here that passes onError on, so a failed profit query marks
        // it failed.
        watchPerRange<std::optional<ProfitSnapshot>>(
            c, live, [profits](const Identity& id, const ReportRange& range, auto onValue, OnError onError) {
                return profits->watch(id, range.from, range.to, std::move(onValue), std::move(onError));
            });
    }};

const LiveProvider<std::optional<ProfitSnapshot>> previousProfitProvider{
    "previousProfitProvider", [](Container& c, Live<std::optional<ProfitSnapshot>>& live) {
        ProfitCacheRepository* profits = &c.read(profitCacheRepositoryProvider);
        watchPerRange<std::optional<ProfitSnapshot>>(
            c, live, [profits](const Identity& id, const ReportRange& range, auto onValue, OnError) {
                const auto previous = previousPeriodOf(range);
                // With no earlier period to compare, the entry gets its empty value at once
                // instead of staying without one. The empty subscription replaces the ended watch
                // and leaves nothing to stop at the next change.
                if (!previous) {
                    onValue(std::nullopt);
                    return Subscription();
                }
                // A failed query for the comparison period leaves this entry unmarked; the shown
                // period's profit has its own entry and its own error path.
                return profits->watch(id, previous->from, previous->to, std::move(onValue), ignoreError);
            });
    }};

const LiveProvider<Snapshot<ProductsBoard>> productsBoardProvider{
    "productsBoardProvider", [](Container& c, Live<Snapshot<ProductsBoard>>& live) {
        ReportsBoardCacheRepository* boards = &c.read(reportsBoardCacheRepositoryProvider);
        // Follows the same identity and period as the profit entry, but a failed query is ignored.
        watchPerRange<Snapshot<ProductsBoard>>(
            c, live, [boards](const Identity& id, const ReportRange& range, auto onValue, OnError) {
                return boards->watchProducts(id, range.from, range.to, std::move(onValue), ignoreError);
            });
    }};

const LiveProvider<Snapshot<HoursBoard>> hoursBoardProvider{
    "hoursBoardProvider", [](Container& c, Live<Snapshot<HoursBoard>>& live) {
        ReportsBoardCacheRepository* boards = &c.read(reportsBoardCacheRepositoryProvider);
        watchPerRange<Snapshot<HoursBoard>>(
            c, live, [boards](const Identity& id, const ReportRange& range, auto onValue, OnError) {
                return boards->watchHours(id, range.from, range.to, std::move(onValue), ignoreError);
            });
    }};

// Does by hand what watchPerRange does, without the period: a new choice of dates never restarts
// this watch.
const LiveProvider<Snapshot<OutlookBoard>> outlookBoardProvider{
    "outlookBoardProvider", [](Container& c, Live<Snapshot<OutlookBoard>>& live) {
        ReportsBoardCacheRepository* boards = &c.read(reportsBoardCacheRepositoryProvider);
        auto current = std::make_shared<Subscription>();
        live.keepAlive(current);
        Observable<Identity>* identity = &c.read(deviceIdentityProvider);
        Live<Snapshot<OutlookBoard>>* out = &live;
        auto resubscribe = [out, current = current.get(), identity, boards] {
            // The former identity's watch ends before the next begins, so its late values cannot
            // overwrite the new identity's board.
            current->reset();
            *current = boards->watchOutlook(
                identity->get(), [out](const Snapshot<OutlookBoard>& v) { out->emit(v); }, ignoreError);
        };
        live.keep(identity->subscribe([resubscribe](const auto&) { resubscribe(); }));
        resubscribe();
    }};

}  // namespace tavelko
