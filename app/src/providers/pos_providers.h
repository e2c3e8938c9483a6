#pragma once

#include "core/observable.h"
#include "core/timer_service.h"
#include "data/db/app_database.h"
#include "data/repositories/shop_discovery_settings_repository.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "domain/bill_math.h"
#include "domain/stock_guard.h"
#include "providers/billing_view_providers.h"
#include "providers/container.h"
#include "providers/core_providers.h"
#include "providers/live_entry.h"
#include "providers/pos_messages.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

// --- the bill being built ------------------------------------------------------------

// The number of lines on the active draft (0 without one).
struct CartSummary {
    int lineCount = 0;
    bool operator==(const CartSummary&) const = default;
};

// The draft the billing screen works on: the one changed last, or nothing.
extern const LiveProvider<std::optional<db::DraftBill>> activeDraftProvider;
// The lines of one draft, in position order.
extern const LiveFamily<std::vector<db::DraftBillItemRow>> draftItemsProvider;
// The lines of the active draft; empty without a shop, without a draft, or until read.
extern const LiveProvider<std::vector<db::DraftBillItemRow>> cartItemsProvider;
// Product id to the quantity on the active draft, in milli-units.
extern const LiveProvider<std::map<QString, qint64>> cartQuantitiesProvider;
// The totals of the active draft's lines with its discount.
extern const LiveProvider<BillTotals> billTotalsProvider;
extern const LiveProvider<CartSummary> cartSummaryProvider;
// The product row behind a bill line, or nothing once it is gone.
extern const LiveFamily<std::optional<db::ShopProductRow>> cartLineProductProvider;

// The totals of `lines` with the draft's discount (none without a draft).
BillTotals billTotalsOf(const std::vector<db::DraftBillItemRow>& lines, const std::optional<db::DraftBill>& draft);

// --- product lists -------------------------------------------------------------------

// How many products the browse lists show; raised by paging, back to 50 on a new category.
inline const StateProvider<qint64> browseLimitProvider{"browseLimitProvider", 50};
// The shop's active products by item number, at most the browse limit.
extern const LiveProvider<std::vector<db::ShopProductRow>> browseProductsProvider;

// The chosen category group, or nothing for every product.
inline const StateProvider<std::optional<QString>> posCategoryProvider{"posCategoryProvider"};
// The products of the chosen group, by item number, at most the browse limit.
extern const LiveProvider<std::vector<db::ShopProductRow>> posBrowseProvider;
// Group code to the number of the shop's active products in that group.
extern const LiveProvider<std::map<QString, qint64>> posCategoryCountsProvider;
// Adds stored per-code counts up by group; codes outside the table count as "others".
std::map<QString, qint64> categoryGroupCounts(const std::map<QString, qint64>& perCode);

// The shop's active products at or under their low-stock level.
extern const LiveProvider<std::vector<db::ShopProductRow>> lowStockProvider;
// Product id to this device's stock in milli-units, for every active product of the shop.
extern const LiveProvider<std::map<QString, qint64>> localStockProvider;

// --- carts handed to this counter ----------------------------------------------------

// Kept for the process.
extern const LiveProvider<std::vector<db::IncomingHandoverRow>> waitingCartsProvider;
// Kept for the process.
extern const LiveProvider<std::vector<db::IncomingHandoverRow>> unseenCartsProvider;
// The incoming cart behind a draft, or nothing.
extern const LiveFamily<std::optional<db::IncomingHandoverRow>> cartForDraftProvider;

// --- settings and numbers ------------------------------------------------------------

// The next bill number as local_meta "next_bill_number" holds it.
extern const LiveProvider<qint64> nextBillNumberProvider;
// Absent, empty or not a decimal integer gives 1.
qint64 nextBillNumberFromStored(const std::optional<QString>& stored);

extern const LiveProvider<ShopPaymentSettings> shopPaymentSettingsProvider;
extern const LiveProvider<ShopDiscoverySettings> shopDiscoverySettingsProvider;

// --- actions -------------------------------------------------------------------------

// Adds a quantity of a product to the active draft at its current price; the shortage
// that stopped it, or nothing when it was added.
using AddToCart = std::function<QCoro::Task<std::optional<StockShort>>(db::ShopProductRow, qint64 qtyMilli)>;
using TakeOneOff = std::function<QCoro::Task<void>(QString productId)>;

QCoro::Task<std::optional<StockShort>> addToActiveCart(Container* c, db::ShopProductRow product, qint64 qtyMilli);
QCoro::Task<void> takeOneOffActiveCart(Container* c, QString productId);

