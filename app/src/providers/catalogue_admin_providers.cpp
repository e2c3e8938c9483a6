#include "providers/catalogue_admin_providers.h"

#include "providers/api_providers.h"
#include "providers/auth_providers.h"
#include "providers/core_providers.h"
#include "providers/repository_providers.h"

namespace tavelko {

const Provider<ProductAdminService> productAdminServiceProvider{
    "productAdminServiceProvider", [](Container& c) {
        return std::make_shared<ProductAdminService>(c.readShared(authServiceProvider), c.readShared(uuid7Provider),
                                                     c.read(nowMillisProvider));
    }};

const Provider<StockAdminService> stockAdminServiceProvider{
    "stockAdminServiceProvider", [](Container& c) {
        return std::make_shared<StockAdminService>(c.readShared(authServiceProvider), c.readShared(uuid7Provider),
                                                   c.read(nowMillisProvider));
    }};

const LiveFamily<std::optional<db::ShopProductRow>> productByIdProvider{
    "productByIdProvider",
    [](Container& c, const QString& productId, Live<std::optional<db::ShopProductRow>>& live) {
        auto* out = &live;
        live.keep(c.read(productRepositoryProvider)
                      .watchById(
                          productId, [out](const std::optional<db::ShopProductRow>& row) { out->emit(row); },
                          [](std::exception_ptr) {}));
    }};

}  // namespace tavelko
