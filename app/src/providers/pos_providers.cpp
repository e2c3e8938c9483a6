#include "providers/pos_providers.h"

#include "data/repositories/bill_numbers.h"
#include "data/repositories/local_meta_store.h"
#include "domain/catalog.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <exception>
#include <utility>

namespace tavelko {

namespace {

using Items = std::vector<db::DraftBillItemRow>;
using Rows = std::vector<db::ShopProductRow>;
using Carts = std::vector<db::IncomingHandoverRow>;

std::optional<QString> activeShop(const Observable<std::optional<QString>>& shop) {
    const auto& id = shop.get();
    if (!id || id->isEmpty()) return std::nullopt;
    return id;
}

// Feeds `live` from a watched query of the active shop. Whenever the shop or one of the
// other inputs changes, the old query ends and a new one starts; without a shop the entry
// holds `empty`. The query's errors keep the last value.
template <class T, class Watch, class... Inputs>
void watchPerShop(Container& c, Live<T>& live, T empty, Watch watch, Observable<Inputs>&... inputs) {
    auto current = std::make_shared<Subscription>();
    live.keepAlive(current);
    Observable<std::optional<QString>>* shop = &c.read(activeShopIdProvider);
    Live<T>* out = &live;
    auto resubscribe = [out, current = current.get(), shop, watch, empty] {
        current->reset();
        const auto id = activeShop(*shop);
        if (!id) {
            out->emit(empty);
            return;
        }
        *current = watch(*id, [out](const T& v) { out->emit(v); });
    };
    live.keep(shop->subscribe([resubscribe](const auto&) { resubscribe(); }));
    (live.keep(inputs.subscribe([resubscribe](const auto&) { resubscribe(); })), ...);
    resubscribe();
}

// Recomputes `live` from its upstream entries now and after every change of one of them.
template <class T, class Compute, class... In>
void derive(Live<T>& live, Compute compute, const std::shared_ptr<Live<In>>&... upstream) {
    (live.keepAlive(upstream), ...);
    Live<T>* out = &live;
    auto run = [out, compute] {
        if (auto v = compute()) out->emit(std::move(*v));
    };
    (live.keep(upstream->subscribe([run](const auto&) { run(); })), ...);
    run();
}

void ignoreError(std::exception_ptr) {}

}  // namespace

// --- the bill being built ------------------------------------------------------------

const LiveProvider<std::optional<db::DraftBill>> activeDraftProvider{
    "activeDraftProvider", [](Container& c, Live<std::optional<db::DraftBill>>& live) {
        auto* out = &live;
        live.keep(c.read(draftBillRepositoryProvider)
                      .watchActive([out](const std::optional<db::DraftBill>& d) { out->emit(d); }, ignoreError));
    }};

const LiveFamily<Items> draftItemsProvider{
    "draftItemsProvider", [](Container& c, const QString& draftId, Live<Items>& live) {
        auto* out = &live;
        live.keep(c.read(draftBillRepositoryProvider)
                      .watchItems(draftId, [out](const Items& items) { out->emit(items); }, ignoreError));
    }};

namespace {
// The lines entry of the draft that is active now; swapped when another draft becomes active.
struct CartItemsFeed {
    QString draftId;
    std::shared_ptr<Live<Items>> items;
    Subscription onItems;  // after items: ends first
};
}  // namespace

const LiveProvider<Items> cartItemsProvider{"cartItemsProvider", [](Container& c, Live<Items>& live) {
    auto draft = watchLive(c, activeDraftProvider);
    auto feed = std::make_shared<CartItemsFeed>();
    live.keepAlive(draft);
    live.keepAlive(feed);
    Live<Items>* out = &live;
    Container* container = &c;
    auto refresh = [out, container, feed = feed.get(), draft = draft.get()] {
        const auto& active = draft->value();
        if (!active || !*active) {
            feed->onItems.reset();
            feed->items.reset();
            feed->draftId.clear();
            out->emit({});
            return;
        }
        const QString& id = (*active)->id;
        if (!feed->items || feed->draftId != id) {
            feed->onItems.reset();
            feed->draftId = id;
            feed->items = watchLive(*container, draftItemsProvider, id);
            feed->onItems = feed->items->subscribe(
                [out](const std::optional<Items>& items) { out->emit(items.value_or(Items{})); });
        }
        out->emit(feed->items->valueOr({}));
    };
    live.keep(draft->subscribe([refresh](const auto&) { refresh(); }));
    refresh();
}};

const LiveProvider<std::map<QString, qint64>> cartQuantitiesProvider{
    "cartQuantitiesProvider", [](Container& c, Live<std::map<QString, qint64>>& live) {
        auto items = watchLive(c, cartItemsProvider);
        derive(
            live,
            [items = items.get()]() -> std::optional<std::map<QString, qint64>> {
                std::map<QString, qint64> quantities;
                for (const auto& line : items->valueOr({})) quantities[line.shopProductId] = line.qtyMilli;
                return quantities;
            },
            items);
    }};

BillTotals billTotalsOf(const Items& lines, const std::optional<db::DraftBill>& draft) {
    std::vector<BillLine> billLines;
    billLines.reserve(lines.size());
    for (const auto& line : lines) billLines.push_back({line.qtyMilli, line.unitPricePaise});
    return computeBillTotals(billLines, draft ? draft->discountType : std::nullopt, draft ? draft->discountValue : 0);
}

const LiveProvider<BillTotals> billTotalsProvider{"billTotalsProvider", [](Container& c, Live<BillTotals>& live) {
    auto draft = watchLive(c, activeDraftProvider);
    auto items = watchLive(c, cartItemsProvider);
    derive(
        live,
        [draft = draft.get(), items = items.get()]() -> std::optional<BillTotals> {
            try {
                return billTotalsOf(items->valueOr({}), draft->valueOr(std::nullopt));
            } catch (const std::exception&) {
                // Amounts past 64 bits cannot be shown: keep the last totals.
                return std::nullopt;
            }
        },
        draft, items);
}};

const LiveProvider<CartSummary> cartSummaryProvider{"cartSummaryProvider", [](Container& c, Live<CartSummary>& live) {
    auto items = watchLive(c, cartItemsProvider);
    derive(
        live,
        [items = items.get()]() -> std::optional<CartSummary> {
            return CartSummary{static_cast<int>(items->valueOr({}).size())};
        },
        items);
}};

const LiveFamily<std::optional<db::ShopProductRow>> cartLineProductProvider{
    "cartLineProductProvider",
    [](Container& c, const QString& productId, Live<std::optional<db::ShopProductRow>>& live) {
        auto* out = &live;
        live.keep(c.read(productRepositoryProvider)
                      .watchById(
                          productId, [out](const std::optional<db::ShopProductRow>& row) { out->emit(row); },
                          ignoreError));
    }};

// --- product lists -------------------------------------------------------------------

const LiveProvider<Rows> browseProductsProvider{"browseProductsProvider", [](Container& c, Live<Rows>& live) {
    ProductRepository* products = &c.read(productRepositoryProvider);
    Observable<qint64>* limit = &c.read(browseLimitProvider);
    watchPerShop(
        c, live, Rows{},
        [products, limit](const QString& shopId, std::function<void(const Rows&)> onValue) {
            return products->watchActivePage(shopId, limit->get(), std::move(onValue), ignoreError);
        },
        *limit);
}};

const LiveProvider<Rows> posBrowseProvider{"posBrowseProvider", [](Container& c, Live<Rows>& live) {
    ProductRepository* products = &c.read(productRepositoryProvider);
    Observable<qint64>* limit = &c.read(browseLimitProvider);
    Observable<std::optional<QString>>* category = &c.read(posCategoryProvider);
    watchPerShop(
        c, live, Rows{},
        [products, limit, category](const QString& shopId, std::function<void(const Rows&)> onValue) {
            const auto& group = category->get();
            if (!group) return products->watchActivePage(shopId, limit->get(), std::move(onValue), ignoreError);
            // Others holds every code outside the table as well as "others" itself.
            if (*group == QLatin1String("others")) {
                return products->watchActiveInCategories(shopId, knownCategoryCodesOutsideOthers(), true,
                                                         limit->get(), std::move(onValue), ignoreError);
            }
            return products->watchActiveInCategories(shopId, categoryCodesOfGroup(*group), false, limit->get(),
                                                     std::move(onValue), ignoreError);
        },
        *limit, *category);
}};

std::map<QString, qint64> categoryGroupCounts(const std::map<QString, qint64>& perCode) {
    std::map<QString, qint64> groups;
    for (const auto& [code, n] : perCode) groups[categoryGroupOf(code)] += n;
    return groups;
}

const LiveProvider<std::map<QString, qint64>> posCategoryCountsProvider{
    "posCategoryCountsProvider", [](Container& c, Live<std::map<QString, qint64>>& live) {
        ProductRepository* products = &c.read(productRepositoryProvider);
        watchPerShop(c, live, std::map<QString, qint64>{},
                     [products](const QString& shopId, std::function<void(const std::map<QString, qint64>&)> onValue) {
                         return products->watchActiveCountsByCategory(
                             shopId,
                             [onValue](const std::map<QString, qint64>& perCode) {
                                 onValue(categoryGroupCounts(perCode));
                             },
                             ignoreError);
                     });
    }};

const LiveProvider<Rows> lowStockProvider{"lowStockProvider", [](Container& c, Live<Rows>& live) {
    ProductRepository* products = &c.read(productRepositoryProvider);
    watchPerShop(c, live, Rows{}, [products](const QString& shopId, std::function<void(const Rows&)> onValue) {
        return products->watchLowStock(shopId, std::move(onValue), ignoreError);
    });
}};

const LiveProvider<std::map<QString, qint64>> localStockProvider{
    "localStockProvider", [](Container& c, Live<std::map<QString, qint64>>& live) {
        ProductRepository* products = &c.read(productRepositoryProvider);
        watchPerShop(c, live, std::map<QString, qint64>{},
                     [products](const QString& shopId, std::function<void(const std::map<QString, qint64>&)> onValue) {
                         return products->watchActive(
                             shopId,
                             [onValue](const Rows& rows) {
                                 std::map<QString, qint64> stock;
                                 for (const auto& row : rows) stock[row.id] = row.totalAvailableMilli;
                                 onValue(stock);
                             },
                             ignoreError);
                     });
    }};

// --- carts handed to this counter ----------------------------------------------------

const LiveProvider<Carts> waitingCartsProvider{
    "waitingCartsProvider",
    [](Container& c, Live<Carts>& live) {
        auto* out = &live;
        live.keep(c.read(incomingHandoverRepositoryProvider)
                      .watchWaiting([out](const Carts& rows) { out->emit(rows); }, ignoreError));
    },
    LiveLifetime::kept};

const LiveProvider<Carts> unseenCartsProvider{
    "unseenCartsProvider",
    [](Container& c, Live<Carts>& live) {
        auto* out = &live;
        live.keep(c.read(incomingHandoverRepositoryProvider)
                      .watchUnseen([out](const Carts& rows) { out->emit(rows); }, ignoreError));
    },
    LiveLifetime::kept};

const LiveFamily<std::optional<db::IncomingHandoverRow>> cartForDraftProvider{
    "cartForDraftProvider",
    [](Container& c, const QString& draftId, Live<std::optional<db::IncomingHandoverRow>>& live) {
        auto* out = &live;
        live.keep(c.read(incomingHandoverRepositoryProvider)
                      .watchForDraft(
                          draftId, [out](const std::optional<db::IncomingHandoverRow>& row) { out->emit(row); },
                          ignoreError));
    }};

// --- settings and numbers ------------------------------------------------------------

qint64 nextBillNumberFromStored(const std::optional<QString>& stored) {
    if (!stored || stored->isEmpty()) return 1;
    const QString& text = *stored;
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (start == text.size()) return 1;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')) return 1;
    }
    bool ok = false;
    const qint64 n = text.toLongLong(&ok, 10);
    return ok ? n : 1;
}

