#include "providers/sync_providers.h"

#include "core/async.h"

#include <QRandomGenerator>

namespace tavelko {

double jitter() {
    // General-purpose, not cryptographic: it only spreads retries out.
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator.generateDouble();
}

namespace {

void ignoreError(std::exception_ptr) {}

template <class T, class Watch>
void feedFrom(Live<T>& live, Watch watch) {
    auto* out = &live;
    live.keep(watch([out](const T& value) { out->emit(value); }));
}

// What a settings feed computes from one read of both stores.
template <class T>
using SettingsFigure = T (*)(const ShopPaymentSettings&, const ShopDiscoverySettings&);

struct SettingsFeedState {
    bool alive = true;
    quint64 asked = 0;   // reads started
    quint64 shown = 0;   // the read whose value was emitted last
};

template <class T>
QCoro::Task<void> readSettingsInto(std::shared_ptr<ShopPaymentSettingsRepository> payments,
                                   std::shared_ptr<ShopDiscoverySettingsRepository> discovery,
                                   std::shared_ptr<SettingsFeedState> state, quint64 serial, Live<T>* out,
                                   SettingsFigure<T> figure) {
    const ShopPaymentSettings p = co_await payments->read();
    const ShopDiscoverySettings d = co_await discovery->read();
    // The entry may have gone meanwhile, and an older read never overwrites a newer one.
    if (!state->alive || serial < state->shown) co_return;
    state->shown = serial;
    out->emit(figure(p, d));
}

// Reads the two settings stores at once and after every change that the settings push
// reports, in order, until the entry goes.
template <class T>
void feedSettings(Container& c, Live<T>& live, SettingsFigure<T> figure) {
    auto payments = c.readShared(shopPaymentSettingsRepositoryProvider);
    auto discovery = c.readShared(shopDiscoverySettingsRepositoryProvider);
    auto pusher = c.readShared(settingsPusherProvider);
    auto state = std::make_shared<SettingsFeedState>();
    Live<T>* out = &live;
    auto recompute = [payments, discovery, state, out, figure] {
        if (!state->alive) return;
        launchDetached(readSettingsInto<T>(payments, discovery, state, ++state->asked, out, figure));
    };
    // Sources end before the value they feed: a read still on its way then finds the feed gone.
    live.keep(Subscription([state] { state->alive = false; }));
    live.keep(pusher->watchChanges(recompute));
    live.keepAlive(pusher);
    recompute();
}

int unsentSettings(const ShopPaymentSettings& payment, const ShopDiscoverySettings& discovery) {
    return (payment.isUnsent() ? 1 : 0) + (discovery.pending && !discovery.pushRefused ? 1 : 0);
}

bool settingsRefused(const ShopPaymentSettings& payment, const ShopDiscoverySettings& discovery) {
    return payment.upiPushRefused || payment.namePushRefused || discovery.pushRefused;
}

}  // namespace

const LiveProvider<qint64> unsentCountProvider{"unsentCountProvider", [](Container& c, Live<qint64>& live) {
    auto outbox = c.readShared(syncOutboxRepositoryProvider);
    feedFrom(live, [outbox](auto emit) { return outbox->watchUnsentCount(std::move(emit), ignoreError); });
    live.keepAlive(outbox);
}};

const LiveProvider<std::vector<db::OutboxEvent>> needsAttentionProvider{
    "needsAttentionProvider", [](Container& c, Live<std::vector<db::OutboxEvent>>& live) {
        auto outbox = c.readShared(syncOutboxRepositoryProvider);
        feedFrom(live, [outbox](auto emit) { return outbox->watchNeedsAttention(std::move(emit), ignoreError); });
        live.keepAlive(outbox);
    }};

const LiveProvider<std::vector<db::LanAttentionRow>> lanAttentionProvider{
    "lanAttentionProvider", [](Container& c, Live<std::vector<db::LanAttentionRow>>& live) {
        auto notes = c.readShared(lanAttentionRepositoryProvider);
        feedFrom(live, [notes](auto emit) { return notes->watchUnreviewed(std::move(emit), ignoreError); });
        live.keepAlive(notes);
    }};

const LiveProvider<std::vector<db::RelabelNotice>> relabelNoticesProvider{
    "relabelNoticesProvider", [](Container& c, Live<std::vector<db::RelabelNotice>>& live) {
        auto products = c.readShared(productRepositoryProvider);
        feedFrom(live, [products](auto emit) { return products->watchRelabelNotices(std::move(emit), ignoreError); });
        live.keepAlive(products);
    }};

const LiveProvider<int> unsentSettingsCountProvider{
    "unsentSettingsCountProvider", [](Container& c, Live<int>& live) { feedSettings<int>(c, live, unsentSettings); }};

const LiveProvider<bool> settingsRefusedProvider{
    "settingsRefusedProvider", [](Container& c, Live<bool>& live) { feedSettings<bool>(c, live, settingsRefused); }};

}  // namespace tavelko
