/*
 * Streams the sales history into live entries: the list follows the history limit and swaps its
 * query when that changes, while a single entry is one plain watch by key.
 */
#include "providers/history_providers.h"

#include "providers/repository_providers.h"

#include <memory>

namespace tavelko {

namespace {
void ignoreError(std::exception_ptr) {}
}  // namespace

const LiveProvider<std::vector<SaleHistoryEntry>> salesHistoryProvider{
    "salesHistoryProvider", [](Container& c, Live<std::vector<SaleHistoryEntry>>& live) {
        SalesHistoryRepository* history = &c.read(salesHistoryRepositoryProvider);
        Observable<qint64>* limit = &c.read(historyLimitProvider);
        auto current = std::make_shared<Subscription>();
        // Kept as upstream because the limit callback reaches it by raw pointer, and a Live ends
        // its sources before its upstream.
        live.keepAlive(current);
        auto* out = &live;
        auto resubscribe = [out, history, limit, current = current.get()] {
            current->reset();
            *current = history->watchSales(
                limit->get(), [out](const std::vector<SaleHistoryEntry>& v) { out->emit(v); }, ignoreError);
        };
        live.keep(limit->subscribe([resubscribe](const qint64&) { resubscribe(); }));
        // Starts the first query, at 50 by default; raising the limit to 100 ends that watch
        // before one for 100 opens.
        resubscribe();
    }};

const LiveFamily<std::optional<SaleHistoryEntry>> saleHistoryEntryProvider{
    "saleHistoryEntryProvider", [](Container& c, const QString& key, Live<std::optional<SaleHistoryEntry>>& live) {
        auto* out = &live;
        live.keep(c.read(salesHistoryRepositoryProvider)
                      .watchSale(
                          key, [out](const std::optional<SaleHistoryEntry>& e) { out->emit(e); }, ignoreError));
    }};

}  // namespace tavelko
