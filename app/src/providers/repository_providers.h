/*
 * Wires the local repositories into the container, all of them over the one app database. Those
 * that make records also get the id generator and the clock, and those that take part in syncing
 * get the outbox. Building an entry reads the entries it depends on, so asking for the sale
 * repository brings up the drafts, products and outbox it works with. Dependencies go in as raw
 * pointers to objects the container holds, so a repository must not be used after those entries
 * are gone.
 */
#pragma once

#include "data/repositories/draft_bill_repository.h"
#include "data/repositories/handover_repository.h"
#include "data/repositories/incoming_handover_repository.h"
#include "data/repositories/inventory_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/product_search_repository.h"
#include "data/repositories/sale_repository.h"
#include "data/repositories/sales_history_repository.h"
#include "data/repositories/shift_repository.h"
#include "data/repositories/shop_discovery_settings_repository.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "domain/device_identity.h"
#include "domain/uuid7_generator.h"
#include "providers/api_providers.h"
#include "providers/container.h"
#include "providers/core_providers.h"
#include "providers/session_state_providers.h"

#include <memory>
#include <optional>

namespace tavelko {

// The one id generator: the same entry as uuid7Provider, under the name the records use.
inline const Provider<Uuid7Generator>& uuid7GeneratorProvider = uuid7Provider;

// Gets the clock as a function, not a reading, so the time can be taken when it is needed and not
// when the entry is built.
inline const Provider<SyncOutboxRepository> syncOutboxRepositoryProvider{
    "syncOutboxRepositoryProvider", [](Container& c) {
        return std::make_shared<SyncOutboxRepository>(&c.read(appDatabaseProvider), c.read(nowMillisProvider));
    }};

// Needs the database alone; the sale and inventory repositories are built on this same entry.
inline const Provider<ProductRepository> productRepositoryProvider{
    "productRepositoryProvider",
    [](Container& c) { return std::make_shared<ProductRepository>(&c.read(appDatabaseProvider)); }};

// Makes ids and reads the clock but is handed no outbox. The sale and both handover repositories
// receive drafts and outbox together.
inline const Provider<DraftBillRepository> draftBillRepositoryProvider{
    "draftBillRepositoryProvider", [](Container& c) {
        return std::make_shared<DraftBillRepository>(&c.read(appDatabaseProvider), &c.read(uuid7GeneratorProvider),
                                                     c.read(nowMillisProvider));
    }};

// C++ leaves the order of these argument reads open, so no dependency may count on another having
// been built before it. None of them may read this entry in turn, or building would go in a
// circle.
inline const Provider<SaleRepository> saleRepositoryProvider{"saleRepositoryProvider", [](Container& c) {
    return std::make_shared<SaleRepository>(&c.read(appDatabaseProvider), &c.read(draftBillRepositoryProvider),
                                            &c.read(productRepositoryProvider), &c.read(syncOutboxRepositoryProvider),
                                            &c.read(uuid7GeneratorProvider), c.read(nowMillisProvider));
}};

// Works with products and the outbox, without the draft bills.
inline const Provider<InventoryRepository> inventoryRepositoryProvider{"inventoryRepositoryProvider", [](Container& c) {
    return std::make_shared<InventoryRepository>(&c.read(appDatabaseProvider), &c.read(productRepositoryProvider),
                                                 &c.read(syncOutboxRepositoryProvider), &c.read(uuid7GeneratorProvider),
                                                 c.read(nowMillisProvider));
}};

// Stands apart from bills and products: a shift needs just the database, outbox, ids and clock.
inline const Provider<ShiftRepository> shiftRepositoryProvider{"shiftRepositoryProvider", [](Container& c) {
    return std::make_shared<ShiftRepository>(&c.read(appDatabaseProvider), &c.read(syncOutboxRepositoryProvider),
                                             &c.read(uuid7GeneratorProvider), c.read(nowMillisProvider));
}};

inline const Provider<HandoverRepository> handoverRepositoryProvider{"handoverRepositoryProvider", [](Container& c) {
    return std::make_shared<HandoverRepository>(&c.read(appDatabaseProvider), &c.read(draftBillRepositoryProvider),
                                                &c.read(syncOutboxRepositoryProvider), &c.read(uuid7GeneratorProvider),
                                                c.read(nowMillisProvider));
}};

// Takes the same five dependencies in the same order as the outgoing side, so both work on one
// draft repository and one outbox.
inline const Provider<IncomingHandoverRepository> incomingHandoverRepositoryProvider{
    "incomingHandoverRepositoryProvider", [](Container& c) {
        return std::make_shared<IncomingHandoverRepository>(
            &c.read(appDatabaseProvider), &c.read(draftBillRepositoryProvider), &c.read(syncOutboxRepositoryProvider),
            &c.read(uuid7GeneratorProvider), c.read(nowMillisProvider));
    }};

// Goes to the database directly and not through the product repository, so a change to how that
// one reads products does not carry over to search.
inline const Provider<ProductSearchRepository> productSearchRepositoryProvider{
    "productSearchRepositoryProvider",
    [](Container& c) { return std::make_shared<ProductSearchRepository>(&c.read(appDatabaseProvider)); }};

inline const Provider<SalesHistoryRepository> salesHistoryRepositoryProvider{
    "salesHistoryRepositoryProvider",
    [](Container& c) { return std::make_shared<SalesHistoryRepository>(&c.read(appDatabaseProvider)); }};

// Like the discovery settings below, it gets no outbox, so nothing passed in here would queue a
// changed setting for the server.
inline const Provider<ShopPaymentSettingsRepository> shopPaymentSettingsRepositoryProvider{
    "shopPaymentSettingsRepositoryProvider",
    [](Container& c) { return std::make_shared<ShopPaymentSettingsRepository>(&c.read(appDatabaseProvider)); }};

inline const Provider<ShopDiscoverySettingsRepository> shopDiscoverySettingsRepositoryProvider{
    "shopDiscoverySettingsRepositoryProvider",
    [](Container& c) { return std::make_shared<ShopDiscoverySettingsRepository>(&c.read(appDatabaseProvider)); }};

}  // namespace tavelko
