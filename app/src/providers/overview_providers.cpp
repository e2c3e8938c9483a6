#include "providers/overview_providers.h"

#include "core/async.h"
#include "domain/report_range.h"
#include "providers/core_providers.h"
#include "providers/salesperson_api_providers.h"

#include <QStringList>

#include <functional>
#include <map>
#include <utility>

namespace tavelko {

namespace {

// What asks a watched entry to load again: one counter per entry and key.
struct OverviewReloads {
    std::map<QString, Observable<quint64>> marks;
    Observable<quint64>& of(const QString& name) { return marks[name]; }
    void bump(const QString& name) {
        auto& mark = of(name);
        mark.set(mark.get() + 1);
    }
};

const Provider<OverviewReloads> overviewReloadsProvider{"overviewReloadsProvider",
                                                        [](Container&) { return std::make_shared<OverviewReloads>(); }};

QString overviewMark(const QString& periodKey) { return QStringLiteral("overview ") + periodKey; }
QString declineMark(qint64 days) { return QStringLiteral("decline ") + QString::number(days); }
const QString kAreaMark = QStringLiteral("area");

// The loads of one entry: each gets the next number, and only the latest one's answer lands.
struct Loads {
    quint64 latest = 0;
};

template <class V>
using Fetch = std::function<QCoro::Task<V>(const SalespersonApi&)>;

template <class V>
QCoro::Task<void> loadOnce(std::shared_ptr<SalespersonApi> api, Fetch<V> fetch, std::weak_ptr<Loads> loads,
                           quint64 number, Live<V>* out) {
    std::optional<V> value;
    bool failed = false;
    try {
        value = co_await fetch(*api);
    } catch (...) {
        failed = true;
    }
    // The entry is gone, or a later load was asked for: this answer is dropped.
    const auto still = loads.lock();
    if (!still || still->latest != number) co_return;
    if (failed) {
        out->fail();
    } else {
        out->emit(std::move(*value));
    }
}

// Loads now and again whenever the entry's mark moves, while the entry lives.
template <class V>
void startLoading(Container& c, Live<V>& live, const QString& mark, Fetch<V> fetch) {
    auto loads = std::make_shared<Loads>();
    live.keepAlive(loads);
    Container* container = &c;
    Live<V>* out = &live;
    auto run = [container, out, fetch, weak = std::weak_ptr<Loads>(loads)] {
        auto current = weak.lock();
        if (!current) return;
        const quint64 number = ++current->latest;
        launchDetached(loadOnce<V>(container->readShared(salespersonApiProvider), fetch, weak, number, out));
    };
    live.keep(c.read(overviewReloadsProvider).of(mark).subscribe([run](const quint64&) { run(); }));
    run();
}

template <class T>
Fetch<OverviewLoad<T>> asLoad(std::function<QCoro::Task<QuoteCall<T>>(const SalespersonApi&)> call) {
    return [call](const SalespersonApi& api) -> QCoro::Task<OverviewLoad<T>> {
        const QuoteCall<T> answer = co_await call(api);
        co_return load(answer);
    };
}

}  // namespace

const LiveProvider<OverviewPeriod> overviewPeriodProvider{
    "overviewPeriodProvider", [](Container& c, Live<OverviewPeriod>& live) {
        live.emit(OverviewPeriod::of(OverviewPeriodKind::days7, shopLocalDate(c.read(nowMillisProvider)())));
    }};

const LiveFamily<OverviewLoad<SalespersonOverview>> salespersonOverviewProvider{
    "salespersonOverviewProvider", [](Container& c, const QString& key, Live<OverviewLoad<SalespersonOverview>>& live) {
        // The key is "kind from to".
        const QStringList parts = key.split(u' ');
        const QString from = parts.value(1);
        const QString to = parts.value(2);
        startLoading<OverviewLoad<SalespersonOverview>>(
            c, live, overviewMark(key),
            asLoad<SalespersonOverview>([from, to](const SalespersonApi& api) { return api.overview(from, to); }));
    }};

std::shared_ptr<Live<OverviewLoad<SalespersonOverview>>> watchOverview(Container& c, const OverviewPeriod& period) {
    return watchLive(c, salespersonOverviewProvider, period.key());
}

const LiveProvider<OverviewLoad<AreaDemand>> areaDemandProvider{
    "areaDemandProvider", [](Container& c, Live<OverviewLoad<AreaDemand>>& live) {
        startLoading<OverviewLoad<AreaDemand>>(
            c, live, kAreaMark, asLoad<AreaDemand>([](const SalespersonApi& api) { return api.areaDemand(); }));
    }};

const LiveFamily<std::optional<DeclineReasonsAnswer>> declineReasonsForProvider{
    "declineReasonsForProvider", [](Container& c, const QString& key, Live<std::optional<DeclineReasonsAnswer>>& live) {
        const qint64 days = key.toLongLong();
        startLoading<std::optional<DeclineReasonsAnswer>>(
            c, live, declineMark(days),
            [days](const SalespersonApi& api) -> QCoro::Task<std::optional<DeclineReasonsAnswer>> {
                const auto answer = co_await api.declineReasons(days);
                if (const auto* ok = std::get_if<QuoteOk<DeclineReasonsAnswer>>(&answer)) co_return ok->value;
                co_return std::nullopt;
            });
    }};

std::shared_ptr<Live<std::optional<DeclineReasonsAnswer>>> watchDeclineReasons(Container& c, qint64 days) {
    return watchLive(c, declineReasonsForProvider, QString::number(days));
}

void markOverviewStale(Container& c, const OverviewPeriod& period) {
    auto& reloads = c.read(overviewReloadsProvider);
    reloads.bump(overviewMark(period.key()));
    reloads.bump(kAreaMark);
    reloads.bump(declineMark(declineDaysFor(period)));
}

void markAreaDemandStale(Container& c) { c.read(overviewReloadsProvider).bump(kAreaMark); }

}  // namespace tavelko