inline const Provider<AddToCart> addToCartProvider{"addToCartProvider", [](Container& c) {
    Container* container = &c;
    return std::make_shared<AddToCart>([container](db::ShopProductRow product, qint64 qtyMilli) {
        return addToActiveCart(container, std::move(product), qtyMilli);
    });
}};

inline const Provider<TakeOneOff> takeOneOffCartProvider{"takeOneOffCartProvider", [](Container& c) {
    Container* container = &c;
    return std::make_shared<TakeOneOff>(
        [container](QString productId) { return takeOneOffActiveCart(container, std::move(productId)); });
}};

// --- the Back key and open bill drawers ----------------------------------------------

// What an open bill drawer gives the Back key.
struct BillDrawerBackEntry {
    std::function<bool()> isOpen;
    // Collapses the drawer when it is expanded; true when it did.
    std::function<bool()> collapseIfOpen;
};

// The bill drawers that exist, last registered last. Only the latest is consulted.
class BillDrawerBack {
public:
    void add(std::shared_ptr<BillDrawerBackEntry> entry);
    void remove(const std::shared_ptr<BillDrawerBackEntry>& entry);
    bool collapseIfOpen() const;

private:
    std::vector<std::shared_ptr<BillDrawerBackEntry>> entries_;
};

inline const Provider<BillDrawerBack> billDrawerBackProvider{
    "billDrawerBackProvider", [](Container&) { return std::make_shared<BillDrawerBack>(); }};

// --- whether just-saved settings reached the server ----------------------------------

enum class SettingsSendOutcome { sent, refused, notYet };

// The send state of a saved setting: waiting to be sent, and refused by the server.
struct SettingsSendFlags {
    bool pending = false;
    bool pushRefused = false;
    bool operator==(const SettingsSendFlags&) const = default;
};

// How long the owner's menus wait for a saved setting to reach the server.
inline const Provider<std::chrono::milliseconds> settingsSentWaitProvider{
    "settingsSentWaitProvider", [](Container&) { return std::make_shared<std::chrono::milliseconds>(6000); }};

// Waits, at most a given time, until a stream of settings says the change was sent (pending
// clear) or refused (push-refused set). Finishes once; the first finish ends the timer and
// the subscription.
class SettingsSendWait {
public:
    using OnValue = std::function<void(const SettingsSendFlags&)>;
    using OnEnd = std::function<void()>;
    // Subscribes to the settings: every value (the current one too, if any) and the end of
    // the stream. Errors are the source's to drop.
    using Source = std::function<Subscription(OnValue onValue, OnEnd onEnd)>;

    SettingsSendWait(Source source, std::chrono::milliseconds wait, TimerService& timers);
    ~SettingsSendWait();
    SettingsSendWait(const SettingsSendWait&) = delete;
    SettingsSendWait& operator=(const SettingsSendWait&) = delete;

    // The outcome once finished; may be awaited after the wait is gone.
    QCoro::Task<SettingsSendOutcome> outcome();
    bool isFinished() const { return state_->outcome.has_value(); }
    void cancel() { finish(SettingsSendOutcome::notYet); }

    // A source over a stream entry of any settings type, read through `flagsOf`.
    template <class T, class FlagsOf>
    static Source fromLive(std::shared_ptr<Live<T>> live, FlagsOf flagsOf) {
        return [live, flagsOf](OnValue onValue, OnEnd) {
            Subscription sub = live->subscribe([onValue, flagsOf](const std::optional<T>& v) {
                if (v) onValue(flagsOf(*v));
            });
            // The live and its subscription go together.
            Subscription both([live, s = std::make_shared<Subscription>(std::move(sub))]() mutable { s->reset(); });
            if (live->value()) onValue(flagsOf(*live->value()));
            return both;
        };
    }

private:
    struct State {
        std::optional<SettingsSendOutcome> outcome;
        std::vector<std::coroutine_handle<>> waiting;
    };
    struct Wait;
    void onSettings(const SettingsSendFlags& flags);
    void finish(SettingsSendOutcome outcome);

    std::shared_ptr<State> state_ = std::make_shared<State>();
    TimerHandle timer_;
    Subscription subscription_;
    bool subscribing_ = false;
};

// --- messages ------------------------------------------------------------------------

// The billing screen's transient message.
inline const Provider<PosMessages> posMessagesProvider{
    "posMessagesProvider", [](Container&) { return std::make_shared<PosMessages>(); }};

}  // namespace tavelko