const LiveProvider<qint64> nextBillNumberProvider{"nextBillNumberProvider", [](Container& c, Live<qint64>& live) {
    auto* out = &live;
    live.keep(c.read(appDatabaseProvider)
                  .watch<std::optional<QString>>(
                      {QStringLiteral("local_meta")}, [](db::Db& d) { return readMeta(d, kNextBillNumberKey); },
                      [out](const std::optional<QString>& stored) { out->emit(nextBillNumberFromStored(stored)); },
                      ignoreError));
}};

const LiveProvider<ShopPaymentSettings> shopPaymentSettingsProvider{
    "shopPaymentSettingsProvider", [](Container& c, Live<ShopPaymentSettings>& live) {
        auto* out = &live;
        live.keep(c.read(shopPaymentSettingsRepositoryProvider)
                      .watch([out](const ShopPaymentSettings& s) { out->emit(s); }, ignoreError));
    }};

const LiveProvider<ShopDiscoverySettings> shopDiscoverySettingsProvider{
    "shopDiscoverySettingsProvider", [](Container& c, Live<ShopDiscoverySettings>& live) {
        auto* out = &live;
        live.keep(c.read(shopDiscoverySettingsRepositoryProvider)
                      .watch([out](const ShopDiscoverySettings& s) { out->emit(s); }, ignoreError));
    }};

