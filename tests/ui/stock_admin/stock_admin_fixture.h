/*
 * Builds a signed-in owner device for stock tests. The constructor points the container at a fake
 * server, replaces the refresh token store with one in memory, fakes the clock, keeps a token pair
 * and upserts one product. A test then scripts replies with answer(), cuts the line through faults
 * and reads the row back with stored().
 */
#pragma once

#include "data/repositories/product_repository.h"
#include "providers/auth_providers.h"
#include "providers/repository_providers.h"
#include "support/fake_api_server.h"
#include "support/fake_refresh_token_store.h"
#include "support/ui_fixture.h"

#include <memory>

namespace tavelko::test {

using Json = nlohmann::ordered_json;

// The owner's device over a real database file, signed in against the fake API server, with
// one item in stock: "Rice 1kg", #7, 5 pieces.
class StockAdminDevice : public UiFixture {
public:
    StockAdminDevice() {
        Container& k = container();
        useApiServer(server, faults);
        k.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, std::make_shared<MemoryRefreshTokenStore>());
        useFakeClock();
        setDevice(QStringLiteral("OWNER"));
        runTask(k.read(authServiceProvider).keep(TokenPair{"a1", "r1", 900}));
        runTask(products().upsertAll({rice()}));
    }
    // Views close while server and faults still exist, because members are destroyed only after
    // this body has run.
    ~StockAdminDevice() { closeViews(); }

    static db::ShopProductRow rice() {
        db::ShopProductRow r;
        r.id = QStringLiteral("p-1");
        r.shopId = kUiShop;
        r.shopItemCode = 7;
        r.productName = QStringLiteral("Rice 1kg");
        r.categoryCode = QStringLiteral("staples");
        r.unitType = QStringLiteral("PCS");
        // 6000 paise is 60 rupees. Stock of 5000 milli is 5 pieces, above the threshold of 2000
        // milli, which is 2.
        r.currentSellingPricePaise = 6000;
        r.lowStockThresholdMilli = 2000;
        r.totalAvailableMilli = 5000;
        r.isActive = true;
        r.updatedAtMs = 1;
        return r;
    }

    ProductRepository& products() { return container().read(productRepositoryProvider); }
    // The result is dereferenced unchecked, so p-1 must still be in the database.
    db::ShopProductRow stored() { return *runTask(products().byId(QStringLiteral("p-1"))); }

    void answer(const char* method, const QString& path, FakeResponse r) {
        server.route(method, path, [r](const FakeRequest&) { return r; });
    }

    FakeApiServer server;
    TransportFaults faults;
};

}  // namespace tavelko::test
