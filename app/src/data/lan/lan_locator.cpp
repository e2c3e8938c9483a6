/*
 * Looks for a hub by pinging the saved address, then the addresses discovery reports, until one
 * answers well or the time runs out. Discovery and timer callbacks only put work on the search's
 * queue; pump takes it off one item at a time, so the pings of one search never overlap. The
 * functions answer and fail settle a search once and wake searchWith, which then cancels the timer
 * and stops listening. Parts is shared by the locator, its coroutines and its callbacks, while
 * those callbacks hold the Search weakly.
 */
#include "data/lan/lan_locator.h"

#include "core/async.h"
#include "core/overloaded.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSet>

#include <coroutine>
#include <deque>

namespace tavelko {

struct LanLocator::Parts {
    Credentials credentials;
    std::shared_ptr<LanSettingsRepository> settings;
    std::shared_ptr<LanDiscovery> discovery;
    IdentityReader identity;
    LanClientFactory clients;
    std::shared_ptr<TimerService> timers;
    qint64 searchMs = kSearchMs;
};

// One search, from listening until its answer.
struct LanLocator::Search {
    QString shopTag;
    // Addresses not to ping again in this search: the excluded saved one and each hub already
    // pinged, so repeated announcements cost one ping.
    QSet<LanHubAddress> tried;
    // The first failure from a hub that did answer. If hubs fail as unreachable, clockOff and
    // untrusted in that order, clockOff is reported.
    std::optional<LanReach> firstReach;
    std::deque<SearchWork> queue;
    bool pumping = false;
    // Set by the timer: hubs still queued are then skipped, though a ping under way may still
    // succeed.
    bool stopped = false;
    std::optional<LanLocateResult> result;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;
    Subscription listening;
    TimerHandle timer;

    bool done() const { return result.has_value() || error != nullptr; }
};

namespace {

// Resumes the search's caller once it has its answer.
struct SearchAnswered {
    // Holds the search, and with it the slot below, while the caller is suspended.
    std::shared_ptr<void> keep;
    bool ready;
    std::coroutine_handle<>* slot;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<> h) { *slot = h; }
    void await_resume() const noexcept {}
};

// The caller resumes from the event loop, never inside the discovery's or the timer's callback.
void resumeLater(std::coroutine_handle<> h) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), [h] { h.resume(); }, Qt::QueuedConnection);
}

// An error name not listed here counts as untrusted.
LanReach reachOfHint(const LanError& error) {
    if (error.error == QLatin1String("key_version")) return LanReach::keyOutOfDate;
    if (error.error == QLatin1String("stale_time")) return LanReach::clockOff;
    if (error.error == QLatin1String("unauthorized") || error.error == QLatin1String("replayed"))
        return LanReach::unauthorized;
    return LanReach::untrusted;
}

}  // namespace

// The lambda asks the key service on each call, so a key set refreshed later is picked up.
LanLocator::LanLocator(std::shared_ptr<LanKeyService> keys, std::shared_ptr<LanSettingsRepository> settings,
                       std::shared_ptr<LanDiscovery> discovery, IdentityReader identity, LanClientFactory clients,
                       std::shared_ptr<TimerService> timers, qint64 searchMs)
    : LanLocator([keys] { return keys->credentials(); }, std::move(settings), std::move(discovery),
                 std::move(identity), std::move(clients), std::move(timers), searchMs) {}

LanLocator::LanLocator(Credentials credentials, std::shared_ptr<LanSettingsRepository> settings,
                       std::shared_ptr<LanDiscovery> discovery, IdentityReader identity, LanClientFactory clients,
                       std::shared_ptr<TimerService> timers, qint64 searchMs)
    : parts_(std::make_shared<Parts>(Parts{std::move(credentials), std::move(settings), std::move(discovery),
                                           std::move(identity), std::move(clients), std::move(timers), searchMs})) {}

LanLocator::~LanLocator() = default;

