/*
 * Feeds the sent-cart entries from the handover repository: a start opens one watch, passes its
 * rows on to the entry's Live and leaves the subscription there, so the watch ends with the last
 * watcher.
 */
#include "providers/handover_providers.h"

#include "data/repositories/handover_repository.h"
#include "providers/repository_providers.h"

#include <exception>

namespace tavelko {

namespace {

using Cart = std::optional<db::HandoverCartRow>;
using Carts = std::vector<db::HandoverCartRow>;

// A failed read leaves the last value standing.
void ignoreError(std::exception_ptr) {}

}  // namespace

const LiveFamily<Cart> sentCartProvider{
    "sentCartProvider", [](Container& c, const QString& billId, Live<Cart>& live) {
        // A plain pointer is enough because the Live owns the watch; a shared one could let the
        // watch hold its own entry alive.
        auto* out = &live;
        live.keep(c.read(handoverRepositoryProvider)
                      .watchCart(
                          billId, [out](const Cart& row) { out->emit(row); }, ignoreError));
    }};

const LiveProvider<Carts> sentCartsProvider{
    "sentCartsProvider", [](Container& c, Live<Carts>& live) {
        auto* out = &live;
        live.keep(
            c.read(handoverRepositoryProvider).watchSent([out](const Carts& rows) { out->emit(rows); }, ignoreError));
    }};

}  // namespace tavelko