// --- actions -------------------------------------------------------------------------

QCoro::Task<std::optional<StockShort>> addToActiveCart(Container* c, db::ShopProductRow product, qint64 qtyMilli) {
    // Read at each call, so a repository replaced for a new session is the one used.
    co_return co_await c->read(draftBillRepositoryProvider)
        .addToActiveDraftIfInStock(qtyMilli, product.id, product.currentSellingPricePaise);
}

QCoro::Task<void> takeOneOffActiveCart(Container* c, QString productId) {
    co_await c->read(draftBillRepositoryProvider).takeOneUnitOff(std::move(productId));
}

// --- the Back key and open bill drawers ----------------------------------------------

void BillDrawerBack::add(std::shared_ptr<BillDrawerBackEntry> entry) {
    if (entry) entries_.push_back(std::move(entry));
}

void BillDrawerBack::remove(const std::shared_ptr<BillDrawerBackEntry>& entry) {
    std::erase(entries_, entry);
}

bool BillDrawerBack::collapseIfOpen() const {
    if (entries_.empty()) return false;
    const auto& last = entries_.back();
    return last->collapseIfOpen ? last->collapseIfOpen() : false;
}

// --- whether just-saved settings reached the server ----------------------------------

struct SettingsSendWait::Wait {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->outcome.has_value(); }
    void await_suspend(std::coroutine_handle<> h) { state->waiting.push_back(h); }
    SettingsSendOutcome await_resume() const { return state->outcome.value_or(SettingsSendOutcome::notYet); }
};

