#pragma once

#include "data/db/tables/product_tables.h"
#include "data/inventory/product_admin_service.h"
#include "data/inventory/stock_admin_service.h"
#include "providers/container.h"
#include "providers/live_entry.h"

#include <optional>

namespace tavelko {

// The owner's online item and stock calls, one service each for the life of the process.
extern const Provider<ProductAdminService> productAdminServiceProvider;
extern const Provider<StockAdminService> stockAdminServiceProvider;

// One product's row as the database holds it, or nothing when no row has that id; keyed by
// the product id and dropped when nobody watches it.
extern const LiveFamily<std::optional<db::ShopProductRow>> productByIdProvider;

}  // namespace tavelko
