#pragma once

#include "core/observable.h"
#include "providers/container.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tavelko {

// The shared state of one watched stream entry: its current value (nothing until the
// first emission) and what feeds it. Upstream entries and source subscriptions live as
// long as this object; the sources end first.
template <class T>
class Live {
public:
    Live() = default;
    Live(const Live&) = delete;
    Live& operator=(const Live&) = delete;

    const std::optional<T>& value() const { return value_.get(); }
    // The current value, or `fallback` while there is none.
    T valueOr(T fallback) const { return value_.get() ? *value_.get() : std::move(fallback); }
    // The source failed since its last value; the value stays the last one given.
    bool failed() const { return failed_.get(); }
    // Called after every change of the value or of the failure; an equal value notifies nobody.
    Subscription subscribe(std::function<void(const std::optional<T>&)> fn) {
        auto onFailure = std::make_shared<Subscription>(failed_.subscribe([this, fn](bool) { fn(value_.get()); }));
        Subscription onValue = value_.subscribe(std::move(fn));
        auto both = std::make_shared<Subscription>(std::move(onValue));
        return Subscription([both, onFailure] {
            both->reset();
            onFailure->reset();
        });
    }

    // For the entry's start: publish a value or the source's failure, keep a source or an
    // upstream entry. A new value ends the failure.
    void emit(T v) {
        failed_.set(false);
        value_.set(std::optional<T>(std::move(v)));
    }
    void fail() { failed_.set(true); }
    void keep(Subscription source) { sources_.push_back(std::move(source)); }
    void keepAlive(std::shared_ptr<void> upstream) { upstream_.push_back(std::move(upstream)); }
    // Ends every source kept so far (a start that re-subscribes when an input changes).
    void dropSources() { sources_.clear(); }

private:
    Observable<std::optional<T>> value_;
    Observable<bool> failed_{false};
    std::vector<std::shared_ptr<void>> upstream_;
    std::vector<Subscription> sources_;  // after upstream_: ends before it
};

// How long a built stream entry lives: while someone watches it (dropped), or for the
// life of the container once built (kept).
enum class LiveLifetime { dropped, kept };

// A stream entry: `start` subscribes its sources and emits into the `Live`. It runs once
// per build; a dropped entry is built afresh on the next watch after its last watcher left.
template <class T>
class LiveProvider {
public:
    using Start = std::function<void(Container&, Live<T>&)>;
    LiveProvider(const char* name, Start start, LiveLifetime lifetime = LiveLifetime::dropped)
        : name_(name), start_(std::move(start)), lifetime_(lifetime) {}
    LiveProvider(const LiveProvider&) = delete;
    LiveProvider& operator=(const LiveProvider&) = delete;

    const char* name() const { return name_; }
    const Start& start() const { return start_; }
    LiveLifetime lifetime() const { return lifetime_; }

private:
    const char* name_;
    Start start_;
    LiveLifetime lifetime_;
};

// A family of stream entries keyed by an id (a draft id, a product id); each key is an
// entry of its own.
template <class T>
class LiveFamily {
public:
    using Start = std::function<void(Container&, const QString& key, Live<T>&)>;
    LiveFamily(const char* name, Start start, LiveLifetime lifetime = LiveLifetime::dropped)
        : name_(name), start_(std::move(start)), lifetime_(lifetime) {}
    LiveFamily(const LiveFamily&) = delete;
    LiveFamily& operator=(const LiveFamily&) = delete;

    const char* name() const { return name_; }
    const Start& start() const { return start_; }
    LiveLifetime lifetime() const { return lifetime_; }

private:
    const char* name_;
    Start start_;
    LiveLifetime lifetime_;
};

// The built stream entries of one container.
struct LiveRegistry {
    std::map<std::pair<const void*, QString>, std::weak_ptr<void>> built;
    std::vector<std::shared_ptr<void>> kept;
};

inline const Provider<LiveRegistry> liveRegistryProvider{
    "liveRegistryProvider", [](Container&) { return std::make_shared<LiveRegistry>(); }};

namespace detail {
template <class T, class StartFn>
std::shared_ptr<Live<T>> watchLiveEntry(Container& c, const void* id, const QString& key, LiveLifetime lifetime,
                                        StartFn&& start) {
    auto& registry = c.read(liveRegistryProvider);
    const auto slot = std::make_pair(id, key);
    if (auto it = registry.built.find(slot); it != registry.built.end()) {
        if (auto alive = it->second.lock()) return std::static_pointer_cast<Live<T>>(alive);
    }
    if (registry.built.size() >= 256) {
        std::erase_if(registry.built, [](const auto& entry) { return entry.second.expired(); });
    }
    auto live = std::make_shared<Live<T>>();
    registry.built[slot] = live;
    if (lifetime == LiveLifetime::kept) registry.kept.push_back(live);
    start(*live);
    return live;
}
}  // namespace detail

// Watches a stream entry: the same object for every watcher while one holds it.
template <class T>
std::shared_ptr<Live<T>> watchLive(Container& c, const LiveProvider<T>& p) {
    return detail::watchLiveEntry<T>(c, &p, QString(), p.lifetime(), [&](Live<T>& live) { p.start()(c, live); });
}

template <class T>
std::shared_ptr<Live<T>> watchLive(Container& c, const LiveFamily<T>& p, const QString& key) {
    return detail::watchLiveEntry<T>(c, &p, key, p.lifetime(), [&](Live<T>& live) { p.start()(c, key, live); });
}

}  // namespace tavelko
