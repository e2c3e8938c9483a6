/*
 * Works out what a salesperson's setup still lacks and loads one shop's low stock, each in a
 * detached coroutine that emits into a Live entry. The setup status is computed when watching
 * starts and again whenever the revision number changes. Both coroutines hold the entry by raw
 * pointer, so after each wait they test a shared flag before they touch it. The card's name also
 * goes into an observable that is cleared when the salesperson state changes.
 */
#include "providers/seller_setup_providers.h"

#include "core/async.h"
#include "providers/salesperson_api_providers.h"
#include "providers/salesperson_home_controller.h"

#include <utility>

namespace tavelko {

namespace {

// Raised by every invalidation; the watched status computes again on each change.
const StateProvider<qint64> sellerSetupRevisionProvider{"sellerSetupRevisionProvider", 0};

// Copies share the same flag and number, so a run already waiting sees when a newer one starts or
// the entry is dropped.
struct Computation {
    std::shared_ptr<bool> alive;
    std::shared_ptr<qint64> latest;
};

// False once the watched entry is dropped.
template <class T>
std::shared_ptr<bool> keepAliveFlag(Live<T>& live) {
    auto alive = std::make_shared<bool>(true);
    live.keep(Subscription([alive] { *alive = false; }));
    return alive;
}

QCoro::Task<void> computeSetup(std::shared_ptr<SalespersonApi> api,
                               std::shared_ptr<Observable<std::optional<QString>>> ownName, Computation run,
                               qint64 number, Live<std::optional<SellerSetupStatus>>* live) {
    const FeedResult<SellerCardData> card = co_await api->myCard();
    // If run 2 starts while run 1 waits for the card, run 1 finds latest at 2 and ends without
    // setting the name or asking for the coverage.
    if (!*run.alive || *run.latest != number) co_return;
    const auto* cardData = std::get_if<FeedData<SellerCardData>>(&card);
    // Set before the coverage call, so the name is kept even if that call fails; a failed card
    // leaves the earlier name.
    if (cardData) ownName->set(cardData->value.name);
    const FeedResult<SellerCoverageData> coverage = co_await api->coverage();
    if (!*run.alive || *run.latest != number) co_return;
    const auto* coverageData = std::get_if<FeedData<SellerCoverageData>>(&coverage);
    if (cardData && coverageData) {
        live->emit(SellerSetupStatus::of(cardData->value, coverageData->value));
    } else {
        live->emit(std::nullopt);
    }
}

QCoro::Task<void> loadShopLowStock(std::shared_ptr<SalespersonApi> api, QString shopId,
                                   std::function<void()> sessionEnded, std::shared_ptr<bool> alive,
                                   Live<ShopLowStockAnswer>* live) {
    // A page dropped during this call neither emits nor reports the session's end, as the flag is
    // tested first.
    ShopLowStockAnswer answer{co_await api->shopLowStock(std::move(shopId))};
    if (!*alive) co_return;
    if (std::holds_alternative<FeedSessionEnded>(answer.result)) sessionEnded();
    live->emit(std::move(answer));
}

}  // namespace

SellerSetupStatus SellerSetupStatus::of(const SellerCardData& card, const SellerCoverageData& coverage) {
    // A card with a name but no selfie, and a coverage with a location but no categories, gives
    // false, true, true.
    return SellerSetupStatus{.needsLocation = !coverage.location.has_value(),
                             .needsProfile = !card.name.has_value() || !card.selfieFileId.has_value(),
                             .needsCategories = coverage.categories.isEmpty()};
}

std::shared_ptr<Observable<std::optional<QString>>> makeSellerOwnName(Container& c) {
    // Members are destroyed in reverse order, so the subscription ends before the value its
    // callback writes to.
    struct Holder {
        Observable<std::optional<QString>> value;
        Subscription salesperson;
    };
    auto holder = std::make_shared<Holder>();
    auto* value = &holder->value;
    holder->salesperson = c.read(isSalespersonProvider).subscribe([value](bool) { value->set(std::nullopt); });
    // The pointer leads to the value but owns the whole holder, which keeps the subscription alive
    // as long as the observable is in use.
    return std::shared_ptr<Observable<std::optional<QString>>>(holder, value);
}

void startSellerSetup(Container& c, Live<std::optional<SellerSetupStatus>>& live) {
    const Computation run{keepAliveFlag(live), std::make_shared<qint64>(0)};
    auto api = c.readShared(salespersonApiProvider);
    auto ownName = c.readShared(sellerOwnNameProvider);
    auto* target = &live;
    auto compute = [api, ownName, run, target] {
        const qint64 number = ++*run.latest;
        launchDetached(computeSetup(api, ownName, run, number, target));
    };
    // The entry keeps this subscription, so recomputing stops when the entry is dropped.
    live.keep(c.read(sellerSetupRevisionProvider).subscribe([compute](const qint64&) { compute(); }));
    compute();
}

void invalidateSellerSetup(Container& c) {
    auto& revision = c.read(sellerSetupRevisionProvider);
    // With no status watched, only the number rises; the next watch computes in any case.
    revision.set(revision.get() + 1);
}

void startShopLowStock(Container& c, const QString& shopId, Live<ShopLowStockAnswer>& live) {
    launchDetached(loadShopLowStock(c.readShared(salespersonApiProvider), shopId, salespersonSessionEndedReporter(c),
                                    keepAliveFlag(live), &live));
}

}  // namespace tavelko