QCoro::Task<LanLocateResult> LanLocator::locate() {
    auto parts = parts_;
    if (!parts->credentials()) co_return LanHubNotReached{LanReach::noKey};

    const std::optional<LanHubAddress> saved = co_await parts->settings->savedAddress();
    std::optional<LanReach> savedReach;
    if (saved) {
        LanLocateResult first = co_await pingWith(parts, *saved);
        if (std::holds_alternative<LanHubReached>(first)) co_return first;
        if (const auto* no = std::get_if<LanHubNotReached>(&first)) savedReach = no->reach;
    }

    // The saved address is passed on as already tried, so a saved hub that has just failed is not
    // pinged again when discovery announces it too.
    LanLocateResult found = co_await searchWith(parts, saved);
    const auto* no = std::get_if<LanHubNotReached>(&found);
    if (!no || no->reach != LanReach::noneFound) co_return found;
    // A saved hub that answered, but not well, says more than "none found".
    if (!savedReach || *savedReach == LanReach::unreachable) co_return found;
    // For example, a saved hub that answered "stale_time" gives clockOff when the search finds no
    // other.
    co_return LanHubNotReached{*savedReach};
}

QCoro::Task<LanLocateResult> LanLocator::tryTyped(QString text) {
    auto parts = parts_;
    const LanAddressParse parsed = parseLanHubAddress(text);
    // Parsed before the key check, so a mistyped address is reported as such even on a device with
    // no key.
    if (const auto* problem = std::get_if<LanAddressProblem>(&parsed)) co_return LanBadAddress{*problem};
    if (!parts->credentials()) co_return LanHubNotReached{LanReach::noKey};
    co_return co_await pingWith(parts, std::get<LanHubAddress>(parsed));
}

QCoro::Task<void> LanLocator::forget() {
    auto parts = parts_;
    co_await parts->settings->forgetAddress();
}

QCoro::Task<LanLocateResult> LanLocator::ping(LanHubAddress address) {
    auto parts = parts_;
    co_return co_await pingWith(parts, std::move(address));
}

QCoro::Task<LanLocateResult> LanLocator::pingWith(std::shared_ptr<Parts> parts, LanHubAddress address) {
    std::unique_ptr<LanHubClient> client = parts->clients(address);
    // Closes the client also when the wait ends in an exception. On the normal path close runs
    // twice, so it must allow a second call.
    struct Closer {
        LanHubClient* c;
        ~Closer() { c->close(); }
    } closer{client.get()};

    LanResult<LanPing> answer = co_await client->ping();
    client->close();
    const std::optional<LanReach> reach = std::visit(
        overloaded{
            [](const LanSuccess<LanPing>& ok) -> std::optional<LanReach> {
                if (ok.value.protocol == 1) return std::nullopt;
                return LanReach::untrusted;
            },
            [](const LanHint& hint) -> std::optional<LanReach> { return reachOfHint(hint.error); },
            [](const LanHubError&) -> std::optional<LanReach> { return LanReach::untrusted; },
            [](const LanUnreachable&) -> std::optional<LanReach> { return LanReach::unreachable; },
            [](const LanUntrusted&) -> std::optional<LanReach> { return LanReach::untrusted; },
        },
        answer);
    if (reach) co_return LanHubNotReached{*reach};
    // Awaited before the answer is returned: if saving throws, the caller gets that exception and
    // not a found hub.
    co_await parts->settings->saveAddress(address);
    co_return LanHubReached{std::move(address)};
}

void LanLocator::answer(Search& search, LanLocateResult result) {
    if (search.done()) return;
    search.result = std::move(result);
    // Taking the handle out of the slot means the caller is resumed only once. With no waiter yet,
    // searchWith sees done() and does not suspend.
    if (auto h = std::exchange(search.waiter, nullptr)) resumeLater(h);
}