SettingsSendWait::SettingsSendWait(Source source, std::chrono::milliseconds wait, TimerService& timers) {
    std::weak_ptr<State> alive = state_;
    timer_ = timers.singleShot(wait.count(), [this, alive] {
        if (alive.lock()) finish(SettingsSendOutcome::notYet);
    });
    subscribing_ = true;
    Subscription sub = source([this](const SettingsSendFlags& flags) { onSettings(flags); },
                              [this] { finish(SettingsSendOutcome::notYet); });
    subscribing_ = false;
    // A current value may have finished the wait while subscribing.
    if (!isFinished()) subscription_ = std::move(sub);
}

SettingsSendWait::~SettingsSendWait() { finish(SettingsSendOutcome::notYet); }

void SettingsSendWait::onSettings(const SettingsSendFlags& flags) {
    if (flags.pushRefused) {
        finish(SettingsSendOutcome::refused);
    } else if (!flags.pending) {
        finish(SettingsSendOutcome::sent);
    }
}

void SettingsSendWait::finish(SettingsSendOutcome outcome) {
    if (state_->outcome) return;
    state_->outcome = outcome;
    timer_.cancel();
    // Inside the source's own call the subscription is not stored yet; the constructor drops it.
    if (!subscribing_) {
        Subscription done = std::move(subscription_);
        done.reset();
    }
    auto waiting = std::exchange(state_->waiting, {});
    if (waiting.empty()) return;
    // Waiters resume from the event loop, never inside the callback that finished the wait.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [waiting] {
            for (auto h : waiting) h.resume();
        },
        Qt::QueuedConnection);
}

QCoro::Task<SettingsSendOutcome> SettingsSendWait::outcome() {
    std::shared_ptr<State> state = state_;
    Wait wait{state};
    co_return co_await wait;
}

}  // namespace tavelko