void LanLocator::fail(Search& search, std::exception_ptr error) {
    if (search.done()) return;
    search.error = std::move(error);
    if (auto h = std::exchange(search.waiter, nullptr)) resumeLater(h);
}

void LanLocator::enqueue(std::shared_ptr<Parts> parts, std::shared_ptr<Search> search, SearchWork work) {
    if (search->done()) return;
    search->queue.push_back(std::move(work));
    if (search->pumping) return;
    // Set before pump starts, since a QCoro task runs at once up to its first wait: an item added
    // meanwhile joins the queue instead of starting a second pump.
    search->pumping = true;
    launchDetached(pump(std::move(parts), std::move(search)));
}

QCoro::Task<void> LanLocator::pump(std::shared_ptr<Parts> parts, std::shared_ptr<Search> search) {
    try {
        while (!search->queue.empty() && !search->done()) {
            SearchWork work = std::move(search->queue.front());
            search->queue.pop_front();
            if (std::holds_alternative<SearchEnd>(work)) {
                // Reached after the items queued ahead of it. When discovery ends by itself those
                // hubs are still pinged first; after the timer they are skipped.
                answer(*search, LanHubNotReached{search->firstReach.value_or(LanReach::noneFound)});
                continue;
            }
            const LanFoundHub& hub = std::get<LanFoundHub>(work);
            if (search->stopped || hub.shopTag != search->shopTag || search->tried.contains(hub.address)) continue;
            search->tried.insert(hub.address);
            LanLocateResult result = co_await pingWith(parts, hub.address);
            // The search can be settled during the ping, as when discover reports a hub and then
            // throws.
            if (search->done()) break;
            if (std::holds_alternative<LanHubReached>(result)) {
                answer(*search, std::move(result));
            } else if (const auto* no = std::get_if<LanHubNotReached>(&result)) {
                if (no->reach != LanReach::unreachable && !search->firstReach) search->firstReach = no->reach;
            }
        }
    } catch (...) {
        fail(*search, std::current_exception());
    }
    // Work left over after an answer is dropped. When the queue merely ran empty, clearing the
    // flag lets the next item start a new pump.
    search->queue.clear();
    search->pumping = false;
}

QCoro::Task<LanLocateResult> LanLocator::searchWith(std::shared_ptr<Parts> parts,
                                                   std::optional<LanHubAddress> excluded) {
    const std::optional<DeviceIdentity> identity = co_await parts->identity();
    // Without an identity there is no shop tag to compare announcements with, so no search is
    // started.
    if (!identity) co_return LanHubNotReached{LanReach::noneFound};

    auto search = std::make_shared<Search>();
    search->shopTag = lanShopTag(identity->shopId);
    if (excluded) search->tried.insert(*excluded);

    // Weak, since the search holds the handles of the timer and the subscription: a strong
    // reference in their callbacks could form a cycle.
    std::weak_ptr<Search> weak = search;
    search->timer = parts->timers->singleShot(parts->searchMs, [parts, weak] {
        auto s = weak.lock();
        if (!s || s->done()) return;
        s->stopped = true;
        try {
            s->listening.reset();
        } catch (...) {
        }
        enqueue(parts, s, SearchEnd{});
    });
    try {
        search->listening = parts->discovery->discover(
            [parts, weak](LanFoundHub hub) {
                if (auto s = weak.lock()) enqueue(parts, s, std::move(hub));
            },
            [parts, weak](bool) {
                if (auto s = weak.lock()) enqueue(parts, s, SearchEnd{});
            });
    } catch (...) {
        answer(*search, LanHubNotReached{search->firstReach.value_or(LanReach::noneFound)});
    }

    // Does not suspend when the search is settled already, as after a throw from discover.
    co_await SearchAnswered{search, search->done(), &search->waiter};

    search->timer.cancel();
    try {
        search->listening.reset();
    } catch (...) {
    }
    if (search->error) std::rethrow_exception(search->error);
    co_return *search->result;
}

}  // namespace tavelko
